// The position tables of the poker frame, by table size: where each client seat sits and where its bet
// panel, chips, cards, gift and the dealer figure go, and where the pots lie. The poker tables have a
// nine- and a five-seat layout; Hong Kong poker and Lieng hand the frame layouts of their own.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace poker {

// Entry i of every vector belongs to client seat i; positions are local to the table screen except those
// the seat places inside itself (bet panel, cards, gift, first card).
struct PokerLayout {
    std::vector<engine::Vec3> localPos;
    std::vector<engine::Vec3> vitrivatpham;
    std::vector<int> indexpanelchat;
    std::vector<engine::Vec3> betPanelPos;
    std::vector<bool> canlebet;
    std::vector<engine::Vec3> chipPos;
    std::vector<engine::Vec3> cardpos;
    std::vector<engine::Vec3> vtshowbai;
    std::vector<engine::Vec3> card_fold_pos;
    std::vector<engine::Vec3> potPos;
    std::vector<engine::Vec3> dearlerpos;
    std::vector<engine::Vec3> vitribaidautien;
};

// The poker table's layout for `seats` (9 or 5); null for any other size.
const PokerLayout* PokerLayoutFor(int seats);

}  // namespace poker
