/*
 * Fills the engine's five-reel slot class with this machine's tables and media. InitGame and the
 * Init hooks set the line count, the special symbols, the pay table and one of two strip sets.
 * EvaluatePayline adjusts the shared payline reading for a doubling wild. PlayWinSound picks one
 * sound from the line and scatter wins. Graphics load through a table of progress-numbered steps,
 * some of them member steps, and the symbol movies they open are then used by the reel drawing
 * methods.
 */
#include "machines/WhatsTheDifference/WhatsTheDifference.h"
#include "machines/WhatsTheDifference/WhatsTheDifferenceTables.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "engine/WinCellMovies.h"
#include "platform/Clock.h"

using namespace WhatsTheDifference;

namespace {

// Formats the pattern with one integer into a 192-byte buffer; snprintf cuts any longer name to
// 191 characters.
std::string Numbered(const char* pattern, int number) {
    char name[192];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// Makes the sample through MakeIfEmpty when the slot holds none, then opens the named file from
// SoundFolder as a stream.
void OpenSlot(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(std::string(SoundFolder) + name);
}

} // namespace

WhatsTheDifferenceSlotGameClass::WhatsTheDifferenceSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The callback handed to InitMachine runs this machine's SetUpLayout.
    InitMachine(MachineGameId, WhatsTheDifference::Descriptor, [this] { SetUpLayout(); });
    countUpLoopPeriodMs = CountUpLoopPeriod;
    countUpLoopFadeMs = CountUpLoopFade;
}

WhatsTheDifferenceSlotGameClass::~WhatsTheDifferenceSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; one made only to read its statistics never
    // loaded anything. Both unloads are safe either way.
    WhatsTheDifferenceSlotGameClass::UnloadSounds();
    // Both calls are qualified, so this class's bodies run; in a destructor, virtual dispatch
    // would also resolve to them.
    WhatsTheDifferenceSlotGameClass::UnloadGraphics();
}

const char* WhatsTheDifferenceSlotGameClass::GetTitle() {
    return "Davu'r Uze Zeruvidozu";
}

int32_t WhatsTheDifferenceSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Paylines take indices 0 to 19, and the scatter and bonus wins sit in slots 20 and 21 just
    // after them; PlayWinSound reads the scatter win from slot 20.
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    wildSymbol = Wild;
    return lineCount;
}

int32_t WhatsTheDifferenceSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t WhatsTheDifferenceSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode picks the dream-world strips; zero picks the real-world ones.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void WhatsTheDifferenceSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void WhatsTheDifferenceSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerOnReels135(Bonus);
}
void WhatsTheDifferenceSlotGameClass::ChooseReelStops() {
    ChooseReelStopsForcingReels135();
}
void WhatsTheDifferenceSlotGameClass::RecordBonusStatistics() {
    // The brace-initialised int64_t widens bonusWin before the multiply, so the product with
    // denomination is formed in 64 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}

void WhatsTheDifferenceSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // A marqueeIndex of 0 shows the first text, and any other value shows the second. A null or
    // empty buffer is left untouched.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins -----

int32_t WhatsTheDifferenceSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    PaylineRun run = ReadPaylineRun(symbols, LineRule);
    // After a leading wild the doubling wild counts into the wilds' own run, as a wild of its kind.
    if (run.leadingWild == Wild) {
        run.leadingWilds = 0;
        // Example: Wild, DoublingWild, Wild, 4, 4 with a run length of 5 gives three leading
        // wilds. The loop never counts past the run's length.
        while (run.leadingWilds < run.length &&
               (symbols[run.leadingWilds] == Wild || symbols[run.leadingWilds] == DoublingWild))
            ++run.leadingWilds;
    }
    // A doubling wild anywhere in the run doubles whichever pay wins.
    PaylineRule rule = LineRule;
    // Only the symbols inside the run are searched. The change goes to a copy, so LineRule stays
    // as it was for the next line. The new factors[0] replaces the one from LineRule outright, and
    // any fields it does not name take their defaults.
    if (std::find(symbols.begin(), symbols.begin() + run.length, DoublingWild) !=
        symbols.begin() + run.length)
        rule.factors[0] = {.factor = DoublingFactor, .afterComparison = true};
    return PayPaylineRun(run, line, rule);
}

// ----- Sounds -----

void WhatsTheDifferenceSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // During free spins no anticipation sound plays.
    if (freeSpinsRunning) return;
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus);
}

void WhatsTheDifferenceSlotGameClass::PlayWinSound() {
    int32_t best = 0;
    int32_t chosen = 0;
    // Example: linesPlayed 25 with lineCount 20 reads 20 lines. The range is also clamped to 0 to
    // MaxPaylines, which keeps lineSymbol and lineWins in bounds.
    const int32_t played = std::clamp(std::min(linesPlayed, lineCount), 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line) {
        const int32_t symbol = lineSymbol[line];
        // Only symbols that have a sound file compete. The strict comparison keeps the earliest
        // line when two wins are equal.
        if (symbol >= 1 && symbol <= SymbolCount && WinSoundFiles[symbol] && lineWins[line] > best) {
            best = lineWins[line];
            chosen = symbol;
        }
    }
    // The scatter takes the sound only with a strictly larger win than the best line.
    if (lineWins[scatterLineIndex] > best) {
        best = lineWins[scatterLineIndex];
        chosen = Scatter;
    }
    if (best > 0 && winSample) {
        // The scatter has no file of its own: the sample replays whatever it last held.
        if (chosen != Scatter) winSample->OpenStream(WinSoundFiles[chosen]);
        // A winning wild already plays its own sound, so the flag is cleared and the separate wild
        // sample below is skipped.
        if (chosen == Wild) wildInWin = 0;
        PlayOnceIfAudible(winSample, EffectsVolumePercent());
    }
    // The wild sample plays once, and never over itself while it is still playing.
    if (wildInWin && extraSample && !extraSample->IsPlaying()) {
        wildInWin = 0;
        PlayOnceIfAudible(extraSample, EffectsVolumePercent());
    }
    // Set even when no sound was played.
    winSoundChosen = 1;
}

void WhatsTheDifferenceSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    OpenSlot(reelStopSample, "WTDReelStop.mp3");
    OpenSlot(leverSample, "WTDLeverPull.mp3");
    OpenSlot(spinMusicSample, "WTDStoryboard.mp3");
    OpenSlot(featureTriggerSample, "WTDBonus.mp3");
    OpenSlot(extraSample, "WTDWild.mp3");
    BonusSounds& sounds = *MakeIfEmpty(bonusSounds);
    OpenSlot(sounds.music, "WTDBonusMusic.mp3");
    // Opens the three anticipation samples WTDBonusTrig1 to WTDBonusTrig3.
    for (int i = 0; i < 3; ++i)
        MakeIfEmpty(anticipationSamples[i])
            ->OpenStream(std::string(SoundFolder) + Numbered("WTDBonusTrig%d.mp3", i + 1));
    OpenSlot(sounds.over, "WTDBonusOver.mp3");
    OpenSlot(sounds.transition, "WTDBonusTransition.mp3");
    OpenSlot(sounds.right2X, "WTDRight2X.mp3");
    OpenSlot(sounds.right, "WTDRight.mp3");
    OpenSlot(sounds.secondBeep, "WTDSecondBeep.mp3");
    OpenSlot(sounds.wrong, "WTDWrong.mp3");
    OpenSlot(sounds.roundComplete, "WTDRoundComplete.mp3");
    OpenSlot(countUpLoopSample, "WTDCounterLoop.wav");
    OpenSlot(countUpStingerSample, "WTDStinger.wav");
}

void WhatsTheDifferenceSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusSounds.reset();
}

// ----- Graphics -----

namespace {
using Machine = WhatsTheDifferenceSlotGameClass;
// The first number of each row is the progress value passed to a member step; OpenSymbolMoviesStep
// derives its symbols from it.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::CreateSymbolMoviesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate(ReelPlateFile)},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("20SkittleL.psd", "20SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Machine::OpenSymbolMoviesStep},
    {35, &Machine::OpenSymbolMoviesStep},
    {40, &Machine::OpenSymbolMoviesStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    // The bonus.
    {50, &Machine::InitBonusFontStep},
    {55, Plan::Folder(BonusFolder)},
    {55, &Machine::OpenBonusMoviesStep},
    {60, &Machine::LoadBonusScreenStep},
    {65, &Machine::LoadRoundPicturesStep},
    {70, &Machine::MakePhotographStep},
    {75, &Machine::LoadRoundCompleteStep},
    // Steps 80 to 95 load nothing; each still takes a frame.
    {80, Plan::Nothing()},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

void WhatsTheDifferenceSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

void WhatsTheDifferenceSlotGameClass::CreateSymbolMoviesStep(int32_t) {
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        MakeIfEmpty(movie);
}

// Four symbol movies a step, from 30.
void WhatsTheDifferenceSlotGameClass::OpenSymbolMoviesStep(int32_t progress) {
    // Progress 30 opens movies 0 to 3, 35 opens 4 to 7, and 40 opens 8 to 11. Slots that are empty
    // are skipped.
    const int32_t first = (progress - 30) / 5 * 4;
    for (int32_t symbol = first; symbol < first + 4; ++symbol)
        if (symbolMovies[symbol])
            symbolMovies[symbol]->Open(std::string(MovieFolder) + MovieFiles[symbol], false);
}

void WhatsTheDifferenceSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    // Releases the symbol movies after the planned and bonus graphics.
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
}

// ----- Drawing on the reels -----

void WhatsTheDifferenceSlotGameClass::DrawWinningSymbols() {
    DrawWinCellMovies(*this, symbolMovies);
}

void WhatsTheDifferenceSlotGameClass::DrawBonusTrigger() {
    DrawTriggerCellMovie(*this, symbolMovies, Bonus);
}

void WhatsTheDifferenceSlotGameClass::RestartAnimations() {
    // Rewinds each existing movie to its first frame.
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        if (movie) movie->ShowFrame(0);
}
