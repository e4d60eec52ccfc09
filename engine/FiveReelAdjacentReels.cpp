// The bonus that runs over adjacent reels: its trigger on the window at rest, and the anticipation
// that reads the final window from the stop targets as soon as the spin starts.
#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSample.h"

namespace {

// The runs of adjacent reels that count, longest first, and the anticipation sample (1 to 5, 0 none)
// each reel plays on that run. A longer run always wins over the shorter runs inside it.
struct AdjacentRun {
    int32_t first;
    int32_t length;
    int32_t samples[ReelCount];
};
constexpr AdjacentRun AdjacentRuns[] = {
    {0, 5, {1, 2, 3, 4, 5}}, {0, 4, {1, 2, 3, 5, 0}}, {1, 4, {0, 1, 2, 4, 5}},
    {0, 3, {1, 3, 5, 0, 0}}, {1, 3, {0, 1, 3, 5, 0}}, {2, 3, {0, 0, 1, 3, 5}},
};

// The first run whose reels all show the symbol, null when none does.
const AdjacentRun* FindAdjacentRun(const bool (&shows)[ReelCount]) {
    for (const AdjacentRun& run : AdjacentRuns) {
        bool all = true;
        for (int32_t reel = run.first; reel < run.first + run.length; ++reel)
            all = all && shows[reel];
        if (all) return &run;
    }
    return nullptr;
}

} // namespace

void FiveReelSlotGameClass::CheckBonusOnAdjacentReels() {
    const int32_t length = CheckSymbolOnAdjacentReels(bonusSymbol, bonusTriggered);
    if (length > 0) featureTriggerCount = length;
}

int32_t FiveReelSlotGameClass::CheckSymbolOnAdjacentReels(int32_t symbol, int32_t& trigger) {
    bool shows[ReelCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            shows[reel] = shows[reel] || reelWindow[reel][row] == symbol;
    const AdjacentRun* run = FindAdjacentRun(shows);
    if (!run) return 0;
    trigger = 1;
    for (int32_t reel = run->first; reel < run->first + run->length; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
    return run->length;
}

bool FiveReelSlotGameClass::PlayAdjacentBonusAnticipation(int32_t reel, int32_t symbol) {
    if (reel < 0 || reel >= ReelCount) return false;
    // A reel stopped on target t shows positions t - 2, t - 1 and t, round the strip.
    bool shows[ReelCount] = {};
    for (int32_t r = 0; r < ReelCount; ++r) {
        const int32_t target = (stopTargets[r] % StripLength + StripLength) % StripLength;
        for (int32_t back = 0; back < RowCount; ++back)
            shows[r] = shows[r] || reelStrips[r][(target - back + StripLength) % StripLength] == symbol;
    }
    int32_t sample = 0;
    if (const AdjacentRun* run = FindAdjacentRun(shows)) sample = run->samples[reel];
    // Outside its run a reel still answers the symbols it and its neighbour show.
    if (sample == 0) {
        if (reel <= 2 && shows[reel])
            sample = 1;
        else if (reel == 3 && shows[2] && shows[3])
            sample = 3;
    }
    if (sample == 0) return false;
    PlayOnceIfAudible(anticipationSamples[sample - 1], EffectsVolumePercent());
    return true;
}
