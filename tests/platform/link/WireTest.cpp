/*
 * Checks the wire layer from both ends: the exact bytes the encoder writes, the messages
 * DecodeBody reads back, and the frames FrameDecoder cuts out of a byte stream. Stream tests go
 * through FeedInPieces, which feeds chosen pieces and drains the decoder after each one. Body
 * tests call DecodeBody directly and so skip the length header, matching refusals against a part
 * of the reason. The last test covers the memory bound, where a body is refused for what it would
 * cost once decoded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/link/Wire.h"

using linklib::Bytes;
using linklib::Params;
using linklib::Value;
using namespace linklib::wire;

namespace {

Bytes Frame(const Message& m) {
    Bytes out;
    EncodeFrame(m, out);
    return out;
}

// Fields not set afterwards keep their defaults, and the expected bytes rely on them: a response's
// return code is 0 and it has no text.
Message Make(Kind kind) {
    Message m;
    m.kind = kind;
    return m;
}

// Every message a frame stream holds, decoded; "error" ends it.
struct Decoded {
    std::vector<Message> messages;
    std::string error;
};

// The cuts must rise and stay within the stream's size, since end - at is unsigned and would wrap.
// Cuts {3, 70000} feed bytes 0 to 2, then 3 to 69999, then the rest. Messages decoded before an
// error stay in the result.
Decoded FeedInPieces(const Bytes& stream, const std::vector<size_t>& cuts) {
    Decoded d;
    FrameDecoder decoder;
    size_t at = 0;
    std::vector<size_t> ends = cuts;
    // The stream's end is the last cut, so the tail gets fed and an empty list means one piece.
    ends.push_back(stream.size());
    for (size_t end : ends) {
        decoder.Feed(stream.data() + at, end - at);
        at = end;
        // One piece may finish several frames or none, so the decoder is asked until it needs more
        // bytes.
        for (;;) {
            const uint8_t* body = nullptr;
            size_t size = 0;
            auto r = decoder.Next(body, size, d.error);
            if (r == FrameDecoder::Result::NeedMore) break;
            if (r == FrameDecoder::Result::Error) return d;
            Message m;
            // Decoding at once, before the next Feed or Next, means the test doesn't need body to
            // outlive either call.
            if (!DecodeBody(body, size, m, d.error)) return d;
            d.messages.push_back(std::move(m));
        }
    }
    return d;
}

std::vector<Message> SampleMessages() {
    Message hello = Make(Kind::Hello);
    hello.number = 1;
    hello.text = "hall";
    Message response = Make(Kind::Response);
    response.code = 200;
    response.returnCode = -3;
    response.hasText = true;
    response.text = "ok";
    response.params = Params{{0, 2},
                             {1, "ten"},
                             {2, linklib::ValueArray{Value(1), Value("x"), Value()}},
                             {3, linklib::ValueMap{{Value("a"), Value(1.5)}, {Value(7), Value(false)}}}};
    Message event = Make(Kind::Event);
    event.code = 200;
    event.params = Params{{0, 9}, {4, Bytes{0, 255}}, {5, 2.5f}};
    Message pong = Make(Kind::Pong);
    pong.clientTime = 4000000000u;
    pong.serverTime = 12;
    Message bye = Make(Kind::Bye);
    bye.number = -1;
    Message keyReply = Make(Kind::KeyReply);
    keyReply.first.assign(32, 7);
    keyReply.second.assign(64, 9);
    return {hello, response, event, pong, bye, keyReply};
}

}  // namespace

// Bytes written out by hand pin the format itself. A round trip can't, because an encoder and a
// decoder with the same mistake would still agree.
TEST(WireBytes, HelloAndRequestAreEncodedExactly) {
    Message hello = Make(Kind::Hello);
    hello.number = 1;
    hello.text = "app";
    // The four header bytes count the body alone: array head, kind, number, string head and three
    // characters make 7.
    EXPECT_EQ(Frame(hello), (Bytes{0, 0, 0, 7, 0x93, 0x01, 0x01, 0xa3, 'a', 'p', 'p'}));

    Message request = Make(Kind::Request);
    request.code = 200;
    request.params = Params{{0, 999}};
    // [5, 200, {0: 999}] with 200 as uint8 and 999 as uint16.
    EXPECT_EQ(Frame(request), (Bytes{0, 0, 0, 9, 0x93, 0x05, 0xcc, 0xc8, 0x81, 0x00, 0xcd, 0x03, 0xe7}));

    Message response = Make(Kind::Response);
    response.code = 1;
    // A response without a debug message carries nil there.
    EXPECT_EQ(Frame(response), (Bytes{0, 0, 0, 6, 0x95, 0x06, 0x01, 0x00, 0xc0, 0x80}));
}

TEST(WireRoundTrip, EveryKindDecodesToWhatWasEncoded) {
    for (const Message& m : SampleMessages()) {
        SCOPED_TRACE(std::string(KindName(m.kind)));
        Bytes body;
        EncodeBody(m, body);
        Message back;
        std::string why;
        ASSERT_TRUE(DecodeBody(body.data(), body.size(), back, why)) << why;
        EXPECT_EQ(back, m);
    }
}

TEST(WireFrames, EverySplitAndSeveralFramesPerReadDecodeTheSame) {
    Bytes stream;
    for (const Message& m : SampleMessages()) EncodeFrame(m, stream);
    const Decoded whole = FeedInPieces(stream, {});
    ASSERT_EQ(whole.messages, SampleMessages()) << whole.error;
    // Each offset inside the stream is tried, so the cut falls in headers, in bodies and exactly
    // between frames.
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        const Decoded split = FeedInPieces(stream, {cut});
        ASSERT_EQ(split.messages, whole.messages) << "cut at " << cut << ": " << split.error;
    }
    std::vector<size_t> everyByte;
    // A cut at each offset feeds one byte at a time, which makes the decoder gather even the
    // length header over four calls.
    for (size_t i = 1; i < stream.size(); ++i) everyByte.push_back(i);
    EXPECT_EQ(FeedInPieces(stream, everyByte).messages, whole.messages);
}

TEST(WireFrames, LengthOutsideLimitsBreaksTheStreamForGood) {
    // Zero is too short, 0x00100001 is 1048577, one past 1 MiB, and the last is 2^32 - 1.
    for (const Bytes& header : {Bytes{0, 0, 0, 0}, Bytes{0, 0x10, 0, 1}, Bytes{0xff, 0xff, 0xff, 0xff}}) {
        FrameDecoder decoder;
        decoder.Feed(header.data(), header.size());
        const uint8_t* body = nullptr;
        size_t size = 0;
        std::string why;
        EXPECT_EQ(decoder.Next(body, size, why), FrameDecoder::Result::Error);
        EXPECT_NE(why.find("frame length"), std::string::npos);
        // A well-formed frame after the bad header must still give Error: without a usable length
        // there is no telling where the next frame starts.
        Bytes more = Frame(Make(Kind::Welcome));
        decoder.Feed(more.data(), more.size());
        EXPECT_EQ(decoder.Next(body, size, why), FrameDecoder::Result::Error);
    }
}

TEST(WireFrames, TheLargestFrameIsAccepted) {
    Message event = Make(Kind::Event);
    // Sixteen bytes are left for what surrounds the byte array. Array head, kind, code, map head
    // and key take 5 and the bin32 head 5, so the body ends 6 bytes short of the limit.
    event.params.Set(1, Bytes(kMaxFrameSize - 16, 1));
    Bytes frame = Frame(event);
    ASSERT_LE(frame.size() - kHeaderSize, kMaxFrameSize);
    const Decoded d = FeedInPieces(frame, {3, 70000});
    ASSERT_EQ(d.messages.size(), 1u) << d.error;
}

struct BadBody {
    const char* name;
    Bytes body;
    const char* reason;  // part of the logged reason
};

TEST(WireDecode, MalformedBodiesAreRefusedWithAReason) {
    // Bodies that parse as MessagePack reach the checks on the message itself: 0x9c40 is 40000,
    // past int16's 32767, and the ping's eight bytes are 2^32, one past what 32 bits hold. In "two
    // values" the array ends after 0x01, so the 0xc0 is left over.
    const std::vector<BadBody> cases = {
        {"not an array", {0x81, 0x00, 0x01}, "not a non-empty array"},
        {"empty array", {0x90}, "not a non-empty array"},
        {"two values", {0x92, 0x02, 0x01, 0xc0}, "follow"},
        {"truncated", {0x93, 0x01, 0x01, 0xa3, 'a'}, "not one MessagePack value"},
        {"unknown kind 12", {0x91, 0x0c}, "unknown message kind"},
        {"kind 0", {0x91, 0x00}, "unknown message kind"},
        {"negative kind", {0x91, 0xff}, "unknown message kind"},
        {"kind as string", {0x91, 0xa1, '1'}, "unknown message kind"},
        {"hello app not a string", {0x93, 0x01, 0x01, 0x05}, "appName"},
        {"welcome too long", {0x93, 0x02, 0x01, 0x01}, "elements"},
        {"key request 31 bytes",
         [] {
             // Array head, kind and a two-byte bin8 head make 4, and the resize adds 31 zeros. The
             // byte array is therefore complete, and its size is what gets it refused.
             Bytes b{0x92, 0x03, 0xc4, 31};
             b.resize(4 + 31);
             return b;
         }(),
         "32 bytes"},
        {"request code 256", {0x93, 0x05, 0xcd, 0x01, 0x00, 0x80}, "0-255"},
        {"request code negative", {0x93, 0x05, 0xff, 0x80}, "0-255"},
        {"request params an array", {0x93, 0x05, 0x01, 0x90}, "not a map"},
        {"params key 256", {0x93, 0x05, 0x01, 0x81, 0xcd, 0x01, 0x00, 0x01}, "0-255"},
        {"params key a string", {0x93, 0x05, 0x01, 0x81, 0xa1, 'k', 0x01}, "0-255"},
        {"params key twice", {0x93, 0x05, 0x01, 0x82, 0x01, 0x01, 0x01, 0x02}, "twice"},
        {"nested map key an array", {0x93, 0x07, 0x01, 0x81, 0x01, 0x81, 0x90, 0x01}, "map key"},
        {"extension value", {0x93, 0x07, 0x01, 0x81, 0x01, 0xd4, 0x01, 0x00}, "extension"},
        {"return code 40000", {0x95, 0x06, 0x01, 0xcd, 0x9c, 0x40, 0xc0, 0x80}, "16-bit"},
        {"debug message a number", {0x95, 0x06, 0x01, 0x00, 0x01, 0x80}, "debugMessage"},
        {"ping time 2^32", {0x92, 0x09, 0xcf, 0, 0, 0, 1, 0, 0, 0, 0}, "32-bit"},
        {"sealed nonce 23 bytes",
         [] {
             // The 23-byte nonce is followed by an empty byte array, so the message has its three
             // elements and fails on the nonce's size.
             Bytes b{0x93, 0x08, 0xc4, 23};
             b.resize(4 + 23);
             b.push_back(0xc4);
             b.push_back(0);
             return b;
         }(),
         "nonce"},
        {"bye reason a string", {0x92, 0x0b, 0xa1, 'x'}, "reason"},
        {"array header claims 2^32-1 items",
         {0xdd, 0xff, 0xff, 0xff, 0xff, 0x01},
         "not one MessagePack value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message m;
        std::string why;
        EXPECT_FALSE(DecodeBody(c.body.data(), c.body.size(), m, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST(WireDecode, AnyIntegerEncodingIsAcceptedWithinRange) {
    // [5, 200 as uint64, {0: 999 as int32}]
    const Bytes body{0x93, 0x05, 0xcf, 0, 0, 0, 0, 0, 0, 0, 0xc8, 0x81, 0x00, 0xd2, 0, 0, 0x03, 0xe7};
    Message m;
    std::string why;
    ASSERT_TRUE(DecodeBody(body.data(), body.size(), m, why)) << why;
    EXPECT_EQ(m.code, 200);
    EXPECT_EQ(m.params.GetInt(0), 999);
}

TEST(WireDecode, DeepNestingIsRefusedNotRecursedInto) {
    Bytes body{0x93, 0x07, 0x01, 0x81, 0x01};
    // Each 0x91 opens an array of one, and the nil at the end completes the innermost, so the body
    // isn't cut short. A reader calling itself for each level would go 100000 calls deep and could
    // run out of stack.
    body.insert(body.end(), 100000, 0x91);
    body.push_back(0xc0);
    Message m;
    std::string why;
    EXPECT_FALSE(DecodeBody(body.data(), body.size(), m, why));
}

TEST(WireDecode, KeyReplyWithoutSignatureDecodesForTheClientToRefuse) {
    // Two elements, the kind and a 32-byte array, with no third. DecodeBody accepts this and
    // leaves second empty, so a caller that needs the signature has to check for that itself.
    Bytes body{0x92, 0x04, 0xc4, 32};
    body.resize(4 + 32, 5);
    Message m;
    std::string why;
    ASSERT_TRUE(DecodeBody(body.data(), body.size(), m, why)) << why;
    EXPECT_TRUE(m.second.empty());
}

// Used to hand memcpy a null pointer for an empty byte array (found by the fuzzer).
TEST(WireRegression, EmptyBytesAndStringsEncodeAndDecode) {
    Message event = Make(Kind::Event);
    event.params = Params{{1, Bytes{}}, {2, ""}, {3, linklib::ValueArray{}}, {4, linklib::ValueMap{}}};
    Bytes body;
    EncodeBody(event, body);
    Message back;
    std::string why;
    ASSERT_TRUE(DecodeBody(body.data(), body.size(), back, why)) << why;
    EXPECT_EQ(back, event);
}

// msgpack-cxx packed 0.0f and 1.0 as integers, so a reader asking for a float got its default.
TEST(WireRegression, WholeValuedFloatsStayFloats) {
    Message event = Make(Kind::Event);
    event.params =
        Params{{1, 0.0f}, {2, 1.0f}, {3, 100.0}, {4, -2.0}, {5, std::vector<float>{0.0f, 0.5f, 1.0f}}};
    Bytes body;
    EncodeBody(event, body);
    // [7, 0, {1: float32 0, ...}]: the first value is 0xca and four zero bytes, not the integer 0.
    ASSERT_GE(body.size(), 10u);
    // Offset 3 skips the array head, kind and code. Then come the five-pair map head, key 1 and
    // the five bytes of the float32.
    EXPECT_EQ((Bytes(body.begin() + 3, body.begin() + 10)), (Bytes{0x85, 0x01, 0xca, 0, 0, 0, 0}));
    Message back;
    std::string why;
    ASSERT_TRUE(DecodeBody(body.data(), body.size(), back, why)) << why;
    EXPECT_EQ(back.params.TryGet<float>(2), 1.0f);
    EXPECT_EQ(back.params.TryGet<double>(3), 100.0);
    EXPECT_EQ(back.params.GetArray<float>(5), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(back, event);
}

namespace {

// [7, 200, {1: <value>}] around the bytes of one value.
Bytes EventAround(const Bytes& value) {
    // Code 200 takes two bytes here, so the head is 6 bytes and a body is 6 plus the size of its
    // value.
    Bytes body = {0x93, 0x07, 0xcc, 0xc8, 0x81, 0x01};
    body.insert(body.end(), value.begin(), value.end());
    return body;
}

// An array32 head for `count` elements, then `count` copies of `element`.
Bytes ArrayOf(uint32_t count, const Bytes& element) {
    // The five-byte head is used for small counts too, so sizes are easy to work out: 60 one-byte
    // elements inside EventAround make 6 + 5 + 60 = 71 bytes.
    Bytes out = {0xdd, static_cast<uint8_t>(count >> 24), static_cast<uint8_t>(count >> 16),
                 static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
    for (uint32_t i = 0; i < count; ++i) out.insert(out.end(), element.begin(), element.end());
    return out;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// [7, 200, {1: a, 2: b}].
Bytes EventAroundTwo(const Bytes& a, const Bytes& b) {
    return Cat({{0x93, 0x07, 0xcc, 0xc8, 0x82, 0x01}, a, {0x02}, b});
}

// A 52-card deck as the servers send it: an array16 of the cards 0-51, each a positive fixint.
Bytes Deck() {
    Bytes cards = {0xdc, 0x00, 52};
    for (uint8_t c = 0; c < 52; ++c) cards.push_back(c);
    return cards;
}

}  // namespace

// A value slot takes 40 bytes decoded whatever it holds, and a long array doubles its buffer as it is read,
// holding the old one while it moves: a long frame of one-byte values costs more than 48 times its size and
// is refused before anything is allocated for it. Whatever costs at most 64 KiB passes, however short its
// frame. An array of integers only takes 8 bytes a number, so the card lists, histories and id lists the
// servers send pass whole.
TEST(WireDecode, FramesCostingMoreThan64KiBAnd48TimesTheirSizeAreRefused) {
    struct Case {
        const char* name;
        Bytes body;
        bool accepted;
    };
    const Bytes cards = Deck();
    // A body is refused when its cost is over both limits. 1600 nils take 1600 * 40 = 64000 bytes,
    // under 65536, and pass. 5000 arrays of one nil have 10000 slots, 400000 bytes, while 48 times
    // the 10011-byte body is 480528, so the finished slots alone would not get them refused; the
    // buffers held while growing count as well.
    const std::vector<Case> cases = {
        {"a megabyte of nils", EventAround(ArrayOf(kMaxFrameSize - 16, {0xc0})), false},
        {"sixty empty strings in 71 bytes", EventAround(ArrayOf(60, {0xa0})), true},
        {"sixty booleans", EventAround(ArrayOf(60, {0xc3})), true},
        {"sixty nils", EventAround(ArrayOf(60, {0xc0})), true},
        {"1600 nils, just under 64 KiB decoded", EventAround(ArrayOf(1600, {0xc0})), true},
        {"a thousand empty arrays", EventAround(ArrayOf(1000, {0x90})), true},
        {"a thousand empty maps", EventAround(ArrayOf(1000, {0x80})), true},
        {"arrays holding one nil each", EventAround(ArrayOf(5000, {0x91, 0xc0})), false},
        {"a deck, then a megabyte of nils", EventAroundTwo(cards, ArrayOf(kMaxFrameSize - 100, {0xc0})),
         false},
        {"a deck, then arrays of one nil", EventAroundTwo(cards, ArrayOf(400000, {0x91, 0xc0})), false},
        {"cards, then a megabyte of nils in the same array", EventAround([] {
             Bytes a = ArrayOf(kMaxFrameSize - 16, {0xc0});
             // The first 52 nils after the five-byte head become the number 33, so the array
             // starts out as integers only and turns into values at the 53rd element. A cost
             // worked out from its start would be far too low.
             std::fill(a.begin() + 5, a.begin() + 5 + 52, 0x21);
             return a;
         }()),
         false},
        {"the top array holding a megabyte of nils",
         Cat({{0xdd, 0x00, 0x0f, 0xff, 0xf0, 0x07}, Bytes(0x0fffef, 0xc0)}), false},
        {"a map of small numbers", EventAround([] {
             Bytes m = {0xde, 0x01, 0x00};
             // Masking keeps the keys one byte long, so 128 gives key 0 again. The map is expected
             // to pass, so repeated keys in a map inside a value are let through, unlike a Params
             // key sent twice.
             for (int i = 0; i < 256; ++i) m.insert(m.end(), {static_cast<uint8_t>(i & 0x7f), 0x01});
             return m;
         }()),
         true},
        {"a long map of small numbers", EventAround([] {
             // 0x4e20 is 20000 pairs. Their 40000 slots come to 1600000 bytes, and 48 times the
             // 40011-byte body is 1920528, so this too is refused on more than the finished slots.
             Bytes m = {0xdf, 0x00, 0x00, 0x4e, 0x20};
             for (int i = 0; i < 20000; ++i) m.insert(m.end(), {static_cast<uint8_t>(i & 0x7f), 0x01});
             return m;
         }()),
         false},
        {"a bare deck of 52 cards", EventAround(cards), true},
        {"a result history of a thousand fixints", EventAround(ArrayOf(1000, {0x05})), true},
        {"a thousand negative fixints", EventAround(ArrayOf(1000, {0xff})), true},
        {"200 hands of 13 cards", EventAround(ArrayOf(200, Cat({{0x9d}, Bytes(13, 0x21)}))), true},
        {"seat states as pairs", EventAround(ArrayOf(4000, {0x92, 0x03, 0x01})), true},
        {"mostly fixints with every wider form",
         EventAround(Cat({{0xdc, 0x03, 0xf0},
                          Bytes(1000, 0x07),
                          {0xcc, 0xc8, 0xcd, 0x03, 0xe7, 0xce, 0x00, 0x01, 0x00, 0x00, 0xd0, 0x80, 0xd1,
                           0x80, 0x00, 0xd2, 0x80, 0x00, 0x00, 0x00, 0xd3, 0xff, 0xff, 0xff, 0xff, 0xff,
                           0xff, 0xff, 0xfe, 0xcf, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09}})),
         true},
        {"fixints around a uint64 above int64's range",
         EventAround(Cat({{0xdc, 0x03, 0xe9},
                          Bytes(500, 0x01),
                          {0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
                          Bytes(500, 0x02)})),
         true},
        {"a deck of 52 cards with a name and a sum",
         [&] {
             Bytes b = {0x93, 0x07, 0xcc, 0xc8, 0x83, 0x01};
             b.insert(b.end(), cards.begin(), cards.end());
             b.insert(b.end(), {0x02, 0xab, 'p', 'l', 'a', 'y', 'e', 'r', ' ', 'n', 'a', 'm', 'e'});
             b.insert(b.end(), {0x03, 0xd3, 0, 0, 0, 0, 0, 0x0f, 0x42, 0x40});
             return b;
         }(),
         true},
        {"64-bit numbers", EventAround(ArrayOf(10000, {0xd3, 0, 0, 0, 1, 0, 0, 0, 0})), true},
        {"sixteen-byte strings",
         EventAround(ArrayOf(1000,
                             [] {
                                 Bytes s = {0xb0};
                                 s.insert(s.end(), 16, 'x');
                                 return s;
                             }())),
         true},
        {"a byte array filling the frame", EventAround([] {
             // 0x0ffff0 is 1048560, so with this five-byte head and EventAround's 6 bytes the body
             // is 1048571 bytes.
             Bytes b = {0xc6, 0x00, 0x0f, 0xff, 0xf0};
             b.resize(b.size() + 0x0ffff0, 0xab);
             return b;
         }()),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.body.size(), kMaxFrameSize);
        Message m;
        std::string why;
        EXPECT_EQ(DecodeBody(c.body.data(), c.body.size(), m, why), c.accepted) << why;
        if (!c.accepted) {
            // Makes sure the cost bound refused the body, and not a mistake in its bytes.
            EXPECT_NE(why.find("more than 65536 bytes and 48 times"), std::string::npos) << why;
        }
    }
}
