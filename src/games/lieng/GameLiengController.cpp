/*
 * Runs a three-card Lieng table on top of the poker controller, which does the shared part of most
 * handlers before the seats, cards and quick-bet buttons are adjusted here. The start shows the
 * antes, the deal answer stores the own cards and starts a routine that opens the first turn with
 * its last card, later actions pass the turn on through nextId, and the end shows the hands before
 * settling. The dealing routine reads nextId, kieubaincchinh and card1 to card3 from the
 * controller while it runs, so they must be set before it starts.
 */
#include "games/lieng/GameLiengController.h"

#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "games/lieng/LiengPlayer.h"
#include "games/poker/PokerParams.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "table/BackGroundBoard.h"
#include "table/CardScript.h"
#include "table/RoundToMultiple.h"
#include "table/TableParts.h"
#include "table/effects/EffectWinLose.h"

namespace lieng {

using core::InfoMain;
using linklib::Params;
using State = core::TrangThaiNguoiChoi;
namespace params = poker::params;

namespace {
constexpr int32_t A(LoaiHanhDongCuocLieng a) {
    return static_cast<int32_t>(a);
}
}  // namespace

GameLiengController::GameLiengController() : poker::GamePokerController(LiengFrameData()) {}

// Null when the place has no seat or the seat is not a LiengPlayer; callers test the result before
// use.
LiengPlayer* GameLiengController::LiengSeat(size_t client) const {
    return dynamic_cast<LiengPlayer*>(Seat(client));
}

LiengPlayer* GameLiengController::LiengSeatOf(int32_t uid) const {
    return dynamic_cast<LiengPlayer*>(PokerSeatOf(uid));
}

void GameLiengController::Awake() {
    poker::GamePokerController::Awake();
    BindQuickBets();
}

// Looks for "btnCuoc1Phan5" to "btnCuoc4Phan5". A missing button is skipped, and k is captured by
// value so that each button keeps its own number of fifths.
void GameLiengController::BindQuickBets() {
    for (int k = 1; k <= 4; ++k) {
        engine::Node* n = node().FindDeep("btnCuoc" + std::to_string(k) + "Phan5");
        auto* button = n ? n->GetComponent<ui::Button>() : nullptr;
        if (!button) continue;
        button->onClick.Add([this, k] { ClickCuocPhan5(k); });
        quickBets_.push_back(n);
    }
}

void GameLiengController::ShowQuickBets(bool on) {
    for (engine::Node* n : quickBets_) n->SetActive(on);
}

void GameLiengController::ShowMyActions(const std::vector<int32_t>& allowed) {
    poker::GamePokerController::ShowMyActions(allowed);
    // The quick bets are a form of raise, so they follow the raise button; its state is read after
    // the base has handled the allowed actions.
    ShowQuickBets(btnRaise && btnRaise->ActiveSelf());
}

void GameLiengController::EventEarlyWin(const linklib::EventData& event) {
    ShowQuickBets(false);
    poker::GamePokerController::EventEarlyWin(event);
}

void GameLiengController::ResetGame() {
    poker::GamePokerController::ResetGame();
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<LiengPlayer*>(base);
        if (!seat) continue;
        seat->Active3LaBaiNho(false);
        // -1 stands for no kind here, as it does where a message leaves the kind out.
        seat->SetKieuBai(-1);
        seat->ClearCards();
    }
}

// Bets k fifths of the player's gold, rounded to kQuickBetUnit, within the limits set below.
void GameLiengController::ClickCuocPhan5(int k) {
    LiengPlayer* mine = LiengSeatOf(InfoMain::Uid);
    if (!mine || mine->Gold <= 0) return engine::log::Warn("lieng: a quick bet without a seat or gold");
    const int64_t gold = mine->Gold;
    // Dividing before multiplying gives the floor of gold * k / 5 without the product overflowing.
    // For gold 1003 and k 3, 200 * 3 is 600 and 3 * 3 / 5 is 1, so 601 goes into the rounding.
    int64_t amount = table::RoundToMultiple(gold / 5 * k + gold % 5 * k / 5, kQuickBetUnit);
    amount = std::max(amount, tientheocuoc + Bet);
    // The cap comes after the minimum, so a player who cannot reach it bets everything: with 300
    // gold, 200 to call and a Bet of 200, the minimum of 400 becomes 300.
    updateValue = std::min(amount, gold);
    SendBetToServer();
}

// ---- the join answer

void GameLiengController::OnJoinTableResponse(const linklib::OperationResponse& response) {
    poker::GamePokerController::OnJoinTableResponse(response);
    const Params& p = response.parameters;
    const auto seats = Seats();
    for (size_t i = 0; i < seats.size(); ++i) {
        auto* seat = dynamic_cast<LiengPlayer*>(seats[i]);
        if (!seat) continue;
        // Seats from index kSeats on have no place in the layout; they are hidden and
        // PrepareLayout is not called for them.
        if (i >= kSeats) {
            engine::log::Warn("lieng: a table of {} seats lays out nine; seat {} is hidden", MaxPlayer, i);
            seat->node().SetActive(false);
            continue;
        }
        seat->PrepareLayout();
    }
    // What follows restores a hand in progress, so a table in another state needs only the seats
    // laid out.
    if (Status != table::TrangThaiBanChoi::DangChoi) return;
    const auto ids = params::IntArray(p, 8).value_or(std::vector<int32_t>{});
    const auto hands = params::HandsOf(p, 27);
    const auto kinds = params::IntArray(p, 28);
    // A first hand that starts with -1 means the cards are not open, and then no hand of the list
    // is shown.
    if (!hands.empty() && !hands.front().empty() && hands.front().front() != -1)
        ShowLiengCards(ids, hands, kinds ? &*kinds : nullptr);
    kieubaincchinh = params::OptionalInt(p, 29, -1, "OnJoinTableResponse");
    const bool iPlay = std::find(ids.begin(), ids.end(), InfoMain::Uid) != ids.end();
    // The own cards come under a key of their own and are shown only when the player is among the
    // ids of the hand, not merely watching.
    if (auto own = params::IntArray(p, 20); own && !own->empty() && own->front() != -1 && iPlay)
        if (LiengPlayer* mine = LiengSeatOf(InfoMain::Uid)) {
            mine->HienThiBai(*own);
            mine->SetKieuBai(kieubaincchinh);
        }
    const auto actions = params::IntArray(p, 25).value_or(std::vector<int32_t>{});
    for (size_t i = 0; i < ids.size(); ++i) {
        LiengPlayer* seat = LiengSeatOf(ids[i]);
        if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) continue;
        const bool mine = ids[i] == InfoMain::Uid;
        if (!mine) seat->Active3LaBaiNho(true);
        // Actions match ids by index; a seat beyond the end of the actions counts as not folded.
        if (i < actions.size() && actions[i] == A(LoaiHanhDongCuocLieng::BoBai)) {
            seat->SetTextName(seat->TenHienThi);
            table::parts::Show(seat->sprBoBai, true);
            seat->ActiveBetPanel(false);
            seat->Active3LaBaiNho(false);
            if (!mine) seat->ClearCards();
            // A folded seat leaves the playing state, so ShowLiengCards and the chip collection of
            // a new round pass it over. The player's own cards stay visible, since only the
            // others' are cleared.
            seat->SetStatusPlayer(State::NgoiCho);
        }
    }
}

// ---- the hand

void GameLiengController::EventStartGame(const linklib::EventData& event) {
    poker::GamePokerController::EventStartGame(event);
    const Params& p = event.parameters;
    const auto ids = params::IntArray(p, 1);
    if (!ids) return;
    const auto golds = params::LongArray(p, 2).value_or(std::vector<int64_t>{});
    const int64_t ante = params::OptionalLong(p, 3, 0, "EventStartGame");
    // Stops at the shorter list, so a player without a gold amount is not charged an ante.
    for (size_t i = 0; i < ids->size() && i < golds.size(); ++i) {
        LiengPlayer* seat = LiengSeatOf((*ids)[i]);
        if (!seat) continue;
        seat->SetBetRound(ante);
        seat->ThietLapBetPanel(ante);
        seat->ActiveBet(true);
        SetSeatChips(static_cast<size_t>(seat->ViTriClient), ante);
        // The ante is taken off here: 5000 gold with an ante of 100 shows 4900. The saturating
        // subtraction stops at the limit of the type instead of overflowing.
        seat->SetGold(core::SaturatingSub(golds[i], ante));
    }
}

void GameLiengController::ResponseBetting(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    ShowQuickBets(false);
    const auto action = params::ActionOf(p, 1);
    // An empty optional differs from both values and takes this return too, so action can be
    // dereferenced further down.
    if (action != A(LoaiHanhDongCuocLieng::PhatBai) && action != A(LoaiHanhDongCuocLieng::XemBai))
        return poker::GamePokerController::ResponseBetting(response);  // folds, bets and a missing action

    constexpr const char* kHandler = "ResponseBetting";
    // Must come before nextId is overwritten below; afterwards the lookup would find the coming
    // player and the old turn would stay open.
    if (poker::PokerPlayer* previous = PokerSeatOf(nextId)) previous->EndTurn();
    // Calls the table base directly and so skips the poker handler, whose work for these two
    // actions is done here.
    BaseTable::ResponseBetting(response);
    const auto allowed = params::IntArray(p, 12).value_or(std::vector<int32_t>{});
    const int64_t toCall = params::OptionalLong(p, 5, 0, kHandler);
    const int32_t turnTime = params::OptionalInt(p, 4, 0, kHandler);
    nextId = params::OptionalInt(p, 3, -1, kHandler);
    SetTienTheoCuoc(core::ToolFormat::Format_MoneyKMB(toCall), toCall);

    if (*action == A(LoaiHanhDongCuocLieng::XemBai)) {
        // A check only names the action: the seat keeps its bet of the round.
        BeginTurnOf(nextId, allowed, turnTime);
        if (LiengPlayer* actor = LiengSeatOf(params::OptionalInt(p, 7, -1, kHandler))) {
            actor->EndTurn();
            actor->StringHanhDong(ui::Localization::Get("XEMBAI"));
            core::SoundController::PlaySound("ChonBai");
            // Without key 8 the seat keeps the gold it shows.
            if (p.Has(8)) actor->SetGold(params::OptionalLong(p, 8, actor->Gold, kHandler));
        }
        return;
    }

    for (table::BasePlayer* base : Seats())
        if (auto* seat = dynamic_cast<LiengPlayer*>(base);
            seat && seat->trangThaiNguoiChoi == State::DangChoi)
            seat->ChangeColorAvatar(false);
    const auto own = params::IntArray(p, 2).value_or(std::vector<int32_t>{});
    if (LiengSeatOf(InfoMain::Uid) && own.size() >= 3) {
        // The three lists are growing prefixes of the hand, because each step of the deal shows
        // all the own cards so far: {4, 17, 30} gives {4}, {4, 17} and {4, 17, 30}.
        card1.assign(own.begin(), own.begin() + 1);
        card2.assign(own.begin(), own.begin() + 2);
        card3.assign(own.begin(), own.begin() + 3);
        kieubaincchinh = params::OptionalInt(p, 15, -1, kHandler);
    } else if (LiengSeatOf(InfoMain::Uid) && InfoMain::trangThaiNguoiChoi == State::DangChoi) {
        engine::log::Warn("lieng: the deal gives the player {} cards, not three", own.size());
    }
    // A deal still running is stopped first; otherwise two routines would fly cards and each would
    // open a turn.
    StopRoutine(hieuungchiabai);
    hieuungchiabai = StartRoutine(
        DealLiengCards(params::IntArray(p, 14).value_or(std::vector<int32_t>{}), allowed, turnTime));
}

// Deals one card to each player per pass, in three passes. The lists are taken by value because
// the routine outlives its caller: references to the caller's temporaries would dangle after the
// first wait.
engine::Routine GameLiengController::DealLiengCards(std::vector<int32_t> ids, std::vector<int32_t> allowed,
                                                    int32_t turnTime) {
    const double step = Frame().dealCardSeconds;
    // With nobody to deal to, the loops would never reach the step that opens the turn, so it is
    // opened at once.
    if (ids.empty()) {
        BeginTurnOf(nextId, allowed, turnTime);
        DealerNgoiIm();
        co_return;
    }
    for (int r = 0; r < 3; ++r) {
        for (size_t i = 0; i < ids.size(); ++i) {
            if (LiengPlayer* seat = LiengSeatOf(ids[i]); seat && bainhogo && ListCardChia) {
                FlyDealtCard(*seat, 1, kDealFrom);
                co_await engine::Wait(step);
                // The seat is looked up again because the player may have left during the flight.
                if (LiengPlayer* dealt = LiengSeatOf(ids[i])) {
                    if (dealt->Uid == InfoMain::Uid) {
                        if (r == 0) dealt->ActiveBaiNho1(false);
                        dealt->HienThiBai(r == 0 ? card1 : (r == 1 ? card2 : card3), 1);
                        if (r == 2) dealt->SetKieuBai(kieubaincchinh);
                    } else if (r == 0) {
                        dealt->ActiveBaiNho1(true);
                    } else if (r == 1) {
                        dealt->ActiveBaiNho2(true);
                    } else {
                        dealt->ActiveBaiNho3(true);
                    }
                }
            }
            // Stands outside the seat test, so the turn opens even if the last player has gone.
            // With three seated players it opens after 17 steps: nine flights and the eight pauses
            // between them.
            if (r == 2 && i + 1 == ids.size()) {
                if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
                BeginTurnOf(nextId, allowed, turnTime);
                DealerNgoiIm();
            }
            co_await engine::Wait(step);
        }
    }
}

// Shows the action that closed a round or the hand. An id without a seat, such as the default -1,
// shows nothing.
void GameLiengController::ShowLastAction(int32_t uid, int32_t action, int64_t roundBet, int64_t gold,
                                         bool hasGold) {
    LiengPlayer* last = LiengSeatOf(uid);
    if (!last) return;
    last->EndTurn();
    if (action == A(LoaiHanhDongCuocLieng::BoBai)) {
        FoldSeat(*last, Frame().foldChipStep);
        last->StringHanhDong(ui::Localization::Get("BOBAI"));
    } else {
        ShowSeatAction(*last, action, roundBet, "xem", false);
    }
    // hasGold is passed separately because 0 is a real amount: a player who has bet everything
    // must show 0, while a message without the key changes nothing.
    if (hasGold) last->SetGold(gold);
    last->ActiveBet(false);
}

void GameLiengController::EventStartNewRound(const linklib::EventData& event) {
    const Params& p = event.parameters;
    constexpr const char* kHandler = "EventStartNewRound";
    ShowQuickBets(false);
    core::SoundController::PlaySound("DanhBai");
    // From here nextId names the coming player; the one who closed the round is found through key
    // 7.
    nextId = params::OptionalInt(p, 3, -1, kHandler);
    SetTienTheoCuoc({}, 0);
    ShowLastAction(params::OptionalInt(p, 7, -1, kHandler), params::OptionalInt(p, 1, -1, kHandler),
                   params::OptionalLong(p, 10, 0, kHandler), params::OptionalLong(p, 8, 0, kHandler),
                   p.Has(8));
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<LiengPlayer*>(base);
        if (!seat) continue;
        seat->ActiveBet(false);
        // A negative place becomes a very large size_t and fails the range test below, so one
        // comparison covers both ends.
        const auto client = static_cast<size_t>(seat->ViTriClient);
        if (seat->trangThaiNguoiChoi == State::DangChoi && client < listChipsNC.size())
            CollectSeatChips(listChipsNC[client], Frame().foldChipStep);
    }
    // Without key 13 the pots are not redrawn.
    if (auto pots = params::LongArray(p, 13)) UpdatePots(*pots);
    ResetAuto();
    BeginTurnOf(nextId, params::IntArray(p, 12).value_or(std::vector<int32_t>{}),
                params::OptionalInt(p, 4, 0, kHandler));
}

// Hands match ids by index up to the shorter list. A hand that is empty or starts with -1 is
// skipped and its seat left as it is.
void GameLiengController::ShowLiengCards(const std::vector<int32_t>& ids,
                                         const std::vector<std::vector<int32_t>>& cards,
                                         const std::vector<int32_t>* kinds) {
    for (size_t i = 0; i < ids.size() && i < cards.size(); ++i) {
        LiengPlayer* seat = LiengSeatOf(ids[i]);
        if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) continue;
        if (cards[i].empty() || cards[i].front() == -1) continue;
        seat->HienThiBai(cards[i], 1);
        // A null kinds leaves the seat's kind unchanged, while a list that is too short gives -1.
        if (kinds) seat->SetKieuBai(params::At<int32_t>(*kinds, i, -1));
        seat->ActiveBetPanel(false);
    }
}

// Puts every seat into the same state first, then singles out the winner. The second and third
// arguments are not used; if the winner has no seat, only the common part is done and no result
// sound plays.
void GameLiengController::ShowWinnerHand(int32_t winner, int32_t, const std::vector<int32_t>&) {
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<LiengPlayer*>(base);
        if (!seat) continue;
        seat->ChangeColorAvatar(true);
        seat->Active3LaBaiNho(false);
        seat->ActiveEffect(false);
        for (table::CardScript* card : seat->ListCardItems) card->ActiveVienBai(false);
    }
    LiengPlayer* seat = LiengSeatOf(winner);
    if (!seat) return;
    seat->ChangeColorAvatar(false);
    seat->SetTextName(seat->TenHienThi);
    PlayResultSound(winner == InfoMain::Uid);
    seat->ActiveEffect(true);
    if (auto* effect =
            seat->quanlyHieuUng ? seat->quanlyHieuUng->GetComponent<table::EffectWinLose>() : nullptr)
        effect->StartEffect(table::HieuUng::Thang);
    // The cards turn white without their borders: the win border is the seat's.
    for (table::CardScript* card : seat->ListCardItems) {
        card->ActiveVienBai(true);
        if (card->vienbai) card->vienbai->SetActive(false);
    }
}

void GameLiengController::EventEnd(const linklib::EventData& event) {
    const Params& p = event.parameters;
    constexpr const char* kHandler = "EventEnd";
    const auto ids = CloseBetting(p);
    // Without ids from CloseBetting there is nobody to show, so the rest of the end is skipped.
    if (!ids) return;
    ShowQuickBets(false);
    // The end carries the last action under other keys than a new round does: the player is key 6
    // and the action key 7.
    ShowLastAction(params::OptionalInt(p, 6, -1, kHandler), params::OptionalInt(p, 7, -1, kHandler),
                   params::OptionalLong(p, 9, 0, kHandler), params::OptionalLong(p, 8, 0, kHandler),
                   p.Has(8));
    const auto kinds = params::IntArray(p, 5);
    ShowLiengCards(*ids, params::HandsOf(p, 2), kinds ? &*kinds : nullptr);
    for (int32_t uid : *ids) {
        LiengPlayer* seat = LiengSeatOf(uid);
        if (!seat) continue;
        seat->SetTextName(seat->TenHienThi);
        seat->ActiveBetPanel(false);
        // The small backs go for every listed seat, including one whose hand ShowLiengCards
        // skipped.
        seat->ActiveBaiNho1(false);
        seat->ActiveBaiNho2(false);
        seat->ActiveBaiNho3(false);
        seat->EndTurn();
        seat->DisableBet();
    }
    // Settles last, once the hands are shown and the listed seats' turns and bets are closed.
    SettleEnd(p);
}

}  // namespace lieng
