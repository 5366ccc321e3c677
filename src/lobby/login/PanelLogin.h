// The login screen's controller: the account, social-network, guest and registration roads through the
// master link to the game link, the network check, the two sums that keep scripts out, the terms and
// policy panels, the support conversation and the links that open the client on a game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/ports/LoginPanelPort.h"
#include "core/ports/LoginScreenPort.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}
namespace ui {
class Input;
class Label;
class Toggle;
}  // namespace ui

namespace lobby {

class PanelLogin : public engine::Component, public core::LoginPanelPort, public core::LoginScreenPort {
  public:
    static constexpr const char* kSceneName = "Scene_Login";
    static constexpr const char* kTermsTemplate = "PanelDieuKhoan";
    // A stored setting for scripted runs: when "true" both sums always ask the same (guest 2 + 3,
    // registration 20 + 4), so that a script knows the answers.
    static constexpr const char* kFixedSumsKey = "login.fixed_sums";

    // Interface references, found under the panel's node by these child paths.
    ui::Input* sUserName = nullptr;
    ui::Input* sPassword = nullptr;
    ui::Toggle* checkNhoMatKhau = nullptr;
    engine::Node* Login = nullptr;
    engine::Node* DangKy = nullptr;
    engine::Node* nutDangNhapFB = nullptr;
    engine::Node* nutChatFB = nullptr;
    ui::Input* sUserNameDK = nullptr;
    ui::Input* sPasswordDK = nullptr;
    ui::Input* sPasswordDK2 = nullptr;
    ui::Input* inputSDT = nullptr;
    engine::Node* panelPolicy = nullptr;
    ui::Toggle* togDieuKhoanDangKy = nullptr;
    ui::Input* InputXacNhan = nullptr;
    ui::Label* lblPhepToan = nullptr;
    engine::Node* PanelNgonNgu = nullptr;
    engine::Node* xacThucLoginGuest = nullptr;
    ui::Label* lblPheptinhguest = nullptr;
    ui::Input* InputXacThucGuest = nullptr;

    std::string verconfig;
    int32_t a = 0, b = 0;  // the registration sum
    int32_t c = 0, d = 0;  // the guest sum

    inline static engine::Ref<engine::Node> btnDangNhapFB, btnChatFB;
    // The account of the last registration sent (read through ten() and pass()) and the device id.
    inline static std::string tenDangKy, passDangKy, _deviceId;

    PanelLogin() = default;
    ~PanelLogin() override;
    static void Register();

    // A link that opens the client on a game: "…/1/<game>" with a game of 1 to 48. Anything else is
    // nothing (and is logged by the caller).
    static std::optional<core::EnumGameId> GameOfDynamicLink(const std::string& link);
    // The social-network button follows the session's client configuration; no screen, nothing.
    static void ResetConfig();

    // Button handlers.
    void onDangNhapClick();
    void CliCkLoginFB();
    void CliCkLoginGuest();
    void ClickButonDangKy();
    void onDangKiClick();
    void OpenXacThucGuest();
    void TraLoiXacNhan();
    void CloseXacThuc();
    void ClickDangNhap();
    void ClickBoQuaDK() { ClickDangNhap(); }
    void btnBackClick() { ClickDangNhap(); }
    void ClickCloseAll();
    void ClickMoPolicy();
    void ClickDongPolicy();
    void ClickDieuKhoan();
    void ClickMessenger();
    void ThoatGame();
    void clickCancel();
    void OnDynamicLinkReceived(const std::string& link);

    // core::LoginPanelPort
    void SetGuestText(const std::string& text) override;
    void ClickDongNgonNgu() override;
    // core::LoginScreenPort
    std::string ten() const override { return tenDangKy; }
    std::string pass() const override { return passDangKy; }
    std::string deviceId() const override { return _deviceId; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Bind();
    void BindButton(const char* path, void (PanelLogin::*handler)());
    void Creation();
    // Runs `go` when the network can be reached, else shows why not with a retry of `retry`.
    void CheckNetwork(void (PanelLogin::*retry)(), const std::function<void()>& go);
    void DoLogin();
    void SendAccountLoginMaster();
    void StartFacebookLogin();
    void OnFacebookLoginResult();
    void SendFacebookLoginMaster();
    void StartGuestLogin();
    void SendGuestLoginMaster();
    bool ValidateRegisterInput();
    void DoRegister();
    void GuiDangKy();
    void SendGameLogin();
    void ShowCannotConnect();
    // Sets the game link's callbacks, then sends at once on a connected master link or connects it
    // with `send` as its connect callback (`resetEndpoints`: switching starts again from the first one).
    void ThroughMaster(void (PanelLogin::*send)(), bool resetEndpoints = true);
    bool FixedSums() const;
    std::function<void()> Guarded(std::function<void()> action) const;
    void WriteSum(ui::Label* label, int32_t first, int32_t second);

    void (PanelLogin::*lastRoad_)() = nullptr;  // what the can't-connect popup's retry runs again
    inline static int liveSubscription_ = 0;    // the run's subscription, kept across login screens
    engine::Ref<engine::Node> termsPanel_;
};

}  // namespace lobby
