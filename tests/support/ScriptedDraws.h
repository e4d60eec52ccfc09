#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "media/RandomGenerator.h"

// Seeds the game's generator so that its next outputs pass the tests, in order (a scripted generator:
// each test constrains only the draws it looks at).
inline void SeedSoNextDrawsAre(const std::vector<std::function<bool(uint32_t)>>& wanted) {
    for (uint32_t seed = 1;; ++seed) {
        RandomGenerator mirror;
        mirror.Seed(seed);
        bool all = true;
        for (const auto& test : wanted)
            if (!test(mirror.NextUInt32())) {
                all = false;
                break;
            }
        if (all) {
            SeedRandom(seed);
            return;
        }
    }
}
inline void SeedSoNextDrawsAre(std::initializer_list<std::function<bool(uint32_t)>> wanted) {
    SeedSoNextDrawsAre(std::vector<std::function<bool(uint32_t)>>(wanted));
}
