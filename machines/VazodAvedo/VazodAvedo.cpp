/*
 * Runs the "Vazod Avedo" machine on the shared five-reel engine. It sets its line indices and
 * symbols, and picks the RealWorld or DreamWorld strips by balance mode. A wild multiplier of 1 to
 * 3 is drawn at InitGame and at every RestartAnimations. EvaluatePayline puts it into the line
 * rule, and DrawWinningSymbols uses it to choose the wild animation. ChooseReelStops overrides
 * random stops for a pending guaranteed bonus or the developer key. Sounds load directly, while
 * graphics load through a progress-ordered plan whose steps fill the animation arrays that
 * UnloadGraphics frees.
 */
#include "machines/VazodAvedo/VazodAvedo.h"
#include "machines/VazodAvedo/VazodAvedoTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace VazodAvedo;

namespace {

// The count-up loop's bar and its fade after the stinger.
constexpr double CountUpLoopPeriodMs = 375.0;
// This is the fade applied to the count-up loop; the constructor copies it, with the period, into
// the engine's fields.
constexpr double CountUpLoopFadeMs = 100.0;

// Adds the name to the machine's sound folder, so names may include a subfolder such as "Bonus\\".
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

// The remainder 0 to 2 becomes a multiplier of 1 to 3.
int32_t DrawWildMultiplier() {
    return static_cast<int32_t>(RandomUInt32() % 3) + 1;
}

} // namespace

// Registers the machine's game id and descriptor, then sets the count-up loop's timing.
VazodAvedoSlotGameClass::VazodAvedoSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, VazodAvedo::Descriptor);
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
}

VazodAvedoSlotGameClass::~VazodAvedoSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VazodAvedoSlotGameClass::UnloadSounds();
    VazodAvedoSlotGameClass::UnloadGraphics();
}

const char* VazodAvedoSlotGameClass::GetTitle() {
    return "Vazod Avedo";
}

int32_t VazodAvedoSlotGameClass::InitGame() {
    // The engine's defaults are set first, and the overrides below replace them.
    FiveReelSlotGameClass::InitGame();
    lineCount = 25;
    // Indices 25 to 28 come right after the 25 paylines, one slot each for the scatter, bonus,
    // in-game bonus and free-spin wins.
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    inGameBonusLineIndex = 27;
    freeSpinLineIndex = 28;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    // The machine has no in-game bonus: naming the wild here captions a line paid for wilds alone with
    // the in-game bonus's text.
    inGameBonusSymbol = Wild;
    wildSymbol = Wild;
    ResetAnticipationCounter();
    guaranteedBonus = 0;
    // A multiplier is drawn here so that the first spin already has one.
    wildMultiplier = DrawWildMultiplier();
    BuildDrumPatterns();
    return lineCount;
}

int32_t VazodAvedoSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // The engine table is set up first, then overwritten with the machine's own pays.
    CopyPayTable(PayTable);
    return 0;
}

int32_t VazodAvedoSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the DreamWorld strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void VazodAvedoSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The reset session block is stamped with this machine's game id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VazodAvedoSlotGameClass::CheckBonusTrigger() {
    KeepBestBonusLine();
}
void VazodAvedoSlotGameClass::DrawReel(int32_t reel) {
    DrawReelLeavingAnimatedCells(reel);
}

// The machine has no in-game bonus.
void VazodAvedoSlotGameClass::StartInGameBonus() {}
void VazodAvedoSlotGameClass::DrawInGameBonusTrigger() {}
void VazodAvedoSlotGameClass::CheckInGameBonusTrigger() {}

void VazodAvedoSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // An index other than 0 selects the second text. snprintf cuts the text to fit the buffer
    // size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

// ----- Statistics: the bonus group, and the guaranteed-bonus rounds in the second group's first word -----

void VazodAvedoSlotGameClass::RecordBonusStatistics() {
    // The award is widened to 64 bits before multiplying by the denomination, so the product
    // cannot overflow a 32-bit value.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusAward} * denomination);
    if (guaranteedBonus) ++CurrentSessionBlock().words[StatisticsWord::FeatureGroupB];
}

void VazodAvedoSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FillBonusStatisticsPanel(list, record);
    // Adds a count row for the FeatureGroupB word under the standard bonus rows.
    FillCountRow(list, record, 27, StatisticsWord::FeatureGroupB, "Number of Guaranteed Bonus Rounds:");
}

// ----- Wins -----

int32_t VazodAvedoSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // A copy is changed, so the shared LineRule constant keeps its own factor. Each evaluation
    // uses the multiplier current at that moment.
    PaylineRule rule = LineRule;
    rule.factors[0].factor = wildMultiplier;
    // Three or more Bonus symbols from the left pay nothing themselves: they start the tiki bonus.
    return EvaluatePaylineOrBonusLine(symbols, line, rule, Bonus);
}

void VazodAvedoSlotGameClass::ChooseReelStops() {
    // Random stops are drawn first; a guaranteed bonus then replaces all five.
    FiveReelSlotGameClass::ChooseReelStops();
    if (guaranteedBonus) {
        // Fewer lines played offer fewer patterns, so the chosen line is always one of them.
        const int32_t patterns = linesPlayed <= 3 ? 1 : linesPlayed <= 12 ? 2 : linesPlayed <= 15 ? 3 : 4;
        const GuaranteedStops& pattern = GuaranteedPatterns[RandomUInt32() % patterns];
        // A length of 0 swaps reel 4's stop for reel4ForThree, and 1 swaps reel 5's for
        // reel5ForFour. A length of 2 keeps the pattern's stops unchanged.
        const uint32_t length = RandomUInt32() % 3;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            stopTargets[reel] = pattern.stops[reel];
        if (length == 0) stopTargets[3] = pattern.reel4ForThree;
        if (length == 1) stopTargets[4] = pattern.reel5ForFour;
        // Both flags clear, so the forced stops apply to one spin and the developer key cannot
        // also act on it.
        guaranteedBonus = 0;
        forceFeature = 0;
        return;
    }
    if (!forceFeature) return;
    // Developer key: 0 three Bonus symbols on the bottom row.
    static constexpr int32_t ForcedStops[3][3] = {{3, 3, 3}, {13, 14, 15}, {14, 15, 16}};
    // Only reels 1 to 3 are forced, leaving reels 4 and 5 random. An outcome outside 0 to 2 just
    // clears the flag.
    if (forcedOutcome >= 0 && forcedOutcome < 3)
        for (int32_t reel = 0; reel < 3; ++reel)
            stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    forceFeature = 0;
}

// ----- Win animations -----

void VazodAvedoSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    wildX2Animation.Restart();
    wildX3Animation.Restart();
    // The new multiplier applies to the next EvaluatePayline calls and decides which wild
    // animation is drawn.
    wildMultiplier = DrawWildMultiplier();
}

void VazodAvedoSlotGameClass::DrawWinningSymbols() {
    // Every animated symbol advances each frame with its own hold time; symbols with no frames are
    // skipped.
    for (int32_t i = 0; i < SymbolCount; ++i)
        if (SymbolAnimations[i].frames > 0) symbolAnimations[i].UpdateHoldLast(SymbolAnimations[i].holdMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            // Wilds are drawn in the second pass. Ids outside 1 to SymbolCount are skipped,
            // because the animations are indexed by id - 1.
            if (!winCells[reel][row] || symbol == Wild || symbol < 1 || symbol > SymbolCount) continue;
            const SymbolAnimationFile& file = SymbolAnimations[symbol - 1];
            if (file.frames == 0) continue;
            // cellPositions lists cells reel by reel: reel × RowCount + row.
            const Point cell = cellPositions[reel * RowCount + row];
            symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x + file.offset.x, cell.y + file.offset.y);
        }
    }
    wildX2Animation.UpdateHoldLast(WildVariantHoldMs);
    wildX3Animation.UpdateHoldLast(WildVariantHoldMs);
    // A multiplier of 3 selects the x3 frames and 2 the x2 frames. Anything else uses the plain
    // wild animation, and all three share the wild's offset.
    FrameAnimation& wild = wildMultiplier == 3   ? wildX3Animation
                           : wildMultiplier == 2 ? wildX2Animation
                                                 : symbolAnimations[Wild - 1];
    const Point offset = SymbolAnimations[Wild - 1].offset;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row] || reelWindow[reel][row] != Wild) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            wild.DrawCurrentFrame(cell.x + offset.x, cell.y + offset.y);
        }
    }
}

void VazodAvedoSlotGameClass::DrawBonusTrigger() {
    // Only bonus cells marked in winCells animate, each using the one shared bonus animation.
    FrameAnimation& animation = symbolAnimations[Bonus - 1];
    animation.UpdateHoldLast(BonusTriggerHoldMs);
    const Point offset = SymbolAnimations[Bonus - 1].offset;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row] || reelWindow[reel][row] != Bonus) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            animation.DrawCurrentFrame(cell.x + offset.x, cell.y + offset.y);
        }
    }
}

// ----- Sounds -----

void VazodAvedoSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // The engine's samples are opened only when they exist. The machine's own samples are created
    // by OpenOwnStream if needed.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "BBReelStop.mp3"},    {leverSample, "BBLeverPull.mp3"},
        {spinMusicSample, "BBStoryboard.mp3"}, {featureTriggerSample, "BBBonus.mp3"},
        {extraSample, "BBWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    // One anticipation sound per reel, BBBonusTrig1 to BBBonusTrig5.
    for (int32_t i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "BBBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    OpenOwnStream(countUpLoopSample, "BBCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "BBStinger.wav");

    // The ambience is loaded through Load instead of opened as a stream like the other samples.
    MakeIfEmpty(ambienceLoop);
    ambienceLoop->Load(SoundPath("Bonus\\BBBeachBonfireAmb.mp3"));
    ambienceLoop->SetRelayPoint(10000);
    OpenOwnStream(eyeShatterSample, "Bonus\\BBEyeShatter.mp3");
    OpenOwnStream(tikiAppearSample, "Bonus\\BBTikiAppear.mp3");
    // One hover sound for each box of a round, and one pick sound for each round.
    for (int32_t i = 0; i < BoxesPerRound; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\BBMouseOver%d.mp3", i + 1);
        OpenOwnStream(hoverSamples[i], name);
    }
    for (int32_t i = 0; i < Rounds; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\BBPick%d.mp3", i + 1);
        OpenOwnStream(pickSamples[i], name);
    }
    OpenOwnStream(tikiVoiceSample, "Bonus\\BBTikiVoice1.mp3");
    // Six streams of each drum, so that quick hits overlap.
    for (int32_t instrument = 0; instrument < Instruments; ++instrument)
        for (Owned<ZandorSample>& sample : drumSamples[instrument])
            OpenOwnStream(sample, std::string("Bonus\\") + DrumSampleFiles[instrument]);
}

void VazodAvedoSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Each machine-owned bonus sample and sample array is released after the engine's standard
    // sounds.
    ambienceLoop.reset();
    eyeShatterSample.reset();
    tikiAppearSample.reset();
    tikiVoiceSample.reset();
    for (Owned<ZandorSample>& sample : hoverSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : pickSamples)
        sample.reset();
    for (auto& instrument : drumSamples)
        for (Owned<ZandorSample>& sample : instrument)
            sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = VazodAvedoSlotGameClass;
// The first number in each row is the progress value passed to its step. A folder row opens each
// group before that group's files. The three animation rows at 30, 35 and 40 each load a different
// slice.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    // JPEG pages, under the machine's folder.
    {10, Plan::PayTablePages("Payglasses\\Payglass%d.jpg")},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Machine::LoadAnimationsStep},
    {35, &Machine::LoadAnimationsStep},
    {40, &Machine::LoadAnimationsStep},
    {45, &Machine::LoadWildVariantsStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The tiki bonus.
    {50, &Machine::InitBonusFontsStep},
    {55, &Machine::MakeBonusPicturesStep},
    {60, &Machine::OpenBonusMoviesStep},
    {65, Plan::Folder(BonusFolder)},
    {65, &Machine::selectionBoxPicture, "SelectionBox.psd", true},
    {65, &Machine::LoadSelectionBoxesStep},
    {70, Plan::Folder(BonusFolder)},
    {70, &Machine::congratsFramePicture, "CongratsFrame.psd", true},
    {70, &Machine::creditsPicture, "Credits.psd", true},
    {70, &Machine::creditsPlusBonusPicture, "CreditsPlusBonus.psd", true},
    {70, &Machine::eyeCreditsPicture, "EyeCredits.psd", true},
    {70, &Machine::eyeGreenPicture, "EyeGreen.psd", true},
    {70, &Machine::eyeGreenHoverPicture, "EyeGreenMO.psd", true},
    {70, &Machine::eyeRedPicture, "EyeRed.psd", true},
    {70, &Machine::eyeRedHoverPicture, "EyeRedMO.psd", true},
    {70, &Machine::guaranteedBonusPicture, "GuaranteedBonus.psd", true},
    {70, &Machine::selectEyePicture, "SelectEye.psd", true},
    {70, &Machine::selectOnePicture, "SelectOne.psd", true},
    {70, &Machine::woodBlockPicture, "WoodBlock.psd", true},
    {75, Plan::Folder(BonusFolder)},
    {75, &Machine::LoadDrumFramesStep},
    {80, Plan::Folder(BonusFolder)},
    {80, &Machine::LoadTenorDrumFramesStep},
    {85, Plan::Folder(BonusFolder)},
    {85, &Machine::LoadMaracasFramesStep},
    {90, Plan::Folder(BonusFolder)},
    {90, &Machine::LoadStickFramesStep},
    {95, Plan::Folder(BonusFolder)},
    {95, &Machine::LoadShatterFramesStep},
};
} // namespace

void VazodAvedoSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

// The symbols that animate, then the Wild's x2 and x3.
void VazodAvedoSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frames are allocated at progress 5, before the load steps at 30 to 45 fill them.
    for (int32_t i = 0; i < SymbolCount; ++i)
        if (SymbolAnimations[i].frames > 0) symbolAnimations[i].AllocateFrames(SymbolAnimations[i].frames);
    wildX2Animation.AllocateFrames(WildVariantFrames);
    wildX3Animation.AllocateFrames(WildVariantFrames);
}

void VazodAvedoSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Progress 30, 35 and 40 map to rows 0, 1 and 2. Each row gives the first symbol index and the
    // count of symbols to load.
    const auto& [first, count] = AnimationLoadSteps[(progress - 30) / 5];
    for (int32_t i = first; i < first + count; ++i)
        symbolAnimations[i].LoadFrames(SymbolAnimations[i].pattern, FirstAnimationFrame, true,
                                       AnimationFrameMs, 0, nullptr, false);
}

void VazodAvedoSlotGameClass::LoadWildVariantsStep(int32_t) {
    // Both variants load from their own file patterns with the same frame timing as the symbols.
    wildX2Animation.LoadFrames(WildX2Pattern, FirstAnimationFrame, true, AnimationFrameMs, 0, nullptr, false);
    wildX3Animation.LoadFrames(WildX3Pattern, FirstAnimationFrame, true, AnimationFrameMs, 0, nullptr, false);
}

void VazodAvedoSlotGameClass::UnloadGraphics() {
    // The planned graphics go first, then the bonus graphics, then the animation frames allocated
    // in AllocateAnimationsStep.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
    wildX2Animation.Free();
    wildX3Animation.Free();
}
