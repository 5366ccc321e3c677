// The mini poker window on the real game screen: opened, spun and filled by the server's answers through
// the real dispatch, requests heard by the loopback server, on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/popups/Popup_OnTop.h"
#include "core/records/DataJackPotSlot.h"
#include "lobby/LobbyFixture.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "slots/features/InstallSlotFeatures.h"
#include "slots/minigames/InstallMiniGames.h"
#include "slots/minigames/ItemHuongDanMiniPoker.h"
#include "slots/minigames/ItemLichSuMiniPoker.h"
#include "slots/minigames/ItemMiniPoker.h"
#include "slots/minigames/LineMiniPoker.h"
#include "slots/minigames/MiniPokerColors.h"
#include "slots/minigames/MiniPokerController.h"
#include "slots/minigames/SlotMachineMiniPoker.h"
#include "support/LogCapture.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace {

using core::EnumGameId;
using linklib::Params;
using linklib::Value;
using slots::MiniPokerController;
using ui::Localization;

// Each frame is 10 ms, so the time windows below are whole numbers of frames: Run(7.9, kFrame)
// makes 790 of them.
constexpr double kFrame = 0.01;
const std::vector<int64_t> kStakes{100, 1'000, 10'000};

// Ten values, since pay table row r reads entry r + 1: row 0 pays 2.5 times the stake, row 7 pays
// 100 times, and row 8, the jackpot row, lands on the closing 0. Entry 0 belongs to no row.
std::vector<float> Multipliers() {
    return {0, 2.5f, 5, 8, 13, 20, 25, 50, 100, 0};
}

// Enters the lobby with a known balance and holds the poker window found there. Tests drive it
// from two sides: taps run the button handlers, and Feed pushes server answers through the
// dispatch. No network answer comes by itself, so a spin stays pending until a test calls
// SpinAnswer, and its play-out moves only as the test steps the clock.
class MiniPokerTest : public lobby_test::LobbyFixture {
  protected:
    lobby::MainGameController* screen = nullptr;
    MiniPokerController* window = nullptr;

    void SetUp() override {
        LobbyFixture::SetUp();
        slots::InstallSlotFeatures();
        slots::InstallMiniGames();
        // The jackpot list is static and outlives a test, so it is emptied here and again in
        // TearDown; otherwise amounts from one test would show in the next.
        core::DataJackPotSlot::ListClassJackPotMini.clear();
        // The balance checks in the tests start from this 100,000; a test that needs another
        // balance sets it before its first spin.
        core::InfoMain::SoTien = 100'000;
        core::InfoMain::NhacNen = false;
        screen = &Enter();
        window = screen->PanelMiniPoker->GetComponent<MiniPokerController>();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        core::DataJackPotSlot::ListClassJackPotMini.clear();
        LobbyFixture::TearDown();
    }

    // Adds the game id under key 255, so callers list only the fields of their own answer. Parsing
    // happens inside the call: what the window does at once can be checked without stepping a
    // frame.
    static void Feed(int32_t code, int16_t status, Params p) {
        p.Set(255, Value(static_cast<uint8_t>(EnumGameId::GMiniPoker)));
        net::ReciveFromServer::parse(Response(code, status, std::move(p)));
    }
    // Key 2 carries the stakes and key 3 the multipliers. The defaults are a valid answer; tests
    // pass their own lists to break the limits or to get particular payouts.
    void Open(const std::vector<int64_t>& stakes = kStakes,
              const std::vector<float>& multipliers = Multipliers()) {
        Feed(143, 0, Params{{2, Value(stakes)}, {3, Value(multipliers)}});
        // A fixed seed makes the faces drawn from here on the same in every run. The null check
        // lets the rejected answers go through this helper too.
        if (window->SlotMachine) window->SlotMachine->random.Seed(11);
        Step(kFrame);
    }
    // Key 3 holds the card ids, 4 the gold won, 5 the hand and 6 the spin id. Gold alone makes it
    // a win or a loss: hand 3 with gold 0 is still a loss. The play-out times in the tests count
    // from this call.
    static void SpinAnswer(int64_t gold, int32_t hand, std::vector<int32_t> cards = {0, 13, 26, 39, 51},
                           int64_t id = 77) {
        Feed(144, 0, Params{{3, Value(cards)}, {4, Value(gold)}, {5, Value(hand)}, {6, Value(id)}});
    }
    // Runs the button's handler directly, without a pointer event, so a tap that must do nothing
    // has to be stopped by the handler itself. A missing path ends only this helper; the test goes
    // on with its failure recorded.
    void Tap(const char* path) {
        engine::Node* n = window->node().Find(path);
        ASSERT_NE(n, nullptr) << path;
        n->GetComponent<ui::Button>()->onClick.Invoke();
    }
    // A tap of the auto toggle, as the player makes it.
    void TapAuto() { window->ToggleQuaytudong->Set(!window->ToggleQuaytudong->Value()); }
    // A tap of the list button sends one request for game 18.
    void AskFor(const char* button, int32_t code) {
        Tap(button);
        // Expects exactly one request in total, so this helper fits the first request of that code
        // in a test.
        ASSERT_EQ(Heard(code), 1u);
        EXPECT_EQ(game.WithCode(code)[0].parameters.TryGet<uint8_t>(255), uint8_t{18});
    }
    // Gives the loopback server time to receive before counting. The count is the running total
    // for the code, not the number since the last call, which is why later checks expect 2 and 3.
    size_t Heard(int32_t code) {
        PumpFor(0.3);
        return game.WithCode(code).size();
    }
    static std::string Text(const ui::Label* label) { return label ? label->Text() : "<none>"; }
    // Looks at the label's own switch only. A label can count as shown here while a parent is
    // hidden or the window is scaled to 0.
    static bool Shown(const ui::Label* label) { return label && label->node().ActiveSelf(); }
    // Returns an empty text when the bar, its component or its label is missing, so a comparison
    // with a real message fails instead of crashing.
    std::string TopNotice() {
        engine::Node* bar = core::GlobalController::instance->node().Find("PopupOnTop");
        auto* notice = bar ? bar->GetComponent<core::Popup_OnTop>() : nullptr;
        return notice && notice->lblContent ? notice->lblContent->Text() : "";
    }
    // A hidden notice reads as empty even if its label still holds the old text, so one comparison
    // covers both the wording and the hiding.
    std::string Notice() const {
        return Shown(window->LblContentThongBao) ? window->LblContentThongBao->Text() : "";
    }
    // The main panel is hidden by scaling it to 0 while the window's node stays active, so its
    // visibility is read from the scale: 1 is open, 0 is hidden.
    float MainScale() const { return window->Main->localScale.x; }
};

TEST_F(MiniPokerTest, TheOpenAnswerShowsTheStakesAndAShortOrFailedOneShowsNoWindow) {
    // Refused, or breaking the limits: no window, the loading indicator gone.
    Feed(143, 2, Params{});
    EXPECT_EQ(TopNotice(), L("Gamebaotri"));
    // Each case breaks one limit and keeps the other list valid. Three stake buttons need three
    // stakes; nine pay rows read entries 1 to 9, so nine multipliers, with indexes 0 to 8, are one
    // short.
    const struct {
        const char* what;
        std::vector<int64_t> stakes;
        std::vector<float> multipliers;
    } shortAnswers[] = {{"two stakes", {100, 1'000}, Multipliers()},
                        {"nine multipliers for nine rows", kStakes, {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const auto& c : shortAnswers) {
        testing_support::LogCapture log;
        // Switched on by hand, so that the later check proves the dropped answer switched it off.
        core::GlobalController::instance->ActiveLoading(true);
        Open(c.stakes, c.multipliers);
        EXPECT_FALSE(window->node().ActiveSelf()) << c.what;
        EXPECT_FALSE(window->Shown()) << c.what;
        EXPECT_FALSE(core::GlobalController::instance->LoadingShown()) << c.what;
        EXPECT_TRUE(log.Has({"open answer dropped"})) << c.what;
    }

    core::GlobalController::instance->ActiveLoading(true);
    Open();
    EXPECT_TRUE(window->node().ActiveInHierarchy());
    EXPECT_TRUE(window->Shown());
    EXPECT_FLOAT_EQ(MainScale(), 1);
    EXPECT_FALSE(core::GlobalController::instance->LoadingShown());
    const char* shown[] = {"100", "1K", "10K"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Text(window->DsLblTienCuoc[i]), shown[i]);
    EXPECT_EQ(Text(window->LblTenHu), "100");
    EXPECT_EQ(window->SpriteHu->SpriteName(), "hu-vang");
    EXPECT_TRUE(window->TogCuoc[0]->Value());
    EXPECT_TRUE(window->SpinEnabled());

    // Choosing a stake changes three things together: the jackpot caption, the jackpot sprite and
    // the label alphas, where the chosen one is opaque and another drops to one half.
    window->ClickMuc3();
    EXPECT_EQ(Text(window->LblTenHu), "10K");
    EXPECT_EQ(window->SpriteHu->SpriteName(), "hu-do");
    EXPECT_FLOAT_EQ(window->DsLblTienCuoc[2]->GetColor().a, 1);
    EXPECT_FLOAT_EQ(window->DsLblTienCuoc[0]->GetColor().a, 0.5f);
}

// Times count from the answer, not from the tap. A loss returns the button at 8 s. A win shows the
// hand and prize at about 5.5 s, credits the gold by 8.05 s and returns the button by 9.55 s. Each
// step is checked just before and just after its time.
TEST_F(MiniPokerTest, ALossGivesTheButtonBackAtEightSecondsAndAWinPaysOnItsTimetable) {
    Open();
    Tap("Main/BtnQuay");
    ASSERT_EQ(Heard(144), 1u);
    EXPECT_EQ(game.WithCode(144)[0].parameters.TryGetLong(1), 100);
    EXPECT_FALSE(window->SpinEnabled());
    Tap("Main/BtnQuay");
    EXPECT_EQ(Heard(144), 1u) << "a second tap while the answer is on its way sends nothing";

    // Hand 3 comes with no gold, so the missing hand name below follows from the loss and not from
    // the hand's number.
    SpinAnswer(0, 3);
    // The stake is off the balance as soon as the answer is parsed: 100,000 - 100 = 99,900.
    EXPECT_EQ(core::InfoMain::SoTien, 99'900);
    EXPECT_EQ(Text(window->Lblidvan), "#77");
    Run(7.9, kFrame);
    EXPECT_FALSE(Shown(window->TxtHandType)) << "a loss names no hand";
    EXPECT_FALSE(window->SpinEnabled());
    // 7.9 s and 0.15 s make 8.05 s, just past the 8 s at which a loss ends.
    Run(0.15, kFrame);
    EXPECT_TRUE(window->SpinEnabled());
    EXPECT_FALSE(window->_dangquay);

    window->ClickMuc2();
    Tap("Main/BtnQuay");
    ASSERT_EQ(Heard(144), 2u);
    EXPECT_EQ(game.WithCode(144)[1].parameters.TryGetLong(1), 1'000);
    SpinAnswer(2'500, 1);
    // Only the second stake has gone, 99,900 - 1,000 = 98,900. The 2,500 won is held back until
    // the play-out reaches its credit, so the balance does not give the result away while the
    // reels turn.
    EXPECT_EQ(core::InfoMain::SoTien, 98'900);
    Run(5.45, kFrame);
    EXPECT_FALSE(Shown(window->TxtHandType));
    Run(0.1, kFrame);
    EXPECT_TRUE(Shown(window->TxtHandType));
    EXPECT_EQ(Text(window->TxtHandType), L("MOTDOI"));
    EXPECT_TRUE(window->DenNhapNhay->ActiveSelf());
    EXPECT_TRUE(Shown(window->TxtGiaiThuong));
    EXPECT_EQ(window->TxtGiaiThuong->Text(),
              core::ToolFormat::SetTextFontBitmap("+2,500", slots::kMiniPokerYellow));
    EXPECT_EQ(core::InfoMain::SoTien, 98'900);
    // Now 8.05 s after the answer: 98,900 + 2,500 = 101,400. The hand name is gone, yet the button
    // stays off, since a win holds it longer than a loss does.
    Run(2.5, kFrame);
    EXPECT_EQ(core::InfoMain::SoTien, 101'400);
    EXPECT_FALSE(Shown(window->TxtHandType));
    EXPECT_FALSE(window->SpinEnabled());
    Run(1.5, kFrame);
    EXPECT_TRUE(window->SpinEnabled());
}

// After the stake the balance is the 64-bit maximum less 100, and the win is the maximum itself. A
// plain sum would overflow, so the credit has to stop at the maximum.
TEST_F(MiniPokerTest, AWinPastTheTopOf64BitsCreditsTheLargestGoldInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    core::InfoMain::SoTien = kMax;
    Open();
    Tap("Main/BtnQuay");
    ASSERT_EQ(Heard(144), 1u);
    SpinAnswer(kMax, 1);
    EXPECT_EQ(core::InfoMain::SoTien, kMax - 100);
    // The credit of a win falls due by 8.05 s, so 8.1 s is enough to see it.
    Run(8.1, kFrame);
    EXPECT_EQ(core::InfoMain::SoTien, kMax);
}

TEST_F(MiniPokerTest, EachRefusalSaysItsTextReenablesTheButtonAndClearsTheAutoSpin) {
    Open();
    // Status 0x0102 has the low byte 2 and must give the same text as 2. Status 4 is silent but
    // still has to reset the window. Status 5 appears twice because its text depends on whether a
    // game table is open: with one, the message names that game.
    const struct {
        int16_t code;
        bool tableShown;
        std::string text;
    } cases[] = {
        {3, false, L("hetthoigiandattien")},
        {6, false, L("lamcaikdcdatcua")},
        {2, false, L("kphaithoigiandatcuoc")},
        {0x0102, false, L("kphaithoigiandatcuoc")},
        {1, false, L("KhongDuGoldQuayJackPot")},
        {4, false, ""},
        {5, false, L("baotriminigame2")},
        {5, true, Localization::Format(L("baotriminigame"), L("GTLMN"))},
    };
    for (const auto& c : cases) {
        // The current game and the visible table panel are set together, so both agree on whether
        // a table is open.
        core::SaveData::GameIDCurrent = c.tableShown ? EnumGameId::GTLMN : EnumGameId::Lobby;
        screen->banChoi_TongQuan->SetActive(c.tableShown);
        // This tap switches the auto spin on only because the refusal before it switched the
        // toggle off. If one case failed to clear it, the next would stop at the assertion below.
        TapAuto();
        ASSERT_TRUE(window->_tudong);
        // Counted after the tap, so it includes the request the auto spin has just sent. The
        // comparison at the end of the pass then catches a further spin.
        const size_t before = Heard(144);
        Feed(144, c.code, Params{});
        EXPECT_EQ(Notice(), c.text) << c.code;
        EXPECT_TRUE(window->SpinEnabled()) << c.code;
        EXPECT_FALSE(window->_tudong) << c.code;
        EXPECT_FALSE(window->ToggleQuaytudong->Value()) << c.code;
        // A refused spin costs nothing: the balance is still whole after every case, although each
        // one sent a request.
        EXPECT_EQ(core::InfoMain::SoTien, 100'000) << c.code;
        EXPECT_EQ(Text(window->Lblidvan), "") << c.code;
        Run(2.05, kFrame);
        EXPECT_EQ(Notice(), "") << c.code << ": the notice lasts 2 s";
        EXPECT_EQ(Heard(144), before) << c.code << ": a refusal spins no more";
    }
    // The current game is static state, so it is put back to the lobby for the tests that follow.
    core::SaveData::GameIDCurrent = EnumGameId::Lobby;
}

// Follows the toggle through the three states of a spin. While idle, switching on spins at once;
// while a request waits or a result plays out, switching on only sets the flag, and the end of the
// play-out reads it. A request per switch would let quick taps spend several stakes.
TEST_F(MiniPokerTest, TheAutoSpinSpinsOnlyWhenSwitchedOnWhileIdle) {
    Open();
    TapAuto();
    EXPECT_EQ(Heard(144), 1u) << "switched on while idle: one spin";
    // Off and on again, so the flag ends up on while the first request is still unanswered.
    TapAuto();
    TapAuto();
    EXPECT_EQ(Heard(144), 1u) << "switched off and on while the request waits: no second request";
    SpinAnswer(0, 0);
    // The flag was on, so this tap clears it. The 8.1 s that follow pass the end of the losing
    // spin, and no new request may appear.
    TapAuto();
    EXPECT_FALSE(window->_tudong);
    EXPECT_EQ(Heard(144), 1u) << "switched off during the play-out: nothing";
    Run(8.1, kFrame);
    EXPECT_EQ(Heard(144), 1u);
    EXPECT_TRUE(window->SpinEnabled());
    // The first tap spins at once, the second only clears the flag. That makes two requests in
    // total, and the second still gets its answer below.
    TapAuto();
    TapAuto();
    EXPECT_EQ(Heard(144), 2u) << "off while idle spends nothing";
    SpinAnswer(0, 0);
    TapAuto();
    EXPECT_TRUE(window->_tudong);
    EXPECT_EQ(Heard(144), 2u) << "switched on during a play-out waits for its end";
    // The loss ends at 8 s and the flag is on by then, so the third request goes out and the
    // button stays off.
    Run(8.1, kFrame);
    EXPECT_EQ(Heard(144), 3u);
    EXPECT_FALSE(window->SpinEnabled());
}

// Closing the window does not stop a spin. The play-out goes on and the gold is still credited at
// its usual time, but the win is announced on the lobby's panel instead of the window's own
// labels.
TEST_F(MiniPokerTest, AWinWhileClosedGoesToTheLobbyPanelAndClosingWithAutoOnAsksFirst) {
    Open();
    Tap("Main/BtnQuay");
    SpinAnswer(2'500, 2);
    Tap("Main/BtnThoatNgay");
    EXPECT_FLOAT_EQ(MainScale(), 0);
    EXPECT_FALSE(window->Shown());
    EXPECT_TRUE(window->node().ActiveInHierarchy()) << "closing only hides";
    Run(5.55, kFrame);
    EXPECT_TRUE(screen->PanelTienBay->ActiveSelf());
    EXPECT_EQ(Text(screen->LblTienThang), "MiniPoker: +2,500");
    EXPECT_FALSE(Shown(window->TxtHandType));
    EXPECT_FALSE(Shown(window->TxtGiaiThuong));
    EXPECT_EQ(core::InfoMain::SoTien, 99'900);
    Run(2.5, kFrame);
    // 99,900 after the stake, plus 2,500, gives 102,400: the same credit as with the window open.
    EXPECT_EQ(core::InfoMain::SoTien, 102'400);
    Run(1.5, kFrame);
    EXPECT_FALSE(Shown(screen->LblTienThang));

    auto* popup =
        core::GlobalController::instance->node().GetComponentInChildren<core::PopupController>(true);
    ASSERT_NE(popup, nullptr);
    // Cancel is tried first because it leaves the window open; OK closes it and so has to come
    // last.
    for (bool ok : {false, true}) {
        Open();
        // On the second pass the auto spin is still on from the first, and another tap would
        // switch it off, so the tap is skipped.
        if (!window->_tudong) TapAuto();
        Tap("Main/BtnThoatNgay");
        EXPECT_TRUE(popup->node().ActiveInHierarchy());
        EXPECT_EQ(Text(popup->lblContent), L("minipokerautospin"));
        EXPECT_FALSE(popup->btnX && popup->btnX->node().ActiveSelf()) << "no close cross";
        ok ? popup->clickOk() : popup->clickCancel();
        EXPECT_EQ(window->Shown(), !ok);
        EXPECT_FLOAT_EQ(MainScale(), ok ? 0 : 1);
        EXPECT_TRUE(window->_tudong) << "either answer keeps the auto spin";
    }
}

// Covers two server events. Event 179 brings jackpot amounts, which the label reaches by counting
// rather than by a jump. Event 180 reports a jackpot win; when it is the player's own, the main
// popup waits about 9 s.
TEST_F(MiniPokerTest, TheOwnJackpotOpensTheMainPopupNineSecondsLaterAndJackpotAmountsCountUp) {
    // Never opened: the hidden label still counts.
    auto update = [](int64_t amount) {
        // The list opens with another game, so the window must find its entry by GameId and not by
        // position. The tested amount belongs to the first stake, the one selected at the start.
        const std::string json =
            R"([{"GameId":5,"MucCuoc":[1],"TienJackPot":[1]},{"GameId":18,"MucCuoc":[100,1000,10000],"TienJackPot":[)" +
            std::to_string(amount) + ",2,3]}]";
        net::ReciveFromServer::parse(Event(179, Params{{1, Value(json)}, {2, Value(true)}}));
    };
    update(50'000);
    // Half a second in, the count is still under way; after 1.1 s it has arrived.
    Run(0.5, kFrame);
    EXPECT_NE(Text(window->LblGoldHu), "50,000");
    Run(0.6, kFrame);
    EXPECT_EQ(Text(window->LblGoldHu), "50,000");
    // The number of running tweens tells whether a count was started, which the label cannot show
    // because its text is the same either way.
    const size_t tweens = engine.tweens().Count();
    update(50'000);
    EXPECT_EQ(engine.tweens().Count(), tweens) << "the same amount starts no count";

    Open();
    // The spin this sends is never answered, so no play-out runs beside the jackpot's delay.
    TapAuto();
    // Key 3 holds this player's own id, which makes the win an own one; key 5 is the amount.
    Params win{{1, Value(static_cast<uint8_t>(EnumGameId::GMiniPoker))},
               {2, Value(int32_t{0})},
               {3, Value(core::InfoMain::Uid)},
               {4, Value(std::string("me"))},
               {5, Value(int64_t{50'000})},
               {7, Value(true)}};
    net::ReciveFromServer::parse(Event(180, std::move(win)));
    engine::Node* main = screen->node().Find("PanelNoHuMain");
    ASSERT_NE(main, nullptr);
    // Stops 0.1 s short of the 9 s. The popup is closed and the auto spin still on, so it is the
    // popup's opening that clears the auto spin, not the arrival of the event.
    Run(8.9, kFrame);
    EXPECT_FALSE(main->ActiveSelf());
    EXPECT_TRUE(window->_tudong);
    Run(0.15, kFrame);
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_FALSE(window->_tudong);
    EXPECT_FALSE(window->ToggleQuaytudong->Value());
}

// The same 50,000 arrives twice, as the spin's gold and as the jackpot event. Only the spin may
// credit it: 100,000 - 100 + 50,000 = 149,900, where counting both would give 199,900.
TEST_F(MiniPokerTest, AnOwnRoyalFlushIsCreditedOnceByItsSpinAndNotAgainByItsJackpot) {
    Open();
    Tap("Main/BtnQuay");
    ASSERT_EQ(Heard(144), 1u);
    // The spin pays the jackpot; the server also tells everyone of the win.
    SpinAnswer(50'000, 9, {48, 44, 40, 36, 51});
    net::ReciveFromServer::parse(Event(180, Params{{1, Value(static_cast<uint8_t>(EnumGameId::GMiniPoker))},
                                                   {2, Value(int32_t{0})},
                                                   {3, Value(core::InfoMain::Uid)},
                                                   {4, Value(std::string("me"))},
                                                   {5, Value(int64_t{50'000})},
                                                   {7, Value(true)}}));
    Run(5.55, kFrame);
    EXPECT_EQ(Text(window->TxtHandType), L("SANHCHUA"));
    Run(10, kFrame);  // the win's credit at 8 s, the jackpot popup at 9 s and its 5 s
    EXPECT_FALSE(screen->node().Find("PanelNoHuMain")->ActiveSelf());
    EXPECT_EQ(core::InfoMain::SoTien, 100'000 - 100 + 50'000);
}

// A cell is the stake times the row's multiplier: 1,000 x 2.5 = 2,500 in row 0, and 10,000 x 100 =
// 1,000,000 in row 7. The last row shows the jackpot word in yellow in place of a product.
TEST_F(MiniPokerTest, ThePayTableShowsEachHandsPayoutAndTheJackpotRow) {
    // A stake of 5 gives 12.5 in the first row, the halfway case that tells rounding to even, 12,
    // from rounding up, 13.
    Open({5, 1'000, 10'000});
    ASSERT_EQ(window->ListItemHuongDan.size(), 9u);
    const auto& rows = window->ListItemHuongDan;
    EXPECT_EQ(Text(rows[0]->TxtKq), L("MOTDOI"));
    EXPECT_EQ(Text(rows[0]->Txt1), "12") << "5 x 2.5 rounds half to even";
    EXPECT_EQ(Text(rows[0]->Txt2), "2,500");
    EXPECT_EQ(Text(rows[0]->Txt3), "25,000");
    EXPECT_EQ(Text(rows[7]->TxtKq), L("SANHDONGCHAT"));
    EXPECT_EQ(Text(rows[7]->Txt3), "1,000,000");
    EXPECT_EQ(Text(rows[8]->TxtKq), L("SANHCHUA"));
    for (const ui::Label* cell : {rows[8]->Txt1, rows[8]->Txt2, rows[8]->Txt3}) {
        EXPECT_EQ(Text(cell), L("nohu"));
        EXPECT_EQ(cell->GetColor(), slots::kMiniPokerYellow);
    }
    EXPECT_EQ(rows[7]->Txt1->GetColor(), slots::kMiniPokerWhite);
    EXPECT_EQ(Text(window->LabelCuocHd[1]), "1,000");
    window->ClickTroGiup();
    EXPECT_FLOAT_EQ(MainScale(), 0);
    EXPECT_TRUE(window->PanelTroGiup->ActiveSelf());
    Tap("PanelTroGiup/BtnBack");
    EXPECT_FLOAT_EQ(MainScale(), 1);
    EXPECT_FALSE(window->PanelTroGiup->ActiveSelf());
}

// The id list under key 1 sets the number of rows; the other lists are matched by index and may be
// shorter. A missing time gives an empty cell, a missing amount gives 0 and missing cards show
// their backs.
TEST_F(MiniPokerTest, TheHistoryListsItsRowsAndShortCompanionsGiveEmptyCells) {
    Open();
    AskFor("Main/BtnLichSu", 146);
    // Three ids, but two times, two results and two card lists, so the third row lacks all of
    // these except its stake. The second card list ends in 60, which is no card.
    Feed(146, 0,
         Params{{1, Value(std::vector<int64_t>{11, 12, 13})},
                {2, Value(std::vector<std::string>{"10:00", "10:01"})},
                {3, Value(std::vector<int64_t>{1'000, 1'000, 100})},
                {4, Value(std::vector<int64_t>{-5'000, 0})},
                {5, Value(std::string(R"({"Mang":[[0,1,2,3,4],[48,49,50,51,60]]})"))}});
    EXPECT_FLOAT_EQ(MainScale(), 0);
    EXPECT_TRUE(window->PanelLichSu->ActiveSelf());
    EXPECT_FALSE(window->LblKcoLichSu->ActiveSelf());
    ASSERT_EQ(window->ListLichSu->ChildCount(), 3u);
    // Rows go down from y = 140 in steps of 80.
    const float ys[] = {140, 60, -20};
    std::vector<slots::ItemLichSuMiniPoker*> rows;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(window->ListLichSu->Child(i)->localPosition.y, ys[i]);
        rows.push_back(window->ListLichSu->Child(i)->GetComponent<slots::ItemLichSuMiniPoker>());
        ASSERT_NE(rows.back(), nullptr);
    }
    EXPECT_EQ(Text(rows[0]->LblId), "#11");
    EXPECT_EQ(Text(rows[0]->LblTime), "10:00");
    EXPECT_EQ(Text(rows[0]->LblTienDat), "1,000");
    EXPECT_EQ(Text(rows[0]->LblTienThangThua), "-5,000");
    EXPECT_EQ(rows[0]->LblTienThangThua->GetColor(), slots::kMiniPokerRed);
    // Card ids count four suits to a rank, starting at the twos: 0 is 2_bich and 51 is 1_co, so
    // the aces come last.
    EXPECT_EQ(rows[0]->LaBais[0]->SpriteName(), "2_bich");
    EXPECT_EQ(Text(rows[1]->LblTienThangThua), "0");
    EXPECT_EQ(rows[1]->LaBais[3]->SpriteName(), "1_co");
    EXPECT_EQ(rows[1]->LaBais[4]->SpriteName(), "Back") << "an id outside 0 to 51";
    // The third row's companions are missing.
    EXPECT_EQ(Text(rows[2]->LblTime), "");
    EXPECT_EQ(Text(rows[2]->LblTienThangThua), "0");
    EXPECT_EQ(rows[2]->LaBais[0]->SpriteName(), "Back");

    Tap("PanelLichSu/BtnBack");
    Feed(146, 0, Params{{1, Value(std::vector<int64_t>{})}});
    EXPECT_TRUE(window->LblKcoLichSu->ActiveSelf());
    EXPECT_TRUE(window->PanelLichSu->ActiveSelf());
    EXPECT_FLOAT_EQ(MainScale(), 0);
    // A frame passes before the count, so a removal put off to the next frame would be noticed
    // too.
    Step(kFrame);
    EXPECT_EQ(window->ListLichSu->ChildCount(), 3u) << "the rows of the last answer stay";
}

// The list under key 1 sets the number of rows, as in the history. Ranks 1 to 3 get a cup sprite
// named after the rank; rank 4 shows its number, with the avatar scaled to 0.7 and moved down.
TEST_F(MiniPokerTest, TheRankingShowsCupsForTheFirstThreeAndShortCompanionsGiveEmptyCells) {
    Open();
    AskFor("Main/BtnXepHang", 147);
    Feed(147, 0,
         Params{{1, Value(std::vector<std::string>{"1", "2", "3", "4", "5"})},
                {2, Value(std::vector<std::string>{"An", "Bo", "Cy", "Di"})},
                {3, Value(std::vector<int64_t>{9'000, 8'000, 7'000, 6'000})}});
    EXPECT_FLOAT_EQ(MainScale(), 0);
    EXPECT_TRUE(window->PanelXepHang->ActiveSelf());
    EXPECT_FALSE(window->PanelLichSu->ActiveSelf());
    EXPECT_FALSE(window->LblKcoXepHang->ActiveSelf());
    ASSERT_EQ(window->ListXepHang->ChildCount(), 5u);
    std::vector<table::ItemLS_XHTaiXiu*> rows;
    for (size_t i = 0; i < 5; ++i) {
        rows.push_back(window->ListXepHang->Child(i)->GetComponent<table::ItemLS_XHTaiXiu>());
        ASSERT_NE(rows.back(), nullptr);
    }
    for (int rank = 1; rank <= 3; ++rank) {
        EXPECT_TRUE(rows[rank - 1]->sprXepHangTo->node().ActiveSelf()) << rank;
        EXPECT_EQ(rows[rank - 1]->sprXepHangTo->SpriteName(), "cuptx" + std::to_string(rank));
    }
    EXPECT_FALSE(rows[3]->sprXepHangTo->node().ActiveSelf());
    EXPECT_EQ(Text(rows[3]->lblXepHang), "4");
    EXPECT_FLOAT_EQ(rows[3]->scaleAva->localScale.x, 0.7f);
    EXPECT_FLOAT_EQ(rows[3]->scaleAva->localPosition.y, -15);
    EXPECT_EQ(Text(rows[3]->lblthanhtich), "6,000");
    // The fifth player has no name and no amount in the answer.
    EXPECT_EQ(Text(rows[4]->lblthanhtich), "0");

    Feed(147, 0, Params{{1, Value(std::vector<std::string>{})}});
    EXPECT_TRUE(window->LblKcoXepHang->ActiveSelf());
    Step(kFrame);
    EXPECT_EQ(window->ListXepHang->ChildCount(), 5u) << "the rows of the last answer stay";
}

// ---- the reels

class MiniPokerReelsTest : public MiniPokerTest {
  protected:
    slots::SlotMachineMiniPoker* reels = nullptr;
    // The window has to be opened before its reels are looked at: the test relies on the open
    // answer for the seed and checks that five columns are there.
    void SetUp() override {
        MiniPokerTest::SetUp();
        Open();
        reels = window->SlotMachine;
        ASSERT_NE(reels, nullptr);
        ASSERT_EQ(reels->_lineList.size(), 5u);
    }
    // Counts the node itself and everything below it, so equal counts before and after a spin mean
    // that the number of nodes did not grow.
    static size_t NodesUnder(const engine::Node& n) {
        size_t count = 1;
        for (const auto& child : n.Children()) count += NodesUnder(*child);
        return count;
    }
    // The position is an index into the column's current order, not a fixed cell: as the column
    // rolls, another cell takes the same index.
    float Y(int column, int position) const {
        return reels->_lineList[static_cast<size_t>(column)]
            ->Items[static_cast<size_t>(position)]
            ->node()
            .localPosition.y;
    }
    std::string Face(int column, int position) const {
        return reels->_lineList[static_cast<size_t>(column)]
            ->Items[static_cast<size_t>(position)]
            ->ShapeRenderer->SpriteName();
    }
};

TEST_F(MiniPokerReelsTest, TheColumnsAreBuiltOnceOnIncreasingFaces) {
    // Five columns of 52 cells make 260. Node names count from 1 and the lists from 0, so cell 052
    // of column 005 is Items[51] of column 4.
    EXPECT_EQ(reels->Items.size(), 260u);
    EXPECT_EQ(reels->node().Find("LineMiniPoker005/ItemMiniPoker052")->GetComponent<slots::ItemMiniPoker>(),
              reels->_lineList[4]->Items[51]);
    EXPECT_FLOAT_EQ(reels->_lines[1]->localPosition.x, -145);
    // Cells stand 205 apart with the first at 0, so the last is at 51 x 205 = 10,455. The first
    // column draws its faces from 0 to 9 and the last from 41 to 51.
    for (int k = 0; k < 52; ++k) {
        EXPECT_FLOAT_EQ(Y(0, k), 205.0f * static_cast<float>(k));
        const int first = reels->_lineList[0]->Items[static_cast<size_t>(k)]->Type();
        const int last = reels->_lineList[4]->Items[static_cast<size_t>(k)]->Type();
        EXPECT_TRUE(first >= 0 && first <= 9) << first;
        EXPECT_TRUE(last >= 41 && last <= 51) << last;
    }
    // Faces are numbered from the aces to the kings, unlike the server's card ids, which begin at
    // the twos. Face 51 is k_co while card id 51 is 1_co, so the two numbers must not be mixed.
    EXPECT_EQ(slots::ItemMiniPoker::SpriteNames()[0], "1_bich");
    EXPECT_EQ(slots::ItemMiniPoker::SpriteNames()[51], "k_co");
}

TEST_F(MiniPokerReelsTest, ASpinLandsEachResultCardOnRowTwoOneColumnASecondAfterTheOther) {
    const size_t nodes = NodesUnder(screen->node());
    // The cells 10, 20, ... 50 rows up take the five cards.
    const slots::ItemMiniPoker* result[5];
    // Kept as pointers before the spin, because the cells change index while they roll. Column i
    // has to bring its cell from index 10(i + 1) down to 2, which is 8 rows for the first column
    // and 48 for the last.
    for (int i = 0; i < 5; ++i) result[i] = reels->_lineList[static_cast<size_t>(i)]->Items[10u * (i + 1u)];
    Tap("Main/BtnQuay");
    // The fourth id, 99, is outside 0 to 51 and must land as a card back without disturbing the
    // other columns.
    SpinAnswer(0, 0, {0, 13, 26, 99, 51});
    const std::string expected[] = {"2_bich", "5_chuon", "8_ro", "Back", "1_co"};
    const double start = engine.clock().Time();
    double lastStepAt[5] = {-1, -1, -1, -1, -1};
    float lowest[5] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
    // Display frames of 1/60 s: the steps keep their times however late each frame comes.
    constexpr double kDisplayFrame = 1.0 / 60;
    // 300 frames make 5 s, enough for the last column, whose final step starts at 4.7 s.
    for (int frame = 0; frame < 300; ++frame) {
        Step(kDisplayFrame);
        for (int i = 0; i < 5; ++i) {
            // A result cell takes index 2 when its last step starts, not when it comes to rest.
            // The first frame that sees it there dates the step, and the frames after it catch the
            // lowest point of the dip.
            if (reels->_lineList[static_cast<size_t>(i)]->Items[2] != result[i]) continue;
            if (lastStepAt[i] < 0) lastStepAt[i] = engine.clock().Time() - start;
            lowest[i] = std::min(lowest[i], Y(i, 2));
        }
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Face(i, 2), expected[i]) << i;
        EXPECT_FLOAT_EQ(Y(i, 2), 410) << i;
        // The last step starts 0.7 + i s after the spin and dips 0.4 cell below the row.
        EXPECT_NEAR(lastStepAt[i], 0.7 + i, kDisplayFrame + 1e-6) << i;
        // The row rests at 2 x 205 = 410, and a dip of 0.4 cell reaches 1.6 x 205 = 328. The
        // margin of about 10 allows for frames that miss the exact bottom.
        EXPECT_NEAR(lowest[i], 1.6f * 205, 205 * 0.05f) << i;
    }
    EXPECT_EQ(NodesUnder(screen->node()), nodes) << "a spin makes no node";

    // A spin within 5.5 s of the last does nothing; one after it rolls.
    EXPECT_FALSE(reels->Ready());
    const std::string before = Face(0, 2);
    // Results are set directly, without a server answer, to test the reels' own time limit. Only 5
    // s have passed, so this first Spin must leave the faces as they are.
    reels->LaBaiKq = {"k_bich", "k_bich", "k_bich", "k_bich", "k_bich"};
    reels->Spin();
    Run(1.5, kFrame);
    EXPECT_EQ(Face(0, 2), before);
    Run(0.6, kFrame);
    EXPECT_TRUE(reels->Ready());
    reels->Spin();
    // The first column's last step starts at 0.7 s, so its new card has landed well within 1.5 s.
    Run(1.5, kFrame);
    EXPECT_EQ(Face(0, 2), "k_bich");
}

// Rolls single steps by hand and looks at the cell that ends up last in the column, whose face is
// drawn anew. The outer columns must not draw face 51 there, though the last column may be built
// with it. The many draws make a rare slip likely to show, and the fixed seed keeps the result
// repeatable.
TEST_F(MiniPokerReelsTest, TheOuterColumnsNeverWrapTheLastFace) {
    bool middleDrewIt = false;
    for (int wrap = 0; wrap < 10'000; ++wrap) {
        // Frames now and then let the cells' finished moves go.
        if (wrap % 10 == 0) Step(0.2);
        for (int column : {0, 2, 4}) {
            slots::LineMiniPoker& line = *reels->_lineList[static_cast<size_t>(column)];
            line.RollCells(0.1f);
            const int face = line.Items.back()->Type();
            if (column != 2) {
                ASSERT_NE(face, 51) << "column " << column << " wrap " << wrap;
            }
            // The outer columns have already been asserted not to hold 51, so only column 2 can
            // set this.
            middleDrewIt = middleDrewIt || face == 51;
        }
    }
    EXPECT_TRUE(middleDrewIt) << "the middle columns can draw it";
}

}  // namespace

// RepeatRoll runs its callback once at once and then after each interval. A new call takes the
// place of the running repetition, and a call with false ends it without running the callback.
TEST_F(MiniPokerReelsTest, AColumnRepeatingItsRollStepsUntilSwitchedOffOrRestarted) {
    slots::LineMiniPoker& column = *reels->_lineList[2];
    int steps = 0;
    column.RepeatRoll(0.5f, true, [&] { ++steps; });
    EXPECT_EQ(steps, 1);  // the first step at once
    Step(kFrame);
    EXPECT_EQ(steps, 1);
    // With the 0.01 s frame before, the steps fall due at 0.5, 1.0 and 1.5 s; with the immediate
    // one that makes 4.
    for (int i = 0; i < 3; ++i) Step(0.5);
    EXPECT_EQ(steps, 4);
    // Starting it again replaces the running one: one counter, not two.
    int others = 0;
    column.RepeatRoll(0.5f, true, [&] { ++others; });
    Step(0.5);
    Step(0.5);
    EXPECT_EQ(steps, 4);
    // One step at once and two after the intervals. Had the first repetition gone on, steps would
    // have reached 6.
    EXPECT_EQ(others, 3);
    // Ending the repetition also ends the calls into the local counters, which the callbacks hold
    // by reference.
    column.RepeatRoll(0.5f, false, [&] { ++others; });
    Step(0.5);
    Step(0.5);
    EXPECT_EQ(others, 3);
}
