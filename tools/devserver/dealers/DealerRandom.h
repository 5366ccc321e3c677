// The dealers' random source: seeded, the same seed deals the same rounds; unseeded, from the system.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace devserver::dealers {

class DealerRandom {
  public:
    explicit DealerRandom(std::optional<uint64_t> seed);
    // A whole number in [0, n); 0 for n 0.
    uint32_t Below(uint32_t n);

  private:
    std::mt19937_64 engine_;
};

}  // namespace devserver::dealers
