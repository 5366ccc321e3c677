/*
 * Lays out, reveals and labels the cards of a seat, and sends the own seat's arrangement to the
 * server. Parts are looked up by name once, then the card objects are split into a group of three
 * and a group of two that layout, depth and hiding work on. SetDataPlayer and SetCards both build
 * these groups; until one has run, the methods that need them do nothing. SetCards also keeps a
 * record for each id it lays out, and ClickXepLaiBai sends those records. Delayed reveals run as
 * routines that ResetAll and DeleteCards stop.
 */
#include "games/boogyi/BoogyiPlayer.h"

#include <cstdlib>

#include "core/widgets/NumberFonts.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace boogyi {

using table::parts::Show;
using table::parts::ShowPart;

namespace {

// The two sizes add up to kCardCount and must match the lengths of _posCards1 and _posCards2,
// which are indexed by slot without a check.
constexpr int kGroup1 = 3;
constexpr int kGroup2 = 2;

bool KnownClientSeat(int32_t seat) {
    return seat >= 0 && seat < BoogyiPlayer::kClientSeats;
}

// The ids of a group padded to its slots, 0 where the group has no card.
std::vector<int32_t> SlotIds(const std::vector<core::Class_LaBai>& records, size_t slots) {
    // Records for cards 4 and 17 in three slots give {4, 17, 0}; records beyond the slots are left
    // out.
    std::vector<int32_t> ids(slots, 0);
    for (size_t i = 0; i < slots && i < records.size(); ++i) ids[i] = records[i].Value;
    return ids;
}

}  // namespace

// Only the base is copied. The part pointers, card groups and flags start out empty, so the copy
// looks up its own children; copying them would leave it driving the cards of the seat it came
// from.
BoogyiPlayer::BoogyiPlayer(const BoogyiPlayer& other) : table::BasePlayer(other) {}

std::unique_ptr<engine::Component> BoogyiPlayer::Clone() const {
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<engine::Component>(new BoogyiPlayer(*this));
}

void BoogyiPlayer::Awake() {
    table::BasePlayer::Awake();
    FindMyParts();
}

void BoogyiPlayer::FindMyParts() {
    // Several methods call this first, so they also work before Awake. The search happens once,
    // and a part added under the seat later is not picked up.
    if (myPartsFound_) return;
    myPartsFound_ = true;
    using table::parts::Find;
    engine::Node& n = node();
    lblDiem = Find<ui::Label>(n, "lblDiem");
    nendiem = Find<ui::Sprite>(n, "nendiem");
    lblKieuBai = Find<ui::Label>(n, "lblKieuBai");
    sprnenkieubai = Find<ui::Sprite>(n, "sprnenkieubai");
    NenDacBiet = n.FindDeep("NenDacBiet");
    lblTrangThaiXep = Find<ui::Label>(n, "lblTrangThaiXep");
    LblHeSo = Find<ui::Label>(n, "LblHeSo");
    Anim = Find<core::SkeletonAnimation>(n, "Anim");
    ListCardItems.clear();
    engine::Node* holder = n.FindDeep("labai");
    for (int i = 0; i < kCardCount; ++i) {
        auto* card = holder ? Find<table::CardScript>(*holder, "LaBai" + std::to_string(i)) : nullptr;
        if (!card) {
            engine::log::Warn("boogyi: the seat has no card object {}; it shows fewer cards", i);
            // A missing object is skipped, not held as null, so the loops over the cards need no
            // null check. The later cards move up: without LaBai1, LaBai2 sits at index 1.
            continue;
        }
        ListCardItems.push_back(card);
    }
}

void BoogyiPlayer::SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                 TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) {
    table::BasePlayer::SetDataPlayer(uid, name, gold, bet, state, avatar, giftId);
    FindMyParts();
    node().localScale = IsMine() ? engine::Vec3::One() : kOtherScale;
    ResetAll();
    BuildCardLists();
    // The groups are built once and outlive a change of player, so the cards recorded for the
    // previous one have to be cleared here.
    _listClassLaBai1.clear();
    _listClassLaBai2.clear();
    engine::Node* plate = nendiem ? nendiem->node().Parent() : nullptr;
    if (!plate) return;
    // Guards the index into the seven plate positions. Seats 0 to 3 have the plate at x 160, seats
    // 4 to 6 at -160.
    if (!KnownClientSeat(ViTriClient)) {
        engine::log::Warn("boogyi: client seat {} has no plate position; the plate stays where it is",
                          ViTriClient);
        return;
    }
    plate->localPosition = _poslblKieuBai[static_cast<size_t>(ViTriClient)];
}

void BoogyiPlayer::BuildCardLists() {
    FindMyParts();
    // Later calls stop here and keep the groups, since the card objects of a seat do not change.
    if (_clonedcard) return;
    _clonedcard = true;
    _listItemLaBai1.clear();
    _listItemLaBai2.clear();
    for (size_t i = 0; i < ListCardItems.size(); ++i) {
        table::CardScript* card = ListCardItems[i];
        (i < kGroup1 ? _listItemLaBai1 : _listItemLaBai2).push_back(card);
        card->ResetAll();
        card->node().SetActive(false);
    }
}

// A finished reveal also keeps its handle in the list until this runs; nothing removes it earlier.
void BoogyiPlayer::StopReveals() {
    for (engine::RoutineHandle& h : reveals_) StopRoutine(h);
    reveals_.clear();
}

void BoogyiPlayer::ResetAll() {
    FindMyParts();
    StopReveals();
    if (Anim) Anim->Play(kArrangedClip, false);
    ShowPart(lblTrangThaiXep, false);
    Show(quanlyHieuUng, false);
    ShowPart(lblKieuBai, false);
    ShowPart(nendiem, false);
    if (nendiem) nendiem->SetSpriteName(kPointPlate);
    ShowPart(LblHeSo, false);
    ShowPart(sprnenkieubai, false);
    Show(NenDacBiet, false);
    // Goes through the full card list rather than the two groups, because SetDataPlayer calls this
    // before the groups are built.
    for (table::CardScript* card : ListCardItems) card->node().SetActive(false);
}

void BoogyiPlayer::DeleteCards() {
    // Comes before the hiding: a reveal still waiting would switch its card on again afterwards.
    StopReveals();
    if (!HasCardLists()) return;
    for (table::CardScript* card : _listItemLaBai1) card->node().SetActive(false);
    _listClassLaBai1.clear();
    for (table::CardScript* card : _listItemLaBai2) card->node().SetActive(false);
    _listClassLaBai2.clear();
}

// Unlike DeleteCards, this keeps the records and lets waiting reveals run, so the hand can still
// be sent or shown.
void BoogyiPlayer::DisableAllCard() {
    for (table::CardScript* card : _listItemLaBai1) card->node().SetActive(false);
    for (table::CardScript* card : _listItemLaBai2) card->node().SetActive(false);
}

void BoogyiPlayer::SetLaiViTriVaDepth() {
    if (!HasCardLists()) return;
    for (size_t i = 0; i < _listItemLaBai1.size(); ++i) {
        // The row of three gets depths 2 to 4 and the row of two gets 0 and 1, so the two ranges
        // never meet. SetCards starts its groups from the same numbers.
        _listItemLaBai1[i]->ThietLapDepth(static_cast<int>(i) + 2);
        _listItemLaBai1[i]->node().localPosition = _posCards1[i];
    }
    for (size_t i = 0; i < _listItemLaBai2.size(); ++i) {
        _listItemLaBai2[i]->ThietLapDepth(static_cast<int>(i));
        _listItemLaBai2[i]->node().localPosition = _posCards2[i];
    }
}

void BoogyiPlayer::SetCards(const std::vector<int32_t>& group1, const std::vector<int32_t>& group2,
                            bool faceDown) {
    BuildCardLists();
    DeleteCards();
    _listClassLaBai1.clear();
    _listClassLaBai2.clear();
    LayGroup(group1, _listItemLaBai1, _listClassLaBai1, 2, _posCards1.data(), faceDown, 1);
    LayGroup(group2, _listItemLaBai2, _listClassLaBai2, 0, _posCards2.data(), faceDown, 2);
}

void BoogyiPlayer::LayGroup(const std::vector<int32_t>& ids, const std::vector<table::CardScript*>& items,
                            std::vector<core::Class_LaBai>& records, int depthFrom,
                            const engine::Vec3* places, bool faceDown, int group) {
    // A wrong number of ids is logged but does not stop the layout; the loop follows the slots,
    // not the ids.
    if (ids.size() != items.size())
        engine::log::Warn("boogyi: group {} of a seat given {} cards for {} slots", group, ids.size(),
                          items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        std::string face = "Back";
        // A slot without an id gets no record. Ids {4, 17} for three slots leave two records and a
        // back in the third, and ClickXepLaiBai later sends 0 for that slot.
        if (i < ids.size()) {
            records.emplace_back(core::EnumGameId::GPoker, ids[i], static_cast<int32_t>(i));
            face = records.back().SpriteName();
        }
        table::CardScript& card = *items[i];
        card.ResetAll();
        card.SetCard(face, !faceDown, nullptr, {});
        card.ThietLapDepth(depthFrom + static_cast<int>(i));
        card.node().localPosition = places[i];
    }
}

void BoogyiPlayer::HieuUngHienBaiThu(int32_t index, float delay) {
    if (index < 0 || index >= kCardCount) {
        engine::log::Warn("boogyi: no card {} to show on a seat", index);
        return;
    }
    reveals_.push_back(StartRoutine(HienBaiThu(index, delay)));
}

engine::Routine BoogyiPlayer::HienBaiThu(int32_t index, float delay) {
    co_await engine::Wait(delay);
    const auto j = static_cast<size_t>(index);
    // The caller has checked the index against five, but a seat whose layout lacks a card object
    // has a shorter list.
    if (j >= ListCardItems.size()) co_return;
    engine::Node& card = ListCardItems[j]->node();
    card.SetActive(true);
    // Indexes 0 to 2 use the row of three and 3 and 4 the row of two: index 4 takes _posCards2[1].
    card.localPosition = j < _posCards1.size() ? _posCards1[j] : _posCards2[j - _posCards1.size()];
}

void BoogyiPlayer::SetkieuBai(KieuBaiBoogyi kind) {
    FindMyParts();
    // The special plate and the point plate exclude each other, so both pairs of parts are
    // switched on every call and nothing of the previous kind remains.
    const bool special = IsSpecial(kind);
    ShowPart(lblKieuBai, special);
    Show(NenDacBiet, special);
    ShowPart(lblDiem, !special);
    ShowPart(nendiem, !special);
    if (special) {
        if (lblKieuBai) lblKieuBai->SetText(StringKieuBaiBoogyi(kind));
        return;
    }
    if (nendiem) nendiem->SetSpriteName(kPointPlate);
    if (lblDiem) lblDiem->SetText(StringKieuBaiBoogyi(kind));
}

void BoogyiPlayer::ActiveNenDiem(bool active) {
    ShowPart(nendiem, active);
}

void BoogyiPlayer::SetHeSo(int32_t multiplier, int32_t clientSeat) {
    FindMyParts();
    if (!LblHeSo) return;
    // Zero counts as no win: 3 gives a yellow "x3", -3 a black "x3" and 0 a black "x0".
    const bool win = multiplier >= 1;
    if (multiplier == 1 || multiplier == -1) {
        LblHeSo->node().SetActive(false);
    } else {
        LblHeSo->node().SetActive(true);
        // In 64 bits: the size of the smallest 32-bit loss does not fit in 32.
        const int64_t size = std::llabs(static_cast<int64_t>(multiplier));
        core::SetBitmapText(*LblHeSo, "x" + std::to_string(size), win ? kYellow : kBlack);
    }
    if (!KnownClientSeat(clientSeat)) {
        engine::log::Warn("boogyi: client seat {} has no multiplier position; it stays where it is",
                          clientSeat);
        return;
    }
    // The position is set even when the label is hidden.
    LblHeSo->node().localPosition = clientSeat <= 3 ? kHeSoLeft : kHeSoRight;
}

void BoogyiPlayer::SetDangXepBai(bool arranging) {
    FindMyParts();
    if (!lblTrangThaiXep) return;
    lblTrangThaiXep->node().SetActive(true);
    lblTrangThaiXep->SetKey(arranging ? "DangXep" : "XepXong");
    lblTrangThaiXep->SetColor(arranging ? kArrangingColour : kArrangedColour);
}

void BoogyiPlayer::ClickXepLaiBai() {
    if (!IsMine()) return;
    // Both groups are padded to their full size, so the request carries three and two ids whatever
    // was dealt.
    net::SendToServer::XepBaiBoogyi(false, SlotIds(_listClassLaBai1, kGroup1),
                                    SlotIds(_listClassLaBai2, kGroup2));
}

table::CardScript* BoogyiPlayer::Slot(int n) const {
    const auto& group = n <= kGroup1 ? _listItemLaBai1 : _listItemLaBai2;
    // Card 4 becomes index 0 of the second group (4 - 3 - 1). Card 0 gives -1 and card 6 gives 2,
    // and both end as null.
    const int i = n <= kGroup1 ? n - 1 : n - kGroup1 - 1;
    return i >= 0 && static_cast<size_t>(i) < group.size() ? group[static_cast<size_t>(i)] : nullptr;
}

void BoogyiPlayer::Depths(int first, int firstDepth, int second, int secondDepth) {
    if (!HasCardLists()) return;
    table::CardScript* a = Slot(first);
    table::CardScript* b = Slot(second);
    // Each card is set on its own, so one missing from the layout does not keep the other from its
    // depth.
    if (a) a->ThietLapDepth(firstDepth);
    if (b) b->ThietLapDepth(secondDepth);
}

}  // namespace boogyi
