// The game screen with the exchange panel as a player reaches it: the lobby bar's entry opens it, the
// game server on loopback hears its requests, and its answers come through the real dispatch.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/LobbyFixture.h"
#include "services/shop/exchange/ExchangeMoneyController.h"
#include "services/shop/exchange/Item_Bank.h"
#include "services/shop/exchange/Item_PriceExchange.h"

namespace exchange_test {

using linklib::Params;

struct Denomination {
    std::string id, text;
    int64_t price;
};
struct Channel {
    std::string id, name, icon;
    bool phone;
};

class ExchangeFixture : public lobby_test::LobbyFixture {
  protected:
    lobby::MainGameController* screen = nullptr;
    shop::ExchangeMoneyController* panel = nullptr;

    void SetUp() override;
    void TearDown() override;

    // The lobby bar's exchange entry; true once the server has the lists request.
    bool Open();
    // Answer 220 through the dispatch, then frames until the grids are laid out.
    void Methods(const std::vector<Denomination>& denominations, const std::vector<Channel>& channels);
    void Feed(int32_t code, Params p);
    // Opens the panel and answers it with these lists.
    void OpenWith(const std::vector<Denomination>& denominations, const std::vector<Channel>& channels);

    std::vector<shop::Item_PriceExchange*> Denominations() const;
    std::vector<shop::Item_Bank*> Channels() const;
    // Clicks as a person would; false when the node cannot take the click.
    bool Click(engine::Node& node);
    // Steps 1 and 2 done with these choices: step 3 is open.
    void ReachStep3(size_t denomination, size_t channel);

    // The toast's text while it shows, else "".
    std::string Toast();
    // Lets any toast run out.
    void ClearToast() { PumpFor(3.0); }
    bool Shown(const engine::Node* node) const { return node && node->ActiveInHierarchy(); }
    // Requests of `code` the server has had, after the link had time to carry any in flight.
    size_t Heard(int32_t code) {
        PumpFor(0.3);
        return game.WithCode(code).size();
    }
};

}  // namespace exchange_test
