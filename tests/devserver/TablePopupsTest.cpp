// The game role's answers for the table's popups: a player's card, the invite list, the invitation passed
// on to the invited player, and the players of a table.
#include <gtest/gtest.h>

#include "DevServerFixture.h"

using namespace devserver_testing;

namespace {

// Logs two guests in to the server and checks, numeric key by numeric key, what it sends for each
// popup message. SetUp takes both user ids from the login answers, since the expected names and
// lists are built from them. Responses keeps every answer to a code for the whole test, so an
// index or a count covers earlier requests too. Where silence is expected, a test sends the
// message itself and pumps for a fixed time instead of using Ask.
constexpr int32_t kLogin = 2;
constexpr int32_t kJoin = 9;
constexpr int32_t kCard = 32;
constexpr int32_t kInviteList = 36;
constexpr int32_t kInvite = 39;
constexpr int32_t kRefuse = 40;
constexpr int32_t kPlayers = 99;

class TablePopups : public DevServerFixture {
  protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        a = &LoggedInGuest("device-a");
        b = &LoggedInGuest("device-b");
        uidA = a->Responses(kLogin)[0].parameters.GetInt(2);
        uidB = b->Responses(kLogin)[0].parameters.GetInt(2);
    }
    // Returns key 1 of the answer, the user ids. The other keys of the same answer are read
    // afterwards through Responses.
    std::vector<int32_t> Offered(Client& c, uint8_t kind) {
        return Ask(c, kInviteList, Params{{1, kind}}, false).parameters.GetArray<int32_t>(1);
    }
    Client* a = nullptr;
    Client* b = nullptr;
    int32_t uidA = 0, uidB = 0;
};

TEST_F(TablePopups, APlayersCardCarriesEveryKeyAtItsType) {
    const Params p = Ask(*a, kCard, Params{{1, uidB}}, false).parameters;
    EXPECT_EQ(p.TryGetInt(1), uidB);
    // For example, id 7 gives 1 + 7 % 4 = 4, so the avatar is "4".
    EXPECT_EQ(p.TryGetString(2), std::to_string(1 + uidB % 4));  // a built-in avatar
    EXPECT_EQ(p.GetString(3), "Guest" + std::to_string(uidB));
    EXPECT_EQ(p.TryGetLong(4), 1000000);
    EXPECT_EQ(p.TryGetInt(5), 1);
    EXPECT_EQ(p.TryGetInt(6), 0);
    EXPECT_EQ(p.TryGetInt(7), 0);
    EXPECT_EQ(p.TryGetString(8), "");
    EXPECT_TRUE(p.TryGetInt(9).has_value());
    // Nobody of that id: no card.
    a->peer->SendMsg(kCard, Params{{1, int32_t{987654}}});
    PumpFor(std::chrono::milliseconds(100));
    // The one answer is the card from the first request; an answer for the unknown id would make
    // it two.
    EXPECT_EQ(a->Responses(kCard).size(), 1u);
}

TEST_F(TablePopups, TheInviteListOffersThePlayersOnlineWhoAcceptInvitations) {
    EXPECT_EQ(Offered(*a, 1), (std::vector<int32_t>{uidB}));
    EXPECT_TRUE(Offered(*a, 0).empty()) << "no friends here";
    // Index 0 is the answer for kind 1, the first call above. Its arrays run parallel, one entry
    // for each player offered.
    const Params p = a->Responses(kInviteList)[0].parameters;
    EXPECT_EQ(p.GetArray<std::string>(2), (std::vector<std::string>{"Guest" + std::to_string(uidB)}));
    EXPECT_EQ(p.GetArray<int64_t>(3), (std::vector<int64_t>{1000000}));
    EXPECT_EQ(p.GetArray<std::string>(4).size(), 1u);
    b->peer->SendMsg(kRefuse, Params{{1, true}});
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Offered(*a, 1).empty());
}

TEST_F(TablePopups, AnInvitationReachesEachInvitedPlayerOnceWithTheTable) {
    Ask(*a, kJoin, Params{{1, uint8_t{2}}, {3, int32_t{103}}, {4, "abc"}}, true);
    // Four ids, one invitation due: uidB is named twice, uidA is the sender and 55555 is nobody's
    // id.
    a->peer->SendMsg(kInvite, Params{{1, std::vector<int32_t>{uidB, uidB, uidA, 55555}}});
    ASSERT_TRUE(PumpUntil([&] { return !b->Responses(kInvite).empty(); }));
    // Goes on pumping after the first invitation, so that a second copy for the repeated id would
    // arrive and be counted.
    PumpFor(std::chrono::milliseconds(50));
    ASSERT_EQ(b->Responses(kInvite).size(), 1u);
    EXPECT_TRUE(a->Responses(kInvite).empty()) << "nobody invites himself";
    const Params p = b->Responses(kInvite)[0].parameters;
    EXPECT_EQ(p.GetString(1), "Guest" + std::to_string(uidA));
    EXPECT_EQ(p.TryGetInt(2), 103);
    EXPECT_EQ(p.TryGetLong(3), 10000);
    EXPECT_EQ(p.TryGet<uint8_t>(5), 2);
    EXPECT_EQ(p.TryGetString(6), "abc");

    b->peer->SendMsg(kRefuse, Params{{1, true}});
    PumpFor(std::chrono::milliseconds(50));
    a->peer->SendMsg(kInvite, Params{{1, std::vector<int32_t>{uidB}}});
    PumpFor(std::chrono::milliseconds(100));
    // The one counted is the invitation from before the refusal.
    EXPECT_EQ(b->Responses(kInvite).size(), 1u) << "a refusing player hears no more";
}

TEST_F(TablePopups, ThePlayersOfATableAreTheKnownOnesAsked) {
    const Params p =
        Ask(*a, kPlayers, Params{{1, std::vector<int32_t>{uidA, 987654, uidB}}}, false).parameters;
    // The unknown id in the middle is dropped without leaving a gap, and the order asked for is
    // kept.
    EXPECT_EQ(p.GetArray<int32_t>(1), (std::vector<int32_t>{uidA, uidB}));
    EXPECT_EQ(p.GetArray<std::string>(2).size(), 2u);
    EXPECT_EQ(p.GetArray<std::string>(3),
              (std::vector<std::string>{"Guest" + std::to_string(uidA), "Guest" + std::to_string(uidB)}));
    EXPECT_EQ(p.GetArray<int32_t>(4), (std::vector<int32_t>{1, 1}));
}

}  // namespace
