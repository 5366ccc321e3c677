// The frame of the quick betting tables (High/Low, and Red/Black, Dragon Tiger and ABCD on the same
// frame): the table made from its template says it is shown, the join answer fills seats, counter, chip
// levels, doors and round state, bets run on the shared bet flows and seats on the shared seat handling,
// and each round goes start -> (deal) -> result routine -> countdown. What the tables differ in is data
// (QuickTableSpec: doors, caps, keys, chip levels, waits) plus a few overrides for their cards and
// history boards.
//
// Parts, found by name under the table (each may be missing): per door "door<Name>" (a Button: its
// collider is the door's touch area) with "GoSang", "Light", "LblTiLe", "LblCuoc", "LblTongCuoc",
// "LblThangThua" under it; "BtnCuocx1".."BtnCuocx5" (Toggles) with "LblTienCuoc1".."5", "BtnGapDoi",
// "BtnDatLai", "BtnMoiChoi", "BtnNgoiXuong", "BtnXemDsNcTrongBan", "GoTongSoNguoi", the counter label
// (spec.counterLabel), "ListChipCuoc", "DongHo" (ClockController). Templates: spec.chipTemplate and
// spec.historyTemplate.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/BaseTable.h"
#include "table/betting/BetFlows.h"
#include "table/betting/BetRandom.h"
#include "table/betting/BetSeats.h"
#include "table/betting/BettingTable.h"
#include "table/betting/PayoutRuns.h"
#include "table/betting/ResultList.h"
#include "table/betting/ResultRunner.h"

namespace core {
class ClockController;
}
namespace ui {
class Label;
class Toggle;
}  // namespace ui

namespace quick {

// One door of a quick table.
struct QuickDoor {
    int32_t value = 0;
    std::string name;  // the door enumeration's name: the part "door<name>", the own chip "chipdat<name>"
    table::betting::LandingArea area;
    bool wide = false;       // capped by the wide doors' cap, else by the narrow doors' cap
    std::optional<int> cap;  // a cap of the door's own, over the wide/narrow one
};

// The join answer's keys the table reads itself.
struct QuickJoinKeys {
    std::optional<uint8_t> rulesLink = 32;
    uint8_t people = 29;
    uint8_t countdown = 31;
    uint8_t stake = 7;
    // Keys a table may not have (unset: the step that reads them is left out without a log line).
    std::optional<uint8_t> oddsDoors = 24;
    std::optional<uint8_t> odds = 25;
    uint8_t totals = 26;
    // The doors of the totals, parallel to them (unset: the totals come one per door value from 0).
    std::optional<uint8_t> totalsDoors;
    // A door without bets still shows its (empty) total label.
    bool totalsShownWhenEmpty = true;
    uint8_t ownStakes = 27;
    // The doors of the own stakes; unset, the own stakes are one per door in door order.
    std::optional<uint8_t> ownDoors = 28;
    uint8_t history = 23;
    uint8_t tableState = 4;
    uint8_t phase = 30;
    // The round phase in which the betting is open.
    uint8_t bettingPhase = 1;
};

struct QuickTableSpec {
    core::EnumGameId game = core::EnumGameId::GCaoThap;
    std::string name;  // the controller's name, for log lines
    std::string counterLabel = "LblTongSoNguoi";
    std::string counterLog = "numberPlaying=";  // the counter update's log text
    // The seat row whose first place takes the own seat after the own stand-up.
    core::EnumGameId standUpRow = core::EnumGameId::GXocDia;
    std::string chipTemplate = "Chip_prefab";
    std::string historyTemplate = "prefabLichSuTaiXiu";
    // The chip levels: the stake times each (five levels, four at ABCD).
    std::vector<int64_t> chipTimes{1, 2, 5, 10, 20};
    int wideCap = 100;            // SlChipCuaTo
    int narrowCap = 10;           // SlChipCuaBe
    float chipLevelSmall = 0.8f;  // the scale of the chip-level buttons not chosen
    table::betting::MoneyFormat money = table::betting::MoneyFormat::KMB;
    table::betting::DoorWidth doorWidth = table::betting::DoorWidth::Byte;
    // The round's start opens the betting (banner and controls); else the table opens it later.
    bool startOpensBetting = true;
    // A door tap counts only while the bet controls are on (else the closed colliders alone keep it out).
    bool doorClicksFollowControls = false;
    std::vector<QuickDoor> doors;  // in door order (index = door value)
    QuickJoinKeys join;
    // The result routine's waits: after the start, the collection, the payment, the winners' step.
    std::array<float, 4> resultWaits{1, 1, 2, 2};
    // A table that hides the chips in a step of its own before the gold waits this long after the
    // winners' step (the last wait then follows the gold).
    std::optional<float> winnersWait;
    // The winners' step plays "allin" again when the payment showed chips.
    bool shareReplaysAllin = true;
    // Where lost chips go and payments come from, in the chips' space.
    engine::Vec3 bank{0, 256, 0};
    // The round reset also hides the door totals and zeroes the own total.
    bool resetHidesTotals = true;
    bool resetClearsOwnTotal = true;
    // The texts of the refused own bets by result code; any other non-zero code shows otherRefusal.
    std::map<uint8_t, table::betting::RefusalText> refusals{
        {1, {"tiendatkhongdu"}}, {3, {"hetthoigiandattien"}}, {4, {"lamcaikdcdatcua"}}};
    // Where the chips of a player without a seat start and end (unset: the people-count icon).
    std::optional<engine::Vec3> noSeatPoint;
    // A table whose cards go back to their place in a step of their own after the winners' step waits
    // this long after PutCardsAway before the doors reset.
    std::optional<float> cardsAwayWait;
    // Labels with nothing to tell read "0" and stay shown (the people beyond the seats, a door's total
    // and own stake), instead of being empty.
    bool zeroLabels = false;
    // A watcher never has the bet controls, whoever asks for them.
    bool watcherControlsOff = false;
    // The name of a chip made for an own bet: this followed by the door's name.
    std::string ownChipPrefix = "chipdat";
    // The table's bet request.
    std::function<void(int64_t stake, int32_t door)> sendBet;
};

// A winning (or refunded) door of a result and its players.
struct PaidDoor {
    int32_t door = 0;
    std::vector<int32_t> ids;
};

// The doors of a message's byte array.
std::vector<int32_t> DoorsOf(const linklib::Bytes& bytes);

// The winning doors of a result's JSON list of door records (CuaKq, DsIdThangCua).
template <class Record>
std::vector<PaidDoor> PaidDoorsOf(const std::string& text) {
    std::vector<PaidDoor> doors;
    for (const auto& record : table::betting::ParseResultList<Record>(text))
        doors.push_back({static_cast<int32_t>(record.CuaKq), record.DsIdThangCua});
    return doors;
}

// What the result event hands the routine.
struct QuickResult {
    std::vector<int32_t> ids;
    std::vector<int64_t> goldWin;
    std::vector<int64_t> goldPlayer;
    std::vector<PaidDoor> winners;
    std::vector<PaidDoor> refunds;
    std::vector<int32_t> loses;
    std::vector<int32_t> results;
};

class QuickTable : public table::betting::BettingTable {
  public:
    static constexpr float kBannerSeconds = 1;

    explicit QuickTable(QuickTableSpec spec);
    ~QuickTable() override;

    const QuickTableSpec& Spec() const { return spec_; }

    // ---- one door's parts (the door record)
    struct DoorParts {
        int32_t EnumCua = 0;
        engine::Node* button = nullptr;
        engine::Node* GoSang = nullptr;
        engine::Node* Light = nullptr;
        ui::Label* LblTiLe = nullptr;
        ui::Label* LblCuoc = nullptr;
        ui::Label* LblTongCuoc = nullptr;
        ui::Label* LblThangThua = nullptr;
    };
    std::vector<DoorParts> doors;
    std::vector<ui::Toggle*> BtnCuocx;
    std::vector<ui::Label*> LblTienCuoc;
    engine::Node* BtnGapDoi = nullptr;
    engine::Node* BtnDatLai = nullptr;
    engine::Node* BtnMoiChoi = nullptr;
    engine::Node* BtnNgoiXuong = nullptr;
    engine::Node* BtnXemDsNcTrongBan = nullptr;
    engine::Node* GoTongSoNguoi = nullptr;
    ui::Label* LblTongSoNguoi = nullptr;
    engine::Node* ListChipCuoc = nullptr;
    core::ClockController* DongHo = nullptr;

    int32_t _soNguoiChoiTrongBan = 0;
    bool _chophepdat = false;  // the bet controls are on
    std::unique_ptr<engine::Node> chipTemplate;
    std::unique_ptr<engine::Node> historyTemplate;
    table::betting::BetRandom random;
    table::betting::ResultRunner runner{*this};

    // ---- chips, doors and bets
    void SelectChipLevel(int level);
    void HighlightChipButton(int level);
    void ClickCuoc(int level);
    void SetBetControlsActive(bool on);
    virtual void ResetDoors();
    DoorParts* FindDoorParts(int32_t door);
    table::betting::BetFlows::Door* FlowDoor(int32_t door) { return flows->FindDoor(door); }
    int DoorBetCount(int32_t door);
    int GetChipDaDat(int32_t door);
    void clickOpenLuatchoi() { OpenRulesUrl(); }

    // ---- the server's messages
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventStartGame(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;

    // The result's winning doors glow.
    void LightDoors(const std::vector<int32_t>& results);
    // Starts the result routine; a routine still running is settled first (its gold and history). A
    // result that carries its own history gives how to apply it (else AppendResultHistory of results).
    void StartResult(QuickResult result, std::function<void()> history = {});

  protected:
    void Awake() override;
    void OnDisable() override;

    // ---- the table's own steps
    // The round's cards: at the round's start (the back grows), at the countdown (hidden).
    virtual void ShowRoundStartCards() {}
    virtual void HideCards() {}
    // The round state of a join into a running round (phase other than betting and none).
    virtual void JoinRoundState(const linklib::Params& /*join*/) {}
    // The join's first table steps, before the join's keys are read.
    virtual void JoinPrepare(const linklib::Params& /*join*/) {}
    // The history of the join answer, and one result's entry.
    virtual void BuildHistory(const linklib::Params& /*join*/) {}
    virtual void AppendHistory(int32_t /*door*/) {}
    // One result's history: an entry per winning door, unless the table makes one of the whole result.
    virtual void AppendResultHistory(const std::vector<int32_t>& results) {
        for (int32_t door : results) AppendHistory(door);
    }
    // Where the bank's payment onto the k-th winning door comes from: by default the chips of the k-th
    // losing door (none when there are fewer losing doors).
    virtual std::optional<table::betting::PayoutPool> PayoutPoolFor(size_t k, int32_t won,
                                                                    const QuickResult& result);
    // What the result shows before the chips move (the routine goes on when it ends); nothing by default.
    virtual engine::Routine ResultPrelude(table::betting::ResultRunner& run, const QuickResult& result);
    // Called at the end of ResetDoors.
    virtual void ResetDoorsExtra() {}
    // A tap on a door's button (by default a bet on the door's value).
    virtual void TapDoor(const QuickDoor& door);
    // A join into the betting phase, after the bet controls are on.
    virtual void JoinBettingState(const linklib::Params& /*join*/) {}
    // The result routine's last steps: the cards leave (with spec.cardsAwayWait), and after the doors'
    // reset.
    virtual void PutCardsAway() {}
    virtual void AfterResultReset() {}
    // The betting of a new round (after the round's start reset the doors and the seats' gold): by
    // default the banner, the controls for a seated player, the clock and the round's cards.
    virtual void StartBetting(int32_t seconds);
    // The gains' sounds, the seats' money effects and win lights.
    void PlayResultGold(const std::vector<int32_t>& ids, const std::vector<int64_t>& goldWin);

  private:
    void FindQuickParts();
    void HideFrameButtons();
    engine::Routine ResultRoutine(table::betting::ResultRunner& run, QuickResult result);
    void HideAllChips();

    QuickTableSpec spec_;
    bool partsFound_ = false;
};

}  // namespace quick
