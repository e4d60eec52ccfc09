/*
 * Implements this machine's side of the five-reel engine: the game setup, the choice of reel
 * strips, win evaluation, the feature triggers, the sounds and the drawing of winning cells.
 * EvaluateWins runs the in-game bonus check, the bonus trigger and the scatter pay before paying
 * lines, and it marks every paying cell in winCells for DrawWinningSymbols. During free spins
 * LineCellSymbol turns any cell flagged in cavityCells into a Wild. The evaluation run again after
 * a cavity reveal therefore pays those cells. ChooseReelStops and RestartAnimations clear the
 * flags and cavitiesRevealed, so each spin starts with no cavities.
 */
#include "machines/Dentist/Dentist.h"
#include "machines/Dentist/DentistTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"

using namespace Dentist;

DentistSlotGameClass::DentistSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Dentist::Descriptor);
    // The fifteen-line overlay sits 4 px further right than the engine's.
    lineBetOverlayLeftPos = {50, 0};
    // Each tooth takes its hit rectangle, anchor and picture group from TeethLayout at the same
    // index, and the rest of its state keeps its defaults.
    for (int32_t tooth = 0; tooth < ToothCount; ++tooth) {
        teeth[tooth].hitRect = TeethLayout[tooth].hit;
        teeth[tooth].anchor = TeethLayout[tooth].anchor;
        teeth[tooth].pictureGroup = TeethLayout[tooth].pictureGroup;
    }
}

DentistSlotGameClass::~DentistSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; one made only for its statistics loaded
    // nothing. Both unloads are safe either way.
    DentistSlotGameClass::UnloadSounds();
    DentistSlotGameClass::UnloadGraphics();
}

const char* DentistSlotGameClass::GetTitle() {
    return "Dededov Idizara";
}

int32_t DentistSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // The fifteen paylines take line indices 0 to 14, so the scatter, bonus, in-game bonus and
    // free-spin wins are kept in lineWins slots 15 to 18, just after the last line.
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    inGameBonusLineIndex = 17;
    freeSpinLineIndex = 18;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Cavity;
    freeSpinSymbol = Cavity;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    spinMusicOn = 0;
    // A new game starts with no cavity Wilds and no reveal done.
    ClearCavityCells();
    cavitiesRevealed = 0;
    return lineCount;
}

int32_t DentistSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DentistSlotGameClass::InitReelStrips() {
    // A whole free-spin round, from its trigger on, plays on the free-spin set.
    const StripSet* set = nullptr;
    if (freeSpinsTriggered || freeSpinsRunning)
        set = &FreeSpinStrips;
    else if (balanceMode != 0)
        set = &DreamWorldStrips;
    // With no free-spin round and balanceMode zero, the base strips go through CopyReelStrips.
    // Otherwise each reel of the chosen set is copied into reelStrips.
    if (!set) {
        CopyReelStrips(BaseStrips);
        return 0;
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        std::copy((*set)[reel].begin(), (*set)[reel].end(), reelStrips[reel]);
    return 0;
}

void DentistSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DentistSlotGameClass::CheckInGameBonusTrigger() {
    CheckInGameBonusEachFreeSpin(cavitiesRevealed);
}
void DentistSlotGameClass::DrawInGameBonusWin() {
    DrawAdditionalSpinsInGameWin();
}
void DentistSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutWinningSymbols(reel);
}
void DentistSlotGameClass::RecordBonusStatistics() {
    // bonusWin is widened to 64 bits before it is multiplied by the denomination, so the product
    // is not computed in 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}

void DentistSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any marqueeIndex other than 1 shows text 0, and a null buffer or a zero size writes nothing.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins and triggers -----

int32_t DentistSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    // Cells out of range, and every cell outside free spins, fall through to the base reading.
    if (freeSpinsRunning && reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount &&
        cavityCells[reel * RowCount + row])
        return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

int32_t DentistSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void DentistSlotGameClass::EvaluateWins() {
    // The features and the scatter come before any line.
    CheckInGameBonusTrigger();
    CheckBonusTrigger();
    PayScatters();
    // The clamp limits the loop to the lines played. For example, linesPlayed 20 with lineCount 15
    // pays 15 lines, and a negative count pays none.
    const int32_t played = std::clamp(linesPlayed, 0, std::min(lineCount, MaxPaylines));
    for (int32_t line = 0; line < played; ++line) {
        // Capping the run at ReelCount keeps the marking loop inside winCells. A run of 3 marks
        // the line's row on reels 1 to 3.
        const int32_t run = std::min(EvaluatePayline(LineSymbols(line), line), ReelCount);
        if (run <= 0) continue;
        lineRunLength[line] = run;
        for (int32_t reel = 0; reel < run; ++reel)
            winCells[reel][paylines[line][reel]] = 1;
    }
}

void DentistSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerAnywhere();

    auto showsCavity = [this](int32_t reel) {
        return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), Cavity) !=
               std::end(reelWindow[reel]);
    };
    // Free spins need a Cavity somewhere on both the first and the last reel. With that missing,
    // only the anywhere bonus check above applies.
    if (!showsCavity(0) || !showsCavity(ReelCount - 1)) return;
    if (!freeSpinsRunning) {
        freeSpinsTriggered = 1;
        // The number of spins awarded depends on balanceMode at the trigger, and the round's
        // cavity stops are chosen at the same moment.
        freeSpinsLeft = balanceMode != 0 ? DreamWorldCavitySpinsAwarded : CavitySpinsAwarded;
        FillCavityStopTable();
        ClearCavityCells();
        cavitiesRevealed = 0;
    } else if (cavitiesRevealed) {
        // Only the paid evaluation after the reveal adds spins.
        lineWins[inGameBonusLineIndex] = CavitySpinsAdded;
        freeSpinsLeft += CavitySpinsAdded;
    }
    // The Cavities on the first and last reels are marked as winning cells in all three cases: on
    // a new trigger, on a paid re-evaluation and on a free spin before its reveal.
    for (int32_t reel : {0, ReelCount - 1})
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Cavity) winCells[reel][row] = 1;
}

void DentistSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // A forced outcome replaces only the reels whose entry is zero or more, and the other reels
    // keep their random stops. An index out of range applies nothing. The index then advances and
    // wraps to 0 after the last outcome, and the force is used up by this one spin.
    if (forceFeature) {
        if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                if (ForcedStops[forcedOutcome][reel] >= 0)
                    stopTargets[reel] = ForcedStops[forcedOutcome][reel];
        ++forcedOutcome;
        if (forcedOutcome > ForcedOutcomeCount - 1) forcedOutcome = 0;
        forceFeature = 0;
    }
    // On average one spin in twenty plays a random paging sample, and only when sound is on and
    // outside free spins.
    if (soundOn && !freeSpinsRunning && RandomUInt32() % 20 == 0) {
        const uint32_t page = RandomUInt32() % PagingCount;
        PlayOnceIfAudible(pagingSamples[page], EffectsVolumePercent());
    }
    // The stops are chosen before the new spin, so the last spin's cavity Wilds are cleared here.
    ClearCavityCells();
    cavitiesRevealed = 0;
}

void DentistSlotGameClass::RestartAnimations() {
    cavitiesRevealed = 0;
    ClearCavityCells();
    RestartAllSymbolAnimations(symbolAnimations);
}

// Any other case waits 3000 before the feature starts.
void DentistSlotGameClass::SetFeatureStartDelay() {
    // The cavity reveal follows the free spin at once.
    featureStartDelay = freeSpinsRunning && inGameBonusTriggered ? 0 : 3000;
}

// ----- Sounds -----

void DentistSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    auto shows = [](const int32_t* column, int32_t symbol) {
        return std::find(column, column + RowCount, symbol) != column + RowCount;
    };
    const int32_t volume = EffectsVolumePercent();
    // Reel indexes 0, 2 and 4 are the first, third and fifth reels. The Bonus sample rises from 0
    // to 2 as Bonus lands on reels whose earlier ones already show it. On the first reel a Bonus
    // takes the place of a Cavity sample. Each Cavity sample is chosen at random from a pair: 0 or
    // 1 on the first reel, 2 or 3 on the fifth.
    switch (reel) {
    case 0:
        if (shows(symbols, Bonus))
            PlayOnceIfAudible(bonusAnticipation[0], volume);
        else if (shows(symbols, Cavity))
            PlayOnceIfAudible(cavityAnticipation[RandomUInt32() & 1], volume);
        break;
    case 2:
        if (shows(symbols, Bonus) && shows(reelWindow[0], Bonus))
            PlayOnceIfAudible(bonusAnticipation[1], volume);
        break;
    case 4:
        if (shows(symbols, Bonus)) {
            if (shows(reelWindow[0], Bonus) && shows(reelWindow[2], Bonus))
                PlayOnceIfAudible(bonusAnticipation[2], volume);
        } else if (shows(symbols, Cavity) && shows(reelWindow[0], Cavity)) {
            PlayOnceIfAudible(cavityAnticipation[2 + (RandomUInt32() & 1)], volume);
        }
        break;
    default:
        break;
    }
}

void DentistSlotGameClass::PlayWinSound() {
    static constexpr MinimumRun WildFromTwo[] = {{Wild, 2}};
    WinSoundOptions options;
    options.minimumRuns = WildFromTwo;
    // The Dentist says one of three lines.
    options.winFile = [this](int32_t symbol) -> const char* {
        if (symbol != Dentist) return nullptr;
        // RandomUInt32() % 3 + 1 gives 1, 2 or 3. The text is formatted into a member buffer, so
        // the returned pointer still holds it after the lambda ends.
        std::snprintf(winFileBuffer, sizeof winFileBuffer, DentistWinSoundPattern, RandomUInt32() % 3 + 1);
        return winFileBuffer;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
    // The win jingles are always allowed here.
    winSoundChosen = 1;
}

void DentistSlotGameClass::PlayFeatureTriggerSound() {
    // The sample is replaced on every call, so a trigger with nothing to announce leaves a new
    // sample with no stream opened.
    featureTriggerSample.reset(new ZandorSample);
    // Only a tooth bonus found after a cavity reveal is announced.
    if (!freeSpinsTriggered && bonusTriggered && !inGameBonusTriggered && cavitiesRevealed)
        featureTriggerSample->OpenStream(FeatureTriggerSoundFile);
}

// ----- Drawing on the reels -----

void DentistSlotGameClass::DrawWinningSymbols() {
    // Every symbol animation moves on once per draw, even for symbols with no win.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            // A cavity's own symbol stays still under its wording.
            if (freeSpinsRunning && cavityCells[reel * RowCount + row] && symbol >= Bill &&
                symbol <= Toothpaste) {
                if (ZandorSurface* still = SymbolPicture(symbol)) still->Draw(cell.x, cell.y);
                continue;
            }
            // Symbol n uses animation n - 1, and values outside 1 to SymbolCount draw nothing.
            if (symbol >= 1 && symbol <= SymbolCount)
                symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
        }
    if (freeSpinsRunning) DrawCavityWording();
}

void DentistSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}
