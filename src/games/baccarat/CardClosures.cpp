/*
 * Finishes a card's tween: the card's remembered scale goes back to 1, or the card turns face up
 * and, for a side's last or third card, the score is written. The card comes from the controller
 * by slot, ThirdCardClosure using a fixed one and CardClosure its own index. Without a table a
 * call does nothing.
 */
#include "games/baccarat/CardClosures.h"

#include <string>

#include "games/baccarat/GameBaccaratController.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace baccarat {

namespace {

constexpr int kThirdSlot = 2;

// A slot that holds no card arrives here as null, and the step is then skipped.
void ResetScale(table::CardScript* card) {
    if (card) card->currentScale = engine::Vec3::One();
}

void Open(table::CardScript* card) {
    if (card) card->OpenCard(ThirdCardClosure::kTurnSeconds, 0);
}

// With show false the label keeps its visibility; the text changes either way.
void WriteScore(ui::Label* label, int32_t score, bool show) {
    table::parts::SetText(label, std::to_string(score));
    if (show) table::parts::ShowPart(label, true);
}

}  // namespace

void ThirdCardClosure::ResetThirdPlayerCardScale() const {
    if (table) ResetScale(table->PlayerCard(kThirdSlot));
}

void ThirdCardClosure::ResetThirdBankerCardScale() const {
    if (table) ResetScale(table->BankerCard(kThirdSlot));
}

void ThirdCardClosure::OpenThirdPlayerCard() const {
    if (!table) return;
    Open(table->PlayerCard(kThirdSlot));
    WriteScore(table->LblDiemPlayer, diemPlayer, false);
}

void ThirdCardClosure::OpenThirdBankerCard() const {
    if (!table) return;
    Open(table->BankerCard(kThirdSlot));
    WriteScore(table->LblDiemBanker, diemBanker, false);
}

void CardClosure::ResetPlayerCardScale() const {
    if (third.table) ResetScale(third.table->PlayerCard(index));
}

void CardClosure::ResetBankerCardScale() const {
    if (third.table) ResetScale(third.table->BankerCard(index));
}

void CardClosure::OpenPlayerCard() const {
    if (third.table) Open(third.table->PlayerCard(index));
}

void CardClosure::OpenBankerCard() const {
    if (third.table) Open(third.table->BankerCard(index));
}

void CardClosure::OpenLastPlayerCard() const {
    if (!third.table) return;
    // A missing card does not hold back the score: Open skips null, and the label is still written
    // and shown.
    Open(third.table->PlayerCard(index));
    WriteScore(third.table->LblDiemPlayer, third.diemPlayer, true);
}

void CardClosure::OpenLastBankerCard() const {
    if (!third.table) return;
    Open(third.table->BankerCard(index));
    WriteScore(third.table->LblDiemBanker, third.diemBanker, true);
}

}  // namespace baccarat
