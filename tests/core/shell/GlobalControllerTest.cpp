// Scene changes with their overlay, game names, website labels, panels on demand, jackpots and slot entry.
#include <gtest/gtest.h>

#include "core/app/ClientConfig.h"
#include "core/app/SoundController.h"
#include "core/ports/LobbyPort.h"
#include "core/shell/ShellFixture.h"
#include "platform/link/Params.h"
#include "platform/ui/ProgressBar.h"

namespace {

using core::EnumGameId;
using linklib::Params;
using linklib::Value;

// Drives the global controller through scene changes, cached configuration, panels and server
// answers, and checks what reaches the screen, the static game data and the ports. The recording
// ports replace the lobby and the slot machine: they append a short text per popup or list update,
// so a test can compare order and receiver in one vector, while the icons keep just the last
// values. Server answers are built as Params, which map small numbers to typed values. The ports
// are handed over as raw pointers, so they are taken back before the recorders go away.
struct RecordingIcon : core::GameIconPort {
    EnumGameId id;
    bool jackpotShown = false;
    int64_t jackpot = 0;
    explicit RecordingIcon(EnumGameId i) : id(i) {}
    EnumGameId GameId() const override { return id; }
    void ShowJackpot(bool show) override { jackpotShown = show; }
    void TweenMoneyJackpot(int64_t value) override { jackpot = value; }
};

// Holds two poker icons with another game between them, so a test can tell an update of all icons
// of a game from an update of the first match.
struct RecordingLobby : core::LobbyPort {
    std::vector<RecordingIcon> icons{RecordingIcon(EnumGameId::GPoker), RecordingIcon(EnumGameId::GXocDia),
                                     RecordingIcon(EnumGameId::GPoker)};
    std::vector<std::string> calls;
    bool miniPokerOpen = false;
    size_t GameListChildCount() const override { return icons.size(); }
    std::vector<core::GameIconPort*> GameIcons() override {
        // The pointers lead into the icons vector, so they stay valid only as long as no icon is
        // added or removed.
        std::vector<core::GameIconPort*> out;
        for (auto& i : icons) out.push_back(&i);
        return out;
    }
    void SlotItemsCapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& l) override {
        calls.push_back("slots " + std::to_string(l.size()));
    }
    void MiniPokerUpdateJackPot(const std::vector<core::ClassCapNhatJackPotTheoMucCuoc>& l) override {
        calls.push_back("minipoker " + std::to_string(l.size()));
    }
    // The controller asks this to choose between the mini poker window and the main event for the
    // player's own mini jackpot; tests set the flag directly.
    bool BatTatMiniPoker() const override { return miniPokerOpen; }
    void MiniPokerNoHuMain(const core::SuKienTrungJackpot&) override { calls.push_back("NoHuMain"); }
    void WinJackpotSlotEvent(const core::SuKienTrungJackpot& w) override {
        calls.push_back("slot notice " + w.ten);
    }
    void WinJackpotMainEvent(const core::SuKienTrungJackpot&) override { calls.push_back("main event"); }
    void WinJackpotMainShow(int64_t amount) override { calls.push_back("main " + std::to_string(amount)); }
    void WinJackpotMiniPokerShow(const std::string& text) override { calls.push_back("notice " + text); }
    void WinJackpotCasinoShow(const std::string& n, const std::string& g, int64_t a) override {
        calls.push_back("casino " + n + " " + g + " " + std::to_string(a));
    }
};

// Plays both the machine and its menu: panelMenuSlot returns the object itself, so what the
// controller sends through the machine lands in the same call list.
struct RecordingSlotMenu : core::SlotMenuPort, core::SlotMachinePort {
    std::vector<std::string> calls;
    void CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& l) override {
        calls.push_back("jackpots " + std::to_string(l.size()));
    }
    void TrungJackpot(const core::SuKienTrungJackpot& w) override { calls.push_back("won " + w.ten); }
    core::SlotMenuPort* panelMenuSlot() override { return this; }
    void Dungcmndi() override {}
};

class GlobalControllerTest : public shell_test::ShellFixture {
  protected:
    RecordingLobby lobby;
    void TearDown() override {
        // The installed pointer refers to a member of this fixture; clearing it first keeps the
        // base tear-down from reaching a lobby that is about to be destroyed.
        core::LobbyPort::Install(nullptr);
        ShellFixture::TearDown();
    }
    // Three parallel lists, joined by position: game 2 (GPoker) has 5,000,000 and is shown, game 3
    // (GXocDia) has 7,000 and is not.
    Params CasinoList() {
        return Params{{1, Value(std::vector<uint8_t>{2, 3})},
                      {2, Value(std::vector<int64_t>{5000000, 7000})},
                      {3, Value(std::vector<bool>{true, false})}};
    }
};

TEST_F(GlobalControllerTest, ChangeSceneShowsThePercentageAndHidesOneSecondAfterTheLoad) {
    global().ChangeScene("Scene_MainGame");
    EXPECT_TRUE(Shown("Global/LoadingChangeScene"));
    EXPECT_TRUE(global().ischanging);
    std::vector<std::string> shownTexts;
    int frames = 0;
    // The cap of 600 frames turns a load that never ends into a failed assertion below instead of
    // a test that hangs.
    while (engine.SceneName() != "Scene_MainGame" && frames++ < 600) {
        Step();
        // Sampled after each frame, so the last entry is the text the overlay carried when the new
        // scene arrived.
        shownTexts.push_back(TextOf("Global/LoadingChangeScene/lblphantram"));
    }
    ASSERT_EQ(engine.SceneName(), "Scene_MainGame");
    ASSERT_FALSE(shownTexts.empty());
    EXPECT_EQ(shownTexts.back().back(), '%');
    EXPECT_EQ(core::GlobalController::instance, &global()) << "the kept controller survives the change";
    // 0.9 and then 1.1 seconds after the load lie on either side of the one second the overlay
    // stays.
    Run(0.9);
    EXPECT_TRUE(Shown("Global/LoadingChangeScene"));
    Run(0.2);
    EXPECT_FALSE(Shown("Global/LoadingChangeScene"));
    EXPECT_FALSE(global().ischanging);
}

TEST_F(GlobalControllerTest, ASecondChangeDuringTheLastSecondKeepsTheOverlayUntilItsOwnLoadEnds) {
    global().ChangeScene("Scene_MainGame");
    while (engine.SceneName() != "Scene_MainGame") Step();
    Run(0.5);
    global().ChangeScene("Scene_Login");
    while (engine.SceneName() != "Scene_Login") Step();
    // The first change's hide fell due one second after its load, and at least 1.2 seconds have
    // now passed since then; the second load is only 0.7 seconds old, so the overlay has to be up
    // still. The next half second brings it to 1.2.
    Run(0.7);
    EXPECT_TRUE(Shown("Global/LoadingChangeScene"))
        << "the first change's end must not hide the second's overlay";
    Run(0.5);
    EXPECT_FALSE(Shown("Global/LoadingChangeScene"));
    EXPECT_FALSE(global().ischanging);
}

TEST_F(GlobalControllerTest, CasinoJackpotsInTheLoginSceneAreKeptAndChangeNoIcon) {
    core::LobbyPort::Install(&lobby);
    // The lobby is installed on purpose: the login scene alone must keep the icons untouched, with
    // the lists stored in the three First fields for later.
    global().CapNhatJackpotCasinoEvent(CasinoList());
    EXPECT_TRUE(global().firstLoadJackpot);
    EXPECT_EQ(global().GameIdFirst, (std::vector<EnumGameId>{EnumGameId::GPoker, EnumGameId::GXocDia}));
    EXPECT_EQ(global().TienJackpotFirst, (std::vector<int64_t>{5000000, 7000}));
    EXPECT_EQ(global().ShowFirst, (std::vector<bool>{true, false}));
    for (auto& icon : lobby.icons) EXPECT_EQ(icon.jackpot, 0);

    // The same list sent again in the main scene now goes straight to the icons and clears the
    // first-load flag.
    ASSERT_TRUE(engine::SceneLoader::Load(engine, "Scene_MainGame"));
    Step();
    global().CapNhatJackpotCasinoEvent(CasinoList());
    EXPECT_FALSE(global().firstLoadJackpot);
    EXPECT_EQ(lobby.icons[0].jackpot, 5000000);
    EXPECT_TRUE(lobby.icons[0].jackpotShown);
    EXPECT_EQ(lobby.icons[2].jackpot, 5000000) << "every icon of the game";
    EXPECT_EQ(lobby.icons[1].jackpot, 7000);
    EXPECT_FALSE(lobby.icons[1].jackpotShown);

    // Lists of different lengths from the server stop at the shortest instead of reading past it.
    global().CapNhatJackpotCasinoEvent(Params{{1, Value(std::vector<uint8_t>{2, 3})},
                                              {2, Value(std::vector<int64_t>{9})},
                                              {3, Value(std::vector<bool>{false, true})}});
    // Two ids and two switches but a single amount: just the first entry is applied, so GPoker
    // gets 9 while GXocDia keeps the 7,000 from the list before.
    EXPECT_EQ(lobby.icons[0].jackpot, 9);
    EXPECT_EQ(lobby.icons[1].jackpot, 7000);
}

TEST_F(GlobalControllerTest, GameNamesUseTheListedKeysAndOtherwiseTheMembersOwnName) {
    struct Case {
        EnumGameId id;
        const char* key;
    };
    // GMauBinhChiAt and GMauBinh share one key, the one place in this table where the key differs
    // from the member's name.
    const Case cases[] = {
        {EnumGameId::GTLMN, "GTLMN"},
        {EnumGameId::GPoker, "GPoker"},
        {EnumGameId::GLieng, "GLieng"},
        {EnumGameId::GSam, "GSam"},
        {EnumGameId::GXiTo, "GXiTo"},
        {EnumGameId::GBaCay, "GBaCay"},
        {EnumGameId::GMauBinhChiAt, "GMauBinh"},
        {EnumGameId::GMauBinh, "GMauBinh"},
        {EnumGameId::GShanKoeMee, "GShanKoeMee"},
        {EnumGameId::GBaccarat, "GBaccarat"},
        {EnumGameId::GXocDia, "GXocDia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(core::GlobalController::EnumToStringGame(c.id), L(c.key));
    }
    // Without this the loop could pass even if both keys had the same text in the language table.
    EXPECT_NE(core::GlobalController::EnumToStringGame(EnumGameId::GShanKoeMee), L("GXocDia"));
}

TEST_F(GlobalControllerTest, WebsiteLabelsFollowTheCachedConfiguration) {
    struct Case {
        const char* json;
        bool shown;
    };
    // The third case has an address but no switch section, which counts as switched off: an
    // address alone must not bring the labels up.
    const Case cases[] = {
        {R"({"BattatKhoiDongGame":{"BatTatWebsite":true},"Website":"hall.example"})", true},
        {R"({"BattatKhoiDongGame":{"BatTatWebsite":false},"Website":"hall.example"})", false},
        {R"({"Website":"hall.example"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        settings->SetString("VersionConfigMoi", "7");
        // The text goes straight into the settings, past ConfigGameClient, so what appears can
        // only come from the read on enabling.
        settings->SetString("ClientConfigMoi", c.json);
        auto& g = Node("Global");
        g.SetActive(false);
        g.SetActive(true);  // enabling reads the cached configuration
        EXPECT_EQ(Shown("Global/lblwebsite"), c.shown);
        EXPECT_EQ(Shown("Login/lblwebsitemankhoidong"), c.shown);
        if (c.shown) {
            EXPECT_EQ(TextOf("Global/lblwebsite"), "hall.example");
        }
    }
}

TEST_F(GlobalControllerTest, AConfigurationThatFailsToParseLeavesNoOldSwitchesOnScreenAndAsksAgain) {
    auto& save = core::SaveData::GetInstance();
    int loginScreenRefreshes = 0;
    // Captures a local counter by reference, which is why the callback is removed at the end of
    // the test; SaveData is shared and would otherwise call into a dead stack frame.
    save.onClientConfigChanged = [&] { ++loginScreenRefreshes; };
    // A good configuration first, so that both labels are up and the broken ones have something to
    // take away.
    save.ConfigGameClient("12", R"({"BattatKhoiDongGame":{"BatTatWebsite":true},"Website":"hall.example"})",
                          1);
    ASSERT_TRUE(Shown("Global/lblwebsite"));
    ASSERT_TRUE(Shown("Login/lblwebsitemankhoidong"));
    EXPECT_EQ(settings->GetString("VersionConfigMoi"), "12");

    // Two ways to fail: valid JSON with a string where a boolean belongs, and text that is no JSON
    // at all. Both must end in the same state.
    for (const char* broken : {R"({"BattatKhoiDongGame":{"BatTatWebsite":"yes"}})", "{not json"}) {
        SCOPED_TRACE(broken);
        loginScreenRefreshes = 0;
        save.ConfigGameClient("13", broken, 1);
        EXPECT_FALSE(Shown("Global/lblwebsite"));
        EXPECT_FALSE(Shown("Login/lblwebsitemankhoidong"));
        EXPECT_EQ(loginScreenRefreshes, 1) << "the login screen shows the switches again too";
        // The version is stored as 0 and not as 13: keeping 13 would mark the broken text as the
        // current one.
        EXPECT_EQ(settings->GetString("VersionConfigMoi"), "0")
            << "the login asks for the configuration again";
        EXPECT_EQ(settings->GetString("ClientConfigMoi"), broken) << "the text stays as it came";
        // The configuration object stays present with empty fields, so code that reads it after a
        // failure finds defaults and not a null pointer.
        ASSERT_TRUE(save.clientConfig);
        EXPECT_FALSE(save.clientConfig->BattatKhoiDongGame);
        EXPECT_EQ(save.clientConfig->Website, "");
    }

    // An empty text is no configuration at all: nothing is stored, parsed or refreshed.
    loginScreenRefreshes = 0;
    save.ConfigGameClient("14", "", 1);
    // Still 0 from the loop above, not 14, which shows that the empty text did not touch the
    // stored version.
    EXPECT_EQ(settings->GetString("VersionConfigMoi"), "0");
    EXPECT_EQ(loginScreenRefreshes, 0);
    save.onClientConfigChanged = nullptr;
}

TEST_F(GlobalControllerTest, PanelsAreLoadedOnceUnderTheCameraAndAgainAfterDestroyingThemselves) {
    auto& camera = Node("Global/Camera");
    global().LoadPopupInfomation();
    // The second call must find the loaded panel and add nothing; with the otp and gift panels the
    // camera then has three children.
    global().LoadPopupInfomation();
    global().LoadPopupOtp();
    global().LoadPopupGift();
    EXPECT_EQ(camera.ChildCount(), 3u);
    EXPECT_EQ(global().panelInfomation->localScale, engine::Vec3::One());
    EXPECT_EQ(global().panelInfomation->localPosition, (engine::Vec3{0, 0, 0}));

    global().ActivePanelSetting();
    ASSERT_TRUE(global().panelSetting);
    EXPECT_TRUE(global().panelSetting->ActiveSelf());
    global().ActivePanelSetting();
    EXPECT_EQ(camera.ChildCount(), 4u) << "a loaded settings panel is left alone";
    // Destroy is followed by a frame so that the node is really gone; the next call then has to
    // load a fresh one. Three panels plus the new settings panel make four again, which also shows
    // that the old one left the camera.
    global().panelSetting->Destroy();
    Step();
    global().ActivePanelSetting();
    EXPECT_EQ(camera.ChildCount(), 4u);
    EXPECT_TRUE(global().panelSetting);

    global().ActivePanelShop(true);
    EXPECT_EQ(core::SaveData::GetInstance().CurScreen(), core::ManHinh::Shop);
    // Hides the panels without unloading them: the settings panel can still be reached afterwards
    // and is merely inactive.
    global().DeactiveAllPanel();
    EXPECT_FALSE(Shown("Global/PanelShop"));
    EXPECT_FALSE(global().panelSetting->ActiveSelf());
}

TEST_F(GlobalControllerTest, LevelRewardGoldIsKeptOnlyForPositiveAmounts) {
    core::InfoMain::SoTien = 1000;
    global().sogoldnc = 0;
    global().SetNhanThuongVinhDanh(0);
    global().SetNhanThuongVinhDanh(-5);
    EXPECT_EQ(global().sogoldnc, 0);
    // The field takes the balance after the reward, 1000 + 250 = 1250, not the reward itself; zero
    // and negative amounts leave it as it was.
    global().SetNhanThuongVinhDanh(250);
    EXPECT_EQ(global().sogoldnc, 1250);
}

TEST_F(GlobalControllerTest, JackpotUpdatesGoToTheLobbyAndTheOpenSlotMachine) {
    RecordingSlotMenu slot;
    // Must get by without a lobby or a slot machine. Both are set afterwards, and neither list
    // below holds an entry for this call.
    global().CapNhatJackPotEvent(Params{{1, Value("[]")}, {2, Value(false)}});  // no lobby yet: kept only
    core::LobbyPort::Install(&lobby);
    global().slotMachine = &slot;
    // The value under 2 picks the kind of list: false carries slot jackpots, true the mini poker
    // ones with a row of stakes and a matching row of amounts.
    global().CapNhatJackPotEvent(Params{
        {1, Value(R"([{"IdGame":31,"SoTienHuMinor":1,"SoTienHuMajor":2,"SoTienHuGrand":3},{"IdGame":34}])")},
        {2, Value(false)}});
    ASSERT_EQ(core::DataJackPotSlot::ListClassJackPot.size(), 2u);
    EXPECT_EQ(core::DataJackPotSlot::ListClassJackPot[0].SoTienHuGrand, 3);
    global().CapNhatJackPotEvent(
        Params{{1, Value(R"([{"GameId":18,"MucCuoc":[100,1000],"TienJackPot":[5,50]}])")}, {2, Value(true)}});
    EXPECT_EQ(core::DataJackPotSlot::ListClassJackPotMini.at(0).TienJackPot, (std::vector<int64_t>{5, 50}));
    // Text that does not parse is handed on as an empty list, hence "slots 0", instead of leaving
    // the old amounts in place.
    global().CapNhatJackPotEvent(Params{{1, Value("not json")}, {2, Value(false)}});
    // One amount of the wrong type drops the whole list rather than showing a half-read jackpot.
    global().CapNhatJackPotEvent(
        Params{{1, Value(R"([{"IdGame":31,"SoTienHuGrand":7},{"IdGame":32,"SoTienHuGrand":"lots"}])")},
               {2, Value(false)}});
    // Four updates came after the lobby was installed, in this order. The slot machine gets three,
    // because the mini poker list goes to the lobby alone.
    EXPECT_EQ(lobby.calls, (std::vector<std::string>{"slots 2", "minipoker 1", "slots 0", "slots 0"}));
    EXPECT_EQ(slot.calls, (std::vector<std::string>{"jackpots 2", "jackpots 0", "jackpots 0"}));
    // The controller holds a plain pointer to a local object, so it is cleared before that object
    // leaves scope.
    global().slotMachine = nullptr;
}

TEST_F(GlobalControllerTest, JackpotWinsReachTheRightPopup) {
    core::LobbyPort::Install(&lobby);
    core::InfoMain::Uid = 42;
    // Builds a win by uid and mini flag with the rest fixed. The player's own uid is 42, so 7 is
    // someone else.
    auto win = [](int uid, bool mini) {
        return Params{{1, Value(uint8_t{31})},
                      {3, Value(uid)},
                      {4, Value("Lan")},
                      {5, Value(int64_t{1234567})},
                      {7, Value(mini)}};
    };
    global().TrungJackpotEvent(win(7, false));
    global().TrungJackpotEvent(win(42, true));
    lobby.miniPokerOpen = true;
    global().TrungJackpotEvent(win(42, true));
    global().TrungJackpotEvent(win(7, true));
    // Another player's slot win gives a notice with the name. The player's own mini win gives the
    // main event while the mini poker window is closed and NoHuMain while it is open. Another
    // player's mini win becomes a text with the amount grouped by thousands.
    ASSERT_EQ(lobby.calls.size(), 4u);
    EXPECT_EQ(lobby.calls[0], "slot notice Lan");
    EXPECT_EQ(lobby.calls[1], "main event");
    EXPECT_EQ(lobby.calls[2], "NoHuMain");
    EXPECT_EQ(lobby.calls[3], "notice Lan won the mini poker jackpot: 1,234,567");

    lobby.calls.clear();
    // The amount won (900) and the jackpot that remains (100) travel separately: the popup shows
    // the first, the game's icon takes the second.
    auto casino = [](int uid) {
        return Params{{1, Value(uint8_t{3})},   {2, Value(uid)},          {3, Value("Minh")},
                      {4, Value(int64_t{900})}, {5, Value(int64_t{100})}, {6, Value(true)}};
    };
    global().TrungJackpotCasinoEvent(casino(42));
    global().TrungJackpotCasinoEvent(casino(8));
    EXPECT_EQ(lobby.calls, (std::vector<std::string>{"main 900", "casino Minh " + L("GXocDia") + " 900"}));
    EXPECT_EQ(lobby.icons[1].jackpot, 100);
    EXPECT_TRUE(lobby.icons[1].jackpotShown);
}

TEST_F(GlobalControllerTest, SlotEntryFillsTheSlotRecordAndMakesItsLoadingPanelOnce) {
    // The music has to be playing beforehand, or the check that entering a slot stops it would
    // prove nothing.
    core::SoundController::instance->SoundBackground.Play();
    const std::vector<int32_t> lineA{1, 2, 0, 2, 1}, lineB{0, 0, 1, 0, 0};
    // One full answer in which each field has a value of its own, so a mixed-up number shows. The
    // list under 11 is broken on purpose; the fields after it must still be filled.
    Params answer{{1, Value(uint8_t{31})},
                  {2, Value(int32_t{11})},
                  {3, Value(std::vector<int64_t>{100, 1000})},
                  {4, Value(int32_t{20})},
                  {6, Value(int64_t{1000})},
                  {7, Value("[{}]")},
                  {8, Value(std::vector<Value>{Value(lineA), Value(lineB)})},
                  {10, Value(0.25f)},
                  {11, Value("{broken")},
                  {12, Value(true)},
                  {13, Value(int64_t{10})},
                  {14, Value(int64_t{20})},
                  {15, Value(int64_t{30})},
                  {20, Value(R"({"Mang":[[1,2,3],[4,5,6],[7,8,9],[10,11,12],[0,1,2]]})")},
                  {21, Value(int64_t{77})}};
    global().VaoGameSlotResponse(answer);
    using D = core::DataJackPotSlot;
    EXPECT_EQ(D::CurrentGameID, EnumGameId::GSlotThanTai);
    EXPECT_EQ(D::TotalSymbols, 11);
    EXPECT_EQ(D::Bets, (std::vector<int64_t>{100, 1000}));
    EXPECT_EQ(D::Line, (std::vector<std::vector<int32_t>>{lineA, lineB}));
    EXPECT_FLOAT_EQ(D::PiggyPercent, 0.25f);
    EXPECT_TRUE(D::ListConfigJackPot.empty()) << "a list that does not parse is not handed on";
    EXPECT_EQ(D::ListItemPayTable.size(), 1u);
    EXPECT_EQ(D::TienGrand, 30);
    // The result arrives as JSON text with the array inside an object, and is unpacked into five
    // rows of three in the order sent.
    EXPECT_EQ(D::Result,
              (std::vector<std::vector<int32_t>>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {0, 1, 2}}));
    EXPECT_EQ(D::SoTienWin, 77);
    ASSERT_TRUE(global().panelLoadSlot[EnumGameId::GSlotThanTai]);
    EXPECT_FALSE(core::SoundController::instance->SoundBackground.IsPlaying());
    // The same answer a second time must reuse the loading panel kept under the game's id, so the
    // camera still has one child.
    global().VaoGameSlotResponse(answer);
    EXPECT_EQ(Node("Global/Camera").ChildCount(), 1u);
    // The record is static; without the reset its values would carry over into later tests in this
    // process.
    D::Reset();
}

}  // namespace
