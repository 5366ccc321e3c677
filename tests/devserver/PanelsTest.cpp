// The lobby panels' answers of the local server: each at the keys and types the client's handlers read,
// the actions that change the player (profile, mail, gift codes, the wheel, stakes, the exchange), the
// sample files of the data folder, and the refusal of a request nobody answers.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "DevServerFixture.h"

using namespace devserver_testing;

namespace {

constexpr int32_t kLogin = 2;
constexpr int32_t kProfile = 31;

// The types a client handler reads a key as.
enum class T { I32, I64, Byte, Bool, Str, F32, Bin, I32s, I64s, Strs, F32s, Bools, List };

// Takes each key with the read of its type, so a missing key and a value that read does not accept
// both give false; the caller's message then names the key.
bool HasType(const Params& p, uint8_t key, T type) {
    switch (type) {
        case T::I32:
            return p.TryGetInt(key).has_value();
        case T::I64:
            return p.TryGetLong(key).has_value();
        case T::Byte:
            return p.TryGet<uint8_t>(key).has_value();
        case T::Bool:
            return p.TryGet<bool>(key).has_value();
        case T::Str:
            return p.TryGetString(key).has_value();
        case T::F32:
            return p.TryGet<float>(key).has_value();
        case T::Bin:
            return p.TryGet<linklib::Bytes>(key).has_value();
        case T::I32s:
            return p.TryGet<std::vector<int32_t>>(key).has_value();
        case T::I64s:
            return p.TryGet<std::vector<int64_t>>(key).has_value();
        case T::Strs:
            return p.TryGet<std::vector<std::string>>(key).has_value();
        case T::F32s:
            return p.TryGet<std::vector<float>>(key).has_value();
        case T::Bools:
            return p.TryGet<std::vector<bool>>(key).has_value();
        case T::List:
            return p.Has(key);
    }
    // The switch has no default, which lets a compiler warn when a new type gets no case. This
    // line answers for a value outside the enumeration and gives each path a return.
    return false;
}

class Panels : public DevServerFixture {
  protected:
    // The base's SetUp comes first because a guest can only log in to a running server. The id is
    // taken from the login's answer rather than assumed, as the guest's name and first avatar are
    // derived from it.
    void SetUp() override {
        DevServerFixture::SetUp();
        c = &LoggedInGuest("device-a");
        uid = c->Responses(kLogin)[0].parameters.GetInt(2);
    }
    linklib::OperationResponse Asked(int32_t code, Params p = {}, bool sealed = false) {
        return Ask(*c, code, std::move(p), sealed);
    }
    // Asks the server each time, so it gives the account's gold and not the last amount pushed to
    // the client. The two are compared where a test is about the push.
    int64_t Gold() { return Asked(kProfile).parameters.GetLong(4); }

    // A pointer because a test may restart the server: the login belongs to the old clients then,
    // and c has to be set to a new one before the next request.
    Client* c = nullptr;
    int32_t uid = 0;
};

TEST_F(Panels, TheProfileAnswersAtThePopupsKeysAndKeepsThePlayersChanges) {
    const Params p = Asked(kProfile).parameters;
    EXPECT_EQ(p.TryGetInt(1), uid);
    EXPECT_EQ(p.TryGetString(2), "Guest" + std::to_string(uid));
    // The first avatar follows from the id and lies between 1 and 4: id 1002 gives 1 + 1002 % 4 =
    // 3.
    EXPECT_EQ(p.TryGetString(3), std::to_string(1 + uid % 4));
    EXPECT_EQ(p.TryGetLong(4), 1000000);
    EXPECT_EQ(p.TryGetString(5), "01/01/2000");
    EXPECT_EQ(p.TryGetString(6), "");
    EXPECT_EQ(p.TryGet<uint8_t>(7), 2);
    EXPECT_TRUE(p.TryGetString(10).has_value());
    EXPECT_EQ(p.TryGet<bool>(11), true);
    EXPECT_EQ(p.TryGetString(12), "Guest" + std::to_string(uid));
    EXPECT_EQ(p.TryGetString(13), "");
    EXPECT_EQ(p.TryGetInt(15), 1);

    // The details (89, sealed): gender, birth date, phone, an empty key, e-mail.
    const auto saved = Asked(
        89, Params{{1, uint8_t{1}}, {2, "02/03/1990"}, {3, "0912345678"}, {4, ""}, {5, "an@example.com"}},
        true);
    // Return codes have no common meaning across requests: 1 is success here and for a sent mail,
    // but a refusal for gift codes.
    EXPECT_EQ(saved.returnCode, 1);
    EXPECT_EQ(Asked(103, Params{{1, "Tun Tun"}}).parameters.TryGetString(1), "Tun Tun");
    EXPECT_EQ(Asked(103, Params{{1, ""}}).returnCode, 2);
    const std::string avatar = Asked(87, Params{{1, "3"}}).parameters.GetString(1);
    EXPECT_EQ(avatar, "3");
    // A guest has no password to change.
    EXPECT_EQ(Asked(88, Params{{1, "old-one"}, {2, "new-one"}}, true).returnCode, 0);

    // The profile has its own numbering, not that of the details request: gender goes in at 1 and
    // comes out at 7, the birth date 2 to 5, the phone 3 to 6, the e-mail 5 to 13.
    const Params after = Asked(kProfile).parameters;
    EXPECT_EQ(after.TryGetString(2), "Tun Tun");
    EXPECT_EQ(after.TryGetString(3), avatar);
    EXPECT_EQ(after.TryGetString(5), "02/03/1990");
    EXPECT_EQ(after.TryGetString(6), "0912345678");
    EXPECT_EQ(after.TryGet<uint8_t>(7), 1);
    EXPECT_EQ(after.TryGetString(13), "an@example.com");
}

TEST_F(Panels, EveryListAnswersAtTheKeysAndTypesItsPanelReads) {
    struct Case {
        const char* what;
        int32_t code;
        Params request;
        std::vector<std::pair<uint8_t, T>> keys;
    };
    // The type matters: the game's id at key 255 is sent and read as a byte.
    const uint8_t bigSmall = 25, miniBauCua = 40, miniPoker = 18;
    // The order counts, because the checks after the loop pick answers by position: rankings first
    // and exchange rankings second, the three events tabs as 0, 1, 2, and the mini poker as the
    // last opening. A case added for one of these codes has to keep those places.
    const std::vector<Case> cases = {
        {"friends", 75, {}, {{1, T::I32s}, {2, T::Strs}, {3, T::Strs}}},
        {"a friend",
         76,
         {{1, int32_t{2001}}},
         {{1, T::I32}, {2, T::Str}, {3, T::I64}, {5, T::Str}, {6, T::F32}, {7, T::I32}, {8, T::Str}}},
        {"rankings", 77, {{1, uint8_t{1}}}, {{2, T::Strs}, {3, T::Strs}, {4, T::I64s}}},
        {"exchange rankings", 77, {{1, uint8_t{0}}}, {{2, T::Strs}, {3, T::Strs}, {4, T::I64s}}},
        {"a top player",
         206,
         {{1, int32_t{2003}}},
         {{1, T::I32}, {2, T::Str}, {3, T::I64}, {4, T::I32}, {5, T::Str}}},
        {"mail",
         80,
         {{1, uint8_t{0}}},
         {{1, T::Strs}, {2, T::Strs}, {3, T::Strs}, {4, T::Strs}, {5, T::Strs}, {6, T::Strs}}},
        {"gift codes", 83, {}, {{1, T::Strs}, {2, T::Strs}, {3, T::Strs}}},
        {"events", 10, {{1, "pkg"}, {2, uint8_t{0}}}, {{1, T::Bin}, {5, T::Str}, {6, T::Byte}, {7, T::I32}}},
        {"events' personal tab", 10, {{1, "pkg"}, {2, uint8_t{1}}}, {{1, T::Bin}, {5, T::Str}, {6, T::Byte}}},
        {"events' gifts tab", 10, {{1, "pkg"}, {2, uint8_t{2}}}, {{1, T::Bin}, {5, T::Str}, {6, T::Byte}}},
        {"VIP", 109, {}, {{1, T::Str}, {4, T::I64}, {6, T::I32}, {7, T::Str}}},
        {"rebates", 175, {}, {{1, T::Strs}, {2, T::I64s}}},
        {"exchange lists",
         220,
         {},
         {{1, T::Strs}, {2, T::Strs}, {3, T::I64s}, {4, T::Strs}, {5, T::Strs}, {6, T::Strs}, {7, T::Bools}}},
        {"exchange history", 209, {{1, int32_t{1}}}, {{4, T::Str}, {6, T::I32}, {7, T::I32}}},
        {"top-up methods", 219, {{1, uint8_t{0}}}, {{1, T::Byte}, {2, T::Str}}},
        {"big/small open",
         143,
         {{255, bigSmall}},
         {{1, T::I64}, {2, T::I64}, {6, T::I32}, {7, T::I32s}, {11, T::I32s}, {12, T::I64}, {255, T::Byte}}},
        {"big/small history",
         146,
         {{255, bigSmall}},
         {{1, T::I64s}, {2, T::I32s}, {3, T::I64s}, {4, T::I32s}, {5, T::I64s}, {6, T::I64s}, {7, T::Strs}}},
        {"big/small ranking", 147, {{255, bigSmall}}, {{1, T::Strs}, {2, T::Strs}, {3, T::I64s}}},
        {"mini Bau Cua open",
         143,
         {{255, miniBauCua}},
         {{1, T::I64}, {2, T::Bin}, {3, T::I32s}, {4, T::I64s}, {6, T::I32}, {255, T::Byte}}},
        {"mini Bau Cua history",
         146,
         {{255, miniBauCua}},
         {{1, T::I64s}, {2, T::Strs}, {3, T::List}, {4, T::List}, {5, T::List}, {6, T::List}}},
        {"mini Bau Cua ranking", 147, {{255, miniBauCua}}, {{1, T::Strs}, {2, T::Strs}, {3, T::I64s}}},
        {"mini Bau Cua last rounds", 216, {}, {{3, T::Str}}},
        {"mini poker open", 143, {{255, miniPoker}}, {{2, T::I64s}, {3, T::F32s}, {255, T::Byte}}},
        {"mini poker history",
         146,
         {{255, miniPoker}},
         {{1, T::I64s}, {2, T::Strs}, {3, T::I64s}, {4, T::I64s}, {5, T::Str}}},
        {"jackpot winners",
         104,
         {{1, uint8_t{18}}},
         {{1, T::Byte}, {2, T::Strs}, {3, T::Strs}, {5, T::I64s}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto answer = Asked(k.code, k.request);
        EXPECT_EQ(answer.returnCode, 0);
        for (const auto& [key, type] : k.keys)
            EXPECT_TRUE(HasType(answer.parameters, key, type)) << "key " << int{key};
    }
    // The two rankings are two lists.
    const auto rankings = c->Responses(77);
    ASSERT_EQ(rankings.size(), 2u);
    EXPECT_NE(rankings[0].parameters.GetArray<std::string>(3),
              rankings[1].parameters.GetArray<std::string>(3));
    // Each events tab answers as its own tab, which the popup lights.
    const auto events = c->Responses(10);
    ASSERT_EQ(events.size(), 3u);
    for (uint8_t tab = 0; tab < 3; ++tab) EXPECT_EQ(events[tab].parameters.TryGet<uint8_t>(6), tab);
    // The jackpot list names the game asked for, not the one the player is in.
    EXPECT_EQ(c->Responses(104).back().parameters.TryGet<uint8_t>(1), 18);
    // A list's arrays run in parallel.
    const Params friends = c->Responses(75)[0].parameters;
    EXPECT_EQ(friends.GetArray<std::string>(2).size(), friends.GetArray<int32_t>(1).size());
    const auto pokerOpen = c->Responses(143).back().parameters;
    EXPECT_EQ(pokerOpen.GetArray<int64_t>(2).size(), 3u);
    EXPECT_GE(pokerOpen.GetArray<float>(3).size(), 10u);
}

TEST_F(Panels, MailSentShowsInTheSentBoxAndADeletedOneLeavesItsBox) {
    const auto inbox = Asked(80, Params{{1, uint8_t{0}}}).parameters;
    // Box 0 holds the received mails and box 1 the sent ones. The received start from the sample's
    // two, both still unread; the sent box starts empty.
    EXPECT_EQ(inbox.GetArray<std::string>(1), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(inbox.GetArray<std::string>(4)[0], "Guest" + std::to_string(uid));
    EXPECT_TRUE(Asked(80, Params{{1, uint8_t{1}}}).parameters.GetArray<std::string>(1).empty());

    EXPECT_EQ(Asked(78, Params{{1, "Hello"}, {2, "Is the weekend tournament on?"}}).returnCode, 1);
    EXPECT_EQ(Asked(78, Params{{1, ""}, {2, "no title"}}).returnCode, 2);
    const auto sent = Asked(80, Params{{1, uint8_t{1}}}).parameters;
    EXPECT_EQ(sent.GetArray<std::string>(2), (std::vector<std::string>{"Hello"}));
    EXPECT_EQ(sent.GetArray<std::string>(6), (std::vector<std::string>{"Is the weekend tournament on?"}));

    // Reading and deleting are answered with the new mails left (81), which the lobby's badge shows.
    const auto newMailsAfter = [&](int32_t code, const char* mail) {
        // The count is taken before sending, since earlier 81 answers stay in the list; waiting
        // for a non-empty list would succeed at once from the second call on and read an old
        // number.
        const size_t before = c->Responses(81).size();
        c->peer->SendMsg(code, Params{{1, mail}});
        EXPECT_TRUE(PumpUntil([&] { return c->Responses(81).size() > before; }));
        return c->Responses(81).back().parameters.TryGetInt(1);
    };
    // The count goes from 2 to 1 as m2 is read, stays at 1 when it is read again, and drops to 0
    // when m1 is deleted unread. Lowering it by one for each request would give 0 at the second
    // step.
    EXPECT_EQ(newMailsAfter(101, "m2"), 1);
    EXPECT_EQ(newMailsAfter(101, "m2"), 1) << "a mail read twice is one mail read";
    EXPECT_EQ(newMailsAfter(79, "m1"), 0) << "the unread mail deleted is no new mail";
    EXPECT_EQ(c->Responses(79).back().returnCode, 0);
    const auto left = Asked(80, Params{{1, uint8_t{0}}}).parameters;
    EXPECT_EQ(left.GetArray<std::string>(1), (std::vector<std::string>{"m2"}));
    EXPECT_EQ(left.GetArray<std::string>(2), (std::vector<std::string>{"Weekend tournament"}));
}

TEST_F(Panels, AGiftCodePaysOnceAndAnUnknownCodeIsRefused) {
    // The prize panel reads kind 1 as gold and 2 as wheel turns.
    const auto paid = Asked(82, Params{{1, "WELCOME"}}, true);
    EXPECT_EQ(paid.returnCode, 0);
    EXPECT_EQ(paid.parameters.GetArray<int32_t>(1), (std::vector<int32_t>{1}));
    EXPECT_EQ(paid.parameters.GetArray<int64_t>(2), (std::vector<int64_t>{50000}));
    ASSERT_TRUE(PumpUntil([&] { return !c->Responses(72).empty(); }));
    EXPECT_EQ(c->Responses(72).back().parameters.TryGetLong(1), 1050000)
        << "the lobby's gold hears the prize";
    EXPECT_EQ(Gold(), 1050000);
    const auto turns = Asked(82, Params{{1, "LUCKY3"}}, true);
    EXPECT_EQ(turns.parameters.GetArray<int32_t>(1), (std::vector<int32_t>{2}));
    EXPECT_EQ(Gold(), 1050000) << "wheel turns are no gold";
    c->peer->SendMsg(14, Params{{1, uint8_t{10}}});
    ASSERT_TRUE(PumpUntil([&] { return !c->Responses(65).empty(); }));
    EXPECT_EQ(c->Responses(65)[0].parameters.TryGetInt(4), 3 + 3) << "the wheel has the code's three turns";
    // A code already used and a code that never existed give the same 1, and neither changes the
    // gold.
    EXPECT_EQ(Asked(82, Params{{1, "WELCOME"}}, true).returnCode, 1);
    EXPECT_EQ(Asked(82, Params{{1, "NOSUCHCODE"}}, true).returnCode, 1);
    EXPECT_EQ(Gold(), 1050000);
}

TEST_F(Panels, TheWheelOpensAsGameTenAndSpinsItsTurnsPayingTheConfiguredPrizes) {
    c->peer->SendMsg(14, Params{{1, uint8_t{10}}});
    ASSERT_TRUE(PumpUntil([&] { return !c->Responses(65).empty(); }));
    const Params wheel = c->Responses(65)[0].parameters;
    EXPECT_EQ(wheel.TryGet<uint8_t>(1), 10);
    EXPECT_EQ(wheel.TryGetInt(4), 3);
    // The cells 3, 8 and 0 pay 2,000, 1,000 and 1,000 in the default configuration.
    std::vector<int32_t> cells;
    // Each spin uses one of the three turns and takes the next cell of the configured order, so
    // the result is no matter of chance. The payouts make 2,000 + 1,000 + 1,000 = 4,000.
    for (int i = 0; i < 3; ++i) {
        const Params spin = Asked(70).parameters;
        EXPECT_EQ(spin.TryGet<uint8_t>(1), 0);
        EXPECT_TRUE(spin.TryGetLong(3).has_value());
        cells.push_back(spin.GetInt(2, -1));
    }
    EXPECT_EQ(cells, (std::vector<int32_t>{3, 8, 0}));
    EXPECT_EQ(Asked(70).parameters.TryGet<uint8_t>(1), 1) << "no turns left";
    EXPECT_EQ(Gold(), 1004000);
    // Other games enter as before.
    EXPECT_EQ(Asked(14, Params{{1, uint8_t{2}}}).returnCode, 0);
}

TEST_F(Panels, AStakeIsTakenFromTheGoldAndTheRoundsWinIsPaid) {
    // The opening starts a Big/Small round; the stake leaves the gold at once.
    EXPECT_EQ(Asked(143, Params{{255, uint8_t{25}}}).parameters.TryGetInt(6), 15);
    const auto bet = Asked(144, Params{{1, int32_t{1}}, {2, int64_t{1000}}, {255, uint8_t{25}}});
    EXPECT_EQ(bet.parameters.TryGet<uint8_t>(1), 0);
    EXPECT_EQ(bet.parameters.TryGetInt(2), 1);
    EXPECT_EQ(bet.parameters.TryGetLong(3), 1000);
    EXPECT_EQ(Gold(), 1000000 - 1000);
    // On the server's clock: 15 s of bets, 3 s of covering, then the dice, and Tai's stake paid or kept.
    // A second at a time, so that the link's keep-alive does not see the jump as silence.
    for (int second = 0; second < 19; ++second) {
        // Moving the clock 19 seconds passes the dice at 15 + 3 = 18 and stops before the next
        // round at 30, so one result at most has been sent. The short pump after each step is real
        // time, in which server and client exchange their messages.
        clock.Advance(1.0);
        PumpFor(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(PumpUntil([&] { return !c->Responses(161).empty(); }));
    EXPECT_EQ(c->Events(159).at(0).parameters.TryGetInt(1), 1) << "the covering came between";
    const auto dice = c->Events(149).at(0).parameters.GetArray<int32_t>(1);
    ASSERT_EQ(dice.size(), 3u);
    const bool tai = dice[0] + dice[1] + dice[2] >= 11;
    EXPECT_EQ(c->Responses(161)[0].parameters.TryGetLong(2), tai ? 1000 : -1000);
    EXPECT_EQ(Gold(), 1000000 + (tai ? 1000 : -1000));

    // Taken anew because the dice decide whether the account now stands at 1,001,000 or 999,000.
    // The clock stands still from here on, so the mini Bau Cua round stays in betting and pays
    // nothing between the comparisons.
    const int64_t beforeBauCua = Gold();
    EXPECT_EQ(Asked(143, Params{{255, uint8_t{40}}}).parameters.TryGet<uint8_t>(7), 0);
    const auto stake = Asked(144, Params{{1, uint8_t{2}}, {2, int64_t{3000}}, {255, uint8_t{40}}});
    EXPECT_EQ(stake.returnCode, 0);
    EXPECT_EQ(stake.parameters.TryGet<uint8_t>(1), 2);
    EXPECT_EQ(stake.parameters.TryGetLong(2), 3000);
    EXPECT_EQ(Gold(), beforeBauCua - 3000);

    const int64_t beforeSpin = Gold();
    const auto spin = Asked(144, Params{{1, int64_t{100}}, {255, uint8_t{18}}});
    EXPECT_EQ(spin.returnCode, 0);
    EXPECT_EQ(spin.parameters.GetArray<int32_t>(3).size(), 5u);
    EXPECT_TRUE(spin.parameters.TryGetLong(6).has_value());
    EXPECT_EQ(Gold(), beforeSpin - 100 + spin.parameters.GetLong(4));
    // A stake beyond the gold is refused and takes nothing.
    const int64_t before = Gold();
    EXPECT_EQ(Asked(144, Params{{1, uint8_t{1}}, {2, int64_t{900000000}}, {255, uint8_t{40}}}).returnCode, 1);
    EXPECT_EQ(Gold(), before);
}

TEST_F(Panels, ARoundThatCrossesALevelPushesItAndPaysItsRewardOnce) {
    // The default levels: 2 at 20,000 staked (5,000 gold), 3 at 100,000 (20,000 more).
    Client& b = LoggedInGuest("device-b");
    const int32_t other = b.Responses(kLogin)[0].parameters.GetInt(2);
    EXPECT_EQ(Asked(143, Params{{255, uint8_t{25}}}).returnCode, 0);
    EXPECT_EQ(Ask(b, 143, Params{{255, uint8_t{25}}}, false).returnCode, 0);
    const auto stake = [&](Client& who, int32_t side, int64_t amount) {
        const auto bet = Ask(who, 144, Params{{1, side}, {2, amount}, {255, uint8_t{25}}}, false);
        EXPECT_EQ(bet.parameters.TryGet<uint8_t>(1), 0) << amount;
    };
    const auto runRound = [&] {
        // 15 s of bets, 3 s of covering, the dice, and 12 s to the next round's bets.
        for (int second = 0; second < 30; ++second) {
            // One full cycle. A round started at second 0 has its dice at 18 and its successor at
            // 30, so a stake right after runRound falls into a new betting phase.
            clock.Advance(1.0);
            PumpFor(std::chrono::milliseconds(5));
        }
        PumpFor(std::chrono::milliseconds(50));
    };
    // Opposite sides, 80,000 apart, leave the banker nothing to hand back, and the whole stakes
    // count as experience. Both amounts sit exactly on a threshold, 20,000 and 100,000, so
    // reaching it has to be enough.
    stake(*c, 1, 20000);
    stake(b, 2, 100000);
    runRound();
    struct Case {
        const char* what;
        Client* who;
        int32_t uid;
        int32_t level;
        int64_t reward;
        const char* name;
    };
    // The guest at 100,000 goes from level 1 to 3 in one round: the rewards of both levels are
    // paid together, 5,000 + 20,000 = 25,000, and only the higher name is told.
    for (const Case& k : {Case{"one level", c, uid, 2, 5000, "Bicycle"},
                          Case{"two levels in one round", &b, other, 3, 25000, "Motorbike"}}) {
        SCOPED_TRACE(k.what);
        const auto ups = k.who->Responses(205);
        ASSERT_EQ(ups.size(), 1u) << "one level-up for the round, however many levels it crossed";
        EXPECT_EQ(ups[0].parameters.TryGet<uint8_t>(1), 2) << "the honour of a level";
        EXPECT_EQ(ups[0].parameters.TryGetInt(2), k.level);
        EXPECT_EQ(ups[0].parameters.TryGetLong(3), k.reward);
        EXPECT_EQ(ups[0].parameters.TryGetString(4), k.name);
        const auto dice = k.who->Events(149).at(0).parameters.GetArray<int32_t>(1);
        const int32_t winner = dice[0] + dice[1] + dice[2] >= 11 ? 1 : 2;
        const int64_t staked = k.uid == uid ? 20000 : 100000;
        const int32_t side = k.uid == uid ? 1 : 2;
        // For the guest at 20,000 this gives 1,000,000 + 20,000 + 5,000 = 1,025,000 after a win
        // and 985,000 after a loss. Levels count what was staked, so the loser rises too.
        const int64_t gold = 1000000 + (side == winner ? staked : -staked) + k.reward;
        // The gold the lobby hears last is the account's, the reward in it.
        EXPECT_EQ(k.who->Responses(72).back().parameters.TryGetLong(1), gold);
        const auto profile = Ask(*k.who, kProfile, {}, false).parameters;
        EXPECT_EQ(profile.GetLong(4), gold);
        EXPECT_EQ(profile.TryGetInt(15), k.level) << "the profile shows the level reached";
    }
    // Another round under the next threshold: no level-up, nothing paid again.
    const int64_t before = Gold();
    // Brings the total staked to 21,000, far from the 100,000 of level 3. A level granted from the
    // total alone, without remembering the one reached, would pay level 2 again here.
    stake(*c, 1, 1000);
    runRound();
    EXPECT_EQ(c->Responses(205).size(), 1u);
    const auto dice = c->Events(149).at(1).parameters.GetArray<int32_t>(1);
    EXPECT_EQ(Gold(), before + (dice[0] + dice[1] + dice[2] >= 11 ? 1000 : -1000));
}

TEST_F(Panels, ADroppedLinkLeavesTheMiniGamesRoundsAtOnce) {
    // The player opens Big/Small and his link drops without the window's close.
    const auto open = Asked(143, Params{{255, uint8_t{25}}});
    const int64_t round = open.parameters.GetLong(1);
    c->peer->Disconnect();
    // Real time for the server to notice the lost link before its clock moves; otherwise the
    // rounds could go on for a watcher already gone.
    PumpFor(std::chrono::milliseconds(50));
    // 40 s on: with him still watching, a second round would have been betting for 10 s.
    for (int second = 0; second < 40; ++second) {
        clock.Advance(1.0);
        PumpFor(std::chrono::milliseconds(5));
    }
    Client& b = LoggedInGuest("device-b");
    const auto later = Ask(b, 143, Params{{255, uint8_t{25}}}, false);
    // The id alone does not settle it: a round begun at second 30 for a lingering watcher would
    // also be round + 1. It would have 5 seconds of its 15 left at second 40, so the full 15 at
    // key 6 shows that this opening began it.
    EXPECT_EQ(later.parameters.TryGetLong(1), round + 1);
    EXPECT_EQ(later.parameters.TryGetInt(6), 15)
        << "the rounds rested with nobody watching; this opening starts one";
}

TEST_F(Panels, AnExchangeTakesItsPriceAndWaitsForApproval) {
    const auto asked =
        Asked(221, Params{{1, ""}, {2, "0912"}, {3, "123"}, {4, ""}, {5, "the100"}, {6, "VCB"}}, true);
    // Verdicts at key 1: 1 is accepted, 2 is too little gold, 3 is a prize the lists do not hold.
    EXPECT_EQ(asked.parameters.TryGet<uint8_t>(1), 1);
    EXPECT_TRUE(asked.parameters.TryGetString(2).has_value());
    EXPECT_EQ(Gold(), 1000000 - 120000);
    ASSERT_TRUE(PumpUntil([&] { return !c->Responses(72).empty(); }));
    EXPECT_EQ(c->Responses(72)[0].parameters.TryGetLong(1), 1000000 - 120000) << "the gold the client shows";
    // The history shows it first, waiting for approval (2), before the sample's records.
    const auto history = nlohmann::json::parse(Asked(209, Params{{1, int32_t{1}}}).parameters.GetString(4));
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[0].at("Tenvatpham"), "Card 100K");
    EXPECT_EQ(history[0].at("Giadoithuong"), 120000);
    EXPECT_EQ(history[0].at("Trangthai"), 2);
    EXPECT_EQ(history[1].at("Magiaodich"), 9001) << "the sample's records follow";
    // Beyond the gold: refused (2), nothing taken.
    for (int i = 0; i < 2; ++i) Asked(221, Params{{5, "the500"}, {6, "VCB"}}, true);
    // Two requests of 600,000 from 880,000: the first is accepted and leaves 280,000, which is too
    // little for the second. The gold below shows one price taken, not two.
    EXPECT_EQ(c->Responses(221).back().parameters.TryGet<uint8_t>(1), 2);
    EXPECT_EQ(Gold(), 1000000 - 120000 - 600000);
    // A denomination the lists do not have is no prize at all, never one for nothing.
    EXPECT_EQ(Asked(221, Params{{5, ""}, {6, "VCB"}}, true).parameters.TryGet<uint8_t>(1), 3);
    EXPECT_EQ(Asked(221, Params{{5, "the1000"}, {6, "VCB"}}, true).parameters.TryGet<uint8_t>(1), 3);
    EXPECT_EQ(Gold(), 1000000 - 120000 - 600000);
}

// A purchase credits its product's gold once per receipt, and the client is told the new gold and its VIP
// standing; the same receipt again (a confirmation sent again at a reconnection) and a product without a
// price credit nothing.
TEST_F(Panels, AStorePurchaseCreditsItsGoldOncePerReceipt) {
    const auto bought = [&](const char* product, const char* receipt) {
        return Asked(5, Params{{1, uint8_t{0}}, {2, product}, {3, receipt}, {4, uid}, {8, int32_t{0}}}, true);
    };
    EXPECT_EQ(bought("local.Consumable10", "receipt-1").returnCode, 0);
    EXPECT_EQ(Gold(), 1000000 + 100000);
    ASSERT_TRUE(PumpUntil([&] { return !c->Responses(72).empty(); }));
    EXPECT_EQ(c->Responses(72).back().parameters.TryGetLong(1), 1100000) << "the gold the client shows";
    // The gold is the balance after the purchase, carried on from row to row, so the rows cannot
    // be reordered. From 1,100,000 the repeated receipt adds 0, the next two add 10,000 and
    // 1,000,000, and the unknown product and the empty receipt add 0.
    struct Case {
        const char* product;
        const char* receipt;
        int64_t gold;
    };
    for (const Case& k :
         {Case{"local.Consumable10", "receipt-1", 1100000}, Case{"local.Consumable1", "receipt-2", 1110000},
          Case{"local.Consumable100", "receipt-3", 2110000}, Case{"local.Unknown", "receipt-4", 2110000},
          Case{"local.Consumable5", "", 2110000}}) {
        SCOPED_TRACE(k.receipt);
        EXPECT_EQ(bought(k.product, k.receipt).returnCode, 0) << "every confirmation is answered";
        EXPECT_EQ(Gold(), k.gold);
    }
    // Gives a surplus push the time to arrive; without the wait a fourth one could come after the
    // count was taken.
    PumpFor(std::chrono::milliseconds(100));
    const auto vip = c->Responses(109);
    ASSERT_EQ(vip.size(), 3u) << "one VIP standing for each credited purchase";
    EXPECT_EQ(vip[0].parameters.TryGetString(1), "Silver");
}

class LoginReward : public DevServerFixture {
  protected:
    // The option has to be set before the base starts the server with it. Panels leaves it alone,
    // which is why its accounts start at 1,000,000 without a reward.
    void SetUp() override {
        panelOptions.loginReward = true;
        DevServerFixture::SetUp();
    }
    // The game login's answer, and the rewards pushed after it.
    std::pair<int64_t, std::vector<int64_t>> LogIn() {
        // Login takes two steps: the first answer hands over a token at key 4, which the game
        // login then presents. The same device name each time leads to the same account.
        const auto handover = GuestMasterLogin("device-r");
        auto [game, answer] = GameLogin(handover.parameters.GetString(4));
        // The capture needs its own initialiser because a structured binding cannot be captured
        // directly in C++17.
        EXPECT_TRUE(PumpUntil([&game = game] { return !game->Responses(44).empty(); }))
            << "the game list follows";
        // When no reward is due there is no message to wait for, so a fixed time has to pass
        // before the list is read.
        PumpFor(std::chrono::milliseconds(200));
        std::vector<int64_t> rewards;
        for (const auto& r : game->Responses(7)) rewards.push_back(r.parameters.GetLong(1, -1));
        const int64_t gold = Ask(*game, kProfile, {}, false).parameters.GetLong(4);
        // Profile and login differ by the reward: on the first login the account holds 1,010,000
        // while the login said 1,000,000. On later logins both say 1,010,000.
        EXPECT_EQ(answer.parameters.GetLong(6), rewards.empty() ? gold : gold - 10000)
            << "the login tells the gold before the reward: the client adds it as the player takes it";
        game->peer->SendMsg(3, {});
        PumpFor(std::chrono::milliseconds(100));
        return {gold, rewards};
    }
};

// The first login of the day brings the reward and pays it; later logins that day, also after the server
// starts again, bring none.
TEST_F(LoginReward, TheFirstLoginOfTheDayIsRewardedOnce) {
    EXPECT_EQ(LogIn(), (std::pair<int64_t, std::vector<int64_t>>{1010000, {10000}}));
    EXPECT_EQ(LogIn(), (std::pair<int64_t, std::vector<int64_t>>{1010000, {}}));
    // Clients go before the server they are linked to. StartServer then reads the same data
    // folder, so the day of the last reward has to have been stored on disk and not just held in
    // memory.
    clients.clear();
    server.reset();
    StartServer();
    EXPECT_EQ(LogIn(), (std::pair<int64_t, std::vector<int64_t>>{1010000, {}}));
}

// The daily reward (box 0) is one prize and the eight cards not picked; any other box is the chest's three
// prizes. The gold among them is paid.
TEST_F(Panels, TheDailyCardsAndTheChestAnswerTheirPrizesAndPayTheGold) {
    const auto daily = Asked(197, Params{{1, int32_t{0}}});
    EXPECT_EQ(daily.parameters.TryGet<bool>(2), true);
    // Kinds are counted differently from the gift codes: here 0 is gold and 1 is wheel turns,
    // there 1 is gold and 2 is wheel turns.
    EXPECT_EQ(daily.parameters.GetBytes(3), (linklib::Bytes{0}));
    EXPECT_EQ(daily.parameters.GetArray<int64_t>(4), (std::vector<int64_t>{20000}));
    EXPECT_EQ(daily.parameters.GetBytes(5).size(), 8u);
    EXPECT_EQ(daily.parameters.GetArray<int64_t>(6).size(), 8u);
    // The eight cards not picked are for show; the one prize of 20,000 is what reaches the
    // account.
    EXPECT_EQ(Gold(), 1020000);
    const auto chest = Asked(197, Params{{1, int32_t{2}}});
    EXPECT_EQ(chest.parameters.GetBytes(3), (linklib::Bytes{0, 1, 0}));
    EXPECT_EQ(chest.parameters.GetArray<int64_t>(4), (std::vector<int64_t>{30000, 2, 5000}));
    EXPECT_EQ(Gold(), 1020000 + 35000) << "the gold prizes, not the wheel turns";
    c->peer->SendMsg(14, Params{{1, uint8_t{10}}});
    ASSERT_TRUE(PumpUntil([&] { return !c->Responses(65).empty(); }));
    EXPECT_EQ(c->Responses(65)[0].parameters.TryGetInt(4), 3 + 2) << "the chest's two wheel turns";
}

TEST_F(Panels, ArrivingInTheLobbyBringsTheMailAndGiftCodeBadges) {
    c->peer->SendMsg(14, Params{{1, uint8_t{0}}});
    // Two separate pushes, so the wait covers both before either is read.
    ASSERT_TRUE(PumpUntil([&] { return !c->Responses(81).empty() && !c->Responses(113).empty(); }));
    EXPECT_EQ(c->Responses(81)[0].parameters.TryGetInt(1), 2);
    EXPECT_EQ(c->Responses(113)[0].parameters.TryGetInt(1), 1);
    EXPECT_TRUE(c->Responses(14).empty()) << "the lobby's entry has no answer of its own";

    // Back from a table after reading a mail: the badge is the mails left new, not the sample's two.
    c->peer->SendMsg(101, Params{{1, "m1"}});
    // Reading a mail pushes the badge as well, so 81 is at two here and at three after the second
    // arrival, while the gift codes' 113 is pushed by the arrivals alone.
    ASSERT_TRUE(PumpUntil([&] { return c->Responses(81).size() == 2; }));
    c->peer->SendMsg(14, Params{{1, uint8_t{0}}});
    ASSERT_TRUE(PumpUntil([&] { return c->Responses(113).size() == 2 && c->Responses(81).size() == 3; }));
    EXPECT_EQ(c->Responses(81).back().parameters.TryGetInt(1), 1);
}

TEST_F(Panels, ARequestNobodyAnswersIsRefusedWithAReturnCode) {
    // 115 (the missions) has no answer here.
    const auto refused = Asked(115);
    EXPECT_NE(refused.returnCode, 0);
}

TEST_F(Panels, TheSampleFilesAreWrittenAtTheFirstStartAndReadAtTheNext) {
    const auto file = dataDir / "panels" / "social.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    for (const char* family : {"profile", "mail", "rewards", "wheel", "minigames", "shop"})
        EXPECT_TRUE(std::filesystem::exists(dataDir / "panels" / (std::string(family) + ".json"))) << family;
    clients.clear();
    server.reset();
    // The file is replaced while no server runs. Its one rule is the whole content for the family:
    // defaults are neither written over it nor merged in, which is why the friends' list is
    // refused below.
    std::ofstream(file) << R"({"rules": [{"when": {"code": 77}, "send": [{"response": 77, "keys": {
        "2": {"str[]": ["1"]}, "3": {"str[]": ["Edited"]}, "4": {"i64[]": [7]}}}]}]})";
    StartServer();
    c = &LoggedInGuest("device-a");
    EXPECT_EQ(Asked(77, Params{{1, uint8_t{1}}}).parameters.GetArray<std::string>(3),
              (std::vector<std::string>{"Edited"}));
    // The friends' list has no rule now: a refusal, not silence.
    EXPECT_NE(Asked(75).returnCode, 0);

    clients.clear();
    server.reset();
    // 300 does not fit an unsigned byte, whose largest value is 255, so the file parses as JSON
    // but holds a value that cannot be sent as asked.
    std::ofstream(file)
        << R"({"rules": [{"when": {"code": 77}, "send": [{"response": 77, "keys": {"2": {"u8": 300}}}]}]})";
    // Built by hand instead of through StartServer, because this start is expected to fail. Port 0
    // lets the system choose free ports, and the data folder is the one with the spoilt file.
    devserver::DevServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.dataDir = dataDir;
    options.hashCost = devserver::HashCost::Minimum();
    devserver::DevServer broken(clock, options);
    std::string why;
    // A bad sample file stops the whole start and is named in the reason, rather than being
    // skipped and leaving its panels unanswered.
    EXPECT_FALSE(broken.Start(why));
    EXPECT_NE(why.find("social.json"), std::string::npos) << why;
}

}  // namespace
