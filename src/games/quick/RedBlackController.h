// The Red/Black table (game 44): one card a round and eleven doors (the colour, the band of the rank,
// the suit) on the quick tables' frame. Its own parts: the card "LaBai" (CardScript), the history board
// "GridLichSu" (the newest 32 suits in a row) and its counters "LabelSoVanDo" (hearts and diamonds) and
// "LabelSoVanDen" (spades and clubs). The bank pays a winning door with the chip objects of its paired
// door.
#pragma once

#include <memory>
#include <optional>

#include "core/setup/MessageEnums.h"
#include "games/quick/QuickCard.h"
#include "table/betting/HistoryStrip.h"

namespace quick {

// The entries of the history board: the suit of the round's card.
enum class LichSuDoDen : uint8_t { Ro = 0, Co = 1, Bich = 2, Tep = 3 };

class RedBlackController : public QuickCardTable {
  public:
    static constexpr size_t kHistoryCap = 32;
    static constexpr float kHistoryCell = 32;

    RedBlackController();
    static QuickTableSpec Describe();
    // The door whose chip objects pay `door` when it wins; none for a value outside the doors.
    static std::optional<core::CuaDoDen> PairedDoor(int32_t door);

    engine::Node* GridLichSu = nullptr;
    ui::Label* LabelSoVanDo = nullptr;
    ui::Label* LabelSoVanDen = nullptr;
    // Every red and black result since the join, also those the board no longer shows.
    int _demDo = 0, _demDen = 0;
    std::unique_ptr<table::betting::HistoryStrip> history;

    void EventShowResult(const linklib::EventData& event) override;

    // The paired door's chip list, first made up to as many objects as `door` holds (all or none); none
    // for a value outside the doors.
    std::vector<engine::Node*>* PairedChipList(int32_t door);

    void BuildHistory(const linklib::Params& join) override;
    void AppendResultHistory(const std::vector<int32_t>& results) override;

  protected:
    void Awake() override;
    void ResetDoorsExtra() override;
    std::optional<table::betting::PayoutPool> PayoutPoolFor(size_t k, int32_t won,
                                                            const QuickResult& result) override;

  private:
    std::optional<table::betting::PayoutPool> PairedPool(int32_t door);
    void WriteCounts();
};

}  // namespace quick
