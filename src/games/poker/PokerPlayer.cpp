/*
 * Draws one poker seat: it places the seat's parts, shows its cards and bets, and animates the
 * fold and the won amount. SetPos comes first, because it stores the card, fold and show positions
 * that the card methods read later and makes the full-size card views that SetCards fills. Part
 * lookup is lazy, so most methods that touch the seat's own parts begin with FindPokerParts and
 * skip a part that is null. ApplyScale runs from SetPos and again at each status change, since its
 * result depends on whether the seat is the player's own. Movement goes through tweens when an
 * engine is present; the fold and the hole cards are otherwise put straight at their end state.
 */
#include "games/poker/PokerPlayer.h"

#include "core/app/ClientConfig.h"
#include "core/app/InfoMain.h"
#include "core/app/ResourceLoad.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "table/BackGroundBoard.h"
#include "table/BaseTable.h"
#include "table/CardScript.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/effects/BetPanel.h"

namespace poker {

using table::parts::Show;

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Vec3 kZero{0, 0, 0};
// Used by SetCards. With the first card at x 125, an own second card lies at 160; with the first
// at 75, another player's second lies at 105.
constexpr float kOwnCardScale = 1.2f, kOtherCardScale = 0.8f;
constexpr float kOwnCardStep = 35, kOtherCardStep = 30;
// Distance of the second small card from the first: 20 while face down, 30 once Set2Cards turns
// them up.
constexpr float kSecondSmallCard = 20, kSecondShownCard = 30;

void ShowSprite(ui::Sprite* sprite, bool shown) {
    if (sprite) sprite->node().SetActive(shown);
}
}  // namespace

const engine::Color PokerPlayer::kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// The copy constructor is protected, so make_unique could not reach it. It copies the base seat
// and the style only: part pointers, card views and tweens start empty, and the clone finds and
// makes its own instead of driving the nodes of the seat it came from.
std::unique_ptr<engine::Component> PokerPlayer::Clone() const {
    return std::unique_ptr<engine::Component>(new PokerPlayer(*this));
}

void PokerPlayer::Awake() {
    BasePlayer::Awake();
    FindPokerParts();
    // A poker seat is taken with a buy-in: the sit-down button opens the buy-in instead of sitting with 0.
    if (auto* sit = goNgoiXuong ? goNgoiXuong->GetComponent<ui::Button>() : nullptr) {
        // Clearing first removes handlers already on the button, so one click does not both sit
        // down and open the buy-in.
        sit->onClick.Clear();
        sit->onClick.Add([this] { ClickMuaVaoNX(); });
    }
}

// The flag is set before the search, so the lookup happens once per seat: a part that is missing
// now stays null, even if a node of that name is added later. Calling it repeatedly costs nothing,
// which lets the other methods work before Awake too.
void PokerPlayer::FindPokerParts() {
    if (pokerPartsFound_) return;
    pokerPartsFound_ = true;
    const engine::Node& n = node();
    ScaleAva = n.FindDeep("ScaleAva");
    ScaleTT = n.FindDeep("ScaleTT");
    if (engine::Node* panel = n.FindDeep("BetPanel")) {
        // The bet panel is not copied with a cloned seat and does not find its own parts: the seat gives
        // its panel node one and binds its label and plate.
        BetPanel = panel->GetComponent<table::BetPanel>();
        if (!BetPanel) BetPanel = &panel->AddComponent<table::BetPanel>();
        if (!BetPanel->lblBet) BetPanel->lblBet = table::parts::Find<ui::Label>(*panel, "lblBet");
        if (!BetPanel->nenBet) BetPanel->nenBet = table::parts::Find<ui::Sprite>(*panel, "nenBet");
    }
    sprBoBai = n.FindDeep("sprBoBai");
    labai = n.FindDeep("labai");
    Bainho1 = table::parts::Find<ui::Sprite>(n, "Bainho1");
    Bainho2 = table::parts::Find<ui::Sprite>(n, "Bainho2");
    lblWinMoney = table::parts::Find<ui::Label>(n, "lblWinMoney");
}

// ---- layout and identity

void PokerPlayer::SetPos(engine::Vec3 position, engine::Vec3 betPanelPos, int betPanelSide,
                         engine::Vec3 cardPos, engine::Vec3 foldPos, engine::Vec3 showPos,
                         engine::Vec3 giftPos, int chatIndex, engine::Vec3 firstCardPos) {
    // The lookup must come before the steps below, which use the part pointers directly.
    FindPokerParts();
    vitribaidautien = firstCardPos;
    cardpos = cardPos;
    cardfold = foldPos;
    vitrishowbai = showPos;
    HideWinMoney();
    if (BetPanel) {
        BetPanel->Init(betPanelPos, betPanelSide);
        BetPanel->Active(false);
    }
    if (quanlyHieuUng) {
        quanlyHieuUng->SetActive(false);
        quanlyHieuUng->localPosition = kZero;
    }
    // A fold still running would go on moving labai toward the old fold position and hide the
    // cards when it completes, so it is stopped before labai is placed.
    foldTween_.Kill();
    if (labai) {
        labai->localPosition = cardpos;
        labai->SetActive(false);
    }
    ChangeColorAvatar(false);
    node().localPosition = position;
    if (VatPham) VatPham->node().localPosition = giftPos;
    PanelChatIndex = chatIndex;
    ListCards.clear();
    // This must follow BetPanel->Init and the seat's own placement, because it overwrites the
    // panel position on the own seat, and both positions for another player in client seat 0. It
    // reads IsMine() and ViTriClient, so these must be right before SetPos is called.
    ApplyScale(style_.ownBetPanel);
    CloneCardItems();
    // Read back from the node, since ApplyScale may have moved the seat. Seats far out shift the
    // win label toward the middle: x -560 gives 30, x 560 gives -30, and x -530 gives 0.
    const float x = node().localPosition.x;
    xtien = x <= -540 ? 30.0f : (x >= 540 ? -30.0f : 0.0f);
    UpdatePayMoneyOffset();
}

// Callers run FindPokerParts first; this method does not. It is repeatable, as it assigns fixed
// values and never scales what is already there.
void PokerPlayer::ApplyScale(engine::Vec3 ownBetPanel) {
    if (style_.ownCardsArea && CardsArea) CardsArea->localPosition = IsMine() ? *style_.ownCardsArea : kZero;
    if (IsMine()) {
        if (BetPanel) BetPanel->node().localPosition = ownBetPanel;
        for (engine::Node* holder : {ScaleAva, ScaleTT}) {
            if (!holder) continue;
            // Full scale is written back explicitly, because the same seat may have been drawn
            // smaller for another player before.
            holder->localScale = engine::Vec3::One();
            holder->localPosition = kZero;
        }
        return;
    }
    if (ScaleAva) {
        ScaleAva->localScale = style_.otherScaleAva;
        ScaleAva->localPosition = kOtherInfoOffset;
    }
    if (ScaleTT) {
        ScaleTT->localScale = style_.otherScaleTT;
        ScaleTT->localPosition = kOtherInfoOffset;
    }
    if (ViTriClient == 0) {
        // A watcher's bottom seat: the own seat's place, a little lower, holds another player.
        if (BetPanel) BetPanel->node().localPosition = style_.watcherBetPanel;
        node().localPosition = style_.watcherSeat;
    }
}

void PokerPlayer::CloneCardItems() {
    // The seat's full-size cards hang under the seat, drawn from depth 14 up.
    std::vector<int> depths;
    for (int i = 0; i < style_.cardViews; ++i) depths.push_back(14 + i);
    // With the default two views the depths are 14 and 15, so the second card is drawn over the
    // first. A style without ownCardsArea, or a seat without that node, hangs them under the seat.
    CloneCardViews(style_.ownCardsArea && CardsArea ? *CardsArea : node(), depths);
}

void PokerPlayer::CloneCardViews(engine::Node& parent, const std::vector<int>& depths) {
    // SetPos may run many times, but the views are made once and then reused.
    if (clonedcard) return;
    if (!core::ResourceLoad::CardItem) core::ResourceLoad::ThietLapResources();
    const engine::Node* templ = core::ResourceLoad::CardItem.get();
    if (!templ) {
        engine::log::Warn("poker: no card template; the seat shows no full-size cards");
        return;
    }
    // Set only after the template is found, so a seat that had none tries again at the next
    // SetPos. A copy without a CardScript is dropped, which leaves ListCardItems shorter than
    // depths; SetCards therefore checks its size.
    clonedcard = true;
    ListCardItems.clear();
    for (int depth : depths) {
        engine::Node* copy = core::Tool::Clone(*templ, parent, engine::Vec3::One(), kZero);
        auto* card = copy ? copy->GetComponent<table::CardScript>() : nullptr;
        if (!card) {
            engine::log::Error("poker: the card template carries no card");
            if (copy) copy->Destroy();
            continue;
        }
        card->ResetAll();
        card->ThietLapDepth(depth);
        copy->SetActive(false);
        ListCardItems.push_back(card);
    }
}

void PokerPlayer::SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) {
    // The records belong to whoever held the seat before the new data.
    ListCards.clear();
    BasePlayer::SetDataPlayer(uid, name, gold, bet, state, avatar, giftId);
}

void PokerPlayer::SetStatusPlayer(TrangThaiNguoiChoi state) {
    FindPokerParts();
    // The seat may have changed between own and other since the last layout, so sizes are applied
    // again, now with the bet panel position for play. States other than the two below leave the
    // avatar's colour as it was.
    ApplyScale(style_.ownBetPanelPlaying);
    if (state == TrangThaiNguoiChoi::DangChoi) ChangeColorAvatar(false);
    if (state == TrangThaiNguoiChoi::NgoiCho) ChangeColorAvatar(true);
    BasePlayer::SetStatusPlayer(state);
}

void PokerPlayer::ChangeColorAvatar(bool grey) {
    if (Avatar) Avatar->SetColor(grey ? kGrey : kWhite);
}

void PokerPlayer::SetNameWhite(const std::string& name) {
    if (!lblName) return;
    // Player names go through the formatter with the limit kNameLimit, while SetNameYellow writes
    // its text unchanged because a cut could break colour markup.
    table::parts::SetPlayerText(*lblName, core::ToolFormat::FormatNameInTable(name, kNameLimit));
    lblName->SetColor(kWhite);
}

void PokerPlayer::SetNameYellow(const std::string& text) {
    if (!lblName) return;
    lblName->SetText(text);
    lblName->SetColor(kYellow);
}

void PokerPlayer::ResetAll() {
    FindPokerParts();
    Active_PanelBet(false);
    ActiveEffect(false);
    Show(sprBoBai, false);
    HideWinMoney();
    StopFillTimer();
    // The avatar stays grey after a reset until SetPos or the status DangChoi makes it white.
    ChangeColorAvatar(true);
    foldTween_.Kill();
    Show(labai, false);
}

// ---- the two small hole cards

void PokerPlayer::Active2BackCards(bool visible) {
    FindPokerParts();
    if (labai) labai->localPosition = cardpos;
    for (ui::Sprite* card : {Bainho1, Bainho2})
        if (card) card->SetSpriteName("Back");
    ActiveBackCard1(visible);
    ActiveBackCard2(visible);
    for (ui::Sprite* card : {Bainho1, Bainho2})
        if (card) card->node().localScale = engine::Vec3::One();
}

// Despite handling one card's visibility, this resets both: it stops a fold, returns labai to
// cardpos and turns both sprites face down at x 0 and 20, undoing what Set2Cards did. The holder
// labai is shown or hidden together with the first card, whereas ActiveBackCard2 switches only its
// own sprite, so the first card has to be activated before the second.
void PokerPlayer::ActiveBackCard1(bool visible) {
    FindPokerParts();
    foldTween_.Kill();
    if (labai) labai->localPosition = cardpos;
    const std::pair<ui::Sprite*, float> cards[] = {{Bainho1, 0.0f}, {Bainho2, kSecondSmallCard}};
    for (const auto& [card, x] : cards) {
        if (!card) continue;
        card->node().localPosition = {x, 0, 0};
        card->SetSpriteName("Back");
        card->node().localScale = engine::Vec3::One();
    }
    Show(labai, visible);
    ShowSprite(Bainho1, visible);
}

void PokerPlayer::ActiveBackCard2(bool visible) {
    FindPokerParts();
    ShowSprite(Bainho2, visible);
}

// Active2BackCards(true) stops an earlier fold and puts the cards back at the start, so a repeated
// call begins afresh. With or without an engine the fold ends in HideBackCards, which hides the
// cards and returns labai to cardpos for the next hand. The mark sprBoBai stays on until ResetAll.
void PokerPlayer::Fold() {
    FindPokerParts();
    Show(sprBoBai, true);
    Active2BackCards(true);
    if (!labai) return;
    labai->localPosition = cardpos;
    if (!engine()) {  // nothing runs tweens: the cards are where the fold leaves them
        labai->localPosition = cardfold;
        HideBackCards();
        return;
    }
    foldTween_ =
        engine::Tween::MoveLocal(*labai, cardfold, kMoveSeconds).OnComplete([this] { HideBackCards(); });
    foldTween_.Bind(*this);
}

void PokerPlayer::Set2Cards(const std::vector<int32_t>& cards) {
    FindPokerParts();
    // Otherwise the completion of a running fold would turn the cards face down and hide them
    // during the show-down.
    foldTween_.Kill();
    Show(labai, true);
    const std::pair<ui::Sprite*, float> small[] = {{Bainho1, 0.0f}, {Bainho2, kSecondShownCard}};
    for (size_t i = 0; i < 2; ++i) {
        ui::Sprite* card = small[i].first;
        if (!card) continue;
        card->node().localScale = engine::Vec3::One();
        // With fewer than two cards, the remaining sprite keeps its current picture but is still
        // shown and moved.
        if (i < cards.size())
            card->SetSpriteName(core::Class_LaBai(GameId, cards[i], static_cast<int>(i)).SpriteName());
        card->node().SetActive(true);
        // With vitrishowbai.x at 40 the cards end at 40 and 70; at -70 they end at -70 and -40, so
        // the second is to the right on both sides of the table.
        const engine::Vec3 to{vitrishowbai.x + small[i].second, vitrishowbai.y, vitrishowbai.z};
        if (engine())
            engine::Tween::MoveLocal(card->node(), to, kMoveSeconds);
        else
            card->node().localPosition = to;
    }
}

// ---- full-size cards

void PokerPlayer::SetCards(const std::vector<int32_t>& cards, int /*flag*/) {
    // Hiding all views first means a shorter hand leaves no card of the previous one visible.
    ClearCards();
    const bool mine = IsMine();
    const float scale = mine ? kOwnCardScale : kOtherCardScale;
    const float step = mine ? kOwnCardStep : kOtherCardStep;
    float x = vitribaidautien.x;
    for (size_t i = 0; i < cards.size(); ++i) {
        core::Class_LaBai record(GameId, cards[i], static_cast<int>(i));
        ListCards.push_back(record);
        // The views are a fixed number per seat. With two views, a third card logs one warning and
        // ends the loop, so later cards are not drawn.
        if (i >= ListCardItems.size()) {
            engine::log::Warn("poker: {} cards for a seat with {} card views", cards.size(),
                              ListCardItems.size());
            break;
        }
        table::CardScript* view = ListCardItems[i];
        view->ResetAll();
        view->node().SetActive(true);
        const engine::Vec3 at{x, vitribaidautien.y, 0};
        view->node().localPosition = at;
        view->node().localScale = {scale, scale, 1};
        // The world position is taken after the local one is set, so it is that of the card's new
        // place.
        view->SetCard(record.SpriteName(), true, nullptr, view->node().WorldPosition());
        x += step;
    }
}

// The views are hidden and kept, because CloneCardViews will not make them a second time.
void PokerPlayer::ClearCards() {
    for (table::CardScript* view : ListCardItems) view->node().SetActive(false);
    ListCards.clear();
}

// ---- bets

void PokerPlayer::SetBetPanel(int64_t amount) {
    FindPokerParts();
    if (BetPanel) BetPanel->SetBet(amount);
}

void PokerPlayer::Active_PanelBet(bool visible) {
    FindPokerParts();
    if (BetPanel) BetPanel->Active(visible);
}

// Only the panel is reset; mBetRound and sumBet have resets of their own.
void PokerPlayer::ResetBet() {
    FindPokerParts();
    if (BetPanel) BetPanel->Reset();
}

void PokerPlayer::OnEnd() {
    Active_PanelBet(false);
    ResetBet();
}

void PokerPlayer::ClickMuaVaoNX() {
    auto* screen = table::GameScreenPort::Current();
    if (!screen) return;
    table::BackGroundBoard* board = screen->BackGround();
    const auto& config = core::SaveData::GetInstance().clientConfig;
    // The style's member pointer picks which game's factors apply. The pointer is null when there
    // is no client configuration at all, and the optional is empty when this game has no entry;
    // both cases use default factors, and the popup still opens.
    const std::optional<core::PokerConfig>* own = config ? &((*config).*style_.buyInFactors) : nullptr;
    const core::PokerConfig factors = own && *own ? **own : core::PokerConfig{};
    if (!own || !*own) engine::log::Warn("poker: no configuration of this game; the buy-in factors are 0");
    // The popup needs the server's seat number, so the client position is converted.
    screen->LoadPopupBuyAndSit(board ? board->Bet : 0, factors.HeSoMuaVaoToiThieu, factors.HeSoMuaVaoToiDa,
                               SeverPosByClientPos(ViTriClient));
}

// ---- effects

void PokerPlayer::ActiveEffect(bool visible) {
    Show(quanlyHieuUng, visible);
}

void PokerPlayer::SetTextWinMoney(int64_t amount, const engine::Color& color) {
    FindPokerParts();
    if (!lblWinMoney) return;
    // Zero or a loss empties the label, so only a gain is written, with a plus sign. Making it
    // visible is left to ActiveWinMoney.
    lblWinMoney->SetText(amount <= 0 ? std::string{}
                                     : core::ToolFormat::SetTextFontBitmap(
                                           "+" + core::ToolFormat::Format_MoneyKMB(amount), color));
}

void PokerPlayer::ActiveWinMoney() {
    FindPokerParts();
    if (!lblWinMoney) return;
    // The previous run must be stopped, or its completion would hide the label in the middle of
    // the new one.
    for (auto& t : winMoneyTweens_) t.Kill();
    winMoneyTweens_.clear();
    engine::Node& label = lblWinMoney->node();
    label.SetActive(true);
    label.localPosition = {xtien, kWinMoneyFrom, 0};
    label.localScale = {0, 0, 0};
    lblWinMoney->SetAlpha(1);
    if (!engine()) return;
    // The label rises from -65 to 115 while growing from nothing during the first second, stands
    // still until second 3, then fades and is hidden at second 4.
    winMoneyTweens_.push_back(engine::Tween::MoveLocal(label, {xtien, kWinMoneyTo, 0}, kWinMoneyRise));
    winMoneyTweens_.push_back(engine::Tween::Scale(label, engine::Vec3::One(), kWinMoneyRise));
    winMoneyTweens_.push_back(engine::Tween::Alpha(label, 0, kWinMoneyFade)
                                  .From(1.0f)
                                  .SetDelay(kWinMoneyFadeDelay)
                                  .OnComplete([this] { HideWinMoney(); })
                                  .Bind(*this));
}

// Besides ending the fade, this is called by SetPos and ResetAll while the animation may still be
// running, so the tweens are stopped as well.
void PokerPlayer::HideWinMoney() {
    for (auto& t : winMoneyTweens_) t.Kill();
    winMoneyTweens_.clear();
    if (lblWinMoney) lblWinMoney->node().SetActive(false);
}

}  // namespace poker
