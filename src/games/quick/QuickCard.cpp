/*
 * Puts the single result card through its states and ties them to the round hooks of the
 * quick-table frame. The card functions accept a null card and then do nothing, so a layout
 * without "LaBai" needs no checks in the callers. Awake must find the card before the other hooks
 * can act on it.
 */
#include "games/quick/QuickCard.h"

#include "core/records/Class_LaBai.h"
#include "core/widgets/ToolTranform.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace quick::card {

std::string Face(core::EnumGameId game, int32_t code) {
    return core::Class_LaBai(game, code, 0).SpriteName();
}

void GrowBack(table::CardScript* card) {
    if (!card) return;
    card->SetCard("", false, nullptr, card->node().WorldPosition());
    core::ToolTranform::ScaleObject(card->node(), {0, 0, 0}, {1, 1, 1}, kGrowSeconds);
}

void ShowUp(table::CardScript* card, core::EnumGameId game, int32_t code) {
    if (!card) return;
    card->node().SetActive(true);
    // GrowBack scales the node up from 0, so full size is set here rather than taken for granted.
    card->node().localScale = {1, 1, 1};
    card->SetCard(Face(game, code), true, nullptr, card->node().WorldPosition());
}

void Turn(table::CardScript* card, core::EnumGameId game, int32_t code) {
    if (!card) return;
    card->node().SetActive(true);
    card->SetCard(Face(game, code), false, nullptr, card->node().WorldPosition());
    card->OpenCard(kTurnSeconds, 0);
}

void Hide(table::CardScript* card) {
    if (card) card->node().SetActive(false);
}

}  // namespace quick::card

namespace quick {

void QuickCardTable::Awake() {
    QuickTable::Awake();
    LaBai = table::parts::Find<table::CardScript>(node(), "LaBai");
    card::Hide(LaBai);
}

void QuickCardTable::ShowRoundStartCards() {
    card::GrowBack(LaBai);
}

void QuickCardTable::HideCards() {
    card::Hide(LaBai);
}

void QuickCardTable::JoinRoundState(const linklib::Params& join) {
    constexpr int32_t kNoCard = -1;
    const auto code = join.TryGet<int32_t>(20);
    // A missing key 20 and the value -1 both leave the card as it is.
    if (code && *code != kNoCard) card::ShowUp(LaBai, GameId, *code);
}

}  // namespace quick
