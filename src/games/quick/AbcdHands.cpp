// The ABCD table's five hands: where their cards lie, the first deal of two face-down cards each, the
// deal event that turns them or adds a third, the result that shows them all, and each hand's points,
// kind and multiplier with each door's win or loss. The server decides every card and value; a hand,
// entry or card index outside the table's five hands, five places and three cards is left out.
#include <string>

#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/records/Class_LaBai.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "games/quick/AbcdController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/CardScript.h"
#include "table/TableParts.h"
#include "table/betting/MessageCheck.h"

namespace quick {

using core::ToolTranform;
using table::parts::Find;
using table::parts::Show;

namespace {

// The index is the hand value the server sends: 0 to 3 are the doors, 4 is kBanker. The names
// complete the object names looked up in FindAbcdParts, so the order must match both.
constexpr const char* kHandNames[] = {"A", "B", "C", "D", "Banker"};
// Indexed by kind - 1, as AbcdHandKind::None has no animation. Each name serves twice: after "Ani"
// in the object's name, and as the animation that ShowTypeCards plays.
constexpr const char* kKindNames[] = {"BaLa", "Auto8", "Auto9"};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kYellow{1, 0.92f, 0.016f, 1};

bool IsHand(int32_t hand) {
    return hand >= 0 && hand < GameAbcdController::kHands;
}
// The banker, 4, is a hand but not a door. The per-door arrays have four elements, so code that
// works on any hand has to pass this test before it indexes one of them.
bool IsDoor(int32_t door) {
    return door >= 0 && door < GameAbcdController::kDoors;
}

// The x offset of card i in a row of `count` cards.
float RowOffset(int index, size_t count, bool banker) {
    // Only a count of exactly three gives the wide row; any other count uses the two-card offsets.
    // The banker's cards lie at -90, 0, 90 or -40, 50, and a door's smaller cards at -40, 0, 40 or
    // -20, 20.
    const bool three = count == GameAbcdController::kCardsPerHand;
    if (banker)
        return three ? -90.f + 90.f * static_cast<float>(index) : -40.f + 90.f * static_cast<float>(index);
    return three ? -40.f + 40.f * static_cast<float>(index) : -20.f + 40.f * static_cast<float>(index);
}
engine::Vec3 HandScale(bool banker) {
    const float s = banker ? 1.f : GameAbcdController::kDoorCardScale;
    return {s, s, s};
}

// Ends the node's running tweens, so that a flight or scaling still under way can't overwrite a
// position or scale set directly afterwards. A node without an engine is left as it is.
void StopTweens(engine::Node& node) {
    if (engine::Engine* e = node.engine()) e->tweens().KillTweensOf(node);
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold for bytes above 127; in the "C" locale those bytes
// stay unchanged.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void Gradient(ui::Label* label, const engine::Color& bottom) {
    if (!label) return;
    label->SetColor(kWhite);
    label->SetGradientBottom(bottom);
}

void ShowLabel(ui::Label* label, bool shown) {
    table::parts::ShowPart(label, shown);
}

// The server's lists run in parallel but may differ in length, so a missing entry reads as the
// fallback instead of going out of range. For example, entry 4 of a four-element points list gives
// 0.
template <class T>
T At(const std::vector<T>& list, size_t index, T fallback = T{}) {
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

// Looks up the table's parts once and keeps plain pointers to them. A part that isn't found stays
// null, so code using these members has to test them. historyTemplate is dereferenced below and
// must be set before this runs.
void GameAbcdController::FindAbcdParts() {
    engine::Node& n = node();
    for (int32_t door = 0; door < kDoors; ++door) {
        const auto d = static_cast<size_t>(door);
        const DoorParts* parts = FindDoorParts(door);
        engine::Node* root = parts ? parts->button : nullptr;
        LightCua[d] = root ? root->FindDeep("Light") : nullptr;
        ListWin[d] = root ? root->FindDeep("Win") : nullptr;
        ListLose[d] = root ? root->FindDeep("Lose") : nullptr;
        const std::string name = kHandNames[d];
        LblSpriteNenDiems[d] = Find<ui::Sprite>(n, "NenDiem" + name);
        LblHeSoNhanThang[d] = Find<ui::Label>(n, "LblHeSoNhanThang" + name);
        LblHeSoNhanThua[d] = Find<ui::Label>(n, "LblHeSoNhanThua" + name);
        GridLichSu[d] = n.FindDeep("GridLichSu" + name);
    }
    for (size_t h = 0; h < kHands; ++h) {
        const std::string name = kHandNames[h];
        // Emptied first, so that a second call doesn't list the same cards twice.
        ListCard[h].clear();
        // A card's index is its position among the children that carry a CardScript, not the
        // number in its name. The children must therefore stand in the order first, second, third
        // card.
        if (engine::Node* list = n.FindDeep("ListCard" + name))
            for (const auto& child : list->Children())
                if (auto* card = child->GetComponent<table::CardScript>()) ListCard[h].push_back(card);
        LblDiems[h] = Find<ui::Label>(n, "LblDiem" + name);
        KieuBai[h] = n.FindDeep("KieuBai" + name);
        LblKieuBai[h] = Find<ui::Label>(n, "LblKieuBai" + name);
        LblHeSoNhan[h] = Find<ui::Label>(n, "LblHeSoNhan" + name);
        LblTienThangThua[h] = n.FindDeep("LblTienThangThua" + name);
        SpriteAuto[h] = n.FindDeep("SpriteAuto" + name);
        for (size_t k = 0; k < AniKieuBai.size(); ++k)
            AniKieuBai[k][h] = Find<core::SkeletonAnimation>(n, std::string("Ani") + kKindNames[k] + name);
    }
    // A door's history: "icon_xu2" for a win, "icon_xu1" for a loss; any other entry keeps the item's
    // own picture.
    std::string own;
    if (!historyTemplate->Children().empty())
        if (auto* sprite = historyTemplate->Children()[0]->GetComponent<ui::Sprite>())
            own = sprite->SpriteName();
    for (size_t d = 0; d < kDoors; ++d) {
        if (!GridLichSu[d]) continue;
        // The strip keeps the picture function and calls it after this method has ended, hence the
        // capture of the name by value. A door without a grid gets no strip, and its history
        // pointer stays null.
        history[d] = std::make_unique<table::betting::HistoryStrip>(
            *GridLichSu[d], *historyTemplate, kHistoryCap, engine::Vec3{kHistoryCell, 0, 0},
            [own](int32_t entry) {
                if (entry == static_cast<int32_t>(TKKetQuaABCD::Thang)) return std::string("icon_xu2");
                if (entry == static_cast<int32_t>(TKKetQuaABCD::Thua)) return std::string("icon_xu1");
                return own;
            });
        history[d]->SetMarksNewest(false);
    }
}

// Null stands for a hand value outside 0 to 4, so callers test the result before they use it. The
// list itself may be empty or shorter than three.
const std::vector<table::CardScript*>* GameAbcdController::HandCards(int32_t hand) const {
    return IsHand(hand) ? &ListCard[static_cast<size_t>(hand)] : nullptr;
}

// The caller must have checked that entry is below kHands, since _poscard is indexed here without
// a test; ShowHandCards and PlaceResultCard both do so.
void GameAbcdController::LayCard(table::CardScript& card, size_t entry, int index, size_t count,
                                 bool banker) {
    engine::Node& n = card.node();
    StopTweens(n);
    n.localScale = HandScale(banker);
    // The place comes from the entry's position in the message, while the card objects come from
    // the hand value. FirstDealRoutine puts hand j at place j, so the two agree when the server
    // lists the hands in the order A, B, C, D, banker.
    n.localPosition = _poscard[entry] + engine::Vec3{RowOffset(index, count, banker), 0, 0};
}

// ---- points, kinds and multipliers

void GameAbcdController::ShowTypeCards(int32_t hand, int32_t points, int32_t kind, int32_t multiplier) {
    // Shows either the points or the kind mark, never both, and then the multiplier. It runs for a
    // join, the deal event and the result, so it may be called more than once for a hand in one
    // round.
    if (!IsHand(hand)) return;
    const auto h = static_cast<size_t>(hand);
    switch (static_cast<AbcdHandKind>(kind)) {
        case AbcdHandKind::None:
            Show(KieuBai[h], false);
            ShowLabel(LblKieuBai[h], false);
            ShowLabel(LblDiems[h], true);
            if (LblDiems[h])
                LblDiems[h]->SetText(
                    ui::Localization::FormatArgs(ui::Localization::Get("Diem"), {std::to_string(points)}));
            // Puts a door back to its neutral look, grey on the dark picture. This also undoes the
            // colours of a win, which is why FlipRoutine calls MarkDoor only after its last call
            // of this method.
            if (IsDoor(hand)) {
                Gradient(LblDiems[h], kGrey);
                if (LblSpriteNenDiems[h]) LblSpriteNenDiems[h]->SetSpriteName("nendiem-den");
            }
            break;
        case AbcdHandKind::BaLa:
        case AbcdHandKind::Auto8:
        case AbcdHandKind::Auto9: {
            // Kinds 1 to 3 map to rows 0 to 2 of AniKieuBai. The callers in this file take the
            // kind from a byte, so the cast to the one-byte enum in the switch loses nothing.
            const auto k = static_cast<size_t>(kind - 1);
            ShowLabel(LblDiems[h], false);
            Show(KieuBai[h], true);
            ShowLabel(LblKieuBai[h], true);
            const std::string text = kind == static_cast<int32_t>(AbcdHandKind::BaLa)
                                         ? Upper(ui::Localization::Get("BaLa"))
                                     : kind == static_cast<int32_t>(AbcdHandKind::Auto8) ? "AUTO 8"
                                                                                         : "AUTO 9";
            if (LblKieuBai[h]) LblKieuBai[h]->SetText(text);
            if (core::SkeletonAnimation* animation = AniKieuBai[k][h]) {
                animation->node().SetActive(true);
                animation->Play(kKindNames[k], true);
            }
            break;
        }
        // An unknown kind leaves the points and kind mark as they are. The callers pass 0xFF for a
        // missing kind to land here, and the multiplier below is still updated.
        default:
            break;
    }
    // A multiplier of 0 or 1 changes nothing worth showing, and 0 is also what a missing entry
    // reads as. From 2 on the label reads, for example, "x3"; the doors' separate win and loss
    // multiplier labels are only hidden here, not filled.
    if (multiplier < 2) {
        ShowLabel(LblHeSoNhan[h], false);
        if (IsDoor(hand)) {
            ShowLabel(LblHeSoNhanThang[h], false);
            ShowLabel(LblHeSoNhanThua[h], false);
        }
    } else {
        ShowLabel(LblHeSoNhan[h], true);
        if (LblHeSoNhan[h]) LblHeSoNhan[h]->SetText("x" + std::to_string(multiplier));
    }
}

// With `animate` the cards fly back to the dealer, otherwise they vanish at once; the labels, kind
// marks and animations go at once in both cases. The doors' light, win and lose marks are not
// touched here.
void GameAbcdController::HideCardsAndWinLabels(bool animate) {
    for (ui::Label* label : LblDiems) ShowLabel(label, false);
    for (const auto& cards : ListCard) {
        if (animate) {
            SendCardsToDealer(cards);
            continue;
        }
        for (size_t i = 0; i < cards.size() && i < kCardsPerHand; ++i) {
            // A card may still be flying when it is hidden. Its tween has to end here, or it would
            // go on moving the card after the next round has placed it.
            StopTweens(cards[i]->node());
            cards[i]->node().SetActive(false);
        }
    }
    for (size_t h = 0; h < kHands; ++h) {
        Show(SpriteAuto[h], false);
        Show(KieuBai[h], false);
        ShowLabel(LblKieuBai[h], false);
        for (const auto& kind : AniKieuBai)
            if (kind[h]) {
                kind[h]->Stop();
                kind[h]->node().SetActive(false);
            }
        ShowLabel(LblHeSoNhan[h], false);
        Show(LblTienThangThua[h], false);
    }
    for (size_t d = 0; d < kDoors; ++d) {
        ShowLabel(LblHeSoNhanThang[d], false);
        ShowLabel(LblHeSoNhanThua[d], false);
    }
}

// Shrinking and flight both last kBackSeconds, so a card reaches the dealer just as its scale
// reaches zero and is then deactivated. Whoever places the card again must restore its scale, as
// LayCard and DealHiddenCard do.
void GameAbcdController::SendCardsToDealer(const std::vector<table::CardScript*>& cards) {
    for (table::CardScript* card : cards) {
        engine::Node& n = card->node();
        ToolTranform::ScaleObject(n, n.localScale, {0, 0, 0}, kBackSeconds);
        ToolTranform::TweenThenDeactive(n, _posdealer, kBackSeconds);
    }
}

// ---- the first deal

void GameAbcdController::DealHiddenCard(table::CardScript* card, engine::Vec3 place, int cardIndex,
                                        bool animated, bool banker) {
    // FirstDealRoutine passes null for a hand that has too few card objects. The target is always
    // in the two-card row, because a third card comes only with the deal event.
    if (!card) return;
    engine::Node& n = card->node();
    card->SetCard("", false, nullptr, n.WorldPosition());
    const engine::Vec3 target = place + engine::Vec3{RowOffset(cardIndex, 2, banker), 0, 0};
    if (!animated) {
        StopTweens(n);
        n.localScale = HandScale(banker);
        n.localPosition = target;
        return;
    }
    ToolTranform::ScaleObject(n, {0, 0, 0}, HandScale(banker), kDealSeconds);
    ToolTranform::TweenObject(n, _posdealer, target, kDealSeconds);
}

// Deals one card to each hand in turn, then the second round. Animated, this takes 2 x (5 + 1)
// waits of 0.2 s, or 2.4 s; otherwise there is no wait and the cards lie in place at once.
engine::Routine GameAbcdController::FirstDealRoutine(float bettingSeconds, bool animated) {
    for (int c = 0; c < 2; ++c) {
        for (size_t j = 0; j < kHands; ++j) {
            core::SoundController::PlaySound("ChiaBai", 1, 1);
            if (animated) co_await engine::Wait(kDealSeconds);
            const auto& cards = ListCard[j];
            DealHiddenCard(static_cast<size_t>(c) < cards.size() ? cards[static_cast<size_t>(c)] : nullptr,
                           _poscard[j], c, animated, j == kBanker);
        }
        if (animated) co_await engine::Wait(kDealSeconds);
    }
    core::Tool::SetMessage(ui::Localization::Get("moidatcuoc"), kBannerSeconds);
    // Betting opens only after the last card has been dealt, as the waits above hold this line
    // back.
    SetBetControlsActive(true);
    // The clock is set two seconds short of the betting time: 15 becomes 13. With a time of zero
    // or less it is not set at all.
    if (bettingSeconds > 0 && DongHo) DongHo->SetTime(bettingSeconds - 2, false);
}

// ---- a join into a dealt round

void GameAbcdController::ShowHandCards(const std::vector<int32_t>& codes, size_t entry,
                                       const std::vector<table::CardScript*>& cards, bool banker) {
    // Used for a join, so the cards are shown face up at their places without flight. The number
    // of codes, not of card objects, chooses between the two-card and the three-card row.
    if (entry >= kHands) return;
    for (size_t i = 0; i < codes.size() && i < cards.size() && i < kCardsPerHand; ++i) {
        const auto index = static_cast<int32_t>(i);
        cards[i]->SetCard(core::Class_LaBai(GameId, codes[i], index).SpriteName(), true, nullptr,
                          cards[i]->node().WorldPosition());
        LayCard(*cards[i], entry, index, codes.size(), banker);
    }
}

// Rebuilds a dealt round from five parallel lists, where index e describes the same hand in each.
// If one list is absent nothing is shown; a list of points, kinds or multipliers that is merely
// too short falls back through At.
void GameAbcdController::JoinRoundState(const linklib::Params& join) {
    const std::string& reader = Spec().name;
    const auto hands = table::betting::OptionalKey<linklib::Bytes>(reader, join, 24);
    const auto codes = table::betting::OptionalKey<std::vector<std::vector<int32_t>>>(reader, join, 20);
    const auto points = table::betting::OptionalKey<std::vector<int32_t>>(reader, join, 33);
    const auto kinds = table::betting::OptionalKey<linklib::Bytes>(reader, join, 34);
    const auto multipliers = table::betting::OptionalKey<std::vector<int32_t>>(reader, join, 35);
    if (!hands || !codes || !points || !kinds || !multipliers) return;
    for (size_t e = 0; e < hands->size() && e < codes->size(); ++e) {
        const int32_t hand = (*hands)[e];
        const auto* cards = HandCards(hand);
        // A hand without codes has nothing to show yet, so its points and kind are skipped
        // together with its cards.
        if (!cards || (*codes)[e].empty()) continue;
        ShowHandCards((*codes)[e], e, *cards, hand == kBanker);
        ShowTypeCards(hand, At(*points, e), At<uint8_t>(*kinds, e, 0xFF), At(*multipliers, e));
    }
}

// ---- the deal event

void GameAbcdController::ThirdCardOpener::Open() const {
    // Runs when the flight ends, and a hand may have fewer than three card objects, so the index
    // is tested again here.
    if (cards.size() > 2 && cards[2]) cards[2]->OpenCard(kDealSeconds, 0);
}

void GameAbcdController::DealHandCards(const std::vector<int32_t>& codes, size_t entry,
                                       const std::vector<table::CardScript*>& cards, bool banker) {
    if (entry >= kHands) return;
    // The number of codes tells what to do: one is a third card to add, two are the first cards to
    // turn up. Any other number leaves the hand as it lies.
    if (codes.size() == 1) {
        // The third card: the hand moves apart into a row of three, and the card flies in and opens.
        for (size_t i = 0; i < cards.size() && i < kCardsPerHand; ++i)
            cards[i]->node().localPosition =
                _poscard[entry] + engine::Vec3{RowOffset(static_cast<int>(i), kCardsPerHand, banker), 0, 0};
        if (cards.size() < kCardsPerHand) return;
        table::CardScript& third = *cards[2];
        // The message's only code sits at index 0 but belongs to card 2 of the hand. The card
        // starts face down and is opened by ThirdCardOpener on arrival.
        third.SetCard(core::Class_LaBai(GameId, codes[0], 2).SpriteName(), false, nullptr,
                      third.node().WorldPosition());
        ToolTranform::ScaleObject(third.node(), {0, 0, 0}, HandScale(banker), kDealSeconds);
        // Holds its own copy of the card list, because the callback runs after this method has
        // returned.
        const ThirdCardOpener opener{cards};
        ToolTranform::TweenObject(
            third.node(), _posdealer,
            _poscard[entry] + engine::Vec3{RowOffset(2, kCardsPerHand, banker), 0, 0}, kDealSeconds,
            [opener, banker] { banker ? opener.OnBankerCardArrived() : opener.OnDoorCardArrived(); });
    } else if (codes.size() == 2) {
        // The two cards turn face up where the first deal left them.
        for (size_t i = 0; i < 2 && i < cards.size(); ++i) {
            const auto index = static_cast<int32_t>(i);
            cards[i]->SetCard(core::Class_LaBai(GameId, codes[i], index).SpriteName(), false, nullptr,
                              cards[i]->node().WorldPosition());
            // Card 0 gets 0.1 and card 1 gets 0.2, so the two don't open in step.
            cards[i]->OpenCard(0.1f * static_cast<float>(i + 1), 0);
        }
    }
}

// The lists are taken by value because the routine goes on over later frames, when the event that
// brought them is gone. With five hands it runs for 1 + 5 x 0.4 = 3 s.
engine::Routine GameAbcdController::DealRoutine(linklib::Bytes hands, std::vector<std::vector<int32_t>> codes,
                                                std::vector<int32_t> points, linklib::Bytes kinds,
                                                std::vector<int32_t> multipliers) {
    co_await engine::Wait(1);
    for (size_t e = 0; e < hands.size(); ++e) {
        const int32_t hand = hands[e];
        if (const auto* cards = HandCards(hand); cards && e < codes.size())
            DealHandCards(codes[e], e, *cards, hand == kBanker);
        // The points or kind must not show before the cards do. The gap of 0.4 s is longer than
        // the third card's flight of 0.2 s, so that card has landed by then.
        co_await engine::Wait(kHandGapSeconds);
        ShowTypeCards(hand, At(points, e), At<uint8_t>(kinds, e, 0xFF), At(multipliers, e));
    }
}

// ---- the result

void GameAbcdController::PlaceResultCard(table::CardScript* card, const std::vector<int32_t>& codes,
                                         int cardIndex, size_t entry, bool banker) {
    // The row follows the number of codes, so a hand with three codes is laid out at -40, 0, 40 on
    // a door even if its third card was never dealt by the deal event.
    if (!card || entry >= kHands || cardIndex < 0 || static_cast<size_t>(cardIndex) >= codes.size()) return;
    card->SetCard(core::Class_LaBai(GameId, codes[static_cast<size_t>(cardIndex)], cardIndex).SpriteName(),
                  true, nullptr, card->node().WorldPosition());
    LayCard(*card, entry, cardIndex, codes.size(), banker);
}

// The win and lose marks exclude each other, and the light goes with a win. Values outside the
// doors, the banker's 4 among them, are ignored.
void GameAbcdController::MarkDoor(int32_t door, bool won) {
    if (!IsDoor(door)) return;
    const auto d = static_cast<size_t>(door);
    Show(LightCua[d], won);
    Show(ListWin[d], won);
    Show(ListLose[d], !won);
    if (LblSpriteNenDiems[d]) LblSpriteNenDiems[d]->SetSpriteName(won ? "nendiem-do" : "nendiem-den");
    Gradient(LblDiems[d], won ? kYellow : kGrey);
}

// Shows the final state of all hands without flights, so it also corrects a table that missed the
// deal event. As in DealRoutine, the lists are copies that outlive the event.
engine::Routine GameAbcdController::FlipRoutine(linklib::Bytes hands, std::vector<int32_t> points,
                                                linklib::Bytes kinds, std::vector<std::vector<int32_t>> codes,
                                                std::vector<int32_t> multipliers, std::vector<int32_t> wins,
                                                std::vector<int32_t> losses) {
    co_await engine::Wait(1);
    for (size_t e = 0; e < hands.size(); ++e) {
        const int32_t hand = hands[e];
        ShowTypeCards(hand, At(points, e), At<uint8_t>(kinds, e, 0xFF), At(multipliers, e));
        const auto* cards = HandCards(hand);
        // Only the cards are skipped for such an entry; the loop goes on with the remaining hands.
        if (!cards || e >= codes.size()) continue;
        for (size_t i = 0; i < codes[e].size() && i < cards->size() && i < kCardsPerHand; ++i)
            PlaceResultCard((*cards)[i], codes[e], static_cast<int>(i), e, hand == kBanker);
    }
    co_await engine::Wait(0.04);
    // Losses come last: a door named in both ends marked lost.
    for (int32_t door : wins) MarkDoor(door, true);
    for (int32_t door : losses) MarkDoor(door, false);
}

}  // namespace quick
