// The end of a hand at HongKongPokerController: the remaining hands turned up with their plates, each
// winner lit and paid, the early win, and the own hand's name.
#include <vector>

#include "core/app/InfoMain.h"
#include "games/poker/HongKongPlayer.h"
#include "games/poker/HongKongPokerController.h"
#include "games/poker/PokerParams.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace poker {

using core::InfoMain;
using linklib::Params;
using State = core::TrangThaiNguoiChoi;

// The three lists are parallel: entry i of hands and types belongs to ids[i], so an id without a
// playing seat is skipped without shifting the rest. A null types leaves the plates as they are.
void HongKongPokerController::ShowHongKongCards(const std::vector<int32_t>& ids,
                                                const std::vector<std::vector<int32_t>>& hands,
                                                const std::vector<int32_t>* types) {
    for (size_t i = 0; i < ids.size(); ++i) {
        HongKongPlayer* seat = HongKongSeatOf(ids[i]);
        if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) continue;
        // A missing or empty hand leaves the seat's present cards alone, so a short list cannot
        // blank them.
        if (i < hands.size() && !hands[i].empty()) seat->SetCards(hands[i]);
        if (types) {
            const int32_t type = params::At<int32_t>(*types, i, -1);
            if (ids[i] == InfoMain::Uid) ShowKQ(HongKongPlayer::StringHandTypes(type));
            seat->SetCardType(type);
        }
        seat->ActivePanelBet(false);
    }
}

void HongKongPokerController::EventEnd(const linklib::EventData& event) {
    const Params& p = event.parameters;
    // Without ids the hand's end goes no further: the choice panel stays and nothing is settled.
    const auto ids = CloseBetting(p);
    if (!ids) return;
    HideChoicePanel();
    ShowEndAction(p);
    const auto types = params::IntArray(p, 5);
    ShowHongKongCards(*ids, params::HandsOf(p, 2), types ? &*types : nullptr);
    // Unlike ShowHongKongCards, this loop takes listed seats in whatever state they are, so a seat
    // that is no longer playing also gets its name back and its timer ended.
    for (int32_t uid : *ids) {
        HongKongPlayer* seat = HongKongSeatOf(uid);
        if (!seat) continue;
        seat->SetNameWhite(seat->TenHienThi);
        seat->ActivePanelBet(false);
        seat->EndTurn();
        seat->OnEnd();
    }
    // The seats keep their look (the hands stay bright) until the results light the winners.
    SettleEnd(p, false);
}

void HongKongPokerController::EventShowResult(const linklib::EventData& event) {
    HideChoicePanel();
    GamePokerController::EventShowResult(event);
}

// The table is dimmed first and one seat lit afterwards, so when this runs for two winners in a
// row only the second stays lit.
void HongKongPokerController::ShowWinnerHand(int32_t winner, int32_t type,
                                             const std::vector<int32_t>& /*best*/) {
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<HongKongPlayer*>(base);
        if (!seat) continue;
        seat->ChangeColorAvatar(true);
        seat->ActiveEffectHandRank(0);
        seat->DarkCardType();
        for (table::CardScript* card : seat->ListCardItems) card->ActiveVienBai(false);
    }
    HongKongPlayer* seat = HongKongSeatOf(winner);
    // A winner without a seat leaves the whole table dimmed, with no sound played.
    if (!seat) return;
    const std::string handName = HongKongPlayer::StringHandTypes(type);
    seat->ChangeColorAvatar(false);
    seat->SetNameWhite(seat->TenHienThi);
    // The hand's name goes in after SetNameWhite, in place of the player's name; the other way
    // round the player's name would cover it.
    if (seat->lblName) seat->lblName->SetText(handName);
    PlayResultSound(winner == InfoMain::Uid);
    seat->LightCardType(handName);
    seat->ActiveEffectHandRank(1);
    // The winner's cards bright and without a frame.
    for (table::CardScript* card : seat->ListCardItems) card->ColorWhite(true);
}

void HongKongPokerController::EventEarlyWin(const linklib::EventData& event) {
    HideChoicePanel();
    GamePokerController::EventEarlyWin(event);
}

void HongKongPokerController::ResponseHandRank(const linklib::OperationResponse& response) {
    const auto type = response.parameters.TryGetInt(1);
    // Without a type the current hand name stays on show.
    if (!type) return params::Dropped("ResponseHandRank", "key 1 is not a hand type");
    ShowKQ(HongKongPlayer::StringHandTypes(*type));
}

}  // namespace poker
