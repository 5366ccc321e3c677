// The High/Low table (game 42): one card a round and fifteen doors, Small, Big and one per rank A to K,
// on the quick tables' frame. Its own parts: the card "LaBai" (CardScript), the history board
// "GridLichSu" (48 items in columns, the seven's door counted as the tie) and its counters
// "LblSoVanSmall", "LblSoVanBig", "LblSoVanTie".
#pragma once

#include <memory>

#include "games/quick/QuickCard.h"
#include "table/betting/HistoryStrip.h"

namespace quick {

// The entries of the history board.
enum class LichSuCuaCaoThap : uint8_t { Small = 0, Big = 1, Tie = 2 };

class HighLowController : public QuickCardTable {
  public:
    static constexpr size_t kHistoryCap = 48;
    static constexpr int kHistoryRows = 6;
    static constexpr float kHistoryCell = 30;

    HighLowController();
    static QuickTableSpec Describe();
    // The face of a card code; a code outside the deck shows the back.
    static std::string CardSprite(int32_t code);

    engine::Node* GridLichSu = nullptr;
    ui::Label* LblSoVanSmall = nullptr;
    ui::Label* LblSoVanBig = nullptr;
    ui::Label* LblSoVanTie = nullptr;
    int _demsoVanSmall = 0, _demsoVanBig = 0, _demsoVanTie = 0;
    std::unique_ptr<table::betting::HistoryStrip> history;

    void EventDoDealCards(const linklib::EventData& event) override;
    void EventShowResult(const linklib::EventData& event) override;

    void BuildHistory(const linklib::Params& join) override;
    void AppendHistory(int32_t door) override;

  protected:
    void Awake() override;

  private:
    void WriteCounts();
};

}  // namespace quick
