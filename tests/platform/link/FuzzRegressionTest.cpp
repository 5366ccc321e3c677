#include <gtest/gtest.h>

#include <vector>

#include "fuzz/LinkFuzz.h"

namespace {

struct HostileInput {
    const char* name;
    std::vector<uint8_t> bytes;  // the first byte picks the read size, as in the fuzz entry
};

std::vector<uint8_t> Framed(std::vector<uint8_t> body) {
    const auto n = static_cast<uint32_t>(body.size());
    std::vector<uint8_t> out;
    out.reserve(5 + body.size());
    for (uint8_t b : {uint8_t{0}, static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                      static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)})
        out.push_back(b);
    for (uint8_t b : body) out.push_back(b);
    return out;
}

std::vector<uint8_t> Nested(size_t depth) {
    std::vector<uint8_t> body{0x93, 0x07, 0x01, 0x81, 0x01};
    body.insert(body.end(), depth, 0x91);
    body.push_back(0xc0);
    return Framed(body);
}

}  // namespace

// Shapes that break a decoder built the obvious way; each must pass the fuzz entry's own checks.
TEST(LinkFuzzRegression, HostileInputsRunCleanly) {
    const std::vector<HostileInput> cases = {
        {"empty", {}},
        {"array count 2^32-1 in a 6-byte frame", Framed({0xdd, 0xff, 0xff, 0xff, 0xff, 0x01})},
        {"map count 2^32-1 as params", Framed({0x93, 0x07, 0x01, 0xdf, 0xff, 0xff, 0xff, 0xff})},
        {"string length beyond the frame", Framed({0x93, 0x01, 0x01, 0xdb, 0x7f, 0xff, 0xff, 0xff})},
        {"nesting 100000 deep", Nested(100000)},
        {"nesting at the limit", Nested(29)},
        {"float32 NaN in params", Framed({0x93, 0x07, 0x01, 0x81, 0x01, 0xca, 0x7f, 0xc0, 0x00, 0x01})},
        {"two maps at the top", Framed({0x95, 0x06, 0x01, 0x00, 0x80, 0x80})},
        {"uint64 max as a params value",
         Framed({0x93, 0x07, 0x01, 0x81, 0x01, 0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
        // Used to hand memcpy a null pointer when re-encoding an empty byte array (found by the fuzzer).
        {"empty bytes in params", Framed({0x93, 0x07, 0x01, 0x81, 0x01, 0xc4, 0x00})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(link_fuzz::Run(c.bytes.data(), c.bytes.size()), 0);
    }
}
