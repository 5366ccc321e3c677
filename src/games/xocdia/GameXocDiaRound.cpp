// The round of the Xoc Dia tables: its start, the shaking of the bowl, the opening with its coins and
// winning doors, the payout drawn from what the opening carries (the losing doors collected, the payer's
// chips flown onto the winning doors and shared out among their winners, the seats' money, the gold), the
// result history and the early end of a round. The server decides every door and amount; nothing here is
// worked out from the coins.
#include <algorithm>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ToolTranform.h"
#include "games/xocdia/GameXocDiaController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/TableParts.h"
#include "table/betting/BetMath.h"
#include "table/betting/MessageCheck.h"
#include "table/betting/PayoutRuns.h"
#include "table/betting/ResultList.h"
#include "table/effects/TweenMoney.h"

namespace xocdia {

using core::Cua;
using core::InfoMain;
using State = core::TrangThaiNguoiChoi;
using table::betting::MessageCheck;
using table::betting::OptionalKey;
using table::parts::SetText;
using table::parts::Show;
using ui::Localization;

namespace {

constexpr float kFirstWait = 1;
constexpr float kCollectWait = 1.5f;
constexpr float kBuyerLostWait = 0.5f;
constexpr float kBuyerEffectWait = 1.5f;
constexpr float kPaymentWait = 2;
constexpr float kSettleWait = 2;
constexpr const char* kChipsSound = "allin";

bool IsSmallDoor(Cua door) {
    return door != Cua::Chan && door != Cua::Le;
}

}  // namespace

// ---- the start of a round

void GameXocDiaController::EventStartGame(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    MessageCheck check("EventStartGame", p);
    const auto banker = check.Need<int32_t>(30);
    const auto seconds = check.Need<int32_t>(28);
    if (!check.Ok()) return;
    // The last round's payout is over: what it has not settled is settled now, its reset is not run.
    runner.Stop();
    ResetBatDauCuoc();
    ThongBaoNhanh(Localization::Get("demnguocvaovanmoi"), kToastSeconds);
    if (XocBat) XocBat->Play("ResetBat");
    if (auto* global = core::GlobalController::instance) global->ActiveLoading(false);
    HideFrameButtons();
    const bool watching = InfoMain::trangThaiNguoiChoi == State::DungXem;
    if (watching) {
        ActiveBetControls(false);
        Show(btnDKLamCai, false);
    }
    Show(btnDatlai, false);
    Show(btnGapDoi, false);
    IdCai = banker;
    for (table::BasePlayer* seat : Seats()) seat->SetOwner(IdCai >= 0 && seat->Uid == IdCai);
    if (IdCai == -1 && seats.SoNguoiChoiTrongBan > 1 && !watching) Show(btnDKLamCai, true);
    if (IdCai == InfoMain::Uid) Show(btnDKLamCai, false);
    if (game_.hasSmallDoorPanel) DimSmallDoors(IdCai == -1);
    StopDemNguoc();
    setDemNguoc(seconds);
    // The social network's copy (social logins only, its failure ignored) goes with the analytics event.
    core::Tool::LogEventWithParams(
        "STARTGAME", {{"Game", std::string(core::EnumGameIdName(GameId))}, {"Bet", std::to_string(Bet)}});
}

// ---- the shaking

void GameXocDiaController::EventActionXocDia(const linklib::EventData& /*event*/) {
    if (game_.shakeHiddenSeconds > 0) {
        // A second shake restarts the hidden time rather than showing the bowl half-way through it.
        StopRoutine(shake_);
        shake_ = StartRoutine(ShakeRoutine(game_.shakeHiddenSeconds));
        return;
    }
    if (XocBat) XocBat->Play("XocXoc");
    PlayXocAni();
}

engine::Routine GameXocDiaController::ShakeRoutine(float hidden) {
    if (XocBat) XocBat->node().SetActive(false);
    co_await engine::Wait(hidden);
    if (table::BackGroundBoard* frame = Background()) frame->DealerNgoiIm();
    if (XocBat) XocBat->node().SetActive(true);
}

void GameXocDiaController::PlayXocAni() {
    core::SoundController::PlaySound("XocDia");
}

void GameXocDiaController::DungXocAni() {
    if (table::BackGroundBoard* frame = Background()) frame->SetActiveDealer(false);
}

void GameXocDiaController::ActiveDearler() {
    if (table::BackGroundBoard* frame = Background()) frame->SetActiveDealer(true);
}

// ---- the opening

void GameXocDiaController::EventOpenBat(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    MessageCheck check("EventOpenBat", p);
    RoundResult result;
    result.DsIdNgChoi = check.Need<std::vector<int32_t>>(8);
    const size_t n = result.DsIdNgChoi.size();
    result.DsTienNC = check.NeedArray<int64_t>(11, n);
    result.DSTienThangCua = check.NeedArray<int64_t>(45, n);
    const auto banker = check.Need<int32_t>(30);
    if (!check.Ok()) return;
    const auto coins = OptionalKey<std::vector<int32_t>>("EventOpenBat", p, 25);
    const auto winners = OptionalKey<linklib::Bytes>("EventOpenBat", p, 44);
    result.IdNgLamCai = banker;
    result.classkq = OptionalKey<std::string>("EventOpenBat", p, 52).value_or("");
    result.tienthangthuacai = OptionalKey<int64_t>("EventOpenBat", p, 53).value_or(0);
    result.nguoimuacua = OptionalKey<int32_t>("EventOpenBat", p, 54).value_or(-1);
    result.cuaban = static_cast<Cua>(OptionalKey<uint8_t>("EventOpenBat", p, 31).value_or(0));
    result.tienthangthuangmuacua = OptionalKey<int64_t>("EventOpenBat", p, 55).value_or(0);
    result.tienNguoiMuaCuaDuocMat = OptionalKey<int64_t>("EventOpenBat", p, 56).value_or(0);

    CuaWin.clear();
    if (winners)
        for (uint8_t door : *winners) CuaWin.push_back(static_cast<Cua>(door));
    StopDemNguoc();
    for (engine::Node* button : {btnBanChan, btnBanLe, btnCanTat, btnMuaCua}) Show(button, false);
    // Only as many coins as there are sprites to show them.
    if (coins)
        for (size_t j = 0; j < std::min(coins->size(), sprdongxu.size()); ++j)
            if (sprdongxu[j]) sprdongxu[j]->SetSpriteName((*coins)[j] != 0 ? "icon_xu1" : "icon_xu2");
    if (XocBat) XocBat->Play("TatBatXocDia");
    core::SoundController::PlaySound("MoDia");
    MarkWinningDoors(banker);
    PlayResult(std::move(result));
}

void GameXocDiaController::MarkWinningDoors(int32_t banker) {
    for (Cua door : CuaWin) {
        const auto part =
            std::find_if(doors.begin(), doors.end(), [&](const DoorParts& d) { return d.door == door; });
        if (part == doors.end()) continue;
        if (game_.highlightsWinners) Show(part->highlight, true);
        if (!(game_.smallWinsOnlyWithPlayerBanker && IsSmallDoor(door) && banker == -1))
            Show(part->win, true);
    }
}

void GameXocDiaController::PlayResult(RoundResult result) {
    std::vector<Cua> winners = CuaWin;
    table::betting::Settlement settlement{result.DsIdNgChoi, result.DsTienNC, [this, winners] {
                                              for (Cua door : winners) AddHistoryEntry(door);
                                          }};
    runner.Start(*this, std::move(settlement),
                 [this, result = std::move(result), winners](table::betting::ResultRunner& run) {
                     return ResultRoutine(run, result, winners);
                 });
}

engine::Routine GameXocDiaController::ResultRoutine(table::betting::ResultRunner& run, RoundResult r,
                                                    std::vector<Cua> winners) {
    co_await engine::Wait(kFirstWait);

    // A result the chips cannot be drawn from (not a list of records, or fewer than two winning doors)
    // only loses its chip flights: the money, the history and the reset still come at their times.
    std::vector<core::XocDiaResultData> listkq;
    bool chips = winners.size() >= 2;
    if (!chips)
        engine::log::Warn("xocdia: an opening with {} winning doors; its chips stay put", winners.size());
    if (chips) {
        auto parsed = r.classkq.size() <= table::betting::kMaxResultText
                          ? core::ParseRecordList<core::XocDiaResultData>(r.classkq)
                          : std::nullopt;
        if (parsed) {
            listkq = std::move(*parsed);
        } else {
            engine::log::Warn(
                "xocdia: the opening's result list is not a list of results; its chips stay put");
            chips = false;
        }
    }
    const Cua first = chips ? winners[0] : Cua::Chan;
    const Cua second = chips ? winners[1] : Cua::Chan;
    auto hasWon = [&](Cua door) { return door == first || door == second; };
    const bool buyer = chips && r.nguoimuacua != -1;
    const bool buyerLost = buyer && !hasWon(r.cuaban);
    auto seatOf = [this](int32_t uid) { return uid < 0 ? nullptr : FindPlayerById(uid); };

    // Step 1: the losing doors' chips go to whoever takes them.
    if (chips) {
        if (buyerLost)
            if (auto* sold = flows->FindDoor(static_cast<int32_t>(r.cuaban)))
                table::betting::CollectDoor(*flows, *sold, RefundTarget(r.nguoimuacua, game_.buyerNoSeat));
        const engine::Vec3 bankerAt =
            r.IdNgLamCai == -1 ? posCaiMay : RefundTarget(r.IdNgLamCai, game_.bankerNoSeat);
        bool collected = false;
        for (const BetPlaceXocDia& place : DanhSachCuaXocDia) {
            const Cua door = place.TenCua();
            if (hasWon(door) || (buyer && door == r.cuaban)) continue;
            if (auto* found = flows->FindDoor(static_cast<int32_t>(door)))
                table::betting::CollectDoor(*flows, *found, bankerAt);
            if (GetShownChipCount(door) > 0) collected = true;
        }
        if (collected) core::SoundController::PlaySound(kChipsSound);
    }
    bool conhactracua = false;
    if (buyerLost) {
        co_await engine::Wait(kBuyerLostWait);
        // Step 2: the buyer's money on the door he bought and lost.
        if (table::BasePlayer* seat = seatOf(r.nguoimuacua); seat && r.tienNguoiMuaCuaDuocMat != 0)
            table::betting::RunSeatMoney(*seat, r.tienNguoiMuaCuaDuocMat);
        co_await engine::Wait(kBuyerEffectWait);
    } else {
        co_await engine::Wait(kCollectWait);
        if (buyer)
            if (table::BasePlayer* seat = seatOf(r.nguoimuacua))
                table::betting::RunSeatMoney(*seat, r.tienNguoiMuaCuaDuocMat);
    }

    // Step 3: the payer's chips onto the winning doors.
    for (const auto& record : listkq) {
        const engine::Vec3 start =
            record.IdNguoiTraCua == -1 ? kHouseBanker : RefundTarget(record.IdNguoiTraCua, game_.payerNoSeat);
        NhaCaiBayVeCua(record.CuaKq, start);
        if (GetShownChipCount(record.CuaKq) > 0) conhactracua = true;
    }
    if (conhactracua) core::SoundController::PlaySound(kChipsSound);
    co_await engine::Wait(kPaymentWait);

    // Step 4: the winners' shares, the history, the money and the gold.
    for (const auto& record : listkq) ShareDoor(record.CuaKq, record.DsIdThangCua);
    run.ApplyHistory();
    if (conhactracua) core::SoundController::PlaySound(kChipsSound);
    run.ApplyOwnGold();
    for (size_t i = 0; i < r.DsIdNgChoi.size(); ++i) {
        const int32_t uid = r.DsIdNgChoi[i];
        const int64_t won = r.DSTienThangCua[i];
        if (uid == InfoMain::Uid) table::betting::PlayOwnVoice(won);
        table::BasePlayer* seat = seatOf(uid);
        if (!seat) continue;
        seat->SetOwner(uid == r.IdNgLamCai);
        if (uid == r.IdNgLamCai) {
            if (r.tienthangthuacai != 0) table::betting::RunSeatMoney(*seat, r.tienthangthuacai);
        } else if (uid == r.nguoimuacua) {
            if (r.tienthangthuangmuacua != 0) {
                Show(seat->hieuUngTraTien, false);
                table::betting::RunSeatMoney(*seat, r.tienthangthuangmuacua);
            }
        } else if (won != 0) {
            Show(seat->winLight, true);
            table::betting::RunSeatMoney(*seat, won, true);
        }
    }
    run.ApplyPlayersGold();
    co_await engine::Wait(kSettleWait);

    // Step 5: the end.
    for (int32_t uid : r.DsIdNgChoi)
        if (table::BasePlayer* seat = seatOf(uid)) Show(seat->winLight, false);
    run.Finish();
    ResetBatDauCuoc();
}

// ---- the payment and the shares

std::vector<engine::Node*>* GameXocDiaController::GetPayChipList(Cua door) {
    auto* own = flows->FindDoor(static_cast<int32_t>(door));
    if (!own) return nullptr;
    static constexpr std::array<std::pair<Cua, Cua>, 3> kPairs{
        {{Cua::Chan, Cua::Le}, {Cua::BonTrang, Cua::BonTham}, {Cua::BaTrang, Cua::BaTham}}};
    Cua other = door;
    for (const auto& [a, b] : kPairs) {
        if (door == a) other = b;
        if (door == b) other = a;
    }
    auto* pair = other == door ? nullptr : flows->FindDoor(static_cast<int32_t>(other));
    if (!pair) return nullptr;
    std::vector<engine::Node*>& pool = pair->chips.Pool();
    table::betting::TopUpPool(pool, own->chips.Chips().size(), own->chips.Cap(), false,
                              [this] { return flows->MakeChip(); });
    return &pool;
}

void GameXocDiaController::NhaCaiBayVeCua(Cua door, engine::Vec3 start) {
    auto* own = flows->FindDoor(static_cast<int32_t>(door));
    if (!own || own->chips.Counter() < 1 || own->chips.Shown() < 1) return;
    std::vector<engine::Node*>* pay = GetPayChipList(door);
    if (!pay) return;
    table::betting::PayOntoDoor(*flows, *own, {*pay, own->chips.Cap()}, start);
}

void GameXocDiaController::ShareDoor(Cua door, const std::vector<int32_t>& winners) {
    auto* own = flows->FindDoor(static_cast<int32_t>(door));
    if (!own) return;
    const std::vector<engine::Node*>* pay = GetPayChipList(door);
    const float seconds = flows->Description().leaveSeconds;
    // Disjoint runs: no chip is sent to two winners.
    const auto runs = table::betting::ShareRuns(own->chips.Shown(), static_cast<int>(winners.size()));
    for (size_t k = 0; k < runs.size(); ++k) {
        const engine::Vec3 target = RefundTarget(winners[k], game_.winnerNoSeat);
        for (int i = runs[k].begin; i < runs[k].end; ++i) {
            engine::Node* chip = own->chips.At(i);
            // A list shorter than the door shows ends this winner's flights; the next winner goes on.
            if (!chip || !pay || static_cast<size_t>(i) >= pay->size()) break;
            core::ToolTranform::TweenThenDeactive(*chip, target, seconds);
            core::ToolTranform::TweenThenDeactive(*(*pay)[static_cast<size_t>(i)], target, seconds);
        }
    }
}

// ---- the history

void GameXocDiaController::AddHistoryEntry(Cua door) {
    Show(GridLichSu, true);
    if (!history) return;
    const bool added = door == Cua::Chan || door == Cua::Le;
    if (added) {
        if (history->Size() >= game_.historyLimit) history->DropOldest();
        history->Append(static_cast<int32_t>(door));
        (door == Cua::Chan ? DemChan : DemLe) += 1;
    }
    SetText(LblSoVanChan, std::to_string(DemChan));
    SetText(LblSoVanLe, std::to_string(DemLe));
    // The strip lays the items out and moves the newest mark; the variant's newest item pulses instead.
    if (added) PulseNewestHistory();
}

// ---- the early end of a round

void GameXocDiaController::EventEarlyWin(const linklib::EventData& event) {
    MessageCheck check("EventEarlyWin", event.parameters);
    const auto uid = check.Need<int32_t>(1);
    if (!check.Ok()) return;
    runner.Stop();
    StopDemNguoc();
    ResetBatDauCuoc();
    TopNotice("ngchoithoatresetban");
    if (XocBat) XocBat->Play("ResetBat");
    IdCai = uid;
    if (game_.hasSmallDoorPanel) DimSmallDoors(uid == -1);
    table::BasePlayer* seat = uid == -1 ? FindMyPlayer() : FindPlayerById(uid);
    if (seat && seat->Uid != -1) seat->SetOwner(false);
}

}  // namespace xocdia
