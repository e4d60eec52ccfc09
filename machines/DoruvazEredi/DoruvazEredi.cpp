/*
 * Connects the ice-floe machine to the five-reel engine. The constructor registers the machine's
 * id, descriptor and bonus-board layout callback, and the Init overrides set the line count, the
 * special symbols, the pay table and a strip set chosen by balanceMode. Payline evaluation,
 * statistics and win sounds hand this machine's tables to engine shared bodies. The bonus trigger
 * counts consecutive reels from reel 1 that show the Bonus symbol, and the anticipation sound
 * follows the same run. Graphics load through a progress-ordered plan table, and reel drawing
 * skips cells that the win display or the pending feature covers.
 */
#include "machines/DoruvazEredi/DoruvazEredi.h"
#include "machines/DoruvazEredi/DoruvazErediTables.h"

#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace DoruvazEredi;

namespace {

// Plain concatenation puts nothing between folder and name, so any separator must already be part
// of SoundFolder.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

} // namespace

DoruvazErediSlotGameClass::DoruvazErediSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DoruvazEredi::Descriptor, [this] { InitIceBoardLayout(); });
}

DoruvazErediSlotGameClass::~DoruvazErediSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    DoruvazErediSlotGameClass::UnloadSounds();
    DoruvazErediSlotGameClass::UnloadGraphics();
}

const char* DoruvazErediSlotGameClass::GetTitle() {
    return "Doruvaz Eredi";
}

int32_t DoruvazErediSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    wildSymbol = Wild;
    return lineCount;
}

int32_t DoruvazErediSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DoruvazErediSlotGameClass::InitReelStrips() {
    // Only balanceMode 0 selects the real-world strips; any other value selects the dream-world
    // set.
    CopyReelStrips(balanceMode == 0 ? RealWorldStrips : DreamWorldStrips);
    return 0;
}

void DoruvazErediSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

int32_t DoruvazErediSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus9(symbols, line);
}
void DoruvazErediSlotGameClass::RecordBonusStatistics() {
    // Widening award to 64 bits before multiplying keeps award × denomination from overflowing
    // int32 on large bonus wins.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{award} * denomination);
}
void DoruvazErediSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.minimumRuns = WinSoundMinimumRuns;
    PlayBestLineWinSound(WinSoundFiles, options);
}

void DoruvazErediSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Only index 1 selects the second text; every other index, including out-of-range ones, falls
    // back to the first, so MarqueeTexts is never overrun. snprintf truncates to size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Triggers -----

bool DoruvazErediSlotGameClass::ReelShowsBonus(int32_t reel) const {
    // An out-of-range reel reports no Bonus instead of reading outside reelWindow.
    if (reel < 0 || reel >= ReelCount) return false;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[reel][row] == Bonus) return true;
    return false;
}

void DoruvazErediSlotGameClass::CheckBonusTrigger() {
    // The run stops at the first reel without a Bonus. For example, Bonus on reels 1, 2, 3 and 5
    // gives run 3 and level 3, and reel 5 is ignored. Runs of 0 to 2 give level 0 and leave
    // bonusTriggered untouched.
    int32_t run = 0;
    while (run < ReelCount && ReelShowsBonus(run))
        ++run;
    bonusLevel = run >= 3 ? run : 0;
    if (bonusLevel == 0) return;
    bonusTriggered = 1;
    // Only Bonus cells on the counted reels are marked as winning, so a stray Bonus beyond the run
    // is not highlighted.
    for (int32_t reel = 0; reel < bonusLevel; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

void DoruvazErediSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    (void)symbols;
    if (reel < 0 || reel >= ReelCount) return;
    // The symbols argument is unused; reelWindow is checked instead. The sound plays only if this
    // reel and every earlier reel show a Bonus, so a gap on any earlier reel silences it.
    for (int32_t earlier = 0; earlier <= reel; ++earlier)
        if (!ReelShowsBonus(earlier)) return;
    PlayOnceIfAudible(anticipationSamples[reel], EffectsVolumePercent());
}

void DoruvazErediSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The developer stops overwrite whatever the base choice produced. Clearing forceFeature
    // afterwards limits the override to a single spin.
    if (!forceFeature) return;
    // Developer key: a bonus symbol on the bottom row of reels 1 to 3 in both strip sets, whatever
    // outcome was asked for.
    stopTargets[0] = ForcedBonusStop;
    stopTargets[1] = ForcedBonusStop;
    stopTargets[2] = ForcedBonusStop;
    forceFeature = 0;
}

// ----- Sounds -----

void DoruvazErediSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "PPReelStop.mp3"},    {leverSample, "PPLeverPull.mp3"},
        {spinMusicSample, "PPStoryboard.mp3"}, {featureTriggerSample, "PPBonus.mp3"},
        {extraSample, "PPWild.mp3"},
    };
    // Engine samples that were never created are skipped, whereas MakeIfEmpty creates the
    // anticipation and bonus samples when they are missing.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    for (int32_t i = 0; i < ReelCount; ++i) {
        // Reels are numbered from 1 in the file names; snprintf truncates any name longer than the
        // 64-byte buffer.
        std::snprintf(name, sizeof name, AnticipationPattern, static_cast<int>(i + 1));
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath(name));
    }
    for (int32_t i = 0; i < BonusSoundCount; ++i)
        MakeIfEmpty(bonusSamples[i])->OpenStream(std::string(BonusSoundFolder) + BonusSoundFiles[i]);
}

void DoruvazErediSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : bonusSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = DoruvazErediSlotGameClass;
// The background alone has no alpha.
constexpr bool SinglePictureAlphas[SinglePictureCount] = {false, true, true, true, true, true, true};
// SinglePictureAlphas lists the background first with no alpha, which holds only while
// BackgroundPicture is index 0.
static_assert(BackgroundPicture == 0);
// The first field is the progress value; several rows share one value. The four Animations rows
// load 4, 3, 3 and 4 files starting at indexes 0, 4, 7 and 10, which covers AnimationFiles 0 to 13
// across steps 30 to 45.
constexpr LoadRow<DoruvazErediSlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, &DoruvazErediSlotGameClass::reelsOverlay, "ReelsOverlay.psd", true},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 4)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 4, 3)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 7, 3)},
    {45, Plan::Animations(AnimationsFolder, AnimationFiles, 10, 4)},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, Plan::Folder(BonusFolder)},
    {50, &Machine::LoadDigitFontStep},
    {55, Plan::Nothing()},
    LoadRow<Machine>::Each<&Machine::singlePictures>(60, SinglePictureFiles, SinglePictureAlphas),
    {65, &Machine::LoadChunksStep},
    {70, &Machine::LoadDanceStep},
    {75, &Machine::LoadWaddleStep},
    {80, &Machine::LoadSlipStep},
    {85, &Machine::LoadSplashStep},
    {90, &Machine::LoadVisitorsStep},
    {95, &Machine::LoadSealStep},
};
} // namespace

// The base game's plan up to 50, the ice-floe bonus's after.
void DoruvazErediSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {animations});
}

void DoruvazErediSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing on the reels -----

FrameAnimation* DoruvazErediSlotGameClass::CellAnimation(int32_t symbol, bool winning) {
    // Fish to Tux (1 to 8) map to animations 0 to 7. Bonus, Scatter and Wild offset from one of
    // two bases, so a winning Wild uses FirstWinningSpecial + 2. Any other id returns null.
    if (symbol >= Fish && symbol <= Tux) return &animations[symbol - 1];
    if (symbol >= Bonus && symbol <= Wild)
        return &animations[(winning ? FirstWinningSpecial : FirstNotWinningSpecial) + symbol - Bonus];
    return nullptr;
}

void DoruvazErediSlotGameClass::DrawWinningSymbols() {
    // Every animation advances once before any cell draws, so cells that share an animation show
    // the same frame.
    for (FrameAnimation& animation : animations)
        animation.Update();
    // Every cell animates, whether it won or not.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            FrameAnimation* animation = CellAnimation(reelWindow[reel][row], winCells[reel][row] != 0);
            if (!animation) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            animation->DrawCurrentFrame(cell.x, cell.y);
        }
}

void DoruvazErediSlotGameClass::DrawBonusTrigger() {
    // Bonus lies inside the Bonus-to-Wild range of CellAnimation, so the dereference never meets
    // null.
    DrawBonusSymbolAnimation(*CellAnimation(Bonus, true), Bonus);
}

void DoruvazErediSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(animations);
}

void DoruvazErediSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    // During a cross-fade, the engine's own drawing renders the reel, skipping the win-display and
    // feature rules below.
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    // The win display animates every cell in place of its picture.
    const bool showingWins = spinState == SpinState::ShowWins || spinState == SpinState::WinCollected;
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t symbol = reelWindow[reel][row];
        // These cells are drawn by DrawWinningSymbols instead.
        if (showingWins && CanAnimateAnySymbol(symbol)) continue;
        // While the feature is pending, the Bonus cells that CheckBonusTrigger marked stay empty
        // here; unmarked Bonus cells still draw.
        if (spinState == SpinState::FeaturePending && winCells[reel][row] && symbol == Bonus) continue;
        ZandorSurface* picture = SymbolPicture(symbol);
        const Point cell = cellPositions[reel * RowCount + row];
        if (picture) picture->Draw(cell.x, cell.y);
    }
}

void DoruvazErediSlotGameClass::DrawReelFrame() {
    // The overlay sits at a fixed position and is skipped if it failed to load.
    if (reelsOverlay) reelsOverlay->Draw(81, 12);
}
