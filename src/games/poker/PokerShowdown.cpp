// The end of a hand at GamePokerController: the hands turned up, each winner's result and payout, the
// early win with its show-cards choice, the player's own hand name and the win or loss sounds.
#include <algorithm>
#include <array>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "games/poker/GamePokerController.h"
#include "games/poker/PokerParams.h"
#include "games/poker/PokerPlayer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/CardScript.h"
#include "table/TableParts.h"
#include "table/effects/EffectWinLose.h"

namespace poker {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using State = core::TrangThaiNguoiChoi;

namespace {

constexpr double kEarlyWinChipStep = 0.1;
constexpr float kShowOwnCardsSeconds = 0.4f;

// The index is the hand type as the messages carry it, and each text is the key that GetHandName
// looks up in Localization. The order is therefore part of the message format: moving an entry
// would show the wrong name without any error.
constexpr std::array<const char*, 9> kHandNames = {"BAICAO",   "MOTDOI", "HAIDOI", "BaLa",        "SANH",
                                                   "DONGCHAT", "CULU",   "TUQUY",  "SANHDONGCHAT"};

bool Contains(const std::vector<int32_t>& values, int32_t v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// The controller picks a clip from the name and `max`, and PlaySound plays that pick. Without a
// controller instance the call does nothing.
void PlayVoice(const std::string& name, int max) {
    if (core::SoundController* sound = core::SoundController::instance)
        core::SoundController::PlaySound(sound->PlayRandomThangThua(name, max));
}

void StartWinEffect(PokerPlayer& seat) {
    seat.ActiveEffect(true);
    if (auto* effect =
            seat.quanlyHieuUng ? seat.quanlyHieuUng->GetComponent<table::EffectWinLose>() : nullptr)
        effect->StartEffect(table::HieuUng::Thang);
}

// The card views that show one of `best` turn white with their border; the others stay grey.
void LightBest(const std::vector<table::CardScript*>& views, const std::vector<core::Class_LaBai>& cards,
               const std::vector<int32_t>& best) {
    // `views` and `cards` run in parallel, so cards[i] is what views[i] shows. Each view is greyed
    // before it is tested, which removes the white of an earlier result, and a view beyond the end
    // of `cards` just stays grey.
    for (size_t i = 0; i < views.size(); ++i) {
        views[i]->ColorWhite(false);
        if (i < cards.size() && Contains(best, cards[i].Value)) {
            views[i]->ColorWhite(true);
            views[i]->ActiveVienBai(true);
        }
    }
}

}  // namespace

std::string GamePokerController::GetHandName(int32_t type) {
    // A type outside the table falls back to SANHCHUA instead of reading past the array. Type 8
    // gives SANHDONGCHAT, while 9 and the -1 used for a missing key both give SANHCHUA.
    const bool known = type >= 0 && static_cast<size_t>(type) < kHandNames.size();
    return ui::Localization::Get(known ? kHandNames[static_cast<size_t>(type)] : "SANHCHUA");
}

void GamePokerController::ShowKQ(const std::string& handName) {
    Show(sptKQ, true);
    if (lblKQ) lblKQ->SetText(handName);
}

void GamePokerController::ActiveKQ(bool on) {
    Show(sptKQ, on);
}

// `big` 1 puts the plate behind the text, and any other value gives a blank sprite name. The text
// is written whatever `show` is, so the early win passes an empty one to clear the last hand's
// name.
void GamePokerController::ActiveWin(bool show, int big, const std::string& text) {
    Show(nenWin, show);
    if (nenWin) {
        if (auto* sprite = nenWin->GetComponent<ui::Sprite>()) {
            sprite->SetSpriteName(big == 1 ? "bang-diem-to" : " ");
            // The node is resized only for the real plate and only when the sprite knows its
            // native size; otherwise it keeps the size it had.
            if (auto size = sprite->NativeSize(); big == 1 && size) nenWin->size = *size;
        }
    }
    if (thongbaowin) thongbaowin->SetText(text);
}

bool GamePokerController::MyIdPlays() const {
    return std::find(ListPlayerIds.begin(), ListPlayerIds.end(), InfoMain::Uid) != ListPlayerIds.end();
}

void GamePokerController::PlayResultSound(bool mine) {
    // A watcher (not seated) hears a win; a seated player who lost hears a loss.
    if (mine || InfoMain::trangThaiNguoiChoi == State::DungXem)
        PlayVoice("Thang", 9);
    else
        PlayVoice("Thua", 4);
}

// `cards` is a flat list with two entries for each seat still in the hand, while `ids` and `types`
// have one entry for each player. That is why `k` moves only for seats that are playing. With ids
// {7, 8, 9} and 8 folded, player 7 takes cards 0 and 1, player 9 takes cards 2 and 3, but the type
// of player 9 is still types[2].
void GamePokerController::ShowPlayersCards(const std::vector<int32_t>& ids, const std::vector<int32_t>& cards,
                                           const std::vector<int32_t>* types) {
    size_t k = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        PokerPlayer* seat = PokerSeatOf(ids[i]);
        if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) continue;
        // Both cards of the pair must exist. Since `k` would not move any more, no later seat
        // could find a pair either, so the loop ends here.
        if (k + 1 >= cards.size()) {
            engine::log::Warn("poker: no card pair for player {}; the others keep theirs", ids[i]);
            break;
        }
        // The player's own cards are not set again; the own seat only gets its hand name, and only
        // when the message brought types. A type list that is too short gives -1 and so the
        // fallback name.
        if (ids[i] != InfoMain::Uid)
            seat->SetCards({cards[k], cards[k + 1]}, 1);
        else if (types)
            ShowKQ(GetHandName(params::At<int32_t>(*types, i, -1)));
        seat->Active_PanelBet(false);
        k += 2;
    }
}

void GamePokerController::ShowWinnerHand(int32_t winner, int32_t type, const std::vector<int32_t>& best) {
    // Winners can be shown one result after another, so each seat is first put back to the unlit
    // state. Without this pass the previous winner would keep its effect and its white cards
    // beside the new one.
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<PokerPlayer*>(base);
        if (!seat) continue;
        seat->ChangeColorAvatar(true);
        seat->ActiveBackCard1(false);
        seat->ActiveBackCard2(false);
        seat->ActiveEffect(false);
        for (table::CardScript* card : seat->ListCardItems) card->ColorWhite(false);
    }
    // The board is lit before the seat is looked up, so the winning board cards show even when the
    // winner has no seat here.
    LightBest(BoardCardItems, boardCards, best);
    PokerPlayer* seat = PokerSeatOf(winner);
    if (!seat) return;
    const std::string handName = GetHandName(type);
    seat->ChangeColorAvatar(false);
    seat->SetNameWhite(seat->TenHienThi);
    // Written after SetNameWhite so that the label ends up with the hand name in place of the
    // player's name. EventEnd and the early win pass TenHienThi to SetNameWhite again.
    if (seat->lblName) seat->lblName->SetText(handName);
    const bool mine = winner == InfoMain::Uid;
    PlayResultSound(mine);
    StartWinEffect(*seat);
    ActiveWin(true, 1, handName);
    LightBest(seat->ListCardItems, seat->ListCards, best);
}

// Sends one winner's part of one pot to his seat. `share` is the number of winners of that pot,
// not an amount, and potPaid counts how many of them have been served so far.
void GamePokerController::PayPotToWinner(int32_t winner, int32_t pot, int32_t share) {
    PokerPlayer* seat = PokerSeatOf(winner);
    if (!seat) return;
    const auto client = static_cast<size_t>(seat->ViTriClient);
    // A negative ViTriClient becomes a huge number in the cast, so this one comparison covers both
    // ends of localPos. A seat without an anchor gets its chips at the origin.
    const engine::Vec3 target = client < kAnchors ? localPos[client] : engine::Vec3{};
    core::SoundController::PlaySound(frame_.paySound);
    if (pot < 0 || static_cast<size_t>(pot) >= listChipsPot.size()) {
        engine::log::Warn("poker: pot {} is not on a table of {}; nothing paid from it", pot,
                          listChipsPot.size());
        return;
    }
    const auto p = static_cast<size_t>(pot);
    table::ChipStack& chips = listChipsPot[p];
    // An empty pot returns before potPaid is raised, so it does not count as a payment.
    if (chips.empty()) return;
    // The winners of a shared pot are paid one result after another: each takes its share of what the
    // pot held before the first was paid, and the last takes what is left, so nothing stays behind.
    if (potPaid.size() < listChipsPot.size()) potPaid.resize(listChipsPot.size(), 0);
    // A share of 0 or less is treated as one winner, which also keeps the division below away from
    // zero.
    const int32_t winners = std::max(share, 1);
    const int32_t left = std::max(winners - potPaid[p], 1);
    ++potPaid[p];
    // Dividing what is left by the winners still to come spreads the remainder. Ten chips for
    // three winners go as 10 / 3 = 3, then 7 / 2 = 3, then the last 4. With one chip for two
    // winners the first gets none and the second gets it.
    const size_t count = left == 1 ? chips.size() : chips.size() / static_cast<size_t>(left);
    // The part is copied out and erased from the pot before it flies, so the next winner's result
    // cannot send the same chips again.
    table::ChipStack paid(chips.begin(), chips.begin() + static_cast<std::ptrdiff_t>(count));
    chips.erase(chips.begin(), chips.begin() + static_cast<std::ptrdiff_t>(count));
    FlyChips(paid, target, frame_.payChipStep);
    if (chips.empty()) DestroyPotPlate(p);
    if (!frame_.paidSound.empty()) core::SoundController::PlaySound(frame_.paidSound);
}

// The two indexes are used independently, and -1 means something different in each. For `pot` it
// removes all the plates and clears listpot; for `seatIndex` it simply sends no seat chips. The
// early win calls it with one of the two set to -1.
void GamePokerController::MoveChipsToWinner(int32_t winner, int32_t pot, int32_t seatIndex) {
    PokerPlayer* seat = PokerSeatOf(winner);
    if (!seat) return;
    const auto client = static_cast<size_t>(seat->ViTriClient);
    const engine::Vec3 target = client < kAnchors ? localPos[client] : engine::Vec3{};
    if (pot == -1) {
        for (size_t b = 0; b < listpot.size(); ++b) DestroyPotPlate(b);
        listpot.clear();
    } else if (pot >= 0 && static_cast<size_t>(pot) < listChipsPot.size()) {
        FlyChips(listChipsPot[static_cast<size_t>(pot)], target, kEarlyWinChipStep);
    }
    if (seatIndex >= 0 && static_cast<size_t>(seatIndex) < listChipsNC.size())
        FlyChips(listChipsNC[static_cast<size_t>(seatIndex)], target, kEarlyWinChipStep);
}

// ---- the messages of the end

std::optional<std::vector<int32_t>> GamePokerController::CloseBetting(const Params& p) {
    // The ids are read before anything is changed, so a message without them leaves the table as
    // it was and EventEnd stops there.
    auto ids = params::IntArray(p, 1);
    if (!ids) {
        params::Dropped("EventEnd", "key 1 is not the players' ids");
        return std::nullopt;
    }
    ListPotLuu.clear();
    Status = table::TrangThaiBanChoi::ChuaChoi;
    HideActionButtons();
    ActiveAutoToggles(false);
    // The betting is over: an amount to call left beside the result would ask for a call nobody can make.
    SetTienTheoCuoc({}, 0);
    return ids;
}

// The bets still lying at the seats are gathered before the pot totals of key 10 are applied. If
// key 10 is absent the totals are left alone. The own state comes last and depends on whether the
// own id is among ListPlayerIds.
void GamePokerController::SettleEnd(const Params& p, bool showState) {
    GatherBetsAtEnd(showState);
    if (auto pots = params::LongArray(p, 10)) UpdatePots(*pots);
    InfoMain::trangThaiNguoiChoi = MyIdPlays() ? State::NgoiCho : State::DungXem;
}

void GamePokerController::EventEnd(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto ids = CloseBetting(p);
    if (!ids) return;
    ShowEndAction(p);
    const std::vector<int32_t> cards = params::IntArray(p, 2).value_or(std::vector<int32_t>{});
    const auto types = params::IntArray(p, 5);
    // This has to run before SettleEnd: it gives cards only to seats in state DangChoi, and
    // SettleEnd moves each occupied seat to NgoiCho.
    ShowPlayersCards(*ids, cards, types ? &*types : nullptr);
    // Key 3 asks for the board to be laid again from key 4. The old cards are hidden first, and a
    // missing key 4 leaves the board empty.
    if (p.Has(3) && p.GetBool(3, false)) {
        HideBoardCards();
        ShowBoardCards(params::IntArray(p, 4).value_or(std::vector<int32_t>{}));
    }
    for (int32_t uid : *ids) {
        PokerPlayer* seat = PokerSeatOf(uid);
        if (!seat) continue;
        seat->SetNameWhite(seat->TenHienThi);
        seat->Active_PanelBet(false);
        seat->ActiveBackCard1(false);
        seat->ActiveBackCard2(false);
        seat->EndTurn();
        seat->OnEnd();
    }
    SettleEnd(p);
}

void GamePokerController::ShowEndAction(const Params& p) {
    constexpr const char* kHandler = "EventEnd";
    PokerPlayer* last = PokerSeatOf(params::OptionalInt(p, 6, -1, kHandler));
    if (!last) return;
    last->EndTurn();
    const int32_t action = params::OptionalInt(p, 7, -1, kHandler);
    // A fold at the end uses its own chip step, endFoldChipStep, where the early win uses
    // foldChipStep. Any other action is shown with the amount from key 9.
    if (action == frame_.foldAction)
        FoldSeat(*last, frame_.endFoldChipStep);
    else
        ShowSeatAction(*last, action, params::OptionalLong(p, 9, 0, kHandler), "xem", false);
    // The balance is touched only when key 8 was sent, so a message without it cannot reset the
    // shown gold to a default.
    if (p.Has(8)) last->SetBalance(params::OptionalLong(p, 8, last->Gold, kHandler));
    last->ActivePanelBet(false);
}

void GamePokerController::GatherBetsAtEnd(bool showState) {
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<PokerPlayer*>(base);
        if (!seat || seat->Uid == -1) continue;
        const auto client = static_cast<size_t>(seat->ViTriClient);
        // The state is tested before it is overwritten further down, since only a seat still in
        // the hand has its bet collected here. A seat with no chips lying in front of it makes no
        // sound.
        if (seat->trangThaiNguoiChoi == State::DangChoi && client < listChipsNC.size() &&
            !listChipsNC[client].empty()) {
            CollectSeatChips(listChipsNC[client], frame_.foldChipStep);
            core::SoundController::PlaySound("cuoc");
        }
        seat->ActivePanelBet(false);
        // Both branches end in NgoiCho; the difference is whether the change goes through
        // SetStatusPlayer or is only stored in the field.
        if (showState)
            seat->SetStatusPlayer(State::NgoiCho);
        else
            seat->trangThaiNguoiChoi = State::NgoiCho;
    }
}

// Handles one winner per message. Key 1 is required; the hand, the money and the pots have
// defaults, so a partial message still shows who won.
void GamePokerController::EventShowResult(const linklib::EventData& event) {
    const Params& p = event.parameters;
    constexpr const char* kHandler = "EventShowResult";
    const auto winner = p.TryGetInt(1);
    if (!winner) return params::Dropped(kHandler, "key 1 is not the winner's id");
    StopRoutine(hieuungchiabai);
    ActiveSprD(false);
    ActiveAutoToggles(false);
    ShowWinnerHand(*winner, params::OptionalInt(p, 5, -1, kHandler),
                   params::IntArray(p, 4).value_or(std::vector<int32_t>{}));
    if (PokerPlayer* seat = PokerSeatOf(*winner)) {
        if (p.Has(3)) seat->SetBalance(params::OptionalLong(p, 3, seat->Gold, kHandler));
        seat->SetTextWinMoney(params::OptionalLong(p, 2, 0, kHandler), PokerPlayer::kYellow);
        seat->ActiveWinMoney();
    }
    const std::vector<int32_t> pots = params::IntArray(p, 6).value_or(std::vector<int32_t>{});
    const std::vector<int32_t> shares = params::IntArray(p, 7).value_or(std::vector<int32_t>{});
    if (pots.size() != shares.size())
        engine::log::Warn("poker: {} pots won and {} winner counts; the pots beyond them are not paid",
                          pots.size(), shares.size());
    // Pots and winner counts are read in pairs up to the shorter list. With pots {0, 1} and counts
    // {1, 2}, this winner takes all of pot 0 and half of pot 1, and the other half waits for the
    // next result.
    const size_t n = std::min(pots.size(), shares.size());
    // A pot with a single winner loses its plate before any chips fly. The plate of a shared pot
    // stays until PayPotToWinner has emptied it.
    for (size_t i = 0; i < n; ++i)
        if (shares[i] == 1 && pots[i] >= 0) DestroyPotPlate(static_cast<size_t>(pots[i]));
    for (size_t i = 0; i < n; ++i) PayPotToWinner(*winner, pots[i], shares[i]);
    ShowWin(true);
}

// Shows the last fold and gathers the bets at once, then leaves the payment to EarlyWinEffect. The
// won amount and the balance are passed on to it, so the winner's gold does not change before the
// chips move.
void GamePokerController::EventEarlyWin(const linklib::EventData& event) {
    const Params& p = event.parameters;
    constexpr const char* kHandler = "EventEarlyWin";
    const auto winner = p.TryGetInt(6);
    if (!winner) return params::Dropped(kHandler, "key 6 is not the winner's id");
    const int32_t folder = params::OptionalInt(p, 5, -1, kHandler);
    const int64_t won = params::OptionalLong(p, 7, 0, kHandler);
    const int64_t balance = params::OptionalLong(p, 8, 0, kHandler);
    StopRoutine(hieuungchiabai);
    DealerNgoiIm();
    HideActionButtons();
    ActiveAutoToggles(false);
    StopRoutine(hieuungchuyenturn);
    ActiveSprD(false);
    // A folder equal to the winner is ignored, otherwise the winning seat would be folded.
    if (PokerPlayer* seat = folder != *winner ? PokerSeatOf(folder) : nullptr) {
        core::SoundController::PlaySound("cuoc");
        FoldSeat(*seat, frame_.foldChipStep);
    }
    PokerPlayer* seat = PokerSeatOf(*winner);
    if (seat) {
        seat->Active_PanelBet(false);
        seat->SetNameWhite(seat->TenHienThi);
        seat->EndTurn();
        seat->ChangeColorAvatar(false);
        if (const auto client = static_cast<size_t>(seat->ViTriClient); client < listChipsNC.size()) {
            CollectSeatChips(listChipsNC[client], frame_.foldChipStep);
            core::SoundController::PlaySound("cuoc");
        }
    }
    // The whole win is shown as one single pot, whatever side pots there were before.
    UpdatePots({won});
    for (table::BasePlayer* base : Seats()) {
        auto* other = dynamic_cast<PokerPlayer*>(base);
        if (!other || other->Uid == -1) continue;  // an empty seat keeps what it offers
        if (other->Uid != *winner) {
            other->ActiveBackCard1(false);
            other->ActiveBackCard2(false);
            other->Active_PanelBet(false);
        }
        // This includes the winner, whose state and avatar colour are set again by EarlyWinEffect
        // after its wait.
        other->trangThaiNguoiChoi = State::NgoiCho;
        other->ChangeColorAvatar(true);
    }
    // An effect still waiting from an earlier message is stopped first, so that two of them never
    // pay side by side.
    StopRoutine(hieuungearlywin);
    hieuungearlywin = StartRoutine(EarlyWinEffect(*winner, won, balance));
}

engine::Routine GamePokerController::EarlyWinEffect(int32_t winner, int64_t won, int64_t balance) {
    co_await engine::Wait(frame_.earlyWinSeconds);
    core::SoundController::PlaySound("TinhTien");
    // The seat is looked up again after the wait, because the player may have left in the
    // meantime. In that case only the payment is skipped; ShowWin and the own state below still
    // run.
    if (PokerPlayer* seat = PokerSeatOf(winner)) {
        Show(seat->sprBoBai, false);
        seat->EndTurn();
        seat->SetStatusPlayer(State::DangChoi);
        seat->ChangeColorAvatar(false);
        seat->SetNameWhite(seat->TenHienThi);
        seat->SetBalance(balance);
        seat->ActiveBackCard1(false);
        seat->ActiveBackCard2(false);
        seat->Active_PanelBet(false);
        if (winner == InfoMain::Uid) {
            ActiveBtnShowBai(true);
            PlayVoice("Thang", 9);
            ActiveWin(true, 0, "");
        } else {
            // The own player did not win here, so this plays the losing voice for someone seated
            // and the winning one for a watcher.
            PlayResultSound(false);
        }
        StartWinEffect(*seat);
        seat->ActivePanelBet(false);
        seat->SetTextWinMoney(won, PokerPlayer::kYellow);
        seat->ActiveWinMoney();
        // One loop serves both lists, so each has its own bounds check: the number of pots and the
        // number of seat piles need not equal MaxPlayer.
        for (int i = 0; i < MaxPlayer; ++i) {
            const auto at = static_cast<size_t>(i);
            if (at < listChipsPot.size() && !listChipsPot[at].empty()) MoveChipsToWinner(winner, i, -1);
            if (at < listChipsNC.size() && !listChipsNC[at].empty()) MoveChipsToWinner(winner, -1, i);
        }
    }
    ShowWin(true);
    InfoMain::trangThaiNguoiChoi = MyIdPlays() ? State::NgoiCho : State::DungXem;
}

void GamePokerController::ShowCardsEarlyWin(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto cards = params::IntArray(p, 2);
    if (!uid || !cards)
        return params::Dropped("ShowCardsEarlyWin", "key 1 or key 2 is missing or of another type");
    PokerPlayer* seat = PokerSeatOf(*uid);
    if (!seat) return;
    // Another player's cards come from the message. The own cards are already known, so they are
    // only moved to their shown positions.
    if (*uid != InfoMain::Uid) {
        seat->ActiveEffect(false);
        seat->Set2Cards(*cards);
        return;
    }
    for (size_t i = 0; i < seat->ListCardItems.size() && i < frame_.ownShownCards.size(); ++i) {
        engine::Node& view = seat->ListCardItems[i]->node();
        // Without an engine there is nothing to run a tween, so the card is put straight at its
        // end position.
        if (engine())
            engine::Tween::MoveLocal(view, frame_.ownShownCards[i], kShowOwnCardsSeconds);
        else
            view.localPosition = frame_.ownShownCards[i];
    }
}

void GamePokerController::ResponseHandRank(const linklib::OperationResponse& response) {
    // The shared handling runs first, so it takes place even when key 1 is missing and the hand
    // name is left unchanged.
    BaseTable::ResponseHandRank(response);
    const auto type = response.parameters.TryGetInt(1);
    if (!type) return params::Dropped("ResponseHandRank", "key 1 is not a hand type");
    ShowKQ(GetHandName(*type));
}

}  // namespace poker
