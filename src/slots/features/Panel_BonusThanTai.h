// The god-of-wealth bonus (the machine's `panelBonusThanTai`): boxes of gold, skulls and the potion, opened
// one by one as the server answers; gold flies to the counter, a skull ticks the next of the three skull
// marks, the potion makes the third mark appear. At the end the boxes left closed are shown and the
// summary tells the total.
//
// Parts found by name below it (besides the shared ones): ongthantai, gridhom (a grid), the box template
// ItemHomBonusThanTai, togdaulau0..2 (toggles), loThuocDiChuyen, dauLauDiChuyen, panel (the flights'
// parent), lblHeSo, lblHeSo2 and the sound backgroundSound.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "slots/features/BonusBoxPanel.h"

namespace ui {
class Toggle;
}

namespace slots {

class ItemHomBonusThanTai;

class Panel_BonusThanTai : public BonusBoxPanel {
  public:
    // The most boxes the box screen's grid shows: six a line on three lines.
    static constexpr int32_t kBoardBoxes = 18;

    Panel_BonusThanTai() : BonusBoxPanel("god-of-wealth bonus") {}
    std::unique_ptr<engine::Component> Clone() const override;

    engine::Node *ongthantai = nullptr, *gridhom = nullptr, *boxTemplate = nullptr;
    engine::Node *loThuocDiChuyen = nullptr, *dauLauDiChuyen = nullptr, *panel = nullptr;
    engine::AudioSource* backgroundSound = nullptr;
    std::vector<ItemHomBonusThanTai*> listHom;
    std::array<ui::Toggle*, 3> togdaulau{};
    ui::Label *lblHeSo = nullptr, *lblHeSo2 = nullptr;
    int32_t indexdaulau = 0;
    engine::Vec3 posstart{}, posend{};

    void ThietLapGame(int32_t boxes, int32_t multiplier) override;
    void MoHomThanTaiResponse(const RoundAnswer& answer);
    void ReconnectGame(const RoundAnswer& answer) override;
    void MoHom(const RoundAnswer& answer) override { MoHomThanTaiResponse(answer); }

    ItemHomBonusThanTai* BoxOf(int32_t id) const;

  protected:
    void BindOwn() override;

  private:
    void ShowMultiplier();
    void ResetSkullMarks();
    void BuildBoxes(int32_t boxes);
    // The next skull mark to tick, taken; null once the three are used.
    ui::Toggle* TakeSkullMark();
    engine::Routine FlyPrize(ItemHomBonusThanTai* box, int64_t content);
};

}  // namespace slots
