// The session store, and the sealed copy of the pending purchase that outlives the process.
#include "core/app/SaveData.h"

#include <nlohmann/json.hpp>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/popups/PopupController.h"
#include "core/records/ClassLuuDSGame.h"
#include "core/records/JsonRead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"

namespace core {

namespace {
constexpr const char* kPurchaseSecret = "PendingPurchase";

std::array<std::string, 24> MakeEmoticons() {
    std::array<std::string, 24> codes;
    for (size_t k = 0; k < codes.size(); ++k) codes[k] = ":VIP" + std::to_string(k + 1) + ":";
    return codes;
}
}  // namespace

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

void SaveData::ConfigGameClient(const std::string& version, const std::string& text, int /*fromServer*/) {
    if (text.empty()) return;
    auto* settings = engine::Settings::Current();
    if (settings) {
        settings->SetString("VersionConfigMoi", version);
        settings->SetString("ClientConfigMoi", text);
    }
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
    if (auto* g = GlobalController::instance) g->ResetConfig();
}

SaveData& SaveData::GetInstance() {
    static SaveData instance;
    return instance;
}

void SaveData::GhiThanhToanIAP(const std::string& receipt, const std::string& productId, int buyerUid,
                               ProductType type) {
    purchase_ = PendingPurchase{true, receipt, productId, buyerUid, type};
    StorePurchase();
}

void SaveData::XacNhanThanhToanIAP() {
    purchase_.ThanhToanIAP = false;
    purchase_.TenItemIAP.clear();
    purchase_.StringIAP.clear();
    purchase_.IDThanhToan = -1;
    InfoMain::HienInterstitialAd = false;
    if (!services::Registry::Get().credentials().Delete(kPurchaseSecret))
        engine::log::Warn(
            "session: the acknowledged purchase could not be removed from the credential store");
}

void to_json(nlohmann::json& j, const PendingPurchase& p) {
    j = {{"ThanhToanIAP", p.ThanhToanIAP},
         {"StringIAP", p.StringIAP},
         {"TenItemIAP", p.TenItemIAP},
         {"IDThanhToan", p.IDThanhToan},
         {"Purchared_Type", static_cast<int>(p.Purchared_Type)}};
}

void from_json(const nlohmann::json& j, PendingPurchase& p) {
    CORE_READ_FIELDS(j, p, ThanhToanIAP, StringIAP, TenItemIAP, IDThanhToan, Purchared_Type);
}

void SaveData::StorePurchase() {
    // Failing here only loses the copy that a crash would need; the record in memory still re-sends.
    if (!services::Registry::Get().credentials().Set(kPurchaseSecret, nlohmann::json(purchase_).dump()))
        engine::log::Error("session: the pending purchase could not be written to the credential store");
}

bool SaveData::RestorePendingPurchase() {
    auto text = services::Registry::Get().credentials().Get(kPurchaseSecret);
    if (!text) return false;
    auto record = jsonread::ParseText<PendingPurchase>(*text, "stored pending purchase");
    if (!record || !record->ThanhToanIAP || record->StringIAP.empty()) {
        // Kept in the store: a charged purchase must not vanish because its copy is unreadable.
        engine::log::Error("session: the stored pending purchase is unreadable; left in place");
        return false;
    }
    const int type = static_cast<int>(record->Purchared_Type);
    if (type < 0 || type > 2) record->Purchared_Type = ProductType::Consumable;
    purchase_ = std::move(*record);
    engine::log::Info("session: a purchase of '{}' waits for the server's acknowledgement",
                      purchase_.TenItemIAP);
    return true;
}

std::shared_ptr<void> SaveData::GetAssetBundle(EnumGameId gameId) const {
    if (gameId == EnumGameId::GSlotTayDuKy) return AssetBundleTayDuKy;
    if (gameId == EnumGameId::GSlotHoaQua) return AssetBundleHoaQua;
    return nullptr;
}

void SaveData::SetAssetBundle(EnumGameId gameId, std::shared_ptr<void> bundle) {
    if (gameId == EnumGameId::GSlotTayDuKy)
        AssetBundleTayDuKy = std::move(bundle);
    else if (gameId == EnumGameId::GSlotHoaQua)
        AssetBundleHoaQua = std::move(bundle);
}

void SaveData::ThoatGame() {
    PopupController::Ask({.content = ui::Localization::Get("hoithoatgame"),
                          .title = ui::Localization::Get("THOATGAME"),
                          .showClose = true,
                          .textOk = ui::Localization::Get("thoatgame"),
                          .textCancel = ui::Localization::Get("HUYBO"),
                          .onOk = [this] { DongGame(); },
                          .onCancel = nullptr});
}

void SaveData::DongGame() {
    if (auto* e = engine::Engine::Current()) e->Quit();
}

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
