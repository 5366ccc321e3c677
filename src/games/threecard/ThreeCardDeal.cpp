// The deal, the squeeze and the turn of ThreeCardController.
#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/widgets/ToolTranform.h"
#include "games/threecard/ThreeCardController.h"
#include "games/threecard/ThreeCardDragDrop.h"
#include "games/threecard/ThreeCardParams.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/BackGroundBoard.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace threecard {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using table::parts::ShowPart;
using ui::Localization;
using State = core::TrangThaiNguoiChoi;

using params::Contains;

// ---- the deal

void ThreeCardController::ResponseDoDealCards(const linklib::OperationResponse& response) {
    // Both parameter checks come before the first change, so a dropped answer leaves the bet area,
    // the cards and the running deal as they were.
    static constexpr std::string_view kName = "ResponseDoDealCards";
    const Params& p = response.parameters;
    const auto ids = params::RequiredInts(p, 14);
    const auto seconds = p.TryGetInt(5);
    if (!ids || !seconds)
        return params::Dropped(kName, "key 14 (players) or 5 (seconds) is missing or wrong");
    // Null for a watcher, or when the own player has no seat: key 3 is then not asked for and step
    // 3 is skipped, but the deal is still shown for the others.
    ThreeCardPlayer* mine = Contains(*ids, InfoMain::Uid) ? MySeat() : nullptr;
    const auto own = mine ? params::RequiredInts(p, 3) : std::nullopt;
    if (mine && !own) return params::Dropped(kName, "key 3 (the own cards) is missing or wrong");

    // 1. the bet area closes
    ShowPart(lblDiemNCChinh, false);
    Show(goDatCuoc, false);
    Show(btnGopGa, false);
    CloseBetPanel();

    // 2. the game without the side pot brings the stakes of whoever has none yet
    if (!SidePot()) {
        const auto stakes = params::Longs(p, 24, kName);
        const auto golds = params::Longs(p, 21, kName);
        // Both arrays run parallel to the ids. A seat that already has a round bet, and the
        // banker, are passed over whole, so their gold is not touched here either.
        for (size_t i = 0; i < ids->size(); ++i) {
            ThreeCardPlayer* seat = SeatOf((*ids)[i]);
            if (!seat || seat->GetBetRound() != 0 || seat->Uid == IDChuong) continue;
            if (i < stakes.size()) {
                StakeSeat(*seat, stakes[i]);
                seat->ActivePanelBet(true);
            }
            if (i < golds.size()) seat->SetBalance(golds[i]);
        }
    }

    // 3. the own cards, face down and hidden until the deal reaches them
    if (mine) {
        mine->SetCards(*own, false);
        const int32_t uid = InfoMain::Uid;
        for (size_t i = 0; i < mine->ListCardItems.size() && i < mine->ListCards.size(); ++i) {
            table::CardScript& card = *mine->ListCardItems[i];
            const int index = static_cast<int>(i);
            // The touch callback is kept by the card and can run much later, so it holds Refs and
            // checks each one instead of keeping raw pointers.
            engine::Ref<ThreeCardController> self(this);
            engine::Ref<ThreeCardPlayer> seat(mine);
            card.SetCard(
                mine->ListCards[i].SpriteName(), false,
                [self, seat, uid, index] {
                    ThreeCardController* table = self.Get();
                    if (!table) return;
                    table->OnOwnCardSet(uid, index);
                    if (ThreeCardPlayer* s = seat.Get()) s->onSelectCards(index);
                    table->ClickMoCard(index + 1);
                },
                card.node().WorldPosition());
            card.node().SetActive(false);
        }
        // Kept until the own turn event, which carries no result that the code reads. The label
        // gets its text now but stays hidden, so the result is not given away before the cards are
        // turned.
        kieubaincchinh = params::OptionalInt(p, 18, -1, kName);
        if (lblDiemNCChinh) lblDiemNCChinh->SetText(ThreeCardPlayer::StringDiem(kieubaincchinh));
        ShowPart(lblDiemNCChinh, false);
    }

    // 4. a new round of touches and turning
    demmobai = 0;
    latBaiSent_ = false;
    // A request still waiting from a third touch in the previous round would otherwise go out now
    // and use up this round's single request.
    CancelInvoke(kGuiLatBai);
    // Only one deal may run at a time; an older one would go on showing cards and would start its
    // own countdown.
    if (hieuungchiabai) StopRoutine(hieuungchiabai);
    hieuungchiabai = StartRoutine(DealCards(true, *ids, *seconds));
}

// The ids are taken by value because the routine lives on across its waits, after the caller's
// list is gone. Without the effect, or with no ids, it ends at once, with no countdown and no turn
// buttons.
engine::Routine ThreeCardController::DealCards(bool effect, std::vector<int32_t> ids, int32_t seconds) {
    if (!effect || ids.empty()) co_return;
    for (int r = 0; r < ThreeCardPlayer::kCards; ++r) {
        // One card to each player in turn, then the next pass: ids 5 and 8 are served 5, 8, 5, 8,
        // 5, 8. A seated player's card takes two waits of 0.07 s, an empty seat's only one.
        for (size_t k = 0; k < ids.size(); ++k) {
            // Stays null when the template or the card layer is missing; the deal then runs on
            // with its sound, waits and seat cards, just without the flight.
            engine::Node* flying =
                bainhogo && ListCardChia
                    ? core::Tool::Clone(*bainhogo, *ListCardChia, engine::Vec3::One(), kDealFrom)
                    : nullptr;
            if (flying) flying->SetActive(true);
            // Looked up again at each card: a player who left meanwhile gets no more of them.
            if (ThreeCardPlayer* seat = SeatOf(ids[k])) {
                core::SoundController::PlaySound("ChiaBai", 1, 1);
                if (flying) {
                    const engine::Vec3 to = (seat->labai ? *seat->labai : seat->node()).WorldPosition();
                    core::ToolTranform::TweenPosSceneThenDestroy(*flying, to,
                                                                 static_cast<float>(kDealFlight));
                }
                // As long as the flight, so the card at the seat appears when the flying one
                // arrives.
                co_await engine::Wait(kDealWait);
                // The wait may have outlived the seat's player.
                if ((seat = SeatOf(ids[k])) != nullptr) {
                    if (seat->IsMine()) {
                        // The own seat shows its real card views, one per pass, in place of the
                        // small backs the other seats get.
                        if (r == 0) seat->ActiveBackCard1(false);
                        if (static_cast<size_t>(r) < seat->ListCardItems.size() &&
                            static_cast<size_t>(r) < seat->ListCards.size())
                            seat->ListCardItems[static_cast<size_t>(r)]->node().SetActive(true);
                    } else if (r == 0) {
                        seat->ActiveBackCard1(true);
                    } else if (r == 1) {
                        seat->ActiveBackCard2(true);
                    } else {
                        seat->ActiveBackCard3(true);
                    }
                }
            }
            // Stands outside the seat check, so the countdown and the buttons still come when the
            // last player has left. With four ids it runs at r = 2, k = 3.
            if (r == ThreeCardPlayer::kCards - 1 && k + 1 == ids.size()) {
                // Also removes the small cards made for ids without a seat, which never flew off.
                if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
                ShowCountdownText(seconds, Localization::Get("demnguoclatbai"));
                if (table::BackGroundBoard* board = Background()) board->DealerNgoiIm();
                if (Contains(ListPlayerIds, InfoMain::Uid) &&
                    InfoMain::trangThaiNguoiChoi == State::DangChoi) {
                    Show(btnNanBai, true);
                    Show(btnLatBai, true);
                    if (nanbaidrag) nanbaidrag->indexbailai = 0;
                }
            }
            co_await engine::Wait(kDealWait);
        }
    }
}

// ---- the squeeze

void ThreeCardController::ClickNanBai() {
    ThreeCardPlayer* mine = MySeat();
    if (!mine) return;
    Show(btnNanBai, false);
    // Closed cards are hidden while they are squeezed and SetNanBai shows each again; cards
    // already open stay in view.
    for (int i = 0; i < ThreeCardPlayer::kCards; ++i)
        if (!mine->CardOpen(i) && static_cast<size_t>(i) < mine->ListCardItems.size())
            mine->ListCardItems[static_cast<size_t>(i)]->node().SetActive(false);
    SqueezeNextCard(*mine);
}

void ThreeCardController::SetNanBai(int index) {
    ThreeCardPlayer* mine = MySeat();
    if (!mine || mine->ListCards.empty()) return;
    if (index < 0 || static_cast<size_t>(index) >= mine->ListCardItems.size()) {
        engine::log::Warn("threecard: the squeezed card {} is not one of the own cards", index);
        return;
    }
    table::CardScript& card = *mine->ListCardItems[static_cast<size_t>(index)];
    // Must come before SqueezeNextCard, which searches for the first closed card and would
    // otherwise offer this one again.
    card.OpenCard(0, 0);
    card.node().SetActive(true);
    SqueezeNextCard(*mine);
}

void ThreeCardController::SqueezeNextCard(ThreeCardPlayer& mine) {
    // With cards 0 and 2 open, the loop stops at 1: the squeeze sprite takes that card's face and
    // the drag gets index 1, so cards opened in another order are skipped.
    for (int i = 0; i < ThreeCardPlayer::kCards; ++i) {
        if (mine.CardOpen(i)) continue;
        if (sprBaiNan && static_cast<size_t>(i) < mine.ListCards.size())
            sprBaiNan->SetSpriteName(mine.ListCards[static_cast<size_t>(i)].SpriteName());
        if (nanbaidrag) nanbaidrag->indexbailai = i;
        Show(goLatBai, true);
        return;
    }
    Show(goLatBai, false);
    // The last squeezed card asks for the turn by itself; if a touch or the button asked earlier,
    // the call is dropped there.
    GuiLatBai();
    if (nanbaidrag) nanbaidrag->node().localPosition = ThreeCardDragDrop::kRest;
}

// ---- touches and the turn

void ThreeCardController::ClickMoCard(int /*card*/) {
    // Touches are counted, not cards: the third touch turns them all, whichever cards it hit.
    if (demmobai++ != 2) return;
    // The counter reads 0, 1, 2 on the first three touches, so only the third gets here. A fourth
    // reads 3 and returns, until the next deal sets it back to 0.
    ShowPart(lblDiemNCChinh, true);
    // Invoked under a name so that the own turn event or the next deal can cancel it during the
    // delay.
    Invoke(kGuiLatBai, kTouchTurnDelay, [this] { GuiLatBai(); });
}

void ThreeCardController::ClickLatBai() {
    GuiLatBai();
}

void ThreeCardController::GuiLatBai() {
    if (latBaiSent_) {
        engine::log::Debug("threecard: the cards were turned already this round");
        return;
    }
    // Set before sending and cleared only by the next deal, so the button, the third touch and the
    // finished squeeze together send one request.
    latBaiSent_ = true;
    net::SendToServer::LatBai();
}

void ThreeCardController::EventLatBai(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(6);
    if (!uid) return params::Dropped("EventLatBai", "key 6 is not a player id");
    if (*uid == InfoMain::Uid) {
        // The server has turned them (at the player's request or at the end of the time): nothing is left
        // to ask for this round.
        latBaiSent_ = true;
        CancelInvoke(kGuiLatBai);
        // The buttons go before the seat is looked up, so they disappear even when the own player
        // no longer has one.
        Show(btnLatBai, false);
        Show(btnNanBai, false);
        Show(goLatBai, false);
        ThreeCardPlayer* mine = MySeat();
        if (!mine) return;
        // The own cards and their result came with the deal, so key 7 is not read on this path;
        // the other players' cards arrive only with this event.
        mine->OpenCards();
        if (SidePot())
            mine->SetPoint(kieubaincchinh);
        else
            mine->SetKieuBaiBaiCao(kieubaincchinh);
        return;
    }
    const auto cards = params::RequiredInts(p, 7);
    if (!cards) return params::Dropped("EventLatBai", "key 7 (the cards) is missing or wrong");
    const int32_t points = SidePot() ? params::OptionalInt(p, 20, -1, "EventLatBai") : -1;
    ThreeCardPlayer* seat = SeatOf(*uid);
    if (!seat) return;
    // The small backs go first, so they do not lie with the face-up cards set next.
    seat->ActiveBackCards(false);
    seat->SetCards(*cards, true);
    if (SidePot()) seat->ShowPoint(points);
}

engine::Routine ThreeCardController::OpenMyCardsLater() {
    ShowPart(lblDiemNCChinh, true);
    co_await engine::Wait(kOpenMyCardsDelay);
    // Looked up only after the wait, since the player may have left the seat in that second. This
    // opens the cards on screen only and sends no turn request.
    if (ThreeCardPlayer* mine = MySeat()) mine->OpenCards();
    Show(goLatBai, false);
}

}  // namespace threecard
