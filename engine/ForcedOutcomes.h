#pragma once
#include <cstdint>

// The outcomes the developer keys force, as a machine answers them (FiveReelSlotGameClass::
// DeveloperOutcomes): between spins key k + 1 then B forces outcome k; in a free-spin round the digit
// alone forces the next free spin. Each outcome starts a feature of the machine.
struct ForcedOutcomes {
    // Keys '1' up to this many.
    int32_t count = 1;
    // Bit k set: outcome k also starts a feature when forced in a free-spin round.
    uint32_t inFreeSpins = 0;
    // Bit k set: outcome k is forced only in a free-spin round.
    uint32_t onlyInFreeSpins = 0;

    constexpr bool ForcedInFreeSpins(int32_t outcome) const {
        return outcome >= 0 && outcome < 32 && (((inFreeSpins | onlyInFreeSpins) >> outcome) & 1) != 0;
    }
    constexpr bool ForcedBetweenSpins(int32_t outcome) const {
        return outcome >= 0 && outcome < count && outcome < 32 && ((onlyInFreeSpins >> outcome) & 1) == 0;
    }
};
