// A pot on eight rolling digits. Each slot holds two labels: the one showing rests at height 0, the other
// waits 23 above it. A changed character rolls in on the waiting label (to 0 in 1 s) while the shown one
// drops to -23 (in 0.7 s) and is parked back on top. The banker tables show their pots with it.
//
// Parts under the digits' node: the slots "So0" (leftmost) to "So7", each with the labels "lblPot1" and
// "lblPot2"; a slot whose labels are missing shows nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
}

namespace table {

class PotDigits {
  public:
    static constexpr int kSlots = 8;
    static constexpr int TongDong = kSlots - 1;  // the last slot
    static constexpr float kParked = 23;
    static constexpr float kDropped = -23;
    static constexpr double kRollInSeconds = 1.0;
    static constexpr double kDropSeconds = 0.7;

    // Finds the slots' labels under `digits`.
    void Bind(const engine::Node& digits);

    // The pot as the digits show it: " " for nothing; the digits and a blank below ten million; then
    // whole thousands "K", millions "M" or billions "B", rounded as the money format rounds.
    static std::string RutGonTienPot(int64_t amount);
    // Right-aligns the pot's text in the slots ("0" left of it); only slots whose character changes
    // move. Without `animate` the new characters are shown in place.
    void HienThiTienPot(int64_t amount, bool animate);
    // Every slot "0" on its first label, the last slot blank.
    void ResetSoPot();
    // Puts a label back on top of its slot (height 23), keeping x and z.
    static void DuaSoPotLen(ui::Label& label);

    // Which label of each slot is showing: 0 its lblPot1, 1 its lblPot2.
    std::array<int, kSlots> potIndexActive{};
    std::array<engine::Ref<ui::Label>, kSlots> lblPot1{}, lblPot2{};

  private:
    void Roll(int slot, ui::Label& in, ui::Label& out);
};

}  // namespace table
