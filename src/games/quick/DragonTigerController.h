// The Dragon Tiger table (game 43): a card to the dragon and one to the tiger each round, seven doors
// (either side, the draw, and the colour of the winning side's card) on the quick tables' frame. Its own
// parts: per door "LblName" under "door<Name>" (the door's upper-cased name), the cards "LaBaiDragons"
// and "LaBaiTigers" (CardScript) with their glows "viensangLong" and "viensangHo", the history board
// "GridLichSu" with the count labels "LblSoVan<Name>" and "LblTongSoVan". The bank pays a winning door
// with the chip objects of its paired door (the draw with a spare list of its own).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/SharedRecords.h"
#include "core/setup/MessageEnums.h"
#include "table/betting/HistoryStrip.h"
#include "table/quick/QuickTable.h"

namespace table {
class CardScript;
}

namespace quick {

// The entries of the history board.
enum class LichSuCuaLongHo : uint8_t { Rong = 0, Ho = 1, Draw = 2 };

// The phase of a running round in the join answer.
enum class DragonTigerRoundPhase : uint8_t { None = 0, DatCuoc = 1, LatBai = 2, TinhKetQua = 3 };

class DragonTigerController : public QuickTable {
  public:
    static constexpr int kDoorCap = 50;
    static constexpr float kCardGrowSeconds = 0.5f;
    static constexpr float kDealTurnDegrees = 75;
    static constexpr float kDealSeconds = 0.5f;
    static constexpr float kOpenSeconds = 0.1f;
    static constexpr float kCardsAwaySeconds = 0.3f;
    static constexpr float kCardsAwayScale = 0.5f;
    static constexpr size_t kHistoryRows = 4;
    static constexpr float kHistoryCell = 20;

    DragonTigerController();
    static QuickTableSpec Describe();
    // The door a button's text names: the exact member name of the door enumeration, else none.
    static std::optional<core::CuaLongHo> DoorNamed(const std::string& name);
    // The door whose chip objects pay `door` when it wins (the draw has none: it is paid from its own
    // spare list); none for a value outside the doors.
    static std::optional<core::CuaLongHo> PairedDoor(int32_t door);

    // ---- the parts
    struct DoorLabels {
        ui::Label* LblName = nullptr;
        ui::Label* LblSoVan = nullptr;
    };
    std::array<DoorLabels, 7> doorLabels{};
    ui::Label* LblTongSoVan = nullptr;
    table::CardScript* LaBaiDragons = nullptr;
    table::CardScript* LaBaiTigers = nullptr;
    engine::Node* viensangLong = nullptr;
    engine::Node* viensangHo = nullptr;
    engine::Node* GridLichSu = nullptr;
    std::unique_ptr<table::betting::HistoryStrip> history;
    // The cards' resting point, where they go back at the end of a round.
    engine::Vec3 _posbaitrai{0, 0, 0};
    size_t maxGridLsu = 76;
    // The spare chip list that pays the draw.
    std::vector<engine::Node*> ListchipThuaDraw;
    std::vector<int32_t> _cuaWin;
    // The history counts of the last history received, per door value, and their sum over the sides.
    std::array<int32_t, 7> _demSoVan{};
    int32_t _demTongSoVanChoi = 0;

    // ---- doors and bets
    void SetDoorNames();
    void clickCuaTheoThamSo(const std::string& name);
    void ResetDoorChips();
    void HideCardsAndWinLabels();
    // The paired door's chip list (the draw's spare list for the draw), first made up to as many chip
    // objects as `door` holds; none for a value outside the doors.
    std::vector<engine::Node*>* PairedChipList(int32_t door);

    // ---- the round
    void ShowCardBacks(bool show, bool opened);
    void OpenDragonCard();
    void OpenTigerCard();
    void EventStartBet(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void EventDoDealCards(const linklib::EventData& event) override;
    void EventShowResult(const linklib::EventData& event) override;
    void ResponseEnd(const linklib::OperationResponse& response) override;

    // ---- the history board: the join's text rebuilds it, a result's text adds its newest entry; a text
    // that does not read leaves the board and the counts as they were.
    void BuildHistory(const linklib::Params& join) override;
    void AppendHistoryText(const std::string& text);
    void ShowHistoryCounts(const core::DragonTigerHistoryData& data);

  protected:
    void Awake() override;
    void TapDoor(const QuickDoor& door) override;
    void ShowRoundStartCards() override { ShowCardBacks(true, false); }
    void HideCards() override { HideCardsAndWinLabels(); }
    void JoinBettingState(const linklib::Params& join) override;
    void JoinRoundState(const linklib::Params& join) override;
    void ResetDoorsExtra() override;
    void PutCardsAway() override;
    void AfterResultReset() override { HideCardsAndWinLabels(); }
    std::optional<table::betting::PayoutPool> PayoutPoolFor(size_t k, int32_t won,
                                                            const QuickResult& result) override;

  private:
    engine::Routine DealRoutine(int32_t tigerCard, int32_t dragonCard);
    void DealCard(table::CardScript* card, int32_t code, void (DragonTigerController::*open)());
    void StopDeal();
    void ShowJoinCard(table::CardScript* card, std::optional<int32_t> code);
    // The board's entries with any unknown value taken as the entry before it (`before` for the first).
    static std::vector<int32_t> Entries(const std::vector<uint8_t>& history, int32_t before);

    engine::RoutineHandle _hieuungchiabai{};
};

}  // namespace quick
