/*
 * Runs the Pollo Loco machine on the five-reel engine. The constructor registers the machine and
 * its fight-screen points. InitGame fixes the line layout, and the pay table and strip set are
 * copied from the machine's tables. Spin results flow through ChooseReelStops, which can force a
 * feature, then through the payline and reel-5 trigger checks, and then into the win sounds and
 * into DrawReel and the win animations. Drawing keeps cells under animations or fight results
 * empty. LoadSounds and LoadGraphics have matching unloads, and the destructor calls both unloads
 * after CloseMachine.
 */
#include "machines/PolloLoco/PolloLoco.h"
#include "machines/PolloLoco/PolloLocoTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace PolloLoco;

namespace {

// Plain concatenation with no separator added, so names such as "FightingBonus\\PLBoing.mp3"
// resolve inside a subfolder of SoundFolder.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    // MakeIfEmpty hands back the sample, so an existing sample is reused and reopened on the new
    // file rather than replaced.
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

} // namespace

// The lambda given to InitMachine sets up the fight-screen points. The three count-up loop flags
// start at zero, so no loop is running, fading or ended before the first win.
PolloLocoSlotGameClass::PolloLocoSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, PolloLoco::Descriptor, [this] { InitFightScreenPoints(); });
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

// The unload calls are qualified, so they name this class's bodies directly rather than depending
// on dispatch during destruction.
PolloLocoSlotGameClass::~PolloLocoSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    PolloLocoSlotGameClass::UnloadSounds();
    PolloLocoSlotGameClass::UnloadGraphics();
}

const char* PolloLocoSlotGameClass::GetTitle() {
    return "Vaduv Izid";
}

// Paylines use win slots 0 to 14, and slots 15, 16 and 17 hold the scatter, bonus and in-game
// bonus results. RecordInGameBonusRound reads slot 17 through inGameBonusLineIndex. The returned
// count is the 15 paylines only.
int32_t PolloLocoSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    inGameBonusLineIndex = 17;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = InGameTrigger;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    ResetAnticipationCounter();
    ResetFightCells();
    return lineCount;
}

int32_t PolloLocoSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

// Any nonzero balanceMode picks the DreamWorld set, copied stop by stop. Zero picks the RealWorld
// strips through the engine's copy.
int32_t PolloLocoSlotGameClass::InitReelStrips() {
    if (balanceMode != 0) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t stop = 0; stop < StripLength; ++stop)
                reelStrips[reel][stop] = DreamWorldStripArray[reel][stop];
    } else {
        CopyReelStrips(RealWorldStrips);
    }
    return 0;
}

void PolloLocoSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void PolloLocoSlotGameClass::CheckBonusTrigger() {
    KeepBestBonusLine();
}
void PolloLocoSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}

// A null buffer or a zero size writes nothing. Any nonzero marqueeIndex selects the second text,
// so index 1 and index 7 both show MarqueeTexts[1]. The "%s" format keeps the text as data, and
// snprintf truncates to size.
void PolloLocoSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

// ----- Statistics: the fight bonus in the first feature group, the in-reel fights in the second -----

void PolloLocoSlotGameClass::RecordBonusStatistics() {
    // featureTotal is widened to 64 bits before the multiplication, so a large win times the
    // denomination cannot overflow 32-bit arithmetic.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{featureTotal} * denomination);
}

void PolloLocoSlotGameClass::RecordInGameBonusRound() {
    // Same widening, applied to the in-reel fight win held in win slot 17.
    RecordFeatureRound(StatisticsWord::FeatureGroupB, int64_t{lineWins[inGameBonusLineIndex]} * denomination);
}

// Never called by the engine; kept in the same shape as the save.
void PolloLocoSlotGameClass::AddStatistics() {
    CommitGameStatisticsTwoFeatures();
}

// ----- Wins -----

int32_t PolloLocoSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Three or more Bonus symbols from reel 1 pay nothing themselves: they open the fight bonus.
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

// Two conditions are needed: an InGameTrigger in any row of reel 5, and three or more bad roosters
// of either kind anywhere in the window, reel 5 included. Example: a trigger on reel 5, a
// BadCockOne on reels 1 and 2 and a BadCockTwo on reel 4 give a count of 3, which triggers. This
// only sets the flag; it never clears it.
void PolloLocoSlotGameClass::CheckInGameBonusTrigger() {
    bool triggerOnReel5 = false;
    for (int32_t row = 0; row < RowCount; ++row)
        triggerOnReel5 = triggerOnReel5 || reelWindow[ReelCount - 1][row] == InGameTrigger;
    if (!triggerOnReel5) return;
    int32_t badRoosters = 0;
    for (const auto& column : reelWindow)
        for (int32_t symbol : column)
            if (symbol == BadCockOne || symbol == BadCockTwo) ++badRoosters;
    if (badRoosters >= 3) inGameBonusTriggered = 1;
}

// The base picks random stops first, and a forced spin then overrides some of them. forcedOutcome
// 0 forces the fight bonus and 1 forces the reel-5 trigger.
void PolloLocoSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        for (int32_t reel = 0; reel < 3; ++reel)
            stopTargets[reel] = ForcedBonusStop;
        // Reels 4 and 5 each take the bonus stop on an independent coin flip, so a forced bonus
        // spin sets three, four or five reels to it.
        for (int32_t reel = 3; reel < ReelCount; ++reel)
            if ((RandomUInt32() & 1) == 0) stopTargets[reel] = ForcedBonusStop;
    } else if (forcedOutcome == 1) {
        stopTargets[ReelCount - 1] = ForcedTriggerStop;
    }
    // A forced fight bonus and a forced reel-5 trigger take turns.
    ++forcedOutcome;
    // Wraps 0 to 1 and back to 0. forceFeature is then cleared, so one request forces exactly one
    // spin.
    if (forcedOutcome > 1) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void PolloLocoSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // The counter is compared before and after the bonus anticipation call. If that call moved the
    // counter, it handled the reel and the in-game sound stays silent. Otherwise the in-game
    // anticipation plays only on reel 5, and only when one of the three rows passed in shows the
    // trigger.
    const int32_t before = anticipationCounter;
    PlayBonusAnticipationSound(reel, symbols);
    if (anticipationCounter != before || !symbols || reel != ReelCount - 1) return;
    if (symbols[0] == InGameTrigger || symbols[1] == InGameTrigger || symbols[2] == InGameTrigger)
        PlayOnceIfAudible(inGameAnticipationSample, EffectsVolumePercent());
}

void PolloLocoSlotGameClass::PlayWinSound() {
    static char file[128];
    WinSoundOptions options;
    // The announcer and the good rooster say one of several lines, drawn only when they speak.
    options.winFile = [](int32_t symbol) -> const char* {
        if (symbol == Announcer) {
            std::snprintf(file, sizeof file, AnnouncerWinPattern, static_cast<int>(RandomUInt32() % 3 + 1));
            return file;
        }
        if (symbol == GoodCock) {
            std::snprintf(file, sizeof file, GoodCockWinPattern, static_cast<int>((RandomUInt32() & 3) + 1));
            return file;
        }
        return nullptr;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void PolloLocoSlotGameClass::PlayFeatureTriggerSound() {
    // With no sample it returns silently. Otherwise it reopens the sample that LoadSounds opened
    // on PLBonus.mp3, choosing the in-game file when the reel-5 fight was triggered.
    if (!featureTriggerSample) return;
    featureTriggerSample->OpenStream(SoundPath(inGameBonusTriggered ? "PLInGameBonus.mp3" : "PLBonus.mp3"));
}

// Standard sounds load first so the engine's samples exist. Each of those is then opened only if
// non-null, while the machine's own samples are created as needed by OpenOwnStream.
void PolloLocoSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "PLReelStop.mp3"},    {leverSample, "PLLeverPull.mp3"},
        {spinMusicSample, "PLStoryboard.mp3"}, {featureTriggerSample, "PLBonus.mp3"},
        {extraSample, "PLWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    // One buffer serves every numbered name: PLBonusTrig1 to 5, PLCredits1 to 5 and PLCrowdSwell1
    // to 3.
    char name[96];
    for (int32_t i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "PLBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    OpenOwnStream(countUpLoopSample, "PLCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "PLStinger.wav");
    OpenOwnStream(inGameAnticipationSample, "PLInGameTrig.mp3");
    OpenOwnStream(boingSample, "FightingBonus\\PLBoing.mp3");
    OpenOwnStream(dustLoopSample, "FightingBonus\\PLBonusDustLoop.wav");
    for (int32_t i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "FightingBonus\\PLCredits%d.mp3", i + 1);
        OpenOwnStream(creditSamples[i], name);
    }
    // The fight screen's.
    MakeIfEmpty(bonusMusic);
    bonusMusic->Load(SoundPath("FightingBonus\\PLBonusMusic.mp3"));
    bonusMusic->SetRelayPoint(92000);
    MakeIfEmpty(crowdAmbience);
    crowdAmbience->Load(SoundPath("FightingBonus\\PLCrowdAmb.mp3"));
    crowdAmbience->SetRelayPoint(20000);
    OpenOwnStream(flipCoinSample, "FightingBonus\\PLFlipCoin.mp3");
    OpenOwnStream(mouseOverSample, "FightingBonus\\PLMouseOver.mp3");
    OpenOwnStream(crowdReactionSample, "FightingBonus\\PLFightCrowdReaction.mp3");
    OpenOwnStream(whirlLoopSample, "FightingBonus\\PLWhirlLoop.wav");
    OpenOwnStream(cameraFlashSample, "FightingBonus\\PLCameraFlash1.mp3");
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "FightingBonus\\PLCrowdSwell%d.mp3", i + 1);
        OpenOwnStream(crowdSwellSamples[i], name);
    }
    OpenOwnStream(birdsSample, "PLBirds.mp3");
    // Loaded for the fight screen but never played.
    OpenOwnStream(goodIdleLoopSample, "FightingBonus\\PLGoodCockIdleLoop.wav");
    OpenOwnStream(badIdleLoopSample, "FightingBonus\\PLBadCockIdleLoop.wav");
    // Reopened with a new file at each use.
    MakeIfEmpty(announcerSample);
    MakeIfEmpty(voiceSample);
    MakeIfEmpty(punchSample);
    MakeIfEmpty(headPeckSample);
}

// Releases the machine's own samples after the standard ones, leaving the engine-held samples to
// UnloadStandardSlotSounds.
void PolloLocoSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    inGameAnticipationSample.reset();
    boingSample.reset();
    dustLoopSample.reset();
    for (Owned<ZandorSample>& sample : creditSamples)
        sample.reset();
    bonusMusic.reset();
    crowdAmbience.reset();
    flipCoinSample.reset();
    mouseOverSample.reset();
    crowdReactionSample.reset();
    whirlLoopSample.reset();
    cameraFlashSample.reset();
    for (Owned<ZandorSample>& sample : crowdSwellSamples)
        sample.reset();
    birdsSample.reset();
    goodIdleLoopSample.reset();
    badIdleLoopSample.reset();
    announcerSample.reset();
    voiceSample.reset();
    punchSample.reset();
    headPeckSample.reset();
}

// ----- Reels and win animations -----

bool PolloLocoSlotGameClass::IsAnimatedSymbol(int32_t symbol) const {
    // These three symbols have no win animation, so DrawReel keeps their still picture on winning
    // cells.
    return symbol != ChickenFeed && symbol != Prize && symbol != Siesta;
}

FrameAnimation* PolloLocoSlotGameClass::AnimationOf(int32_t symbol) {
    return AnimationShowing(SymbolAnimations, symbolAnimations, symbol);
}

void PolloLocoSlotGameClass::RestartAnimations() {
    ResetFightCells();
    RestartAllSymbolAnimations(symbolAnimations);
}

// Out-of-range reels draw nothing, and during a cross-fade the base draws the whole reel. Cells
// are indexed reel * RowCount + row; with three rows, reel 2 row 1 is cell 7. In FeaturePending, a
// winning Bonus is left empty only when no in-game fight was triggered, and a winning trigger only
// when no fight bonus was triggered.
void PolloLocoSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    const bool showingWins = spinState == SpinState::Idle || spinState == SpinState::ShowWins ||
                             spinState == SpinState::WinCollected;
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t cell = reel * RowCount + row;
        const int32_t symbol = reelWindow[reel][row];
        // What an animation or a fight result covers is left empty.
        if (symbol == InGameTrigger && spinState == TriggerPlays) continue;
        if (fightDone[cell]) continue;
        if (winCells[reel][row] && IsAnimatedSymbol(symbol)) {
            if (showingWins) continue;
            if (spinState == SpinState::FeaturePending &&
                ((symbol == Bonus && !inGameBonusTriggered) || (symbol == InGameTrigger && !bonusTriggered)))
                continue;
        }
        if (ZandorSurface* picture = SymbolPicture(symbol))
            picture->Draw(cellPositions[cell].x, cellPositions[cell].y);
    }
}

// Each animation advances once per frame before any drawing, so a symbol shown in several cells
// stays in step. The Wild swings back and forth, Hen, Ticket and Bonus stop on their last frame,
// and the rest swing with no hold. Fight results are drawn last, over the symbols.
void PolloLocoSlotGameClass::DrawWinningSymbols() {
    for (int32_t i = 0; i < AnimationCount; ++i) {
        const int32_t symbol = SymbolAnimations[i].symbol;
        if (symbol == Wild)
            symbolAnimations[i].UpdatePingPong(0, 1000);
        else if (symbol == Hen || symbol == Ticket || symbol == Bonus)
            symbolAnimations[i].UpdateHoldLast(0);
        else
            symbolAnimations[i].UpdatePingPong(0, 0);
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t cell = reel * RowCount + row;
            if (!winCells[reel][row] || fightDone[cell]) continue;
            if (FrameAnimation* animation = AnimationOf(reelWindow[reel][row]))
                animation->DrawCurrentFrame(cellPositions[cell].x, cellPositions[cell].y);
        }
    }
    DrawFinishedFights(true);
}

// AnimationOf(Bonus) is used without a null check, so the Bonus must have an animation. Only
// winning Bonus cells are drawn, followed by the finished fights.
void PolloLocoSlotGameClass::DrawBonusTrigger() {
    FrameAnimation* animation = AnimationOf(Bonus);
    animation->UpdateHoldLast(BonusTriggerHoldMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x, cell.y);
            }
    DrawFinishedFights(true);
}

// Same shape for the reel-5 trigger, but it ping-pongs instead of holding and draws no fight
// results.
void PolloLocoSlotGameClass::DrawInGameBonusTrigger() {
    FrameAnimation* animation = AnimationOf(InGameTrigger);
    animation->UpdatePingPong(0, 0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == InGameTrigger) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x, cell.y);
            }
}

// Each picture is null-checked, so a missing one is skipped. The frame is drawn once at each x in
// ReelFrameXs.
void PolloLocoSlotGameClass::DrawReelFrame() {
    if (reelFramePicture)
        for (int32_t x : ReelFrameXs)
            reelFramePicture->Draw(x, ReelFrameY);
    if (topShadowPicture) topShadowPicture->Draw(TopShadowAt.x, TopShadowAt.y);
    if (bottomShadowPicture) bottomShadowPicture->Draw(BottomShadowAt.x, BottomShadowAt.y);
}

// ----- Graphics -----

namespace {
using Pollo = PolloLocoSlotGameClass;
// Rows run in order, and their leading numbers rise from 0 to 98 with the split at 50. Member rows
// load one picture into that member. The three Animations rows take symbol animations in runs
// starting at 0, 3 and 6.
constexpr LoadRow<Pollo> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateAnimations(SymbolAnimations)},
    {5, Plan::AllocateLogo(3)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate\\PolloLocoReelPlate.psd")},
    {10, &Pollo::reelFramePicture, "ReelPlate\\ReelFrame.psd", true},
    {10, &Pollo::topShadowPicture, "ReelPlate\\ShadowReelTop.psd", true},
    {10, &Pollo::bottomShadowPicture, "ReelPlate\\ShadowReelBottom.psd", true},
    {10, Plan::PayTablePages()},
    {10,
     Plan::LineBetOverlays("ReelPlate\\FifteenLineBetOverlayL.psd", "ReelPlate\\FifteenLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, Plan::Animations("", SymbolAnimations, 0, 3)},
    {35, Plan::Animations("", SymbolAnimations, 3, 3)},
    {40, Plan::Animations("", SymbolAnimations, 6, 4)},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Pollo::LoadInGameStep},
    {55, &Pollo::LoadFightResultsStep},
    {60, &Pollo::LoadFightFontsStep},
    {65, &Pollo::LoadRingStep},
    {70, &Pollo::LoadPopcornStep},
    {72, &Pollo::LoadCoinTossStep},
    {74, &Pollo::LoadMovesStep},
    {76, &Pollo::LoadLifeBarsStep},
    {78, &Pollo::LoadAnnouncesStep},
    {80, &Pollo::LoadGoodChokerStep},
    {82, &Pollo::LoadGoodPeckStep},
    {84, &Pollo::LoadGoodWhirlStep},
    {86, &Pollo::LoadGoodWinStep},
    {88, &Pollo::LoadGoodLegsStep},
    {90, &Pollo::LoadBadChokerStep},
    {92, &Pollo::LoadBadPeckStep},
    {94, &Pollo::LoadBadWhirlStep},
    {96, &Pollo::LoadBadWinStep},
    {98, &Pollo::LoadBadLegsStep},
};
} // namespace

// The base game's plan up to 50, the fight screen's after (its pictures by whole path).
void PolloLocoSlotGameClass::LoadGraphics() {
    // symbolAnimations is handed to the plan so its allocate and load rows fill the member array.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// Planned graphics go first, then the fight-screen pictures loaded by the member steps from 50 on.
void PolloLocoSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadFightScreenGraphics();
}
