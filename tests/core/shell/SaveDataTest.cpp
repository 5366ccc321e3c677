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
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"

namespace {

// Exercises the purchase queue over credential stores swapped in through ScopedServices, and opens
// the same folder again to stand for the next start of the client. The queue belongs to the
// SaveData singleton, so its memory outlives any one set of services; tests call Restore to reload
// it from the store now installed. Other tests cover picture bundles, screen numbers, emoticon
// codes and interpolation.
class SaveDataTest : public ::testing::Test {
  protected:
    // Process id plus test name keeps parallel runs and neighbouring tests out of each other's
    // folder. The path is fixed when the fixture is built, so a child forked later by EXPECT_EXIT
    // writes to the folder its parent reads.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("savedata_test_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // A folder left by an aborted run with the same process id would otherwise feed old
        // purchases to this one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A fresh store on the folder, as the next run of the client opens it.
    services::ServiceSet StoreOnDisk() {
        // Only the credentials touch the disk; the other services stay recording doubles. Every
        // call builds a new store object, so what it returns has to come from the folder.
        auto set = services::MakeRecordingServices();
        set.credentials = std::make_shared<services::SealedCredentialStore>(dir);
        return set;
    }
};

// Product and type are the same every time, so receipt and buyer are what tell purchases apart in
// the checks.
core::PendingPurchase Purchase(const std::string& receipt, int uid = 42) {
    return {true, receipt, "gold_pack_1", uid, core::ProductType::Consumable};
}

// std::_Exit runs no destructors and no exit handlers, so whatever the parent finds was written by
// the time each Add returned. A queue that saved itself only on shutdown would fail here.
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
    // The child's Adds changed only its own copy of memory, so the parent's queue learns of both
    // receipts from the folder.
    queue.Restore();
    ASSERT_EQ(queue.Entries().size(), 2u);
    EXPECT_EQ(queue.Entries()[0].StringIAP, "receipt-abc");
    EXPECT_EQ(queue.Entries()[1].StringIAP, "receipt-def");
    EXPECT_EQ(queue.Entries()[0].TenItemIAP, "gold_pack_1");
    EXPECT_EQ(queue.Entries()[0].IDThanhToan, 42);

    // Sealed: the receipt is not readable in the file.
    std::ifstream sealed(dir / "credentials.sealed", std::ios::binary);
    // Reads the whole file as raw bytes; a std::string keeps embedded zero bytes, so the search
    // covers all of it.
    std::string bytes((std::istreambuf_iterator<char>(sealed)), {});
    EXPECT_EQ(bytes.find("receipt-abc"), std::string::npos);

    // One at a time, oldest first: the answer settles the one sent, then the next may go.
    const core::PendingPurchase* first = queue.Next(42);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StringIAP, "receipt-abc");
    // Next only looks. MarkSent is what makes the following Next answer null until Settle is
    // called.
    queue.MarkSent(*first);
    EXPECT_EQ(queue.Next(42), nullptr) << "one purchase with the server at a time";
    // Code 0 is the server's credit: the purchase leaves the queue and is handed back. The pointer
    // in first is not used after this, because the entry it pointed to is gone.
    auto settled = queue.Settle(0);
    ASSERT_TRUE(settled.has_value());
    EXPECT_EQ(settled->StringIAP, "receipt-abc");
    ASSERT_NE(queue.Next(42), nullptr);
    EXPECT_EQ(queue.Next(42)->StringIAP, "receipt-def");
    // Receipt-def was looked at twice through Next but never marked as sent, so this answer has no
    // purchase to belong to.
    EXPECT_FALSE(queue.Settle(0).has_value()) << "an answer with nothing sent settles nothing";

    // A new store on the same folder, followed by Restore, replaces the queue's memory with what
    // Settle wrote.
    services::ScopedServices next(StoreOnDisk());
    queue.Restore();
    ASSERT_EQ(queue.Entries().size(), 1u) << "the credited purchase is gone from the store too";
    EXPECT_EQ(queue.Entries()[0].StringIAP, "receipt-def");
}

// Killed after the server's credit and before the store's consume, the purchase used to come back from the
// store into the queue at the next shop opening, and was credited again to whoever was logged in then.
TEST_F(SaveDataTest, ACreditedPurchaseIsConsumedAtTheNextStartAndNeverQueuedAgain) {
    // The child dies straight after Settle(0), which leaves the credit recorded in the folder. The
    // parent then plays two later starts against a store that still lists the receipt.
    EXPECT_EXIT(
        {
            services::ScopedServices scoped(StoreOnDisk());
            auto& queue = core::SaveData::GetInstance().Purchases();
            queue.Restore();
            queue.Add(Purchase("receipt-1"));
            queue.MarkSent(*queue.Next(42));
            queue.Settle(0);
            std::_Exit(9);
        },
        ::testing::ExitedWithCode(9), "");

    // The next start: the store still holds the purchase and, this time, refuses to consume it.
    auto set = StoreOnDisk();
    // Shared by both later starts and kept outside their scopes, so what the store lists and what
    // it was asked to consume carry over from one start to the next.
    auto store = std::make_shared<services::RecordingStore>();
    store->unconsumed = {{"Consumable1", 0, "gold_pack_1", 1, "receipt-1", "", true}};
    // A refused consume is still noted in consumed, but the purchase stays in unconsumed.
    store->refuseConsume = true;
    set.store = store;
    {
        services::ScopedServices scoped(set);
        auto& queue = core::SaveData::GetInstance().Purchases();
        queue.Restore();
        EXPECT_EQ(store->consumed, (std::vector<std::string>{"receipt-1"}));
        EXPECT_TRUE(queue.Entries().empty());
        // Buyer 7 stands for another player logged in after the restart. The receipt is turned
        // down whoever asks, since the credit record still holds it.
        EXPECT_FALSE(queue.Add(Purchase("receipt-1", 7))) << "the store's receipt is not queued for anyone";
        EXPECT_EQ(queue.Next(7), nullptr);
    }
    // And the one after: the consume goes through and the record of it is gone.
    store->refuseConsume = false;
    // The first run consumes the purchase and drops the credit record; the second shows that a
    // further start finds nothing left to do.
    for (int run = 0; run < 2; ++run) {
        services::ScopedServices scoped(set);
        auto& queue = core::SaveData::GetInstance().Purchases();
        queue.Restore();
        EXPECT_TRUE(store->unconsumed.empty());
        EXPECT_TRUE(queue.Settled().empty()) << "run " << run;
    }
    // Two attempts in total: the refused one and the one that went through. The second run of the
    // loop adds none.
    EXPECT_EQ(store->consumed, (std::vector<std::string>{"receipt-1", "receipt-1"}));
}

// Writes the stored records by hand to reach states that otherwise need a kill or a store failure
// at the right moment. The rule checked: a credited purchase never stays in the queue, and its
// credit record is dropped only once the purchase is consumed or an initialised store no longer
// lists it. In the third case the store is not ready, so its empty list proves nothing and the
// record stays.
TEST_F(SaveDataTest, TheCreditRecordDecidesWhatTheStoreForgetsAndWhatTheQueueKeeps) {
    // The same one-entry array serves as queue and as credit record, so in the first case the
    // receipt stands in both.
    const std::string one =
        R"([{"ThanhToanIAP":true,"StringIAP":"receipt-1","TenItemIAP":"gold_1","IDThanhToan":42,)"
        R"("Purchared_Type":0}])";
    const struct {
        const char* what;
        bool queued;      // the queue was not rewritten after the credit was recorded
        bool storeReady;  // the store is initialised, so it lists all it holds
        bool storeHolds;  // the store still lists the purchase
        bool refuse;      // its consume fails
        // Drives three checks that must agree: the list in memory, Contains, and the text in the
        // store.
        bool settledAfterwards;
    } cases[] = {
        {"killed between the two writes", true, false, true, false, false},
        {"the consume fails while the store holds it", false, true, true, true, true},
        {"the store is not ready and knows none", false, false, false, false, true},
        {"an initialised store no longer holds it", false, true, false, false, false},
    };
    for (const auto& c : cases) {
        // New services for each case, so no record written for one case is there for the next.
        auto set = services::MakeRecordingServices();
        auto store = std::make_shared<services::RecordingStore>();
        store->initialized = c.storeReady;
        store->refuseConsume = c.refuse;
        // In the first case the store is not initialised yet lists the purchase; being listed is
        // enough for it to be consumed.
        if (c.storeHolds) store->unconsumed = {{"Consumable1", 0, "gold_1", 1, "receipt-1", "", true}};
        set.store = store;
        services::ScopedServices scoped(set);
        // Fetched after ScopedServices is in place, so that it is this case's store.
        auto& credentials = services::Registry::Get().credentials();
        if (c.queued) {
            ASSERT_TRUE(credentials.Set("PurchaseQueue", one));
        }
        ASSERT_TRUE(credentials.Set("PurchaseSettled", one));
        auto& queue = core::SaveData::GetInstance().Purchases();
        queue.Restore();
        EXPECT_TRUE(queue.Entries().empty()) << c.what;
        EXPECT_EQ(queue.Settled().size(), c.settledAfterwards ? 1u : 0u) << c.what;
        // Contains also looks at credited receipts, not just the queue, which is empty in every
        // case here.
        EXPECT_EQ(queue.Contains("receipt-1"), c.settledAfterwards) << c.what;
        // The optional is dereferenced, so the key must still hold a value even when the last
        // receipt has left it.
        EXPECT_EQ(credentials.Get("PurchaseSettled")->find("receipt-1") != std::string::npos,
                  c.settledAfterwards)
            << c.what;
        if (c.queued) {
            // The queue record is rewritten as an empty array, not deleted.
            EXPECT_EQ(credentials.Get("PurchaseQueue"), std::optional<std::string>("[]")) << c.what;
        }
    }
}

// Any answer but the credit is tried here with code 1: Settle returns nothing and the purchase
// goes to the support list, which blocks its receipt from then on.
TEST_F(SaveDataTest, ARefusedPurchaseMovesToTheSupportRecordAndIsNeverSentAgain) {
    services::ScopedServices scoped(StoreOnDisk());
    auto& queue = core::SaveData::GetInstance().Purchases();
    queue.Restore();
    queue.Add(Purchase("receipt-1"));
    queue.Add(Purchase("receipt-other", 7));
    EXPECT_FALSE(queue.Add(Purchase("receipt-1"))) << "a receipt is queued once";
    queue.MarkSent(*queue.Next(42));
    EXPECT_FALSE(queue.Settle(1).has_value());
    // What is left in the queue belongs to buyer 7, and Next picks by buyer, so 42 gets null
    // although the queue is not empty.
    EXPECT_EQ(queue.Next(42), nullptr) << "the other buyer's purchase is not this player's to send";
    ASSERT_EQ(queue.Support().size(), 1u);
    EXPECT_FALSE(queue.Add(Purchase("receipt-1"))) << "a refused receipt does not come back";

    // Reopening the folder shows that the support record and the other buyer's purchase were both
    // written, not just held in memory.
    services::ScopedServices next(StoreOnDisk());
    queue.Restore();
    ASSERT_EQ(queue.Support().size(), 1u);
    EXPECT_EQ(queue.Support()[0].StringIAP, "receipt-1");
    ASSERT_EQ(queue.Entries().size(), 1u);
    EXPECT_EQ(queue.Entries()[0].IDThanhToan, 7);
}

// The old form is one JSON object under PendingPurchase, where the queue is an array under
// PurchaseQueue. Restore carries the entry over with its buyer and removes the old key.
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
    // The first text is not JSON at all; the others parse but have the wrong shape. Each must give
    // no entry and stay in the store exactly as it was.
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
    // Clears the old key so that only the damaged queue record is left to restore.
    store.Delete("PendingPurchase");
    ASSERT_TRUE(store.Set("PurchaseQueue", "{not json"));
    queue.Restore();
    queue.Add(Purchase("receipt-new"));
    EXPECT_EQ(store.Get("PurchaseQueue.damaged"), std::optional<std::string>("{not json"))
        << "a damaged queue is kept aside before anything is written";
    // The damaged text yields no entries, so the new receipt stands alone and the queue is usable
    // again.
    ASSERT_EQ(queue.Entries().size(), 1u);
    EXPECT_NE(store.Get("PurchaseQueue")->find("receipt-new"), std::string::npos);
}

TEST_F(SaveDataTest, OnlyTheTwoBundledSlotGamesKeepPictureBundles) {
    auto& save = core::SaveData::GetInstance();
    // Only the pointer's identity is compared, so any shared object will do as a bundle.
    auto bundle = std::make_shared<int>(1);
    for (auto id : {core::EnumGameId::GSlotTayDuKy, core::EnumGameId::GSlotHoaQua}) {
        save.SetAssetBundle(id, bundle);
        EXPECT_EQ(save.GetAssetBundle(id), bundle);
    }
    for (auto id : {core::EnumGameId::GSlotThanTai, core::EnumGameId::Lobby, core::EnumGameId::GPoker}) {
        // Setting a bundle for any of these ids is silently ignored, and reading it back gives
        // null.
        save.SetAssetBundle(id, std::make_shared<int>(2));
        EXPECT_EQ(save.GetAssetBundle(id), nullptr);
    }
    // Checked last, to show that the ignored calls did not disturb a kept bundle.
    EXPECT_EQ(save.GetAssetBundle(core::EnumGameId::GSlotHoaQua), bundle);
}

TEST(SaveDataScreens, EveryScreenHasItsNumberAndTheNumbersReadBack) {
    using core::ManHinh;
    // The numbers are written out instead of cast from the enum, so reordering the enum fails the
    // test. They run from 0 to 24 without a gap.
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
        // Goes both ways: set by name and read as a number, then set by number and read as a name.
        save.setCurScreen(screen);
        EXPECT_EQ(save.getCurScreen(), number);
        save.setCurScreen(number);
        EXPECT_EQ(save.CurScreen(), screen) << number;
    }
    // The singleton outlives this test, so it is put back to DangNhap instead of staying on the
    // last screen.
    save.setCurScreen(ManHinh::DangNhap);
}

TEST_F(SaveDataTest, EmoticonCodesAndInterpolation) {
    const auto& codes = core::SaveData::GetInstance().EMOTICON_SHORTCUT;
    EXPECT_EQ(codes.front(), ":VIP1:");
    // Codes count from 1 and positions from 0, so position 9 holds number 10.
    EXPECT_EQ(codes[9], ":VIP10:");
    EXPECT_EQ(codes.back(), ":VIP24:");
    // 10 + (20 - 10) * 0.25 = 12.5.
    EXPECT_FLOAT_EQ(core::SaveData::TienTyle(10, 20, 0.25f), 12.5f);
}

}  // namespace
