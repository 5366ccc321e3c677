// Where a Mau Binh seat puts its cards and result labels. The card area holds the three rows (front on top,
// back at the bottom, all unrotated); the labels stand by the seat's client position, of which a table has
// four. A position or card index outside those is refused (logged), so that it moves nothing.
//
//   if (auto at = MauBinhSeatLayout::Labels(seat.ViTriClient)) lblKieuBai->node().localPosition =
//   at->kieuBai; CardPlace p = *MauBinhSeatLayout::Card(7);   // row index 1 (middle), slot 2, depth 6
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace maubinh {

struct SeatLabelPlaces {
    engine::Vec3 kieuBai, toiTrang, trangThaiXep, nenDiem;
    // Where the card area stands on the seat: right of the seats at the left edge and the bottom, left of
    // the others, under the labels' places.
    engine::Vec3 cardsArea;
};

struct CardPlace {
    int row = 0;  // 0 front (3 cards), 1 middle (5), 2 back (5)
    int slot = 0;
    engine::Vec3 position;
    engine::Vec3 rotation;  // Euler degrees
    int depth = 0;
};

// One step of a depth operation that the seat's arranging clip calls by name.
struct DepthStep {
    int row, slot, depth;
    bool operator==(const DepthStep&) const = default;
};

class MauBinhSeatLayout {
  public:
    static constexpr int kSeats = 4;
    static constexpr int kCards = 13;
    static constexpr std::array<int, 3> kRowCards = {3, 5, 5};

    // The label places of client seat 0 to 3; nullopt (logged) for any other seat.
    static std::optional<SeatLabelPlaces> Labels(int clientSeat);
    // The place of a row's card in the card area; nullopt (logged) outside the row.
    static std::optional<CardPlace> Slot(int row, int slot);
    // The place of the seat's card object `index` (0 to 4 the back row, 5 to 9 the middle, 10 to 12 the
    // front, as the dealt card objects stand); nullopt (logged) outside 0 to 12.
    static std::optional<CardPlace> Card(int index);
    // The plate under the hand-type name of row `row` being compared: 50 left of the seat's base for the
    // front, 65 below it per row for the others; nullopt when the seat or the row is unknown.
    static std::optional<engine::Vec3> NenDiem(int clientSeat, int row);
    // The steps of a depth operation ("SetLa5Chi3" ... "SetLa4Chi2"); empty for an unknown name.
    static std::vector<DepthStep> DepthOperation(std::string_view name);
};

}  // namespace maubinh
