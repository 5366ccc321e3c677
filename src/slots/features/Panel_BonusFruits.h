// The fruit bonus round (the machine's `panelBonusHoaQua`): a board of fruit boxes in four rows, played from
// the row of seven up. The player picks one box of the open row; the server says what it and the rest of
// the row held, the row locks and the next one opens, until the server ends the round.
//
// Parts found by name below it (besides the shared ones): gridHang1..gridHang4 (grids), the box template
// ItemBonusFruits, lblHeSo, lblHeSo2 and lblHeSoinfo.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "slots/features/BonusBoxPanel.h"
#include "slots/features/ItemBonusFruits.h"

namespace slots {

class Panel_BonusFruits : public BonusBoxPanel {
  public:
    // The board the fill rule and the row rule agree on.
    static constexpr int32_t kBoardBoxes = 22;

    Panel_BonusFruits() : BonusBoxPanel("fruit bonus") {}
    std::unique_ptr<engine::Component> Clone() const override;

    std::array<engine::Node*, 4> gridHang{};  // gridHang1 .. gridHang4
    engine::Node* boxTemplate = nullptr;
    std::vector<ItemBonusFruits*> listHom;
    ui::Label *lblHeSo = nullptr, *lblHeSo2 = nullptr, *lblHeSoinfo = nullptr;
    int32_t indexdaulau = 0;
    bool ketthucgame = false;
    int64_t gold = 0;
    engine::Vec3 posstart{}, posend{};

    void SetupGame(int32_t count, int32_t multiplier) override;
    void ResponseOpenFruits(const RoundAnswer& answer);
    void ReconnectGame(const RoundAnswer& answer) override;
    void MoHom(const RoundAnswer& answer) override { ResponseOpenFruits(answer); }

    ItemBonusFruits* BoxOf(int32_t id) const;
    // The row box `k` of a board of `count` goes to (1 to 4).
    static int32_t FillRow(int32_t k, int32_t count);
    static const char* RowSprite(int32_t row);

  protected:
    void BindOwn() override;

  private:
    void ShowMultiplier();
    // A new board of `count` boxes; the first row takes taps when `firstRowOpen`.
    void BuildBoard(int32_t count, bool firstRowOpen);
    void OpenRow(int32_t row);
    void LockRowAndUnlockNext(int32_t openedId);
    void Reveal(const std::vector<uint8_t>& kinds);
    engine::Routine OpenBoxRoutine(int64_t amount, bool ended, int32_t id, std::vector<uint8_t> kinds);
};

}  // namespace slots
