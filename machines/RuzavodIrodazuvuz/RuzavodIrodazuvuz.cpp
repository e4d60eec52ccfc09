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

constexpr int32_t LeverFrames = 9;

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

void LoadMusic(Owned<LoopingMusicClass>& music, const char* name, uint32_t relayMs) {
    MakeIfEmpty(music)->Load(SoundPath(name));
    music->SetRelayPoint(relayMs);
}

} // namespace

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
    SaveStatisticsOnClose();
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
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    bonusSymbol = -1;
    inGameBonusSymbol = WildId;
    scatterSymbol = ScatterId;
    wildSymbol = WildId;
    ResetStampede();
    ResetMonkey();
    const uint32_t now = timeGetTime();
    markFrame = 0;
    markClock = now;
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
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

void RuzavodIrodazuvuzSlotGameClass::RestartAnimations() {
    for (int32_t symbol : RestartOrder)
        symbolAnimations[symbol - 1].Restart();
}

// ----- Marks on reel 5 and the spin -----

void RuzavodIrodazuvuzSlotGameClass::DrawReelFiveMarks() {
    const uint32_t threshold = MarkThreshold[balanceMode != 0 ? 1 : 0];
    for (uint8_t& mark : reelFiveMarks)
        mark = (RandomUInt32() & 127) < threshold ? 1 : 0;
}

ZandorSurface* RuzavodIrodazuvuzSlotGameClass::StripPositionOverlay(int32_t reel, int32_t position) {
    if (reel != ReelCount - 1 || position < 0 || position >= StripLength || !reelFiveMarks[position])
        return nullptr;
    return markPictures[std::clamp(markFrame, 0, MarkFrames - 1)].get();
}

bool RuzavodIrodazuvuzSlotGameClass::RowOfReelFiveMarked(int32_t row) const {
    if (row < 0 || row >= RowCount) return false;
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
    const int32_t before = leverFrame;
    FiveReelSlotGameClass::AnimateLeverPull();
    // New marks for the spin, once the lever has been pulled all the way.
    if (before != LeverFrames && leverFrame == LeverFrames) DrawReelFiveMarks();
}

void RuzavodIrodazuvuzSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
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
    reelFiveMarks[stopTargets[ReelCount - 1] & (StripLength - 1)] = 1;
    forceFeature = 0;
}

// ----- Wins -----

void RuzavodIrodazuvuzSlotGameClass::BookWin(int32_t credits) {
    if (wildWalkRunning)
        pendingWalkWin += credits;
    else
        AddToWin(credits);
}

int32_t RuzavodIrodazuvuzSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    const PaylinePay pay = ScorePaylineRun(ReadPaylineRun(symbols, LineRule), LineRule);
    if (pay.fiveWilds && totalBet == lineCount * 5)
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
    if (pay.result <= 0) return 0;
    if (line >= 0 && line < MaxPaylines) {
        lineWins[line] = pay.credits;
        lineSymbol[line] = pay.symbol;
    }
    BookWin(pay.credits);
    if (TheGameManager) TheGameManager->ReportChallengeEvent(ChallengeEventKind::SymbolsMatched, pay.result);
    return pay.result;
}

int32_t RuzavodIrodazuvuzSlotGameClass::CountLineRun(const PaylineSymbols& symbols) const {
    const PaylineRun run = ReadPaylineRun(symbols, LineRule);
    return run.symbol == ScatterId ? 0 : run.length;
}

bool RuzavodIrodazuvuzSlotGameClass::IsWalkingWildOnLine(int32_t line) const {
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
    for (int32_t line = 0; line < std::min(linesPlayed, MaxPaylines); ++line) {
        if (!IsWalkingWildOnLine(line)) continue;
        PaylineSymbols symbols{};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            symbols[reel] = reelWindow[reel][std::clamp(paylines[line][reel], 0, RowCount - 1)];
        symbols[wildReel] = WildId;
        if (wildReel >= CountLineRun(symbols)) continue;
        const int32_t run = EvaluatePayline(symbols, line);
        if (run <= 0) continue;
        lineRunLength[line] = run;
        for (int32_t reel = 0; reel < std::min(run, ReelCount); ++reel)
            winCells[reel][std::clamp(paylines[line][reel], 0, RowCount - 1)] = 1;
    }
    PayScatters();
    CheckInGameBonusTrigger();
    CheckBonusTrigger();
}

void RuzavodIrodazuvuzSlotGameClass::PayScatters() {
    int32_t count = 0;
    for (const auto& column : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(column), std::end(column), ScatterId));
    if (count == 0) return;
    const int32_t paid = PayFor(ScatterId, count) * totalBet;
    lineWins[scatterLineIndex] = paid;
    if (paid == 0) return;
    scatterPaid = 1;
    BookWin(paid);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == ScatterId) winCells[reel][row] = 1;
}

void RuzavodIrodazuvuzSlotGameClass::CheckInGameBonusTrigger() {
    if (inGameBonusTriggered) return;
    if (!ReelOneShowsWild() || !ReelFiveShowsMark()) return;
    inGameBonusTriggered = 1;
    if (!stampedeRunning) StartStampede();
}

// ----- Sounds -----

void RuzavodIrodazuvuzSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    if (reel == 0 && ReelOneShowsWild())
        PlayOnceIfAudible(bonusTriggerSounds[0], EffectsVolumePercent());
    else if (reel == ReelCount - 1 && ReelOneShowsWild() && ReelFiveShowsMark())
        PlayOnceIfAudible(bonusTriggerSounds[1], EffectsVolumePercent());
}

void RuzavodIrodazuvuzSlotGameClass::UpdateSounds() {
    UpdateCountUpLoop();
    const uint32_t now = timeGetTime();
    UpdateMonkey(now);
    UpdateStampede(now);
}

void RuzavodIrodazuvuzSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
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

void RuzavodIrodazuvuzSlotGameClass::LoadGraphics() {
    char name[160];
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 5:
        for (Owned<ZandorSurface>& frame : winBoxFrames)
            frame.reset();
        CreateMachineSlotPictures(SymbolCount);
        MakeIfEmpty(normalSymbolBackground);
        MakeIfEmpty(bonusSymbolBackground);
        MakeIfEmpty(reelFramesPicture);
        for (Owned<ZandorSurface>& mark : markPictures)
            MakeIfEmpty(mark);
        logoAnimation.AllocateFrames(3);
        for (int32_t i = 0; i < SymbolCount; ++i)
            symbolAnimations[i].AllocateFrames(SymbolAnimations[i].frames);
        loadProgress = 10;
        break;
    case 10:
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("ReelPlate.psd", false);
        normalSymbolBackground->LoadFromFolder("NormalSymbolBackground.psd", true);
        bonusSymbolBackground->LoadFromFolder("BonusSymbolBackground.psd", true);
        reelFramesPicture->LoadFromFolder("ReelFrames.psd", true);
        for (int32_t page = 0; page < payTablePageCount; ++page) {
            std::snprintf(name, sizeof name, "Payglass\\Payglass%d.psd", page + 1);
            payTablePages[page]->LoadFromFolder(name, false);
        }
        lineBetOverlayLeft->LoadFromFolder("TwentyLineBetOverlayL.psd", true);
        lineBetOverlayRight->LoadFromFolder("TwentyLineBetOverlayR.psd", true);
        loadProgress = 20;
        break;
    case 20:
        SetGraphicsFolder(SymbolsFolder);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
            symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], true);
        loadProgress = 25;
        break;
    case 25:
        LoadPaylineAndCursorPictures();
        loadProgress = 30;
        break;
    case 30:
    case 35:
    case 40:
        for (int32_t symbol : AnimationLoadSteps[(loadProgress - 30) / 5]) {
            const std::string pattern =
                std::string(LowerSymbolsFolder) + SymbolAnimations[symbol - 1].pattern;
            symbolAnimations[symbol - 1].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr,
                                                    false);
        }
        loadProgress += 5;
        break;
    case 45:
        SetGraphicsFolder(LowerSymbolsFolder);
        for (int32_t frame = 0; frame < MarkFrames; ++frame) {
            std::snprintf(name, sizeof name, "Zooland\\Zooland.%02d.psd", frame);
            markPictures[frame]->LoadFromFolder(name, true);
        }
        logoAnimation.LoadFrames(LogoPattern, 1, false, 12000, 0, nullptr, false);
        loadProgress = 50;
        break;
    case 50: {
        SetGraphicsFolder(MonkeyFolder);
        const char* const patterns[2] = {"MonkeyRtoL\\MonkeyRtoL.%02d.psd",
                                         "MonkeyLtoR\\MonkeyLtoR.%02d.psd"};
        for (int32_t direction = 0; direction < 2; ++direction)
            for (int32_t frame = 0; frame < RuzavodIrodazuvuz::MonkeyFrames; ++frame) {
                std::snprintf(name, sizeof name, patterns[direction], frame);
                MakeIfEmpty(monkeyFrames[direction][frame])->LoadFromFolder(name, true);
            }
        loadProgress = 70;
        break;
    }
    case 70:
        SetGraphicsFolder(WildebeestFolder);
        for (int32_t kind = 0; kind < HerdKinds; ++kind)
            for (int32_t frame = 0; frame < HerdFrames; ++frame) {
                std::snprintf(name, sizeof name, "Wildebeest%d\\Wildebeest%d.%02d.psd", kind + 1, kind + 1,
                              frame);
                MakeIfEmpty(wildebeestFrames[kind][frame])->LoadFromFolder(name, true);
            }
        loadProgress = 90;
        break;
    case 90:
        SetGraphicsFolder(WildebeestFolder);
        MakeIfEmpty(dustPicture)->LoadFromFolder("Dust.psd", true);
        MakeIfEmpty(dustCloudPicture)->LoadFromFolder("WildebeestDust.psd", true);
        loadProgress = 100;
        break;
    default:
        // Progress only ever takes the values above.
        loadProgress = 100;
        break;
    }
}

void RuzavodIrodazuvuzSlotGameClass::UnloadGraphics() {
    // A stampede shakes the whole screen through the global draw offset: leaving during one must not
    // leave every later screen drawn shifted.
    if (stampedeRunning) SetDrawOffset(0, 0);
    UnloadStandardSlotGraphics();
    for (Owned<ZandorSurface>* picture : {&normalSymbolBackground, &bonusSymbolBackground, &reelFramesPicture,
                                          &dustPicture, &dustCloudPicture})
        picture->reset();
    for (Owned<ZandorSurface>& mark : markPictures)
        mark.reset();
    for (auto& direction : monkeyFrames)
        for (Owned<ZandorSurface>& frame : direction)
            frame.reset();
    for (auto& kind : wildebeestFrames)
        for (Owned<ZandorSurface>& frame : kind)
            frame.reset();
    logoAnimation.Free();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
}

// ----- Drawing the reels and the wins -----

bool RuzavodIrodazuvuzSlotGameClass::StepWinsShowing() const {
    return !winCycleDone || pendingWalkWin > 0;
}

Point RuzavodIrodazuvuzSlotGameClass::WalkCellPosition(int32_t step) const {
    const int32_t cell = walkOrder[std::clamp(step, 0, WalkLength - 1)];
    return cellPositions[(cell % ReelCount) * RowCount + cell / ReelCount];
}

void RuzavodIrodazuvuzSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    AnimatedCellsRule rule;
    // While the walk shows a step's wins, its winning cells are left to their animations.
    if (spinState == StepWins && wildWalkRunning && StepWinsShowing())
        std::fill(std::begin(rule.winStates), std::end(rule.winStates), int32_t{StepWins});
    DrawReelWithoutAnimatedWinCells(reel, rule);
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
        if (SymbolAnimations[i].pingPong)
            symbolAnimations[i].UpdatePingPong(0, 1000);
        else
            symbolAnimations[i].UpdateHoldLast(SymbolAnimations[i].holdMs);
    }
    DrawWinCellAnimations(symbolAnimations);
    if (wildWalkRunning && spinState == StepWins) {
        const int32_t cell = walkOrder[std::clamp(walkStep, 0, WalkLength - 1)];
        const Point at = WalkCellPosition(walkStep);
        if (!winCells[cell % ReelCount][cell / ReelCount]) {
            if (ZandorSurface* wild = SymbolPicture(WildId)) wild->Draw(at.x, at.y);
        } else {
            wildAnimation.DrawCurrentFrame(at.x, at.y);
        }
    }
    ZandorSurface* mark = markPictures[std::clamp(markFrame, 0, MarkFrames - 1)];
    if (!mark) return;
    for (int32_t row = 0; row < RowCount; ++row)
        if (RowOfReelFiveMarked(row)) {
            const Point cell = cellPositions[(ReelCount - 1) * RowCount + row];
            mark->Draw(cell.x, cell.y);
        }
}
