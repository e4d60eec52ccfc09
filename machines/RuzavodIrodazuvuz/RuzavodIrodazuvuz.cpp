/*
 * The machine's own rules and presentation on top of the five-reel engine: line setup, marks on
 * reel 5's strip, a win evaluation that switches to the walking wild, sounds, and graphics loaded
 * in stages. Marks are redrawn when the lever reaches its pulled frame, so each spin stops on a
 * fresh set. A Wild on reel 1 together with a marked row on reel 5 sets the in-game bonus trigger
 * and starts the stampede. While wildWalkRunning is set, EvaluateWins scores only the lines
 * through the walking wild's cell, and BookWin holds every credit in pendingWalkWin instead of the
 * win meter. markFrame, advanced in UpdateSpin, is read by every routine that draws a mark.
 */
#include "machines/RuzavodIrodazuvuz/RuzavodIrodazuvuz.h"
#include "machines/RuzavodIrodazuvuz/RuzavodIrodazuvuzTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "casino/ChallengeTracker.h"
#include "casino/GameManager.h"
#include "engine/FiveReelStatistics.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RuzavodIrodazuvuz;

namespace {

// The lever frame AnimateLeverPull treats as fully pulled; marks are redrawn only when leverFrame
// first reaches it.
constexpr int32_t LeverFrames = 9;

// Prefixes SoundFolder to a bare file name; the name must not be null.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Used for the samples this class owns; the engine's samples in LoadSounds are opened only when
// they already exist.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// The relay point, in milliseconds, is set only after the file has loaded into the music object.
void LoadMusic(Owned<LoopingMusicClass>& music, const char* name, uint32_t relayMs) {
    MakeIfEmpty(music)->Load(SoundPath(name));
    music->SetRelayPoint(relayMs);
}

} // namespace

// Marks are drawn here as well, so StripPositionOverlay has a set to show before the first lever
// pull. The count-up loop starts idle.
RuzavodIrodazuvuzSlotGameClass::RuzavodIrodazuvuzSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, RuzavodIrodazuvuz::Descriptor);
    DrawReelFiveMarks();
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

RuzavodIrodazuvuzSlotGameClass::~RuzavodIrodazuvuzSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way, and the unload puts the
    // screen back in place should a stampede still be shaking it.
    RuzavodIrodazuvuzSlotGameClass::UnloadSounds();
    RuzavodIrodazuvuzSlotGameClass::UnloadGraphics();
}

const char* RuzavodIrodazuvuzSlotGameClass::GetTitle() {
    return "Zuvavuz Irererozor";
}

int32_t RuzavodIrodazuvuzSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Paylines are 0 to 19, so lineWins slots 20 to 23 serve as the scatter, bonus, in-game bonus
    // and free-spin pseudo-lines.
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    // Symbol ids run from 1 to 9, so -1 matches no symbol, in keeping with the empty bonus-game
    // hooks.
    bonusSymbol = -1;
    inGameBonusSymbol = WildId;
    scatterSymbol = ScatterId;
    wildSymbol = WildId;
    ResetStampede();
    ResetMonkey();
    // A single clock sample starts both the mark animation and the walk's end fade, so their
    // timings begin together.
    const uint32_t now = timeGetTime();
    markFrame = 0;
    markClock = now;
    // The walk's cell order is copied from the table into the member at the start of every game.
    std::copy(std::begin(WalkOrder), std::end(WalkOrder), walkOrder);
    wildWalkRunning = 0;
    pendingWalkWin = 0;
    walkEndFade = 0;
    walkEndFadeStart = now;
    return lineCount;
}

int32_t RuzavodIrodazuvuzSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t RuzavodIrodazuvuzSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the dream-world strips; DrawReelFiveMarks uses the same test
    // to choose its threshold.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void RuzavodIrodazuvuzSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RuzavodIrodazuvuzSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.playExtraSample = false;
    PlayBestLineWinSound(WinSoundFiles, options);
}
void RuzavodIrodazuvuzSlotGameClass::RecordBonusStatistics() {
    // The widening to 64 bits keeps the walk's credits times the denomination from overflowing 32
    // bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{lineWins[inGameBonusLineIndex]} * denomination);
}
void RuzavodIrodazuvuzSlotGameClass::DrawReelFrame() {
    if (reelFramesPicture) reelFramesPicture->Draw(ReelFramesPosition.x, ReelFramesPosition.y);
}

// The machine has no bonus game.
void RuzavodIrodazuvuzSlotGameClass::StartBonusGame() {
    EmptyFunction();
}
void RuzavodIrodazuvuzSlotGameClass::DrawBonusTrigger() {
    EmptyFunction();
}
void RuzavodIrodazuvuzSlotGameClass::CheckBonusTrigger() {
    EmptyFunction();
}

void RuzavodIrodazuvuzSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any nonzero index selects the second text. "%s" keeps the text from being read as a format,
    // and snprintf truncates to size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

void RuzavodIrodazuvuzSlotGameClass::RestartAnimations() {
    // RestartOrder holds symbol ids, which count from 1, while the animation array is indexed by
    // id - 1.
    for (int32_t symbol : RestartOrder)
        symbolAnimations[symbol - 1].Restart();
}

// ----- Marks on reel 5 and the spin -----

void RuzavodIrodazuvuzSlotGameClass::DrawReelFiveMarks() {
    // Each strip position is marked independently: the low 7 bits of a random number, 0 to 127,
    // below the threshold. A threshold of 32 marks about one position in four.
    const uint32_t threshold = MarkThreshold[balanceMode != 0 ? 1 : 0];
    for (uint8_t& mark : reelFiveMarks)
        mark = (RandomUInt32() & 127) < threshold ? 1 : 0;
}

ZandorSurface* RuzavodIrodazuvuzSlotGameClass::StripPositionOverlay(int32_t reel, int32_t position) {
    // Only in-range, marked positions of reel 5 get an overlay. The frame is clamped so a stray
    // markFrame cannot index past the pictures.
    if (reel != ReelCount - 1 || position < 0 || position >= StripLength || !reelFiveMarks[position])
        return nullptr;
    return markPictures[std::clamp(markFrame, 0, MarkFrames - 1)].get();
}

bool RuzavodIrodazuvuzSlotGameClass::RowOfReelFiveMarked(int32_t row) const {
    if (row < 0 || row >= RowCount) return false;
    // Rows are read reversed from reelPositions: with three rows, row 0 reads entry 2 and row 2
    // reads entry 0.
    const int32_t position = reelPositions[ReelCount - 1][RowCount - 1 - row];
    return position >= 0 && position < StripLength && reelFiveMarks[position] != 0;
}

bool RuzavodIrodazuvuzSlotGameClass::ReelFiveShowsMark() const {
    for (int32_t row = 0; row < RowCount; ++row)
        if (RowOfReelFiveMarked(row)) return true;
    return false;
}

bool RuzavodIrodazuvuzSlotGameClass::ReelOneShowsWild() const {
    return std::find(std::begin(reelWindow[0]), std::end(reelWindow[0]), WildId) != std::end(reelWindow[0]);
}

void RuzavodIrodazuvuzSlotGameClass::UpdateSpin() {
    const uint32_t now = timeGetTime();
    // The marks animate in every state, the walk included.
    if (now - markClock > MarkFrameMs) {
        markFrame = markFrame >= MarkFrames - 1 ? 0 : markFrame + 1;
        markClock = now;
    }
    FiveReelSlotGameClass::UpdateSpin();
}

void RuzavodIrodazuvuzSlotGameClass::AnimateLeverPull() {
    // Comparing with the frame before the base step redraws the marks once, on arrival at the
    // pulled frame, and not on every call while the lever stays there.
    const int32_t before = leverFrame;
    FiveReelSlotGameClass::AnimateLeverPull();
    // New marks for the spin, once the lever has been pulled all the way.
    if (before != LeverFrames && leverFrame == LeverFrames) DrawReelFiveMarks();
}

void RuzavodIrodazuvuzSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // With outcome 0, forceFeature stays set, so after reel 1 is sent to 34 a mark is forced on
    // reel 5's stop. Outcome 1 clears it first, so no mark is placed. Any other outcome only
    // forces the mark.
    if (!forceFeature) return;
    // Developer keys: a Wild in reel 1's middle row with a mark on reel 5's bottom row; or reels 1 to
    // 4 at 13 and reel 5 at 0 with nothing forced.
    if (forcedOutcome == 0) {
        stopTargets[0] = 34;
    } else if (forcedOutcome == 1) {
        for (int32_t reel = 0; reel < ReelCount - 1; ++reel)
            stopTargets[reel] = 13;
        stopTargets[ReelCount - 1] = 0;
        forceFeature = 0;
    }
    forcedOutcome = 0;
    if (!forceFeature) return;
    // The mark goes on reel 5's target position, masked with StripLength - 1.
    reelFiveMarks[stopTargets[ReelCount - 1] & (StripLength - 1)] = 1;
    forceFeature = 0;
}

// ----- Wins -----

void RuzavodIrodazuvuzSlotGameClass::BookWin(int32_t credits) {
    // While the walk runs, credits collect in pendingWalkWin and reach the win meter only when
    // TakePendingWalkWin pays them.
    if (wildWalkRunning)
        pendingWalkWin += credits;
    else
        AddToWin(credits);
}

int32_t RuzavodIrodazuvuzSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    const PaylinePay pay = ScorePaylineRun(ReadPaylineRun(symbols, LineRule), LineRule);
    // Five-Wild lines are counted only at a total bet of five per line: 100 with 20 lines.
    if (pay.fiveWilds && totalBet == lineCount * 5)
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
    // Non-paying lines return 0 before anything is stored or booked.
    if (pay.result <= 0) return 0;
    // An index outside the paylines still books its credits but records no line data.
    if (line >= 0 && line < MaxPaylines) {
        lineWins[line] = pay.credits;
        lineSymbol[line] = pay.symbol;
    }
    BookWin(pay.credits);
    if (TheGameManager) TheGameManager->ReportChallengeEvent(ChallengeEventKind::SymbolsMatched, pay.result);
    // The score's result is returned, and EvaluateWins uses it as the run length that marks the
    // winning cells.
    return pay.result;
}

int32_t RuzavodIrodazuvuzSlotGameClass::CountLineRun(const PaylineSymbols& symbols) const {
    const PaylineRun run = ReadPaylineRun(symbols, LineRule);
    // A run of Scatters counts as 0, so a walking wild on any reel falls outside it and the line
    // is skipped.
    return run.symbol == ScatterId ? 0 : run.length;
}

bool RuzavodIrodazuvuzSlotGameClass::IsWalkingWildOnLine(int32_t line) const {
    // A cell number encodes row * ReelCount + reel. Cell 7 with 5 reels is reel 2, row 1, so the
    // line qualifies when its row on reel 2 is 1.
    if (line < 0 || line >= MaxPaylines || walkStep < 0 || walkStep >= WalkLength) return false;
    const int32_t cell = walkOrder[walkStep];
    return paylines[line][cell % ReelCount] == cell / ReelCount;
}

void RuzavodIrodazuvuzSlotGameClass::EvaluateWins() {
    if (!wildWalkRunning) {
        FiveReelSlotGameClass::EvaluateWins();
        return;
    }
    // Only the lines through the walking wild's cell, read with the wild standing there.
    const int32_t cell = walkOrder[std::clamp(walkStep, 0, WalkLength - 1)];
    const int32_t wildReel = cell % ReelCount;
    // Only the lines in play are read, capped at MaxPaylines.
    for (int32_t line = 0; line < std::min(linesPlayed, MaxPaylines); ++line) {
        if (!IsWalkingWildOnLine(line)) continue;
        PaylineSymbols symbols{};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            symbols[reel] = reelWindow[reel][std::clamp(paylines[line][reel], 0, RowCount - 1)];
        // The Wild replaces whatever symbol stands in its cell before the line is read.
        symbols[wildReel] = WildId;
        // The wild must lie inside the winning run. With the wild on reel index 2, a run of 2
        // covers only indices 0 and 1, so the line is skipped.
        if (wildReel >= CountLineRun(symbols)) continue;
        const int32_t run = EvaluatePayline(symbols, line);
        if (run <= 0) continue;
        lineRunLength[line] = run;
        // Cells are marked from reel 1 for the length of the run, with the line's row clamped into
        // the window.
        for (int32_t reel = 0; reel < std::min(run, ReelCount); ++reel)
            winCells[reel][std::clamp(paylines[line][reel], 0, RowCount - 1)] = 1;
    }
    // Scatters and the trigger checks still run during the walk; their credits also go through
    // BookWin.
    PayScatters();
    CheckInGameBonusTrigger();
    CheckBonusTrigger();
}

void RuzavodIrodazuvuzSlotGameClass::PayScatters() {
    int32_t count = 0;
    for (const auto& column : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(column), std::end(column), ScatterId));
    if (count == 0) return;
    // Scatters pay on the total bet, not the line bet: a table pay of 2 at a total bet of 20 gives
    // 40.
    const int32_t paid = PayFor(ScatterId, count) * totalBet;
    // The slot is written even when nothing is paid, so an earlier scatter amount does not linger.
    lineWins[scatterLineIndex] = paid;
    if (paid == 0) return;
    scatterPaid = 1;
    BookWin(paid);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == ScatterId) winCells[reel][row] = 1;
}

void RuzavodIrodazuvuzSlotGameClass::CheckInGameBonusTrigger() {
    // The trigger is set once and stays set; this routine never clears it. The stampede starts
    // only if one is not already running.
    if (inGameBonusTriggered) return;
    if (!ReelOneShowsWild() || !ReelFiveShowsMark()) return;
    inGameBonusTriggered = 1;
    if (!stampedeRunning) StartStampede();
}

// ----- Sounds -----

void RuzavodIrodazuvuzSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // Reel 1 stopping with a Wild plays the first sound. Reel 5 plays the second only when both
    // parts of the trigger show.
    if (reel == 0 && ReelOneShowsWild())
        PlayOnceIfAudible(bonusTriggerSounds[0], EffectsVolumePercent());
    else if (reel == ReelCount - 1 && ReelOneShowsWild() && ReelFiveShowsMark())
        PlayOnceIfAudible(bonusTriggerSounds[1], EffectsVolumePercent());
}

void RuzavodIrodazuvuzSlotGameClass::UpdateSounds() {
    // The monkey and the stampede share one clock sample per update.
    UpdateCountUpLoop();
    const uint32_t now = timeGetTime();
    UpdateMonkey(now);
    UpdateStampede(now);
}

void RuzavodIrodazuvuzSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // These samples belong to the engine, and each is opened only if it already exists.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "ZLReelStop.mp3"},
        {leverSample, "ZLLeverPull.mp3"},
        {spinMusicSample, "ZLStoryboard.mp3"},
        {featureTriggerSample, "ZLBonus.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    for (int32_t i = 0; i < 2; ++i) {
        // The files are numbered from 1: ZLBonusTrig1 and ZLBonusTrig2.
        std::snprintf(name, sizeof name, "ZLBonusTrig%d.mp3", i + 1);
        OpenOwnStream(bonusTriggerSounds[i], name);
    }
    OpenOwnStream(countUpLoopSample, "ZLCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "ZLStinger.wav");
    LoadMusic(bonusMusic, "ZLBonusMusic.mp3", BonusMusicRelayMs);
    LoadMusic(bonusAmbience, "ZLBonusAmb.mp3", BonusAmbienceRelayMs);
    OpenOwnStream(stampedeSample, "ZLStampede.mp3");
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "ZLWild%d.mp3", i + 1);
        OpenOwnStream(wildSounds[i], name);
    }
    for (int32_t set = 0; set < 3; ++set)
        for (int32_t direction = 0; direction < 2; ++direction) {
            // Sets are numbered from 1 and directions from 0, giving ZLMonkeySwing1_0 through
            // ZLMonkeySwing3_1.
            std::snprintf(name, sizeof name, "ZLMonkeySwing%d_%d.mp3", set + 1, direction);
            OpenOwnStream(monkeySwingSounds[set][direction], name);
        }
}

void RuzavodIrodazuvuzSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : bonusTriggerSounds)
        sample.reset();
    bonusMusic.reset();
    bonusAmbience.reset();
    stampedeSample.reset();
    for (Owned<ZandorSample>& sample : wildSounds)
        sample.reset();
    for (auto& set : monkeySwingSounds)
        for (Owned<ZandorSample>& sample : set)
            sample.reset();
}

// ----- Graphics -----

namespace {
using Ruzavod = RuzavodIrodazuvuzSlotGameClass;
// Each row's number is the progress value passed to its member step. LoadAnimationsStep relies on
// the rows at 30, 35 and 40 to pick AnimationLoadSteps rows 0, 1 and 2.
constexpr LoadRow<Ruzavod> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {5, &Ruzavod::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, &Ruzavod::normalSymbolBackground, "NormalSymbolBackground.psd", true},
    {10, &Ruzavod::bonusSymbolBackground, "BonusSymbolBackground.psd", true},
    {10, &Ruzavod::reelFramesPicture, "ReelFrames.psd", true},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("TwentyLineBetOverlayL.psd", "TwentyLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Ruzavod::LoadAnimationsStep},
    {35, &Ruzavod::LoadAnimationsStep},
    {40, &Ruzavod::LoadAnimationsStep},
    {45, Plan::Folder(LowerSymbolsFolder)},
    {45, &Ruzavod::LoadMarksStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, Plan::Folder(MonkeyFolder)},
    {50, &Ruzavod::LoadMonkeysStep},
    {70, Plan::Folder(WildebeestFolder)},
    {70, &Ruzavod::LoadHerdStep},
    {90, Plan::Folder(WildebeestFolder)},
    {90, &Ruzavod::dustPicture, "Dust.psd", true},
    {90, &Ruzavod::dustCloudPicture, "WildebeestDust.psd", true},
};
} // namespace

void RuzavodIrodazuvuzSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void RuzavodIrodazuvuzSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frames are allocated from the table's counts before LoadAnimationsStep fills them.
    for (int32_t i = 0; i < SymbolCount; ++i)
        symbolAnimations[i].AllocateFrames(SymbolAnimations[i].frames);
}

// The animations of one step from 30, by symbol id (AnimationLoadSteps).
void RuzavodIrodazuvuzSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Progress 35 gives (35 - 30) / 5 = 1, the second row of ids; the ids count from 1.
    for (int32_t symbol : AnimationLoadSteps[(progress - 30) / 5]) {
        const std::string pattern = std::string(LowerSymbolsFolder) + SymbolAnimations[symbol - 1].pattern;
        symbolAnimations[symbol - 1].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr,
                                                false);
    }
}

void RuzavodIrodazuvuzSlotGameClass::LoadMarksStep(int32_t) {
    for (int32_t frame = 0; frame < MarkFrames; ++frame) {
        char name[160];
        // Frames are named from 00 with two digits and loaded through LoadFolderPicture.
        std::snprintf(name, sizeof name, "Zooland\\Zooland.%02d.psd", frame);
        LoadFolderPicture(markPictures[frame], name, true);
    }
}

void RuzavodIrodazuvuzSlotGameClass::LoadMonkeysStep(int32_t) {
    // Index 0 is right to left and index 1 is left to right; monkeyFrames uses the same order.
    const char* const patterns[2] = {"MonkeyRtoL\\MonkeyRtoL.%02d.psd", "MonkeyLtoR\\MonkeyLtoR.%02d.psd"};
    for (int32_t direction = 0; direction < 2; ++direction)
        for (int32_t frame = 0; frame < RuzavodIrodazuvuz::MonkeyFrames; ++frame) {
            char name[160];
            std::snprintf(name, sizeof name, patterns[direction], frame);
            LoadFolderPicture(monkeyFrames[direction][frame], name, true);
        }
}

void RuzavodIrodazuvuzSlotGameClass::LoadHerdStep(int32_t) {
    for (int32_t kind = 0; kind < HerdKinds; ++kind)
        for (int32_t frame = 0; frame < HerdFrames; ++frame) {
            char name[160];
            // Kinds count from 1 in both the folder and the file name; frames count from 00.
            std::snprintf(name, sizeof name, "Wildebeest%d\\Wildebeest%d.%02d.psd", kind + 1, kind + 1,
                          frame);
            LoadFolderPicture(wildebeestFrames[kind][frame], name, true);
        }
}

void RuzavodIrodazuvuzSlotGameClass::UnloadGraphics() {
    // A stampede shakes the whole screen through the global draw offset: leaving during one must not
    // leave every later screen drawn shifted.
    if (stampedeRunning) SetDrawOffset(0, 0);
    UnloadPlannedGraphics();
    for (Owned<ZandorSurface>& mark : markPictures)
        mark.reset();
    for (auto& direction : monkeyFrames)
        for (Owned<ZandorSurface>& frame : direction)
            frame.reset();
    for (auto& kind : wildebeestFrames)
        for (Owned<ZandorSurface>& frame : kind)
            frame.reset();
}

// ----- Drawing the reels and the wins -----

bool RuzavodIrodazuvuzSlotGameClass::StepWinsShowing() const {
    // A step still counts as showing while its win cycle runs or while walk credits remain unpaid.
    return !winCycleDone || pendingWalkWin > 0;
}

Point RuzavodIrodazuvuzSlotGameClass::WalkCellPosition(int32_t step) const {
    const int32_t cell = walkOrder[std::clamp(step, 0, WalkLength - 1)];
    // cellPositions is laid out reel by reel. With three rows, cell 7 (reel 2, row 1) maps to
    // index 2 * 3 + 1 = 7.
    return cellPositions[(cell % ReelCount) * RowCount + cell / ReelCount];
}

void RuzavodIrodazuvuzSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    // During a cross fade the base drawing is used, with no marks and no cell rules.
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    AnimatedCellsRule rule;
    // While the walk shows a step's wins, its winning cells are left to their animations.
    if (spinState == StepWins && wildWalkRunning && StepWinsShowing())
        std::fill(std::begin(rule.winStates), std::end(rule.winStates), int32_t{StepWins});
    DrawReelWithoutAnimatedWinCells(reel, rule);
    // Marks are drawn only on reel 5, after its symbols, so they sit on top.
    if (reel != ReelCount - 1) return;
    ZandorSurface* mark = markPictures[std::clamp(markFrame, 0, MarkFrames - 1)];
    if (!mark) return;
    for (int32_t row = 0; row < RowCount; ++row)
        if (RowOfReelFiveMarked(row)) {
            const Point cell = cellPositions[reel * RowCount + row];
            mark->Draw(cell.x, cell.y);
        }
}

void RuzavodIrodazuvuzSlotGameClass::DrawWinningSymbols() {
    for (int32_t i = 0; i < SymbolCount; ++i) {
        // Ping-pong animations cycle between the arguments 0 and 1000; the others hold their last
        // frame for the table's holdMs.
        if (SymbolAnimations[i].pingPong)
            symbolAnimations[i].UpdatePingPong(0, 1000);
        else
            symbolAnimations[i].UpdateHoldLast(SymbolAnimations[i].holdMs);
    }
    DrawWinCellAnimations(symbolAnimations);
    if (wildWalkRunning && spinState == StepWins) {
        const int32_t cell = walkOrder[std::clamp(walkStep, 0, WalkLength - 1)];
        const Point at = WalkCellPosition(walkStep);
        // The walking wild is drawn at its cell: as the still Wild picture when the cell has not
        // won, and animated when it has.
        if (!winCells[cell % ReelCount][cell / ReelCount]) {
            if (ZandorSurface* wild = SymbolPicture(WildId)) wild->Draw(at.x, at.y);
        } else {
            wildAnimation.DrawCurrentFrame(at.x, at.y);
        }
    }
    // Marks are drawn again over the win animations so they stay visible while the wins play.
    ZandorSurface* mark = markPictures[std::clamp(markFrame, 0, MarkFrames - 1)];
    if (!mark) return;
    for (int32_t row = 0; row < RowCount; ++row)
        if (RowOfReelFiveMarked(row)) {
            const Point cell = cellPositions[(ReelCount - 1) * RowCount + row];
            mark->Draw(cell.x, cell.y);
        }
}
