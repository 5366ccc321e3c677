// What one betting table is to the shared bet flows: the keys its messages use, how its doors travel,
// how it writes money, the texts of the server's refusals, its chip faces and landing areas, and the
// flags where the tables part ways. A table fills one of these and binds its door parts to BetFlows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "table/betting/DoorChips.h"
#include "table/betting/MessageCheck.h"

namespace table::betting {

enum class MoneyFormat : uint8_t { KMB, BMK };

// The keys of the bet messages (event and response of the bet, the withdrawal and the double).
struct BetKeys {
    uint8_t door = 24;       // the door of a bet
    uint8_t stake = 35;      // the stake of a bet (the own stake on the door in the own answer)
    uint8_t bettor = 34;     // the user id of the bettor, the withdrawer, the doubler
    uint8_t doorTotal = 38;  // the door's total after a bet
    uint8_t gold = 40;       // the player's gold afterwards
    uint8_t result = 39;     // the result of an own bet
    uint8_t doors = 47;      // the doors of a withdrawal or a double
    uint8_t totals = 36;     // the totals left on those doors, or every door's total after a double
    uint8_t amounts = 37;    // the amounts taken back, or the own stakes after a double
};

// A text the table shows for a refused bet: a localization key, or a fixed text shown as it is.
struct RefusalText {
    std::string text;
    bool literal = false;
};

// One door of the table as data.
struct DoorSpec {
    int32_t value = 0;
    int cap = 0;
    LandingArea area;
    std::string chipName;  // the name of a chip made for the own bet
};

struct BetTableDescription {
    std::string name;  // for log lines
    BetKeys keys;
    // The player and his gold in a withdrawal or a double, where those messages key them apart from a
    // bet (unset: the bet's keys).
    std::optional<uint8_t> listBettorKey;
    std::optional<uint8_t> listGoldKey;
    uint8_t ListBettor() const { return listBettorKey.value_or(keys.bettor); }
    uint8_t ListGold() const { return listGoldKey.value_or(keys.gold); }
    // A door's total label is shown whenever a message writes it (a table whose round reset hides it).
    bool showTotalOnWrite = false;
    // A withdrawal that leaves nothing on a door writes an empty total (else "0"; blankLabels does too).
    bool emptyTotalWhenNothingLeft = false;
    DoorWidth doorWidth = DoorWidth::Byte;
    MoneyFormat money = MoneyFormat::KMB;
    std::vector<DoorSpec> doors;
    // The doors in the order of the totals array of a double (every door's total).
    std::vector<int32_t> doubleOrder;
    // One chip face per chip level (four or five levels).
    std::vector<std::string> chipSprites;
    // Result code of an own bet -> the text; an Ok result is 0 and shows nothing.
    std::map<uint8_t, RefusalText> refusals;
    RefusalText otherRefusal{"kphaithoigiandatcuoc"};
    // Where the chips of a player without a seat start and end when the table has no people-count icon.
    std::optional<engine::Vec3> noSeatPoint;
    // The round reset sets the own total to 0 (else only the own withdrawal does).
    bool resetOwnTotalEachRound = true;
    // Labels with nothing to tell are blank: the round reset empties and hides the totals and own stakes,
    // a bet shows its door's total, the own withdrawal empties the own stakes and a door left with 0 its
    // total (else they read "0" and the totals stay shown).
    bool blankLabels = false;
    // A double's totals run parallel to its doors (else one per door of doubleOrder); the own double then
    // writes a door's total only where the own stake on it is above 0.
    bool doubleTotalsByDoor = false;
    // A door whose doubled chips each play the bet sound once more; none when unset.
    std::optional<int32_t> extraSoundDoor;
    std::string betSound = "cuoc";
    float betSeconds = 0.3f;
    float leaveSeconds = 0.5f;
    // A chip made for a double starts at unit scale at the container's origin, whatever the template's
    // own transform.
    bool doubledChipsAtUnitScale = false;
    // The same for every chip the table makes (a bet's too).
    bool everyNewChipAtUnitScale = false;
    // A bet at the table plays its sound for any door, also one the table does not draw.
    bool betSoundOnEveryDoor = false;
    // An announced own bet makes the player a playing one only when it staked something.
    bool ownStateNeedsStake = false;
    // The own-stake labels stay as shown or hidden as they are: the bets, the own withdrawal and the round
    // reset only write them.
    bool ownStakesKeepVisibility = false;
    // Where the chips of a withdrawal or a double of a player without a seat go or start (unset: as a bet).
    std::optional<engine::Vec3> listNoSeatPoint;
    // The own double's totals run parallel to its doors and are all written before the stakes, while the
    // table's view of a double keeps doubleOrder.
    bool ownDoubleTotalsByDoor = false;
    // A withdrawal from a door that shows more chips than this lowers the door's counter by each chip
    // that leaves (the run then ends at the shrinking number shown); unset: counters are never lowered.
    std::optional<int> withdrawLowersCounterAbove;
    // The table's requests.
    std::function<void(int64_t stake, int32_t door)> sendBet;
    std::function<void()> sendWithdraw;
    std::function<void()> sendDouble;
    // Called after a refused own bet with its result code (a table that dims a panel for one code).
    std::function<void(uint8_t result)> onRefused;
    // Called after an accepted own bet on a door of the table, and after the own withdrawal.
    std::function<void(int32_t door)> onOwnBet;
    std::function<void()> onOwnWithdrawal;
};

}  // namespace table::betting
