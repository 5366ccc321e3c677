/*
 * Puts the tests on the game screen with the exchange panel at hand and drives it from both ends.
 * Requests are counted at the loopback game server, while answers are handed straight to the
 * dispatch, so a test decides when each one arrives. Setting up installs the shop and gives the
 * player 1,000,000 gold before entering the screen. A test then normally opens the panel, answers
 * with its lists and clicks through the steps; the row getters read the grids anew at each call,
 * since a new answer can replace the rows.
 */
#include "services/shop/exchange/ExchangeFixture.h"

#include "core/app/GlobalController.h"
#include "core/popups/PopupMessageCenter.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Toggle.h"
#include "services/shop/InstallShop.h"

namespace exchange_test {

using linklib::Value;
using linklib::ValueArray;

void ExchangeFixture::SetUp() {
    LobbyFixture::SetUp();
    shop::InstallShop();
    core::InfoMain::SoTien = 1'000'000;
    screen = &Enter();
    ASSERT_NE(screen->panelDoiThuong, nullptr);
    panel = screen->panelDoiThuong->GetComponent<shop::ExchangeMoneyController>();
    ASSERT_NE(panel, nullptr);
}

void ExchangeFixture::TearDown() {
    // The balance is static and outlives the test, so it is put back to zero for the tests that
    // follow.
    core::InfoMain::SoTien = 0;
    LobbyFixture::TearDown();
}

bool ExchangeFixture::Open() {
    // The server keeps the requests it has heard, so a new one is recognised by the count growing,
    // which also works when a test opens the panel more than once.
    const size_t before = game.WithCode(220).size();
    shop::ExchangeMoneyController::Open();
    return PumpUntil([&] { return game.WithCode(220).size() > before; });
}

void ExchangeFixture::Feed(int32_t code, Params p) {
    net::ReciveFromServer::parse(Response(code, 0, std::move(p)));
}

void ExchangeFixture::Methods(const std::vector<Denomination>& denominations,
                              const std::vector<Channel>& channels) {
    std::vector<std::string> ids, texts, bankIds, names, icons;
    std::vector<int64_t> prices;
    ValueArray phones;
    // Each list becomes parallel arrays: entry i of keys 1 to 3 describes one denomination, and
    // entry i of keys 4 to 7 one channel.
    for (const auto& d : denominations) {
        ids.push_back(d.id);
        texts.push_back(d.text);
        prices.push_back(d.price);
    }
    for (const auto& c : channels) {
        bankIds.push_back(c.id);
        names.push_back(c.name);
        icons.push_back(c.icon);
        phones.push_back(Value(c.phone));
    }
    Feed(220, Params{{1, Value(ids)},
                     {2, Value(texts)},
                     {3, Value(prices)},
                     {4, Value(bankIds)},
                     {5, Value(names)},
                     {6, Value(icons)},
                     {7, Value(std::move(phones))}});
    PumpFor(0.2);
}

void ExchangeFixture::OpenWith(const std::vector<Denomination>& denominations,
                               const std::vector<Channel>& channels) {
    ASSERT_TRUE(Open());
    Methods(denominations, channels);
}

std::vector<shop::Item_PriceExchange*> ExchangeFixture::Denominations() const {
    std::vector<shop::Item_PriceExchange*> items;
    for (const auto& child : panel->GridMenhGia->Children()) {
        // Rows of an earlier answer that are only waiting for destruction are left out, so the
        // count matches the latest list.
        if (!child->PendingDestroy()) items.push_back(child->GetComponent<shop::Item_PriceExchange>());
    }
    return items;
}

std::vector<shop::Item_Bank*> ExchangeFixture::Channels() const {
    std::vector<shop::Item_Bank*> items;
    for (const auto& child : panel->GridThanhToan->Children()) {
        if (!child->PendingDestroy()) items.push_back(child->GetComponent<shop::Item_Bank>());
    }
    return items;
}

bool ExchangeFixture::Click(engine::Node& node) {
    // The click goes through the input system, so a node that cannot take it refuses it; the frame
    // after it lets the panel react before the test looks.
    const bool clicked = ui::InputSystem::For(engine).Click(node);
    Step();
    return clicked;
}

void ExchangeFixture::ReachStep3(size_t denomination, size_t channel) {
    // Step 1 must be showing with its lists filled. A failed assertion returns from this helper
    // only, and the calling test goes on with the failure recorded.
    ASSERT_LT(denomination, Denominations().size());
    ASSERT_LT(channel, Channels().size());
    engine::Node& step1 = *panel->Step1;
    // A row that is already on is not clicked again: the panel may have chosen the first
    // denomination itself, or kept an earlier channel.
    if (!Denominations()[denomination]->ToggleDoi->Value()) {
        ASSERT_TRUE(Click(Denominations()[denomination]->node()));
    }
    ASSERT_TRUE(Click(*step1.Find("BtnNextBuoc1")));
    ASSERT_TRUE(Shown(panel->Step2));
    if (!Channels()[channel]->Toggle->Value()) {
        ASSERT_TRUE(Click(Channels()[channel]->node()));
    }
    ASSERT_TRUE(Click(*panel->Step2->Find("btnNext")));
    ASSERT_TRUE(Shown(panel->Step3));
}

std::string ExchangeFixture::Toast() {
    auto* toast = core::GlobalController::instance->panelPopupToast;
    return toast && toast->Showing() ? toast->Text() : std::string();
}

}  // namespace exchange_test
