// The Big/Small window on the real game screen, driven by the real dispatch over a loopback game link that
// records the requests, on the manual clock.
#include <gtest/gtest.h>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/quick/BigSmallController.h"
#include "games/quick/InstallQuick.h"
#include "lobby/LobbyFixture.h"
#include "net/send/SendToServer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/effects/EffectParts.h"

namespace {

using core::CuaTaiXiu;
using linklib::Params;
using linklib::Value;
using quick::BigSmallController;
using ui::Localization;

// Bets use one code for three things: the player's request, the server's answer to it, and the
// event that reports a side's new totals.
constexpr int32_t kOpen = 143, kBet = 144, kClose = 145, kHistory = 146, kRank = 147, kEndBet = 149,
                  kShared = 159, kGold = 161;
constexpr uint8_t kGame = 25;

// Server messages are handed straight to the dispatch by Open, Answer, Dispatch and BetEvent, and
// buttons are worked by Press. What the window sent is read back from the recording link with
// Sent, Bets and BetsHeard, while Step and Run move the clock.
class BigSmallTest : public lobby_test::LobbyFixture {
  protected:
    lobby::MainGameController* screen = nullptr;
    BigSmallController* window = nullptr;

    void SetUp() override {
        LobbyFixture::SetUp();
        // The quick games must be installed before Enter, as the window is taken from the screen
        // that Enter returns.
        quick::InstallQuick();
        // The gold limits the stake that can be chosen, and the user id is how a bet event is
        // recognised as the player's own. Tests rely on both numbers.
        core::InfoMain::SoTien = 10'000;
        core::InfoMain::Uid = 77;
        screen = &Enter();
        window = screen->panelTaiXiu_->GetComponent<BigSmallController>();
        ASSERT_NE(window, nullptr);
    }

    void Open(int64_t minimum = 1'000, bool pause = false, int32_t seconds = 30) {
        OpenWith(OpenAnswer(minimum, pause, seconds));
    }
    // Sends the answer that opens the window and gives it one frame. Calling it again reopens the
    // window with new contents, which several tests use to start their next case.
    void OpenWith(Params p) {
        net::ReciveFromServer::parse(Response(kOpen, 0, std::move(p)));
        Step();
    }
    // A quiet round as the starting point: round 88, no bets, no dice, two earlier results, and
    // the given minimum and seconds. A test that needs another state replaces single keys, such as
    // 7 for the dice, 8 for the winning side or 11 for the earlier results.
    static Params OpenAnswer(int64_t minimum = 1'000, bool pause = false, int32_t seconds = 30) {
        return Params{{1, int64_t{88}},
                      {2, int64_t{0}},
                      {3, int64_t{0}},
                      {4, int64_t{0}},
                      {5, int64_t{0}},
                      {6, seconds},
                      {7, std::vector<int32_t>{}},
                      {8, int32_t{0}},
                      {9, int32_t{0}},
                      {10, int32_t{0}},
                      {11, std::vector<int32_t>{1, 2}},
                      {12, minimum},
                      {13, pause},
                      {14, int32_t{0}},
                      {15, int32_t{0}},
                      {255, kGame}};
    }
    // The server's reply to a bet: code 0 accepts the stake, the others used here refuse it. Keys
    // are shifted against the request, which has the side under 1 and the stake under 2.
    void Answer(uint8_t code, int32_t side = 1, int64_t stake = 0) {
        net::ReciveFromServer::parse(
            Response(kBet, 0, Params{{1, code}, {2, side}, {3, stake}, {255, kGame}}));
    }
    // Wraps the parameters as an event, which the server sends unasked, where Answer and OpenWith
    // build responses.
    void Dispatch(int32_t code, Params p) {
        p.Set(255, kGame);
        net::ReciveFromServer::parse(Event(code, std::move(p)));
    }
    // The total is the whole gold on that side, not the size of the new bet. The id decides how
    // the event is treated: 77 is this player, 12 stands for another, and -1 changes the labels
    // without moving a chip.
    void BetEvent(int32_t side, int64_t total, int32_t players, int32_t id) {
        Dispatch(kBet, Params{{2, side}, {4, total}, {5, players}, {6, id}});
    }
    // Invokes the button's handler directly, without a pointer. The assertion leaves only this
    // helper when the path is missing, so the test itself runs on.
    void Press(const std::string& path) {
        engine::Node* node = window->node().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<ui::Button>()->onClick.Invoke();
    }
    // Checks visibility as well as the text, since the label alone could still match a message
    // that has already gone.
    bool ToastShows(const std::string& text) const {
        return window->PopupToast->ActiveSelf() && window->lblContent->Text() == text;
    }
    // Waits for the given number of bets and returns them as pairs of side and stake, in the order
    // they were sent.
    std::vector<std::pair<int32_t, int64_t>> Bets(size_t atLeast = 1) {
        std::vector<std::pair<int32_t, int64_t>> bets;
        for (const auto& r : Sent(kBet, atLeast))
            bets.emplace_back(r.parameters.GetInt(1), r.parameters.GetLong(2));
        return bets;
    }
    // The bets the server has heard once a later request has arrived (the link keeps the order).
    size_t BetsHeard() {
        // The earlier history requests are counted first, because the wait below must end on the
        // new one and not on one a test sent before.
        const size_t before = game.WithCode(kHistory).size();
        net::SendToServer::XemLichSuTaiXiu(core::EnumGameId::GTaiXiuMoi);
        Sent(kHistory, before + 1);
        return game.WithCode(kBet).size();
    }
    // `seconds` of frames of a tenth of a second, as a running window sees them.
    void Run(double seconds) {
        // Adding 0.1 repeatedly is inexact: after eight steps the sum is slightly under 0.8, and
        // without the small margin Run(0.8) would take a ninth step. The timings in these tests
        // are close enough for one extra frame to matter.
        for (double t = 0; t < seconds - 1e-6; t += 0.1) Step(0.1);
    }
    // Chips that are not in use stay in their pool inactive, so the pool's size does not tell how
    // many the player sees.
    int ShownChips(const std::vector<engine::Node*>& chips) {
        int shown = 0;
        for (auto* c : chips) shown += c->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(BigSmallTest, RequestsCarryTheWindowsGameAndEveryHideSaysGoodbye) {
    Open();
    ASSERT_TRUE(window->node().ActiveInHierarchy());
    EXPECT_EQ(window->lblIDVan->Text(), "#88") << "the first opening fills the window";
    // One item for each of the two earlier results in the opening answer.
    EXPECT_EQ(window->gridLichSu->ChildCount(), 2u);
    Press("Main/BtnXepHang");
    Press("Main/BtnLichSu");
    EXPECT_EQ(Sent(kRank)[0].parameters, (Params{{0, Value(kRank)}, {255, Value(kGame)}}));
    EXPECT_EQ(Sent(kHistory)[0].parameters, (Params{{0, Value(kHistory)}, {255, Value(kGame)}}));
    Press("Main/BtnDatTai");
    // The second stake button stands for 1,000, as the request checked below shows. Nothing is
    // sent until the confirm button is pressed.
    Press("Main/listbtnDatCuoc/BtnMucCuoc2");
    Press("Main/listbtnDatCuoc/BtnXacNhan");
    EXPECT_EQ(
        Sent(kBet)[0].parameters,
        (Params{{0, Value(kBet)}, {1, Value(int32_t{1})}, {2, Value(int64_t{1'000})}, {255, Value(kGame)}}));
    // With the stake accepted, the close button hides the window at once. A stake still waiting to
    // be confirmed would bring up a question instead.
    Answer(0, 1, 1'000);
    Press("Main/BtnDong");
    EXPECT_FALSE(window->node().ActiveInHierarchy());
    EXPECT_EQ(Sent(kClose)[0].parameters, (Params{{0, Value(kClose)}, {255, Value(kGame)}}));
}

// The back key closes what lies on top: the window's history first, then the window itself (as its own
// close button does: the server hears the goodbye), before the lobby under it hears the key.
TEST_F(BigSmallTest, TheBackKeyClosesTheHistoryThenTheWindow) {
    Open();
    engine::Node* history = window->node().Find("PanelLichSu");
    ASSERT_NE(history, nullptr);
    history->SetActive(true);  // as the server's history answer shows it
    Step();
    auto& input = ui::InputSystem::For(engine);
    // Time passes between the two presses, so the second key meets a window whose history has
    // already closed.
    input.KeyPressed(ui::Key::Back);
    PumpFor(1);
    EXPECT_FALSE(history->ActiveInHierarchy());
    EXPECT_TRUE(window->node().ActiveInHierarchy()) << "the window went with its history";
    input.KeyPressed(ui::Key::Back);
    PumpFor(1);
    EXPECT_FALSE(window->node().ActiveInHierarchy());
    // One goodbye for the two presses: closing the history alone sends none.
    EXPECT_EQ(Sent(kClose).size(), 1u);
    // No popup means the window used up the second key and the lobby did not act on it as well.
    EXPECT_FALSE(core::GlobalController::instance->PopupShown()) << "the lobby asked to log out instead";
}

TEST_F(BigSmallTest, TheMinimumTheGoldAndTheSideLockGuardTheStake) {
    Open(1'000);
    Press("Main/BtnDatTai");
    Press("Main/listbtnDatCuoc/BtnMucCuoc1");  // 500
    Press("Main/listbtnDatCuoc/BtnXacNhan");
    // The stake of 500 is refused on confirming, not when it is chosen.
    EXPECT_TRUE(ToastShows(Localization::Format(Localization::Get("dattoithieu"), "1,000")));
    EXPECT_EQ(BetsHeard(), 0u) << "below the minimum nothing leaves";
    // The refused 500 is still there, and stake buttons add up, so this second press makes exactly
    // the minimum of 1,000.
    Press("Main/listbtnDatCuoc/BtnMucCuoc1");
    Press("Main/listbtnDatCuoc/BtnXacNhan");
    ASSERT_EQ(Bets(), (std::vector<std::pair<int32_t, int64_t>>{{1, 1'000}}))
        << "exactly the minimum is sent";

    // Clears the stake, so the checks against the gold start from zero.
    window->ClickXoa();
    core::InfoMain::SoTien = 5'000;
    Press("Main/listbtnDatCuoc/BtnMucCuoc5");  // 10,000 above the gold
    EXPECT_TRUE(ToastShows(Localization::Get("kodutien")));
    // The refused 10,000 was not added, so the total becomes 5,000. A stake equal to the gold is
    // allowed.
    Press("Main/listbtnDatCuoc/BtnMucCuoc4");  // 5,000 exactly the gold
    EXPECT_EQ(window->lblTongTienDat->Text(), "5,000");

    // Once the server has accepted a bet on Tai, the round is tied to that side: choosing Xiu only
    // shows a message and leaves the choice as it was.
    Answer(0, 1, 1'000);
    EXPECT_EQ(window->cuadadat, CuaTaiXiu::Tai);
    EXPECT_TRUE(window->lblSoTienDatTai->node().ActiveSelf());
    EXPECT_EQ(window->lblSoTienDatTai->Text(), "1,000");
    Press("Main/BtnDatXiu");
    EXPECT_TRUE(ToastShows(Localization::Get("dadattai")));
    EXPECT_EQ(window->cuachon, CuaTaiXiu::Tai);
}

TEST_F(BigSmallTest, NoSideChosenSendsNothing) {
    // A minimum of 0 and a stake below the 10,000 gold take the other two guards out of play, so
    // the missing side alone must stop the request.
    Open(0);
    window->sotiencuoc = 2'000;
    window->ClickXacNhan();
    EXPECT_EQ(BetsHeard(), 0u);
}

// One window goes through five refusals. The texts differ, and so does what happens to the stake
// of 2,000 and to the right to go on betting.
TEST_F(BigSmallTest, EachRefusalSaysItsTextAndTreatsTheStakeItsWay) {
    struct Case {
        uint8_t code;
        const char* key;
        bool keeps;
        bool betting;
    };
    // Code 3 stands apart: it keeps the stake but ends the betting. The other four clear the stake
    // and let the player bet again.
    for (const Case& c :
         {Case{1, "sotiendattaixiukphuhop", false, true}, Case{3, "hetthoigiandattien", true, false},
          Case{4, "khongduocphepdat2cua", false, true}, Case{6, "lamcaikdcdatcua", false, true},
          Case{2, "kphaithoigiandatcuoc", false, true}}) {
        // Reopening undoes what the case before left behind. Without it the betting closed by code
        // 3 would carry over into code 4, which expects it open.
        Open();
        Press("Main/BtnDatTai");
        Press("Main/listbtnDatCuoc/BtnMucCuoc3");
        Answer(c.code);
        EXPECT_TRUE(ToastShows(Localization::Get(c.key))) << int(c.code);
        EXPECT_EQ(window->sotiencuoc, c.keeps ? 2'000 : 0) << int(c.code);
        EXPECT_EQ(window->_chophepdat, c.betting) << int(c.code);
    }
}

TEST_F(BigSmallTest, BetEventsMoveChipsOnlyForANewTotalOfARealSide) {
    Open();
    BetEvent(1, 5'000, 2, 12);  // another player on Tai
    ASSERT_EQ(window->chipsTai.Chips().size(), 1u);
    EXPECT_EQ(window->SoLuotCuocTheoCua(CuaTaiXiu::Tai), 1);
    // A repeated total moves no chip, yet the number of players is still taken from the event.
    BetEvent(1, 5'000, 3, 12);  // unchanged total
    EXPECT_EQ(window->SoLuotCuocTheoCua(CuaTaiXiu::Tai), 1);
    EXPECT_EQ(window->lblSoNgDatTai->Text(), "3");
    BetEvent(2, 4'000, 1, -1);  // labels only
    EXPECT_EQ(window->SoLuotCuocTheoCua(CuaTaiXiu::Xiu), 0);
    BetEvent(2, 6'000, 2, 77);  // own bet
    EXPECT_EQ(window->SoLuotCuocTheoCua(CuaTaiXiu::Xiu), 1);
    // Side 0 belongs to neither pool. The labels read below still hold the values from before it.
    BetEvent(0, 99'000, 9, 12);  // no side: nothing
    Step(1.2);
    EXPECT_EQ(window->lblGoldNCDatTai->Text(), "5,000");
    EXPECT_EQ(window->lblGoldNCDatXiu->Text(), "6,000");
    EXPECT_EQ(window->lblSoNgDatXiu->Text(), "2");

    // Fifty different totals, 6,000 to 6,049, each move a chip. With the first bet that makes 51
    // moves, while the pool stops at 50 chips and starts using them again.
    for (int i = 0; i < 50; ++i) BetEvent(1, 6'000 + i, 2, 12);
    EXPECT_EQ(window->chipsTai.Chips().size(), 50u) << "the 51st chip reuses the first";
    EXPECT_EQ(window->SoLuotCuocTheoCua(CuaTaiXiu::Tai), 51);
}

TEST_F(BigSmallTest, TheOpeningStripKeepsTheNewestTwentyThreeResultsInOrderAndMarksTheLast) {
    std::vector<int32_t> sides;
    // Repeats the pattern 1, 2, 2, so a strip shifted by one place would show wrong icons.
    for (int i = 0; i < 30; ++i) sides.push_back(i % 3 == 0 ? 1 : 2);
    Params p = OpenAnswer();
    p.Set(11, Value(sides));
    OpenWith(std::move(p));
    std::vector<engine::Node*> items;
    // Items waiting to be destroyed may still be among the children and would upset both the count
    // and the order.
    for (const auto& child : window->gridLichSu->Children())
        if (!child->PendingDestroy()) items.push_back(child.get());
    ASSERT_EQ(items.size(), 23u);
    for (size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(k);
        // Of 30 results the last 23 stay, so item 0 shows result 30 - 23 = 7, and item 22 shows
        // result 29, the newest.
        const int32_t side = sides[7 + k];  // the first seven are the oldest
        EXPECT_EQ(items[k]->Child(0)->GetComponent<ui::Sprite>()->SpriteName(),
                  side == 1 ? "icon_xu2" : "icon_xu1");
        // The items stand 25 apart from the left: item 1 at 25, item 22 at 550.
        EXPECT_EQ(items[k]->localPosition, (engine::Vec3{25.0f * static_cast<float>(k), 0, 0}));
        // The second child is the mark of the latest result and shows on the last item only.
        EXPECT_EQ(items[k]->Child(1)->ActiveSelf(), k == 22);
    }
}

TEST_F(BigSmallTest, OpeningOnAResultWithChipsOnOneSideOnlyClearsThemAndRunsNoPayout) {
    struct Case {
        std::vector<int32_t> sides;  // the sides other players bet on before the window reopens
        bool cleared;
    };
    // Chips on a single side are cleared on reopening, while chips on both sides stay for the
    // payout to move.
    const Case cases[] = {{{1}, true}, {{2}, true}, {{1, 2}, false}};
    int64_t total = 1'000;  // a side's chips move only for a total it has not had
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides.size() == 2 ? "both sides" : c.sides[0] == 1 ? "Tai only" : "Xiu only");
        Open();
        // The total keeps growing across the cases: 2,000, then 3,000, then 4,000 and 5,000.
        // Starting over could repeat a total that moves no chip.
        for (int32_t side : c.sides) BetEvent(side, total += 1'000, 1, 12);
        // Makes sure the chips are really there first; otherwise finding none later would prove
        // nothing.
        ASSERT_EQ(ShownChips(window->chipsTai.Chips()) + ShownChips(window->chipsXiu.Chips()),
                  static_cast<int>(c.sides.size()));
        // Reopened while the round's result shows: Tai won with 6, 5, 4.
        Params p = OpenAnswer(1'000, true, 10);
        p.Set(7, Value(std::vector<int32_t>{6, 5, 4}));
        p.Set(8, Value(int32_t{1}));
        OpenWith(std::move(p));
        // Read right after reopening, before the clock runs on, to tell a direct clearing from one
        // at the end of a payout.
        EXPECT_EQ(ShownChips(window->chipsTai.Chips()) + ShownChips(window->chipsXiu.Chips()) == 0,
                  c.cleared);
        EXPECT_TRUE(window->sangcuaTai->ActiveSelf());
        Run(15);  // the payout's steps, when there is one, end with the chips cleared
        EXPECT_EQ(ShownChips(window->chipsTai.Chips()) + ShownChips(window->chipsXiu.Chips()), 0);
    }
}

// One round from bet to cleared table: the player has 5,000 on Tai and another has 3,000 on Xiu,
// the sides are evened out with a refund, and then the dice give Tai.
TEST_F(BigSmallTest, TheCoveringRefundsAndTheResultRunsItsSteps) {
    Open();
    Press("Main/BtnDatTai");
    Press("Main/listbtnDatCuoc/BtnMucCuoc4");
    Answer(0, 1, 5'000);
    BetEvent(1, 5'000, 1, 77);
    BetEvent(2, 3'000, 1, 12);
    // The covering closes the betting at once; refunds follow as separate messages.
    Dispatch(kShared, Params{{1, int32_t{1}}, {2, int32_t{10}}, {3, int32_t{0}}});
    EXPECT_EQ(window->lblThongbao->Text(), Localization::Get("nhacaicancua"));
    EXPECT_FALSE(window->_chophepdat);
    // Kind 1 under key 1 is a refund: it is taken off the player's side straight away, 5,000 -
    // 2,000 = 3,000.
    net::ReciveFromServer::parse(
        Response(kGold, 0, Params{{1, int32_t{1}}, {2, int64_t{2'000}}, {255, kGame}}));
    EXPECT_TRUE(window->lblGoldThayDoi->node().ActiveSelf()) << "the refund floats at once";
    EXPECT_EQ(window->lblSoTienDatTai->Text(), "3,000");
    net::ReciveFromServer::parse(
        Response(kGold, 0, Params{{1, int32_t{1}}, {2, int64_t{9'000}}, {255, kGame}}));
    EXPECT_EQ(window->lblSoTienDatTai->Text(), "3,000") << "a refund above the stake leaves the label";

    // The strip is counted before the result arrives, since the new item is added only in a later
    // step.
    const size_t strip = window->gridLichSu->ChildCount();
    // From here the clock is followed to 2.6 seconds for the spin, 5.1 for the lit winner, 5.8 for
    // the loser's chips, 6.6 for the payout and 11.7 for the cleared table. The Run calls add up,
    // so changing one shifts the checks after it.
    Dispatch(kEndBet, Params{{1, std::vector<int32_t>{6, 5, 4}}, {2, int32_t{1}}, {3, int32_t{20}}});
    // The sum of the three dice, 6 + 5 + 4, is written at once, well before the winner lights up.
    EXPECT_EQ(window->lblTongDiemKQ->Text(), "15");
    Run(2.6);
    EXPECT_TRUE(window->VongXoayTrung->node().ActiveSelf());
    // The winning side must not give the result away while the spin is showing.
    EXPECT_FALSE(window->sangcuaTai->ActiveSelf());
    Run(2.5);
    EXPECT_TRUE(window->sangcuaTai->ActiveSelf()) << "step 2 lights the winner";
    EXPECT_EQ(window->gridLichSu->ChildCount(), strip + 1) << "and adds the strip's item";
    Run(0.7);
    EXPECT_FALSE(window->chipsXiu.Chips()[0]->ActiveSelf()) << "the loser's chip went to the banker";
    Run(0.8);
    // The chip hidden a moment ago is shown again for the payout, so no second one is made.
    EXPECT_EQ(window->chipsXiu.Chips().size(), 1u) << "the payout borrows the loser's pool";
    EXPECT_TRUE(window->chipsXiu.Chips()[0]->ActiveSelf());
    Run(5.1);
    EXPECT_EQ(ShownChips(window->chipsTai.Chips()) + ShownChips(window->chipsXiu.Chips()), 0);
    EXPECT_FALSE(window->lblTongDiemKQ->node().ActiveSelf());
}

TEST_F(BigSmallTest, ClosingBelowTheMinimumStaysOpenAndALateRefusalIsTheGlobalToast) {
    Open(1'000);
    Press("Main/BtnDatTai");
    Press("Main/listbtnDatCuoc/BtnMucCuoc1");
    Press("Main/BtnDong");
    core::PopupController* popup = core::GlobalController::instance->panelPopup;
    // The question's OK tries to place the bet first and closes the window only if the stake may
    // be sent. Here 500 is below the minimum of 1,000.
    popup->clickOk();
    EXPECT_TRUE(window->node().ActiveInHierarchy()) << "a stake below the minimum keeps the window";
    EXPECT_TRUE(ToastShows(Localization::Format(Localization::Get("dattoithieu"), "1,000")));
    EXPECT_EQ(BetsHeard(), 0u);

    // The 500 survived the refusal, so another 500 reaches the minimum, and the same answer now
    // sends the bet and closes the window.
    Press("Main/listbtnDatCuoc/BtnMucCuoc1");
    Press("Main/BtnDong");
    popup->clickOk();
    EXPECT_FALSE(window->node().ActiveInHierarchy());
    EXPECT_EQ(Bets().size(), 1u);
    // The refusal comes when the window is already hidden and its own toast could not be seen, so
    // the text goes to the toast shared by the whole game.
    Answer(4);
    auto* toast = core::GlobalController::instance->panelPopupToast;
    EXPECT_TRUE(toast->Showing());
    EXPECT_EQ(toast->Text(), Localization::Get("khongduocphepdat2cua"));
}

// Gold of kind 2 belongs to the round's result and waits, unlike a refund, which shows at once.
TEST_F(BigSmallTest, TheResultsGoldShowsSevenSecondsLaterInItsColour) {
    struct Case {
        int64_t amount;
        bool fly;
    };
    for (const Case& c : {Case{5'000, true}, Case{-5'000, false}}) {
        // Reopening must also hide the amount left over from the first case, or the check at 6.9
        // seconds would fail in the second.
        Open();
        net::ReciveFromServer::parse(
            Response(kGold, 0, Params{{1, int32_t{2}}, {2, c.amount}, {255, kGame}}));
        Run(6.9);
        EXPECT_FALSE(window->lblGoldThayDoi->node().ActiveSelf()) << c.amount;
        // The two runs enclose the delay: nothing at 6.9 seconds, the amount at 7.1.
        Run(0.2);
        EXPECT_TRUE(window->lblGoldThayDoi->node().ActiveSelf()) << c.amount;
        EXPECT_EQ(window->lblGoldThayDoi->Text(), c.fly ? table::WinText(5'000, table::MoneyColor::Yellow)
                                                        : table::LossText(-5'000, table::MoneyColor::Black));
        // The flying gold goes with a win only; a loss shows just its text.
        EXPECT_EQ(window->moneyFlyAnimation->node().ActiveSelf(), c.fly) << c.amount;
    }
}

TEST_F(BigSmallTest, ACalledOffRoundResetsTheViewAndStreaksShowFiveSecondsLater) {
    Open();
    Press("Main/BtnDatTai");
    Press("Main/listbtnDatCuoc/BtnMucCuoc3");
    BetEvent(1, 5'000, 1, 12);
    // No dice and winning side 0 call the round off. The chosen stake and the count of bets go
    // back to zero, and betting closes.
    Dispatch(kEndBet, Params{{1, std::vector<int32_t>{}}, {2, int32_t{0}}, {3, int32_t{15}}});
    EXPECT_EQ(window->lblThongbao->Text(), Localization::Get("nhacaitracua"));
    EXPECT_TRUE(window->lblThongbao->node().ActiveSelf());
    EXPECT_EQ(window->lblTongTienDat->Text(), "0");
    EXPECT_EQ(window->SoLuotCuocTheoCua(CuaTaiXiu::Tai), 0);
    EXPECT_FALSE(window->_chophepdat);

    // Key 1 carries the winning streak and key 2 the losing one.
    net::ReciveFromServer::parse(Response(217, 0, Params{{1, int32_t{3}}, {2, int32_t{1}}, {255, kGame}}));
    // The old text is kept for comparison, because the label must not change before its time: it
    // is unchanged at 4.9 seconds and new at 5.1.
    const std::string before = window->LblDayThang->Text();
    Run(4.9);
    EXPECT_EQ(window->LblDayThang->Text(), before);
    Run(0.2);
    EXPECT_EQ(window->LblDayThang->Text(), Localization::Format(Localization::Get("daythang"), "3"));
    EXPECT_EQ(window->LblDayThua->Text(), Localization::Format(Localization::Get("daythua"), "1"));
}

TEST_F(BigSmallTest, ClosingWithAStakeOnTaiAsksAndOkSends) {
    Open();
    Press("Main/BtnDatTai");
    Press("Main/listbtnDatCuoc/BtnMucCuoc3");
    // The stake was chosen but never confirmed, so closing asks about it instead of dropping it.
    Press("Main/BtnDong");
    core::PopupController* popup = core::GlobalController::instance->panelPopup;
    ASSERT_TRUE(popup->node().ActiveSelf());
    EXPECT_EQ(popup->lblContent->Text(), Localization::Format(Localization::Get("xacnhandattai"), "2,000"));
    EXPECT_EQ(popup->labelHeader->Text(), Localization::Get("xacnhan"));
    EXPECT_EQ(popup->labelCancel->Text(), Localization::Get("boqua"));
    EXPECT_EQ(popup->labelOk->Text(), Localization::Get("xacnhan"));
    EXPECT_TRUE(window->node().ActiveInHierarchy()) << "the window waits for the answer";
    popup->clickOk();
    // OK alone sends the bet with the chosen side and the full 2,000, without the confirm button,
    // and then hides the window.
    EXPECT_EQ(Bets(), (std::vector<std::pair<int32_t, int64_t>>{{1, 2'000}}));
    EXPECT_FALSE(window->node().ActiveInHierarchy());
}

}  // namespace
