// Named clips of keyframed positions, scales and visibility for the node and its children (a bowl that
// is set down, shaken and lifted; a dish that opens), played on game time. A clip's events call
// operations by name, which the owner of the node hands in:
//
//   clips.SetOperation("OnOpened", [this] { ShowCoins(); });
//   clips.Play("TatBatXocDia");
//
// Properties: "clips": {"name": {"length": s, "tracks": [{"target": "child/path" (empty: the node),
// "position": [[t, x, y, z], ...], "scale": [[t, x, y, z], ...], "visible": [[t, true], ...]}],
// "events": [[t, "operation"], ...]}}. Keys are sorted by time; between two keys a value is linear;
// before the first and after the last it holds. Visibility switches at its keys.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

struct ClipTrack {
    std::string target;  // a path below the node; empty for the node itself
    std::vector<std::pair<float, engine::Vec3>> position;
    std::vector<std::pair<float, engine::Vec3>> scale;
    std::vector<std::pair<float, bool>> visible;
};

struct Clip {
    float length = 0;
    std::vector<ClipTrack> tracks;
    std::vector<std::pair<float, std::string>> events;
};

class ClipPlayer : public engine::Component {
  public:
    ClipPlayer() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    void ReadProperties(const nlohmann::json& properties) override;

    std::map<std::string, Clip> clips;

    // Starts the clip from its beginning and shows its first frame at once; an unknown name is logged and
    // stops nothing.
    bool Play(const std::string& name);
    // Stops where it is; no more events.
    void Stop() { playing_ = false; }
    // Shows the clip's last frame and runs the events it has not yet run.
    void Finish();
    bool IsPlaying() const { return playing_; }
    const std::string& ClipName() const { return name_; }
    double Elapsed() const { return elapsed_; }

    void SetOperation(const std::string& name, std::function<void()> operation);

  protected:
    ClipPlayer(const ClipPlayer& other) : engine::Component(other), clips(other.clips) {}
    void Update() override;

  private:
    void Sample(double t);
    void RunEvents(double upTo);

    std::map<std::string, std::function<void()>> operations_;
    std::string name_;
    const Clip* clip_ = nullptr;
    double elapsed_ = 0;
    size_t nextEvent_ = 0;
    uint64_t run_ = 0;  // counts the plays
    bool playing_ = false;
};

}  // namespace ui
