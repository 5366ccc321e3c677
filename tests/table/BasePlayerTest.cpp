// The base seat: placing, the look of each state, the chat bubble and emoticons, the gold count, the
// marks, the tap lock, the server seat of a client seat, and the avatar rule.
#include <gtest/gtest.h>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/avatar/AvatarImage.h"
#include "core/setup/SetupByGameId.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Texture.h"
#include "support/EngineFixture.h"
#include "table/BaseTable.h"
#include "table/TableTemplates.h"

namespace {

using core::EnumGameId;
using State = core::TrangThaiNguoiChoi;
using table::BasePlayer;

// Tests one seat placed under a nine-seat table, mostly by filling it with a player, changing its
// state and reading which of its nodes are shown. Timed effects are tested by running the clock to
// just before and just after their end, which pins the duration without depending on an exact
// frame. The seat also reads shared static values, namely the current game and the player's own
// id, seat and state. SetUp therefore gives these known values before each test, and a test that
// needs others sets them before it calls the seat.
class BasePlayerTest : public testing_support::EngineFixture {
  protected:
    table::BaseTable* table = nullptr;
    BasePlayer* seat = nullptr;
    void SetUp() override {
        engine::Node& board = Top("Board");
        table = &board.AddComponent<table::BaseTable>();
        table->MaxPlayer = 9;
        auto made = table_test::MakeSeatTemplate("Seat");
        // An odd place that no layout is expected to use, so a test can tell a ready mark that was
        // left alone from one that placing has moved.
        made->Find("iconReady")->localPosition = {5, 6, 0};
        // The pointer is taken before the node is handed over. Moving the owner does not move the
        // seat itself, so the pointer stays good for as long as the board keeps the node.
        seat = made->GetComponent<BasePlayer>();
        board.AddChild(std::move(made));
        core::InfoMain::Uid = 42;
        core::InfoMain::ViTriServer = 0;
        core::InfoMain::trangThaiNguoiChoi = State::DungXem;
        core::SaveData::GameIDCurrent = EnumGameId::GPoker;
    }
    // These are statics and outlive the fixture, so a seat number or state set by one test would
    // leak into the next test of the program. They go back before the base fixture takes the
    // engine down.
    void TearDown() override {
        core::InfoMain::ViTriServer = 0;
        core::InfoMain::trangThaiNguoiChoi = State::DungXem;
        EngineFixture::TearDown();
    }
    // A missing part reads as hidden, so only an expectation of true proves that it exists.
    static bool Shown(const engine::Node* n) { return n && n->ActiveSelf(); }
    static bool Shown(const engine::Component* c) { return c && c->node().ActiveSelf(); }
    // The seat gets player 7 with 5000 gold, avatar "3" and gift 4. The id differs from the own id
    // 42, so the seat holds somebody else.
    void Fill(State state = State::NgoiCho, const std::string& name = "Ann") {
        seat->SetDataPlayer(7, name, 5000, 100, state, "3", 4);
    }
};

TEST_F(BasePlayerTest, EachStateShowsItsButtonsAndEmptiesTheSeatWhenItHoldsNobody) {
    struct Case {
        State state;
        bool empties, sitDown, invite, infos, avatar;
    };
    // Three states empty the seat, yet each looks different: DungXem offers the sit-down button
    // and keeps the avatar, MoiChoi offers the invitation, and TrongKhong shows nothing. The other
    // three keep the player and show his details.
    const Case cases[] = {
        {State::DungXem, true, true, false, false, true},
        {State::NgoiCho, false, false, false, true, true},
        {State::DangChoi, false, false, false, true, true},
        {State::MoiChoi, true, false, true, false, false},
        {State::SanSang, false, false, false, true, true},
        {State::TrongKhong, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Each round starts from an occupied seat with its avatar and owner mark on. What is
        // hidden afterwards was hidden by the state under test and not by the round before.
        Fill(State::NgoiCho);
        seat->Avatar->node().SetActive(true);
        seat->SetOwner(true);
        seat->SetStatusPlayer(c.state);
        EXPECT_EQ(seat->trangThaiNguoiChoi, c.state);
        EXPECT_EQ(seat->Uid, c.empties ? -1 : 7);
        EXPECT_EQ(Shown(seat->goNgoiXuong), c.sitDown);
        EXPECT_EQ(Shown(seat->goMoiChoi), c.invite);
        EXPECT_EQ(Shown(seat->InfosArea), c.infos);
        EXPECT_EQ(Shown(seat->Avatar), c.avatar);
        // The owner mark goes with the player: the states that reset Uid to -1 also take it away,
        // and the others must leave it on.
        EXPECT_EQ(Shown(seat->iconOwner), !c.empties);
        EXPECT_FALSE(Shown(seat->FillTimer));
    }
    // A state byte this client does not know only does the common part.
    Fill(State::NgoiCho);
    seat->SetStatusPlayer(static_cast<State>(9));
    EXPECT_EQ(seat->Uid, 7);
    EXPECT_TRUE(Shown(seat->InfosArea));
}

TEST_F(BasePlayerTest, FillingShowsTheReadyMarkTheNameCutAndTheGift) {
    // The name has 17 letters. The label keeps the first 12 and adds "..", while TenHienThi keeps
    // the whole name for other uses.
    Fill(State::SanSang, "Abcdefghijklmnopq");
    EXPECT_TRUE(seat->Ready);
    EXPECT_TRUE(Shown(seat->iconReady));
    EXPECT_EQ(seat->lblName->Text(), "Abcdefghijkl..");
    EXPECT_EQ(seat->TenHienThi, "Abcdefghijklmnopq");
    EXPECT_EQ(seat->VatPham->SpriteName(), "LevelTB4");
    EXPECT_EQ(seat->lblBalance->Text(), "5,000");
    // Filling the same seat again with a waiting player must take the ready mark away, since seats
    // are reused without being rebuilt.
    Fill(State::NgoiCho);
    EXPECT_FALSE(seat->Ready);
    EXPECT_FALSE(Shown(seat->iconReady));
}

TEST_F(BasePlayerTest, TheGiftBadgeShowsOnlyAGiftOfAnOccupiedSeat) {
    // Gift 0 is no gift: its badge would read a count of nothing.
    struct Case {
        int32_t gift;
        State state;
        bool shown;
    };
    for (const Case c :
         {Case{4, State::NgoiCho, true}, Case{0, State::NgoiCho, false}, Case{-1, State::DangChoi, false},
          Case{4, State::TrongKhong, false}, Case{0, State::SanSang, false}}) {
        SCOPED_TRACE(testing::Message() << "gift " << c.gift << ", state " << static_cast<int>(c.state));
        seat->SetDataPlayer(7, "Ann", 5000, 100, c.state, "3", c.gift);
        EXPECT_EQ(Shown(seat->VatPham), c.shown);
        // The sprite follows the gift even while the badge is hidden, so gift -1 gives
        // "LevelTB-1". Only the visibility depends on the gift being above 0 and the seat being
        // occupied.
        EXPECT_EQ(seat->VatPham->SpriteName(), "LevelTB" + std::to_string(c.gift));
    }
    // A gift changed at the table: given, the badge shows; taken back to none, it goes.
    Fill(State::NgoiCho);
    seat->SetGift(0);
    EXPECT_FALSE(Shown(seat->VatPham));
    seat->SetGift(6);
    EXPECT_TRUE(Shown(seat->VatPham));
    // The seat emptied keeps its badge hidden, whatever gift it still records.
    seat->SetStatusPlayer(State::TrongKhong);
    EXPECT_FALSE(Shown(seat->VatPham));
    // SetGift has to look at the seat as well as the number: gift 6 showed the badge a moment ago,
    // but must not do so on an empty seat.
    seat->SetGift(6);
    EXPECT_FALSE(Shown(seat->VatPham));
}

TEST_F(BasePlayerTest, ShanKoeMeeGreysAWaitingPlayerAndPlayingTurnsHimWhite) {
    // The grey depends on the current game, which the seat reads while its state is being set. The
    // game must therefore be chosen before the seat is filled.
    core::SaveData::GameIDCurrent = EnumGameId::GShanKoeMee;
    Fill(State::NgoiCho);
    EXPECT_EQ(seat->Avatar->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    seat->SetStatusPlayer(State::DangChoi);
    EXPECT_EQ(seat->Avatar->GetColor(), (engine::Color{1, 1, 1, 1}));
    core::SaveData::GameIDCurrent = EnumGameId::GPoker;
    // The same waiting state in another game leaves the avatar white, so the grey belongs to the
    // pair of game and state.
    seat->SetStatusPlayer(State::NgoiCho);
    EXPECT_EQ(seat->Avatar->GetColor(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(BasePlayerTest, PlacingMovesTheReadyMarkOnlyWhereTheGameHasAGiftPlace) {
    // Without a gift place the mark must stay at the {5, 6, 0} given in SetUp; the seat itself
    // still moves to its place in the layout.
    seat->SetPositionPlayerByGameId(EnumGameId::GShanKoeMee, 1);  // no gift places in this game
    EXPECT_EQ(seat->iconReady->localPosition, (engine::Vec3{5, 6, 0}));
    EXPECT_EQ(seat->node().localPosition,
              *core::SetupByGameId::Position(core::SetupByGameId::listPositionPlayer(),
                                             EnumGameId::GShanKoeMee, 1));
    seat->SetPositionPlayerByGameId(EnumGameId::GPoker, 2);
    const auto gift =
        *core::SetupByGameId::Position(core::SetupByGameId::listPositionVatPham(), EnumGameId::GPoker, 2);
    // The ready mark and the gift badge share one place, the game's gift position for that client
    // seat.
    EXPECT_EQ(seat->iconReady->localPosition, gift);
    EXPECT_EQ(seat->VatPham->node().localPosition, gift);
    EXPECT_EQ(seat->ViTriClient, 2);
    EXPECT_EQ(seat->vitringoi, 2);
    // Placing also empties the seat, so a player has to be filled in after it and not before.
    EXPECT_EQ(seat->Uid, -1);
    EXPECT_EQ(seat->PanelChatIndex, core::SetupByGameId::listIndexChat().at(EnumGameId::GPoker)[2]);
    // The own state decides an empty seat's look: a watcher sees the sit-down button.
    EXPECT_TRUE(Shown(seat->goNgoiXuong));
    // The pay-money effect's side comes from where the seat stands.
    for (auto [x, offset] :
         {std::pair{-541.f, 35.f}, {-540.f, 35.f}, {-539.f, 0.f}, {539.f, 0.f}, {540.f, -35.f}})
        EXPECT_EQ(BasePlayer::PayMoneyOffset(x), offset) << x;
}

// Red/Black lays out six seats; the seventh and later of a larger table once stood at the table's centre,
// under the door of tens.
TEST_F(BasePlayerTest, AnEmptySeatItsGameHasNoPlaceForIsNotShownUntilSomeoneSitsOnIt) {
    struct Case {
        EnumGameId game;
        int seat;
        bool shown;
    };
    // Places count from 0, so six seats end at index 5, and 6 and 8 have none. Poker does have an
    // index 8. As it comes last, on a seat the case before has hidden, it also proves that placing
    // shows the seat again.
    for (const Case& c : {Case{EnumGameId::GDoDen, 5, true}, Case{EnumGameId::GDoDen, 6, false},
                          Case{EnumGameId::GDoDen, 8, false}, Case{EnumGameId::GPoker, 8, true}}) {
        SCOPED_TRACE(testing::Message() << core::EnumGameIdName(c.game) << " seat " << c.seat);
        seat->SetPositionPlayerByGameId(c.game, c.seat);
        EXPECT_EQ(seat->node().ActiveSelf(), c.shown);
    }
    Fill();
    EXPECT_TRUE(seat->node().ActiveSelf());
}

TEST_F(BasePlayerTest, TheBubbleShowsTextCutAndEmoticonsAnimateForTheirTime) {
    // Placing comes first because it chooses PanelChatIndex, the bubble that the rest of the test
    // looks at.
    seat->SetPositionPlayerByGameId(EnumGameId::GPoker, 0);
    Fill();
    const auto bubble = static_cast<size_t>(seat->PanelChatIndex);
    // The text has 34 characters; the bubble keeps the first 29 and adds "..".
    seat->OnChat("0123456789012345678901234567890123");
    EXPECT_TRUE(Shown(seat->PanelChat[bubble]));
    EXPECT_EQ(seat->lblChat[bubble]->PlainText(), "01234567890123456789012345678..");
    // Together with the 0.2 below this makes 6.1 seconds, so the bubble must close between 5.9 and
    // 6.1.
    Run(5.9);
    EXPECT_TRUE(Shown(seat->PanelChat[bubble]));
    Run(0.2);
    EXPECT_FALSE(Shown(seat->PanelChat[bubble]));

    // A code that names an animation replaces the text: the label is hidden and the sprite starts
    // at frame 0 of "khoc". It is gone again after 3.1 seconds.
    seat->OnChat(":VIP7:");
    EXPECT_TRUE(Shown(seat->chatdong));
    EXPECT_EQ(seat->chatdong->SpriteName(), "khoc0");
    EXPECT_FALSE(Shown(seat->lblChat[bubble]));
    Run(3.1);
    EXPECT_FALSE(Shown(seat->chatdong));
}

TEST_F(BasePlayerTest, VipCodesNameTheirAnimations) {
    // The whole text must match, with both colons, capital letters and nothing after it. Codes 1
    // and 24 name animations while 0 and 25 give an empty name, as does any of the misspelt forms
    // here.
    const std::pair<const char*, const char*> cases[] = {
        {":VIP1:", "aothuat"},
        {":VIP7:", "khoc"},
        {":VIP12:", "maulua"},
        {":VIP19:", "thaphuong"},
        {":VIP24:", "cuoihipmat"},
        {":VIP25:", ""},
        {":VIP0:", ""},
        {"VIP1", ""},
        {":vip1:", ""},
        {":VIP1: ", ""},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(BasePlayer::MapToVipEmo(code), name) << code;
}

TEST_F(BasePlayerTest, GoldCountsToItsNewValueOverASecond) {
    seat->SetDataPlayer(7, "Ann", 1'500'000, 100, State::NgoiCho, "", 0);
    seat->TweenGoldTo(0);
    EXPECT_EQ(seat->Gold, 1'500'000);  // the label counts, the gold stays
    Run(0.5);
    EXPECT_NE(seat->lblBalance->Text(), "1,500K");
    // With the half second above this makes 1.1 seconds, just past the end of the count, so the
    // label must have landed exactly on its target.
    Run(0.6);
    EXPECT_EQ(seat->lblBalance->Text(), "0");
    // SetGold changes the stored amount as well as the label, where TweenGoldTo above left Gold at
    // 1,500,000.
    seat->SetGold(2000);
    Run(1.1);
    EXPECT_EQ(seat->Gold, 2000);
    EXPECT_EQ(seat->lblBalance->Text(), "2,000");
}

TEST_F(BasePlayerTest, TheWinLightAndTheTurnRingComeAndGo) {
    Fill();
    seat->setWinLight();
    Run(3.9);
    EXPECT_TRUE(Shown(seat->winLight));
    seat->setWinLight();  // again: the light's four seconds start over
    // The first light would have ended at 4.0 seconds, only 0.1 into this run. Still being lit at
    // 7.8 proves that the second call dropped the old timer. It then ends 4 seconds after the
    // second call, so it is out at 4.1.
    Run(3.9);
    EXPECT_TRUE(Shown(seat->winLight));
    Run(0.2);
    EXPECT_FALSE(Shown(seat->winLight));
    seat->StartFillTimer(20, 5);
    EXPECT_TRUE(Shown(seat->FillTimer));
    seat->StopFillTimer();
    EXPECT_FALSE(Shown(seat->FillTimer));
}

TEST_F(BasePlayerTest, TheServerSeatOfAClientSeatUndoesTheTablesTurn) {
    struct Case {
        int seats, own, client, server;
    };
    // The server seat is the client seat plus the own seat, wrapped at the table's size: with 9
    // seats and own seat 3, client seat 6 gives 9, which wraps to 0, and client seat 8 gives 11,
    // which wraps to 2. At a table for two, client seat 2 is first read as 1, so own seat 1 gives
    // 2, which wraps to 0.
    const Case cases[] = {
        {9, 3, 0, 3}, {9, 3, 6, 0},  {9, 3, 8, 2}, {9, 0, 4, 4},  // the table's own turn undone
        {9, 9, 4, 4}, {9, 12, 7, 7},                              // own seat beyond the table: unchanged
        {2, 0, 2, 1}, {2, 1, 2, 0},  {2, 1, 0, 1},                // two seats: client seat 2 is seat 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " " + std::to_string(c.own) + " " + std::to_string(c.client));
        table->MaxPlayer = c.seats;
        core::InfoMain::ViTriServer = c.own;
        EXPECT_EQ(seat->SeverPosByClientPos(c.client), c.server);
        // and the table's turn takes it back (the two-seat alias aside)
        if (c.own < c.seats && !(c.seats == 2 && c.client == 2)) {
            // Checks the round trip: server seat 0 with own seat 3 of 9 comes back as client seat
            // 6. The alias can't make this trip, because client seats 1 and 2 share one server
            // seat and only one of them can come back.
            EXPECT_EQ(table->ToLocalSeatIndex(c.server), c.client);
        }
    }
    // With no seat occupied the result is still the inverse of the turn, not the client seat.
    table->MaxPlayer = 9;
    // No player has been filled in here. The sum is 6 + 5 = 11, which wraps to 2, so the result
    // rests on the table's size and the own seat alone.
    core::InfoMain::ViTriServer = 5;
    EXPECT_EQ(seat->SeverPosByClientPos(6), 2);
}

TEST_F(BasePlayerTest, AvatarTextNamesAPictureOnlyWhenItIsAWebAddressOrAShortNumber) {
    // Each text gives either a web address or a built-in picture, with the other left empty. An
    // address must begin with http or https, in any case, and comes back with scheme and host in
    // small letters; "http" further along does not count, and a user name in it is refused. A
    // number is kept up to three digits, so 999 names its own picture and 1000 falls back to 0, as
    // does everything else.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"https://cdn.example.org/a.png", "https://cdn.example.org/a.png", ""},
        {"HTTP://Example.org/a", "http://example.org/a", ""},
        {"0", "", "Avatar/ava0"},
        {"12", "", "Avatar/ava12"},
        {"999", "", "Avatar/ava999"},
        {"1000", "", "Avatar/ava0"},
        {"", "", "Avatar/ava0"},
        {"x7", "", "Avatar/ava0"},
        {"-1", "", "Avatar/ava0"},
        {"file:///etc/passwd?http", "", "Avatar/ava0"},
        {"/tmp/http.png", "", "Avatar/ava0"},
        {"ftp://host/http", "", "Avatar/ava0"},
        {"http://user:pw@host/a", "", "Avatar/ava0"},
    };
    for (const auto& [text, url, builtIn] : cases) {
        SCOPED_TRACE(text);
        const auto source = core::ResolveAvatar(text);
        EXPECT_EQ(source.url, url);
        EXPECT_EQ(source.builtIn, builtIn);
    }
    // Without a picture loader a web avatar is the default one.
    ASSERT_EQ(net::RemotePictures::Current(), nullptr);
    seat->SetAvatar("https://cdn.example.org/a.png");
    EXPECT_EQ(seat->Avatar->TextureName(), "Avatar/ava0");
}

TEST_F(BasePlayerTest, ASeatAcceptsOneTapEveryThreeSeconds) {
    Fill();
    seat->ClickNguoiChoi();
    EXPECT_FALSE(seat->canclick);
    EXPECT_EQ(core::SaveData::GetInstance().IDPlayerClicked, 7);
    // Cleared so that a second tap would show: if the lock failed, the id would be 7 again.
    core::SaveData::GetInstance().IDPlayerClicked = 0;
    Run(2.9);
    seat->ClickNguoiChoi();
    EXPECT_EQ(core::SaveData::GetInstance().IDPlayerClicked, 0);
    // This is 3.1 seconds after the first tap but only 0.2 after the ignored one, so a tap during
    // the lock must not start the three seconds again.
    Run(0.2);
    EXPECT_TRUE(seat->canclick);
    seat->ClickNguoiChoi();
    EXPECT_EQ(core::SaveData::GetInstance().IDPlayerClicked, 7);
}

}  // namespace
