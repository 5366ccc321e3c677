// The settings popup on the game screen: the switches it starts from and saves on closing, the sound and
// music it applies, the lobby's mini-game button, the name and id it shows.
#include <gtest/gtest.h>

#include <functional>

#include "core/app/SoundController.h"
#include "services/social/Panel_SettingGame.h"
#include "services/social/SocialFixture.h"

namespace {

using namespace social_test;
using core::InfoMain;

// Opens the settings popup from the game screen or the global controller, flips its switches,
// closes it and checks what was kept. The popup takes its switches from the static InfoMain fields
// when it opens, so a test sets those first; closing writes them back, sends request 42 and
// applies sound, music and the mini-game button. Requests add up during a test, so tests that
// close more than once count the saves and read the last. A Step after closing lets the old popup
// go before another is opened.
class SettingsTest : public SocialFixture {
  protected:
    lobby::MainGameController* screen = nullptr;
    void SetUp() override {
        SocialFixture::SetUp();
        InfoMain::TenHienThi = "Nguoi Choi";
        InfoMain::Uid = 4321;
        screen = &Enter();
    }
    // Gives null when no popup came up. The Step lets the popup start and read the player's state
    // before a test touches its switches.
    social::Panel_SettingGame* OpenSettings() {
        screen->ActiveSetting(true);
        Step();
        engine::Node* node = screen->panelThietLap.Get();
        return node ? node->GetComponent<social::Panel_SettingGame>() : nullptr;
    }
    // The parameters stand in the order of keys 1 to 8 in request 42, so a call reads like the
    // request it should lead to.
    static void SetAll(bool sound, bool music, bool vibration, bool invitations, bool friends, bool ready,
                       bool buyIn, bool miniGame) {
        InfoMain::AmThanh = sound;
        InfoMain::NhacNen = music;
        InfoMain::Chedorung = vibration;
        InfoMain::NhanMoiChoi = invitations;
        InfoMain::NhanAddFriend = friends;
        InfoMain::TuDongSanSang = ready;
        InfoMain::TuDongMuaVaoNX = buyIn;
        InfoMain::BatTatTaiXiu = miniGame;
    }
    // Also false when there is no sound controller, so a test that expects silence first makes
    // sure the music was playing.
    static bool MusicPlaying() {
        auto* sound = core::SoundController::instance;
        return sound && sound->SoundBackground.IsPlaying();
    }
};

TEST_F(SettingsTest, ClosingUntouchedSavesTheSwitchesAsThePlayerHadThem) {
    // Alternating values make two neighbouring switches that were swapped show up in the saved
    // request.
    SetAll(true, false, true, false, true, false, true, false);
    auto* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->switchSound->Value());
    EXPECT_FALSE(panel->switchNhacNen->Value());
    EXPECT_TRUE(panel->switchTuDongMuaVaoNX->Value());
    EXPECT_FALSE(Shown(panel->btnDangXuat));
    Press(*screen->panelThietLap.Get(), "btnClose");
    const auto sent = Sent(42);
    ASSERT_EQ(sent.size(), 1u);
    // The whole set is compared, so an extra or missing key fails too. Key 0 repeats the request's
    // code.
    EXPECT_EQ(sent[0].parameters, (Params{{0, Value(int32_t{42})},
                                          {1, Value(true)},
                                          {2, Value(false)},
                                          {3, Value(true)},
                                          {4, Value(false)},
                                          {5, Value(true)},
                                          {6, Value(false)},
                                          {7, Value(true)},
                                          {8, Value(false)}}));
    Step();
    EXPECT_EQ(screen->panelThietLap.Get(), nullptr) << "the popup is gone once hidden";
}

TEST_F(SettingsTest, EachSwitchGoesBackIntoThePlayersStateUnderItsOwnKey) {
    // This list and the switches below share one order, where index key - 1 belongs to key; a new
    // switch has to go to the same position in both.
    bool* const state[] = {&InfoMain::AmThanh,        &InfoMain::NhacNen,       &InfoMain::Chedorung,
                           &InfoMain::NhanMoiChoi,    &InfoMain::NhanAddFriend, &InfoMain::TuDongSanSang,
                           &InfoMain::TuDongMuaVaoNX, &InfoMain::BatTatTaiXiu};
    for (uint8_t key = 1; key <= 8; ++key) {
        // The state outlives the round, so it is cleared before opening; otherwise the switch of
        // the round before would still be on.
        SetAll(false, false, false, false, false, false, false, false);
        auto* panel = OpenSettings();
        ASSERT_NE(panel, nullptr);
        ui::Toggle* switches[] = {panel->switchSound,          panel->switchNhacNen,
                                  panel->switchRung,           panel->switchMoiChoi,
                                  panel->switchAddfr,          panel->switchTuDongSansang,
                                  panel->switchTuDongMuaVaoNX, panel->switchBatTatTaiXiu};
        switches[key - 1]->Set(true);
        panel->ClickTat();
        Step();
        const auto sent = Sent(42, key);
        // Each round closes once, so after round 3 there are three saves, and the last one is this
        // round's.
        ASSERT_EQ(sent.size(), key);
        for (uint8_t k = 1; k <= 8; ++k) {
            // In round 3 key 3 alone may be true, which catches a switch saved under another's key
            // as well as one not saved.
            EXPECT_EQ(sent.back().parameters.GetBool(k), k == key)
                << "switch " << int(key) << ", key " << int(k);
            EXPECT_EQ(*state[k - 1], k == key) << "switch " << int(key) << ", state " << int(k);
        }
    }
}

TEST_F(SettingsTest, SoundAndMusicApplyAtOnceButNotOverTheTable) {
    SetAll(true, true, false, false, false, false, false, true);
    core::SoundController::PlayBackground();
    ASSERT_TRUE(MusicPlaying());
    auto* panel = OpenSettings();
    panel->switchNhacNen->Set(false);
    panel->switchSound->Set(false);
    panel->ClickTat();
    // Checked without a Step in between: closing applies both switches at once.
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FLOAT_EQ(audio.audio->master, 0);

    // Back on with the table overview showing: the table keeps its quiet.
    ASSERT_NE(screen->banChoi_TongQuan, nullptr);
    screen->banChoi_TongQuan->SetActive(true);
    Step();
    panel = OpenSettings();
    panel->switchNhacNen->Set(true);
    panel->switchSound->Set(true);
    panel->ClickTat();
    // The music stays off over the table although its switch is on, while the master volume does
    // return to 1.
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FLOAT_EQ(audio.audio->master, 1);

    screen->banChoi_TongQuan->SetActive(false);
    Step();
    // The switches were saved as on by the last close, so opening and closing untouched is enough
    // to start the music once the table is hidden.
    OpenSettings()->ClickTat();
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(SettingsTest, TheMiniGameButtonFollowsTheLastSwitch) {
    ASSERT_NE(screen->PanelDragTaiXiu, nullptr);
    // Off, on and off again covers both directions, so a button that merely started out right
    // would not pass.
    for (bool on : {false, true, false}) {
        auto* panel = OpenSettings();
        panel->switchBatTatTaiXiu->Set(on);
        panel->ClickTat();
        Step();
        EXPECT_EQ(screen->PanelDragTaiXiu->ActiveSelf(), on);
        EXPECT_EQ(InfoMain::BatTatTaiXiu, on);
    }
}

TEST_F(SettingsTest, TheNameIsCutToEighteenAndTheIdShown) {
    InfoMain::TenHienThi = "abcdefghijklmnopqrs";  // 19 characters
    auto* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    // With 19 characters the name keeps its first 17 and gets "..", while 18 characters stay
    // whole.
    EXPECT_EQ(panel->lblUserName->Text(), "abcdefghijklmnopq..");
    EXPECT_EQ(panel->lblUID->Text(), "4321");
    panel->ClickTat();
    Step();
    InfoMain::TenHienThi = "abcdefghijklmnopqr";  // 18 fit
    EXPECT_EQ(OpenSettings()->lblUserName->Text(), "abcdefghijklmnopqr");
}

TEST_F(SettingsTest, TheLogoutButtonIsHiddenAndWhenReachedLogsOutToTheLogin) {
    // Set to true first, so the false at the end can be put down to the logout.
    core::SaveData::GetInstance().Logged = true;
    auto* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(panel->btnDangXuat));
    // The button is hidden and cannot be tapped, so its handler is called directly.
    panel->ClickDangXuat();
    // The change to the login scene takes a while, so the test pumps until it is there.
    EXPECT_TRUE(PumpUntil([&] { return engine.SceneName() == "Scene_Login"; }));
    EXPECT_FALSE(core::SaveData::GetInstance().Logged);
}

// The global controller keeps a settings popup of its own in panelSetting, apart from the game
// screen's panelThietLap.
TEST_F(SettingsTest, ClosingEveryPanelClosesAndSavesTheGlobalSettings) {
    auto* g = core::GlobalController::instance;
    g->ActivePanelSetting();
    Step();
    ASSERT_NE(g->panelSetting.Get(), nullptr);
    ASSERT_NE(g->panelSetting->GetComponent<social::Panel_SettingGame>(), nullptr);
    g->DeactiveAllPanel();
    EXPECT_EQ(Sent(42).size(), 1u);
    Step();
    EXPECT_EQ(g->panelSetting.Get(), nullptr);
}

// Closing every panel used to leave the lobby's own settings popup open, with a flipped switch unsaved.
TEST_F(SettingsTest, ClosingEveryPanelClosesAndSavesTheLobbysSettingsEitherWay) {
    const struct {
        const char* how;
        std::function<void()> closeAll;
    } ways[] = {
        {"the global controller's", [] { core::GlobalController::instance->DeactiveAllPanel(); }},
        {"the game screen's", [this] { screen->DeactiveAllPanel(); }},
    };
    // Counts the saves across both ways, since the server's list is not cleared between them.
    size_t saves = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Vibration starts off in each round, so a true under key 3 can come from nothing but the
        // flip below.
        SetAll(true, true, false, false, false, false, false, false);
        auto* panel = OpenSettings();
        ASSERT_NE(panel, nullptr);
        panel->switchRung->Set(true);
        way.closeAll();
        const auto sent = Sent(42, ++saves);
        ASSERT_EQ(sent.size(), saves);
        EXPECT_TRUE(sent.back().parameters.GetBool(3)) << "the flipped switch is saved";
        EXPECT_TRUE(InfoMain::Chedorung);
        Step();
        EXPECT_EQ(screen->panelThietLap.Get(), nullptr) << "the popup is closed";
        // Closing a second time must not send the settings again, so the count stays where it was.
        way.closeAll();
        EXPECT_EQ(Sent(42, saves).size(), saves) << "nothing open, nothing saved";
    }
}

}  // namespace
