/*
 * Draws one seat of a three-card table: its place, small back cards, full card views, bets, win
 * money, points and round result. SetPos lays the seat out and clones the card views, SetCards
 * gives those views their faces, and the opening methods turn them over. ListCards holds the
 * records of the current hand and ListCardItems the views, which are filled separately and can
 * differ in length. The seat's parts are looked up by name once, and a seat lacking some of them
 * still works with the rest. The player's own seat has its own scales and positions, so many steps
 * branch on IsMine.
 */
#include "games/threecard/ThreeCardPlayer.h"

#include <cctype>
#include <cstdint>
#include <limits>

#include "core/app/InfoMain.h"
#include "core/app/ResourceLoad.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/threecard/ThreeCardController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "table/BaseTable.h"
#include "table/CardScript.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/effects/BetPanel.h"

namespace threecard {

using table::parts::Show;
using table::parts::ShowPart;
using ui::Localization;

const engine::Color ThreeCardPlayer::kWhite{1, 1, 1, 1};
const engine::Color ThreeCardPlayer::kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color ThreeCardPlayer::kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const engine::Color ThreeCardPlayer::kRed{1, 0, 0, 1};
const engine::Color ThreeCardPlayer::kGreen{0, 1, 0, 1};
const engine::Color ThreeCardPlayer::kBlack{0, 0, 0, 1};

namespace {

void SetText(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetColor(ui::Label* label, const engine::Color& color) {
    if (label) label->SetColor(color);
}

void SetPlateWidth(ui::Sprite* plate, float width) {
    if (plate) plate->node().size.x = width;
}

void SetDepth(engine::Component* part, int depth) {
    if (part) part->node().depth = depth;
}

}  // namespace

std::unique_ptr<engine::Component> ThreeCardPlayer::Clone() const {
    return std::unique_ptr<engine::Component>(new ThreeCardPlayer(*this));
}

// The button's handlers are cleared before the new one is added, so a click runs only the
// three-card request and not whatever was attached earlier.
void ThreeCardPlayer::Awake() {
    BasePlayer::Awake();
    FindSeatParts();
    // An empty three-card seat is taken where the server finds room, with no buy-in.
    if (auto* sit = goNgoiXuong ? goNgoiXuong->GetComponent<ui::Button>() : nullptr) {
        sit->onClick.Clear();
        sit->onClick.Add([this] { ClickNgoiXuong3Cay(); });
    }
}

// Runs its lookups once per seat, because the flag is set before the first search; a part that is
// absent then stays null and is not searched for again. Methods that can be reached before Awake
// call this first, which costs nothing once the flag is set.
void ThreeCardPlayer::FindSeatParts() {
    if (seatPartsFound_) return;
    seatPartsFound_ = true;
    const engine::Node& n = node();
    using table::parts::Find;
    ScaleAva = n.FindDeep("ScaleAva");
    ScaleTT = n.FindDeep("ScaleTT");
    if (engine::Node* panel = n.FindDeep("BetPanel")) {
        // A cloned seat's bet panel does not find its own parts: the seat binds its label and plate.
        BetPanel = panel->GetComponent<table::BetPanel>();
        if (!BetPanel) BetPanel = &panel->AddComponent<table::BetPanel>();
        if (!BetPanel->lblBet) BetPanel->lblBet = Find<ui::Label>(*panel, "lblBet");
        if (!BetPanel->nenBet) BetPanel->nenBet = Find<ui::Sprite>(*panel, "nenBet");
    }
    labai = n.FindDeep("labai");
    Bainho1 = Find<ui::Sprite>(n, "Bainho1");
    Bainho2 = Find<ui::Sprite>(n, "Bainho2");
    Bainho3 = Find<ui::Sprite>(n, "Bainho3");
    paneltien = n.FindDeep("paneltien");
    goGopGa = n.FindDeep("goGopGa");
    lblDiem = Find<ui::Label>(n, "lblDiem");
    nendiem = Find<ui::Sprite>(n, "nendiem");
    lblWinMoney = Find<ui::Label>(n, "lblWinMoney");
    nendiemde = Find<ui::Sprite>(n, "nendiemde");
    sprDe = n.FindDeep("sprDe");
    lblHesode = Find<ui::Label>(n, "lblHesode");
    lblkieuKQ = Find<ui::Label>(n, "lblkieuKQ");
    lbldiemde = Find<ui::Label>(n, "lbldiemde");
    SpineDeThua = Find<core::SkeletonAnimation>(n, "SpineDeThua");
    SpineDeThang = Find<core::SkeletonAnimation>(n, "SpineDeThang");
    SpineDeAtRo = Find<core::SkeletonAnimation>(n, "SpineDeAtRo");
}

// Shifts the win text of a seat near either edge back towards the middle: a seat at x -600 gives
// 30, one at 600 gives -30, and one at 200 gives 0. The limits themselves, -540 and 540, count as
// the edge.
float ThreeCardPlayer::WinMoneyOffset(float x) {
    if (x <= -540) return 30;
    if (x >= 540) return -30;
    return 0;
}

// ---- set-up and status

void ThreeCardPlayer::SetPos(engine::Vec3 position, engine::Vec3 betPanelPos, int betPanelSide,
                             engine::Vec3 cardPos, engine::Vec3 giftPos, int chatIndex,
                             engine::Vec3 firstCardPos) {
    // The parts must be known before anything below, since each step skips a part that is null and
    // would leave it unplaced.
    FindSeatParts();
    cardpos = cardPos;
    vitrilabaidau = firstCardPos;
    if (BetPanel) {
        BetPanel->Init(betPanelPos, betPanelSide);
        BetPanel->Active(false);
    }
    if (labai) {
        // A tween still running on the small cards would go on moving them away from the position
        // set next.
        if (auto* e = engine()) e->tweens().KillTweensOf(*labai);
        labai->localPosition = cardpos;
        labai->SetActive(false);
    }
    if (Avatar) Avatar->SetColor(kWhite);
    node().localPosition = position;
    if (VatPham) VatPham->node().localPosition = giftPos;
    if (goGopGa) {
        // The chicken marker mirrors the gift across the seat: a gift at x 60 puts it at x -60, at
        // the same height.
        goGopGa->localPosition = {-giftPos.x, giftPos.y, 0};
        goGopGa->SetActive(false);
    }
    PanelChatIndex = chatIndex;
    ListCards.clear();
    SetDepth(lblDiem, kLabelDepth);
    SetDepth(nendiem, kPlateDepth);
    if (lblDiem) lblDiem->node().localPosition = vitrilabaidau + engine::Vec3{30, -30, 0};
    // Comes after the seat's and the bet panel's positions are set, because it overrides them: the
    // own seat gets a fixed bet panel place, and a watcher's bottom seat gets both a fixed panel
    // and a fixed seat position.
    ApplyOwnOrOtherLayout();
    // The own cards have a fixed area; for the other seats the area is at the origin and the cards
    // are spread from vitrilabaidau in SetCards.
    if (CardsArea) CardsArea->localPosition = IsMine() ? kOwnCardsArea : engine::Vec3{};
    if (paneltien) {
        if (ViTriClient == 3) paneltien->localPosition = {25, 0, 0};
        if (ViTriClient == 6) paneltien->localPosition = {-25, 0, 0};
    }
    ShowPart(lblDiem, false);
    Show(iconOwner, false);
    CloneCards();
    // Read from the node and not from the position argument, because the layout step above may
    // have moved the seat.
    xtien = WinMoneyOffset(node().localPosition.x);
    UpdatePayMoneyOffset();
}

// Called from both SetPos and SetStatusPlayer, so a seat that changes between own and other gets
// the right scales without being placed again. The own branch puts back full scale and zero
// offset, which undoes what the other branch left on the two holders.
void ThreeCardPlayer::ApplyOwnOrOtherLayout() {
    if (IsMine()) {
        if (BetPanel) BetPanel->node().localPosition = kOwnBetPanel;
        for (engine::Node* holder : {ScaleAva, ScaleTT}) {
            if (!holder) continue;
            holder->localScale = engine::Vec3::One();
            holder->localPosition = {};
        }
        return;
    }
    if (ScaleAva) {
        ScaleAva->localScale = kOtherScaleAva;
        ScaleAva->localPosition = kOtherInfoOffset;
    }
    if (ScaleTT) {
        ScaleTT->localScale = kOtherScaleTT;
        ScaleTT->localPosition = kOtherInfoOffset;
    }
    // The bottom seat of a watcher holds another player, drawn a little lower.
    if (ViTriClient == 0) {
        if (BetPanel) BetPanel->node().localPosition = kWatcherBetPanel;
        node().localPosition = kWatcherSeat;
    }
}

// Makes the seat's card views once, however often SetPos runs. With no template or no card area it
// returns before setting the flag, so a later SetPos tries again; a template that carries no card
// component is not retried, because the flag is already set by then.
void ThreeCardPlayer::CloneCards() {
    if (clonedcard) return;
    const engine::Node* templ = core::ResourceLoad::CardItem.get();
    if (!templ || !CardsArea) {
        engine::log::Warn("threecard: no card template or no card area; the seat shows no cards");
        return;
    }
    clonedcard = true;
    for (int i = 0; i < kCards; ++i) {
        engine::Node* copy = core::Tool::Clone(*templ, *CardsArea, engine::Vec3::One(), {});
        auto* card = copy ? copy->GetComponent<table::CardScript>() : nullptr;
        if (!card) {
            engine::log::Error("threecard: the card template carries no card; the seat shows no cards");
            if (copy) copy->Destroy();
            break;
        }
        card->ResetAll();
        // A touch on a card view runs the click action the deal gives it.
        if (!copy->GetComponent<ui::Button>()) {
            // The handler holds a weak kind of reference and asks it for the card at each tap, so
            // a tap after the card is gone does nothing.
            engine::Ref<table::CardScript> tapped(card);
            copy->AddComponent<ui::Button>().onClick.Add([tapped] {
                if (table::CardScript* c = tapped.Get()) c->OnClick();
            });
        }
        // A new view stays hidden until a later step, such as OpenCards, switches it on.
        copy->SetActive(false);
        ListCardItems.push_back(card);
    }
}

// The previous player's card records are dropped before the base fills in the new one. The chicken
// marker is switched off only for the GBaCay game.
void ThreeCardPlayer::SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                    TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) {
    FindSeatParts();
    ListCards.clear();
    BasePlayer::SetDataPlayer(uid, name, gold, bet, state, avatar, giftId);
    if (GameId == core::EnumGameId::GBaCay) ActiveChicken(false);
}

// A playing seat's avatar is white and a waiting one's grey; any other state leaves the tint as it
// was.
void ThreeCardPlayer::SetStatusPlayer(TrangThaiNguoiChoi state) {
    FindSeatParts();
    ApplyOwnOrOtherLayout();
    if (Avatar) {
        if (state == TrangThaiNguoiChoi::DangChoi) Avatar->SetColor(kWhite);
        if (state == TrangThaiNguoiChoi::NgoiCho) Avatar->SetColor(kGrey);
    }
    BasePlayer::SetStatusPlayer(state);
}

// Hides the seat's round parts and forgets the card records, but leaves the card views as they
// stand; ClearCard is the one that hides those.
void ThreeCardPlayer::ResetAll() {
    FindSeatParts();
    if (BetPanel) BetPanel->node().SetActive(false);
    Show(labai, false);
    ShowPart(lblDiem, false);
    Show(sprDe, false);
    ShowPart(lbldiemde, false);
    Show(goGopGa, false);
    if (Avatar) Avatar->SetColor(kWhite);
    ListCards.clear();
}

void ThreeCardPlayer::ActiveOwner(bool on) {
    Show(iconOwner, on);
}

void ThreeCardPlayer::ActiveChicken(bool on) {
    Show(goGopGa, on);
}

void ThreeCardPlayer::ClickNgoiXuong3Cay() {
    net::SendToServer::ChonViTriNgoi(0, -1);
}

// Turns a client seat into a server seat by adding the player's own server seat and wrapping round
// once: with own seat 7, client seat 4 and nine seats, 11 becomes 2. One subtraction is enough
// while both numbers are below the seat count. With no table the sum is returned unwrapped, and
// before the player has ever sat the client seat is returned as it is.
int ThreeCardPlayer::GetViTri() const {
    if (!core::InfoMain::DaTungNgoi) return ViTriClient;
    const table::BaseTable* table = Table();
    const int seats = table ? table->MaxPlayer : 0;
    int seat = core::InfoMain::ViTriServer + ViTriClient;
    if (seats > 0 && seat >= seats) seat -= seats;
    return seat;
}

// ---- cards

bool ThreeCardPlayer::CardOpen(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= ListCardItems.size()) return false;
    return ListCardItems[static_cast<size_t>(index)]->Opened;
}

// Stores a record for every card and dresses the views that exist. In mode 1 the cards end face
// up: one already open is set again without a flip, one showing its back is flipped, and any other
// is simply placed open. Every other mode sets the face but keeps the card closed, to be opened
// later.
void ThreeCardPlayer::SetCards(const std::vector<int32_t>& cards, int mode) {
    ListCards.clear();
    const bool mine = IsMine();
    for (size_t i = 0; i < cards.size(); ++i) {
        const core::Class_LaBai record(GameId, cards[i], static_cast<int32_t>(i));
        ListCards.push_back(record);
        if (i >= ListCardItems.size()) {
            engine::log::Warn("threecard: seat {} has {} card views for {} cards; the rest is not shown", Uid,
                              ListCardItems.size(), cards.size());
            // The record has already been stored, so ListCards stays complete even where no view
            // can show the card.
            continue;
        }
        table::CardScript& card = *ListCardItems[i];
        // Both facts are read before ResetAll, since the choice below depends on how the view
        // looked before the reset.
        const bool wasOpen = card.Opened;
        const bool showedBack = card.Background && card.Background->SpriteName() == "Back";
        card.ResetAll();
        const float scale = mine ? kOwnCardScale : kOtherCardScale;
        card.node().localScale = {scale, scale, scale};
        card.currentScale = card.node().localScale;
        const std::string face = record.SpriteName();
        if (mode != 1) {
            card.SetCard(face, false, nullptr, card.node().WorldPosition());
        } else if (wasOpen) {
            card.SetCard(face, true, nullptr, card.node().WorldPosition());
        } else if (showedBack) {
            // The card is first set closed with its new face and then opened. The second argument
            // grows with the index, 0, 1 and 2 times kFlipStep, so the cards are turned one after
            // another.
            card.SetCard(face, false, nullptr, card.node().WorldPosition());
            card.OpenCard(static_cast<float>(kFlip), static_cast<float>(kFlipStep * static_cast<double>(i)));
        } else {
            card.SetCard(face, true, nullptr, card.node().WorldPosition());
        }
        // Three cards get depths 9, 10 and 11, so each later card lies over the one before it
        // where they overlap.
        card.ThietLapDepth(static_cast<int>(i) + 9);
        const float step = kCardStep * static_cast<float>(i);
        // The own hand starts at x -115 inside its card area, and another seat's hand starts at
        // vitrilabaidau; both advance by kCardStep per card.
        card.node().localPosition =
            mine ? engine::Vec3{-115 + step, 5, 0} : vitrilabaidau + engine::Vec3{step, 0, 0};
        card.node().localRotation = 0;
    }
}

// Switches every view on, including the already open ones, but flips only those still closed, so
// repeated calls do not flip an open card again.
void ThreeCardPlayer::OpenCards() {
    for (size_t i = 0; i < ListCardItems.size(); ++i) {
        table::CardScript& card = *ListCardItems[i];
        card.node().SetActive(true);
        if (!card.Opened)
            card.OpenCard(static_cast<float>(kFlip), static_cast<float>(kFlipStep * static_cast<double>(i)));
    }
}

// Opens one card at the player's touch and, once all kCards views report open, tells the server
// that the hand is turned. An index out of range or an open card is ignored, so tapping the last
// card again does not repeat the message from here. On a table that is no ThreeCardController the
// message is sent directly.
void ThreeCardPlayer::onSelectCards(int index) {
    if (index < 0 || static_cast<size_t>(index) >= ListCardItems.size()) return;
    table::CardScript& card = *ListCardItems[static_cast<size_t>(index)];
    if (card.Opened) return;
    card.OpenCard(static_cast<float>(kFlip), static_cast<float>(kFlipStep));
    for (int i = 0; i < kCards; ++i)
        if (!CardOpen(i)) return;
    // The table sends the turn once a round, however many ways ask for it.
    if (auto* table = dynamic_cast<ThreeCardController*>(Table()))
        table->GuiLatBai();
    else
        net::SendToServer::LatBai();
}

// Unlike the methods for the second and third card, this one also places and switches the holder
// labai, so it decides whether the holder is active.
void ThreeCardPlayer::ActiveBackCard1(bool on) {
    if (labai) labai->localPosition = cardpos;
    if (Bainho1) {
        Bainho1->SetSpriteName("Back");
        Bainho1->node().localScale = engine::Vec3::One();
    }
    Show(labai, on);
    ShowPart(Bainho1, on);
}

void ThreeCardPlayer::ActiveBackCard2(bool on) {
    ShowPart(Bainho2, on);
}

void ThreeCardPlayer::ActiveBackCard3(bool on) {
    ShowPart(Bainho3, on);
}

// The running tween is stopped before the holder goes home, or it would pull the small cards away
// again. All three get the back sprite first, so none appears with an old face.
void ThreeCardPlayer::ActiveBackCards(bool on) {
    if (labai) {
        if (auto* e = engine()) e->tweens().KillTweensOf(*labai);
        labai->localPosition = cardpos;
    }
    for (ui::Sprite* small : {Bainho1, Bainho2, Bainho3})
        if (small) small->SetSpriteName("Back");
    ActiveBackCard1(on);
    ActiveBackCard2(on);
    ActiveBackCard3(on);
    for (ui::Sprite* small : {Bainho1, Bainho2})
        if (small) small->node().localScale = engine::Vec3::One();
}

// Routines are stopped first so that a flip still in progress cannot change the card after it has
// been turned back and hidden.
void ThreeCardPlayer::ClearCard() {
    for (table::CardScript* card : ListCardItems) {
        card->StopAllRoutines();
        card->SetCard("Back", false, nullptr, card->node().WorldPosition());
        card->node().SetActive(false);
    }
    ListCards.clear();
}

// Brings the banker's hand to the middle of the screen, face up. Routines and tweens on each card
// are stopped first so an unfinished deal or flip does not fight the new movement. The views must
// already have their faces from SetCards, because only the stored sprite name is shown here.
void ThreeCardPlayer::ShowOwnerCards() {
    for (size_t i = 0; i < ListCardItems.size(); ++i) {
        table::CardScript& card = *ListCardItems[i];
        card.StopAllRoutines();
        if (auto* e = engine()) e->tweens().KillTweensOf(card.node());
        card.node().SetActive(true);
        card.Opened = true;
        if (card.Background) card.Background->SetSpriteName(card.BackgroundSpriteName);
        card.node().localScale = {1.2f, 1.2f, 1.2f};
        card.currentScale = card.node().localScale;
        // The cards are spread around the centre in world units: indexes 0, 1 and 2 give -0.25, 0
        // and 0.25, which are then scaled to canvas units.
        const float x = 0.25f * (static_cast<float>(i) - 1);
        engine::Tween::MoveWorld(card.node(), engine::Vec3{x, 0.1f, 0} * engine::kCanvasUnitsPerWorldUnit,
                                 kFlip)
            .Bind(card);
        card.ThietLapDepth(static_cast<int>(i) + 5);
    }
    PointStyle(lblDiem, kYellow, nendiem, "bang-diem-to", kRed);
    SetPlateWidth(nendiem, kBankerPlateWidth);
    if (nendiem) nendiem->node().localPosition = {};
    const engine::Vec3 labels = engine::Vec3{0, -0.02f, 0} * engine::kCanvasUnitsPerWorldUnit;
    for (ui::Label* label : {lblDiem, lbldiemde})
        if (label) engine::Tween::MoveWorld(label->node(), labels, kFlip).Bind(*this);
    if (sprDe)
        engine::Tween::MoveWorld(*sprDe, engine::Vec3{0, -0.1f, 0} * engine::kCanvasUnitsPerWorldUnit, kFlip)
            .Bind(*this);
}

// ---- bets and money

void ThreeCardPlayer::addBetRound(int64_t amount) {
    mBetRound += amount;
    sumBet += amount;
}

void ThreeCardPlayer::SetBetPanel(int64_t amount) {
    if (BetPanel) BetPanel->SetBet(amount);
}

void ThreeCardPlayer::ActiveBetPanel(bool on) {
    if (BetPanel) BetPanel->Active(on);
}

// Switches the panel's node directly, while ActiveBetPanel goes through the panel's own Active
// method.
void ThreeCardPlayer::ActivePanelBet(bool on) {
    if (BetPanel) BetPanel->node().SetActive(on);
}

void ThreeCardPlayer::ResetBetChip() {
    if (BetPanel) BetPanel->Reset();
}

void ThreeCardPlayer::OnEnd() {
    ActivePanelBet(false);
    ResetBetChip();
}

// Shows a gain or loss that rises, grows and then fades out. Zero takes the minus branch, together
// with the losses. A chicken amount gets a localized prefix, and a chicken gain is green instead
// of yellow.
void ThreeCardPlayer::SetActiveWinMoney(int64_t amount, bool chicken) {
    FindSeatParts();
    if (!lblWinMoney) return;
    Show(paneltien, true);
    engine::Node& label = lblWinMoney->node();
    label.SetActive(true);
    const std::string prefix = chicken ? Localization::Get("boolChicken") : std::string{};
    if (amount <= 0) {
        // The magnitude of the most negative amount does not fit: it shows as the largest one.
        const int64_t magnitude =
            amount == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -amount;
        lblWinMoney->SetText(prefix + core::ToolFormat::SetTextFontBitmap(
                                          "-" + core::ToolFormat::Format_MoneyKMB(magnitude), kBlack));
    } else {
        lblWinMoney->SetText(
            prefix + core::ToolFormat::SetTextFontBitmap("+" + core::ToolFormat::Format_MoneyKMB(amount),
                                                         chicken ? kGreen : kYellow));
    }
    // The last run's tweens are killed before the label is put back to its start. Otherwise the
    // old fade could finish during the new run and its completion would hide the new amount.
    for (auto& t : winMoneyTweens_) t.Kill();
    winMoneyTweens_.clear();
    label.localPosition = {xtien, kWinMoneyFrom, 0};
    label.localScale = {0, 0, 0};
    // The previous fade left the label transparent, so full opacity has to be restored before it
    // rises again.
    lblWinMoney->SetAlpha(1);
    if (!engine()) return;
    winMoneyTweens_.push_back(
        engine::Tween::MoveLocal(label, {xtien, kWinMoneyTo, 0}, kWinMoneyRise).Bind(*this));
    winMoneyTweens_.push_back(engine::Tween::Scale(label, engine::Vec3::One(), kWinMoneyRise).Bind(*this));
    winMoneyTweens_.push_back(engine::Tween::Alpha(label, 0, kWinMoneyFade)
                                  .SetDelay(kWinMoneyFadeDelay)
                                  .OnComplete([this] { HideWinMoney(); })
                                  .Bind(*this));
}

void ThreeCardPlayer::HideWinMoney() {
    if (lblWinMoney) lblWinMoney->node().SetActive(false);
}

// ---- points and result

std::string ThreeCardPlayer::StringDiem(int32_t point) {
    return Localization::Format(Localization::Get("Diem"), point);
}

// Kinds 11 and 0 have names of their own; every other kind is worded as a number of points, so 7
// reads like an ordinary 7-point hand.
std::string ThreeCardPlayer::ParseKieuBaiCao(int32_t kind) {
    if (kind == 11) return "Ba Tiên";
    if (kind == 0) return "Bù";
    return StringDiem(kind);
}

// Without an engine no tween can run, so the label jumps straight to its target and ends in the
// same place.
void ThreeCardPlayer::MoveLabel(ui::Label* label, engine::Vec3 to) {
    if (!label) return;
    if (!engine()) {
        label->node().localPosition = to;
        return;
    }
    engine::Tween::MoveLocal(label->node(), to, kLabelMove).Bind(*this);
}

// When no lower colour is passed, the label keeps the gradient bottom of an earlier call, so two
// styles used in turn on one label can mix.
void ThreeCardPlayer::PointStyle(ui::Label* label, const engine::Color& color, ui::Sprite* plate,
                                 const char* plateSprite, std::optional<engine::Color> lower) {
    SetColor(label, color);
    if (label && lower) label->SetGradientBottom(*lower);
    if (plate) plate->SetSpriteName(plateSprite);
}

// A point of -1 means there is nothing to show and hides the label. Points below 10 are white on
// the dark plate; 10 and above are yellow with a red lower edge on the other plate.
void ThreeCardPlayer::ShowPoint(int32_t point) {
    FindSeatParts();
    SetDepth(lblDiem, kLabelDepth);
    SetDepth(nendiem, kPlateDepth);
    MoveLabel(lblDiem, vitrilabaidau + engine::Vec3{25, -35, 0});
    if (point == -1) {
        ShowPart(lblDiem, false);
        return;
    }
    SetText(lblDiem, StringDiem(point));
    if (point < 10)
        PointStyle(lblDiem, kWhite, nendiem, "nendiem-den", kGrey);
    else
        PointStyle(lblDiem, kYellow, nendiem, "nen-diem-x235", kRed);
    ShowPart(lblDiem, true);
    SetPlateWidth(nendiem, kPlateWidth);
}

// Differs from ShowPoint in using one style for every point and in writing the same text to
// lblkieuKQ, whose visibility it leaves alone.
void ThreeCardPlayer::SetPoint(int32_t point) {
    FindSeatParts();
    SetDepth(lblDiem, kLabelDepth);
    if (point == -1) {
        ShowPart(lblDiem, false);
        return;
    }
    SetText(lblDiem, StringDiem(point));
    SetText(lblkieuKQ, StringDiem(point));
    PointStyle(lblDiem, kWhite, nendiem, "nendiembanker", kGreen);
    SetColor(lblkieuKQ, kWhite);
    if (lblkieuKQ) lblkieuKQ->SetEffectColor(kBlack);
    ShowPart(lblDiem, true);
    SetPlateWidth(nendiem, kPlateWidth);
    MoveLabel(lblDiem, vitrilabaidau + engine::Vec3{25, -35, 0});
}

// Appends to the text the label already has, so the points must be written first and this called
// once per text: a multiplier of 3 adds " (x3)". A multiplier below 1 adds nothing and only turns
// the label white.
void ThreeCardPlayer::SetDiemCoHeSo(int32_t multiplier) {
    if (!lblDiem) return;
    if (multiplier < 1) {
        lblDiem->SetColor(kWhite);
        return;
    }
    lblDiem->SetText(lblDiem->Text() + " (x" + std::to_string(multiplier) + ")");
}

// Kinds below 9 are white on the dark plate, while 9 and above, including the named kind 11, are
// black on the yellow one. The text effect is removed even when -1 hides the label.
void ThreeCardPlayer::SetKieuBaiBaiCao(int32_t kind) {
    FindSeatParts();
    if (lblDiem) lblDiem->SetEffect(ui::TextEffect::None);
    if (kind == -1) {
        ShowPart(lblDiem, false);
        return;
    }
    SetText(lblDiem, ParseKieuBaiCao(kind));
    if (kind < 9)
        PointStyle(lblDiem, kWhite, nendiem, "nendiemdenksao");
    else
        PointStyle(lblDiem, kBlack, nendiem, "nendiemvangksao");
    ShowPart(lblDiem, true);
}

// Blanks the texts as well as hiding the parts, so a result must write its text again before
// showing a label.
void ThreeCardPlayer::ClearResult() {
    ShowPart(lblDiem, false);
    SetText(lblDiem, "");
    Show(sprDe, false);
    ShowPart(lbldiemde, false);
    SetText(lblHesode, "");
    for (core::SkeletonAnimation* animation : {SpineDeThua, SpineDeThang, SpineDeAtRo})
        ShowPart(animation, false);
}

// Side 2 moves the effect to x -50, side 1 to x 50, and any other value centres it. The label
// follows the same x but sits 10 units lower, at 27 against 37.
void ThreeCardPlayer::PlaceResultEffect(core::SkeletonAnimation* animation, engine::Vec3 scale,
                                        ui::Label* label, int side) {
    float x = 0;
    if (side == 2) x = -50;
    if (side == 1) x = 50;
    if (animation) {
        animation->node().localScale = scale;
        animation->node().localPosition = {x, 37, 0};
    }
    if (label) label->node().localPosition = {x, 27, 0};
}

// Shows how the seat ended the round. The previous result is cleared, the labels are sent to their
// places, and the kind then picks either the plain point label or a special display with
// animation, multiplier and title. A point of -1 hides the point label and skips all of that,
// though the own seat's placement at the end still runs.
void ThreeCardPlayer::SetResult(int32_t point, KQBaCay kind, int32_t multiplier, int side) {
    FindSeatParts();
    SetDepth(lblDiem, kLabelDepth);
    // The banker is recognised by the owner icon being shown, so ActiveOwner has to be called
    // before the result arrives.
    const bool banker = iconOwner && iconOwner->ActiveSelf();
    if (point == -1) {
        ShowPart(lblDiem, false);
    } else {
        ClearResult();
        SetText(lbldiemde, StringDiem(point));
        const engine::Vec3 at = vitrilabaidau + engine::Vec3{25, -35, 0};
        MoveLabel(lblDiem, at);
        MoveLabel(lbldiemde, at);
        if (sprDe) {
            if (engine())
                engine::Tween::MoveLocal(*sprDe, {0, -69, 0}, kLabelMove).Bind(*this);
            else
                sprDe->localPosition = {0, -69, 0};
        }
        if (lblHesode) lblHesode->node().localPosition = {0, 120, 0};
        if (lblkieuKQ) lblkieuKQ->SetGradientBottom(kWhite);

        // A losing multiplier is expected to be zero or negative: -3 becomes "-x3". Widening to 64
        // bits before negating keeps the smallest 32-bit value from overflowing.
        const std::string lose = "-x" + std::to_string(-static_cast<int64_t>(multiplier));
        const std::string win = "x" + std::to_string(multiplier);
        // Does the work shared by the special kinds: it swaps lblDiem for lbldiemde, plays the
        // looping animation and fills the multiplier and title. A null hesodeColor leaves the
        // multiplier text without bitmap-font markup. Point style 0 is the losing look, 1 the
        // winning look, and any other value hides the points altogether.
        auto special = [&](core::SkeletonAnimation* animation, engine::Vec3 scale, const std::string& hesode,
                           const engine::Color* hesodeColor, const std::string& kindText,
                           const engine::Color& kindColor, int pointStyle) {
            Show(sprDe, true);
            PlaceResultEffect(animation, scale, lblkieuKQ, side);
            ShowPart(animation, true);
            if (animation) animation->Play("animation", true);
            ShowPart(lblDiem, false);
            SetText(lblHesode,
                    hesodeColor ? core::ToolFormat::SetTextFontBitmap(hesode, *hesodeColor) : hesode);
            SetText(lblkieuKQ, kindText);
            SetColor(lblkieuKQ, kindColor);
            ShowPart(lblkieuKQ, true);
            if (pointStyle == 0) {  // lose
                SetColor(lbldiemde, kWhite);
                if (lbldiemde) lbldiemde->SetGradientBottom(kGrey);
                if (nendiemde) nendiemde->SetSpriteName("nendiem-den");
                ShowPart(lbldiemde, true);
            } else if (pointStyle == 1) {  // win
                SetColor(lbldiemde, kYellow);
                if (lbldiemde) lbldiemde->SetGradientBottom(kRed);
                if (nendiemde) nendiemde->SetSpriteName("nen-diem-x235");
                ShowPart(lbldiemde, true);
            } else {
                ShowPart(lbldiemde, false);
            }
        };
        auto key = [](const char* k) { return Localization::Get(k); };
        const std::string chuong10 = key("chuong") + " 10";
        std::string upper = key("chuong");
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values, which the bytes of accented UTF-8 letters can be where char is signed.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        switch (kind) {
            case KQBaCay::None:
            case KQBaCay::ThuaThuong:
                // Only a banker with exactly 10 points gets the banker title in yellow; the same
                // 10 points at another seat show as ordinary white points.
                if (point == 10 && banker) {
                    SetText(lblDiem, chuong10);
                    PointStyle(lblDiem, kYellow, nendiem, "nen-diem-x235", kRed);
                } else {
                    SetText(lblDiem, StringDiem(point));
                    PointStyle(lblDiem, kWhite, nendiem, "nendiem-den", kGrey);
                }
                ShowPart(lblDiem, true);
                break;
            case KQBaCay::Thua10:
                special(SpineDeThua, {120, 100, 1}, lose, &kBlack, upper + " 10", kWhite, 0);
                break;
            case KQBaCay::Thua10AtRo:
                special(SpineDeThua, {200, 150, 1}, lose, &kBlack, key("chuong10atro"), kWhite, 0);
                break;
            case KQBaCay::Thua10De:
                special(SpineDeThua, {200, 200, 1}, lose, &kBlack, key("chuong10de"), kWhite, 0);
                break;
            case KQBaCay::Thua10DeAtRo:
                special(SpineDeThua, {200, 200, 1}, lose, &kBlack, key("chuong10deatro"), kWhite, 0);
                break;
            case KQBaCay::ThuaDe:
                special(SpineDeThua, {150, 100, 1}, lose, &kBlack, key("chuongde"), kWhite, 0);
                break;
            case KQBaCay::ThuaDeAtRo:
                special(SpineDeThua, {200, 200, 1}, lose, &kBlack, key("chuongdeatro"), kWhite, 0);
                break;
            case KQBaCay::ThangThuong:
                SetText(lblDiem, StringDiem(point));
                PointStyle(lblDiem, kYellow, nendiem, "nen-diem-x235", kRed);
                ShowPart(lblDiem, true);
                break;
            case KQBaCay::Thang10:
                special(SpineDeThang, {100, 100, 1}, win, &kYellow, StringDiem(10), kYellow, 1);
                break;
            case KQBaCay::Thang10AtRo:
                // A banker with this win gets the other animation, with an empty multiplier and no
                // points label; any other seat shows its multiplier and points as usual.
                if (banker)
                    special(SpineDeAtRo, {200, 200, 1}, "", nullptr, key("10atro"), kGreen, 2);
                else
                    special(SpineDeThang, {200, 200, 1}, win, &kYellow, key("10atro"), kYellow, 1);
                break;
            case KQBaCay::Thang10De:
                special(SpineDeThang, {200, 150, 1}, win, &kYellow, key("de10"), kYellow, 1);
                break;
            case KQBaCay::Thang10DeAtRo:
                special(SpineDeAtRo, {200, 200, 1}, win, &kYellow, key("10deatro"), kGreen, 1);
                break;
            case KQBaCay::ThangDe:
                special(SpineDeThang, {200, 150, 1}, win, &kYellow, key("dechuong"), kYellow, 1);
                break;
            case KQBaCay::ThangDeAtRo:
                special(SpineDeAtRo, {200, 200, 1}, win, &kYellow, key("deatro"), kGreen, 1);
                break;
            default:  // a kind this client does not know: the point as it was
                break;
        }
    }
    // The rest is for the player's own seat, whose labels stand 5 units higher than the others',
    // at -30 instead of -35.
    if (!IsMine()) return;
    SetDepth(lblDiem, kLabelDepth);
    SetDepth(nendiem, kPlateDepth);
    const engine::Vec3 labels = vitrilabaidau + engine::Vec3{25, -30, 0};
    for (ui::Label* label : {lblDiem, lbldiemde})
        if (label) {
            // Stops the moves started earlier in this same call, which would otherwise carry the
            // labels on to the other seats' offset after they are placed here.
            if (auto* e = engine()) e->tweens().KillTweensOf(label->node());
            label->node().localPosition = labels;
        }
    SetPlateWidth(nendiem, kPlateWidth);
}

}  // namespace threecard
