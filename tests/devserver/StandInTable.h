// A betting table for the dealers' tests: its players, their gold and every message the dealer sent.
#pragma once

#include <map>
#include <vector>

#include "devserver/dealers/RoundEngine.h"

namespace devserver_testing {

using linklib::Params;

struct Sent {
    int32_t to = 0;  // 0: everyone at the table
    bool response = false;
    int32_t code = 0;
    Params params;
    // Stays last so that ToTable and Tell can leave it out of their braces and get 0.
    int16_t returnCode = 0;
    bool operator==(const Sent&) const = default;
};

class StandInTable : public devserver::dealers::TableHost {
  public:
    // Kept apart from gold: AddGold doesn't check that a uid is listed here.
    std::vector<int32_t> players;
    std::map<int32_t, int64_t> gold;
    std::vector<Sent> sent;
    int64_t stake = 0;

    std::vector<int32_t> Players() const override { return players; }
    int64_t Gold(int32_t uid) const override { return gold.count(uid) ? gold.at(uid) : 0; }
    bool AddGold(int32_t uid, int64_t delta) override {
        // Gold() counts a missing account as 0, so a first win opens one: +30 leaves 30, while -1
        // is refused and adds no entry.
        if (Gold(uid) + delta < 0) return false;
        gold[uid] += delta;
        return true;
    }
    void ToTable(int32_t code, Params params) override {
        sent.push_back({0, false, code, std::move(params)});
    }
    void Answer(int32_t uid, int32_t code, Params params, int16_t returnCode) override {
        sent.push_back({uid, true, code, std::move(params), returnCode});
    }
    void Tell(int32_t uid, int32_t code, Params params) override {
        sent.push_back({uid, false, code, std::move(params)});
    }
    int64_t Stake() const override { return stake; }
    // Matches on code alone, so answers, private messages and table-wide ones come back together
    // as copies, in the order sent; check to and response to tell them apart.
    std::vector<Sent> Of(int32_t code) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.code == code) out.push_back(s);
        return out;
    }
};

}  // namespace devserver_testing
