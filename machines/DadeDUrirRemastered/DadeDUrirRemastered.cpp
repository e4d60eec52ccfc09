/*
 * Runs the base game of a twenty-five-line five-reel slot on top of FiveReelSlotGameClass. It
 * picks one of two reel-strip sets by balanceMode, scores line wins, finds the bowling bonus
 * trigger, loads its sounds and a table-driven graphics plan, and lays a grid picture over the
 * reels. A spin's result passes through EvaluateWins, which first runs CheckBonusTrigger; while a
 * trigger stands, line wins are held back. The bowling code later sets bonusPaid, clears
 * bonusTriggered and calls EvaluateWins again, which then skips the trigger check and pays the
 * lines. triggerLine, triggerRun and the two best-run fields are shared by the trigger check, the
 * trigger drawing and the bonus start, and InitGame and RestartAnimations reset them together.
 */
#include "machines/DadeDUrirRemastered/DadeDUrirRemastered.h"
#include "machines/DadeDUrirRemastered/DadeDUrirRemasteredTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "casino/GameManager.h"
#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace DadeDUrirRemastered;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// For samples this class holds itself: the slot is filled by MakeIfEmpty before the stream is
// opened. The engine's samples in LoadSounds, by contrast, are opened only when they already
// exist.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

// Bounds the played-line count used by every payline loop here to 0..MaxPaylines. A negative count
// scores no lines, and a count above MaxPaylines cannot index past the payline tables.
int32_t PlayedLineCount(int32_t linesPlayed) {
    return std::clamp(linesPlayed, 0, MaxPaylines);
}

// Reels from reel 1 on showing `symbol` without a break; wilds do not count.
int32_t LeadingRun(const PaylineSymbols& symbols, int32_t symbol) {
    // Counts matches from reel 1, stops at the first other symbol and is capped at ReelCount:
    // Strike, Strike, Wild, Strike gives 2.
    int32_t run = 0;
    while (run < ReelCount && symbols[run] == symbol)
        ++run;
    return run;
}

} // namespace

DadeDUrirRemasteredSlotGameClass::DadeDUrirRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // Registers the game id and descriptor. The two count-up values below set the engine's timing,
    // in milliseconds, for the counter loop sample opened in LoadSounds.
    InitMachine(MachineGameId, DadeDUrirRemastered::Descriptor);
    countUpLoopPeriodMs = 566.0;
    countUpLoopFadeMs = 100.0;
}

DadeDUrirRemasteredSlotGameClass::~DadeDUrirRemasteredSlotGameClass() {
    // Closes the machine before freeing media. The qualified calls name this class's own unload
    // bodies, which also free the bowling pictures and sounds.
    CloseMachine();
    DadeDUrirRemasteredSlotGameClass::UnloadSounds();
    DadeDUrirRemasteredSlotGameClass::UnloadGraphics();
}

const char* DadeDUrirRemasteredSlotGameClass::GetTitle() {
    return "Dade-D-Urir Remastered";
}

int32_t DadeDUrirRemasteredSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Per-line arrays have room past the twenty-five paylines: slot 25 is the scatter slot and
    // slot 26 is the bonus slot, where EndBowling writes the bowling award.
    lineCount = 25;
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    payTablePageCount = 3;
    // Symbol ids start at 1, so 0 matches no symbol: these reels have neither a scatter symbol nor
    // a bonus symbol.
    scatterSymbol = 0;
    bonusSymbol = 0;
    wildSymbol = Wild;
    ResetAnticipationCounter();
    bonusPaid = 0;
    triggerLine = -1;
    // A triggerLine of -1 marks that no trigger line is kept; in that case DrawBonusGameWin falls
    // back to the shared display.
    triggerRun = bestStrikeRun = bestSpareRun = 0;
    return lineCount;
}

int32_t DadeDUrirRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DadeDUrirRemasteredSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the DreamWorld strips; zero selects the RealWorld strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void DadeDUrirRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Stamped after the base reset so that the fresh session statistics carry this machine's id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DadeDUrirRemasteredSlotGameClass::RecordBonusStatistics() {
    // bonusAward is widened to 64 bits before it is multiplied by the denomination, so a large
    // award times a large denomination cannot overflow 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusAward} * denomination);
}

// The machine has no scatter and no in-game bonus.
void DadeDUrirRemasteredSlotGameClass::StartInGameBonus() {}
void DadeDUrirRemasteredSlotGameClass::DrawInGameBonusTrigger() {}
void DadeDUrirRemasteredSlotGameClass::CheckInGameBonusTrigger() {}
// EvaluateWins still calls PayScatters and CheckInGameBonusTrigger after the lines; here they do
// nothing.
void DadeDUrirRemasteredSlotGameClass::PayScatters() {}

void DadeDUrirRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or a zero size writes nothing. Otherwise marquee 0 shows the first text and
    // any other index shows the second, cut to fit the buffer.
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

void DadeDUrirRemasteredSlotGameClass::RestartAnimations() {
    // Clears the trigger state as InitGame does, so the next CheckBonusTrigger compares runs
    // against zero rather than an earlier spin's best.
    bonusPaid = 0;
    triggerLine = -1;
    triggerRun = bestStrikeRun = bestSpareRun = 0;
    RestartAllSymbolAnimations(symbolAnimations);
}

// ----- Wins -----

void DadeDUrirRemasteredSlotGameClass::EvaluateWins() {
    // Once EndBowling has set bonusPaid, the trigger check is skipped, so the replayed evaluation
    // pays the lines instead of triggering again.
    if (!bonusPaid) CheckBonusTrigger();
    // A triggering spin's lines are evaluated once the bonus has been paid.
    if (bonusTriggered) return;
    const int32_t played = PlayedLineCount(linesPlayed);
    for (int32_t line = 0; line < played; ++line) {
        // The run is capped at ReelCount because it indexes winCells by reel. A line paying 4
        // marks reels 0 to 3 at the rows that line passes through.
        const int32_t run = std::min(EvaluatePayline(LineSymbols(line), line), ReelCount);
        if (run <= 0) continue;
        lineRunLength[line] = run;
        for (int32_t reel = 0; reel < run; ++reel)
            winCells[reel][paylines[line][reel]] = 1;
    }
    PayScatters();
    CheckInGameBonusTrigger();
}

// Scans each played line for three or more Strikes or Spares from reel 1. At most one of the two
// runs is nonzero, since both must start on the same reel-1 symbol.
void DadeDUrirRemasteredSlotGameClass::CheckBonusTrigger() {
    const int32_t played = PlayedLineCount(linesPlayed);
    for (int32_t line = 0; line < played; ++line) {
        const PaylineSymbols symbols = LineSymbols(line);
        const int32_t strikes = LeadingRun(symbols, Strike);
        const int32_t spares = LeadingRun(symbols, Spare);
        int32_t* best = nullptr;
        int32_t run = 0;
        if (strikes > 2) {
            best = &bestStrikeRun;
            run = strikes;
        } else if (spares > 2) {
            best = &bestSpareRun;
            run = spares;
        }
        if (!best) continue;
        if (run > *best) {
            *best = run;
            triggerLine = line;
            triggerRun = run;
        }
        // Any qualifying line sets the trigger, even one that does not replace the kept line.
        bonusTriggered = 1;
    }
    // Only the kept line's leading run is marked in winCells, and DrawBonusTrigger animates those
    // cells.
    if (!bonusTriggered || triggerLine < 0) return;
    for (int32_t reel = 0; reel < triggerRun; ++reel)
        winCells[reel][paylines[triggerLine][reel]] = 1;
}

int32_t DadeDUrirRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Scores the line with the machine's LineRule. When a game manager exists, each winning line
    // also reports its run to the manager's challenge tracking, including lines paid after the
    // bonus.
    const int32_t run = EvaluatePaylineRun(symbols, line, LineRule);
    if (run > 0 && TheGameManager)
        TheGameManager->ReportChallengeEvent(ChallengeEventKind::SymbolsMatched, run);
    return run;
}

void DadeDUrirRemasteredSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Without forceFeature the base stops stand. With it, the first four reels are set to stop 0
    // and the flag is cleared, so the override lasts for one spin.
    if (!forceFeature) return;
    // Developer key: four Strikes on the bottom row.
    for (int32_t reel = 0; reel < 4; ++reel)
        stopTargets[reel] = 0;
    forceFeature = 0;
}

void DadeDUrirRemasteredSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Acts only on the reel the counter expects next, so the samples play in reel order and each
    // plays at most once until the counter is reset.
    if (!symbols || reel < 0 || reel >= ReelCount || reel != anticipationCounter) return;
    const auto pinSymbol = [](int32_t symbol) { return symbol == Spare || symbol == Strike; };
    // The stopping column must show a Spare or a Strike somewhere.
    if (!std::any_of(symbols, symbols + RowCount, pinSymbol)) return;
    const int32_t played = PlayedLineCount(linesPlayed);
    bool someLine = false;
    // Some played line must also show a Spare or Strike on every reel up to this one. The two
    // symbols may mix here, unlike the trigger, which needs one symbol. Stopping reel index 2 with
    // Strike, Spare, Strike along a played line plays anticipationSamples[2].
    for (int32_t line = 0; line < played && !someLine; ++line) {
        bool all = true;
        for (int32_t r = 0; r <= reel && all; ++r)
            all = pinSymbol(reelWindow[r][paylines[line][r]]);
        someLine = all;
    }
    if (!someLine) return;
    PlayOnceIfAudible(anticipationSamples[anticipationCounter], EffectsVolumePercent());
    ++anticipationCounter;
}

// ----- Sounds -----

void DadeDUrirRemasteredSlotGameClass::LoadSounds() {
    // The standard samples are loaded first. The entries below then point those engine samples
    // that exist at this machine's files.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "BRReelStop.mp3"},    {leverSample, "BRLeverPull.mp3"},
        {spinMusicSample, "BRStoryboard.mp3"}, {featureTriggerSample, "BRBonus.mp3"},
        {extraSample, "BRWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    // One anticipation sample per reel, numbered from 1 in the file names.
    for (int i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "BRBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    OpenOwnStream(countUpLoopSample, "BRCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "BRStinger.wav");
    MakeIfEmpty(bonusMusic);
    bonusMusic->Load(SoundPath("Bonus\\BRBonusMusic.mp3"));
    bonusMusic->SetRelayPoint(46807);
    // Eleven hit sounds, numbered 0 to 10, match the roll values that the bowling click handler
    // uses as an index into hitSounds.
    for (int i = 0; i < 11; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\BRHit%d.mp3", i);
        OpenOwnStream(hitSounds[i], name);
    }
    OpenOwnStream(scoreMultSound, "Bonus\\BRScoreMult.mp3");
}

void DadeDUrirRemasteredSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    for (Owned<ZandorSample>& sample : hitSounds)
        sample.reset();
    scoreMultSound.reset();
}

// ----- Graphics -----

namespace {
using Machine = DadeDUrirRemasteredSlotGameClass;
// One picture per count of multiplier balls left, from 1 to 3; the bowling drawing picks
// rollsPictures[multiplierRolls - 1].
constexpr const char* RollsFiles[] = {"1Roll.psd", "2Rolls.psd", "3Rolls.psd"};
// Rows run in table order, and their leading numbers rise from 0 to 95. Each row is a shared Plan
// step, a member picture with its file and a flag, or one of the bonus's Load...Step methods.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, &Machine::reelGridPicture, "ReelPlateGRID.psd", true},
    {10, Plan::PayTablePages("Payglass%d.psd")},
    {10, Plan::LineBetOverlays("25SkittleL.psd", "25SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 4)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 4, 4)},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Machine::LoadBonusFontsStep},
    {55, Plan::Folder(BonusFolder)},
    {55, &Machine::backgroundPicture, "Background.psd", false},
    LoadRow<Machine>::Each<&Machine::rollsPictures>(55, RollsFiles, true),
    {60, &Machine::boxPicture, "Box.psd", true},
    {60, &Machine::clickToContinuePicture, "ClickToContinue.psd", true},
    {60, &Machine::endBoxPicture, "EndBox.psd", true},
    {60, &Machine::multiplierBoxPicture, "MultiplierBox.psd", true},
    {60, &Machine::rollButtonPicture, "RollButton.psd", true},
    {60, &Machine::rollButtonBlinkPicture, "RollButtonBlink.psd", true},
    {60, &Machine::scoreboxPicture, "Scorebox.psd", true},
    {65, &Machine::LoadStarsStep},
    {70, &Machine::LoadPinsStep},
    {75, &Machine::alleyStartPicture, "DadeDUrirBonus800\\alleyAnims\\alleyStart.psd", true},
    {75, &Machine::LoadAlleyStep},
    {80, &Machine::ballStartPicture, "DadeDUrirBonus800\\ballAnims\\bowlBallStart.psd", true},
    {80, &Machine::LoadBallStep},
    {85, &Machine::bottomWordingPicture, "BottomWording.psd", true},
    {85, &Machine::currentAmountPicture, "CurrentAmount.psd", true},
    {85, &Machine::borderPicture, "Border.psd", true},
    {90, Plan::Nothing()},
    {95, &Machine::LoadPinHitsStep},
    {95, &Machine::multiplierBallPicture, "MultiplierBall.psd", true},
};
} // namespace

// The base game's plan up to 50, the bowling bonus's after.
void DadeDUrirRemasteredSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DadeDUrirRemasteredSlotGameClass::UnloadGraphics() {
    // The plan's rows free what they loaded; the pictures and fonts made by the bonus's own steps
    // need a separate pass.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing -----

void DadeDUrirRemasteredSlotGameClass::DrawReels() {
    FiveReelSlotGameClass::DrawReels();
    // The grid is drawn after the base reels so it lies over the symbols, at the same spot in all
    // three drawing paths.
    if (reelGridPicture) reelGridPicture->Draw(86, 13);
}

void DadeDUrirRemasteredSlotGameClass::DrawSpinningReels() {
    FiveReelSlotGameClass::DrawSpinningReels();
    if (reelGridPicture) reelGridPicture->Draw(86, 13);
}

void DadeDUrirRemasteredSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutAnimatedWinCells(reel);
    // The grid is drawn only with the last reel, so one pass over the reels lays it once, over all
    // of them.
    if (reel == ReelCount - 1 && reelGridPicture) reelGridPicture->Draw(86, 13);
}

void DadeDUrirRemasteredSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : symbolAnimations)
        animation.UpdateHoldLast(0);
    DrawWinCellAnimations(symbolAnimations);
}

void DadeDUrirRemasteredSlotGameClass::DrawBonusTrigger() {
    // Only the Spare and Strike animations advance. They are indexed by symbol minus 1 because
    // symbol ids start at 1.
    symbolAnimations[Spare - 1].UpdateHoldLast(4000);
    symbolAnimations[Strike - 1].UpdateHoldLast(4000);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || (symbol != Spare && symbol != Strike)) continue;
            // cellPositions runs reel by reel, so reel 2, row 1 is entry 2 * RowCount + 1.
            const Point cell = cellPositions[reel * RowCount + row];
            symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
        }
}

void DadeDUrirRemasteredSlotGameClass::DrawBonusGameWin() {
    // The shared bonus display is used unchanged unless the kept line lies within both lineCount
    // and MaxPaylines and has a positive run.
    if (triggerLine < 0 || triggerLine >= std::min(lineCount, MaxPaylines) || triggerRun <= 0) {
        FiveReelSlotGameClass::DrawBonusGameWin();
        return;
    }
    // The kept line stands in for a line paying a bonus symbol, which this machine has not: it is
    // marked for the shared feature display with an id no symbol uses, then restored.
    constexpr int32_t KeptLineMark = MaxSymbols + 1;
    // The line's own run and symbol are saved so its line win data is exactly as before once the
    // display has been drawn.
    const int32_t keptRun = lineRunLength[triggerLine];
    const int32_t keptSymbol = lineSymbol[triggerLine];
    lineRunLength[triggerLine] = triggerRun;
    lineSymbol[triggerLine] = KeptLineMark;
    DrawFeatureWin(KeptLineMark, bonusLineIndex, "BONUS GAME ACTIVATED", "BONUS PAID: ", !freeSpinsRunning);
    lineRunLength[triggerLine] = keptRun;
    lineSymbol[triggerLine] = keptSymbol;
}
