// Feeds a window's events to the engine: mouse as touch, its wheel as scrolling, Escape as back, minimise and
// restore (a pause unless the app runs in the background), close as quit.
#pragma once

#include "platform/engine/Math.h"

namespace engine {
class Engine;
}
union SDL_Event;

namespace render {

class Renderer;

class WindowInput {
  public:
    // Polls the window's events in the engine's input phase of every frame.
    WindowInput(engine::Engine& engine, Renderer& renderer);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    // One event, as the poll would hand it over (tests feed synthetic ones).
    void Handle(const SDL_Event& event);
    void Poll();

  private:
    engine::Engine& engine_;
    Renderer& renderer_;
    int hook_ = 0;
    bool pressed_ = false;
    // Where the mouse last moved: the wheel's events do not say where the pointer is.
    engine::Vec2 pointer_;
};

}  // namespace render
