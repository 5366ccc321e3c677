// What the ChiAt arranging panel needs of its table: the server's instant-win kind for the player's hand,
// the instant-win button it drives, and the own seat's kind, cleared before a final arrangement leaves.
#pragma once

#include <cstdint>
#include <string>

#include "games/maubinh/KieuToiTrangMauBinh.h"

namespace maubinh {

class MauBinhChiAtBoard {
  public:
    virtual ~MauBinhChiAtBoard() = default;

    virtual KieuToiTrangMauBinh kieuToiTrang() const = 0;
    // Shows or hides the instant-win button with `text` (already localized) for `kind`.
    virtual void ActiveBaoBinh(bool show, const std::string& text, KieuToiTrangMauBinh kind) = 0;
    // The seat of `uid` takes `kind`; false when no seat of the table holds that player.
    virtual bool SetKieuToiTrangMauBinh(int32_t uid, KieuToiTrangMauBinh kind) = 0;
};

}  // namespace maubinh
