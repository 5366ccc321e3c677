// Tweens of positions, scales, rotations, alpha, colours and numbers, advanced once a frame.
#pragma once

namespace engine {

class Engine;

class TweenRunner {
public:
    explicit TweenRunner(Engine& engine) : engine_(engine) {}
    // The frame's tween pass.
    void Step();
    void Clear();

private:
    Engine& engine_;
};

}  // namespace engine
