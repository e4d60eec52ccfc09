#pragma once
#include <cstdint>

// The Mersenne Twister MT19937 (32-bit, reference seeding). The game keeps one instance and takes every
// random choice from it; the class itself lets tests run a private generator beside it.
class RandomGenerator {
  public:
    static constexpr int kStateSize = 624;

    void Seed(uint32_t seed);
    // The next output; a generator that was never seeded seeds itself with 5489 first.
    uint32_t NextUInt32();
    // An output scaled to [0, 1], both ends included.
    double NextReal();
    // How an output becomes a real: 0 gives exactly 0.0 and 4294967295 exactly 1.0.
    static double ToReal(uint32_t value) { return value * (1.0 / 4294967295.0); }

  private:
    void Regenerate();

    uint32_t state[kStateSize] = {};
    int index = kStateSize + 1; // 625: never seeded
};

// The game's one generator.
RandomGenerator& GlobalRandomGenerator();

void SeedRandom(uint32_t seed);
uint32_t RandomUInt32();
double RandomReal();
