#pragma once
#include <bit>
#include <cstdint>
#include <type_traits>

// One balance's statistics of a machine: 74 32-bit words, little-endian in the file. Amounts of money
// are 64-bit cents over two words, low word first.
struct SlotStatisticsBlock {
    static constexpr int WordCount = 74;

    int64_t Get64(int firstWord) const {
        return static_cast<int64_t>(static_cast<uint64_t>(words[firstWord]) |
                                    static_cast<uint64_t>(words[firstWord + 1]) << 32);
    }
    void Set64(int firstWord, int64_t value) {
        auto bits = static_cast<uint64_t>(value);
        words[firstWord] = static_cast<uint32_t>(bits);
        words[firstWord + 1] = static_cast<uint32_t>(bits >> 32);
    }

    uint32_t words[WordCount] = {};
};

static_assert(std::endian::native == std::endian::little);
static_assert(std::is_trivially_copyable_v<SlotStatisticsBlock>);
static_assert(sizeof(SlotStatisticsBlock) == 296);

// Blocks come DreamWorld first, RealWorld second, while the balance mode is 1 for DreamWorld and 0 for
// RealWorld.
constexpr int StatisticsBlockIndex(uint8_t balanceMode) {
    return balanceMode ? 0 : 1;
}
