// The random draws of the table effects (chip faces, burst points, flight times, the chip rain), from one
// source that tests seed to replay a run.
#pragma once

#include <cstdint>
#include <random>

namespace table {

class EffectRandom {
  public:
    explicit EffectRandom(uint32_t seed = std::random_device{}()) : generator_(seed) {}

    // The source every effect draws from unless given another.
    static EffectRandom& Shared();
    void Seed(uint32_t seed) { generator_.seed(seed); }

    // A whole number from `low` up to `high` - 1; `low` when the range is empty.
    int Range(int low, int high);
    // A real number between the two bounds.
    float Range(float low, float high);

  private:
    std::mt19937 generator_;
};

}  // namespace table
