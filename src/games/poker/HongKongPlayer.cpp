/*
 * Draws one player's seat at the five-card table on top of PokerPlayer: the row of cards, the
 * plate naming the hand, and their places around the table. Placement depends on whose seat it is,
 * so the layout is worked out again whenever position or state is set. The card methods write
 * codes to ListCards and draw them through PlaceCard on the views in ListCardItems; the two lists
 * are matched by index. The plate is shown and filled by SetCardType, then recoloured by
 * LightCardType or DarkCardType.
 */
#include "games/poker/HongKongPlayer.h"

#include "core/records/Class_LaBai.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/CardScript.h"
#include "table/TableParts.h"
#include "table/effects/EffectWinLose.h"

namespace poker {

using table::parts::Show;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreyLow{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kYellowText{1, 1, 0, 1};
constexpr engine::Color kRedLow{1, 0, 0, 1};
constexpr engine::Vec3 kZero{0, 0, 0};
// The own seat and a watcher's bottom seat place the cards and the plate themselves.
constexpr engine::Vec3 kOwnCards{0, 180, 0}, kOwnPlate{0, 145, 0};
constexpr engine::Vec3 kBottomCards{0, 135, 0}, kBottomPlate{0, 104, 0};
// Another player's cards stand toward the table's middle, clear of his name above and gold below.
constexpr engine::Vec3 kCardsAbove{0, 150, 0}, kCardsBelow{0, -150, 0};

// Only the fields that differ for this table are set; the rest keep the defaults of
// PokerSeatStyle. The own bet panel has the same place whether or not the player is in the hand.
PokerSeatStyle HongKongStyle() {
    PokerSeatStyle s;
    s.ownBetPanel = {150, 47, 0};
    s.ownBetPanelPlaying = {150, 47, 0};
    s.watcherBetPanel = {150, 49, 0};
    s.watcherSeat = {0, -185, 0};
    s.otherScaleAva = {0.72f, 0.72f, 0};
    s.otherScaleTT = {0.9f, 0.9f, 0};
    s.buyInFactors = &core::ClientConfig::xiToConFig;
    return s;
}

}  // namespace

HongKongPlayer::HongKongPlayer() : PokerPlayer(HongKongStyle()) {}

std::unique_ptr<engine::Component> HongKongPlayer::Clone() const {
    return std::unique_ptr<engine::Component>(new HongKongPlayer(*this));
}

void HongKongPlayer::Awake() {
    PokerPlayer::Awake();
    FindHongKongParts();
}

// Called at the head of the methods that touch the plate, since they may run before Awake. The
// flag is set before the search, so a part that is absent stays null and is not searched for
// again; hence the null checks on both parts.
void HongKongPlayer::FindHongKongParts() {
    if (hongKongPartsFound_) return;
    hongKongPartsFound_ = true;
    FindPokerParts();
    sprNenKieuBai = node().FindDeep("sprNenKieuBai");
    lblKieuBai = table::parts::Find<ui::Label>(node(), "lblKieuBai");
}

// The views are made under CardsArea, or directly under the seat's node when it has no such area.
void HongKongPlayer::CloneCardItems() {
    CloneCardViews(CardsArea ? *CardsArea : node(), {2, 3, 4, 5, 6});
}

// ---- layout and identity

void HongKongPlayer::SetPos(engine::Vec3 position, engine::Vec3 betPanelPos, int betPanelSide,
                            engine::Vec3 platePos) {
    // The parts are needed before the plate can be moved. The base call then gets the gift's
    // present position, so the gift is not given a new place here. ApplyCardLayout comes last
    // because it may replace platePos and reads the seat's own position.
    FindHongKongParts();
    posNenKieuBai = platePos;
    if (sprNenKieuBai) sprNenKieuBai->localPosition = platePos;
    const engine::Vec3 gift = VatPham ? VatPham->node().localPosition : kZero;
    PokerPlayer::SetPos(position, betPanelPos, betPanelSide, kZero, kZero, kZero, gift, PanelChatIndex,
                        kZero);
    ShowPlate(false);
    ApplyCardLayout();
}

// Three cases: the own seat, another player at client seat 0, and the remaining seats. The last
// keep the plate where SetPos put it and move only the cards: a seat at y 200 has them at -150,
// one at y 0 or lower at +150.
void HongKongPlayer::ApplyCardLayout() {
    if (IsMine()) {
        if (CardsArea) CardsArea->localPosition = kOwnCards;
        if (sprNenKieuBai) sprNenKieuBai->localPosition = kOwnPlate;
    } else if (ViTriClient == 0) {
        if (CardsArea) CardsArea->localPosition = kBottomCards;
        if (sprNenKieuBai) sprNenKieuBai->localPosition = kBottomPlate;
    } else if (CardsArea) {
        CardsArea->localPosition = node().localPosition.y > 0 ? kCardsBelow : kCardsAbove;
    }
}

void HongKongPlayer::SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                   TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) {
    FindHongKongParts();
    // The last win and hand plate are cleared before the new data goes in, so they don't stay on
    // the seat under another player.
    HideWinMoney();
    ShowPlate(false);
    PokerPlayer::SetDataPlayer(uid, name, gold, bet, state, avatar, giftId);
}

void HongKongPlayer::SetStatusPlayer(TrangThaiNguoiChoi state) {
    FindHongKongParts();
    PokerPlayer::SetStatusPlayer(state);
    // Applied after the base call, so this table's card and plate places have the last word.
    ApplyCardLayout();
}

void HongKongPlayer::ResetAll() {
    PokerPlayer::ResetAll();
    ChangeColorAvatar(false);
    ShowPlate(false);
}

// ---- cards

HongKongPlayer::Row HongKongPlayer::CardRow() const {
    // The own row needs both conditions: the own player away from client seat 0 still gets the
    // small row.
    return IsMine() && ViTriClient == 0 ? kOwnRow : kSmallRow;
}

int HongKongPlayer::RowX(Row row, size_t n, size_t i) {
    // With offset 0 and spacing 40, three cards stand at -60, -20 and 20, so the row's middle lies
    // half a spacing left of the offset. The halving is in integers: an odd n x spacing drops its
    // half. The count is cast first to keep the sum signed.
    return row.offset - static_cast<int>(n) * row.spacing / 2 + static_cast<int>(i) * row.spacing;
}

bool HongKongPlayer::PlaceCard(size_t i, int32_t code, bool back, int x, int depth) {
    // A card beyond the views is logged and not drawn. The callers here ignore the result, so its
    // record can still be in ListCards.
    if (i >= ListCardItems.size()) {
        engine::log::Warn("hong kong poker: card {} for a seat with {} card views", i, ListCardItems.size());
        return false;
    }
    table::CardScript* view = ListCardItems[i];
    view->ResetAll();
    // The record of a code outside the deck names the back: a hidden card is a back on every seat.
    const std::string sprite =
        back ? "Back" : core::Class_LaBai(GameId, code, static_cast<int>(i)).SpriteName();
    view->SetCard(sprite, sprite != "Back", nullptr, view->node().WorldPosition());
    view->ThietLapDepth(depth);
    view->node().localPosition = {static_cast<float>(x), 0, 0};
    return true;
}

void HongKongPlayer::SetCards(const std::vector<int32_t>& cards, int /*flag*/) {
    ClearCards();
    const Row row = CardRow();
    for (size_t i = 0; i < cards.size(); ++i) {
        ListCards.emplace_back(GameId, cards[i], static_cast<int>(i));
        PlaceCard(i, cards[i], false, RowX(row, cards.size(), i), static_cast<int>(i) + 2);
    }
}

void HongKongPlayer::SetBackCards(size_t n) {
    ClearCards();
    const Row row = CardRow();
    // No codes are recorded for these backs, so ShowCard and HideCard pass over them.
    for (size_t i = 0; i < n; ++i) PlaceCard(i, -1, true, RowX(row, n, i), static_cast<int>(i) + 2);
}

// Two cards from one code: the left one a back, the right one the face. Both records hold that
// code, and the x starts from the negated row offset instead of RowX.
void HongKongPlayer::ShowFirstCard(int32_t code) {
    ClearCards();
    const Row row = CardRow();
    for (size_t i = 0; i < 2; ++i) {
        ListCards.emplace_back(core::EnumGameId::GXiTo, code, static_cast<int>(i));
        PlaceCard(i, code, i == 0, -row.offset + static_cast<int>(i) * row.spacing, static_cast<int>(i) + 2);
    }
}

void HongKongPlayer::AddCard(int32_t code) {
    const size_t c = ListCards.size();
    const Row row = CardRow();
    // The cards already there are spread again for c + 1 before the new one is placed. With offset
    // 0 and spacing 40, a third card sends the first two to -60 and -20 and lands at 20, at depth
    // 6.
    for (size_t i = 0; i < c && i < ListCardItems.size(); ++i)
        ListCardItems[i]->node().localPosition = {static_cast<float>(RowX(row, c + 1, i)), 0, 0};
    ListCards.emplace_back(core::EnumGameId::GXiTo, code, static_cast<int>(c));
    PlaceCard(c, code, false, RowX(row, c + 1, c), static_cast<int>(c) + 4);
}

// Acts on the cards that do not match `code`, leaving the matching one as it is; HideCard does the
// opposite. Neither sets a card back to white.
void HongKongPlayer::ShowCard(int32_t code) {
    for (const core::Class_LaBai& card : ListCards) {
        const auto i = static_cast<size_t>(card.Index);
        if (i < ListCardItems.size() && card.Value != code) ListCardItems[i]->ColorWhite(false);
    }
}

void HongKongPlayer::HideCard(int32_t code) {
    for (const core::Class_LaBai& card : ListCards) {
        const auto i = static_cast<size_t>(card.Index);
        if (i < ListCardItems.size() && card.Value == code) ListCardItems[i]->ColorWhite(false);
    }
}

// ---- the hand plate

void HongKongPlayer::ShowPlate(bool on) {
    Show(sprNenKieuBai, on);
}

void HongKongPlayer::SetCardType(int32_t hand) {
    FindHongKongParts();
    ShowPlate(true);
    if (sprNenKieuBai) {
        sprNenKieuBai->size = {IsMine() ? kOwnPlateWidth : kOtherPlateWidth, kPlateHeight};
        if (auto* plate = sprNenKieuBai->GetComponent<ui::Sprite>()) plate->SetSpriteName("nendiemdenksao");
    }
    if (lblKieuBai) {
        lblKieuBai->SetText(StringHandTypes(hand));
        lblKieuBai->SetColor(kWhite);
        lblKieuBai->SetEffectColor(kGreyLow);
    }
}

// Changes the plate's sprite, text and colours but does not show it; SetCardType must have done
// that first.
void HongKongPlayer::LightCardType(const std::string& text) {
    FindHongKongParts();
    if (sprNenKieuBai)
        if (auto* plate = sprNenKieuBai->GetComponent<ui::Sprite>()) plate->SetSpriteName("nendiemvangksao");
    if (lblKieuBai) {
        lblKieuBai->SetText(text);
        lblKieuBai->SetColor(kYellowText);
        lblKieuBai->SetEffectColor(kRedLow);
    }
}

// Undoes the lit colours and keeps the text, so a hand name set earlier stays readable.
void HongKongPlayer::DarkCardType() {
    FindHongKongParts();
    if (sprNenKieuBai)
        if (auto* plate = sprNenKieuBai->GetComponent<ui::Sprite>()) plate->SetSpriteName("nendiemdenksao");
    if (lblKieuBai) {
        lblKieuBai->SetColor(kWhite);
        lblKieuBai->SetEffectColor(kGreyLow);
    }
}

std::string HongKongPlayer::StringHandTypes(int32_t hand) {
    static constexpr const char* kKeys[] = {"MauThau", "MOTDOI", "Thu",   "Sam",           "SANH",
                                            "Thung",   "CULU",   "TUQUY", "SANHDONGCHATMB"};
    // Codes 0 to 8 index the table: 5 gives "Thung". Any other value, 9 or a negative one alike,
    // takes the "ThungPhaSanh" key, so the array is not read out of range.
    const bool known = hand >= 0 && hand < static_cast<int32_t>(std::size(kKeys));
    return ui::Localization::Get(known ? kKeys[hand] : "ThungPhaSanh");
}

void HongKongPlayer::ActiveEffectHandRank(int flag) {
    // Only flag 1 starts the win effect; every other value turns the effect off.
    if (flag != 1) return ActiveEffect(false);
    ActiveEffect(true);
    if (auto* effect = quanlyHieuUng ? quanlyHieuUng->GetComponent<table::EffectWinLose>() : nullptr)
        effect->StartEffect(table::HieuUng::Thang);
}

}  // namespace poker
