// The Dragon Tiger round: the two cards (backs at the start, dealt and turned, restored on a join), the
// result with its glows and its payout pools, and the history board with its counts.
#include <fmt/format.h>

#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/ToolTranform.h"
#include "games/quick/DragonTigerController.h"
#include "games/quick/QuickCard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/CardScript.h"
#include "table/TableParts.h"
#include "table/betting/MessageCheck.h"

namespace quick {

using core::CuaLongHo;
using core::ToolTranform;
using table::parts::Show;

namespace {

// In a join answer this code means that the card is not on the table; ShowJoinCard then hides it.
constexpr int32_t kNoCard = -1;
constexpr uint8_t kJoinHistory = 23;
constexpr uint8_t kJoinDragonCard = 32;
constexpr uint8_t kJoinTigerCard = 33;
constexpr int32_t kNoEntry = -1;  // before the first entry: the board's plain item

// The count labels' formats, by door value.
constexpr std::array<const char*, 7> kCountKeys{
    "LsuDragon", "LsuTiger", "LsuDrawLH", "LsuRedDragon", "LsuRedTiger", "LsuBlackDragon", "LsuBlackTiger"};

}  // namespace

// ---- the cards

void DragonTigerController::ShowCardBacks(bool show, bool opened) {
    // Both cards get the same treatment, and a card that was not found in Awake is skipped.
    for (table::CardScript* card : {LaBaiDragons, LaBaiTigers}) {
        if (!card) continue;
        card->SetCard("", opened, nullptr, card->node().WorldPosition());
        card->node().SetActive(show);
        // Growing to full size also undoes PutCardsAway, which leaves the cards at half scale.
        ToolTranform::ScaleObject(card->node(), {0, 0, 0}, {1, 1, 1}, kCardGrowSeconds);
    }
}

// Runs when the deal's scale tween ends, not when the deal starts.
void DragonTigerController::OpenDragonCard() {
    // A card hidden while it was being dealt (the next round's countdown) stays hidden.
    if (LaBaiDragons && LaBaiDragons->node().ActiveSelf()) LaBaiDragons->OpenCard(kOpenSeconds, 0);
}

// Each card tests its own node, since each one is opened by the end of its own tween.
void DragonTigerController::OpenTigerCard() {
    if (LaBaiTigers && LaBaiTigers->node().ActiveSelf()) LaBaiTigers->OpenCard(kOpenSeconds, 0);
}

// The face is set at once but left unopened, then the turn from 75 degrees and the growth from
// half size run side by side for 0.5 seconds. The opening hangs on the end of the growth and takes
// another 0.1 seconds. The member pointer lets both cards share this code while each keeps its own
// opening method.
void DragonTigerController::DealCard(table::CardScript* card, int32_t code,
                                     void (DragonTigerController::*open)()) {
    if (!card) return;
    card->SetCard(card::Face(GameId, code), false, nullptr, card->node().WorldPosition());
    ToolTranform::RotateObject(card->node(), {0, 0, kDealTurnDegrees}, {0, 0, 0}, kDealSeconds);
    ToolTranform::ScaleObject(card->node(), {0.5f, 0.5f, 0.5f}, {1, 1, 1}, kDealSeconds, 0,
                              [this, open] { (this->*open)(); });
}

// The tiger's card comes first in the parameters although the dragon's is dealt first. Both are
// plain integers, so swapped arguments would compile and show each side the other's card.
engine::Routine DragonTigerController::DealRoutine(int32_t tigerCard, int32_t dragonCard) {
    DealCard(LaBaiDragons, dragonCard, &DragonTigerController::OpenDragonCard);
    DealCard(LaBaiTigers, tigerCard, &DragonTigerController::OpenTigerCard);
    // The routine waits for a single frame and does not wait for the tweens to finish, so its end
    // does not mean that the cards are open.
    co_await engine::NextFrame();
}

void DragonTigerController::StopDeal() {
    if (IsRunning(_hieuungchiabai)) StopRoutine(_hieuungchiabai);
}

// Both tweens take 0.3 seconds and start together. The scale is given its start value of 1
// explicitly, which matches the size that ShowCardBacks and DealCard leave behind.
void DragonTigerController::PutCardsAway() {
    for (table::CardScript* card : {LaBaiDragons, LaBaiTigers}) {
        if (!card) continue;
        ToolTranform::TweenObjectTo(card->node(), _posbaitrai, kCardsAwaySeconds);
        ToolTranform::ScaleObject(card->node(), {1, 1, 1},
                                  {kCardsAwayScale, kCardsAwayScale, kCardsAwayScale}, kCardsAwaySeconds);
    }
}

// ---- the round's events

void DragonTigerController::EventStartBet(const linklib::EventData& /*event*/) {
    // The base handler is not called, so the event leaves nothing but this log line.
    core::Tool::ShowLog("Khong dung hanh dong nay nua phai hong?");
}

void DragonTigerController::EventCountDownStartRound(const linklib::EventData& event) {
    // A countdown without its value must not disturb a deal in progress, so this is tested before
    // StopDeal.
    if (!event.parameters.TryGet<int32_t>(1)) {
        QuickTable::EventCountDownStartRound(event);  // logs and drops it
        return;
    }
    // The old deal ends before the base starts the next round's countdown.
    StopDeal();
    QuickTable::EventCountDownStartRound(event);
}

void DragonTigerController::EventDoDealCards(const linklib::EventData& event) {
    // Both cards are read before the single test of Ok, so an event lacking either one is dropped
    // with the bet controls and any running deal untouched.
    table::betting::MessageCheck check("EventDoDealCards", event.parameters);
    const auto dragon = check.Need<int32_t>(1);
    const auto tiger = check.Need<int32_t>(2);
    if (!check.Ok()) return;
    SetBetControlsActive(false);
    // _hieuungchiabai holds one routine only; an earlier one has to be stopped before its handle
    // is overwritten.
    StopDeal();
    _hieuungchiabai = StartRoutine(DealRoutine(tiger, dragon));
}

void DragonTigerController::EventShowResult(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventShowResult", event.parameters);
    // The fields are all read before anything on the table changes. The refund text is needed even
    // when haveRefund is false, so a result without it is dropped whole.
    const auto won = check.Need<linklib::Bytes>(3);
    const auto ids = check.Need<std::vector<int32_t>>(4);
    // The two gold arrays are requested with the length of ids, because position i in each of them
    // belongs to the player at ids[i].
    const auto goldWin = check.NeedArray<int64_t>(5, ids.size());
    const auto goldPlayer = check.NeedArray<int64_t>(6, ids.size());
    const auto jsonWin = check.Need<std::string>(7);
    const auto jsonRefund = check.Need<std::string>(8);
    const auto loses = check.Need<linklib::Bytes>(9);
    const auto haveRefund = check.Need<bool>(10);
    const auto historyText = check.Need<std::string>(11);
    if (!check.Ok()) return;

    StopDeal();
    if (DongHo) DongHo->Stop();
    _cuaWin = DoorsOf(won);
    LightDoors(_cuaWin);
    // A draw lights both glows and the colour doors light none, so a result of Dragon and
    // RedDragon lights viensangLong alone.
    for (int32_t door : _cuaWin) {
        if (door == static_cast<int32_t>(CuaLongHo::Dragon) || door == static_cast<int32_t>(CuaLongHo::Draw))
            Show(viensangLong, true);
        if (door == static_cast<int32_t>(CuaLongHo::Tiger) || door == static_cast<int32_t>(CuaLongHo::Draw))
            Show(viensangHo, true);
    }
    // The refund text is parsed only when haveRefund is set. The history text is captured by copy,
    // so the callback does not depend on this handler's locals, and the new entry goes on the
    // board when StartResult's sequence calls it.
    StartResult({.ids = ids,
                 .goldWin = goldWin,
                 .goldPlayer = goldPlayer,
                 .winners = PaidDoorsOf<core::DragonTigerResultData>(jsonWin),
                 .refunds = haveRefund ? PaidDoorsOf<core::DragonTigerResultData>(jsonRefund)
                                       : std::vector<PaidDoor>{},
                 .loses = DoorsOf(loses),
                 .results = _cuaWin},
                [this, historyText] { AppendHistoryText(historyText); });
}

void DragonTigerController::ResponseEnd(const linklib::OperationResponse& /*response*/) {}

// ---- a join into a running round

void DragonTigerController::JoinBettingState(const linklib::Params& /*join*/) {
    // Someone joining during the betting sees the same unopened cards as at the start of a round.
    ShowCardBacks(true, false);
    core::Tool::ShowLog("Dang Dat Cuoc");
}

// The order matters: ShowCardBacks resets both cards, and only then does ShowJoinCard put up a
// known face or hide a card. The other way round, the faces would be overwritten. An absent phase
// matches neither value, so the first step is skipped, but the card codes are still applied.
void DragonTigerController::JoinRoundState(const linklib::Params& join) {
    const auto phase = join.TryGet<uint8_t>(Spec().join.phase);
    if (phase == static_cast<uint8_t>(DragonTigerRoundPhase::LatBai) ||
        phase == static_cast<uint8_t>(DragonTigerRoundPhase::TinhKetQua))
        ShowCardBacks(true, true);
    ShowJoinCard(LaBaiDragons,
                 table::betting::OptionalKey<int32_t>("DragonTigerController", join, kJoinDragonCard));
    ShowJoinCard(LaBaiTigers,
                 table::betting::OptionalKey<int32_t>("DragonTigerController", join, kJoinTigerCard));
}

// There are three outcomes: no code leaves the card as it is, -1 hides it, and another code shows
// its face at the origin of its parent.
void DragonTigerController::ShowJoinCard(table::CardScript* card, std::optional<int32_t> code) {
    if (!card || !code) return;
    if (*code == kNoCard) {
        card::Hide(card);
        return;
    }
    card::ShowUp(card, GameId, *code);
    card->node().localPosition = {0, 0, 0};
}

// ---- the history board

std::vector<int32_t> DragonTigerController::Entries(const std::vector<uint8_t>& history, int32_t before) {
    std::vector<int32_t> entries;
    entries.reserve(history.size());
    for (uint8_t entry : history) {
        if (entry <= static_cast<uint8_t>(LichSuCuaLongHo::Draw)) before = entry;
        entries.push_back(before);
    }
    return entries;
}

void DragonTigerController::BuildHistory(const linklib::Params& join) {
    const auto text = table::betting::OptionalKey<std::string>("DragonTigerController", join, kJoinHistory);
    // A null strip ends the method here, so without a board the counts are not refreshed either.
    if (!text || !history) return;
    const auto data = core::ParseRecord<core::DragonTigerHistoryData>(*text);
    if (!data) return;
    Show(GridLichSu, true);
    // The newest entries when there are more than the board holds, the last one marked.
    history->Rebuild(Entries(data->LichSuCua, kNoEntry));
    ShowHistoryCounts(*data);
}

void DragonTigerController::AppendHistoryText(const std::string& text) {
    if (!history) return;
    const auto data = core::ParseRecord<core::DragonTigerHistoryData>(text);
    if (!data) return;
    Show(GridLichSu, true);
    // An empty list has no last element to take, so the append is skipped while the counts below
    // are still refreshed.
    if (!data->LichSuCua.empty()) {
        const auto shown = history->Values();
        // Only the last entry of the text is added. The board's own last value is the fallback: if
        // the board ends in 1 and the text holds just an unknown 5, another 1 is appended.
        history->Append(Entries(data->LichSuCua, shown.empty() ? kNoEntry : shown.back()).back());
    }
    ShowHistoryCounts(*data);
}

void DragonTigerController::ShowHistoryCounts(const core::DragonTigerHistoryData& data) {
    using C = CuaLongHo;
    // Returns a reference into _demSoVan, so the assignments below store by door value, the same
    // index that the label loop reads.
    auto at = [this](C door) -> int32_t& { return _demSoVan[static_cast<size_t>(door)]; };
    at(C::Dragon) = data.SoLanVeRong;
    at(C::Tiger) = data.SoLanVeHo;
    at(C::Draw) = data.SoLanVeHoa;
    at(C::RedDragon) = data.SoLanVeRongDo;
    at(C::RedTiger) = data.SoLanVeHoDo;
    at(C::BlackDragon) = data.SoLanVeRongDen;
    at(C::BlackTiger) = data.SoLanVeHoDen;
    // The colour counts stay out of the sum, since a red or black dragon is also a dragon round
    // and would be counted twice. With 10 dragon, 8 tiger and 2 draw rounds the total is 20.
    _demTongSoVanChoi = data.SoLanVeRong + data.SoLanVeHo + data.SoLanVeHoa;
    // kCountKeys, _demSoVan and doorLabels are read with one index, so all three must keep the
    // order of the door values. The door counts go through Format_MoneyKMB, while the total below
    // is written out in full digits.
    for (size_t i = 0; i < kCountKeys.size(); ++i)
        table::parts::SetText(doorLabels[i].LblSoVan,
                              ui::Localization::Format(ui::Localization::Get(kCountKeys[i]),
                                                       core::ToolFormat::Format_MoneyKMB(_demSoVan[i])));
    table::parts::SetText(LblTongSoVan, ui::Localization::Format(ui::Localization::Get("LsuAll"),
                                                                 std::to_string(_demTongSoVanChoi)));
}

}  // namespace quick
