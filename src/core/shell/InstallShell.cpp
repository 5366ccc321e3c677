// The shell's start in the `hall` executable.
#include "core/shell/InstallShell.h"

#include <vector>

#include "core/app/GlobalController.h"
#include "core/app/MainApp.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/language/ChangeLanguageController.h"
#include "core/language/LanguageSelect.h"
#include "core/language/MyanmarText.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/popups/Popup_OnTop.h"
#include "core/popups/Popup_TBTucThoi.h"
#include "core/setup/SetupComponents.h"
#include "core/widgets/ToolReplaceFont.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"

namespace core {

// Only ties names to classes and creates nothing. It has to run before a scene or template that
// names one of these components is loaded.
void RegisterShellComponents() {
    engine::ComponentFactory::Register<MainApp>("MainApp");
    engine::ComponentFactory::Register<GlobalController>("GlobalController");
    engine::ComponentFactory::Register<PopupController>("PopupController");
    engine::ComponentFactory::Register<PopupMessageCenter>("PopupMessageCenter");
    engine::ComponentFactory::Register<Popup_OnTop>("Popup_OnTop");
    engine::ComponentFactory::Register<Popup_TBTucThoi>("Popup_TBTucThoi");
    engine::ComponentFactory::Register<SoundController>("SoundController");
    engine::ComponentFactory::Register<engine::AudioSource>("AudioSource");
    engine::ComponentFactory::Register<LanguageSelect>("LanguageSelect");
    engine::ComponentFactory::Register<ChangeLanguageController>("ChangeLanguageController");
    // The small interface components (render queues, effects, switches, timers) and the number font.
    RegisterSetupComponents();
}

namespace {
bool wanted = false;
// A static inside a function is created on first use, so steps can be added even from the
// initialisers of other globals.
std::vector<std::function<void(engine::Engine&)>>& StartSteps() {
    static std::vector<std::function<void(engine::Engine&)>> steps;
    return steps;
}
}  // namespace

// Steps run once, in the order they were added. One added after the first StartShell is stored but
// not run, and a step must not add another, since that could move the vector being walked.
void AddShellStartStep(std::function<void(engine::Engine&)> step) {
    StartSteps().push_back(std::move(step));
}

// Prepares the shell without starting it; ShellWanted reports true from here on, and the start
// itself is left to StartShell.
void InstallShell() {
    RegisterShellComponents();
    MyanmarText::InstallDisplayFilter();
    wanted = true;
}

bool ShellWanted() {
    return wanted;
}

void StartShell(engine::Engine& engine) {
    static bool started = false;
    // A later call only restores purchases. The flag is set before the work below, so a step that
    // calls StartShell again also ends up here.
    if (started) {
        SaveData::GetInstance().Purchases().Restore();
        return;
    }
    started = true;
    auto& registry = services::Registry::Get();
    if (!registry.Installed().calls) {
        // Nothing installed the services before the shell: the local stand-ins serve.
        services::LocalServiceOptions options;
        options.dataDir = engine::DataDir();
        options.settings = engine::Settings::Current();
        registry.Install(services::MakeLocalServices(options));
        // The poll hook is added only together with the local services; services installed earlier
        // get none from this function.
        engine.AddHook(engine::FramePhase::Services, [] { services::Registry::Get().Poll(); });
    }
    // The cast succeeds only while the silent output is current, so an audio output installed
    // before the shell is kept.
    if (dynamic_cast<engine::SilentAudio*>(&engine::Audio::Current()))
        engine::Audio::Install(engine::OpenDeviceAudio(engine::Resources::AssetDir() / "sounds"));
    // Until the start-up screen has the service's table, the built-in one serves.
    if (!ui::Localization::HasLanguages()) ToolReplaceFont::ReplaceFontLocalization();
    SaveData::GetInstance().Purchases().Restore();
    // Steps come last so that they find services, audio and a language table already set up.
    for (auto& step : StartSteps()) step(engine);
}

}  // namespace core
