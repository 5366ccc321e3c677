// A poker or Lieng table for the dealers' tests: a recording host, a clock moved by hand and a person who
// answers each of his turns by one line of play.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver_testing {

// A card code from its rank (2 ... 14 the ace) and suit (0-3).
constexpr int32_t C(int32_t rank, int32_t suit = 0) {
    return (rank - 2) * 4 + suit;
}

// How the test's player answers his turn: the action of a betting request and its amount.
enum class Play { CallOrCheck, FoldAtOnce, RaiseThenCall, AllInAtOnce };

// Where a game's turn messages name whose turn it is, what he may do and what he has to call.
struct TurnMessageKeys {
    uint8_t uid, allowed, toCall;
    int32_t alsoCode;  // a message besides the betting one (48) that gives a turn; 0: none
};

template <class Dealer>
struct TurnBettingTable {
    static constexpr int32_t kUid = 7, kBet = 48, kResult = 29, kEarlyWin = 47;

    std::vector<devserver::cards::TableMessage> sent;
    std::map<int32_t, int64_t> paid;
    double now = 100;
    TurnMessageKeys keys;
    int64_t stake;
    Dealer dealer;
    int32_t house = 0;
    size_t answered = 0;  // messages already looked at for the player's turn
    bool raised = false;

    TurnBettingTable(uint64_t seed, TurnMessageKeys keys, int64_t stake, int32_t seats, int64_t gold)
        : keys(keys),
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
            if ((m.code != kBet && m.code != keys.alsoCode) || m.params.GetInt(keys.uid) != kUid) continue;
            if (m.code == kBet && m.toUid != 0 && m.toUid != kUid) continue;
            const auto allowed = m.params.template GetArray<int32_t>(keys.allowed);
            const bool mayCheck = std::count(allowed.begin(), allowed.end(), 1) > 0;
            const int64_t toCall = m.params.GetLong(keys.toCall);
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

}  // namespace devserver_testing
