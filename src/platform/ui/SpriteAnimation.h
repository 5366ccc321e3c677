// Plays the frames of a sprite by name ("coin_0" .. "coin_7") at a rate, on game time.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Callbacks.h"

namespace ui {

class Sprite;

// Which sprite names an atlas holds, for animations that find their frames by prefix. The renderer (or a
// test) registers what it can draw.
class SpriteCatalog {
  public:
    static void Register(const std::string& atlas, std::vector<std::string> names);
    static void Clear();
    // The names with this prefix, ordered by the number after the prefix ("coin_2" before "coin_10").
    static std::vector<std::string> WithPrefix(const std::string& atlas, const std::string& prefix);
};

class SpriteAnimation : public engine::Component {
  public:
    SpriteAnimation() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "namePrefix", "framesPerSecond" (default 30), "frameCount" (frames prefix0..prefixN-1;
    // 0 = ask the SpriteCatalog for the Sprite's atlas), "frames" (explicit names), "loop" (default true),
    // "playing" (default true).
    void ReadProperties(const nlohmann::json& properties) override;

    std::string namePrefix;
    float framesPerSecond = 30;
    int frameCount = 0;
    bool loop = true;

    void SetFrames(std::vector<std::string> frames);
    const std::vector<std::string>& Frames() const;
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    // Back to the first frame, shown now.
    void ResetToBeginning();
    bool IsPlaying() const { return playing_; }
    int Frame() const { return frame_; }

    // Runs when an animation that does not loop has shown its last frame for one frame time.
    Callbacks<> onFinished;

  protected:
    SpriteAnimation(const SpriteAnimation&) = default;
    void Start() override;
    void Update() override;

  private:
    void Show();
    Sprite* Target() const;
    void RebuildFrames() const;

    mutable std::vector<std::string> frames_;
    mutable bool framesBuilt_ = false;
    std::vector<std::string> explicitFrames_;
    bool playing_ = true;
    int frame_ = 0;
    double elapsed_ = 0;
};

}  // namespace ui
