// The three-kingdoms theme's gamble: the player guesses red or black (either pays twice the amount in
// hand), the archer plays the drawn colour, the badge tells win or loss and the amount counts to what the
// server left in hand, which is the next stake.
//
// Parts found by name below it: lblTienDo, lblTienDen, lblTien, lblIDVan, the animations goThang, goThua,
// goTienNay and goBanCung ("do2", "den2", "do_quaylai", "den_quaylai"), the buttons btnDo and btnDen (a
// label as first child, a sprite as second), btnDong, btnRutTien, Content, goNhanTien, background,
// vienNutDen and vienNutDo.
#pragma once

#include <cstdint>

#include "platform/engine/Tween.h"
#include "slots/features/GambleRound.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Label;
}

namespace slots {

class Panel_GamblingTamQuoc : public GambleRound {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    ui::Label *lblTienDo = nullptr, *lblTienDen = nullptr, *lblTien = nullptr, *lblIDVan = nullptr;
    core::SkeletonAnimation *goThang = nullptr, *goThua = nullptr, *goTienNay = nullptr, *goBanCung = nullptr;
    engine::Node *btnDo = nullptr, *btnDen = nullptr, *btnDong = nullptr, *btnRutTien = nullptr,
                 *Content = nullptr, *goNhanTien = nullptr, *background = nullptr, *vienNutDen = nullptr,
                 *vienNutDo = nullptr;
    int64_t SoTienCuoc = 0;
    int64_t tweenMoney = 0;
    bool CuocDo = false;
    int64_t SoTienThang = 0;

    // Opens the round with the spin's win at stake (the machine's gamble entry).
    void ThietLapGame(int64_t stake) override;
    void ChoiGamblingTamQuoc(const RoundAnswer& answer);
    void ChoiGambling(const RoundAnswer& answer) override { ChoiGamblingTamQuoc(answer); }
    void Close() override { ClickDong(); }

    void ClickDo() { ClickColour(true); }
    void ClickDen() { ClickColour(false); }
    void ClickRutTien();
    void ClickDong();

  protected:
    void Awake() override;

  private:
    void Bind();
    void ClickColour(bool red);
    void ResetRound();
    void EnableButtons(bool on);
    void EnableColours(bool on);
    void TweenMoneyTo(int64_t target);
    engine::Routine RevealResult();
    engine::Tween money_, background_;
    bool bound_ = false;
};

}  // namespace slots
