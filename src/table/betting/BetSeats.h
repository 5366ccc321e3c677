// The seats of every betting table: who arrives (event 9), leaves (event 28) or is stood up (event 37),
// which on-screen seat an arriving player takes, what a freed seat shows, the label of the people who have
// no seat, the sit-down, invite and banker buttons, and the three buttons' requests. The tables differ
// only by the data they hand in (BetSeatRules); their handlers forward here:
//
//   seats.Bind({.people = lblTongSoNguoiChoi, .sitDown = btnNgoiXuong, .invite = btnMoiChoi,
//               .banker = btnDKLamCai});
//   void EventJoinTable(const linklib::EventData& e) override { seats.EventJoinTable(e.parameters); }
//
// The seats are the table's DSNguoiChoi (XocDiaPlayer seats); a seat is empty while its Uid is -1.
// Every handler reads its whole message first (MessageCheck): a missing key or one of another type drops
// the message with one log line and changes nothing (so does an arrival of id -1, the mark of an empty
// seat, or in a state beyond 5). An arrival finds the first empty seat; when every
// seat is taken the player is in the table without a seat (counted by the label, his chips fly from the
// table's no-seat point) and nobody's seat is given away. A departure or stand-up of an id without a seat
// refreshes only the label and the buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/InfoMain.h"
#include "core/setup/EnumGameId.h"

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
class BasePlayer;
class BaseTable;
}  // namespace table

namespace table::betting {

// How a table writes the label of the people who have no seat, from a count N of people in the table.
enum class PeopleLabel : uint8_t {
    Unseated,              // N less the occupied seats when above them, else "0"
    UnseatedOrEmpty,       // the same, an empty text in place of "0"
    OverNine,              // N - 9 from 10 on, else "0" (nine seats assumed)
    OverMaxPlayer,         // N - MaxPlayer above MaxPlayer, else "0"
    OverMaxPlayerOrEmpty,  // the same, an empty text in place of "0"
};

struct BetSeatRules {
    std::string name;  // for log lines
    // The key of the people count in an arrival (23 on the Bau Cua board).
    uint8_t arrivalCountKey = 9;
    // An arrival without that key reads the count here instead, logged (unset, or neither key: dropped).
    std::optional<uint8_t> arrivalCountFallbackKey;
    PeopleLabel arrivalLabel = PeopleLabel::Unseated;
    PeopleLabel leaveLabel = PeopleLabel::Unseated;
    // The log line of a counting label, followed by the count; empty for none.
    std::string labelLog;
    // The arrival logs the player's name and server seat.
    bool logArrivals = false;
    // The arrival stores its people count (departures and stand-ups always store theirs).
    bool arrivalStoresCount = false;
    // The table has a banker button, shown by the banker rule; bankerId gives the id of the player
    // banker, and a player banks exactly when it is above 0 (unset: nobody banks).
    bool bankerButton = false;
    std::function<int32_t()> bankerId;
    // Where the own seat is parked after the own stand-up: element 0 of this game's seat row.
    core::EnumGameId parkRow = core::EnumGameId::GXocDia;
    // The Bau Cua board's freed seat: plain while the own player sits (the invite button shows instead),
    // else the sit-down sign; it sets the two buttons too.
    bool boardFreedSeat = false;
    // A departing player's win light goes out with him (the board keeps it).
    bool departureHidesWinLight = true;
    // Turns the table's bet controls off after the own stand-up.
    std::function<void()> betControlsOff;
    // The table's own step of the own stand-up, after the banker button is hidden and before the seat
    // is parked (the board resets its bowl).
    std::function<void()> onOwnStandUp;
};

// The rules of each betting table; the table adds its callbacks (bankerId, betControlsOff, onOwnStandUp).
BetSeatRules XocDiaSeatRules();       // the Xoc Dia table (3)
BetSeatRules KenXocDiaSeatRules();    // the variant Xoc Dia table (27)
BetSeatRules BaccaratSeatRules();     // the Baccarat table (39)
BetSeatRules BauCuaBoardSeatRules();  // the Bau Cua board with a player banker (4)
// The quick tables (Dragon Tiger, Red/Black, High/Low, ABCD and the house Bau Cua table): `labelLog` is
// the log line of their label ("numberPlaying=", ABCD's "countPlayingInTable="), `parkRow` the seat row
// of the own stand-up (GBauCua at the house Bau Cua table).
BetSeatRules QuickTableSeatRules(std::string name, std::string labelLog = "numberPlaying=",
                                 core::EnumGameId parkRow = core::EnumGameId::GXocDia);

// The table's parts the seat handling shows and writes; any may be missing.
struct BetSeatParts {
    ui::Label* people = nullptr;
    engine::Node* sitDown = nullptr;
    engine::Node* invite = nullptr;
    engine::Node* playersList = nullptr;
    engine::Node* banker = nullptr;
};

class BetSeats {
  public:
    using State = core::TrangThaiNguoiChoi;
    // 30 people and more: neither the sit-down nor the invite button.
    static constexpr int32_t kFullTable = 30;

    BetSeats(BaseTable& table, BetSeatRules rules);

    // Takes the parts and ties the buttons' taps (sit down, invite, the players list) to their handlers.
    void Bind(const BetSeatParts& parts);
    const BetSeatParts& Parts() const { return parts_; }
    const BetSeatRules& Rules() const { return rules_; }

    // The number of people in the table as the last event gave it.
    int32_t SoNguoiChoiTrongBan = 0;

    // ---- the events
    void EventJoinTable(const linklib::Params& p);
    void EventExitTable(const linklib::Params& p);
    void EventStandUp(const linklib::Params& p);

    // ---- the seats
    // The client seat of the first empty seat in list order, -1 when every seat is taken (the server
    // seat is not used).
    int TimViTriClient(int32_t serverSeat) const;
    // Puts an arriving player into the first empty seat; false when there is none.
    bool SetPlayerData(int32_t serverSeat, int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                       State state, const std::string& avatar, int32_t giftId);
    // The ids of the occupied seats, in seat order.
    std::vector<int32_t> TimViTriNgoiTrongBan() const;
    // The state of a seat freed now.
    State GetSetNone();
    int OccupiedSeats() const;

    // ---- the label and the buttons
    void WriteLabel(PeopleLabel rule, int32_t people);
    // The counting label from the stored people count, or from `total`.
    void UpdatePlayerSameTable() { UpdatePlayerSameTable(SoNguoiChoiTrongBan); }
    void UpdatePlayerSameTable(int32_t total) { WriteLabel(rules_.arrivalLabel, total); }
    // Sit-down and invite: none from kFullTable people, else the one that fits the own state.
    void ApplySitInviteRule(int32_t people);
    // The banker button: shown from 2 people while nobody banks and the own player is not watching.
    void ApplyBankerRule(int32_t people);

    // ---- the names the quick tables give these
    int FirstFreeSeat(int32_t serverSeat) const { return TimViTriClient(serverSeat); }
    std::vector<int32_t> SeatedPlayerIds() const { return TimViTriNgoiTrongBan(); }
    State VacatedSeatState() { return GetSetNone(); }
    void UpdateNumberPlayerSameTable(int32_t total) { UpdatePlayerSameTable(total); }

    // ---- the buttons
    void ClicKNgoiXuong();
    void CliCkMoiChoi();
    void ClickXemDsNcTrongBan();

  private:
    // A label that counts the seats is written after the seat changed, and on a leave only when the id
    // had no seat; the other labels at the start of every event.
    static bool Counts(PeopleLabel rule);
    // A departure or a stand-up: the id under 1, the people count under 2, the id's seat if any.
    struct Leaving {
        int32_t uid;
        int32_t people;
        BasePlayer* seat;
    };
    // Reads the message, stores the count and writes what every leave writes first; none when dropped.
    std::optional<Leaving> BeginLeave(std::string_view handler, const linklib::Params& p);
    // The label of an id without a seat, and the sit-down and invite buttons.
    void EndLeave(const Leaving& leaving);
    void ForgetId(int32_t uid);
    void HideBanker();
    void OwnStandUp(BasePlayer& seat);

    BaseTable& table_;
    BetSeatRules rules_;
    BetSeatParts parts_;
};

}  // namespace table::betting
