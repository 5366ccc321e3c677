/*
 * Drains SDL's event queue in the engine's input phase and turns events into calls on the engine
 * or its InputSystem. The constructor hooks Poll into the frame, Poll hands events one by one to
 * Handle, and Handle converts mouse positions to design coordinates before passing them on. The
 * pressed flag and the last pointer position carry over from one event to the next.
 */
#include "platform/render/WindowInput.h"

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/InputSystem.h"

namespace render {
namespace {

// Window coordinates are in points; the renderer's output may have more pixels (high-density screens).
engine::Vec2 ToDesign(Renderer& renderer, int x, int y) {
    float px = static_cast<float>(x), py = static_cast<float>(y);
    if (SDL_Window* window = renderer.GetScreen().SdlWindow()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const Screen& screen = renderer.GetScreen();
        // A zero window size would divide by zero, so the point is then left unscaled. With a
        // window 800 points wide and 1600 pixels of output, x = 100 becomes 200.
        if (ww > 0 && wh > 0) {
            px *= static_cast<float>(screen.Width()) / ww;
            py *= static_cast<float>(screen.Height()) / wh;
        }
    }
    return renderer.CurrentViewport().ToDesign(px, py);
}

}  // namespace

WindowInput::WindowInput(engine::Engine& engine, Renderer& renderer) : engine_(engine), renderer_(renderer) {
    hook_ = engine_.AddHook(engine::FramePhase::Input, [this] { Poll(); });
}

WindowInput::~WindowInput() {
    // The hook captured this object, so it must not outlive it.
    engine_.RemoveHook(hook_);
}

void WindowInput::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void WindowInput::Handle(const SDL_Event& event) {
    ui::InputSystem& input = ui::InputSystem::For(engine_);
    switch (event.type) {
        case SDL_QUIT:
            engine_.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_.SetMinimised(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine_.SetMinimised(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pressed_ = true;
            input.PointerDown(ToDesign(renderer_, event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Kept even while no button is down, because the wheel case reads it.
            pointer_ = ToDesign(renderer_, event.motion.x, event.motion.y);
            input.PointerMove(pointer_);
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its values reversed; the sign undoes that, so a flipped y of
            // -1 arrives as 1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Wheel(pointer_,
                        {flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)});
            break;
        }
        case SDL_MOUSEBUTTONUP:
            // A release without a press seen here is dropped, so each PointerUp has a PointerDown
            // before it.
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            input.PointerUp(ToDesign(renderer_, event.button.x, event.button.y));
            break;
        case SDL_TEXTINPUT:
            input.TextEntered(event.text.text);
            break;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    input.KeyPressed(ui::Key::Back);
                    break;
                case SDLK_BACKSPACE:
                    input.KeyPressed(ui::Key::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    input.KeyPressed(ui::Key::Enter);
                    break;
                case SDLK_TAB:
                    input.KeyPressed(ui::Key::Tab);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace render
