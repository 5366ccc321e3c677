// The base table through the real dispatch: seats rotated around the own seat, the join answer and its
// outcomes, the shared events, the requests of the buttons and seats as the server receives them, the
// chat log, avatars, the link bar, seats that follow the table's size, and messages it cannot use.
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/setup/SetupComponents.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Widgets.h"
#include "support/PngBytes.h"
#include "table/TableFixture.h"
#include "table/effects/TweenMoney.h"
#include "table/social/SocialComponents.h"

namespace {

using namespace table_test;
using ui::Localization;

// Each test drives the table through server messages: Join feeds a join answer, Dispatch an event
// by code with numbered keys, and Sent reads the requests that come back. The two helpers cover
// what several tests repeat, which is counting seats by state and pressing a button.
class BaseTableDispatchTest : public TableFixture {
  protected:
    // The seats in use whose state is `state`.
    size_t InState(State state) {
        size_t n = 0;
        // Adds 1 for a match and 0 otherwise. It walks Seats() and not DSNguoiChoi, because
        // DSNguoiChoi keeps the seats of an earlier, bigger table (9 after a table of 5) and those
        // must not be counted.
        for (auto* seat : table->Seats()) n += seat->trangThaiNguoiChoi == state;
        return n;
    }
    void Click(engine::Node* node) {
        // A null node is a fatal failure that returns from this helper only, so the calling test
        // goes on with its next line.
        ASSERT_NE(node, nullptr);
        // Runs the handlers directly, with no pointer input, so a button can be pressed here even
        // while it is hidden.
        node->GetComponent<ui::Button>()->onClick.Invoke();
    }
};

// The client seat is (server seat - own server seat + size) % size. With the own player on server
// seat 3 of 9, seat 4 becomes client 1, seat 0 becomes (0 - 3 + 9) % 9 = 6 and seat 2 becomes 8.
TEST_F(BaseTableDispatchTest, ServerSeatsTurnAroundTheOwnSeat) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 3}, {7, "A", 4}, {8, "B", 0}, {9, "C", 2}});
    ASSERT_EQ(table->Seats().size(), 9u);
    EXPECT_EQ(core::InfoMain::ViTriServer, 3);
    const std::pair<size_t, int32_t> expected[] = {{0, kMe}, {1, 7}, {6, 8}, {8, 9}};
    for (const auto& [client, uid] : expected) {
        SCOPED_TRACE(client);
        EXPECT_EQ(Seat(client).Uid, uid);
        EXPECT_EQ(Seat(client).ViTriClient, static_cast<int>(client));
    }
    // A seat keeps its server number beside its client place, since requests to the server name
    // seats by the server's numbering.
    EXPECT_EQ(Seat(6).ViTriServer, 0);
    EXPECT_EQ(table->FindPlayerById(9), &Seat(8));
    EXPECT_EQ(table->FindMyPlayer(), &Seat(0));

    // Seat numbers of this table run from 0 to 8, so 9 is the first value outside the range and
    // the smallest one that must switch the rotation off.
    core::InfoMain::ViTriServer = 9;  // not a seat of this table: no rotation
    for (int s : {0, 3, 8}) EXPECT_EQ(table->ToLocalSeatIndex(s), s);
}

// Joins with outcome 0 and player 7 as owner, then checks the answer's fields on the table, on the
// static own-player state, on the seats and on the background. A second join without the own
// player covers the watcher's side.
TEST_F(BaseTableDispatchTest, TheJoinAnswerFillsTheTableAndItsBackground) {
    Join(EnumGameId::GPoker, 9,
         {{kMe, "Me", 0, State::NgoiCho, 3000, "2", 5},
          {7, "Binh", 1, State::SanSang},
          {8, "Chi", 2, State::SanSang}},
         0, 7);
    // A used join answer clears this flag. Tests that join a second time raise it again first, and
    // an answer that is refused leaves it raised.
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    EXPECT_EQ(table->IDVanChoi, 77);
    EXPECT_EQ(table->Id, 12);
    EXPECT_EQ(table->Bet, 500);
    EXPECT_EQ(table->TurnTime, 20);
    EXPECT_EQ(table->MaxPlayer, 9);
    EXPECT_EQ(table->Status, table::TrangThaiBanChoi::ChuaChoi);
    EXPECT_EQ(table->ListPlayerIds, (std::vector<int32_t>{kMe, 7, 8}));
    // True because the own id is among the listed players; the second join below, which does not
    // list it, turns it to false.
    EXPECT_TRUE(core::InfoMain::DaTungNgoi);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);
    EXPECT_FALSE(core::InfoMain::LaChuBan);

    auto& mine = Seat(0);
    EXPECT_EQ(mine.lblName->Text(), "Me");
    EXPECT_EQ(mine.lblBalance->Text(), "3,000");
    EXPECT_EQ(mine.Avatar->TextureName(), "Avatar/ava2");
    EXPECT_EQ(mine.VatPham->SpriteName(), "LevelTB5");
    EXPECT_EQ(mine.Bet, 500);
    EXPECT_TRUE(Shown(Seat(1).iconOwner));
    EXPECT_FALSE(Shown(mine.iconOwner));
    // Players 7 and 8 are both listed as SanSang, so the difference between their seats comes from
    // the ownership alone.
    EXPECT_FALSE(Seat(1).Ready);  // the owner is never shown as ready
    EXPECT_FALSE(Shown(Seat(1).iconReady));
    EXPECT_TRUE(Seat(2).Ready);

    EXPECT_EQ(background->lblIDBan->Text(), Localization::Get("GPoker"));
    EXPECT_EQ(background->lblTienCuoc->Text(), Localization::Format(Localization::Get("tiencuocban"), "500"));
    EXPECT_TRUE(Shown(background->btnThoatNgay));
    EXPECT_FALSE(Shown(background->btnHuyDKThoat));
    EXPECT_FALSE(Shown(background->lblDangXem));
    // The own player is seated but only waiting, so the table info stands at its watching position
    // although the watching label is hidden.
    EXPECT_EQ(background->diChuyenTTBan->localPosition, table::BackGroundBoard::kInfoWatching);

    // A spectator keeps the rotation of the last table where he sat.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    // Rotation by 4 puts player 7 from server seat 5 on client seat 1. Without the kept rotation
    // he would appear on client seat 5.
    core::InfoMain::ViTriServer = 4;
    Join(EnumGameId::GPoker, 9, {{7, "Binh", 5}});
    EXPECT_FALSE(core::InfoMain::DaTungNgoi);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
    EXPECT_EQ(Seat(1).Uid, 7);
    // No owner named (-1): no seat, and no empty seat, shows the owner mark.
    for (auto* seat : table->Seats()) EXPECT_FALSE(Shown(seat->iconOwner)) << seat->ViTriClient;
}

// Runs the same table through several outcome codes. Codes 1 to 3 give a notice and make the own
// player a watcher, though he is listed as seated; only code 1 also offers the sit-down buttons.
// Code 0 gives no notice, and the own state then depends on the game.
TEST_F(BaseTableDispatchTest, EachJoinOutcomeTellsThePlayerAndOpensTheTable) {
    // One join answer and what the player must see afterwards; `own` is the state expected in
    // InfoMain, not the one sent.
    struct Case {
        uint8_t outcome;
        EnumGameId game;
        const char* notice;  // nullptr: none
        bool sitDownOnEmpty;
        State own;
        bool watching;
    };
    // The last two rows differ only in the game: the listed SanSang stays for GPoker but becomes
    // NgoiCho for GTLMN.
    const Case cases[] = {
        {1, EnumGameId::GPoker, "khongdutienvaoban", true, State::DungXem, true},
        {2, EnumGameId::GPoker, "bandaydungxem", false, State::DungXem, true},
        {3, EnumGameId::GPoker, "bikickkhongvaoduoc", false, State::DungXem, true},
        {0, EnumGameId::GPoker, nullptr, false, State::SanSang, false},
        {0, EnumGameId::GTLMN, nullptr, false, State::NgoiCho, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The check below compares the whole list, so a notice left from the previous case would
        // fail the next one.
        screen.banners.clear();
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        // The table must already carry the case's game when the answer arrives, because the cases
        // switch games on one and the same table.
        table->GameId = c.game;
        // Listed as ready: the empty seats first take that seated look, without a sit-down button.
        Join(c.game, 9, {{kMe, "Me", 0, State::SanSang}}, c.outcome);
        EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
        EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, c.own);
        EXPECT_EQ(Shown(background->lblDangXem), c.watching);
        if (c.notice)
            EXPECT_EQ(screen.banners, std::vector<std::string>{Localization::Get(c.notice)});
        else
            EXPECT_TRUE(screen.banners.empty());
        if (c.game == EnumGameId::GPoker) {
            // Starts at 1 because client seat 0 belongs to the own player and is not an empty
            // seat.
            for (size_t i = 1; i < 9; ++i) EXPECT_EQ(Shown(Seat(i).goNgoiXuong), c.sitDownOnEmpty) << i;
        }
    }
}

// While the own player sits, exactly one empty seat may invite, and it has to be chosen again
// whenever a newcomer takes a seat. While he watches, the empty seats show DungXem and none
// invites.
TEST_F(BaseTableDispatchTest, AJoinEventLeavesOneInvitationWhileSeatedAndNoneWhileWatching) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}});
    EXPECT_EQ(InState(State::MoiChoi), 0u);
    // Event 9 seats one player: key 1 is his id, 2 his name and 4 his server seat. The own player
    // is on server seat 0, so server and client numbers are the same here.
    Dispatch(9, {{1, int32_t{7}},
                 {2, std::string("Binh")},
                 {3, int64_t{900}},
                 {4, int32_t{2}},
                 {5, uint8_t{1}},
                 {6, std::string("3")},
                 {7, int32_t{1}}});
    EXPECT_EQ(Seat(2).Uid, 7);
    EXPECT_EQ(Seat(2).lblName->Text(), "Binh");
    EXPECT_EQ(table->ListPlayerIds, (std::vector<int32_t>{kMe, 7}));
    ASSERT_EQ(InState(State::MoiChoi), 1u);
    EXPECT_EQ(Seat(1).trangThaiNguoiChoi, State::MoiChoi);  // the first empty seat
    EXPECT_TRUE(Shown(Seat(1).goMoiChoi));

    // The next one takes the inviting seat: the first empty seat invites, the others show nothing.
    Dispatch(9, {{1, int32_t{8}},
                 {2, std::string("Chi")},
                 {3, int64_t{900}},
                 {4, int32_t{1}},
                 {5, uint8_t{1}},
                 {6, std::string("3")},
                 {7, int32_t{1}}});
    EXPECT_EQ(InState(State::MoiChoi), 1u);
    // Seats 0, 1 and 2 are now taken, so the search from the front stops at seat 3.
    EXPECT_EQ(Seat(3).trangThaiNguoiChoi, State::MoiChoi);
    Dispatch(9, {{1, int32_t{9}},
                 {2, std::string("Dan")},
                 {3, int64_t{900}},
                 {4, int32_t{5}},
                 {5, uint8_t{1}},
                 {6, std::string("3")},
                 {7, int32_t{1}}});
    EXPECT_EQ(InState(State::MoiChoi), 1u);
    // Player 9 sat down behind the inviting seat, on 5, so the invitation stays on 3. Seat 4 is
    // empty too but must not become a second one.
    EXPECT_EQ(Seat(4).trangThaiNguoiChoi, State::TrongKhong);

    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(EnumGameId::GPoker, 9, {{7, "Binh", 0}});  // watching
    Dispatch(9, {{1, int32_t{8}},
                 {2, std::string("Chi")},
                 {3, int64_t{900}},
                 {4, int32_t{3}},
                 {5, uint8_t{1}},
                 {6, std::string("3")},
                 {7, int32_t{1}}});
    EXPECT_EQ(Seat(3).Uid, 8);
    EXPECT_EQ(InState(State::MoiChoi), 0u);
    // Nine seats less the two taken by players 7 and 8.
    EXPECT_EQ(InState(State::DungXem), 7u);
}

// The same response code confirms both registering to leave and taking it back; the bool under key
// 1 tells which. The two buttons must swap with it, so that one of them is shown at a time.
TEST_F(BaseTableDispatchTest, LeaveRegistrationAndRefusedPlaysAreToldToThePlayer) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}});
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;  // both answers reach the table all the same
    net::ReciveFromServer::parse(Response(28, 0, {{1, true}}));
    EXPECT_EQ(screen.banners.back(), Localization::Get("DaDKThoatVanSau"));
    EXPECT_TRUE(Shown(background->btnHuyDKThoat));
    EXPECT_FALSE(Shown(background->btnThoatNgay));
    net::ReciveFromServer::parse(Response(28, 0, {{1, false}}));
    EXPECT_EQ(screen.banners.back(), Localization::Get("HuyDKThoatVanSau"));
    EXPECT_FALSE(Shown(background->btnHuyDKThoat));
    EXPECT_TRUE(Shown(background->btnThoatNgay));

    // The second argument is the return code that picks the text: 1 and 2 have a toast of their
    // own, 3 has none.
    net::ReciveFromServer::parse(Response(21, 1));
    EXPECT_EQ(ToastText(), Localization::Get("baikhonghople"));
    Run(3);  // the toast has gone
    net::ReciveFromServer::parse(Response(21, 2));
    EXPECT_EQ(ToastText(), Localization::Get("batdaugamedanhbainhonhat"));
    Run(3);
    net::ReciveFromServer::parse(Response(21, 3));
    // Depends on the wait before it: a toast still up from code 2 would make this check fail
    // although code 3 shows nothing.
    EXPECT_FALSE(core::GlobalController::instance->panelPopupToast->Showing());
}

// The offset moves the money effect towards the middle of the screen when the own seat is near a
// side: +35 on the left, -35 on the right, 0 between. The place used is the game's playing place
// if it has one, otherwise where the seat stands.
TEST_F(BaseTableDispatchTest, TheOwnStartPutsThePayMoneyEffectOnTheInnerSide) {
    struct Case {
        EnumGameId game;
        float x;  // where the own seat stands before, when the game has no playing place
        float offset;
    };
    // For GPhom the seat is put at x = 0, which alone would give 0, so the expected 35 shows that
    // the playing place at -540 decides. The two GBauCua rows sit on either side of the limit: 560
    // is shifted and 539 is not.
    const Case cases[] = {
        {EnumGameId::GPhom, 0, 35},       // playing place x = -540
        {EnumGameId::GPoker, 0, 0},       // -65
        {EnumGameId::GBauCua, 560, -35},  // no playing place: where the seat is
        {EnumGameId::GBauCua, 539, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(core::EnumGameIdName(c.game));
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        table->GameId = c.game;
        Join(c.game, 4, {{kMe, "Me", 0}, {7, "B", 1}});
        // Set after the join and before the start event, so that this is the position the start
        // handler finds.
        Seat(0).node().localPosition.x = c.x;
        ASSERT_NE(Seat(0).hieuUngTraTien, nullptr);
        auto* money = Seat(0).hieuUngTraTien->GetComponent<table::TweenMoney>();
        if (!money) money = &Seat(0).hieuUngTraTien->AddComponent<table::TweenMoney>();
        // A value no case expects. Without it, the rows expecting 0 could pass on an effect that
        // was never written to.
        money->xoffset = 99;
        // Event 18 starts the game for the ids in its list. Both listed players go to DangChoi,
        // while seats without a player are left alone.
        Dispatch(18, {{1, std::vector<int32_t>{kMe, 7}}});
        EXPECT_EQ(Seat(0).xoffsetTraTien, c.offset);
        EXPECT_EQ(money->xoffset, c.offset) << "the seat's money effect takes the offset";
        EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);
        EXPECT_EQ(table->Status, table::TrangThaiBanChoi::DangChoi);
        EXPECT_EQ(Seat(1).trangThaiNguoiChoi, State::DangChoi);
        EXPECT_EQ(Seat(2).trangThaiNguoiChoi, State::NgoiCho);  // empty seats keep their look
    }
}

// Presses the controls first and reads the requests afterwards. The codes, parameter counts and
// key types are the agreement with the server, so a change in any of them breaks the exchange even
// if the screen looks right.
TEST_F(BaseTableDispatchTest, TheButtonsAndSeatsSendWhatTheServerExpects) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 3}, {7, "B", 4}});
    Click(background->btnReady);
    Click(background->btnStart);
    Click(background->btnThoatNgay);
    Click(background->btnHuyDKThoat);
    Click(background->btnDungLen);
    background->PanelChat->SetActive(true);
    background->inputChat->SetValue("hi");
    Click(background->node().FindDeep("btnGuiChat"));
    EXPECT_EQ(background->inputChat->Value(), "");
    EXPECT_FALSE(Shown(background->PanelChat));
    // Sending the first line closed the panel, so it is opened again; otherwise the check after
    // the empty message would pass without the click doing anything.
    background->PanelChat->SetActive(true);
    Click(background->node().FindDeep("btnGuiChat"));  // empty: nothing goes, the panel closes
    EXPECT_FALSE(Shown(background->PanelChat));

    EXPECT_EQ(Sent(17).at(0).parameters.Size(), 1u);
    EXPECT_EQ(Sent(18).at(0).parameters.TryGet<bool>(1), false);
    EXPECT_EQ(Sent(28).at(0).parameters.Size(), 1u);
    EXPECT_EQ(Sent(84).at(0).parameters.Size(), 1u);
    EXPECT_EQ(Sent(37).at(0).parameters.Size(), 1u);
    EXPECT_EQ(Sent(13).at(0).parameters.TryGetString(3), "hi");

    // Another player's seat: one request per 3 s.
    Click(&Seat(1).node());
    Click(&Seat(1).node());
    EXPECT_EQ(core::SaveData::GetInstance().IDPlayerClicked, 7);
    // Gives a second request time to arrive, so that the count of one means it was held back and
    // not merely late.
    PumpFor(1.0);
    ASSERT_EQ(game.WithCode(32).size(), 1u);
    EXPECT_EQ(game.WithCode(32)[0].parameters.TryGetInt(1), 7);
    // Together with the 1.0 s above this makes 3.2 s, just past the 3 s limit, so the next click
    // is sent again.
    PumpFor(2.2);
    Click(&Seat(1).node());
    EXPECT_EQ(Sent(32, 2).size(), 2u);
    // The own seat opens the seat popup instead, at its place held inside the screen.
    Seat(0).node().localPosition = {-700, 300, 0};
    Click(&Seat(0).node());
    EXPECT_EQ(screen.calls.back(), "OpenSeatPopup 42 -500 220");

    // Sit down on client seat 2: server seat 5 with no gold brought.
    Seat(2).SetStatusPlayer(State::DungXem);
    Click(Seat(2).goNgoiXuong);
    const auto sit = Sent(41);
    ASSERT_EQ(sit.size(), 1u);
    EXPECT_EQ(sit[0].parameters.TryGetInt(1), 5);
    EXPECT_EQ(sit[0].parameters.TryGetLong(3), 0);
    // Checked last, when the later requests have already arrived, so an empty chat message sent
    // earlier would have been counted by now.
    EXPECT_EQ(game.WithCode(13).size(), 1u);  // the empty chat sent nothing
}

// Names and messages come from other players and may contain markup codes. They must be shown as
// typed, in the log, in the small chat line and in the seat's bubble, without changing the colours
// around them.
TEST_F(BaseTableDispatchTest, ChatLinesEscapePlayerTextAndEmoticonsStayOutOfTheLog) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Ann", 0}, {7, "[FF0000]x", 1}});
    Dispatch(13, {{1, int32_t{kMe}}, {2, std::string("Ann")}, {3, std::string("hi")}});
    EXPECT_EQ(background->ChatLines.back(), "[FFCC00]Ann[-] [FFFFFFFF]: hi[-]");
    auto* blink = background->NenChatNho->GetComponent<ui::TweenAlpha>();
    EXPECT_FALSE(blink->Enabled());  // the own line does not blink

    Dispatch(13, {{1, int32_t{7}}, {2, std::string("[FF0000]x")}, {3, std::string("[-]ok")}});
    // Stripping removes the colours the table added and must give back the typed brackets. Had the
    // name been inserted raw, its [FF0000] would have been stripped as well.
    EXPECT_EQ(ui::StripMarkup(background->ChatLines.back()), "[FF0000]x : [-]ok");
    EXPECT_EQ(ui::StripMarkup(background->lblchatnho->Text()), "[FF0000]x : [-]ok");
    EXPECT_TRUE(blink->Enabled());
    // A seat has several chat labels, and PanelChatIndex says which of them carries the text at
    // its present place.
    EXPECT_EQ(Seat(1).lblChat[static_cast<size_t>(Seat(1).PanelChatIndex)]->PlainText(), "[-]ok");
    // The name is not red: every run of the line is one of the line's own colours.
    for (const auto& run : ui::ParseMarkup(background->ChatLines.back(), {1, 1, 1, 1}))
        EXPECT_NE(run.color, (engine::Color{1, 0, 0, 1})) << run.text;
    // Opening the chat counts as having read it, so the blinking started by player 7's line must
    // stop.
    Click(background->node().FindDeep("btnMoChatText"));
    EXPECT_FALSE(blink->Enabled());

    const size_t lines = background->ChatLines.size();
    // A message that is an emoticon code becomes a sprite at the sender's seat and adds no line to
    // the log.
    Dispatch(13, {{1, int32_t{7}}, {2, std::string("x")}, {3, std::string(":VIP7:")}});
    EXPECT_EQ(background->ChatLines.size(), lines);
    EXPECT_TRUE(Shown(Seat(1).chatdong));
    EXPECT_EQ(Seat(1).chatdong->SpriteName(), "khoc0");
    // The emoticon must disappear by itself within 3.2 s.
    Run(3.2);
    EXPECT_FALSE(Shown(Seat(1).chatdong));
}

// An avatar text is either a built-in number of up to three digits or a web address. Anything else
// falls back to Avatar/ava0 without a network request.
TEST_F(BaseTableDispatchTest, AvatarsComeOnlyFromWebAddressesOrBuiltInNumbers) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {7, "B", 1}});
    auto& seat = Seat(1);
    // "123" is accepted and "1234" is not, which fixes the length limit. Two refused rows contain
    // "http" further on in the text, so looking for it anywhere in the text is not enough: the
    // address has to begin with it.
    const std::pair<const char*, const char*> cases[] = {
        {"x7", "Avatar/ava0"},    {"7", "Avatar/ava7"},
        {"123", "Avatar/ava123"}, {"1234", "Avatar/ava0"},
        {"", "Avatar/ava0"},      {"file:///etc/passwd?http", "Avatar/ava0"},
        {"../x", "Avatar/ava0"},  {"javascript:http://a", "Avatar/ava0"},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(text);
        Dispatch(90, {{1, int32_t{7}}, {2, std::string(text)}});
        EXPECT_EQ(seat.Avatar->TextureName(), shown);
        // Checked after each text, as a download that was started and later dropped would still
        // have contacted an address chosen by another player.
        EXPECT_EQ(http->ActiveCount(), 0u);
    }
    EXPECT_TRUE(pictureServer.Targets().empty());

    pictureServer.Serve("/a.png", testing_support::MakePng(16, 16));
    pictureServer.Serve("/fail.png", testing_support::MakePng(8, 8));
    Dispatch(107, {{1, int32_t{7}}, {2, pictureServer.Url("/a.png")}});
    // Downloading and decoding are driven by polling, so the test has to turn both itself. It
    // stops as soon as the picture is there, or after 2000 rounds with 1 ms of sleep in each.
    auto arrived = [&] {
        for (int i = 0; i < 2000 && !seat.Avatar->GetPicture(); ++i) {
            http->Poll();
            pictures->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return seat.Avatar->GetPicture() != nullptr;
    };
    ASSERT_TRUE(arrived());
    EXPECT_EQ(seat.Avatar->GetPicture()->width, 16);
    Dispatch(90, {{1, int32_t{7}}, {2, pictureServer.Url("/fail.png")}});
    // Waits for a built-in texture name to come back, with the same bound of 2000 rounds.
    for (int i = 0; i < 2000 && seat.Avatar->TextureName().empty(); ++i) {
        http->Poll();
        pictures->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seat.Avatar->TextureName(), "Avatar/ava0");
    // The 16 pixel picture from before must be gone too, or the seat would go on showing an image
    // that no longer belongs to its player.
    EXPECT_EQ(seat.Avatar->GetPicture(), nullptr);
}

// The bar is updated from DoManhMang on each step. Up to 299 ms it is full and green, from 300
// yellow at 0.86, from 1000 yellow at 0.6 and from 1500 red at 0.4; -1 stands for a lost link.
TEST_F(BaseTableDispatchTest, TheLinkBarFollowsTheRoundTrip) {
    struct Case {
        int ms;
        float fill;
        engine::Color color;
        bool lost;
    };
    using B = table::BackGroundBoard;
    // The values come in pairs around each limit, so moving a limit by 1 ms fails a row. 1500 and
    // -1 look the same on the bar and differ only in the lost-link sign, which slowness alone must
    // not raise.
    const Case cases[] = {{0, 1, B::kGreen, false},        {299, 1, B::kGreen, false},
                          {300, 0.86f, B::kYellow, false}, {999, 0.86f, B::kYellow, false},
                          {1000, 0.6f, B::kYellow, false}, {1499, 0.6f, B::kYellow, false},
                          {1500, 0.4f, B::kRed, false},    {-1, 0.4f, B::kRed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        core::SaveData::GetInstance().DoManhMang = c.ms;
        Step();
        EXPECT_FLOAT_EQ(background->sprVachSong->FillAmount(), c.fill);
        EXPECT_EQ(background->sprVachSong->GetColor(), c.color);
        EXPECT_EQ(Shown(background->goMatMang), c.lost);
    }
}

// Goes from 9 seats to 5 and back to 9. Seat objects are kept and only switched off, so
// DSNguoiChoi may be longer than the table, and code that means the present table has to use
// Seats().
TEST_F(BaseTableDispatchTest, TheSeatListFollowsTheTablesSize) {
    std::vector<Listed> nine;
    for (int32_t s = 0; s < 9; ++s) nine.push_back({100 + s, "P" + std::to_string(s), s});
    Join(EnumGameId::GPoker, 9, nine);
    ASSERT_EQ(table->DSNguoiChoi.size(), 9u);
    // Keeps the pointers themselves, so the comparison after the next join proves the same objects
    // in the same order, not just an equal number.
    const std::vector<table::BasePlayer*> first = table->DSNguoiChoi;

    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(EnumGameId::GPoker, 5, {{100, "P0", 0}, {101, "P1", 1}});
    EXPECT_EQ(table->DSNguoiChoi, first);  // reused, none made
    EXPECT_EQ(table->Seats().size(), 5u);
    for (size_t i = 5; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Shown(&Seat(i).node()));
        // A switched-off seat must lose its player's id, or searches by id could still reach the
        // old table.
        EXPECT_EQ(Seat(i).Uid, -1);
    }
    EXPECT_EQ(table->FindPlayerById(107), nullptr);
    // Empty seats carry the id -1, so a search for -1 finds the first of them, here seat 2 after
    // the two players. Callers have to rule out -1 before they look for a real player.
    EXPECT_EQ(table->FindPlayerById(-1), &Seat(2));
    // A gold event for a player of the old table finds nobody.
    Dispatch(97, {{1, int32_t{108}}, {2, int64_t{5}}});
    // Player 108 sat here at the table of nine. The amount from that time is still stored, and the
    // event must not replace it with 5.
    EXPECT_EQ(Seat(8).Gold, 1000);

    // A bigger table than any before makes only the missing seats.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(EnumGameId::GPoker, 9, {{100, "P0", 8}});
    EXPECT_EQ(table->DSNguoiChoi.size(), 9u);
    // The seat template was asked for once, for the first table; growing back to nine did not ask
    // again.
    EXPECT_EQ(templatesAsked.size(), 1u);
    EXPECT_TRUE(Shown(&Seat(7).node()));
    EXPECT_EQ(Seat(8).Uid, 100);
}

// Covers two kinds of bad input. An answer that cannot be used as a whole must leave the table and
// the waiting flag untouched, while one with single bad entries is used for the rest.
TEST_F(BaseTableDispatchTest, AMessageThatCannotBeUsedChangesNothing) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {7, "B", 1}});
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Params broken = JoinAnswer(EnumGameId::GPoker, 9, {{8, "C", 2}});
    // Key 8 holds the player ids, on which the other lists depend, so a wrong type there rejects
    // the whole answer.
    broken.Set(8, std::string("not ids"));
    Join(broken);
    // A size far beyond any table must be refused before seats are made for it.
    Params tooMany = JoinAnswer(EnumGameId::GPoker, 1000000, {{8, "C", 2}});
    Join(tooMany);
    EXPECT_TRUE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    EXPECT_EQ(Seat(1).Uid, 7);
    EXPECT_EQ(table->DSNguoiChoi.size(), 9u);
    EXPECT_EQ(table->ListPlayerIds, (std::vector<int32_t>{kMe, 7}));

    // Shorter companions give defaults; a server seat outside the table is skipped.
    Params ragged = JoinAnswer(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {7, "B", 12}, {8, "C", 2}});
    // Names and gold are matched to the ids by position. Player 8 is third, past the end of both
    // one-entry lists, so he gets an empty name and 0 gold and is still seated.
    ragged.Set(9, std::vector<std::string>{"Me"});
    ragged.Set(11, std::vector<int64_t>{10});
    Join(ragged);
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    EXPECT_EQ(Seat(2).Uid, 8);
    EXPECT_EQ(Seat(2).lblName->Text(), "");
    EXPECT_EQ(Seat(2).Gold, 0);
    EXPECT_EQ(table->FindPlayerById(7), nullptr);

    // The own player listed at a seat the table does not have: no rotation by it; and a player at server
    // seat -1 is not turned into a seat of the table by the rotation.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    core::InfoMain::ViTriServer = 3;
    // Rotation by the kept 3 puts server seat 4 on client 1. Server seat -1 would come out as (-1
    // - 3 + 9) % 9 = 5, a valid place, so the range has to be checked before rotating.
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 12}, {7, "B", -1}, {8, "C", 4}});
    EXPECT_EQ(core::InfoMain::ViTriServer, 3);
    EXPECT_EQ(table->FindPlayerById(7), nullptr);
    EXPECT_EQ(table->FindPlayerById(kMe), nullptr);
    EXPECT_EQ(Seat(1).Uid, 8);

    // Events with a missing or mistyped key leave the seats as they were.
    Dispatch(9, {{1, std::string("7")}, {4, int32_t{3}}});
    Dispatch(9, {{1, int32_t{9}}, {4, int32_t{9}}});  // seat 9 of 9
    Dispatch(18, {{1, int32_t{kMe}}});
    Dispatch(37, {{1, std::string("me")}});
    Dispatch(86, {{1, int32_t{3}}});
    Dispatch(13, {{1, int32_t{8}}, {3, std::string("hi")}});
    // The list keeps the three ids of the last join, including the two players who got no seat.
    // The refused events added none.
    EXPECT_EQ(table->ListPlayerIds.size(), 3u);
    EXPECT_EQ(table->Status, table::TrangThaiBanChoi::ChuaChoi);
    EXPECT_EQ(Seat(0).trangThaiNguoiChoi, State::NgoiCho);
    EXPECT_EQ(Seat(2).VatPham->SpriteName(), "LevelTB2");
    EXPECT_TRUE(background->ChatLines.empty());
}

// Event 37 takes a player off his seat. For another player it only frees the seat; for the own
// player it also changes the view of the whole table, since he becomes a watcher.
TEST_F(BaseTableDispatchTest, StandingUpSeatsTheOwnPlayerBackAsAWatcher) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {7, "B", 1}});
    Dispatch(37, {{1, int32_t{7}}});  // another player, while the own one sits: his seat invites
    EXPECT_EQ(Seat(1).trangThaiNguoiChoi, State::MoiChoi);
    // Moves the seat away from its usual place, so the check below shows that standing up puts it
    // back.
    Seat(0).node().localPosition = {300, 0, 0};
    Dispatch(37, {{1, int32_t{kMe}}});
    EXPECT_EQ(screen.banners.back(), Localization::Get("bandahettienchoi"));
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
    EXPECT_EQ(Seat(0).Uid, -1);
    EXPECT_EQ(Seat(0).node().localPosition, *core::SetupByGameId::StandUpPosition(EnumGameId::GPoker));
    // All nine, including seat 1, whose invitation from the step before has to go now that the own
    // player no longer sits.
    EXPECT_EQ(InState(State::DungXem), 9u);

    // Event 28 with the own id leaves the table: the exit is called, ThoatBan is set and the table
    // is hidden. The id comes as a 64-bit number here, unlike the 32-bit ids of the other events.
    Dispatch(28, {{1, int64_t{kMe}}});
    EXPECT_EQ(screen.calls.back(), "Exit");
    EXPECT_TRUE(core::SaveData::GetInstance().ThoatBan);
    EXPECT_FALSE(table->node().ActiveSelf());
}

// Event 34 names the thrower, the target and the item. The flight is followed by position: at the
// thrower's seat when it begins, at the target's after 0.75 s, and removed within another 3 s.
TEST_F(BaseTableDispatchTest, AThrownItemFliesFromTheThrowersSeatToTheTargets) {
    ui::RegisterWidgets();
    core::RegisterSetupComponents();
    table::RegisterSocialComponents();
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {7, "B", 1}});
    // Finds thrown items by their node name among the table's children. Nodes already marked for
    // destruction are still listed there for a while and are left out.
    const auto flying = [&] {
        std::vector<engine::Node*> found;
        for (const auto& child : table->node().Children())
            if (child->Name() == "ClassDCGL" && !child->PendingDestroy()) found.push_back(child.get());
        return found;
    };
    // Compares in world space, because the item and the seats have different parents, and allows
    // less than 1 unit on x and y. Depth is ignored.
    const auto near = [](engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
    };
    Dispatch(34, {{1, int32_t{kMe}}, {2, int32_t{7}}, {3, int32_t{5}}});
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_TRUE(near(flying()[0]->WorldPosition(), Seat(0).node().WorldPosition()));
    Run(0.75);
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_TRUE(near(flying()[0]->WorldPosition(), Seat(1).node().WorldPosition()));
    Run(3);
    EXPECT_TRUE(flying().empty());
    // At nobody, or at someone not seated here: nothing flies.
    Dispatch(34, {{1, int32_t{kMe}}, {2, int32_t{-1}}, {3, int32_t{5}}});
    Dispatch(34, {{1, int32_t{kMe}}, {2, int32_t{4242}}, {3, int32_t{5}}});
    EXPECT_TRUE(flying().empty());
}

// Sends one event after another to a single table, and later checks rely on earlier values, such
// as the gold of player 7 and the name "Renamed". Keep the order when adding steps.
TEST_F(BaseTableDispatchTest, GiftsGoldAvatarsAndModeratedNamesReachTheirSeats) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {7, "B", 1}});
    Dispatch(86, {{1, int32_t{9}}, {2, int32_t{7}}});
    EXPECT_EQ(Seat(1).VatPham->SpriteName(), "LevelTB9");
    Dispatch(97, {{1, int32_t{7}}, {2, int64_t{1'500'000}}});
    // The stored gold changes at once, while the label counts up to it and is read only after 1.1
    // s. The label shortens 1,500,000 to 1,500K.
    EXPECT_EQ(Seat(1).Gold, 1'500'000);
    Run(1.1);
    EXPECT_EQ(Seat(1).lblBalance->Text(), "1,500K");
    // Key 1 says what was changed: 0 is the name, taken from key 4, and 1 the avatar, taken from
    // key 3. For the own id the static profile must change together with the seat.
    Dispatch(106, {{1, uint8_t{0}}, {2, int32_t{kMe}}, {4, std::string("Renamed")}});
    EXPECT_EQ(core::InfoMain::TenHienThi, "Renamed");
    EXPECT_EQ(Seat(0).lblName->Text(), "Renamed");
    // A picture without an image of its own shows its owner's initials: the owner is the seat's player.
    EXPECT_EQ(Seat(0).Avatar->OwnerName(), "Renamed");
    EXPECT_EQ(Seat(1).Avatar->OwnerName(), "B");
    Dispatch(106, {{1, uint8_t{1}}, {2, int32_t{kMe}}, {3, std::string("4")}});
    EXPECT_EQ(core::InfoMain::LinkAnhDaiDien, "4");
    EXPECT_EQ(Seat(0).Avatar->TextureName(), "Avatar/ava4");
    // Spam and a chat ban change nothing shown.
    Dispatch(106, {{1, uint8_t{2}}, {2, int32_t{kMe}}, {4, std::string("Spam")}, {3, std::string("9")}});
    Dispatch(106, {{1, uint8_t{3}}, {2, int32_t{kMe}}, {4, std::string("Muted")}});
    EXPECT_EQ(Seat(0).lblName->Text(), "Renamed");
    EXPECT_EQ(Seat(0).Avatar->TextureName(), "Avatar/ava4");
    // Event 100 replaces the game number from key 1 and the bet from key 7, and the bet label has
    // to follow.
    Dispatch(100,
             {{1, int64_t{78}}, {5, uint8_t{static_cast<uint8_t>(EnumGameId::GPoker)}}, {7, int64_t{2000}}});
    EXPECT_EQ(table->IDVanChoi, 78);
    EXPECT_EQ(table->Bet, 2000);
    EXPECT_EQ(background->lblTienCuoc->Text(),
              Localization::Format(Localization::Get("tiencuocban"), "2,000"));

    // Gold for several players: the own gold follows even without a seat; an id without gold keeps his.
    core::InfoMain::Uid = 55;
    // Amounts come first and ids second, matched by position. 55 gets 300 but has no seat, so only
    // the static own gold changes; 7 has no amount and must not fall to 0.
    table->UpdatePlayersGold({300}, {55, 7});
    EXPECT_EQ(core::InfoMain::SoTien, 300);
    EXPECT_EQ(Seat(1).Gold, 1'500'000);
}

// The rules address is checked before it is handed to the system, so script and file addresses
// must never reach the link opener.
TEST_F(BaseTableDispatchTest, TheRulesLinkOpensOnlyWebAddressesAndTheJackpotListIsAskedFor) {
    auto* links = dynamic_cast<services::RecordingLinkOpener*>(&services::Registry::Get().links());
    // The cast gives null if another link opener is registered, and the test must stop before it
    // uses the pointer.
    ASSERT_NE(links, nullptr);
    table->SetRulesUrl("javascript:alert(1)");
    table->OpenRulesUrl();
    table->SetRulesUrl("file:///etc/passwd");
    table->OpenRulesUrl();
    EXPECT_TRUE(links->opened.empty());
    table->SetRulesUrl("https://example.org/rules");
    table->OpenRulesUrl();
    EXPECT_EQ(links->opened, std::vector<std::string>{"https://example.org/rules"});

    table->clickViewJackpotList();
    EXPECT_EQ(Sent(104).at(0).parameters.TryGetInt(1), static_cast<int>(EnumGameId::GPoker));
}

// A new amount makes the label count at high speed and then return to speed 1; the same amount
// must not start a count again.
TEST_F(BaseTableDispatchTest, TheCasinoJackpotCountsToItsAmountOnlyWhenItChanges) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}});
    engine::Node& panel = table->node().CreateChild("Jackpot");
    table->Jackpot = &panel;
    table->LabelJackpot = &panel.CreateChild("LabelJackpot").AddComponent<ui::Label>();
    const auto poker = static_cast<int32_t>(EnumGameId::GPoker);
    // Event 222 carries parallel lists of games, amounts and visibility. Poker is the second
    // entry, so this table takes 1,234,567 and true, not the 9 and false of the first.
    Dispatch(222, {{1, std::vector<int32_t>{3, poker}},
                   {2, std::vector<int64_t>{9, 1'234'567}},
                   {3, std::vector<bool>{false, true}}});
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(table->jackpotSpeed, table::BaseTable::kJackpotFastSpeed);
    Run(5.0);
    EXPECT_EQ(table->LabelJackpot->Text(), "1,234,567");
    EXPECT_EQ(table->jackpotSpeed, 1);

    // An entry without its amount is not a jackpot of 0.
    Dispatch(222,
             {{1, std::vector<int32_t>{poker}}, {2, std::vector<int64_t>{}}, {3, std::vector<bool>{true}}});
    Run(5.0);
    EXPECT_EQ(table->LabelJackpot->Text(), "1,234,567");

    // 2 is used by neither the running nor the finished count, so finding it unchanged shows that
    // no count was started. The false under key 6 still hides the panel.
    table->jackpotSpeed = 2;  // the same amount again starts nothing
    Dispatch(223, {{1, poker}, {5, int64_t{1'234'567}}, {6, false}});
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(table->jackpotSpeed, 2);
}

// Request 16 is tied to the table becoming visible, not to its creation alone, so hiding sends
// nothing and showing it again sends a second one.
TEST_F(BaseTableDispatchTest, AShownTableTellsTheServerItIsReadyForItsEvents) {
    ASSERT_EQ(Sent(16).size(), 1u);  // shown when it was made
    EXPECT_EQ(game.WithCode(16)[0].parameters.Size(), 1u);
    table->node().SetActive(false);
    // Waits long enough for a request to arrive, so the unchanged count means that hiding sent
    // none.
    PumpFor(0.3);
    EXPECT_EQ(game.WithCode(16).size(), 1u);
    table->node().SetActive(true);
    EXPECT_EQ(Sent(16, 2).size(), 2u);
}

// Switching must stop the ring of the seat that had the turn before starting the next, or two
// seats would seem to be on turn.
TEST_F(BaseTableDispatchTest, TheTurnRingRunsOnOneSeatAtATime) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {7, "B", 1}});
    table->SwitchTurnTimer(&Seat(1), 20, 15);
    EXPECT_TRUE(Shown(Seat(1).FillTimer));
    table->SwitchTurnTimer(&Seat(0), 20, 10);
    EXPECT_FALSE(Shown(Seat(1).FillTimer));
    EXPECT_TRUE(Shown(Seat(0).FillTimer));
    // With 0 as the last argument no ring starts on the new seat, yet the one on seat 0 still has
    // to be cleared.
    table->SwitchTurnTimer(&Seat(1), 20, 0);
    EXPECT_FALSE(Shown(Seat(0).FillTimer));
    EXPECT_FALSE(Shown(Seat(1).FillTimer));
}

}  // namespace
