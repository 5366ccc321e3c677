// The player banker every banked betting table shares (Xoc Dia and the Bau Cua board): registering, the
// answer to it, and the event that names the banker, puts a banker without a seat (or on the last seat)
// onto the banker seat and marks him. The table hands in its parts and what it does when the own player
// becomes the banker; the rest is the same on every table.
//
//   banker.EventBeBanker(event);  // from the table's handler of event 61
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace engine {
class Node;
}
namespace linklib {
class Params;
struct EventData;
struct OperationResponse;
}  // namespace linklib

namespace table {
class BasePlayer;
}

namespace table::betting {

class BettingTable;

struct BankerTable {
    BettingTable& table;
    // The table's own fields: the banker's id (-1 while the house banks), the house's place, and the
    // register button (found when the table is set up).
    int32_t& IdCai;
    engine::Vec3& posCaiMay;
    engine::Node*& registerButton;
    // The table's toast of a few seconds.
    std::function<void(const std::string& text)> toast;
    // The own player banks: he may not bet (doors closed, chip levels, withdraw and double hidden).
    std::function<void()> ownBankerControlsOff;
    // After the banker changed (the house banks, or a player); may be empty.
    std::function<void(bool house)> bankerChanged;
    const char* name = "table";  // for log lines
};

class PlayerBanker {
  public:
    // The seat a banker who has no seat of his own (or sits on the last seat) is shown on.
    static constexpr int kBankerSeat = 5;
    static constexpr int kBankerLeavesSeat = 8;
    static constexpr engine::Vec3 kHouseBanker{0, 256, 0};

    explicit PlayerBanker(BankerTable table) : t_(std::move(table)) {}

    // Sends the request and hides the button at once.
    void ClickDKLamCai();
    // Only a code of 0 or more is an acceptance; -1 tells the least gold a banker needs (when the server
    // knows it), any other refusal only that the player may not bank. The button goes in every case.
    void ResponseBeBanker(const linklib::OperationResponse& response);
    void EventBeBanker(const linklib::EventData& event);
    BasePlayer* FindPlayerAtClientSeat(int position) const;

  private:
    // Puts the banker of event 61 on the banker seat (keys 9 to 14); false when those keys are unusable.
    bool SeatBanker(const linklib::Params& p, BasePlayer* oldSeat);

    BankerTable t_;
};

}  // namespace table::betting
