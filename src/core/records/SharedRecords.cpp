// JSON mappings of the shared records and their parse entries.
#include "core/records/SharedRecords.h"

#include "core/records/JsonRead.h"

namespace core {

// Turns the JSON text inside server messages into typed records. ParseRecord and ParseRecordList
// pass the text to ParseText, which comes back to the record's from_json; each overload lists its
// members once for CORE_READ_FIELDS, so the C++ member name is also the JSON key. The template
// bodies live here, so callers in other source files link against the explicit instantiations at
// the end.
template <class Door>
void from_json(const nlohmann::json& j, DoorResult<Door>& r) {
    CORE_READ_FIELDS(j, r, CuaKq, DsIdThangCua);
}

void from_json(const nlohmann::json& j, XocDiaResultData& r) {
    // The cast selects the DoorResult template; passing r itself would choose this same overload
    // and recurse without end.
    from_json(j, static_cast<DoorResult<Cua>&>(r));
    CORE_READ_FIELDS(j, r, IdNguoiTraCua);
}

void from_json(const nlohmann::json& j, DragonTigerHistoryData& r) {
    CORE_READ_FIELDS(j, r, LichSuCua, SoLanVeRong, SoLanVeHo, SoLanVeHoa, SoLanVeRongDo, SoLanVeRongDen,
                     SoLanVeHoDo, SoLanVeHoDen);
}

void from_json(const nlohmann::json& j, MauBinhHandData& r) {
    // A null inner list is kept as an empty one, so the seats after it hold their index.
    CORE_READ_FIELDS(j, r, LaBaiNguoiChoi);
}

void from_json(const nlohmann::json& j, ArrayResponseData& r) {
    CORE_READ_FIELDS(j, r, Mang);
}

void from_json(const nlohmann::json& j, MiniBauCuaHistoryData& r) {
    CORE_READ_FIELDS(j, r, Listketqua);
}

void from_json(const nlohmann::json& j, LichSuBauCuaTomCa& r) {
    CORE_READ_FIELDS(j, r, Listketqua);
}

void from_json(const nlohmann::json& j, BannerGameInfo& r) {
    // GameId and Loai are read as numbers that must fit a byte: a Loai of 7 is kept though no
    // banner kind has it, while 256 fails the record.
    CORE_READ_FIELDS(j, r, GameId, Url, ImgUrl, Loai);
}

void from_json(const nlohmann::json& j, ExchangeRecord& r) {
    CORE_READ_FIELDS(j, r, Magiaodich, Tenvatpham, Thoigiandoi, Thoigiannhan, Giadoithuong, Trangthai);
}

void from_json(const nlohmann::json& j, TopUpPackageInfo& r) {
    // The arrays are read one by one and their lengths are not compared, so an index valid in one
    // may be past the end of another.
    CORE_READ_FIELDS(j, r, Id, Title, Icon, TenMenhGia, MenhGiaNap, SoXuNhanThuc, SoXuNhanFake, KieuMenhGia,
                     IsLucky, PhanTramBonus);
}

void from_json(const nlohmann::json& j, AppUpdateInfo& r) {
    CORE_READ_FIELDS(j, r, version, urldownload, filedownload);
}

// The record's name for the log line of a failed parse.
template <class T>
constexpr std::string_view kRecordName = "record";

template <class T>
std::optional<T> ParseRecord(std::string_view text) {
    return jsonread::ParseText<T>(text, kRecordName<T>);
}

template <class T>
std::optional<std::vector<T>> ParseRecordList(std::string_view text) {
    // "[]" gives an empty list and a null element a default record, but a bare null text is no
    // array and gives nullopt.
    return jsonread::ParseText<std::vector<T>>(text, kRecordName<T>);
}

// The name must be specialised before the instantiations that use it. A record left out of the
// list below still compiles in its callers but does not link.
#define CORE_SHARED_RECORD(T)                                   \
    template <>                                                 \
    constexpr std::string_view kRecordName<T> = #T;             \
    template std::optional<T> ParseRecord<T>(std::string_view); \
    template std::optional<std::vector<T>> ParseRecordList<T>(std::string_view);

CORE_SHARED_RECORD(BaccaratResultData)
CORE_SHARED_RECORD(RedBlackResultData)
CORE_SHARED_RECORD(BauCuaResultData)
CORE_SHARED_RECORD(BauCuaBoardResultData)
CORE_SHARED_RECORD(HighLowResultData)
CORE_SHARED_RECORD(DragonTigerResultData)
CORE_SHARED_RECORD(AbcdResultData)
CORE_SHARED_RECORD(XocDiaResultData)
CORE_SHARED_RECORD(DragonTigerHistoryData)
CORE_SHARED_RECORD(MauBinhHandData)
CORE_SHARED_RECORD(ArrayResponseData)
CORE_SHARED_RECORD(MiniBauCuaHistoryData)
CORE_SHARED_RECORD(LichSuBauCuaTomCa)
CORE_SHARED_RECORD(BannerGameInfo)
CORE_SHARED_RECORD(ExchangeRecord)
CORE_SHARED_RECORD(TopUpPackageInfo)
CORE_SHARED_RECORD(AppUpdateInfo)
#undef CORE_SHARED_RECORD

template void from_json(const nlohmann::json&, DoorResult<CuaBaccarat>&);
template void from_json(const nlohmann::json&, DoorResult<CuaDoDen>&);
template void from_json(const nlohmann::json&, DoorResult<CuaBauCua>&);
// Serves both BauCuaBoardResultData and the base part of XocDiaResultData.
template void from_json(const nlohmann::json&, DoorResult<Cua>&);
template void from_json(const nlohmann::json&, DoorResult<CuaCaoThap>&);
template void from_json(const nlohmann::json&, DoorResult<CuaLongHo>&);
template void from_json(const nlohmann::json&, DoorResult<CuaABCD>&);

}  // namespace core
