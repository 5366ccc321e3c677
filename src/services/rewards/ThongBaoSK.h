// The server's notices of the events popup, as the notice answer lists them in JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rewards {

enum class LoaiThongBao : uint8_t {
    Admin = 0,
    SuKien = 1,
    GameMoi = 2,
    PhienBanGameMoi = 3,
    SKMaNapThe = 4,
    LayTienFree = 5,
    VQMM = 6,
    GiftCode = 7,
};

struct ThongBaoSK {
    ::rewards::LoaiThongBao LoaiThongBao = ::rewards::LoaiThongBao::Admin;
    std::string TieuDe;
    std::string NoiDung;
    std::string LinkTai;  // may be empty
    std::string Data;     // the gift code of a gift notice
};

// The notices of `text`; a text that is not a JSON list of notices gives none, with a log line.
std::vector<ThongBaoSK> ParseThongBaoSK(std::string_view text);

}  // namespace rewards
