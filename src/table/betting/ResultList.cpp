#include "table/betting/ResultList.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Log.h"

namespace table::betting {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The member of `object` named `name` in any case, or null.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameName(it.key(), name)) return &it.value();
    return nullptr;
}

// A whole number that fits 32 bits; anything else (a fraction, a text, a number too large) is refused.
int32_t Int32Of(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (j.is_number_unsigned() ? j.get<uint64_t>() <= INT32_MAX : v >= INT32_MIN && v <= INT32_MAX)
            return static_cast<int32_t>(v);
    }
    throw nlohmann::json::type_error::create(302, "not a 32-bit whole number", &j);
}

}  // namespace

void from_json(const nlohmann::json& j, KetQuaCua& record) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a result record is an object", &j);
    if (const auto* door = Member(j, "CuaKq")) record.CuaKq = Int32Of(*door);
    if (const auto* payer = Member(j, "IdNguoiTraCua")) record.IdNguoiTraCua = Int32Of(*payer);
    if (const auto* winners = Member(j, "DsIdThangCua"); winners && !winners->is_null()) {
        if (!winners->is_array())
            throw nlohmann::json::type_error::create(302, "winners are an array", winners);
        for (const auto& id : *winners) record.DsIdThangCua.push_back(Int32Of(id));
    }
}

std::vector<KetQuaCua> ParseResultList(std::string_view text) {
    if (text.size() > kMaxResultText) {
        engine::log::Warn("betting: a result list of {} bytes refused", text.size());
        return {};
    }
    try {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_array()) throw nlohmann::json::type_error::create(302, "not an array", &json);
        return json.get<std::vector<KetQuaCua>>();
    } catch (const nlohmann::json::exception& e) {
        engine::log::Warn("betting: a result list that cannot be read: {}", e.what());
        return {};
    }
}

}  // namespace table::betting
