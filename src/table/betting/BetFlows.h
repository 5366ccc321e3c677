// The bet flows every betting table shares, driven by the table's description: the door click, a bet at
// the table and the answer to the own bet, the withdraw and double buttons, the withdrawal of a player's
// bets, the own double and the table's view of a double. The table's handlers call these; every one
// reads the whole message first and drops it, with one log line, when a key is missing or of another
// type (then nothing changes).
//
//   flows.BindDoor(Cua::Chan, lblSoGoldPotChan, lblTienDatChan);
//   void EventBet(const linklib::EventData& e) override { flows.EventBet(e.parameters); }
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "table/betting/BetTableDescription.h"
#include "table/betting/DoorChips.h"

namespace engine {
class Node;
}
namespace linklib {
class Params;
}
namespace ui {
class Label;
}

namespace table {
class BaseTable;
}

namespace table::betting {

class BetRandom;

class BetFlows {
  public:
    struct Door {
        DoorSpec spec;
        DoorChips chips;
        ui::Label* total = nullptr;  // the door's total at the table
        ui::Label* own = nullptr;    // the own stake on the door
    };

    BetFlows(BaseTable& table, BetTableDescription description, engine::Node& chipContainer,
             const engine::Node& chipTemplate, BetRandom& random);

    void BindDoor(int32_t value, ui::Label* total, ui::Label* own);
    // The chips of a player without a seat start and end here (the people-count icon), unless the
    // description gives a fixed point.
    void SetNoSeatNode(engine::Node* node) { noSeatNode_ = node; }

    // ---- the chip levels: four or five stakes (as many as the description's chip faces), the chosen
    // level from 1
    static constexpr size_t kMaxLevels = 5;
    std::array<int64_t, kMaxLevels> tiencuoc{};
    size_t Levels() const;
    int indexmuccuoc = 1;
    // The own staked total of the round; 0 means no accepted bet (the two buttons then refuse).
    int64_t TongTienNCDatCua = 0;

    // ---- the flows
    void ClickDoor(int32_t door);
    void EventBet(const linklib::Params& p);
    void ResponseBet(const linklib::Params& p);
    void ClickDatLai();
    void ClickGapDoi();
    void EventReBet(const linklib::Params& p);
    void ResponseDoubleBet(int16_t returnCode, const linklib::Params& p);
    void EventDoubleBet(const linklib::Params& p);
    // A new betting phase: totals and own stakes "0" (blank, totals hidden too, with blankLabels), own
    // stakes hidden, chips hidden, counters reset.
    void ResetRound();

    // ---- the chip operations the other flows of a table use
    Door* FindDoor(int32_t value);
    const std::string& ChipSprite(int64_t stake) const;
    engine::Vec3 LandingPoint(const Door& door) const;
    // Where a player's chips start or end: the seat, else the no-seat point.
    engine::Vec3 PlayerPoint(int32_t uid) const;
    // The seat's point, else `noSeat`.
    engine::Vec3 SeatPointOr(int32_t uid, engine::Vec3 noSeat) const;
    // The same for the chips of a withdrawal or a double.
    engine::Vec3 ListPoint(int32_t uid) const;
    std::string Money(int64_t amount) const;
    engine::Node* MakeChip();
    // A chip made to top up a payout pool, named "chipclone"; it takes the face of the chip it pays.
    engine::Node* MakePoolChip();
    const BetTableDescription& Description() const { return description_; }
    std::vector<Door>& Doors() { return doors_; }

  private:
    void Notice(const std::string& key) const;
    void Refusal(const RefusalText& text) const;
    engine::Node* DrawChip(Door& door, const std::string& name, bool unitScale = false);
    // How many totals a double carries, and writing them onto their doors.
    size_t DoubleTotalsCount(const std::vector<int32_t>& doors) const;
    void WriteDoubleTotals(const std::vector<int32_t>& doors, const std::vector<int64_t>& totals);
    // A door's total, shown as well where the table asks for it.
    void WriteTotal(Door& door, const std::string& text) const;
    // The text of a label with nothing to tell.
    std::string Cleared() const;

    BaseTable& table_;
    BetTableDescription description_;
    engine::Node& chipContainer_;
    const engine::Node& chipTemplate_;
    BetRandom& random_;
    engine::Node* noSeatNode_ = nullptr;
    std::vector<Door> doors_;
};

}  // namespace table::betting
