// The daily cards through the dispatch: the pick and its request, the answer lined up with the cards left,
// the timed reveal, and the claim that credits each kind of prize when it should.
#include <gtest/gtest.h>

#include "core/widgets/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "services/rewards/Popup_MoRuongThuong.h"
#include "services/rewards/Popup_MoThuongNgay.h"
#include "services/rewards/RewardFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace rewards_test;
using rewards::Popup_MoThuongNgay;

// Pick leaves a popup waiting for the answer to request 197, and Feed supplies it. An answer that
// opens the card removes it from goItems, which drops from nine cards to eight; the tests use that
// count to tell whether an answer was taken.
class DailyRewardTest : public RewardFixture {
  protected:
    // The popup made for box 4 with card `card` picked.
    Popup_MoThuongNgay& Pick(int card) {
        Popup_MoThuongNgay* popup = hall.popups.MoThuongNgay(*camera, 4);
        EXPECT_NE(popup, nullptr);
        Step();
        // The index is the card's place in goItems, which is also the number in its node name only
        // while all nine are there.
        popup->goItems[card]->node().GetComponent<ui::Button>()->onClick.Invoke();
        return *popup;
    }
    // Keys 3 and 4 hold the won prize, a list of one. Keys 5 and 6 hold kinds and amounts for the
    // eight other cards, matched by index: entry 2 is kind 2 with amount 5, so 5 spins.
    static Params Answer(uint8_t kind, int64_t amount) {
        return {{2, Value(true)},
                {3, Value(Bytes{kind})},
                {4, Value(std::vector<int64_t>{amount})},
                {5, Value(Bytes{0, 0, 2, 3, 0, 0, 0, 0})},
                {6, Value(std::vector<int64_t>{1000, 2'000'000, 5, 7, 10, 20, 30, 40})}};
    }
    static size_t Revealed(const Popup_MoThuongNgay& popup) {
        size_t n = 0;
        // Looks at the picture's own flag and not at its parents', so each revealed card counts as
        // one.
        for (auto* picture : popup.listSprKTrung) n += picture->node().ActiveSelf();
        return n;
    }
};

TEST_F(DailyRewardTest, APickSendsTheBoxAndLocksEveryCard) {
    Popup_MoThuongNgay& popup = Pick(6);
    const auto sent = Sent(197);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGetInt(1), 4);
    EXPECT_EQ(popup.idmo, 6);
    EXPECT_NE(popup.MoHomTicket(), 0u);
    ASSERT_EQ(popup.goItems.size(), 9u);
    for (auto* card : popup.goItems) {
        // The lock covers the picked card too, so no second request can go out while the first is
        // waiting.
        EXPECT_FALSE(card->node().GetComponent<ui::Button>()->ColliderEnabled()) << card->node().Name();
        EXPECT_EQ(card->AnimationName(), "la bai up (loop)");
        EXPECT_TRUE(card->Loop());
        EXPECT_GE(card->timeScale, 0.2f);
        EXPECT_LE(card->timeScale, 1.f);
    }
}

TEST_F(DailyRewardTest, TheAnswerShowsTheWonPrizeAndRevealsTheOthersInTableOrder) {
    Popup_MoThuongNgay& popup = Pick(6);
    Feed(197, Answer(1, 3));
    // The ticket falls back to 0 once the answer is taken.
    EXPECT_EQ(popup.MoHomTicket(), 0u);
    EXPECT_EQ(popup.sprVatPham->SpriteName(), "itemVQMM");
    EXPECT_EQ(popup.lblItemsName->Text(), "+3 " + L("luot"));
    EXPECT_TRUE(Shown(&popup.sprVatPham->node()));
    EXPECT_FALSE(popup.node().Find("GoContent/the6")->ActiveSelf());
    EXPECT_FALSE(Shown(popup.lblHuongDan));

    // The eight left, in table order without card 6, take keys 5 and 6.
    ASSERT_EQ(popup.goItems.size(), 8u);
    const char* names[] = {"the0", "the1", "the2", "the3", "the4", "the5", "the7", "the8"};
    // With card 6 taken out, entry 6 of both lists belongs to "the7". Keeping the won card in the
    // list would move the last prizes to the wrong cards.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(popup.goItems[i]->node().Name(), names[i]);

    // From 0.5 s on, one card every 0.3 s; the claim button after the last.
    Run(0.45);
    EXPECT_EQ(Revealed(popup), 0u);
    for (size_t k = 0; k < 8; ++k) {
        // The first step reaches 0.55 s, and each later one lands 0.05 s after a reveal: 0.85,
        // 1.15 and so on up to 2.65 s for the eighth card. The margin keeps the count from hanging
        // on frame rounding.
        Run(k == 0 ? 0.1 : 0.3);
        EXPECT_EQ(Revealed(popup), k + 1) << "at card " << k;
        EXPECT_FALSE(Shown(popup.btnClaim));
    }
    // 2.95 s, just after the button is due at 0.5 + 8 * 0.3 = 2.9 s.
    Run(0.3);
    EXPECT_TRUE(Shown(popup.btnClaim));

    // A thousand is written in full, but two million is shortened to thousands with a K. Only the
    // spins and the tickets carry a unit word.
    const std::string texts[] = {"+1,000", "+2,000K", "+5 " + L("luot"), "+7 " + L("ve"), "+10", "+20",
                                 "+30",    "+40"};
    const char* sprites[] = {"xu thuong hang ngay", "xu thuong hang ngay", "slot", "xo so"};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(popup.ListLblKTrung[i]->Text(), texts[i]) << i;
        EXPECT_EQ(popup.goItems[i]->AnimationName(), "lat bai") << i;
        EXPECT_EQ(popup.goItems[i]->timeScale, 1.f) << i;
    }
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(popup.listSprKTrung[i]->SpriteName(), sprites[i]) << i;
    EXPECT_EQ(Events(), Strings{"DailyBonus_2"});
}

// Gold and wheel turns fly to the claim button and are added when they reach it; spins and tickets are
// added at once, without the flight. 8 cards fold in 2 s, the won card takes 1.5 s, the flight 1 s.
TEST_F(DailyRewardTest, TheClaimCreditsEachKindWhenItShould) {
    // Each case sets just one of the two pointers, because gold is a 64-bit total and the other
    // counters are plain ints; value() below reads whichever is set.
    struct Case {
        uint8_t kind;
        int64_t* gold;
        int* counter;
        double creditedBy;
    };
    int64_t& gold = core::InfoMain::SoTien;
    const Case cases[] = {
        {0, &gold, nullptr, 4.5},
        {1, nullptr, &core::InfoMain::SoLuotVQMM, 4.5},
        {2, nullptr, &core::InfoMain::SoLuotSlot, 3.5},
        {3, nullptr, &core::InfoMain::SoVeXoSo, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto value = [&] { return c.gold ? *c.gold : static_cast<int64_t>(*c.counter); };
        Popup_MoThuongNgay& popup = Pick(0);
        Feed(197, Answer(c.kind, 3));
        // Long enough for the whole reveal, which ends with the claim button at about 2.9 s.
        Run(3.0);
        // Read right before the claim, so that the difference measured is the claim's alone.
        const int64_t before = value();
        popup.ClickClaim();
        // Stops 0.1 s before the due time and then goes 0.1 s past it. For gold that is 4.4 s with
        // nothing added and 4.6 s with 3 added, so a credit that skips the flight fails here.
        Run(c.creditedBy - 0.1);
        EXPECT_EQ(value(), before) << "credited before its time";
        Run(0.2);
        EXPECT_EQ(value(), before + 3);
        // Time for the popup to close, and for a second credit to show if the closing gave one.
        Run(2);
        EXPECT_EQ(hall.popups.DailyPort(), nullptr) << "the popup closes after its claim";
        EXPECT_EQ(value(), before + 3) << "credited once";
    }
}

TEST_F(DailyRewardTest, ARefusedOpeningSaysSoAndKeepsTheCardsLocked) {
    Popup_MoThuongNgay& popup = Pick(2);
    Feed(197, {{2, Value(false)}});
    EXPECT_EQ(Toast(), L("bankhongduocmothuong"));
    Run(1);
    // An ASSERT, because popup refers to the open popup: the lines below must not read it if it
    // has gone.
    ASSERT_NE(hall.popups.DailyPort(), nullptr);
    EXPECT_EQ(popup.goItems.size(), 9u);
    // A refusal leaves the cards locked, unlike an answer that can't be read, which unlocks them
    // for another pick.
    for (auto* card : popup.goItems) EXPECT_FALSE(card->node().GetComponent<ui::Button>()->ColliderEnabled());
    EXPECT_FALSE(Shown(&popup.sprVatPham->node()));
}

TEST_F(DailyRewardTest, APrizeOfUnknownKindStaysAsTheTemplateHasItAndIsNotCredited) {
    testing_support::LogCapture log;
    Popup_MoThuongNgay& popup = Pick(1);
    Params answer = Answer(9, 50);
    // Kind 7 is unknown and goes to the second card left. The amounts stay as they were, so the
    // third card, now of kind 0, shows its 5 as plain gold.
    answer.Set(5, Value(Bytes{0, 7, 0, 0, 0, 0, 0, 0}));
    Feed(197, answer);
    EXPECT_EQ(popup.sprVatPham->SpriteName(), "xu thuong hang ngay");
    EXPECT_EQ(popup.lblItemsName->Text(), "");
    EXPECT_TRUE(log.Has({"unknown kind 9"}));
    Run(3);
    EXPECT_EQ(popup.ListLblKTrung[1]->Text(), "") << "the other card of an unknown kind";
    EXPECT_EQ(popup.ListLblKTrung[2]->Text(), "+5");
    const int64_t gold = core::InfoMain::SoTien;
    popup.ClickClaim();
    // Longer than the slowest claim, 4.5 s. The popup has to close even though there is nothing to
    // credit.
    Run(6);
    EXPECT_EQ(hall.popups.DailyPort(), nullptr);
    EXPECT_EQ(core::InfoMain::SoTien, gold);
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 2);
    EXPECT_EQ(core::InfoMain::SoLuotSlot, 0);
    EXPECT_EQ(core::InfoMain::SoVeXoSo, 0);
}

TEST_F(DailyRewardTest, AMalformedAnswerIsDroppedWithTheCardsAsTheyWere) {
    testing_support::LogCapture log;
    Popup_MoThuongNgay& popup = Pick(3);
    // The flag is good, but the prizes are a text where a byte list belongs. The answer is dropped
    // whole, before any card is removed or shown.
    Feed(197, {{2, Value(true)}, {3, Value(std::string("x"))}});
    EXPECT_TRUE(log.Has({"daily reward", "dropped"}));
    EXPECT_EQ(popup.goItems.size(), 9u);
    EXPECT_FALSE(Shown(&popup.sprVatPham->node()));
}

// An unreadable answer used to leave the nine cards locked with nothing waiting for another answer.
TEST_F(DailyRewardTest, AnUnreadableAnswerGivesThePickBackAndTheNextPickAsksAgain) {
    const struct {
        const char* what;
        Params answer;
    } cases[] = {
        {"no opening flag", {}},
        {"an opening flag that is text", {{2, Value(std::string("true"))}}},
        {"prizes that are text", {{2, Value(true)}, {3, Value(std::string("x"))}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Popup_MoThuongNgay& popup = Pick(3);
        // Counted after the first pick, so that only the request of the second one is measured,
        // whatever the earlier cases have sent.
        const size_t asked = Sent(197).size();
        Feed(197, c.answer);
        ASSERT_EQ(popup.goItems.size(), 9u);
        for (auto* card : popup.goItems)
            EXPECT_TRUE(card->node().GetComponent<ui::Button>()->ColliderEnabled()) << card->node().Name();
        // A different card from the first pick, sent through its button, so it works only if the
        // unlocking reached the whole row.
        popup.goItems[5]->node().GetComponent<ui::Button>()->onClick.Invoke();
        EXPECT_EQ(Sent(197, asked + 1).size(), asked + 1);
        Feed(197, Answer(1, 3));
        EXPECT_TRUE(Shown(&popup.sprVatPham->node())) << "the second pick's answer opens the card";
        EXPECT_EQ(popup.goItems.size(), 8u);
        // Opening while a popup is there gives back the same one, so without this the next case
        // would start with eight cards and an answer already shown.
        popup.Close();
        Step();
    }
}

TEST_F(DailyRewardTest, AnAnswerTheChestAskedForReachesTheChestOnly) {
    // Both popups ask with number 197, so the number alone can't tell whose answer arrives; it
    // must go to the one that is waiting.
    Popup_MoThuongNgay& daily = Pick(5);
    rewards::Popup_MoRuongThuong* chest = hall.popups.MoRuong(*camera, 9);
    ASSERT_NE(chest, nullptr);
    Step();
    // The daily answer came and was refused; then the chest asks.
    Feed(197, {{2, Value(false)}});
    // The refusal ended the daily popup's wait, which leaves the chest as the only one with a
    // request out.
    chest->ClickMoRuong();
    EXPECT_EQ(Sent(197, 2).back().parameters.TryGetInt(1), 9);
    Feed(197, {{2, Value(true)}, {3, Value(Bytes{0, 0, 0})}, {4, Value(std::vector<int64_t>{1, 2, 3})}});
    EXPECT_TRUE(chest->Opened());
    // Nine cards and a hidden prize show that the daily popup did not take the chest's answer for
    // its own.
    EXPECT_EQ(daily.goItems.size(), 9u);
    EXPECT_FALSE(Shown(&daily.sprVatPham->node()));
}

TEST_F(DailyRewardTest, ClosingAfterTheRevealKeepsThePrize) {
    Popup_MoThuongNgay& popup = Pick(0);
    Feed(197, Answer(1, 4));
    // At 1 s only the cards due at 0.5 and 0.8 s are turned and the claim button is not there yet.
    // Closing this early must still credit the prize: 2 + 4 = 6 wheel turns.
    Run(1);
    popup.Close();
    Step();
    EXPECT_EQ(hall.popups.DailyPort(), nullptr);
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 6);
}

TEST_F(DailyRewardTest, OpeningAgainWhileOneIsOpenLeavesItsBoxAsItIs) {
    Popup_MoThuongNgay& popup = Pick(6);
    Feed(197, Answer(1, 3));
    // The second call gives back the popup already open and ignores box 8. Taking the new box
    // would pair it with a prize won from box 4.
    EXPECT_EQ(hall.popups.MoThuongNgay(*camera, 8), &popup);
    EXPECT_EQ(popup.idRuong, 4);
    EXPECT_EQ(popup.goItems.size(), 8u);
    EXPECT_TRUE(popup.sprVatPham->node().ActiveSelf());
}

// This client shows no adverts, so nothing else could ever end these two popups.
TEST_F(DailyRewardTest, BothBoxPopupsCloseWithBothAdvertFlagsSet) {
    core::InfoMain::HienInterstitialAd = true;
    core::InfoMain::DuDKHienAds = true;
    hall.popups.MoThuongNgay(*camera, 1)->Close();
    hall.popups.MoRuong(*camera, 2)->Close();
    // One frame after Close is enough for both ports to be empty.
    Step();
    EXPECT_EQ(hall.popups.DailyPort(), nullptr);
    EXPECT_EQ(hall.popups.ChestPort(), nullptr);
}

}  // namespace
