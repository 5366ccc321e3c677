// The game server's events through the real dispatch: the entry-flag gate, the log lines, the fields the
// dispatch reads itself, and where the mini-game, jackpot and hall events go.
#include <gtest/gtest.h>

#include "core/ports/SlotPorts.h"
#include "net/DispatchFixture.h"
#include "platform/engine/Settings.h"

namespace {

using namespace dispatch_test;
using net::ReciveFromServer;
using Strings = std::vector<std::string>;

// Plays the slot machine and its menu at once, so what reaches either of them lands in one ordered
// list.
struct RecordingSlot : core::SlotMenuPort, core::SlotMachinePort {
    Strings calls;
    void CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) override {
        calls.push_back("CapNhatJackPot " + std::to_string(list.size()));
    }
    // Records the winner's name, which the tests send under key 4 of event 180.
    void TrungJackpot(const core::SuKienTrungJackpot& win) override {
        calls.push_back("TrungJackpot " + win.ten);
    }
    // Returns itself, so a jackpot list sent on to the menu is noted here as well.
    core::SlotMenuPort* panelMenuSlot() override { return this; }
    // Leaves no entry, so a test cannot tell from calls whether it ran.
    void Dungcmndi() override {}
};

class EventDispatchTest : public DispatchFixture {
  protected:
    RecordingSlot slot;
    // The slot machine is attached after the base set-up, since it hangs on the global controller
    // that the base provides.
    void SetUp() override {
        DispatchFixture::SetUp();
        global().slotMachine = &slot;
    }
    // Detached while the controller still exists; slot is a member of the fixture and must not
    // stay reachable from it afterwards.
    void TearDown() override {
        global().slotMachine = nullptr;
        DispatchFixture::TearDown();
    }
    // Goes straight into the dispatch without a link or a frame, so a test can check the effects
    // on the next line.
    void Feed(int32_t code, Params p = {}) { ReciveFromServer::parse(Event(code, std::move(p))); }
};

// Sends both gated and ungated events while ChuaDuocVaoBan is set. The exact lists compared below
// prove both halves: what had to arrive is there, and the two dropped events left nothing behind.
TEST_F(EventDispatchTest, WhileEnteringATableOnlyTheUngatedEventsAreHandled) {
    // The lobby scene is needed for the mini-game events further down, which do not reach their
    // panels elsewhere.
    EnterScene("Scene_MainGame");
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    const char* jackpots = R"([{"IdGame":31,"SoTienHuGrand":9}])";
    Feed(18);   // a game starts: dropped
    Feed(9);    // someone joins: dropped
    Feed(74);   // in-table action registration
    Feed(165);  // door balancing of Xoc Dia
    Feed(179, {{1, Value(jackpots)}, {2, Value(false)}});
    Feed(180, {{1, Value(uint8_t{31})}, {3, Value(7)}, {4, Value("Lan")}, {5, Value(int64_t{10})}});
    Feed(93, {{1, Value(std::vector<std::string>{"news one", "news two"})}});
    // The configuration text is kept as it came even though it is not JSON, but the stored version
    // ends as "0" instead of "v9".
    Feed(169, {{1, Value("v9")}, {2, Value("not json")}});
    // Key 255 names the mini-game: 25 is the big/small game and 40 is mini Bau Cua.
    Feed(144, {{255, Value(uint8_t{25})}});
    Feed(148, {{255, Value(uint8_t{40})}});
    Feed(149, {{255, Value(uint8_t{40})}});

    EXPECT_EQ(board->Handlers(), (Strings{"EventCheckActionInTable", "CaiCanCuaXocDia"}));
    EXPECT_EQ(slot.calls, (Strings{"CapNhatJackPot 1", "TrungJackpot Lan"}));
    EXPECT_EQ(core::SaveData::GetInstance().NDThongBaoSV, (Strings{"news one", "news two"}));
    EXPECT_EQ(screen.calls, (Strings{"ThietLapNDThongBaoTuSV 2"}));
    EXPECT_EQ(settings->GetString("VersionConfigMoi"), "0");  // stored, then marked for asking again
    EXPECT_EQ(settings->GetString("ClientConfigMoi"), "not json");
    EXPECT_EQ(screen.bigSmall.calls, (Strings{"BetBigSmallEvent"}));
    EXPECT_EQ(screen.miniBauCua.calls, (Strings{"EventTimeDownBetBauCuaMini", "EventEndBetMiniBauCua"}));

    // The same event 18 that was dropped above now gets through, which shows that the flag alone
    // held it back. The earlier entries are still in the list, so the last one is checked.
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
    Feed(18);
    EXPECT_EQ(board->Handlers().back(), "EventStartGame");
}

TEST_F(EventDispatchTest, TableEventsReachTheirHandlerOnTheCurrentBoard) {
    // Pairs a message code with the one handler it must reach. Codes 132 and 134 share a handler,
    // so both are listed.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {9, "EventJoinTable"},      {13, "EventChatRoom"},
        {21, "EventGambleCard"},    {22, "HaPhom"},
        {27, "ChangeOwnerEvent"},   {29, "EventShowResult"},
        {59, "EventBet"},           {86, "ChangeGiftInTable"},
        {125, "NCXuongCuoc"},       {130, "TraCua"},
        {135, "VaoGaLang"},         {150, "RutThemBaiXiDach"},
        {153, "EventEndBlackJack"}, {173, "ThayDoiTrangThaiChonOanTuTi"},
        {106, "ChangeAccountBan"},  {132, "CaiDatBanChoiChan"},
        {134, "CaiDatBanChoiChan"},
    };
    for (const auto& [code, handler] : cases) {
        SCOPED_TRACE(code);
        // Emptied for each code, so the comparison below also fails if an event reaches a second
        // handler.
        board->received.clear();
        Feed(code, {{5, Value("payload")}});
        // Has to be an ASSERT: it stops the test before received[0] is read from an empty list.
        ASSERT_EQ(board->Handlers(), Strings{handler});
        EXPECT_EQ(board->received[0].parameters.GetString(5),
                  "payload");  // the event itself, not a copy of part
    }
}

TEST_F(EventDispatchTest, FieldsTheDispatchReadsGoToTheHandlerAsValues) {
    Feed(90, {{1, Value(7)}, {2, Value("ava3")}});
    // 5,000,000,000 does not fit in 32 bits, so the amount survives only if it stays 64-bit all
    // the way.
    Feed(97, {{1, Value(7)}, {2, Value(int64_t{5'000'000'000})}});
    Feed(102, {{1, Value(true)}, {2, Value(false)}});
    Feed(107, {{1, Value(8)}, {2, Value("http://a/b.png")}});
    ASSERT_EQ(board->Handlers(),
              (Strings{"DoiAnhDDTrongBan", "ChangeGoldInTable", "ChangeGameRule", "ChangeAvatarInTable"}));
    EXPECT_EQ(board->received[1].parameters.GetLong(2), 5'000'000'000);
    EXPECT_EQ(board->received[2].parameters, (Params{{1, Value(true)}, {2, Value(false)}}));
    EXPECT_EQ(board->received[3].parameters.GetString(2), "http://a/b.png");
}

// Records the games-played count at the moment the exit reaches it.
struct ExitWatcher : table::StandInTable {
    // Starts at -1, a value no event here sends, to tell "never reached" from a real count.
    int64_t playedWhenExiting = -1;
    void EventExitTable(const linklib::EventData& event) override {
        playedWhenExiting = core::InfoMain::TongSoVanChoi;
        StandInTable::EventExitTable(event);
    }
};

TEST_F(EventDispatchTest, OwnExitUpdatesTheGamesPlayedFirstThenLeavesTheTable) {
    auto& watcher = Top("Watcher").AddComponent<ExitWatcher>();
    // From here the dispatch sees the watcher as the current table; the board made in SetUp() gets
    // none of these events.
    screen.board = &watcher;
    core::InfoMain::TongSoVanChoi = 3;

    // Id 9 is not the player's 42. The table is still told, but the 99 under key 3 is ignored: the
    // count stays 3 and the screen is not asked to leave.
    Feed(28, {{1, Value(9)}, {3, Value(int64_t{99})}});  // another player leaves
    EXPECT_EQ(core::InfoMain::TongSoVanChoi, 3);
    EXPECT_EQ(watcher.playedWhenExiting, 3);
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_FALSE(core::SaveData::GetInstance().ThoatBan);

    // Id 42 is the player. The count must go from 3 to 57 before EventExitTable runs, and 57 in
    // playedWhenExiting proves that order.
    Feed(28, {{1, Value(42)}, {3, Value(57)}});
    EXPECT_EQ(watcher.playedWhenExiting, 57);
    EXPECT_EQ(core::InfoMain::TongSoVanChoi, 57);
    EXPECT_TRUE(core::SaveData::GetInstance().ThoatBan);
    EXPECT_EQ(screen.calls, (Strings{"Exit"}));
    EXPECT_FALSE(watcher.node().ActiveSelf());  // hidden, kept for the next time
}

// The count under key 3 is optional. Text in its place or no key at all leaves the old count of 3
// standing and must not keep the player at the table.
TEST_F(EventDispatchTest, OwnExitWithoutACountOrWithABadOneStillLeaves) {
    core::InfoMain::TongSoVanChoi = 3;
    Feed(28, {{1, Value(42)}, {3, Value("many")}});
    EXPECT_EQ(core::InfoMain::TongSoVanChoi, 3);
    EXPECT_EQ(screen.calls, (Strings{"Exit"}));
    Feed(28, {{1, Value(42)}});
    EXPECT_EQ(screen.calls, (Strings{"Exit", "Exit"}));
}

TEST_F(EventDispatchTest, LogLinesNameTheCodeExceptForTheThreeFrequentEvents) {
    EnterScene("Scene_MainGame");
    // Created after the scene change, so lines written by that change are not captured.
    DispatchLog log;
    // Codes 149, 159 and 179 are the quiet ones: they are handled without an "Event: " line.
    Feed(149, {{255, Value(uint8_t{25})}});
    Feed(159, {{255, Value(uint8_t{40})}, {1, Value(0)}, {2, Value(5)}});
    Feed(179, {{1, Value("[]")}, {2, Value(false)}});
    EXPECT_FALSE(log.Has("Event: "));
    // Codes 148, 180 and 18 write one line each, which makes the count of 3 below.
    Feed(148);
    Feed(180, {{1, Value(uint8_t{31})}, {3, Value(7)}, {4, Value("Lan")}, {5, Value(int64_t{10})}});
    Feed(18);
    EXPECT_EQ(log.Count("Event: "), 3u);
    EXPECT_TRUE(log.Has("Event: DemNguocDatCuocTaiXiu"));
    EXPECT_TRUE(log.Has("Event: TrungJackpot"));
    EXPECT_TRUE(log.Has("Event: BDGame"));

    log.lines.clear();
    // The outer code is 12 here instead of 200. The message under key 0 is still handled, but no
    // log line is written.
    ReciveFromServer::parse(linklib::EventData{12, Params{{0, Value(18)}}});  // not the game's own code
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(board->Handlers(), (Strings{"EventStartGame"}));
}

// Each event code treats an unfamiliar game id in its own way: with 18 under key 255, codes 144
// and 149 do nothing, while 148 falls through to mini Bau Cua. The expected lists contain exactly
// the five calls that remain.
TEST_F(EventDispatchTest, MiniGameEventsFollowKey255AndReachThePanelsOnlyInTheLobby) {
    Feed(144, {{255, Value(uint8_t{25})}});  // the login scene: dropped
    EXPECT_TRUE(screen.bigSmall.calls.empty());
    EnterScene("Scene_MainGame");
    Feed(144);  // key 255 absent: the big/small game
    Feed(144, {{255, Value(uint8_t{40})}});
    Feed(144, {{255, Value(uint8_t{18})}});  // neither: ignored
    Feed(148, {{255, Value(uint8_t{25})}});
    Feed(148, {{255, Value(uint8_t{18})}});  // any other game counts down mini Bau Cua
    Feed(149, {{255, Value(uint8_t{25})}});
    Feed(149, {{255, Value(uint8_t{18})}});  // ignored
    EXPECT_EQ(screen.bigSmall.calls,
              (Strings{"BetBigSmallEvent", "DemNguocDatCuocTaiXiuEvent", "EndBetBigSmallEvent"}));
    EXPECT_EQ(screen.miniBauCua.calls, (Strings{"EventBetMiniBauCua", "EventTimeDownBetBauCuaMini"}));
}

// Event 159 carries the state under key 1, the seconds under key 2 and the result under key 3. For
// the big/small game these are stored in any scene, while the countdown on screen is started only
// in the lobby.
TEST_F(EventDispatchTest, BigSmallCountdownIsStoredEvenOutsideTheLobby) {
    auto& save = core::SaveData::GetInstance();
    // Set to something other than the state about to arrive, so the check cannot pass on a
    // leftover value.
    save.trangthaitaixiu = core::TrangThaiTaiXiu::DatCua;
    Feed(159, {{255, Value(uint8_t{25})}, {1, Value(1)}, {2, Value(17)}, {3, Value(2)}});
    EXPECT_EQ(save.trangthaitaixiu, core::TrangThaiTaiXiu::CaiCanCua);
    EXPECT_EQ(save.timetaixiu, 17);
    EXPECT_EQ(save.ketquataixiu, core::CuaTaiXiu::Xiu);
    EXPECT_TRUE(screen.calls.empty());

    EnterScene("Scene_MainGame");
    // Without key 255 this counts as the big/small game, giving "CountDownTaiXiu 2 4 1". The next
    // event is for game 40 and leaves the stored big/small values alone.
    Feed(159, {{1, Value(2)}, {2, Value(4)}, {3, Value(1)}});
    Feed(159, {{255, Value(uint8_t{40})}, {1, Value(3)}, {2, Value(8)}});
    // State 7 makes the whole event be dropped, not just the state: timetaixiu stays 4 instead of
    // becoming 9, and no third countdown is noted.
    Feed(159, {{255, Value(uint8_t{25})}, {1, Value(7)}, {2, Value(9)}, {3, Value(1)}});  // no such state
    EXPECT_EQ(screen.calls, (Strings{"CountDownTaiXiu 2 4 1", "CountDownMiniBauCua 3 8"}));
    EXPECT_EQ(save.timetaixiu, 4);
}

TEST_F(EventDispatchTest, CasinoJackpotsGoToTheHallWhileEnteringAndToTheTableOtherwise) {
    auto& save = core::SaveData::GetInstance();
    const Params update{{1, Value(uint8_t{3})}, {2, Value(int64_t{500})}, {3, Value(true)}};
    // While the flag is set, neither event may reach the board; after it is cleared, the same two
    // must arrive there in order.
    save.ChuaDuocVaoBan = true;
    Feed(222, update);
    Feed(223, {{1, Value(uint8_t{3})}, {2, Value(8)}, {3, Value("Minh")}, {4, Value(int64_t{900})}});
    EXPECT_TRUE(board->received.empty());
    save.ChuaDuocVaoBan = false;
    Feed(222, update);
    Feed(223, {{1, Value(uint8_t{3})}, {2, Value(8)}, {3, Value("Minh")}, {4, Value(int64_t{900})}});
    EXPECT_EQ(board->Handlers(), (Strings{"CapNhatJackpotCasinoEvent", "CapNhatTrungJackpotCasinoEvent"}));
}

TEST_F(EventDispatchTest, UngatedTableEventsWithoutACurrentTableAreLoggedAndDropped) {
    // The three codes below get past the entry flag but need a table, so each has to cope with a
    // null one.
    screen.board = nullptr;
    testing_support::LogCapture log;
    Feed(74);
    Feed(165);
    // This is the player's own exit, yet without a table Exit is not called on the screen either.
    Feed(28, {{1, Value(42)}});
    EXPECT_TRUE(log.Has({"DangKyHanhDongTrongBan", "no current table"}));
    EXPECT_TRUE(log.Has({"CanCuaXocDia", "no current table"}));
    EXPECT_TRUE(log.Has({"ThoatBanChoi", "no current table"}));
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(EventDispatchTest, MalformedAndUnknownEventsAreLoggedAndChangeNothing) {
    testing_support::LogCapture log;
    auto& save = core::SaveData::GetInstance();
    // Recognisable old values, so that a handler which writes before it has checked its fields is
    // caught.
    save.NDThongBaoSV = {"kept"};
    core::InfoMain::TongSoVanChoi = 3;
    ReciveFromServer::parse(linklib::EventData{200, Params{{1, Value(5)}}});           // no code
    ReciveFromServer::parse(linklib::EventData{200, Params{{0, Value("eighteen")}}});  // not an integer
    // Key 2 should be a number. The three events after this one lack the avatar, lack the player's
    // id, and carry a single string where a list is expected.
    Feed(97, {{1, Value(7)}, {2, Value("lots")}});
    Feed(90, {{1, Value(7)}});
    Feed(28, {{3, Value(57)}});
    Feed(93, {{1, Value("one line")}});
    // The configuration under key 2 is missing, so the version must not be stored on its own: the
    // setting stays absent altogether.
    Feed(169, {{1, Value("v2")}});
    Feed(250);
    EXPECT_TRUE(board->received.empty());
    EXPECT_EQ(save.NDThongBaoSV, (Strings{"kept"}));
    EXPECT_EQ(core::InfoMain::TongSoVanChoi, 3);
    EXPECT_FALSE(settings->Has("VersionConfigMoi"));
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_TRUE(log.Has({"without a 32-bit message code"}));
    EXPECT_TRUE(log.Has({"unknown message code 250"}));
    EXPECT_TRUE(log.Has({"ThayDoiGoldTrongBan", "dropped"}));
    EXPECT_TRUE(log.Has({"ThayAvatarTrongBan", "dropped"}));
    EXPECT_TRUE(log.Has({"ThoatBanChoi", "dropped"}));
    EXPECT_TRUE(log.Has({"ThongBaoTuSerVer", "dropped"}));
    EXPECT_TRUE(log.Has({"ReloadClientConfig", "dropped"}));
}

}  // namespace
