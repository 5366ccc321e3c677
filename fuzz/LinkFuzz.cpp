#include "fuzz/LinkFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/link/Wire.h"

namespace link_fuzz {

namespace {

using namespace linklib;

void Expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "link fuzz: %s\n", what);
        std::abort();
    }
}

// Reads every value the way game code would, so the checked accessors run over hostile values too.
void ReadAll(const Params& params) {
    for (const auto& [key, value] : params.Entries()) {
        (void)params.TryGet<uint8_t>(key);
        (void)params.TryGet<int16_t>(key);
        (void)params.TryGetInt(key);
        (void)params.TryGetLong(key);
        (void)params.TryGet<float>(key);
        (void)params.TryGet<double>(key);
        (void)params.TryGet<std::vector<int32_t>>(key);
        (void)params.TryGet<std::vector<std::string>>(key);
        (void)params.TryGet<std::vector<uint64_t>>(key);
        (void)value.Describe();
        if (value.IfIntArray() || value.IfUIntArray())
            Expect(Value(*value.IfArray()) == value, "a compact array differs from its elements as values");
    }
    (void)params.ToString();
}

// What decodes must encode to bytes that decode again, and encode the same way a second time. The encoder
// picks the shortest form of each value, so a message read from wide forms can come out short enough to
// cost more than a frame may for its size: that refusal alone is allowed.
void Check(const wire::Message& m) {
    ReadAll(m.params);
    Bytes once;
    wire::EncodeBody(m, once);
    wire::Message again;
    std::string why;
    if (!wire::DecodeBody(once.data(), once.size(), again, why)) {
        Expect(why.find("more than 65536 bytes and 48 times") != std::string::npos,
               "a re-encoded message does not decode");
        return;
    }
    Bytes twice;
    wire::EncodeBody(again, twice);
    Expect(once == twice, "encoding is not stable");
}

}  // namespace

int Run(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the read size, so that every split of the stream is tried.
    const size_t chunk = data[0] % 31 + 1;
    ++data;
    --size;

    wire::FrameDecoder decoder;
    std::string why;
    bool broken = false;
    for (size_t at = 0; at < size && !broken; at += chunk) {
        const size_t n = at + chunk <= size ? chunk : size - at;
        decoder.Feed(data + at, n);
        for (;;) {
            const uint8_t* body = nullptr;
            size_t bodySize = 0;
            const auto r = decoder.Next(body, bodySize, why);
            if (r == wire::FrameDecoder::Result::NeedMore) break;
            if (r == wire::FrameDecoder::Result::Error) {
                broken = true;
                break;
            }
            Expect(bodySize >= 1 && bodySize <= wire::kMaxFrameSize, "a frame outside the length limits");
            wire::Message m;
            if (wire::DecodeBody(body, bodySize, m, why)) Check(m);
        }
    }

    wire::Message whole;
    if (wire::DecodeBody(data, size, whole, why)) Check(whole);
    return 0;
}

}  // namespace link_fuzz
