// The pot digits and the chips of a Shan Koe Mee table, as the table calls them: one seam, so the
// rolling digits and the chip flights live apart from the seats and phases, and tests can record what
// was asked. Seats are client seats; the table only passes seats of the table (0 to MaxPlayer - 1). The
// table's own is ShanKoeMeeChipLayers; this default does nothing.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace shankoemee {

class ShanKoeMeeChips {
  public:
    virtual ~ShanKoeMeeChips() = default;
    // A fresh list of `seats` empty chip slots.
    virtual void TaoListChip(int /*seats*/) {}
    // Keeps the chip values from the table bet up.
    virtual void LocMucChip(int64_t /*tableBet*/) {}
    // The pot on the eight digits.
    virtual void HienThiTienPot(int64_t /*amount*/, bool /*animate*/) {}
    virtual void ResetSoPot() {}
    // The pot's chips at the banker's seat, landing at random in the pot.
    virtual void TaoChipBanker(int /*seat*/, int64_t /*amount*/, engine::Vec3 /*at*/) {}
    // A player's stake as a stack flying from the seat to its chip place; the seat's old chips go.
    virtual void TaoChipPlayer(int /*seat*/, int64_t /*amount*/, engine::Vec3 /*from*/, engine::Vec3 /*to*/) {
    }
    // Money a loser adds to the pot, on the pile (which takes no chip beyond its limit).
    virtual void TaoChipPhinh(int /*seat*/, int64_t /*amount*/) {}
    // A loser's extra payment flying from his seat into the pot, counted in the slot of `toSeat`.
    virtual void TaoChipTraChipVePot(int /*fromSeat*/, int /*toSeat*/, int64_t /*amount*/) {}
    // The stake chips of `playerSeat` flying into the pot, moved into the slot of `toSeat`.
    virtual void TraChipVePot(int /*playerSeat*/, int /*toSeat*/) {}
    // The chips of the slot `fromSlot` flying to the seat `toSeat` and vanishing there.
    virtual void TraChip(int /*fromSlot*/, int /*toSeat*/) {}
    // The pot rebuilt in place after a payout, as the slot of `seat`.
    virtual void TaoLaiChipBanker(int /*seat*/, int64_t /*amount*/) {}
    // A payout: chips of `amount` flying from the pot to the seat and vanishing there.
    virtual void TraTienPotChoNguoiChoi(int /*seat*/, int64_t /*amount*/) {}
    // Thins the pile: one or two of its first chips go when it has four or more.
    virtual void RemoveChipPhinh() {}
    // Destroys the chips of one seat's slot and gives it a new empty list.
    virtual void XoaChipCuaGhe(int /*seat*/) {}
    // Destroys the chips of one seat's slot; the slot keeps its list.
    virtual void ClearBetChip(int /*seat*/) {}
    // Destroys every stake chip (the stake layer).
    virtual void XoaChipCuoc() {}
    // Empties the pile losers added to the pot.
    virtual void XoaChipPhinh() {}
    // The golden table's losers: the stake chips of `seat` fly to the dealer at `to` and vanish there.
    virtual void TraChipVeNhaCai(int /*seat*/, engine::Vec3 /*to*/) {}
    // The golden table's winners: the dealer's chips (a few, of random faces) fly from `from` to the seat.
    virtual void TraChipNhaCai(int /*seat*/, engine::Vec3 /*from*/) {}
    // Destroys every chip of the three layers and empties every slot.
    virtual void XoaTatCaChip() {}
};

}  // namespace shankoemee
