// The client configuration as the server sends it: defaults, mixed-case names, and the store rule.
#include <gtest/gtest.h>

#include "core/app/ClientConfig.h"

namespace core {
namespace {

// ParseClientConfig returns an optional, and an object with no members is still a valid
// configuration. Members absent from the text keep their defaults, so callers can read the result
// without checking for each member first.
TEST(ClientConfig, EmptyObjectGivesEveryDefault) {
    const auto config = ParseClientConfig("{}");
    ASSERT_TRUE(config);
    // The start switches are an optional object. ShowFacebookLogin and ShowWebsite must give false
    // when it is absent, not read through an empty optional.
    EXPECT_FALSE(config->BattatKhoiDongGame.has_value());
    EXPECT_FALSE(config->ShowFacebookLogin());
    EXPECT_FALSE(config->ShowWebsite());
    EXPECT_EQ(config->Website, "");
    EXPECT_FALSE(config->BatTatConfig.BatTatDoiThuong);
    EXPECT_FALSE(config->BatTatConfig.BatTatNapTheCao);
    EXPECT_EQ(config->RoundToOpenRedeem, 0);
    // The four sections are folded into one condition, which is false only when none of them is
    // present.
    EXPECT_FALSE(config->pokerConfig || config->xiToConFig || config->liengConfig || config->VqmmConfig);
    EXPECT_FALSE(config->DsMucCuocTaiXiu.has_value());
    EXPECT_TRUE(config->ListNapIapConfigs.empty());
    EXPECT_TRUE(config->ListConfigLinkLoadAsset.empty());
    EXPECT_TRUE(config->ListNap9029S.empty());
    // With no purchase list the lookup gives a null pointer, and the asset link falls back to an
    // empty string.
    EXPECT_EQ(config->NapIapFor(0), nullptr);
    EXPECT_EQ(config->LinkLoadAsset(), "");
}

// Member names match whatever their case, as with battatkhoidonggame and USERFANPAGEFB, and
// members the configuration does not know are skipped, even a nested one such as NotAProperty.
TEST(ClientConfig, FullTextWithMixedCaseNamesAndUnknownMembers) {
    const auto config = ParseClientConfig(R"({
        "battatkhoidonggame": {"BatTatFacebook": true, "batTatWebsite": true, "Extra": 1},
        "website": "www.example.org", "USERFANPAGEFB": "111", "UserFanPagePro": "222",
        "BatTatConfig": {"BatTatDoiThuong": true, "battatnapthecao": true},
        "RoundToOpenRedeem": 500,
        "PokerConfig": {"HeSoMuaVaoToiThieu": 20, "HeSoMuaVaoToiDa": 200},
        "xiToConFig": {"HeSoMuaVaoToiThieu": 10, "HeSoMuaVaoToiDa": 100},
        "VqmmConfig": {"GiaMuaLuot": 5000, "DsGiaiThuong": [100, 200000000000], "SoLuotMua": [1, 5]},
        "DsMucCuocTaiXiu": [1000, 5000],
        "ListConfigLinkLoadAsset": [{"GameID": 30, "Link": "https://a/"}, {"GameID": 32, "Link": "https://b/"},
                                    {"GameID": 34, "Link": "https://c/"}],
        "ListNap9029S": [{"GiaTinNhan": 1000, "DauSoTinNhan": "9029", "NhaMang": 2}],
        "ListVTCardConfigs": [{"CardValue": 10000, "Gold": 12000}],
        "SdtHoTro": "0900", "NotAProperty": {"deep": [1, 2, 3]}
    })");
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->ShowFacebookLogin());
    EXPECT_TRUE(config->ShowWebsite());
    EXPECT_EQ(config->Website, "www.example.org");
    EXPECT_EQ(config->UserFanpageFb, "111");
    EXPECT_EQ(config->UserFanPagePro, "222");
    EXPECT_TRUE(config->BatTatConfig.BatTatDoiThuong);
    EXPECT_TRUE(config->BatTatConfig.BatTatNapTheCao);
    // The BatTatConfig object is present but does not name this switch, so a partly filled section
    // keeps defaults for the rest.
    EXPECT_FALSE(config->BatTatConfig.BatTatIap);
    EXPECT_EQ(config->RoundToOpenRedeem, 500);
    ASSERT_TRUE(config->pokerConfig);
    EXPECT_EQ(config->pokerConfig->HeSoMuaVaoToiThieu, 20);
    EXPECT_EQ(config->pokerConfig->HeSoMuaVaoToiDa, 200);
    ASSERT_TRUE(config->xiToConFig);
    EXPECT_EQ(config->xiToConFig->HeSoMuaVaoToiDa, 100);
    EXPECT_FALSE(config->liengConfig);
    ASSERT_TRUE(config->VqmmConfig);
    // 200000000000 does not fit in 32 bits, so the prize list has to stay 64-bit from the text to
    // the vector.
    EXPECT_EQ(config->VqmmConfig->DsGiaiThuong, (std::vector<int64_t>{100, 200000000000}));
    ASSERT_TRUE(config->DsMucCuocTaiXiu);
    EXPECT_EQ(*config->DsMucCuocTaiXiu, (std::vector<int64_t>{1000, 5000}));
    EXPECT_EQ(config->LinkLoadAsset(), "https://b/");  // the first of 32 or 34, whichever comes first
    ASSERT_EQ(config->ListNap9029S.size(), 1u);
    EXPECT_EQ(config->ListNap9029S[0].DauSoTinNhan, "9029");
    EXPECT_EQ(config->ListNap9029S[0].NhaMang, 2);
    EXPECT_EQ(config->ListVTCardConfigs[0].Gold, 12000);
    EXPECT_EQ(config->SdtHoTro, "0900");
}

// The switch object is present here but holds only one of its two switches. The missing one counts
// as off, just as when the whole object is absent.
TEST(ClientConfig, StartSwitchesWithoutTheWebsiteSwitch) {
    const auto config = ParseClientConfig(R"({"BattatKhoiDongGame": {"BatTatFacebook": true}})");
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->ShowFacebookLogin());
    EXPECT_FALSE(config->ShowWebsite());
}

// Store 0 occurs in the first and third entries, and the third wins, so its SoGold is 3 and 4 and
// not 1.
TEST(ClientConfig, PurchasePackagesOfTheStoreAreTheLastMatchingEntry) {
    const auto config = ParseClientConfig(R"({"ListNapIapConfigs": [
        {"KenhThanhToan": 0, "SoGold": [1]},
        {"KenhThanhToan": 2, "SoGold": [2], "IsLucky": [true]},
        {"KenhThanhToan": 0, "SoGold": [3, 4], "SoGoldFake": [5, 6], "Bonus": [0, 10], "KieuMenhGia": [1, 2]},
        {"KenhThanhToan": 6}
    ]})");
    ASSERT_TRUE(config);
    // The found flag is needed beside the expected list: store 6 has an entry without SoGold, so
    // its list is empty, yet the lookup must still return the entry.
    const struct {
        uint8_t store;
        std::vector<int64_t> soGold;  // empty: no purchase list
        bool found;
    } cases[] = {{0, {3, 4}, true}, {2, {2}, true}, {6, {}, true}, {1, {}, false}, {255, {}, false}};
    for (const auto& c : cases) {
        const NapIapConfig* entry = config->NapIapFor(c.store);
        ASSERT_EQ(entry != nullptr, c.found) << int(c.store);
        // For stores 1 and 255 a null pointer is the right answer, so the list is compared only
        // where an entry came back.
        if (entry) {
            EXPECT_EQ(entry->SoGold, c.soGold) << int(c.store);
        }
    }
    EXPECT_EQ(config->NapIapFor(0)->Bonus, (std::vector<int32_t>{0, 10}));
    EXPECT_EQ(config->NapIapFor(2)->IsLucky, (std::vector<bool>{true}));
}

// The stake list has two different empty states: present with no stakes, and not sent at all. The
// optional around the vector keeps them apart.
TEST(ClientConfig, EmptyStakeListIsKeptApartFromAnAbsentOne) {
    EXPECT_TRUE(ParseClientConfig(R"({"DsMucCuocTaiXiu": []})")->DsMucCuocTaiXiu->empty());
    // An explicit null counts as an absent member and does not make the parse fail.
    EXPECT_FALSE(ParseClientConfig(R"({"DsMucCuocTaiXiu": null})")->DsMucCuocTaiXiu.has_value());
}

// One bad member refuses the whole text, with no fallback to defaults for that member. Numbers are
// range-checked too: 300 as KenhThanhToan and -1 as GameID are refused, not wrapped.
TEST(ClientConfig, BrokenOrMistypedTextGivesNoConfiguration) {
    const char* texts[] = {
        "",
        "not json",
        "[]",
        "null",
        R"({"Website": "x")",
        R"({"Website": 12})",
        R"({"BattatKhoiDongGame": true})",
        R"({"BattatKhoiDongGame": {"BatTatFacebook": 1}})",
        R"({"RoundToOpenRedeem": "500"})",
        R"({"ListNapIapConfigs": {"KenhThanhToan": 0}})",
        R"({"ListNapIapConfigs": [{"KenhThanhToan": 300}]})",
        R"({"ListConfigLinkLoadAsset": [{"GameID": -1}]})",
    };
    for (const char* text : texts) EXPECT_FALSE(ParseClientConfig(text).has_value()) << text;
}

}  // namespace
}  // namespace core
