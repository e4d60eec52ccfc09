#pragma once
#include <cstdint>
#include <limits>

// Balances and points come from the profile file, which may be damaged. A sum that no longer fits stops
// at the limit rather than wrapping: play never comes near it, and a wrapped balance would turn a
// fortune into a debt. The stored value is kept as it is, so nothing the player had is thrown away.
inline int64_t SaturatingAdd(int64_t value, int64_t amount) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}
