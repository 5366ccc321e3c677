// The lucky wheel on the real game screen: opened by the server's answer, spun through the real link,
// on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/popups/Popup_OnTop.h"
#include "core/widgets/SkeletonAnimation.h"
#include "lobby/LobbyFixture.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "slots/minigames/InstallMiniGames.h"
#include "slots/minigames/LuckyWheelController.h"
#include "slots/minigames/ThanhKeoVQMM.h"
#include "support/LogCapture.h"
#include "table/effects/HieuUngVongQuay.h"

namespace {

using linklib::Params;
using linklib::Value;
using slots::LuckyWheelController;
using ui::Localization;

// Plays the server's side of the lucky wheel and checks the panel, the requests it sends and the
// shared player state. Open delivers answer 65, which creates the wheel or refreshes the open one;
// a tap, a lever pull or auto mode then sends request 70, and Spin delivers the answer that turns
// the wheel. Turns and gold live in InfoMain and the prize list in the shared client config, so
// SetUp fills them before a wheel is opened. Time passes through Run and also through Heard, which
// counts requests by code, so both belong in the timing of a spin.
class LuckyWheelTest : public lobby_test::LobbyFixture {
  protected:
    lobby::MainGameController* screen = nullptr;

    void SetUp() override {
        LobbyFixture::SetUp();
        slots::InstallMiniGames();
        auto config = std::make_shared<core::ClientConfig>();
        // Twelve prizes, one for each cell, found by index: cell 3 pays 50,000. A prize of 0 is
        // shown as the "quangcao" text instead of a number.
        config->VqmmConfig = core::VQMMConfig{
            1000,
            {0, 1'500'000, 2'000, 50'000, 0, 10'000, 3'000, 5'000, 100'000, 20'000, 1'000, 500'000},
            {}};
        core::SaveData::GetInstance().clientConfig = config;
        core::InfoMain::TenHienThi = "Player";
        core::InfoMain::LinkAnhDaiDien = "";
        core::InfoMain::SoTien = 250'000;
        core::InfoMain::NhacNen = false;
        screen = &Enter();
    }
    void TearDown() override {
        // The config hangs on a singleton that outlives the test, so it is taken off again before
        // the next one.
        core::SaveData::GetInstance().clientConfig = nullptr;
        LobbyFixture::TearDown();
    }

    LuckyWheelController* Open(int32_t turns) {
        // Key 1 names the mini game, where 10 is the wheel, and key 4 carries the turns left. With
        // any panel already open the same call updates it in place.
        net::ReciveFromServer::parse(Response(65, 0, Params{{1, uint8_t{10}}, {4, turns}}));
        engine::Node* panel = screen->panelVQMM.Get();
        if (!panel) return nullptr;
        auto* wheel = panel->GetComponent<LuckyWheelController>();
        // A fixed seed makes the stopping offset and the sums of the check repeatable from run to
        // run.
        if (wheel) wheel->random.Seed(7);
        return wheel;
    }
    void Spin(int32_t cell, int64_t id) {
        // Status 0 under key 1 accepts the spin; the cell and the spin id follow. This sends no
        // request, so a test that needs one taps or pulls first.
        net::ReciveFromServer::parse(Response(70, 0, Params{{1, uint8_t{0}}, {2, cell}, {3, id}}));
    }
    static void Press(LuckyWheelController& wheel, const std::string& path) {
        engine::Node* node = wheel.node().Find(path);
        // The assertion leaves this helper alone; the calling test carries on after it.
        ASSERT_NE(node, nullptr) << path;
        // Calls the handler directly, whether or not the button would take a touch. That is why
        // touch state is checked separately, through BuyTouch.
        node->GetComponent<ui::Button>()->onClick.Invoke();
    }
    static std::string Text(const ui::Label* label) { return label ? label->Text() : "<none>"; }
    // A pull of the lever `dx` to the right held for `seconds`.
    void Pull(LuckyWheelController& wheel, float dx, double seconds) {
        slots::ThanhKeoVQMM& lever = *wheel.thanhKeo;
        ui::PointerEvent e;
        // The grab itself is taken even while the wheel turns; a refused pull shows up later as a
        // missing request.
        ASSERT_TRUE(lever.OnDragStart(e));
        e.delta = {dx, 0};
        lever.OnDrag(e);
        // The whole distance is moved in one step and then held, so `seconds` is the length of the
        // pull that the lever judges on release.
        Run(seconds);
        lever.OnDragEnd(ui::PointerEvent{});
    }
    // Requests of `code` the server has had, once the link had time to carry any in flight.
    size_t Heard(int32_t code) {
        // The count is the total since the test began, not the new ones. The pump also moves the
        // clock by 0.3 s, which the timings around it have to allow for.
        PumpFor(0.3);
        return game.WithCode(code).size();
    }
    static bool BuyTouch(const LuckyWheelController& wheel) {
        // The collider decides whether a touch lands, which invoking the button's handler would
        // not reveal.
        return wheel.btnMua->GetComponent<ui::Button>()->ColliderEnabled();
    }
    std::string TopNotice() {
        engine::Node* bar = core::GlobalController::instance->node().Find("PopupOnTop");
        auto* notice = bar ? bar->GetComponent<core::Popup_OnTop>() : nullptr;
        // Empty text stands for a missing notice too, so compare it with a text that isn't empty.
        return notice && notice->lblContent ? notice->lblContent->Text() : "";
    }
    bool ToastShows(const std::string& text) {
        auto* toast = core::GlobalController::instance->panelPopupToast;
        // Both conditions matter: a toast that has gone away does not count, even if its text
        // still matches.
        return toast->Showing() && toast->Text() == text;
    }
};

TEST_F(LuckyWheelTest, OpeningShowsTheTurnsThePrizesAndThePlayer) {
    // Same code and shape as in Open, but with game 25 instead of 10, so the game id alone must
    // keep the wheel closed.
    net::ReciveFromServer::parse(Response(65, 0, Params{{1, uint8_t{25}}, {4, int32_t{3}}}));
    EXPECT_EQ(screen->panelVQMM.Get(), nullptr) << "another mini game's answer opens no wheel";

    core::InfoMain::SoTien = 0;
    auto* wheel = Open(0);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->node().ActiveInHierarchy());
    EXPECT_EQ(Text(wheel->lblNut), L("hetluot"));
    EXPECT_EQ(wheel->sprQuay->SpriteName(), "btn-vqmm-do");
    EXPECT_TRUE(BuyTouch(*wheel));
    EXPECT_EQ(Text(wheel->lblsoluotcon), Localization::Format(L("luotVQMM"), 0));
    EXPECT_EQ(Text(wheel->lblGiaiThuong[0]), L("quangcao"));
    // 1,500,000 is shortened to thousands, while 2,000 is written out in full.
    EXPECT_EQ(Text(wheel->lblGiaiThuong[1]), "1,500K");
    EXPECT_EQ(Text(wheel->lblGiaiThuong[2]), "2,000");
    EXPECT_EQ(Text(wheel->lblSoGold), "0");
    EXPECT_EQ(Text(wheel->lblUID), "ID: 42");
    EXPECT_FALSE(core::GlobalController::instance->LoadingShown());

    // With turns, the button asks for a spin.
    Open(2);
    EXPECT_EQ(screen->panelVQMM->GetComponent<LuckyWheelController>(), wheel) << "the open wheel is reused";
    EXPECT_EQ(Text(wheel->lblNut), L("quay"));
    EXPECT_EQ(wheel->sprQuay->SpriteName(), "btn-vqmm-xanh");
}

TEST_F(LuckyWheelTest, TheNameIsCutPastThirteenCharacters) {
    const struct {
        const char* name;
        // Thirteen characters fit; fourteen keep the first twelve and gain two dots. The accented
        // name has thirteen characters but more bytes in UTF-8, so a cut that counted bytes would
        // shorten it wrongly.
        const char* shown;
    } cases[] = {{"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},
                 {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL.."},
                 {"Nguyễn Văn An", "Nguyễn Văn An"}};
    for (const auto& c : cases) {
        core::InfoMain::TenHienThi = c.name;
        auto* wheel = Open(1);
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(Text(wheel->lblten), c.shown) << c.name;
        // Closes the wheel and lets a frame pass, so the next case opens with its own name.
        wheel->ClickTat();
        Step();
    }
}

TEST_F(LuckyWheelTest, ASpinTurnsTheWheelOntoThePrizeCellAndShowsThePrize) {
    auto* wheel = Open(2);
    ASSERT_NE(wheel, nullptr);
    Press(*wheel, "btnQuay");
    ASSERT_EQ(Heard(70), 1u);
    EXPECT_EQ(game.WithCode(70)[0].parameters, (Params{{0, Value(int32_t{70})}}));
    auto& analytics = dynamic_cast<services::RecordingAnalytics&>(services::Registry::Get().analytics());
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().name, "VQMM_TWO");
    EXPECT_EQ(analytics.events.back().parameters.at("TotalCoin"), "250000");

    // A second tap while the answer is on its way spends no second turn.
    Press(*wheel, "btnQuay");
    EXPECT_EQ(Heard(70), 1u);

    core::InfoMain::SoTien = 260'000;  // the server's gold update comes with the prize
    // Angles are compared as a difference, so the test does not depend on where the wheel rests at
    // the start.
    const float before = wheel->spinWheel->node().localRotation;
    Spin(3, 9);
    EXPECT_EQ(Text(wheel->lblIDVan), "#9");
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 1);
    EXPECT_TRUE(wheel->dangquay);
    EXPECT_FALSE(wheel->chotat);
    EXPECT_FALSE(wheel->lblNut->node().ActiveSelf());

    // Neither a tap nor a pull of the lever starts another turn while the wheel turns.
    Press(*wheel, "btnQuay");
    Pull(*wheel, 80, 0.2);
    EXPECT_EQ(Heard(70), 1u);

    // The 0.5 s are the 0.2 s the lever was held plus the 0.3 s that Heard pumped. This brings the
    // clock to 6.1 s after the answer, when the wheel has stopped.
    Run(6.1 - 0.5);  // 0.5 s went on the tap and the pull
    // Ten turns round, and up to nine degrees short of the cell's stop.
    const float turned = wheel->spinWheel->node().localRotation - before;
    // Full stop for cell 3 is -150 + 3600 = 3450 degrees and the shortfall is at most 9, so the
    // turn lies between 3441 and 3450. The extra 0.01 absorbs float rounding.
    EXPECT_GE(turned, -150 + 3600 - 9 - 0.01f);
    EXPECT_LE(turned, -150 + 3600 + 0.01f);
    // The random shortfall is in whole degrees.
    EXPECT_FLOAT_EQ(turned, std::round(turned));
    EXPECT_TRUE(wheel->SprNhapNhay[3]->ActiveSelf());
    EXPECT_FALSE(wheel->SprNhapNhay[2]->ActiveSelf());
    EXPECT_TRUE(wheel->hieuUngTienBay->node().ActiveSelf());
    // The prize comes from the config's entry for cell 3, not from the change in the player's
    // gold, which is 10,000 here.
    EXPECT_EQ(Text(wheel->txtGiaiThuong), "+50,000");

    Run(3.5);
    engine::Node& prize = wheel->txtGiaiThuong->node();
    EXPECT_TRUE(prize.ActiveSelf());
    EXPECT_NEAR(prize.localPosition.x, -160, 0.01);
    EXPECT_LT(prize.localPosition.y, -200);
    // 6.1 + 3.5 + 1.6 is 11.2 s after the answer, and the wheel is idle again. Other tests wait
    // 11.5 or 12 s to be past this point.
    Run(1.6);
    EXPECT_FALSE(prize.ActiveSelf());
    EXPECT_FALSE(wheel->SprNhapNhay[3]->ActiveSelf());
    EXPECT_FALSE(wheel->dangquay);
    EXPECT_TRUE(wheel->chotat);
    EXPECT_EQ(Text(wheel->lblNut), L("quay"));
    Run(1.1);
    EXPECT_EQ(Text(wheel->lblSoGold), "260,000") << "the label counts to the server's gold";

    // Idle again: a quick long pull asks for the next turn, once, and spends the lever's touch.
    Pull(*wheel, 60, 0.5);
    EXPECT_EQ(Heard(70), 2u);
    EXPECT_FALSE(wheel->thanhKeo->ColliderEnabled());
    EXPECT_NEAR(wheel->thanhKeo->node().localPosition.x, wheel->thanhKeo->posstart.x, 0.01);
}

TEST_F(LuckyWheelTest, ALeverPullCountsOnlyWhenQuickAndFarEnough) {
    const struct {
        float dx;
        double seconds;
        size_t sent;
    } cases[] = {{60, 0.5, 1}, {50, 0.5, 0}, {-80, 0.5, 0}, {80, 5.2, 0}};
    for (const auto& c : cases) {
        auto* wheel = Open(3);
        ASSERT_NE(wheel, nullptr);
        // Requests from earlier cases stay in the total, so each case measures the difference.
        const size_t before = Heard(70);
        Pull(*wheel, c.dx, c.seconds);
        EXPECT_EQ(Heard(70) - before, c.sent) << c.dx << " in " << c.seconds << " s";
        // Drop the wheel (and any wait for an answer) before the next case.
        wheel->node().Destroy();
        Step();
    }
}

TEST_F(LuckyWheelTest, TheLastTurnLeavesTheButtonOnNoTurnsAndTheLeverWorksAgainAfterASpin) {
    auto* wheel = Open(1);
    ASSERT_NE(wheel, nullptr);
    Pull(*wheel, 70, 0.3);
    ASSERT_EQ(Heard(70), 1u);
    EXPECT_FALSE(wheel->thanhKeo->ColliderEnabled());
    // The answer takes the single turn away, 1 to 0, so the idle wheel must offer no spin.
    Spin(8, 100);
    Run(12);
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 0);
    EXPECT_EQ(Text(wheel->lblNut), L("hetluot"));
    EXPECT_EQ(wheel->sprQuay->SpriteName(), "btn-vqmm-do");
    EXPECT_TRUE(wheel->thanhKeo->ColliderEnabled()) << "the lever takes a pull once the wheel is idle";
    EXPECT_TRUE(BuyTouch(*wheel));
}

TEST_F(LuckyWheelTest, NoTurnsLeftStopsAutoModeAndClearsTheSpinId) {
    auto* wheel = Open(1);
    ASSERT_NE(wheel, nullptr);
    wheel->togTuDong->Set(true);  // the toggle's change asks for the first turn
    ASSERT_EQ(Heard(70), 1u);
    // A status of 1 refuses the spin. The wheel had been opened with one turn, yet it must show
    // none: the server's refusal wins over the local count.
    net::ReciveFromServer::parse(Response(70, 0, Params{{1, uint8_t{1}}}));
    EXPECT_TRUE(ToastShows(L("HetLuotQuayVQMM")));
    EXPECT_FALSE(wheel->togTuDong->Value());
    EXPECT_EQ(Text(wheel->lblIDVan), "");
    EXPECT_EQ(Text(wheel->lblNut), L("hetluot"));
    EXPECT_TRUE(BuyTouch(*wheel));
    Run(1.2);
    EXPECT_FALSE(core::GlobalController::instance->panelPopupToast->Showing()) << "shown for a second";
}

TEST_F(LuckyWheelTest, AutoModeAsksForTheNextTurnAfterEachSpinUntilNoneIsLeft) {
    auto* wheel = Open(5);
    ASSERT_NE(wheel, nullptr);
    wheel->ClickMoTuDong();
    ASSERT_EQ(Heard(70), 1u);
    Spin(1, 1);
    // Past the 11.2 s at which a spin is over, so the follow-up request has had time to go out.
    Run(11.5);
    ASSERT_EQ(Heard(70), 2u) << "the end of the spin asks for the next";
    Spin(2, 2);
    Run(11.5);
    ASSERT_EQ(Heard(70), 3u);
    // Three of the five turns are still on the local count, so it is the refusal that has to end
    // auto mode.
    net::ReciveFromServer::parse(Response(70, 0, Params{{1, uint8_t{1}}}));
    // Longer than a whole spin, so a request still queued for later would be heard.
    Run(12);
    EXPECT_EQ(Heard(70), 3u);
    EXPECT_FALSE(wheel->togTuDong->Value());
}

TEST_F(LuckyWheelTest, ClosingDuringASpinWaitsForThePrizeAndTheWheelSaysGoodbye) {
    auto* wheel = Open(2);
    ASSERT_NE(wheel, nullptr);
    // Auto mode is on so that leaving competes with the next automatic turn; leaving must win.
    wheel->togTuDong->Set(true);
    ASSERT_EQ(Heard(70), 1u);
    Spin(5, 3);
    Run(1);
    Press(*wheel, "btnThoatNgay");
    EXPECT_EQ(TopNotice(), L("dangkythoathanhcong"));
    EXPECT_TRUE(wheel->node().ActiveInHierarchy()) << "the prize is still to come";
    // The two buttons swap places: the one now shown takes the request to leave back.
    EXPECT_TRUE(wheel->btnDKThoat->ActiveSelf());
    EXPECT_FALSE(wheel->btnThoatNgay->ActiveSelf());
    // 6.2 s after the answer the wheel has stopped and the light of cell 5 is on, so closing did
    // not cut the spin short.
    Run(5.2);
    EXPECT_TRUE(wheel->SprNhapNhay[5]->ActiveSelf());

    Run(6);
    EXPECT_EQ(screen->panelVQMM.Get(), nullptr) << "closed and gone after the prize";
    EXPECT_EQ(Heard(70), 1u) << "a closing wheel asks for no further turn, auto or not";
    ASSERT_EQ(Heard(157), 1u);
    // The farewell carries the same game id, 10, as the answer that opened the wheel.
    EXPECT_EQ(game.WithCode(157)[0].parameters, (Params{{0, Value(int32_t{157})}, {1, Value(uint8_t{10})}}));

    // Opened again, it is a new wheel.
    ASSERT_NE(Open(1), nullptr);
    EXPECT_TRUE(screen->panelVQMM->ActiveInHierarchy());
}

TEST_F(LuckyWheelTest, CancellingTheLeaveKeepsTheWheelOpen) {
    auto* wheel = Open(2);
    ASSERT_NE(wheel, nullptr);
    Press(*wheel, "btnQuay");
    ASSERT_EQ(Heard(70), 1u);
    Spin(0, 4);
    Press(*wheel, "btnThoatNgay");
    // The second press takes back the leave registered by the first, while the wheel is still
    // turning.
    Press(*wheel, "btnDKThoat");
    EXPECT_FALSE(wheel->dangkythoatvan);
    // The closing test's wheel is gone by about this time, so a leave that was not cancelled would
    // show here.
    Run(12);
    EXPECT_TRUE(wheel->node().ActiveInHierarchy());
}

TEST_F(LuckyWheelTest, TheCheckSpinsOnTheRightSumAndAsksAgainOnAWrongOne) {
    auto* wheel = Open(2);
    ASSERT_NE(wheel, nullptr);
    // The test opens the check itself and asks for a sum, instead of waiting for the wheel to do
    // so.
    wheel->xacThucPanel->SetActive(true);
    wheel->NewQuestion();
    EXPECT_EQ(Text(wheel->lblPhepToan), std::to_string(wheel->a) + " + " + std::to_string(wheel->b) + " =");
    // "99" is a placeholder, replaced below by the right sum plus one. "3x" covers text that
    // merely starts with a number: reading just the 3 would accept it whenever the sum is 3, as
    // for 1 + 2.
    for (const char* wrong : {"", "abc", "99", "3x"}) {
        // Computed inside the loop because a wrong answer asks a new question, which changes a and
        // b.
        const std::string typed =
            std::string(wrong) == "99" ? std::to_string(wheel->a + wheel->b + 1) : wrong;
        wheel->inPutXacThuc->SetValue(typed);
        Press(*wheel, "xacThucPanel/btnTraLoi");
        EXPECT_TRUE(wheel->lblThongBaoXacThuc->ActiveSelf()) << typed;
        EXPECT_GE(wheel->a, 1);
        EXPECT_LE(wheel->a, 9);
        EXPECT_GE(wheel->b, 1);
        EXPECT_LE(wheel->b, 9);
    }
    EXPECT_EQ(Heard(70), 0u);
    wheel->inPutXacThuc->SetValue(std::to_string(wheel->a + wheel->b));
    Press(*wheel, "xacThucPanel/btnTraLoi");
    EXPECT_EQ(Heard(70), 1u);
    EXPECT_FALSE(wheel->xacThucPanel->ActiveSelf());
}

TEST_F(LuckyWheelTest, APurchaseAnswerSetsTurnsAndGoldAndARefusalSaysSo) {
    auto* wheel = Open(0);
    ASSERT_NE(wheel, nullptr);
    net::ReciveFromServer::parse(
        Response(69, 0, Params{{1, uint8_t{0}}, {2, int32_t{5}}, {3, int64_t{1000}}}));
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 5);
    EXPECT_EQ(core::InfoMain::SoTien, 1000);
    EXPECT_EQ(Text(wheel->lblNut), L("quay"));
    EXPECT_EQ(Text(wheel->lblsoluotcon), Localization::Format(L("luotVQMM"), 5));
    net::ReciveFromServer::parse(Response(69, 0, Params{{1, uint8_t{1}}}));
    EXPECT_TRUE(ToastShows(L("Bankhongdugold")));
    // Lets the refusal's toast run out, so that the next one checked is new.
    Run(1.2);

    // The buy buttons sell nothing from the wheel.
    Press(*wheel, "btnMuaSoLuot2");
    // The press still records its choice of 10 turns, although no purchase request follows.
    EXPECT_EQ(wheel->soluotchon, 10);
    EXPECT_TRUE(ToastShows(L("HetLuotQuayVQMM")));
    EXPECT_EQ(Heard(69), 0u);
}

// A status that was missing or not a byte used to read as 0: the wheel turned and a turn was spent.
TEST_F(LuckyWheelTest, OnlyAStatusOfZeroSpinsTheWheel) {
    // Each answer has a valid cell and id, so the status is all that can stop the spin. 256 is
    // there because cutting it down to a byte would leave 0, the value that accepts.
    const struct {
        const char* what;
        Params answer;
    } cases[] = {
        {"no status", Params{{2, int32_t{3}}, {3, int64_t{9}}}},
        {"a status that is text", Params{{1, std::string("0")}, {2, int32_t{3}}, {3, int64_t{9}}}},
        {"a status that is a flag", Params{{1, false}, {2, int32_t{3}}, {3, int64_t{9}}}},
        {"a status beyond a byte", Params{{1, int32_t{256}}, {2, int32_t{3}}, {3, int64_t{9}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* wheel = Open(2);
        ASSERT_NE(wheel, nullptr);
        Press(*wheel, "btnQuay");
        const float before = wheel->spinWheel->node().localRotation;
        net::ReciveFromServer::parse(Response(70, 0, c.answer));
        EXPECT_EQ(core::InfoMain::SoLuotVQMM, 2);
        EXPECT_FALSE(wheel->dangquay);
        EXPECT_NE(Text(wheel->lblIDVan), "#9");
        // A spin would have stopped by 6.1 s, so an unchanged angle after 7 s means that none ran.
        Run(7);
        EXPECT_FLOAT_EQ(wheel->spinWheel->node().localRotation, before);
        // 50,000 is the prize of cell 3, the cell named in these answers.
        EXPECT_EQ(Text(wheel->txtGiaiThuong).find("50,000"), std::string::npos);
        wheel->node().Destroy();
        Step();
    }
}

TEST_F(LuckyWheelTest, ACellOutsideTheWheelCountsTheTurnButLeavesTheWheelIdle) {
    auto* wheel = Open(3);
    ASSERT_NE(wheel, nullptr);
    Press(*wheel, "btnQuay");
    ASSERT_EQ(Heard(70), 1u);
    // Capturing starts before the answer is delivered, because the message is logged while it is
    // handled.
    testing_support::LogCapture log;
    const float before = wheel->spinWheel->node().localRotation;
    // The cells run from 0 to 11, so 12 is the first one outside.
    Spin(12, 77);
    EXPECT_TRUE(log.Has({"lucky wheel", "12"}));
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 2);
    Run(7);
    EXPECT_FLOAT_EQ(wheel->spinWheel->node().localRotation, before);
    EXPECT_FALSE(wheel->dangquay);
    for (engine::Node* light : wheel->SprNhapNhay) EXPECT_FALSE(light->ActiveSelf());
    Press(*wheel, "btnQuay");
    // Shows that the wait for an answer ended too; otherwise the button would stay blocked as it
    // is against a second tap.
    EXPECT_EQ(Heard(70), 2u) << "the next tap is taken";
}

TEST_F(LuckyWheelTest, ASpinAnswerOnATurnCountAtTheLowEndOf32BitsLeavesItThereAndOffersNoTurn) {
    // Taking one from this value would overflow a signed integer, which C++ leaves undefined, so
    // the count has to stop here.
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    auto* wheel = Open(kMin);
    ASSERT_NE(wheel, nullptr);
    // Both paths take a turn off the count, so each one needs the limit.
    for (int32_t cell : {12, 8}) {  // off the wheel, then on it
        SCOPED_TRACE(cell);
        Spin(cell, 77);
        EXPECT_EQ(core::InfoMain::SoLuotVQMM, kMin);
        Run(12);
        EXPECT_EQ(Text(wheel->lblNut), L("hetluot"));
        EXPECT_EQ(wheel->sprQuay->SpriteName(), "btn-vqmm-do");
    }
}

TEST_F(LuckyWheelTest, AShortPrizeListLeavesTheMissingCellsWithoutAPrize) {
    // Changed before the wheel opens, as opening fills the cells. SetUp builds a new config for
    // each test, so the short list does not reach the others.
    core::SaveData::GetInstance().clientConfig->VqmmConfig->DsGiaiThuong = {5'000, 7'000};
    testing_support::LogCapture log;
    auto* wheel = Open(1);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(Text(wheel->lblGiaiThuong[1]), "7,000");
    // Cells 2 to 11 have no entry and show the same text as a prize of 0. Cells 2 and 11 are
    // checked as the first and the last of them.
    EXPECT_EQ(Text(wheel->lblGiaiThuong[2]), L("quangcao"));
    EXPECT_EQ(Text(wheel->lblGiaiThuong[11]), L("quangcao"));
    EXPECT_TRUE(log.Has({"lucky wheel", "2 prizes"}));
}

}  // namespace
