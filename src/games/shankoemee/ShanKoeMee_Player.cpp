/*
 * Finds a seat's child objects by name, lays them out, and drives its cards, reveal, result and
 * money label. Two lists carry the card state: ListCardItems holds the reusable card objects and
 * is filled once by SetPosPlayer, while ListCards holds the records of the current hand and is
 * emptied often. SetPosPlayer therefore has to run before cards are given, or there is no object
 * to show them on. SetCards, AddCard and SetCardChiaBaiXong2La all pass through ThietLapLaBai,
 * which sets the face and the three-card place. After a reveal, SetDiemLatBaiShanKoeMee comes
 * before ShowResult, because both write the plate's sprite.
 */
#include "games/shankoemee/ShanKoeMee_Player.h"

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TweenAlpha.h"
#include "table/CardScript.h"
#include "table/SwipeTrigger.h"
#include "table/TableParts.h"
#include "table/effects/BetPanel.h"

namespace shankoemee {

using core::InfoMain;
using table::parts::Show;

namespace {

// Parts may be absent from a template, so a null part is skipped here and callers need no test of
// their own.
template <class T>
void ShowPart(T* part, bool shown) {
    if (part) part->node().SetActive(shown);
}

void ShowAnimation(core::SkeletonAnimation* animation, const char* name) {
    if (!animation) return;
    animation->node().SetActive(true);
    animation->Play(name, false);
}

// The hand's sounds are the own player's only.
bool OwnSound(bool playSound, int32_t soundUid) {
    return playSound && soundUid == InfoMain::Uid;
}

}  // namespace

// Copies the base only. The part pointers, card lists and myPartsFound_ keep their defaults, so
// the copy searches under its own node; copied pointers would still lead to the parts of the seat
// it was cloned from.
ShanKoeMee_Player::ShanKoeMee_Player(const ShanKoeMee_Player& other) : table::BasePlayer(other) {}

// Uses new because the copy constructor is protected, which std::make_unique could not call.
std::unique_ptr<engine::Component> ShanKoeMee_Player::Clone() const {
    return std::unique_ptr<engine::Component>(new ShanKoeMee_Player(*this));
}

void ShanKoeMee_Player::Awake() {
    table::BasePlayer::Awake();
    FindMyParts();
}

// Runs its search once, whichever caller comes first; many public methods call it so that they
// also work before Awake. A second search would be wrong as well as slow: plateAt must hold the
// template's places, and PlacePlate may have moved those parts since.
void ShanKoeMee_Player::FindMyParts() {
    if (myPartsFound_) return;
    myPartsFound_ = true;
    using table::parts::Find;
    engine::Node& n = node();
    // The stake panel of a template carries no component of its own: the seat gives it one.
    if (engine::Node* panel = n.FindDeep("BetPanel")) {
        BetPanel = panel->GetComponent<table::BetPanel>();
        if (!BetPanel) BetPanel = &panel->AddComponent<table::BetPanel>();
        if (!BetPanel->lblBet) BetPanel->lblBet = Find<ui::Label>(*panel, "lblBet");
    }
    labai = n.FindDeep("labai");
    GoLatBai = n.FindDeep("GoLatBai");
    Swipe = Find<table::SwipeTrigger>(n, "Swipe");
    // A missing holder or card leaves a null entry, which TaoListCardItems later skips.
    for (size_t i = 0; i < DSLaBaiNho.size(); ++i)
        DSLaBaiNho[i] = labai ? labai->FindDeep("LaBai" + std::to_string(i)) : nullptr;
    ScaleAva = n.FindDeep("ScaleAva");
    ScaleTT = n.FindDeep("ScaleTT");
    paneltien = n.FindDeep("paneltien");
    sprAuto89 = Find<ui::Sprite>(n, "sprAuto89");
    nendiem = Find<ui::Sprite>(n, "nendiem");
    lblDiem = Find<ui::Label>(n, "lblDiem");
    lblHesode = Find<ui::Label>(n, "lblHesode");
    lblWinMoney = Find<ui::Label>(n, "lblWinMoney");
    SpineAuto8 = Find<core::SkeletonAnimation>(n, "SpineAuto8");
    SpineAuto9 = Find<core::SkeletonAnimation>(n, "SpineAuto9");
    SpineBaLa = Find<core::SkeletonAnimation>(n, "SpineBaLa");
    LabelKieuBai = Find<ui::Label>(n, "LabelKieuBai");
    const auto parts = PlateParts();
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i]) plateAt[i] = parts[i]->node().localPosition;
}

// The order matters: plateAt uses the same indexes, and PlacePlate takes entry 0, nendiem, as the
// anchor for the rest.
std::array<ui::Widget*, 4> ShanKoeMee_Player::PlateParts() const {
    return {nendiem, lblDiem, lblHesode, LabelKieuBai};
}

// The own seat gets the template places back. For another seat only x survives and the height
// becomes kOtherPlateY: with the plate at x 0 and a label at {50, 12}, the label goes to {50,
// -97}. Reading from plateAt, not from the current positions, lets this run again for each layout
// without the shifts adding up.
void ShanKoeMee_Player::PlacePlate(bool own) {
    // Each part keeps its place beside the plate (nendiem).
    const engine::Vec3 plate = own ? plateAt[0] : engine::Vec3{plateAt[0].x, kOtherPlateY, 0};
    const auto parts = PlateParts();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        const engine::Vec3 offset = plateAt[i] - plateAt[0];
        parts[i]->node().localPosition = own ? plateAt[i] : engine::Vec3{plate.x + offset.x, plate.y, 0};
    }
}

// ---- placement and name line

void ShanKoeMee_Player::SetPosPlayer(engine::Vec3 seatPosition, engine::Vec3 betPanelPosition,
                                     bool betLabelRight, engine::Vec3 cardPosition, engine::Vec3 itemPosition,
                                     int panelChatIndex, engine::Vec3 /*bankerPosition*/) {
    FindMyParts();
    // Kept because activeBaiNho and active2Card bring the card holder back to this place.
    cardpos = cardPosition;
    if (BetPanel) {
        BetPanel->Init(betPanelPosition, betLabelRight ? 1 : 0);
        BetPanel->Active(false);
    }
    if (labai) {
        core::ToolTranform::TweenObjectTo(*labai, cardPosition, 0);
        labai->localPosition = cardPosition;
        labai->SetActive(true);
    }
    // The swipe that turns the own cards over lies on them wherever the layout puts them.
    if (GoLatBai) GoLatBai->localPosition.x = cardPosition.x;
    if (Avatar) Avatar->SetColor(kWhite);
    node().localPosition = seatPosition;
    if (VatPham) VatPham->node().localPosition = itemPosition;
    PanelChatIndex = panelChatIndex;
    ListCards.clear();
    // The own seat is drawn at full size; other seats get a smaller avatar, name group and cards,
    // and their groups are raised a little. Both cases are written out, so a seat object can
    // change from one to the other.
    const bool own = IsMine();
    for (engine::Node* group : {ScaleAva, ScaleTT}) {
        if (!group) continue;
        group->localScale =
            own ? engine::Vec3::One() : (group == ScaleAva ? kOtherAvatarScale : kOtherInfoScale);
        group->localPosition = own ? engine::Vec3{} : kOtherGroupsRaise;
    }
    if (labai) labai->localScale = own ? engine::Vec3::One() : kOtherCardsScale;
    if (CardsArea) CardsArea->localPosition = own ? kOwnCardsArea : engine::Vec3{};
    PlacePlate(own);
    if (paneltien && ViTriClient == 3) paneltien->localPosition = {25, 0, 0};
    if (paneltien && ViTriClient == 6) paneltien->localPosition = {-25, 0, 0};
    ShowPart(nendiem, false);
    ShowPart(lblDiem, true);
    SizeNenDiem();
    TaoListCardItems();
    // Shifts the money label inwards at the sides of the table: a seat at x -600 gives 30, one at
    // 540 gives -30, one at 0 gives 0. It reads the node's position, so it must follow the
    // assignment of seatPosition above. EffectChangeMoney uses the result.
    const float x = node().localPosition.x;
    xtien = x <= -540 ? 30.f : x >= 540 ? -30.f : 0.f;
}

// Builds the list on the first layout only; clonedcard stops later layouts from resetting cards in
// play. Entries are never null, which the loops over ListCardItems rely on. Missing objects close
// up: without "LaBai1", "LaBai2" becomes index 1.
void ShanKoeMee_Player::TaoListCardItems() {
    if (clonedcard) return;
    ListCardItems.clear();
    for (engine::Node* object : DSLaBaiNho) {
        auto* card = object ? object->GetComponent<table::CardScript>() : nullptr;
        if (!card) {
            engine::log::Warn("shankoemee: a seat's card object has no card; the seat shows fewer cards");
            continue;
        }
        card->ResetAll();
        object->SetActive(false);
        ListCardItems.push_back(card);
    }
    clonedcard = true;
}

void ShanKoeMee_Player::ThietLapTenHienThi(const std::string& name) {
    ThietLapTrangThai(name, kWhite, true);
}

// With formatName the text goes through FormatNameInTable with kNameLength; otherwise it is shown
// as given.
void ShanKoeMee_Player::ThietLapTrangThai(const std::string& text, const engine::Color& colour,
                                          bool formatName) {
    if (!lblName) return;
    table::parts::SetPlayerText(*lblName,
                                formatName ? core::ToolFormat::FormatNameInTable(text, kNameLength) : text);
    lblName->SetColor(colour);
}

// The kind is ignored: the name returns to white whatever is passed.
void ShanKoeMee_Player::SetColorNamePlayer(int /*kind*/) {
    if (lblName) lblName->SetColor(kWhite);
}

// ---- cards

table::CardScript* ShanKoeMee_Player::CardAt(int index) const {
    // Valid indexes run from 0 to the number of card objects found, which can be below kCardCount.
    // Anything else is logged and gives null, so each caller tests the result.
    if (index < 0 || static_cast<size_t>(index) >= ListCardItems.size()) {
        engine::log::Warn("shankoemee: card object {} of a seat that has {}", index, ListCardItems.size());
        return nullptr;
    }
    return ListCardItems[static_cast<size_t>(index)];
}

// Only the z of the rotation is used, as the cards turn in the plane of the screen.
void ShanKoeMee_Player::PlaceCard(int index, engine::Vec3 position, engine::Vec3 rotation) {
    if (table::CardScript* card = CardAt(index)) {
        card->node().localPosition = position;
        card->node().localRotation = rotation.z;
    }
}

void ShanKoeMee_Player::SetBack(int index) {
    if (table::CardScript* card = CardAt(index); card && card->Background)
        card->Background->SetSpriteName("Back");
}

void ShanKoeMee_Player::ShowObject(int index, bool shown) {
    if (table::CardScript* card = CardAt(index)) card->node().SetActive(shown);
}

// Sets up one card object for a record. With show 1, a card that is already open gets its face at
// once, while any other is first set closed and then turned by OpenCard. It ends by giving the
// card its three-card place, so callers with a two-card hand must place the cards again
// afterwards.
void ShanKoeMee_Player::ThietLapLaBai(table::CardScript& card, int index, const core::Class_LaBai& record,
                                      int show) {
    card.node().size = kCardSize;
    if (show != 1) {
        card.SetCard(record.SpriteName(), false, nullptr, {});
    } else {
        // A background showing any sprite but "Back" counts as an open face; a card without a
        // background does not.
        const bool faceShown = card.Background && card.Background->SpriteName() != "Back";
        if (card.Opened || faceShown) {
            card.SetCard(record.SpriteName(), true, nullptr, {});
        } else {
            card.SetCard(record.SpriteName(), false, nullptr, {});
            // The second argument grows with the index, 0, 0.2 and 0.4 for three cards, which
            // staggers the turns.
            card.OpenCard(0.2f, static_cast<float>(index) * 0.2f);
        }
    }
    card.ThietLapDepth(index);
    const auto i = static_cast<size_t>(index);
    if (i < listPosCard.size()) {
        card.node().localPosition = listPosCard[i];
        card.node().localRotation = listRoCard[i].z;
    }
}

// Replaces the hand. An empty list clears the records and leaves the card objects as they are.
void ShanKoeMee_Player::SetCards(std::span<const int32_t> cardIds, int show) {
    FindMyParts();
    ListCards.clear();
    if (cardIds.empty()) return;
    if (cardIds.size() > ListCardItems.size()) {
        engine::log::Warn("shankoemee: {} cards for a seat of {}; the extra ones are not shown",
                          cardIds.size(), ListCardItems.size());
        // Keeps the unchecked ListCardItems[i] below in range: four ids on a seat with three
        // objects show the first three.
        cardIds = cardIds.first(ListCardItems.size());
    }
    for (size_t i = 0; i < cardIds.size(); ++i) {
        const core::Class_LaBai record(GameId, cardIds[i], static_cast<int32_t>(i));
        ListCards.push_back(record);
        table::CardScript& card = *ListCardItems[i];
        card.ResetAll();
        ThietLapLaBai(card, static_cast<int>(i), record, show);
    }
    // Has to follow the loop, which put the cards at x -40 and 0 as part of a three-card hand. A
    // pair is centred instead, at -20 and 20, and the third object is hidden.
    if (cardIds.size() == 2) {
        for (int i = 0; i < 2; ++i) PlaceCard(i, listPosCard2[i], listRoCard2[i]);
        ShowObject(2, false);
    }
}

// Expects a hand of two. These move from -20 and 20 to -40 and 0, which frees x 40 for the drawn
// card. The new card always uses object 2, so a second call in the same hand would add a record
// but reuse that object.
void ShanKoeMee_Player::AddCard(int32_t cardId, int show) {
    FindMyParts();
    for (int i = 0; i < 2; ++i) PlaceCard(i, listPosCard[i], listRoCard[i]);
    table::CardScript* last = CardAt(kCardCount - 1);
    if (!last) return;
    const core::Class_LaBai record(GameId, cardId, kCardCount - 1);
    ListCards.push_back(record);
    last->ResetAll();
    ThietLapLaBai(*last, kCardCount - 1, record, show);
}

// Shows the state after the deal: the first card is passed as face up and the second as face down,
// to be turned later. Ids after the second are ignored.
void ShanKoeMee_Player::SetCardChiaBaiXong2La(std::span<const int32_t> cardIds) {
    FindMyParts();
    ListCards.clear();
    for (size_t i = 0; i < 2 && i < cardIds.size(); ++i) {
        table::CardScript* card = CardAt(static_cast<int>(i));
        if (!card) return;
        const core::Class_LaBai record(GameId, cardIds[i], static_cast<int32_t>(i));
        ListCards.push_back(record);
        card->ResetAll();
        ThietLapLaBai(*card, static_cast<int>(i), record, i == 0 ? 1 : 0);
        PlaceCard(static_cast<int>(i), listPosCard2[i], listRoCard2[i]);
    }
}

void ShanKoeMee_Player::OpenCard(int index) {
    if (table::CardScript* card = CardAt(index); card && !card->Opened) card->OpenCard(0.02f, 0.01f);
}

void ShanKoeMee_Player::OnOpenAllCard() {
    for (size_t i = 0; i < ListCardItems.size(); ++i) {
        table::CardScript* card = ListCardItems[i];
        card->node().SetActive(true);
        // Cards already open are left alone; the others start 0.1 apart by index.
        if (!card->Opened) card->OpenCard(0.2f, static_cast<float>(i) * 0.1f);
    }
}

// A card that is already open neither turns nor sends again. The message to the server carries no
// index.
void ShanKoeMee_Player::onSelectCards(int index) {
    table::CardScript* card = CardAt(index);
    if (!card || card->Opened) return;
    card->OpenCard(0.2f, 0.1f);
    net::SendToServer::LatBai();
}

// Only the records are dropped. The objects are turned to their backs, hidden and kept in
// ListCardItems, since TaoListCardItems will not build the list again.
void ShanKoeMee_Player::removeCard() {
    for (table::CardScript* card : ListCardItems) {
        card->SetCard("Back", false, nullptr, {});
        card->node().SetActive(false);
    }
    ListCards.clear();
}

// The count selects the spacing: 3 puts the cards at x -20, 0 and 20, and 2 puts them at -10 and
// 10. With any other count the cards get their backs and visibility but keep their places.
void ShanKoeMee_Player::SetLaBaiNhoUp(int count, bool active) {
    FindMyParts();
    for (int i = 0; i < count && i < kCardCount; ++i) {
        ShowObject(i, active);
        SetBack(i);
        const auto at = static_cast<size_t>(i);
        if (count == 3) PlaceCard(i, listPosCardNho[at], listRoCard[at]);
        if (count == 2) PlaceCard(i, listPosCardNho2[at], listRoCard2[at]);
    }
}

void ShanKoeMee_Player::ActiveBaiNho1(bool active, int index) {
    SetBack(index);
    ShowObject(index, active);
}

// Unlike ActiveBaiNho1, this and ActiveBaiNho3 change visibility only and leave the sprite as it
// is.
void ShanKoeMee_Player::ActiveBaiNho2(bool active, int index) {
    ShowObject(index, active);
}

void ShanKoeMee_Player::ActiveBaiNho3(bool active, int index) {
    ShowObject(index, active);
}

// Besides showing or hiding, this restores the holder's place, the card backs and full card scale;
// activeLaBai changes visibility alone.
void ShanKoeMee_Player::activeBaiNho(std::span<const int> indexes, bool active) {
    if (labai) labai->localPosition = cardpos;
    for (int index : indexes) {
        SetBack(index);
        if (table::CardScript* card = CardAt(index)) card->node().localScale = engine::Vec3::One();
        ShowObject(index, active);
    }
}

void ShanKoeMee_Player::activeLaBai(std::span<const int> indexes, bool active) {
    for (int index : indexes) ShowObject(index, active);
}

// Goes through all the seat's card objects, whatever number ListCards holds, and turns them to
// their backs even when hiding them.
void ShanKoeMee_Player::active2Card(bool active) {
    FindMyParts();
    if (labai) {
        core::ToolTranform::TweenObjectTo(*labai, cardpos, 0);
        labai->localPosition = cardpos;
    }
    for (int i = 0; i < static_cast<int>(ListCardItems.size()); ++i) {
        SetBack(i);
        ShowObject(i, active);
    }
}

void ShanKoeMee_Player::ActiveGoShowCard(bool active) {
    FindMyParts();
    Show(GoLatBai, active);
    // Hiding the area also marks the swipe as done. The distance is cleared both ways, so movement
    // left from an earlier swipe does not count towards the next.
    if (Swipe) {
        Swipe->swiped = !active;
        Swipe->total = {0, 0};
    }
}

// ---- point, kind and result

std::string ShanKoeMee_Player::ParsePoint(int32_t point) {
    return ui::Localization::FormatArgs(ui::Localization::Get("Diem"), {std::to_string(point)});
}

// Clears the marks of the previous hand first, then shows those of this kind, so a seat never
// carries two kinds at once. The turn-clock flag is dropped here and raised again only for BaLa,
// Auto8 and Auto9. The multiplier is handled after the switch because it applies to every kind.
void ShanKoeMee_Player::SetDiemLatBaiShanKoeMee(int32_t point, KieuShanKoeMee kind, int32_t multiplier,
                                                bool playSound, int32_t soundUid) {
    FindMyParts();
    ShowPart(nendiem, false);
    ShowPart(SpineAuto8, false);
    ShowPart(SpineAuto9, false);
    ShowPart(SpineBaLa, false);
    ShowPart(LabelKieuBai, false);
    dungTimer_ = false;
    auto kindText = [this](const std::string& text) {
        if (!LabelKieuBai) return;
        LabelKieuBai->SetText(text);
        LabelKieuBai->node().SetActive(true);
    };
    switch (kind) {
        case KieuShanKoeMee::None:
            if (lblDiem) {
                lblDiem->SetText(ParsePoint(point));
                lblDiem->node().SetActive(true);
            }
            if (nendiem) {
                nendiem->SetSpriteName("nen-diem-thang");
                nendiem->node().SetActive(true);
            }
            break;
        case KieuShanKoeMee::BaLa:
            ShowAnimation(SpineBaLa, "AnimBaLa");
            kindText(ui::Localization::Get("BaLa"));
            dungTimer_ = true;
            break;
        case KieuShanKoeMee::Auto8:
        case KieuShanKoeMee::Auto9: {
            const bool eight = kind == KieuShanKoeMee::Auto8;
            ShowAnimation(eight ? SpineAuto8 : SpineAuto9, eight ? "AnimAuto8" : "AnimAuto9");
            kindText(eight ? "SHAN 8" : "SHAN 9");
            dungTimer_ = true;
            const std::string clip = eight ? "shan8" : "shan9";
            if (OwnSound(playSound, soundUid)) core::SoundController::PlaySound(clip, 1, 1);
            break;
        }
        default:
            // Everything hidden above stays hidden and the flag stays false, but the multiplier
            // below is still shown.
            engine::log::Warn(
                "shankoemee: hand kind {} is not one this client knows; only the point plate hides",
                static_cast<int>(kind));
            break;
    }
    if (lblHesode) {
        // Multipliers of 1, 0 and -1 hide the label. 3 reads "x3" and -2 reads "-x2"; the sign is
        // written by hand, so the number is taken without it.
        if (multiplier >= 2 || multiplier <= -2) {
            lblHesode->SetText((multiplier > 0 ? "x" : "-x") +
                               std::to_string(core::SaturatingAbs(multiplier)));
            lblHesode->node().SetActive(true);
        } else {
            lblHesode->node().SetActive(false);
        }
    }
    // Comes last because the plate may just have been given another sprite.
    SizeNenDiem();
}

void ShanKoeMee_Player::SizeNenDiem() {
    if (nendiem) nendiem->MakePixelPerfect();
}

// Call it after SetDiemLatBaiShanKoeMee, which would otherwise put the plain plate sprite back
// over the win or loss one. A loss greys the avatar and the cards until ResetAll turns them white;
// a result of 0 leaves the seat as it was.
void ShanKoeMee_Player::ShowResult(int32_t result, bool playSound, int32_t soundUid) {
    engine::log::Debug("kieuThangThua={}", result);
    if (result != 1 && result != -1) return;
    const bool win = result == 1;
    const engine::Color colour = win ? kWhite : kGrey;
    if (Avatar) Avatar->SetColor(colour);
    for (table::CardScript* card : ListCardItems)
        if (card->Background) card->Background->SetColor(colour);
    if (nendiem) nendiem->SetSpriteName(win ? "nen-diem-x235" : "nen-diem-thua");
    const std::string clip = win ? "winShan" : "loseShan";
    if (OwnSound(playSound, soundUid)) core::SoundController::PlaySound(clip, 1, 1);
}

void ShanKoeMee_Player::EffectChangeMoney(int64_t amount) {
    FindMyParts();
    Show(paneltien, true);
    if (!lblWinMoney) return;
    engine::Node& label = lblWinMoney->node();
    label.SetActive(true);
    const bool gain = amount > 0;
    const engine::Color colour = gain ? kYellow : kBlack;
    // The sign is added here, so the formatter gets the bare size: 1500 becomes "+" and the text
    // for 1500 in yellow, -1500 becomes "-" and the same text in black.
    const std::string text = gain ? "+" + core::ToolFormat::Format_MoneyKMB(amount)
                                  : "-" + core::ToolFormat::Format_MoneyKMB(amount < 0 ? -amount : 0);
    lblWinMoney->SetText(core::ToolFormat::SetTextFontBitmap(text, colour));
    lblWinMoney->SetColor(colour);
    core::ToolTranform::TweenObject(label, {xtien, -65, 0}, {xtien, 155, 0},
                                    static_cast<float>(kMoneyRiseSeconds));
    // An earlier run faded the label to 0, so it must be made opaque again before it is reused.
    lblWinMoney->SetAlpha(1);
    auto& fade = ui::TweenAlpha::Begin(label, 1, 0, static_cast<float>(kMoneyFadeDelay));
    // Drops handlers the tween may still hold, so that one finish hides the label once. The new
    // handler captures this seat, which must outlive the fade.
    fade.onFinished.Clear();
    fade.onFinished.AddOnce([this] { AnTienThang(); });
    core::ToolTranform::ScaleObject(label, {0, 0, 0}, engine::Vec3::One(),
                                    static_cast<float>(kMoneyRiseSeconds));
}

void ShanKoeMee_Player::AnTienThang() {
    ShowPart(lblWinMoney, false);
}

// ---- stake

void ShanKoeMee_Player::AnHienBetPanel(bool show) {
    ShowPart(BetPanel, show);
}

void ShanKoeMee_Player::setBetPanel(int64_t bet) {
    UpdateBetPanel(bet);
}

// Changes the panel's display only; sumBet and mBetRound are not touched.
void ShanKoeMee_Player::UpdateBetPanel(int64_t bet) {
    if (BetPanel) BetPanel->SetBet(bet);
}

// ---- reset

void ShanKoeMee_Player::ResetAll() {
    // Clears the marks of a finished game but not everything: hiding the card objects is left to
    // removeCard, the stake counters to ResetBetRound and ResetSumBet, and the turn-clock flag to
    // SetDungTimer or the next reveal.
    FindMyParts();
    ShowPart(BetPanel, false);
    if (Avatar) Avatar->SetColor(kWhite);
    ListCards.clear();
    ShowPart(nendiem, false);
    ShowPart(sprAuto89, false);
    ShowPart(SpineAuto8, false);
    ShowPart(SpineAuto9, false);
    ShowPart(SpineBaLa, false);
    ShowPart(LabelKieuBai, false);
    ShowPart(lblHesode, false);
    // Undoes the grey that ShowResult gives a losing hand; the card objects are reused, so the
    // tint could otherwise carry over.
    for (table::CardScript* card : ListCardItems)
        if (card->Background) card->Background->SetColor(kWhite);
    SetColorNamePlayer(0);
}

}  // namespace shankoemee
