/*
 * Fits this machine's tables, sounds and pictures into the five-reel engine and adds the game's
 * own rules for its two features. The constructor registers the machine with InitLayout as its
 * layout callback, and InitGame fixes the line count, the result slots and the symbol ids.
 * EvaluatePayline lets the shared line rule pay first and turns an unpaid run of three or more
 * InGameBonus into the spin bonus trigger, while anticipation sounds follow triggers as they build
 * reel by reel. Graphics load through a table of steps keyed by progress percentage, and the
 * unload methods reset what the load steps made.
 */
#include "machines/RezirOdoRod/RezirOdoRod.h"
#include "machines/RezirOdoRod/RezirOdoRodTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace RezirOdoRod;

namespace {

// Plain concatenation with no separator, so a name may carry a subfolder such as BlowfishBonus\\.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens the file on whatever MakeIfEmpty returns for this slot, so LoadSounds can fill slots that
// are still empty.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// True when any of the column's RowCount cells holds the symbol; the anticipation checks test one
// reel at a time with it.
bool ShowsSymbol(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

} // namespace

RezirOdoRodSlotGameClass::RezirOdoRodSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, RezirOdoRod::Descriptor, [this] { InitLayout(); });
}

// CloseMachine runs before the unloads. The qualified calls name this class's own bodies, which is
// also what a call from a destructor reaches.
RezirOdoRodSlotGameClass::~RezirOdoRodSlotGameClass() {
    CloseMachine();
    // A machine made only to read its statistics never loaded anything; both unloads are safe then.
    RezirOdoRodSlotGameClass::UnloadSounds();
    RezirOdoRodSlotGameClass::UnloadGraphics();
}

const char* RezirOdoRodSlotGameClass::GetTitle() {
    return "Dizaz Ida Vir";
}

void RezirOdoRodSlotGameClass::InitLayout() {
    lineBetOverlayLeftPos = {45, 2};
    lineBetOverlayRightPos = {715, 2};
    // Each fish's hit rectangle is built from its corner in FishHitCorners and the width and
    // height that all fish share.
    for (int32_t index = 0; index < FishCount; ++index) {
        fishPositions[index] = FishPositions[index];
        fishHitRects[index] =
            HitRect{FishHitCorners[index].x, FishHitCorners[index].y, FishHitWidth, FishHitHeight};
    }
}

int32_t RezirOdoRodSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // There are nine paylines, and the slots just past them (9, 10 and 11) hold the scatter's, the
    // bonus's and the in-game bonus's entries.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = InGameBonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    // anticipationStep is the next reel expected to show InGameBonus. In the grid copy that
    // follows, cells are indexed reel * RowCount + row, as DrawInGameBonusTrigger also reads them,
    // so the offset RowCount skips reel 1.
    anticipationStep = 0;
    // The grid of the spin bonus lies over reels 2 to 4, reel by reel, top to bottom.
    for (int32_t cell = 0; cell < GridCells; ++cell)
        spinGridPoints[cell] = cellPositions[RowCount + cell];
    ResetAmbientBubbles();
    countUpLoopPlaying = 0;
    return lineCount;
}

int32_t RezirOdoRodSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t RezirOdoRodSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the DreamWorld strips; zero selects the RealWorld ones.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void RezirOdoRodSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Stamped after the base reset, so the cleared session carries this machine's id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RezirOdoRodSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                   const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    // The blowfish rows come first, then the spin bonus rows, each group filled from its own
    // statistics word.
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, BlowfishLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, SpinBonusLabels);
}
void RezirOdoRodSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerSymbol10();
}
bool RezirOdoRodSlotGameClass::HasOwnLineSelectSound() {
    return ReturnTrue();
}
void RezirOdoRodSlotGameClass::RecordBonusStatistics() {
    // bonusWin is in credits; multiplying by denomination gives the recorded amount.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}
// The blowfish bonus's win as it grows. The spin bonus pays on top of the spin that started it, so that
// spin's win counts from the trigger on, and under way the bonus's total and the rest of the spin paid
// that is counting up into it. Each end moves its total into the spin's win.
int64_t RezirOdoRodSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        // A negative spinWin counts as zero.
        int64_t owed = std::max(spinWin, 0);
        // This test relies on every spin-bonus state lying between SpinFadeIn and SpinFadeOut in
        // the enum. For example, with spinWin 40, bonusWin 100 and spinPayLeft 25 while Paying,
        // the result is 165.
        if (inGameBonusRunning && spinState >= SpinFadeIn && spinState <= SpinFadeOut)
            owed += int64_t{bonusWin} + (spinState == Paying ? spinPayLeft : 0);
        return owed;
    }
    // Outside its three states, or when no bonus game runs, the blowfish bonus owes nothing.
    const bool inBlowfish = spinState == ChooseFish || spinState == Inflating || spinState == Popped;
    return bonusGameRunning && inBlowfish ? bonusWin : 0;
}

void RezirOdoRodSlotGameClass::ResetAnticipation() {
    anticipationStep = 0;
    // Clearing the flag means StopCountUpLoopSound will neither fade nor play the stinger until a
    // new loop starts.
    countUpLoopPlaying = 0;
}

void RezirOdoRodSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 picks the first text and any other index picks the second. The "%s" keeps the text
    // from being read as a format, and snprintf truncates to size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

// ----- Wins and triggers -----

int32_t RezirOdoRodSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    const PaylineRun run = ReadPaylineRun(symbols, LineRule);
    const int32_t paid = PayPaylineRun(run, line, LineRule);
    // The rule's pay is checked first, so a run that pays is never treated as a trigger.
    if (paid > 0) return paid;
    // Three or more in-game bonus symbols from reel 1 pay nothing themselves: they start the spin bonus.
    if (run.symbol == InGameBonus && run.length >= 3) {
        inGameBonusTriggered = 1;
        if (line >= 0 && line < MaxPaylines) lineSymbol[line] = InGameBonus;
        // A trigger line returns its run length instead of a pay, for example 4 for four symbols
        // in a row.
        return run.length;
    }
    return 0;
}

void RezirOdoRodSlotGameClass::CheckInGameBonusTrigger() {
    KeepBestBonusLine(InGameBonus, inGameBonusTriggered != 0);
}

void RezirOdoRodSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Outcome 0 sets reels 1 to 3 to the spin bonus stop. Outcome 1 sets reels 2 to 4, the reels
    // the blowfish anticipation watches.
    if (forcedOutcome == 0) {
        for (int32_t reel = 0; reel < 3; ++reel)
            stopTargets[reel] = SpinBonusForcedStop;
    } else {
        for (int32_t reel = 1; reel < 4; ++reel)
            stopTargets[reel] = BlowfishForcedStop;
    }
    // Repeated developer spins alternate between the two features.
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    // Only one spin is forced per request; the next spin draws its own stops.
    forceFeature = 0;
}

// ----- Sounds -----

void RezirOdoRodSlotGameClass::PlayFeatureTriggerSound() {
    if (featureTriggerSample)
        featureTriggerSample->OpenStream(
            SoundPath(inGameBonusTriggered ? "UTSReelBonus.mp3" : "UTSBlowfishBonus.mp3"));
}

void RezirOdoRodSlotGameClass::SelectReelStopSound() {
    char name[32];
    // The remainder plus one gives 1 to 5, printed with %u to match the unsigned value.
    std::snprintf(name, sizeof name, "UTSReelStop%u.mp3", RandomUInt32() % 5 + 1);
    if (reelStopSample) reelStopSample->OpenStream(SoundPath(name));
}

void RezirOdoRodSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.minimumRuns = WinSoundMinimumRuns;
    PlayBestLineWinSound(WinSoundFiles, options);
}

void RezirOdoRodSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // The first branch returns early, so a reel that advances the in-game anticipation plays no
    // blowfish sound on that stop.
    if (reel < 0 || reel >= ReelCount) return;
    // A line of in-game bonus symbols growing from reel 1 raises its sounds one reel at a time.
    if (ShowsSymbol(reelWindow[reel], InGameBonus) && reel == anticipationStep &&
        CanBonusStillComplete(InGameBonus)) {
        // The sound index equals the step, so reel 1 plays sample 0, reel 2 plays sample 1, and so
        // on, but only while each reel in order has shown the symbol.
        PlayOnceIfAudible(anticipationSamples[anticipationStep], EffectsVolumePercent());
        ++anticipationStep;
        return;
    }
    // The blowfish bonus needs a bonus symbol on each of reels 2, 3 and 4.
    if (reel < 1 || reel > 3) return;
    // Every reel from index 1 up to this one must show Bonus. Reel index 3 plays
    // blowfishTriggerSounds[2] only if indices 1, 2 and 3 all do.
    for (int32_t watched = 1; watched <= reel; ++watched)
        if (!ShowsSymbol(reelWindow[watched], Bonus)) return;
    PlayOnceIfAudible(blowfishTriggerSounds[reel - 1], EffectsVolumePercent());
}

void RezirOdoRodSlotGameClass::PlayLineSelectSound() {
    if (!lineSelectSound) return;
    char name[40];
    // The file follows the line count, so 9 lines opens UTSPayLineSelect9.mp3; it is reopened on
    // each call.
    std::snprintf(name, sizeof name, "UTSPayLineSelect%d.mp3", linesPlayed);
    lineSelectSound->OpenStream(SoundPath(name));
    PlayOnceIfAudible(lineSelectSound, EffectsVolumePercent());
}

void RezirOdoRodSlotGameClass::StartCountUpLoopSound() {
    // The flag lets StopCountUpLoopSound act only after a loop has started.
    countUpLoopPlaying = 1;
    PlayLoopedIfAudible(countUpLoopSample, EffectsVolumePercent());
}

void RezirOdoRodSlotGameClass::StopCountUpLoopSound() {
    if (!countUpLoopPlaying) return;
    countUpLoopPlaying = 0;
    if (countUpLoopSample) countUpLoopSample->FadeOut(500, EffectsVolumePercent(), kFadeOutStop);
    PlayOnceIfAudible(countUpStingerSample, EffectsVolumePercent());
}

void RezirOdoRodSlotGameClass::UpdateSounds() {
    // The bubbles are advanced and drawn from the sound update hook.
    UpdateAmbientBubbles();
    DrawAmbientBubbles();
}

void RezirOdoRodSlotGameClass::LoadSounds() {
    // Engine-owned samples are only opened if they already exist. The machine's own samples are
    // created here when empty.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {leverSample, "UTSLeverPull.mp3"},      {reelStopSample, "UTSReelStop1.mp3"},
        {spinMusicSample, "UTSStoryboard.mp3"}, {featureTriggerSample, "UTSBlowfishBonus.mp3"},
        {extraSample, "UTSWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[48];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "UTSBlowfishBonusTrig%d.mp3", i + 1);
        OpenOwnStream(blowfishTriggerSounds[i], name);
    }
    OpenOwnStream(spinMusic, "UTSSpinMusic.mp3");
    OpenOwnStream(blowfishMusic, "BlowfishBonus\\UTSBlowfishMusic.mp3");
    for (Owned<ZandorSample>& sample : inflateSounds)
        MakeIfEmpty(sample)->LoadSample(SoundPath("BlowfishBonus\\UTSInflate.mp3"));
    OpenOwnStream(popSound, "BlowfishBonus\\UTSPop.mp3");
    OpenOwnStream(bubblesFadeInSound, "UTSSpinBubblesFadeIn.wav");
    OpenOwnStream(bubblesLoopSound, "UTSSpinBubblesLoop.wav");
    OpenOwnStream(bubblesFadeOutSound, "UTSSpinBubblesFadeOut.wav");
    OpenOwnStream(bonusBubblesSound, "UTSSpinBonusBubbles.mp3");
    OpenOwnStream(spinMouseOverSound, "UTSSpinMouseOver.mp3");
    for (int i = 0; i < 6; ++i) {
        std::snprintf(name, sizeof name, "UTSSpinPay%d.mp3", i + 1);
        OpenOwnStream(spinPaySounds[i], name);
    }
    for (int i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "UTSReelBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    // Created empty here; PlayLineSelectSound opens its file each time, by line count.
    MakeIfEmpty(lineSelectSound);
    OpenOwnStream(countUpLoopSample, "UTSCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "UTSCounterLoopEnd.mp3");
}

void RezirOdoRodSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : blowfishTriggerSounds)
        sample.reset();
    for (Owned<ZandorSample>& sample : inflateSounds)
        sample.reset();
    for (Owned<ZandorSample>& sample : spinPaySounds)
        sample.reset();
    for (Owned<ZandorSample>* sample :
         {&spinMusic, &blowfishMusic, &popSound, &bubblesFadeInSound, &bubblesLoopSound, &bubblesFadeOutSound,
          &bonusBubblesSound, &spinMouseOverSound, &lineSelectSound})
        sample->reset();
}

// ----- Animations and the reels -----

bool RezirOdoRodSlotGameClass::IsAnimatedSymbol(int32_t symbol) {
    // By id order, this covers Clownfish through Scatter plus the Wild.
    return (symbol >= Clownfish && symbol <= Scatter) || symbol == Wild;
}

FrameAnimation* RezirOdoRodSlotGameClass::AnimationOf(int32_t symbol) {
    return AnimationShowing(AnimationFiles, symbolAnimations, symbol);
}

void RezirOdoRodSlotGameClass::DrawReel(int32_t reel) {
    // Static, so the pointer stored in rule.triggerSymbols stays valid after this call returns.
    static constexpr int32_t TriggerSymbols[] = {Bonus, InGameBonus};
    AnimatedCellsRule rule;
    rule.winStates[0] = SpinState::ShowWins;
    rule.winStates[1] = SpinState::WinCollected;
    // The third win state is left at zero.
    rule.winStates[2] = 0;
    rule.triggerSymbols = TriggerSymbols;
    // The cast turns this class's member pointer into the base-class type the rule stores.
    rule.mayAnimate =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&RezirOdoRodSlotGameClass::IsAnimatedSymbol);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void RezirOdoRodSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
}

void RezirOdoRodSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(*AnimationOf(Bonus), Bonus);
}

void RezirOdoRodSlotGameClass::DrawInGameBonusTrigger() {
    FrameAnimation& animation = *AnimationOf(InGameBonus);
    if (spinState != SpinFadeIn) {
        DrawBonusSymbolAnimation(animation, InGameBonus);
        return;
    }
    // The trigger symbols fade out as the spin bonus begins.
    animation.Update();
    const uint32_t elapsed = timeGetTime() - leverStepTime;
    // Alpha drops by one every 5 ms. At 500 ms it is 255 - 100 = 155, and the symbols are fully
    // gone after 1275 ms.
    const int32_t alpha = 255 - static_cast<int32_t>(std::min<uint32_t>(elapsed / 5, 255));
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == InGameBonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation.DrawCurrentFrameBlended(cell.x, cell.y, alpha);
            }
}

void RezirOdoRodSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}

// ----- Graphics -----

namespace {
using Rezir = RezirOdoRodSlotGameClass;
// Each row's first number is the progress percentage it reports, and rows run in order. A Folder
// or BonusFolderStep row sets the folder for the file rows after it, which is why BonusFolderStep
// appears again at 70. The animations load in three batches split at AnimationsAt30 and
// AnimationsAt35.
constexpr LoadRow<Rezir> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines(false)},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, AnimationsAt30)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, AnimationsAt30, AnimationsAt35 - AnimationsAt30)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, AnimationsAt35, AnimationCount - AnimationsAt35)},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Rezir::LoadAwardFontStep},
    {50, Plan::Folder(GfxFolder)},
    {50, &Rezir::LoadBubblesStep},
    {50, &Rezir::inGameBonusPrompt1, "InGameBonusPrompt1.psd", false},
    {50, &Rezir::inGameBonusPrompt2, "InGameBonusPrompt2.psd", false},
    {50, &Rezir::symbolMouseOver, "SymbolMO.psd", true},
    {60, &Rezir::BonusFolderStep},
    {60, &Rezir::bonusBackground, "bonusBackground.psd", false},
    {60, &Rezir::LoadInflationStep},
    {70, &Rezir::BonusFolderStep},
    {70, &Rezir::pufferBurst, "pufferBurst.psd", true},
    {70, &Rezir::bonusPrompt1, "BonusPrompt1.psd", true},
    {70, &Rezir::bonusPrompt2, "BonusPrompt2.psd", true},
    {70, &Rezir::collectPicture, "collect.psd", true},
    {70, &Rezir::selectAFish, "SelectAFish.psd", true},
    {80, Plan::Nothing()},
    {90, Plan::Nothing()},
};
} // namespace

void RezirOdoRodSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void RezirOdoRodSlotGameClass::LoadAwardFontStep(int32_t) {
    MakeIfEmpty(awardFont)->Init(36, 54, AwardFontSheet, 10, AwardFontWidths, 10, '0');
}

void RezirOdoRodSlotGameClass::LoadBubblesStep(int32_t) {
    for (int i = 0; i < BubblePictureCount; ++i) {
        char name[96];
        std::snprintf(name, sizeof name, "Bubbles\\bubble%d.psd", i + 1);
        // Files bubble1 onward resolve against the GfxFolder that the row before this step
        // selects.
        LoadFolderPicture(bubblePictures[i], name, true);
    }
}

void RezirOdoRodSlotGameClass::BonusFolderStep(int32_t) {
    // Replaces the folder rather than adding to it, so repeating the step is harmless.
    SetGraphicsFolder(std::string(GfxFolder) + "Bonus\\");
}

// The puffer's inflation and its two fin layers, frame by frame.
void RezirOdoRodSlotGameClass::LoadInflationStep(int32_t) {
    char name[96];
    for (int i = 0; i < InflationFrames; ++i) {
        // Frames are numbered from 00. Each frame loads the puffer picture and both fin layers
        // under the same number.
        std::snprintf(name, sizeof name, "pufferBonus\\pufferBonus.%02d.psd", i);
        LoadFolderPicture(inflationPictures[i], name, true);
        std::snprintf(name, sizeof name, "pufferBonusFins1\\pufferBonusFins.%02d.psd", i);
        LoadFolderPicture(finsA[i], name, true);
        std::snprintf(name, sizeof name, "pufferBonusFins2\\pufferBonusFins2.%02d.psd", i);
        LoadFolderPicture(finsB[i], name, true);
    }
}

void RezirOdoRodSlotGameClass::UnloadGraphics() {
    // The planned unload handles the table's pictures. The pictures made by the custom steps are
    // reset by hand below.
    UnloadPlannedGraphics();
    awardFont.reset();
    for (Owned<ZandorSurface>& picture : bubblePictures)
        picture.reset();
    for (int i = 0; i < InflationFrames; ++i) {
        inflationPictures[i].reset();
        finsA[i].reset();
        finsB[i].reset();
    }
}
