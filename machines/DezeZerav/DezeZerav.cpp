/*
 * Defines a five-reel slot machine on top of FiveReelSlotGameClass. The constructor registers the
 * machine's descriptor and tour layout, and InitGame, InitPayTable and InitReelStrips fill in the
 * engine's line indexes, pays and strips. The other overrides choose among the engine's shared
 * bodies for triggers, win sounds and statistics. A Publicity symbol on the last reel flags the
 * in-game bonus. LoadSounds and LoadGraphics must run before drawing: sounds go into engine sample
 * slots and into a machine-owned Sounds bundle, and graphics follow a load plan ordered by
 * progress value. The drawing methods step the per-symbol win animations and draw them over the
 * reel cells.
 */
#include "machines/DezeZerav/DezeZerav.h"
#include "machines/DezeZerav/DezeZeravTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DezeZerav;

namespace {

// Statistics panel labels for the two feature groups, passed to FillFeatureRows in
// FillStatisticsPanel.
constexpr const char* BonusLabels[4] = {
    "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};
constexpr const char* PublicityLabels[4] = {"Number of Publicity Rounds:", "Average Publicity Win:",
                                            "Largest Publicity Win:", "Total Publicity Winnings:"};

// Frame time handed to the logo load step at progress 45.
constexpr uint32_t LogoFrameMs = 12000;
// Relay point set on the bonus music loop in LoadSounds.
constexpr uint32_t BonusMusicRelayMs = 79483;
// The count-up loop's pass and the fade after its stinger.
constexpr double CountUpLoopPassMs = 444.0;
// Both values are copied into the engine's count-up fields by the constructor.
constexpr double CountUpLoopFadeMs = 100.0;
// Winning symbols are drawn this far up and left of their cells.
constexpr int AnimationShiftX = 12;
// Example: a winning cell at (100, 200) has its animation drawn at (88, 182).
constexpr int AnimationShiftY = 18;

// Names carrying a subfolder, such as "Bonus\\BMouseOver.mp3", resolve under the sound folder.
std::string SoundPath(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Each call makes a fresh sample; the caller owns it through the returned Owned.
Owned<ZandorSample> OpenSample(const std::string& name) {
    Owned<ZandorSample> sample(new ZandorSample);
    sample->OpenStream(SoundPath(name));
    return sample;
}

// Opens an engine sample slot on a file of the sound folder, making it first when needed.
void OpenSlot(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// A winning symbol's animation: one step on, except that from its last frame it goes back to frame 10.
void AdvanceWinAnimation(FrameAnimation& animation) {
    // If the next step would run past the end (position + 1 equals the count), the animation jumps
    // to AnimationRepeatPosition instead. Otherwise it moves on one frame with no hold.
    if (animation.GetPosition() + 1 == animation.GetFrameCount())
        animation.SetPosition(AnimationRepeatPosition);
    else
        animation.UpdateHoldLast(0);
}

// Formats into a 128-character buffer, so longer names are truncated. Example:
// Numbered("BBonusTrig%d.mp3", 2) gives "BBonusTrig2.mp3".
std::string Numbered(const char* pattern, int number) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

} // namespace

// Registers the machine id and descriptor before the tour layout, then sets the count-up loop
// timing used by the engine.
DezeZeravSlotGameClass::DezeZeravSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DezeZerav::Descriptor);
    InitTourLayout();
    countUpLoopPeriodMs = CountUpLoopPassMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
}

DezeZeravSlotGameClass::~DezeZeravSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    DezeZeravSlotGameClass::UnloadSounds();
    // The qualified calls run this class's unload bodies.
    DezeZeravSlotGameClass::UnloadGraphics();
}

const char* DezeZeravSlotGameClass::GetTitle() {
    return "Vize Ruvod";
}

// Twenty paylines. The scatter, bonus and in-game bonus results take indexes 20, 21 and 22, just
// past them. The line count is returned to the caller.
int32_t DezeZeravSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Publicity;
    wildSymbol = Wild;
    ResetAnticipationCounter();
    return lineCount;
}

int32_t DezeZeravSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DezeZeravSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the DreamWorld strips.
    const auto& strips = balanceMode != 0 ? DreamWorldStrips : RealWorldStrips;
    CopyReelStrips(strips);
    return 0;
}

void DezeZeravSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DezeZeravSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    // Group A holds the tour rounds recorded by RecordBonusStatistics; group B holds the publicity
    // rounds.
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, BonusLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, PublicityLabels);
}
void DezeZeravSlotGameClass::CheckBonusTrigger() {
    KeepBestBonusLine();
}
void DezeZeravSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}
void DezeZeravSlotGameClass::PlayWinSound() {
    // The Wild sounds through its own win sound only, never through the extra sample.
    WinSoundOptions options;
    options.playExtraSample = false;
    PlayBestLineWinSound(WinSoundFiles, options);
}

void DezeZeravSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 selects the first text, and any other index the second. Example: marqueeIndex 3
    // shows MarqueeTexts[1]. The "%s" format truncates to the buffer size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

void DezeZeravSlotGameClass::RecordBonusStatistics() {
    // Widening tourWin to 64 bits before the multiply keeps a large win times denomination from
    // overflowing 32-bit arithmetic.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{tourWin} * denomination);
}

// ----- Wins and triggers -----

int32_t DezeZeravSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // A line of three or more Bonus symbols pays nothing itself: it starts the tour.
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

// Scans only the last reel, top row first; the first Publicity found sets the trigger and that
// row's flag, so at most one row is flagged per call.
void DezeZeravSlotGameClass::CheckInGameBonusTrigger() {
    const int32_t* reel5 = reelWindow[ReelCount - 1];
    for (int32_t row = 0; row < RowCount; ++row) {
        if (reel5[row] != Publicity) continue;
        inGameBonusTriggered = 1;
        publicityRowFlags[row] = 1;
        return;
    }
}

void DezeZeravSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Forcing applies only when a developer key has set forceFeature, and only on top of the
    // normal draw.
    if (!forceFeature) return;
    // Developer keys: three Bonus symbols on the middle row, or the Publicity symbol there.
    if (forcedOutcome == 0) {
        stopTargets[0] = 7;
        stopTargets[1] = 7;
        stopTargets[2] = 7;
    } else if (forcedOutcome == 1) {
        stopTargets[4] = 10;
    }
    // Forced outcomes alternate 0, 1, 0, and so on. Clearing forceFeature limits forcing to this
    // one spin.
    ++forcedOutcome;
    if (forcedOutcome > 1) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void DezeZeravSlotGameClass::LoadSounds() {
    // The standard sounds load first, then this machine's files replace the engine slots. The
    // machine's own bundle is built fully before it is moved into sounds.
    LoadStandardSlotSounds();
    OpenSlot(reelStopSample, "BReelStop.mp3");
    OpenSlot(leverSample, "BLeverPull.mp3");
    OpenSlot(spinMusicSample, "BStoryboard.mp3");
    OpenSlot(featureTriggerSample, "BBonus.mp3");
    OpenSlot(extraSample, "BWild.mp3");
    Owned<Sounds> own(new Sounds);
    own->bonusMusic.reset(new LoopingMusicClass);
    own->bonusMusic->Load(SoundPath("Bonus\\BBonusMusic.mp3"));
    own->bonusMusic->SetRelayPoint(BonusMusicRelayMs);
    // One anticipation sample per reel, numbered from 0: BBonusTrig0.mp3 to BBonusTrig4.mp3.
    for (int i = 0; i < ReelCount; ++i)
        OpenSlot(anticipationSamples[i], Numbered("BBonusTrig%d.mp3", i));
    OpenSlot(countUpLoopSample, "BCounterLoop.wav");
    OpenSlot(countUpStingerSample, "BStinger.wav");
    own->mouseOver = OpenSample("Bonus\\BMouseOver.mp3");
    for (int i = 0; i < 4; ++i)
        own->crowd[i] = OpenSample(Numbered("Bonus\\BCrowdReact%d.wav", i));
    own->bus = OpenSample("Bonus\\BTravelBus.mp3");
    own->jet = OpenSample("Bonus\\BTravelJet.mp3");
    for (int i = 0; i < 5; ++i)
        own->credits[i] = OpenSample(Numbered("Bonus\\BCredits%d.mp3", i));
    for (int i = 0; i < 2; ++i)
        own->cameraFlash[i] = OpenSample(Numbered("Bonus\\BCameraFlash%d.mp3", i));
    own->publicityLoop = OpenSample("BPublicityLoop.wav");
    sounds = std::move(own);
}

void DezeZeravSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Resetting the bundle releases every sample and the bonus music that LoadSounds made.
    sounds.reset();
}

// ----- Graphics -----

namespace {
using Machine = DezeZeravSlotGameClass;
// Each entry pairs a progress value with an action. LineSymbolAnimationsStep derives its batch
// from the value it is given, so its entries must stay at 30, 35 and 40.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("Reelplate.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay_L.psd", "LineBetOverlay_R.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Machine::LineSymbolAnimationsStep},
    {35, &Machine::LineSymbolAnimationsStep},
    {40, &Machine::LineSymbolAnimationsStep},
    {45, &Machine::PublicityStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    {50, Plan::Folder(TourFolder)},
    {50, &Machine::LoadTourFontsStep},
    {55, Plan::Nothing()},
    {60, &Machine::LoadTourMapStep},
    {65, &Machine::LoadTourCastStep},
    {70, &Machine::LoadTourIconsStep},
    {75, &Machine::LoadTourPlanesStep},
    {80, &Machine::LoadTourShowStep},
    {85, &Machine::LoadTourShowStep},
    {90, &Machine::LoadTourShowStep},
    {95, &Machine::LoadTourShowStep},
    {97, &Machine::LoadTourNewspaperStep},
};
} // namespace

// Only the symbols with an animation get frames.
void DezeZeravSlotGameClass::AllocateAnimationsStep(int32_t) {
    // A null AnimationPatterns entry means the symbol has no animation and gets no frames.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        if (AnimationPatterns[symbol]) symbolAnimations[symbol].AllocateFrames(AnimationFrames);
}

// Three line symbols a step: Ace to Cowboy, Farmhand to Jock, King to Skater.
void DezeZeravSlotGameClass::LineSymbolAnimationsStep(int32_t progress) {
    // Progress 30 gives first = 0, 35 gives 3 and 40 gives 6, so the three steps load indexes 0 to
    // 8.
    const int32_t first = (progress - 30) / 5 * 3;
    for (int32_t symbol = first; symbol < first + 3; ++symbol) {
        const std::string pattern = std::string(AnimationsFolder) + AnimationPatterns[symbol];
        symbolAnimations[symbol].LoadFrames(pattern.c_str(), 1, true, AnimationFrameMs, 0, nullptr, false);
    }
}

// The publicity pictures, then the Bonus and Wild animations.
void DezeZeravSlotGameClass::PublicityStep(int32_t) {
    // The folder is set first because LoadFromFolder reads the publicity pictures from it.
    // Pictures are numbered from 01 (i + 1).
    SetGraphicsFolder(AnimationsFolder);
    for (int i = 0; i < PublicityPictures; ++i) {
        publicityPictures[i].reset(new ZandorSurface);
        publicityPictures[i]->LoadFromFolder(Numbered("Publicity\\Publicity%02d.psd", i + 1), true);
    }
    // Bonus and Wild are symbol ids, so their patterns and animations sit at id - 1.
    for (int32_t symbol : {Bonus, Wild}) {
        const std::string pattern = std::string(AnimationsFolder) + AnimationPatterns[symbol - 1];
        symbolAnimations[symbol - 1].LoadFrames(pattern.c_str(), 1, true, AnimationFrameMs, 0, nullptr,
                                                false);
    }
}

// The base game's plan up to 50, the tour's after.
void DezeZeravSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DezeZeravSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadTourGraphics();
    // The publicity pictures are made directly by PublicityStep, so they are released here as well
    // as by the plan and tour unloads.
    for (auto& picture : publicityPictures)
        picture.reset();
}

// ----- Drawing on the reels -----

void DezeZeravSlotGameClass::DrawWinningSymbols() {
    // Every loaded animation advances once per draw, shown or not. Cells holding an id outside 1
    // to SymbolCount, or a symbol with no frames, are skipped.
    for (FrameAnimation& animation : symbolAnimations)
        if (animation.GetFrameCount() > 0) AdvanceWinAnimation(animation);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            if (symbol < 1 || symbol > SymbolCount) continue;
            FrameAnimation& animation = symbolAnimations[symbol - 1];
            if (animation.GetFrameCount() == 0) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            animation.DrawCurrentFrame(cell.x - AnimationShiftX, cell.y - AnimationShiftY);
        }
}

void DezeZeravSlotGameClass::DrawBonusTrigger() {
    // Only the Bonus animation is stepped, once per call, and drawn on each winning Bonus cell.
    FrameAnimation& animation = symbolAnimations[Bonus - 1];
    if (animation.GetFrameCount() == 0) return;
    AdvanceWinAnimation(animation);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation.DrawCurrentFrame(cell.x - AnimationShiftX, cell.y - AnimationShiftY);
            }
}

void DezeZeravSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}
