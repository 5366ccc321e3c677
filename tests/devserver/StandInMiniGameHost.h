// A mini game's or slot's host for tests: accounts of gold in a map, and every answer and event kept.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "devserver/minigames/MiniGameHost.h"

namespace devserver::minigames {

// One message as the host got it: response is true when it came through Answer and false when
// through Tell, which leaves returnCode at 0.
struct Heard {
    int32_t uid = 0;
    bool response = false;
    int32_t code = 0;
    int16_t returnCode = 0;
    linklib::Params params;
};

class StandInHost : public MiniGameHost {
  public:
    std::map<int32_t, int64_t> gold;
    std::map<int32_t, std::vector<int64_t>> played;  // each settled round's stake, by player
    std::vector<Heard> heard;
    // No method here moves the clock, so time stands still until a test sets this field.
    double now = 100;

    // Reads with at() because operator[] would insert a missing account and can't be called on a
    // const map.
    int64_t Gold(int32_t uid) const override { return gold.count(uid) ? gold.at(uid) : 0; }
    bool AddGold(int32_t uid, int64_t delta) override {
        // The account must already be in the map: an unknown uid is refused even for a win. With
        // 50 gold, -50 passes and leaves 0, while -51 is refused and changes nothing.
        if (!gold.count(uid) || gold[uid] + delta < 0) return false;
        gold[uid] += delta;
        return true;
    }
    void Played(int32_t uid, int64_t staked) override { played[uid].push_back(staked); }
    std::string Name(int32_t uid) const override { return "P" + std::to_string(uid); }
    std::string Avatar(int32_t uid) const override { return "ava" + std::to_string(uid); }
    void Answer(int32_t uid, int32_t code, int16_t rc, linklib::Params p) override {
        heard.push_back({uid, true, code, rc, std::move(p)});
    }
    void Tell(int32_t uid, int32_t code, linklib::Params p) override {
        heard.push_back({uid, false, code, 0, std::move(p)});
    }
    double Now() const override { return now; }
    std::string ClockText() const override { return "31/12 10:00"; }

    std::vector<Heard> Of(int32_t uid, int32_t code, bool response) const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.uid == uid && h.code == code && h.response == response) out.push_back(h);
        return out;
    }
    Heard Last(int32_t uid, int32_t code, bool response) const {
        const auto all = Of(uid, code, response);
        // EXPECT_FALSE marks the test as failed but lets it run on, so the empty case still needs
        // its own return: back() on an empty vector is undefined.
        EXPECT_FALSE(all.empty()) << "nothing of code " << code << " to " << uid;
        return all.empty() ? Heard{} : all.back();
    }
};

}  // namespace devserver::minigames
