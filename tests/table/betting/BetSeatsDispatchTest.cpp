// The seats of the betting tables on a test table made of the shared core, through the real dispatch on a
// loopback game link that records the requests, on the manual clock: the seat class's layout, where an
// arrival sits, the label of the people without a seat, the sit-down, invite and banker buttons, freed
// seats, the own departure and stand-up, the three buttons' requests and the messages dropped whole.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/app/Tool.h"
#include "platform/engine/Log.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Localization.h"
#include "table/TableFixture.h"
#include "table/betting/BetSeats.h"
#include "table/betting/BettingTestTable.h"
#include "table/betting/XocDiaPlayer.h"

namespace {

using namespace table_test;
using table::betting::BetSeatRules;
using table::betting::BetSeats;
using table::betting::PeopleLabel;
using table::betting::XocDiaPlayer;
using ui::Localization;

constexpr engine::Vec3 kPayLabelLaidOut{0, 12, 0};  // where the seat template puts the pay label

// A betting seat template: the seat class with every base part, its two blocks, a pay effect whose first
// child is its label, and a tappable avatar inside the avatar block.
std::unique_ptr<engine::Node> MakeBettingSeat(const std::string& name) {
    auto seat = std::make_unique<engine::Node>(name);
    seat->AddComponent<XocDiaPlayer>();
    AddBaseSeatParts(*seat);
    engine::Node& infos = *seat->Find("InfosArea");
    engine::Node& ava = infos.CreateChild("ScaleAva");
    engine::Node& face = ava.CreateChild("AvatarTap");
    face.size = {90, 90};
    face.AddComponent<ui::Button>();
    infos.CreateChild("ScaleTT");
    seat->Find("hieuUngTraTien")->CreateChild("PanelValue").localPosition = kPayLabelLaidOut;
    return seat;
}

// The test betting table with the seat handling of one table's rules forwarded from its handlers.
class SeatTestTable : public betting_test::BettingTestTable {
  public:
    std::unique_ptr<BetSeats> seats;
    int32_t IdCai = -1;
    int betControlsOff = 0;
    int ownStandUpSteps = 0;

    void Seat(BetSeatRules rules, const table::betting::BetSeatParts& parts) {
        if (rules.bankerButton) rules.bankerId = [this] { return IdCai; };
        rules.betControlsOff = [this] { ++betControlsOff; };
        rules.onOwnStandUp = [this] { ++ownStandUpSteps; };
        seats = std::make_unique<BetSeats>(*this, std::move(rules));
        seats->Bind(parts);
    }
    void EventJoinTable(const linklib::EventData& e) override { seats->EventJoinTable(e.parameters); }
    void EventExitTable(const linklib::EventData& e) override { seats->EventExitTable(e.parameters); }
    void EventStandUp(const linklib::EventData& e) override { seats->EventStandUp(e.parameters); }
};

class BetSeatsDispatchTest : public TableFixture {
  protected:
    static constexpr int32_t kOther = 7;
    static constexpr int32_t kStranger = 99;  // in the table without a seat
    SeatTestTable* bet = nullptr;
    table::betting::BetSeatParts parts;
    engine::Node* people = nullptr;  // the head-count icon
    std::vector<std::string> logLines;
    int sink = 0;

    void SetUp() override {
        TableFixture::SetUp();
        core::SetupByGameId::SetTemplateLoader(MakeBettingSeat);
        sink = engine::log::AddSink([this](engine::log::Level, std::string_view line) {
            // The table's own checks, and the dispatch's of the keys it reads before the table.
            if (line.find("betting:") != std::string_view::npos ||
                line.find("dispatch:") != std::string_view::npos)
                logLines.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::log::RemoveSink(sink);
        TableFixture::TearDown();
    }

    // A new table of `rules` is current; its seats come from the betting seat template.
    void MakeTable(BetSeatRules rules, EnumGameId game = EnumGameId::GXocDia) {
        engine::Node& boardNode = table->node().Parent()->CreateChild("BetBoard");
        boardNode.CreateChild("ListPlayerArea");
        bet = &boardNode.AddComponent<SeatTestTable>();
        bet->GameId = game;
        auto button = [&](const char* name) {
            engine::Node& n = boardNode.CreateChild(name);
            n.AddComponent<ui::Button>();
            return &n;
        };
        parts = {.people = &boardNode.CreateChild("lblTongSoNguoiChoi").AddComponent<ui::Label>(),
                 .sitDown = button("btnNgoiXuong"),
                 .invite = button("btnMoiChoi"),
                 .playersList = button("btnXemDsNcTrongBan"),
                 .banker = button("btnDKLamCai")};
        people = &boardNode.CreateChild("goTongSoNguoi");
        people->localPosition = {300, -300, 0};
        bet->Seat(std::move(rules), parts);
        bet->Describe(betting_test::ByteDoors());
        bet->flows->SetNoSeatNode(people);
        table->node().SetActive(false);
        table = bet;
        screen.board = bet;
        core::SaveData::GameIDCurrent = game;
        Step();
    }
    // The table of `rules` joined with the own player on server seat 0 and another player on seat 1.
    void Seated(BetSeatRules rules, EnumGameId game = EnumGameId::GXocDia, int32_t seats = 9) {
        MakeTable(std::move(rules), game);
        Join(game, seats, {{kMe, "Me", 0}, {kOther, "B", 1}});
        logLines.clear();
    }
    BetSeats& Seats() { return *bet->seats; }
    std::string Label() { return parts.people->Text(); }

    // Event 9 of a player on `serverSeat` with `count` people, the count under `countKey`.
    void Arrive(int32_t uid, int32_t serverSeat, int32_t count, State state = State::NgoiCho,
                uint8_t countKey = 9) {
        Dispatch(9, {{countKey, count},
                     {1, uid},
                     {2, std::string("P") + std::to_string(uid)},
                     {3, int64_t{800}},
                     {4, serverSeat},
                     {5, static_cast<uint8_t>(state)},
                     {6, std::string("3")},
                     {7, int32_t{1}}});
    }
    void Leave(int32_t uid, int32_t count) { Dispatch(28, {{1, uid}, {2, count}}); }
    void StandUp(int32_t uid, int32_t count) { Dispatch(37, {{1, uid}, {2, count}}); }
    XocDiaPlayer& BetSeat(size_t client) { return *dynamic_cast<XocDiaPlayer*>(&Seat(client)); }
    std::vector<int32_t> SeatIds() {
        std::vector<int32_t> ids;
        for (auto* seat : table->Seats()) ids.push_back(seat->Uid);
        return ids;
    }
    void Click(engine::Node* node) { node->GetComponent<ui::Button>()->onClick.Invoke(); }
};

TEST_F(BetSeatsDispatchTest, TheOwnSeatIsFullSizeOtherSeatsSmallerAndThePayLabelLowerOnXocDiaAndBauCuaSides) {
    struct Case {
        EnumGameId game;
        engine::Vec3 otherOnOwnPlace;
        bool lowersSideLabel;
    };
    const Case cases[] = {{EnumGameId::GXocDia, {0, -260, 0}, true},
                          {EnumGameId::GKenXocDia, {0, -260, 0}, true},
                          {EnumGameId::GBauCua, {-345, -280, 0}, true},
                          {EnumGameId::GBaccarat, {0, -260, 0}, false},
                          {EnumGameId::GLongHo, {0, -260, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(core::EnumGameIdName(c.game));
        core::InfoMain::ViTriServer = 0;
        // The own player watches: others hold client seats 0 to 3, then the own player and one more arrive.
        MakeTable(table::betting::XocDiaSeatRules(), c.game);
        Join(c.game, 6, {{1, "A", 0}, {2, "B", 1}, {3, "C", 2}, {4, "D", 3}});
        Arrive(kMe, 0, 5);
        Arrive(kOther, 0, 6);
        ASSERT_EQ(SeatIds(), (std::vector<int32_t>{1, 2, 3, 4, kMe, kOther}));
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            XocDiaPlayer& seat = BetSeat(i);
            const bool own = i == 4;
            EXPECT_EQ(seat.ScaleAva->localScale, own ? engine::Vec3::One() : XocDiaPlayer::kOtherScaleAva);
            EXPECT_EQ(seat.ScaleTT->localScale, own ? engine::Vec3::One() : XocDiaPlayer::kOtherScaleTT);
            const engine::Vec3 at = own ? engine::Vec3{} : engine::Vec3{0, 7.6f, 0};
            EXPECT_EQ(seat.ScaleAva->localPosition, at);
            EXPECT_EQ(seat.ScaleTT->localPosition, at);
            // The win light frames the avatar as it is drawn, clear of the gold under a smaller one.
            EXPECT_EQ(seat.winLight->localScale, seat.ScaleAva->localScale);
            EXPECT_EQ(seat.winLight->localPosition, at);
            EXPECT_EQ(seat.hieuUngTraTien->localPosition, (engine::Vec3{0, -65, 0}));
            const bool lower = c.lowersSideLabel && (i == 4 || i == 5);
            const engine::Vec3 label = lower ? engine::Vec3{0, -95, 0} : kPayLabelLaidOut;
            EXPECT_EQ(seat.hieuUngTraTien->Child(0)->localPosition, label);
            EXPECT_FALSE(Shown(seat.winLight));
            EXPECT_FALSE(Shown(seat.iconOwner));
        }
        EXPECT_EQ(Seat(0).node().localPosition, c.otherOnOwnPlace);
        EXPECT_EQ(Seat(1).node().localPosition, core::SetupByGameId::SeatLayout(c.game, 1)->player);
    }
    // The own player on client seat 0 stays where the layout put the seat, at full size.
    Seated(table::betting::XocDiaSeatRules());
    EXPECT_EQ(Seat(0).node().localPosition, core::SetupByGameId::SeatLayout(EnumGameId::GXocDia, 0)->player);
    EXPECT_EQ(BetSeat(0).ScaleAva->localScale, engine::Vec3::One());
}

TEST_F(BetSeatsDispatchTest, AnotherPlayersBlocksAtZeroDepthScaleAreDrawnAndTouchedByTheirWidthAndHeight) {
    Seated(table::betting::XocDiaSeatRules());
    engine::Node* face = BetSeat(1).ScaleAva->Find("AvatarTap");
    ASSERT_EQ(BetSeat(1).ScaleAva->localScale.z, 0);
    EXPECT_FLOAT_EQ(face->WorldScale().x, 0.72f);
    EXPECT_FLOAT_EQ(face->WorldScale().y, 0.72f);
    const engine::Vec3 centre = face->WorldPosition();
    auto& input = ui::InputSystem::For(engine);
    EXPECT_EQ(input.HitTest({centre.x + 30, centre.y - 30}), face);  // inside 0.72 of 90 around the centre
    EXPECT_NE(input.HitTest({centre.x + 40, centre.y}), face);       // outside it
}

TEST_F(BetSeatsDispatchTest, AnArrivalTakesTheFirstEmptySeatAndNobodysSeatWhenAllAreTaken) {
    Seated(table::betting::XocDiaSeatRules(), EnumGameId::GXocDia, 5);
    Arrive(8, 4, 3);  // server seat 4; the first empty seat is 2
    EXPECT_EQ(SeatIds(), (std::vector<int32_t>{kMe, kOther, 8, -1, -1}));
    EXPECT_EQ(Seat(2).TenHienThi, "P8");
    EXPECT_EQ(Seat(2).Gold, 800);
    EXPECT_EQ(Label(), "0");
    // A watcher: listed, counted, but the seat he came to stays empty and offers itself.
    Arrive(kStranger, 3, 4, State::DungXem);
    EXPECT_EQ(SeatIds(), (std::vector<int32_t>{kMe, kOther, 8, -1, -1}));
    EXPECT_TRUE(Shown(Seat(3).goNgoiXuong));
    EXPECT_EQ(bet->ListPlayerIds.back(), kStranger);
    EXPECT_EQ(Label(), "1");

    Arrive(9, 0, 5);
    Arrive(10, 0, 6);
    ASSERT_EQ(SeatIds(), (std::vector<int32_t>{kMe, kOther, 8, 9, 10}));
    Arrive(11, 4, 7);  // every seat taken: nobody gives his seat up
    EXPECT_EQ(SeatIds(), (std::vector<int32_t>{kMe, kOther, 8, 9, 10}));
    EXPECT_EQ(Seat(4).TenHienThi, "P10");
    EXPECT_EQ(Label(), "2");
    EXPECT_EQ(bet->ListPlayerIds.back(), 11);
    // His chips fly from the head-count icon, the seated players' from their seats.
    EXPECT_EQ(bet->flows->PlayerPoint(11), people->WorldPosition());
    EXPECT_EQ(bet->flows->PlayerPoint(10), Seat(4).node().WorldPosition());
    EXPECT_EQ(Seats().TimViTriNgoiTrongBan(), (std::vector<int32_t>{kMe, kOther, 8, 9, 10}));
    EXPECT_EQ(Seats().TimViTriClient(2), -1);
}

TEST_F(BetSeatsDispatchTest, TheSitInviteAndBankerButtonsFollowTheCountTheOwnStateAndTheBanker) {
    Seated(table::betting::XocDiaSeatRules());
    struct Case {
        int32_t count;
        State own;
        int32_t idCai;
        bool sitDown, invite, banker;
    };
    const Case cases[] = {
        {29, State::NgoiCho, -1, false, true, true},     {29, State::DungXem, -1, true, false, false},
        {30, State::NgoiCho, -1, false, false, true},    {30, State::DungXem, -1, false, false, false},
        {2, State::DangChoi, 0, false, true, true},      {1, State::NgoiCho, -1, false, true, false},
        {2, State::NgoiCho, kOther, false, true, false}, {2, State::SanSang, -1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " people, own state " << static_cast<int>(c.own)
                                        << ", banker " << c.idCai);
        core::InfoMain::trangThaiNguoiChoi = c.own;
        bet->IdCai = c.idCai;
        for (auto* node : {parts.sitDown, parts.invite, parts.banker}) node->SetActive(!c.sitDown);
        Leave(kStranger, c.count);  // somebody without a seat left
        EXPECT_EQ(Shown(parts.sitDown), c.sitDown);
        EXPECT_EQ(Shown(parts.invite), c.invite);
        EXPECT_EQ(Shown(parts.banker), c.banker);
    }
    // A table without a player banker leaves its banker button alone.
    Seated(table::betting::BaccaratSeatRules(), EnumGameId::GBaccarat);
    parts.banker->SetActive(false);
    Arrive(8, 0, 5);
    EXPECT_FALSE(Shown(parts.banker));
}

TEST_F(BetSeatsDispatchTest, ThirtyPeopleTakeTheSitAndInviteButtonsAwayOnEveryEventThatCountsThem) {
    enum class Event { Arrival, Departure, StandUp };
    struct Case {
        Event event;
        int32_t count;
        State own;
        bool sitDown, invite;
    };
    const Case cases[] = {
        {Event::Arrival, 29, State::NgoiCho, false, true},
        {Event::Arrival, 30, State::NgoiCho, false, false},
        {Event::Arrival, 29, State::DungXem, true, false},
        {Event::Arrival, 30, State::DungXem, false, false},
        {Event::Departure, 29, State::NgoiCho, false, true},
        {Event::Departure, 30, State::NgoiCho, false, false},
        {Event::Departure, 29, State::DungXem, true, false},
        {Event::Departure, 30, State::DungXem, false, false},
        {Event::StandUp, 29, State::NgoiCho, false, true},
        {Event::StandUp, 30, State::NgoiCho, false, false},
        {Event::StandUp, 29, State::DungXem, true, false},
        {Event::StandUp, 30, State::DungXem, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << static_cast<int>(c.event) << ", " << c.count
                                        << " people, own state " << static_cast<int>(c.own));
        Seated(table::betting::XocDiaSeatRules());
        core::InfoMain::trangThaiNguoiChoi = c.own;
        // Both buttons start in the state the event must change.
        parts.sitDown->SetActive(!c.sitDown);
        parts.invite->SetActive(!c.invite);
        switch (c.event) {
            case Event::Arrival:
                Arrive(8, 2, c.count);
                break;
            case Event::Departure:
                Leave(kOther, c.count);
                break;
            case Event::StandUp:
                StandUp(kOther, c.count);
                break;
        }
        EXPECT_EQ(Shown(parts.sitDown), c.sitDown);
        EXPECT_EQ(Shown(parts.invite), c.invite);
    }
}

TEST_F(BetSeatsDispatchTest, EachTablesLabelCountsThePeopleWithoutASeatItsOwnWay) {
    // Over MaxPlayer on the board's arrival, whose count travels under 23; N - 9 on its departures.
    Seated(table::betting::BauCuaBoardSeatRules(), EnumGameId::GBauCua);
    Arrive(8, 0, 12, State::NgoiCho, 23);
    EXPECT_EQ(Label(), "3");
    Arrive(9, 0, 9, State::NgoiCho, 23);
    EXPECT_EQ(Label(), "0");
    Leave(9, 11);  // a seated player: the board writes its label at every event
    EXPECT_EQ(Label(), "2");
    Seated(table::betting::BauCuaBoardSeatRules(), EnumGameId::GBauCua, 7);
    Arrive(8, 0, 12, State::NgoiCho, 23);
    EXPECT_EQ(Label(), "5");
    Leave(8, 12);  // N - 9 whatever MaxPlayer is
    EXPECT_EQ(Label(), "3");

    // The counting label of Baccarat and the quick tables: empty when everybody has a seat.
    Seated(table::betting::BaccaratSeatRules(), EnumGameId::GBaccarat);
    Arrive(8, 0, 5);
    Arrive(9, 0, 5);
    Arrive(10, 0, 5);
    ASSERT_EQ(Seats().OccupiedSeats(), 5);
    Seats().UpdatePlayerSameTable(5);
    EXPECT_EQ(Label(), "");
    Leave(9, 7);
    Leave(10, 7);
    ASSERT_EQ(Seats().OccupiedSeats(), 3);
    EXPECT_EQ(Label(), "") << "a seated player's departure does not rewrite it";
    Seats().UpdatePlayerSameTable(5);
    EXPECT_EQ(Label(), "2");
    StandUp(kStranger, 4);
    EXPECT_EQ(Label(), "1");

    // The variant table: nine seats assumed.
    Seated(table::betting::KenXocDiaSeatRules(), EnumGameId::GKenXocDia, 12);
    Arrive(8, 0, 9);
    EXPECT_EQ(Label(), "0");
    Arrive(9, 0, 10);
    EXPECT_EQ(Label(), "1");
    StandUp(9, 10);
    EXPECT_EQ(Label(), "1");

    // Xoc Dia: stored from the arrival, "0" when everybody has a seat.
    Seated(table::betting::XocDiaSeatRules());
    Arrive(8, 0, 4);
    EXPECT_EQ(Seats().SoNguoiChoiTrongBan, 4);
    EXPECT_EQ(Label(), "1");
    Seats().UpdatePlayerSameTable();
    EXPECT_EQ(Label(), "1");
    Leave(kStranger, 3);
    EXPECT_EQ(Label(), "0");
}

TEST_F(BetSeatsDispatchTest, AFreedSeatInvitesOnceWhileTheOwnPlayerSitsAndOffersItselfToAWatcher) {
    Seated(table::betting::XocDiaSeatRules());
    Arrive(8, 0, 4);
    Arrive(9, 0, 5);
    for (size_t i = 4; i < 9; ++i) Seat(i).SetStatusPlayer(State::TrongKhong);
    core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    Leave(8, 4);
    EXPECT_EQ(Seat(2).Uid, -1);
    EXPECT_TRUE(Shown(Seat(2).goMoiChoi));
    EXPECT_EQ(bet->ListPlayerIds, (std::vector<int32_t>{kMe, kOther, 9}));
    StandUp(9, 4);
    EXPECT_EQ(Seat(3).Uid, -1);
    EXPECT_FALSE(Shown(Seat(3).goMoiChoi));
    EXPECT_FALSE(Shown(Seat(3).goNgoiXuong));
    EXPECT_EQ(bet->ListPlayerIds, (std::vector<int32_t>{kMe, kOther}));

    core::InfoMain::trangThaiNguoiChoi = State::DungXem;
    Leave(kOther, 3);
    EXPECT_TRUE(Shown(Seat(1).goNgoiXuong));

    // The board never invites on a seat: plain while the own player sits, and its invite button shows.
    Seated(table::betting::BauCuaBoardSeatRules(), EnumGameId::GBauCua);
    core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    for (size_t i = 2; i < 9; ++i) Seat(i).SetStatusPlayer(State::TrongKhong);
    Seat(1).winLight->SetActive(true);
    Leave(kOther, 2);
    EXPECT_FALSE(Shown(Seat(1).goMoiChoi));
    EXPECT_FALSE(Shown(Seat(1).goNgoiXuong));
    EXPECT_TRUE(Shown(Seat(1).winLight)) << "the board keeps a departed player's win light";
    EXPECT_TRUE(Shown(parts.invite));
    EXPECT_FALSE(Shown(parts.sitDown));
}

TEST_F(BetSeatsDispatchTest, TheOwnDepartureLeavesTheTableAndTheBankersKeepsTheBanker) {
    Seated(table::betting::XocDiaSeatRules());
    bet->IdCai = kOther;
    Leave(kOther, 1);
    EXPECT_EQ(bet->IdCai, kOther);
    EXPECT_EQ(Seat(1).Uid, -1);
    EXPECT_TRUE(bet->node().ActiveSelf());
    EXPECT_TRUE(screen.calls.empty());

    Leave(kMe, 0);
    EXPECT_TRUE(core::SaveData::GetInstance().ThoatBan);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Exit"}));
    EXPECT_FALSE(bet->node().ActiveSelf());
}

// A server that leaves the count out of the own departure still takes the player off the table.
TEST_F(BetSeatsDispatchTest, TheOwnDepartureWithoutTheCountStillLeavesTheTable) {
    Seated(table::betting::XocDiaSeatRules());
    parts.people->SetText("label");
    Dispatch(28, {{1, kMe}});
    EXPECT_TRUE(core::SaveData::GetInstance().ThoatBan);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Exit"}));
    EXPECT_FALSE(bet->node().ActiveSelf());
    EXPECT_EQ(Label(), "label");
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(BetSeatsDispatchTest, TheOwnStandUpParksTheSeatTellsWhyAndTurnsTheBetControlsOff) {
    struct Case {
        BetSeatRules rules;
        EnumGameId game;
        bool leaveRegistered;
        engine::Vec3 park;
        bool seatPlain;  // the freed own seat shows neither sign
    };
    const Case cases[] = {
        {table::betting::XocDiaSeatRules(), EnumGameId::GXocDia, true, {-250, -260, 0}, false},
        {table::betting::BaccaratSeatRules(), EnumGameId::GBaccarat, false, {-250, -260, 0}, false},
        {table::betting::BauCuaBoardSeatRules(), EnumGameId::GBauCua, true, {-250, -260, 0}, true},
        {table::betting::QuickTableSeatRules("BauCua", "numberPlaying=", EnumGameId::GBauCua),
         EnumGameId::GBauCua,
         false,
         {-350, -265, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules.name);
        Seated(c.rules, c.game);
        core::InfoMain::DaTungNgoi = false;  // as if the join had not listed the own player
        ASSERT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);
        for (size_t i = 2; i < 9; ++i) Seat(i).SetStatusPlayer(State::TrongKhong);
        Seat(0).node().localPosition = {5, 5, 0};  // where the round put the own seat
        background->ShowLeaveButtons(c.leaveRegistered);
        const size_t banners = screen.banners.size();
        parts.banker->SetActive(true);

        StandUp(kMe, 2);
        EXPECT_EQ(Seat(0).Uid, -1);
        EXPECT_EQ(Seat(0).node().localPosition, c.park);
        EXPECT_EQ(!Shown(Seat(0).goMoiChoi) && !Shown(Seat(0).goNgoiXuong), c.seatPlain);
        ASSERT_EQ(screen.banners.size(), banners + 1);
        EXPECT_EQ(screen.banners.back(), Localization::Get("bandahettienchoi"));
        EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
        EXPECT_TRUE(core::InfoMain::DaTungNgoi);
        EXPECT_TRUE(Shown(parts.sitDown));
        EXPECT_FALSE(Shown(parts.invite));
        EXPECT_EQ(bet->betControlsOff, 1);
        EXPECT_EQ(bet->ownStandUpSteps, 1);
        EXPECT_EQ(bet->ListPlayerIds, (std::vector<int32_t>{kOther}));
        EXPECT_EQ(Shown(parts.banker), !c.rules.bankerButton);
        EXPECT_FALSE(Shown(background->btnHuyDKThoat));
        EXPECT_TRUE(Shown(background->btnThoatNgay));
    }
    // Another player's stand-up is no own stand-up.
    StandUp(kOther, 1);
    EXPECT_EQ(bet->betControlsOff, 1);
    EXPECT_EQ(Seat(1).Uid, -1);
}

TEST_F(BetSeatsDispatchTest, TheSeatButtonsAskToSitDownForThePlayersListAndOpenTheInvitation) {
    Seated(table::betting::XocDiaSeatRules());
    Arrive(8, 0, 3);
    Seat(1).SetStatusPlayer(State::TrongKhong);  // a gap: the list is the occupied seats in seat order
    Arrive(9, 0, 4);

    Click(parts.sitDown);
    const auto sit = Sent(41);
    ASSERT_EQ(sit.size(), 1u);
    EXPECT_EQ(sit[0].parameters.Size(), 3u);
    EXPECT_EQ(sit[0].parameters.TryGet<int32_t>(1), 0);
    EXPECT_EQ(sit[0].parameters.TryGet<int64_t>(3), 0);

    Click(parts.playersList);
    const auto list = Sent(99);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].parameters.Size(), 2u);
    EXPECT_EQ(list[0].parameters.TryGet<std::vector<int32_t>>(1), (std::vector<int32_t>{kMe, 9, 8}));
    net::ReciveFromServer::parse(Response(99, 0,
                                          {{1, std::vector<int32_t>{kMe, 9, 8}},
                                           {2, std::vector<std::string>{"1", "2", "3"}},
                                           {3, std::vector<std::string>{"Me", "P9", "P8"}},
                                           {4, std::vector<int32_t>{1, 2, 3}}}));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"SetPlayersInBoard"}));

    Click(parts.invite);
    EXPECT_EQ(screen.calls.back(), "ActiveInvite true");
}

TEST_F(BetSeatsDispatchTest, AMessageWithAMissingOrWrongKeyIsDroppedWholeWithOneLogLine) {
    Seated(table::betting::XocDiaSeatRules(), EnumGameId::GXocDia, 3);
    parts.people->SetText("label");
    const Params arrival{{9, int32_t{3}}, {1, int32_t{8}}, {2, std::string("P8")}, {3, int64_t{800}},
                         {4, int32_t{2}}, {5, uint8_t{1}}, {6, std::string("3")},  {7, int32_t{1}}};
    struct Case {
        int32_t code;
        Params p;
    };
    std::vector<Case> cases;
    for (uint8_t key : {9, 1, 2, 3, 4, 5, 6, 7}) {
        Params missing = arrival;
        missing.Erase(key);
        cases.push_back({9, missing});
    }
    Params wrongGold = arrival;
    wrongGold.Set(3, std::string("800"));
    cases.push_back({9, wrongGold});
    Params badState = arrival;
    badState.Set(5, uint8_t{6});
    cases.push_back({9, badState});
    Params nobody = arrival;
    nobody.Set(1, int32_t{-1});
    cases.push_back({9, nobody});
    cases.push_back({28, {{1, kOther}}});
    cases.push_back({28, {{1, std::string("7")}, {2, int32_t{1}}}});
    cases.push_back({37, {{2, int32_t{1}}}});
    cases.push_back({37, {{1, kOther}, {2, std::string("1")}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.code << " with " << c.p.Size() << " keys");
        Dispatch(c.code, c.p);
        EXPECT_EQ(SeatIds(), (std::vector<int32_t>{kMe, kOther, -1}));
        EXPECT_EQ(bet->ListPlayerIds, (std::vector<int32_t>{kMe, kOther}));
        EXPECT_EQ(Label(), "label");
    }
    EXPECT_EQ(logLines.size(), cases.size());
    // An id nobody sits as, -1 included, empties no seat and counts as a person without one.
    Leave(-1, 4);
    EXPECT_EQ(Label(), "2");
    StandUp(kStranger, 3);
    EXPECT_EQ(Label(), "1");
    EXPECT_EQ(SeatIds(), (std::vector<int32_t>{kMe, kOther, -1}));

    // The board's arrival without its count under 23 reads it from 9, logged; without either it is dropped.
    Seated(table::betting::BauCuaBoardSeatRules(), EnumGameId::GBauCua, 3);
    logLines.clear();
    Arrive(8, 2, 3, State::NgoiCho, 40);
    EXPECT_EQ(SeatIds(), (std::vector<int32_t>{kMe, kOther, -1}));
    EXPECT_EQ(logLines.size(), 1u);
    Leave(-1, 2);
    StandUp(-1, 2);
    StandUp(kStranger, 2);
    EXPECT_EQ(SeatIds(), (std::vector<int32_t>{kMe, kOther, -1}));
    EXPECT_EQ(bet->ListPlayerIds, (std::vector<int32_t>{kMe, kOther}));
    logLines.clear();
    Arrive(8, 2, 3);
    EXPECT_EQ(SeatIds(), (std::vector<int32_t>{kMe, kOther, 8}));
    EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace

namespace {

using table_test::TableFixture;

class BettingSeatTemplateTest : public TableFixture {};

TEST_F(BettingSeatTemplateTest, EveryBettingGamesSeatIsTheBettingSeatWithItsBlocks) {
    XocDiaPlayer::Register();
    core::SetupByGameId::SetTemplateLoader(nullptr);  // the templates of the asset folder
    using G = core::EnumGameId;
    for (G game : {G::GXocDia, G::GBauCua, G::GTaiXiu, G::GKenXocDia, G::GBaccarat, G::GABCD, G::GCaoThap,
                   G::GLongHo, G::GDoDen}) {
        SCOPED_TRACE(core::EnumGameIdName(game));
        const engine::Node* seat = core::SetupByGameId::goPlayer(game);
        ASSERT_NE(seat, nullptr);
        EXPECT_NE(seat->GetComponent<XocDiaPlayer>(), nullptr);
    }
    engine::Node& holder = Top("Seats");
    auto* seat = core::Tool::Clone(*core::SetupByGameId::goPlayer(G::GXocDia), holder, {}, {});
    ASSERT_NE(seat, nullptr);
    Step();
    auto* made = seat->GetComponent<XocDiaPlayer>();
    ASSERT_NE(made, nullptr);
    XocDiaPlayer& player = *made;
    player.SetPositionPlayerByGameId(G::GXocDia, 5);
    core::SaveData::GameIDCurrent = G::GXocDia;
    player.SetDataPlayer(kMe + 1, "B", 100, 10, State::NgoiCho, "1", 0);
    ASSERT_NE(player.ScaleAva, nullptr);
    ASSERT_NE(player.ScaleTT, nullptr);
    EXPECT_EQ(player.ScaleAva->localScale, XocDiaPlayer::kOtherScaleAva);
    ASSERT_NE(player.hieuUngTraTien, nullptr);
    EXPECT_EQ(player.hieuUngTraTien->Child(0)->localPosition, XocDiaPlayer::kPayEffectSideLabel);
}

// The win light frames the picture: the winner's name and gold stay readable through the result.
TEST_F(BettingSeatTemplateTest, TheWinLightLeavesTheNameAndTheGoldInSight) {
    XocDiaPlayer::Register();
    core::SetupByGameId::SetTemplateLoader(nullptr);
    using G = core::EnumGameId;
    core::SaveData::GameIDCurrent = G::GBaccarat;
    auto* seat = core::Tool::Clone(*core::SetupByGameId::goPlayer(G::GBaccarat), Top("Seats"), {}, {});
    ASSERT_NE(seat, nullptr);
    Step();
    XocDiaPlayer& player = *seat->GetComponent<XocDiaPlayer>();
    player.SetPositionPlayerByGameId(G::GBaccarat, 0);
    player.SetDataPlayer(core::InfoMain::Uid, "Winner", 1004000, 10, State::NgoiCho, "1", 0);
    player.setWinLight();
    Step();
    ASSERT_TRUE(player.winLight->ActiveInHierarchy());
    for (const char* part : {"lblName", "lblBalance"}) {
        const engine::Node* words = seat->FindDeep(part);
        ASSERT_NE(words, nullptr) << part;
        // Only the seat's own parts count: the test's scene has its own pictures around.
        std::vector<std::string> over;
        for (const engine::Node* n : ui::NodesCovering(engine, *words))
            if (n->IsChildOf(*seat)) over.push_back(n->Name());
        EXPECT_EQ(over, std::vector<std::string>{}) << part;
    }
}

}  // namespace
