// The client configuration the server sends as one JSON text: switches, support pages, limits, store
// packages.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/setup/EnumGameId.h"

namespace core {

// Switches of the start screen.
struct BatTatKhoiDongGame {
    bool BatTatFacebook = false;  // the social-network login button shows
    bool BatTatWebsite = false;   // the website labels show
    bool BatTatHotline = false;
    bool BatTatSlogan = false;
};

// Switches of shop and exchange.
struct BatTat {
    bool BatTatDoiThuong = false;  // the exchange is offered
    bool BatTatNapTheCao = false;  // card top-up
    bool BatTatNapSms = false;
    bool BatTatIap = false;
    bool BatTatNap9029 = false;
};

// Buy-in limits as multiples of the table stake.
struct PokerConfig {
    int32_t HeSoMuaVaoToiThieu = 0;
    int32_t HeSoMuaVaoToiDa = 0;
};
using XiToConfig = PokerConfig;
using LiengConfig = PokerConfig;

struct VQMMConfig {
    int64_t GiaMuaLuot = 0;
    std::vector<int64_t> DsGiaiThuong;
    std::vector<int32_t> SoLuotMua;
};

// Purchase packages of one store, index by index in the store's product order.
struct NapIapConfig {
    uint8_t KenhThanhToan = 0;  // the store, a value of SaveData.StoreTT
    std::vector<int64_t> SoGold;
    std::vector<int64_t> SoGoldFake;
    std::vector<int32_t> Bonus;
    std::vector<uint8_t> KieuMenhGia;
    std::vector<bool> IsLucky;
};

struct ConfigLinkLoadAsset {
    EnumGameId GameID{};
    std::string Link;
};

struct NapSMSConfig {
    int64_t GiaTinNhan = 0;
    std::string DauSoTinNhan;
    std::string NoiDungTinNhan;
    int64_t SoGoldNhanDuoc = 0;
    std::string ComMandCode;
};

struct Nap9029 : NapSMSConfig {
    uint8_t NhaMang = 0;  // carrier
};

struct NapCardConfig {
    int64_t CardValue = 0;
    int64_t Gold = 0;
};

struct ClientConfig {
    std::optional<BatTatKhoiDongGame> BattatKhoiDongGame;
    std::string Website;
    std::string UserFanpageFb;
    std::string UserFanPagePro;
    BatTat BatTatConfig;
    int64_t RoundToOpenRedeem = 0;
    std::optional<PokerConfig> pokerConfig;
    std::optional<XiToConfig> xiToConFig;
    std::optional<LiengConfig> liengConfig;
    std::optional<VQMMConfig> VqmmConfig;
    // Absent means the big/small games use their own five stakes; an empty list is kept as sent.
    std::optional<std::vector<int64_t>> DsMucCuocTaiXiu;
    std::vector<NapIapConfig> ListNapIapConfigs;
    std::vector<ConfigLinkLoadAsset> ListConfigLinkLoadAsset;
    std::vector<NapSMSConfig> ListNapSmsConfigs;
    std::vector<Nap9029> ListNap9029S;
    std::vector<NapCardConfig> ListVTCardConfigs;
    std::vector<NapCardConfig> ListMBCardConfigs;
    std::vector<NapCardConfig> ListVNCardConfigs;
    std::string SdtHoTro;
    std::string FbAppId;
    std::string Slogan;

    // Without the start-screen switches both stay hidden.
    bool ShowFacebookLogin() const { return BattatKhoiDongGame && BattatKhoiDongGame->BatTatFacebook; }
    bool ShowWebsite() const { return BattatKhoiDongGame && BattatKhoiDongGame->BatTatWebsite; }

    // The purchase packages of the store `storeTT`: the last entry of that store, or null when none.
    const NapIapConfig* NapIapFor(uint8_t storeTT) const;

    // The base address of every game package: the link of the first entry for GSlotTayDuKy or GSlotHoaQua.
    // Empty when there is none, which the download shows as "coming soon".
    std::string_view LinkLoadAsset() const;
};

void from_json(const nlohmann::json& j, BatTatKhoiDongGame& r);
void from_json(const nlohmann::json& j, BatTat& r);
void from_json(const nlohmann::json& j, PokerConfig& r);
void from_json(const nlohmann::json& j, VQMMConfig& r);
void from_json(const nlohmann::json& j, NapIapConfig& r);
void from_json(const nlohmann::json& j, ConfigLinkLoadAsset& r);
void from_json(const nlohmann::json& j, NapSMSConfig& r);
void from_json(const nlohmann::json& j, Nap9029& r);
void from_json(const nlohmann::json& j, NapCardConfig& r);
void from_json(const nlohmann::json& j, ClientConfig& r);

// Member names match without regard to case, unknown members are ignored and absent ones keep their
// defaults. Broken JSON or a member of the wrong type gives nullopt and a log line; the caller then
// marks its stored version "0" so the server sends the configuration again.
std::optional<ClientConfig> ParseClientConfig(std::string_view text);

}  // namespace core
