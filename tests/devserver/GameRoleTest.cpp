// The game role behind the master: the one-time token, the login answer, the lobby, tables and chat.
#include <gtest/gtest.h>

#include <fstream>

#include "DevServerFixture.h"

using namespace devserver_testing;

namespace {

using GameRole = DevServerFixture;

// Message codes as the client sends them. An answer carries the code of its request as a response,
// and some codes also travel as events: a join is answered to the joiner and announced to the
// others under 9, while chat (13) and leaving (28) are checked here through events alone.
constexpr int32_t kLogin = 2;
constexpr int32_t kLogout = 3;
constexpr int32_t kTableList = 6;
constexpr int32_t kJoin = 9;
constexpr int32_t kChat = 13;
constexpr int32_t kEnterGame = 14;
constexpr int32_t kMoveIntoTable = 15;
constexpr int32_t kLeave = 28;
constexpr int32_t kReconnect = 30;
constexpr int32_t kGameList = 44;

}  // namespace

// Key 4 of the master's answer is the token, which GameLogin hands to the game role under key 17.
// The login status is key 1 of the answer: 0 lets the user in, 4 refuses the token. GetInt's
// default of -1 keeps an answer without a status from passing as 0.
TEST_F(GameRole, TokenIsAcceptedOnceAndRefusedTheSecondTime) {
    const std::string token = GuestMasterLogin("device-1").parameters.GetString(4);
    auto [first, accepted] = GameLogin(token);
    EXPECT_EQ(accepted.parameters.GetInt(1, -1), 0);
    EXPECT_TRUE(accepted.sealed);

    first->peer->Disconnect();  // even with the first session gone, the token is spent
    auto [second, refused] = GameLogin(token);
    EXPECT_EQ(refused.parameters.GetInt(1, -1), 4);
    EXPECT_FALSE(refused.parameters.GetString(30).empty());
    EXPECT_FALSE(refused.parameters.Has(2)) << "no profile for a refused login";
    // The game list is pushed after a successful login without being asked for, so none may reach
    // the refused link.
    EXPECT_TRUE(second->Responses(kGameList).empty());
}

// An unknown token, an empty one and an expired one all get the same status 4, so the answer does
// not tell the cases apart.
TEST_F(GameRole, TokensThatWereNeverIssuedOrAreTooOldAreRefused) {
    EXPECT_EQ(GameLogin("made-up-token").second.parameters.GetInt(1, -1), 4);
    EXPECT_EQ(GameLogin("").second.parameters.GetInt(1, -1), 4);
    const std::string token = GuestMasterLogin("device-1").parameters.GetString(4);
    // The fixture's clock is moved by hand, so the token ages at once, to one second past its
    // life, without the test waiting.
    clock.Advance(121);  // the token lives 120 s
    EXPECT_EQ(GameLogin(token).second.parameters.GetInt(1, -1), 4);
}

TEST_F(GameRole, LoginAnswerCarriesTheProfileWithTheTypesTheClientReads) {
    const auto handover = GuestMasterLogin("device-1");
    auto [game, r] = GameLogin(handover.parameters.GetString(4));
    const auto& p = r.parameters;
    EXPECT_EQ(p.TryGetInt(1), 0);
    const auto uid = p.TryGetInt(2);
    ASSERT_TRUE(uid.has_value());
    EXPECT_EQ(p.GetString(3), "Guest" + std::to_string(*uid));
    EXPECT_EQ(p.TryGetLong(6), 1000000);
    EXPECT_EQ(p.GetString(19).size(), 32u);  // the reconnect id
    EXPECT_EQ(p.TryGet<uint8_t>(22), 0);
    EXPECT_TRUE(p.TryGet<bool>(28).has_value());
    // A built-in avatar goes as its number: the client draws the picture of it.
    EXPECT_EQ(p.GetString(10), std::to_string(1 + *uid % 4));
    // The game list follows at once: parallel lists of ids, states, links and marks.
    ASSERT_TRUE(PumpUntil([&game = game] { return !game->Responses(kGameList).empty(); }));
    // The four lists are parallel: index i of the ids, states, links and marks describes the same
    // game, so adding or moving a game shifts the expected values in each of them.
    const Params list = game->Responses(kGameList)[0].parameters;
    // Byte lists are byte arrays, as the client reads them.
    const auto ids = list.GetBytes(1);
    // The table games the lobby has an icon for open (0), then the four slot themes with an icon, which
    // enter as slot games (3). Mau Binh (8) and the Bau Cua slot (30) have no icon: they are not listed.
    EXPECT_EQ(ids, (linklib::Bytes{2, 7, 45, 46, 3, 4, 39, 11, 23, 28, 41, 42, 43, 44, 47, 31, 32, 33, 34}));
    // 15 zeros for the table games 2 to 47 in list order, then four 3s for the slots 31 to 34: 19
    // entries, one for each id.
    linklib::Bytes states(15, 0);
    states.insert(states.end(), 4, 3);
    EXPECT_EQ(list.GetBytes(2), states);
    EXPECT_EQ(list.GetArray<std::string>(3).size(), ids.size());
    // Marks are indexed by place in the list, not by game id: place 0 holds game 2 and place 2
    // holds game 45.
    linklib::Bytes marks(19, 0);
    marks[0] = 2;  // Poker is hot
    marks[2] = 1;  // Shan Koe Mee is new
    EXPECT_EQ(list.GetBytes(4), marks);
}

// The first client is never disconnected and the fixture keeps it alive in its list, so its
// session still stands when the second login comes. The master still hands out a token; it is the
// game role that refuses, with status 3 rather than the 4 of a bad token.
TEST_F(GameRole, SameUserTwiceIsOnlineElsewhere) {
    LoggedInGuest("device-1");
    const std::string token = GuestMasterLogin("device-1").parameters.GetString(4);
    EXPECT_EQ(GameLogin(token).second.parameters.GetInt(1, -1), 3);
}

// For a reconnect the return code 1 means success and 0 refusal, the reverse of entering a game or
// joining a table, where 0 is success.
TEST_F(GameRole, ReconnectIdBringsTheUserBackOnANewLinkOnce) {
    const std::string token = GuestMasterLogin("device-1").parameters.GetString(4);
    auto [first, login] = GameLogin(token);
    const std::string guid = login.parameters.GetString(19);
    // While the first link is up, the id cannot be used a second time.
    Client& early = Connected("Tarn");
    // This refused try does not use up the id: the same one succeeds below, once the first link is
    // gone.
    EXPECT_EQ(Ask(early, kReconnect, Params{{1, guid}}, false).returnCode, 0);

    first->peer->Disconnect();
    // Gives the server time to notice the closed link. Without it the user could still count as
    // connected and the reconnect would be refused as above.
    PumpFor(std::chrono::milliseconds(50));
    Client& back = Connected("Tarn");
    EXPECT_EQ(Ask(back, kReconnect, Params{{1, guid}}, false).returnCode, 1);
    EXPECT_EQ(Ask(back, kEnterGame, Params{{1, uint8_t{7}}}, false).returnCode, 0);  // logged in again

    Client& stranger = Connected("Tarn");
    EXPECT_EQ(Ask(stranger, kReconnect, Params{{1, "00000000000000000000000000000000"}}, false).returnCode,
              0);
}

// An open game answers 0 and repeats its id under key 1. Game 8 is absent from the game list sent
// at login, and entering it answers 1.
TEST_F(GameRole, EnterGameAnswersByTheStateOfTheGame) {
    Client& c = LoggedInGuest("device-1");
    const auto open = Ask(c, kEnterGame, Params{{1, uint8_t{2}}}, false);
    EXPECT_EQ(open.returnCode, 0);
    EXPECT_EQ(open.parameters.TryGet<uint8_t>(1), 2);
    EXPECT_EQ(Ask(c, kEnterGame, Params{{1, uint8_t{8}}}, false).returnCode, 1);  // not offered: maintenance
}

// Key 3 is true for a game joined by stake and false for one joined by table. Each index is one
// level: index 1 has the stake 5,000 under key 1 and ten times that, 50,000, under key 11. Nobody
// is seated yet, so the fill under key 2 is 0 at each level.
TEST_F(GameRole, TableListOfAStakeGameGivesParallelLevelLists) {
    Client& c = LoggedInGuest("device-1");
    const Params p = Ask(c, kTableList, Params{{1, uint8_t{7}}}, false).parameters;
    EXPECT_EQ(p.TryGet<bool>(3), true);
    EXPECT_EQ(p.GetArray<int64_t>(1), (std::vector<int64_t>{1000, 5000, 10000, 50000}));
    EXPECT_EQ(p.GetArray<float>(2), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(p.GetArray<int64_t>(11), (std::vector<int64_t>{10000, 50000, 100000, 500000}));
    EXPECT_EQ(p.GetArray<bool>(13), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(p.GetArray<int64_t>(10), (std::vector<int64_t>{1000, 5000, 10000, 50000}));
    EXPECT_EQ(p.GetArray<int32_t>(12), (std::vector<int32_t>{2, 4}));
}

// Each index is one table: index 1 is table 102, with a stake of 5,000 and 9 seats. Key 5 counts
// the people seated and key 6 the seats; the latter matches key 6 of the join answer for table
// 101.
TEST_F(GameRole, TableListOfATableGameListsEachTable) {
    Client& c = LoggedInGuest("device-1");
    const Params p = Ask(c, kTableList, Params{{1, uint8_t{2}}}, false).parameters;
    EXPECT_EQ(p.TryGet<bool>(3), false);
    EXPECT_EQ(p.GetArray<int32_t>(4), (std::vector<int32_t>{101, 102, 103}));
    EXPECT_EQ(p.GetArray<int64_t>(1), (std::vector<int64_t>{1000, 5000, 10000}));
    EXPECT_EQ(p.GetArray<int32_t>(5), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(p.GetArray<int32_t>(6), (std::vector<int32_t>{5, 9, 5}));
    EXPECT_EQ(p.GetArray<int64_t>(7), (std::vector<int64_t>{10000, 50000, 100000}));
    EXPECT_EQ(p.GetArray<bool>(8), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(p.GetArray<bool>(9), (std::vector<bool>{false, false, true}));  // 103 has a password
}

TEST_F(GameRole, JoiningByIdMovesIntoTheTableThenSeatsAndTellsTheOthers) {
    Client& a = LoggedInGuest("device-a");
    Client& b = LoggedInGuest("device-b");
    const int32_t uidA = a.Responses(kLogin)[0].parameters.GetInt(2);
    const int32_t uidB = b.Responses(kLogin)[0].parameters.GetInt(2);
    // Ask returns as soon as the join answer is in, and nothing is pumped before the next check,
    // so the move must have been heard by then.
    const auto joinA = Ask(a, kJoin, Params{{1, uint8_t{2}}, {3, int32_t{101}}, {4, ""}}, false);
    // The move into the table comes before the join answer.
    ASSERT_EQ(a.Responses(kMoveIntoTable).size(), 1u);
    EXPECT_EQ(a.Responses(kMoveIntoTable)[0].parameters.TryGet<uint8_t>(1), 2);
    EXPECT_EQ(a.Responses(kMoveIntoTable)[0].parameters.GetArray<std::string>(2).size(), 4u);
    EXPECT_EQ(joinA.returnCode, 0);
    EXPECT_EQ(joinA.parameters.TryGetInt(3), 101);
    EXPECT_EQ(joinA.parameters.TryGet<uint8_t>(4), 1);  // no round in progress
    EXPECT_EQ(joinA.parameters.TryGetInt(6), 5);
    EXPECT_EQ(joinA.parameters.TryGetLong(7), 1000);
    EXPECT_EQ(joinA.parameters.GetArray<int32_t>(8), std::vector<int32_t>{uidA});
    EXPECT_EQ(joinA.parameters.GetArray<int32_t>(13), std::vector<int32_t>{0});
    EXPECT_EQ(joinA.parameters.GetBytes(12), linklib::Bytes{1});  // seated, waiting
    EXPECT_EQ(joinA.parameters.TryGetInt(15), uidA);
    EXPECT_EQ(joinA.parameters.TryGet<uint8_t>(22), 0);

    // B's answer already lists both players, in the order they sat down, so the newcomer needs no
    // event to learn who was there before.
    const auto joinB = Ask(b, kJoin, Params{{1, uint8_t{2}}, {3, int32_t{101}}, {4, ""}}, false);
    EXPECT_EQ(joinB.parameters.GetArray<int32_t>(8), (std::vector<int32_t>{uidA, uidB}));
    ASSERT_TRUE(PumpUntil([&] { return !a.Events(kJoin).empty(); }));
    // The keys of the event differ from those of the answer under the same code: key 3 is the
    // table id in the answer but the newcomer's gold here, and key 4 is 1, the second seat
    // counting from 0.
    const Params arrived = a.Events(kJoin)[0].parameters;
    EXPECT_EQ(arrived.TryGetInt(1), uidB);
    EXPECT_EQ(arrived.TryGetInt(4), 1);
    EXPECT_EQ(arrived.TryGetLong(3), 1000000);

    // Chat reaches everyone at the table; leaving tells both.
    b.peer->SendMsg(kChat, Params{{3, "hello table"}});
    ASSERT_TRUE(PumpUntil([&] { return !a.Events(kChat).empty() && !b.Events(kChat).empty(); }));
    EXPECT_EQ(a.Events(kChat)[0].parameters.TryGetInt(1), uidB);
    EXPECT_EQ(a.Events(kChat)[0].parameters.GetString(3), "hello table");
    // Sent without Ask, because leaving is told by an event and not by a response: waiting for a
    // response would run into the timeout. The leaver hears the event as well.
    b.peer->SendMsg(kLeave, Params{});
    ASSERT_TRUE(PumpUntil([&] { return !a.Events(kLeave).empty() && !b.Events(kLeave).empty(); }));
    EXPECT_EQ(a.Events(kLeave)[0].parameters.TryGetInt(1), uidB);
    EXPECT_EQ(b.Events(kLeave)[0].parameters.TryGetInt(1), uidB);
}

// Key 2 counts the people who remain, without the leaver: three sit, C goes, and both A and C are
// told 2.
TEST_F(GameRole, DepartureTellsEveryoneHowManyPeopleStay) {
    Client& a = LoggedInGuest("device-a");
    Client& b = LoggedInGuest("device-b");
    Client& c = LoggedInGuest("device-c");
    const int32_t uidC = c.Responses(kLogin)[0].parameters.GetInt(2);
    // Ask waits for each answer before the next join goes out, so all three are seated before
    // anyone leaves.
    for (Client* x : {&a, &b, &c}) Ask(*x, kJoin, Params{{1, uint8_t{2}}, {3, int32_t{101}}, {4, ""}}, false);
    c.peer->SendMsg(kLeave, Params{});
    ASSERT_TRUE(PumpUntil([&] { return !a.Events(kLeave).empty() && !c.Events(kLeave).empty(); }));
    const Params own = c.Events(kLeave)[0].parameters;
    EXPECT_EQ(own.TryGetInt(1), uidC);
    EXPECT_EQ(own.TryGetInt(2), 2);
    EXPECT_EQ(own.TryGetLong(3), 0);
    EXPECT_EQ(a.Events(kLeave)[0].parameters.TryGetInt(1), uidC);
    EXPECT_EQ(a.Events(kLeave)[0].parameters.TryGetInt(2), 2);
    EXPECT_FALSE(a.Events(kLeave)[0].parameters.Has(3));  // the games played are the leaver's own

    b.peer->SendMsg(kLeave, Params{});
    // B was still seated when C left, so it has heard two departures just as A has, and index 1 is
    // B's own.
    ASSERT_TRUE(PumpUntil([&] { return a.Events(kLeave).size() == 2 && b.Events(kLeave).size() == 2; }));
    EXPECT_EQ(a.Events(kLeave)[1].parameters.TryGetInt(2), 1);
    EXPECT_EQ(b.Events(kLeave)[1].parameters.TryGetInt(2), 1) << "the leaver's own event";
}

// Return code 2 is kept for a wrong password; the other refusals share 1.
TEST_F(GameRole, RefusedJoinsAnswerWithTheirStatus) {
    Client& c = LoggedInGuest("device-1");
    struct Case {
        Params request;
        int16_t returnCode;
    } cases[] = {
        {Params{{1, uint8_t{2}}, {3, int32_t{999}}, {4, ""}}, 1},       // no such table
        {Params{{1, uint8_t{7}}, {3, int32_t{101}}, {4, ""}}, 1},       // a table of another game
        {Params{{1, uint8_t{2}}, {3, "101"}, {4, ""}}, 1},              // a table id of the wrong type
        {Params{{1, uint8_t{2}}, {3, int32_t{103}}, {4, "wrong"}}, 2},  // locked
        {Params{{1, uint8_t{7}}, {2, int64_t{1234}}}, 1},               // no such stake level
        {Params{{1, uint8_t{7}}}, 1},                                   // neither a table nor a stake
    };
    // One client sends the requests in turn, so each refusal must also leave it logged in and able
    // to ask again.
    for (const Case& k : cases) EXPECT_EQ(Ask(c, kJoin, k.request, false).returnCode, k.returnCode);
    // The move into the table goes out only for a join that succeeds; a client told to move by a
    // refused join would stand at a table without a seat.
    EXPECT_TRUE(c.Responses(kMoveIntoTable).empty());
    EXPECT_EQ(Ask(c, kJoin, Params{{1, uint8_t{2}}, {3, int32_t{103}}, {4, "abc"}}, false).returnCode, 0);
}

// Key 2 of the request names a stake instead of a table id, and the server picks the table. The
// second guest lands at the first one's table, which has room for 4.
TEST_F(GameRole, JoiningAStakeLevelSharesATableUntilItIsFull) {
    Client& a = LoggedInGuest("device-a");
    Client& b = LoggedInGuest("device-b");
    const auto ja = Ask(a, kJoin, Params{{1, uint8_t{7}}, {2, int64_t{5000}}}, false);
    const auto jb = Ask(b, kJoin, Params{{1, uint8_t{7}}, {2, int64_t{5000}}}, false);
    EXPECT_EQ(ja.parameters.TryGetInt(3), jb.parameters.TryGetInt(3));
    EXPECT_EQ(jb.parameters.GetArray<int32_t>(8).size(), 2u);
    const Params list = Ask(a, kTableList, Params{{1, uint8_t{7}}}, false).parameters;
    EXPECT_EQ(list.GetArray<float>(2), (std::vector<float>{0, 0.5f, 0, 0}));  // 2 of 4 seats
    // Only index 1, the 5,000 level, changes in both lists; the other levels stay as they are when
    // empty.
    EXPECT_EQ(list.GetArray<bool>(13), (std::vector<bool>{false, true, false, false}));
}

// The 513-character line is sent first, so had it been accepted its echo would come before the
// short one.
TEST_F(GameRole, ChatOutsideATableEchoesToTheSenderAndOverlongLinesAreDropped) {
    Client& c = LoggedInGuest("device-1");
    c.peer->SendMsg(kChat, Params{{3, std::string(513, 'x')}});
    c.peer->SendMsg(kChat, Params{{3, "short"}});
    ASSERT_TRUE(PumpUntil([&] { return !c.Events(kChat).empty(); }));
    // Pumps a little longer after the first echo, so that a second one arriving late would still
    // be counted.
    PumpFor(std::chrono::milliseconds(30));
    ASSERT_EQ(c.Events(kChat).size(), 1u);
    EXPECT_EQ(c.Events(kChat)[0].parameters.GetString(3), "short");
}

TEST_F(GameRole, AfterLogoutTheLinkMustLogInAgain) {
    Client& c = LoggedInGuest("device-1");
    c.peer->SendMsg(kLogout, Params{});
    // Sent right behind the logout without waiting. The server gets them in this order, so the
    // request meets a link without a user: it is not answered, and the server closes the link.
    c.peer->SendMsg(kEnterGame, Params{{1, uint8_t{2}}});
    ASSERT_TRUE(PumpUntil([&] { return c.Closed(); }));
    EXPECT_EQ(c.heard.LastStatus(), linklib::status::DisconnectedByServer);
    EXPECT_TRUE(c.Responses(kEnterGame).empty());
}

TEST_F(GameRole, SavedSettingsComeBackInTheProfile) {
    Client& c = LoggedInGuest("device-1");
    // sound, music, vibration, invitations, friends, ready, buy in, big/small
    c.peer->SendMsg(
        42,
        Params{{1, false}, {2, true}, {3, false}, {4, true}, {5, false}, {6, true}, {7, true}, {8, false}});
    // The profile popup's answer has keys of its own: the settings come back in the next login's answer.
    c.peer->SendMsg(kLogout, Params{});
    // The logout is not answered, so the server needs time to take it in; otherwise the new login
    // could be refused with status 3, online elsewhere.
    PumpFor(std::chrono::milliseconds(50));
    const auto handover = GuestMasterLogin("device-1");
    const Params p = GameLogin(handover.parameters.GetString(4)).second.parameters;
    // Rows follow the order of the request's keys 1 to 8, which differ from the profile's: sound
    // goes out under 1 and returns under 16, music under 2 and returns under 23.
    struct Row {
        uint8_t key;
        bool value;
    } rows[] = {{16, false}, {23, true}, {17, false}, {24, true},
                {25, false}, {26, true}, {27, true},  {34, false}};
    // TryGet gives an empty optional for a missing key, which does not equal false, so a setting
    // left out of the profile fails too.
    for (const Row& r : rows) EXPECT_EQ(p.TryGet<bool>(r.key), r.value) << "key " << int{r.key};
}

// The repeated join is answered like the first and not refused. The seat is checked twice: in the
// join answer's player list and in the head count of the table list, 1 for table 101.
TEST_F(GameRole, JoiningTheSameTableAgainKeepsOneSeat) {
    Client& c = LoggedInGuest("device-1");
    const Params join{{1, uint8_t{2}}, {3, int32_t{101}}, {4, ""}};
    Ask(c, kJoin, join, false);
    const auto again = Ask(c, kJoin, join, false);
    EXPECT_EQ(again.parameters.GetArray<int32_t>(8).size(), 1u);
    EXPECT_EQ(Ask(c, kTableList, Params{{1, uint8_t{2}}}, false).parameters.GetArray<int32_t>(5),
              (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(GameRole, AGamesJoinKeysRideOnItsJoinAnswerAndABadOneRefusesTheLobby) {
    // Replaces the running server with one that reads the given lobby from the same data folder,
    // and returns whether it started. The fixture's StartServer does not fit, as it asserts
    // success and one case here expects a refusal.
    auto restartWith = [&](const std::string& lobby) {
        clients.clear();
        server.reset();
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before Start reads it.
        std::ofstream(dataDir / "lobby.json") << lobby;
        // Unlike in StartServer, the panels and the seed keep their defaults; the checks below
        // depend on neither.
        devserver::DevServerOptions options;
        options.port = 0;
        options.httpPort = 0;
        options.dataDir = dataDir;
        options.hashCost = devserver::HashCost::Minimum();
        server = std::make_unique<devserver::DevServer>(clock, options);
        std::string why;
        return server->Start(why);
    };
    // Each join key names its wire type and value. "$uid" is a placeholder, filled in for each
    // join with the id of the player who joins.
    ASSERT_TRUE(restartWith(R"({"games": [{"gameId": 47, "stakes": [500], "seats": 9,
                                 "joinKeys": {"36": {"i32": 20}, "40": {"i32": "$uid"}}}]})"));
    Client& c = LoggedInGuest("device-1");
    const Params join = Ask(c, kJoin, Params{{1, uint8_t{47}}, {2, int64_t{500}}}, false).parameters;
    EXPECT_EQ(join.TryGetInt(36), 20);
    EXPECT_EQ(join.TryGetInt(40), join.GetArray<int32_t>(8).front()) << "the joining player's id";
    EXPECT_EQ(join.TryGetInt(7), 500) << "the common keys stay";

    // A u8 holds at most 255, so 300 does not fit. The server refuses to start with such a lobby
    // instead of sending a cut-down value to the client.
    EXPECT_FALSE(
        restartWith(R"({"games": [{"gameId": 47, "stakes": [500], "joinKeys": {"36": {"u8": 300}}}]})"));
}
