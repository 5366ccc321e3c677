// The one result card of the single-card quick tables (High/Low, Red/Black): its back grows in at the
// round's start, it turns face up when the card is known, a join into a later phase shows it face up at
// once, and the table hides it. Faces follow the table's game id; a code outside the deck shows the back.
#pragma once

#include <cstdint>
#include <string>

#include "core/setup/EnumGameId.h"
#include "table/quick/QuickTable.h"

namespace table {
class CardScript;
}

namespace quick::card {

constexpr float kGrowSeconds = 0.5f;
constexpr float kTurnSeconds = 0.1f;

std::string Face(core::EnumGameId game, int32_t code);
// Shown face down, grown from nothing to full size.
void GrowBack(table::CardScript* card);
// Shown face up at full size at once.
void ShowUp(table::CardScript* card, core::EnumGameId game, int32_t code);
// Shown face down, then turned face up.
void Turn(table::CardScript* card, core::EnumGameId game, int32_t code);
void Hide(table::CardScript* card);

}  // namespace quick::card

namespace quick {

// A quick table of one card, the part "LaBai": hidden when made, its back grown at the round's start,
// face up at once on a join into a later phase (key 20, -1 for none), hidden at the countdown.
class QuickCardTable : public QuickTable {
  public:
    using QuickTable::QuickTable;
    table::CardScript* LaBai = nullptr;

  protected:
    void Awake() override;
    void ShowRoundStartCards() override;
    void HideCards() override;
    void JoinRoundState(const linklib::Params& join) override;
};

}  // namespace quick
