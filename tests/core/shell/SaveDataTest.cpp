// The session store: a pending purchase outlives a kill of the process; bundles and emoticon codes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Services.h"

namespace {

class SaveDataTest : public ::testing::Test {
  protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("savedata_test_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A fresh store on the folder, as the next run of the client opens it.
    services::ServiceSet StoreOnDisk() {
        auto set = services::MakeRecordingServices();
        set.credentials = std::make_shared<services::SealedCredentialStore>(dir);
        return set;
    }
};

TEST_F(SaveDataTest, PendingPurchaseWrittenBeforeAKillIsThereAfterARestart) {
    // The purchase is recorded in a child process that is then killed before it can tidy up.
    EXPECT_EXIT(
        {
            services::ScopedServices scoped(StoreOnDisk());
            core::SaveData::GetInstance().GhiThanhToanIAP("receipt-abc", "gold_pack_1", 42,
                                                          core::ProductType::Consumable);
            std::_Exit(9);
        },
        ::testing::ExitedWithCode(9), "");

    services::ScopedServices scoped(StoreOnDisk());
    auto& save = core::SaveData::GetInstance();
    ASSERT_TRUE(save.RestorePendingPurchase());
    EXPECT_TRUE(save.ThanhToanIAP());
    EXPECT_EQ(save.Purchase().StringIAP, "receipt-abc");
    EXPECT_EQ(save.Purchase().TenItemIAP, "gold_pack_1");
    EXPECT_EQ(save.Purchase().IDThanhToan, 42);

    // Sealed: the receipt is not readable in the file.
    std::ifstream sealed(dir / "credentials.sealed", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(sealed)), {});
    EXPECT_EQ(bytes.find("receipt-abc"), std::string::npos);

    // The acknowledgement ends it here and in the store.
    core::InfoMain::HienInterstitialAd = true;
    save.XacNhanThanhToanIAP();
    EXPECT_FALSE(save.ThanhToanIAP());
    EXPECT_EQ(save.Purchase().IDThanhToan, -1);
    EXPECT_FALSE(core::InfoMain::HienInterstitialAd);
    services::ScopedServices next(StoreOnDisk());
    EXPECT_FALSE(save.RestorePendingPurchase()) << "nothing is re-sent after the acknowledgement";
}

TEST_F(SaveDataTest, UnreadableStoredPurchaseIsLeftInPlace) {
    auto set = services::MakeRecordingServices();
    services::ScopedServices scoped(set);
    auto& store = services::Registry::Get().credentials();
    for (const char* unreadable : {
             "{not json",
             R"({"ThanhToanIAP":true,"StringIAP":42,"TenItemIAP":"gold_1"})",  // a receipt that is no text
             R"({"ThanhToanIAP":true,"TenItemIAP":"gold_1"})",                 // no receipt at all
             R"({"ThanhToanIAP":"yes","StringIAP":"receipt","TenItemIAP":"gold_1"})",  // a flag that is no
                                                                                       // bool
             R"([1,2,3])",
         }) {
        ASSERT_TRUE(store.Set("PendingPurchase", unreadable));
        EXPECT_FALSE(core::SaveData::GetInstance().RestorePendingPurchase()) << unreadable;
        EXPECT_EQ(store.Get("PendingPurchase"), std::optional<std::string>(unreadable)) << unreadable;
    }
}

TEST_F(SaveDataTest, OnlyTheTwoBundledSlotGamesKeepPictureBundles) {
    auto& save = core::SaveData::GetInstance();
    auto bundle = std::make_shared<int>(1);
    for (auto id : {core::EnumGameId::GSlotTayDuKy, core::EnumGameId::GSlotHoaQua}) {
        save.SetAssetBundle(id, bundle);
        EXPECT_EQ(save.GetAssetBundle(id), bundle);
    }
    for (auto id : {core::EnumGameId::GSlotThanTai, core::EnumGameId::Lobby, core::EnumGameId::GPoker}) {
        save.SetAssetBundle(id, std::make_shared<int>(2));
        EXPECT_EQ(save.GetAssetBundle(id), nullptr);
    }
    EXPECT_EQ(save.GetAssetBundle(core::EnumGameId::GSlotHoaQua), bundle);
}

TEST(SaveDataScreens, EveryScreenHasItsNumberAndTheNumbersReadBack) {
    using core::ManHinh;
    const std::pair<ManHinh, int> screens[] = {
        {ManHinh::DangNhap, 0},        {ManHinh::MenuGame, 1},    {ManHinh::DSBan, 2},
        {ManHinh::SuKien, 3},          {ManHinh::NemDaoCu, 4},    {ManHinh::ThongTinTB, 5},
        {ManHinh::MoiChoi, 6},         {ManHinh::DuocMoiChoi, 7}, {ManHinh::Shop, 8},
        {ManHinh::GiftCode, 9},        {ManHinh::BanBe, 10},      {ManHinh::HopThu, 11},
        {ManHinh::KetSat, 12},         {ManHinh::ThongBao, 13},   {ManHinh::XepHang, 14},
        {ManHinh::ThongTinCaNhan, 15}, {ManHinh::ChatRieng, 16},  {ManHinh::DSNCTrongBan, 17},
        {ManHinh::HuongDan, 18},       {ManHinh::LuatChoi, 19},   {ManHinh::XoSoChung, 20},
        {ManHinh::TaiXiu, 21},         {ManHinh::TaoBan, 22},     {ManHinh::BauCuaMini, 23},
        {ManHinh::MiniPoker, 24},
    };
    auto& save = core::SaveData::GetInstance();
    for (const auto& [screen, number] : screens) {
        save.setCurScreen(screen);
        EXPECT_EQ(save.getCurScreen(), number);
        save.setCurScreen(number);
        EXPECT_EQ(save.CurScreen(), screen) << number;
    }
    save.setCurScreen(ManHinh::DangNhap);
}

TEST_F(SaveDataTest, EmoticonCodesAndInterpolation) {
    const auto& codes = core::SaveData::GetInstance().EMOTICON_SHORTCUT;
    EXPECT_EQ(codes.front(), ":VIP1:");
    EXPECT_EQ(codes[9], ":VIP10:");
    EXPECT_EQ(codes.back(), ":VIP24:");
    EXPECT_FLOAT_EQ(core::SaveData::TienTyle(10, 20, 0.25f), 12.5f);
}

}  // namespace
