// The golden table's play against the dealer: the dealer's two cards after the players' at the deal, its
// third card, its hand shown at the check to a checked own player and to everybody at the result, the own
// reveal with its actions or toggles, and the result that settles every player with the dealer.
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/records/Class_LaBai.h"
#include "core/records/ParallelArrays.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "games/shankoemee/ShanKoeMeeGolden_Board.h"
#include "games/shankoemee/ShanKoeMee_Player.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace shankoemee {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using State = core::TrangThaiNguoiChoi;

namespace {

// The node is activated before the play call because SetPointBanker keeps these animations
// inactive between hands. The call passes false after the name, as these are one-time effects.
void ShowAnimation(core::SkeletonAnimation* animation, const char* name) {
    if (!animation) return;
    animation->node().SetActive(true);
    animation->Play(name, false);
}

// Rotation and scale are set along with the position, so a card left half turned or half scaled by
// an earlier animation ends up flat and full size.
void Place(table::CardScript* card, float x) {
    if (!card) return;
    card->node().localPosition = {x, 0, 0};
    card->node().localRotation = 0;
    card->node().localScale = engine::Vec3::One();
}

}  // namespace

// ---- the dealer's hand

bool ShanKoeMeeGolden_Board::DealDealerCard(int card) {
    core::SoundController::PlaySound("ChiaBai", 1, 1);
    // An index other than 0 or 1, or a view that was not found, leaves the table as it is; the
    // sound still plays and the result is still true.
    table::CardScript* view = card >= 0 && card < 2 ? LaBaiBanker[static_cast<size_t>(card)] : nullptr;
    if (view) {
        // The same places SetCardsBanker gives a two-card hand, so the cards do not jump when they
        // are shown later.
        view->node().localPosition = {card == 0 ? -25.0f : 25.0f, 0, 0};
        view->SetCard("Back", false, {}, {});
        view->node().SetActive(true);
        core::ToolTranform::ScaleObject(view->node(), engine::Vec3{}, engine::Vec3::One(),
                                        static_cast<float>(kDealStepSeconds));
    }
    return true;
}

void ShanKoeMeeGolden_Board::DealerDraws() {
    // The first two cards move from -25 and 25 to -50 and 0, which frees the place at 50 and keeps
    // three cards centred. SetCardsBanker uses the same three places.
    Place(LaBaiBanker[0], -50);
    Place(LaBaiBanker[1], 0);
    table::CardScript* third = LaBaiBanker[2];
    if (!third) return;
    third->node().localPosition = {50, 0, 0};
    third->SetCard("Back", false, {}, {});
    third->node().SetActive(true);
    core::ToolTranform::ScaleObject(third->node(), engine::Vec3{}, engine::Vec3::One(),
                                    static_cast<float>(kDrawSeconds), 0,
                                    [this] { ActiveDealerDealAni(false, false); });
}

// Shows the dealer's hand from the card numbers, at the check and again at the result. It can be
// called repeatedly for one hand: each view's own state decides whether its card is turned with an
// animation or just set.
void ShanKoeMeeGolden_Board::SetCardsBanker(std::span<const int32_t> cards, bool opened) {
    // More cards than there are views would index past LaBaiBanker below, so the extra ones are
    // cut off.
    if (cards.size() > LaBaiBanker.size()) cards = cards.first(LaBaiBanker.size());
    // Only hands of two or three cards are laid out. With another count the shown cards keep the
    // places they had.
    if (cards.size() == 3) {
        Place(LaBaiBanker[0], -50);
        Place(LaBaiBanker[1], 0);
        Place(LaBaiBanker[2], 50);
    } else if (cards.size() == 2) {
        Place(LaBaiBanker[0], -25);
        Place(LaBaiBanker[1], 25);
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        table::CardScript* view = LaBaiBanker[i];
        if (!view) continue;
        const core::Class_LaBai record(GameId, cards[i], static_cast<int32_t>(i));
        view->node().localScale = engine::Vec3::One();
        view->node().SetActive(true);
        if (!opened) {
            // With opened false the face is set on the card, but the card is left closed.
            view->SetCard(record.SpriteName(), false, {}, {});
        } else if (view->Opened) {
            // This card was turned already, for instance at the check before the result, so it is
            // set open without a second turn.
            view->SetCard(record.SpriteName(), true, {}, {});
        } else if (view->Background && view->Background->SpriteName() == "Back") {
            // Face down still: the cards turn one after the other.
            view->SetCard(record.SpriteName(), false, {}, {});
            // The face is set while the card is still closed, then the turn reveals it. The delay
            // grows with the index: card 0 turns at once, card 1 after one kDealerTurnGapSeconds,
            // card 2 after two.
            view->OpenCard(static_cast<float>(kDealerTurnSeconds),
                           static_cast<float>(static_cast<double>(i) * kDealerTurnGapSeconds));
        } else {
            // Neither open nor showing the back: there is nothing to turn over, so the face is set
            // open at once.
            view->SetCard(record.SpriteName(), true, {}, {});
        }
    }
}

// A plain hand shows its points, a special one an animation with its name, never both. The
// multiplier is shown apart from that, for either sort of hand.
void ShanKoeMeeGolden_Board::SetPointBanker(int32_t point, KieuShanKoeMee kind, int32_t multiplier) {
    // The label sits on a plate, its parent node. Hiding the label alone would leave the empty
    // plate on the table, so the parent is switched instead.
    engine::Node* pointPlate = LabelDiemBanker ? LabelDiemBanker->node().Parent() : nullptr;
    Show(pointPlate, false);
    // All three animations and the name are hidden before the new kind is chosen, so a second call
    // cannot leave the previous hand's effect beside the new one.
    for (core::SkeletonAnimation* animation : {Spine3LaBanker, SpineAuto8Banker, SpineAuto9Banker})
        if (animation) animation->node().SetActive(false);
    if (LabelKieuBaiBanker) LabelKieuBaiBanker->node().SetActive(false);
    auto kindText = [this](const std::string& text) {
        if (!LabelKieuBaiBanker) return;
        LabelKieuBaiBanker->SetText(text);
        LabelKieuBaiBanker->node().SetActive(true);
    };
    switch (kind) {
        case KieuShanKoeMee::None:
            if (LabelDiemBanker) LabelDiemBanker->SetText(ShanKoeMee_Player::ParsePoint(point));
            Show(pointPlate, true);
            break;
        case KieuShanKoeMee::BaLa:
            ShowAnimation(Spine3LaBanker, "Anim3LaBanker");
            kindText(ui::Localization::Get("BaLa"));
            break;
        case KieuShanKoeMee::Auto8:
            ShowAnimation(SpineAuto8Banker, "AnimAuto8Banker");
            kindText("SHAN 8");
            break;
        case KieuShanKoeMee::Auto9:
            ShowAnimation(SpineAuto9Banker, "AnimAuto9Banker");
            kindText("SHAN 9");
            break;
        default:
            engine::log::Warn("shankoemee: dealer hand kind {} is not one this client knows; none shown",
                              static_cast<int>(kind));
            break;
    }
    if (!LabelHeSoBanker) return;
    // A multiplier of 1 or less changes nothing worth showing and hides the label; 2 gives "x2".
    LabelHeSoBanker->node().SetActive(multiplier >= 2);
    if (multiplier >= 2) LabelHeSoBanker->SetText("x" + std::to_string(multiplier));
}

// ---- the deal and the own reveal

void ShanKoeMeeGolden_Board::ResponseDoDealCards(const linklib::OperationResponse& response) {
    // The stake buttons go before the shared deal starts, so no stake can be clicked once the
    // cards are coming out.
    ActiveNutMucCuoc(false);
    ShanKoeMeeFrame::ResponseDoDealCards(response);
}

void ShanKoeMeeGolden_Board::LatBaiResponse(const linklib::OperationResponse& response) {
    // A set of flags: one answer can offer several actions at once, and HanhDongShanKoeMee::Toogle
    // tells that they come as toggles. 0 offers none.
    const int32_t actions = response.parameters.GetInt(1);
    engine::log::Debug("action: {}", actions);
    // Everything offered earlier is cleared first, so that only the actions of this answer remain
    // after HienNutHanhDong.
    ActiveToggleTuDong(false);
    AnNutDatCuoc();
    if (actions != 0) {
        HienNutHanhDong(actions);
        // Offered as toggles, each starts off: the player registers anew for this hand.
        if (HasFlag(actions, HanhDongShanKoeMee::Toogle)) {
            if (HasFlag(actions, HanhDongShanKoeMee::Boc) && ToggleRut) ToggleRut->Set(false);
            if (HasFlag(actions, HanhDongShanKoeMee::Dang) && ToggleDung) ToggleDung->Set(false);
        }
    }
    // A special hand has nothing left to decide.
    if (kieubaincchinh != KieuShanKoeMee::None) AnNutDatCuoc();
    ShanKoeMee_Player* mine = MySeat();
    if (!mine) return;
    // The cards, points, kind and multiplier are the ones kept in the board's fields; this answer
    // brings only the actions. Those fields have to be filled before it arrives.
    mine->SetCards(cardsMainPlayer, 1);
    mine->SetDiemLatBaiShanKoeMee(_diemncc, kieubaincchinh, _hesonhan, true, InfoMain::Uid);
    mine->StopFillTimer();
    mine->ActiveGoShowCard(false);
}

// ---- the dealer's check

void ShanKoeMeeGolden_Board::EventEndBlackJack(const linklib::EventData& event) {
    Unhandled("EventEndBlackJack", event.parameters);
    namespace X = ThamSoXetBaiShanKoeMee;
    const Params& p = event.parameters;
    // The only value the check cannot do without. The other lists are matched to it by index, so
    // entry i of each belongs to the player at ids[i].
    const auto ids = p.TryGet<std::vector<int32_t>>(X::DSIdDuocXet);
    if (!ids) return Dropped("EventEndBlackJack", "key 1 (the players checked) is wrong");
    // The whole event is copied into one record because the routine goes on long after this
    // handler has returned.
    XetBai check;
    check.ids = *ids;
    check.points = IntCompanion(p, X::DiemBaiNCDuocXet);
    check.kinds = SmallCompanion(p, X::KieuBaiNCDuocXet);
    check.multipliers = IntCompanion(p, X::HeSoBaiTayNCDuocXet);
    check.results = IntCompanion(p, X::KieuThangThuaNCDuocXet);
    check.hands = HandsAt(p, X::BaiTayNCDuocXet);
    check.banker = p.GetInt(X::IdBanker, -1);
    check.dealerCards = SmallCompanion(p, X::BaiBanker);
    check.dealerPoint = p.GetInt(X::DiemBanker);
    check.dealerKind = static_cast<KieuShanKoeMee>(p.GetByte(X::KieuBaiBanker));
    check.dealerMultiplier = p.GetInt(X::HeSoBaiTayBanker);

    ActiveDealerDealAni(false, false);
    // The id defaults to -1 when the key is missing, and then no seat is looked up.
    if (ShanKoeMee_Player* seat = check.banker == -1 ? nullptr : SeatOf(check.banker)) seat->StopFillTimer();
    engine::log::Debug("EVENT Chuong XET");
    // Emptied for each check event, so the dealer's hand can be shown to the own player again in a
    // new check.
    DSDaXet.clear();
    AnNutDatCuoc();
    StartRoutine(HieuUngXetBai(std::move(check)));
}

// Takes the record by value, so it lives in the coroutine's frame across the waits; a reference to
// the handler's local would dangle after the first one.
engine::Routine ShanKoeMeeGolden_Board::HieuUngXetBai(XetBai check) {
    AnNutDatCuoc();
    ActiveToggleTuDong(false);
    for (size_t i = 0; i < check.ids.size(); ++i) {
        const int32_t uid = check.ids[i];
        ShanKoeMee_Player* seat = uid == -1 ? nullptr : SeatOf(uid);
        if (seat) {
            seat->StopFillTimer();
            // A dealer who is himself in the list only has his timer stopped; his cards are not
            // shown through the seat.
            if (uid != check.banker) {
                // The own player checked sees the dealer's hand he was checked against, once.
                if (uid == InfoMain::Uid && !Listed(DSDaXet, uid)) {
                    // The uid is noted before the hand is shown, so a list naming the own player
                    // twice does not show the dealer's hand twice.
                    DSDaXet.push_back(uid);
                    SetCardsBanker(check.dealerCards, true);
                    SetPointBanker(check.dealerPoint, check.dealerKind, check.dealerMultiplier);
                }
                // A missing hand keeps the cards the seat shows now, while the points and the
                // result are still set.
                if (i < check.hands.size()) seat->SetCards(check.hands[i], 1);
                seat->SetDiemLatBaiShanKoeMee(core::ValueAt(check.points, i),
                                              static_cast<KieuShanKoeMee>(core::ValueAt(check.kinds, i)),
                                              core::ValueAt(check.multipliers, i), false, 0);
                seat->ShowResult(core::ValueAt(check.results, i), false, 0);
            }
        }
        // The wait follows each entry, even one without a seat, so three ids take three times
        // kCheckEachSeconds.
        co_await engine::Wait(kCheckEachSeconds);
    }
}

// ---- the result

void ShanKoeMeeGolden_Board::EventShowResult(const linklib::EventData& event) {
    Unhandled("EventShowResult", event.parameters);
    namespace R = ThamSoKetThucShanKoeMee;
    const Params& p = event.parameters;
    const auto ids = p.TryGet<std::vector<int32_t>>(R::IdNguoiChoi);
    // Checked before anything is touched: a result without its players leaves the running game as
    // it is.
    if (!ids) return Dropped("EventShowResult", "key 1 (the players) is wrong");

    // A deal still running would go on putting cards on the table over the result, so it is
    // stopped first.
    StopRoutineIfRunning(hieuungchiabai);
    if (dongHoDemNguoc) dongHoDemNguoc->Stop();
    if (lblThongBao) lblThongBao->node().SetActive(false);
    Show(goDatCuoc, false);
    ActiveToggleTuDong(false);
    AnNutDatCuoc();
    ActiveNutMucCuoc(false);
    ActiveDealerDealAni(false, false);
    Status = table::TrangThaiBanChoi::ChuaChoi;
    HienTenNguoiChoi();
    // The own player goes back to waiting if he has a place in ListPlayerIds; otherwise he is a
    // spectator.
    InfoMain::trangThaiNguoiChoi = Listed(ListPlayerIds, InfoMain::Uid) ? State::NgoiCho : State::DungXem;

    KetThuc result;
    result.ids = *ids;
    result.results = IntCompanion(p, R::KieuThangThua);
    result.golds = LongCompanion(p, R::TienGoldSauKT);
    result.hands = HandsAt(p, R::BaiTayNguoiChoi);
    // Kept apart from the list itself so that a missing key differs from an empty list:
    // HienThiKetQua gets a null pointer when no points were sent.
    result.hasPoints = p.TryGet<std::vector<int32_t>>(R::Diem).has_value();
    result.points = IntCompanion(p, R::Diem);
    result.kinds = SmallCompanion(p, R::KieuBai);
    result.multipliers = IntCompanion(p, R::HeSo);
    result.winners = IntCompanion(p, R::IdNguoiThang);
    result.winnings = LongCompanion(p, R::TienThang);
    result.winnerGolds = LongCompanion(p, R::TienGoldNCThang);
    result.losers = IntCompanion(p, R::IdNguoiThua);
    result.losings = LongCompanion(p, R::TienThua);
    result.loserGolds = LongCompanion(p, R::TienGoldNCThua);
    result.dealerCards = SmallCompanion(p, R::BaiBanker);
    result.dealerPoint = p.GetInt(R::DiemBanker);
    result.dealerKind = static_cast<KieuShanKoeMee>(p.GetByte(R::KieuBaiBanker));
    result.dealerMultiplier = p.GetInt(R::HeSoBanker);
    // A second result replaces one still running: two would pay the same seats twice.
    StopRoutineIfRunning(hieuungtinhkq);
    // The handle is kept so that the next result, game start or countdown can stop the routine
    // midway.
    hieuungtinhkq = StartRoutine(HieuUngTinhKQShanKoeMee(std::move(result)));
}

// Runs in steps parted by waits: the hands show after 1 second, the losers settle at 2, the
// winners at 4, the table is cleared at 6 and the final gold is written at about 6.2. Seats are
// looked up afresh after each wait, since a player may leave meanwhile and a kept pointer would
// then show the wrong seat.
engine::Routine ShanKoeMeeGolden_Board::HieuUngTinhKQShanKoeMee(KetThuc result) {
    engine::log::Debug("-----Bat dau chay HieuUngTinhKQShanKoeMee----------");
    for (const int32_t uid : result.ids)
        if (ShanKoeMee_Player* seat = SeatOf(uid)) {
            seat->StopFillTimer();
            seat->ActiveGoShowCard(false);
        }
    co_await engine::Wait(1);

    HienThiKetQua(result.ids, result.hands, result.hasPoints ? &result.points : nullptr, result.results,
                  result.multipliers, result.kinds, true);
    SetCardsBanker(result.dealerCards, true);
    SetPointBanker(result.dealerPoint, result.dealerKind, result.dealerMultiplier);
    co_await engine::Wait(1);

    for (size_t i = 0; i < result.losers.size(); ++i) {
        ShanKoeMee_Player* seat = SeatOf(result.losers[i]);
        if (!seat) continue;
        // Only the chip movement and its sound need a chip slot; a loser without one still has his
        // panel hidden and his money updated.
        if (ChipSlot(seat->ViTriClient)) {
            Chips().TraChipVeNhaCai(seat->ViTriClient, kDealerAt);
            core::SoundController::PlaySound("allin", 1, 1);
        }
        seat->AnHienBetPanel(false);
        seat->ActiveBetPanel(false);
        const int64_t lost = core::ValueAt(result.losings, i);
        engine::log::Debug(" - TienThuaThem[{}]={}", i, lost);
        // A loss of 0 plays no money effect, yet the gold is still brought up to the server's
        // amount.
        if (lost != 0) seat->EffectChangeMoney(lost);
        ShowServerGold(*seat, core::ValueAt(result.loserGolds, i));
    }
    co_await engine::Wait(2);

    // Played once for all winners, before the loop, whereas the losers' loop plays it for each
    // seat with chips.
    if (!result.winners.empty()) core::SoundController::PlaySound("allin", 1, 1);
    for (size_t i = 0; i < result.winners.size(); ++i) {
        ShanKoeMee_Player* seat = SeatOf(result.winners[i]);
        // Unlike a loser, a winner without a chip slot is skipped entirely here; his gold is left
        // to the last loop.
        if (!seat || !ChipSlot(seat->ViTriClient)) continue;
        Chips().TraChip(seat->ViTriClient, seat->ViTriClient);
        Chips().TraChipNhaCai(seat->ViTriClient, kDealerAt);
        seat->AnHienBetPanel(false);
        seat->EffectChangeMoney(core::ValueAt(result.winnings, i));
        ShowServerGold(*seat, core::ValueAt(result.winnerGolds, i));
        seat->setWinLight();
    }
    co_await engine::Wait(2);

    if (ListChipCuoc) ListChipCuoc->DestroyChildren();
    // The table is cleared only after the chips have had their 2 seconds to travel. A routine
    // stopped before this point leaves the clearing to the handler that stopped it, which calls
    // ResetVanMoi itself.
    ResetVanMoi();
    co_await engine::Wait(0.2);

    for (size_t i = 0; i < result.ids.size(); ++i)
        if (ShanKoeMee_Player* seat = SeatOf(result.ids[i])) {
            seat->AnHienBetPanel(false);
            // The final gold comes from the full player list, so it also reaches players who
            // neither won nor lost, and it replaces what the two loops above showed. A list
            // shorter than the ids leaves the remaining seats as they are.
            if (i < result.golds.size()) ShowServerGold(*seat, result.golds[i]);
            seat->ActiveGoShowCard(false);
        }
}

}  // namespace shankoemee
