// The mini Bau Cua panel on the real game screen: opened from the lobby's button and the server's answer,
// driven by the real dispatch over a loopback game link that records the requests, on the manual clock.
#include "MiniBauCuaFixture.h"

namespace {

using namespace mini_baucua_test;
using ui::Localization;
// Wins are expected in yellow and losses in black; 0.92156863 and 0.015686275 are 235/255 and
// 4/255 written out as floats.
const engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const engine::Color kBlack{0, 0, 0, 1};

// The panel can be hidden from outside through DeactiveAllPanel or by its own close button, and
// both ways must send one close request. Recorded requests add up over the test, so the second
// check waits for a total of two.
TEST_F(MiniBauCuaTest, TheLobbyAsksTheServerOpensAndEveryHideSaysGoodbye) {
    engine::Node* button = screen->node().FindDeep("btnBauCuaMini");
    ASSERT_NE(button, nullptr);
    button->GetComponent<ui::Button>()->onClick.Invoke();
    const auto open = Sent(kOpen);
    ASSERT_EQ(open.size(), 1u);
    // Parameter 0 repeats the request's own code and parameter 255 carries the byte 40. Comparing
    // the whole set means an extra parameter fails the test as surely as a wrong one.
    EXPECT_EQ(open[0].parameters, (Params{{0, Value(int32_t{kOpen})}, {255, Value(uint8_t{40})}}));
    EXPECT_FALSE(panel->Shown()) << "the panel waits for the answer";
    EXPECT_EQ(screen->PanelBauCuaMini(), panel) << "the events reach the panel";

    Open();
    EXPECT_TRUE(panel->Shown());
    screen->DeactiveAllPanel();
    const Params goodbye{{0, Value(int32_t{kClose})}, {255, Value(uint8_t{40})}};
    ASSERT_EQ(Sent(kClose).size(), 1u);
    EXPECT_EQ(game.WithCode(kClose)[0].parameters, goodbye);

    Open();
    // The lists are given a child each and the history window is switched on by hand, so that
    // closing has something to clear.
    panel->GridTop->CreateChild("ranking item");
    panel->ListLichSuKq->CreateChild("round item");
    panel->DanhSachLichSu->SetActive(true);
    Press("Main/BtnDong");
    EXPECT_FALSE(panel->Shown()) << "nothing pending: closed at once";
    EXPECT_EQ(Sent(kClose, 2).size(), 2u);
    // The step runs before the children are counted, so a removal that takes effect only with the
    // next frame still passes.
    Step();
    EXPECT_EQ(panel->GridTop->ChildCount(), 0u) << "the lists are kept only while shown";
    EXPECT_EQ(panel->ListLichSuKq->ChildCount(), 0u);
    EXPECT_FALSE(Shown(panel->DanhSachLichSu));
}

// Each array is short in its own way: one die, one door total, no own stakes and a single count.
// The entries present must be shown, and the missing ones must neither be read nor stop the rest.
TEST_F(MiniBauCuaTest, ShortArraysFromTheServerAreReadOnlyAsFarAsTheyGo) {
    Params p = OpenParams(2, 8, Bytes{5});
    p.Set(4, std::vector<int64_t>{700});
    p.Set(5, std::vector<int64_t>{});
    p.Set(3, std::vector<int32_t>{1});  // two doors, one count
    net::ReciveFromServer::parse(Response(kOpen, 0, std::move(p)));
    Step();
    EXPECT_EQ(Text(panel->LblTongGold[0]), "700");
    EXPECT_EQ(panel->Xx[0]->SpriteName(), "xxhuou");
    EXPECT_TRUE(Shown(panel->Sang[5]));
    EXPECT_EQ(Text(panel->Lblls1[0]), "1");
    // One die is enough to set its face and light its door, but the last-result row is drawn from
    // three or not at all.
    EXPECT_FALSE(Shown(panel->SpriteLichsu[0])) << "the last-result icons want three dice";

    Open();
    // The same rule for the live result: die 4 gets its face at once, while the count array that
    // should go with it is empty.
    Dispatch(kEndBet, Params{{1, Bytes{4}}, {2, int32_t{20}}, {3, std::vector<int32_t>{}}});
    EXPECT_EQ(panel->Xx[0]->SpriteName(), "xxga");
    // 5.1 s is just past the moment the winning doors light up, so door 4 must be lit by now.
    Run(5.1);
    EXPECT_TRUE(Shown(panel->Sang[4]));
    EXPECT_FALSE(Shown(panel->SpriteLichsu[0])) << "no counts for the dice: no statistics";
}

// The last-seconds display takes over when the clock shows 4. A clock that starts at 3 never shows
// 4, so it has to count down to 0 and switch itself off.
TEST_F(MiniBauCuaTest, AClockStartedBelowFourSecondsRunsOutWithoutTheLastSeconds) {
    Open(0, 3);
    EXPECT_EQ(Text(panel->LblDemNguoc), "3");
    // 3 - 1.4 leaves 1.6, shown as 2; a further 1.2 leaves 0.4, shown as 0. The clock still runs
    // at that point, and only the next 0.5 s takes it past the end.
    Run(1.4);
    EXPECT_EQ(Text(panel->LblDemNguoc), "2");
    Run(1.2);
    EXPECT_EQ(Text(panel->LblDemNguoc), "0");
    Run(0.5);
    EXPECT_FALSE(panel->_demdongho);
    EXPECT_FALSE(Shown(panel->LblDemNguoc));
    EXPECT_FALSE(Shown(panel->DemNguocCuoi));
    // The named timer must not stay scheduled once the clock has run out, or it would go on firing
    // with no countdown on show.
    EXPECT_FALSE(panel->IsInvoking("ChayNhacDongHo"));
}

// The first argument of Open is the phase: 0 for betting, 2 for a result on show, 1 for the wait
// that follows. The same panel is opened three times in a row, so each opening must also undo what
// the one before left behind.
TEST_F(MiniBauCuaTest, TheOpeningShowsThePhaseTheServerIsIn) {
    Open(0, 30);
    EXPECT_EQ(Text(panel->LblIdVan), "#1234");
    EXPECT_EQ(Text(panel->LblTongGold[1]), "2,000");
    EXPECT_EQ(Text(panel->LblTongGold[5]), "50,000");
    EXPECT_TRUE(Shown(panel->LblSoTienDat[1]));
    EXPECT_EQ(Text(panel->LblSoTienDat[1]), "500");
    EXPECT_FALSE(Shown(panel->LblSoTienDat[0]));
    EXPECT_TRUE(panel->_chophepdat);
    EXPECT_TRUE(panel->_demdongho);
    EXPECT_EQ(Text(panel->LblDemNguoc), "30");
    EXPECT_TRUE(Shown(panel->LblDemNguoc));
    EXPECT_EQ(Text(panel->Lblls1[3]), "") << "no dice, no statistics";
    EXPECT_EQ(Text(panel->DsLblTienCuoc[4]), "10,000");

    // Opening while a result is on show: the dice and winning doors at once, no clock.
    Open(2, 8, Bytes{0, 4, 9});
    EXPECT_FALSE(panel->_chophepdat);
    EXPECT_TRUE(Shown(panel->VongXoayTrung));
    EXPECT_FALSE(Shown(panel->VongXoayCham));
    EXPECT_FALSE(Shown(panel->LblDemNguoc));
    EXPECT_TRUE(Shown(panel->XocDia));
    // A live round reaches this clip only after its shaking stage; a panel opened during the
    // result goes straight to it.
    EXPECT_EQ(panel->XocDia->ClipName(), "TatBatXocDia");
    EXPECT_EQ(panel->Xx[0]->SpriteName(), "xxtom");
    EXPECT_EQ(panel->Xx[1]->SpriteName(), "xxga");
    EXPECT_EQ(panel->Xx[2]->SpriteName(), "") << "a door above 5 has no sprite";
    EXPECT_TRUE(Shown(panel->Sang[0]) && Shown(panel->NhapNhay[4]));
    // These are the four doors no valid die names. A 9 wrapped round six doors would light door 3
    // and a 9 clamped to the last door would light door 5, so both mistakes show up here.
    for (int door : {1, 2, 3, 5}) {
        EXPECT_FALSE(Shown(panel->Sang[door])) << "a die above 5 lights nothing: " << door;
        EXPECT_FALSE(Shown(panel->NhapNhay[door])) << door;
    }
    EXPECT_FALSE(Shown(panel->MuiTenXacNhan));
    EXPECT_EQ(Text(panel->Lblls1[3]), "12") << "the statistics by door";
    EXPECT_EQ(Text(panel->Lblls2[0]), "7");
    // The history row has its own sprite names: die 4 is xxga on the dish and gabc in the row.
    EXPECT_EQ(panel->SpriteLichsu[1]->SpriteName(), "gabc");

    // Opening while the bowl opens: the wait notice and the clock, the board reset.
    Open(1, 6);
    EXPECT_TRUE(Shown(panel->LblThongbao));
    EXPECT_EQ(Text(panel->LblThongbao), L("chovanmoi"));
    EXPECT_TRUE(Shown(panel->LblDemNguoc));
    EXPECT_EQ(Text(panel->LblDemNguoc), "6");
    // Door 0 and the dish were on show from the result opened just before, so this proves that the
    // board is reset.
    EXPECT_FALSE(Shown(panel->Sang[0]));
    EXPECT_FALSE(Shown(panel->XocDia));
}

TEST_F(MiniBauCuaTest, AStakeGrowsAgainstTheGoldAndAPickStartsItAgain) {
    Open();
    Press("Main/BtnDatTom");
    EXPECT_TRUE(Shown(panel->ListBtnDatCuoc));
    // The stake label moves to stand over the picked door: x is -88 for this one and 230 for the
    // one picked later, with y fixed at 215.
    EXPECT_EQ(panel->LblTongTienDat->node().localPosition, (engine::Vec3{-88, 215, 0}));
    EXPECT_EQ(Text(panel->LblTongTienDat), "0");
    Press("Main/ListBtnDatCuoc/BtnMucCuoc2");
    Press("Main/ListBtnDatCuoc/BtnMucCuoc3");
    EXPECT_EQ(Text(panel->LblTongTienDat), "3,000");
    // Doubling acts on the whole pending sum: 1,000 + 2,000 gives 3,000, then 6,000.
    Press("Main/ListBtnDatCuoc/Btnx2");
    EXPECT_EQ(Text(panel->LblTongTienDat), "6,000");
    Press("Main/ListBtnDatCuoc/BtnMucCuoc4");  // 6,000 + 5,000 is past the gold
    EXPECT_TRUE(ToastShows(L("kodutien")));
    // A refused step leaves the stake as it was; it is not cut down to what the gold would cover.
    EXPECT_EQ(panel->_sotiencuoc, 6'000);
    Press("Main/ListBtnDatCuoc/Btnx2");  // 12,000 is past it too
    EXPECT_EQ(panel->_sotiencuoc, 6'000);
    Run(1.9);
    EXPECT_TRUE(Shown(panel->PopupToast));
    Run(0.2);
    EXPECT_FALSE(Shown(panel->PopupToast)) << "the toast stays 2 s";

    Press("Main/BtnDatCa");
    EXPECT_EQ(panel->LblTongTienDat->node().localPosition, (engine::Vec3{230, 215, 0}));
    EXPECT_EQ(Text(panel->LblTongTienDat), "0") << "a new pick starts a new stake";
    Press("Main/ListBtnDatCuoc/BtnXacNhan");
    EXPECT_EQ(Bets(1), (std::vector<std::pair<uint8_t, int64_t>>{{2, 0}})) << "a stake of 0 is sent";
    // In the bet request parameter 1 is the door as a byte and parameter 2 the stake as a 64-bit
    // number.
    EXPECT_EQ(game.WithCode(kBet)[0].parameters, (Params{{0, Value(int32_t{kBet})},
                                                         {1, Value(uint8_t{2})},
                                                         {2, Value(int64_t{0})},
                                                         {255, Value(uint8_t{40})}}));

    // Picks are off outside betting.
    Dispatch(kEndBet, Params{{1, Bytes{}}, {2, int32_t{5}}, {3, std::vector<int32_t>{}}});
    // The event that ends betting closes the picks even when it carries no dice, so this press
    // must not bring the stake buttons up.
    Press("Main/BtnDatTom");
    EXPECT_FALSE(Shown(panel->ListBtnDatCuoc));
}

// With the gold at the largest 64-bit number a plain comparison cannot catch an overflow. 2^63 - 2
// plus 3 would wrap to a negative sum, which is less than the gold and would pass, so the limit
// must be checked before adding.
TEST_F(MiniBauCuaTest, StakeSumsPastSixtyFourBitsAreRefused) {
    core::InfoMain::SoTien = std::numeric_limits<int64_t>::max();
    auto config = std::make_shared<core::ClientConfig>();
    // Five levels are given because StakeLevels falls back to its defaults for fewer. The last is
    // one below the maximum, which leaves room for exactly 1 more.
    config->DsMucCuocTaiXiu = std::vector<int64_t>{1, 2, 3, 4, std::numeric_limits<int64_t>::max() - 1};
    core::SaveData::GetInstance().clientConfig = config;
    // The levels are read when the panel is made: a fresh screen.
    screen = &Enter();
    // The old pointer belongs to the screen that was just replaced, so the panel is looked up
    // again.
    panel = screen->PanelBauCuaMini_->GetComponent<MiniBauCuaController>();
    Open();
    Press("Main/BtnDatBau");
    Press("Main/ListBtnDatCuoc/BtnMucCuoc5");
    EXPECT_EQ(panel->_sotiencuoc, std::numeric_limits<int64_t>::max() - 1);
    Press("Main/ListBtnDatCuoc/BtnMucCuoc3");  // would pass 2^63 - 1
    EXPECT_TRUE(ToastShows(L("kodutien")));
    EXPECT_EQ(panel->_sotiencuoc, std::numeric_limits<int64_t>::max() - 1);
    // Twice 2^63 - 2 is 2^64 - 4, which would wrap to -4 and look affordable.
    Press("Main/ListBtnDatCuoc/Btnx2");
    EXPECT_EQ(panel->_sotiencuoc, std::numeric_limits<int64_t>::max() - 1);
    // Level 1 adds 1 and lands exactly on the maximum, which is allowed: the limit is inclusive.
    Press("Main/ListBtnDatCuoc/BtnMucCuoc1");
    EXPECT_EQ(Text(panel->LblTongTienDat),
              core::ToolFormat::Format_Money(std::numeric_limits<int64_t>::max()));
}

TEST_F(MiniBauCuaTest, EachRefusalSaysItsTextAndTreatsTheStakeItsWay) {
    // Each row is an answer code, its text and what it does to the stake, the button group and the
    // picks. Only code 3 keeps the stake, yet it also closes the picks. Code 9 stands for a code
    // outside the list and is treated like 2. 0x0103 has 3 in its low byte and must act as 3, so
    // only that byte of the answer counts.
    const struct {
        int16_t code;
        const char* key;
        bool keepsStake;
        bool hidesGroup;
        bool picksOff;
    } cases[] = {
        {1, "sotiendattaixiukphuhop", false, false, false}, {2, "kphaithoigiandatcuoc", false, true, false},
        {3, "hetthoigiandattien", true, true, true},        {4, "khongduocphepdat2cua", false, false, false},
        {5, "baotriminigame2", false, false, false},        {6, "lamcaikdcdatcua", false, false, false},
        {9, "kphaithoigiandatcuoc", false, true, false},    {0x0103, "hetthoigiandattien", true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Opening again restores what the last case changed; without it the picks would still be
        // off after code 3 and the next case could not choose a door.
        Open();
        Press("Main/BtnDatCua");
        Press("Main/ListBtnDatCuoc/BtnMucCuoc2");
        // No bet is confirmed here. The answer is delivered on its own, with the stake still
        // pending.
        Answer(c.code);
        EXPECT_TRUE(ToastShows(L(c.key)));
        EXPECT_EQ(panel->_sotiencuoc, c.keepsStake ? 1'000 : 0);
        EXPECT_EQ(Text(panel->LblTongTienDat), c.keepsStake ? "1,000" : "0");
        EXPECT_EQ(Shown(panel->ListBtnDatCuoc), !c.hidesGroup);
        EXPECT_EQ(panel->_chophepdat, !c.picksOff);
        // The toast is left to expire before the next case, so the following check cannot be met
        // by an old message.
        Run(2.1);
        EXPECT_FALSE(Shown(panel->PopupToast));
    }

    // Accepted: the own stake on the door, the group gone.
    Open();
    Press("Main/BtnDatHuou");
    Press("Main/ListBtnDatCuoc/BtnMucCuoc3");
    // The stake picked is 2,000 but the answer says 4,000, so the label must show the server's
    // figure for the door and not the local sum.
    Answer(0, Params{{1, uint8_t{5}}, {2, int64_t{4'000}}});
    EXPECT_EQ(panel->_sotiencuoc, 0);
    EXPECT_TRUE(Shown(panel->LblSoTienDat[5]));
    EXPECT_EQ(Text(panel->LblSoTienDat[5]), "4,000");
    EXPECT_FALSE(Shown(panel->ListBtnDatCuoc));
    EXPECT_FALSE(Shown(panel->PopupToast));
    Answer(0, Params{{1, uint8_t{6}}, {2, int64_t{9}}});  // no such door: no label changes
    EXPECT_EQ(Text(panel->LblSoTienDat[5]), "4,000");
}

// The current game id alone does not decide the text. The table overview must be active as well,
// so the same answer is given once without it and once with it.
TEST_F(MiniBauCuaTest, MaintenanceNamesTheTableGameOnlyWhileATableIsShown) {
    Open();
    core::SaveData::GameIDCurrent = core::EnumGameId::GBauCua;
    Answer(5);
    EXPECT_TRUE(ToastShows(L("baotriminigame2"))) << "no table overview shown";
    screen->banChoi_TongQuan->SetActive(true);
    Answer(5);
    EXPECT_TRUE(ToastShows(Localization::Format(L("baotriminigame"), L("GBauCua"))));
    // The id is static and would carry over into later tests, so it is put back to the lobby.
    core::SaveData::GameIDCurrent = core::EnumGameId::Lobby;
}

TEST_F(MiniBauCuaTest, ClosingWithAPendingStakeAsksAndALateRefusalIsTheGlobalToast) {
    Open();
    Press("Main/BtnDatTom");
    Press("Main/ListBtnDatCuoc/BtnMucCuoc2");
    Press("Main/ListBtnDatCuoc/BtnMucCuoc3");
    Press("Main/BtnDong");
    // The question is asked in the global popup, which outlives the panel being hidden; the same
    // pointer serves the second half of the test.
    core::PopupController* popup = core::GlobalController::instance->panelPopup;
    ASSERT_TRUE(popup->node().ActiveSelf());
    EXPECT_EQ(Text(popup->lblContent), Localization::Format(L("xacnhandatcuaminibaucua"), "3,000"));
    EXPECT_EQ(Text(popup->labelHeader), L("thongbao"));
    EXPECT_EQ(Text(popup->labelCancel), L("boqua"));
    EXPECT_EQ(Text(popup->labelOk), L("xacnhan"));
    EXPECT_TRUE(panel->Shown()) << "the panel waits for the answer";
    popup->clickOk();
    EXPECT_FALSE(panel->Shown()) << "hidden without waiting for the bet's answer";
    EXPECT_EQ(Bets(1), (std::vector<std::pair<uint8_t, int64_t>>{{0, 3'000}}));
    // The refusal comes when the panel and its own toast are already hidden, so the message has to
    // appear in the global one.
    Answer(4);
    EXPECT_TRUE(GlobalToastShows(L("khongduocphepdat2cua")));

    // Cancel drops the stake and closes.
    Open();
    Press("Main/BtnDatGa");
    Press("Main/ListBtnDatCuoc/BtnMucCuoc1");
    Press("Main/BtnDong");
    popup->clickCancel();
    EXPECT_FALSE(panel->Shown());
    EXPECT_EQ(panel->_sotiencuoc, 0);
    // The link is pumped for a while so that a bet sent by mistake would have time to arrive. The
    // count stays at 1, the bet confirmed in the first half.
    PumpFor(0.3);
    EXPECT_EQ(game.WithCode(kBet).size(), 1u) << "cancel sends nothing";
}

// Parameter 1 of the event is the door and parameter 3 its new total. The label climbs to that
// total in about a second, so the checks stand in the middle of the climb and just after its end.
TEST_F(MiniBauCuaTest, EveryBetEventCountsTheDoorUpFromZero) {
    Open();
    Dispatch(kBet, Params{{1, uint8_t{3}}, {3, int64_t{8'000}}, {4, int32_t{2}}, {5, int32_t{9}}});
    Run(0.5);
    const std::string half = Text(panel->LblTongGold[3]);
    EXPECT_NE(half, "0");
    EXPECT_NE(half, "8,000");
    Run(0.6);
    EXPECT_EQ(Text(panel->LblTongGold[3]), "8,000");
    // Parameters 4 and 5 are absent this time, and the label must count up without them.
    Dispatch(kBet, Params{{1, uint8_t{3}}, {3, int64_t{9'000}}});
    Run(0.1);
    EXPECT_NE(Text(panel->LblTongGold[3]), "8,000") << "counted from 0, not from the shown value";
    Run(1);
    EXPECT_EQ(Text(panel->LblTongGold[3]), "9,000");
    Dispatch(kBet, Params{{1, uint8_t{6}}, {3, int64_t{5}}});  // no such door
    Run(1.1);
    EXPECT_EQ(Text(panel->LblTongGold[3]), "9,000");
    EXPECT_EQ(Text(panel->LblTongGold[0]), "100") << "the other doors keep their totals";
}

TEST_F(MiniBauCuaTest, ARoundRunsFromBettingToTheDiceAndTheWait) {
    Open();
    // A new round carries its seconds and its number, and clears the door totals that the opening
    // had filled.
    Dispatch(kNewRound, Params{{1, int32_t{12}}, {2, int64_t{77}}});
    EXPECT_EQ(Text(panel->LblIdVan), "#77");
    EXPECT_TRUE(panel->_chophepdat);
    EXPECT_EQ(Text(panel->LblTongGold[1]), "0");
    Run(1.6);  // 10.4 left: 10 shown, the wheel fast
    EXPECT_EQ(Text(panel->LblDemNguoc), "10");
    EXPECT_FLOAT_EQ(panel->VongXoayCham->timeScale, 7);
    // 10.4 - 6 leaves 4.4, which rounds to 4 and hands over from the number to the last-seconds
    // display.
    Run(6);  // 4 shown: the last seconds
    EXPECT_FALSE(panel->_demdongho);
    EXPECT_TRUE(Shown(panel->DemNguocCuoi));
    EXPECT_FALSE(Shown(panel->LblDemNguoc));
    Run(4.1);
    EXPECT_FALSE(Shown(panel->DemNguocCuoi));

    // The counts run parallel to the dice and not to the doors: both dice on door 1 come with 3
    // and the die on door 5 with 4. When the panel opens, by contrast, the statistics are indexed
    // by door.
    Dispatch(kEndBet, Params{{1, Bytes{1, 1, 5}}, {2, int32_t{20}}, {3, std::vector<int32_t>{3, 3, 4}}});
    EXPECT_FALSE(panel->_chophepdat);
    EXPECT_EQ(panel->Xx[2]->SpriteName(), "xxhuou");
    EXPECT_TRUE(Shown(panel->BatXoc));
    // The result plays in stages measured from the dice event: the dish by 2.6 s, the lit doors
    // and statistics by 5.1 s, the wait notice with a running clock by 10.1 s. The doors are
    // checked dark at the second stage to hold that order.
    Run(2.6);
    EXPECT_TRUE(Shown(panel->VongXoayTrung));
    EXPECT_EQ(panel->XocDia->ClipName(), "TatBatXocDia");
    EXPECT_FALSE(Shown(panel->Sang[1]));
    Run(2.5);
    EXPECT_TRUE(Shown(panel->Sang[1]) && Shown(panel->NhapNhay[5]));
    EXPECT_FALSE(Shown(panel->Sang[0]));
    EXPECT_EQ(Text(panel->Lblls1[1]), "3");
    EXPECT_EQ(Text(panel->Lblls2[5]), "4");
    EXPECT_EQ(panel->SpriteLichsu[2]->SpriteName(), "huou");
    Run(5);
    EXPECT_EQ(Text(panel->LblThongbao), L("chovanmoi"));
    EXPECT_TRUE(panel->_demdongho);
    EXPECT_TRUE(panel->_chophepdat);
    EXPECT_FALSE(Shown(panel->Sang[1]));
}

// On a visible panel the staged result opens the picks again when it ends. A hidden panel runs no
// stages, so nothing but the next round event may open them.
TEST_F(MiniBauCuaTest, TheDiceWhileHiddenChangeOnlyTheSpritesAndPicksWaitForTheNextRound) {
    Open();
    Press("Main/BtnDong");
    Dispatch(kEndBet, Params{{1, Bytes{2, 3, 4}}, {2, int32_t{20}}, {3, std::vector<int32_t>{1, 1, 1}}});
    EXPECT_EQ(panel->Xx[0]->SpriteName(), "xxca");
    EXPECT_FALSE(panel->IsRunning(panel->_hieuungtien));
    EXPECT_FALSE(Shown(panel->BatXoc));
    EXPECT_FALSE(panel->_chophepdat);
    EXPECT_NE(Text(panel->Lblls1[2]), "1") << "no result shown";
    // The panel is brought back by an opening in the wait phase, then an end of betting without
    // dice closes the picks again.
    net::ReciveFromServer::parse(Response(kOpen, 0, OpenParams(1, 10)));
    Step();
    Dispatch(kEndBet, Params{{1, Bytes{}}, {2, int32_t{20}}, {3, std::vector<int32_t>{}}});
    Press("Main/BtnDatTom");
    EXPECT_FALSE(Shown(panel->ListBtnDatCuoc)) << "off until the next round";
    Dispatch(kNewRound, Params{{1, int32_t{30}}, {2, int64_t{78}}});
    Press("Main/BtnDatTom");
    EXPECT_TRUE(Shown(panel->ListBtnDatCuoc));
}

TEST_F(MiniBauCuaTest, OnlyAResultsGoldChangeShowsAndFloatsAfterSevenSeconds) {
    // Only state 2 with an amount other than 0 changes the label. The smallest 64-bit number has
    // no positive counterpart, because 2^63 does not fit, so its loss is expected to be written
    // with the largest number instead of a negation that overflows.
    const struct {
        int32_t state;
        int64_t amount;
        std::string shown;  // empty: nothing changes
    } cases[] = {{2, 5'000, core::ToolFormat::SetTextFontBitmap("+5,000", kYellow)},
                 {2, -5'000, core::ToolFormat::SetTextFontBitmap("-5,000", kBlack)},
                 {2, std::numeric_limits<int64_t>::min(),
                  core::ToolFormat::SetTextFontBitmap(
                      "-" + core::ToolFormat::Format_MoneyKMB(std::numeric_limits<int64_t>::max()), kBlack)},
                 {0, 5'000, ""},
                 {1, 5'000, ""},
                 {2, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        Open();
        // A marker text tells a label left alone from one that was cleared or rewritten.
        panel->LblGoldThayDoi->SetText("before");
        net::ReciveFromServer::parse(
            Response(kGold, 0, Params{{1, c.state}, {2, c.amount}, {255, uint8_t{40}}}));
        if (c.shown.empty()) {
            EXPECT_EQ(Text(panel->LblGoldThayDoi), "before");
            continue;
        }
        EXPECT_EQ(Text(panel->LblGoldThayDoi), c.shown);
        // The text is set as soon as the message arrives, but the label stays hidden for 7 s, so
        // the change is not given away before the result has played.
        EXPECT_FALSE(Shown(panel->LblGoldThayDoi));
        Run(7.1);
        EXPECT_TRUE(Shown(panel->LblGoldThayDoi)) << "floats from 7 s";
        EXPECT_EQ(Shown(panel->TienBay), c.amount > 0) << "flying money only on a win";
        // 14.2 s have passed by now, which covers the 7 s of waiting and the 7 s of floating.
        Run(7.1);
        EXPECT_FALSE(Shown(panel->LblGoldThayDoi)) << "gone after floating 7 s";
    }
}

}  // namespace
