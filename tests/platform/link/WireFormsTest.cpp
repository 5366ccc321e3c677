/*
 * Feeds MessagePack bytes to DecodeBody and checks the value, the refusal or the bytes that come
 * back. Several tests wrap the value under test in a small event body with EventWith, decode it
 * and look it up under key 1. Others build a Message and go through EncodeBody first, or encode a
 * decoded message again and compare it with the bytes sent in. The cases share no state: each
 * decodes into a fresh Message, and SCOPED_TRACE names the one that failed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/link/Wire.h"

using linklib::Bytes;
using linklib::Params;
using linklib::Value;
using linklib::ValueArray;
using linklib::ValueMap;
using namespace linklib::wire;

namespace {

// Joins the parts in order, so a case can set a literal head beside a long run from Filled; an
// empty part adds nothing.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Filled(size_t n, uint8_t b) {
    // Parentheses pick the constructor taking a count and a byte. Braces would read n and b as two
    // elements, the way Bytes{9, 8} does in the tables.
    return Bytes(n, b);
}

// [7, 1, {1: value}]: an event whose one parameter is the value under test.
Bytes EventWith(const Bytes& value) {
    // 0x93 opens an array of three and 0x81 a map of one pair. These five bytes put the value at
    // offset 5, and the refusal cases that name a byte position count on it.
    return Cat({{0x93, 0x07, 0x01, 0x81, 0x01}, value});
}

bool Decode(const Bytes& body, Message& m, std::string& why) {
    return DecodeBody(body.data(), body.size(), m, why);
}

}  // namespace

// Each MessagePack form another sender may choose, including wider ones than a value needs.
TEST(WireForms, EveryFormDecodesToItsValue) {
    struct Case {
        const char* name;
        Bytes bytes;
        Value expected;
    };
    // Multi-byte numbers and lengths are big-endian: 0x01 0x2c is 256 + 44 = 300. A wide form has
    // to give the same Value as a narrow one, so 5 sent as uint64 equals Value(5). A number needs
    // the unsigned type from 2^63 up, since int64 ends at 2^63 - 1.
    const std::vector<Case> cases = {
        {"nil", {0xc0}, Value()},
        {"false", {0xc2}, Value(false)},
        {"true", {0xc3}, Value(true)},
        {"positive fixint 0", {0x00}, Value(0)},
        {"positive fixint 127", {0x7f}, Value(127)},
        {"negative fixint -1", {0xff}, Value(-1)},
        {"negative fixint -32", {0xe0}, Value(-32)},
        {"uint8 255", {0xcc, 0xff}, Value(255)},
        {"uint16 65535", {0xcd, 0xff, 0xff}, Value(65535)},
        {"uint32 2^32-1", {0xce, 0xff, 0xff, 0xff, 0xff}, Value(int64_t{4294967295})},
        {"uint64 2^63 stays unsigned", {0xcf, 0x80, 0, 0, 0, 0, 0, 0, 0}, Value(uint64_t{1} << 63)},
        {"uint64 max",
         {0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
         Value(std::numeric_limits<uint64_t>::max())},
        {"uint64 holding 5 is signed 5", {0xcf, 0, 0, 0, 0, 0, 0, 0, 5}, Value(5)},
        {"int8 -128", {0xd0, 0x80}, Value(-128)},
        {"int8 holding 5", {0xd0, 0x05}, Value(5)},
        {"int16 -32768", {0xd1, 0x80, 0x00}, Value(-32768)},
        {"int32 min", {0xd2, 0x80, 0, 0, 0}, Value(std::numeric_limits<int32_t>::min())},
        {"int64 min", {0xd3, 0x80, 0, 0, 0, 0, 0, 0, 0}, Value(std::numeric_limits<int64_t>::min())},
        {"int64 -1", {0xd3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, Value(-1)},
        {"float32 1.5", {0xca, 0x3f, 0xc0, 0x00, 0x00}, Value(1.5f)},
        {"float64 -2.25", {0xcb, 0xc0, 0x02, 0x00, 0, 0, 0, 0, 0}, Value(-2.25)},
        {"fixstr empty", {0xa0}, Value("")},
        {"fixstr 31", Cat({{0xbf}, Filled(31, 'a')}), Value(std::string(31, 'a'))},
        {"str8 40", Cat({{0xd9, 40}, Filled(40, 'b')}), Value(std::string(40, 'b'))},
        {"str16 300", Cat({{0xda, 0x01, 0x2c}, Filled(300, 'c')}), Value(std::string(300, 'c'))},
        {"str32 3", {0xdb, 0, 0, 0, 3, 'x', 'y', 'z'}, Value("xyz")},
        {"bin8 empty", {0xc4, 0}, Value(Bytes{})},
        {"bin16 2", {0xc5, 0, 2, 9, 8}, Value(Bytes{9, 8})},
        {"bin32 300", Cat({{0xc6, 0, 0, 0x01, 0x2c}, Filled(300, 7)}), Value(Filled(300, 7))},
        {"fixarray", {0x92, 0x01, 0xa1, 'x'}, Value(ValueArray{Value(1), Value("x")})},
        {"array16", {0xdc, 0, 2, 0xc3, 0xc0}, Value(ValueArray{Value(true), Value()})},
        {"array32 empty", {0xdd, 0, 0, 0, 0}, Value(ValueArray{})},
        {"fixmap with string and integer keys",
         {0x82, 0xa1, 'k', 0x01, 0xcd, 0x01, 0x00, 0xc2},
         Value(ValueMap{{Value("k"), Value(1)}, {Value(256), Value(false)}})},
        {"map16", {0xde, 0, 1, 0x05, 0x90}, Value(ValueMap{{Value(5), Value(ValueArray{})}})},
        {"map32 with an unsigned key",
         {0xdf, 0, 0, 0, 1, 0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01},
         Value(ValueMap{{Value(std::numeric_limits<uint64_t>::max()), Value(1)}})},
        {"nested",
         {0x91, 0x81, 0xa1, 'a', 0x91, 0xff},
         Value(ValueArray{Value(ValueMap{{Value("a"), Value(ValueArray{Value(-1)})}})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message m;
        std::string why;
        // ASSERT leaves the whole test on a refusal, because the lookup below means nothing on a
        // message that failed to decode.
        ASSERT_TRUE(Decode(EventWith(c.bytes), m, why)) << why;
        const Value* got = m.params.Find(1);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(*got, c.expected) << got->Describe();
    }
}

TEST(WireForms, ParamsKeysInAnyIntegerFormUpTo255) {
    struct Case {
        const char* name;
        Bytes key;
        bool accepted;
        uint8_t expected;
    };
    // The range check goes by the number and not by its width: 0x00 0xc8 in a uint16 is 200 and
    // passes, while 0x01 0x00 is 256 and is refused. A key that isn't an integer gets the same
    // 0-255 reason as one out of range.
    const std::vector<Case> cases = {
        {"fixint", {0x07}, true, 7},
        {"uint8 255", {0xcc, 0xff}, true, 255},
        {"uint16 200", {0xcd, 0x00, 0xc8}, true, 200},
        {"int64 3", {0xd3, 0, 0, 0, 0, 0, 0, 0, 3}, true, 3},
        {"uint16 256", {0xcd, 0x01, 0x00}, false, 0},
        {"negative", {0xff}, false, 0},
        {"nil", {0xc0}, false, 0},
        {"float", {0xca, 0x3f, 0xc0, 0x00, 0x00}, false, 0},
        {"array", {0x91, 0x01}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message m;
        std::string why;
        const bool ok = Decode(Cat({{0x93, 0x07, 0x01, 0x81}, c.key, {0xc3}}), m, why);
        ASSERT_EQ(ok, c.accepted) << why;
        if (ok)
            EXPECT_EQ(m.params, (Params{{c.expected, true}}));
        else
            EXPECT_NE(why.find("0-255"), std::string::npos) << why;
    }
}

TEST(WireForms, ExtensionsAndTheUnusedByteAreRefused) {
    struct Case {
        const char* name;
        Bytes value;
        const char* reason;
    };
    // A fixext head is followed by a type byte and its data; ext8 to ext32 put a length before the
    // type. An extension missing some of its bytes must be reported as cut short and not as an
    // extension, as fixext16 with 15 data bytes shows. Positions count from the start of the body,
    // so a value's first byte is 5 and a key after its 0x81 is 6.
    const std::vector<Case> cases = {
        {"fixext1", {0xd4, 0x01, 0x00}, "extension"},
        {"fixext2", {0xd5, 0x01, 0, 0}, "extension"},
        {"fixext4", Cat({{0xd6, 0x01}, Filled(4, 0)}), "extension"},
        {"fixext8", Cat({{0xd7, 0x01}, Filled(8, 0)}), "extension"},
        {"fixext16", Cat({{0xd8, 0x01}, Filled(16, 0)}), "extension"},
        {"ext8", {0xc7, 0x01, 0x05, 0x00}, "extension"},
        {"ext16", {0xc8, 0x00, 0x01, 0x05, 0x00}, "extension"},
        {"ext32", {0xc9, 0, 0, 0, 0x01, 0x05, 0x00}, "extension"},
        {"fixext16 cut short", Cat({{0xd8, 0x01}, Filled(15, 0)}), "cut short"},
        {"ext32 claiming 4 GiB", {0xc9, 0xff, 0xff, 0xff, 0xff, 0x05}, "cut short"},
        {"the byte MessagePack never uses", {0xc1}, "bad byte at 5"},
        {"the unused byte as a map key", {0x81, 0xc1, 0x01}, "bad byte at 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message m;
        std::string why;
        EXPECT_FALSE(Decode(EventWith(c.value), m, why));
        // A refusal for some other cause would pass the check above; the text ties it to the
        // expected one.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

// A length or count checked against the wrong end would read past the body: every cut of a body that
// uses each form must be refused as cut short, whatever the cut.
TEST(WireForms, EveryCutOfABodyIsRefusedAsCutShort) {
    Message event;
    event.kind = Kind::Event;
    event.code = 200;
    // The sizes pick the forms: -70000 is below int16 and needs int32, 40 characters need str8,
    // 300 need str16, 300 bytes need bin16 and 20 elements need array16. Key 200 is past the
    // fixint range, so even a key spans two bytes and can be cut in the middle.
    event.params = Params{{0, -70000},
                          {1, std::string(40, 's')},
                          {2, std::string(300, 't')},
                          {3, Bytes(300, 1)},
                          {4, ValueArray(20, Value(int64_t{1} << 40))},
                          {5, ValueMap{{Value("k"), Value(1.25)}, {Value(9), Value(0.5f)}}},
                          {6, std::numeric_limits<uint64_t>::max()},
                          {200, true}};
    Bytes body;
    EncodeBody(event, body);
    Message whole;
    std::string why;
    // The uncut body must decode first; otherwise the refusals in the loop could come from the
    // body and not from the cut.
    ASSERT_TRUE(Decode(body, whole, why)) << why;
    EXPECT_EQ(whole, event);
    // Cut 0 is the empty body, and the last cut drops just the final byte. The full length is left
    // out because it decodes.
    for (size_t cut = 0; cut < body.size(); ++cut) {
        SCOPED_TRACE(cut);
        // Each cut gets its own buffer. Passing the whole body with a smaller size would leave
        // real bytes behind the end, and a memory checker would not notice a read past it.
        const Bytes part(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut));
        Message m;
        EXPECT_FALSE(Decode(part, m, why));
        EXPECT_NE(why.find("cut short"), std::string::npos) << why;
    }
}

// The encoder picks the shortest form; what it writes at each boundary must read back as the same value.
TEST(WireForms, BoundaryValuesRoundTrip) {
    // Many values stand in pairs on either side of a change of form: 127 is one byte and 128 needs
    // uint8, -32 is one byte and -33 needs int8, 31 characters fit fixstr and 32 need str8, 15
    // elements fit fixarray and 16 need array16. The 65536-element array needs array32 and, at
    // nine bytes a number, takes 589824 bytes plus heads.
    const std::vector<Value> values = {
        Value(127), Value(128), Value(255), Value(256), Value(65535), Value(65536),
        Value(int64_t{4294967295}), Value(int64_t{4294967296}), Value(std::numeric_limits<int64_t>::max()),
        Value(uint64_t{1} << 63), Value(-32), Value(-33), Value(-128), Value(-129), Value(-32768),
        Value(-32769), Value(int64_t{-2147483648LL}), Value(int64_t{-2147483649LL}),
        Value(std::numeric_limits<int64_t>::min()), Value(std::string(31, 'a')), Value(std::string(32, 'a')),
        Value(std::string(255, 'a')), Value(std::string(256, 'a')), Value(std::string(65535, 'a')),
        Value(std::string(65536, 'a')), Value(Bytes(255, 1)), Value(Bytes(256, 1)), Value(Bytes(65536, 1)),
        Value(ValueArray(15, Value(1))), Value(ValueArray(16, Value(1))),
        // Nils would cost more than a frame may (40 bytes a byte).
        Value(ValueArray(65536, Value(int64_t{1} << 40)))};
    for (const Value& v : values) {
        SCOPED_TRACE(v.Describe());
        Message event;
        event.kind = Kind::Event;
        event.params = Params{{1, v}};
        Bytes body;
        EncodeBody(event, body);
        Message back;
        std::string why;
        ASSERT_TRUE(Decode(body, back, why)) << why;
        EXPECT_EQ(back, event);
    }
}

// Strings on either side of the length kept inside a value come back as their bytes and go out in the
// form they came in: fixstr up to 31 bytes, str8 from 32.
TEST(WireForms, StringsAroundTheInlineLengthKeepTheirBytes) {
    for (size_t n : {0, 15, 16, 31, 32, 33, 255}) {
        SCOPED_TRACE(n);
        Bytes chars(n);
        // Every third byte is zero, starting with the first: 0, 'B', 'C', 0, 'E'. Code that took
        // the string as zero-terminated would lose all of it.
        for (size_t i = 0; i < n; ++i) chars[i] = static_cast<uint8_t>(i % 3 == 0 ? 0 : 'A' + i % 26);
        // A fixstr head holds the length in its low five bits: 31 gives 0xbf. For 32 the or would
        // give 0xa0 again, the head of an empty string, so longer strings put the length in a byte
        // after 0xd9.
        const Bytes head =
            n < 32 ? Bytes{static_cast<uint8_t>(0xa0 | n)} : Bytes{0xd9, static_cast<uint8_t>(n)};
        const Bytes body = EventWith(Cat({head, chars}));
        Message m;
        std::string why;
        ASSERT_TRUE(Decode(body, m, why)) << why;
        EXPECT_EQ(m.params.GetString(1), std::string(chars.begin(), chars.end()));
        Bytes again;
        EncodeBody(m, again);
        // The bytes can match because EventWith writes its kind, code and key as fixints, the form
        // the encoder picks too.
        EXPECT_EQ(again, body);
    }
}

// An array of integers only is kept compact, signed or (with a number above int64's range and none below
// zero) unsigned; any other element makes it an array of values. Whatever the form, the array holds the
// numbers it was sent and encodes to the bytes it came in (each number in its shortest form).
TEST(WireForms, ArraysOfIntegersKeepTheirNumbersAndTheirBytes) {
    // Signed is an array IfIntArray answers for, Unsigned one IfUIntArray answers for, and Values
    // one where both give null.
    enum class Form { Signed, Unsigned, Values };
    struct Case {
        const char* name;
        Bytes array;
        Value expected;
        Form form;
    };
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    // Each number is in its shortest form, since the body must come back byte for byte. An empty
    // array counts as Signed. A negative number and one above int64's range fit no single 64-bit
    // type, so -1 with 2^64 - 1 falls back to Values, and both orders are tried. Elements read
    // before such a switch must survive it, as 1, 300 and -1 do before "hi".
    const std::vector<Case> cases = {
        {"empty", {0x90}, Value(ValueArray{}), Form::Signed},
        {"positive fixints",
         {0x93, 0x00, 0x21, 0x7f},
         Value(ValueArray{Value(0), Value(33), Value(127)}),
         Form::Signed},
        {"negative fixints",
         {0x93, 0xff, 0xe0, 0x05},
         Value(ValueArray{Value(-1), Value(-32), Value(5)}),
         Form::Signed},
        {"every width at its edge",
         Cat({{0x9c, 0xcc, 0x80, 0xcc, 0xff, 0xcd, 0x01, 0x00, 0xce, 0x00, 0x01, 0x00, 0x00},
              {0xcf, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00},
              {0xcf, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
              {0xd0, 0xdf, 0xd1, 0xff, 0x7f, 0xd2, 0xff, 0xff, 0x7f, 0xff},
              {0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff},
              {0xd3, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
              {0xe0}}),
         Value(ValueArray{Value(128), Value(255), Value(256), Value(65536), Value(int64_t{4294967296}),
                          Value(std::numeric_limits<int64_t>::max()), Value(-33), Value(-129), Value(-32769),
                          Value(int64_t{-2147483649LL}), Value(std::numeric_limits<int64_t>::min()),
                          Value(-32)}),
         Form::Signed},
        {"a uint64 above int64's range",
         Cat({{0x93, 0x01},
              {0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
              {0xcf, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}),
         Value(ValueArray{Value(1), Value(max), Value(uint64_t{1} << 63)}), Form::Unsigned},
        {"below zero, then above int64's range",
         Cat({{0x92, 0xff}, {0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}}),
         Value(ValueArray{Value(-1), Value(max)}), Form::Values},
        {"above int64's range, then below zero",
         Cat({{0x93, 0x02}, {0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, {0xd0, 0x80}}),
         Value(ValueArray{Value(2), Value(max), Value(-128)}), Form::Values},
        {"numbers, then a string",
         {0x94, 0x01, 0xcd, 0x01, 0x2c, 0xff, 0xa2, 'h', 'i'},
         Value(ValueArray{Value(1), Value(300), Value(-1), Value("hi")}),
         Form::Values},
        {"numbers, then a string, then numbers",
         {0x93, 0x07, 0xa1, 'x', 0x08},
         Value(ValueArray{Value(7), Value("x"), Value(8)}),
         Form::Values},
        {"a string first", {0x92, 0xa1, 'x', 0x01}, Value(ValueArray{Value("x"), Value(1)}), Form::Values},
        {"numbers, then nil", {0x92, 0x01, 0xc0}, Value(ValueArray{Value(1), Value()}), Form::Values},
        {"numbers, then a float",
         {0x92, 0x01, 0xca, 0x3f, 0xc0, 0x00, 0x00},
         Value(ValueArray{Value(1), Value(1.5f)}),
         Form::Values},
        {"numbers, then bool", {0x92, 0x00, 0xc3}, Value(ValueArray{Value(0), Value(true)}), Form::Values},
        {"arrays of numbers",
         {0x92, 0x92, 0x01, 0x02, 0x91, 0xd0, 0x9c},
         Value(ValueArray{Value(ValueArray{Value(1), Value(2)}), Value(ValueArray{Value(-100)})}),
         Form::Values},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes body = EventWith(c.array);
        Message m;
        std::string why;
        ASSERT_TRUE(Decode(body, m, why)) << why;
        const Value* got = m.params.Find(1);
        ASSERT_NE(got, nullptr);
        // The expected value is built from a ValueArray, so equality has to go by the elements,
        // whatever form got reports.
        EXPECT_EQ(*got, c.expected) << m.params.ToString();
        EXPECT_EQ(got->IfIntArray() != nullptr, c.form == Form::Signed);
        EXPECT_EQ(got->IfUIntArray() != nullptr, c.form == Form::Unsigned);
        // Type and size must not depend on the form, so a caller can ask for them without knowing
        // it.
        EXPECT_EQ(got->Type(), linklib::ValueType::Array);
        EXPECT_EQ(got->ArraySize(), c.expected.IfArray()->size());
        Bytes again;
        EncodeBody(m, again);
        EXPECT_EQ(again, body);
    }
}
