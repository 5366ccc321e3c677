// The Lieng seat: the poker seat with three small cards, three full-size cards (a fan on the own seat, a
// row elsewhere) and a plate with the seat's hand kind or points.
//
//   seat.HienThiBai({12, 51, 3});
//   seat.SetKieuBai(10);  // "Anh" on the gold plate
//
// Parts besides the poker seat's, found by name (a missing one is skipped): "Bainho3" (a Sprite under
// "labai"), "lblDiem" (a Label) and "nendiem" (a Sprite, the plate behind it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/poker/PokerPlayer.h"

namespace lieng {

class LiengPlayer : public poker::PokerPlayer {
  public:
    static constexpr int kKindAnh = 10;
    static constexpr engine::Vec3 kOwnKind{135, -30, 0};
    static constexpr engine::Vec3 kOtherKindOffset{25, -35, 0};
    static constexpr engine::Vec3 kKindRest{0, -35, 0};
    static constexpr float kOtherCardScale = 0.8f, kOtherCardStep = 30;

    LiengPlayer();
    std::unique_ptr<engine::Component> Clone() const override;

    ui::Sprite* Bainho3 = nullptr;
    ui::Label* lblDiem = nullptr;
    ui::Sprite* nendiem = nullptr;

    // What the Lieng seat adds to the poker seat's layout: the kind label hidden at its rest.
    void PrepareLayout();
    void ResetAll();  // as the poker seat's, with the kind hidden and the turn timer left running

    // ---- small cards
    void Active3LaBaiNho(bool visible);
    void ActiveBaiNho1(bool visible) { ActiveBackCard1(visible); }
    void ActiveBaiNho2(bool visible) { ActiveBackCard2(visible); }
    void ActiveBaiNho3(bool visible);

    // ---- full-size cards; the flag changes nothing
    void HienThiBai(const std::vector<int32_t>& cards, int flag = 0);

    // ---- hand kind: -1 hides it
    void SetKieuBai(int32_t kind);
    static std::string StringKieuBaiLieng(int32_t kind);

  protected:
    LiengPlayer(const LiengPlayer& other) : poker::PokerPlayer(other) {}
    void Awake() override;

  private:
    void FindLiengParts();
    bool liengPartsFound_ = false;
};

// The Lieng seat's look: its bet panels, the Lieng buy-in factors and three card views.
const poker::PokerSeatStyle& LiengSeatStyle();

}  // namespace lieng
