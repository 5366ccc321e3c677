// The `hall` executable: builds the engine, loads the start scene and runs the frame loop.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"The game hall client"};
    bool headless = false;
    int frames = 10;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--frames", frames, "Frames to run before quitting (headless)");
    CLI11_PARSE(cli, argc, argv);

    engine::SystemTimeSource time;
    engine::Engine engine(time);
    engine.ReplaceScene(nullptr, "Scene_Start");
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Frame();
    engine.Quit();
    engine::log::Info("hall ran {} frames of '{}'", engine.clock().FrameCount(), engine.SceneName());
    return EXIT_SUCCESS;
}
