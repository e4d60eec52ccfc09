/*
 * Sets up the Balloon Blitz slot machine on the five-reel engine. The constructor registers the
 * machine and lays out the balloon wall. InitGame fixes the line count, the indexes of the special
 * wins and the special symbols. The pay table and the reel strips are copied from the machine's
 * tables, with the strip set chosen by balanceMode. Sounds and graphics load through shared
 * helpers; the graphics follow a plan ordered by progress, whose rows call either engine steps or
 * this class's own step methods. Winning cells are drawn from a table of frame animations in two
 * passes, the symbols' own animations under the overlays.
 */
#include "machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavuda.h"
#include "machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavudaTables.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace ReriridUzaviDavuzavuda;

namespace {

// The bonus music hands over to its second copy this far into the track.
constexpr uint32_t BonusMusicRelayMs = 45000;

// Joins the folder prefix and the file name by plain concatenation, so SoundFolder must end in its
// own separator; "Bonus\\BBCollect.mp3" therefore reads from a Bonus subfolder of it.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

} // namespace

ReriridUzaviDavuzavudaSlotGameClass::ReriridUzaviDavuzavudaSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // Registers the game id and descriptor first. The balloon layout depends only on the tables'
    // column and row coordinates, so the wall positions are fixed for the object's whole lifetime.
    InitMachine(MachineGameId, ReriridUzaviDavuzavuda::Descriptor);
    InitBalloonLayout();
    // Count-up loop timing in milliseconds: a 500 ms period with a 100 ms fade.
    countUpLoopPeriodMs = 500.0;
    countUpLoopFadeMs = 100.0;
}

ReriridUzaviDavuzavudaSlotGameClass::~ReriridUzaviDavuzavudaSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    ReriridUzaviDavuzavudaSlotGameClass::UnloadSounds();
    ReriridUzaviDavuzavudaSlotGameClass::UnloadGraphics();
}

const char* ReriridUzaviDavuzavudaSlotGameClass::GetTitle() {
    return "Balloon Blitz Remastered";
}

int32_t ReriridUzaviDavuzavudaSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 25;
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    inGameBonusLineIndex = 27;
    freeSpinLineIndex = 28;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    wildSymbol = Crosshairs;
    ResetAnticipationCounter();
    return lineCount;
}

int32_t ReriridUzaviDavuzavudaSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // The base call runs first, then this machine's PayTable is copied in.
    CopyPayTable(PayTable);
    return 0;
}

int32_t ReriridUzaviDavuzavudaSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode picks the DreamWorld strips and zero picks the RealWorld ones.
    // StartBonusGame makes the same test to choose its prize table, so strips and prizes always
    // come from the same mode.
    const auto& strips = balanceMode != 0 ? DreamWorldStrips : RealWorldStrips;
    CopyReelStrips(strips);
    return 0;
}

void ReriridUzaviDavuzavudaSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Stamps this machine's id again after the base reset, so the fresh session still carries game
    // 43.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void ReriridUzaviDavuzavudaSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // Anticipation is keyed to the Bonus symbol on adjacent reels, the same pattern
    // CheckBonusTrigger tests.
    PlayAdjacentBonusAnticipation(reel, Bonus);
}
void ReriridUzaviDavuzavudaSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}
void ReriridUzaviDavuzavudaSlotGameClass::CheckBonusTrigger() {
    CheckBonusOnAdjacentReels();
}
void ReriridUzaviDavuzavudaSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutAnimatedWinCells(reel);
}
void ReriridUzaviDavuzavudaSlotGameClass::RecordBonusStatistics() {
    // bonusTotal is in credits. Widening to 64 bits before the multiply keeps large products
    // exact: 3,000,000 credits at a denomination of 1000 gives 3e9, which would not fit in 32
    // bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusTotal} * denomination);
}

// The machine has no in-game bonus.
void ReriridUzaviDavuzavudaSlotGameClass::StartInGameBonus() {}
void ReriridUzaviDavuzavudaSlotGameClass::DrawInGameBonusTrigger() {}
void ReriridUzaviDavuzavudaSlotGameClass::CheckInGameBonusTrigger() {}

void ReriridUzaviDavuzavudaSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null or zero-size buffer is ignored. Any nonzero marqueeIndex shows the second text and 0
    // shows the first. snprintf truncates to size and always terminates.
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

// ----- Wins -----

int32_t ReriridUzaviDavuzavudaSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Scoring goes to the shared run evaluator with this machine's LineRule; its result is
    // returned unchanged.
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void ReriridUzaviDavuzavudaSlotGameClass::ChooseReelStops() {
    // The base picks random stops first. The override below changes them only when forceFeature is
    // set, and it clears the flag so it applies to a single spin.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: stop 6 shows the Bonus symbol on every bottom row, always on reels 1 to 3 and on
    // reels 4 and 5 one time in three each.
    stopTargets[0] = 6;
    stopTargets[1] = 6;
    stopTargets[2] = 6;
    // Reels 4 and 5 each draw their own random number, so both, one or neither may also show the
    // Bonus. With reels 1 to 3 always set, the adjacent-reel check sees at least three.
    if (RandomUInt32() % 3 == 0) stopTargets[3] = 6;
    if (RandomUInt32() % 3 == 0) stopTargets[4] = 6;
    forceFeature = 0;
}

// ----- Sounds -----

void ReriridUzaviDavuzavudaSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "BBReelStop.mp3"},    {leverSample, "BBLeverPull.mp3"},
        {spinMusicSample, "BBStoryboard.mp3"}, {featureTriggerSample, "BBBonus.mp3"},
        {extraSample, "BBWild.mp3"},
    };
    // Only engine sample members that already exist are reopened on this machine's files; a null
    // entry is skipped.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(countUpLoopSample, "BBCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "BBStinger.wav");
    // 64 bytes holds every name formatted below; the numbers run from 1 to ReelCount and from 1 to
    // 5.
    char name[64];
    // One anticipation sample per reel, numbered from 1: reel index 0 opens BBBonusTrig1.mp3.
    for (int i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "BBBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    // Unlike the samples, the bonus music is loaded as a whole track and then given its relay
    // point.
    MakeIfEmpty(bonusMusic);
    bonusMusic->Load(SoundPath("BBBonusMusic.mp3"));
    bonusMusic->SetRelayPoint(BonusMusicRelayMs);
    OpenOwnStream(popSample, "Bonus\\BBPopBalloon.mp3");
    OpenOwnStream(collectSample, "Bonus\\BBCollect.mp3");
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\BBCredits%d.mp3", i + 1);
        OpenOwnStream(prizeSamples[i], name);
    }
}

// Each reset leaves its member empty, so a later LoadSounds builds it again through MakeIfEmpty,
// and a second unload finds nothing to free.
void ReriridUzaviDavuzavudaSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    popSample.reset();
    collectSample.reset();
    for (Owned<ZandorSample>& sample : prizeSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Reririd = ReriridUzaviDavuzavudaSlotGameClass;
constexpr const char* BulbFiles[] = {"BulbsDim.psd", "BulbsLit.psd"};
// Each row pairs a progress percentage with one load action. The action is a Plan helper, a member
// step that receives the progress, a picture member with its file and a flag, or an Each row that
// fills both bulb pictures. The repeated member steps depend on these exact values:
// LoadAnimationsStep maps 30, 35, 40 and 45 to its table rows 0 to 3, and LoadBalloonFramesStep
// maps 65 to 90 to its colour halves and frame kinds. AllocateAnimationsStep at 5 sizes the
// animations before they are filled.
constexpr LoadRow<Reririd> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::AllocateLogo(1)},
    {5, &Reririd::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate\\ReelPlate.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("ReelPlate\\25SkittleL.psd", "ReelPlate\\25SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Reririd::LoadAnimationsStep},
    {35, &Reririd::LoadAnimationsStep},
    {40, &Reririd::LoadAnimationsStep},
    {45, &Reririd::LoadAnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Reririd::LoadBonusFontsStep},
    {55, Plan::Folder(BonusFolder)},
    {55, &Reririd::bonusBackground, "Background.psd", false},
    LoadRow<Reririd>::Each<&Reririd::bulbPictures>(55, BulbFiles, true),
    {55, &Reririd::dartPicture, "Dart.psd", true},
    {60, Plan::Folder(BalloonFolder)},
    {60, &Reririd::LoadBalloonStillsStep},
    {65, &Reririd::LoadBalloonFramesStep},
    {70, &Reririd::LoadBalloonFramesStep},
    {75, &Reririd::LoadBalloonFramesStep},
    {80, &Reririd::LoadBalloonFramesStep},
    {85, &Reririd::LoadBalloonFramesStep},
    {90, &Reririd::LoadBalloonFramesStep},
    {95, Plan::Folder(BonusFolder)},
    {95, &Reririd::collectPicture, "Collect.psd", true},
    {95, &Reririd::grayCollectPicture, "CollectGray.psd", true},
};
} // namespace

// The base game's plan up to 50, the dart bonus's after.
void ReriridUzaviDavuzavudaSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void ReriridUzaviDavuzavudaSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Reserves each animation's frame count from AnimationFiles; LoadAnimationsStep fills those
    // frames from progress 30 on.
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
}

// The animations of one step from 30 (AnimationLoadSteps).
void ReriridUzaviDavuzavudaSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Maps progress to a row of AnimationLoadSteps: 30 gives row 0, 35 row 1, 40 row 2 and 45 row
    // 3. Each row names a first animation index and how many follow it.
    const auto& [first, count] = AnimationLoadSteps[(progress - 30) / 5];
    for (int i = first; i < first + count; ++i) {
        // The folder prefix is joined for each file. The string lives until LoadFrames, which
        // reads its c_str, has returned.
        const std::string pattern = std::string(AnimationsFolder) + AnimationFiles[i].pattern;
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr, false);
    }
}

void ReriridUzaviDavuzavudaSlotGameClass::UnloadGraphics() {
    // The planned graphics go first, then the bonus fonts and balloon pictures, which the plan's
    // rows did not make.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing the wins -----

FrameAnimation* ReriridUzaviDavuzavudaSlotGameClass::AnimationOf(int32_t symbol) {
    // Only the symbols' own animations, the indexes below FirstOverlayAnimation, are searched. The
    // first match is returned, so an overlay is never returned.
    for (int i = 0; i < FirstOverlayAnimation; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

void ReriridUzaviDavuzavudaSlotGameClass::DrawWinningSymbols() {
    // Every animation advances once per draw, before any cell is drawn, so a symbol shown on
    // several cells shows the same frame on each. Each animation's holdMs comes from
    // AnimationFiles.
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].UpdateHoldLast(AnimationFiles[i].holdMs);
    // The symbols' own animations first, then the overlays over all of them.
    for (const bool overlays : {false, true}) {
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            for (int32_t row = 0; row < RowCount; ++row) {
                if (!winCells[reel][row]) continue;
                const int32_t symbol = reelWindow[reel][row];
                // cellPositions is laid out reel by reel at reel*RowCount+row; with three rows per
                // reel, reel 2 row 1 reads entry 7.
                const Point cell = cellPositions[reel * RowCount + row];
                const int first = overlays ? FirstOverlayAnimation : 0;
                const int last = overlays ? AnimationCount : FirstOverlayAnimation;
                // Several animations may share one symbol. Each match within the current pass's
                // range is drawn at its own offset from the cell corner.
                for (int i = first; i < last; ++i)
                    if (AnimationFiles[i].symbol == symbol)
                        symbolAnimations[i].DrawCurrentFrame(cell.x + AnimationFiles[i].offsetX,
                                                             cell.y + AnimationFiles[i].offsetY);
            }
        }
    }
}

void ReriridUzaviDavuzavudaSlotGameClass::DrawBonusTrigger() {
    // Plays the Bonus symbol's own animation on the trigger through the shared helper.
    DrawBonusSymbolAnimation(*AnimationOf(Bonus), Bonus);
}
