// The seat of every betting table (Xoc Dia, Baccarat, the Bau Cua tables and the quick tables): a
// BasePlayer whose blocks are laid out anew each time a player is put on it. The own seat is drawn at full
// size; every other seat smaller, and another player on client seat 0 (the own seat's place) a little
// lower; the pay-out effect sits under the seat, lower still on the side seats 4 and 5 of the Xoc Dia and
// Bau Cua tables.
//
// Parts, found by name under the seat (a missing one is skipped): "ScaleAva" (the avatar block) and
// "ScaleTT" (the name and gold block), besides those of BasePlayer.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "table/BasePlayer.h"

namespace table::betting {

class XocDiaPlayer : public BasePlayer {
  public:
    static constexpr engine::Vec3 kOtherScaleAva{0.72f, 0.72f, 0};
    static constexpr engine::Vec3 kOtherScaleTT{0.9f, 0.9f, 0};
    static constexpr engine::Vec3 kOtherBlockOffset{0, 7.6f, 0};
    static constexpr engine::Vec3 kOtherOnOwnPlace{0, -260, 0};
    static constexpr engine::Vec3 kOtherOnOwnPlaceBauCua{-345, -280, 0};
    static constexpr engine::Vec3 kPayEffect{0, -65, 0};
    static constexpr engine::Vec3 kPayEffectSideLabel{0, -95, 0};

    XocDiaPlayer() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Makes the seat known to the scene files as "XocDiaPlayer".
    static void Register();

    engine::Node* ScaleTT = nullptr;
    engine::Node* ScaleAva = nullptr;

    void SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                       TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) override;

  protected:
    XocDiaPlayer(const XocDiaPlayer& other) : BasePlayer(other) {}
    void Awake() override;

  private:
    void FindBlocks();
    bool blocksFound_ = false;
};

}  // namespace table::betting
