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

void FiveReelSlotGameClass::UpdateCountUpLoopWithFades() {
    if (countUpLoopSample && countUpLoopSample->IsPlaying()) UpdateSampleFades();
    UpdateCountUpLoop();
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
                                                    int32_t* amount,
                                                    std::span<const MinimumRun> minimumRuns) {
    auto hasSound = [&](int32_t symbol) {
        return symbol > 0 && static_cast<size_t>(symbol) < symbolSounds.size() && symbolSounds[symbol];
    };
    auto longEnough = [&](int32_t line) {
        for (const MinimumRun& minimum : minimumRuns)
            if (minimum.symbol == lineSymbol[line] && lineRunLength[line] < minimum.length) return false;
        return true;
    };
    int32_t best = 0;
    int32_t bestAmount = 0;
    const int32_t played = std::clamp(std::min(linesPlayed, lineCount), 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line) {
        if (hasSound(lineSymbol[line]) && longEnough(line) && lineWins[line] > bestAmount) {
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

void FiveReelSlotGameClass::PlayBestLineWinSound(std::span<const char* const> symbolSounds,
                                                 const WinSoundOptions& options) {
    int32_t amount = 0;
    const int32_t symbol = ChooseWinSoundSymbol(symbolSounds, &amount, options.minimumRuns);
    const SymbolSet wilds = options.wilds ? options.wilds : SymbolsOf({wildSymbol});
    if (amount > 0 && winSample) {
        // A machine with several files for a symbol draws one only when it is about to play.
        const char* file = options.winFile ? options.winFile(symbol) : nullptr;
        winSample->OpenStream(file ? file : symbolSounds[symbol]);
        // The wild's own sound makes its extra sample below unnecessary.
        if (HasSymbol(wilds, symbol)) wildInWin = 0;
        PlayOnceIfAudible(winSample, EffectsVolumePercent());
    }
    if (options.playExtraSample && wildInWin && extraSample && !extraSample->IsPlaying()) {
        wildInWin = 0;
        if (options.extraFile)
            if (const char* file = options.extraFile()) extraSample->OpenStream(file);
        PlayOnceIfAudible(extraSample, EffectsVolumePercent());
    }
    winSoundChosen = 1;
}

void FiveReelSlotGameClass::PlayTriggerSymbolAnticipation(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, freeSpinSymbol);
}

void FiveReelSlotGameClass::PlayTriggerSymbolAnticipation(int32_t reel, const int32_t*, int32_t symbol,
                                                          std::array<int32_t, 3> reels) {
    auto shows = [this, symbol](int32_t index) {
        if (index < 0 || index >= ReelCount) return false;
        return std::find(std::begin(reelWindow[index]), std::end(reelWindow[index]), symbol) !=
               std::end(reelWindow[index]);
    };
    // Sample k when the k-th watched reel stops and it and every watched reel before it show the symbol.
    for (int32_t sample = 0; sample < 3; ++sample) {
        if (!shows(reels[sample])) return;
        if (reel == reels[sample]) {
            PlayOnceIfAudible(anticipationSamples[sample], EffectsVolumePercent());
            return;
        }
    }
}
