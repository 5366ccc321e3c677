// Window events reach the engine as a person's actions: touches in design space, back, pause, quit.
#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderFixture.h"
#include "platform/render/WindowInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputSystem.h"

namespace {

class WindowInputTest : public testing_support::RenderFixture {
  protected:
    std::unique_ptr<render::WindowInput> input;
    void SetUp() override {
        // The base set-up comes first because the next line hands over the engine and dereferences
        // the renderer.
        RenderFixture::SetUp();
        input = std::make_unique<render::WindowInput>(engine, *renderer);
    }
    void TearDown() override {
        // Released before the base tears down, as it was built on the fixture's engine and
        // renderer.
        input.reset();
        RenderFixture::TearDown();
    }
    // Sends a left-button event straight to the handler, bypassing SDL's queue. The event is
    // zeroed first, so fields not set here read as 0.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        input->Handle(e);
    }
};

TEST_F(WindowInputTest, ClickAtAPixelReachesTheButtonDrawnThere) {
    int clicks = 0;
    engine::Node& right = Widget(Top("Right"), "btn", {300, 100}, {200, 100});
    right.AddComponent<ui::Button>().onClick.Add([&] { ++clicks; });
    Step();
    // Design (300, 100) is pixel (940, 260) on a 1280 x 720 target.
    Mouse(SDL_MOUSEBUTTONDOWN, 940, 260);
    Mouse(SDL_MOUSEBUTTONUP, 940, 260);
    EXPECT_EQ(clicks, 1);
    // 340 is 640 - 300, the same distance to the other side of the centre, so a flipped x axis
    // would raise the count here.
    Mouse(SDL_MOUSEBUTTONDOWN, 340, 260);  // mirrored: nothing there
    Mouse(SDL_MOUSEBUTTONUP, 340, 260);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, EscapeIsBackMinimiseIsPauseCloseIsQuit) {
    int backs = 0;
    // The listener returns true to say it has dealt with the back action.
    ui::InputSystem::For(engine).AddBackListener([&] {
        ++backs;
        return true;
    });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    input->Handle(key);
    EXPECT_EQ(backs, 1);

    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    input->Handle(window);
    EXPECT_TRUE(engine.Paused());
    // Minimise and restore share one event type and differ in this inner code, so the same event
    // is reused with just the code changed.
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    input->Handle(window);
    EXPECT_FALSE(engine.Paused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input->Handle(quit);
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
