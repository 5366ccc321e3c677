// The results of a round and the summary board of ThreeCardController.
#include <algorithm>
#include <limits>
#include <optional>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "games/threecard/ThreeCardChips.h"
#include "games/threecard/ThreeCardController.h"
#include "games/threecard/ThreeCardParams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/TableParts.h"
#include "table/effects/EffectRandom.h"

namespace threecard {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using table::parts::ShowPart;
using State = core::TrangThaiNguoiChoi;
using params::Contains;

namespace {

// Start of the six chips that fly when the pot won equals Bet; a larger pot moves as the pot node
// itself and does not use this point.
constexpr engine::Vec3 kPotFrom{0, 180, 0};
constexpr engine::Vec3 kPotWinnerOffset{0, 50, 0};
constexpr engine::Vec3 kChipsBelow{0, 30, 0};
constexpr int kPotChips = 6;
// Chip number n flies for n steps, so later chips land later. With 0.15 and 0.05 the third chip of
// a stack flies 0.45 s after a delay of 0.1 s.
constexpr float kChipStep = 0.15f, kChipDelay = 0.05f;
// Seconds. The side-pot routine spends 0.5 + 2 + 1.5 = 4 before the settlement, or 3.5 when nobody
// took the pot; the other game spends 1 + 2 = 3. The settlement adds 1 when the banker wins and 3
// when he pays.
constexpr double kPotWait = 0.5, kRebetWait = 2, kLoserWait = 1.5, kStepWait = 1;
constexpr double kBaiCaoFirstWait = 1, kBaiCaoLoserWait = 2;
constexpr double kTongKetFirst = 0.5, kTongKetSecond = 2.5, kTongKetLast = 1;

// Entry i of a parallel array, nothing past its end.
template <typename T>
std::optional<T> At(const std::vector<T>& values, size_t i) {
    // The arrays of a result are not compared in length when the event is read, so every parallel
    // lookup goes through here: a short array leaves the later players without that value instead
    // of reading past its end.
    if (i < values.size()) return values[i];
    return std::nullopt;
}

// (r1, r2, 0), each drawn from -30 to 29.
engine::Vec3 RandomOffset() {
    table::EffectRandom& random = table::EffectRandom::Shared();
    const int x = random.Range(-30, 30);
    const int y = random.Range(-30, 30);
    return {static_cast<float>(x), static_cast<float>(y), 0};
}

engine::Vec3 PlaceOf(const ThreeCardPlayer& seat) {
    return seat.node().localPosition;
}

}  // namespace

// ---- the result event

void ThreeCardController::EventShowResult(const linklib::EventData& event) {
    static constexpr std::string_view kName = "EventShowResult";
    const Params& p = event.parameters;
    // The required keys are read and tested before the table is touched, so a message that is
    // dropped leaves the running round, its timers and its buttons as they were.
    KetQuaVanBaCay r;
    const auto banker = p.TryGetInt(11);
    const auto losers = params::RequiredInts(p, 12);
    const auto winners = params::RequiredInts(p, 13);
    const auto ids = params::RequiredInts(p, 14);
    const auto hands = p.TryGetString(19);
    const auto points = params::RequiredInts(p, 20);
    const auto gold = params::RequiredLongs(p, 21);
    const auto winnersGold = params::RequiredLongs(p, 22);
    const auto won = params::RequiredLongs(p, 23);
    const auto pays = p.TryGet<bool>(33);
    const auto bankerPays = p.TryGetLong(25);
    const auto bankerWins = p.TryGetLong(26);
    if (!banker || !losers || !winners || !ids || !hands || !points || !gold || !winnersGold || !won ||
        !pays || !bankerPays || !bankerWins)
        return params::Dropped(kName, "a key of keys 11-14, 19-23, 25, 26 or 33 is missing or wrong");
    const auto hand = core::ParseRecord<core::MauBinhHandData>(*hands);
    if (!hand) return params::Dropped(kName, "key 19 is not a hand record");
    std::vector<int32_t> kinds, multipliers;
    // The game decides which further keys count. The side-pot keys are as binding as the common
    // ones, while no test here drops the message on account of the draws in the other game.
    if (SidePot()) {
        const auto potWinner = p.TryGetInt(16);
        const auto potWon = p.TryGetLong(17);
        const auto multiplier = params::RequiredInts(p, 30);
        const auto rebets = params::RequiredLongs(p, 31);
        const auto kind = params::RequiredInts(p, 32);
        if (!potWinner || !potWon || !multiplier || !rebets || !kind)
            return params::Dropped(kName, "a side-pot key of keys 16, 17 or 30-32 is missing or wrong");
        r.potWinner = *potWinner;
        r.potWon = *potWon;
        r.rebets = *rebets;
        kinds = *kind;
        multipliers = *multiplier;
    } else {
        r.draws = params::Ints(p, 27, kName);
        r.drawReturns = params::Longs(p, 28, kName);
    }
    r.ids = *ids;
    r.banker = *banker;
    r.bankerPays = *bankerPays;
    r.bankerWins = *bankerWins;
    r.losers = *losers;
    r.winners = *winners;
    r.won = *won;
    r.gold = *gold;
    r.winnersGold = *winnersGold;
    r.pays = *pays;

    // 1. the deal and the controls of the round end
    if (hieuungchiabai) StopRoutine(hieuungchiabai);
    // The delayed call must not fire into the results; it is cancelled by name, apart from the
    // deal routine and the clock, which are stopped separately.
    CancelInvoke(kGuiLatBai);
    if (dongHoDemNguoc) dongHoDemNguoc->Stop();
    ShowPart(lblThongBao, false);
    Show(goLatBai, false);
    Show(btnGopGa, false);
    if (togTuGopGa) togTuGopGa->node().SetActive(false);
    Show(goDatCuoc, false);
    HideActionButtons();

    // 2. and 3.
    IDChuong = r.banker;
    Status = table::TrangThaiBanChoi::ChuaChoi;
    // The own state follows membership of the player list: a listed player waits for the next
    // round, anybody else watches.
    InfoMain::trangThaiNguoiChoi = Contains(ListPlayerIds, InfoMain::Uid) ? State::NgoiCho : State::DungXem;

    // 4. to 6.
    if (hieuungtinhkq) StopRoutine(hieuungtinhkq);
    if (SidePot()) {
        // The cards are turned up before the routine starts because r is moved into it on the next
        // line, and r.ids may not be read after that. The routine takes r by value, so it outlives
        // this event.
        ShowPlayersCards(r.ids, hand->LaBaiNguoiChoi, *points, kinds, multipliers);
        hieuungtinhkq = StartRoutine(ShowResultBaCay(std::move(r)));
    } else {
        ShowPlayersCardsBaiCao(r.ids, hand->LaBaiNguoiChoi, *points);
        hieuungtinhkq = StartRoutine(ShowResultBaiCao(std::move(r)));
    }
}

// In this game the values of key 20 arrive here as kinds of hand, not as points. The walk ends at
// the shorter of ids and cards; a hand without a kind is still turned up, only its kind is not
// set.
void ThreeCardController::ShowPlayersCardsBaiCao(const std::vector<int32_t>& ids,
                                                 const std::vector<std::vector<int32_t>>& cards,
                                                 const std::vector<int32_t>& kinds) {
    for (size_t i = 0; i < ids.size() && i < cards.size(); ++i)
        if (ThreeCardPlayer* seat = TurnUpHand(ids[i], cards[i]))
            if (const auto kind = At(kinds, i)) seat->SetKieuBaiBaiCao(*kind);
}

// Returns the seat only when a hand was really turned up, so callers can hang the points on the
// result. The seat must still be in the playing state, hence this has to run before a result
// routine sets losers and draws to waiting.
ThreeCardPlayer* ThreeCardController::TurnUpHand(int32_t uid, const std::vector<int32_t>& cards) {
    ThreeCardPlayer* seat = SeatOf(uid);
    if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) return nullptr;
    // A first card of -1 marks a hand that is not shown, and such a seat keeps what it has.
    if (cards.empty() || cards[0] == -1) return nullptr;
    seat->SetCards(cards, true);
    seat->ActiveBackCards(false);
    return seat;
}

// ---- the pieces the routines move

void ThreeCardController::ChipTweenToOwner(table::ChipStack& chips, engine::Vec3 target) {
    // Both the delay and the flight time grow with the index: three chips start at 0, 0.05 and 0.1
    // s and fly for 0.15, 0.3 and 0.45 s. A skipped chip still uses up its turn.
    for (size_t i = 0; i < chips.size(); ++i) {
        engine::Node* chip = chips[i].Get();
        if (!chip || chip->PendingDestroy()) continue;
        // A stake chip may still be on its way onto the stack: this flight replaces that one.
        if (auto* e = engine()) e->tweens().KillTweensOf(*chip);
        core::ToolTranform::TweenThenDestroy(*chip, target, kChipStep * static_cast<float>(i + 1),
                                             kChipDelay * static_cast<float>(i));
    }
    // The nodes now belong to their flights, which destroy them on landing. With the list emptied,
    // a second call of ChipsToward for this seat returns early, without a flight or a sound.
    chips.clear();
}

void ThreeCardController::ChipsToward(const ThreeCardPlayer& seat, engine::Vec3 target) {
    // A negative client seat turns into a huge unsigned number, so the single upper test below
    // rejects it too.
    const auto client = static_cast<size_t>(seat.ViTriClient);
    if (client >= listChipsNC.size() || listChipsNC[client].empty()) return;
    // One offset is drawn for the whole stack, so its chips land on the same point; FlyRandomChips
    // with scatter draws a new one for each chip.
    ChipTweenToOwner(listChipsNC[client], target - RandomOffset());
    core::SoundController::PlaySound("allin", 1, 1);
}

void ThreeCardController::FlyRandomChips(engine::Vec3 from, engine::Vec3 to, int count, float step,
                                         bool scatter) {
    if (!ListChipCuoc || !chipTemplate) return;
    // Counting from 1 gives even the first chip a delay and a full step of flight. Six chips at
    // 0.15 s end with one that waits 0.3 s and flies 0.9 s.
    for (int i = 1; i <= count; ++i) {
        engine::Node* chip = core::Tool::Clone(*chipTemplate, *ListChipCuoc, engine::Vec3::One(), from);
        if (!chip) continue;
        chip->SetActive(true);
        if (auto* sprite = chip->GetComponentInChildren<ui::Sprite>(true))
            sprite->SetSpriteName(RandomChipFace());
        core::ToolTranform::TweenThenDestroy(*chip, scatter ? to - RandomOffset() : to,
                                             step * static_cast<float>(i),
                                             kChipDelay * static_cast<float>(i));
    }
}

// Gives a chip that stands still at the given place and is entered in no stack; the caller has to
// do that if the chip is to fly with a seat's stake. Null when the template or the chip list is
// absent, or when cloning fails.
engine::Node* ThreeCardController::CloneChip(engine::Vec3 at, const std::string& face) {
    if (!ListChipCuoc || !chipTemplate) return nullptr;
    engine::Node* chip = core::Tool::Clone(*chipTemplate, *ListChipCuoc, engine::Vec3::One(), at);
    if (!chip) return nullptr;
    chip->SetActive(true);
    if (auto* sprite = chip->GetComponentInChildren<ui::Sprite>(true)) sprite->SetSpriteName(face);
    return chip;
}

void ThreeCardController::HideBetPanels(ThreeCardPlayer& seat) {
    seat.ActivePanelBet(false);
    seat.ActiveBetPanel(false);
}

void ThreeCardController::PlayAnGa() {
    if (aniGopGa) aniGopGa->Play("AnGa", false);
}

// Last step of both games. Whatever chips are left under the chip list are destroyed and the
// stacks forgotten together, so no stack keeps chips of the old round. The gold is matched to
// r.ids by index and replaces amounts set earlier in the routine.
void ThreeCardController::EndResult(const KetQuaVanBaCay& r) {
    if (ListChipCuoc) core::Tool::DestroyAllChild(*ListChipCuoc);
    for (auto& chips : listChipsNC) chips.clear();
    ShowWin(true);
    for (size_t i = 0; i < r.ids.size(); ++i) {
        ThreeCardPlayer* seat = SeatOf(r.ids[i]);
        if (!seat) continue;
        HideBetPanels(*seat);
        if (const auto gold = At(r.gold, i)) seat->SetBalance(*gold);
    }
}

// ---- the result routine of the side-pot game

engine::Routine ThreeCardController::ShowResultBaCay(KetQuaVanBaCay r) {
    // 1. the side pot
    if (r.potWinner != -1) {
        if (ThreeCardPlayer* winner = SeatOf(r.potWinner)) {
            const engine::Vec3 at = PlaceOf(*winner);
            // The amount picks the picture: with a Bet of 1000, a pot of 5000 sends the pot itself
            // to the winner, while a pot of exactly 1000 hides it and sends six chips from the
            // dealer.
            if (r.potWon != Bet) {
                GaVoCanh();
                if (aniGopGa) {
                    // The flight may end after the table is gone, so its callback holds a weak
                    // handle and asks it again instead of keeping the plain pointer. The flight
                    // lasts as long as the wait below, so the pot arrives as step 2 begins.
                    engine::Ref<ThreeCardController> self(this);
                    core::ToolTranform::TweenObjectTo(aniGopGa->node(), at - kPotWinnerOffset,
                                                      static_cast<float>(kPotWait), [self] {
                                                          if (ThreeCardController* t = self.Get())
                                                              t->PlayAnGa();
                                                      });
                }
            } else {
                ShowPart(aniGopGa, false);
                if (table::BackGroundBoard* board = Background()) {
                    board->SetActiveDealer(true);
                    board->DealerNgoiIm();
                }
                FlyRandomChips(kPotFrom, at - kChipsBelow, kPotChips, kChipStep, false);
            }
        }
        // The wait depends on the winner's id alone, so the timing stays the same when his seat is
        // not found.
        co_await engine::Wait(kPotWait);
    }

    // 2. stakes grown by de
    for (size_t i = 0; i < r.ids.size(); ++i) {
        // Seats are looked up again by id after each wait, since a player may have left meanwhile
        // and a pointer from before the wait could be stale.
        ThreeCardPlayer* seat = SeatOf(r.ids[i]);
        const auto rebet = At(r.rebets, i);
        if (!seat || !rebet || *rebet >= 0) continue;
        // A negative rebet is the growth with its sign turned: -2000 on a stake of 1000 gives
        // 3000. The smallest 64-bit value has no positive counterpart, so it becomes the largest
        // one.
        const int64_t growth =
            *rebet == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -*rebet;
        // Compared before adding, because signed overflow is undefined; a sum that would not fit
        // stays at the largest value. StakeSeat receives the whole new stake, not the growth.
        const int64_t stake = seat->GetBetRound() > std::numeric_limits<int64_t>::max() - growth
                                  ? std::numeric_limits<int64_t>::max()
                                  : seat->GetBetRound() + growth;
        StakeSeat(*seat, stake);
        seat->ActivePanelBet(true);
    }
    co_await engine::Wait(kRebetWait);
    // The winner has taken the pot by now; left standing it would hide his seat's name and gold.
    if (r.potWinner != -1) ShowPart(aniGopGa, false);

    // 3. the losers' chips to the banker; the banker's seat is kept for the payment
    ThreeCardPlayer* const bankerSeat = SeatOf(r.banker);
    // The plain pointer serves only until the next wait. The handle is what crosses it, and it
    // yields null if the banker's seat has been destroyed by then.
    engine::Ref<ThreeCardPlayer> banker(bankerSeat);
    if (bankerSeat) {
        for (int32_t uid : r.losers) {
            ThreeCardPlayer* seat = SeatOf(uid);
            if (!seat) continue;
            ChipsToward(*seat, PlaceOf(*bankerSeat));
            HideBetPanels(*seat);
            // The loss shown is read back from the seat's own bet, not from the message: a bet of
            // 3000 shows as -3,000.
            seat->SetActiveWinMoney(-seat->GetBetRound(), false);
        }
    }
    co_await engine::Wait(kLoserWait);

    // 4. to 7.
    co_await SettleWithBanker(r, banker);
}

// ---- the result routine of the game without the side pot

engine::Routine ThreeCardController::ShowResultBaiCao(KetQuaVanBaCay r) {
    // 1.
    co_await engine::Wait(kBaiCaoFirstWait);

    // 2. the losers' chips to the banker, the draws' back to themselves
    ShowWin(true);
    engine::Ref<ThreeCardPlayer> banker(SeatOf(r.banker));
    if (ThreeCardPlayer* b = banker.Get()) {
        for (int32_t uid : r.losers) {
            ThreeCardPlayer* seat = SeatOf(uid);
            if (!seat) continue;
            ChipsToward(*seat, PlaceOf(*b));
            HideBetPanels(*seat);
            // Losers only change state here; unlike in the side-pot game, no lost amount rises
            // from their seats.
            seat->SetStatusPlayer(State::NgoiCho);
        }
    }
    // Kept outside the banker's test, so the draws get their chips back even when the banker has
    // no seat.
    for (int32_t uid : r.draws) {
        ThreeCardPlayer* seat = SeatOf(uid);
        if (!seat) continue;
        ChipsToward(*seat, PlaceOf(*seat));
        HideBetPanels(*seat);
        seat->SetStatusPlayer(State::NgoiCho);
    }
    co_await engine::Wait(kBaiCaoLoserWait);

    // 3. the draws' stakes back, then 3. to 6. as in the side-pot game
    for (size_t i = 0; i < r.draws.size(); ++i) {
        ThreeCardPlayer* seat = SeatOf(r.draws[i]);
        if (const auto amount = At(r.drawReturns, i); seat && amount) seat->SetActiveWinMoney(*amount, false);
    }
    // The settlement takes r by reference, which holds because this routine stays suspended, with
    // r in its frame, until the settlement ends. Started without awaiting, it would be left with a
    // dangling reference.
    co_await SettleWithBanker(r, banker);
}

// ---- the end both games share

engine::Routine ThreeCardController::SettleWithBanker(const KetQuaVanBaCay& r,
                                                      engine::Ref<ThreeCardPlayer> banker) {
    // The banker wins: his amount, and the round ends 1 s later.
    if (!r.pays) {
        // When the banker wins, the winners' steps are skipped altogether and each player's
        // balance comes from EndResult alone.
        if (ThreeCardPlayer* b = banker.Get()) b->SetActiveWinMoney(r.bankerWins, false);
        co_await engine::Wait(kStepWait);
        EndResult(r);
        co_return;
    }
    // The banker pays: chips from him to each winner, and the winner's own stake back.
    if (ThreeCardPlayer* b = banker.Get()) b->SetActiveWinMoney(r.bankerPays, false);
    for (int32_t uid : r.winners) {
        ThreeCardPlayer* seat = SeatOf(uid);
        if (!seat) continue;
        // Only the chips paid by the banker need his seat; the winner's own stake flies back
        // without it. Three to nine chips fly, and the ninth lands after 0.45 + 1.35 = 1.8 s,
        // before EndResult clears the chip list 3 s from here.
        if (ThreeCardPlayer* b = banker.Get())
            FlyRandomChips(PlaceOf(*b) - kChipsBelow, PlaceOf(*seat),
                           table::EffectRandom::Shared().Range(3, 10), kChipStep, true);
        ChipsToward(*seat, PlaceOf(*seat));
        HideBetPanels(*seat);
    }
    co_await engine::Wait(kStepWait);

    // What each winner won.
    for (size_t i = 0; i < r.winners.size(); ++i) {
        // r.won and r.winnersGold run parallel to r.winners, not to r.ids, so their index must
        // come from this loop.
        ThreeCardPlayer* seat = SeatOf(r.winners[i]);
        if (const auto amount = At(r.won, i); seat && amount) seat->SetActiveWinMoney(*amount, false);
    }
    co_await engine::Wait(kStepWait);

    // The winners' gold, before everybody's.
    for (size_t i = 0; i < r.winners.size(); ++i) {
        ThreeCardPlayer* seat = SeatOf(r.winners[i]);
        if (!seat) continue;
        HideBetPanels(*seat);
        if (const auto gold = At(r.winnersGold, i)) seat->SetBalance(*gold);
    }
    co_await engine::Wait(kStepWait);
    EndResult(r);
}

// ---- the summary board

void ThreeCardController::ResponseEnd(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    const auto ga = p.TryGetLong(2);
    const auto cuoc = p.TryGetLong(3);
    const auto de = p.TryGetLong(4);
    const auto tong = p.TryGetLong(5);
    if (!ga || !cuoc || !de || !tong)
        return params::Dropped("ResponseEnd",
                               "a key of keys 2 to 5 (the summary amounts) is missing or wrong");
    // The old board is hidden and its routine stopped before a new one starts; otherwise the late
    // rows of the earlier summary would be written over the new amounts.
    HideTongKet();
    if (hieuunghienbangtongket) StopRoutine(hieuunghienbangtongket);
    hieuunghienbangtongket = StartRoutine(ShowTongKet(*ga, *cuoc, *de, *tong));
}

// The first two rows fill at 0.5 s, the third at 3 s and the last, the total, at 4 s. The routine
// leaves the board open when it ends.
engine::Routine ThreeCardController::ShowTongKet(int64_t ga, int64_t cuoc, int64_t de, int64_t tong) {
    Show(goTongKet, true);
    co_await engine::Wait(kTongKetFirst);
    FillTongKetRow(0, ga);
    FillTongKetRow(1, cuoc);
    co_await engine::Wait(kTongKetSecond);
    FillTongKetRow(2, de);
    co_await engine::Wait(kTongKetLast);
    FillTongKetRow(3, tong);
}

}  // namespace threecard
