/*
 * Checks that RandomGenerator, and the global SeedRandom and RandomUInt32 pair, give exactly the
 * outputs of std::mt19937 for the same seed. It also checks that ToReal maps a 32-bit output onto
 * the closed range 0 to 1.
 */
#include <random>

#include <gtest/gtest.h>

#include "media/RandomGenerator.h"

namespace {

TEST(RandomGenerator, UnseededFollowsTheReferenceSeededWith5489) {
    // A default-constructed std::mt19937 also starts from seed 5489, so an unseeded
    // RandomGenerator must produce the same stream.
    RandomGenerator generator;
    std::mt19937 reference(5489u);
    // Past the first regeneration, so the second pass over the state is checked too.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(generator.NextUInt32(), reference()) << "output " << i;
}

TEST(RandomGenerator, KnownFirstOutputs) {
    RandomGenerator generator;
    EXPECT_EQ(generator.NextUInt32(), 3499211612u);
    EXPECT_EQ(generator.NextUInt32(), 581869302u);
    EXPECT_EQ(generator.NextUInt32(), 3890346734u);
}

TEST(RandomGenerator, GlobalReseedRestartsTheSequence) {
    // The global generator keeps its state between tests, so it is reseeded first. After 701
    // draws, reseeding with 5489 must replay the first value.
    SeedRandom(5489);
    std::mt19937 reference(5489u);
    uint32_t first = RandomUInt32();
    EXPECT_EQ(first, reference());
    for (int i = 0; i < 700; ++i)
        RandomUInt32();

    SeedRandom(5489);
    EXPECT_EQ(RandomUInt32(), first);

    SeedRandom(12345);
    std::mt19937 other(12345u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(RandomUInt32(), other());
}

TEST(RandomGenerator, RealCoversBothEnds) {
    // Dividing by 4294967295 rather than by 2^32 makes the largest output exactly 1.0, so both
    // ends of the range are reachable.
    EXPECT_EQ(RandomGenerator::ToReal(0), 0.0);
    EXPECT_EQ(RandomGenerator::ToReal(4294967295u), 1.0);
    EXPECT_DOUBLE_EQ(RandomGenerator::ToReal(2147483648u), 2147483648.0 / 4294967295.0);

    RandomGenerator generator;
    std::mt19937 reference(5489u);
    for (int i = 0; i < 100; ++i) {
        double r = generator.NextReal();
        EXPECT_DOUBLE_EQ(r, reference() / 4294967295.0);
        EXPECT_GE(r, 0.0);
        EXPECT_LE(r, 1.0);
    }
}

} // namespace
