#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace VeRiRazov {

// The snow while nothing can show it (no screen, or the display withholds it): each flake's row and
// sideways speed as closed forms of the step count, so that a step costs only the flakes that fall in
// it. What the generator is asked for (the fallen flakes' new speeds, the wind, the gusts) comes out
// exactly as the step of every flake gives it; the columns, which only a draw would use, are not kept.
struct SnowLedger {
    struct Flake {
        int64_t row = 0;    // at step `from`, hundredths of a pixel
        int32_t fall = 0;   // rows a step
        uint64_t from = 0;  // the step the row was taken at
        int64_t offset = 0; // the sideways speed less the wind added up to step `from`
    };
    bool active = false;
    uint64_t step = 0;
    int64_t windSum = 0;
    std::vector<Flake> flakes;
    // Every flake's offset, for the fastest and slowest sideways speeds.
    std::multiset<int64_t> offsets;
    // The flakes that fall past the bottom, by the step they do it in.
    std::map<uint64_t, std::vector<int32_t>> falls;
};

} // namespace VeRiRazov
