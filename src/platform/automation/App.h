// The `hall` program's run: settings, widgets, the first scene, drawing, input, the script, the frame loop.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace automation {

struct AppOptions {
    bool headless = false;
    std::string dataDir;              // empty: the default data folder
    std::string script;               // empty: no script
    std::string shotsDir;             // where a script's `shot` writes; empty: a script may not shoot
    std::optional<double> quitAfter;  // seconds of engine time
    int width = 1280;
    int height = 720;
    bool fast = false;  // simulated time, frames back to back
    std::string scene = "Scene_Start";
    std::string link;  // a link the program was opened with (kept for the services layer)
    // Set: each frame is drawn (headless too) and its scene and time from the first hook to the end of
    // the draw, in microseconds, are written to this file, one frame a line.
    std::string frameTimes;
    std::string pickImage;  // the photo the stand-in picture picker hands back; empty: picks are cancelled
    // Called once the drawing target exists, before the first scene loads, with the renderer's name as
    // the graphics driver reports it ("software" headless).
    std::function<void(const std::string& rendererName)> onRendererReady;
};

// Exit codes of a run.
enum ExitCode : int {
    kExitOk = 0,
    kExitScriptFailed = 1,  // an expectation or an action of the script failed
    kExitBadScript = 2,     // the script could not be read or has bad lines; nothing ran
    kExitNoScene = 3,       // the first scene did not load
    kExitNoDisplay = 4,     // neither a window nor an off-screen target could be made
    kExitNoDataDir = 5,     // the data folder cannot be made or written
};

// Runs until the program quits (window closed, script done, --quit-after, SIGINT or SIGTERM) and gives
// the exit code.
int RunApp(const AppOptions& options);

// The options of the running program (the link it was opened with, for the services layer); null
// outside RunApp.
const AppOptions* CurrentAppOptions();

// Parses "1280x720"; false for anything else (sizes from 1 to 8192).
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace automation
