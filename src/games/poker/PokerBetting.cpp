// The betting half of GamePokerController: the player's buttons, the automatic toggles and the raise
// slider, the betting request, the countdown and start of a hand, the server's betting answer, the deal
// and the streets.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/ToolTranform.h"
#include "games/poker/GamePokerController.h"
#include "games/poker/PokerParams.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerSlider.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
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

constexpr float kOpenSlider = 0.01f;
constexpr engine::Vec3 kDealFrom{0, 170, 0};
constexpr float kDealScale = 0.8f;
const engine::Color kGreen{0, 1, 0, 1};

constexpr int32_t A(Action a) {
    return static_cast<int32_t>(a);
}

bool On(const ui::Toggle* toggle) {
    return toggle && toggle->Value();
}

bool Allows(const std::vector<int32_t>& allowed, Action action) {
    return std::find(allowed.begin(), allowed.end(), A(action)) != allowed.end();
}

// The action of a betting message: a 32-bit number or a byte, as the server may send it.
std::optional<int32_t> ActionOf(const Params& p, uint8_t key) {
    if (auto v = p.TryGetInt(key)) return v;
    if (auto b = p.TryGet<uint8_t>(key)) return int32_t{*b};
    return std::nullopt;
}

}  // namespace

// ---- buttons and toggles

void GamePokerController::BindPokerButtons() {
    auto bind = [](engine::Node* node, auto action) {
        if (auto* button = node ? node->GetComponent<ui::Button>() : nullptr) button->onClick.Add(action);
    };
    bind(btnFold, [this] { Fold(); });
    bind(btnCheck, [this] { Check(); });
    bind(btnCall, [this] { Call(); });
    bind(btnRaise, [this] { clickBtnCuoc(); });
    bind(btnAllIn, [this] { clickAllIn(); });
    bind(btnOkCuoc, [this] { clickAcceptSlider(); });
    bind(btnShowBai, [this] { ClickShowBai(); });
    // The pre-selected actions exclude each other: turning one on turns the others off.
    const std::array<ui::Toggle*, 3> toggles{togAutoXem, togAutoTheo, togAutoBo};
    for (ui::Toggle* toggle : toggles) {
        if (!toggle) continue;
        toggle->onChange.Add([toggle, toggles](bool on) {
            if (!on) return;
            for (ui::Toggle* other : toggles)
                if (other && other != toggle && other->Value()) other->Set(false);
        });
    }
}

void GamePokerController::ActiveBtnFold(bool on) {
    Show(btnFold, on);
}
void GamePokerController::ActiveBtnCall(bool on) {
    Show(btnCall, on);
}
void GamePokerController::ActiveBtnCheck(bool on) {
    Show(btnCheck, on);
}
void GamePokerController::ActiveBtnRaise(bool on) {
    Show(btnRaise, on);
    if (!on && BetSlider) BetSlider->node().SetActive(false);
}
void GamePokerController::ActiveBtnShowBai(bool on) {
    Show(btnShowBai, on);
}

void GamePokerController::ActiveActionButtons(bool on) {
    ActiveBtnCall(on);
    ActiveBtnFold(on);
    ActiveBtnCheck(on);
    ActiveBtnRaise(on);
    ActiveBtnShowBai(on);
}

void GamePokerController::HideActionButtons() {
    ActiveBtnCall(false);
    ActiveBtnRaise(false);
    ActiveBtnCheck(false);
    ActiveBtnFold(false);
    ActiveBtnShowBai(false);
    Show(btnAllIn, false);
    Show(btnOkCuoc, false);
    clicked = false;
}

void GamePokerController::ActiveAutoToggles(bool on) {
    for (ui::Toggle* toggle : {togAutoXem, togAutoTheo, togAutoBo}) {
        if (!toggle) continue;
        if (!on) toggle->Set(false);
        toggle->node().SetActive(on);
    }
}

void GamePokerController::ResetAuto() {
    for (ui::Toggle* toggle : {togAutoXem, togAutoTheo, togAutoBo})
        if (toggle) toggle->Set(false);
}

void GamePokerController::SetTienTheoCuoc(const std::string& text, int64_t amount) {
    if (lblMoneyTheoCuoc) lblMoneyTheoCuoc->SetText(text);
    tientheocuoc = amount;
}

void GamePokerController::ShowCountdown(int32_t seconds) {
    if (seconds < 1 || !dongHoDemNguoc) return;
    dongHoDemNguoc->localScale = engine::Vec3::One();
    dongHoDemNguoc->SetActive(true);
    if (auto* clock = dongHoDemNguoc->GetComponent<core::ClockController>())
        clock->SetTime(static_cast<float>(seconds), false);
}

void GamePokerController::VibrateIfMine(int32_t uid) {
    // The desktop has no motor: the vibration is only logged.
    if (uid == InfoMain::Uid && InfoMain::Chedorung) engine::log::Debug("poker: vibrate");
}

// ---- turns

void GamePokerController::StartTurn(int32_t uid, const std::vector<int32_t>& allowed) {
    VibrateIfMine(uid);
    PokerPlayer* seat = PokerSeatOf(uid);
    if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) return;
    HideActionButtons();
    if (uid == InfoMain::Uid)
        ShowMyActions(allowed);
    else if (PokerPlayer* mine = PokerSeatOf(InfoMain::Uid);
             mine && mine->trangThaiNguoiChoi == State::DangChoi)
        ActiveAutoToggles(true);
}

void GamePokerController::ShowMyActions(const std::vector<int32_t>& allowed) {
    ActiveBtnFold(true);
    ActiveBtnShowBai(false);
    // One automatic action at most, chosen before anything is sent.
    const bool autoFold = On(togAutoBo);
    const bool autoCheck = !autoFold && On(togAutoXem) && Allows(allowed, Action::Check);
    const bool autoCall = !autoFold && !autoCheck && On(togAutoTheo) && Allows(allowed, Action::Call);
    if (autoFold) Fold();
    for (int32_t action : allowed) {
        if (action == A(Action::Check)) {
            if (autoCheck) Check();
            ActiveBtnCheck(true);
        } else if (action == A(Action::Raise)) {
            ActiveBtnRaise(true);
        } else if (action == A(Action::Call)) {
            ActiveBtnCall(true);
            if (autoCall) Call();
        }
    }
    ActiveAutoToggles(false);
}

void GamePokerController::BeginTurnOf(int32_t uid, const std::vector<int32_t>& allowed, int32_t turnTime) {
    if (PokerPlayer* seat = PokerSeatOf(uid)) {
        seat->SetNameWhite(seat->TenHienThi);
        seat->PlayTimer(turnTime, turnTime);
    }
    StartTurn(uid, allowed);
}

// ---- the player's actions

void GamePokerController::Fold() {
    net::SendToServer::DatCuocPoker(Action::Fold);
}

void GamePokerController::Check() {
    net::SendToServer::DatCuocPoker(Action::Check);
}

void GamePokerController::Call() {
    clicked = false;
    net::SendToServer::DatCuocPoker(Action::Call);
}

void GamePokerController::clickBtnCuoc() {
    PokerPlayer* mine = PokerSeatOf(InfoMain::Uid);
    if (!mine || !RaiseFromSlider(mine->Gold, Bet, kOpenSlider, tientheocuoc).offered) {
        engine::log::Warn("poker: no raise slider for a gold of {} at a bet of {}", mine ? mine->Gold : 0,
                          Bet);
    } else if (BetSlider && !BetSlider->node().ActiveSelf()) {
        BetSlider->node().SetActive(true);
        clicked = true;
        BetSlider->SetValue(kOpenSlider);
        UpdateSlider();
    }
    Show(btnRaise, false);
}

void GamePokerController::clickCancelSlider() {
    clicked = false;
    if (BetSlider) BetSlider->node().SetActive(false);
    Show(btnOkCuoc, false);
    Show(btnAllIn, false);
}

void GamePokerController::clickAcceptSlider() {
    if (BetSlider && BetSlider->Value() != 0) {
        SendBetToServer();
        core::SoundController::PlaySound("cuoc");
    }
    // The slider is closed: nothing recomputes it until it opens again.
    clickCancelSlider();
}

void GamePokerController::clickAllIn() {
    clickCancelSlider();
    net::SendToServer::DatCuocPoker(Action::AllIn);
}

void GamePokerController::SendBetToServer() {
    PokerPlayer* mine = PokerSeatOf(InfoMain::Uid);
    if (!mine || updateValue <= 0) {
        engine::log::Warn("poker: no bet sent: {}",
                          mine ? "the slider offers nothing" : "the player has no seat");
        return;
    }
    if (updateValue != mine->Gold)
        net::SendToServer::DatCuocPokerRaise(updateValue);
    else
        net::SendToServer::DatCuocPoker(Action::AllIn);
}

void GamePokerController::ClickShowBai() {
    net::SendToServer::HienBaiThangEarlyWin();
    ActiveBtnShowBai(false);
}

void GamePokerController::UpdateSlider() {
    PokerPlayer* mine = PokerSeatOf(InfoMain::Uid);
    if (!mine || !BetSlider) return;
    SliderStep step = RaiseFromSlider(mine->Gold, Bet, BetSlider->Value(), tientheocuoc);
    if (!step.offered) {
        engine::log::Warn("poker: a gold of {} at a bet of {} offers no slider", mine->Gold, Bet);
        clickCancelSlider();
        updateValue = 0;
        return;
    }
    // n steps are n + 1 positions, from no step to all of them.
    const int positions =
        static_cast<int>(std::min<int64_t>(step.steps, std::numeric_limits<int>::max() - 1)) + 1;
    if (BetSlider->Steps() != positions) {
        BetSlider->SetSteps(positions);
        step = RaiseFromSlider(mine->Gold, Bet, BetSlider->Value(), tientheocuoc);
    }
    // Never below a call and one bet: the first position at or above it.
    if (static_cast<double>(BetSlider->Value()) < step.floor) {
        const double n = static_cast<double>(positions - 1);
        BetSlider->SetValue(static_cast<float>(n > 0 ? std::ceil(step.floor * n) / n : step.floor));
        step = RaiseFromSlider(mine->Gold, Bet, BetSlider->Value(), tientheocuoc);
    }
    updateValue = step.amount;
    if (lblBetValue) lblBetValue->SetText(step.label);
    Show(btnAllIn, step.action == Action::AllIn);
    Show(btnOkCuoc, true);
}

// ---- a seat's action as the server tells it

void GamePokerController::ShowSeatAction(PokerPlayer& seat, int32_t action, int64_t roundBet,
                                         const char* checkSound, bool chips) {
    auto label = frame_.actionLabels.find(action);
    if (label == frame_.actionLabels.end()) return;
    const std::string text =
        label->second.localized ? ui::Localization::Get(label->second.text) : label->second.text;
    const auto client = static_cast<size_t>(seat.ViTriClient);
    seat.SetNameYellow(text);
    if (action == A(Action::Check)) {
        core::SoundController::PlaySound(checkSound);
        if (chips) {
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

void GamePokerController::FoldSeat(PokerPlayer& seat, double chipStep) {
    core::SoundController::PlaySound("BoLuot");
    seat.EndTurn();
    seat.SetNameWhite(seat.TenHienThi);
    seat.Active_PanelBet(false);
    seat.Fold();
    if (seat.Uid == InfoMain::Uid) {
        for (table::CardScript* card : seat.ListCardItems) card->ColorWhite(false);
        ActiveActionButtons(false);
    } else {
        seat.ClearCards();
    }
    seat.SetStatusPlayer(State::NgoiCho);
    seat.ChangeColorAvatar(true);
    const auto client = static_cast<size_t>(seat.ViTriClient);
    if (client < listChipsNC.size()) CollectSeatChips(listChipsNC[client], chipStep);
}

// ---- the hand's messages

void GamePokerController::EventCountDownStartRound(const linklib::EventData& event) {
    BaseTable::EventCountDownStartRound(event);
    const auto seconds = event.parameters.TryGetInt(1);
    if (!seconds) return params::Dropped("EventCountDownStartRound", "key 1 is not a number of seconds");
    ShowCountdown(*seconds);
    if (table::BackGroundBoard* board = Background(); board && board->lblthongbaovanmoi) {
        board->lblthongbaovanmoi->SetText(ui::Localization::Get("chovanmoi"));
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
    const std::vector<int64_t> golds = params::LongArray(p, 2).value_or(std::vector<int64_t>{});
    if (InfoMain::Chedorung) engine::log::Debug("poker: vibrate");
    table::parts::Show(dongHoDemNguoc, false);
    if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
    cardbancu.fill(-1);
    ListPotLuu.clear();
    ResetGame();
    for (size_t i = 0; i < ids->size(); ++i) {
        PokerPlayer* seat = PokerSeatOf((*ids)[i]);
        if (!seat) continue;
        seat->SetStatusPlayer(State::DangChoi);
        if (i >= golds.size()) continue;
        if (seat->Gold < golds[i]) {
            seat->SetTextWinMoney(golds[i] - seat->Gold, kGreen);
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
    if (PokerPlayer* previous = PokerSeatOf(nextId)) previous->EndTurn();
    BaseTable::ResponseBetting(response);
    StopRoutine(hieuungchuyenturn);
    const auto action = ActionOf(p, k.action);
    if (!action) return params::Dropped("ResponseBetting", "key 1 is not an action");
    constexpr const char* kHandler = "ResponseBetting";
    if (*action == A(Action::TinhKQ) || *action < A(Action::Fold) || *action > A(Action::PhatBai)) return;

    const std::vector<int32_t> allowed = params::IntArray(p, k.allowed).value_or(std::vector<int32_t>{});
    const int64_t toCall = params::OptionalLong(p, k.toCall, 0, kHandler);
    const int32_t turnTime = params::OptionalInt(p, k.turnTime, 0, kHandler);
    nextId = params::OptionalInt(p, k.next, -1, kHandler);
    SetTienTheoCuoc(core::ToolFormat::Format_MoneyKMB(toCall), toCall);

    if (*action == A(Action::PhatBai)) {
        HideBoardCards();
        for (table::BasePlayer* base : Seats())
            if (auto* seat = dynamic_cast<PokerPlayer*>(base);
                seat && seat->trangThaiNguoiChoi == State::DangChoi)
                seat->ChangeColorAvatar(false);
        const std::vector<int32_t> own = params::IntArray(p, k.ownCards).value_or(std::vector<int32_t>{});
        if (PokerSeatOf(InfoMain::Uid) && !own.empty()) {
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
        const std::pair<int32_t, std::pair<int64_t, const std::string*>> blinds[] = {
            {mSmallBlind, {Bet, &frame_.smallBlindLabel}}, {mBigBlind, {2 * Bet, &frame_.bigBlindLabel}}};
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
        hieuungchiabai = StartRoutine(DealCards(1, order, allowed, turnTime));
        return;
    }

    if (*action == A(Action::Fold)) {
        if (PokerPlayer* folder = PokerSeatOf(params::OptionalInt(p, k.folder, -1, kHandler)))
            FoldSeat(*folder, frame_.foldChipStep);
        BeginTurnOf(nextId, allowed, turnTime);
        return;
    }

    BeginTurnOf(nextId, allowed, turnTime);
    if (PokerPlayer* actor = PokerSeatOf(params::OptionalInt(p, k.actor, -1, kHandler))) {
        actor->EndTurn();
        ShowSeatAction(*actor, *action, params::OptionalLong(p, k.roundBet, 0, kHandler), "ChonBai", true);
        if (p.Has(k.balance)) actor->SetBalance(params::OptionalLong(p, k.balance, actor->Gold, kHandler));
    }
}

engine::Routine GamePokerController::DealCards(int effect, std::vector<int32_t> ids,
                                               std::vector<int32_t> allowed, int32_t turnTime) {
    if (effect == 0) co_return;
    const double step = frame_.dealCardSeconds;
    const size_t rounds = std::max<size_t>(frame_.holeCards, 1);
    if (ids.empty()) {
        BeginTurnOf(nextId, allowed, turnTime);
        DealerNgoiIm();
        co_return;
    }
    for (size_t r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < ids.size(); ++i) {
            PokerPlayer* seat = PokerSeatOf(ids[i]);
            if (seat && bainhogo && ListCardChia) {
                engine::Node* card =
                    core::Tool::Clone(*bainhogo, *ListCardChia, {kDealScale, kDealScale, 1}, kDealFrom);
                core::SoundController::PlaySound("ChiaBai");
                if (card) {
                    card->SetActive(true);
                    const engine::Vec3 to =
                        seat->labai ? seat->labai->WorldPosition() : seat->node().WorldPosition();
                    core::ToolTranform::TweenPosSceneThenDestroy(*card, to, static_cast<float>(step));
                }
                co_await engine::Wait(step);
                if (PokerPlayer* dealt = PokerSeatOf(ids[i])) {
                    const bool mine = dealt->Uid == InfoMain::Uid;
                    if (mine) {
                        if (r == 0) dealt->ActiveBackCard1(false);
                        const std::vector<int32_t>& own = r == 0 ? card1 : card2;
                        dealt->SetCards(own, 1);
                    } else if (r == 0) {
                        dealt->ActiveBackCard1(true);
                    } else {
                        dealt->ActiveBackCard2(true);
                    }
                }
            }
            if (r + 1 == rounds && i + 1 == ids.size()) {
                if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
                BeginTurnOf(nextId, allowed, turnTime);
                DealerNgoiIm();
            }
            co_await engine::Wait(step);
        }
    }
}

engine::Routine GamePokerController::NextTurnAfter(double delay, int32_t uid, std::vector<int32_t> allowed,
                                                   int32_t turnTime) {
    co_await engine::Wait(delay);
    BeginTurnOf(uid, allowed, turnTime);
}

void GamePokerController::EventStartNewRound(const linklib::EventData& event) {
    const Params& p = event.parameters;
    constexpr const char* kHandler = "EventStartNewRound";
    const auto board = params::IntArray(p, 15);
    if (!board) return params::Dropped(kHandler, "key 15 is not the board's cards");
    HideActionButtons();
    ResetAuto();
    core::SoundController::PlaySound("DanhBai");
    nextId = params::OptionalInt(p, 6, -1, kHandler);
    tientheocuoc = 0;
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
        if (seat->trangThaiNguoiChoi != State::DangChoi) continue;
        seat->SetNameWhite(seat->TenHienThi);
        if (const auto client = static_cast<size_t>(seat->ViTriClient); client < listChipsNC.size())
            CollectSeatChips(listChipsNC[client], frame_.foldChipStep);
    }
    if (auto pots = params::LongArray(p, 17)) UpdatePots(*pots);
    const int32_t turnTime = params::OptionalInt(p, 7, 0, kHandler);
    HideBoardCards();
    ShowBoardCards(*board);
    hieuungchuyenturn = StartRoutine(NextTurnAfter(
        timedelayhiennut, nextId, params::IntArray(p, 16).value_or(std::vector<int32_t>{}), turnTime));
}

}  // namespace poker
