/*
 * Runs one five-reel slot machine on top of FiveReelSlotGameClass by overriding its hooks: setup
 * of symbol roles and special line slots, strip choice, forced stops, payline reading, sounds, a
 * table-driven graphics load and the drawing of the logo, swirl and meters. Two features share the
 * Hyperspin symbol and are told apart by featureKind, which picks the strips, the statistics
 * group, the trigger sound and the logo branch. collectedKinds is shared state: during free spins
 * it turns collected bonus sweets into wilds in LineCellSymbol and lights the lamps of the
 * free-spin logo. Fades are measured from stored timeGetTime stamps, so drawing depends on those
 * stamps being set before the fade state begins.
 */
#include "machines/RevovUredud/RevovUredud.h"
#include "machines/RevovUredud/RevovUredudTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RevovUredud;

namespace {

// Wild 13, whose run alone is ended by the Hyperspin symbol; a run of the Hyperspin symbol pays
// nothing; each bonus sweet extends a run of its plain sweet and the other way round.
constexpr PaylineRule LineRule = [] {
    // The immediately invoked lambda lets the pairs be set after StandardWildRule builds the rule
    // while LineRule stays a constexpr.
    PaylineRule rule = StandardWildRule(13, SymbolsOf({12}), SymbolsOf({12}));
    rule.pairs = {SymbolPair{2, 9}, SymbolPair{4, 10}, SymbolPair{8, 11}, SymbolPair{}};
    return rule;
}();

// The swirl and the closing fade follow the wins this long after the last one was shown.
constexpr uint32_t WinsShownMs = 2000;
// The closing fade and the pending fade-ins, ms per alpha step.
constexpr uint32_t ClosingFadeStepMs = 10;
// At 8 ms a step a fade-in reaches full alpha 255 after 2040 ms; the closing fade at 10 ms a step
// needs 2550 ms to reach zero.
constexpr uint32_t PendingFadeStepMs = 8;

// Fills a single number into a printf pattern, e.g. ("STFreeSpinTrig%d.mp3", 3) gives
// "STFreeSpinTrig3.mp3"; snprintf cuts a result longer than 199 characters instead of overrunning
// the buffer.
std::string Numbered(const char* pattern, int number) {
    char name[200];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(std::string(SoundFolder) + name);
}

// The relay point is set only after Load, on the object MakeIfEmpty has just made or reused.
void LoadMusic(Owned<LoopingMusicClass>& music, const char* name, uint32_t relayMs) {
    MakeIfEmpty(music)->Load(std::string(SoundFolder) + name);
    music->SetRelayPoint(relayMs);
}

// Whole steps elapsed since the stamp, capped at 255: 1000 ms at 8 ms a step gives 125, while 3000
// ms gives 375, which is clamped to 255. Unsigned subtraction keeps the difference right across a
// wrap of the millisecond counter.
int32_t AlphaSince(uint32_t now, uint32_t since, uint32_t msPerStep) {
    return static_cast<int32_t>(std::min<uint32_t>((now - since) / msPerStep, 255));
}

} // namespace

// Sets the count-up loop's beat and fade periods and clears its running, ended and fading flags
// before any sound is loaded.
RevovUredudSlotGameClass::RevovUredudSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, RevovUredud::Descriptor);
    InitHyperSpinStrips();
    countUpLoopPeriodMs = CountUpBeatMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFadeMs = CountUpFadeMs;
    countUpLoopFading = 0;
}

// Calls qualified with this class reach its own unload methods, which is also what a virtual call
// made from a destructor would reach.
RevovUredudSlotGameClass::~RevovUredudSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    RevovUredudSlotGameClass::UnloadSounds();
    RevovUredudSlotGameClass::UnloadGraphics();
}

const char* RevovUredudSlotGameClass::GetTitle() {
    return "Revov Uredud";
}

// The base setup runs first; everything after it overrides base values. Slots 20 to 23 of lineWins
// hold the scatter, bonus, in-game bonus and free-spin totals, and the statistics recorders read
// slots 21 and 23. Hyperspin is both the bonus and the free-spin symbol, so featureKind alone
// decides which feature runs. Every mark time is stamped with the current time and the multiplier
// starts at 1.
int32_t RevovUredudSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = LineCount;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    bonusSymbol = Hyperspin;
    freeSpinSymbol = Hyperspin;
    scatterSymbol = GumballBonus;
    wildSymbol = Sucker;
    anticipationCounterC = 0;
    std::fill(std::begin(collectedKinds), std::end(collectedKinds), 0);
    std::fill(std::begin(addedSpinMarks), std::end(addedSpinMarks), 0);
    std::fill(std::begin(markTimes), std::end(markTimes), timeGetTime());
    hyperMultiplier = 1;
    return lineCount;
}

int32_t RevovUredudSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

// Free-spin strips are used only while a free-spin kind round is triggered or running; a Hyper
// Spin round keeps the base strips. A nonzero balanceMode picks the Dream World strips, zero the
// Real World ones.
int32_t RevovUredudSlotGameClass::InitReelStrips() {
    if ((freeSpinsTriggered || freeSpinsRunning) && featureKind == FreeSpinsKind)
        CopyReelStrips(FreeSpinStrips.cells);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips.cells : RealWorldStrips);
    return 0;
}

void RevovUredudSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RevovUredudSlotGameClass::OnFreeSpinsEnded() {
    CallRestartAnimations();
}

// The machine never starts a bonus game.
void RevovUredudSlotGameClass::StartBonusGame() {}

// Returning false reports the click as not handled.
bool RevovUredudSlotGameClass::HandleBonusGameClick(int32_t, int32_t) {
    return false;
}

// A null buffer or zero size writes nothing; index 0 picks the first text and any other index,
// negative ones included, picks the second; snprintf cuts the text to fit.
void RevovUredudSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Statistics -----

// Both features count in the group of the kind that ran: the Hyper Spin in the first, the free spins
// in the second.
void RevovUredudSlotGameClass::RecordBonusStatistics() {
    // Each feature group spans six statistics words, so featureKind picks the group by offset. The
    // win is widened to 64 bits before the multiply, so 3,000,000 credits at denomination 1000
    // (3e9) does not overflow 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA + 6 * featureKind,
                       int64_t{lineWins[bonusLineIndex]} * denomination);
}

// Records in the group of the kind that ran, not in a fixed free-spin group.
void RevovUredudSlotGameClass::RecordFreeSpinStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupA + 6 * featureKind,
                       int64_t{lineWins[freeSpinLineIndex]} * denomination);
}

void RevovUredudSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                   const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, HyperLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, FreeSpinsRoundLabels);
}

// ----- Reel stops and lines -----

void RevovUredudSlotGameClass::ChooseReelStops() {
    // The base call chooses the random stops first, and forced stops then overwrite them. An entry
    // below zero in ForcedStops leaves that reel's random stop, and an out-of-range forcedOutcome
    // forces no reel but still advances.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    // Forced spins alternate between the two features.
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    // Clearing the flag makes a force apply to a single spin.
    forceFeature = 0;
}

bool RevovUredudSlotGameClass::IsBonusSweet(int32_t symbol) {
    return symbol == GumballBonus || symbol == GummywormBonus || symbol == RibbonBonus;
}

// Symbol ids 1 to SymbolCount map to collectedKinds[id - 1]; any id outside that range counts as
// not collected.
bool RevovUredudSlotGameClass::IsCollected(int32_t symbol) const {
    return symbol >= 1 && symbol <= SymbolCount && collectedKinds[symbol - 1] != 0;
}

// An out-of-range reel counts as not showing; otherwise every visible row of the reel is searched.
bool RevovUredudSlotGameClass::ReelShows(int32_t reel, int32_t symbol) const {
    if (reel < 0 || reel >= ReelCount) return false;
    return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), symbol) !=
           std::end(reelWindow[reel]);
}

// Only in a running free-spin kind round, a bonus sweet whose kind is already collected reads as
// the wild Sucker, so the payline rule treats it as a substitute.
int32_t RevovUredudSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    const int32_t symbol = FiveReelSlotGameClass::LineCellSymbol(reel, row);
    if (freeSpinsRunning && featureKind == FreeSpinsKind && IsBonusSweet(symbol) && IsCollected(symbol))
        return Sucker;
    return symbol;
}

int32_t RevovUredudSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

// ----- Sounds -----

void RevovUredudSlotGameClass::LoadSounds() {
    // The standard sounds load first; samples they may already hold, such as the reel stop or
    // lever sample, are then reopened on this machine's files. featureTriggerSample starts on the
    // free-spin file, and PlayFeatureTriggerSound reopens it per feature.
    LoadStandardSlotSounds();
    OpenOwnStream(reelStopSample, "STReelStop.mp3");
    OpenOwnStream(leverSample, "STLeverPull.mp3");
    OpenOwnStream(spinMusicSample, "STStoryboard.mp3");
    OpenOwnStream(featureTriggerSample, "STFreeSpinBonus.mp3");
    OpenOwnStream(extraSample, "STWild.mp3");
    for (int i = 0; i < 5; ++i)
        OpenOwnStream(freeSpinTriggerSamples[i], Numbered("STFreeSpinTrig%d.mp3", i + 1));
    for (int i = 0; i < 2; ++i)
        OpenOwnStream(hyperTriggerSamples[i], Numbered("STHyperSpinTrig%d.mp3", i + 1));
    for (int i = 0; i < 6; ++i)
        OpenOwnStream(transitionSamples[i],
                      Numbered("Bonus\\HyperSpinBonus\\STHyperSpinTransition%d.mp3", i % 3 + 1));
    for (int i = 0; i < 5; ++i)
        OpenOwnStream(addMultiplierSamples[i], Numbered("Bonus\\HyperSpinBonus\\STAddMult%d.mp3", i + 1));
    for (Owned<ZandorSample>& sample : addSpinSamples)
        OpenOwnStream(sample, "Bonus\\FreeSpinBonus\\STAddFreeSpin.mp3");
    LoadMusic(freeSpinMusic, FreeSpinMusicFile, FreeSpinMusicRelayMs);
    LoadMusic(hyperMusic, HyperMusicFile, HyperMusicRelayMs);
    OpenOwnStream(countUpLoopSample, "STCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "STStinger.wav");
}

void RevovUredudSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // A span accepts each sample array whatever its length.
    auto reset = [](std::span<Owned<ZandorSample>> samples) {
        for (Owned<ZandorSample>& sample : samples)
            sample.reset();
    };
    reset(freeSpinTriggerSamples);
    reset(hyperTriggerSamples);
    reset(transitionSamples);
    reset(addMultiplierSamples);
    reset(addSpinSamples);
    freeSpinMusic.reset();
    hyperMusic.reset();
    countUpLoopSample.reset();
    countUpStingerSample.reset();
}

void RevovUredudSlotGameClass::UpdateSounds() {
    // Only the free-spin music is updated, and only while free spins run and the music object
    // exists.
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Update();
    UpdateCountUpLoopWithFades();
}

// The Hyper Spin check comes first, and each branch also needs its featureKind, so a trigger flag
// with the other kind falls through to the empty sample.
void RevovUredudSlotGameClass::PlayFeatureTriggerSound() {
    if (inGameBonusTriggered && featureKind == HyperSpinKind) {
        OpenOwnStream(featureTriggerSample, "STHyperspinBonus.mp3");
    } else if (freeSpinsTriggered && featureKind == FreeSpinsKind) {
        OpenOwnStream(featureTriggerSample, "STFreeSpinBonus.mp3");
    } else {
        // Neither feature: an empty sample, so the engine's play sounds nothing.
        featureTriggerSample = Owned<ZandorSample>(new ZandorSample());
    }
}

// Out-of-range reels play nothing. Inside free spins only the added-spin landing sounds, and only
// in a free-spin kind round; Hyper Spin rounds stay silent here.
void RevovUredudSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    if (reel < 0 || reel >= ReelCount) return;
    if (freeSpinsRunning) {
        if (featureKind == FreeSpinsKind) PlayAddedSpinLanding(reel);
        return;
    }
    if (reel == 0 && ReelShows(0, Hyperspin))
        PlayOnceIfAudible(hyperTriggerSamples[0].get(), EffectsVolumePercent());
    // The second Hyperspin trigger sounds only when both the first and the last reel show
    // Hyperspin.
    if (reel == ReelCount - 1 && ReelShows(0, Hyperspin) && ReelShows(ReelCount - 1, Hyperspin))
        PlayOnceIfAudible(hyperTriggerSamples[1].get(), EffectsVolumePercent());
    // A trigger sound only while every reel so far has shown a bonus sweet.
    int32_t count = 0;
    // The test counts bonus sweets over reels 0 to reel in total and needs more than reel of them:
    // at reel 2 three sweets are needed, and two on reel 0 plus one on reel 2 also pass.
    for (int32_t r = 0; r <= reel; ++r)
        for (int32_t symbol : reelWindow[r])
            count += IsBonusSweet(symbol) ? 1 : 0;
    if (count <= reel) return;
    // The call is made once for each bonus sweet on the current reel; freeSpinTriggerSamples holds
    // one sample per reel.
    for (int32_t symbol : reelWindow[reel])
        if (IsBonusSweet(symbol))
            PlayOnceIfAudible(freeSpinTriggerSamples[reel].get(), EffectsVolumePercent());
}

// ----- Graphics -----

namespace {
using Revov = RevovUredudSlotGameClass;
// The free-spin logo, then its lamps of 9, 10 and 11.
constexpr const char* FreeSpinLogoFiles[] = {"Logo3.psd", "Logo3_ON1.psd", "Logo3_ON2.psd", "Logo3_ON3.psd"};
// Rows are keyed by load progress and run in table order. A Folder row comes before the picture
// rows that name files relative to it. AllocateAnimationsStep at 5 must precede the
// LoadAnimationsStep rows at 30, 35 and 40. The Nothing rows from 65 to 95 load nothing while the
// progress values still advance.
constexpr LoadRow<Revov> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, &Revov::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("Reelplate.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay_L.psd", "LineBetOverlay_R.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Revov::LoadAnimationsStep},
    {35, &Revov::LoadAnimationsStep},
    {40, &Revov::LoadAnimationsStep},
    {45, &Revov::LoadSwirlStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    {45, Plan::Folder(LogoFolder)},
    LoadRow<Revov>::Each<&Revov::freeSpinLogoPictures>(45, FreeSpinLogoFiles, false),
    {50, Plan::Folder(GfxFolder)},
    {50, &Revov::wildsLogoPicture, "LogoAnim\\Wilds.psd", false},
    {50, &Revov::freeSpinMarkPicture, "FreeSpin.psd", true},
    {50, &Revov::LoadMultiplierFontStep},
    {55, Plan::Folder(GfxFolder)},
    {55, &Revov::metersOverlayPicture, "Meters_Overlay.psd", true},
    {60, Plan::Folder(GfxFolder)},
    {60, &Revov::LoadConvertFramesStep},
    {65, Plan::Nothing()},
    {70, Plan::Nothing()},
    {75, Plan::Nothing()},
    {80, Plan::Nothing()},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

void RevovUredudSlotGameClass::LoadGraphics() {
    // The swirl is passed as a one-element span next to the symbol animations.
    RunLoadPlan(LoadSteps, {symbolAnimations, std::span<FrameAnimation>(&swirlAnimation, 1)});
}

// Symbols without an animation keep none; the swirl has its frames too.
void RevovUredudSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Symbols without frames have theirs forgotten rather than allocated; the swirl gets
    // SwirlFrames.
    for (int32_t i = 0; i < SymbolCount; ++i) {
        if (AnimationFiles[i].frames > 0)
            symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
        else
            symbolAnimations[i].ForgetFrames();
    }
    swirlAnimation.AllocateFrames(SwirlFrames);
}

// The animations of one step from 30, by symbol id (AnimationLoadSteps; 0 is none).
void RevovUredudSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Progress 30, 35 or 40 selects row 0, 1 or 2 of AnimationLoadSteps. Entries are symbol ids: 0
    // or below is skipped, and id n loads into index n - 1.
    for (int32_t symbol : AnimationLoadSteps[(progress - 30) / 5]) {
        if (symbol <= 0) continue;
        symbolAnimations[symbol - 1].LoadFrames(AnimationFiles[symbol - 1].pattern, 1, true, AnimationFrameMs,
                                                0, nullptr, false);
    }
}

void RevovUredudSlotGameClass::LoadSwirlStep(int32_t) {
    swirlAnimation.LoadFrames(SwirlPattern, 1, true, AnimationFrameMs, 0, nullptr, false);
}

void RevovUredudSlotGameClass::LoadMultiplierFontStep(int32_t) {
    MakeIfEmpty(multiplierFont)->Init(27, 32, MultiplierFontFile, 12, MultiplierFontWidths, 12, '0');
}

void RevovUredudSlotGameClass::LoadConvertFramesStep(int32_t) {
    // Frame files are numbered from 1 to ConvertFrames.
    for (int i = 0; i < ConvertFrames; ++i)
        MakeIfEmpty(convertFrames[i])->LoadFromFolder(Numbered(ConvertPattern, i + 1), true);
}

void RevovUredudSlotGameClass::UnloadGraphics() {
    // The font and convert frames are made by plan steps through MakeIfEmpty, so they are released
    // here after the planned graphics.
    UnloadPlannedGraphics();
    multiplierFont.reset();
    for (Owned<ZandorSurface>& frame : convertFrames)
        frame.reset();
}

// ----- Drawing -----

bool RevovUredudSlotGameClass::InRoundClosingFade(uint32_t now) const {
    // The fade needs the last free spin done, the win cycle done and strictly more than 2000 ms
    // since then; at exactly 2000 ms the swirl has already stopped but this fade has not begun.
    return freeSpinsRunning && freeSpinsLeft == 0 && winCycleDone && now - winCycleDoneTime > WinsShownMs;
}

int32_t RevovUredudSlotGameClass::ClosingFadeAlpha(uint32_t now) const {
    // Alpha drops by one every 10 ms from freeSpinFadeStart: 155 after 1000 ms, 0 from 2550 ms on.
    return 255 - AlphaSince(now, freeSpinFadeStart, ClosingFadeStepMs);
}

bool RevovUredudSlotGameClass::MayAnimateSymbol(int32_t symbol) {
    return symbol != Gumball && symbol != Gummyworms && symbol != Ribbon;
}

void RevovUredudSlotGameClass::DrawReel(int32_t reel) {
    // Static, so the pointer stored in rule stays valid after this call returns.
    static constexpr int32_t TriggerSymbols[1] = {Hyperspin};
    AnimatedCellsRule rule;
    rule.triggerSymbols = TriggerSymbols;
    // The member pointer is cast to the base class's type so the engine can call it through the
    // base class.
    rule.mayAnimate =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&RevovUredudSlotGameClass::MayAnimateSymbol);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void RevovUredudSlotGameClass::DrawWinningSymbols() {
    // Only symbols with frames are advanced; those whose frames were forgotten are left alone.
    for (int32_t i = 0; i < SymbolCount; ++i)
        if (AnimationFiles[i].frames > 0) symbolAnimations[i].UpdateHoldLast(0);
    DrawWinCellAnimations(symbolAnimations, Point{CellAnimationShiftX, CellAnimationShiftY});
}

void RevovUredudSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    swirlAnimation.Restart();
    // A restart also clears the added-spin marks and restamps their times with the current time.
    std::fill(std::begin(addedSpinMarks), std::end(addedSpinMarks), 0);
    std::fill(std::begin(markTimes), std::end(markTimes), timeGetTime());
}

bool RevovUredudSlotGameClass::SwirlShowsCell(int32_t reel, int32_t row, uint32_t now) const {
    // Only winning cells can show the swirl.
    if (!winCells[reel][row]) return false;
    const int32_t symbol = reelWindow[reel][row];
    // While a feature is pending, a free-spin trigger marks Hyperspin cells in a Hyper Spin round
    // and bonus sweet cells otherwise; without it only an in-game bonus with Hyperspin cells
    // qualifies.
    if (spinState == SpinState::FeaturePending) {
        if (freeSpinsTriggered)
            return featureKind == HyperSpinKind ? symbol == Hyperspin : IsBonusSweet(symbol);
        return inGameBonusTriggered && symbol == Hyperspin;
    }
    const bool afterWins = winCycleDone && now - winCycleDoneTime >= WinsShownMs;
    // Otherwise the swirl shows during the win display, or at idle in free spins until 2000 ms
    // after the win cycle ends, and never during the closing fade.
    const bool showing =
        spinState == SpinState::ShowWins || (spinState == SpinState::Idle && freeSpinsRunning && !afterWins);
    return showing && !InRoundClosingFade(now);
}

void RevovUredudSlotGameClass::DrawBehindReelsAtRest() {
    swirlAnimation.UpdateHoldLast(0);
    const uint32_t now = timeGetTime();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (SwirlShowsCell(reel, row, now)) {
                // cellPositions is reel-major: index reel * RowCount + row, with the rows of one
                // reel next to each other.
                const Point cell = cellPositions[reel * RowCount + row];
                swirlAnimation.DrawCurrentFrame(cell.x + CellAnimationShiftX, cell.y + CellAnimationShiftY);
            }
}

void RevovUredudSlotGameClass::DrawMetersLayer(bool afterReelOverlays) {
    // Only the pass after the reel overlays draws; the earlier pass draws nothing.
    if (!afterReelOverlays) return;
    if (metersOverlayPicture) metersOverlayPicture->Draw(MetersOverlayX, MetersOverlayY);
    DrawDashboardMessage();
    DrawMeters();
}

void RevovUredudSlotGameClass::DrawMultiplierText(int32_t alpha) {
    if (!multiplierFont || alpha <= 0) return;
    // Drawn every frame of the round: the digits are written directly, far cheaper than a printf.
    char text[kFormatBufferSize + 1];
    std::strcat(FormatNumber(text, hyperMultiplier, false), ";");
    multiplierFont->DrawText(MultiplierTextX, MultiplierTextY, text, kFontCenter | kFontCenterVertical,
                             alpha);
}

void RevovUredudSlotGameClass::DrawFreeSpinLogo(int32_t alpha) {
    if (alpha <= 0) return;
    auto draw = [alpha](ZandorSurface* picture, int32_t x) {
        if (!picture) return;
        // Full alpha draws plainly; any lower alpha draws blended.
        if (alpha >= 255)
            picture->Draw(x, LogoY);
        else
            picture->DrawBlended(x, LogoY, alpha);
    };
    draw(freeSpinLogoPictures[0].get(), LogoX);
    for (int32_t lamp = 0; lamp < 3; ++lamp)
        if (IsCollected(GumballBonus + lamp)) draw(freeSpinLogoPictures[lamp + 1].get(), LampX[lamp]);
}

void RevovUredudSlotGameClass::DrawLogo() {
    const uint32_t now = timeGetTime();
    const bool hyper = inGameBonusTriggered && featureKind == HyperSpinKind;
    auto drawWildsLogo = [this](int32_t alpha) {
        if (!wildsLogoPicture || alpha <= 0) return;
        if (alpha >= 255)
            wildsLogoPicture->Draw(LogoX, LogoY);
        else
            wildsLogoPicture->DrawBlended(LogoX, LogoY, alpha);
    };
    // Hyper Spin branches come first. When ending, the wilds logo and multiplier fade out from
    // leverStepTime at 10 ms a step over the base logo. While pending, they fade in from
    // featureStartTime at 8 ms a step. While running, they show at full alpha without the base
    // logo.
    if (hyper && spinState == HyperEnding) {
        FiveReelSlotGameClass::DrawLogo();
        const int32_t alpha = 255 - AlphaSince(now, leverStepTime, ClosingFadeStepMs);
        drawWildsLogo(alpha);
        DrawMultiplierText(alpha);
    } else if (hyper && spinState == SpinState::FeaturePending) {
        FiveReelSlotGameClass::DrawLogo();
        const int32_t alpha = AlphaSince(now, featureStartTime, PendingFadeStepMs);
        drawWildsLogo(alpha);
        DrawMultiplierText(alpha);
    } else if (hyper) {
        drawWildsLogo(255);
        DrawMultiplierText(255);
    } else if (InRoundClosingFade(now)) {
        FiveReelSlotGameClass::DrawLogo();
        DrawFreeSpinLogo(ClosingFadeAlpha(now));
    } else if (spinState == SpinState::FeaturePending && freeSpinsTriggered) {
        FiveReelSlotGameClass::DrawLogo();
        DrawFreeSpinLogo(AlphaSince(now, featureStartTime, PendingFadeStepMs));
    } else if (freeSpinsRunning) {
        DrawFreeSpinLogo(255);
    } else {
        FiveReelSlotGameClass::DrawLogo();
    }
}
