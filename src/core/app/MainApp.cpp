// The application object's start-up, back key and pause handling.
#include "core/app/MainApp.h"

#include <nlohmann/json.hpp>

#include <ctime>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/ResourceLoad.h"
#include "core/app/SaveData.h"
#include "core/identity/CheckJavaClass.h"
#include "core/ports/GameLinkPort.h"
#include "core/shell/InstallShell.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/services/CallQueue.h"
#include "platform/services/Services.h"
#include "platform/ui/InputSystem.h"

namespace core {

namespace {
// Local time's offset from UTC in hours; only logged.
double TimezoneOffsetHours() {
    std::time_t now = std::time(nullptr);
    std::tm local{}, utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    utc.tm_isdst = local.tm_isdst;
    return std::difftime(std::mktime(&local), std::mktime(&utc)) / 3600.0;
}
}  // namespace

MainApp::MainApp() : mainThread_(std::make_shared<services::CallQueue>()) {}
MainApp::~MainApp() = default;

void MainApp::ReadProperties(const nlohmann::json& properties) {
    Component::ReadProperties(properties);
    pauseInitiative = properties.value("pauseInitiative", pauseInitiative);
}

void MainApp::Awake() {
    if (engine() && ShellWanted()) StartShell(*engine());
    antiAliasing = 0;
    multiTouch = false;
    startgame = true;
    camera = node().Find("Camera");
    if (engine()) {
        auto& input = ui::InputSystem::For(*engine());
        input_ = &input;
        // Escape closes the top popup or panel by its own close button before anything else hears it.
        // Over the loading panel and the shared popup together the key does nothing at all.
        // The mini games' windows name theirs in capitals, and their lists go back to the window's main
        // view by "BtnBackMain".
        input.SetCloseButtonNames({"btnClose", "btnDong", "btnX", "btnBack", "BtnDong", "BtnBackMain",
                                   "BtnThoatNgay", "btnThoatNgay"},
                                  [] {
                                      auto* g = GlobalController::instance;
                                      return !(g && g->LoadingShown() && g->PopupShown());
                                  });
        backListener_ = input.AddBackListener([this] {
            backPressed_ = true;
            return false;  // other screens hear the key too
        });
    }
}

void MainApp::OnDestroy() {
    // Through the weak reference: at the engine's end the input system may already be gone.
    if (auto* input = input_.Get(); input && backListener_) input->RemoveBackListener(backListener_);
    if (instance == this) instance = nullptr;
}

void MainApp::Start() {
    if (instance && instance != this) return;  // start-up runs once per run
    remoteDefaults.clear();
    instance = this;
    multiTouch = false;
    if (auto* e = engine()) {
        e->SetTargetFrameRate(60);
        e->SetRunInBackground(true);
        e->SetScreenNeverSleeps(true);
    }
    ResourceLoad::ThietLapResources();
    engine::log::Debug("Timezone: {}", TimezoneOffsetHours());
    auto& save = SaveData::GetInstance();
    save.VNZone = true;
    save.MangVn = CheckJavaClass::CheckNM();
    save.StoreTT = Store::GooglePlay;
    SaveData::GameIDDynamicLink = EnumGameId::Lobby;
    auto& push = services::Registry::Get().push();
    push.SetTokenCallback([this](const std::string& token) { OnTokenReceived(token); });
    push.SetMessageCallback([this](const services::PushMessage&) { OnMessageReceived(); });
    SubscribeTopics();
    AskRemoteConfig();
}

void MainApp::SubscribeTopics() {
    auto& push = services::Registry::Get().push();
    push.Subscribe("All");
    push.Subscribe(HeDieuHanhName(SaveData::GetInstance().hedieuhanh));
}

void MainApp::OnTokenReceived(const std::string& token) {
    SaveData::pushToken = token;
    SubscribeTopics();
}

void MainApp::AskRemoteConfig() {
    remoteDefaults["will_churn"] = false;
    std::shared_ptr<services::RemoteConfig> remote = services::Registry::Get().Installed().remoteConfig;
    if (!remote) {
        engine::log::Warn("no remote configuration service; 'will_churn' keeps its default");
        return;
    }
    std::map<std::string, services::ConfigValue> defaults(remoteDefaults.begin(), remoteDefaults.end());
    remote->SetDefaults(defaults);
    // The fetch may complete on the service's thread: its result is handed to the main thread, which
    // alone touches the player state; a result that comes after this object is gone is dropped.
    // Weak both ways: the service keeps the continuation until it completes, and must not keep itself.
    std::weak_ptr<services::CallQueue> queue = mainThread_;
    std::weak_ptr<services::RemoteConfig> weakRemote = remote;
    remote->FetchAndActivate([queue, weakRemote, defaults](services::FetchStatus status) {
        auto q = queue.lock();
        if (!q) return;
        q->Post([weakRemote, defaults, status] {
            auto config = weakRemote.lock();
            if (!config) return;
            config->SetDefaults(defaults);
            if (status == services::FetchStatus::Available)
                InfoMain::Will_churn = config->GetBool("will_churn");
        });
    });
}

void MainApp::Update() {
    mainThread_->Drain();
    if (!backPressed_) return;
    backPressed_ = false;
    auto* g = GlobalController::instance;
    const bool bothShowing = g && g->LoadingShown() && g->PopupShown();
    if (!bothShowing && SaveData::GetInstance().CurScreen() == ManHinh::DangNhap)
        SaveData::GetInstance().ThoatGame();
}

void MainApp::OnApplicationPause(bool paused) {
    if (pauseInitiative) return;
    auto& save = SaveData::GetInstance();
    GameLinkPort& link = GameLinkPort::Current();
    if (paused) {
        if (link.IsConnected() && save.Logged) link.MPause();
        return;
    }
    if (save.kieuDangNhap == KieuDangNhap::Facebook) {
        if (auto& social = services::Registry::Get().social(); social.IsInitialized()) {
            try {
                social.ActivateApp();
            } catch (...) {
                // Re-activating the social network is a courtesy; the resume goes on without it.
            }
        }
    }
    if (link.IsConnected() && save.Logged) {
        link.MResume();
        save.SotienthuongDangNhap = 0;
        save.SoTienCongSV = 0;
    }
}

}  // namespace core
