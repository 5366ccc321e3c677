// The session store, and the sealed copy of the pending purchase that outlives the process.
#include "core/app/SaveData.h"

#include <nlohmann/json.hpp>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/SupportPage.h"
#include "core/popups/PopupController.h"
#include "core/ports/GameLinkPort.h"
#include "core/records/ClassLuuDSGame.h"
#include "core/records/JsonRead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"

namespace core {

namespace {

// Numbering starts at one: index 0 gives ":VIP1:" and index 23 gives ":VIP24:".
std::array<std::string, 24> MakeEmoticons() {
    std::array<std::string, 24> codes;
    for (size_t k = 0; k < codes.size(); ++k) codes[k] = ":VIP" + std::to_string(k + 1) + ":";
    return codes;
}
}  // namespace

// MainApp also uses the result as a push topic, so changing a string here changes which topic
// devices subscribe to. A value outside the four cases reads as "Android".
const char* HeDieuHanhName(HeDieuHanh os) {
    switch (os) {
        case HeDieuHanh::Android:
            return "Android";
        case HeDieuHanh::IOS:
            return "IOS";
        case HeDieuHanh::WinPhone:
            return "WinPhone";
        case HeDieuHanh::PC:
            return "PC";
    }
    return "Android";
}

SaveData::SaveData() : clientConfig(std::make_shared<ClientConfig>()), EMOTICON_SHORTCUT(MakeEmoticons()) {}

// Empty text leaves both the stored and the active configuration alone. Otherwise the raw text is
// stored before it is parsed, and the version is put back to "0" if parsing fails.
void SaveData::ConfigGameClient(const std::string& version, const std::string& text, int /*fromServer*/) {
    if (text.empty()) return;
    auto* settings = engine::Settings::Current();
    if (settings) {
        settings->SetString("VersionConfigMoi", version);
        settings->SetString("ClientConfigMoi", text);
    }
    // Starting from a fresh object means a failed parse leaves the defaults, not the previous
    // switches. Code still holding the old shared pointer keeps an unchanged object.
    clientConfig = std::make_shared<ClientConfig>();
    auto parsed = ParseClientConfig(text);
    if (parsed) {
        clientConfig = std::make_shared<ClientConfig>(std::move(*parsed));
    } else if (settings) {
        // Version "0" makes the login ask the server for the configuration again.
        settings->SetString("VersionConfigMoi", "0");
    }
    // Also after a failure: the screens must stop showing the switches of the configuration replaced.
    if (onClientConfigChanged) onClientConfigChanged();
    // Like the callback above, this runs once clientConfig has been replaced, so neither can read
    // the old one through it.
    if (auto* g = GlobalController::instance) g->ResetConfig();
}

// Built on the first call and kept until the process exits, so the popup handlers that capture
// `this` do not outlive it while the game runs.
SaveData& SaveData::GetInstance() {
    static SaveData instance;
    return instance;
}

// Only two games have a slot here. Null means either another game or a bundle not set yet, and the
// caller cannot tell which.
std::shared_ptr<void> SaveData::GetAssetBundle(EnumGameId gameId) const {
    if (gameId == EnumGameId::GSlotTayDuKy) return AssetBundleTayDuKy;
    if (gameId == EnumGameId::GSlotHoaQua) return AssetBundleHoaQua;
    return nullptr;
}

// For any other game the bundle is not kept, and this reference to it ends with the call. Passing
// null empties a slot.
void SaveData::SetAssetBundle(EnumGameId gameId, std::shared_ptr<void> bundle) {
    if (gameId == EnumGameId::GSlotTayDuKy)
        AssetBundleTayDuKy = std::move(bundle);
    else if (gameId == EnumGameId::GSlotHoaQua)
        AssetBundleHoaQua = std::move(bundle);
}

// Only asks the question; the game closes from the OK handler, through DongGame.
void SaveData::ThoatGame() {
    PopupController::Ask({.content = ui::Localization::Get("hoithoatgame"),
                          .title = ui::Localization::Get("THOATGAME"),
                          .showClose = true,
                          .textOk = ui::Localization::Get("thoatgame"),
                          .textCancel = ui::Localization::Get("HUYBO"),
                          .onOk = [this] { DongGame(); },
                          .onCancel = nullptr});
}

// The cancel button carries the action here: it leads to ForgotPasswordContact, while OK has no
// handler of its own. Loading is switched off first because MainApp ignores the back key while the
// loading panel and the popup show together.
void SaveData::SaiTenTKMK(const std::string& syntax, const std::string& number) {
    if (auto* g = GlobalController::instance) g->ActiveLoading(false);
    cuphaplaylaimk = syntax;
    dausolaylaimk = number;
    PopupController::Ask({.content = ui::Localization::Get("taikhoanhoacmkkdunglienhemes"),
                          .title = ui::Localization::Get("thongbao"),
                          .showClose = true,
                          .textOk = ui::Localization::Get("nhaplai"),
                          .textCancel = ui::Localization::Get("quenmk"),
                          .onOk = nullptr,
                          .onCancel = [this] { ForgotPasswordContact(); }});
}

void SaveData::ForgotPasswordContact() {
    GameLinkPort::Current().MPause();
    // checkConfig is tested before it is called; when it is unset, SupportPage receives false.
    OpenSupportConversation(
        SupportPage(PopupController::checkConfig && PopupController::checkConfig(), kFallbackSupportPage));
}

void SaveData::DongGame() {
    if (auto* e = engine::Engine::Current()) e->Quit();
}

// Without a controller the scene and panels are left alone, but the music still stops and Logged
// is still cleared. Clearing Logged also ends the pause and resume reports, which MainApp sends
// only while it is set.
void SaveData::QuayLaiManHinhDangNhap() {
    if (auto* g = GlobalController::instance) {
        g->ChangeScene("Scene_Login");
        g->ActivePanelShop(false);
        g->DeactiveAllPanel();
    }
    SoundController::StopBackground();
    Logged = false;
}

}  // namespace core
