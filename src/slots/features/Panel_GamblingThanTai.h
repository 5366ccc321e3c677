// The god-of-wealth theme's gamble: a face-down card is drawn and the player guesses its colour (pays
// twice the amount in hand) or its suit (four times). The answer's amount in hand becomes the next stake;
// the card turns to the drawn face, the badge tells win or loss, the amount counts to its new value, and
// the result joins the history strip.
//
// Parts found by name below it: lblTien, lblTienX2, lblTienX4, lblIDVanChoi, the six choice buttons
// btnDo btnDen btnRo btnCo btnTep btnBich with their frames vienDo vienDen vienRo vienCo vienTep vienBich
// (ListNut / ListVienNut by pick, entry 0 empty), btnRutTien (its label as first child), btnDong, sprCard,
// the grid ListLichSu, goThangThua, the history entry template itemLichSu (its marker as first child),
// goNhanTien and Content.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Tween.h"
#include "slots/features/GambleRound.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace slots {

class Panel_GamblingThanTai : public GambleRound {
  public:
    using Pick = core::KieuChonGamblingThanTai;
    static constexpr size_t kPicks = 7;  // by pick value; entry 0 (None) stays empty

    std::unique_ptr<engine::Component> Clone() const override;

    ui::Label *lblTien = nullptr, *lblTienX2 = nullptr, *lblTienX4 = nullptr, *lblIDVanChoi = nullptr;
    std::array<engine::Node*, kPicks> ListVienNut{};
    std::array<engine::Node*, kPicks> ListNut{};
    engine::Node *btnRutTien = nullptr, *btnDong = nullptr, *sprCard = nullptr, *ListLichSu = nullptr,
                 *goThangThua = nullptr, *itemLichSu = nullptr, *goNhanTien = nullptr, *Content = nullptr;
    int64_t SoTienCuoc = 0;
    int64_t sogoldthang = 0;
    int64_t tweenMoney = 0;
    Pick kieuchon = Pick::None;
    engine::Tween rung;

    // Opens the round with the spin's win at stake.
    void ThietLapGame(int64_t stake) override;
    void ChoiGamblingThanTai(const RoundAnswer& answer);
    void ChoiGambling(const RoundAnswer& answer) override { ChoiGamblingThanTai(answer); }
    void Close() override;

    void ClickDo() { ClickPick(Pick::Do); }
    void ClickDen() { ClickPick(Pick::Den); }
    void ClickRo() { ClickPick(Pick::Ro); }
    void ClickCo() { ClickPick(Pick::Co); }
    void ClickTep() { ClickPick(Pick::Tep); }
    void ClickBich() { ClickPick(Pick::Bich); }
    void ClickPick(Pick pick);
    void ClickRutTien();

    // The card face of a drawn result; "Back" for a value outside the picks.
    static std::string FaceOf(uint8_t result);

  protected:
    void Awake() override;

  private:
    void Bind();
    void ResetRound();
    void EnableChoiceButtons(bool on);
    void ShowChoiceFrames(bool show);
    void EnableCollectButton(bool on);
    void ShakeCard();
    void CardSprite(const std::string& name);
    void TweenMoneyTo(int64_t target);
    void AddHistory(const std::string& face);
    void Money(ui::Label* label, int64_t amount);
    engine::Routine RevealResult(uint8_t result, int64_t amount);
    engine::Routine FlipCard(bool open, std::string name, double duration, double delay);
    engine::Tween cardTurn_, cardScale_, money_;
    bool bound_ = false;
};

}  // namespace slots
