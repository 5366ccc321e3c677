// A card table of the local server on its own, driven by hand through its clock: a recording host, the
// gold moves per player, and one person who sits and asks.
#pragma once

#include <map>
#include <vector>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver_testing {

using devserver::cards::CardSeat;
using devserver::cards::TableMessage;
using linklib::Params;

constexpr int32_t kUid = 7;
constexpr int64_t kBet = 500;
constexpr int64_t kGold = 100000;

// A card number of the client's numbering for these games: rank 0 ace ... 12 king, suit 0-3.
constexpr int32_t Card(int32_t rank, int32_t suit = 0) {
    return ((rank + 12) % 13) * 4 + suit;
}

template <class Dealer>
struct TestTable {
    std::vector<TableMessage> sent;
    std::map<int32_t, int64_t> paid;
    double now = 100;
    Dealer dealer;

    explicit TestTable(uint64_t seed)
        : dealer({[this](TableMessage m) { sent.push_back(std::move(m)); },
                  [this](int32_t uid, int64_t delta) { paid[uid] += delta; }},
                 kBet, 9, seed) {}

    void Run(double seconds) {
        now += seconds;
        dealer.Tick(now);
    }
    void Ask(int32_t code, Params p = {}) { dealer.OnRequest(kUid, code, p, now); }
    std::vector<TableMessage> Sent(int32_t code) const {
        std::vector<TableMessage> out;
        for (const auto& m : sent) {
            if (m.code == code) out.push_back(m);
        }
        return out;
    }
    void ToTheBets(int64_t gold = kGold) {
        dealer.Sit(CardSeat{kUid, "Me", gold, 0, false}, now);
        Run(Dealer::kCountdown);
    }
    // Runs the clock until the round's result (29, or the code given) is out.
    Params ToTheResult(int32_t code = 29) {
        for (int i = 0; i < 60 && Sent(code).empty(); ++i) Run(1);
        return Sent(code).at(0).params;
    }
};

}  // namespace devserver_testing
