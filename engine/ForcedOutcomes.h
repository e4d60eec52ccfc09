#pragma once
#include <cstdint>

// The outcomes the developer keys force that start a feature, as a machine answers them
// (FiveReelSlotGameClass::DeveloperOutcomes): between spins key k + 1 then B forces outcome k; in a
// free-spin round the digit alone forces the next free spin. Bit k of a mask stands for outcome k.
struct ForcedOutcomes {
    // The outcomes that start a feature when forced between spins.
    uint32_t betweenSpins = 1;
    // The outcomes that start a feature of a free-spin round when forced in one.
    uint32_t inFreeSpins = 0;

    static constexpr bool Has(uint32_t mask, int32_t outcome) {
        return outcome >= 0 && outcome < 32 && ((mask >> outcome) & 1) != 0;
    }
};
