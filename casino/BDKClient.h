#pragma once
#include <cstdint>
#include <string>

#include "casino/MachineStatisticsRecord.h"

class PlayerProfile;

// Keeps the machines' lifetime statistics in the current player's statistics file,
// "..\Stats\<firstName>.<playerId as eight hex digits>.raw": a plain array of 768-byte records indexed
// by game id, at least 129 of them.
class BDKClient {
  public:
    virtual ~BDKClient() = default;

    // Stores the whole record at the game id's place in CurrentProfile's file, growing the file with
    // zero records as needed; a missing file is made. The byte count is not used: a whole record is
    // always written. False when nothing could be written.
    bool WriteMachineStatistics(uint16_t gameId, const MachineStatisticsRecord& record,
                                int byteCount = MachineStatisticsRecord::FileSize);
};

// Created before the game starts, shared by every screen.
extern BDKClient* TheBDKClient;

// The statistics file of a profile, or "" when its first name is not usable in a path.
std::string StatisticsFileName(const PlayerProfile& profile);

// Reads the game id's record of CurrentProfile's file into statistics; zero when the record is not
// there yet. A missing file is made with 129 zero records; a short one is grown with zeros. A file that
// exists but cannot be opened is left alone.
void LoadMachineStatistics(uint16_t gameId, MachineStatisticsRecord& statistics);
// The same record read only: zero when it is not there, and the file is never made, grown or written.
void ReadMachineStatistics(uint16_t gameId, MachineStatisticsRecord& statistics);
