// Small steps the slot screen's parts share on their animations and optional objects.
#pragma once

#include <string>

#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Node.h"

namespace slots {

// Plays the animation again from its start: the one it last played, or else the first it has.
inline void RestartAnimation(core::SkeletonAnimation& ani, bool loop) {
    std::string name = ani.AnimationName();
    if (name.empty() && !ani.durations.empty()) name = ani.durations.begin()->first;
    ani.Play(name, loop);
}

// Shows or hides an object a theme may lack.
inline void ShowIfThere(engine::Node* node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace slots
