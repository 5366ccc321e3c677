// The prizes of the daily cards and the chest: how one is shown and how it is added to the player.
// The kinds are the server's codes (0 gold, 1 wheel turns, 2 slot spins, 3 tickets); the gift code's
// prizes use their own (1 gold, 2 wheel turns, on `Panel_PhanThuong`).
#pragma once

#include <cstdint>
#include <string>

namespace linklib {
class Params;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace rewards {

enum class PhanThuongHomQua : uint8_t { Xu = 0, LuotQuayVQMM = 1, LuotFreeSpinSlot = 2, VeChoiXoSo = 3 };

// Shows the prize on its picture (at the art's size) and its text. A kind this client does not know
// leaves both as the template has them and answers false, with a log line.
bool HienPhanThuong(ui::Sprite* picture, ui::Label* text, uint8_t kind, int64_t amount);

// Adds the prize to the player's gold or counters; an unknown kind adds nothing and answers false.
bool CongPhanThuong(uint8_t kind, int64_t amount);

// Whether an answer to the box-opening request lets the box open (key 2); a refusal is said in the toast
// of `refusedKey` for a second, an answer without the flag is logged for `who` and dropped.
bool DuocMo(const linklib::Params& answer, const char* who, const char* refusedKey);

// Sums that cannot wrap: a hostile amount saturates instead of turning the gold negative.
int64_t CongChan(int64_t a, int64_t b);
int CongChan(int a, int64_t b);

}  // namespace rewards
