// The arranging panel of the ChiAt variant: the row arranging panel with the variant's judge (a five-high
// straight ranks just below the ace-high one), its own OK text, and its table, which it tells after each
// judgement whether an instant win may be declared and whose own seat's kind it clears before confirming.
//
//   panel.Board = &table;                       // before the table fills it
//   panel.SetCardsAllHand(front, middle, back);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/maubinh/KieuToiTrangMauBinh.h"
#include "games/maubinh/XepBaiMauBinhController.h"

namespace maubinh {

class ArrangeMauBinhChiAtController : public XepBaiMauBinhController {
  public:
    ArrangeMauBinhChiAtController() : XepBaiMauBinhController({MauBinhVariant::ChiAt, "xacnhan"}) {}
    std::unique_ptr<engine::Component> Clone() const override;

    void SetCardsAllHand(const std::vector<int32_t>& front, const std::vector<int32_t>& middle,
                         const std::vector<int32_t>& back) {
        SetCard3Chi(front, middle, back);
    }
    void ReSendCards() { GuiLaiBai(); }
    void SetPositionCards() { SetLaiViTriBai(); }
    // The table orders copies of the rows with it when the player declares an instant win.
    static std::vector<int32_t> SapXepLaiBo(const RowCards& cards) { return SapXepChiGui(cards); }
    // The localized name of an instant-win kind; empty for Lung, None, SapLang and unknown kinds.
    static std::string StringKindOfInstantWin(KieuToiTrangMauBinh kind);

  protected:
    ArrangeMauBinhChiAtController(const ArrangeMauBinhChiAtController& other) = default;
};

}  // namespace maubinh
