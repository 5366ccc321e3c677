#include "platform/automation/App.h"

#include <SDL.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>

#include "platform/automation/Driver.h"
#include "platform/automation/Script.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Settings.h"
#include "platform/render/FontSet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowInput.h"
#include "platform/services/Services.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Widgets.h"

namespace automation {
namespace {

const AppOptions* gOptions = nullptr;

// Keeps the options reachable for the run and puts the process's shared state back afterwards.
struct RunScope {
    explicit RunScope(const AppOptions& o) { gOptions = &o; }
    ~RunScope() {
        ui::SetTextMetrics(nullptr);
        gOptions = nullptr;
        SDL_Quit();
    }
};

}  // namespace

const AppOptions* CurrentAppOptions() {
    return gOptions;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc{} && ptr == s.data() + s.size() && out >= 1 && out <= 8192;
    };
    int w = 0, h = 0;
    if (!number(std::string_view(text).substr(0, x), w) || !number(std::string_view(text).substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

int RunApp(const AppOptions& options) {
    // A bad script is reported before anything starts, so that nothing half-runs.
    Script script;
    if (!options.script.empty()) {
        script = LoadScript(options.script);
        if (!script.Ok()) {
            for (const auto& e : script.errors) {
                std::cerr << options.script << ":" << e.line << ": " << e.message << "\n";
            }
            return kExitBadScript;
        }
    }
    RunScope scope(options);
    if (!options.dataDir.empty()) engine::SetDataDir(options.dataDir);
    engine::Settings settings(engine::DataDir() / "settings.json");
    ui::RegisterWidgets();

    // The phone's services, as this machine stands in for them (they outlive the engine that calls
    // them); a headless run records outside links instead of opening a browser.
    services::LocalServiceOptions serviceOptions;
    serviceOptions.dataDir = engine::DataDir();
    serviceOptions.settings = &settings;
    serviceOptions.headless = options.headless;
    services::ScopedServices installedServices(services::MakeLocalServices(serviceOptions));

    engine::SystemTimeSource realTime;
    engine::ManualTimeSource simulatedTime;
    const engine::TimeSource& time =
        options.fast ? static_cast<const engine::TimeSource&>(simulatedTime) : realTime;
    engine::Engine engine(time);

    engine.AddHook(engine::FramePhase::Services, [] { services::Registry::Get().Poll(); });
    if (!options.link.empty()) services::Registry::Get().dynamicLinks().Inject(options.link);

    std::unique_ptr<render::Screen> screen =
        options.headless ? render::Screen::Headless(options.width, options.height)
                         : render::Screen::Window("Hall", options.width, options.height);
    if (!screen) {
        std::cerr << "hall: nothing to draw on" << (options.headless ? "" : " (try --headless)") << "\n";
        return kExitNoDisplay;
    }
    auto fonts = std::make_shared<render::FontSet>();
    ui::SetTextMetrics(std::make_unique<render::FontMetrics>(fonts));
    // Nobody sees a headless frame: it is drawn when a screenshot asks for it, which keeps --fast fast.
    render::RendererOptions drawing;
    drawing.drawEveryFrame = !options.headless;
    render::Renderer renderer(engine, *screen, fonts, drawing);
    std::unique_ptr<render::WindowInput> input;
    if (!options.headless) input = std::make_unique<render::WindowInput>(engine, renderer);

    if (!engine::SceneLoader::Load(engine, options.scene)) {
        std::cerr << "hall: the scene '" << options.scene << "' did not load\n";
        return kExitNoScene;
    }

    std::unique_ptr<Driver> driver;
    if (!options.script.empty()) {
        DriverOptions d;
        d.shotsDir = options.shotsDir;
        d.screenshot = [&renderer](const std::string& file) { return renderer.Screenshot(file); };
        d.quitWhenDone = true;
        driver = std::make_unique<Driver>(engine, std::move(script), d);
    }

    // Real time at the app's frame rate in a window or a plain headless run, so that a server in another
    // process keeps pace with us; --fast runs frames back to back on simulated time.
    engine::FrameLoop::Options loop;
    if (options.fast) loop.simulated = &simulatedTime;
    loop.afterFrame = [&] {
        settings.SaveIfDirty();
        if (options.quitAfter && engine.clock().UnscaledTime() >= *options.quitAfter) engine.Quit();
    };
    loop.whileIdle = [&] {
        if (input) input->Poll();
    };
    loop.screenSleep = [&](bool neverSleeps) {
        if (options.headless) return;
        if (neverSleeps) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    };
    engine::FrameLoop(engine, std::move(loop)).Run();
    settings.SaveIfDirty();
    const int code = driver ? driver->ExitCode() : kExitOk;
    engine::log::Info("hall: {} frames of '{}', exit {}", engine.clock().FrameCount(), engine.SceneName(),
                      code);
    return code;
}

}  // namespace automation
