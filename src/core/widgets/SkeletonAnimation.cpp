#include "core/widgets/SkeletonAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace core {

std::unique_ptr<engine::Component> SkeletonAnimation::Clone() const {
    return std::unique_ptr<SkeletonAnimation>(new SkeletonAnimation(*this));
}

void SkeletonAnimation::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    auto it = properties.find("animations");
    if (it == properties.end()) return;
    if (!it->is_object()) {
        engine::log::Warn("SkeletonAnimation: \"animations\" must map names to seconds");
        return;
    }
    for (const auto& [name, seconds] : it->items()) {
        if (seconds.is_number()) {
            durations[name] = seconds.get<float>();
        } else {
            engine::log::Warn("SkeletonAnimation: animation \"{}\" has no duration in seconds", name);
        }
    }
}

void SkeletonAnimation::Play(const std::string& name, bool loop) {
    name_ = name;
    loop_ = loop;
    elapsed_ = 0;
    playing_ = true;
}

void SkeletonAnimation::Update() {
    if (!playing_) return;
    elapsed_ += engine()->clock().DeltaTime() * timeScale;
    auto it = durations.find(name_);
    const double length = it == durations.end() ? 0.0 : it->second;
    if (elapsed_ < length) return;
    if (loop_ && length > 0) {
        elapsed_ -= length * static_cast<int>(elapsed_ / length);
    } else {
        playing_ = false;
    }
}

}  // namespace core
