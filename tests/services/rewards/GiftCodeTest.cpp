// The gift-code popup: a typed code, the list of received codes, and the redeem answer on the reward panel.
#include <gtest/gtest.h>

#include "core/format/ToolFormat.h"
#include "net/DispatchFixture.h"
#include "platform/ui/Input.h"
#include "platform/ui/Toggle.h"
#include "services/rewards/GiftEventFixture.h"
#include "services/rewards/ItemGiftcode.h"
#include "services/rewards/Panel_PhanThuong.h"
#include "services/rewards/Popup_SDGiftCode.h"

namespace {

using namespace rewards_test;
using ui::Localization;

// Drives the gift-code popup from the outside and checks its requests, its list and the reward
// panel. Open has hall build the popup, and PopupNode, Type and Rows dereference that node, so
// Open comes first. A code leaves as request 82, whose answer leads to the reward panel or to a
// banner depending on its status; the received codes come as the answer to request 83, which Codes
// builds. Feed sends answers with status 0, while FeedStatus lets a test pick the status for code
// 82.
class GiftCodeTest : public GiftEventFixture {
  protected:
    rewards::Popup_SDGiftCode* Open(const std::string& code = "") {
        // A second call while the popup lives makes hall return early and keeps the code already
        // typed. Clearing the calls drops the opening itself, so tests compare just what the popup
        // asks for later.
        hall.ClickGiftCodeWithParam(code);
        hall.calls.clear();
        Step();
        engine::Node* popup = hall.panelGiftCodeNode.Get();
        return popup ? popup->GetComponent<rewards::Popup_SDGiftCode>() : nullptr;
    }
    engine::Node& PopupNode() { return *hall.panelGiftCodeNode.Get(); }
    void Type(const std::string& code) {
        PopupNode().Find("inputma")->GetComponent<ui::Input>()->SetValue(code);
    }
    std::vector<engine::Node*> Rows() {
        std::vector<engine::Node*> rows;
        for (const auto& child : PopupNode().Find("TabNhan/scrollGC/Content")->Children())
            if (!child->PendingDestroy()) rows.push_back(child.get());
        return rows;
    }
    // The panel may exist while hidden, so null here means that no reward is on show.
    rewards::Panel_PhanThuong* Reward() {
        engine::Node* panel = core::GlobalController::instance->panelDoiGiftCode.Get();
        return panel && panel->ActiveInHierarchy() ? panel->GetComponent<rewards::Panel_PhanThuong>()
                                                   : nullptr;
    }
    void FeedStatus(int16_t status, Params p) {
        net::ReciveFromServer::parse(dispatch_test::Response(82, status, std::move(p)));
    }
    // The three arrays run in parallel: entry i of each belongs to row i.
    static Params Codes(Strings descriptions, Strings codes, Strings dates) {
        return {
            {1, Value(std::move(descriptions))}, {2, Value(std::move(codes))}, {3, Value(std::move(dates))}};
    }
};

TEST_F(GiftCodeTest, AnEmptyCodeIsRefusedHereAndATypedOneIsSentWithTheIndicator) {
    ASSERT_NE(Open(), nullptr);
    Press(PopupNode(), "TabNhap/btnDoiThuong");
    EXPECT_EQ(Toast(), L("vuilongnhapmagift"));
    EXPECT_TRUE(Heard(82).empty());
    EXPECT_FALSE(Loading());

    Type("XY9");
    Press(PopupNode(), "TabNhap/btnDoiThuong");
    const auto sent = Sent(82);
    ASSERT_EQ(sent.size(), 1u);
    const Params expected{{0, Value(int32_t{82})}, {1, Value(std::string("XY9"))}};
    EXPECT_EQ(sent[0].parameters, expected);
    EXPECT_TRUE(Loading());
}

TEST_F(GiftCodeTest, AnAcceptedCodeOpensTheRewardPanelAndTheGiftPopupGoes) {
    ASSERT_NE(Open("XY9"), nullptr);
    core::GlobalController::instance->ActiveLoading(true);
    // The amount of 3000 goes in as a 64-bit value and comes out grouped as 3,000 inside the
    // slgold text.
    FeedStatus(0, {{1, Value(std::vector<int32_t>{1})}, {2, Value(std::vector<int64_t>{3000})}});
    Step();
    auto* reward = Reward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->lbl1->Text(), Localization::Format(L("slgold"), "3,000"));
    EXPECT_EQ(hall.panelGiftCode(), nullptr);
    // A node that is destroyed and one that is merely hidden both count as gone.
    EXPECT_TRUE(hall.panelGiftCodeNode.Get() == nullptr ||
                !hall.panelGiftCodeNode.Get()->ActiveInHierarchy());
    EXPECT_FALSE(Loading());
}

TEST_F(GiftCodeTest, ARefusedCodeSaysSoOnTopAndThePopupKeepsTheCode) {
    ASSERT_NE(Open("XY9"), nullptr);
    core::GlobalController::instance->ActiveLoading(true);
    // Status 3 comes with no parameters and leads to a banner noted by screen, not to a call on
    // hall. The popup and its input stay as they were.
    FeedStatus(3, {});
    Step();
    EXPECT_EQ(screen.calls, Strings{"Banner " + L("magiftcodesai")});
    ASSERT_NE(hall.panelGiftCode(), nullptr);
    EXPECT_TRUE(PopupNode().ActiveInHierarchy());
    EXPECT_EQ(PopupNode().Find("inputma")->GetComponent<ui::Input>()->Value(), "XY9");
    EXPECT_EQ(Reward(), nullptr);
    EXPECT_FALSE(Loading());
}

TEST_F(GiftCodeTest, TheReceivedTabAsksForTheListAndTheRowsStepDown) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Setting the toggle does the work of a tap: it swaps the tabs, hides the input and sends
    // request 83 with nothing but its code.
    popup->togNhan->Set(true);
    EXPECT_TRUE(PopupNode().Find("TabNhan")->ActiveInHierarchy());
    EXPECT_FALSE(PopupNode().Find("TabNhap")->ActiveInHierarchy());
    EXPECT_FALSE(PopupNode().Find("inputma")->ActiveInHierarchy());
    EXPECT_TRUE(Loading());
    const auto asked = Sent(83);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].parameters, (Params{{0, Value(int32_t{83})}}));

    Feed(83, Codes({"Welcome gift", "Weekend gift"}, {"AAA", "BBB"}, {"01/12", "02/12"}));
    Step();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The first row sits at 55 and the next one 105 lower, at 55 - 105 = -50.
    EXPECT_FLOAT_EQ(rows[0]->localPosition.y, 55);
    EXPECT_FLOAT_EQ(rows[1]->localPosition.y, -50);
    EXPECT_FLOAT_EQ(rows[1]->localPosition.x, 0);
    auto* second = rows[1]->GetComponent<rewards::ItemGiftcode>();
    EXPECT_EQ(second->magc, "BBB");
    EXPECT_EQ(second->lblContent->Text(), "Weekend gift");
    EXPECT_EQ(second->lblNgayGui->Text(), "02/12");
    EXPECT_FALSE(popup->lblKcoGC->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->scrollGC->localPosition.y, -83);
    EXPECT_FALSE(Loading());

    // A new list replaces the old one; an empty one leaves only the "no code" text.
    Feed(83, Codes({}, {}, {}));
    Step();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(popup->lblKcoGC->ActiveSelf());
}

TEST_F(GiftCodeTest, CompanionArraysShorterThanTheDescriptionsGiveEmptyTexts) {
    ASSERT_NE(Open(), nullptr);
    dispatch_test::DispatchLog log;
    // The descriptions set the number of rows. With three of them, two codes and no date key at
    // all, the third row gets an empty code and an empty date, while the second keeps C2.
    Feed(83, {{1, Value(Strings{"one", "two", "three"})}, {2, Value(Strings{"C1", "C2"})}});
    Step();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    auto* last = rows[2]->GetComponent<rewards::ItemGiftcode>();
    EXPECT_EQ(last->lblContent->Text(), "three");
    EXPECT_EQ(last->magc, "");
    EXPECT_EQ(last->lblNgayGui->Text(), "");
    EXPECT_EQ(rows[1]->GetComponent<rewards::ItemGiftcode>()->magc, "C2");
    EXPECT_TRUE(log.Has("3 descriptions, 2 codes, 0 dates"));

    // A row without a code redeems nothing.
    Press(*rows[2], "btnNhan");
    EXPECT_EQ(Toast(), L("vuilongnhapmagift"));
    EXPECT_TRUE(Heard(82).empty());
}

TEST_F(GiftCodeTest, RedeemingFromTheListLowersTheLobbyCounterAtOnce) {
    ASSERT_NE(Open(), nullptr);
    // SetUp put the counter at 0, so it is raised to match the two codes. Each press lowers it by
    // one and reports it to hall before a redeem answer is fed: 2, then 1, then 0.
    core::SaveData::GetInstance().countSLGiftcode = 2;
    Feed(83, Codes({"a", "b"}, {"AAA", "BBB"}, {"d1", "d2"}));
    Step();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    Press(*rows[1], "btnNhan");
    EXPECT_EQ(core::SaveData::GetInstance().countSLGiftcode, 1);
    EXPECT_EQ(hall.calls, Strings{"UpdateSoLuongGiftcode 1"});
    Press(*rows[0], "btnNhan");
    EXPECT_EQ(core::SaveData::GetInstance().countSLGiftcode, 0);
    EXPECT_EQ(hall.calls, (Strings{"UpdateSoLuongGiftcode 1", "UpdateSoLuongGiftcode 0"}));
    const auto sent = Sent(82, 2);
    ASSERT_EQ(sent.size(), 2u);
    // Requests arrive in the order of the presses, the second row first.
    EXPECT_EQ(sent[0].parameters.TryGetString(1), "BBB");
    EXPECT_EQ(sent[1].parameters.TryGetString(1), "AAA");
    // A row redeems once: its button is gone.
    EXPECT_FALSE(rows[1]->Find("btnNhan")->ActiveSelf());
}

TEST_F(GiftCodeTest, OnlyAWebAddressOpensAsThePageLink) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    struct Case {
        std::string link;
        bool opened;
    };
    // An address without a scheme and an empty one are refused and logged just like a foreign
    // scheme.
    const Case cases[] = {
        {"https://example.org/codes", true}, {"javascript:alert(1)", false}, {"", false},
        {"example.org/codes", false},        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        Links().opened.clear();
        // A fresh log for each case keeps an earlier refusal from satisfying this one's check.
        dispatch_test::DispatchLog log;
        popup->linkfanpage = c.link;
        Press(PopupNode(), "TabNhap/btnFanpage");
        EXPECT_EQ(Links().opened.size(), c.opened ? 1u : 0u);
        EXPECT_EQ(log.Has("not an http or https address"), !c.opened);
    }
}

TEST_F(GiftCodeTest, TheCloseCrossRemovesThePopup) {
    ASSERT_NE(Open(), nullptr);
    Press(PopupNode(), "btnX");
    Step();
    // The Ref reads null once the Step has removed the node.
    EXPECT_EQ(hall.panelGiftCodeNode.Get(), nullptr);
    EXPECT_EQ(hall.panelGiftCode(), nullptr);
}

TEST_F(GiftCodeTest, TheCardRewardAnswerHidesTheIndicator) {
    // No gift popup is opened here, so the indicator has to go without one.
    core::GlobalController::instance->ActiveLoading(true);
    Feed(182, {{1, Value(std::string("[]"))}});
    EXPECT_FALSE(Loading());
}

}  // namespace
