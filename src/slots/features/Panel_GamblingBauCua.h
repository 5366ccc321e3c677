// The Bau Cua theme's gamble: the amount in hand is staked on a side of the spinner, upright or upside
// down; the server draws the side and answers with the amount now in hand. The spinner turns for 3 s and
// rests on the drawn side, the result shows for 6 s, then the player spins again, collects, or after a
// loss only closes.
//
// Parts found by name below it: the toggles togXuoi and togNguoc, lblMoney, sprQuay, muiten,
// lblNhanDeQuay, the buttons btnRutTien and btnDong, moiChonCuaGo, hieuUngNhanTien, goContent,
// gotrungxuoi, gotrungnguoc, goParticleWin and lblIdVan.
#pragma once

#include <cstdint>

#include "platform/engine/Tween.h"
#include "slots/features/GambleRound.h"

namespace ui {
class Label;
class Toggle;
}  // namespace ui

namespace slots {

class Panel_GamblingBauCua : public GambleRound {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    ui::Toggle *togXuoi = nullptr, *togNguoc = nullptr;
    ui::Label* lblMoney = nullptr;
    engine::Node *sprQuay = nullptr, *muiten = nullptr, *lblNhanDeQuay = nullptr, *btnRutTien = nullptr,
                 *btnDong = nullptr, *moiChonCuaGo = nullptr, *hieuUngNhanTien = nullptr,
                 *goContent = nullptr, *gotrungxuoi = nullptr, *gotrungnguoc = nullptr,
                 *goParticleWin = nullptr;
    int64_t sotiencuoc = 0;
    ui::Label* lblIdVan = nullptr;
    int64_t sotienthang = 0;
    int64_t tweenmoney = 0;
    bool kquay = false;

    void SetContent(int64_t amount);
    void ChoiGamblingBauCua(const RoundAnswer& answer);
    void ClickXuoi();
    void ClickNguoc();
    void ClickQuay();
    void ClickRutTien();
    void ClickDong();

    // The machine's view: the gamble opens with the spin's win, and every answer of the round.
    void ThietLapGame(int64_t stake) override { SetContent(stake); }
    void ChoiGambling(const RoundAnswer& answer) override { ChoiGamblingBauCua(answer); }
    void Close() override { ClickDong(); }

  protected:
    void Awake() override;

  private:
    void Bind();
    void ChooseSide();
    void Reset();
    void Quay(bool upright);
    void ShowSpinResult();
    void ReadyNextRound();
    void ShowMoney(int64_t amount);
    void EnableToggles(bool on);
    void TogglesOff();
    engine::Routine NextRoundLater();
    engine::Tween spin_, jitter_, pointerScale_;
    bool bound_ = false;
};

}  // namespace slots
