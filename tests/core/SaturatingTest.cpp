// Sums, differences, products and negations of server amounts stop at the ends of their type.
#include "core/format/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace core {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
// kMin is -kMax - 1, so it has no positive counterpart. Many of the edge rows below rest on this
// difference of one.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();

// One row: two operands and the result, which is the exact value when it fits and the nearer end
// when it does not.
struct Case {
    int64_t a;
    int64_t b;
    int64_t expected;
};

// Operands of opposite sign cannot overflow, so kMax + kMin is exactly -1. kMax - 1 plus 1 reaches
// the end without passing it.
TEST(Saturating, SumsStopAtEitherEnd) {
    const Case cases[] = {
        {2, 3, 5},          {-2, 3, 1},       {kMax, 1, kMax},     {kMax, kMax, kMax},   {kMin, -1, kMin},
        {kMin, kMin, kMin}, {kMax, kMin, -1}, {kMax - 1, 1, kMax}, {kMin + 1, -1, kMin}, {0, kMin, kMin}};
    for (const auto& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

// 0 - kMin would be kMax + 1 and stops at kMax, while -1 - kMin is exactly kMax. Rewriting a - b
// as a + (-b) would fail on these rows, because -kMin does not exist.
TEST(Saturating, DifferencesStopAtEitherEnd) {
    const Case cases[] = {{5, 3, 2},        {kMin, 1, kMin},    {kMin, kMax, kMin},
                          {kMax, -1, kMax}, {kMax, kMin, kMax}, {0, kMin, kMax},
                          {-1, kMin, kMax}, {kMin, kMin, 0},    {kMin + 1, 1, kMin}};
    for (const auto& c : cases) EXPECT_EQ(SaturatingSub(c.a, c.b), c.expected) << c.a << " - " << c.b;
}

// When a product overflows, the signs of the operands choose the end: kMin * kMin goes to kMax,
// kMax * -2 to kMin. kMax / 10 * 10 still fits, and one more in the first factor passes the end.
TEST(Saturating, ProductsTakeTheEndOfTheirSign) {
    const Case cases[] = {{6, 7, 42},
                          {-6, 7, -42},
                          {kMax, 2, kMax},
                          {kMax, -2, kMin},
                          {kMin, 10, kMin},
                          {kMin, -1, kMax},
                          {-1, kMin, kMax},
                          {kMin, kMin, kMax},
                          {kMin, 0, 0},
                          {kMax / 10, 10, kMax / 10 * 10},
                          {kMax / 10 + 1, 10, kMax},
                          {-(kMax / 10) - 1, 10, kMin}};
    for (const auto& c : cases) EXPECT_EQ(SaturatingMul(c.a, c.b), c.expected) << c.a << " * " << c.b;
}

TEST(Saturating, NegationAndMagnitudeOfTheLowestEndGiveTheHighest) {
    EXPECT_EQ(SaturatingNeg(kMin), kMax);
    // The highest value negates exactly, to kMin + 1. Only the lowest one has to be clamped.
    EXPECT_EQ(SaturatingNeg(kMax), kMin + 1);
    EXPECT_EQ(SaturatingNeg(int64_t{-5}), 5);
    EXPECT_EQ(SaturatingAbs(kMin32), kMax32);
    EXPECT_EQ(SaturatingAbs(-7), 7);
    EXPECT_EQ(SaturatingAbs(7), 7);
}

// With two 32-bit operands the result is clamped to 32 bits: kMin32 - 1 stays kMin32 and does not
// become -2147483649.
TEST(Saturating, ThirtyTwoBitCountsStopAtTheirOwnEnds) {
    EXPECT_EQ(SaturatingSub(kMin32, 1), kMin32);
    EXPECT_EQ(SaturatingAdd(kMax32, 1), kMax32);
    EXPECT_EQ(SaturatingMul(kMin32, 2), kMin32);
    EXPECT_EQ(SaturatingSub(3, 1), 2);
}

// The wider operand decides the type that limits the result. kMax32 + 1 is therefore the plain
// 2147483648 here, while two 32-bit operands above stop at kMax32.
TEST(Saturating, AThirtyTwoBitOperandWithASixtyFourBitOneWorksInSixtyFourBits) {
    EXPECT_EQ(SaturatingMul(10, int64_t{1'000'000'000'000}), 10'000'000'000'000);
    EXPECT_EQ(SaturatingMul(kMin32, kMax), kMin);
    EXPECT_EQ(SaturatingAdd(kMax32, int64_t{1}), int64_t{kMax32} + 1);
}

}  // namespace
}  // namespace core
