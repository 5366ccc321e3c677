/*
 * Draws one seat of a Mau Binh table from values the table hands in, and keeps two parallel sets
 * per row: card objects (ListCardChi1 to 3) and card records (ListMBCardChi1 to 3). FindMyParts
 * binds the nodes once, SetDataPlayer then builds the object rows, and only after that can
 * SetCards3Chi lay cards. A reveal alternates AnHetBai or MoHetBai with MoChiTrongBoBai, which
 * lowers and raises the same card depths. The result methods share one kind label and one total
 * badge, so each call replaces what the previous one showed. Places come from MauBinhSeatLayout,
 * mostly by ViTriClient, and wording from MauBinhSeatTexts.
 */
#include "games/maubinh/MauBinhPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/CardScript.h"
#include "table/TableParts.h"
#include "table/effects/EffectWinLose.h"
#include "table/effects/HieuUng.h"
#include "table/effects/TweenMoney.h"

namespace maubinh {

using table::CardScript;
using table::parts::Show;
using table::parts::ShowPart;
using Look = ResultText::Look;

namespace {

// The count holder stands this far (world units) right of and above the opened row's last card.
constexpr engine::Vec3 kCountOffset{0.16f * engine::kCanvasUnitsPerWorldUnit,
                                    0.1f * engine::kCanvasUnitsPerWorldUnit, 0};
constexpr engine::Vec3 kTotalAboveKind{0, 50, 0};
constexpr float kPlateGap = 10;
constexpr engine::Vec3 kNenDiemFromCards{11, -60, 0};
constexpr engine::Vec3 kOwnCardsArea{90, 20, 0};
constexpr std::string_view kDepthOperations[] = {"SetLa5Chi3", "SetLa2Chi2", "SetLa1Chi3", "SetLa3Chi1",
                                                 "SetLa5Chi2", "SetLa1Chi2", "SetLa4Chi3", "SetLa2Chi1",
                                                 "SetLa2Chi3", "SetLa4Chi2"};

void SetBackground(CardScript& card, const engine::Color& colour) {
    if (card.Background) card.Background->SetColor(colour);
}

// A card without a background counts as depth 0, so LowerOpenedDepth leaves it alone.
int DepthOf(const CardScript& card) {
    return card.Background ? card.Background->node().depth : 0;
}

// An opened row is drawn 10 above the layout; the reveal's end takes it back down.
void LowerOpenedDepth(CardScript& card) {
    // An opened card is known by its depth alone: layout depth 5 is raised to 15 and comes back to
    // 5, while a second call finds 5 and changes nothing. This holds only while layout depths stay
    // at 10 or below.
    if (const int depth = DepthOf(card); depth > 10) card.ThietLapDepth(depth - 10);
}

}  // namespace

// Copies the base part only. The part pointers, card lists, myPartsFound_ and clonedcard start at
// their defaults, so a cloned seat looks up its own nodes instead of pointing into the seat it was
// copied from.
MauBinhPlayer::MauBinhPlayer(const MauBinhPlayer& other) : table::BasePlayer(other) {}

// Uses plain new because the copy constructor is protected and std::make_unique could not reach
// it.
std::unique_ptr<engine::Component> MauBinhPlayer::Clone() const {
    return std::unique_ptr<engine::Component>(new MauBinhPlayer(*this));
}

void MauBinhPlayer::Awake() {
    // The base goes first, since FindMyParts also reads inherited members such as hieuUngTraTien
    // and quanlyHieuUng.
    table::BasePlayer::Awake();
    FindMyParts();
}

void MauBinhPlayer::FindMyParts() {
    // Awake, SetDataPlayer, SetPos and ResetAll all come through here, and whichever runs first
    // does the search. The flag is set before searching, so a part that is absent at that moment
    // stays null for the life of the seat; hence the null checks throughout.
    if (myPartsFound_) return;
    myPartsFound_ = true;
    using table::parts::Find;
    engine::Node& n = node();
    nendiem = Find<ui::Sprite>(n, "nendiem");
    lblDiem = Find<ui::Label>(n, "lblDiem");
    slchi = n.FindDeep("slchi");
    lblslChi = Find<ui::Label>(n, "lblslChi");
    lblKieuBai = Find<ui::Label>(n, "lblKieuBai");
    sprnenkieubai = Find<ui::Sprite>(n, "sprnenkieubai");
    goTongChiKQ = n.FindDeep("goTongChiKQ");
    lblTongChiKQ = Find<ui::Label>(n, "lblTongChiKQ");
    lblToiTrang = Find<ui::Label>(n, "lblToiTrang");
    lblHeSoSapLangThang = Find<ui::Label>(n, "lblHeSoSapLangThang");
    lblHeSoSapLangThua = Find<ui::Label>(n, "lblHeSoSapLangThua");
    animation = Find<ui::ClipPlayer>(n, "animation");
    lblTrangThaiXep = Find<ui::Label>(n, "lblTrangThaiXep");
    ListCardItems.clear();
    if (engine::Node* area = n.FindDeep("CardsArea")) {
        // The clips move the cards, so they may sit on the card area itself.
        if (!animation) animation = area->GetComponent<ui::ClipPlayer>();
        // Child order under the area becomes the dealing order that TaoListCardChi and
        // HieuUngHienBaiThu index by, so reordering the nodes would move cards to other rows. Only
        // direct children are looked at.
        for (const auto& child : area->Children())
            if (auto* card = child->GetComponent<CardScript>()) ListCardItems.push_back(card);
    }
    // The money label of a template carries no component of its own: the seat gives it one.
    if (hieuUngTraTien && !hieuUngTraTien->GetComponent<table::TweenMoney>()) {
        auto& money = hieuUngTraTien->AddComponent<table::TweenMoney>();
        money.lblValue = Find<ui::Label>(*hieuUngTraTien, "lblValue");
    }
    // So does the win/lose banner that tells a scoop.
    if (quanlyHieuUng && !quanlyHieuUng->GetComponent<table::EffectWinLose>()) {
        auto& banner = quanlyHieuUng->AddComponent<table::EffectWinLose>();
        banner.aniThang = Find<core::SkeletonAnimation>(*quanlyHieuUng, "aniThang");
        banner.aniThua = Find<core::SkeletonAnimation>(*quanlyHieuUng, "aniThua");
        banner.LblThang = Find<ui::Label>(*quanlyHieuUng, "LblThang");
        banner.LblThua = Find<ui::Label>(*quanlyHieuUng, "LblThua");
    }
    // Each callback below keeps its own copy of op, a view of a string literal, so the name stays
    // valid after the loop has ended.
    if (!animation) return;
    // The clips call these by name on their key frames.
    for (std::string_view op : kDepthOperations)
        animation->SetOperation(std::string(op), [this, op] { RunDepthOperation(op); });
    animation->SetOperation("SetLaiViTriVaDepth", [this] { SetLaiViTriVaDepth(); });
    animation->SetOperation("SetLaiThuocTinh", [this] { SetLaiThuocTinh(); });
}

// ---- filling the seat

void MauBinhPlayer::NewRecordLists() {
    // Empties the records only; the card objects and what they show are untouched.
    ListMBCardChi1.clear();
    ListMBCardChi2.clear();
    ListMBCardChi3.clear();
}

// Without a layout entry for ViTriClient the labels keep their present positions.
void MauBinhPlayer::PlaceLabels() {
    const auto at = MauBinhSeatLayout::Labels(ViTriClient);
    if (!at) return;
    if (lblKieuBai) lblKieuBai->node().localPosition = at->kieuBai;
    if (lblToiTrang) lblToiTrang->node().localPosition = at->toiTrang;
}

void MauBinhPlayer::SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                  TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) {
    // Needed here too, because the seat may be filled before Awake has run, and the lines below
    // use the parts.
    FindMyParts();
    NewRecordLists();
    const auto at = MauBinhSeatLayout::Labels(ViTriClient);
    PlaceLabels();
    if (at && lblTrangThaiXep) lblTrangThaiXep->node().localPosition = at->trangThaiXep;
    ShowPart(lblTrangThaiXep, false);
    if (goTongChiKQ) {
        // Puts the total 50 units above the kind, which also undoes any sideways shift that
        // KeepTotalBesideKind left from an earlier result.
        if (at) goTongChiKQ->localPosition = at->kieuBai + kTotalAboveKind;
        goTongChiKQ->SetActive(false);
    }
    ShowPart(lblKieuBai, false);
    ShowPart(nendiem, false);
    if (at && CardsArea) CardsArea->localPosition = at->cardsArea;
    // Reads the card area's position after the line above has moved it; swapped, the plate would
    // be placed from the old position.
    if (nendiem && CardsArea) nendiem->node().localPosition = CardsArea->localPosition + kNenDiemFromCards;
    Show(slchi, false);
    table::BasePlayer::SetDataPlayer(uid, name, gold, bet, state, avatar, giftId);
    ShowPart(lblToiTrang, false);
    // The rows are built on the first fill only. Later fills reuse the same card objects, since
    // ListCardItems does not change after FindMyParts.
    if (!clonedcard) {
        TaoListCardChi();
        clonedcard = true;
    }
    ResetAll();
}

void MauBinhPlayer::SetPos(engine::Vec3 seatPosition, engine::Vec3 itemPosition, int panelChatIndex) {
    FindMyParts();
    Show(quanlyHieuUng, false);
    node().localPosition = seatPosition;
    if (VatPham) VatPham->node().localPosition = itemPosition;
    PanelChatIndex = panelChatIndex;
    // Moving a seat forgets its card records, so until the next SetCards3Chi a BinhLai would send
    // rows of zeros.
    NewRecordLists();
    PlaceLabels();
    // Only the own seat at client position 0 gets this fixed place; other seats keep the one
    // SetDataPlayer gave them.
    if (CardsArea && IsMine() && ViTriClient == 0) CardsArea->localPosition = kOwnCardsArea;
    Show(CardsArea, true);
}

void MauBinhPlayer::TaoListCardChi() {
    ListCardChi1.clear();
    ListCardChi2.clear();
    ListCardChi3.clear();
    if (ListCardItems.size() < static_cast<size_t>(MauBinhSeatLayout::kCards))
        engine::log::Warn("maubinh: a seat has {} card objects of {}; its rows are short",
                          ListCardItems.size(), MauBinhSeatLayout::kCards);
    // Objects 0 to 4 go to the back row, 5 to 9 to the middle and 10 to 12 to the front: object 7
    // is slot 2 of the middle row. With 11 objects the front row holds a single card, and objects
    // past the thirteenth join no row.
    for (size_t i = 0; i < ListCardItems.size() && i < static_cast<size_t>(MauBinhSeatLayout::kCards); ++i) {
        CardScript* card = ListCardItems[i];
        card->ResetAll();
        card->node().SetActive(false);
        (i < 5 ? ListCardChi3 : i < 10 ? ListCardChi2 : ListCardChi1).push_back(card);
    }
}

const std::vector<CardScript*>& MauBinhPlayer::Row(int row) const {
    // Static, because the method returns a reference and an unknown row needs an empty list that
    // outlives the call.
    static const std::vector<CardScript*> kNone;
    switch (row) {
        case 0:
            return ListCardChi1;
        case 1:
            return ListCardChi2;
        case 2:
            return ListCardChi3;
        default:
            return kNone;
    }
}

void MauBinhPlayer::StopShowingCards() {
    // The list may still hold handles of routines that have already finished, so each is checked
    // before it is stopped.
    for (engine::RoutineHandle& handle : hienBai_)
        if (IsRunning(handle)) StopRoutine(handle);
    hienBai_.clear();
}

void MauBinhPlayer::ResetAll() {
    FindMyParts();
    // Must come before the cards are hidden for good: a delayed show still waiting from
    // HieuUngHienBaiThu would switch its card back on after the reset.
    StopShowingCards();
    ShowPart(lblTrangThaiXep, false);
    Show(quanlyHieuUng, false);
    ShowPart(lblToiTrang, false);
    Show(goTongChiKQ, false);
    ShowPart(lblKieuBai, false);
    ShowPart(nendiem, false);
    Show(slchi, false);
    PlayClip(kClipArranged);
    // Goes over ListCardItems rather than the rows, so it also works before the rows are built and
    // reaches objects that belong to no row.
    for (CardScript* card : ListCardItems) {
        card->node().SetActive(false);
        if (card->vienbai) card->vienbai->SetActive(false);
        SetBackground(*card, kWhite);
    }
}

void MauBinhPlayer::SetTextName(const std::string& name) {
    if (lblName)
        table::parts::SetPlayerText(*lblName, core::ToolFormat::FormatNameInTable(name, kNameLength));
    // Setting the name also takes down the arranging status, even when there is no name label.
    ShowPart(lblTrangThaiXep, false);
}

void MauBinhPlayer::HienThiTrangThaiXepBai(bool arranging) {
    if (!lblTrangThaiXep) return;
    lblTrangThaiXep->node().SetActive(true);
    lblTrangThaiXep->SetKey(arranging ? "DangXep" : "XepXong");
    lblTrangThaiXep->SetGradientBottom(arranging ? kArrangingOrange : kGreen);
}

void MauBinhPlayer::PlayClip(const char* clip) {
    if (animation) animation->Play(clip);
}

// The reveal methods call this first, because key-frame events of a clip can rewrite the depths,
// positions and rotations of the cards while they are being shown.
void MauBinhPlayer::StopArranging() {
    if (animation && animation->IsPlaying() && animation->ClipName() == kClipArranging) animation->Stop();
}

// ---- cards

void MauBinhPlayer::LayRow(int row, const std::vector<int32_t>& ids, bool faceDown) {
    const std::vector<CardScript*>& objects = Row(row);
    std::vector<core::Class_LaBai>& records = row == 0   ? ListMBCardChi1
                                              : row == 1 ? ListMBCardChi2
                                                         : ListMBCardChi3;
    if (ids.size() > objects.size())
        engine::log::Warn("maubinh: {} cards for a row of {}; the rest are not shown", ids.size(),
                          objects.size());
    // Lays as many cards as both lists allow: three ids on a row of five fill slots 0 to 2, and
    // slots 3 and 4 stay as ClearCards left them, hidden.
    for (size_t i = 0; i < ids.size() && i < objects.size(); ++i) {
        const auto slot = MauBinhSeatLayout::Slot(row, static_cast<int>(i));
        if (!slot) break;
        // The record is added before the card is drawn, since its SpriteName supplies the face.
        // Record i and card object i of a row describe the same card.
        records.emplace_back(core::EnumGameId::GPoker, ids[i], static_cast<int32_t>(i));
        CardScript& card = *objects[i];
        card.ResetAll();
        card.SetCard(records.back().SpriteName(), !faceDown, nullptr, {});
        card.ThietLapDepth(slot->depth);
        card.node().localPosition = slot->position;
        card.node().localRotation = slot->rotation.z;
    }
}

// Replaces the whole hand. The rows must have been built by SetDataPlayer; before that they are
// empty, and each non-empty id list only logs a warning.
void MauBinhPlayer::SetCards3Chi(const std::vector<int32_t>& chi1, const std::vector<int32_t>& chi2,
                                 const std::vector<int32_t>& chi3, bool faceDown) {
    // LayRow appends to the records, so they have to be empty by then; otherwise a second hand
    // would leave six records for a front row of three.
    ClearCards();
    NewRecordLists();
    LayRow(0, chi1, faceDown);
    LayRow(1, chi2, faceDown);
    LayRow(2, chi3, faceDown);
}

void MauBinhPlayer::ClearCards() {
    StopShowingCards();
    for (int row = 0; row < 3; ++row)
        for (CardScript* card : Row(row)) card->node().SetActive(false);
    NewRecordLists();
}

// Hides the row cards but, unlike ClearCards, keeps the records and any pending delayed shows:
// BinhLai can still send the rows, and a waiting card may still appear.
void MauBinhPlayer::DisableAllCard() {
    for (int row = 2; row >= 0; --row)
        for (CardScript* card : Row(row)) card->node().SetActive(false);
}

void MauBinhPlayer::HieuUngHienBaiThu(int index, float delay) {
    const auto place = MauBinhSeatLayout::Card(index);
    // An index without a place in the layout or without a card object is ignored.
    if (!place || static_cast<size_t>(index) >= ListCardItems.size()) return;
    CardScript* card = ListCardItems[static_cast<size_t>(index)];
    // The card pointer and the place are captured by value because the lambda may run long after
    // this method has returned.
    auto show = [card, at = *place] {
        card->node().SetActive(true);
        card->node().localPosition = at.position;
        card->node().localRotation = at.rotation.z;
    };
    // On an inactive or disabled seat the card is shown at once, without the delay.
    if (!IsActiveAndEnabled()) return show();
    // Drops finished handles, so the list does not grow with every card dealt.
    std::erase_if(hienBai_, [this](engine::RoutineHandle h) { return !IsRunning(h); });
    // The coroutine lambda captures nothing and takes the wait and the callback as parameters.
    // Parameters are copied into the coroutine's frame, whereas captures would live in the
    // temporary lambda, which is gone before the wait ends.
    hienBai_.push_back(StartRoutine([](double wait, std::function<void()> then) -> engine::Routine {
        co_await engine::Wait(wait);
        then();
    }(delay, std::move(show))));
}

// Pairs each row card with its layout place; a card whose slot has no place is skipped.
void MauBinhPlayer::ForEachRowCard(const std::function<void(CardScript&, const CardPlace&)>& fn) const {
    for (int row = 0; row < 3; ++row) {
        const auto& objects = Row(row);
        for (size_t i = 0; i < objects.size(); ++i)
            if (const auto place = MauBinhSeatLayout::Slot(row, static_cast<int>(i))) fn(*objects[i], *place);
    }
}

void MauBinhPlayer::SetLaiViTriVaDepth() {
    // A clip event may arrive before SetDataPlayer has built the rows; there is nothing to put
    // back then.
    if (!clonedcard) return;
    ForEachRowCard([](CardScript& card, const CardPlace& at) {
        card.ThietLapDepth(at.depth);
        card.node().localPosition = at.position;
        card.node().localRotation = at.rotation.z;
    });
}

// Goes further than SetLaiViTriVaDepth: each card is reset first, and only then given its depth,
// position and rotation again.
void MauBinhPlayer::SetLaiThuocTinh() {
    ForEachRowCard([](CardScript& card, const CardPlace& at) {
        card.ResetAll();
        card.ThietLapDepth(at.depth);
        card.node().localPosition = at.position;
        card.node().localRotation = at.rotation.z;
    });
}

// Changes depths only, following the steps the layout lists under that name. A step for a slot the
// row lacks is skipped, and a negative slot is too, as the cast makes it a huge index.
void MauBinhPlayer::RunDepthOperation(std::string_view name) {
    for (const DepthStep& step : MauBinhSeatLayout::DepthOperation(name)) {
        const auto& objects = Row(step.row);
        if (static_cast<size_t>(step.slot) < objects.size())
            objects[static_cast<size_t>(step.slot)]->ThietLapDepth(step.depth);
    }
}

// ---- revealing

void MauBinhPlayer::AnHetBai() {
    // Dims every row and undoes the growth and raised depth of an opened one, so that a row opened
    // next by MoChiTrongBoBai stands out in white.
    StopArranging();
    for (int row = 2; row >= 0; --row)
        for (CardScript* card : Row(row)) {
            card->node().localScale = engine::Vec3::One();
            LowerOpenedDepth(*card);
            SetBackground(*card, kDimmed);
        }
}

// Ends a reveal: all row cards become visible, white, of normal size and back on their layout
// depth. It can be repeated, because LowerOpenedDepth does nothing to a card already lowered.
void MauBinhPlayer::MoHetBai() {
    StopArranging();
    for (int row = 2; row >= 0; --row)
        for (CardScript* card : Row(row)) {
            card->node().SetActive(true);
            card->node().localScale = engine::Vec3::One();
            SetBackground(*card, kWhite);
            LowerOpenedDepth(*card);
        }
}

void MauBinhPlayer::MoChiTrongBoBai(int row) {
    if (row < 0 || row > 2) return;
    const auto& objects = Row(row);
    for (CardScript* card : objects) {
        SetBackground(*card, kWhite);
        card->OpenCard(0.2f, 0);
        // Adds to the current depth, so AnHetBai or MoHetBai has to run between two openings of
        // the same row. Opened twice in a row, a card of depth 5 would reach 25, and one lowering
        // would bring it only to 15.
        card->ThietLapDepth(DepthOf(*card) + 10);
        card->PhongTo(0.4f, {kOpenScale, kOpenScale, kOpenScale}, 0.2f);
    }
    // Set in world space, so the count lands by the last card whatever parent nodes the two have.
    // An empty row leaves the holder where it was.
    if (slchi && !objects.empty())
        slchi->SetWorldPosition(objects.back()->node().WorldPosition() + kCountOffset);
}

// ---- results

std::string MauBinhPlayer::StringHandType(int32_t handCode) {
    return ui::Localization::Get(MauBinhSeatTexts::StringHandType(handCode));
}

void MauBinhPlayer::SetHandType(int row, int32_t handCode, int32_t count, int plain) {
    if (lblDiem) {
        lblDiem->SetText(StringHandType(handCode));
        lblDiem->SetColor(kWhite);
    }
    if (plain != 0) {
        Show(slchi, false);
    } else {
        Show(slchi, true);
        if (lblslChi) lblslChi->SetText(MauBinhSeatTexts::RowCountText(count));
    }
    // Zero counts as lost: a count of 3 gives yellow and the win plate, while 0 or -3 gives grey
    // and the loss plate. The count decides this even when `plain` keeps it from being shown.
    const bool won = count >= 1;
    if (lblDiem) lblDiem->SetGradientBottom(won ? kYellow : kGrey);
    if (!nendiem) return;
    nendiem->SetSpriteName(won ? MauBinhSeatTexts::kWinPlate : MauBinhSeatTexts::kLossPlate);
    nendiem->node().SetActive(true);
    if (const auto at = MauBinhSeatLayout::NenDiem(ViTriClient, row)) nendiem->node().localPosition = *at;
}

// Changes the look at once but only returns the localized text; writing it to the label is left to
// the caller. A hidden result leaves the plate's sprite as it was, and every look other than
// Hidden and Win is drawn as a loss.
std::string MauBinhPlayer::Styled(ui::Label* label, ui::Sprite* plate, const ResultText& text) {
    if (text.look == Look::Hidden) {
        ShowPart(label, false);
        return {};
    }
    const bool won = text.look == Look::Win;
    if (label) {
        label->SetColor(kWhite);
        label->SetGradientBottom(won ? kYellow : kGrey);
        label->node().SetActive(true);
    }
    if (plate) plate->SetSpriteName(won ? MauBinhSeatTexts::kWinPlate : MauBinhSeatTexts::kLossPlate);
    return ui::Localization::Get(text.key);
}

void MauBinhPlayer::Lung() {
    // Called before the label check because it also sets the plate's sprite, which can exist
    // without the label.
    const std::string text = ChuyenKieuThangThua(KieuThangThuaMauBinh::Lung);
    if (!lblKieuBai) return;
    lblKieuBai->SetText(text);
    lblKieuBai->node().SetActive(true);
}

// This and the two methods below share the same label and plate and differ only in the text table
// they consult, so the last one called decides what the seat shows.
std::string MauBinhPlayer::ChuyenKieuThangThua(KieuThangThuaMauBinh kind) {
    return Styled(lblKieuBai, sprnenkieubai, MauBinhSeatTexts::ChuyenKieuThangThua(kind));
}

std::string MauBinhPlayer::ChuyenKieuSoChi(KieuThangThuaMauBinh kind) {
    return Styled(lblKieuBai, sprnenkieubai, MauBinhSeatTexts::ChuyenKieuSoChi(kind));
}

std::string MauBinhPlayer::ChuyenKieuSoChiToiTrang(KieuToiTrangMauBinh kind) {
    return Styled(lblKieuBai, sprnenkieubai, MauBinhSeatTexts::ChuyenKieuSoChiToiTrang(kind));
}

void MauBinhPlayer::ShowTotal(int32_t total) {
    if (lblTongChiKQ) lblTongChiKQ->SetText(MauBinhSeatTexts::RowCountText(total));
    if (!goTongChiKQ) return;
    if (auto* badge = goTongChiKQ->GetComponent<ui::Sprite>())
        badge->SetSpriteName(total < 1 ? "bi-de" : "de-thuong");
    // Relies on the kind label being already shown or hidden and filled, which is why the result
    // methods set the kind before they call ShowTotal.
    KeepTotalBesideKind();
    goTongChiKQ->SetActive(true);
}

void MauBinhPlayer::KeepTotalBesideKind() {
    // The own foul is named lower than the other kinds, on the total's usual place: the total then
    // stands on the kind's line, on the side away from the seat, so that neither hides the other.
    if (!goTongChiKQ || !lblKieuBai || !lblKieuBai->node().ActiveSelf()) return;
    // Positions are compared directly, which assumes both nodes share a parent and are placed by
    // their centres.
    const engine::Node& kind = lblKieuBai->node();
    const engine::Vec3 gap = goTongChiKQ->localPosition - kind.localPosition;
    const float reachX = (kind.size.x + goTongChiKQ->size.x) / 2,
                reachY = (kind.size.y + goTongChiKQ->size.y) / 2;
    // They overlap only when closer than half their summed sizes on both axes. With a kind of 100
    // by 30 and a total of 60 by 40, the reaches are 80 and 35: a total 50 above stays, one 20
    // above is moved.
    if (std::abs(gap.x) >= reachX || std::abs(gap.y) >= reachY) return;
    const float side = kind.localPosition.x < 0 ? -1.0f : 1.0f;
    // Continuing those sizes, a kind at x -200 sends the total to -200 - (80 + 10) = -290 on the
    // kind's own line; a kind at x 0 or more sends it right. The new gap of 90 exceeds the reach
    // of 80, so another call moves nothing.
    goTongChiKQ->localPosition = kind.localPosition + engine::Vec3{side * (reachX + kPlateGap), 0, 0};
}

// The only result method that also runs the money effect; the amount is passed on unchanged.
void MauBinhPlayer::ThietLapKetQuaCuoi(int32_t total, KieuThangThuaMauBinh kind, int64_t money) {
    MoHetBai();
    const std::string text = ChuyenKieuThangThua(kind);
    if (lblKieuBai) lblKieuBai->SetText(text);
    ShowTotal(total);
    if (!hieuUngTraTien) return;
    // The money node is switched on before its effect is started on it.
    hieuUngTraTien->SetActive(true);
    if (auto* effect = hieuUngTraTien->GetComponent<table::TweenMoney>()) effect->RunEffect(money, {}, false);
}

// Same steps as the final result, but the wording comes from ChuyenKieuSoChi and no money is
// shown.
void MauBinhPlayer::ThietLapKetQuaSauSoChi(int32_t total, KieuThangThuaMauBinh kind) {
    MoHetBai();
    const std::string text = ChuyenKieuSoChi(kind);
    if (lblKieuBai) lblKieuBai->SetText(text);
    ShowTotal(total);
}

void MauBinhPlayer::ThietLapKetQuaToiTrang(int32_t total, KieuToiTrangMauBinh kind) {
    MoHetBai();
    const std::string text = ChuyenKieuSoChiToiTrang(kind);
    if (lblKieuBai) lblKieuBai->SetText(text);
    ShowTotal(total);
}

// Updates the total alone; the cards and the kind label stay as they are.
void MauBinhPlayer::ThietLapTongChiAt(int32_t total) {
    ShowTotal(total);
}

void MauBinhPlayer::SetKieuToiTrangMauBinh(KieuToiTrangMauBinh kind) {
    ShowPart(lblKieuBai, false);
    // Shown before the text is fetched, because StringKieuToiTrangMauBinh hides the label again
    // for a kind without a text. The other way round, an empty label would stay on screen.
    ShowPart(lblToiTrang, true);
    const std::string text = StringKieuToiTrangMauBinh(kind);
    if (lblToiTrang) lblToiTrang->SetText(text);
}

std::string MauBinhPlayer::StringKieuToiTrangMauBinh(KieuToiTrangMauBinh kind) {
    engine::log::Debug("Toi Trang Mau Binh: {}", MauBinhSeatTexts::Name(kind));
    const std::string key = MauBinhSeatTexts::StringKieuToiTrangMauBinh(kind);
    if (key.empty()) {
        ShowPart(lblToiTrang, false);
        return {};
    }
    return ui::Localization::Get(key);
}

void MauBinhPlayer::SapLang(int side, int32_t multiplier) {
    const bool winner = side == 1;
    if (quanlyHieuUng)
        if (auto* effect = quanlyHieuUng->GetComponent<table::EffectWinLose>())
            effect->StartEffect(winner ? table::HieuUng::SapLang : table::HieuUng::SapLangThua);
    ui::Label* label = winner ? lblHeSoSapLangThang : lblHeSoSapLangThua;
    // A multiplier of 2 becomes "x2", in yellow for the winner and black for a loser.
    if (label)
        label->SetText(
            core::ToolFormat::SetTextFontBitmap("x" + std::to_string(multiplier), winner ? kYellow : kBlack));
}

void MauBinhPlayer::SangQuanAt() {
    for (int row = 2; row >= 0; --row)
        for (CardScript* card : Row(row))
            if (card->BackgroundSpriteName.find("1_") != std::string::npos) SetBackground(*card, kAce);
}

// ---- request

void MauBinhPlayer::BinhLai() {
    if (!IsMine()) return;
    // Pads or cuts a row to its fixed size, with 0 for each missing card: front records with
    // values 12 and 25 are sent as 12, 25, 0.
    auto values = [](const std::vector<core::Class_LaBai>& records, size_t size) {
        std::vector<int32_t> row(size, 0);
        for (size_t i = 0; i < records.size() && i < size; ++i) row[i] = records[i].Value;
        return row;
    };
    // Sends the records laid by SetCards3Chi, not the baichi lists the table keeps on the seat.
    net::SendToServer::XepBaiMauBinh(false, values(ListMBCardChi1, 3), values(ListMBCardChi2, 5),
                                     values(ListMBCardChi3, 5));
}

}  // namespace maubinh
