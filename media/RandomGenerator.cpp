/*
 * Produces 32-bit outputs from a state of 624 words. Seed fills the state from one word,
 * Regenerate remakes all words at once when every one has been used, and NextUInt32 tempers one
 * word per call. A single static generator, made on first use, serves SeedRandom, RandomUInt32 and
 * RandomReal.
 */
#include "media/RandomGenerator.h"

namespace {
constexpr int kShift = 397;
constexpr uint32_t kMatrix[2] = {0, 0x9908B0DFu};
constexpr uint32_t kUpperBit = 0x80000000u;
constexpr uint32_t kLowerBits = 0x7FFFFFFFu;
} // namespace

void RandomGenerator::Seed(uint32_t seed) {
    state[0] = seed;
    for (int i = 1; i < kStateSize; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<uint32_t>(i);
    // An index of kStateSize makes the next NextUInt32 regenerate before it reads, so seeded words
    // are never returned as they stand.
    index = kStateSize;
}

void RandomGenerator::Regenerate() {
    // Only the never-seeded value 625 reaches this; a seeded generator arrives here with 624 and
    // keeps its seed.
    if (index == kStateSize + 1) Seed(5489);
    for (int k = 0; k < kStateSize; ++k) {
        uint32_t y = (state[k] & kUpperBit) | (state[(k + 1) % kStateSize] & kLowerBits);
        state[k] = state[(k + kShift) % kStateSize] ^ (y >> 1) ^ kMatrix[y & 1];
    }
    index = 0;
}

uint32_t RandomGenerator::NextUInt32() {
    // Index runs 0 to 623 between regenerations, one word per output.
    if (index >= kStateSize) Regenerate();
    uint32_t y = state[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

double RandomGenerator::NextReal() {
    return ToReal(NextUInt32());
}

RandomGenerator& GlobalRandomGenerator() {
    static RandomGenerator generator;
    return generator;
}

void SeedRandom(uint32_t seed) {
    GlobalRandomGenerator().Seed(seed);
}

uint32_t RandomUInt32() {
    return GlobalRandomGenerator().NextUInt32();
}

double RandomReal() {
    return GlobalRandomGenerator().NextReal();
}
