// The shop on the game screen: what it offers by network and rounds played, the top-up methods and
// denominations, the store's products, the top-up results, and store purchases delivered one at a time
// through the real dispatch and a loopback game link, with the store double.
#include <gtest/gtest.h>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/records/SharedRecords.h"
#include "lobby/LobbyFixture.h"
#include "net/send/PurchaseDelivery.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "services/shop/InstallShop.h"
#include "services/shop/ItemPayMent.h"
#include "services/shop/Item_PriceBuyCoin.h"
#include "services/shop/MucThanhToanIAP.h"
#include "services/shop/Panel_BuyCoins.h"
#include "support/ScreenRects.h"

namespace {

using linklib::Params;
using linklib::Value;
using services::StoreStatus;
using ui::Localization;

// A test plays the store and the server by hand: it opens the shop, lets the store double answer
// through FinishInit or FinishBuy, feeds server answers to parse, then reads what reached the game
// link, the popup and the analytics double. FinishInit and FinishBuy answer something the shop has
// asked, so the opening or the tap has to come first.
class ShopTest : public lobby_test::LobbyFixture {
  protected:
    // Borrowed pointers, set again by SetUp for each test: the panel sits on a scene node and the
    // two doubles belong to the service registry.
    shop::Panel_BuyCoins* panel = nullptr;
    services::RecordingStore* store = nullptr;
    services::RecordingAnalytics* analytics = nullptr;

    // The configuration, the player's figures and the store's products are in place before
    // Enter(), so a screen that reads them while starting finds this test's values. The panel is
    // looked up afterwards, through the GlobalController instance.
    void SetUp() override {
        LobbyFixture::SetUp();
        shop::InstallShop();
        auto config = std::make_shared<core::ClientConfig>();
        config->BatTatConfig.BatTatNapTheCao = true;
        // The five lists are read by position, one place per offer. The first place is 10,000 gold
        // with an equal former amount; the second is 25,000 against 30,000, with bonus 20, look 2
        // and the lucky mark.
        config->ListNapIapConfigs.push_back({static_cast<uint8_t>(core::Store::GooglePlay),
                                             {10'000, 25'000},
                                             {10'000, 30'000},
                                             {0, 20},
                                             {0, 2},
                                             {false, true}});
        core::SaveData::GetInstance().clientConfig = config;
        core::SaveData::GetInstance().StoreTT = core::Store::GooglePlay;
        core::InfoMain::SoTien = 5'000;
        core::InfoMain::TongSoVanChoi = 0;
        core::InfoMain::DuDKMoNapThe = false;
        // The cast is to a reference, so a registry holding another kind of store throws
        // std::bad_cast here instead of leaving a null pointer for the tests to trip over.
        store = &dynamic_cast<services::RecordingStore&>(services::Registry::Get().store());
        *store = services::RecordingStore{};
        // Set after the reset above, which would wipe it. The second field is the product type:
        // the three zeros are consumables and may become items, while the 2 is left out of the
        // list. The number after the product id is the price, so gold.1 is printed as 1$.
        store->products = {{"Consumable1", 0, "gold.1", 1, "", "", true},
                           {"Consumable2", 0, "gold.2", 2, "", "", true},
                           {"Consumable5", 0, "gold.5", 5, "", "", true},
                           {"Sub", 2, "sub.1", 9, "", "", true}};
        analytics = &dynamic_cast<services::RecordingAnalytics&>(services::Registry::Get().analytics());
        Enter();
        engine::Node* node = core::GlobalController::instance->panelShop;
        ASSERT_NE(node, nullptr);
        // The node may already carry the panel. Adding one only when it is missing keeps a second
        // panel from answering the same opening.
        panel = node->GetComponent<shop::Panel_BuyCoins>();
        if (!panel) panel = &node->AddComponent<shop::Panel_BuyCoins>();
    }
    // SaveData is a singleton that outlives the test, so the configuration and the purchase queue
    // are cleared here; a purchase left waiting would otherwise be sent by the next test's
    // session.
    void TearDown() override {
        core::SaveData::GetInstance().clientConfig = nullptr;
        core::SaveData::GetInstance().Purchases() = {};
        LobbyFixture::TearDown();
    }

    void Carrier(const char* code) {
        dynamic_cast<services::FakeDeviceBridge&>(services::Registry::Get().device()).carrierCode = code;
    }
    void OpenShop() {
        core::GlobalController::instance->ActivePanelShop(true);
        Step();
    }
    void CloseShop() {
        core::GlobalController::instance->ActivePanelShop(false);
        Step();
    }
    // Player 42 in a standing session, the shop open on the store's products.
    std::vector<shop::MucThanhToanIAP*> OpenStoreItems() {
        // The player is set before the session starts, because SessionStarted sends the waiting
        // purchases of the current Uid.
        core::InfoMain::Uid = 42;
        net::purchases::SessionStarted();
        OpenShop();
        // Opening the shop is what starts the store's initialisation, so it can be answered only
        // now. The step that follows lets the item list settle before it is read.
        store->FinishInit(StoreStatus::Success);
        Step();
        return StoreItems();
    }
    // Looks at the parents too: a node that is active itself but lies under a hidden one is not
    // shown. A null node counts as hidden.
    static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
    // Pumps first so that what was just sent can cross the loopback link. The count is a running
    // total for the whole test, not the number since the last call, so callers expect growing
    // totals or subtract an earlier count.
    size_t Heard(int32_t code) {
        PumpFor(0.3);
        return game.WithCode(code).size();
    }
    // Rows of a replaced list can still hang under the grid while they wait to be destroyed;
    // skipping them leaves the rows of the current list. The pointers are good until the list is
    // built again.
    std::vector<shop::MucThanhToanIAP*> StoreItems() {
        std::vector<shop::MucThanhToanIAP*> items;
        for (const auto& child : panel->listMuaXu->Children())
            if (!child->PendingDestroy()) items.push_back(child->GetComponent<shop::MucThanhToanIAP>());
        return items;
    }
    // A missing popup or label reads as an empty text, so a comparison fails with a message
    // instead of crashing the run.
    std::string PopupContent() {
        auto* popup = core::GlobalController::instance->panelPopup;
        return popup && popup->lblContent ? popup->lblContent->Text() : "";
    }
    // Reads the button's own switch with ActiveSelf, so the answer does not depend on whether the
    // popup around it is visible.
    bool MessengerShown() {
        auto* popup = core::GlobalController::instance->panelPopup;
        return popup && popup->buttonMessenger && popup->buttonMessenger->node().ActiveSelf();
    }
};

TEST_F(ShopTest, WhatTheShopOffersDependsOnTheNetworkTheSwitchAndTheRoundsPlayed) {
    // The last two cases sit on either side of the limit: with 10 rounds required, 9 played still
    // gives the store and 10 gives the methods. The second case fails on the carrier alone, since
    // it requires no rounds.
    const struct {
        const char* carrier;
        int64_t roundsToOpen;
        int64_t played;
        bool methods;
    } cases[] = {
        {"41401", 0, 0, true}, {"45204", 0, 0, false}, {"41401", 10, 9, false}, {"41401", 10, 10, true}};
    for (const auto& c : cases) {
        Carrier(c.carrier);
        core::SaveData::GetInstance().clientConfig->RoundToOpenRedeem = c.roundsToOpen;
        core::InfoMain::TongSoVanChoi = c.played;
        // Requests from earlier cases stay recorded, so the count before the opening is subtracted
        // below. The events are cleared for the same reason: front() must be the first event of
        // this opening.
        const size_t asked = game.WithCode(219).size();
        analytics->events.clear();
        OpenShop();
        // The methods are asked of the server only when they are offered; a shop that shows the
        // store's products sends no 219.
        EXPECT_EQ(Heard(219) - asked, c.methods ? 1u : 0u) << c.carrier << " " << c.played;
        EXPECT_EQ(panel->labelTitle->Text(), c.methods ? "PAYMENT" : "Shop") << c.carrier << " " << c.played;
        EXPECT_EQ(Shown(panel->contentPayMent), c.methods);
        EXPECT_EQ(Shown(panel->contentIap), !c.methods);
        EXPECT_FALSE(Shown(panel->btnBack));
        ASSERT_FALSE(analytics->events.empty());
        EXPECT_EQ(analytics->events.front().name, "PURCHASE");
        // The 5'000 given to SoTien in SetUp, reported as plain digits without a thousands
        // separator.
        EXPECT_EQ(analytics->events.front().parameters.at("TotalCoin"), "5000");
        // Closed at the end of each round, so that the next case is a real opening and not a call
        // on a shop already open.
        CloseShop();
    }
    // This is the request of the fourth case, as the two before it sent none. Parameter 1 is 0
    // when the methods are asked for; choosing a denomination sends 1 and adds the method's id.
    EXPECT_EQ(game.WithCode(219).back().parameters,
              (Params{{0, Value(int32_t{219})}, {1, Value(uint8_t{0})}}));
}

TEST_F(ShopTest, AMethodShowsItsDenominationsWithTheirLook) {
    Carrier("41401");
    OpenShop();
    // The outer lists hold one place per method and the inner ones one place per denomination.
    // Here one method has two denominations: 10,000 gold with the same former amount, and 60,000
    // against 50,000 with look 2, the lucky mark and a bonus of 20.
    core::TopUpPackageInfo methods;
    methods.Id = {"wave"};
    methods.Title = {"Wave Money"};
    methods.Icon = {"file:///etc/passwd"};  // not a web address: never fetched
    methods.TenMenhGia = {{"1,000 Ks", "5,000 Ks"}};
    methods.MenhGiaNap = {{1000, 5000}};
    methods.SoXuNhanThuc = {{10'000, 60'000}};
    methods.SoXuNhanFake = {{10'000, 50'000}};
    methods.KieuMenhGia = {{0, 2}};
    methods.IsLucky = {{false, true}};
    methods.PhanTramBonus = {{0, 20}};
    panel->IntPayment(methods);
    Run(0.1);
    auto& grid = panel->gridPayment->node();
    ASSERT_EQ(grid.Children().size(), 2u) << "the store first, then the method";
    auto* method = grid.Children()[1]->GetComponent<shop::ItemPayMent>();
    ASSERT_NE(method, nullptr);
    // The click fills the denomination grid, puts the method's title on the panel, keeps its id
    // for the later request and brings up the back button.
    method->OnClick();
    EXPECT_EQ(panel->labelTitle->Text(), "Wave Money");
    EXPECT_EQ(panel->idPayment, "wave");
    EXPECT_TRUE(Shown(panel->btnBack));
    auto& prices = panel->GridMenhGiaNap->node();
    ASSERT_EQ(prices.Children().size(), 2u);
    auto* plain = prices.Children()[0]->GetComponent<shop::Item_PriceBuyCoin>();
    auto* best = prices.Children()[1]->GetComponent<shop::Item_PriceBuyCoin>();
    EXPECT_FALSE(plain->LabelSoXuCu->node().ActiveSelf()) << "a former amount equal to the gold is not shown";
    // With no former amount the gold stands in the middle, at height 0. When the former amount is
    // printed as well, the gold moves up to 19 to make room, as the second denomination shows.
    EXPECT_EQ(plain->LabelSoXuNhan->node().localPosition, (engine::Vec3{-200, 0, 0}));
    EXPECT_EQ(plain->SpriteXu->SpriteName(), "iconShop_Tien1");
    EXPECT_EQ(best->LabelDacBiet->Text(), "BEST\nPRICE");
    EXPECT_EQ(best->BgSprite->SpriteName(), "bg-tim-napxu");
    EXPECT_TRUE(best->LabelSoXuCu->node().ActiveSelf());
    EXPECT_EQ(best->LabelSoXuNhan->node().localPosition, (engine::Vec3{-200, 19, 0}));
    EXPECT_EQ(best->LabelBonus->Text(), "20%");
    EXPECT_TRUE(best->Lucky->ActiveSelf());

    // The opening sent the first 219 and this choice sends the second, so the total is 2 and the
    // last one carries the method's id.
    best->OnClick();
    ASSERT_EQ(Heard(219), 2u);
    const auto asked = game.WithCode(219).back().parameters;
    EXPECT_EQ(asked.GetByte(1), 1);
    EXPECT_EQ(asked.GetString(2), "wave");
}

TEST_F(ShopTest, TopUpResultsShowTheirTextAndOnlyACreditClosesTheShop) {
    OpenShop();
    // Builds a 203 answer and hands it straight to the dispatch, without the link. Key 5 is the
    // result code, 6 the gold, 7 the turns and 9 whether the top-up is still waiting.
    auto feed = [&](int32_t code, int64_t gold, int32_t turns, bool pending) {
        net::ReciveFromServer::parse(Response(203, 0,
                                              Params{{5, Value(code)},
                                                     {6, Value(gold)},
                                                     {7, Value(turns)},
                                                     {8, Value(int32_t{0})},
                                                     {9, Value(pending)}}));
    };
    feed(13, 0, 0, false);
    EXPECT_EQ(PopupContent(), Localization::Get("MATHESAIKKHOP"));
    EXPECT_TRUE(MessengerShown());
    EXPECT_TRUE(panel->Shown());
    // The code is 0 and gold is named, as in a credit, yet the waiting flag decides: another text
    // appears and the shop stays open.
    feed(0, 50'000, 0, true);
    EXPECT_EQ(PopupContent(), Localization::Get("thongbaochonapthe"));
    EXPECT_TRUE(panel->Shown()) << "a top-up still waiting leaves the shop open";
    // Cleared so that the event checked below can only come from the credit that follows.
    analytics->events.clear();
    feed(0, 50'000, 2, false);
    // The text is made of two parts: the gold, with separators as 50,000, then the turns. With 2
    // turns the second part is appended to the first.
    EXPECT_EQ(PopupContent(), Localization::Format(Localization::Get("GDTHANHCONG"), "50,000") +
                                  Localization::Format(Localization::Get("GDTHANHCONGvqmm"), "2"));
    EXPECT_FALSE(MessengerShown());
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().name, "PURCHASE-S5");
    EXPECT_FALSE(panel->Shown());
    // The popup's label keeps the text of the credit, so an unchanged text afterwards means that
    // 999 wrote nothing over it.
    const std::string before = PopupContent();
    feed(999, 0, 0, false);
    EXPECT_EQ(PopupContent(), before) << "999 shows nothing";
}

TEST_F(ShopTest, TheStoreItemsFollowTheConfigurationOfThisStore) {
    OpenShop();
    // Opening the shop has asked the store to initialise, and the double holds its answer back
    // until FinishInit.
    ASSERT_TRUE(store->InitPending());
    store->FinishInit(StoreStatus::Success);
    Step();
    auto items = StoreItems();
    ASSERT_EQ(items.size(), 2u) << "three consumables, two gold entries: two items";
    // Products and configuration entries are paired by place: gold.1 with 10,000 and gold.2 with
    // 25,000. The third consumable finds no entry and gets no item.
    EXPECT_EQ(items[0]->LabelMenhGiaNap->Text(), "1$");
    EXPECT_EQ(items[1]->LabelMenhGiaNap->Text(), "2$");
    // The second offer also prints a former amount, so its gold stands 20 higher than the first
    // one's, at 145 instead of 125.
    EXPECT_EQ(items[1]->LabelSoXuNhan->node().localPosition, (engine::Vec3{-200, 145, 0}));
    EXPECT_EQ(items[0]->LabelSoXuNhan->node().localPosition, (engine::Vec3{-200, 125, 0}));
    EXPECT_FALSE(panel->labelNonProduct->node().ActiveSelf());

    // No configuration for this store: no item and no text.
    core::SaveData::GetInstance().StoreTT = core::Store::AppleAppStore;
    // The entry is looked up by StoreTT at the time of the build, so changing the store and
    // building again is enough to reach this case without reopening the shop.
    panel->BuildIapList();
    Step();
    EXPECT_EQ(StoreItems().size(), 2u) << "the list is left as it was";
    EXPECT_FALSE(panel->labelNonProduct->node().ActiveSelf());
}

TEST_F(ShopTest, AFailedStoreSaysThereIsNoProduct) {
    OpenShop();
    // The notice is checked without a step in between, so it has to be set while the failure is
    // being handled.
    store->FinishInit(StoreStatus::Fail);
    EXPECT_EQ(panel->labelNonProduct->Text(), "No Consumable Products");
    EXPECT_TRUE(panel->labelNonProduct->node().ActiveSelf());
}

TEST_F(ShopTest, PurchasesAreQueuedAndDeliveredOneAtATimeOldestFirst) {
    core::InfoMain::Uid = 42;
    net::purchases::SessionStarted();
    OpenShop();
    store->FinishInit(StoreStatus::Success);
    Step();
    auto items = StoreItems();
    ASSERT_EQ(items.size(), 2u);
    // The guard against a second tap belongs to the item, not to the shop: tapping this item again
    // buys nothing, while the tap on the other item below starts its own purchase.
    items[0]->ClickMua();
    items[0]->ClickMua();  // a second tap while its purchase runs
    EXPECT_EQ(store->bought.size(), 1u) << "no second purchase from a second tap";
    items[1]->ClickMua();
    EXPECT_EQ(Heard(85), 2u) << "each purchase pauses the game for the store's screen";
    // The double answers the purchases in the order they were made, so r-1 is for gold.1 and r-2
    // for gold.2.
    store->FinishBuy(StoreStatus::Success, "r-1");
    store->FinishBuy(StoreStatus::Success, "r-2");
    // A reference to the live queue, so the later checks see it shrink. Both purchases are in it
    // by now, but only the older one has been sent.
    auto& queue = core::SaveData::GetInstance().Purchases();
    ASSERT_EQ(queue.Entries().size(), 2u);
    ASSERT_EQ(Heard(5), 1u) << "one purchase with the server at a time";
    // In the purchase request, key 2 is the product id, 3 the store's receipt and 7 the package
    // name.
    EXPECT_EQ(game.WithCode(5)[0].parameters.GetString(3), "r-1");
    EXPECT_EQ(game.WithCode(5)[0].parameters.GetString(2), "gold.1");
    EXPECT_EQ(game.WithCode(5)[0].parameters.GetString(7), net::PackageName());
    EXPECT_TRUE(store->consumed.empty()) << "nothing is consumed before the server's credit";

    // The credit does two things: the store consumes r-1, and the queue moves on and sends r-2,
    // which brings the total of requests to 2.
    net::ReciveFromServer::parse(Response(5, 0));
    EXPECT_EQ(store->consumed, (std::vector<std::string>{"r-1"}));
    ASSERT_EQ(Heard(5), 2u);
    EXPECT_EQ(game.WithCode(5)[1].parameters.GetString(3), "r-2");

    // Refused: the support popup, the purchase kept for support and never sent again.
    net::ReciveFromServer::parse(Response(5, 1));
    EXPECT_TRUE(MessengerShown());
    EXPECT_TRUE(queue.Entries().empty());
    ASSERT_EQ(queue.Support().size(), 1u);
    EXPECT_EQ(store->consumed.size(), 1u);
    // A fresh connection and session is when waiting purchases are sent. The total stays at 2, so
    // the refused one is no longer among them.
    net::purchases::ConnectionStarted();
    net::purchases::SessionStarted();
    EXPECT_EQ(Heard(5), 2u);
}

TEST_F(ShopTest, APurchaseOfAnotherPlayerWaitsForHim) {
    core::InfoMain::Uid = 42;
    // The fourth field, 7, is the player who made the purchase. The session of player 42 leaves it
    // in the queue, and the same call sends it once Uid is 7.
    core::SaveData::GetInstance().Purchases().Add(
        {true, "r-theirs", "gold.1", 7, core::ProductType::Consumable});
    net::purchases::SessionStarted();
    EXPECT_EQ(Heard(5), 0u);
    core::InfoMain::Uid = 7;
    net::purchases::SessionStarted();
    EXPECT_EQ(Heard(5), 1u);
}

TEST_F(ShopTest, ABuyTheStoreRefusesSaysSoWithTheStoresWords) {
    auto items = OpenStoreItems();
    ASSERT_FALSE(items.empty());
    auto& toast = *core::GlobalController::instance->panelPopupToast;
    items[0]->ClickMua();
    store->FinishBuy(StoreStatus::Fail);
    ASSERT_TRUE(toast.Showing());
    // The words in brackets are the store double's own reason; the rest is the shop's sentence
    // around it.
    EXPECT_EQ(toast.Text(), "The store did not complete the purchase (purchase failed)");
    // Lets the first toast run out, so that one seen after the second purchase would be a new one.
    // The loop is bounded at 400 steps of 0.05, so a toast that stays up fails the last check
    // instead of hanging the test.
    for (int i = 0; i < 400 && toast.Showing(); ++i) Step(0.05);
    items[0]->ClickMua();
    store->FinishBuy(StoreStatus::Success, "r-ok");
    Step();
    EXPECT_FALSE(toast.Showing());  // a purchase that went through is told by the gold it brings
}

TEST_F(ShopTest, ANonConsumableOrAFailedPurchaseSendsNothing) {
    auto items = OpenStoreItems();
    ASSERT_FALSE(items.empty());
    items[0]->ClickMua();
    store->FinishBuy(StoreStatus::Fail);
    // A failure must release the item too, or the next tap would be taken for a second tap and buy
    // nothing.
    EXPECT_FALSE(items[0]->purchaseInProgress);
    items[0]->ClickMua();
    analytics->events.clear();
    // The store reports success, but the last argument gives a product type other than the
    // consumable 0. Such a purchase is recorded as failed and does not enter the queue.
    store->FinishBuy(StoreStatus::Success, "r-sub", 1);
    EXPECT_EQ(Heard(5), 0u);
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().name, "PURCHASE_FAIL");
    EXPECT_TRUE(core::SaveData::GetInstance().Purchases().Entries().empty());
}

TEST_F(ShopTest, AStorePurchaseStillHeldAtInitialisationJoinsTheQueue) {
    core::InfoMain::Uid = 42;
    // Same layout as a product, with the receipt filled in. Nothing is bought in this test, so the
    // one request 5 can come only from this held purchase, handed over when the store finishes
    // initialising.
    store->unconsumed = {{"Consumable5", 0, "gold.5", 5, "r-held", "", true}};
    net::purchases::SessionStarted();
    OpenShop();
    store->FinishInit(StoreStatus::Success);
    ASSERT_EQ(Heard(5), 1u);
    EXPECT_EQ(game.WithCode(5)[0].parameters.GetString(3), "r-held");
}

// The server credited the purchase but the store kept it: the next run's shop used to hand it to the queue
// again under whoever was logged in, and the server credited it a second time.
TEST_F(ShopTest, ACreditedPurchaseTheStoreFailedToForgetIsNotSentAgainForAnotherPlayer) {
    auto items = OpenStoreItems();
    ASSERT_FALSE(items.empty());
    items[0]->ClickMua();
    // Set before the credit arrives, because the credit is what makes the shop ask the store to
    // consume.
    store->refuseConsume = true;
    store->FinishBuy(StoreStatus::Success, "r-1");
    ASSERT_EQ(Heard(5), 1u);
    net::ReciveFromServer::parse(Response(5, 0));
    ASSERT_EQ(store->unconsumed.size(), 1u) << "the store still holds the credited purchase";
    CloseShop();

    // The next run, another player: the store starts again and the shop asks it for what it holds.
    store->initialized = false;
    core::SaveData::GetInstance().Purchases().Restore();
    core::InfoMain::Uid = 7;
    net::purchases::ConnectionStarted();
    net::purchases::SessionStarted();
    OpenShop();
    panel->InitIap();
    store->FinishInit(StoreStatus::Success);
    Step();
    // The total still holds the one request of the first run: r-1 is not sent under player 7
    // although the store offered it again.
    EXPECT_EQ(Heard(5), 1u) << "nothing more goes to the server";
    EXPECT_TRUE(core::SaveData::GetInstance().Purchases().Entries().empty());

    // Once the store consumes, the purchase is gone from it.
    store->refuseConsume = false;
    // Initialising once more offers the held purchase again. This time the store consumes it, and
    // still without a new request to the server.
    store->initialized = false;
    panel->InitIap();
    store->FinishInit(StoreStatus::Success);
    EXPECT_TRUE(store->unconsumed.empty());
    EXPECT_EQ(Heard(5), 1u);
}

TEST_F(ShopTest, ASpecialOffersBadgeTakesTheCoinsPlaceAndLiesOverNoPriceOrAmount) {
    const auto items = OpenStoreItems();
    ASSERT_EQ(items.size(), 2u);
    shop::MucThanhToanIAP& special = *items[1];  // 25,000 for 30,000 before, best price, bonus, lucky
    // The badge and the coin share one place, so exactly one of them may be visible. A missing
    // sprite is passed on as null and counts as hidden.
    ASSERT_TRUE(Shown(special.SpriteDacBiet ? &special.SpriteDacBiet->node() : nullptr));
    EXPECT_FALSE(Shown(special.SpriteXu ? &special.SpriteXu->node() : nullptr));
    EXPECT_EQ(special.LabelDacBiet->Text(), "BEST\nPRICE");
    EXPECT_EQ(special.LabelSoXuCu->PlainText(), "30,000 coins");
    const auto badge = testing_support::RectOf(special.SpriteDacBiet->node());
    EXPECT_TRUE(badge.Inside(testing_support::RectOf(special.node()))) << badge;
    // The printed words are measured, not the labels' whole areas. Each label must be visible
    // first, since the check would mean nothing for a hidden one.
    for (const ui::Label* words :
         {special.LabelSoXuNhan, special.LabelSoXuCu, special.LabelMenhGiaNap, special.LabelBonus}) {
        ASSERT_NE(words, nullptr);
        ASSERT_TRUE(words->node().ActiveInHierarchy()) << words->node().Name();
        EXPECT_FALSE(badge.Overlaps(testing_support::PrintedRectOf(*words)))
            << "the badge lies over \"" << words->PlainText() << "\"";
    }
    // The lucky clover and the bonus stay inside the offer too.
    for (const engine::Node* part : {special.Lucky, special.Bonus})
        EXPECT_TRUE(testing_support::RectOf(*part).Inside(testing_support::RectOf(special.node())))
            << part->Name();
}

}  // namespace
