// JSON mappings of the slot and jackpot records and their parse entries.
#include "core/records/SlotRecords.h"

#include "core/records/JsonRead.h"
#include "core/records/SharedRecords.h"
#include "platform/link/Value.h"

namespace core {

// Reads the slot and jackpot records from JSON text, writes winning lines back to JSON, and
// unpacks integer rows from a server value. Each from_json wraps its object in Noted, so that a
// missing or null member is logged while its default stays. ParseSlotList and ParseSlotRecord
// reach these overloads through ParseText and differ in how they report failure: an empty list or
// nullopt.
void from_json(const nlohmann::json& j, ConfigJackpot& r) {
    const jsonread::Noted in{j, "ConfigJackpot"};
    // Without a Type the record holds 0, which names no tier, as the tiers start at 1.
    CORE_READ_FIELDS(in, r, Type, MinBet, MaxBet);
}

void from_json(const nlohmann::json& j, ClassCapNhatJackPot& r) {
    const jsonread::Noted in{j, "ClassCapNhatJackPot"};
    CORE_READ_FIELDS(in, r, IdGame, SoTienHuMinor, SoTienHuMajor, SoTienHuGrand);
}

void from_json(const nlohmann::json& j, ClassCapNhatJackPotTheoMucCuoc& r) {
    const jsonread::Noted in{j, "ClassCapNhatJackPotTheoMucCuoc"};
    // MucCuoc and TienJackPot pair up by index, but their lengths are not compared here.
    CORE_READ_FIELDS(in, r, GameId, MucCuoc, TienJackPot);
}

void from_json(const nlohmann::json& j, BonusFreeSpinTayDuKy& r) {
    const jsonread::Noted in{j, "BonusFreeSpinTayDuKy"};
    CORE_READ_FIELDS(in, r, Symbol, SoTienTruocKhiAn, SoTienSauKhiAn);
}

void from_json(const nlohmann::json& j, ItemPayTable& r) {
    const jsonread::Noted in{j, "ItemPayTable"};
    CORE_READ_FIELDS(in, r, Symbol, NumberSymbol, HeSo, NumberBonus);
}

void from_json(const nlohmann::json& j, KetQuaDong& r) {
    const jsonread::Noted in{j, "KetQuaDong"};
    CORE_READ_FIELDS(in, r, IndexDong, ViTriDiemAnTrongDong, Thang, HeSoAnCuaDong, SoTienThangCuaDong);
}

void to_json(nlohmann::json& j, const KetQuaDong& r) {
    // The keys must stay equal to the member names, since from_json above looks them up by those
    // names. A FreeSpin line writes Thang as 1 and reads back as FreeSpin.
    j = nlohmann::json{{"IndexDong", r.IndexDong},
                       {"ViTriDiemAnTrongDong", r.ViTriDiemAnTrongDong},
                       {"Thang", static_cast<int32_t>(r.Thang)},
                       {"HeSoAnCuaDong", r.HeSoAnCuaDong},
                       {"SoTienThangCuaDong", r.SoTienThangCuaDong}};
}

template <class T>
std::vector<T> ParseSlotList(std::string_view text, std::string_view what) {
    auto list = jsonread::ParseText<std::vector<T>>(text, what);
    // Failure and a valid "[]" look the same to the caller; only the log line tells them apart.
    return list ? std::move(*list) : std::vector<T>{};
}

template <class T>
std::optional<T> ParseSlotRecord(std::string_view text, std::string_view what) {
    return jsonread::ParseText<T>(text, what);
}

// The template bodies exist only in this file, so a new record needs a line below before other
// source files can link to its parsers. The caller supplies the log name, so no name is registered
// here.
#define CORE_SLOT_RECORD(T)                                                       \
    template std::vector<T> ParseSlotList<T>(std::string_view, std::string_view); \
    template std::optional<T> ParseSlotRecord<T>(std::string_view, std::string_view);

CORE_SLOT_RECORD(ConfigJackpot)
CORE_SLOT_RECORD(ClassCapNhatJackPot)
CORE_SLOT_RECORD(ClassCapNhatJackPotTheoMucCuoc)
CORE_SLOT_RECORD(BonusFreeSpinTayDuKy)
CORE_SLOT_RECORD(ItemPayTable)
CORE_SLOT_RECORD(KetQuaDong)

// The reels' result wrapper is a shared record; its slot entry names the key it came under.
template std::optional<ArrayResponseData> ParseSlotRecord<ArrayResponseData>(std::string_view,
                                                                             std::string_view);

#undef CORE_SLOT_RECORD

std::vector<std::vector<int32_t>> IntRows(const linklib::Value* v) {
    std::vector<std::vector<int32_t>> rows;
    if (!v) return rows;
    v->ForEachItem([&rows](const linklib::Value& row) {
        // Items [1, 2], "x", [3] give the rows {1, 2}, {}, {3}: the last one keeps index 2.
        if (auto ints = row.As<std::vector<int32_t>>())
            rows.push_back(std::move(*ints));
        else
            rows.emplace_back();
        return true;
    });
    return rows;
}

}  // namespace core
