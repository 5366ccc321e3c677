// The shared bet flows on a table made only of the core, through the real dispatch on a loopback game
// link that records the requests, on the manual clock: what the door click, the two buttons and the
// server's bet, withdrawal and double messages send and draw, for byte doors and for 32-bit doors, and
// the messages that are dropped whole.
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Log.h"
#include "platform/ui/Localization.h"
#include "table/TableFixture.h"
#include "table/betting/BettingTestTable.h"
#include "table/betting/PayoutRuns.h"

namespace {

using namespace table_test;
using betting_test::BettingTestTable;
using linklib::Bytes;
using ui::Localization;

// Runs the inherited table helpers against a BettingTestTable. Server messages come in through
// Dispatch and answers to own requests through Respond; the tests then read seats, door texts,
// chips, banners and log lines.
class BetFlowsDispatchTest : public TableFixture {
  protected:
    static constexpr int32_t kOther = 7;
    static constexpr int32_t kStranger = 99;  // at the table without a seat
    BettingTestTable* bet = nullptr;
    engine::Node* people = nullptr;
    std::vector<std::string> logLines;
    int sink = 0;

    // The base must build its table and screen first. A second table is then added beside it, the
    // first is switched off, and both table and screen.board are pointed at the new one, so the
    // inherited helpers act on it.
    void SetUp() override {
        TableFixture::SetUp();
        engine::Node& boardNode = table->node().Parent()->CreateChild("BetBoard");
        boardNode.CreateChild("ListPlayerArea");
        bet = &boardNode.AddComponent<BettingTestTable>();
        bet->GameId = EnumGameId::GXocDia;
        people = &boardNode.CreateChild("goTongSoNguoi");
        people->localPosition = {300, -300, 0};
        table->node().SetActive(false);
        table = bet;
        screen.board = bet;
        Step();
        // Lines without "betting:" are left out, so logging from other modules cannot upset the
        // exact line counts the tests expect.
        sink = engine::log::AddSink([this](engine::log::Level, std::string_view line) {
            if (line.find("betting:") != std::string_view::npos) logLines.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this and writes to logLines, so it is removed before the base is torn
        // down and the fixture goes away.
        engine::log::RemoveSink(sink);
        TableFixture::TearDown();
    }
    // Each test calls this first, as flows is set up by the description. Afterwards the own player
    // sits in seat 0 with 1000 gold and kOther in seat 1 with 5000; SoTien is set last so that it
    // matches the own seat.
    void Describe(table::betting::BetTableDescription d) {
        bet->Describe(std::move(d));
        bet->flows->SetNoSeatNode(people);
        Join(EnumGameId::GXocDia, 9,
             {{kMe, "Me", 0, State::NgoiCho, 1000}, {kOther, "B", 1, State::NgoiCho, 5000}});
        core::InfoMain::SoTien = 1000;
    }
    // The pointer from FindDoor is dereferenced directly, so v must be a door of the described
    // table. Bets on other doors are checked through gold and chip counts instead.
    table::betting::BetFlows::Door& Door(int32_t v) { return *bet->flows->FindDoor(v); }
    std::string Total(int32_t v) { return Door(v).total->Text(); }
    std::string Own(int32_t v) { return Door(v).own->Text(); }
    bool OwnShown(int32_t v) { return Door(v).own->node().ActiveSelf(); }
    void Respond(int32_t code, int16_t returnCode, Params p) {
        net::ReciveFromServer::parse(Response(code, returnCode, std::move(p)));
    }
    // A bet of `who` on byte door `door` as the server tells it.
    void BetEvent(int32_t who, uint8_t door, int64_t stake, int64_t total, int64_t gold) {
        // For byte doors 24 is the door, 35 the stake, 34 the bettor, 38 the door's new total and
        // 40 the bettor's gold after the bet. The C++ types decide the wire types, so the door has
        // to stay a uint8_t.
        Dispatch(59, {{24, door}, {35, stake}, {34, who}, {38, total}, {40, gold}});
    }
    // Matches a whole-number draw: the upper bounds are excluded. It assumes that each from lies
    // below its to.
    static bool Inside(engine::Vec3 p, const table::betting::LandingArea& a) {
        return p.x >= static_cast<float>(a.xFrom) && p.x < static_cast<float>(a.xTo) &&
               p.y >= static_cast<float>(a.yFrom) && p.y < static_cast<float>(a.yTo) && p.z == 0;
    }
};

TEST_F(BetFlowsDispatchTest, TheDoorClickSendsTheChosenStakeOnlyWhenTheGoldCoversIt) {
    Describe(betting_test::ByteDoors());
    // Levels count from 1: 1 is 100, 2 is 200 and 4 is 1000. The stake here equals the gold of
    // seat 0, the edge that must still be accepted.
    bet->flows->indexmuccuoc = 4;  // 1000: the whole gold passes
    bet->flows->ClickDoor(5);
    const auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(35), 1000);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(24), uint8_t{5});

    // One below the stake is enough to refuse the click with a banner and without a request.
    Seat(0).Gold = 999;
    bet->flows->ClickDoor(5);
    EXPECT_EQ(screen.banners.back(), Localization::Get("tiendatkhongdu"));
    bet->flows->indexmuccuoc = 5;  // no such level
    bet->flows->ClickDoor(5);
    bet->flows->indexmuccuoc = 1;
    core::InfoMain::Uid = kStranger;  // no seat
    bet->flows->ClickDoor(5);
    core::InfoMain::Uid = kMe;
    bet->flows->ClickDoor(4);
    // Of the five clicks the first and the last send; the second request carries level 1, the 100
    // that 999 gold still covers.
    EXPECT_EQ(Sent(59, 2).size(), 2u);
    EXPECT_EQ(game.WithCode(59)[1].parameters.TryGet<int64_t>(35), 100);
    // Just the lack of gold is told to the player; a bad level and a missing seat are passed over
    // in silence.
    EXPECT_EQ(screen.banners.size(), 1u);
}

TEST_F(BetFlowsDispatchTest, AWideDoorTravelsAsA32BitNumberUnderItsTablesKeys) {
    Describe(betting_test::WideDoors());
    bet->flows->indexmuccuoc = 2;
    // 65536 fits neither a byte nor 16 bits: cut to either it would turn into 0, so this door
    // shows that the full number reaches the request.
    bet->flows->ClickDoor(65536);
    const auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 1u);
    // This table uses key 2 for the stake and 1 for the door, where the byte table uses 35 and 24.
    // The keys come from the description and are not fixed in the flow.
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(2), 200);
    EXPECT_EQ(sent[0].parameters.TryGet<int32_t>(1), 65536);

    // A bet of a player without a seat starts from the table's fixed point; money is written BMK.
    Dispatch(59,
             {{1, int32_t{65536}}, {2, int64_t{500}}, {3, kStranger}, {4, int64_t{1500}}, {5, int64_t{9}}});
    EXPECT_EQ(Total(65536), "1.5K");
    ASSERT_EQ(Door(65536).chips.Shown(), 1);
    engine::Node* chip = Door(65536).chips.At(0);
    EXPECT_EQ(chip->localPosition, (engine::Vec3{-580, -205, 0}));
    EXPECT_EQ(chip->GetComponent<ui::Sprite>()->SpriteName(), "Chip3");
    // Longer than the flight of a bet chip, so the chip has come to rest before its place is
    // checked.
    Run(0.35);
    EXPECT_TRUE(Inside(chip->localPosition, Door(65536).spec.area));
    // A door as a text is of another type: the message is dropped.
    Dispatch(59,
             {{1, std::string("1")}, {2, int64_t{500}}, {3, kStranger}, {4, int64_t{1500}}, {5, int64_t{9}}});
    // Door 1 exists on this table, so a text turned into a number would have drawn a chip here.
    EXPECT_EQ(Door(1).chips.Shown(), 0);
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(BetFlowsDispatchTest, ABetAtTheTableFliesFromTheBettorOntoTheDoor) {
    Describe(betting_test::ByteDoors());
    // Puts the seat well away from the door, so the start of the flight can be told from its end.
    Seat(1).node().localPosition = {-500, -300, 0};
    BetEvent(kOther, 4, 500, 2500, 4500);
    EXPECT_EQ(Seat(1).Gold, 4500);
    EXPECT_EQ(Total(4), "2,500");
    // Own stakes are written from the answer to an own request; the event tells the door's total.
    EXPECT_EQ(Own(4), "");  // the event leaves the own stake alone
    ASSERT_EQ(Door(4).chips.Shown(), 1);
    engine::Node* chip = Door(4).chips.At(0);
    EXPECT_EQ(chip->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip3");
    EXPECT_EQ(chip->localPosition, (engine::Vec3{-500, -300, 0}));
    Run(0.2);
    EXPECT_FALSE(Inside(chip->localPosition, Door(4).spec.area));  // still on its way
    // Together with the 0.2 above this makes 0.35, by which time the chip has landed.
    Run(0.15);
    EXPECT_TRUE(Inside(chip->localPosition, Door(4).spec.area));

    BetEvent(kStranger, 6, 300, 300, 1);  // no seat: from the people count, a stake of no level
    engine::Node* seatless = Door(6).chips.At(0);
    EXPECT_EQ(seatless->localPosition, people->localPosition);
    EXPECT_EQ(seatless->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip1");
    // Each door counts depths for itself: this is the first chip of door 6, although door 4 has
    // already drawn one.
    EXPECT_EQ(seatless->depth, table::betting::DoorChips::kFirstDepth);

    // Id -1 is nobody: not the first empty seat.
    const int64_t emptyGold = Seat(2).Gold;
    // An empty seat must not be matched by an id of -1, or its gold would be set to 55 and the
    // chip would start from that seat.
    BetEvent(-1, 7, 100, 100, 55);
    EXPECT_EQ(Seat(2).Gold, emptyGold);
    EXPECT_EQ(Door(7).chips.At(0)->localPosition, people->localPosition);

    // Set back to waiting so that the change to DangChoi can be seen to come from the next event.
    core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    BetEvent(kMe, 11, 100, 100, 900);  // not a door of the table: gold and state only
    EXPECT_EQ(Seat(0).Gold, 900);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);
    // One chip each for doors 4, 6 and 7; the bet on door 11 adds none.
    EXPECT_EQ(bet->chips->Children().size(), 3u);
    // An unknown door is not a malformed message: the part that applies is used and nothing is
    // logged.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(BetFlowsDispatchTest, TheOwnAnswerDrawsTheOwnStakeOrTellsTheRefusal) {
    Describe(betting_test::ByteDoors());
    struct Case {
        uint8_t result;
        std::string text;
    };
    // The refusal travels in key 39 while the return code stays 0. A number without a text of its
    // own, such as 77, gets the same text as 2.
    const Case refusals[] = {
        {1, Localization::Get("tiendatkhongdu")},     {2, Localization::Get("kphaithoigiandatcuoc")},
        {3, Localization::Get("hetthoigiandattien")}, {4, Localization::Get("lamcaikdcdatcua")},
        {5, "Máy làm cái không được đặt cửa vị"},     {77, Localization::Get("kphaithoigiandatcuoc")},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // The result has to be read before the other keys are required, or a refusal without them
        // would be dropped as malformed and the player told nothing.
        Respond(59, 0, {{39, c.result}});  // a refusal needs no other key
        EXPECT_EQ(screen.banners.back(), c.text);
    }
    // Six refusals later nothing has been booked: neither the own total nor the own gold has
    // moved.
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 0);
    EXPECT_EQ(core::InfoMain::SoTien, 1000);

    // Result 0 accepts the bet. The own gold is set to the 800 in key 40, in InfoMain and on the
    // seat alike, and the stake of 200 is added to the own total.
    Respond(
        59, 0,
        {{39, uint8_t{0}}, {24, uint8_t{5}}, {35, int64_t{200}}, {38, int64_t{3200}}, {40, int64_t{800}}});
    EXPECT_EQ(Total(5), "3,200");
    EXPECT_EQ(Own(5), "200");
    EXPECT_TRUE(OwnShown(5));
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 200);
    EXPECT_EQ(core::InfoMain::SoTien, 800);
    EXPECT_EQ(Seat(0).Gold, 800);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);
    engine::Node* chip = Door(5).chips.At(0);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->Name(), "chiple");
    EXPECT_EQ(chip->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip2");  // 1000 - 800 taken

    // The own total grows by each accepted bet; a door outside the table only sets the own gold.
    Respond(
        59, 0,
        {{39, uint8_t{0}}, {24, uint8_t{5}}, {35, int64_t{700}}, {38, int64_t{3700}}, {40, int64_t{300}}});
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 900);
    // The face comes from the gold taken and not from the stake key: 800 - 300 = 500 is the third
    // level, while the 700 in key 35 is no level and would have given the first.
    EXPECT_EQ(Door(5).chips.At(1)->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip3");
    // Door 2 is not on this table, so its 100 is not added to the own total, yet the new gold is
    // still taken over.
    Respond(59, 0,
            {{39, uint8_t{0}}, {24, uint8_t{2}}, {35, int64_t{100}}, {38, int64_t{100}}, {40, int64_t{200}}});
    EXPECT_EQ(core::InfoMain::SoTien, 200);
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 900);
    // A stake below 0 takes nothing off the own total, which never goes below 0.
    Respond(
        59, 0,
        {{39, uint8_t{0}}, {24, uint8_t{5}}, {35, int64_t{-5000}}, {38, int64_t{3700}}, {40, int64_t{200}}});
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 900);
}

TEST_F(BetFlowsDispatchTest, TheOwnAnswerTakesGoldAtEitherEndOf64BitsWithoutWrapping) {
    Describe(betting_test::ByteDoors());
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t ownGold;
        int64_t answerGold;
    };
    // The gold the bet took (own gold less the answer's) leaves 64 bits in every row: no level of that
    // size, so the first face.
    const Case cases[] = {{kMin, 1}, {kMax, -1}, {kMin, kMax}, {kMax, kMin}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownGold << " -> " << c.answerGold);
        // Set again for each row, because the answer of the row before has replaced it.
        core::InfoMain::SoTien = c.ownGold;
        Respond(59, 0, {{39, uint8_t{0}}, {24, uint8_t{4}}, {35, kMax}, {38, kMax}, {40, c.answerGold}});
        EXPECT_EQ(core::InfoMain::SoTien, c.answerGold);
        EXPECT_EQ(Seat(0).Gold, c.answerGold);
        // Each row adds one chip to door 4, so the last shown one belongs to the current answer.
        engine::Node* chip = Door(4).chips.At(Door(4).chips.Shown() - 1);
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip1");
    }
    // Four stakes of kMax are added up; the sum stops at the largest value instead of wrapping to
    // a negative one.
    EXPECT_EQ(bet->flows->TongTienNCDatCua, kMax);
    // The text is rounded to billions: 9,223,372,036.85 becomes 9,223,372,037B.
    EXPECT_EQ(Own(4), "9,223,372,037B");
}

TEST_F(BetFlowsDispatchTest, AMessageWithAMissingOrWrongKeyIsDroppedWholeWithOneLogLine) {
    Describe(betting_test::ByteDoors());
    // A complete message of each kind. A case changes one key of such a message, so that key alone
    // can be the reason for the drop.
    const Params goodBet{
        {24, uint8_t{4}}, {35, int64_t{100}}, {34, kOther}, {38, int64_t{100}}, {40, int64_t{1}}};
    const Params goodAnswer{
        {39, uint8_t{0}}, {24, uint8_t{4}}, {35, int64_t{100}}, {38, int64_t{100}}, {40, int64_t{1}}};
    const Params goodWithdraw{{34, kOther},
                              {47, Bytes{4}},
                              {36, std::vector<int64_t>{0}},
                              {37, std::vector<int64_t>{100}},
                              {40, int64_t{1}}};
    const Params goodDouble{{34, kOther}, {36, std::vector<int64_t>{1, 2, 3, 4, 5, 6}}, {40, int64_t{1}}};
    struct Case {
        const char* what;
        // Tells which way the message goes in: true through Dispatch as an event, false through
        // Respond as an answer.
        bool event;
        int32_t code;
        Params p;
        uint8_t key;
        std::optional<linklib::Value> wrong;  // none: the key is left out
    };
    // Some wrong values would do harm if they were cut to size: 260 becomes 4 in a byte, the very
    // door checked below, and 1 << 40 becomes 0 in 32 bits. An array must also fit its partner:
    // one amount for each door listed, and six totals for this table.
    const Case cases[] = {
        {"bet without a door", true, 59, goodBet, 24, std::nullopt},
        {"bet with a door beyond a byte", true, 59, goodBet, 24, linklib::Value(int32_t{260})},
        {"bet with a text stake", true, 59, goodBet, 35, linklib::Value(std::string("100"))},
        {"bet with a bettor beyond 32 bits", true, 59, goodBet, 34, linklib::Value(int64_t{1} << 40)},
        {"bet without the gold", true, 59, goodBet, 40, std::nullopt},
        {"answer with a text result", false, 59, goodAnswer, 39, linklib::Value(std::string("0"))},
        {"answer without the total", false, 59, goodAnswer, 38, std::nullopt},
        {"withdrawal with a short amount array", true, 67, goodWithdraw, 37,
         linklib::Value(std::vector<int64_t>{})},
        {"withdrawal without doors", true, 67, goodWithdraw, 47, std::nullopt},
        {"double with five totals", true, 68, goodDouble, 36,
         linklib::Value(std::vector<int64_t>{1, 2, 3, 4, 5})},
        {"double answer without the gold", false, 68,
         Params{{47, Bytes{4}}, {36, std::vector<int64_t>{1, 2, 3, 4, 5, 6}}, {37, std::vector<int64_t>{5}}},
         40, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logLines.clear();
        Params p = c.p;
        if (c.wrong)
            p.Set(c.key, *c.wrong);
        else
            p.Erase(c.key);
        if (c.event)
            Dispatch(c.code, p);
        else
            Respond(c.code, 0, p);
        ASSERT_EQ(logLines.size(), 1u);
        // The space after the number matters: without it a search for "key 4" would also match
        // "key 40".
        EXPECT_NE(logLines[0].find("key " + std::to_string(c.key) + " "), std::string::npos) << logLines[0];
        // Nothing may be applied before the whole message has been read. A missing gold key, for
        // example, must not leave a door total or a chip already drawn.
        EXPECT_EQ(Seat(1).Gold, 5000);
        EXPECT_EQ(Seat(0).Gold, 1000);
        EXPECT_EQ(core::InfoMain::SoTien, 1000);
        EXPECT_EQ(Total(4), "");
        EXPECT_EQ(Door(4).chips.Shown(), 0);
    }
    logLines.clear();
    // The unchanged message goes through on the same table, which shows that the cases above were
    // dropped for their one altered key.
    Dispatch(59, goodBet);  // the whole message passes
    EXPECT_EQ(Door(4).chips.Shown(), 1);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(BetFlowsDispatchTest, TheTwoButtonsAskOnlyAfterAnAcceptedOwnBet) {
    Describe(betting_test::ByteDoors());
    // No bet has been accepted yet, so each button gives the banner and sends no request.
    bet->flows->ClickDatLai();
    bet->flows->ClickGapDoi();
    EXPECT_EQ(screen.banners, (std::vector<std::string>(2, Localization::Get("datcuoctruoc"))));
    Respond(59, 0,
            {{39, uint8_t{0}}, {24, uint8_t{4}}, {35, int64_t{100}}, {38, int64_t{100}}, {40, int64_t{900}}});
    bet->flows->ClickGapDoi();
    bet->flows->ClickDatLai();
    ASSERT_EQ(Sent(68).size(), 1u);
    ASSERT_EQ(Sent(67).size(), 1u);
    // The requests name no door or amount: their one parameter is the code, so what is repeated or
    // doubled is left to the server.
    EXPECT_EQ(game.WithCode(67)[0].parameters.Size(), 1u);  // the code alone
    EXPECT_EQ(game.WithCode(68)[0].parameters.Size(), 1u);
    EXPECT_EQ(screen.banners.size(), 2u);

    // The round reset clears the own total on this table, and not on the one whose flag says so.
    Dispatch(48, {{28, int32_t{15}}, {8, int32_t{0}}});
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 0);
    // The reset hides the chip but keeps its node in the pool, which is why At(0) can still be
    // read on the next line.
    EXPECT_EQ(Door(4).chips.Shown(), 0);
    EXPECT_FALSE(Door(4).chips.At(0)->ActiveSelf());
    // After a reset the total is written as "0", unlike the empty text before the first message.
    EXPECT_EQ(Total(4), "0");

    // Describes the table anew with other keys: 6 holds the result, 1 the door, 2 the stake, 4 the
    // total and 5 the gold.
    Describe(betting_test::WideDoors());
    Respond(59, 0,
            {{6, uint8_t{0}}, {1, int32_t{1}}, {2, int64_t{100}}, {4, int64_t{100}}, {5, int64_t{900}}});
    Dispatch(48, {{28, int32_t{15}}, {8, int32_t{0}}});
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 100);
}

TEST_F(BetFlowsDispatchTest, AWithdrawalSendsTheLastShareOfTheShownChipsBack) {
    Describe(betting_test::ByteDoors());
    for (int i = 0; i < 10; ++i) BetEvent(kStranger, 4, 100, 100 * (i + 1), 0);
    for (int i = 0; i < 8; ++i) BetEvent(kStranger, 6, 100, 100 * (i + 1), 0);
    // Lets the bet chips land first, so that no bet flight is still moving them when the
    // withdrawal starts.
    Run(0.4);
    Seat(1).node().localPosition = {-500, 100, 0};
    // Entry i of 47, 36 and 37 belongs together: door, amount left, amount taken back. Door 4
    // gives up 10 * 100 / 400 = 2.5, so three chips, and door 6 gives up 8 * 300 / 1200 = 2. Door
    // 11 is not on the table and is passed over without stopping the others.
    Dispatch(67, {{34, kOther},
                  {47, Bytes{4, 6, 5, 11}},
                  {36, std::vector<int64_t>{300, 900, 0, 0}},
                  {37, std::vector<int64_t>{100, 300, 0, 0}},
                  {40, int64_t{5400}}});
    EXPECT_EQ(Seat(1).Gold, 5400);
    EXPECT_EQ(Total(4), "300");
    EXPECT_EQ(Total(6), "900");
    EXPECT_EQ(Total(5), "0");  // written also when it is 0
    Run(0.55);
    // Withdrawn chips still count in Shown(), so they are found as inactive ones among the shown.
    auto hidden = [&](int32_t door) {
        std::vector<int> out;
        for (int i = 0; i < Door(door).chips.Shown(); ++i)
            if (!Door(door).chips.At(i)->ActiveSelf()) out.push_back(i);
        return out;
    };
    EXPECT_EQ(hidden(4), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(hidden(6), (std::vector<int>{6, 7}));
    // The chip is hidden where its flight ended, at the seat of the player who withdrew.
    EXPECT_EQ(Door(4).chips.At(9)->localPosition, (engine::Vec3{-500, 100, 0}));
    EXPECT_EQ(Door(4).chips.Counter(), 10);  // the counter stays: the next bet continues from it
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 0);

    // The own withdrawal empties the own stakes; the chips of a seatless one fly to the people count.
    Respond(59, 0,
            {{39, uint8_t{0}}, {24, uint8_t{8}}, {35, int64_t{100}}, {38, int64_t{100}}, {40, int64_t{900}}});
    // Undoes the own bet of 100 on door 8: the own total falls back to 0 and the gold from key 40
    // is stored as the own gold too.
    Dispatch(67, {{34, kMe},
                  {47, Bytes{8}},
                  {36, std::vector<int64_t>{0}},
                  {37, std::vector<int64_t>{100}},
                  {40, int64_t{1000}}});
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 0);
    EXPECT_EQ(core::InfoMain::SoTien, 1000);
    EXPECT_EQ(Own(8), "0");
    EXPECT_FALSE(OwnShown(8));
    // With nothing left the share is the whole: all ten shown chips go, counting the three that
    // were hidden before.
    Dispatch(67, {{34, kStranger},
                  {47, Bytes{4}},
                  {36, std::vector<int64_t>{0}},
                  {37, std::vector<int64_t>{300}},
                  {40, int64_t{0}}});
    Run(0.55);
    EXPECT_EQ(hidden(4).size(), 10u);
    EXPECT_EQ(Door(4).chips.At(0)->localPosition, people->localPosition);
}

TEST_F(BetFlowsDispatchTest, TheOwnDoubleAddsOneToFourChipsPerStakedDoorAndTheTableSeesOnlyTotals) {
    Describe(betting_test::ByteDoors());
    Dispatch(48, {{28, int32_t{15}}, {8, int32_t{0}}});  // the betting window: own stakes hidden
    // A negative return code refuses the double. It comes without any key, so the code has to be
    // looked at before the parameters.
    Respond(68, -1, {});
    EXPECT_EQ(screen.banners.back(), Localization::Get("tiendatkhongdu"));
    EXPECT_EQ(core::InfoMain::SoTien, 1000);

    // The own stakes in 37 go with the doors in 47, in that order: 400 on door 4, 200 on door 9, 0
    // on door 6. The six totals in 36 ignore that list and follow the table's own doors, 4 to 9.
    Respond(68, 0,
            {{47, Bytes{4, 9, 6}},
             {36, std::vector<int64_t>{10, 20, 30, 40, 50, 60}},
             {37, std::vector<int64_t>{400, 200, 0}},
             {40, int64_t{400}}});
    EXPECT_EQ(Seat(0).Gold, 400);
    EXPECT_EQ(core::InfoMain::SoTien, 400);
    const std::pair<int32_t, const char*> totals[] = {{4, "10"}, {5, "20"}, {6, "30"},
                                                      {7, "40"}, {8, "50"}, {9, "60"}};
    for (const auto& [door, text] : totals) EXPECT_EQ(Total(door), text) << door;
    EXPECT_EQ(Own(4), "400");
    EXPECT_EQ(Own(9), "200");
    EXPECT_EQ(Own(6), "0");
    EXPECT_FALSE(OwnShown(4));  // a double does not show the own stakes
    for (int32_t door : {4, 9}) {
        SCOPED_TRACE(door);
        // The number of chips and their faces are not fixed by the message, so the test holds them
        // to a range and a name prefix rather than to exact values.
        EXPECT_GE(Door(door).chips.Shown(), 1);
        EXPECT_LE(Door(door).chips.Shown(), 4);
        for (int i = 0; i < Door(door).chips.Shown(); ++i) {
            const auto& face = Door(door).chips.At(i)->GetComponent<ui::Sprite>()->SpriteName();
            EXPECT_TRUE(face.starts_with("icon_Datchip")) << face;
        }
    }
    // Door 6 is in the list with a stake of 0 and gets no chip, though its own text is written.
    EXPECT_EQ(Door(6).chips.Shown(), 0);
    // A double does not add to the own total, even though own stakes of 600 are now shown.
    EXPECT_EQ(bet->flows->TongTienNCDatCua, 0);

    const int before = Door(4).chips.Shown();
    // The event for the table names no staked doors, so it can update the totals and the gold but
    // has nothing to draw chips from.
    Dispatch(68, {{34, kOther}, {36, std::vector<int64_t>{1, 2, 3, 4, 5, 6}}, {40, int64_t{77}}});
    EXPECT_EQ(Seat(1).Gold, 77);
    EXPECT_EQ(Total(9), "6");
    EXPECT_EQ(Door(4).chips.Shown(), before);
    EXPECT_EQ(core::InfoMain::SoTien, 400);
    // When the event is about the own player, the own gold follows the seat's as well.
    Dispatch(68, {{34, kMe}, {36, std::vector<int64_t>{1, 2, 3, 4, 5, 6}}, {40, int64_t{33}}});
    EXPECT_EQ(core::InfoMain::SoTien, 33);
}

TEST_F(BetFlowsDispatchTest, APayoutCollectsTheLoserPaysTheWinnerAndSharesItInDisjointRuns) {
    Describe(betting_test::ByteDoors());
    // The levels run 1, 2, 3, 4, 1, 2, 3, so a payment chip paired with the wrong bet chip shows
    // up as a wrong face.
    const int64_t stakes[] = {100, 200, 500, 1000, 100, 200, 500};
    for (int64_t s : stakes) BetEvent(kStranger, 4, s, 0, 0);
    BetEvent(kStranger, 5, 100, 0, 0);
    BetEvent(kStranger, 5, 100, 0, 0);
    // The bets have to be lying on their doors before the payout moves them.
    Run(0.4);
    auto& winner = Door(4);
    auto& loser = Door(5);
    const engine::Vec3 banker{0, 256, 0};

    // The return value is the number of chips set in motion, which is why the second call further
    // down, with the chips hidden, gives 0.
    EXPECT_EQ(table::betting::CollectDoor(*bet->flows, loser, banker), 2);
    Run(0.55);
    EXPECT_FALSE(loser.chips.At(1)->ActiveSelf());
    EXPECT_EQ(loser.chips.At(1)->localPosition, banker);
    EXPECT_EQ(table::betting::CollectDoor(*bet->flows, loser, banker), 0);  // hidden chips stay

    // The paired door's chips come back as the payment, made up to the winner's count.
    auto& pool = loser.chips.Pool();
    // The loser's two chips are reused and five more are made, within the cap of 100, until each
    // of the winner's seven chips has a partner.
    EXPECT_EQ(table::betting::PayOntoDoor(*bet->flows, winner, {pool, 100}, banker), 7);
    ASSERT_EQ(pool.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pool[i]->ActiveSelf());
        EXPECT_EQ(pool[i]->GetComponent<ui::Sprite>()->SpriteName(),
                  winner.chips.At(static_cast<int>(i))->GetComponent<ui::Sprite>()->SpriteName());
    }
    // The fourth bet was 1000, so its partner shows the fourth face although this chip was newly
    // made for the payment.
    EXPECT_EQ(pool[3]->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip4");
    // No time has run since the call, so the payment still lies at the banker, where its flight
    // begins.
    EXPECT_EQ(pool[0]->localPosition, banker);
    Run(0.55);
    EXPECT_TRUE(Inside(pool[6]->localPosition, winner.spec.area));

    Seat(0).node().localPosition = {-10, -400, 0};
    Seat(1).node().localPosition = {-500, 100, 0};
    const int32_t winners[] = {kMe, kOther, kStranger};
    // Seven chips for three winners make runs of 3, 3 and 1. Bets and payment are cut at the same
    // places, so chip i of both goes to the same winner, and the one without a seat is paid at the
    // people count.
    table::betting::ShareDoor(*bet->flows, winner, &pool, winners);
    Run(0.55);
    const engine::Vec3 expected[] = {{-10, -400, 0}, {-10, -400, 0}, {-10, -400, 0},       {-500, 100, 0},
                                     {-500, 100, 0}, {-500, 100, 0}, people->localPosition};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(winner.chips.At(i)->localPosition, expected[i]);
        EXPECT_EQ(pool[static_cast<size_t>(i)]->localPosition, expected[i]);
        EXPECT_FALSE(winner.chips.At(i)->ActiveSelf());
    }

    // Nothing on a door: nothing is paid; no winners: nothing moves.
    EXPECT_EQ(table::betting::PayOntoDoor(*bet->flows, Door(7), {Door(8).chips.Pool(), 50}, banker), 0);
    // The payment pool must not be filled when there is no bet to pay for.
    EXPECT_TRUE(Door(8).chips.Pool().empty());
    BetEvent(kStranger, 6, 100, 0, 0);
    Run(0.4);
    const engine::Vec3 before = Door(6).chips.At(0)->localPosition;
    // A door may be shared without a payment pool, hence the null pointer. With an empty winner
    // list there are no runs, so the chip stays where it is and stays visible.
    table::betting::ShareDoor(*bet->flows, Door(6), nullptr, {});
    Run(0.55);
    EXPECT_EQ(Door(6).chips.At(0)->localPosition, before);
    EXPECT_TRUE(Door(6).chips.At(0)->ActiveSelf());
}

}  // namespace
