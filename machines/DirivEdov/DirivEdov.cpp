/*
 * Holds the base-game hooks of "Dad Areraz". InitGame, InitPayTable and InitReelStrips set the
 * engine's line counts, feature symbols, pay table and strips, with the strips chosen by balance
 * mode. The short overrides hand the engine's shared bodies this machine's symbols, files and
 * colours. ChooseReelStops lets the developer key overwrite the random stops. LoadSounds opens the
 * engine's and the bonus's samples by name, and LoadGraphics runs LoadSteps, a table of progress
 * values whose rows either name a file or call one of the member steps below.
 */
#include "machines/DirivEdov/DirivEdov.h"
#include "machines/DirivEdov/DirivEdovTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace DirivEdov;

namespace {

// Names may carry a subfolder, as in "BGDrillBonus\\BGBonusMusic.mp3", because the folder and name
// are simply joined.
std::string SoundPath(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// Formats one integer into the pattern, so ("BGBonusTrig%d.mp3", 2) gives "BGBonusTrig2.mp3".
// snprintf cuts a name that is longer than the 128-byte buffer.
std::string Numbered(const char* pattern, int number) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

} // namespace

// The descriptor goes to InitMachine before the overlay positions are moved, so the moves apply to
// whatever positions the engine has set by then.
DirivEdovSlotGameClass::DirivEdovSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DirivEdov::Descriptor);
    // The line-bet overlays sit a little inside and lower on this machine's reel plate.
    lineBetOverlayLeftPos = {lineBetOverlayLeftPos.x + 2, lineBetOverlayLeftPos.y + 3};
    // The two overlays are pulled towards each other by 2 and both moved down by 3. A left overlay
    // at (100, 50) ends at (102, 53).
    lineBetOverlayRightPos = {lineBetOverlayRightPos.x - 2, lineBetOverlayRightPos.y + 3};
    // BitAt in the bonus hit-tests against these copies of the table's button rectangles.
    for (int bit = 0; bit < BitCount; ++bit)
        bitButtons[bit] = BitButtons[bit];
}

// The qualified calls run this class's own unloads, which also free the bonus's pictures and
// samples.
DirivEdovSlotGameClass::~DirivEdovSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    DirivEdovSlotGameClass::UnloadSounds();
    DirivEdovSlotGameClass::UnloadGraphics();
}

const char* DirivEdovSlotGameClass::GetTitle() {
    return "Dad Areraz";
}

int32_t DirivEdovSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    scatterSymbol = Scatter;
    // Runs after the feature symbols are set, so the counter starts from this machine's state.
    ResetAnticipationCounter();
    return lineCount;
}

int32_t DirivEdovSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DirivEdovSlotGameClass::InitReelStrips() {
    // Any nonzero balance mode takes the DreamWorld strips, and zero takes the RealWorld ones.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void DirivEdovSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The stamp comes after the base reset so that the cleared session carries game id 8.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DirivEdovSlotGameClass::SetLineBetFontColour() {
    // The colour is set only when the font exists, so a call before the fonts load does nothing.
    if (lineBetFont) lineBetFont->SetColor(247, 0, 0);
}
void DirivEdovSlotGameClass::CheckBonusTrigger() {
    KeepBestBonusLine();
}
void DirivEdovSlotGameClass::DrawReel(int32_t reel) {
    // The winning symbols are left out here because DrawWinningSymbols draws their animations in
    // those cells.
    DrawReelWithoutWinningSymbols(reel);
}
void DirivEdovSlotGameClass::PlayWinSound() {
    // The wild is not the engine's wildSymbol here (the line rule is the machine's own), so it is named.
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    // The sound is chosen for the best line win from WinSoundFiles, with this machine's Wild named
    // in the options.
    PlayBestLineWinSound(WinSoundFiles, options);
}
void DirivEdovSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}
void DirivEdovSlotGameClass::DrawBonusTrigger() {
    // Index Bonus - 1, which is 8, is the Bonus symbol's animation.
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}
void DirivEdovSlotGameClass::RecordBonusStatistics() {
    // The product is taken in 64 bits, so a large bonus times the denomination cannot overflow 32
    // bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}

void DirivEdovSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or zero size writes nothing.
    if (!buffer || size == 0) return;
    // Index 1 picks the second text, and any other index, including a negative one, picks the
    // first, so the two-entry array is never read out of range.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins -----

int32_t DirivEdovSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

void DirivEdovSlotGameClass::ChooseReelStops() {
    // The base class draws the random stops first. The developer key only overwrites some of them
    // afterwards.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: two fixed sets of stops in turn.
    if (forcedOutcome == 0) {
        // Outcome 0 sets reels 1 to 3 only, and reels 4 and 5 keep their random stops.
        for (int32_t reel = 0; reel < 3; ++reel)
            stopTargets[reel] = ForcedStopsThreeReels[reel];
    } else if (forcedOutcome == 1) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            stopTargets[reel] = ForcedStopsFiveReels[reel];
    }
    // The outcome alternates 0, 1, 0 and so on. Any other value sets no stops and then returns to
    // 0.
    forcedOutcome = forcedOutcome == 0 ? 1 : 0;
    // The flag is cleared so that only the one spin is forced.
    forceFeature = 0;
}

// ----- Sounds -----

void DirivEdovSlotGameClass::SelectReelStopSound() {
    // Picks one of five stop sounds at random. A draw of 7 gives 7 % 5 + 1 = 3, which is
    // "BGReelStop3.mp3". Nothing opens if the engine sample does not exist.
    if (reelStopSample)
        reelStopSample->OpenStream(
            SoundPath(Numbered("BGReelStop%d.mp3", static_cast<int>(RandomUInt32() % 5 + 1))));
}

void DirivEdovSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // Each engine sample is made if it is empty and opened on this machine's file, replacing what
    // the standard load opened.
    const std::pair<Owned<ZandorSample>*, const char*> engineFiles[] = {
        {&reelStopSample, "BGReelStop1.mp3"},   {&leverSample, "BGLeverPull.mp3"},
        {&spinMusicSample, "BGStoryboard.mp3"}, {&featureTriggerSample, "BGBonus.mp3"},
        {&extraSample, "BGWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        OpenOwnStream(*sample, name);
    OpenOwnStream(bonusMusic, "BGDrillBonus\\BGBonusMusic.mp3");
    // Opens one anticipation sample per reel, numbered from 1.
    for (int i = 0; i < ReelCount; ++i)
        OpenOwnStream(anticipationSamples[i], Numbered("BGBonusTrig%d.mp3", i + 1));
    // Opens three drill loops, one for each speed band that the bonus picks from when drilling
    // starts.
    for (int i = 0; i < 3; ++i)
        OpenOwnStream(drillLoops[i], Numbered("BGDrillBonus\\BGOilDrillLoop%d.wav", i + 1));
    OpenOwnStream(pumpLoop, "BGDrillBonus\\BGOilPumpLoop.wav");
    OpenOwnStream(oilSpraySound, "BGDrillBonus\\BGOilSpray.mp3");
    OpenOwnStream(bitHoverSound, "BGDrillBonus\\PBMouseOver.mp3");
}

void DirivEdovSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Only the bonus's own samples are reset here, after the standard unload.
    for (Owned<ZandorSample>* sample : {&bonusMusic, &pumpLoop, &oilSpraySound, &bitHoverSound})
        sample->reset();
    for (Owned<ZandorSample>& sample : drillLoops)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = DirivEdovSlotGameClass;
// Drawn left to right at x 0, 222 and 393.
constexpr const char* GroundTopFiles[] = {"SecTL.psd", "SecTM.psd", "SecTR.psd"};
// Each row runs when the progress reaches its value, so the order matters. The animations are
// allocated at 5 before any frames load at 30 to 40. Rows that give a bare file name, like
// SymbolsStep's names, come after the Folder row that precedes them. The three AnimationsStep rows
// each load one slice, chosen from their progress value.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(LogoFrames)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &Machine::SymbolsStep},
    {25, Plan::Paylines()},
    {30, &Machine::AnimationsStep},
    {35, &Machine::AnimationsStep},
    {40, &Machine::AnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    {50, &Machine::LoadBonusFontsStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &Machine::finalAwardPicture, "CongratsFinalAward.psd", true},
    {60, &Machine::finalAwardPanelPicture, "ConStkr.psd", false},
    {60, &Machine::outOfGamePicture, "OutOf.psd", true},
    {60, &Machine::LoadDrillBitsStep},
    {70, &Machine::drillShaftPicture, "DrillShaft.psd", true},
    {70, &Machine::LoadGushersStep},
    {80, &Machine::oilPicture, "Oil.psd", false},
    {80, &Machine::LoadBitPicturesStep},
    {90, &Machine::pipeOilPicture, "PumdOil.psd", true},
    {90, &Machine::reservoirFrontPicture, "ResFront.psd", true},
    {90, &Machine::pickPanelPicture, "PicStkr.psd", false},
    {90, &Machine::reservoirBackPicture, "ResBack.psd", false},
    {90, &Machine::groundPicture, "SecM.psd", false},
    LoadRow<Machine>::Each<&Machine::groundTopPictures>(90, GroundTopFiles, false),
    {90, &Machine::tallyPanelPicture, "TallyStkr.psd", false},
};
} // namespace

void DirivEdovSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frame storage must exist before AnimationsStep loads into it.
    for (int i = 0; i < SymbolCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFrames[i]);
}

// Each symbol's still is named after it.
void DirivEdovSlotGameClass::SymbolsStep(int32_t) {
    // Symbol index 0 loads SymbolNames[0] + ".psd" with alpha. The pictures are indexed by symbol
    // id - 1.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(std::string(SymbolNames[symbol]) + ".psd", true);
}

// The step's share of the animations, named after their symbols; the gas pump's in its own order.
void DirivEdovSlotGameClass::AnimationsStep(int32_t progress) {
    // Progress 30, 35 and 40 give slices 0, 1 and 2. Each slice supplies the first symbol index
    // and the count to load. Any other progress would read outside those three entries.
    const auto& [first, count] = AnimationLoadSteps[(progress - 30) / 5];
    for (int i = first; i < first + count; ++i) {
        const std::string pattern = std::string(AnimationsFolder) + SymbolNames[i] + "%02d.psd";
        // GasPump - 1, which is index 2, is the only animation that plays in its own frame order.
        const bool gasPump = i == GasPump - 1;
        // The other symbols pass a length of 0 and a null sequence, so they play their frames in
        // file order.
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs,
                                       gasPump ? GasPumpSequenceLength : 0,
                                       gasPump ? GasPumpSequence.data() : nullptr, false);
    }
}

// The base game's plan up to 50, the drilling bonus's after.
void DirivEdovSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DirivEdovSlotGameClass::UnloadGraphics() {
    // The plan frees its own rows, and UnloadBonusGraphics frees what the bonus's custom steps
    // made.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing the wins -----

void DirivEdovSlotGameClass::DrawWinningSymbols() {
    // Every animation advances on each call, so an animation keeps its timing even while its
    // symbol is not winning.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            // Skips any cell that is not a symbol id from 1 to SymbolCount.
            if (symbol < 1 || symbol > SymbolCount) continue;
            // Positions are stored reel by reel. With RowCount rows, reel r and row w sit at r *
            // RowCount + w.
            Point at = cellPositions[reel * RowCount + row];
            // The Gas Pump moves sideways and the Oil Derick moves down, so their animations line
            // up with their cells.
            if (symbol == GasPump) at.x += GasPumpOffsetX;
            if (symbol == OilDerick) at.y += OilDerickOffsetY;
            symbolAnimations[symbol - 1].DrawCurrentFrame(at.x, at.y);
        }
}
