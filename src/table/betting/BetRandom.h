// The random draws of the betting tables (landing points, chip levels, chip counts), from one source that
// tests seed to replay a run.
#pragma once

#include <cstdint>
#include <random>

namespace table::betting {

class BetRandom {
  public:
    explicit BetRandom(uint32_t seed = std::random_device{}()) : generator_(seed) {}

    static BetRandom& Shared();
    void Seed(uint32_t seed) { generator_.seed(seed); }

    // A whole number from the lower bound up to the upper one, the upper excluded; the bounds may come in
    // either order; equal bounds give the bound.
    int Whole(int a, int b);
    // A real number between the bounds, both included, in either order.
    float Real(float a, float b);

  private:
    std::mt19937 generator_;
};

}  // namespace table::betting
