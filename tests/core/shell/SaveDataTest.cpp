// The session store: queued purchases outlive a kill of the process; bundles and emoticon codes.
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

core::PendingPurchase Purchase(const std::string& receipt, int uid = 42) {
    return {true, receipt, "gold_pack_1", uid, core::ProductType::Consumable};
}

TEST_F(SaveDataTest, QueuedPurchasesWrittenBeforeAKillAreThereAfterARestartInTheirOrder) {
    // The purchases are queued in a child process that is then killed before it can tidy up.
    EXPECT_EXIT(
        {
            services::ScopedServices scoped(StoreOnDisk());
            auto& queue = core::SaveData::GetInstance().Purchases();
            queue.Add(Purchase("receipt-abc"));
            queue.Add(Purchase("receipt-def"));
            std::_Exit(9);
        },
        ::testing::ExitedWithCode(9), "");

    services::ScopedServices scoped(StoreOnDisk());
    auto& queue = core::SaveData::GetInstance().Purchases();
    queue.Restore();
    ASSERT_EQ(queue.Entries().size(), 2u);
    EXPECT_EQ(queue.Entries()[0].StringIAP, "receipt-abc");
    EXPECT_EQ(queue.Entries()[1].StringIAP, "receipt-def");
    EXPECT_EQ(queue.Entries()[0].TenItemIAP, "gold_pack_1");
    EXPECT_EQ(queue.Entries()[0].IDThanhToan, 42);

    // Sealed: the receipt is not readable in the file.
    std::ifstream sealed(dir / "credentials.sealed", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(sealed)), {});
    EXPECT_EQ(bytes.find("receipt-abc"), std::string::npos);

    // One at a time, oldest first: the answer settles the one sent, then the next may go.
    const core::PendingPurchase* first = queue.Next(42);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StringIAP, "receipt-abc");
    queue.MarkSent(*first);
    EXPECT_EQ(queue.Next(42), nullptr) << "one purchase with the server at a time";
    auto settled = queue.Settle(0);
    ASSERT_TRUE(settled.has_value());
    EXPECT_EQ(settled->StringIAP, "receipt-abc");
    ASSERT_NE(queue.Next(42), nullptr);
    EXPECT_EQ(queue.Next(42)->StringIAP, "receipt-def");
    EXPECT_FALSE(queue.Settle(0).has_value()) << "an answer with nothing sent settles nothing";

    services::ScopedServices next(StoreOnDisk());
    queue.Restore();
    ASSERT_EQ(queue.Entries().size(), 1u) << "the credited purchase is gone from the store too";
    EXPECT_EQ(queue.Entries()[0].StringIAP, "receipt-def");
}

TEST_F(SaveDataTest, ARefusedPurchaseMovesToTheSupportRecordAndIsNeverSentAgain) {
    services::ScopedServices scoped(StoreOnDisk());
    auto& queue = core::SaveData::GetInstance().Purchases();
    queue.Restore();
    queue.Add(Purchase("receipt-1"));
    queue.Add(Purchase("receipt-other", 7));
    EXPECT_FALSE(queue.Add(Purchase("receipt-1"))) << "a receipt is queued once";
    queue.MarkSent(*queue.Next(42));
    EXPECT_FALSE(queue.Settle(1).has_value());
    EXPECT_EQ(queue.Next(42), nullptr) << "the other buyer's purchase is not this player's to send";
    ASSERT_EQ(queue.Support().size(), 1u);
    EXPECT_FALSE(queue.Add(Purchase("receipt-1"))) << "a refused receipt does not come back";

    services::ScopedServices next(StoreOnDisk());
    queue.Restore();
    ASSERT_EQ(queue.Support().size(), 1u);
    EXPECT_EQ(queue.Support()[0].StringIAP, "receipt-1");
    ASSERT_EQ(queue.Entries().size(), 1u);
    EXPECT_EQ(queue.Entries()[0].IDThanhToan, 7);
}

TEST_F(SaveDataTest, TheSingleRecordOfAnEarlierVersionReadsAsAQueueOfOne) {
    services::ScopedServices scoped(StoreOnDisk());
    auto& store = services::Registry::Get().credentials();
    ASSERT_TRUE(
        store.Set("PendingPurchase",
                  R"({"ThanhToanIAP":true,"StringIAP":"old-receipt","TenItemIAP":"gold_1","IDThanhToan":7,)"
                  R"("Purchared_Type":0})"));
    auto& queue = core::SaveData::GetInstance().Purchases();
    queue.Restore();
    ASSERT_EQ(queue.Entries().size(), 1u);
    EXPECT_EQ(queue.Entries()[0].StringIAP, "old-receipt");
    EXPECT_EQ(queue.Entries()[0].IDThanhToan, 7);
    EXPECT_FALSE(store.Get("PendingPurchase").has_value()) << "moved into the queue";
    EXPECT_TRUE(store.Get("PurchaseQueue").has_value());
}

TEST_F(SaveDataTest, UnreadableStoredPurchasesAreLeftInPlace) {
    auto set = services::MakeRecordingServices();
    services::ScopedServices scoped(set);
    auto& store = services::Registry::Get().credentials();
    auto& queue = core::SaveData::GetInstance().Purchases();
    for (const char* unreadable : {
             "{not json",
             R"({"ThanhToanIAP":true,"StringIAP":42,"TenItemIAP":"gold_1"})",  // a receipt that is no text
             R"({"ThanhToanIAP":true,"TenItemIAP":"gold_1"})",                 // no receipt at all
             R"({"ThanhToanIAP":"yes","StringIAP":"receipt","TenItemIAP":"gold_1"})",  // a flag that is no
                                                                                       // bool
             R"([1,2,3])",
         }) {
        ASSERT_TRUE(store.Set("PendingPurchase", unreadable));
        queue.Restore();
        EXPECT_TRUE(queue.Entries().empty()) << unreadable;
        EXPECT_EQ(store.Get("PendingPurchase"), std::optional<std::string>(unreadable)) << unreadable;
    }
    store.Delete("PendingPurchase");
    ASSERT_TRUE(store.Set("PurchaseQueue", "{not json"));
    queue.Restore();
    queue.Add(Purchase("receipt-new"));
    EXPECT_EQ(store.Get("PurchaseQueue.damaged"), std::optional<std::string>("{not json"))
        << "a damaged queue is kept aside before anything is written";
    ASSERT_EQ(queue.Entries().size(), 1u);
    EXPECT_NE(store.Get("PurchaseQueue")->find("receipt-new"), std::string::npos);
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
