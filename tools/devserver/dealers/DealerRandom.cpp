/*
 * Draws bounded whole numbers from one 64-bit Mersenne Twister, started from the given seed or
 * from two system values.
 */
#include "devserver/dealers/DealerRandom.h"

namespace devserver::dealers {

DealerRandom::DealerRandom(std::optional<uint64_t> seed)
    : engine_(seed ? *seed : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()) {}

uint32_t DealerRandom::Below(uint32_t n) {
    // Without this, n - 1 would wrap to the largest uint32_t.
    if (n == 0) return 0;
    return std::uniform_int_distribution<uint32_t>(0, n - 1)(engine_);
}

}  // namespace devserver::dealers
