// The players' levels: the threshold a stake total crosses, the rewards paid on the way, each level
// reached and paid once and kept in the accounts file, and the table file of the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "devserver/Accounts.h"
#include "devserver/Levels.h"
#include "platform/net/TempDir.h"

using namespace devserver;

namespace {

// Levels 2 at 20,000 (5,000 gold), 3 at 100,000 (20,000) and 4 at 500,000 (50,000).
LevelTable ThreeLevels() {
    // Levels run on from 2 without a gap, so level n sits at index n - 2, which the lookup of the
    // name below relies on. The three rewards add up to 75,000, the most one call can pay.
    return LevelTable{
        "", {{2, 20000, 5000, "Bicycle"}, {3, 100000, 20000, "Motorbike"}, {4, 500000, 50000, "Car"}}};
}

TEST(Levels, AStakeTotalReachesTheHighestThresholdCrossedWithEveryRewardOnTheWay) {
    // An empty level stands for a total that lifts the player nowhere; the gold expected is then
    // not looked at.
    struct Case {
        const char* what;
        int32_t from;
        int64_t staked;
        std::optional<int32_t> level;
        int64_t gold;
    };
    // Both ends of the range matter: thresholds at or below the total count, levels already held
    // do not. From level 1, a total of 100,000 passes 20,000 and 100,000 and pays 5,000 + 20,000 =
    // 25,000; from level 2 the same total pays only 20,000.
    const std::vector<Case> cases = {
        {"short of the first threshold", 1, 19999, std::nullopt, 0},
        {"on the threshold", 1, 20000, 2, 5000},
        {"two levels at once", 1, 100000, 3, 25000},
        {"one level above the one held", 2, 100000, 3, 20000},
        {"the level held already", 3, 499999, std::nullopt, 0},
        {"past the last", 1, std::numeric_limits<int64_t>::max(), 4, 75000},
        {"the last held", 4, std::numeric_limits<int64_t>::max(), std::nullopt, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto up = Crossed(ThreeLevels(), k.from, k.staked);
        // This must stop the test on a mismatch, as the lines below read both optionals without
        // asking again.
        ASSERT_EQ(up.has_value(), k.level.has_value());
        if (!up) continue;
        EXPECT_EQ(up->level, *k.level);
        EXPECT_EQ(up->gold, k.gold);
        EXPECT_EQ(up->name, ThreeLevels().levels[static_cast<size_t>(*k.level - 2)].name);
    }
}

TEST(Levels, ATableThatDoesNotRiseIsRefusedAtItsPath) {
    // Each table breaks one rule, and the path names the row and field at fault. Rows start at
    // level 2, and both level and stake must rise strictly from row to row, so an equal value is
    // refused like a smaller one. A threshold of 0 and negative gold are refused too.
    const std::vector<std::pair<std::vector<Level>, std::string>> cases = {
        {{{1, 1000, 0, "a"}}, "/levels/0/level"},
        {{{2, 1000, 0, "a"}, {2, 5000, 0, "b"}}, "/levels/1/level"},
        {{{2, 1000, 0, "a"}, {3, 1000, 0, "b"}}, "/levels/1/staked"},
        {{{2, 0, 0, "a"}}, "/levels/0/staked"},
        {{{2, 1000, -1, "a"}}, "/levels/0/gold"},
    };
    for (const auto& [levels, path] : cases) {
        SCOPED_TRACE(path);
        std::string why;
        EXPECT_FALSE(CheckedLevels(LevelTable{"", levels}, why));
        // Only the start of the message is compared, so the wording after the path can change
        // freely.
        EXPECT_EQ(why.substr(0, path.size()), path) << why;
    }
    std::string why;
    EXPECT_TRUE(CheckedLevels(DefaultLevels(), why)) << why;
}

class LevelFiles : public ::testing::Test {
  protected:
    void SetUp() override { dir = testing_support::FreshTestDir("levels"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// The running total is 15,000, then 20,000 (level 2), then 21,000; the calls with 0 and -50,000
// leave it there. After the reload, 1 more makes 21,001 and 79,000 more makes 100,001, which
// passes the threshold of level 3.
TEST_F(LevelFiles, ALevelIsPaidOnceAndKeptWithTheExperienceAcrossARestart) {
    const std::filesystem::path file = dir / "accounts.json";
    int32_t uid = 0;
    {
        // The inner block ends the life of this object before the file is opened again, so what is
        // checked afterwards can only come from the disk.
        Accounts accounts(file, HashCost::Minimum());
        ASSERT_TRUE(accounts.Load());
        uid = accounts.Guest("device-a")->userId;
        const int64_t start = accounts.Find(uid)->gold;
        EXPECT_FALSE(accounts.AddPlayed(uid, 15000, ThreeLevels()));
        const auto up = accounts.AddPlayed(uid, 5000, ThreeLevels());
        ASSERT_TRUE(up);
        EXPECT_EQ(up->level, 2);
        EXPECT_EQ(accounts.Find(uid)->gold, start + 5000) << "the reward is credited";
        EXPECT_FALSE(accounts.AddPlayed(uid, 1000, ThreeLevels())) << "a level already reached pays nothing";
        EXPECT_FALSE(accounts.AddPlayed(uid, 0, ThreeLevels()));
        EXPECT_FALSE(accounts.AddPlayed(uid, -50000, ThreeLevels())) << "experience never goes down";
        EXPECT_EQ(accounts.Find(uid)->gold, start + 5000);
        EXPECT_FALSE(accounts.AddPlayed(uid + 1, 500000, ThreeLevels())) << "nobody";
        EXPECT_TRUE(accounts.SaveIfChanged());
    }
    Accounts again(file, HashCost::Minimum());
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Find(uid)->staked, 21000);
    EXPECT_EQ(again.Find(uid)->level, 2);
    EXPECT_FALSE(again.AddPlayed(uid, 1, ThreeLevels()))
        << "the level reached before the restart is not paid again";
    EXPECT_EQ(again.AddPlayed(uid, 79000, ThreeLevels())->level, 3);
}

TEST_F(LevelFiles, AnAccountsFileFromBeforeLevelsStartsItsPlayersAtTheFirst) {
    const std::filesystem::path file = dir / "accounts.json";
    // The record has neither a level nor a stake total, so loading has to supply both instead of
    // refusing the file.
    std::ofstream(file) << R"({"nextUserId": 1002, "accounts": [{"userId": 1001, "kind": "guest",
        "name": "guest:d", "displayName": "Old", "gold": 700}]})";
    Accounts accounts(file, HashCost::Minimum());
    ASSERT_TRUE(accounts.Load());
    EXPECT_EQ(accounts.Find(1001)->level, kFirstLevel);
    EXPECT_EQ(accounts.Find(1001)->staked, 0);
    EXPECT_EQ(accounts.AddPlayed(1001, 20000, ThreeLevels())->level, 2);
}

TEST_F(LevelFiles, TheTableIsWrittenAtTheFirstStartReadAfterAndRefusedWhenBroken) {
    const std::filesystem::path file = dir / "levels.json";
    const auto first = LoadOrWriteLevels(file);
    ASSERT_TRUE(first);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(first->levels.size(), DefaultLevels().levels.size());

    // The stream is a temporary: it empties the old file, writes, and closes at the end of this
    // statement, so the load on the next line sees the whole text.
    std::ofstream(file) << R"({"levels": [{"level": 2, "staked": 10, "gold": 7, "name": "Kite"}]})";
    const auto edited = LoadOrWriteLevels(file);
    ASSERT_TRUE(edited);
    ASSERT_EQ(edited->levels.size(), 1u);
    EXPECT_EQ(edited->levels[0].name, "Kite");

    // Three ways to fail: thresholds that fall from 10 to 5, a level given as text, and JSON that
    // is cut short.
    for (const char* broken : {R"({"levels": [{"level": 2, "staked": 10}, {"level": 3, "staked": 5}]})",
                               R"({"levels": [{"level": "two"}]})", "{"}) {
        SCOPED_TRACE(broken);
        std::ofstream(file) << broken;
        EXPECT_FALSE(LoadOrWriteLevels(file));
    }
}

}  // namespace
