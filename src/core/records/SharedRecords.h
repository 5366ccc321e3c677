// The small JSON records that server messages carry inside text parameters, and their parse entries.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "core/setup/MessageEnums.h"

namespace core {

// One winning door of a betting round and who won on it; a round's result is a list of these.
template <class Door>
struct DoorResult {
    Door CuaKq{};
    std::vector<int32_t> DsIdThangCua;
};

using BaccaratResultData = DoorResult<CuaBaccarat>;
using RedBlackResultData = DoorResult<CuaDoDen>;
using BauCuaResultData = DoorResult<CuaBauCua>;
using BauCuaBoardResultData = DoorResult<Cua>;
using HighLowResultData = DoorResult<CuaCaoThap>;
using DragonTigerResultData = DoorResult<CuaLongHo>;
using AbcdResultData = DoorResult<CuaABCD>;

struct XocDiaResultData : DoorResult<Cua> {
    int32_t IdNguoiTraCua = 0;  // the player who pays on that door
};

// The Dragon Tiger road.
struct DragonTigerHistoryData {
    std::vector<uint8_t> LichSuCua;
    int32_t SoLanVeRong = 0, SoLanVeHo = 0, SoLanVeHoa = 0;
    int32_t SoLanVeRongDo = 0, SoLanVeRongDen = 0, SoLanVeHoDo = 0, SoLanVeHoDen = 0;
};

// The cards of every seat, one inner list per player.
struct MauBinhHandData {
    std::vector<std::vector<int32_t>> LaBaiNguoiChoi;
};

struct ArrayResponseData {
    std::vector<std::vector<int32_t>> Mang;
};

struct MiniBauCuaHistoryData {
    std::vector<CuaBauCuaMini> Listketqua;
};

// One past round of the Bau Cua board's history: its three faces.
struct LichSuBauCuaTomCa {
    std::vector<Cua> Listketqua;
};

enum class LoaiBanner : uint8_t { Web = 0, MiniGame = 1, NapXu = 2, GameBanChoi = 3 };

struct BannerGameInfo {
    EnumGameId GameId{};
    std::string Url;
    std::string ImgUrl;
    LoaiBanner Loai{};
};

struct ExchangeRecord {
    int64_t Magiaodich = 0;
    std::string Tenvatpham;
    std::string Thoigiandoi;
    std::string Thoigiannhan;
    int64_t Giadoithuong = 0;
    uint8_t Trangthai = 0;
};

// The top-up catalogue as parallel arrays: outer index the method, inner index its denomination.
struct TopUpPackageInfo {
    std::vector<std::string> Id, Title, Icon;
    std::vector<std::vector<std::string>> TenMenhGia;
    std::vector<std::vector<float>> MenhGiaNap;
    std::vector<std::vector<int64_t>> SoXuNhanThuc;
    std::vector<std::vector<int64_t>> SoXuNhanFake;
    std::vector<std::vector<uint8_t>> KieuMenhGia;
    std::vector<std::vector<bool>> IsLucky;
    std::vector<std::vector<int32_t>> PhanTramBonus;
};

// The language-resource service's description of its file: fetch urldownload + filedownload.
struct AppUpdateInfo {
    std::string version;
    std::string urldownload;
    std::string filedownload;
};

// Member names match without regard to case; a missing or null member keeps its default (0, empty).
// A member of the wrong type or out of range throws (a std::runtime_error, or nlohmann's own
// exceptions); the parse entries below catch both.
template <class Door>
void from_json(const nlohmann::json& j, DoorResult<Door>& r);
void from_json(const nlohmann::json& j, XocDiaResultData& r);
void from_json(const nlohmann::json& j, DragonTigerHistoryData& r);
void from_json(const nlohmann::json& j, MauBinhHandData& r);
void from_json(const nlohmann::json& j, ArrayResponseData& r);
void from_json(const nlohmann::json& j, MiniBauCuaHistoryData& r);
void from_json(const nlohmann::json& j, LichSuBauCuaTomCa& r);
void from_json(const nlohmann::json& j, BannerGameInfo& r);
void from_json(const nlohmann::json& j, ExchangeRecord& r);
void from_json(const nlohmann::json& j, TopUpPackageInfo& r);
void from_json(const nlohmann::json& j, AppUpdateInfo& r);

// One record from a JSON object text, or a list of them from a JSON array text. Broken JSON, the wrong
// shape or a bad member gives nullopt and a log line; a record is handed out only whole.
template <class T>
std::optional<T> ParseRecord(std::string_view text);
template <class T>
std::optional<std::vector<T>> ParseRecordList(std::string_view text);

}  // namespace core
