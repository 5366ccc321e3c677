// The slot screens' control bar on a theme's scene: the spin's money check and stake, the bet and its
// buttons, the tiers, the bars, the gifted-spin mode, the jackpots and their banners, and the way back.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/GlobalController.h"
#include "core/popups/PopupController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/ui/ProgressBar.h"
#include "slots/SlotControllerFixture.h"

namespace slots_test {
namespace {

using core::EnumGameId;
using dispatch_test::Event;
using dispatch_test::Response;
using linklib::Params;
using linklib::Value;

// Runs against the real scene and the loopback server. The control bar reads the static slot store
// while the scene is set up, so a case puts its bets, gold and spins there before it opens the
// theme; values set afterwards need a call on the bar or a server message to show. Time moves only
// by Step, Run and the pumps, which is why the waits below are exact.
class SlotControllerTest : public SlotControllerFixture {
  protected:
    void Spin() {
        ASSERT_NE(bar->btnSpin, nullptr);
        bar->btnSpin->Click();
    }
};

// A spin goes out when the gold covers the bet, or when free or gifted spins stand in for it. Only
// the first row pays: 500 - 500 leaves 0. With 499 and two free spins the gold stays at 499 and
// the counter drops to 1.
TEST_F(SlotControllerTest, TheSpinTakesTheStakeOnlyWhenThePlayerPaysForIt) {
    struct Case {
        const char* name;
        int64_t gold;
        int freeSpins;
        bool giftedMode;
        int gifted;
        bool sent;
        const char* goldShown;  // after the gold label's count
        int64_t goldLeft;
        const char* counter;  // the free-spin counter; null: not looked at
    };
    const Case cases[] = {
        {"gold equal to the bet", 500, 0, false, 0, true, "0", 0, nullptr},
        {"one short", 499, 0, false, 0, false, "499", 499, nullptr},
        {"one short with free spins", 499, 2, false, 0, true, "499", 499, "1"},
        {"no gold in gifted-spin mode with gifted spins", 0, 0, true, 3, true, "0", 0, nullptr},
        {"short in gifted-spin mode without gifted spins", 100, 0, true, 0, false, "100", 100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is static, so without this the free or gifted spins of the row before would
        // still count.
        Data::Reset();
        Data::CurrentBet = 500;
        Data::TotalFreeSpins = c.freeSpins;
        Data::QuayMienPhi = c.giftedMode;
        Data::SoLuotQuayDuocTang = c.gifted;
        core::InfoMain::SoTien = c.gold;
        OpenTayDuKy();
        Run(0.6);
        // The server's list of requests keeps growing from row to row, so the check is on the
        // increase and not on the total.
        const size_t before = Heard(176).size();
        // The auto toggle asks for a spin as a tap on spin does; a refused one turns it off again.
        bar->togAuto->Set(true);
        const auto spins = Heard(176);
        ASSERT_EQ(spins.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            // The request reads the same whether the spin is paid, free or gifted: key 1 carries
            // the bet of 500 even when no gold is taken.
            EXPECT_EQ(spins.back().parameters.ToString(), "{0:176, 1:500, 2:0, 3:0, 26:false}");
            EXPECT_TRUE(bar->isSpinning());
        } else {
            // A refusal has to leave the bar ready for another try: the toast shows, auto falls
            // back to off and the spin button stays visible.
            EXPECT_EQ(ToastText(), L("khongducoin"));
            EXPECT_TRUE(ToastShown());
            EXPECT_FALSE(bar->togAuto->Value());
            EXPECT_FALSE(bar->isAuto);
            EXPECT_TRUE(bar->btnSpin->node().ActiveSelf());
            Run(1.1);
            EXPECT_FALSE(ToastShown());
        }
        // The gold label counts towards its new value, so it is read only after this wait.
        Run(0.6);
        EXPECT_EQ(Text(bar->moneyLabel), c.goldShown);
        EXPECT_EQ(core::InfoMain::SoTien, c.goldLeft);
        if (c.counter) {
            EXPECT_EQ(Text(bar->freeSpinsLabel), c.counter);
        }
    }
}

// Any one of the three holds is enough to lock both bet buttons.
TEST_F(SlotControllerTest, TheBetButtonsAreGreyWhileAutoGiftedSpinsOrFreeSpinsHoldTheBet) {
    struct Case {
        const char* name;
        bool autoOn;
        bool giftedMode;
        int freeSpins;
        bool locked;
    };
    const Case cases[] = {{"nothing", false, false, 0, false},
                          {"auto", true, false, 0, true},
                          {"gifted-spin mode", false, true, 0, true},
                          {"free spins left", false, false, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data::Reset();
        Data::QuayMienPhi = c.giftedMode;
        // Gifted spins are held in all four rows. The unlocked first row thus shows that holding
        // them does not lock the bet; being in their mode does.
        Data::SoLuotQuayDuocTang = 2;
        OpenTayDuKy();
        bar->setBatTatAuto(c.autoOn);
        // Set after the scene has opened, so the buttons learn of it only through the check on the
        // next line.
        Data::TotalFreeSpins = c.freeSpins;
        bar->CheckTangGiamTheoAuto();
        for (ui::Button* b : {bar->btnTangTongCuoc, bar->btnGiamTongCuoc}) {
            ASSERT_NE(b, nullptr);
            // Grey and White each test the interactable flag together with the tint, so a button
            // that changed only one of the two fails here.
            EXPECT_EQ(Grey(b), c.locked);
            EXPECT_EQ(White(b), !c.locked);
        }
    }
}

// The levels are searched upwards for the first that is not below the value: 600 passes over 100
// and 500 and takes 1,000. Nothing reaches 20,000, so the highest level is used, and 1 takes the
// lowest.
TEST_F(SlotControllerTest, TheJackpotChoiceTakesTheFirstLevelAtLeastItsValueOrTheHighest) {
    Data::Bets = {100, 500, 1000};
    OpenTayDuKy();
    const std::pair<int64_t, const char*> cases[] = {
        {600, "1,000"}, {20000, "1,000"}, {100, "100"}, {1, "100"}};
    for (const auto& [value, shown] : cases) {
        SCOPED_TRACE(value);
        bar->SetBetWithJackPot(value);
        EXPECT_EQ(Text(bar->totalBetLabel), shown);
    }
    bar->SetBetWithJackPot(20000);
    // The label could be right while the stake is not, so the bet that would be played is checked
    // as well.
    EXPECT_EQ(bar->TotalBet(), 1000);
}

// The two displays read the same tiers differently. The bar lights the single tier whose range
// holds the bet, while the panel lights each tier whose minimum is reached. A bet of 1000
// therefore gives major alone on the bar, but minor and major on the panel.
TEST_F(SlotControllerTest, TheBetLightsTheTiersItTakesPartInAndThePanelTheTiersTheGoldReaches) {
    Data::ListConfigJackPot = Tiers();
    core::InfoMain::SoTien = 5000;
    OpenTayDuKy();
    auto lit = [](ui::Toggle* minor, ui::Toggle* major, ui::Toggle* grand) {
        return std::vector<bool>{minor->Value(), major->Value(), grand->Value()};
    };
    // The choice panel opened with the game and measured the gold against each tier's minimum.
    ASSERT_TRUE(bar->PanelChonMucCuocJackPot->ActiveSelf());
    auto& panel = Choice();
    // Gold of 5000 equals the grand minimum, and equal is enough.
    EXPECT_EQ(lit(panel.togMinor, panel.togMajor, panel.togGrand), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Text(panel.lblTongCuocHu[2]), "5,000");

    const engine::Color major = engine::Color::FromBytes(255, 130, 255);
    const engine::Color normal = engine::Color::FromBytes(228, 178, 117);
    // One call updates both the bar and the panel that is still open.
    bar->CheckHu(1000);
    EXPECT_EQ(lit(bar->togMinor, bar->togMajor, bar->togGrand), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(bar->lblTenHuTrung[1]->GetColor(), major);
    EXPECT_EQ(bar->lblTenHuTrung[0]->GetColor(), normal);
    // The panel hears the same bet and reaches every tier whose minimum it passes.
    EXPECT_EQ(lit(panel.togMinor, panel.togMajor, panel.togGrand), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(panel.listlblTienJack[2]->GetColor(), slots::Panel_ChooseJackPot::kOutOfReach);
    bar->CheckHu(5000);
    EXPECT_EQ(lit(bar->togMinor, bar->togMajor, bar->togGrand), (std::vector<bool>{false, false, true}));
    // Moving up to grand must give the major name its normal colour back, or two names would look
    // lit.
    EXPECT_EQ(bar->lblTenHuTrung[1]->GetColor(), normal);
}

// A bet of 100 lights minor. Its name turns black here instead of taking a tier colour, and the
// unlit grand name has this theme's own normal colour, not the one of the case above.
TEST_F(SlotControllerTest, TheFruitThemeDrawsEveryTierNameBlackWhenLit) {
    Data::ListConfigJackPot = Tiers();
    Open(EnumGameId::GSlotHoaQua);
    bar->CheckHu(100);
    EXPECT_EQ(bar->lblTenHuTrung[0]->GetColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(bar->lblTenHuTrung[2]->GetColor(), engine::Color::FromBytes(100, 200, 255));
}

TEST_F(SlotControllerTest, ThePiggyAndGiftedSpinLabels) {
    OpenTayDuKy();
    struct Case {
        float percent;
        std::string text;
        bool full;
        engine::Color colour;
    };
    // The text is rounded, with halves going to the even number: 99.5 reads 100% and 98.5 reads
    // 98%. Whether the bar is full is decided on the unrounded value, so 99.5 stays white and
    // short of full. Above 100 the fill stops at 1.
    const Case cases[] = {{99.5f, "100%", false, {1, 1, 1, 1}},
                          {98.5f, "98%", false, {1, 1, 1, 1}},
                          {100, L("phavoheocon"), true, {1, 1, 0, 1}},
                          {130, L("phavoheocon"), true, {1, 1, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        bar->SetProgressPiggy(c.percent);
        EXPECT_EQ(Text(bar->lblProPiggy), c.text);
        EXPECT_EQ(bar->progressPiggy->Value() == 1, c.full);
        EXPECT_EQ(bar->lblProPiggy->GetColor(), c.colour);
    }
    bar->SetSoLuotQuayDuocTang(0);
    EXPECT_EQ(Text(bar->lblSoLuotQuayDuocTang), "0");
    EXPECT_EQ(Text(bar->lblSoLuotQuayDuocTang2), "0");
    // At zero the background changes to its own sprite, and any spins held bring the usual one
    // back.
    EXPECT_EQ(bar->nenLuotQuayTang->SpriteName(), "nenslfreehet");
    bar->SetSoLuotQuayDuocTang(1200);
    EXPECT_EQ(Text(bar->lblSoLuotQuayDuocTang), "1,200");
    EXPECT_EQ(bar->nenLuotQuayTang->SpriteName(), "nenslfree");
}

// Until the entry has given the number of marks needed, that number is 0. The fill must then stay
// at 0 instead of dividing by it, while the text still shows the marks collected.
TEST_F(SlotControllerTest, TheBonusBarStaysEmptyUntilTheEntryStatesWhatOpensTheBonus) {
    OpenTayDuKy();
    EXPECT_EQ(Text(bar->lblProBonus), "0/0");
    EXPECT_EQ(bar->progressBonus->Value(), 0);
    bar->SetProgressBonus(2);
    EXPECT_EQ(Text(bar->lblProBonus), "2/0");
    EXPECT_EQ(bar->progressBonus->Value(), 0);
    Data::TongDieuKienChoiBonus = 5;
    // Adds one mark to the 2 the bar remembers, giving 3 of 5 and a fill of 0.6.
    bar->SetProgressBonusTangDan();
    EXPECT_EQ(Text(bar->lblProBonus), "3/5");
    EXPECT_FLOAT_EQ(bar->progressBonus->Value(), 0.6f);
}

// The fill grows from the bar's left end; a count carried by the fill would slide with it onto the jackpot
// amounts and away from where the marks fly.
TEST_F(SlotControllerTest, TheBonusCountStaysOnTheMiddleOfItsBarAsTheBarFills) {
    OpenTayDuKy();
    Data::TongDieuKienChoiBonus = 10;
    const engine::Node& barNode = bar->progressBonus->node();
    // Taken once, before any mark is set, so every later count is compared with the same fixed
    // point.
    const engine::Vec3 middle = barNode.WorldPosition();
    for (const int marks : {0, 1, 4, 7, 10}) {
        SCOPED_TRACE(marks);
        bar->SetProgressBonus(marks);
        const engine::Vec3 count = bar->lblProBonus->node().WorldPosition();
        EXPECT_FLOAT_EQ(count.x, middle.x);
        EXPECT_FLOAT_EQ(count.y, middle.y);
    }
}

// At entry the badge takes the count saved earlier, here 2. After that message 81 drives it, with
// the count as a 32-bit integer under key 1, and zero hides the badge.
TEST_F(SlotControllerTest, TheNewMailBadgeShowsTheUnreadCountAtEntryAndFollowsTheServersCount) {
    core::SaveData::GetInstance().countThu = 2;
    OpenTayDuKy();
    ASSERT_NE(bar->thumoi, nullptr);
    EXPECT_TRUE(bar->thumoi->ActiveSelf());
    EXPECT_EQ(bar->lblSoEmail->Text(), "2");
    auto count = [](Params p) { net::ReciveFromServer::parse(Response(81, 0, std::move(p))); };
    count(Params{{1, Value(int32_t{0})}});
    EXPECT_FALSE(bar->thumoi->ActiveSelf());
    count(Params{{1, Value(int32_t{5})}});
    EXPECT_TRUE(bar->thumoi->ActiveSelf());
    EXPECT_EQ(bar->lblSoEmail->Text(), "5");
    count(Params{{1, Value(std::string("7"))}});  // unreadable: the badge stays as it was
    EXPECT_EQ(bar->lblSoEmail->Text(), "5");
    // The count lives in the SaveData singleton, which Data::Reset does not clear, so the case
    // puts it back itself.
    core::SaveData::GetInstance().countThu = 0;
}

// The banner takes the place of the tier's jackpot amount and gives it back when its time is over.
// It is meant for wins in the open game by somebody else.
TEST_F(SlotControllerTest, AnotherPlayersJackpotInThisGameShowsItsBannerNineSeconds) {
    OpenTayDuKy();
    // Builds the win event. Game, winner and name vary; key 2 stays at 2, which belongs to index 1
    // of the banner and amount lists.
    auto win = [](uint8_t game, int32_t uid, const std::string& name) {
        Params p;
        p.Set(1, Value(game));
        p.Set(2, Value(int32_t{2}));
        p.Set(3, Value(uid));
        p.Set(4, Value(name));
        p.Set(5, Value(int64_t{1234567}));
        p.Set(7, Value(false));
        net::ReciveFromServer::parse(Event(180, std::move(p)));
    };
    engine::Node* banner = bar->goTrung[1];
    ASSERT_NE(banner, nullptr);
    // A win in another game must not reach this screen's banner.
    win(static_cast<uint8_t>(EnumGameId::GSlotThanTai), 7, "ABCDEFGHI");
    Step(0.01);
    EXPECT_FALSE(banner->ActiveSelf());

    win(static_cast<uint8_t>(EnumGameId::GSlotTayDuKy), 7, "ABCDEFGHI");
    Step(0.01);
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_FALSE(bar->listlblTienJack[1]->node().ActiveSelf());
    // The name is padded on the left to 15 characters: six spaces before these nine letters, and
    // four before the eleven characters of the name further down.
    EXPECT_EQ(Text(bar->lblTenTrung[1]), "      ABCDEFGHI");
    EXPECT_EQ(Text(bar->lblTienTrung[1]), "1,234,567");
    // With the step above this makes 8.96 s, just inside the nine; the next 0.1 s passes them.
    Run(8.95, 0.01);
    EXPECT_TRUE(banner->ActiveSelf());
    Run(0.1, 0.01);
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_TRUE(bar->listlblTienJack[1]->node().ActiveSelf());

    // A name is shown as the winner typed it, never read as markup.
    win(static_cast<uint8_t>(EnumGameId::GSlotTayDuKy), 7, "[ff0000]Red");
    Step(0.01);
    EXPECT_EQ(bar->lblTenTrung[1]->PlainText(), "    [ff0000]Red");

    // The player's own win turns auto off and shows no banner of another's.
    Run(9.1, 0.05);
    bar->setBatTatAuto(true);
    // 42 is the uid the fixture gave the player, which is what makes this win their own.
    win(static_cast<uint8_t>(EnumGameId::GSlotTayDuKy), 42, "me");
    Step(0.01);
    EXPECT_FALSE(bar->togAuto->Value());
    EXPECT_FALSE(banner->ActiveSelf());
}

// The store holds no gifted spins after its reset, so the toggle springs back and a popup opens in
// place of the mode. Its OK button leads to the shop.
TEST_F(SlotControllerTest, TheGiftedSpinToggleWithNoneHeldAsksToTopUp) {
    OpenTayDuKy();
    bar->togChoiThu->Set(true);
    Step();
    EXPECT_FALSE(bar->togChoiThu->Value());
    EXPECT_TRUE(global().PopupShown());
    EXPECT_EQ(PopupContent(), L("hetluotquayfreenhanthem"));
    EXPECT_EQ(TextOf("Global/PanelPopup/lblTitle"), L("thongbao"));
    global().panelPopup->clickOk();
    EXPECT_EQ(core::SaveData::GetInstance().getCurScreen(), static_cast<int>(core::ManHinh::Shop));
}

// Gifted spins carry their own bet. 2,500 is not one of the store's built-in levels, yet it is
// shown as given, and the bet stays locked because it is not the player's to change.
TEST_F(SlotControllerTest, TheGiftedSpinToggleWithSpinsHeldShowsTheirBetAndLocksTheBet) {
    Data::SoLuotQuayDuocTang = 2;
    Data::SoLuotFreeSpinLuotTang = 4;
    Data::MucCuocLuotQuayDuocTang = 2500;
    OpenTayDuKy();
    bar->togChoiThu->Set(true);
    EXPECT_TRUE(bar->togChoiThu->Value());
    EXPECT_FALSE(global().PopupShown());
    EXPECT_EQ(Text(bar->totalBetLabel), "2,500");
    // The free-spin label takes the free spins won within gifted play, 4, and not the 2 gifted
    // spins held.
    EXPECT_EQ(Text(bar->freeSpinsLabel), "4");
    EXPECT_TRUE(Grey(bar->btnTangTongCuoc));
}

// An update lists several games. Only the row of the open one, 34, may move the amounts, which
// then count up to it on both the bar and the choice panel.
TEST_F(SlotControllerTest, JackpotAmountsCountToAnUpdateOfThisGameOnly) {
    OpenTayDuKy();
    EXPECT_EQ(Text(bar->listlblTienJack[0]), "0");
    auto update = [](const std::string& json) {
        Params p;
        p.Set(1, Value(json));
        p.Set(2, Value(false));
        net::ReciveFromServer::parse(Event(179, std::move(p)));
    };
    update(R"([{"IdGame":30,"SoTienHuMinor":9,"SoTienHuMajor":9,"SoTienHuGrand":9},)"
           R"({"IdGame":34,"SoTienHuMinor":1000,"SoTienHuMajor":0,"SoTienHuGrand":50000}])");
    // Partway through the count the label has left 0 but not reached 50,000. Five seconds in all
    // are enough to finish it.
    Run(2.4, 0.05);
    const std::string halfway = Text(bar->listlblTienJack[2]);
    EXPECT_NE(halfway, "50,000");
    EXPECT_NE(halfway, "0");
    Run(2.6, 0.05);
    EXPECT_EQ(Text(bar->listlblTienJack[0]), "1,000");
    EXPECT_EQ(Text(bar->listlblTienJack[1]), "0");
    EXPECT_EQ(Text(bar->listlblTienJack[2]), "50,000");
    EXPECT_EQ(Data::TienGrand, 50000);
    EXPECT_EQ(Text(Choice().listlblTienJack[2]), "50,000");
    // The same amounts again start no count.
    bar->listlblTienJack[0]->SetText("kept");
    update(R"([{"IdGame":34,"SoTienHuMinor":1000,"SoTienHuMajor":0,"SoTienHuGrand":50000}])");
    Run(1, 0.05);
    EXPECT_EQ(Text(bar->listlblTienJack[0]), "kept");
    // An update without this game changes nothing.
    update(R"([{"IdGame":31,"SoTienHuMinor":1,"SoTienHuMajor":1,"SoTienHuGrand":1}])");
    EXPECT_EQ(Data::TienGrand, 50000);
}

// Leaving sends request 28 with nothing but its code and marks the lobby as the current game
// straight away. The scene itself loads over later frames, so it has to be waited for.
TEST_F(SlotControllerTest, BackLeavesTheGameForTheLobby) {
    OpenTayDuKy();
    const size_t before = Heard(28).size();
    ASSERT_NE(bar->node().FindDeep("btnBack"), nullptr);
    bar->node().FindDeep("btnBack")->GetComponent<ui::Button>()->Click();
    const auto left = Heard(28);
    ASSERT_EQ(left.size(), before + 1);
    EXPECT_EQ(left.back().parameters.ToString(), "{0:28}");
    EXPECT_EQ(core::SaveData::GameIDCurrent, EnumGameId::Lobby);
    ASSERT_TRUE(PumpUntil([&] { return engine.SceneName() == "Scene_MainGame"; }));
}

// A tier needs gold of at least its minimum, and a refusal leaves the panel open with a toast. The
// last row picks minor with ample gold and is still refused, because the highest level, 4000, lies
// below the grand minimum of 5000.
TEST_F(SlotControllerTest, TheChoicePanelRefusesATierTheGoldOrTheLevelsCannotReach) {
    struct Case {
        const char* name;
        int64_t gold;
        std::vector<int64_t> bets;
        const char* button;
        bool taken;
    };
    const Case cases[] = {
        {"gold below the major minimum", 999, {100, 1000, 10000}, "btnMajor", false},
        {"gold exactly the major minimum", 1000, {100, 1000, 10000}, "btnMajor", true},
        {"highest level below the grand minimum", 100000, {100, 1000, 4000}, "btnMinor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data::Reset();
        Data::ListConfigJackPot = Tiers();
        Data::Bets = c.bets;
        core::InfoMain::SoTien = c.gold;
        OpenTayDuKy();
        engine::Node* panel = bar->PanelChonMucCuocJackPot;
        panel->FindDeep(c.button)->GetComponent<ui::Button>()->Click();
        Step();
        EXPECT_EQ(panel->ActiveSelf(), !c.taken);
        if (c.taken) {
            // A minimum of 1000 picks the first level not below it, which is 1000 itself.
            EXPECT_EQ(Text(bar->totalBetLabel), "1,000");
            EXPECT_EQ(bar->TotalBet(), 1000);
        } else {
            EXPECT_EQ(ToastText(), L("khongducoin"));
            // Waits for the toast to go, so that the next row does not find this one's text.
            Run(1.2);
        }
    }
}

TEST_F(SlotControllerTest, TheChoicePanelsCloseLeavesTheGameWhileAnAmountCounts) {
    // Set before the scene opens, so that the panel starts counting towards it at entry.
    Data::TienGrand = 900000;
    OpenTayDuKy();
    Run(1);
    auto& panel = Choice();
    // Confirms that the count is still running; if it had ended, the close below would no longer
    // test what the name promises.
    ASSERT_NE(Text(panel.listlblTienJack[2]), "900,000");
    const size_t before = Heard(28).size();
    bar->PanelChonMucCuocJackPot->FindDeep("btnClose")->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(Heard(28).size(), before + 1);
    EXPECT_EQ(core::SaveData::GameIDCurrent, EnumGameId::Lobby);
}

TEST_F(SlotControllerTest, TheWinCountsAfterItsEffectAndAWinOfNothingShowsZeroQuietly) {
    // Sound has to be on for the coin clip to be recorded and counted; the last line of the case
    // turns it off again.
    core::SoundController::SetEnableFlag(true);
    OpenTayDuKy();
    auto coins = [&] {
        const auto clips = audio.audio->Clips();
        return std::count(clips.begin(), clips.end(), std::string("TienNay"));
    };
    const auto before = coins();
    // A negative win is shown as 0 and plays neither effect nor coins, even though the effect was
    // asked for.
    bar->SetWin(-5, true);
    EXPECT_EQ(Text(bar->winLabel), "0");
    EXPECT_FALSE(bar->AniTienWin->node().ActiveSelf());
    EXPECT_EQ(coins(), before);

    bar->SetWin(5000, true);
    EXPECT_EQ(coins(), before + 1);
    EXPECT_TRUE(bar->AniTienWin->node().ActiveSelf());
    // After 1.4 s the label still stands at 0 because the count waits for the effect. By 2.6 s it
    // has reached the full win.
    Run(1.4, 0.01);
    EXPECT_EQ(Text(bar->winLabel), "0");
    Run(1.2, 0.01);
    EXPECT_EQ(Text(bar->winLabel), "5,000");

    // Without the effect the count starts at once; a new win completes the running one first.
    bar->SetWin(300, false);
    EXPECT_FALSE(bar->AniTienWin->node().ActiveSelf());
    Run(1.05, 0.01);
    EXPECT_EQ(Text(bar->winLabel), "300");
    core::SoundController::SetEnableFlag(false);
}

// Turning auto on during a spin must not send a second request. It is only noted, and the bet
// locks at once.
TEST_F(SlotControllerTest, AutoWhileASpinRunsOnlyRemembersItAndStopTurnsItOff) {
    Data::CurrentBet = 100;
    core::InfoMain::SoTien = 10000;
    OpenTayDuKy();
    bar->btnSpin->Click();
    ASSERT_TRUE(bar->isSpinning());
    const size_t spins = Heard(176).size();
    bar->togAuto->Set(true);
    EXPECT_TRUE(bar->isAuto);
    EXPECT_EQ(Heard(176).size(), spins);
    EXPECT_TRUE(Grey(bar->btnTangTongCuoc));
    bar->ClickStop();
    EXPECT_FALSE(bar->togAuto->Value());
    EXPECT_FALSE(bar->isAuto);
    // The stop button goes dead after one press.
    EXPECT_FALSE(bar->btnStop->Interactable());
}

// WILD stands for all three characters, so all their frames light, including the one without an
// entry in the list. The steps are timed: frames by 0.55 s, highlights by 2.55 s, and by 3.6 s the
// total and the amounts after the win, with the frames gone.
TEST_F(SlotControllerTest, AMonkeyKingFreeSpinWinLightsItsCharactersThenShowsTheirNewAmounts) {
    using core::SlotSymbol;
    Data::TotalFreeSpins = 3;
    Data::SoTienAnBonusFreeSpin = 700;
    // Each entry holds a symbol, its amount before the win and its amount after it. The label
    // shows 100 at entry and 200 once the win has played.
    Data::ListBonusFreeSpinTayDuKy = {{SlotSymbol::H3, 100, 200}, {SlotSymbol::H1, 300, 400}};
    OpenTayDuKy();
    ASSERT_TRUE(bar->goFreeSpinTop->ActiveSelf());
    EXPECT_FALSE(bar->goJackPot->ActiveSelf());
    EXPECT_EQ(Text(bar->lblTienBachMa), "100");
    EXPECT_EQ(Text(bar->lblTienTruBatGioi), "300");
    const std::vector<core::SkeletonAnimation*> frames{bar->aniVienThangBachMa, bar->aniVienThangTruBatGioi,
                                                       bar->aniVienThangSaTang};
    // Reads either the frames or their first child, which is the highlight. ActiveSelf is a node's
    // own flag, so a highlight is judged apart from its frame.
    auto shown = [&](bool highlight) {
        std::vector<bool> out;
        for (auto* f : frames) out.push_back((highlight ? f->node().Child(0) : &f->node())->ActiveSelf());
        return out;
    };
    bar->SetWinFreeSpinBonus(SlotSymbol::WILD);
    Run(0.45, 0.01);
    EXPECT_EQ(shown(false), (std::vector<bool>{false, false, false}));
    Run(0.1, 0.01);
    EXPECT_EQ(shown(false), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(shown(true), (std::vector<bool>{false, false, false}));
    Run(2.0, 0.01);
    EXPECT_EQ(shown(true), (std::vector<bool>{true, true, true}));
    Run(1.05, 0.01);
    EXPECT_EQ(Text(bar->winLabel), "700");
    EXPECT_EQ(Text(bar->lblTienBachMa), "200");
    EXPECT_EQ(Text(bar->lblTienTruBatGioi), "400");
    EXPECT_EQ(shown(false), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace slots_test
