// Member lookup and the scalar readers shared by the records and the client configuration.
#include "core/records/JsonRead.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace core::jsonread {

namespace {
// Folds only the letters A to Z, whatever the locale; other bytes, such as those of accented
// letters, must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
}  // namespace

// An exact match wins over one that differs in case: with both "Bet" and "bet" present, asking for
// "bet" gives the second. The pointer leads into `object` and lives no longer than it. A member
// holding JSON null is still found, so null here means absent or not an object.
const json* Member(const json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    if (const auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoreCase(it.key(), name)) return &it.value();
    }
    return nullptr;
}

void NoteMissing(std::string_view record, std::string_view name) {
    // Jackpot updates arrive every few seconds: one line per record kind and member says enough.
    static std::set<std::pair<std::string, std::string>> noted;
    // emplace reports true only when the pair is new, which lets the first miss through and
    // silences the repeats.
    if (noted.emplace(std::string(record), std::string(name)).second)
        engine::log::Warn("{}: no '{}', its default is kept", record, name);
}

// Nothing is converted, so 0 or 1 is refused; as in the other readers, `out` keeps its old value
// when this throws.
void Read(const json& value, bool& out) {
    if (!value.is_boolean()) throw ReadError("expected true or false");
    out = value.get<bool>();
}

void Read(const json& value, std::string& out) {
    if (!value.is_string()) throw ReadError("expected a text");
    out = value.get<std::string>();
}

void Read(const json& value, float& out) {
    if (!value.is_number()) throw ReadError("expected a number");
    const double v = value.get<double>();
    // Written as a negated <= so that NaN, which fails every comparison, is refused too; the check
    // comes before the narrowing cast, which needs a value float can hold.
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw ReadError("number out of range");
    out = static_cast<float>(v);
}

// `max` is unsigned so that the full uint64_t range can be read through one function. A value
// above the int64_t maximum comes back as the same 64 bits, so 18446744073709551615 returns -1 and
// the caller has to cast it back.
int64_t ReadWhole(const json& value, int64_t min, uint64_t max) {
    // Tested first because is_number_integer is also true for unsigned values, and reading a large
    // one as int64_t would change it.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > max) throw ReadError("number out of range");
        return static_cast<int64_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        // Only a positive v is compared with max, since a negative one would turn into a huge
        // number in the cast.
        if (v < min || (v > 0 && static_cast<uint64_t>(v) > max)) throw ReadError("number out of range");
        return v;
    }
    // A whole number written as a float is accepted: 5.0 or 5e0 gives 5, while 5.5 throws.
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // 2^63 is the first double past int64; anything at or beyond it cannot be whole and in range.
        if (!std::isfinite(v) || v != std::floor(v) || v < static_cast<double>(min) ||
            v >= 9223372036854775808.0 || (v > 0 && static_cast<uint64_t>(v) > max)) {
            throw ReadError("expected a whole number in range");
        }
        return static_cast<int64_t>(v);
    }
    throw ReadError("expected a number");
}

}  // namespace core::jsonread
