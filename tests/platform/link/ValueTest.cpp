/*
 * Checks linklib's Value, a union of nil, numbers, strings, bytes, arrays and maps, for ownership,
 * equality and access to its contents. One set of samples goes through each way of copying, moving
 * and replacing a value, and tables of cases cover string lengths and equality. The last tests
 * concern integer arrays kept in compact form: they must behave like arrays of separate values,
 * build that generic form once on request even with several readers, and give up the compact form
 * when changed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <thread>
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
    // The strings of 5, 32, 33 and 100 bytes fall on both sides of the limit for keeping text in
    // the value itself. Samples must all differ from one another, and none may be NaN, since the
    // pair test expects a sample to equal itself and no other.
    const std::string longText(100, 'x');
    return {Value(),
            Value(true),
            Value(-5),
            Value(std::numeric_limits<uint64_t>::max()),
            Value(1.5f),
            Value(-2.25),
            Value("short"),
            Value(std::string(32, 't')),
            Value(std::string(33, 't')),
            Value(longText),
            Value(Bytes(70, 3)),
            Value(ValueArray{Value(1), Value(longText), Value(ValueArray{Value("in")})}),
            Value(ValueMap{{Value("k"), Value(longText)}, {Value(2), Value(ValueMap{})}}),
            Value(std::vector<int64_t>{7, -8, 9}),
            Value(std::vector<uint64_t>{1, std::numeric_limits<uint64_t>::max()})};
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
        // From here on copied has been moved from and is not read again.
        Value moved(std::move(copied));
        EXPECT_EQ(moved, from);
        for (size_t j = 0; j < samples.size(); ++j) {
            SCOPED_TRACE(samples[j].Describe());
            // Starts out holding kind j, so the assignment has to release that content before
            // taking on kind i. With 15 samples this covers 225 pairs, equal kinds included.
            Value target = samples[j];
            target = from;
            EXPECT_EQ(target, from);
            Value source = from;
            Value other = samples[j];
            other = std::move(source);
            EXPECT_EQ(other, from);
            // Equality must hold on the diagonal only, which also catches a comparison that
            // answers true too readily.
            EXPECT_EQ(i == j, samples[j] == from);
        }
    }
}

TEST(ValueUnion, SelfAssignmentKeepsTheValue) {
    for (Value v : OneOfEach()) {
        const Value before = v;
        // Assigning through a reference keeps compilers from warning about a plain
        // self-assignment.
        Value& alias = v;
        v = alias;
        EXPECT_EQ(v, before);
        // Moving a value onto itself must leave it whole. An assignment that released the old
        // content first would destroy what it is about to take.
        v = std::move(alias);
        EXPECT_EQ(v, before);
    }
}

TEST(ValueUnion, ContentsCanBeMovedOutAndTheValueReused) {
    Value v(std::string(64, 'a'));
    std::string taken;
    ASSERT_TRUE(v.TakeString(taken));
    EXPECT_EQ(taken, std::string(64, 'a'));
    // The value changes from string to array and then to number, and after each change the
    // accessors of the former kind must find nothing: an empty optional for text, a null pointer
    // for an array.
    v = Value(ValueArray{Value(1), Value(2)});
    ASSERT_NE(v.IfArray(), nullptr);
    EXPECT_EQ(v.IfArray()->size(), 2u);
    EXPECT_EQ(v.IfString(), std::nullopt);
    v = Value(7);
    EXPECT_EQ(v.As<int32_t>(), 7);
    EXPECT_EQ(v.IfArray(), nullptr);
}

// A string up to 32 bytes is kept in the value itself, a longer one apart; either reads, copies, moves,
// compares and hands over its bytes alike, a zero byte or none included.
TEST(ValueText, StringsOfEveryLengthKeepTheirBytes) {
    // The lengths sit on both sides of 32, where storage changes, and of 16.
    for (size_t n : {0, 1, 15, 16, 31, 32, 33, 64, 300}) {
        std::string text(n, 'a');
        for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i % 26);
        // A zero byte in the middle, at index 16 of 32 for example, shows any step that treats the
        // text as a C string and stops there.
        if (n > 2) text[n / 2] = '\0';
        SCOPED_TRACE(n);
        const Value fromString(text);
        // Braces are needed: with parentheses this line would declare a function taking a
        // string_view named text.
        const Value fromView{std::string_view(text)};
        EXPECT_EQ(fromString.Type(), ValueType::String);
        ASSERT_NE(fromString.IfString(), std::nullopt);
        EXPECT_EQ(*fromString.IfString(), text);
        EXPECT_EQ(fromString.As<std::string>(), text);
        EXPECT_EQ(fromView, fromString);
        EXPECT_EQ(fromString.ArraySize(), 0u);

        Value copy = fromString;
        Value moved = std::move(copy);
        // Begins as a number, so the assignment must also change the kind.
        Value assigned(7);
        assigned = moved;
        EXPECT_EQ(*moved.IfString(), text);
        EXPECT_EQ(*assigned.IfString(), text);
        // One byte more than the original; at n = 32 the two sides are stored differently, 32
        // bytes inside the value and 33 apart.
        EXPECT_NE(assigned, Value(text + "!"));
        EXPECT_EQ(assigned.Describe(), "string of " + std::to_string(n) + " bytes");

        // Not empty beforehand, so the result shows that the text is replaced and not appended to.
        std::string taken = "before";
        ASSERT_TRUE(assigned.TakeString(taken));
        EXPECT_EQ(taken, text);
    }
    // A value of another kind must refuse and leave the caller's string as it was.
    std::string untouched = "kept";
    EXPECT_FALSE(Value(5).TakeString(untouched));
    EXPECT_EQ(untouched, "kept");
    EXPECT_EQ(Value("").IfString(), std::string_view());
    EXPECT_NE(Value(""), Value());
}

TEST(ValueUnion, EqualityComparesKindThenContents) {
    struct Case {
        const char* name;
        Value a;
        Value b;
        bool equal;
    };
    // Numbers of different kinds are unequal even when they denote the same number, but how an
    // array is stored must not matter. The largest uint64_t, 18446744073709551615, and -1 have the
    // same 64 bits, so that pair fails if a comparison looks at bits without the sign.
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
        {"compact and element by element", Value(std::vector<int32_t>{1, -2, 3}),
         Value(ValueArray{Value(1), Value(-2), Value(3)}), true},
        {"compact and element by element, one number off", Value(std::vector<int32_t>{1, -2, 3}),
         Value(ValueArray{Value(1), Value(-2), Value(4)}), false},
        {"compact and element by element, one longer", Value(std::vector<int32_t>{1, -2}),
         Value(ValueArray{Value(1), Value(-2), Value(3)}), false},
        {"compact and a float of the same number", Value(std::vector<int32_t>{1}),
         Value(ValueArray{Value(1.0)}), false},
        {"both empty", Value(std::vector<int64_t>{}), Value(ValueArray{}), true},
        {"signed and unsigned compact of the same numbers", Value(std::vector<int64_t>{0, 5}),
         Value(std::vector<uint64_t>{0, 5}), true},
        {"unsigned compact and element by element",
         Value(std::vector<uint64_t>{3, std::numeric_limits<uint64_t>::max()}),
         Value(ValueArray{Value(3), Value(std::numeric_limits<uint64_t>::max())}), true},
        {"unsigned compact and signed element by element",
         Value(std::vector<uint64_t>{std::numeric_limits<uint64_t>::max()}), Value(ValueArray{Value(-1)}),
         false},
        {"unsigned long long numbers above int64's range",
         Value(std::vector<unsigned long long>{std::numeric_limits<unsigned long long>::max()}),
         Value(ValueArray{Value(std::numeric_limits<uint64_t>::max())}), true},
        {"compact arrays differing", Value(std::vector<int64_t>{1, 2}), Value(std::vector<int64_t>{1, 3}),
         false},
        {"compact and a number", Value(std::vector<int64_t>{1}), Value(1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Checked the other way round too, because the compact array may stand on either side.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

// A compact array reads as the same array of values wherever code asks for one.
TEST(ValueCompactArray, ReadsAsAnArrayOfValues) {
    const Value v(std::vector<uint64_t>{5, std::numeric_limits<uint64_t>::max()});
    EXPECT_EQ(v.Type(), ValueType::Array);
    EXPECT_EQ(v.Describe(), "array of 2");
    const ValueArray* items = v.IfArray();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0].Type(), ValueType::Int);  // a small number reads as signed, as decoded alone
    EXPECT_EQ((*items)[0].As<int32_t>(), 5);
    EXPECT_EQ((*items)[1].Type(), ValueType::UInt);
    // The same pointer comes back, so a caller may hold on to it while the value is unchanged.
    EXPECT_EQ(v.IfArray(), items);  // made once, then kept
    std::vector<std::string> seen;
    v.ForEachItem([&seen](const Value& item) {
        seen.push_back(item.Describe());
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"integer 5", "integer 18446744073709551615"}));
    EXPECT_EQ(v.As<std::vector<uint64_t>>(),
              (std::vector<uint64_t>{5, std::numeric_limits<uint64_t>::max()}));
    // 18446744073709551615 does not fit int64_t, so the whole conversion yields nothing instead of
    // a wrapped or shortened array.
    EXPECT_FALSE(v.As<std::vector<int64_t>>());
    EXPECT_EQ(v.As<ValueArray>(), *items);
}

TEST(ValueCompactArray, ChangingItsElementsMakesItAGenericArray) {
    Value v(std::vector<int32_t>{1, 2, 3});
    ASSERT_NE(v.IfIntArray(), nullptr);
    // Access through a non-const value allows writing, and a write through the pointer cannot
    // notify v. The compact numbers must therefore be dropped, or comparing and copying would go
    // on using 1, 2, 3.
    ValueArray* items = v.IfArray();
    ASSERT_NE(items, nullptr);
    (*items)[1] = Value("two");
    EXPECT_EQ(v.IfIntArray(), nullptr);
    EXPECT_EQ(v, Value(ValueArray{Value(1), Value("two"), Value(3)}));
    // The copy must take the changed elements and not the numbers v was built from.
    const Value copy = v;
    EXPECT_EQ(copy, v);
}

// Several readers may ask a shared value for its elements at once; each gets the one copy (the sanitizer
// run shows a race on it).
TEST(ValueCompactArray, ReadersAtOnceShareOneGenericCopy) {
    for (int round = 0; round < 50; ++round) {
        // A new value each round, so its generic copy has not been made yet and the readers
        // compete to make it.
        const Value v(std::vector<int64_t>(64, round));
        // Each thread writes only its own slot, and the slots are read after the joins, so the
        // test adds no race of its own.
        struct Seen {
            const ValueArray* items = nullptr;
            int64_t sum = 0;
        };
        Seen seen[4];
        std::vector<std::thread> readers;
        for (Seen& s : seen) {
            readers.emplace_back([&v, &s] {
                s.items = v.IfArray();
                // An element that does not read as an integer adds -1000 and spoils the sum, which
                // is otherwise 64 times the round: 192 in round 3.
                for (const Value& item : *s.items) s.sum += item.As<int64_t>().value_or(-1000);
            });
        }
        for (auto& t : readers) t.join();
        for (const Seen& s : seen) {
            // One address for all four readers means that a single copy was made and shared.
            EXPECT_EQ(s.items, seen[0].items);
            EXPECT_EQ(s.sum, 64 * round);
        }
    }
}
