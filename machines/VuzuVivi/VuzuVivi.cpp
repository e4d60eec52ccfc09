/*
 * Builds the Vuzu Vivi machine on the shared five-reel engine. The constructor registers the game
 * id and descriptor, and InitGame, InitPayTable and InitReelStrips give the engine the line
 * layout, pay table and strips. The other members are overrides the engine calls during a spin.
 * CheckBonusTrigger sets bonusTriggered, which leads into the coffee pick. While the bonus state
 * runs, EndSpin hands each finished bonus spin to EndBonusSpin. Graphics load through a table of
 * steps run in listed order.
 */
#include "machines/VuzuVivi/VuzuVivi.h"
#include "machines/VuzuVivi/VuzuViviTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace VuzuVivi;

namespace {

// Plain concatenation: no separator is put between the folder and the name.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// The sample is created only when empty, so loading twice reuses the same object and just reopens
// its stream.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

constexpr Point LogoPosition{402, 520};

} // namespace

VuzuViviSlotGameClass::VuzuViviSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // Registers the id and descriptor before anything is loaded or initialised.
    InitMachine(MachineGameId, VuzuVivi::Descriptor);
}

VuzuViviSlotGameClass::~VuzuViviSlotGameClass() {
    // The machine is closed before its media is released; the qualified calls run this class's
    // versions directly.
    CloseMachine();
    // A machine made only to read its statistics never loaded anything; both unloads are safe.
    VuzuViviSlotGameClass::UnloadSounds();
    VuzuViviSlotGameClass::UnloadGraphics();
}

const char* VuzuViviSlotGameClass::GetTitle() {
    return "Vuzu Vivi";
}

int32_t VuzuViviSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    payTablePageCount = 4;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    return lineCount;
}

int32_t VuzuViviSlotGameClass::InitPayTable() {
    // The engine's defaults are set first, then this machine's table is copied over them.
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VuzuViviSlotGameClass::InitReelStrips() {
    // Either trigger flag selects the bonus strips. StartBonusGame calls this after the trigger is
    // set. The fade at the end of the bonus clears both flags and calls it again to return to the
    // balance-mode strips. Any nonzero balanceMode means DreamWorld.
    if (bonusTriggered || freeSpinsTriggered)
        CopyReelStrips(BonusStrips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void VuzuViviSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Stamped after the base reset, so the cleared record carries this machine's id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VuzuViviSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    // The engine's rows come first, then the feature rows with their maxima, labelled by
    // BonusPanelLabels.
    FillFeatureRowsWithMaximum(list, record, BonusPanelLabels);
}

bool VuzuViviSlotGameClass::ShowsInfoPanel() {
    // The panel stays during the bonus game too.
    return !IsPayTableShown();
}

void VuzuViviSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null or empty buffer is left untouched.
    if (!buffer || size == 0) return;
    // The index is clamped to 0..2, so for example 7 shows entry 2. Passing the text through "%s"
    // keeps it from being read as a format.
    std::snprintf(buffer, size, "%s", MarqueeTexts[std::clamp(marqueeIndex, 0, 2)]);
}

void VuzuViviSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The base draw happens on every call; forcing only overwrites it.
    if (!forceFeature) return;
    // Developer key: outcome 0 shows the Bonus on reels 1 to 3; any other outcome forces nothing.
    if (forcedOutcome == 0)
        for (int32_t reel = 0; reel < 3; ++reel)
            stopTargets[reel] = ForcedBonusStop;
    // The force is one-shot: it is cleared even when the outcome forced nothing.
    forceFeature = 0;
}

// ----- Wins -----

int32_t VuzuViviSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // All line pay rules live in LineRule; this only applies them to one line.
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void VuzuViviSlotGameClass::CheckBonusTrigger() {
    // Only a total bet of exactly 100 plays the coffee pick; the Bonus still sounds at any other bet.
    if (totalBet != BonusTotalBet) return;
    // Each of reels 1 to 3 must show the Bonus somewhere in its visible rows. The first reel
    // without one returns before any flag or cell is touched.
    constexpr int32_t TriggerReels = 3;
    for (int32_t reel = 0; reel < TriggerReels; ++reel)
        if (std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), Bonus) ==
            std::end(reelWindow[reel]))
            return;
    // Every Bonus cell on the three reels is marked, not just one per reel.
    bonusTriggered = 1;
    for (int32_t reel = 0; reel < TriggerReels; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

void VuzuViviSlotGameClass::EndSpin() {
    // A bonus spin's reels have stopped: its results are the bonus game's, not the triggering spin's.
    if ((bonusTriggered || inGameBonusTriggered || freeSpinsTriggered) && IsInBonusState()) {
        EndBonusSpin();
        return;
    }
    // Every other spin takes the engine's path. This includes the triggering spin before the bonus
    // state begins, and the final EndSpin after the fade has cleared the flags.
    FiveReelSlotGameClass::EndSpin();
}

void VuzuViviSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // Only reels 1 to 3 have anticipation sounds; any other reel is silent.
    if (reel < 0 || reel >= 3) return;
    // Reel n sounds when reels 1 to n all show the Bonus, whatever the bet.
    for (int32_t r = 0; r <= reel; ++r) {
        // The double modulo maps any target, even a negative one, into 0..StripLength-1. For
        // example, -1 becomes StripLength-1.
        const int32_t target = (stopTargets[r] % StripLength + StripLength) % StripLength;
        bool shows = false;
        // Checks the target stop and the RowCount-1 stops before it, wrapping past stop 0 to the
        // end of the strip.
        for (int32_t back = 0; back < RowCount; ++back)
            shows = shows || reelStrips[r][(target - back + StripLength) % StripLength] == Bonus;
        if (!shows) return;
    }
    // Sample k is JJBonus(k+1), so reel index 2 plays JJBonus3.
    if (anticipationSamples[reel]) PlayOnceIfAudible(anticipationSamples[reel], EffectsVolumePercent());
}

void VuzuViviSlotGameClass::PlayWinSound() {
    // The engine's wild id stays unset: the Wild is named here, and sounds only from a run of two.
    static constexpr MinimumRun WildFromTwo[] = {{Wild, 2}};
    // Passing the Wild as a minimum run of two means a lone Wild on a line never chooses the
    // sound.
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    options.minimumRuns = WildFromTwo;
    PlayBestLineWinSound(WinSoundFiles, options);
}

// ----- Sounds -----

void VuzuViviSlotGameClass::LoadSounds() {
    // The standard load comes first so the engine's sample pointers exist; any that are still null
    // are skipped below.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "JJReelStop.mp3"},
        {spinMusicSample, "JJStoryBoard.mp3"},
        {featureTriggerSample, "JJBonusSound.mp3"},
        {extraSample, "JJTryOur.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(bonusMusic, "JJBonusRound.mp3");
    // Three anticipation streams, JJBonus1 to JJBonus3, one per trigger reel.
    for (int32_t k = 0; k < 3; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "JJBonus%d.mp3", k + 1);
        OpenOwnStream(anticipationSamples[k], name);
    }
    OpenOwnStream(spinSymbolSample, "JJFreeSpin.mp3");
}

void VuzuViviSlotGameClass::UnloadSounds() {
    // Only bonusMusic and spinSymbolSample are released here, after the standard set.
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    spinSymbolSample.reset();
}

// ----- Graphics -----

namespace {
using Machine = VuzuViviSlotGameClass;
// Rows run in listed order. Each Plan::Folder row sets the folder for the file rows after it, so
// the bonus folder is named again before each group. MakeBonusPicturesStep must come before
// LoadGreyedCupsStep and LoadValuePicturesStep, which use the surfaces it creates without checking
// them.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, Plan::AllocateAnimations(SymbolAnimations)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, SymbolAnimations, 0, SymbolCount)},
    // Steps 35 and 40 load nothing; each still takes a frame.
    {35, Plan::Nothing()},
    {40, Plan::Nothing()},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The bonus.
    {50, &Machine::MakeBonusPicturesStep},
    {50, Plan::Folder(BonusFolder)},
    {50, &Machine::bonusBackground, BonusBackgroundFile, true},
    {70, Plan::Folder(BonusFolder)},
    {70, &Machine::LoadGreyedCupsStep},
    {70, &Machine::mouseOverCup, MouseOverCupFile, true},
    LoadRow<Machine>::Each<&Machine::multiplierPictures>(70, MultiplierFiles, true),
    {90, Plan::Folder(BonusFolder)},
    {90, &Machine::LoadValuePicturesStep},
    LoadRow<Machine>::Each<&Machine::pickPictures>(90, PickFiles, true),
};
} // namespace

void VuzuViviSlotGameClass::LoadGraphics() {
    // Hands the plan the machine's animation array for the animation rows to fill.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void VuzuViviSlotGameClass::UnloadGraphics() {
    // The planned pictures are released first, then the bonus pictures the plan does not track.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing -----

void VuzuViviSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}

void VuzuViviSlotGameClass::DrawWinningSymbols() {
    // Every animation advances once per frame, even those not on show, so frames stay in step when
    // drawn.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    DrawWinCellAnimations(symbolAnimations);
}

void VuzuViviSlotGameClass::DrawBonusTrigger() {
    // Index Bonus - 1 follows the array's order by symbol id - 1.
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}

void VuzuViviSlotGameClass::DrawLogo() {
    // The logo never steps by time: frame 2 belongs to the bonus game.
    logoAnimation.DrawFrame(LogoPosition.x, LogoPosition.y, IsInBonusState() ? 1 : 0);
}
