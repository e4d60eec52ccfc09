/*
 * Runs the Vozoredudo Remastered machine on top of the five-reel engine: set-up, pay table and
 * strip choice, sounds, a table-driven graphics load, the magic dust, the logo and the drawing of
 * wins on the reels. The wild-reel state (wildCells, expansionFinished and the per-reel and
 * per-cell frame timers) is cleared by InitGame and RestartAnimations. LineCellSymbol and the
 * drawing methods read that state, so a covered cell both pays and shows as a Wild.
 * ChooseReelStops starts a dust pass on each spin, and DrawOverlay steps and draws it on every
 * frame until it ends.
 */
#include "machines/VozoredudoRemastered/VozoredudoRemastered.h"
#include "machines/VozoredudoRemastered/VozoredudoRemasteredTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VozoredudoRemastered;

namespace {

// Plain concatenation with no separator added; SoundFolder already ends in a backslash.
std::string SoundPath(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Opens a sample slot on a file of the sound folder, making it first when needed.
void OpenSlot(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// The result is truncated to 159 characters by snprintf. For example, "SBBonusTrig%d.mp3" with 2
// gives "SBBonusTrig2.mp3", and "%02d" patterns pad, so 5 gives ".05".
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

} // namespace

// The count-up loop takes its 600 ms beat and 100 ms fade from the tables, and starts neither
// running, ended nor fading.
VozoredudoRemasteredSlotGameClass::VozoredudoRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, VozoredudoRemastered::Descriptor);
    countUpLoopPeriodMs = CountUpBeatMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFadeMs = CountUpFadeMs;
    countUpLoopFading = 0;
}

VozoredudoRemasteredSlotGameClass::~VozoredudoRemasteredSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VozoredudoRemasteredSlotGameClass::UnloadSounds();
    VozoredudoRemasteredSlotGameClass::UnloadGraphics();
}

const char* VozoredudoRemasteredSlotGameClass::GetTitle() {
    return "Vozoredudo Remastered";
}

// The base set-up runs first, and the machine's values then overwrite it. The scatter and bonus
// line indices, 20 and 21, sit just past LineCount's 20. No shown strip holds symbol 10, so the
// bonus symbol never lands.
int32_t VozoredudoRemasteredSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = LineCount;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    payTablePageCount = 3;
    bonusSymbol = Unused;
    scatterSymbol = Scatter;
    ResetAnticipationCounterB();
    // Every timer starts at the same instant, so the first elapsed-time check of each animation
    // measures from here.
    const uint32_t now = timeGetTime();
    logoMode = 0;
    logoModeTime = now;
    expansionFinished = 0;
    std::fill(std::begin(wildCells), std::end(wildCells), 0);
    std::fill(std::begin(wildReelFrame), std::end(wildReelFrame), 0);
    std::fill(std::begin(wildReelTime), std::end(wildReelTime), now);
    std::fill(std::begin(overlayFrame), std::end(overlayFrame), 0);
    std::fill(std::begin(overlayTime), std::end(overlayTime), now);
    dustRunning = 0;
    dustFrame = 0;
    dustTime = now;
    dustSet = 0;
    // Returns the 20 lines.
    return lineCount;
}

int32_t VozoredudoRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VozoredudoRemasteredSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode picks the DreamWorld strips, which are the RealWorld strips with
    // DreamWorldChanges applied at compile time.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips.cells : RealWorldStrips);
    return 0;
}

void VozoredudoRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The machine's id is stamped after the base reset, which would otherwise leave the session
    // without it.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

int32_t VozoredudoRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus10(symbols, line);
}
void VozoredudoRemasteredSlotGameClass::DrawInGameBonusWin() {
    DrawDashboardMessages();
}
void VozoredudoRemasteredSlotGameClass::PlayWinSound() {
    // wildSymbol stays unset, so the Wild is named here: its own win sound makes the wild sample
    // unnecessary.
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}

// The machine has no bonus game.
void VozoredudoRemasteredSlotGameClass::StartBonusGame() {}
void VozoredudoRemasteredSlotGameClass::DrawBonusTrigger() {
    EmptyFunction();
}
void VozoredudoRemasteredSlotGameClass::CheckBonusTrigger() {
    EmptyFunction();
}

// A null buffer, a zero size or an index outside 0 to 2 leaves the buffer untouched. The "%s"
// format copies the text without reading any % in it as a directive.
void VozoredudoRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0 || marqueeIndex < 0 ||
        marqueeIndex >= static_cast<int32_t>(std::size(MarqueeTexts)))
        return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex]);
}

// ----- Wins -----

int32_t VozoredudoRemasteredSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    // Cells are indexed reel x RowCount + row, so reel 2, row 1 is cell 7. Out-of-range
    // coordinates skip wildCells and go straight to the base reading.
    if (reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount && wildCells[reel * RowCount + row])
        return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

// The base stops are chosen first, so the developer key can overwrite stopTargets[1] to [3] with
// 28, 17 and 28.
void VozoredudoRemasteredSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (forceFeature) {
        // Developer key: a Wild on the middle row of reels 2, 3 and 4, in both strip sets.
        std::copy(std::begin(ForcedWildStops), std::end(ForcedWildStops), stopTargets + 1);
        // Clearing the flag limits the forced stops to a single spin.
        forceFeature = 0;
    }
    // This is ignored while an earlier pass is still crossing.
    StartDustPass();
}

// ----- Sounds -----

void VozoredudoRemasteredSlotGameClass::LoadSounds() {
    // The standard sounds load first, then the machine's own slots are opened on files of the
    // sound folder.
    LoadStandardSlotSounds();
    OpenSlot(reelStopSample, "SBReelStop.mp3");
    OpenSlot(leverSample, "SBLeverPull.mp3");
    OpenSlot(spinMusicSample, "SBStoryboard.mp3");
    OpenSlot(extraSample, "SBWild.mp3");
    // The files are numbered from 1, so slot 0, for reel 2, opens SBBonusTrig1.mp3.
    for (int i = 0; i < 3; ++i)
        OpenSlot(wildLandingSamples[i], Numbered("SBBonusTrig%d.mp3", i + 1));
    OpenSlot(countUpLoopSample, "SBCounterLoop.wav");
    OpenSlot(countUpStingerSample, "SBStinger.wav");
    OpenSlot(wildOverlaySample, "SBWildOverlay.mp3");
}

// Only samples this machine adds are released after the standard unload.
void VozoredudoRemasteredSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : wildLandingSamples)
        sample.reset();
    countUpLoopSample.reset();
    countUpStingerSample.reset();
    wildOverlaySample.reset();
}

// ----- Graphics -----

namespace {
using Machine = VozoredudoRemasteredSlotGameClass;
// Each row pairs a progress value with a step. The Create steps at 50 and 60 come before the Load
// steps at 55, 65 and 70 because those Load steps call into the surfaces without checking for
// null. The three Animations rows cover AnimationFiles 0 to 2, 3 to 6 and 7 to 9, which is all
// ten.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(LogoFrameArt, 1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, &Machine::reelFramesPicture, "ReelFrames.psd", true},
    {10, Plan::PayTablePages("Payglass%d.psd")},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    // Scatter, Wild and Ace; King to BlackCat; CrystalBall to Potion.
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 3)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 3, 4)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 7, 3)},
    {45, Plan::Logo(StillLogoPattern, 2, false, LogoSwapMs)},
    {45, Plan::Animations("", LogoFrameArt, 0, 1, 1)},
    {50, &Machine::CreateWildFramesStep},
    {55, &Machine::LoadWildFramesStep},
    {60, &Machine::CreateDustFramesStep},
    {65, &Machine::LoadDustFramesStep},
    {70, &Machine::LoadDustFramesStep},
    // Steps 75 to 95 load nothing; each still takes a frame.
    {75, Plan::Nothing()},
    {80, Plan::Nothing()},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

// The animation sets: 0 the symbols', 1 the animated logo.
void VozoredudoRemasteredSlotGameClass::LoadGraphics() {
    // The list order gives the set numbers that the plan's rows name.
    RunLoadPlan(LoadSteps, {symbolAnimations, std::span<FrameAnimation>(&logoFrames, 1)});
}

// Makes the surfaces that LoadWildFramesStep fills next; each slot that already holds a surface
// keeps it.
void VozoredudoRemasteredSlotGameClass::CreateWildFramesStep(int32_t) {
    for (Owned<ZandorSurface>& frame : wildReelFrames)
        MakeIfEmpty(frame);
    for (Owned<ZandorSurface>& frame : wildOverlayFrames)
        MakeIfEmpty(frame);
}

// Frames are numbered from 00, so the reel art runs WildReel.00 to .27 and the overlay art runs
// .00 to .14.
void VozoredudoRemasteredSlotGameClass::LoadWildFramesStep(int32_t) {
    for (int i = 0; i < WildReelFrames; ++i)
        wildReelFrames[i]->Load(Numbered(WildReelPattern, i), true);
    for (int i = 0; i < WildOverlayFrames; ++i)
        wildOverlayFrames[i]->Load(Numbered(WildOverlayPattern, i), true);
}

void VozoredudoRemasteredSlotGameClass::CreateDustFramesStep(int32_t) {
    for (auto& set : dustFrames)
        for (Owned<ZandorSurface>& frame : set)
            MakeIfEmpty(frame);
}

// The first dust set at 65, the second at 70.
void VozoredudoRemasteredSlotGameClass::LoadDustFramesStep(int32_t progress) {
    // Progress 65 picks set 0 and any other value picks set 1. Dust frame 0 loads file .02 and
    // frame 32 loads .34.
    const int32_t set = progress == 65 ? 0 : 1;
    for (int i = 0; i < DustFrames; ++i)
        dustFrames[set][i]->Load(Numbered(DustPatterns[set], DustFirstNumber + i), true);
}

void VozoredudoRemasteredSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    for (Owned<ZandorSurface>& frame : wildReelFrames)
        frame.reset();
    for (Owned<ZandorSurface>& frame : wildOverlayFrames)
        frame.reset();
    for (auto& set : dustFrames)
        for (Owned<ZandorSurface>& frame : set)
            frame.reset();
}

// ----- Decorations -----

void VozoredudoRemasteredSlotGameClass::StartDustPass() {
    // The row is DustTopY plus 0 to 319, so 16 to 335. The set alternates 0, 1, 0 on each pass,
    // and the colour is one of the five table entries.
    if (dustRunning) return;
    dustY = static_cast<float>(DustTopY + static_cast<int32_t>(RandomUInt32() % DustRows));
    dustSet = dustSet == 0 ? 1 : 0;
    dustColour = static_cast<int32_t>(RandomUInt32() % std::size(DustColours));
    dustFrame = 0;
    dustRunning = 1;
    dustTime = timeGetTime();
}

// Unsigned subtraction keeps the elapsed time right across a clock wrap. A call advances at most
// one frame, only once more than 67 ms have passed. When frame 32 would step to 33, the pass stops
// and resets, so 33 frames are shown.
bool VozoredudoRemasteredSlotGameClass::StepDustPass(uint32_t now) {
    if (!dustRunning) return false;
    if (now - dustTime > DustFrameMs) {
        if (dustFrame + 1 >= DustFrames) {
            dustRunning = 0;
            dustFrame = 0;
            return false;
        }
        ++dustFrame;
        dustTime = now;
    }
    return true;
}

// The dust crosses whatever the screen shows, the pay table included.
void VozoredudoRemasteredSlotGameClass::DrawOverlay() {
    FiveReelSlotGameClass::DrawOverlay();
    if (!StepDustPass(timeGetTime())) return;
    // The clamp and the & 1 keep both indices inside the table even if the fields go out of range.
    ZandorSurface* frame = dustFrames[dustSet & 1][std::clamp(dustFrame, 0, DustFrames - 1)].get();
    if (!frame) return;
    const DustColour& colour = DustColours[std::clamp<int32_t>(dustColour, 0, std::size(DustColours) - 1)];
    // The chosen colour is applied with Fill before each draw, at x 0 on the pass's row.
    frame->Fill(colour.red, colour.green, colour.blue);
    frame->Draw(0, static_cast<int>(dustY));
}

// Mode 0 plays the animated logo, holding its last frame; mode 1 draws the engine's still logo.
// The drawing comes first and the switch after, once more than 12000 ms have passed.
void VozoredudoRemasteredSlotGameClass::DrawLogo() {
    const Point at = dashboardLayout.logoPosition;
    if (logoMode == 0) {
        logoFrames.UpdateHoldLast(0);
        logoFrames.DrawCurrentFrame(at.x, at.y);
    } else {
        logoAnimation.DrawCurrentFrame(at.x, at.y);
    }
    const uint32_t now = timeGetTime();
    if (now - logoModeTime <= LogoSwapMs) return;
    if (logoMode == 0) {
        logoMode = 1;
    } else {
        // The animated logo starts again from its first frame on each return to mode 0.
        logoFrames.Restart();
        logoMode = 0;
    }
    logoModeTime = now;
}

// ----- Drawing on the reels -----

FrameAnimation* VozoredudoRemasteredSlotGameClass::AnimationOf(int32_t symbol) {
    return AnimationShowing(AnimationFiles, symbolAnimations, symbol);
}

void VozoredudoRemasteredSlotGameClass::DrawWinningSymbols() {
    for (int i = 0; i < AnimationCount; ++i) {
        // The Wild's animation ping-pongs while every other one holds its last frame.
        if (i == WildAnimation)
            symbolAnimations[i].UpdatePingPong(0, 0);
        else
            symbolAnimations[i].UpdateHoldLast(0);
    }
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
    // A covered cell keeps the overlay's last frame over its animation.
    ZandorSurface* overlay = wildOverlayFrames[WildOverlayFrames - 1].get();
    if (!overlay) return;
    for (int32_t cell = 0; cell < CellCount; ++cell)
        if (wildCells[cell]) overlay->Draw(cellPositions[cell].x, cellPositions[cell].y);
}

void VozoredudoRemasteredSlotGameClass::DrawReel(int32_t reel) {
    // A covered cell stays drawn under its overlay even while it is marked as a win.
    AnimatedCellsRule rule;
    // The wildCells array is handed over as is, so the rule follows any change made to it later.
    rule.alwaysDrawnCells = wildCells;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

// This repeats InitGame's wild reset. Clearing expansionFinished lets the next spin trigger an
// expansion again, and clearing wildCells lets LineCellSymbol read the reels unchanged.
void VozoredudoRemasteredSlotGameClass::RestartAnimations() {
    const uint32_t now = timeGetTime();
    expansionFinished = 0;
    std::fill(std::begin(wildCells), std::end(wildCells), 0);
    std::fill(std::begin(wildReelFrame), std::end(wildReelFrame), 0);
    std::fill(std::begin(wildReelTime), std::end(wildReelTime), now);
    std::fill(std::begin(overlayFrame), std::end(overlayFrame), 0);
    std::fill(std::begin(overlayTime), std::end(overlayTime), now);
    RestartAllSymbolAnimations(symbolAnimations);
}
