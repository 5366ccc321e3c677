#include "platform/automation/App.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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
#include "platform/net/Http.h"
#include "platform/net/RemotePictures.h"
#include "platform/net/WallTime.h"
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

volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int signal) {
    gStopSignal = signal;
}

// Keeps the options reachable for the run, turns SIGINT and SIGTERM into a quit at the next frame, and
// puts the process's shared state back afterwards.
struct RunScope {
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    explicit RunScope(const AppOptions& o) {
        gOptions = &o;
        gStopSignal = 0;
        struct sigaction quit {};
        quit.sa_handler = OnStopSignal;
        sigemptyset(&quit.sa_mask);
        sigaction(SIGINT, &quit, &oldInt);
        sigaction(SIGTERM, &quit, &oldTerm);
    }
    ~RunScope() {
        ui::SetTextMetrics(nullptr);
        gOptions = nullptr;
        SDL_Quit();
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGTERM, &oldTerm, nullptr);
    }
};

// The folder exists, or can be made, and takes a new file; otherwise why not.
bool UsableFolder(const std::filesystem::path& dir, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        why = "not a folder";
        return false;
    }
    const std::filesystem::path probe = dir / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const bool wrote = ::write(fd, "x", 1) == 1;
    if (!wrote) why = std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return wrote;
}

bool ScriptShoots(const Script& script) {
    return std::any_of(script.commands.begin(), script.commands.end(),
                       [](const Command& c) { return c.kind == Command::Kind::Shot; });
}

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
        if (options.shotsDir.empty() && ScriptShoots(script)) {
            for (const auto& c : script.commands) {
                if (c.kind == Command::Kind::Shot)
                    std::cerr << options.script << ":" << c.line << ": shot needs --shots DIR, the folder "
                              << "the pictures go to\n";
            }
            return kExitBadScript;
        }
    }
    if (options.quitAfter && !(*options.quitAfter >= 0)) {
        std::cerr << "hall: --quit-after wants seconds, 0 or more (got " << *options.quitAfter << ")\n";
        return kExitBadScript;
    }
    RunScope scope(options);
    if (!options.dataDir.empty()) engine::SetDataDir(options.dataDir);
    if (std::string why; !UsableFolder(engine::DataDir(), why)) {
        std::cerr << "hall: cannot use the data folder '" << engine::DataDir().string() << "': " << why
                  << " (choose another with --data-dir)\n";
        return kExitNoDataDir;
    }
    // Nobody hears a headless run, and probing the sound card only fills the console.
    if (options.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    engine::Settings settings(engine::DataDir() / "settings.json");
    ui::RegisterWidgets();

    // The phone's services, as this machine stands in for them (they outlive the engine that calls
    // them); a headless run records outside links instead of opening a browser.
    services::LocalServiceOptions serviceOptions;
    serviceOptions.dataDir = engine::DataDir();
    serviceOptions.settings = &settings;
    serviceOptions.headless = options.headless;
    serviceOptions.pickImage = options.pickImage;
    services::ScopedServices installedServices(services::MakeLocalServices(serviceOptions));

    // Made before the engine, so that it is still there while the engine's components cancel their requests.
    net::HttpClient http;
    engine::SystemTimeSource realTime;
    engine::ManualTimeSource simulatedTime;
    const engine::TimeSource& time =
        options.fast ? static_cast<const engine::TimeSource&>(simulatedTime) : realTime;
    // Avatars and banners from the web, cached in the data folder, made before the engine as the client
    // is; the cache dates its entries by the wall clock so that an hour's life holds across runs, even in
    // a --fast run.
    net::WallTimeSource calendar;
    net::RemotePictures pictures(http, calendar, engine::DataDir() / "pictures");
    engine::Engine engine(time);

    engine.AddHook(engine::FramePhase::Services, [] { services::Registry::Get().Poll(); });
    engine.AddHook(engine::FramePhase::Services, [&http] { http.Poll(); });
    engine.AddHook(engine::FramePhase::Services, [&pictures] { pictures.Poll(); });
    if (!options.link.empty()) services::Registry::Get().dynamicLinks().Inject(options.link);

    std::string screenError;
    std::unique_ptr<render::Screen> screen =
        options.headless ? render::Screen::Headless(options.width, options.height)
                         : render::Screen::Window("Hall", options.width, options.height, &screenError);
    if (!screen) {
        if (options.headless) {
            std::cerr << "hall: cannot make an off-screen target of " << options.width << "x"
                      << options.height << "\n";
        } else {
            std::cerr << "hall: " << screenError << "; run with --headless to draw off-screen\n";
        }
        return kExitNoDisplay;
    }
    engine.SetScreenSize(options.width, options.height);
    if (options.onRendererReady) options.onRendererReady(screen->RendererName());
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

    std::ofstream frameTimes;
    std::chrono::steady_clock::time_point frameStart;
    if (!options.frameTimes.empty()) {
        frameTimes.open(options.frameTimes, std::ios::trunc);
        if (!frameTimes) {
            std::cerr << "hall: cannot write the frame times to " << options.frameTimes << "\n";
            return kExitBadScript;
        }
        // Before the driver's hook, so that the script's own step counts as part of the frame.
        engine.AddHook(engine::FramePhase::Input,
                       [&frameStart] { frameStart = std::chrono::steady_clock::now(); });
    }

    std::unique_ptr<Driver> driver;
    if (!options.script.empty()) {
        DriverOptions d;
        d.shotsDir = options.shotsDir;
        d.scriptName = options.script;
        d.shotAtFailure = !options.shotsDir.empty();
        d.screenshot = [&renderer](const std::string& file) { return renderer.Screenshot(file); };
        d.quitWhenDone = true;
        // The end-to-end runs name the layout check's accepted list; a list that cannot be read stops the
        // run, so that a broken list never passes as "nothing to accept".
        if (const char* accepted = std::getenv("HALL_LAYOUT_CHECK"); accepted && *accepted) {
            auto allowances = std::make_shared<LayoutAllowances>();
            if (std::string why; !allowances->LoadFile(accepted, why)) {
                std::cerr << "hall: the layout check's list: " << why << "\n";
                return kExitBadScript;
            }
            d.layoutCheck = std::move(allowances);
            if (const char* record = std::getenv("HALL_LAYOUT_RECORD")) d.layoutRecord = record;
        }
        d.skipTime = [&](double seconds) {
            if (options.fast)
                simulatedTime.Advance(seconds);
            else
                realTime.SkipAhead(seconds);
        };
        driver = std::make_unique<Driver>(engine, std::move(script), d);
    }

    // A stop signal becomes a quit at the next turn, framed or idle, so that the settings are saved.
    const auto quitOnSignal = [&engine] {
        if (gStopSignal == 0 || engine.QuitRequested()) return;
        engine::log::Info("hall: {} received, quitting", gStopSignal == SIGINT ? "SIGINT" : "SIGTERM");
        engine.Quit();
    };
    // Real time at the app's frame rate in a window or a plain headless run, so that a server in another
    // process keeps pace with us; --fast runs frames back to back on simulated time.
    engine::FrameLoop::Options loop;
    if (options.fast) loop.simulated = &simulatedTime;
    loop.afterFrame = [&] {
        if (frameTimes.is_open()) {
            // A headless frame is drawn only for a screenshot; measured, it is drawn as a window's is.
            if (options.headless) renderer.Draw();
            const auto spent = std::chrono::steady_clock::now() - frameStart;
            frameTimes << engine.SceneName() << '\t'
                       << std::chrono::duration_cast<std::chrono::microseconds>(spent).count() << '\n';
        }
        settings.SaveIfDirty();
        if (options.quitAfter && engine.clock().UnscaledTime() >= *options.quitAfter) engine.Quit();
        quitOnSignal();
    };
    loop.whileIdle = [&] {
        if (input) input->Poll();
        quitOnSignal();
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
