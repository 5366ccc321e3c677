/*
 * Steps through a list of sprite names on the engine's clock and writes the current name into the
 * Sprite on the same node. The list is built when first asked for and then kept: explicit names
 * win, then numbered names, then the catalog shared by all animations. SetFrames and
 * ReadProperties mark it stale; changing namePrefix, frameCount or the catalog alone does not.
 */
#include "platform/ui/SpriteAnimation.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"

namespace ui {

namespace {
std::map<std::string, std::vector<std::string>>& catalog() {
    static std::map<std::string, std::vector<std::string>> names;
    return names;
}

// The number that follows the prefix, for ordering frames; names without one sort after, by name.
long long FrameNumber(const std::string& name, size_t prefix) {
    long long n = 0;
    size_t i = prefix;
    // At most 12 digits are read, so the number cannot overflow.
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && i < prefix + 12; ++i) {
        n = n * 10 + (name[i] - '0');
    }
    // -1 marks a name with no digits, which keeps it apart from frame 0.
    return i == prefix ? -1 : n;
}
}  // namespace

void SpriteCatalog::Register(const std::string& atlas, std::vector<std::string> names) {
    catalog()[atlas] = std::move(names);
}

void SpriteCatalog::Clear() {
    catalog().clear();
}

std::vector<std::string> SpriteCatalog::WithPrefix(const std::string& atlas, const std::string& prefix) {
    std::vector<std::string> out;
    auto it = catalog().find(atlas);
    if (it == catalog().end()) return out;
    for (const std::string& name : it->second) {
        if (name.compare(0, prefix.size(), prefix) == 0) out.push_back(name);
    }
    const size_t p = prefix.size();
    std::sort(out.begin(), out.end(), [p](const std::string& a, const std::string& b) {
        const long long na = FrameNumber(a, p), nb = FrameNumber(b, p);
        // Just one of the two has a number, and that one goes first.
        if ((na < 0) != (nb < 0)) return nb < 0;
        if (na != nb) return na < nb;
        // Equal numbers, as in "coin_2" and "coin_02", fall back to the text so that the order is
        // fixed.
        return a < b;
    });
    return out;
}

std::unique_ptr<engine::Component> SpriteAnimation::Clone() const {
    auto copy = std::unique_ptr<SpriteAnimation>(new SpriteAnimation(*this));
    // The copy may end up beside a Sprite with another atlas, so it builds its own list and starts
    // at the first frame.
    copy->framesBuilt_ = false;
    copy->frame_ = 0;
    copy->elapsed_ = 0;
    return copy;
}

void SpriteAnimation::ReadProperties(const nlohmann::json& properties) {
    props::Read(properties, "namePrefix", namePrefix);
    props::Read(properties, "framesPerSecond", framesPerSecond);
    props::Read(properties, "frameCount", frameCount);
    // A negative count acts as 0, which leaves the choice to the catalog.
    frameCount = std::max(frameCount, 0);
    props::Read(properties, "loop", loop);
    props::Read(properties, "playing", playing_);
    if (properties.is_object() && properties.contains("frames") && properties["frames"].is_array()) {
        std::vector<std::string> frames;
        for (const auto& f : properties["frames"]) {
            if (f.is_string()) frames.push_back(f.get<std::string>());
        }
        // An empty array also counts: it drops the explicit names set before.
        SetFrames(std::move(frames));
    }
    framesBuilt_ = false;
}

void SpriteAnimation::SetFrames(std::vector<std::string> frames) {
    explicitFrames_ = std::move(frames);
    framesBuilt_ = false;
}

Sprite* SpriteAnimation::Target() const {
    return node().GetComponent<Sprite>();
}

void SpriteAnimation::RebuildFrames() const {
    // Set even when nothing is found, so that an empty result is not looked up again on each
    // update.
    framesBuilt_ = true;
    frames_.clear();
    if (!explicitFrames_.empty()) {
        frames_ = explicitFrames_;
    } else if (frameCount > 0) {
        for (int i = 0; i < frameCount; ++i) frames_.push_back(namePrefix + std::to_string(i));
    } else if (const Sprite* sprite = Target()) {
        frames_ = SpriteCatalog::WithPrefix(sprite->Atlas(), namePrefix);
    }
}

const std::vector<std::string>& SpriteAnimation::Frames() const {
    if (!framesBuilt_) RebuildFrames();
    return frames_;
}

// Leaves playing_ alone: an animation that has finished also needs Play to run again.
void SpriteAnimation::ResetToBeginning() {
    frame_ = 0;
    elapsed_ = 0;
    Show();
}

void SpriteAnimation::Show() {
    const auto& frames = Frames();
    Sprite* sprite = Target();
    // frame_ can lie past the end of a newly set, shorter list; the sprite then keeps its name.
    if (sprite && frame_ >= 0 && static_cast<size_t>(frame_) < frames.size())
        sprite->SetSpriteName(frames[frame_]);
}

void SpriteAnimation::Start() {
    if (Frames().empty())
        engine::log::Warn("sprite animation on {}: no frames for \"{}\"", node().Path(), namePrefix);
    Show();
}

void SpriteAnimation::Update() {
    const auto& frames = Frames();
    if (!playing_ || frames.empty() || framesPerSecond <= 0 || !engine()) return;
    elapsed_ += engine()->clock().DeltaTime();
    const double perFrame = 1.0 / framesPerSecond;
    bool changed = false;
    // A long step may cover several frames: at 10 frames per second, 0.25 s moves on two and
    // carries 0.05 s over.
    while (elapsed_ >= perFrame) {
        elapsed_ -= perFrame;
        const int count = static_cast<int>(frames.size());
        if (frame_ + 1 < count) {
            ++frame_;
            changed = true;
        } else if (loop) {
            frame_ = 0;
            changed = true;
        } else {
            // The state is settled before the callback runs, so a handler can restart the
            // animation. Show comes first because this same step may have moved on to the last
            // frame.
            playing_ = false;
            elapsed_ = 0;
            Show();
            onFinished.Invoke();
            return;
        }
    }
    if (changed) Show();
}

}  // namespace ui
