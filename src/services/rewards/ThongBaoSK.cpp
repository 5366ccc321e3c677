/*
 * Reads notice records field by field through from_json, which the JSON library finds by
 * argument-dependent lookup while the list is parsed.
 */
#include "services/rewards/ThongBaoSK.h"

#include "core/records/JsonRead.h"

namespace rewards {

void from_json(const nlohmann::json& j, ThongBaoSK& r) {
    CORE_READ_FIELDS(j, r, LoaiThongBao, TieuDe, NoiDung, LinkTai, Data);
}

std::vector<ThongBaoSK> ParseThongBaoSK(std::string_view text) {
    auto list = core::jsonread::ParseText<std::vector<ThongBaoSK>>(text, "notices");
    return list ? std::move(*list) : std::vector<ThongBaoSK>{};
}

}  // namespace rewards
