// A poker or Lieng table for the dealers' tests: a recording host, a clock moved by hand and a person who
// answers each of his turns by one line of play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver_testing {

// A card code from its rank (2 ... 14 the ace) and suit (0-3).
constexpr int32_t C(int32_t rank, int32_t suit = 0) {
    return (rank - 2) * 4 + suit;
}

// How the test's player answers his turn: the action of a betting request and its amount.
enum class Play { CallOrCheck, FoldAtOnce, RaiseThenCall, AllInAtOnce };

// A message that gives a turn, and where it names whose turn it is, what he may do and what he has to call.
struct TurnMessage {
    int32_t code;
    uint8_t uid, allowed, toCall;
};

template <class Dealer>
struct TurnBettingTable {
    static constexpr int32_t kUid = 7, kBet = 48, kResult = 29, kEarlyWin = 47;

    std::vector<devserver::cards::TableMessage> sent;
    std::map<int32_t, int64_t> paid;
    double now = 100;
    std::vector<TurnMessage> turns;
    int64_t stake;
    Dealer dealer;
    int32_t house = 0;
    size_t answered = 0;  // messages already looked at for the player's turn
    bool raised = false;

    TurnBettingTable(uint64_t seed, std::vector<TurnMessage> turns, int64_t stake, int32_t seats,
                     int64_t gold)
        : turns(std::move(turns)),
          stake(stake),
          dealer({[this](devserver::cards::TableMessage m) { sent.push_back(std::move(m)); },
                  [this](int32_t uid, int64_t delta) { paid[uid] += delta; }},
                 stake, seats, seed) {
        dealer.Sit(devserver::cards::CardSeat{kUid, "Me", gold, 0, false}, now);
        house = sent.at(0).params.GetInt(1);
    }

    // Moves the clock on in small steps, as the server's loop does: each phase runs at the first step it
    // is due, so a chain of phases ends a step or two late.
    void Run(double seconds) {
        const double end = now + seconds;
        while (now < end) {
            now = std::min(now + 0.01, end);
            dealer.Tick(now);
        }
    }

    std::vector<devserver::cards::TableMessage> Sent(int32_t code) const {
        std::vector<devserver::cards::TableMessage> out;
        std::copy_if(sent.begin(), sent.end(), std::back_inserter(out),
                     [&](const devserver::cards::TableMessage& m) { return m.code == code; });
        return out;
    }
    size_t Ends() const { return Sent(kResult).size() + Sent(kEarlyWin).size(); }

    int64_t HouseGold() const {
        for (const devserver::cards::CardSeat& s : dealer.Seats()) {
            if (s.uid == house) return s.gold;
        }
        return 0;
    }

    // Every message sent, one a line, to compare two runs.
    std::string Transcript() const {
        std::string all;
        for (const auto& m : sent) all += std::to_string(m.code) + m.params.ToString() + "\n";
        return all;
    }

    // Plays one hand to its result, the player answering each turn at once.
    void PlayHand(Play play) {
        const size_t ends = Ends();
        raised = false;
        for (int step = 0; step < 400 && Ends() == ends; ++step) {
            now += 0.25;
            dealer.Tick(now);
            Answer(play);
        }
    }

    void Answer(Play play) {
        for (; answered < sent.size(); ++answered) {
            const devserver::cards::TableMessage& m = sent[answered];
            const auto keys = std::find_if(turns.begin(), turns.end(),
                                           [&](const TurnMessage& t) { return t.code == m.code; });
            if (keys == turns.end() || !m.params.Has(keys->uid) || m.params.GetInt(keys->uid) != kUid)
                continue;
            if (m.toUid != 0 && m.toUid != kUid) continue;
            const auto allowed = m.params.template GetArray<int32_t>(keys->allowed);
            const bool mayCheck = std::count(allowed.begin(), allowed.end(), 1) > 0;
            const int64_t toCall = m.params.GetLong(keys->toCall);
            linklib::Params request;
            switch (play) {
                case Play::FoldAtOnce:
                    request = linklib::Params{{1, uint8_t{0}}};
                    break;
                case Play::AllInAtOnce:
                    request = linklib::Params{{1, uint8_t{4}}};
                    break;
                case Play::RaiseThenCall:
                    if (!raised) {
                        raised = true;
                        request = linklib::Params{{1, uint8_t{3}}, {2, toCall + 3 * stake}};
                        break;
                    }
                    [[fallthrough]];
                case Play::CallOrCheck:
                    request = linklib::Params{{1, uint8_t{mayCheck ? uint8_t{1} : uint8_t{2}}}};
                    break;
            }
            ++answered;
            dealer.OnRequest(kUid, kBet, request, now);
            return;
        }
    }
};

// Plays three hands of each seed by each line of play at an ante table (Lieng, Hong Kong poker) heads-up
// against its house player, and checks each hand's end: what one side lost the other won, the winner's
// gold is his account's, a fold at once costs the ante alone, and at a showdown the better cards (`beats`)
// take the level stakes of the first pot while equal ones split it. Returns the showdowns and the early
// wins seen.
template <class Table>
std::pair<size_t, size_t> PlayManySeeds(
    uint64_t seeds, int64_t gold, int64_t houseGold,
    const std::function<int(const std::vector<int32_t>&, const std::vector<int32_t>&)>& beats) {
    constexpr int32_t kUid = Table::kUid, kEnd = 46, kEarlyWin = 47;
    size_t showdowns = 0, early = 0;
    for (const Play play : {Play::CallOrCheck, Play::FoldAtOnce, Play::RaiseThenCall, Play::AllInAtOnce}) {
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "play " << static_cast<int>(play) << " seed " << seed);
            Table t(seed);
            int64_t mine = gold, houses = houseGold;
            for (int hand = 0; hand < 3; ++hand) {
                const size_t ends = t.Ends();
                t.PlayHand(play);
                if (mine < t.stake) {
                    EXPECT_EQ(t.Ends(), ends) << "no hand starts for a player short of the ante";
                    break;
                }
                EXPECT_EQ(t.Ends(), ends + 1) << "the hand ends";
                if (t.Ends() != ends + 1) return {showdowns, early};
                const int64_t net = gold + t.paid[kUid] - mine;
                EXPECT_EQ(net + (t.HouseGold() - houses), 0) << "what one lost the other won";
                const linklib::Params last = t.sent.back().params;
                if (t.sent.back().code == kEarlyWin) {
                    ++early;
                    const bool won = last.GetInt(6) == kUid;
                    EXPECT_EQ(last.GetLong(8), won ? gold + t.paid[kUid] : t.HouseGold())
                        << "the winner's gold";
                    if (play == Play::FoldAtOnce) {
                        EXPECT_EQ(last.GetInt(5), kUid);
                        EXPECT_EQ(net, -t.stake) << "a fold at once loses the ante alone";
                    } else {
                        EXPECT_TRUE(won) << "only the house folds";
                        EXPECT_GE(net, t.stake) << "the house's ante at least";
                        EXPECT_GT(last.GetLong(7), net) << "the pot holds his own chips too";
                    }
                } else {
                    ++showdowns;
                    EXPECT_NE(play, Play::FoldAtOnce);
                    const linklib::Params end = t.Sent(kEnd).back().params;
                    const auto record = nlohmann::json::parse(end.GetString(2)).at("LaBaiNguoiChoi");
                    const int better = beats(record[0].template get<std::vector<int32_t>>(),
                                             record[1].template get<std::vector<int32_t>>());
                    const int64_t pot = end.template GetArray<int64_t>(10).at(0);
                    if (better == 0) {
                        EXPECT_EQ(net, 0) << "a split gives each his own back";
                    } else {
                        EXPECT_EQ(net, better > 0 ? pot / 2 : -pot / 2)
                            << "the stakes are level in the first pot";
                        EXPECT_EQ(last.GetInt(1), better > 0 ? kUid : t.house);
                        EXPECT_EQ(last.GetLong(3), better > 0 ? gold + t.paid[kUid] : t.HouseGold());
                    }
                }
                mine = gold + t.paid[kUid];
                houses = t.HouseGold();
                t.Run(10);
            }
        }
    }
    return {showdowns, early};
}

}  // namespace devserver_testing
