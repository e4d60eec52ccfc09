#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "casino/SlotStatisticsBlock.h"

// A machine's lifetime statistics for one player: record n of the player's statistics file is game id
// n. The record is the file's 768 bytes as they stand.
struct MachineStatisticsRecord {
    static constexpr size_t FileSize = 768;

    SlotStatisticsBlock& Block(uint8_t balanceMode) { return blocks[StatisticsBlockIndex(balanceMode)]; }
    const SlotStatisticsBlock& Block(uint8_t balanceMode) const {
        return blocks[StatisticsBlockIndex(balanceMode)];
    }

    SlotStatisticsBlock blocks[2]; // [0] DreamWorld, [1] RealWorld
    // Not interpreted here; carried as the machine holds them.
    uint8_t furtherBytes[176] = {};
};

static_assert(std::is_trivially_copyable_v<MachineStatisticsRecord>);
static_assert(sizeof(MachineStatisticsRecord) == MachineStatisticsRecord::FileSize);
static_assert(offsetof(MachineStatisticsRecord, blocks) == 0);
static_assert(offsetof(MachineStatisticsRecord, furtherBytes) == 592);
