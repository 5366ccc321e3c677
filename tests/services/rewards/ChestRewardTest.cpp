// The chest through the dispatch: its request, the three prizes shown, and the credit when the last
// prize reaches the receive point.
#include <gtest/gtest.h>

#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "services/rewards/Popup_MoRuongThuong.h"
#include "services/rewards/RewardFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace rewards_test;
using rewards::Popup_MoRuongThuong;

// Every test follows the same path: Ask puts request 197 on its way, Feed hands back an answer
// under the same number, and the claim then plays the flights that end in the credit. The totals
// start at 100,000 gold, 2 wheel turns and no tickets.
class ChestRewardTest : public RewardFixture {
  protected:
    // Opens the popup for the box, steps a frame so that its parts have started, and presses the
    // chest, so the request is already out on return. The reference holds only while the popup is
    // open; after a claim has run through, use the hall's port to see whether it is still there.
    Popup_MoRuongThuong& Ask(int box) {
        Popup_MoRuongThuong* chest = hall.popups.MoRuong(*camera, box);
        EXPECT_NE(chest, nullptr);
        Step();
        chest->node().Find("aniRuong")->GetComponent<ui::Button>()->onClick.Invoke();
        return *chest;
    }
    // Key 2 says whether the chest may open, key 3 holds one kind per prize and key 4 the amounts.
    // The two lists are matched by index.
    static Params Answer(Bytes kinds, std::vector<int64_t> amounts) {
        return {{2, Value(true)}, {3, Value(std::move(kinds))}, {4, Value(std::move(amounts))}};
    }
};

TEST_F(ChestRewardTest, TheThreePrizesAreShownThenCreditedWhenTheLastArrives) {
    // This number and the box asked for differ on purpose: the event names carry the 2, while the
    // request carries the 11.
    core::SaveData::IDHomDangMo = 2;
    Popup_MoRuongThuong& chest = Ask(11);
    const auto sent = Sent(197);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGetInt(1), 11);

    // Kind 0 is gold, 1 is wheel turns and 3 is tickets. The single ticket takes its word from the
    // key "ve_1", the one for a count of one.
    Feed(197, Answer({0, 1, 3}, {5000, 2, 1}));
    EXPECT_EQ(chest.lblItemsName[0]->Text(), "+5,000");
    EXPECT_EQ(chest.lblItemsName[1]->Text(), "+2 " + L("luot"));
    EXPECT_EQ(chest.lblItemsName[2]->Text(), "+1 " + L("ve_1"));
    EXPECT_EQ(chest.goItems[1]->SpriteName(), "itemVQMM");
    EXPECT_EQ(chest.aniRuong->AnimationName(), "Ruong mo");
    EXPECT_EQ(Events(), Strings{"OpenGift_2_2"});

    chest.node().Find("Content/btnClaim")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Events(), (Strings{"OpenGift_2_2", "OpenGift_2_3"}));
    EXPECT_FALSE(Shown(chest.Content));
    // Three flights of 1.5 s, one after another.
    Run(3.1);
    EXPECT_FALSE(Shown(&chest.goItems[0]->node())) << "prize 1 has arrived";
    // 3.1 + 1.3 = 4.4 s, just short of the third arrival at 4.5 s. Two prizes have landed by now,
    // yet no total has moved, because the credit is given for all three together.
    Run(1.3);
    EXPECT_EQ(core::InfoMain::SoTien, 100'000);
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 2);
    EXPECT_EQ(core::InfoMain::SoVeXoSo, 0);
    // At 4.6 s the last flight is over: all three totals rise and the popup is gone.
    Run(0.2);
    EXPECT_EQ(core::InfoMain::SoTien, 105'000);
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 4);
    EXPECT_EQ(core::InfoMain::SoVeXoSo, 1);
    EXPECT_EQ(hall.popups.ChestPort(), nullptr);
    // Gold and wheel turns each tell the hall to refresh; the ticket adds no call.
    EXPECT_EQ(hall.calls, (Strings{"UpdateGold", "UpdateSoLuotVqmm"}));
}

// A count of one reads as one: "+1 ticket", not "+1 tickets", in each language of the shipped table.
TEST_F(ChestRewardTest, APrizeOfOneNamesItsUnitInTheSingular) {
    // The shipped table is loaded because the expected texts are its exact words, not keys looked
    // up again with L.
    ASSERT_TRUE(ui::Localization::LoadFile(engine::Resources::AssetDir() / "lang" / "LocalizationAsset.csv"));
    struct Case {
        const char* language;
        int64_t amount;
        Strings texts;  // wheel turns, free spins, tickets
    };
    const Case cases[] = {
        {"English", 1, {"+1 turn", "+1 turn", "+1 ticket"}},
        {"English", 2, {"+2 turns", "+2 turns", "+2 tickets"}},
        {"English", 1001, {"+1,001 turns", "+1,001 turns", "+1,001 tickets"}},
        {"Myanmar", 1, {"+1 ကြိမ်", "+1 ကြိမ်", "+1 လက်မှတ်"}},
        {"Myanmar", 3, {"+3 ကြိမ်", "+3 ကြိမ်", "+3 လက်မှတ်"}},
    };
    core::SaveData::IDHomDangMo = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.amount));
        // Set before the popup is made and its answer fed, so that the prize texts are composed in
        // this language.
        ui::Localization::SetLanguage(c.language);
        Popup_MoRuongThuong& chest = Ask(11);
        Feed(197, Answer({1, 2, 3}, {c.amount, c.amount, c.amount}));
        EXPECT_EQ((Strings{chest.lblItemsName[0]->Text(), chest.lblItemsName[1]->Text(),
                           chest.lblItemsName[2]->Text()}),
                  c.texts);
        chest.ClickClaim();
        // Longer than the three flights, 4.5 s, so this popup has closed before the next case
        // opens its own.
        Run(5);
    }
    // The language belongs to the whole program, so it is put back for the tests that follow.
    ui::Localization::SetLanguage("English");
}

TEST_F(ChestRewardTest, TheFirstBoxNamesItsEvents) {
    core::SaveData::IDHomDangMo = 1;
    Popup_MoRuongThuong& chest = Ask(1);
    Feed(197, Answer({0, 0, 0}, {1, 1, 1}));
    chest.ClickClaim();
    EXPECT_EQ(Events(), (Strings{"OpenGift_1_2", "OpenGift_1_3"}));
}

TEST_F(ChestRewardTest, AChestThatMayNotOpenSaysSoAndStays) {
    Popup_MoRuongThuong& chest = Ask(3);
    // A refusal needs no prize lists: the flag alone is enough.
    Feed(197, {{2, Value(false)}});
    EXPECT_EQ(Toast(), L("ruongchuadcmo"));
    Run(1.5);
    EXPECT_NE(hall.popups.ChestPort(), nullptr);
    EXPECT_FALSE(chest.Opened());
    // It may ask again.
    chest.ClickMoRuong();
    // A ticket other than 0 means that a new request is waiting for its answer.
    EXPECT_NE(chest.MoHomTicket(), 0u);
}

TEST_F(ChestRewardTest, APrizeOfUnknownKindKeepsItsSlotAndIsNotCredited) {
    testing_support::LogCapture log;
    Popup_MoRuongThuong& chest = Ask(5);
    // Kind 8 is unknown. Its slot keeps the template's picture with an empty text, and the prizes
    // on either side still take their own amounts, 700 gold and 4 spins, so one bad entry does not
    // shift the others.
    Feed(197, Answer({0, 8, 2}, {700, 9, 4}));
    EXPECT_EQ(chest.lblItemsName[1]->Text(), "");
    EXPECT_EQ(chest.goItems[1]->SpriteName(), "xu thuong hang ngay");
    EXPECT_EQ(chest.lblItemsName[2]->Text(), "+4 " + L("luot"));
    chest.ClickClaim();
    Run(5);
    EXPECT_EQ(core::InfoMain::SoTien, 100'700);
    // Still the 2 from the start: the 9 of the unknown prize went to no counter.
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 2);
    EXPECT_EQ(core::InfoMain::SoLuotSlot, 4);
    EXPECT_TRUE(log.Has({"unknown kind 8", "not credited"}));
}

TEST_F(ChestRewardTest, ShortOrLongPrizeArraysAreWalkedByTheSlotsThatExist) {
    Popup_MoRuongThuong& chest = Ask(6);
    // Four kinds but only two amounts: just the two complete pairs count, and the third slot is
    // hidden. Both are gold, so the total ends at 100,000 + 1 + 2.
    Feed(197, Answer({0, 0, 0, 0}, {1, 2}));
    EXPECT_EQ(chest.dsphanthuong.size(), 2u);
    EXPECT_FALSE(Shown(&chest.goItems[2]->node()));
    chest.ClickClaim();
    Run(5);
    EXPECT_EQ(core::InfoMain::SoTien, 100'003);
}

}  // namespace
