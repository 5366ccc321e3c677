/*
 * Turns JSON texts into plain vectors and one record. Both parsers take the same path: Object
 * yields a JSON object whatever the text was, the fields are looked up by name, and Integers
 * filters the arrays. A missing or wrongly typed field leaves its default, so a caller cannot tell
 * an absent field from an empty or zero one.
 */
#include "games/maubinh/MauBinhResultRecords.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace maubinh {

namespace {

// Unsigned numbers are tested first and as 64-bit unsigned, since one above the int64 range would
// wrap when read as signed and might pass. So 2147483648 is refused, -1 passes through the signed
// branch, and 1.0 is refused as a float.
bool IsInt32(const nlohmann::json& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (!v.is_number_integer()) return false;
    const auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

// The integer entries of an array; anything else in it is left out.
std::vector<int32_t> Integers(const nlohmann::json& array) {
    std::vector<int32_t> out;
    if (!array.is_array()) return out;
    for (const auto& v : array)
        if (IsInt32(v)) out.push_back(static_cast<int32_t>(v.get<int64_t>()));
    return out;
}

nlohmann::json Object(std::string_view text, std::string_view record) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
        engine::log::Warn("maubinh: a {} text is not a JSON object; read as empty", record);
        return nlohmann::json::object();
    }
    return j;
}

}  // namespace

std::vector<std::vector<int32_t>> ParseHandData(std::string_view text) {
    const nlohmann::json j = Object(text, "MauBinhHandData");
    std::vector<std::vector<int32_t>> hands;
    const auto it = j.find("LaBaiNguoiChoi");
    if (it == j.end() || !it->is_array()) return hands;
    // A player's entry that is not an array still adds an empty hand, so the index in hands stays
    // the player's index in the text.
    for (const auto& hand : *it) hands.push_back(Integers(hand));
    return hands;
}

TinhKQMauBinh ParseRowResult(std::string_view text) {
    const nlohmann::json j = Object(text, "TinhKQMauBinh");
    TinhKQMauBinh row;
    if (auto it = j.find("SoChi"); it != j.end() && IsInt32(*it))
        row.SoChi = static_cast<int32_t>(it->get<int64_t>());
    if (auto it = j.find("DSKieuBai"); it != j.end()) row.DSKieuBai = Integers(*it);
    if (auto it = j.find("DSSoChiThangThua"); it != j.end()) row.DSSoChiThangThua = Integers(*it);
    return row;
}

}  // namespace maubinh
