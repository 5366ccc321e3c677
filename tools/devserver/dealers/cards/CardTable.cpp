/*
 * Keeps the seats of a card table, their gold and the one timed step that is pending, for the
 * games built on it. Sit and Leave change the seats and call the game's hooks; the game sets its
 * next phase with After, and Tick runs it when due. Messages and people's gold changes go out
 * through host_, while a house player's gold lives only in his seat.
 */
#include "devserver/dealers/cards/CardTable.h"

#include <algorithm>
#include <numeric>

#include "net/HanhDong.h"

namespace devserver::cards {

namespace {

constexpr int64_t kHouseGold = 10'000'000;
constexpr const char* kHouseNames[] = {"Binh", "Chi", "Dung", "Hoa"};

}  // namespace

uint64_t DealerRandom::Next() {
    // splitmix64: the same numbers on every platform, unlike the standard distributions.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::vector<int32_t> DealerRandom::ShuffledDeck() {
    std::vector<int32_t> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    // Fisher-Yates from the top: card i swaps with one of 0 to i. The bound is i + 1 so that a
    // card may also stay where it is.
    for (uint32_t i = 51; i > 0; --i) std::swap(deck[i], deck[Below(i + 1)]);
    return deck;
}

CardTable::CardTable(TableHost host, int64_t stake, int32_t seats, uint64_t seed)
    : host_(std::move(host)), stake_(stake), seatCount_(seats), random_(seed) {}

void CardTable::Sit(CardSeat seat, double now) {
    // Leave is given no time and hands lastTick_ to OnLeft, so sitting moves it forward too, never
    // back.
    lastTick_ = std::max(lastTick_, now);
    if (Find(seat.uid)) return;
    seats_.push_back(std::move(seat));
    const bool lone =
        std::count_if(seats_.begin(), seats_.end(), [](const CardSeat& s) { return !s.house; }) == 1 &&
        std::none_of(seats_.begin(), seats_.end(), [](const CardSeat& s) { return s.house; });
    if (lone) {
        // A free server seat for the house player: one no person holds.
        int32_t free = 0;
        // Only one person sits here: on seat 0 he makes the search stop at 1, on another seat at
        // 0. A one-seat table thus gets no house player.
        while (std::any_of(seats_.begin(), seats_.end(),
                           [&](const CardSeat& s) { return s.serverSeat == free; }))
            ++free;
        if (free < seatCount_) {
            CardSeat house{nextHouseUid_--, kHouseNames[random_.Below(4)], kHouseGold, free, true};
            SendAll(static_cast<int32_t>(net::HanhDong::VaoBan), linklib::Params{{1, house.uid},
                                                                                 {2, house.name},
                                                                                 {3, house.gold},
                                                                                 {4, house.serverSeat},
                                                                                 {5, uint8_t{1}},
                                                                                 {6, "1"},
                                                                                 {7, int32_t{0}}});
            seats_.push_back(std::move(house));
        }
    }
    // Comes after the house player is seated, so a countdown that needs two seats finds both.
    if (!Running()) OnFirstPlayer(now);
}

void CardTable::Leave(int32_t uid) {
    const CardSeat* leaving = Find(uid);
    if (!leaving) return;
    const bool lastPerson = !leaving->house && std::count_if(seats_.begin(), seats_.end(),
                                                             [](const CardSeat& s) { return !s.house; }) == 1;
    // The hook runs while the seat still exists; the erase below invalidates `leaving`.
    OnLeaving(*leaving, lastPerson);
    std::erase_if(seats_, [&](const CardSeat& s) { return s.uid == uid; });
    if (Empty()) {
        // Without people the pending step is dropped and OnLeft is not called, so house players
        // never play on alone.
        due_.reset();
        next_ = nullptr;
        return;
    }
    OnLeft(uid, lastTick_);
}

bool CardTable::Empty() const {
    return std::all_of(seats_.begin(), seats_.end(), [](const CardSeat& s) { return s.house; });
}

std::vector<CardSeat> CardTable::HousePlayers() const {
    std::vector<CardSeat> out;
    std::copy_if(seats_.begin(), seats_.end(), std::back_inserter(out),
                 [](const CardSeat& s) { return s.house; });
    return out;
}

void CardTable::Tick(double now) {
    lastTick_ = now;
    // A phase may set the next one at once; each runs in its own turn of the loop.
    while (due_ && *due_ <= now) {
        // Taken out and cleared before the call, or a step's own After would be wiped. A step due
        // at 10 and run at 10.4 gets 10.4, so its next 3 seconds end at 13.4.
        auto next = std::move(next_);
        const double at = *due_;
        due_.reset();
        if (next) next(std::max(at, now));
    }
}

// Replaces a step still pending; BoogyiDealer::MaybeAllDone moves its End this way.
void CardTable::After(double now, double seconds, std::function<void(double)> next) {
    due_ = now + seconds;
    next_ = std::move(next);
}

void CardTable::SendAll(int32_t code, linklib::Params p) {
    host_.send(TableMessage{true, code, 0, 0, std::move(p)});
}

void CardTable::SendTo(int32_t uid, int32_t code, linklib::Params p, bool event, int16_t returnCode) {
    host_.send(TableMessage{event, code, returnCode, uid, std::move(p)});
}

// The pointer holds only until seats_ gains or loses a seat.
CardSeat* CardTable::Find(int32_t uid) {
    const auto it =
        std::find_if(seats_.begin(), seats_.end(), [&](const CardSeat& s) { return s.uid == uid; });
    return it == seats_.end() ? nullptr : &*it;
}

// A negative delta charges the player. Nothing stops at zero here, so callers cap the amount
// first.
void CardTable::Pay(int32_t uid, int64_t delta) {
    CardSeat* s = Find(uid);
    if (!s) return;
    s->gold += delta;
    if (!s->house) host_.payGold(uid, delta);
}

}  // namespace devserver::cards
