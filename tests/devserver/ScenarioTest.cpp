// Scenario files: a matching request gets exactly the scripted responses and events, on time.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DevServerFixture.h"
#include "devserver/Scenario.h"

using namespace devserver_testing;

namespace {

using ScenarioRun = DevServerFixture;

constexpr int32_t kDaVaoBan = 16;
constexpr int32_t kStartRound = 20;
constexpr int32_t kEnterGame = 14;

// Sitting at table 7 is answered at once, then a round starts half a second later and cards come a second
// after that; at another table nothing is scripted.
constexpr const char* kShortExchange = R"({
  "rules": [
    {"when": {"code": 16, "keys": {"1": {"i32": 7}}},
     "send": [
       {"response": 16, "returnCode": 0, "keys": {"1": {"str": "welcome $name"}, "2": {"i64": 5000000000}}},
       {"after": 0.5, "event": 20, "keys": {"1": {"i32[]": ["$uid", 42]}, "2": {"u8": 3}}},
       {"after": 1.0, "event": 26, "keys": {"1": {"i32[]": [1, 14, 27]}, "3": {"bool": true}}}
     ]}
  ]
})";

}  // namespace

TEST_F(ScenarioRun, MatchingRequestDrivesTheExchangeWithExactKeysAndDelays) {
    std::string why;
    ASSERT_TRUE(server->SetScenario(kShortExchange, why)) << why;
    Client& c = LoggedInGuest("device-1");
    const int32_t uid = c.Responses(2)[0].parameters.GetInt(2);

    c.peer->SendMsg(kDaVaoBan, Params{{1, int32_t{7}}});
    ASSERT_TRUE(PumpUntil([&] { return !c.Responses(kDaVaoBan).empty(); }));
    const auto first = c.Responses(kDaVaoBan)[0];
    EXPECT_EQ(first.returnCode, 0);
    // Only a whole text is a variable: "welcome $name" stays as written.
    EXPECT_EQ(first.parameters, (Params{{0, kDaVaoBan}, {1, "welcome $name"}, {2, int64_t{5000000000}}}));

    clock.Advance(0.49);
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_TRUE(c.Events(kStartRound).empty()) << "sent before its delay";
    clock.Advance(0.02);
    ASSERT_TRUE(PumpUntil([&] { return !c.Events(kStartRound).empty(); }));
    EXPECT_EQ(c.Events(kStartRound)[0].parameters,
              (Params{{0, kStartRound}, {1, std::vector<int32_t>{uid, 42}}, {2, uint8_t{3}}}));

    clock.Advance(0.98);  // the delay counts from the message before
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_TRUE(c.Events(26).empty());
    clock.Advance(0.02);
    ASSERT_TRUE(PumpUntil([&] { return !c.Events(26).empty(); }));
    EXPECT_EQ(c.Events(26)[0].parameters, (Params{{0, 26}, {1, std::vector<int32_t>{1, 14, 27}}, {3, true}}));
}

TEST_F(ScenarioRun, RequestThatDoesNotMatchGetsTheBuiltInAnswerOrNone) {
    std::string why;
    ASSERT_TRUE(server->SetScenario(R"({"rules": [
        {"when": {"code": 14, "keys": {"1": {"u8": 4}}}, "send": [{"response": 14, "returnCode": 1}]}]})",
                                    why))
        << why;
    Client& c = LoggedInGuest("device-1");
    c.peer->SendMsg(kDaVaoBan, Params{{1, int32_t{8}}});
    EXPECT_EQ(Ask(c, kEnterGame, Params{{1, uint8_t{7}}}, false).returnCode, 0);  // built in
    EXPECT_EQ(Ask(c, kEnterGame, Params{{1, uint8_t{4}}}, false).returnCode, 1);  // scripted
    EXPECT_TRUE(c.Responses(kDaVaoBan).empty());
}

TEST_F(ScenarioRun, RuleMarkedOnceFiresOnce) {
    std::string why;
    ASSERT_TRUE(server->SetScenario(R"({"rules": [
        {"when": {"code": 16}, "once": true, "send": [{"event": 20}]}]})",
                                    why));
    Client& c = LoggedInGuest("device-1");
    c.peer->SendMsg(kDaVaoBan, Params{});
    c.peer->SendMsg(kDaVaoBan, Params{});
    ASSERT_TRUE(PumpUntil([&] { return !c.Events(kStartRound).empty(); }));
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(c.Events(kStartRound).size(), 1u);
}

TEST(ScenarioFile, BrokenFilesAreRefusedWithTheirPath) {
    struct Case {
        const char* text;
        const char* path;
    } cases[] = {
        {"not json", ""},
        {R"({"rules": {}})", "/"},
        {R"({"rules": [{"send": []}]})", "/rules/0"},
        {R"({"rules": [{"when": {"code": 300}, "send": []}]})", "/rules/0/when/code"},
        {R"({"rules": [{"when": {"code": 1}, "send": [{"event": 1, "response": 1}]}]})", "/rules/0/send/0"},
        {R"({"rules": [{"when": {"code": 1}, "send": [{"event": 1, "keys": {"256": {"u8": 1}}}]}]})",
         "/rules/0/send/0/keys"},
        {R"({"rules": [{"when": {"code": 1}, "send": [{"event": 1, "keys": {"1": {"u8": 256}}}]}]})",
         "/rules/0/send/0/keys/1/u8"},
        {R"({"rules": [{"when": {"code": 1}, "send": [{"event": 1, "keys": {"1": {"i32": 1.5}}}]}]})",
         "/rules/0/send/0/keys/1/i32"},
        {R"({"rules": [{"when": {"code": 1}, "send": [{"event": 1, "keys": {"1": {"int": 1}}}]}]})",
         "/rules/0/send/0/keys/1"},
        {R"({"rules": [{"when": {"code": 1}, "send": [{"event": 1, "after": -1}]}]})",
         "/rules/0/send/0/after"},
        {R"({"rules": [{"when": {"code": 1}, "send": [{"event": 1, "returnCode": 0}]}]})",
         "/rules/0/send/0/returnCode"},
        {R"({"rules": [{"when": {"code": 1}, "send": [{"event": 1, "keys": {"1": {"i32[]": [1, "$who"]}}}]}]})",
         "/rules/0/send/0/keys/1/1"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(devserver::Scenario::Parse(c.text, why).has_value()) << c.text;
        EXPECT_NE(why.find(c.path), std::string::npos) << c.text << " gave: " << why;
    }
}

TEST(ScenarioFile, TypedValuesBecomeTheirWireValues) {
    std::string why;
    auto s = devserver::Scenario::Parse(R"({"rules": [{"when": {"code": 5}, "send": [{"event": 9, "keys": {
        "1": {"nil": null}, "2": {"i16": -300}, "3": {"f32": 1.5}, "4": {"f64": 0.25}, "5": {"bin": "AAEC"},
        "6": {"str[]": ["a", "$name"]}, "7": {"array": [{"u8": 1}, {"str": "x"}]},
        "8": {"map": {"k": {"i64": 9}}}, "9": {"u8": "$game"}, "10": {"i32": "$table"}, "11": {"bin": ""},
        "12": {"str": "[{\"Ids\":[$uid,7]},$table,$game,$uidx,$name]"}}}]}]})",
                                        why);
    ASSERT_TRUE(s.has_value()) << why;
    const auto sent = s->Match(5, Params{}, devserver::PlayerVars{1001, "An", 77, 2});
    ASSERT_TRUE(sent.has_value());
    ASSERT_EQ(sent->size(), 1u);
    const Params expected{
        {0, 9},
        {1, nullptr},
        {2, int16_t{-300}},
        {3, 1.5f},
        {4, 0.25},
        {5, linklib::Bytes{0, 1, 2}},
        {6, std::vector<std::string>{"a", "An"}},
        {7, linklib::ValueArray{linklib::Value(1), linklib::Value("x")}},
        {8, linklib::ValueMap{{linklib::Value("k"), linklib::Value(int64_t{9})}}},
        {9, uint8_t{2}},
        {10, int32_t{77}},
        {11, linklib::Bytes{}},
        // the numbers inside a text, where they stand as words; `$name` only as a whole text
        {12, std::string(R"([{"Ids":[1001,7]},77,2,$uidx,$name])")}};
    EXPECT_EQ((*sent)[0].params, expected);
    EXPECT_TRUE((*sent)[0].event);
}

TEST_F(ScenarioRun, MessageToTheTableReachesEveryoneSeatedThere) {
    std::string why;
    ASSERT_TRUE(server->SetScenario(R"({"rules": [{"when": {"code": 16},
        "send": [{"event": 20, "to": "table", "keys": {"1": {"i32": "$table"}, "2": {"i32": "$uid"}}}]}]})",
                                    why))
        << why;
    Client& a = LoggedInGuest("device-a");
    Client& b = LoggedInGuest("device-b");
    Client& elsewhere = LoggedInGuest("device-c");
    for (Client* c : {&a, &b}) Ask(*c, 9, Params{{1, uint8_t{2}}, {3, int32_t{101}}, {4, ""}}, false);
    const int32_t uidB = b.Responses(2)[0].parameters.GetInt(2);
    b.peer->SendMsg(kDaVaoBan, Params{});
    ASSERT_TRUE(PumpUntil([&] { return !a.Events(kStartRound).empty() && !b.Events(kStartRound).empty(); }));
    for (Client* c : {&a, &b})
        EXPECT_EQ(c->Events(kStartRound)[0].parameters,
                  (Params{{0, kStartRound}, {1, int32_t{101}}, {2, uidB}}));
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_TRUE(elsewhere.Events(kStartRound).empty());
}

// The exchange panel's answers for a client run against the local server with this scenario.
TEST_F(ScenarioRun, ShippedExchangeSampleAnswersTheExchangePanel) {
    std::ifstream file(DEVSERVER_EXCHANGE_SCENARIO);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string why;
    ASSERT_TRUE(server->SetScenario(text, why)) << why;
    Client& c = LoggedInGuest("device-exchange");

    const Params lists = Ask(c, 220, Params{}, false).parameters;
    EXPECT_EQ(lists.GetArray<std::string>(1), (std::vector<std::string>{"the50", "the100", "the500"}));
    EXPECT_EQ(lists.GetArray<int64_t>(3), (std::vector<int64_t>{60000, 120000, 600000}));
    EXPECT_EQ(lists.GetArray<std::string>(4), (std::vector<std::string>{"VCB", "MOMO"}));
    EXPECT_EQ(lists.GetArray<bool>(7), (std::vector<bool>{true, false}));

    const Params result =
        Ask(c, 221, Params{{1, ""}, {2, ""}, {3, "ACC-1"}, {4, ""}, {5, "the50"}, {6, "MOMO"}}, true)
            .parameters;
    EXPECT_EQ(result.GetByte(1), 1);
    EXPECT_EQ(result.GetString(2), "It is paid once approved.");

    const Params page = Ask(c, 209, Params{{1, int32_t{0}}}, false).parameters;
    EXPECT_NE(page.GetString(4).find("\"Magiaodich\":9002"), std::string::npos);
    EXPECT_EQ(page.GetInt(6), 1);
    EXPECT_EQ(page.GetInt(7), 0);
}

TEST(ScenarioFile, ShippedSampleParses) {
    std::string why;
    const auto s = devserver::Scenario::Load(DEVSERVER_SAMPLE_SCENARIO, why);
    ASSERT_TRUE(s.has_value()) << why;
    EXPECT_EQ(s->RuleCount(), 1u);
}
