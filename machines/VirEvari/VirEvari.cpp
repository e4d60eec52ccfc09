/*
 * Runs the fifteen-line fishing machine on the five-reel engine, feeding it this machine's pay
 * table, strips, line rule and symbol roles from VirEvariTables. InitGame assigns the line slots
 * and symbol roles that later win checks read. CheckInGameBonusTrigger scans the rows for the
 * Jackpot Jig pair and leaves jigRowFlags and winCells for the drawing code. Sounds are opened
 * from a fixed file list. Graphics load through a table of progress-tagged steps, and the
 * destructor releases sounds and graphics again.
 */
#include "machines/VirEvari/VirEvari.h"
#include "machines/VirEvari/VirEvariTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VirEvari;

namespace {

// The name is appended to SoundFolder exactly as given.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

} // namespace

VirEvariSlotGameClass::VirEvariSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The machine is registered before the layout positions are set.
    InitMachine(MachineGameId, VirEvari::Descriptor);
    InitLayout();
}

VirEvariSlotGameClass::~VirEvariSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only for its statistics
    // loaded nothing. Both unloads are safe either way.
    VirEvariSlotGameClass::UnloadSounds();
    VirEvariSlotGameClass::UnloadGraphics();
}

const char* VirEvariSlotGameClass::GetTitle() {
    return "Rar Aduri";
}

void VirEvariSlotGameClass::InitLayout() {
    lineBetOverlayLeftPos = {50, -6};
    lineBetOverlayRightPos = {720, -6};
}

// The base setup runs first and is then overridden. Slots 15, 16 and 17 follow paylines 0 to 14,
// so the scatter, bonus and jig wins each get their own slot. The Bonus symbol serves both as the
// scatter and as the bonus.
int32_t VirEvariSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    inGameBonusLineIndex = 17;
    payTablePageCount = 3;
    scatterSymbol = Bonus;
    bonusSymbol = Bonus;
    inGameBonusSymbol = InGameBonus;
    wildSymbol = Wild;
    anticipationCounterC = 0;
    std::fill(std::begin(jigRowFlags), std::end(jigRowFlags), 0);
    return lineCount;
}

int32_t VirEvariSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VirEvariSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode selects the DreamWorld strips.
    const auto& strips = balanceMode != 0 ? DreamWorldStrips : RealWorldStrips;
    CopyReelStrips(strips);
    return 0;
}

void VirEvariSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The machine id is stamped onto the statistics only after the base reset.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VirEvariSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerSymbol10();
}
void VirEvariSlotGameClass::PlayWinSound() {
    // Only lines of Wilds have a sound; the Wild's extra sample never plays on its own here.
    WinSoundOptions options;
    options.playExtraSample = false;
    PlayBestLineWinSound(WinSoundFiles, options);
    // wildInWin is cleared only once the extra sample has stopped playing, or if that sample is
    // absent.
    if (wildInWin && !(extraSample && extraSample->IsPlaying())) wildInWin = 0;
}

void VirEvariSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 shows the first text and any other index shows the second; snprintf cuts the text to
    // fit size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

void VirEvariSlotGameClass::RecordBonusStatistics() {
    // The award is widened to 64 bits before it is multiplied by the denomination.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusAward} * denomination);
}

// ----- Wins and triggers -----

int32_t VirEvariSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

// Only the first row holding InGameBonus on reel 1 and InGameBonus1 on reel 5 counts. A middle-row
// match, for example, leaves jigRowFlags as {0, 1, 0} and marks just those two cells as winning.
void VirEvariSlotGameClass::CheckInGameBonusTrigger() {
    std::fill(std::begin(jigRowFlags), std::end(jigRowFlags), 0);
    for (int32_t row = 0; row < RowCount; ++row) {
        if (reelWindow[0][row] != InGameBonus || reelWindow[ReelCount - 1][row] != InGameBonus1) continue;
        inGameBonusTriggered = 1;
        jigRowFlags[row] = 1;
        winCells[0][row] = 1;
        winCells[ReelCount - 1][row] = 1;
        return;
    }
}

// When a feature is forced, each ForcedStops entry of zero or more replaces that reel's random
// stop, and negative entries keep the random one. forcedOutcome then moves on cyclically: with a
// count of 3, the value 2 wraps to 0. Clearing forceFeature limits the forcing to one spin.
void VirEvariSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    ++forcedOutcome;
    if (forcedOutcome > ForcedOutcomeCount - 1) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void VirEvariSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "BCReelStop.wav"},
        {spinMusicSample, "BCStoryboard.mp3"},
        {featureTriggerSample, "BCBonusSound.mp3"},
        {extraSample, "BCWild.mp3"},
    };
    // Engine samples that were not created are skipped.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    for (int sound = 0; sound < BonusSoundCount; ++sound) {
        // Each load makes new bonus samples, replacing any previous ones.
        bonusSamples[sound] = std::make_unique<ZandorSample>();
        bonusSamples[sound]->OpenStream(SoundPath(BonusSoundFiles[sound]));
    }
}

void VirEvariSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // After this, BonusSample returns null.
    for (SamplePtr& sample : bonusSamples)
        sample.reset();
}

ZandorSample* VirEvariSlotGameClass::BonusSample(BonusSound sound) const {
    return bonusSamples[sound].get();
}

// ----- Animations -----

FrameAnimation* VirEvariSlotGameClass::AnimationOf(int32_t symbol) {
    // The lure set is asked first, and the other symbols' set is the fallback.
    if (FrameAnimation* lure = AnimationShowing(LureAnimationFiles, lureAnimations, symbol)) return lure;
    return AnimationShowing(SymbolAnimationFiles, symbolAnimations, symbol);
}

// Every animation advances once per draw, and all cells of one symbol share its animation, so they
// stay on the same frame.
void VirEvariSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : lureAnimations)
        animation.Update();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    // The tackle box animates only while a fishing bonus's win is on show.
    const bool bonusWinShown = lineWins[bonusLineIndex] > 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            if (symbol == Bonus && !bonusWinShown) continue;
            FrameAnimation* animation = AnimationOf(symbol);
            const Point cell = cellPositions[reel * RowCount + row];
            if (animation) animation->DrawCurrentFrame(cell.x, cell.y);
        }
}

void VirEvariSlotGameClass::DrawBonusTrigger() {
    // The Bonus animation is used without a null test, so this expects the graphics to be loaded.
    FrameAnimation* animation = AnimationOf(Bonus);
    animation->Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x, cell.y);
            }
}

void VirEvariSlotGameClass::RestartAnimations() {
    for (FrameAnimation& animation : lureAnimations)
        animation.Restart();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Restart();
    // Also clears the jig row marks.
    std::fill(std::begin(jigRowFlags), std::end(jigRowFlags), 0);
}

// ----- Graphics -----

namespace {
// Rows run in order, each tagged with a load progress value. A Folder row sets the folder for the
// steps after it, so it must come first. The cast-frame and pond-fish steps each run twice, at
// different progress values.
constexpr LoadRow<VirEvariSlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {5, Plan::AllocateAnimations(LureAnimationFiles, 0)},
    {5, Plan::AllocateAnimations(SymbolAnimationFiles, 1)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, LureAnimationFiles, 0, LureAnimationCount, 0)},
    {35, Plan::Animations(AnimationsFolder, SymbolAnimationFiles, 0, SymbolAnimationCount, 1)},
    {40, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The jig and the fishing bonus; the fishing pictures are made as they are read.
    {45, Plan::Folder(JigFolder)},
    {45, &VirEvariSlotGameClass::LoadJigPicturesStep},
    {50, Plan::Nothing()},
    {55, Plan::Folder(PickLuresFolder)},
    {55, &VirEvariSlotGameClass::LoadLureBoardStep},
    {55, Plan::Folder(CastingFolder)},
    {55, &VirEvariSlotGameClass::LoadCastingPicturesStep},
    {60, Plan::Folder(CastingFolder)},
    {60, &VirEvariSlotGameClass::LoadCastFramesStep},
    {65, Plan::Folder(CastingFolder)},
    {65, &VirEvariSlotGameClass::LoadCastFramesStep},
    {70, Plan::Folder(FishingFolder)},
    {70, &VirEvariSlotGameClass::LoadFishingScenePicturesStep},
    {75, Plan::Folder(FishingFolder)},
    {75, &VirEvariSlotGameClass::LoadLurePicturesStep},
    {80, Plan::Folder(FishingFolder)},
    {80, &VirEvariSlotGameClass::LoadPondFishStep},
    {85, Plan::Folder(FishingFolder)},
    {85, &VirEvariSlotGameClass::LoadPondFishStep},
    {90, Plan::Folder(FishingFolder)},
    {90, &VirEvariSlotGameClass::LoadBlursStep},
    {95, Plan::Folder(FishingFolder)},
    {95, &VirEvariSlotGameClass::LoadCatchesStep},
};
} // namespace

// The animation sets: 0 the lures', 1 the other symbols'.
void VirEvariSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {lureAnimations, symbolAnimations});
}

// Planned graphics go first, then the bonus pictures.
void VirEvariSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}
