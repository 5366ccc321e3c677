// Where each of the nine seats of a Shan Koe Mee table and its parts stand, as data: a table of the frame
// hands its own rows (the plain table's are below), so the tables share the code that places seats.
#pragma once

#include <array>

#include "platform/engine/Math.h"

namespace shankoemee {

struct ShanKoeMeeSeatLayout {
    engine::Vec3 localPos;      // the seat
    engine::Vec3 betPanelPos;   // its stake panel, relative to the seat
    bool canlebet;              // the stake label's pivot on the right
    engine::Vec3 chipPos;       // where its stake chips land
    engine::Vec3 cardpos;       // its cards, relative to the seat
    engine::Vec3 vitrivatpham;  // its item, relative to the seat
    int indexpanelchat;         // which chat bubble it uses
    engine::Vec3 bankerPos;     // the banker marker when this seat holds the bank
};

// A Shan Koe Mee table seats at most nine players: one row per client seat, 0 = the bottom seat.
inline constexpr int kShanKoeMeeSeats = 9;
using ShanKoeMeeLayout = std::array<ShanKoeMeeSeatLayout, kShanKoeMeeSeats>;

// The plain table's rows.
const ShanKoeMeeLayout& PlainShanKoeMeeLayout();
// The golden table's rows: the plain ones with the bottom seat further right, and a last column the seat
// keeps but never uses (the dealer has no seat).
const ShanKoeMeeLayout& GoldenShanKoeMeeLayout();

}  // namespace shankoemee
