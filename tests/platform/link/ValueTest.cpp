#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/link/Value.h"

using linklib::Bytes;
using linklib::Value;
using linklib::ValueArray;
using linklib::ValueMap;
using linklib::ValueType;

namespace {

// One value of each kind, the owning ones large enough to live on the heap.
std::vector<Value> OneOfEach() {
    const std::string longText(100, 'x');
    return {Value(),
            Value(true),
            Value(-5),
            Value(std::numeric_limits<uint64_t>::max()),
            Value(1.5f),
            Value(-2.25),
            Value("short"),
            Value(longText),
            Value(Bytes(70, 3)),
            Value(ValueArray{Value(1), Value(longText), Value(ValueArray{Value("in")})}),
            Value(ValueMap{{Value("k"), Value(longText)}, {Value(2), Value(ValueMap{})}})};
}

}  // namespace

// Every pair of kinds, through each way a value is copied, moved or replaced; the sanitizer run shows a
// leak, double free or use after free that a wrong case of the union would cause.
TEST(ValueUnion, CopyMoveAndAssignBetweenEveryPairOfKinds) {
    const std::vector<Value> samples = OneOfEach();
    for (size_t i = 0; i < samples.size(); ++i) {
        const Value& from = samples[i];
        SCOPED_TRACE(from.Describe());
        Value copied(from);
        EXPECT_EQ(copied, from);
        EXPECT_EQ(copied.Type(), from.Type());
        Value moved(std::move(copied));
        EXPECT_EQ(moved, from);
        for (size_t j = 0; j < samples.size(); ++j) {
            SCOPED_TRACE(samples[j].Describe());
            Value target = samples[j];
            target = from;
            EXPECT_EQ(target, from);
            Value source = from;
            Value other = samples[j];
            other = std::move(source);
            EXPECT_EQ(other, from);
            EXPECT_EQ(i == j, samples[j] == from);
        }
    }
}

TEST(ValueUnion, SelfAssignmentKeepsTheValue) {
    for (Value v : OneOfEach()) {
        const Value before = v;
        Value& alias = v;
        v = alias;
        EXPECT_EQ(v, before);
        v = std::move(alias);
        EXPECT_EQ(v, before);
    }
}

TEST(ValueUnion, ContentsCanBeMovedOutAndTheValueReused) {
    Value v(std::string(64, 'a'));
    std::string taken = std::move(*v.IfString());
    EXPECT_EQ(taken, std::string(64, 'a'));
    v = Value(ValueArray{Value(1), Value(2)});
    ASSERT_NE(v.IfArray(), nullptr);
    EXPECT_EQ(v.IfArray()->size(), 2u);
    EXPECT_EQ(v.IfString(), nullptr);
    v = Value(7);
    EXPECT_EQ(v.As<int32_t>(), 7);
    EXPECT_EQ(v.IfArray(), nullptr);
}

TEST(ValueUnion, EqualityComparesKindThenContents) {
    struct Case {
        const char* name;
        Value a;
        Value b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"nil and nil", Value(), Value(nullptr), true},
        {"nil and false", Value(), Value(false), false},
        {"false and zero", Value(false), Value(0), false},
        {"zero and float zero", Value(0), Value(0.0), false},
        {"float32 and float64 of the same number", Value(1.5f), Value(1.5), false},
        {"negative and positive zero", Value(-0.0), Value(0.0), true},
        {"NaN and itself", Value(std::numeric_limits<double>::quiet_NaN()),
         Value(std::numeric_limits<double>::quiet_NaN()), false},
        {"string and the same bytes", Value("ab"), Value(Bytes{'a', 'b'}), false},
        {"arrays differing deep inside", Value(ValueArray{Value(ValueArray{Value(1)})}),
         Value(ValueArray{Value(ValueArray{Value(2)})}), false},
        {"maps in the same order", Value(ValueMap{{Value("a"), Value(1)}}),
         Value(ValueMap{{Value("a"), Value(1)}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}
