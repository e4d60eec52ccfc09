#include "machines/Sultan/Sultan.h"
#include "machines/Sultan/SultanTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"

using namespace Sultan;

namespace {

constexpr uint32_t MusicFadeMs = 1000;

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

} // namespace

SultanSlotGameClass::SultanSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Sultan::Descriptor);
}

SultanSlotGameClass::~SultanSlotGameClass() {
    CloseMachine();
    // A machine made only to read its statistics never loaded anything; both unloads are safe.
    SultanSlotGameClass::UnloadSounds();
    SultanSlotGameClass::UnloadGraphics();
}

const char* SultanSlotGameClass::GetTitle() {
    return "Diruda";
}

int32_t SultanSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = LineEntries;
    payTablePageCount = 3;
    bonusSymbol = FreeGames;
    scatterSymbol = SultanWink;
    wildSymbol = WildTent;
    scatterLineIndex = FirstAnywhereEntry;
    bonusLineIndex = FirstAnywhereEntry + 1;
    // The win list lives in the engine's line arrays: its added games and round total take the
    // in-game and free-spin pseudo-lines, so the engine's free-spin bookkeeping keeps the total.
    inGameBonusLineIndex = AddedGamesEntry;
    freeSpinLineIndex = RoundTotalEntry;
    spinWinEntries = WinListEntries;
    winArtLong = 1;
    // The round's close reports nothing to the challenge tracker.
    reportsFreeSpinRoundEnd = 0;
    anticipationCounter = 0;
    return lineCount;
}

int32_t SultanSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t SultanSlotGameClass::InitReelStrips() {
    const bool dreamWorld = balanceMode != 0;
    if (freeSpinsRunning || freeSpinsTriggered)
        CopyReelStrips(dreamWorld ? FreeGamesDreamWorldStrips.strips : FreeGamesRealWorldStrips);
    else
        CopyReelStrips(dreamWorld ? DreamWorldStrips.strips : RealWorldStrips);
    return 0;
}

void SultanSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void SultanSlotGameClass::StartBonusGame() {}
void SultanSlotGameClass::DrawBonusGame() {
    EmptyFunction();
}
void SultanSlotGameClass::UpdateBonusGame() {
    EmptyFunction();
}
bool SultanSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return IgnoreBonusClick(x, y);
}

void SultanSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[std::clamp(marqueeIndex, 0, 1)]);
}

void SultanSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key, alternating: free games (reels 2 to 4), then the winks (reels 2, 3 and 5).
    if (forcedOutcome == 0) {
        for (int32_t reel : {1, 2, 3})
            stopTargets[reel] = ForcedFreeGamesStop;
    } else if (forcedOutcome == 1) {
        for (int32_t reel : {1, 2, 4})
            stopTargets[reel] = ForcedWinkStop;
    }
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

// ----- Wins -----

void SultanSlotGameClass::EvaluateWins() {
    CheckInGameBonusTrigger();
    CheckBonusTrigger();
    PayScatters();
    // Free games pay anywhere only.
    if (!freeSpinsRunning) EvaluatePaylines();
}

int32_t SultanSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

int32_t SultanSlotGameClass::CountInWindow(int32_t symbol, bool mark) {
    int32_t count = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) {
                ++count;
                if (mark) winCells[reel][row] = 1;
            }
    return count;
}

void SultanSlotGameClass::CheckBonusTrigger() {
    if (freeSpinsRunning) {
        // Every free-games symbol adds a game, and the added games have their own entry.
        const int32_t count = CountInWindow(FreeGames, true);
        freeSpinsLeft += count;
        lineWins[AddedGamesEntry] = count;
        return;
    }
    if (CountInWindow(FreeGames, false) < 3) return;
    freeSpinsTriggered = 1;
    freeSpinsLeft = 3;
    CountInWindow(FreeGames, true);
}

int32_t SultanSlotGameClass::AnywherePay(int32_t symbol, int32_t count) const {
    if (symbol < 0 || symbol > SymbolCount || count <= 0) return 0;
    return AnywherePayTable[symbol * 5 + std::min(count, 5) - 1] * totalBet;
}

void SultanSlotGameClass::PayScatters() {
    int32_t entry = FirstAnywhereEntry;
    auto pay = [&](int32_t symbol) {
        const int32_t count = CountInWindow(symbol, false);
        // Five symbols at most reach three in fifteen cells, so the entries stay within 9 to 13.
        if (count < 3 || entry >= AddedGamesEntry) return;
        const int32_t credits = AnywherePay(symbol, count);
        CountInWindow(symbol, true);
        lineSymbol[entry] = symbol;
        lineWins[entry] = credits;
        AddToWin(credits);
        ++entry;
    };
    if (freeSpinsRunning) {
        for (int32_t symbol : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12})
            pay(symbol);
        return;
    }
    // The base game pays anywhere only once three winks show; they pay first.
    if (CountInWindow(SultanWink, false) < 3) return;
    scatterPaid = 1;
    pay(SultanWink);
    for (int32_t symbol : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12})
        pay(symbol);
}

bool SultanSlotGameClass::IsWinOnShow(int32_t index) const {
    if (index >= 0 && index < std::min(lineCount, LineEntries)) return lineSymbol[index] > 0;
    if (index >= FirstAnywhereEntry && index < AddedGamesEntry) return lineSymbol[index] > 0;
    if (index == AddedGamesEntry) return lineWins[index] > 0;
    // The round's total shows once the round is over.
    if (index == RoundTotalEntry) return lineWins[index] > 0 && !freeSpinsRunning;
    return false;
}

void SultanSlotGameClass::RecordFreeSpinStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{lineWins[RoundTotalEntry]} * denomination);
}

// ----- Sounds -----

void SultanSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, FreeGames, {1, 2, 3});
}

void SultanSlotGameClass::PlayWinSound() {
    // The lines alone choose; the tent sounds only from a run of two.
    static constexpr MinimumRun WildFromTwo[] = {{WildTent, 2}};
    WinSoundOptions options;
    options.minimumRuns = WildFromTwo;
    PlayBestLineWinSound(WinSoundFiles, options);
}

void SultanSlotGameClass::StartFreeSpinMusic() {
    if (freeGamesMusic) freeGamesMusic->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void SultanSlotGameClass::StopFreeSpinMusic() {
    if (freeGamesMusic) freeGamesMusic->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
}

void SultanSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "SReelStop.mp3"},    {leverSample, "SLeverPull.mp3"},
        {spinMusicSample, "SStoryboard.mp3"}, {featureTriggerSample, "SBonus.mp3"},
        {extraSample, "SWild2X.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    for (int32_t k = 0; k < 3; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "SBonusTrig%d.mp3", k + 1);
        MakeIfEmpty(anticipationSamples[k])->OpenStream(SoundPath(name));
    }
    MakeIfEmpty(freeGamesMusic)->OpenStream(SoundPath("SBonusMusic.mp3"));
}

void SultanSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    freeGamesMusic.reset();
}
