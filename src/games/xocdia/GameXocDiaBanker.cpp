// The player banker of the Xoc Dia tables and the trade of the even and odd doors: registering, the
// banker's seat and mark, the covering phase, a door put on sale and bought, and the refunds of a door
// nobody banks (and, on the variant, of the part of a door the banker does not cover).
#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/widgets/ToolTranform.h"
#include "games/xocdia/GameXocDiaController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/TableParts.h"
#include "table/betting/BetMath.h"
#include "table/betting/MessageCheck.h"
#include "table/effects/TweenMoney.h"

namespace xocdia {

using core::Cua;
using core::InfoMain;
using State = core::TrangThaiNguoiChoi;
using table::betting::MessageCheck;
using table::parts::SetText;
using table::parts::Show;
using ui::Localization;

namespace {

// The one value of key 50 that offers the purchase; any other leaves the player with the
// announcement only.
constexpr int32_t kMayBuy = 1;
// Above this many shown chips a covered door sends none back: at 100 the chip with index 99 still
// flies, at 101 none does.
constexpr int kCoverShownLimit = 100;
// The three waits of a cover refund run one after the other: effects at 1 s, gold at 2.5 s, the
// end at 4.5 s. A plain refund uses only the first.
constexpr float kRefundEffectsAfter = 1;
constexpr float kCoverGoldAfter = 1.5f;
constexpr float kCoverEndsAfter = 2;

// Takes the raw byte of the message. Callers have two texts to choose from, so every value other
// than Chan gets the one for Le.
bool IsChan(uint8_t door) {
    return door == static_cast<uint8_t>(Cua::Chan);
}

}  // namespace

// ---- a door's chips

int GameXocDiaController::GetShownChipCount(Cua door) {
    const auto* found = flows->FindDoor(static_cast<int32_t>(door));
    return found ? found->chips.Shown() : 0;
}

// Lends the door's own list, or null for a door the table does not have; the caller must not keep
// it beyond the door's life.
const std::vector<engine::Node*>* GameXocDiaController::GetDoorChipList(Cua door) {
    const auto* found = flows->FindDoor(static_cast<int32_t>(door));
    return found ? &found->chips.Chips() : nullptr;
}

void GameXocDiaController::HideStartButton() {
    if (table::BackGroundBoard* frame = Background()) Show(frame->btnStart, false);
}

// ---- registering as banker, and the banker chosen

void GameXocDiaController::ResponseBeBanker(const linklib::OperationResponse& response) {
    playerBanker.ResponseBeBanker(response);
}

void GameXocDiaController::EventBeBanker(const linklib::EventData& event) {
    playerBanker.EventBeBanker(event);
}

// ---- the covering phase

void GameXocDiaController::OpenCovering(int32_t seconds) {
    // The old countdown is stopped before the new one is set. Doors are closed and the repeat and
    // double buttons hidden, since no bets are taken while the banker covers. Both the event and
    // the response come through here.
    StopDemNguoc();
    setDemNguoc(seconds);
    SetDoorsOpen(false);
    Show(btnDatlai, false);
    Show(btnGapDoi, false);
}

// The three buttons answer one question, so they are switched together, and a click on any of them
// hides all three before sending, which prevents a second answer.
void GameXocDiaController::ShowSaleButtons(bool shown) {
    for (engine::Node* button : {btnBanChan, btnBanLe, btnCanTat}) Show(button, shown);
}

void GameXocDiaController::CaiCanCuaEvent(const linklib::EventData& event) {
    MessageCheck check("CaiCanCuaEvent", event.parameters);
    // Need hands back a value even when the key is absent or wrong, so nothing read this way may
    // be used before Ok() has been asked.
    const auto seconds = check.Need<int32_t>(28);
    if (!check.Ok()) return;
    ThongBaoNhanh(Localization::Get(game_.coverToast), kToastSeconds);
    OpenCovering(seconds);
}

// The response opens the same phase as the event but adds the sale buttons, and shows no toast.
void GameXocDiaController::CaiCanCua(const linklib::OperationResponse& response) {
    MessageCheck check("CaiCanCua", response.parameters);
    const auto seconds = check.Need<int32_t>(28);
    if (!check.Ok()) return;
    OpenCovering(seconds);
    ShowSaleButtons(true);
}

void GameXocDiaController::ClickBanChan() {
    ShowSaleButtons(false);
    net::SendToServer::BanCua(Cua::Chan);
}

void GameXocDiaController::ClickBanLe() {
    ShowSaleButtons(false);
    net::SendToServer::BanCua(Cua::Le);
}

// Declining to sell goes out through the same request as a sale, with CaiCanCua in place of a
// door. Only this choice stops the countdown; after a sale click it runs on.
void GameXocDiaController::ClickCanTat() {
    ShowSaleButtons(false);
    StopDemNguoc();
    net::SendToServer::BanCua(Cua::CaiCanCua);
}

// ---- a door on sale, and bought

void GameXocDiaController::ResponseSellCua(const linklib::OperationResponse& response) {
    MessageCheck check("ResponseSellCua", response.parameters);
    const auto door = check.Need<uint8_t>(31);
    const auto mayBuy = check.Need<int32_t>(50);
    if (!check.Ok()) return;
    ThongBaoNhanh(Localization::Get(IsChan(door) ? game_.saleToastChan : game_.saleToastLe), kToastSeconds);
    // Everybody who gets the message sees the toast. Only a player who may buy loses the stake
    // toggles and gets the buy button in their place.
    if (mayBuy != kMayBuy) return;
    for (ui::Toggle* level : btnCuocx) table::parts::ShowPart(level, false);
    Show(btnMuaCua, true);
    SetText(lblMuacua, Localization::Get(IsChan(door) ? "muacuachan" : "muacuale"));
}

void GameXocDiaController::ClickMuaCua() {
    Show(btnMuaCua, false);
    net::SendToServer::MuaCua();
}

// A negative buyer is never looked up. Without a seat for the buyer there is no toast and no owner
// mark; the start button is hidden in either case.
void GameXocDiaController::EventBuyCua(const linklib::EventData& event) {
    MessageCheck check("EventBuyCua", event.parameters);
    const auto buyer = check.Need<int32_t>(33);
    const auto door = check.Need<uint8_t>(31);
    if (!check.Ok()) return;
    if (table::BasePlayer* seat = buyer < 0 ? nullptr : FindPlayerById(buyer)) {
        const std::string text =
            Localization::Get(IsChan(door) ? "nguoichoimuacuachan" : "nguoichoimuacuale");
        // The name is the player's own text: it is shown as written, never read as colour markup.
        ThongBaoNhanh(Localization::Format(text, ui::EscapeMarkup(seat->TenHienThi)), kToastSeconds);
        Show(btnMuaCua, false);
        seat->SetOwner(true);
    }
    HideStartButton();
}

// ---- refunds

engine::Vec3 GameXocDiaController::RefundTarget(int32_t uid, std::optional<engine::Vec3> noSeat) const {
    // The first place that exists wins: the player's seat, then the point given by the caller,
    // then the node goTongSoNguoi, and last the origin.
    if (table::BasePlayer* seat = uid < 0 ? nullptr : FindPlayerById(uid)) return seat->node().localPosition;
    if (noSeat) return *noSeat;
    return goTongSoNguoi ? goTongSoNguoi->localPosition : engine::Vec3{};
}

// Runs after the chips have left. Entries with a zero amount or a negative id are passed over, as
// are seats without the effect. The effect gets a world position, whereas the chips fly to local
// ones.
void GameXocDiaController::ShowRefundEffects(const Refund& refund) {
    for (size_t i = 0; i < refund.ids.size() && i < refund.amounts.size(); ++i) {
        if (refund.amounts[i] == 0 || refund.ids[i] < 0) continue;
        table::BasePlayer* seat = FindPlayerById(refund.ids[i]);
        if (!seat || !seat->hieuUngTraTien) continue;
        if (auto* money = seat->hieuUngTraTien->GetComponent<table::TweenMoney>())
            money->RunEffect(refund.amounts[i], seat->node().WorldPosition(), true);
    }
}

void GameXocDiaController::EventSellCua(const linklib::EventData& event) {
    MessageCheck check("EventSellCua", event.parameters);
    Refund refund;
    const auto door = check.Need<uint8_t>(31);
    // The ids come first because their count is the length asked of the other arrays. The loop
    // below indexes golds without a test of its own and relies on Ok().
    refund.ids = check.Need<std::vector<int32_t>>(8);
    refund.amounts = check.NeedArray<int64_t>(41, refund.ids.size());
    refund.golds = check.NeedArray<int64_t>(11, refund.ids.size());
    if (!check.Ok()) return;
    refund.door = static_cast<Cua>(door);
    // Here the gold is set at once, and the runner applies the same amounts again at the end of
    // the effects. A partial cover leaves it to the runner alone.
    for (size_t i = 0; i < refund.ids.size(); ++i)
        if (table::BasePlayer* seat = refund.ids[i] < 0 ? nullptr : FindPlayerById(refund.ids[i]))
            seat->SetGold(refund.golds[i]);
    ThongBaoNhanh(Localization::Get(IsChan(door) ? "nhacaiduoicuachan" : "nhacaiduoicuale"), kToastSeconds);
    PlayRefund(std::move(refund));
}

void GameXocDiaController::PlayRefund(Refund refund) {
    StartRefund(std::move(refund), &GameXocDiaController::RefundRoutine);
}

// Shared start of both refunds; body picks the routine that the runner drives.
void GameXocDiaController::StartRefund(Refund refund, RefundBody body) {
    // The settlement copies ids and golds first, because the refund is moved into the lambda right
    // after.
    table::betting::Settlement settlement{refund.ids, refund.golds, {}};
    // The routine takes its own copy of the refund: the runner's body only starts it.
    runner.Start(*this, std::move(settlement),
                 [this, body, refund = std::move(refund)](table::betting::ResultRunner& run) {
                     return (this->*body)(run, refund);
                 });
}

engine::Routine GameXocDiaController::RefundRoutine(table::betting::ResultRunner& run, Refund refund) {
    // A door that is not found only skips the flights and labels; the effects, the gold and Finish
    // still follow, so the runner is always brought to its end.
    if (auto* door = flows->FindDoor(static_cast<int32_t>(refund.door))) {
        // The shown chips go back in disjoint runs, one run per player, the last taking the rest.
        const auto runs = table::betting::ShareRuns(door->chips.Shown(), static_cast<int>(refund.ids.size()));
        for (size_t k = 0; k < runs.size(); ++k) {
            const engine::Vec3 target = RefundTarget(refund.ids[k], game_.refundNoSeatPoint);
            for (int c = runs[k].begin; c < runs[k].end; ++c) {
                engine::Node* chip = door->chips.At(c);
                if (!chip) break;  // the pool is shorter than the door shows: this player's flights end
                core::ToolTranform::TweenThenDeactive(*chip, target, flows->Description().leaveSeconds);
            }
        }
        // Count and labels drop to zero while the chips are still in the air. The chips are only
        // deactivated on landing, not destroyed, and stay in the door's pool for later bets.
        door->chips.SetCounter(0);
        SetText(door->total, "0");
        SetText(door->own, "0");
    }
    co_await engine::Wait(kRefundEffectsAfter);
    ShowRefundEffects(refund);
    run.ApplyPlayersGold();
    run.Finish();
}

// ---- the variant's partial cover

void GameXocDiaController::CaiCanCuaXocDia(const linklib::EventData& event) {
    // Tables without the partial cover leave the event to the base table; the keys below belong to
    // the variant.
    if (!game_.partialCover) {
        table::BaseTable::CaiCanCuaXocDia(event);
        return;
    }
    MessageCheck check("CaiCanCuaXocDia", event.parameters);
    Refund refund;
    const auto banker = check.Need<int32_t>(30);
    const auto door = check.Need<uint8_t>(31);
    refund.ids = check.Need<std::vector<int32_t>>(8);
    const size_t n = refund.ids.size();
    refund.amounts = check.NeedArray<int64_t>(41, n);
    refund.golds = check.NeedArray<int64_t>(11, n);
    const auto total = check.Need<int64_t>(36);
    refund.stakes = check.NeedArray<int64_t>(37, n);
    refund.keepsChip = check.NeedArray<bool>(12, n);
    if (!check.Ok()) return;
    refund.door = static_cast<Cua>(door);
    // The refund is moved away here, so the lines after it work from the local door, banker and
    // total.
    PlayCoverRefund(std::move(refund));
    DimSmallDoors(banker == -1);
    SetText(doors[IsChan(door) ? 0 : 1].pot, flows->Money(total));
}

void GameXocDiaController::PlayCoverRefund(Refund refund) {
    StartRefund(std::move(refund), &GameXocDiaController::CoverRefundRoutine);
}

engine::Routine GameXocDiaController::CoverRefundRoutine(table::betting::ResultRunner& run, Refund refund) {
    // Only these two doors have an own-stake label and a chip count that this refund changes.
    const bool chanOrLe = refund.door == Cua::Chan || refund.door == Cua::Le;
    auto* door = flows->FindDoor(static_cast<int32_t>(refund.door));
    int flown = 0;
    for (size_t i = 0; i < refund.ids.size(); ++i) {
        const int32_t uid = refund.ids[i];
        const bool keeps = i < refund.keepsChip.size() && refund.keepsChip[i];
        // Comes before the test for the door, so the player's own stake is corrected even when no
        // chip can fly.
        if (uid == InfoMain::Uid && chanOrLe && i < refund.stakes.size())
            SetText(doors[refund.door == Cua::Chan ? 0 : 1].own, flows->Money(refund.stakes[i]));
        const engine::Vec3 target = RefundTarget(uid, kCoverRefundNoSeat);
        if (!door) continue;
        if (keeps && chanOrLe) {
            // The door keeps its count: a chip is laid on it first, as a bet's chip is.
            if (engine::Node* chip = door->chips.Next([this] {
                    engine::Node* made = flows->MakeChip();
                    if (made) made->localScale = {1, 1, 1};
                    return made;
                })) {
                chip->localPosition = flows->LandingPoint(*door);
                table::betting::DressChip(*chip, "Chip" + std::to_string(random.Whole(1, 5)), chip->depth);
            }
        }
        // The door's top chip flies back; a door that shows no chip has none to send.
        const int shown = door->chips.Shown();
        if (shown > kCoverShownLimit || shown < 1) continue;
        engine::Node* chip = door->chips.At(shown - 1);
        if (!chip) continue;
        chip->SetActive(true);
        core::ToolTranform::TweenThenDeactive(*chip, target, flows->Description().leaveSeconds);
        // A chip that leaves for good lowers the count at once, and the next player's chip is
        // taken from below it. A keeper's chip is only noted, to be settled after the loop.
        if (keeps)
            ++flown;
        else if (chanOrLe)
            door->chips.SetCounter(door->chips.Counter() - 1);
    }
    // Takes off the keepers' chips in one go, against those laid on the door for them: two keepers
    // make flown 2, and the count drops by 2.
    if (door && chanOrLe) door->chips.SetCounter(door->chips.Counter() - flown);
    co_await engine::Wait(kRefundEffectsAfter);
    ShowRefundEffects(refund);
    co_await engine::Wait(kCoverGoldAfter);
    run.ApplyPlayersGold();
    co_await engine::Wait(kCoverEndsAfter);
    run.Finish();
}

}  // namespace xocdia
