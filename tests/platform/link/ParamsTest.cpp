#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/link/Params.h"

using linklib::Bytes;
using linklib::Params;
using linklib::Value;

namespace {

// Lines logged while the object lives.
struct LogCapture {
    std::vector<std::string> lines;
    int id;
    LogCapture()
        : id(engine::log::AddSink(
              [this](engine::log::Level, std::string_view l) { lines.emplace_back(l); })) {}
    ~LogCapture() { engine::log::RemoveSink(id); }
};

struct RangeCase {
    Value value;
    bool fitsByte, fitsShort, fitsInt, fitsLong;
};

}  // namespace

TEST(ParamsRange, IntegersFitOnlyTheTypesThatHoldThem) {
    const std::vector<RangeCase> cases = {
        {Value(0), true, true, true, true},
        {Value(255), true, true, true, true},
        {Value(256), false, true, true, true},
        {Value(-1), false, true, true, true},
        {Value(32767), false, true, true, true},
        {Value(32768), false, false, true, true},
        {Value(-32769), false, false, true, true},
        {Value(int64_t{2147483647}), false, false, true, true},
        {Value(int64_t{2147483648}), false, false, false, true},
        {Value(std::numeric_limits<int64_t>::min()), false, false, false, true},
        {Value(std::numeric_limits<uint64_t>::max()), false, false, false, false},
        {Value(true), false, false, false, false},
        {Value(1.0), false, false, false, false},
        {Value("7"), false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.Describe());
        Params p{{3, c.value}};
        EXPECT_EQ(p.TryGet<uint8_t>(3).has_value(), c.fitsByte);
        EXPECT_EQ(p.TryGet<int16_t>(3).has_value(), c.fitsShort);
        EXPECT_EQ(p.TryGetInt(3).has_value(), c.fitsInt);
        EXPECT_EQ(p.TryGetLong(3).has_value(), c.fitsLong);
    }
}

TEST(ParamsRange, UnsignedAboveInt64OnlyFitsUint64) {
    Params p{{1, Value(std::numeric_limits<uint64_t>::max())}};
    EXPECT_EQ(p.TryGet<uint64_t>(1), std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(p.TryGetLong(1));
    // The same number read as signed and unsigned from a small value agrees.
    Params q{{1, Value(uint32_t{7})}};
    EXPECT_EQ(q.GetLong(1), 7);
    EXPECT_EQ(Value(uint32_t{7}), Value(7));
}

TEST(ParamsAccess, ReadsEachKindItHolds) {
    const Params p{{1, true},
                   {2, 1.5f},
                   {3, 2.25},
                   {4, "xin chao"},
                   {5, Bytes{1, 2, 3}},
                   {6, std::vector<int32_t>{1, -2, 3}},
                   {7, std::vector<int64_t>{int64_t{1} << 40}},
                   {8, std::vector<std::string>{"a", "b"}},
                   {9, int64_t{9000000000}}};
    EXPECT_TRUE(p.GetBool(1));
    EXPECT_FLOAT_EQ(p.GetFloat(2), 1.5f);
    EXPECT_DOUBLE_EQ(p.GetDouble(2), 1.5);
    EXPECT_DOUBLE_EQ(p.GetDouble(3), 2.25);
    EXPECT_EQ(p.GetString(4), "xin chao");
    EXPECT_EQ(p.GetBytes(5), (Bytes{1, 2, 3}));
    EXPECT_EQ(p.GetArray<int32_t>(6), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(p.GetArray<int64_t>(7), (std::vector<int64_t>{int64_t{1} << 40}));
    EXPECT_EQ(p.GetArray<std::string>(8), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p.GetLong(9), 9000000000);
}

TEST(ParamsAccess, ArrayWithOneElementOutOfRangeIsAMiss) {
    const Params p{{6, std::vector<int64_t>{1, int64_t{1} << 40}}};
    EXPECT_FALSE(p.TryGet<std::vector<int32_t>>(6));
    EXPECT_TRUE(p.GetArray<int32_t>(6).empty());
    EXPECT_EQ(p.GetArray<int64_t>(6).size(), 2u);
}

// The same numbers read the same through every accessor, kept compact (as decoded) or value by value.
TEST(ParamsAccess, ArraysOfNumbersReadTheSameInEitherForm) {
    const std::vector<std::pair<const char*, Value>> forms = {
        {"compact", Value(std::vector<int64_t>{7, -300, 40000})},
        {"value by value", Value(linklib::ValueArray{Value(7), Value(-300), Value(40000)})},
    };
    for (const auto& [name, array] : forms) {
        SCOPED_TRACE(name);
        LogCapture log;
        const Params p{{1, array}, {2, linklib::ValueArray{array, Value(std::vector<int32_t>{1})}}, {3, 7}};
        EXPECT_EQ(p.GetArray<int32_t>(1), (std::vector<int32_t>{7, -300, 40000}));
        EXPECT_EQ(p.GetArray<int64_t>(1), (std::vector<int64_t>{7, -300, 40000}));
        EXPECT_EQ(p.TryGet<std::vector<double>>(1), std::nullopt);
        EXPECT_EQ(p.TryGet<std::vector<int16_t>>(1), std::nullopt);   // 40000 does not fit
        EXPECT_EQ(p.TryGet<std::vector<uint32_t>>(1), std::nullopt);  // nor does -300
        EXPECT_EQ(p.GetArray<std::vector<int32_t>>(2),
                  (std::vector<std::vector<int32_t>>{{7, -300, 40000}, {1}}));
        EXPECT_EQ(p.TryGet<std::vector<int32_t>>(3), std::nullopt);  // a number is no array of one
        EXPECT_EQ(p.ToString(), "{1:[7, -300, 40000], 2:[[7, -300, 40000], [1]], 3:7}");
        EXPECT_TRUE(log.lines.empty());
        EXPECT_TRUE(p.GetArray<std::string>(1).empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("wanted string array, found array of 3"), std::string::npos)
            << log.lines[0];
    }
}

TEST(ParamsAccess, DoubleBeyondFloatRangeIsAMissNotUndefined) {
    const Params p{{1, 1e300}};
    EXPECT_FALSE(p.TryGet<float>(1));
    EXPECT_DOUBLE_EQ(p.GetDouble(1), 1e300);
}

TEST(ParamsAccess, MissLogsKeyWantedTypeAndWhatWasThereThenGivesDefault) {
    LogCapture log;
    const Params p{{4, "abc"}};
    EXPECT_EQ(p.GetInt(4, -7), -7);
    EXPECT_EQ(p.GetLong(9, 42), 42);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("parameter 4"), std::string::npos);
    EXPECT_NE(log.lines[0].find("int32"), std::string::npos);
    EXPECT_NE(log.lines[0].find("string"), std::string::npos);
    EXPECT_NE(log.lines[1].find("parameter 9"), std::string::npos);
    EXPECT_NE(log.lines[1].find("nothing"), std::string::npos);
    // The contents of a string are not logged: it may be a token.
    EXPECT_EQ(log.lines[0].find("abc"), std::string::npos);
}

TEST(ParamsAccess, TryFormsDoNotLog) {
    LogCapture log;
    const Params p{{4, "abc"}};
    EXPECT_FALSE(p.TryGetInt(4));
    EXPECT_FALSE(p.TryGetInt(5));
    EXPECT_TRUE(log.lines.empty());
}

TEST(ParamsTable, SetReplacesAndKeepsKeysOrdered) {
    Params p;
    p.Set(9, 1);
    p.Set(0, 2);
    p.Set(200, 3);
    p.Set(9, "again");
    ASSERT_EQ(p.Size(), 3u);
    EXPECT_EQ(p.Entries()[0].first, 0);
    EXPECT_EQ(p.Entries()[1].first, 9);
    EXPECT_EQ(p.Entries()[2].first, 200);
    EXPECT_EQ(p.GetString(9), "again");
    EXPECT_TRUE(p.Erase(9));
    EXPECT_FALSE(p.Has(9));
    EXPECT_EQ(p.ToString(), "{0:2, 200:3}");
}
