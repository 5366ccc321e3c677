/*
 * Runs the login screen: it binds the scene's controls, restores stored settings and turns each
 * way in into a request on the master link. The account, social-network, guest and registration
 * handlers set the login kind and meet in ThroughMaster, which sends at once or connects first.
 * When the game link comes up, SendGameLogin brings the token held in SaveData; while that token
 * is empty it sends nothing and waits. A failed connection on either link ends in
 * ShowCannotConnect, which can run the last road again. Bind has to come before Creation, because
 * Creation fills the controls that Bind finds.
 */
#include "lobby/login/PanelLogin.h"

#include <charconv>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/MainApp.h"
#include "core/app/RememberedLogin.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/SupportPage.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/identity/CheckJavaClass.h"
#include "core/identity/ClientIdentity.h"
#include "core/identity/ToolDeviceId.h"
#include "core/language/LanguageChoice.h"
#include "core/popups/PopupController.h"
#include "core/widgets/FontReplacer.h"
#include "net/link/ConnectMasterServer.h"
#include "net/link/NetworkConnection.h"
#include "net/send/DeviceInfo.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/net/RemotePictures.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"

namespace lobby {

namespace {
using core::KieuDangNhap;

std::string L(const char* key) {
    return ui::Localization::Get(key);
}

engine::Settings* Stored() {
    return engine::Settings::Current();
}

// Gives an empty string when there is no settings store, so callers need just one test for empty
// and no null check of their own.
std::string StoredString(const char* key) {
    auto* s = Stored();
    return s ? s->GetString(key) : std::string();
}

// A whole 32-bit integer and nothing else around it.
std::optional<int32_t> ReadInt(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The pointer test refuses trailing characters: "12a" stops at the a and gives nothing.
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail too, and a number
    // too large for 32 bits comes back as an error.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text made only of blanks has no first character to keep; without this return the position
    // arithmetic below would start from npos.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string InputText(const ui::Input* input) {
    return input ? input->Value() : std::string();
}

void ShowLoading(bool show) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(show);
}

void Toast(const char* key) {
    core::Tool::SetMessage(L(key), 1);
}

const char* KieuName(KieuDangNhap kind) {
    switch (kind) {
        case KieuDangNhap::Facebook:
            return "Facebook";
        case KieuDangNhap::Guest:
            return "Guest";
        case KieuDangNhap::TaiKhoan:
            break;
    }
    // TaiKhoan and any value without a case of its own end here, so the login event always carries
    // a type.
    return "TaiKhoan";
}

void QuitApplication() {
    if (auto* g = core::GlobalController::instance; g && g->engine()) g->engine()->Quit();
}

// Works on the static button references, so it can run without a screen object. A null
// configuration hides the social-network login button, and the chat button is hidden whatever the
// configuration says.
void ApplyFacebookSwitch(const core::ClientConfig* config) {
    if (auto* fb = PanelLogin::btnDangNhapFB.Get()) {
        fb->SetActive(config && config->ShowFacebookLogin());
    }
    if (auto* chat = PanelLogin::btnChatFB.Get()) chat->SetActive(false);
}
}  // namespace

// Covers a panel that is destroyed without OnDestroy having run. The comparison leaves the port
// alone when another login screen has already installed itself there.
PanelLogin::~PanelLogin() {
    if (core::LoginScreenPort::Current() == this) core::LoginScreenPort::Install(nullptr);
}

void PanelLogin::Register() {
    engine::ComponentFactory::Register<PanelLogin>("PanelLogin");
}

// Splits the link at its slashes and looks at the last two parts only. "x/1/12" gives x, 1 and 12,
// hence game 12; "x/2/12" fails on the kind and "x/1/49" on the range. A trailing slash leaves an
// empty last part, which ReadInt refuses.
std::optional<core::EnumGameId> PanelLogin::GameOfDynamicLink(const std::string& link) {
    std::vector<std::string_view> parts;
    std::string_view rest = link;
    for (;;) {
        const auto slash = rest.find('/');
        parts.push_back(rest.substr(0, slash));
        // Without a further slash, substr has already taken the whole remainder as the last part,
        // so the loop ends here.
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    if (parts.size() < 2) return std::nullopt;
    const auto kind = ReadInt(parts[parts.size() - 2]);
    const auto game = ReadInt(parts.back());
    if (!kind || *kind != 1 || !game || *game < 1 || *game > 48) return std::nullopt;
    return static_cast<core::EnumGameId>(*game);
}

void PanelLogin::ResetConfig() {
    // With both references empty there is no login screen to update. One that is set is enough to
    // go on, since the helper tests each by itself.
    if (!btnDangNhapFB && !btnChatFB) return;
    ApplyFacebookSwitch(core::SaveData::GetInstance().clientConfig.get());
}

// --- creation

void PanelLogin::Bind() {
    const engine::Node& n = node();
    sUserName = engine::RequireChild<ui::Input>(n, "Login/inputUser", "Input");
    sPassword = engine::RequireChild<ui::Input>(n, "Login/inputPass", "Input");
    checkNhoMatKhau = engine::RequireChild<ui::Toggle>(n, "Login/togNhoMatKhau", "Toggle");
    Login = engine::RequireNode(n, "Login");
    DangKy = engine::RequireNode(n, "DangKy");
    nutDangNhapFB = engine::RequireNode(n, "Home/btnFacebook");
    nutChatFB = engine::RequireNode(n, "Home/btnChatFB");
    sUserNameDK = engine::RequireChild<ui::Input>(n, "DangKy/inputUser", "Input");
    sPasswordDK = engine::RequireChild<ui::Input>(n, "DangKy/inputPass", "Input");
    sPasswordDK2 = engine::RequireChild<ui::Input>(n, "DangKy/inputPass2", "Input");
    inputSDT = engine::RequireChild<ui::Input>(n, "DangKy/inputSDT", "Input");
    panelPolicy = engine::RequireNode(n, "PanelPolicy");
    togDieuKhoanDangKy = engine::RequireChild<ui::Toggle>(n, "DangKy/togDieuKhoan", "Toggle");
    InputXacNhan = engine::RequireChild<ui::Input>(n, "DangKy/inputXacNhan", "Input");
    lblPhepToan = engine::RequireChild<ui::Label>(n, "DangKy/lblPhepToan", "Label");
    PanelNgonNgu = engine::RequireNode(n, "PanelNgonNgu");
    xacThucLoginGuest = engine::RequireNode(n, "XacThucGuest");
    lblPheptinhguest = engine::RequireChild<ui::Label>(n, "XacThucGuest/lblPheptinh", "Label");
    InputXacThucGuest = engine::RequireChild<ui::Input>(n, "XacThucGuest/inputXacThuc", "Input");
    // Whatever the template says, a password never shows.
    for (ui::Input* secret : {sPassword, sPasswordDK, sPasswordDK2})
        if (secret) secret->SetInputType(ui::InputType::Password);

    BindButton("Home/btnDangNhap", &PanelLogin::ClickDangNhap);
    // The guest button opens the sum first; the guest login starts from TraLoiXacNhan once the
    // answer is right.
    BindButton("Home/btnGuest", &PanelLogin::OpenXacThucGuest);
    BindButton("Home/btnFacebook", &PanelLogin::CliCkLoginFB);
    BindButton("Home/btnDangKy", &PanelLogin::ClickButonDangKy);
    BindButton("Home/btnChatFB", &PanelLogin::ClickMessenger);
    BindButton("Home/btnHoTro", &PanelLogin::ClickMessenger);
    BindButton("Home/btnDieuKhoan", &PanelLogin::ClickDieuKhoan);
    BindButton("Home/btnPolicy", &PanelLogin::ClickMoPolicy);
    BindButton("Login/btnLogin", &PanelLogin::onDangNhapClick);
    BindButton("Login/btnDangKy", &PanelLogin::ClickButonDangKy);
    BindButton("Login/btnClose", &PanelLogin::ClickCloseAll);
    BindButton("DangKy/btnDangKi", &PanelLogin::onDangKiClick);
    BindButton("DangKy/btnBack", &PanelLogin::btnBackClick);
    BindButton("DangKy/btnDieuKhoan", &PanelLogin::ClickDieuKhoan);
    BindButton("XacThucGuest/btnOk", &PanelLogin::TraLoiXacNhan);
    BindButton("XacThucGuest/btnClose", &PanelLogin::CloseXacThuc);
    BindButton("PanelPolicy/btnClose", &PanelLogin::ClickDongPolicy);
}

// Ties a button to a member function, so Bind can list paths and handlers as pairs. When the
// button is not found nothing is bound. The handler keeps a plain pointer to this panel, which
// relies on the button living under the panel's own node.
void PanelLogin::BindButton(const char* path, void (PanelLogin::*handler)()) {
    if (auto* button = engine::RequireChild<ui::Button>(node(), path, "Button"))
        button->onClick.Add([this, handler] { (this->*handler)(); });
}

void PanelLogin::Awake() {
    Bind();
    // The port is set before Creation runs, so code that asks for the current login screen already
    // finds this one while the state is being restored.
    core::LoginScreenPort::Install(this);
    Creation();
}

void PanelLogin::Creation() {
    auto* settings = Stored();
    // 1. language and country
    const int ngonNgu = settings ? settings->GetInt(core::LanguageChoice::kNgonNguKey, -1) : -1;
    const int quocGia = settings ? settings->GetInt(core::LanguageChoice::kQuocGiaKey, -1) : -1;
    // -1 stands for a value that was never stored. One missing value is enough to replace both, so
    // language and country are never taken half from the store and half from the defaults.
    if (ngonNgu == -1 || quocGia == -1) {
        if (PanelNgonNgu) PanelNgonNgu->SetActive(true);
        ui::Localization::SetLanguage(core::LanguageChoice::kMyanmar);
        core::InfoMain::ngonNgu = core::NgonNgu::TiengMyanmar;
        core::InfoMain::quocGia = core::QuocGia::Myanmar;
        if (settings) {
            // Storing both values now makes the next creation take the other branch, so the
            // language panel does not open by itself again while they stay stored.
            settings->SetInt(core::LanguageChoice::kNgonNguKey, 2);
            settings->SetInt(core::LanguageChoice::kQuocGiaKey, 2);
        }
    } else {
        if (PanelNgonNgu) PanelNgonNgu->SetActive(false);
        core::InfoMain::ngonNgu = static_cast<core::NgonNgu>(ngonNgu & 0xFF);
        core::InfoMain::quocGia = static_cast<core::QuocGia>(quocGia & 0xFF);
    }
    // 2. the Myanmar-capable font
    core::FontReplacer::replaceAllFonts("UI Root Login");
    // 3. the social-network service
    auto& social = services::Registry::Get().social();
    // The service outlives the screen, so a second visit to the login screen finds it initialized
    // and only reports the activation.
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Neither callback captures the panel, so both may be called after this screen is gone.
        social.Init([] { services::Registry::Get().social().ActivateApp(); },
                    [](bool shown) {
                        // The game clock stops while the service reports the game as hidden and
                        // runs at normal speed once it is shown again.
                        if (auto* g = core::GlobalController::instance; g && g->engine())
                            g->engine()->clock().SetTimeScale(shown ? 1.0 : 0.0);
                    });
    }
    // 4-5. configuration version and the social-network button
    verconfig = StoredString("VersionConfigMoi");
    // The static references must be set before the cached configuration is applied, because
    // ApplyFacebookSwitch reaches the buttons through them and skips empty ones.
    btnDangNhapFB = nutDangNhapFB;
    btnChatFB = nutChatFB;
    if (inputSDT) inputSDT->SetValue("");
    // A configuration cached by an earlier session sets the button before any server has answered.
    // If it is absent, cannot be parsed or has BattatKhoiDongGame off, the button stays as the
    // template left it until ResetConfig runs.
    if (const std::string cached = StoredString("ClientConfigMoi"); !cached.empty()) {
        if (auto config = core::ParseClientConfig(cached); config && config->BattatKhoiDongGame) {
            ApplyFacebookSwitch(&*config);
        }
    }
    // Hides the chat button also when no cached configuration was applied and the helper did not
    // run.
    if (nutChatFB) nutChatFB->SetActive(false);
    // 6. downloaded pictures
    if (auto* pictures = net::RemotePictures::Current()) pictures->ClearCache();
    // 7. policy and terms
    if (panelPolicy) panelPolicy->SetActive(false);
    // The terms start as accepted, so onDangKiClick refuses on this point only after the player
    // has switched them off.
    if (togDieuKhoanDangKy) togDieuKhoanDangKy->Set(true);
    if (xacThucLoginGuest) xacThucLoginGuest->SetActive(false);
    // 8. the device id
    _deviceId = core::ToolDeviceId::getDeviceId();
    // 9. neither form; logged out on the login screen
    if (Login) Login->SetActive(false);
    if (DangKy) DangKy->SetActive(false);
    auto& save = core::SaveData::GetInstance();
    save.Logged = false;
    // Screen 0 is the value ThoatGame tests for before it lets the player leave the game.
    save.setCurScreen(0);
    // 10. the remember switch
    if (auto on = core::RememberedLogin::Switch(); on && checkNhoMatKhau) checkNhoMatKhau->Set(*on);
    // 11. sound
    engine::Audio::Current().SetMasterVolume(settings ? settings->GetFloat("AmThanh", 1) : 1);
    // An unset value is written out as "true", so later readers find an explicit setting instead
    // of an empty string.
    if (settings && settings->GetString("Nhacnen").empty()) settings->SetString("Nhacnen", "true");
    // 12. the remembered account
    if (const std::string user = core::RememberedLogin::Username(); !user.empty() && sUserName) {
        sUserName->SetValue(user);
    }
    if (auto password = core::RememberedLogin::Password(); password && sPassword)
        sPassword->SetValue(*password);
    // 13. session
    save.BatBuocDoiTen = false;
    core::SaveData::GameIDCurrent = core::EnumGameId::Lobby;
    save.SetSuKien(nullptr);
    // 14. rooted or emulated devices are marked, never stopped
    if (core::CheckJavaClass::IsRoot()) {
        // The id was read afresh above, so the marks do not pile up when the screen is created
        // again. A device that is both rooted and emulated ends in "_root_Emu". Both marks have to
        // be added before the id is copied into SaveData, or that copy would lack them.
        _deviceId += "_root";
        engine::log::Debug("IsRoot");
    }
    if (core::CheckJavaClass::IsEmulator()) _deviceId += "_Emu";
    // 15.
    save.DeviceID = _deviceId;
    if (auto* game = net::NetworkConnection::instance)
        game->onConnectFailCallBack = [this] { ShowCannotConnect(); };
}

void PanelLogin::Start() {
    auto* app = core::MainApp::GetInstance();
    // The subscription is static and 0 means none, so a later login screen does not subscribe a
    // second time and handle each link twice. When a MainApp exists, it is made only while
    // startgame is still set; OnDisable clears that flag.
    if ((!app || app->startgame) && liveSubscription_ == 0) {
        // The run keeps one subscription; it finds whichever login screen is current.
        liveSubscription_ = services::Registry::Get().dynamicLinks().Subscribe([](const std::string& link) {
            // The screen is looked up for each link instead of being captured, since the one that
            // subscribed may be long gone. The cast gives null when no screen is installed, and
            // the link is then handled as arriving away from the login screen.
            auto* screen = dynamic_cast<PanelLogin*>(core::LoginScreenPort::Current());
            if (screen) {
                screen->OnDynamicLinkReceived(link);
                return;
            }
            engine::log::Info("login: a link arrived away from the login screen; back to it");
            if (auto* game = net::NetworkConnection::instance) {
                // The forced flag is set before Disconnect, so it is already in place when the
                // link goes down.
                game->SetForceDisconnect(true);
                if (game->IsConnected()) game->Disconnect();
            }
            if (auto* g = core::GlobalController::instance) g->ChangeScene(kSceneName);
            core::SoundController::StopBackground();
            core::SaveData::GetInstance().Logged = false;
        });
    }
}

void PanelLogin::OnDisable() {
    engine::Resources::UnloadUnused();
    if (auto* app = core::MainApp::GetInstance()) app->startgame = false;
}

// Takes back what this screen lent to longer-lived objects. The link callbacks hold a plain
// pointer to the panel and carry no life check, so leaving them set would let a later connection
// event call into a destroyed object.
void PanelLogin::OnDestroy() {
    if (core::LoginScreenPort::Current() == this) core::LoginScreenPort::Install(nullptr);
    // The static reference is cleared only if it still names this screen's own button; a newer
    // screen may already have put its button there.
    if (btnDangNhapFB.Get() == nutDangNhapFB) btnDangNhapFB = nullptr;
    if (btnChatFB.Get() == nutChatFB) btnChatFB = nullptr;
    auto* game = net::NetworkConnection::instance;
    // The comma joins both assignments into one statement, so the null test covers the two of
    // them.
    if (game) game->onConnectCallBack = nullptr, game->onConnectFailCallBack = nullptr;
    if (auto* master = net::ConnectMasterServer::Instance)
        master->onConnectCallBack = nullptr, master->onConnectFailCallBack = nullptr;
}

// --- the roads

// The shared popup outlives the scene: an answer given after the screen went does nothing.
std::function<void()> PanelLogin::Guarded(std::function<void()> action) const {
    // The life token is tested before the action runs, because the action holds a plain pointer to
    // the panel and could not tell by itself that the panel is gone.
    return [action = std::move(action), life = LifeToken()] {
        if (!life.expired()) action();
    };
}

// Runs the action at once when the network can be reached, so nothing outlives the call. Otherwise
// the popup's OK calls the button handler again, which comes back through this check; the action
// itself is never run unchecked.
void PanelLogin::CheckNetwork(void (PanelLogin::*retry)(), const std::function<void()>& go) {
    if (services::Registry::Get().reachability().Reachable()) {
        go();
        return;
    }
    ShowLoading(false);
    // Without a stored support phone the cancel button just closes the popup. With one, the text,
    // the button's label and its action all change together to offer the support conversation.
    const bool noSupportPhone = StoredString("sdtHoTroMoi").empty();
    core::PopupController::Ask({.content = L(noSupportPhone ? "batketnoimang" : "batketnoimangcomes"),
                                .title = L("nhacnho"),
                                .showClose = true,
                                .textOk = L("ketnoilai"),
                                .textCancel = L(noSupportPhone ? "donglai" : "lienhe"),
                                .onOk = Guarded([this, retry] { (this->*retry)(); }),
                                .onCancel = noSupportPhone ? core::PopupController::Callback()
                                                           : Guarded([this] { ClickMessenger(); })});
}

void PanelLogin::ThroughMaster(void (PanelLogin::*send)(), bool resetEndpoints) {
    // The road is noted before anything can fail, so the popup of ShowCannotConnect has something
    // to run again, even when there is no master link at all.
    lastRoad_ = send;
    if (auto* game = net::NetworkConnection::instance) {
        game->onConnectCallBack = [this] { SendGameLogin(); };
        game->onConnectFailCallBack = [this] { ShowCannotConnect(); };
    }
    auto* master = net::ConnectMasterServer::Instance;
    if (!master) {
        engine::log::Error("login: there is no master link");
        ShowCannotConnect();
        return;
    }
    // A master link that is already up will not report a new connection, so the request has to go
    // out here instead of waiting for the callback.
    if (master->IsConnected()) {
        (this->*send)();
        return;
    }
    if (resetEndpoints) {
        // Endpoint choice starts from index 0 again and must be reset before chooseServer picks
        // one. OnFacebookLoginResult passes false and so keeps the current position.
        master->SetChuyenServer(true);
        master->indexdomain = 0;
    }
    master->chooseServer();
    // The callbacks are in place before Connect is called, so an immediate result is not missed.
    master->onConnectCallBack = [this, send] { (this->*send)(); };
    master->onConnectFailCallBack = [this] { ShowCannotConnect(); };
    master->Connect();
}

void PanelLogin::onDangNhapClick() {
    CheckNetwork(&PanelLogin::onDangNhapClick, [this] { DoLogin(); });
}

void PanelLogin::DoLogin() {
    auto& save = core::SaveData::GetInstance();
    // An old token must go before a new attempt: SendGameLogin takes a filled token as the
    // master's answer and would log in with the previous one.
    save.LoginToken.clear();
    save.kieuDangNhap = KieuDangNhap::TaiKhoan;
    // Trimming serves only this test, so fields holding nothing but blanks are refused.
    // SendAccountLoginMaster later sends both texts as typed.
    if (Trim(InputText(sUserName)).empty() || Trim(InputText(sPassword)).empty()) {
        Toast("taikhoanmatkhaukoduocdetrong");
        return;
    }
    ShowLoading(true);
    ThroughMaster(&PanelLogin::SendAccountLoginMaster);
}

// Runs either directly or as the master link's connect callback, so it reads the fields and the
// remember switch at the moment of sending, not at the click.
void PanelLogin::SendAccountLoginMaster() {
    const std::string user = InputText(sUserName);
    const std::string password = InputText(sPassword);
    core::RememberedLogin::SetSwitch(checkNhoMatKhau && checkNhoMatKhau->Value());
    core::RememberedLogin::Remember(user, password);
    net::SendToServer::MLoginTaiKhoanMaster(user, password, core::InfoMain::ngonNgu, verconfig, _deviceId,
                                            core::InfoMain::quocGia);
    ShowLoading(true);
}

void PanelLogin::CliCkLoginFB() {
    engine::log::Debug("LOGINFB");
    CheckNetwork(&PanelLogin::CliCkLoginFB, [this] { StartFacebookLogin(); });
}

void PanelLogin::StartFacebookLogin() {
    auto& save = core::SaveData::GetInstance();
    save.kieuDangNhap = KieuDangNhap::Facebook;
    save.LoginToken.clear();
    auto& social = services::Registry::Get().social();
    // Without a session the service shows its own login and this road stops here;
    // OnFacebookLoginResult takes it up again. The life token covers a screen that closes in the
    // meantime.
    if (!social.IsLoggedIn()) {
        auto life = LifeToken();
        social.LogInWithReadPermissions(services::SocialReadPermissions(),
                                        [this, life](const services::SocialLoginResult&) {
                                            if (!life.expired()) OnFacebookLoginResult();
                                        });
        return;
    }
    ShowLoading(true);
    ThroughMaster(&PanelLogin::SendFacebookLoginMaster);
}

// Asks the service for its state instead of reading the result, so a cancelled or failed login
// simply ends here. Token and kind are set again, since another way in may have been tried while
// the service's login was open.
void PanelLogin::OnFacebookLoginResult() {
    if (!services::Registry::Get().social().IsLoggedIn()) return;
    auto& save = core::SaveData::GetInstance();
    save.LoginToken.clear();
    save.kieuDangNhap = KieuDangNhap::Facebook;
    ShowLoading(true);
    ThroughMaster(&PanelLogin::SendFacebookLoginMaster, false);
}

void PanelLogin::SendFacebookLoginMaster() {
    ShowLoading(true);
    const auto token = services::Registry::Get().social().CurrentAccessToken();
    // Being logged in does not guarantee a token at this point. Without one no request goes out
    // and no answer would come, so the loading panel has to be taken down here.
    if (!token) {
        engine::log::Warn("login: the social network holds no access token");
        ShowLoading(false);
        return;
    }
    net::SendToServer::MLoginFacebookMaster(token->userId, token->token, verconfig, _deviceId,
                                            core::InfoMain::ngonNgu, core::InfoMain::quocGia);
}

// Both a right answer to the guest sum and a link that names a game come in here.
void PanelLogin::CliCkLoginGuest() {
    CheckNetwork(&PanelLogin::CliCkLoginGuest, [this] { StartGuestLogin(); });
}

void PanelLogin::StartGuestLogin() {
    auto& save = core::SaveData::GetInstance();
    save.kieuDangNhap = KieuDangNhap::Guest;
    save.LoginToken.clear();
    ShowLoading(true);
    ThroughMaster(&PanelLogin::SendGuestLoginMaster);
}

void PanelLogin::SendGuestLoginMaster() {
    net::SendToServer::MLoginGuestMaster(verconfig, _deviceId, core::InfoMain::ngonNgu,
                                         core::InfoMain::quocGia);
}

void PanelLogin::OpenXacThucGuest() {
    // The two numbers stay in the panel until the answer is checked. With fixed sums the label
    // reads "2 + 3 =" and 5 is the right answer.
    c = FixedSums() ? 2 : core::Tool::RandomNumber(1, 10);
    d = FixedSums() ? 3 : core::Tool::RandomNumber(1, 10);
    WriteSum(lblPheptinhguest, c, d);
    if (InputXacThucGuest) InputXacThucGuest->SetValue("");
    if (xacThucLoginGuest) xacThucLoginGuest->SetActive(true);
}

void PanelLogin::TraLoiXacNhan() {
    const auto answer = ReadInt(Trim(InputText(InputXacThucGuest)));
    // The sum is made in 64 bits, so it cannot overflow whatever the members hold. Empty text,
    // other characters or a wrong number write the same question again and leave the panel open.
    if (!answer || static_cast<int64_t>(*answer) != static_cast<int64_t>(c) + d) {
        WriteSum(lblPheptinhguest, c, d);
        return;
    }
    if (auto* s = Stored()) s->SetInt("LoginGuest", 0);
    // If the network is down this call only shows the popup, yet the question closes all the same.
    // The popup's retry goes to CliCkLoginGuest, so the player need not answer twice.
    CliCkLoginGuest();
    CloseXacThuc();
    if (auto* s = Stored()) s->SetString("stardev", _deviceId);
}

void PanelLogin::CloseXacThuc() {
    if (xacThucLoginGuest) xacThucLoginGuest->SetActive(false);
}

bool PanelLogin::FixedSums() const {
    return StoredString(kFixedSumsKey) == "true";
}

void PanelLogin::WriteSum(ui::Label* label, int32_t first, int32_t second) {
    if (label) label->SetText(std::to_string(first) + " + " + std::to_string(second) + " =");
}

// --- registration

void PanelLogin::ClickButonDangKy() {
    // A new question comes with an empty form: nothing of a refused attempt is left in it.
    for (ui::Input* input : {sUserNameDK, sPasswordDK, sPasswordDK2, InputXacNhan})
        if (input) input->SetValue("");
    if (DangKy) DangKy->SetActive(true);
    // The larger number is written first: with fixed sums the label reads "20 + 4 =" and the
    // answer is 24.
    a = FixedSums() ? 4 : core::Tool::RandomNumber(1, 9);
    b = FixedSums() ? 20 : core::Tool::RandomNumber(11, 99);
    WriteSum(lblPhepToan, b, a);
    if (Login) Login->SetActive(false);
}

// Checks go from the terms to the sum to the fields, and the first failure ends the attempt. There
// is no CheckNetwork on this road; a dead connection shows up through the failure callback set in
// ThroughMaster.
void PanelLogin::onDangKiClick() {
    if (togDieuKhoanDangKy && !togDieuKhoanDangKy->Value()) {
        Toast("Chuadongydieukhoan");
        return;
    }
    const auto answer = ReadInt(Trim(InputText(InputXacNhan)));
    if (!answer || static_cast<int64_t>(*answer) != static_cast<int64_t>(a) + b) {
        WriteSum(lblPhepToan, a, b);
        return;
    }
    if (!ValidateRegisterInput()) return;
    lastRoad_ = &PanelLogin::DoRegister;
    core::SaveData::GetInstance().kieuDangNhap = KieuDangNhap::TaiKhoan;
    ThroughMaster(&PanelLogin::DoRegister);
}

// Stops at the first rule that fails, so the player gets one message at a time. The password's
// format is checked before the username's, and comparing the password with the username comes
// last.
bool PanelLogin::ValidateRegisterInput() {
    const std::string user = InputText(sUserNameDK);
    const std::string password = InputText(sPasswordDK);
    if (!core::Tool::Accepted(core::ToolFormat::ValidatePassword(password))) return false;
    if (!core::Tool::Accepted(core::ToolFormat::ValidateUsername(user))) return false;
    if (password != InputText(sPasswordDK2)) {
        Toast("PASSWORD_KHONG_GIONG_NHAU");
        return false;
    }
    if (password == user) {
        Toast("passtrunguser");
        return false;
    }
    return true;
}

// Runs once the master link is up. On an emulator the player must agree first, and closing or
// cancelling the popup sends nothing. As this is also the road that a retry runs, the question
// comes again after a failed connection.
void PanelLogin::DoRegister() {
    if (!core::CheckJavaClass::IsEmulator()) {
        GuiDangKy();
        return;
    }
    core::PopupController::Ask({.content = L("nddangkymayao"),
                                .title = L("thongbao"),
                                .showClose = true,
                                .textOk = L("dongy"),
                                .textCancel = L("huybo"),
                                .onOk = Guarded([this] { GuiDangKy(); }),
                                .onCancel = nullptr});
}

void PanelLogin::GuiDangKy() {
    ShowLoading(true);
    // Static copies keep the account that was really sent: ten() and pass() still return it after
    // the form is edited or the screen is replaced.
    tenDangKy = InputText(sUserNameDK);
    passDangKy = InputText(sPasswordDK);
    const net::DeviceInfo& device = net::DeviceInfo::Local();
    const auto os = static_cast<uint8_t>(core::SaveData::GetInstance().hedieuhanh);
    linklib::Params t;
    t.Set(2, tenDangKy);
    t.Set(1, passDangKy);
    t.Set(4, _deviceId);
    // The casts put language, country and operating system into the parameters as single bytes
    // instead of enum values.
    t.Set(15, static_cast<uint8_t>(core::InfoMain::ngonNgu));
    t.Set(17, static_cast<uint8_t>(core::InfoMain::quocGia));
    t.Set(5, os);
    t.Set(3, device.model);
    t.Set(6, core::ClientIdentity::CPID);
    t.Set(7, core::CheckJavaClass::IsEmulator());
    t.Set(8, core::ClientIdentity::Version);
    t.Set(9, InputText(inputSDT));
    t.Set(10, device.model);
    t.Set(11, device.name);
    t.Set(12, device.operatingSystem);
    t.Set(13, L("AppID"));
    t.Set(14, std::string());
    net::SendToServer::MRegister(std::move(t));
}

// --- the game login and failures

void PanelLogin::SendGameLogin() {
    auto& save = core::SaveData::GetInstance();
    if (save.LoginToken.empty()) {
        // The game link came up before the master's answer (a peer made by the last logout, say): there is
        // no token to bring yet, and the answer connects the link again; the login waits for that.
        if (auto* game = net::NetworkConnection::instance)
            game->onConnectCallBack = [this] { SendGameLogin(); };
        return;
    }
    // From here on a token is present, and the kind set when the road began goes with it both to
    // the event log and to the game server.
    core::Tool::LogEventWithParame("LOGIN", "Type", KieuName(save.kieuDangNhap));
    net::SendToServer::MLoginTaiKhoan(save.LoginToken, save.kieuDangNhap, core::InfoMain::ngonNgu, verconfig,
                                      _deviceId, core::InfoMain::quocGia);
    ShowLoading(true);
}

void PanelLogin::ShowCannotConnect() {
    ShowLoading(false);
    // OK tries the same way in again: showing the loading panel alone would wait for an answer that
    // nothing is going to send.
    core::PopupController::Ask({.content = L("khongketnoiduoc"),
                                .title = L("nhacnho"),
                                .showClose = true,
                                .textOk = L("xacnhan"),
                                .textCancel = L("THOATRA"),
                                .onOk = Guarded([this] {
                                    ShowLoading(true);
                                    // Going through ThroughMaster sets the link callbacks again
                                    // and starts from the first endpoint. The check on the pointer
                                    // is needed because a failure can be reported before any road
                                    // was taken.
                                    if (lastRoad_) ThroughMaster(lastRoad_);
                                }),
                                .onCancel = [] { QuitApplication(); }});
}

// --- forms, panels, support

void PanelLogin::ClickDangNhap() {
    if (DangKy) DangKy->SetActive(false);
    if (Login) Login->SetActive(true);
}

void PanelLogin::ClickCloseAll() {
    if (DangKy) DangKy->SetActive(false);
    if (Login) Login->SetActive(false);
}

void PanelLogin::ClickMoPolicy() {
    if (panelPolicy) panelPolicy->SetActive(true);
}

void PanelLogin::ClickDongPolicy() {
    if (panelPolicy) panelPolicy->SetActive(false);
}

void PanelLogin::ClickDieuKhoan() {
    // Keeps one terms panel at a time. A panel that is closed but still waiting to be destroyed
    // does not count, so the button works again at once.
    if (termsPanel_ && !termsPanel_->PendingDestroy()) return;
    engine::Node* panel = engine::Resources::Instantiate(kTermsTemplate, node());
    if (!panel) return;
    core::Tool::Place(*panel, {1, 1, 1}, {0, 0, 0});
    termsPanel_ = panel;
    // The panel is only read once: hidden, it goes.
    if (auto* close = engine::RequireChild<ui::Button>(*panel, "btnClose", "Button"))
        close->onClick.Add([panel] {
            panel->SetActive(false);
            panel->Destroy();
        });
}

void PanelLogin::ClickMessenger() {
    // checkConfig is a hook that may not be set, and calling it empty would throw; an unset hook
    // counts as a closed exchange.
    const auto exchangeOpen = core::PopupController::checkConfig && core::PopupController::checkConfig();
    core::OpenSupportConversation(core::SupportPage(exchangeOpen, core::kFallbackSupportPage));
}

void PanelLogin::ClickDongNgonNgu() {
    if (PanelNgonNgu) PanelNgonNgu->SetActive(false);
}

void PanelLogin::SetGuestText(const std::string& text) {
    if (auto* n = node().Find("Home/btnGuest/lblGuest"))
        if (auto* label = n->GetComponent<ui::Label>()) label->SetText(text);
}

void PanelLogin::ThoatGame() {
    // Acts only while the current screen is 0, the value Creation sets, so a call made from
    // another screen is ignored.
    if (core::SaveData::GetInstance().getCurScreen() == 0) core::SaveData::GetInstance().ThoatGame();
}

void PanelLogin::clickCancel() {
    QuitApplication();
}

void PanelLogin::OnDynamicLinkReceived(const std::string& link) {
    const auto game = GameOfDynamicLink(link);
    if (!game) {
        engine::log::Warn("login: the link '{}' names no game; ignored", link);
        return;
    }
    // The wanted game is stored before the login starts, so it is already known when the login
    // completes.
    core::SaveData::GameIDDynamicLink = *game;
    CliCkLoginGuest();
}

}  // namespace lobby
