// Loading scene files into the engine, at once or over several frames with progress.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// One asynchronous load. Done() once it is over either way; Failed() says how it ended.
class SceneLoad {
  public:
    const std::string& Name() const { return name_; }
    // From 0 to 1, never going back; 1 once the scene is in place.
    float Progress() const { return progress_; }
    bool Done() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    // Runs with true when the scene is in place, false when the load failed (at once when it is over).
    void OnDone(std::function<void(bool ok)> callback);

  private:
    friend class SceneLoader;
    struct Work;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
    std::vector<std::function<void(bool)>> callbacks_;
    std::shared_ptr<Work> work_;
    void Finish(bool ok, std::string error);
};

class SceneLoader {
  public:
    // Replaces the running scene by the file's tree; top-level nodes marked "kept" move to the kept nodes
    // (unless a kept node of that name is there already). False, with the current scene left in place,
    // when the file is missing or broken.
    static bool Load(Engine& engine, const std::string& name);
    // The same over several frames: the file is read in the first frame's service pass, and
    // `nodesPerFrame` nodes are built in that frame and each one after; the scene is put in place in the
    // last one. The default builds the login screen (135 nodes) in one frame and the lobby (684) in
    // three, a few milliseconds each: a frame is 16.7 ms, and smaller steps only made the player wait.
    static std::shared_ptr<SceneLoad> LoadAsync(Engine& engine, const std::string& name,
                                                std::function<void(bool ok)> done = {},
                                                size_t nodesPerFrame = 256);
};

}  // namespace engine
