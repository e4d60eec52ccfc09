/*
 * Runs the secret-agent machine on the shared five-reel engine: it loads the engine's pay table,
 * strips and line indexes from its tables, keeps a mask of marked reel-5 stops for each machine,
 * and adapts scoring, stop choice, loading and drawing to the spy run, whose steps live in
 * SpyGamesRemasteredSpyRun.cpp. The constructor draws the mask, and RestartAnimations draws it
 * again except while spies run. The reel-5 marks, the overlays and the forced stops all read the
 * mask through IsSpyStop. EvaluateWins pays scatters first, with cells under spies blanked, and
 * checks the spy trigger before any payline is scored; LineCellSymbol then turns each cell a spy
 * stands on into a Wild for those lines.
 */
#include "machines/SpyGamesRemastered/SpyGamesRemastered.h"
#include "machines/SpyGamesRemastered/SpyGamesRemasteredTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace SpyGamesRemastered;

namespace {

// Wild 11 stands in for every symbol but the spies and the Scatter, which end its runs and pay nothing
// on a line.
constexpr PaylineRule SpyLineRule = StandardWildRule(11, SymbolsOf({8, 9, 10}), SymbolsOf({8, 9, 10}));

void OpenSlot(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(std::string(SoundFolder) + name);
}

// Formats the number into the pattern, as the run sounds use it with 1 to RunSoundCount; snprintf
// cuts a result longer than 159 characters instead of writing past the buffer.
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

} // namespace

// DrawSpyMask must come before UpdateReel5Marks, which reads the mask; the count-up loop takes its
// beat and fade from the machine's tables and starts stopped.
SpyGamesRemasteredSlotGameClass::SpyGamesRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, SpyGamesRemastered::Descriptor);
    DrawSpyMask();
    UpdateReel5Marks();
    countUpLoopPeriodMs = CountUpBeatMs;
    countUpLoopFadeMs = CountUpFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

SpyGamesRemasteredSlotGameClass::~SpyGamesRemasteredSlotGameClass() {
    CloseMachine();
    SpyGamesRemasteredSlotGameClass::UnloadSounds();
    SpyGamesRemasteredSlotGameClass::UnloadGraphics();
}

const char* SpyGamesRemasteredSlotGameClass::GetTitle() {
    return "Daz Oreze Remastered";
}

// The four special line indexes, 20 to 23, come after the paylines, and the spy girl serves as
// both bonus symbols; ResetSpyRun starts the game with no spy run under way.
int32_t SpyGamesRemasteredSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = LineCount;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = SpyGirl;
    inGameBonusSymbol = SpyGirl;
    ResetSpyRun();
    return lineCount;
}

int32_t SpyGamesRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

// Any nonzero balanceMode takes the DreamWorld set, read through its cells member; zero takes the
// RealWorld strips.
int32_t SpyGamesRemasteredSlotGameClass::InitReelStrips() {
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips.cells : RealWorldStrips);
    return 0;
}

void SpyGamesRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

void SpyGamesRemasteredSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                          const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, SpyRoundLabels);
}

// The total is widened before the multiply so a large run cannot overflow 32 bits: 300 credits at
// a denomination of 25 records 7500.
void SpyGamesRemasteredSlotGameClass::RecordBonusStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{spyTotal} * denomination);
}

// The spin that started a spy run is recorded once the run has ended, with the run's total as its win.
void SpyGamesRemasteredSlotGameClass::RecordSpinStatistics() {
    // While the run goes the spin waits. A starting spin that paid 40, with a run total of 300, is
    // recorded as 300; lastWin then goes back to 40, and the total is cleared so no later spin
    // reuses it.
    if (spiesRunning) return;
    const int32_t spinOwnWin = lastWin;
    if (spyTotal > 0) lastWin = spyTotal;
    FiveReelSlotGameClass::RecordSpinStatistics();
    lastWin = spinOwnWin;
    spyTotal = 0;
}

// ----- Shared bodies this machine names -----

bool SpyGamesRemasteredSlotGameClass::UsesCountUpLoopSound() {
    return IsNotInFreeSpins() && !spiesRunning;
}
void SpyGamesRemasteredSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}

// The machine has no bonus game and no free spins.
void SpyGamesRemasteredSlotGameClass::StartBonusGame() {}
void SpyGamesRemasteredSlotGameClass::DrawBonusTrigger() {
    EmptyFunction();
}
void SpyGamesRemasteredSlotGameClass::CheckBonusTrigger() {
    EmptyFunction();
}
void SpyGamesRemasteredSlotGameClass::UpdateBonusGame() {
    EmptyFunction();
}
bool SpyGamesRemasteredSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return IgnoreBonusClick(x, y);
}

// A null buffer, a zero size or an index outside MarqueeTexts leaves the buffer as it was; %s
// keeps the text from being read as a format.
void SpyGamesRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0 || marqueeIndex < 0 ||
        marqueeIndex >= static_cast<int32_t>(std::size(MarqueeTexts)))
        return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex]);
}

// ----- The spy mask -----

void SpyGamesRemasteredSlotGameClass::DrawSpyMask() {
    // Each stop gets its own draw, and the low six bits give 0 to 63: a bound of 16 marks about
    // one stop in four, 0 marks none and 64 marks all.
    const uint32_t below = SpyMaskBelow[balanceMode != 0 ? 1 : 0];
    for (uint8_t& mark : spyMask)
        mark = (RandomUInt32() & 63) < below ? 1 : 0;
}

bool SpyGamesRemasteredSlotGameClass::IsSpyStop(int32_t position) const {
    return position >= 0 && position < StripLength && spyMask[position] != 0;
}

// Row 0, the top, reads the reel's last entry in reelPositions, row 1 the one before it, and so
// on.
void SpyGamesRemasteredSlotGameClass::UpdateReel5Marks() {
    for (int32_t row = 0; row < RowCount; ++row)
        reel5Marks[row] = IsSpyStop(reelPositions[ReelCount - 1][RowCount - 1 - row]) ? 1 : 0;
}

// With an empty mask no draw breaks the loop, so the last of the StripLength draws comes back as
// an unmarked stop.
int32_t SpyGamesRemasteredSlotGameClass::DrawMarkedStop() {
    int32_t stop = 0;
    for (int draw = 0; draw < StripLength; ++draw) {
        stop = static_cast<int32_t>(RandomUInt32() & 63);
        if (IsSpyStop(stop)) break;
    }
    return stop;
}

// Only the last reel gets the overlay; any other reel, an unmarked stop or an unloaded overlay
// gives nullptr.
ZandorSurface* SpyGamesRemasteredSlotGameClass::StripPositionOverlay(int32_t reel, int32_t position) {
    return reel == ReelCount - 1 && IsSpyStop(position) ? spyOverlay.get() : nullptr;
}

// ----- Wins -----

void SpyGamesRemasteredSlotGameClass::EvaluateWins() {
    // The trigger checks must come before the early return below, because they set
    // inGameBonusTriggered; scatters are paid whatever follows.
    PayScatters();
    CheckInGameBonusTrigger();
    CheckBonusTrigger();
    // The spin that brings the spies pays its scatters only.
    if (inGameBonusTriggered) return;
    EvaluatePaylines();
}

int32_t SpyGamesRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // wildInWin is saved so that during a step the flag the spies' Wild cells raise can be put
    // back.
    const uint8_t wildBefore = wildInWin;
    const int32_t cells = EvaluatePaylineRun(symbols, line, SpyLineRule);
    // The spies' steps play no wild sound.
    if (spiesRunning) wildInWin = wildBefore;
    return cells;
}

// A scatter under a spy on the first fourteen cells is out of the count: the engine's count and pay
// read the window with those cells blanked for the call.
void SpyGamesRemasteredSlotGameClass::PayScatters() {
    // hidden records which Scatter cells were blanked to 0, so exactly those are restored after
    // the pay. A spy on the path's last position does not hide its scatter here, though
    // LineCellSymbol still reads that cell as Wild.
    int32_t hidden[ReelCount][RowCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (spiesRunning && reelWindow[reel][row] == Scatter &&
                SpyStandsOn(reel, row, SpyPathLength - 1)) {
                hidden[reel][row] = 1;
                reelWindow[reel][row] = 0;
            }
    PayScattersSymbol10();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (hidden[reel][row]) reelWindow[reel][row] = Scatter;
}

// Unlike the scatter hiding, this counts the last path position too.
int32_t SpyGamesRemasteredSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    if (spiesRunning && SpyStandsOn(reel, row, SpyPathLength)) return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

// In RealWorld mode each strip's WildStop is reset after the base choice: Wild with
// WildChanceInHundred percent, Ten otherwise. Outcome 0 puts a Wild on reel 1, aims reels 1 to 4
// at ForcedTargets and reel 5 at a marked stop. Outcome 1 aims reel 1 at its wild stop and also
// marks the stop before reel 5's target, with stop 0 wrapping to the last. Outcome 2 takes all of
// ForcedTargets. Clearing forceFeature limits the forcing to one spin.
void SpyGamesRemasteredSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (balanceMode == 0) {
        // One spin in three on each reel shows its wild.
        for (auto& strip : reelStrips)
            strip[WildStop] = RandomUInt32() % 100 < WildChanceInHundred ? Wild : Ten;
    }
    if (!forceFeature) return;
    switch (forcedOutcome) {
    case 0:
        reelStrips[0][WildStop] = Wild;
        std::copy(std::begin(ForcedTargets), std::begin(ForcedTargets) + 4, stopTargets);
        stopTargets[4] = DrawMarkedStop();
        break;
    case 1:
        reelStrips[0][WildStop] = Wild;
        stopTargets[0] = WildStop;
        stopTargets[4] = DrawMarkedStop();
        spyMask[(stopTargets[4] + StripLength - 1) % StripLength] = 1;
        break;
    case 2:
        std::copy(std::begin(ForcedTargets), std::end(ForcedTargets), stopTargets);
        break;
    default:
        break;
    }
    forceFeature = 0;
}

// ----- Sounds -----

void SpyGamesRemasteredSlotGameClass::LoadSounds() {
    // The standard sounds load first, then the machine's files open into their samples; both
    // run-sound sets are numbered from 1.
    LoadStandardSlotSounds();
    OpenSlot(reelStopSample, "SGRReelStop.mp3");
    OpenSlot(leverSample, "SGRLeverPull.mp3");
    OpenSlot(spinMusicSample, "SGRStoryboard.mp3");
    OpenSlot(featureTriggerSample, "SGRBonus.mp3");
    OpenSlot(extraSample, "SGRWild.mp3");
    OpenSlot(countUpLoopSample, "SGRCounterLoop.wav");
    OpenSlot(countUpStingerSample, "SGRStinger.wav");
    MakeIfEmpty(bonusMusic)->Load(std::string(BonusSoundFolder) + BonusMusicFile);
    bonusMusic->SetRelayPoint(BonusMusicRelayMs);
    for (int32_t i = 0; i < RunSoundCount; ++i) {
        MakeIfEmpty(spyGuyRunSounds[i])->OpenStream(BonusSoundFolder + Numbered(SpyGuyRunPattern, i + 1));
        MakeIfEmpty(spyGirlRunSounds[i])->OpenStream(BonusSoundFolder + Numbered(SpyGirlRunPattern, i + 1));
    }
}

void SpyGamesRemasteredSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    countUpLoopSample.reset();
    countUpStingerSample.reset();
    bonusMusic.reset();
    for (int32_t i = 0; i < RunSoundCount; ++i) {
        spyGuyRunSounds[i].reset();
        spyGirlRunSounds[i].reset();
    }
}

// ----- Graphics -----

namespace {
using Spy = SpyGamesRemasteredSlotGameClass;
// The four Animations rows give a start index and a count, three symbols each from 0, 3 and 6 and
// the rest from 9, which for eleven symbols covers each animation once.
constexpr LoadRow<Spy> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, &Spy::bonusReelPlate, "ReelPlateBonus.psd", false},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay_Left.psd", "LineBetOverlay_Right.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    // Camera to Gun; Jack to Queen; Ten and the spies; Scatter and Wild.
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 3)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 3, 3)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 6, 3)},
    {45, Plan::Animations(AnimationsFolder, AnimationFiles, 9, SymbolCount - 9)},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    {45, Plan::Folder(GfxFolder)},
    {45, &Spy::spyOverlay, "SpyOverlay.psd", true},
    // Steps 50 to 95 load nothing.
    {50, Plan::Nothing()},
    {55, Plan::Nothing()},
    {60, Plan::Nothing()},
    {65, Plan::Nothing()},
    {70, Plan::Nothing()},
    {75, Plan::Nothing()},
    {80, Plan::Nothing()},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

void SpyGamesRemasteredSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void SpyGamesRemasteredSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
}

// ----- Drawing on the reels -----

void SpyGamesRemasteredSlotGameClass::DrawWinningSymbols() {
    // The spies' animations are not advanced here; DrawSpies advances them as it draws. Cells off
    // the win, ids below 1 and ids past SymbolCount are skipped, and a cell's position sits at
    // reel × RowCount + row. The reel-5 overlays come last so they lie over the animations, on
    // marked winning cells only.
    symbolAnimations[Camera - 1].UpdatePingPong(0, 500);
    for (int32_t symbol : {Case, Gun, Scatter, Wild})
        symbolAnimations[symbol - 1].UpdateHoldLast(1000);
    for (int32_t symbol : {Jack, King, Queen, Ten})
        symbolAnimations[symbol - 1].UpdatePingPong(0, 0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || symbol < Camera || symbol > SymbolCount) continue;
            // A running spy covers its cell.
            if (spiesRunning && SpyStandsOn(reel, row, SpyPathLength - 1)) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // The Camera's animation is taller than its cell.
            symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x,
                                                          cell.y - (symbol == Camera ? CameraRaise : 0));
        }
    DrawReel5Overlays(true);
}

void SpyGamesRemasteredSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutAnimatedWinCells(reel);
    if (reel == ReelCount - 1 && !crossFadeRunning) DrawReel5Overlays(false);
}

// Reads the rows in the same reversed order as UpdateReel5Marks, and draws nothing until the
// overlay is loaded.
void SpyGamesRemasteredSlotGameClass::DrawReel5Overlays(bool markedCellsOnly) {
    if (!spyOverlay) return;
    constexpr int32_t reel = ReelCount - 1;
    for (int32_t row = 0; row < RowCount; ++row) {
        if (!IsSpyStop(reelPositions[reel][RowCount - 1 - row])) continue;
        if (markedCellsOnly && !winCells[reel][row]) continue;
        const Point cell = cellPositions[reel * RowCount + row];
        spyOverlay->Draw(cell.x, cell.y);
    }
}

void SpyGamesRemasteredSlotGameClass::RestartSymbolAnimations() {
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol)
        if (symbol != SpyGuy && symbol != SpyGirl) symbolAnimations[symbol - 1].Restart();
}

// The marks stay put while the spies run through them.
void SpyGamesRemasteredSlotGameClass::RestartAnimations() {
    // Clearing spyStepDone lets CheckInGameBonusTrigger work again, since it returns at once while
    // the flag is set.
    RestartSymbolAnimations();
    if (!spiesRunning) DrawSpyMask();
    spyStepDone = 0;
}
