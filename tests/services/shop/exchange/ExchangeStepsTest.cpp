// The exchange's three steps as a player goes through them: the lists the panel asks for, what can be
// chosen, the checks before anything is sent, and the one request a send makes.
#include <gtest/gtest.h>

#include "core/app/GlobalController.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "services/shop/exchange/ExchangeFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace exchange_test;

// White marks a chosen denomination's text and an enabled button, black a denomination that can be
// chosen but is not, half-transparent white one the player cannot afford, and grey the disabled
// next button.
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kHalf{1, 1, 1, 0.5f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The prices rise from 60,000, so the tests set the gold around that first price to decide how
// many denominations can be chosen.
const std::vector<Denomination> kPrizes = {
    {"mg-50", "Card 50K", 60'000}, {"mg-100", "Card 100K", 120'000}, {"mg-500", "Card 500K", 600'000}};
// The first channel asks for a phone number and the second does not, which decides whether step 3
// shows the phone row.
const std::vector<Channel> kChannels = {{"VCB", "Bank V", "", true}, {"MOMO", "Wallet M", "", false}};

class ExchangeStepsTest : public ExchangeFixture {
  protected:
    engine::Node& NextButton() { return *panel->BtnNextBuoc1; }
    // Each call also checks that the button's tint agrees with whether it takes clicks, so the two
    // cannot drift apart unnoticed.
    bool NextEnabled() {
        auto* button = NextButton().GetComponent<ui::Button>();
        auto* sprite = NextButton().GetComponent<ui::Sprite>();
        EXPECT_EQ(sprite->GetColor(), button->ColliderEnabled() ? kWhite : kGrey);
        return button->ColliderEnabled();
    }
};

TEST_F(ExchangeStepsTest, ShowingAsksForTheListsAndChoosesTheFirstDenomination) {
    // Taken before the panel opens and compared once its rows exist, so a part that cannot be
    // found in either raises the count and fails the test.
    const int missing = engine::MissingReferenceCount();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(global().LoadingShown());
    const auto asked = game.WithCode(220);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].parameters.Size(), 1u) << asked[0].parameters.ToString();  // {0:220} and nothing else
    EXPECT_TRUE(Shown(panel->Step1));
    EXPECT_FALSE(Shown(panel->Step2));
    EXPECT_FALSE(Shown(panel->Step3));
    EXPECT_FALSE(Shown(panel->TabLichSuDoi));

    Methods(kPrizes, kChannels);
    EXPECT_FALSE(global().LoadingShown());
    const auto items = Denominations();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->LabelTien->Text(), "Card 50K");
    EXPECT_EQ(items[1]->LabelXu->Text(), "120,000 " + L("coins"));
    // The fixture's 1,000,000 gold pays for all three denominations, so the first is chosen
    // without a click and the next button is ready.
    EXPECT_TRUE(items[0]->ToggleDoi->Value());
    EXPECT_FALSE(items[1]->ToggleDoi->Value());
    EXPECT_EQ(panel->IdMenhGia, "mg-50");
    EXPECT_EQ(items[0]->LabelTien->GetColor(), kWhite);  // chosen
    EXPECT_EQ(items[1]->LabelTien->GetColor(), kBlack);
    EXPECT_TRUE(NextEnabled());
    ASSERT_EQ(Channels().size(), 2u);
    EXPECT_EQ(Channels()[1]->Label->Text(), "Wallet M");
    EXPECT_EQ(engine::MissingReferenceCount(), missing) << "the panel and its rows find all their parts";
    // The grid has laid its copies out side by side.
    EXPECT_NE(items[0]->node().localPosition.x, items[1]->node().localPosition.x);

    // Another denomination replaces the first; the choice follows the toggles.
    ASSERT_TRUE(Click(items[2]->node()));
    // Only one denomination can be on: choosing the third switches the first off and turns its
    // text black again.
    EXPECT_EQ(panel->IdMenhGia, "mg-500");
    EXPECT_FALSE(items[0]->ToggleDoi->Value());
    EXPECT_EQ(items[0]->LabelTien->GetColor(), kBlack);
}

// The bar's entry on a panel that is open already asks nothing again and leaves no indicator behind.
TEST_F(ExchangeStepsTest, TheEntryOpensThePanelOnce) {
    OpenWith(kPrizes, kChannels);
    ASSERT_FALSE(global().LoadingShown());
    shop::ExchangeMoneyController::Open();
    EXPECT_FALSE(global().LoadingShown());
    // The single request is the one from the first opening; the second call must add none, since
    // an indicator raised for it would have no answer to hide it.
    EXPECT_EQ(Heard(220), 1u);
    EXPECT_TRUE(panel->node().ActiveSelf());
}

TEST_F(ExchangeStepsTest, WithLessGoldThanEveryDenominationNoneCanBeChosen) {
    // One short of the cheapest price, 60,000, so not even the first denomination can be chosen.
    core::InfoMain::SoTien = 59'999;
    OpenWith(kPrizes, kChannels);
    EXPECT_EQ(panel->IdMenhGia, "");
    EXPECT_FALSE(NextEnabled());
    for (auto* item : Denominations()) {
        SCOPED_TRACE(item->Id);
        EXPECT_EQ(item->LabelTien->GetColor(), kHalf);
        EXPECT_EQ(item->node().GetComponent<ui::Sprite>()->GetColor(), kHalf);
        // A row that is too dear refuses the click itself, so its toggle cannot be switched on and
        // the choice stays empty.
        EXPECT_FALSE(Click(item->node()));
        EXPECT_FALSE(item->ToggleDoi->Value());
    }
    EXPECT_EQ(panel->IdMenhGia, "");
    EXPECT_FALSE(NextEnabled());
    EXPECT_FALSE(Click(NextButton()));
    EXPECT_TRUE(Shown(panel->Step1));
}

// The choice outlives the panel, but only as long as it can still be made: after the gold went down, the
// panel shown again offers no denomination chosen earlier.
TEST_F(ExchangeStepsTest, AChoiceThePlayerCanNoLongerAffordIsDroppedWhenTheListsReturn) {
    OpenWith(kPrizes, kChannels);
    // The choice to be lost is mg-100 at 120,000; the channel MOMO is chosen too, because it has
    // to survive on its own terms.
    ASSERT_TRUE(Click(Denominations()[1]->node()));
    ASSERT_TRUE(Click(NextButton()));
    ASSERT_TRUE(Click(Channels()[1]->node()));
    ASSERT_EQ(panel->IdBank, "MOMO");
    // Closing only hides the panel, so the same pointer and the choices it holds are still there
    // when it is opened again.
    panel->Close();
    Step();

    // Enough for the first alone: the first is chosen again, the channel still offered shows chosen.
    core::InfoMain::SoTien = 60'000;
    OpenWith(kPrizes, kChannels);
    // 60,000 gold exactly covers the first price, so an equal balance is enough, but not the
    // 120,000 of the earlier choice, which falls back to the first denomination.
    EXPECT_EQ(panel->IdMenhGia, "mg-50");
    EXPECT_TRUE(Channels()[1]->Toggle->Value());
    EXPECT_EQ(Channels()[1]->BgSprite->SpriteName(), "bg-iten-vang");
    EXPECT_EQ(panel->IdBank, "MOMO");
    panel->Close();
    Step();

    // Enough for none, and the channel withdrawn: nothing stays chosen.
    core::InfoMain::SoTien = 100;
    OpenWith(kPrizes, {kChannels[0]});
    EXPECT_EQ(panel->IdMenhGia, "");
    EXPECT_FALSE(NextEnabled());
    // Only the first channel is offered now. The withdrawn one is forgotten and the remaining one
    // is not chosen in its place: unlike denominations, channels have no default.
    EXPECT_EQ(panel->IdBank, "");
    EXPECT_FALSE(Channels()[0]->Toggle->Value());
}

TEST_F(ExchangeStepsTest, TheStepButtonsMoveBetweenTheSteps) {
    OpenWith(kPrizes, kChannels);
    ASSERT_TRUE(Click(NextButton()));
    EXPECT_FALSE(Shown(panel->Step1));
    EXPECT_TRUE(Shown(panel->Step2));
    ASSERT_TRUE(Click(*panel->Step2->Find("btnBack")));
    EXPECT_TRUE(Shown(panel->Step1));
    EXPECT_FALSE(Shown(panel->Step2));
    // Going back keeps the chosen denomination, so step 1 can be left again at once.
    EXPECT_TRUE(NextEnabled());

    // The helper starts from step 1, where the back button has just led. Channel 0 asks for a
    // phone number, so its row has to be visible.
    ReachStep3(0, 0);
    EXPECT_TRUE(Shown(panel->phoneRow));
    ASSERT_TRUE(Click(*panel->Step3->Find("btnBack")));
    EXPECT_TRUE(Shown(panel->Step2));
    EXPECT_FALSE(Shown(panel->Step3));

    ASSERT_TRUE(Click(*panel->node().Find("btnClose")));
    EXPECT_FALSE(panel->node().ActiveSelf());
}

TEST_F(ExchangeStepsTest, TheChecksRunInTheirOrderAndNothingIsSent) {
    core::InfoMain::SoTien = 0;  // no denomination can be chosen
    OpenWith(kPrizes, kChannels);
    // These references stay good for the whole table, because the second case closes and reopens
    // the same panel without making a new one.
    ui::Input& account = *panel->InputAccount;
    ui::Input& phone = *panel->InputPhone;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* toast;
        double seconds;
    };
    // The cases build on one another and must stay in this order. Each one supplies just what the
    // check before it missed, so Send gets one check further: denomination, channel, account,
    // phone, then the phone's characters.
    const Case cases[] = {
        {"no denomination", [] {}, "chuachonmenhgiatopup", 1},
        {"no channel",
         [&] {
             panel->Close();
             Step();
             core::InfoMain::SoTien = 1'000'000;
             OpenWith(kPrizes, kChannels);
         },
         "validatebankaccounttopup", 1},
        {"no account", [&] { ReachStep3(0, 0); }, "validatetentaikhoanbanktopup", 1},
        {"no phone", [&] { account.SetValue("0011-2233"); }, "banchuanhapsdt", 2},
        {"a phone with letters", [&] { phone.SetValue("12ab"); }, "SDT_KY_TU_DAC_BIET", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // The previous toast has to run out first, or its text could be taken for the answer to
        // this send.
        ClearToast();
        // Called directly, because the send button sits on step 3, which the first two cases
        // cannot reach by clicking.
        panel->Send();
        Step();
        EXPECT_EQ(Toast(), L(c.toast));
        // The toast is read just before and just after its time is up: one meant for 1 s must
        // still show at about 0.8 s and be gone by about 1.2 s.
        PumpFor(c.seconds - 0.2);
        EXPECT_EQ(Toast(), L(c.toast)) << "shown for " << c.seconds << " s";
        PumpFor(0.4);
        EXPECT_EQ(Toast(), "");
        // A failed check must not lock the panel, as no answer would come to unlock it and the
        // next case could not send.
        EXPECT_FALSE(panel->WaitingForAnswer());
        EXPECT_FALSE(global().LoadingShown());
    }
    // The count comes after a pause for the link, so a request still on its way would have been
    // noticed.
    EXPECT_EQ(Heard(221), 0u);
}

TEST_F(ExchangeStepsTest, AChannelWithoutAPhoneHidesThePhoneAndTwoTapsSendOneExchange) {
    OpenWith(kPrizes, kChannels);
    // Denomination 1 is mg-100 and channel 1 is MOMO, the ids expected in the request below.
    ReachStep3(1, 1);
    EXPECT_FALSE(Shown(panel->phoneRow));
    EXPECT_TRUE(Shown(panel->accountRow));
    panel->InputPhone->SetValue("0912345678");  // typed earlier for another channel: not sent
    panel->InputAccount->SetValue("WALLET-77");

    auto& send = *panel->Step3->Find("btnSend")->GetComponent<ui::Button>();
    // Both clicks fall in the same frame, before any answer, so only the panel's own waiting state
    // can hold back the second exchange.
    send.Click();
    send.Click();
    EXPECT_TRUE(global().LoadingShown());
    EXPECT_TRUE(panel->WaitingForAnswer());
    ASSERT_EQ(Heard(221), 1u);
    const linklib::Params sent = game.WithCode(221)[0].parameters;
    // The account goes under key 3, the denomination under 5 and the channel under 6. The other
    // text keys must be empty, so the phone number typed above appears under none of them.
    EXPECT_EQ(sent.GetString(1), "");
    EXPECT_EQ(sent.GetString(2), "");
    EXPECT_EQ(sent.GetString(3), "WALLET-77");
    EXPECT_EQ(sent.GetString(4), "");
    EXPECT_EQ(sent.GetString(5), "mg-100");
    EXPECT_EQ(sent.GetString(6), "MOMO");
    // The number is also gone from the hidden field, so it cannot slip into a later exchange.
    EXPECT_EQ(panel->InputPhone->Value(), "");

    // The answer unlocks the panel: the next exchange goes.
    Feed(221, Params{{1, linklib::Value(uint8_t{2})}});
    // Result 2 is a refusal for lack of gold; it must release the panel just as a success does.
    EXPECT_FALSE(global().LoadingShown());
    EXPECT_FALSE(panel->WaitingForAnswer());
    // Closing the result box turns to the history tab, which asks for a page. The empty page fed
    // next answers that request, and the test then goes back to the exchange tab to send again.
    panel->ClosePopup();
    Feed(209,
         Params{{4, linklib::Value("[]")}, {6, linklib::Value(int32_t{1})}, {7, linklib::Value(int32_t{0})}});
    ASSERT_TRUE(Click(panel->ToggleDoiThuong->node()));
    ReachStep3(1, 1);
    panel->InputAccount->SetValue("WALLET-77");
    panel->Send();
    EXPECT_EQ(Heard(221), 2u);
}

// A channel id is the server's text: one that is not a plain name keeps its numbers under its digest, and
// the panel finds them there again. Neither number reaches a log line.
TEST_F(ExchangeStepsTest, AChannelIdThatIsNotAPlainNameKeepsItsNumbersUnderItsDigest) {
    // The capture starts before anything is typed, so it covers the sending, the storing and the
    // later refilling of both numbers.
    testing_support::LogCapture log;
    // The id contains dots and a slash, which a plain name does not have, and so takes the path
    // through the digest.
    const std::vector<Channel> odd = {{"../x", "Odd bank", "", true}};
    OpenWith(kPrizes, odd);
    ReachStep3(0, 0);
    // Nothing is stored under this id yet, so the fields start empty; the values found in them at
    // the end can only come from the store.
    EXPECT_EQ(panel->InputPhone->Value(), "");
    EXPECT_EQ(panel->InputAccount->Value(), "");
    panel->InputPhone->SetValue("+84 912 345 678");
    panel->InputAccount->SetValue("ACC-31337");
    panel->Send();
    ASSERT_EQ(Heard(221), 1u);

    auto& store = services::Registry::Get().credentials();
    // Written out as a constant and not computed here: if the way the digest is made changed,
    // numbers saved earlier could no longer be found, and this test would fail.
    const std::string digest = "d6b96a97d147daaae49eb87a5ca7bfbc280e79551016df8aa5edc5920d21c274";
    EXPECT_EQ(store.Get("PhoneDoiThuong" + digest), "+84 912 345 678");
    EXPECT_EQ(store.Get("AccountDoiThuong" + digest), "ACC-31337");
    // Nothing may be stored under the raw id either, and the ordinary settings must not hold a
    // copy: the numbers belong in the credential store alone.
    EXPECT_FALSE(store.Get("PhoneDoiThuong../x").has_value());
    EXPECT_FALSE(store.Get("AccountDoiThuong../x").has_value());
    for (const char* key : {"PhoneDoiThuong", "AccountDoiThuong"}) EXPECT_FALSE(settings->Has(key + digest));

    // Without an answer the panel would still be waiting for this exchange, so a success is fed
    // before it is closed and opened again.
    Feed(221, Params{{1, linklib::Value(uint8_t{0})}, {2, linklib::Value("OK-1")}});
    panel->Close();
    Step();
    OpenWith(kPrizes, odd);
    ReachStep3(0, 0);
    EXPECT_EQ(panel->InputPhone->Value(), "+84 912 345 678");
    EXPECT_EQ(panel->InputAccount->Value(), "ACC-31337");
    // A fragment from inside each number is sought, so a line that wrote the phone number without
    // its country code would be caught as well.
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("912 345"), std::string::npos) << line;
        EXPECT_EQ(line.find("31337"), std::string::npos) << line;
    }
}

// The server's arrays are walked by the ids: a companion that stops short gives its default past its end.
TEST_F(ExchangeStepsTest, ShortCompanionArraysGiveDefaultsAndAreLogged) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Open());
    // Three denominations come with one text and no prices at all; two channels come with one
    // name, no icons and one phone flag. The number of rows must follow the ids in keys 1 and 4.
    Feed(220, Params{{1, linklib::Value(std::vector<std::string>{"a", "b", "c"})},
                     {2, linklib::Value(std::vector<std::string>{"Prize A"})},
                     {4, linklib::Value(std::vector<std::string>{"B1", "B2"})},
                     {5, linklib::Value(std::vector<std::string>{"Bank one"})},
                     {7, linklib::Value(linklib::ValueArray{linklib::Value(true)})}});
    PumpFor(0.2);
    const auto items = Denominations();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->LabelTien->Text(), "Prize A");
    EXPECT_EQ(items[2]->LabelTien->Text(), "");
    // A missing price counts as 0 and a missing text is empty, but the row is still made.
    EXPECT_EQ(items[2]->LabelXu->Text(), "0 " + L("coins"));
    const auto channels = Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1]->Label->Text(), "");
    EXPECT_TRUE(channels[0]->YCNhapSDT);
    // Past the end of the flags a channel counts as one that needs no phone number.
    EXPECT_FALSE(channels[1]->YCNhapSDT);
    // The log tells the two faults apart: a list that is too short is named with its own and the
    // expected count, an absent one by its key.
    EXPECT_TRUE(log.Has({"220", "key 2", "1 entries for 3"}));
    EXPECT_TRUE(log.Has({"220", "no key 3"}));
    EXPECT_TRUE(log.Has({"220", "no key 6"}));
    EXPECT_TRUE(log.Has({"220", "key 7", "1 entries for 2"}));
}

}  // namespace
