// The monkey-king bonus (the machine's `panelBonusTayDuKy`): fifteen boxes of gold or extra openings, four
// openings to start with. Gold flies to the counter, extra openings fly to the turn counter and raise it.
// At the end the boxes left closed are shown and the summary tells the total.
//
// Parts found by name below it (besides the shared ones): ListAni (the flights' parent), item0..item14 (a
// sprite, a button, and a content object as first child whose first child is a label), lblSoLuot,
// gothemluot (a skeletal effect; a label is the first child of its first child), lblHeSo, lblHeSoBuoc2,
// aniBGBuoc1, aniBGBuoc3 and the sounds moneySound and specialSound.
#pragma once

#include <array>
#include <cstdint>

#include "slots/features/BonusBoxPanel.h"

namespace slots {

class Panel_BonusMonkeyKing : public BonusBoxPanel {
  public:
    static constexpr size_t kBoxes = 15;
    static constexpr int32_t kFirstOpenings = 4;

    Panel_BonusMonkeyKing() : BonusBoxPanel("monkey-king bonus") {}
    std::unique_ptr<engine::Component> Clone() const override;

    engine::Node *ListAni = nullptr, *gothemluot = nullptr, *aniBGBuoc1 = nullptr, *aniBGBuoc3 = nullptr;
    std::array<engine::Node*, kBoxes> ListItemBonus{};
    ui::Label *lblSoLuot = nullptr, *lblHeSo = nullptr, *lblHeSoBuoc2 = nullptr;
    engine::AudioSource *moneySound = nullptr, *specialSound = nullptr;
    int32_t soluotmo = kFirstOpenings;
    int32_t luothientai = 0;
    bool ketthucgame = false;

    void SetupGame(int32_t multiplier) override;
    void ResponseOpenBonusMonkeyKing(const RoundAnswer& answer);
    void ReconnectGame(const RoundAnswer& answer) override;
    void MoHom(const RoundAnswer& answer) override { ResponseOpenBonusMonkeyKing(answer); }
    void ClickMoHom(int32_t index);
    void OpenInfoAgain();

    void ShowTurns(int32_t used, int32_t allowed);
    // The box at `index`, or null for an index off the board.
    engine::Node* Box(int32_t index) const;

  protected:
    void BindOwn() override;

  private:
    void ShowMultiplier();
    void ResetItem();
    void Open(engine::Node& box, int64_t content);
    engine::Routine FlyPrize(int32_t index, int64_t content, bool ended, int64_t goldBeforeMultiplier);
};

}  // namespace slots
