#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "engine/PaylineRule.h"

// A symbol whose line chooses the win sound only from this run length on.
struct MinimumRun {
    int32_t symbol = 0;
    int32_t length = 0;
};

// How a machine's win sound differs from the common one.
struct WinSoundOptions {
    std::span<const MinimumRun> minimumRuns{};
    // The wild ids whose own win sound makes the extra sample unnecessary; 0 means wildSymbol.
    SymbolSet wilds = 0;
    bool playExtraSample = true;
    // Called just before the win sound plays, for machines that draw one of several files: the file
    // to open for the chosen symbol (null: the table's).
    std::function<const char*(int32_t symbol)> winFile;
    // Called just before the extra sample plays: a file to reopen it on (null: as it is).
    std::function<const char*()> extraFile;
};
