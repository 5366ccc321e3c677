// The exchange rows on their own: a channel's icon comes only from a web address, and the row of another
// player's exchange, which no answer fills yet.
#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/net/HttpFixture.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widgets.h"
#include "services/shop/InstallShop.h"
#include "services/shop/exchange/ItemNguoiDoiThuong.h"
#include "services/shop/exchange/Item_Bank.h"
#include "support/PngBytes.h"

namespace {

// Builds single rows in a bare engine, without the lobby or the game server; pictures come over
// HTTP from the fixture's own test server.
class ExchangeItemsTest : public testing_support::HttpFixture {
  protected:
    // Members are built in the order they are declared, so the clock has to stand before the
    // engine that is constructed from it.
    engine::ManualTimeSource clock;
    engine::Engine engine{clock};
    std::unique_ptr<net::RemotePictures> pictures;

    void SetUp() override {
        HttpFixture::SetUp();
        ui::RegisterWidgets();
        shop::InstallShop();
        // The picture loader is built on the fixture's http and directory, so it is made after the
        // base setup and released before the base teardown.
        pictures = std::make_unique<net::RemotePictures>(http, clock, dir / "pictures");
    }
    void TearDown() override {
        pictures.reset();
        HttpFixture::TearDown();
    }
    // Item must be the component that the named template carries, since it is looked up by type on
    // the new node.
    template <class Item>
    Item& Make(const char* name) {
        engine::Node* node = engine::Resources::Instantiate(name, engine.SceneRoot());
        EXPECT_NE(node, nullptr) << name;
        auto* item = node ? node->GetComponent<Item>() : nullptr;
        EXPECT_NE(item, nullptr) << name;
        return *item;
    }
};

TEST_F(ExchangeItemsTest, AChannelIconLoadsFromAWebAddressOnly) {
    // The picture is 5 by 4, so a width of 5 later shows that this very picture reached the row.
    server.Serve("/bank.png", testing_support::MakePng(5, 4));
    struct Case {
        std::string link;
        bool fetched;
    };
    // Only the full web address may start a load. A file path, a script, an address without its
    // scheme and an empty text must each leave the icon blank while the name and the phone flag
    // are still set.
    const Case cases[] = {
        {server.Url("/bank.png"), true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"//127.0.0.1/bank.png", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        auto& bank = Make<shop::Item_Bank>("ItemKenhThanhToan");
        const int hits = server.Hits("/bank.png");
        bank.Init("B1", "Bank one", c.link, true);
        EXPECT_EQ(bank.Label->Text(), "Bank one");
        EXPECT_TRUE(bank.YCNhapSDT);
        // The pending load is visible as soon as Init returns, so a refused link is known at once
        // and needs no waiting.
        EXPECT_EQ(bank.anhLoading != nullptr, c.fetched);
        if (!c.fetched) {
            EXPECT_EQ(bank.Texture->GetPicture(), nullptr);
            continue;
        }
        ASSERT_TRUE(PollUntil([&] {
            // The finished download is handed to the row by polling, so the loop has to poll
            // before it looks.
            pictures->Poll();
            return bank.Texture->GetPicture() != nullptr;
        }));
        EXPECT_EQ(bank.Texture->GetPicture()->width, 5);
        EXPECT_EQ(server.Hits("/bank.png"), hits + 1);
    }
}

TEST_F(ExchangeItemsTest, AFailedIconLeavesTheIconAsItWas) {
    server.Serve("/gone.png", "not here", 404);
    auto& bank = Make<shop::Item_Bank>("ItemKenhThanhToan");
    bank.Init("B1", "Bank one", server.Url("/gone.png"), false);
    // Both conditions are needed: the hit shows that the server was really asked, and the cleared
    // anhLoading that the row has seen the load end. Before the request, the first alone would be
    // false.
    ASSERT_TRUE(PollUntil([&] { return server.Hits("/gone.png") > 0 && !bank.anhLoading; }));
    EXPECT_EQ(bank.Texture->GetPicture(), nullptr);
}

TEST_F(ExchangeItemsTest, AnotherPlayersExchangeShowsItsPriceShort) {
    auto& row = Make<shop::ItemNguoiDoiThuong>("ItemNguoiDoiThuong");
    row.SetContent("Ngoc Anh", "Card 500K", "30/12 10:00", 1'500'000);
    EXPECT_EQ(row.lblTenNguoiChoi->Text(), "Ngoc Anh");
    EXPECT_EQ(row.lblTenSanPham->Text(), "Card 500K");
    EXPECT_EQ(row.lblThoiGianNhan->Text(), "30/12 10:00");
    // From the values tested, 1,500,000 is shortened to thousands while 999,999 is still written
    // out in full.
    EXPECT_EQ(row.lblGiaDoi->Text(), "1,500K");
    row.SetContent("B", "C", "D", 999'999);
    EXPECT_EQ(row.lblGiaDoi->Text(), "999,999");
}

}  // namespace
