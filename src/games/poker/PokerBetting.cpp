// The betting messages of GamePokerController: the countdown and start of a hand, the server's betting
// answer, the deal and the streets, and a seat's action or fold as the server tells it.
#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/setup/MessageEnums.h"
#include "core/widgets/ToolTranform.h"
#include "games/poker/GamePokerController.h"
#include "games/poker/PokerParams.h"
#include "games/poker/PokerPlayer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/BackGroundBoard.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace poker {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using Action = core::LoaiHanhDongCuocPoker;
using State = core::TrangThaiNguoiChoi;

namespace {

constexpr engine::Vec3 kDealFrom{0, 170, 0};
constexpr float kDealScale = 0.8f;
const engine::Color kGreen{0, 1, 0, 1};

constexpr int32_t A(Action a) {
    return static_cast<int32_t>(a);
}

}  // namespace

// ---- a seat's action as the server tells it

void GamePokerController::ShowSeatAction(PokerPlayer& seat, int32_t action, int64_t roundBet,
                                         const char* checkSound, bool chips) {
    // An action without a label in the frame stops here, before the name, the sound or the chips
    // change. That also covers the -1 EventStartNewRound falls back to when its message has no
    // action.
    auto label = frame_.actionLabels.find(action);
    if (label == frame_.actionLabels.end()) return;
    const std::string text =
        label->second.localized ? ui::Localization::Get(label->second.text) : label->second.text;
    const auto client = static_cast<size_t>(seat.ViTriClient);
    seat.SetNameYellow(text);
    if (action == A(Action::Check)) {
        core::SoundController::PlaySound(checkSound);
        // A check clears the round's bet unless the frame keeps it. With checkKeepsRoundBet set, a
        // big blind of 200 who checks still has 200 in front; without it the bet goes to 0 and the
        // panel hides.
        if (chips && (!frame_.checkKeepsRoundBet || seat.GetBetRound() <= 0)) {
            seat.SetBetRound(0);
            seat.ActivePanelBet(false);
        }
        return;
    }
    core::SoundController::PlaySound(action == A(Action::AllIn) ? "allin" : "cuoc");
    if (chips) {  // the betting answer: the round's bet at the seat
        seat.SetBetRound(roundBet);
        seat.SetBetPanel(roundBet);
        seat.ActivePanelBet(true);
        SetSeatChips(client, roundBet);
    } else if (action != A(Action::Raise)) {  // the last action of a street: a call or all in adds chips
        SetSeatChips(client, roundBet);
    }
}

// The folded seat goes to NgoiCho, which makes later loops over playing seats pass it by. Its
// chips therefore have to leave for the pot here, since the sweep in EventStartNewRound will not
// collect them.
void GamePokerController::FoldSeat(PokerPlayer& seat, double chipStep) {
    core::SoundController::PlaySound("BoLuot");
    seat.EndTurn();
    seat.SetNameWhite(seat.TenHienThi);
    seat.Active_PanelBet(false);
    seat.Fold();
    // The player keeps seeing the own hand, only darkened, and loses the action buttons. Another
    // seat's cards are removed.
    if (seat.Uid == InfoMain::Uid) {
        for (table::CardScript* card : seat.ListCardItems) card->ColorWhite(false);
        ActiveActionButtons(false);
    } else {
        seat.ClearCards();
    }
    seat.SetStatusPlayer(State::NgoiCho);
    seat.ChangeColorAvatar(true);
    // A negative position turns into a huge number in this cast, so the one size check below
    // rejects it too.
    const auto client = static_cast<size_t>(seat.ViTriClient);
    if (client < listChipsNC.size()) CollectSeatChips(listChipsNC[client], chipStep);
}

// ---- the hand's messages

void GamePokerController::EventCountDownStartRound(const linklib::EventData& event) {
    BaseTable::EventCountDownStartRound(event);
    const auto seconds = event.parameters.TryGetInt(1);
    // Leaving here also skips the reset below, so the win display and the show button stay as they
    // were.
    if (!seconds) return params::Dropped("EventCountDownStartRound", "key 1 is not a number of seconds");
    ShowCountdown(*seconds);
    if (table::BackGroundBoard* board = Background(); board && board->lblthongbaovanmoi) {
        board->lblthongbaovanmoi->SetKey("chovanmoi");
        board->lblthongbaovanmoi->node().SetActive(true);
    }
    showwin = false;
    ResetGame();
    ActiveWin(false, 0, "");
    ActiveBtnShowBai(false);
    StopRoutine(hieuungearlywin);
}

void GamePokerController::EventStartGame(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto ids = p.TryGet<std::vector<int32_t>>(1);
    if (!ids) return BaseTable::EventStartGame(event);  // logs and drops it
    // Without golds the seats still become playing and only their gold stays unchanged; a list
    // shorter than ids does the same for the seats past its end.
    const std::vector<int64_t> golds = params::LongArray(p, 2).value_or(std::vector<int64_t>{});
    if (InfoMain::Chedorung) engine::log::Debug("poker: vibrate");
    table::parts::Show(dongHoDemNguoc, false);
    if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
    // Both memories belong to the previous hand. A card id left in cardbancu would make
    // ShowBoardCards lay an equal new card down without its flight, and an equal pot list left in
    // ListPotLuu would make UpdatePots draw nothing.
    cardbancu.fill(-1);
    ListPotLuu.clear();
    ResetGame();
    for (size_t i = 0; i < ids->size(); ++i) {
        PokerPlayer* seat = PokerSeatOf((*ids)[i]);
        if (!seat) continue;
        seat->SetStatusPlayer(State::DangChoi);
        if (i >= golds.size()) continue;
        // Only a rise is shown: a seat going from 1000 to 1500 displays 500, while a drop is just
        // stored. The comparison needs the old gold, so SetGold comes after it.
        if (seat->Gold < golds[i]) {
            seat->SetTextWinMoney(core::SaturatingSub(golds[i], seat->Gold), kGreen);
            seat->ActiveWinMoney();
        }
        seat->SetGold(golds[i]);
    }
    ResetAuto();
    BaseTable::EventStartGame(event);
    ActiveWin(false, 0, "");
    showwin = false;
    startTime = Now();
}

void GamePokerController::ResponseBetting(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    const PokerBetKeys& k = frame_.betKeys;
    // Until ReadBetTurn replaces it, nextId still names the seat whose turn was running, so that
    // timer has to be ended first.
    if (PokerPlayer* previous = PokerSeatOf(nextId)) previous->EndTurn();
    BaseTable::ResponseBetting(response);
    // A turn still waiting in NextTurnAfter belongs to the time before this answer. Left running,
    // it would later start the turn of an outdated seat.
    StopRoutine(hieuungchuyenturn);
    const auto action = params::ActionOf(p, k.action);
    if (!action) return params::Dropped("ResponseBetting", "key 1 is not an action");
    constexpr const char* kHandler = "ResponseBetting";
    // TinhKQ and values outside Fold to PhatBai leave before ReadBetTurn, so nextId and the amount
    // to call keep their values.
    if (*action == A(Action::TinhKQ) || *action < A(Action::Fold) || *action > A(Action::PhatBai)) return;

    const BetTurn turn = ReadBetTurn(p);
    const std::vector<int32_t>& allowed = turn.allowed;
    const int32_t turnTime = turn.turnTime;

    // PhatBai opens a hand: it sets the own cards, the dealer and the blinds, and leaves the first
    // turn to DealCards. The other actions go to ShowBetAction, which starts the next turn at
    // once.
    if (*action == A(Action::PhatBai)) {
        HideBoardCards();
        for (table::BasePlayer* base : Seats())
            if (auto* seat = dynamic_cast<PokerPlayer*>(base);
                seat && seat->trangThaiNguoiChoi == State::DangChoi)
                seat->ChangeColorAvatar(false);
        const std::vector<int32_t> own = params::IntArray(p, k.ownCards).value_or(std::vector<int32_t>{});
        if (PokerSeatOf(InfoMain::Uid) && !own.empty()) {
            // card1 is the hand after the first dealing round and card2 the full hand: own cards
            // {7, 21} give {7} and {7, 21}. The check for an empty list protects begin() + 1.
            card1.assign(own.begin(), own.begin() + 1);
            card2 = own;
        }
        boardCards.clear();
        mDealerId = params::OptionalInt(p, k.dealer, -1, kHandler);
        mBigBlind = params::OptionalInt(p, k.bigBlind, -1, kHandler);
        mSmallBlind = params::OptionalInt(p, k.smallBlind, -1, kHandler);
        if (PokerPlayer* dealer = PokerSeatOf(mDealerId);
            dealer && static_cast<size_t>(dealer->ViTriClient) < dearlerpos.size())
            MoveSprD(vecposDealer, dearlerpos[static_cast<size_t>(dealer->ViTriClient)]);
        // The small blind is one Bet and the big blind two: at a Bet of 100 they are 100 and 200.
        // The multiplication saturates, so a huge Bet cannot overflow.
        const std::pair<int32_t, std::pair<int64_t, const std::string*>> blinds[] = {
            {mSmallBlind, {Bet, &frame_.smallBlindLabel}},
            {mBigBlind, {core::SaturatingMul(2, Bet), &frame_.bigBlindLabel}}};
        for (const auto& [uid, blind] : blinds) {
            PokerPlayer* seat = PokerSeatOf(uid);
            if (!seat) continue;
            seat->SetNameYellow(*blind.second);
            seat->SetBetRound(blind.first);
            seat->Active_PanelBet(true);
            seat->SetBetPanel(blind.first);
            SetSeatChips(static_cast<size_t>(seat->ViTriClient), seat->GetBetRound());
            seat->SetExceptDisplayBalance(blind.first);
        }
        const std::vector<int32_t> order = params::IntArray(p, k.order).value_or(std::vector<int32_t>{});
        // The handle is kept in a member because the deal runs on after this method returns. The
        // first turn begins inside the routine, once the last card has landed.
        hieuungchiabai = StartRoutine(DealCards(1, order, allowed, turnTime));
        return;
    }

    ShowBetAction(p, *action, turn);
}

// Only the allowed actions and the turn time are returned. The next player and the amount to call
// go straight into members, so this has to run before BeginTurnOf(nextId) and before the slider is
// computed.
GamePokerController::BetTurn GamePokerController::ReadBetTurn(const Params& p) {
    const PokerBetKeys& k = frame_.betKeys;
    constexpr const char* kHandler = "ResponseBetting";
    BetTurn turn{params::IntArray(p, k.allowed).value_or(std::vector<int32_t>{}),
                 params::OptionalInt(p, k.turnTime, 0, kHandler)};
    const int64_t toCall = params::OptionalLong(p, k.toCall, 0, kHandler);
    nextId = params::OptionalInt(p, k.next, -1, kHandler);
    // A call keeps the amount to call it was told: the slider's floor then matches what its label shows.
    SetTienTheoCuoc(core::ToolFormat::Format_MoneyKMB(toCall), toCall);
    return turn;
}

void GamePokerController::ShowBetAction(const Params& p, int32_t action, const BetTurn& turn) {
    const PokerBetKeys& k = frame_.betKeys;
    constexpr const char* kHandler = "ResponseBetting";
    if (action == A(Action::Fold)) {
        // The fold comes before the next turn. When it is the player's own, StartTurn then finds
        // that seat no longer playing and does not offer the automatic toggles.
        if (PokerPlayer* folder = PokerSeatOf(params::OptionalInt(p, k.folder, -1, kHandler)))
            FoldSeat(*folder, frame_.foldChipStep);
        BeginTurnOf(nextId, turn.allowed, turn.turnTime);
        return;
    }
    BeginTurnOf(nextId, turn.allowed, turn.turnTime);
    if (PokerPlayer* actor = PokerSeatOf(params::OptionalInt(p, k.actor, -1, kHandler))) {
        actor->EndTurn();
        ShowSeatAction(*actor, action, params::OptionalLong(p, k.roundBet, 0, kHandler), "ChonBai", true);
        // The balance changes only when the message carries one; otherwise the seat keeps what it
        // shows.
        if (p.Has(k.balance)) actor->SetBalance(params::OptionalLong(p, k.balance, actor->Gold, kHandler));
    }
}

// This is only the picture of a flying card, which destroys itself on arrival. The seat's real
// cards are set by DealCards after the wait. The card aims at labai, or at the seat's own node
// when there is none.
void GamePokerController::FlyDealtCard(PokerPlayer& seat, float scale, engine::Vec3 from) {
    if (!bainhogo || !ListCardChia) return;
    engine::Node* card = core::Tool::Clone(*bainhogo, *ListCardChia, {scale, scale, 1}, from);
    core::SoundController::PlaySound("ChiaBai");
    if (!card) return;
    card->SetActive(true);
    const engine::Vec3 to = seat.labai ? seat.labai->WorldPosition() : seat.node().WorldPosition();
    core::ToolTranform::TweenPosSceneThenDestroy(*card, to, static_cast<float>(frame_.dealCardSeconds));
}

engine::Routine GamePokerController::DealCards(int effect, std::vector<int32_t> ids,
                                               std::vector<int32_t> allowed, int32_t turnTime) {
    if (effect == 0) co_return;
    const double step = frame_.dealCardSeconds;
    // At least one round always runs, since the first turn is started from inside the loop.
    const size_t rounds = std::max<size_t>(frame_.holeCards, 1);
    // With nobody to deal to, the turn starts at once, so a message without an order does not
    // stall the hand.
    if (ids.empty()) {
        BeginTurnOf(nextId, allowed, turnTime);
        DealerNgoiIm();
        co_return;
    }
    for (size_t r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < ids.size(); ++i) {
            PokerPlayer* seat = PokerSeatOf(ids[i]);
            if (seat && bainhogo && ListCardChia) {
                FlyDealtCard(*seat, kDealScale, kDealFrom);
                co_await engine::Wait(step);
                // The seat is looked up again because the player may have left during the wait,
                // and the earlier pointer could then be stale.
                if (PokerPlayer* dealt = PokerSeatOf(ids[i])) {
                    const bool mine = dealt->Uid == InfoMain::Uid;
                    if (mine) {
                        if (r == 0) dealt->ActiveBackCard1(false);
                        // The first round shows one card and later rounds the full hand, because
                        // SetCards is given the hand so far and not just the new card.
                        const std::vector<int32_t>& own = r == 0 ? card1 : card2;
                        dealt->SetCards(own, 1);
                    } else if (r == 0) {
                        dealt->ActiveBackCard1(true);
                    } else {
                        dealt->ActiveBackCard2(true);
                    }
                }
            }
            // This check stands outside the seat test, so the turn starts even when the last
            // player in the order has gone. nextId is read now and not at the start of the deal,
            // so it is the latest one.
            if (r + 1 == rounds && i + 1 == ids.size()) {
                if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
                BeginTurnOf(nextId, allowed, turnTime);
                DealerNgoiIm();
            }
            co_await engine::Wait(step);
        }
    }
}

// Holds the turn back while new board cards are still turning. The uid is fixed when the routine
// starts; ResponseBetting stops the routine if an answer comes first.
engine::Routine GamePokerController::NextTurnAfter(double delay, int32_t uid, std::vector<int32_t> allowed,
                                                   int32_t turnTime) {
    co_await engine::Wait(delay);
    BeginTurnOf(uid, allowed, turnTime);
}

void GamePokerController::EventStartNewRound(const linklib::EventData& event) {
    const Params& p = event.parameters;
    constexpr const char* kHandler = "EventStartNewRound";
    const auto board = params::IntArray(p, 15);
    // The board is checked before anything is touched, so a dropped message leaves the street as
    // it was.
    if (!board) return params::Dropped(kHandler, "key 15 is not the board's cards");
    HideActionButtons();
    ResetAuto();
    core::SoundController::PlaySound("DanhBai");
    nextId = params::OptionalInt(p, 6, -1, kHandler);
    // A new street has nothing to call yet, which also hides the amount left from the last one.
    SetTienTheoCuoc({}, 0);
    // The message also carries the action that closed the previous street. It is shown before the
    // sweep below, so the chips it adds travel to the pot with the others.
    if (PokerPlayer* last = PokerSeatOf(params::OptionalInt(p, 10, -1, kHandler))) {
        last->EndTurn();
        const int32_t action = params::OptionalInt(p, 1, -1, kHandler);
        if (action == A(Action::Fold))
            FoldSeat(*last, frame_.foldChipStep);
        else
            ShowSeatAction(*last, action, params::OptionalLong(p, 13, 0, kHandler), "xem", false);
        if (p.Has(11)) last->SetBalance(params::OptionalLong(p, 11, last->Gold, kHandler));
        last->ActivePanelBet(false);
    }
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<PokerPlayer*>(base);
        if (!seat) continue;
        seat->ActivePanelBet(false);
        // A seat that has folded is passed over here; FoldSeat has already sent its chips to the
        // pot.
        if (seat->trangThaiNguoiChoi != State::DangChoi) continue;
        seat->SetNameWhite(seat->TenHienThi);
        if (const auto client = static_cast<size_t>(seat->ViTriClient); client < listChipsNC.size())
            CollectSeatChips(listChipsNC[client], frame_.foldChipStep);
    }
    if (auto pots = params::LongArray(p, 17)) UpdatePots(*pots);
    const int32_t turnTime = params::OptionalInt(p, 7, 0, kHandler);
    HideBoardCards();
    // This must run before the routine below starts, because it works out timedelayhiennut: three
    // new cards make 1.8 seconds, and a board without new cards makes 0.
    ShowBoardCards(*board);
    hieuungchuyenturn = StartRoutine(NextTurnAfter(
        timedelayhiennut, nextId, params::IntArray(p, 16).value_or(std::vector<int32_t>{}), turnTime));
}

}  // namespace poker
