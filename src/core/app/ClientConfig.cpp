// JSON mapping of the client configuration and the rules the screens apply to it.
#include "core/app/ClientConfig.h"

#include "core/records/JsonRead.h"

namespace core {

// Turns the server's JSON text into configuration records and answers two lookups on the result.
// ParseClientConfig starts the parse, the ClientConfig overload names the top-level members, and
// the JSON library picks the overloads for nested records by argument type. A new member therefore
// needs both its struct field and its place in the matching list here.
void from_json(const nlohmann::json& j, BatTatKhoiDongGame& r) {
    CORE_READ_FIELDS(j, r, BatTatFacebook, BatTatWebsite, BatTatHotline, BatTatSlogan);
}

void from_json(const nlohmann::json& j, BatTat& r) {
    CORE_READ_FIELDS(j, r, BatTatDoiThuong, BatTatNapTheCao, BatTatNapSms, BatTatIap, BatTatNap9029);
}

void from_json(const nlohmann::json& j, PokerConfig& r) {
    CORE_READ_FIELDS(j, r, HeSoMuaVaoToiThieu, HeSoMuaVaoToiDa);
}

void from_json(const nlohmann::json& j, VQMMConfig& r) {
    CORE_READ_FIELDS(j, r, GiaMuaLuot, DsGiaiThuong, SoLuotMua);
}

void from_json(const nlohmann::json& j, NapIapConfig& r) {
    CORE_READ_FIELDS(j, r, KenhThanhToan, SoGold, SoGoldFake, Bonus, KieuMenhGia, IsLucky);
}

void from_json(const nlohmann::json& j, ConfigLinkLoadAsset& r) {
    CORE_READ_FIELDS(j, r, GameID, Link);
}

void from_json(const nlohmann::json& j, NapSMSConfig& r) {
    CORE_READ_FIELDS(j, r, GiaTinNhan, DauSoTinNhan, NoiDungTinNhan, SoGoldNhanDuoc, ComMandCode);
}

void from_json(const nlohmann::json& j, Nap9029& r) {
    // The cast selects the base overload; without it this function would call itself without end.
    // Both reads use the same object, so NhaMang sits beside the base members.
    from_json(j, static_cast<NapSMSConfig&>(r));
    CORE_READ_FIELDS(j, r, NhaMang);
}

void from_json(const nlohmann::json& j, NapCardConfig& r) {
    CORE_READ_FIELDS(j, r, CardValue, Gold);
}

void from_json(const nlohmann::json& j, ClientConfig& r) {
    CORE_READ_FIELDS(j, r, BattatKhoiDongGame, Website, UserFanpageFb, UserFanPagePro, BatTatConfig,
                     RoundToOpenRedeem, pokerConfig, xiToConFig, liengConfig, VqmmConfig, DsMucCuocTaiXiu,
                     ListNapIapConfigs, ListConfigLinkLoadAsset, ListNapSmsConfigs, ListNap9029S,
                     ListVTCardConfigs, ListMBCardConfigs, ListVNCardConfigs, SdtHoTro, FbAppId, Slogan);
}

const NapIapConfig* ClientConfig::NapIapFor(uint8_t storeTT) const {
    const NapIapConfig* found = nullptr;
    for (const NapIapConfig& entry : ListNapIapConfigs) {
        // There is no break, so a later match replaces an earlier one: with stores 1, 2, 1 a call
        // for 1 gives the third entry. The pointer leads into the list and lasts only while the
        // list is unchanged.
        if (entry.KenhThanhToan == storeTT) found = &entry;
    }
    return found;
}

std::string_view ClientConfig::LinkLoadAsset() const {
    for (const ConfigLinkLoadAsset& entry : ListConfigLinkLoadAsset) {
        // The first match ends the search even when its Link is empty. The view points into the
        // entry, so it must not outlive the configuration.
        if (entry.GameID == EnumGameId::GSlotTayDuKy || entry.GameID == EnumGameId::GSlotHoaQua)
            return entry.Link;
    }
    return {};
}

std::optional<ClientConfig> ParseClientConfig(std::string_view text) {
    return jsonread::ParseText<ClientConfig>(text, "client configuration");
}

}  // namespace core
