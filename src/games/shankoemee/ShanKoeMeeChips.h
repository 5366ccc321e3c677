// The pot digits and the chips of a Shan Koe Mee table, as the table's frame calls them: one seam, so the
// rolling digits and the chip flights can live apart from the seats and phases, and tests can record what
// was asked. Seats are client seats; the frame only passes seats of the table (0 to MaxPlayer - 1).
// The default does nothing.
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
    // The pot's chips at the banker's seat.
    virtual void TaoChipBanker(int /*seat*/, int64_t /*amount*/, engine::Vec3 /*at*/) {}
    // A player's stake as chips flying from the seat to its chip place.
    virtual void TaoChipPlayer(int /*seat*/, int64_t /*amount*/, engine::Vec3 /*from*/, engine::Vec3 /*to*/) {
    }
    // Destroys the chips of one seat's slot; the slot keeps its (now empty) list.
    virtual void ClearBetChip(int /*seat*/) {}
    // Destroys every chip of the three layers and empties every slot.
    virtual void XoaTatCaChip() {}
    // The betting panel shown or hidden (hiding also resets the slider).
    virtual void ActiveDatCuoc(bool /*show*/) {}
    // The four stake buttons of a game whose pot is `pot`.
    virtual void HienMucCuoc(int64_t /*pot*/) {}
};

}  // namespace shankoemee
