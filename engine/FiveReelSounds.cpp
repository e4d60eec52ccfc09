// Sounds that most machines play the same way, each machine with its own files: the count-up loop
// with its closing stinger, the jingles by kind, the win sound of the best line and the anticipation
// of a trigger symbol on reels 1, 3 and 5.
#include <algorithm>

#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

void FiveReelSlotGameClass::StartCountUpLoop() {
    countUpLoopRunning = 1;
    countUpLoopEnded = 0;
    PlayLoopedIfAudible(countUpLoopSample, EffectsVolumePercent());
    countUpLoopStart = timeGetTime();
}

void FiveReelSlotGameClass::UpdateCountUpLoop() {
    const uint32_t now = timeGetTime();
    // The loop plays on to the end of the period it was in when the count-up stopped.
    if (countUpLoopEnded &&
        static_cast<double>(now - countUpLoopStart) >= (countUpLoopPeriods + 1) * countUpLoopPeriodMs) {
        PlayOnceIfAudible(countUpStingerSample, EffectsVolumePercent());
        countUpLoopEnded = 0;
        countUpLoopFading = 1;
        countUpLoopFadeStart = now;
    }
    if (!countUpLoopFading) return;
    const double x = static_cast<double>(now - countUpLoopFadeStart) / countUpLoopFadeMs;
    if (x <= 1.0) {
        if (countUpLoopSample)
            countUpLoopSample->SetVolume(static_cast<int>(EffectsVolumePercent() * (1.0 - x)));
        return;
    }
    if (countUpLoopSample) {
        countUpLoopSample->Stop();
        countUpLoopSample->SetVolume(EffectsVolumePercent());
    }
    countUpLoopFading = 0;
}

void FiveReelSlotGameClass::PlayJingleOfKind(int32_t kind, int32_t looped,
                                             std::span<const char* const> kindFiles) {
    if (!jingleSample) return;
    if (kind != lastJingleKind) {
        jingleSample->Stop();
        if (kind >= 0 && static_cast<size_t>(kind) < kindFiles.size() && kindFiles[kind])
            jingleSample->OpenStream(kindFiles[kind]);
        lastJingleKind = kind;
    }
    const int volume = kind == 1 ? MusicVolumePercent() : EffectsVolumePercent();
    if (looped)
        PlayLoopedIfAudible(jingleSample, volume);
    else
        PlayOnceIfAudible(jingleSample, volume);
}

int32_t FiveReelSlotGameClass::ChooseWinSoundSymbol(std::span<const char* const> symbolSounds,
                                                    int32_t* amount) {
    auto hasSound = [&](int32_t symbol) {
        return symbol > 0 && static_cast<size_t>(symbol) < symbolSounds.size() && symbolSounds[symbol];
    };
    int32_t best = 0;
    int32_t bestAmount = 0;
    const int32_t played = std::clamp(std::min(linesPlayed, lineCount), 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line) {
        if (hasSound(lineSymbol[line]) && lineWins[line] > bestAmount) {
            best = lineSymbol[line];
            bestAmount = lineWins[line];
        }
    }
    if (hasSound(scatterSymbol) && scatterLineIndex >= 0 && scatterLineIndex < LineWinSlots &&
        lineWins[scatterLineIndex] > bestAmount) {
        best = scatterSymbol;
        bestAmount = lineWins[scatterLineIndex];
    }
    if (amount) *amount = bestAmount;
    return best;
}

void FiveReelSlotGameClass::PlayBestLineWinSound(std::span<const char* const> symbolSounds) {
    int32_t amount = 0;
    const int32_t symbol = ChooseWinSoundSymbol(symbolSounds, &amount);
    if (amount > 0 && winSample) {
        winSample->OpenStream(symbolSounds[symbol]);
        // The wild's own sound makes its extra sample below unnecessary.
        if (symbol == wildSymbol) wildInWin = 0;
        PlayOnceIfAudible(winSample, EffectsVolumePercent());
    }
    if (wildInWin && extraSample && !extraSample->IsPlaying()) {
        wildInWin = 0;
        PlayOnceIfAudible(extraSample, EffectsVolumePercent());
    }
    winSoundChosen = 1;
}

void FiveReelSlotGameClass::PlayTriggerSymbolAnticipation(int32_t reel, const int32_t*) {
    auto shows = [this](int32_t index) {
        return std::find(std::begin(reelWindow[index]), std::end(reelWindow[index]), freeSpinSymbol) !=
               std::end(reelWindow[index]);
    };
    int32_t sample = -1;
    if (reel == 0 && shows(0))
        sample = 0;
    else if (reel == 2 && shows(2) && shows(0))
        sample = 1;
    else if (reel == 4 && shows(4) && shows(2) && shows(0))
        sample = 2;
    if (sample >= 0) PlayOnceIfAudible(anticipationSamples[sample], EffectsVolumePercent());
}
