// The link codec against bare MessagePack on the same data: a 50-key login response and a table event, each
// as a round trip (encode, cut, decode) and as decoding alone (cut and decode a frame as it arrives, against
// unpacking the same bytes into msgpack-cxx's object tree).
#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include <string>
#include <vector>

#include "platform/link/Wire.h"

namespace {

using linklib::Bytes;
using linklib::Params;
namespace wire = linklib::wire;

// The same login answer in plain C++ values: ints, amounts, names, flags and a few id lists.
struct LoginData {
    std::vector<int32_t> ints;
    std::vector<int64_t> amounts;
    std::vector<std::string> texts;
    std::vector<bool> flags;
    std::vector<std::vector<int32_t>> lists;
};

LoginData MakeLogin() {
    LoginData d;
    for (int i = 0; i < 10; ++i) {
        d.ints.push_back(i * 1000 + 7);
        // Even the first amount is past the 32-bit range, so these values need MessagePack's
        // 64-bit form.
        d.amounts.push_back(int64_t{123456789012} * (i + 1));
        d.texts.push_back("player_name_or_token_" + std::to_string(i));
        d.flags.push_back(i % 2 == 0);
        // Mixed widths on purpose of size: 1 and 22 pack into one byte each, 333, 4444 and 55555
        // into three.
        d.lists.push_back({1, 22, 333, 4444, 55555, i});
    }
    return d;
}

// Keys run from 0 to 49. Nine rounds of five values use 1 to 45, the tenth uses 46 to 49, and the
// `key < 50` test then leaves out the tenth list. BareLogin walks the same keys in the same order,
// so a change here has to be made there too.
Params LoginParams(const LoginData& d) {
    Params p;
    p.Set(0, 2);
    uint8_t key = 1;
    for (int i = 0; i < 10; ++i) {
        p.Set(key++, d.ints[i]);
        p.Set(key++, d.amounts[i]);
        p.Set(key++, d.texts[i]);
        p.Set(key++, static_cast<bool>(d.flags[i]));
        if (key < 50) p.Set(key++, d.lists[i]);
    }
    return p;
}

struct TableData {
    std::vector<int32_t> players{101, 202, 303, 404, 505, 606, 707, 808, 909};
    std::vector<int32_t> cards{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49};
    std::vector<int64_t> bets{1000, 2000, 50000, 75000, 1000000, 2500000, 0, 0, 10};
    std::vector<std::string> names{"an", "binh", "chi", "dung", "em", "giang", "hoa", "khanh", "linh"};
    std::vector<std::vector<int32_t>> hands{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
};

// Seven entries, the count BareTable announces in its map header; the two have to change together.
Params TableParams(const TableData& t) {
    return Params{{0, 18},      {1, t.players}, {2, t.cards},         {3, t.bets},
                  {4, t.names}, {5, t.hands},   {6, int64_t{5000000}}};
}

// Writes the four leading values and opens the map as the fifth. The map header only announces
// `count`: the caller must follow it with exactly that many key and value pairs, or the unpacker
// would take the wrong bytes as the map's contents.
void PackWireHead(msgpack::packer<msgpack::sbuffer>& pk, uint32_t count) {
    pk.pack_array(5);
    pk.pack_uint8(6);
    pk.pack_uint8(200);
    pk.pack_int16(0);
    pk.pack_nil();
    pk.pack_map(count);
}

void BareLogin(const LoginData& d, msgpack::sbuffer& buf) {
    msgpack::packer<msgpack::sbuffer> pk(buf);
    PackWireHead(pk, 50);
    pk.pack_uint8(0);
    pk.pack(2);
    uint8_t key = 1;
    for (int i = 0; i < 10; ++i) {
        pk.pack_uint8(key++);
        pk.pack(d.ints[i]);
        pk.pack_uint8(key++);
        pk.pack(d.amounts[i]);
        pk.pack_uint8(key++);
        pk.pack(d.texts[i]);
        pk.pack_uint8(key++);
        pk.pack(static_cast<bool>(d.flags[i]));
        // Same cut as in LoginParams: 1 + 9 x 5 + 4 = 50 pairs, the number given to PackWireHead.
        if (key < 50) {
            pk.pack_uint8(key++);
            pk.pack(d.lists[i]);
        }
    }
}

void BareTable(const TableData& t, msgpack::sbuffer& buf) {
    msgpack::packer<msgpack::sbuffer> pk(buf);
    PackWireHead(pk, 7);
    pk.pack_uint8(0);
    pk.pack(18);
    pk.pack_uint8(1);
    pk.pack(t.players);
    pk.pack_uint8(2);
    pk.pack(t.cards);
    pk.pack_uint8(3);
    pk.pack(t.bets);
    pk.pack_uint8(4);
    pk.pack(t.names);
    pk.pack_uint8(5);
    pk.pack(t.hands);
    pk.pack_uint8(6);
    pk.pack(int64_t{5000000});
}

// Encodes the message once, so that LinkDecode can keep the encoding out of its timed loop.
Bytes FrameOf(const Params& params) {
    wire::Message m;
    m.kind = wire::Kind::Response;
    m.code = 200;
    m.params = params;
    Bytes frame;
    wire::EncodeFrame(m, frame);
    return frame;
}

// Cuts the next frame out of `decoder` and decodes it into a fresh message, dropped once read.
void CutAndDecode(wire::FrameDecoder& decoder, std::string& why) {
    // Both callers feed one whole frame just before the call, so there is one to cut. `body` and
    // `size` are filled by Next and describe the bytes DecodeBody reads.
    const uint8_t* body = nullptr;
    size_t size = 0;
    decoder.Next(body, size, why);
    wire::Message back;
    const bool ok = wire::DecodeBody(body, size, back, why);
    // Nothing else uses the result, so these two calls keep the compiler from dropping the
    // decoding as dead work.
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(back.params.Size());
}

// The message is filled before the loop; the timed part is encoding, setting up a new decoder,
// feeding it and decoding.
void LinkRoundTrip(benchmark::State& state, const Params& params) {
    wire::Message m;
    m.kind = wire::Kind::Response;
    m.code = 200;
    m.params = params;
    Bytes frame;
    std::string why;
    for (auto _ : state) {
        frame.clear();
        wire::EncodeFrame(m, frame);
        wire::FrameDecoder decoder;
        decoder.Feed(frame.data(), frame.size());
        CutAndDecode(decoder, why);
    }
    // Every pass encodes the same message, so the last frame's size stands for all of them. The
    // bare benchmarks count their own buffer's size instead, so compare times first: bytes per
    // second also depends on how large each encoding is.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}

// `pack` is called as pack(data, buf), which lets BareLogin and BareTable share this loop.
template <class Data, class Pack>
void BareRoundTrip(benchmark::State& state, const Data& data, Pack pack) {
    msgpack::sbuffer buf;
    for (auto _ : state) {
        // Packing appends to the buffer. Without the clear it would grow with every pass, and the
        // byte count below would be wrong.
        buf.clear();
        pack(data, buf);
        msgpack::object_handle oh = msgpack::unpack(buf.data(), buf.size());
        // Reading the array member of the union is valid because PackWireHead makes the root
        // object an array.
        benchmark::DoNotOptimize(oh.get().via.array.size);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buf.size()));
}

// As the connection does it: one decoder for the stream, a fresh message per frame, dropped once handled.
void LinkDecode(benchmark::State& state, const Params& params) {
    const Bytes frame = FrameOf(params);
    wire::FrameDecoder decoder;
    std::string why;
    for (auto _ : state) {
        // One frame goes in and one is cut out on each pass, so the decoder's state carries over
        // as it does on a stream.
        decoder.Feed(frame.data(), frame.size());
        CutAndDecode(decoder, why);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}

template <class Data, class Pack>
void BareDecode(benchmark::State& state, const Data& data, Pack pack) {
    msgpack::sbuffer buf;
    // Packed once, ahead of the loop: only the unpacking is timed, and the same bytes are read on
    // every pass.
    pack(data, buf);
    for (auto _ : state) {
        msgpack::object_handle oh = msgpack::unpack(buf.data(), buf.size());
        benchmark::DoNotOptimize(oh.get().via.array.size);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buf.size()));
}

// Shared by the link and bare benchmarks, which only read them, so both sides work on equal data.
// kTable can be const without an initializer because each of its members has a default value.
const LoginData kLogin = MakeLogin();
const TableData kTable;

void BM_LinkLoginResponse(benchmark::State& s) {
    // The Params are built as an argument, before the timed loop starts.
    LinkRoundTrip(s, LoginParams(kLogin));
}
void BM_BareLoginResponse(benchmark::State& s) {
    BareRoundTrip(s, kLogin, BareLogin);
}
void BM_LinkTableEvent(benchmark::State& s) {
    LinkRoundTrip(s, TableParams(kTable));
}
void BM_BareTableEvent(benchmark::State& s) {
    BareRoundTrip(s, kTable, BareTable);
}

void BM_LinkLoginDecode(benchmark::State& s) {
    LinkDecode(s, LoginParams(kLogin));
}
void BM_BareLoginDecode(benchmark::State& s) {
    BareDecode(s, kLogin, BareLogin);
}
void BM_LinkTableDecode(benchmark::State& s) {
    LinkDecode(s, TableParams(kTable));
}
void BM_BareTableDecode(benchmark::State& s) {
    BareDecode(s, kTable, BareTable);
}

}  // namespace

// Each link benchmark is followed by its bare counterpart, which puts the two results side by side
// in the report.
BENCHMARK(BM_LinkLoginDecode);
BENCHMARK(BM_BareLoginDecode);
BENCHMARK(BM_LinkTableDecode);
BENCHMARK(BM_BareTableDecode);
BENCHMARK(BM_LinkLoginResponse);
BENCHMARK(BM_BareLoginResponse);
BENCHMARK(BM_LinkTableEvent);
BENCHMARK(BM_BareTableEvent);
