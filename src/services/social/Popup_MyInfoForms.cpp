// The profile popup's forms: the built-in avatars, the photo upload, the personal details, the password
// change and the link to the social network. Nothing typed into the password or the token ever reaches a
// log line.
#include <charconv>
#include <string>
#include <system_error>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/MainApp.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/net/PngEncode.h"
#include "platform/services/Services.h"
#include "platform/ui/Input.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenAlpha.h"
#include "services/social/Popup_MyInfo.h"

namespace social {

namespace {
// The time of a fade in seconds, and the alpha of the avatars that are not chosen.
constexpr float kFade = 0.2f;
constexpr float kDim = 0.5f;

std::string Value(const ui::Input* input) {
    return input ? input->Value() : std::string();
}
void ShowLoading(bool show) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(show);
}
// The pause the upload announced is the player's own; it is over whatever the picker gave back.
void ClearPauseMark() {
    if (auto* app = core::MainApp::instance) app->pauseInitiative = false;
}
// The built-in avatar a link names ("0" to "8"), or -1 for anything else.
int BuiltInAvatar(const std::string& link) {
    // The whole link must be a number: "8" gives 8, while "9" is out of range, "3.png" stops
    // before the end and an empty link has no digits, so these three give -1.
    int n = -1;
    const char* end = link.data() + link.size();
    const auto [at, ec] = std::from_chars(link.data(), end, n);
    if (link.empty() || ec != std::errc{} || at != end || n < 0 ||
        n >= static_cast<int>(Popup_MyInfo::kSoAvatar))
        return -1;
    return n;
}
}  // namespace

// Dims all the buttons first and then brightens the chosen one, so that the bright fade is the
// last one begun on it. Any number outside 0 to 8, such as the -1 of BuiltInAvatar, leaves all of
// them dim.
void Popup_MyInfo::ChonAvatar(int number) {
    for (engine::Node* button : ListBtnAva)
        if (button) ui::TweenAlpha::Begin(*button, kFade, kDim);
    if (number >= 0 && number < static_cast<int>(kSoAvatar) && ListBtnAva[static_cast<size_t>(number)])
        ui::TweenAlpha::Begin(*ListBtnAva[static_cast<size_t>(number)], kFade, 1);
}

void Popup_MyInfo::ClickMoThayAvar() {
    ShowOnly(panelThayAvar);
    // This only highlights the avatar in use. What a confirmation would send, urlthayavar, is set
    // by ClickItemAvar alone.
    ChonAvatar(BuiltInAvatar(core::InfoMain::LinkAnhDaiDien));
}

void Popup_MyInfo::ClickItemAvar(int number) {
    urlthayavar = std::to_string(number);
    ChonAvatar(number);
}

// With nothing chosen, no request goes out and the popup stays open.
void Popup_MyInfo::ClickThayAvarta() {
    if (!urlthayavar.empty()) {
        net::SendToServer::ThayAvarta(urlthayavar);
        Close();
    }
    urlthayavar.clear();
}

// The pause is announced and marked before the picker opens, because the answer comes back through
// a callback. Each way out of that callback clears the mark: popup gone, choice cancelled, or
// photo received.
void Popup_MyInfo::clickBtnUpload() {
    net::SendToServer::MPause();
    // Leaving for the gallery is not the player putting the game away.
    if (auto* app = core::MainApp::instance) app->pauseInitiative = true;
    services::Registry::Get().picker().PickPicture(
        [this, life = LifeToken()](const services::PickedPicture& picked) {
            // The popup may have been destroyed while the gallery was open. `this` must not be
            // touched then, and ClearPauseMark is a free function that does not need it.
            if (life.expired()) {
                ClearPauseMark();
                return engine::log::Info("profile: a photo came back after the popup closed; not sent");
            }
            OnPicked(picked);
        });
}

void Popup_MyInfo::OnPicked(const services::PickedPicture& picked) {
    if (picked.cancelled) {
        ClearPauseMark();
        return engine::log::Info("profile: no photo chosen");
    }
    GuiAnhChon(picked.picture, picked.path);
}

void Popup_MyInfo::GuiAnhChon(const engine::Picture& picture, const std::string& path) {
    ClearPauseMark();
    auto png = net::EncodePng(picture);
    if (!png) return engine::log::Warn("profile: the photo {} could not be made into a PNG; not sent", path);
    // The limit applies to the encoded PNG, not to the file picked: 512000 bytes still pass,
    // 512001 are refused with a message.
    if (png->size() > kMaxUploadBytes) {
        engine::log::Info("profile: the photo {} is {} bytes as PNG, over {}", path, png->size(),
                          kMaxUploadBytes);
        return core::Tool::SetMessage(ui::Localization::Get("CHONANHNHO"), 1);
    }
    auto& save = core::SaveData::GetInstance();
    // The bytes are moved into SaveData, so png must not be used after this; the send reads them
    // from their new place.
    save.AnhUpload = std::move(*png);
    net::SendToServer::MAvatar(save.AnhUpload);
    save.ThayAvar = true;
}

void Popup_MyInfo::ClickCapNhatThongTin() {
    using core::ToolFormat;
    const std::string phone = Value(inputSDT);
    // An empty phone number skips the check and is sent empty. The e-mail below is checked in any
    // case, and the first refusal ends the method with nothing sent.
    if (!phone.empty() && !core::Tool::Accepted(ToolFormat::ValidatePhoneNumber(phone))) return;
    const std::string email = Value(inputEmail);
    if (!core::Tool::Accepted(ToolFormat::IsEmail(email))) return;
    // togNu is not read: whatever is not a set togNam goes out as false.
    const bool male = togNam && togNam->Value();
    net::SendToServer::MCapNhatThongTin(male, Value(inputNgaySinh), email, phone);
}

// The repeated password serves only the check here; the request carries just the old and the new
// one.
void Popup_MyInfo::clickThayDoiMK() {
    const std::string oldPassword = Value(inputMKCu);
    const std::string newPassword = Value(inputMKMoi);
    if (!core::Tool::Accepted(
            core::ToolFormat::ValidatePasswordChange(oldPassword, newPassword, Value(inputNhapLaiMK))))
        return;
    net::SendToServer::ThayDoiMK(oldPassword, newPassword);
}

// A player already logged in to the social network goes straight to the request. Otherwise the
// login comes first and its callback continues.
void Popup_MyInfo::ClickDongBo() {
    auto& social = services::Registry::Get().social();
    if (social.IsLoggedIn()) return SendLinkRequest();
    social.LogInWithReadPermissions(services::SocialReadPermissions(),
                                    [this, life = LifeToken()](const services::SocialLoginResult& result) {
                                        // The life token is tested before anything uses `this`,
                                        // since the popup may close during the login. A login that
                                        // failed or was given up ends here without a request.
                                        if (life.expired() || !result.loggedIn) return;
                                        ShowLoading(true);
                                        SendLinkRequest();
                                    });
}

void Popup_MyInfo::SendLinkRequest() {
    const auto token = services::Registry::Get().social().CurrentAccessToken();
    // The loading indicator is raised only after this test, so that a missing token does not raise
    // it for a request that never leaves.
    if (!token) return engine::log::Warn("profile: the social network holds no access token; no link asked");
    ShowLoading(true);
    net::SendToServer::DongBoTaiKhoan(token->userId, token->token);
}

}  // namespace social
