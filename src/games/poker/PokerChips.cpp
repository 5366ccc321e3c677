// The board cards, the seats' chips and the pots of GamePokerController.
#include <cmath>

#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "games/poker/GamePokerController.h"
#include "games/poker/PokerParams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/CardScript.h"

namespace poker {

namespace {

constexpr engine::Vec3 kBoardDealFrom{0, 210, 0};
constexpr float kPotPlateBelow = 20;
constexpr float kPotPlatePadX = 20, kPotPlatePadY = 7;
// A new board card: its flight, its growth and its turn, and how far behind the one before it each starts.
constexpr float kBoardFlight = 0.2f, kBoardGrow = 0.05f, kBoardTurn = 0.3f, kBoardSmall = 0.4f;
constexpr float kFirstGrowDelay = 0.2f, kGrowStep = 0.15f, kTurnStep = 0.55f, kFlightStep = 0.15f;
constexpr float kTurnAfterEachCard = 0.6f;

}  // namespace

void GamePokerController::DestroyChip(engine::Node& chip) {
    // The tweens go first, so that none is left moving a destroyed node.
    if (auto* e = chip.engine()) e->tweens().KillTweensOf(chip);
    chip.Destroy();
}

void GamePokerController::DestroyChips(table::ChipStack& chips) {
    for (auto& chip : chips)
        if (engine::Node* n = chip.Get()) DestroyChip(*n);
    chips.clear();
}

// ---- board cards

void GamePokerController::ShowBoardCards(const std::vector<int32_t>& cards) {
    // Reset before the check for an empty board, so EventStartNewRound does not wait for cards of
    // an earlier street.
    timedelayhiennut = 0;
    if (cards.empty()) return;
    boardCards.clear();
    for (table::CardScript* card : BoardCardItems) card->node().SetActive(false);
    core::SoundController::PlaySound("ChiaBai");
    float a = kFirstGrowDelay, b = 0, c = 0;
    float x = kFirstBoardCardX;
    for (size_t i = 0; i < cards.size() && i < kBoardCards; ++i, x += kBoardCardStep) {
        // A -1 is an empty place. The loop still advances x, so the cards after it keep their own
        // positions.
        if (cards[i] == -1) continue;
        core::Class_LaBai record(GameId, cards[i], static_cast<int>(i));
        if (i < BoardCardItems.size()) {
            table::CardScript* view = BoardCardItems[i];
            view->node().SetActive(true);
            const engine::Vec3 at{x, kBoardCardY, 0};
            // A card already lying here from the last call is put straight down, face up. When a
            // fourth card joins three known ones, only the fourth flies and the wait is 0.6
            // seconds.
            if (cards[i] == cardbancu[i]) {
                view->node().localPosition = at;
                view->SetCard(record.SpriteName(), true, nullptr, view->node().WorldPosition());
            } else {
                view->node().localPosition = kBoardDealFrom;
                view->DichuyenLaBai(kBoardDealFrom, at, kBoardFlight, nullptr, false, c);
                const engine::Vec3 full{kBoardCardScale, kBoardCardScale, 1};
                view->node().localScale = {kBoardSmall * kBoardCardScale, kBoardSmall * kBoardCardScale, 1};
                // Flight, growth and turn have separate delays that advance only for new cards.
                // The first new card gets 0, 0.2 and 0, the second 0.15, 0.35 and 0.55.
                view->PhongTo(kBoardGrow, full, a);
                view->SetCard(record.SpriteName(), false, nullptr, view->node().WorldPosition());
                view->OpenCard(kBoardTurn, b);
                // The turn starts after the growth and must end at the board size, not the deal's small one.
                view->currentScale = full;
                Invoke("DealerNgoiIm", a, [this] { DealerNgoiIm(); });
                timedelayhiennut += kTurnAfterEachCard;
                a += kGrowStep;
                b += kTurnStep;
                c += kFlightStep;
            }
        }
        boardCards.push_back(record);
    }
    // Remembered only after the loop, which still needed the old board to compare with. Places
    // past the end of the list are stored as -1.
    for (size_t i = 0; i < kBoardCards; ++i) cardbancu[i] = params::At<int32_t>(cards, i, -1);
}

// ---- chips and pots

void GamePokerController::SetSeatChips(size_t seat, int64_t amount) {
    // A seat index beyond any of the position tables is ignored, which also catches a negative
    // position cast to size_t by the callers.
    if (!ListChipCuoc || !chipTemplate || seat >= listChipsNC.size() || seat >= chipPos.size() ||
        seat >= kAnchors)
        return;
    table::BuildChipStack({*ListChipCuoc, *chipTemplate}, listChipsNC[seat], amount, localPos[seat],
                          chipPos[seat]);
}

void GamePokerController::FlyChips(table::ChipStack& list, engine::Vec3 to, double step) {
    size_t i = 0;
    for (auto& ref : list) {
        engine::Node* chip = ref.Get();
        if (!chip) continue;
        ++i;
        if (!engine()) {
            DestroyChip(*chip);
            continue;
        }
        engine::Tween::MoveLocal(*chip, to, step * static_cast<double>(i)).OnComplete([chip] {
            DestroyChip(*chip);
        });
    }
    // The list is emptied while the chips are still in the air. They destroy themselves on
    // landing, and the seat can get a new stack in the meantime.
    list.clear();
}

void GamePokerController::CollectSeatChips(table::ChipStack& list, double step) {
    // Bets go to the first pot's place, or to the origin when the table has no pot positions.
    FlyChips(list, potPos.empty() ? engine::Vec3{} : potPos[0], step);
}

void GamePokerController::SetPotChips(size_t pot, int64_t amount, engine::Vec3 from, engine::Vec3 to) {
    if (pot >= listChipsPot.size() || !ListChipCuoc || !chipTemplate) return;
    // The old stack is removed first, because the amount is the pot's new total and not an
    // addition.
    DestroyChips(listChipsPot[pot]);
    table::BuildChipStack({*ListChipCuoc, *chipTemplate}, listChipsPot[pot], amount, from, to);
}

bool GamePokerController::PotsDiffer(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
    return a != b;
}

// The reference may already be empty when the plate is gone; it is reset so the slot holds nothing
// old.
void GamePokerController::DestroyPotPlate(size_t pot) {
    if (pot >= listpot.size()) return;
    if (engine::Node* n = listpot[pot].Get()) n->Destroy();
    listpot[pot] = {};
}

void GamePokerController::UpdatePots(const std::vector<int64_t>& pots) {
    // An unchanged list returns here, keeping the chips and plates in place instead of rebuilding
    // them on each message.
    if (listChipsPot.empty() || !PotsDiffer(pots, ListPotLuu)) return;
    for (size_t b = 0; b < listpot.size(); ++b) DestroyPotPlate(b);
    listpot.assign(pots.size(), {});
    potPaid.assign(listChipsPot.size(), 0);
    for (size_t b = 0; b < pots.size(); ++b) {
        if (pots[b] == 0) continue;
        // A pot without a place on the table is logged and passed over. The list is still
        // remembered below, so the same list does not warn again.
        if (b >= potPos.size() || b >= listChipsPot.size()) {
            engine::log::Warn("poker: pot {} has no place on a table of {}", b, MaxPlayer);
            continue;
        }
        SetPotChips(b, pots[b], potPos[b], potPos[b]);
        if (!pot || !ListChipCuoc) continue;
        engine::Node* plate = core::Tool::Clone(*pot, *ListChipCuoc, engine::Vec3::One(),
                                                {potPos[b].x, potPos[b].y - kPotPlateBelow, 0});
        if (!plate) continue;
        plate->SetActive(true);
        auto* label = plate->GetComponentInChildren<ui::Label>(true);
        if (label) label->SetText(core::ToolFormat::Format_MoneyKMB(pots[b]));
        if (auto* sprite = plate->GetComponentInChildren<ui::Sprite>(true); sprite && label) {
            const engine::Vec2 printed = label->PrintedSize();
            // The plate is fitted to the text it carries: a text of 43.6 by 18.2 gets a plate of
            // 63 by 25 after padding and rounding down.
            sprite->node().size = {std::floor(printed.x + kPotPlatePadX),
                                   std::floor(printed.y + kPotPlatePadY)};
        }
        listpot[b] = engine::Ref<engine::Node>(plate);
    }
    // Kept for the comparison at the top of the next call; EventStartGame clears it for a new
    // hand.
    ListPotLuu = pots;
}

}  // namespace poker
