// The in-reel fights: the player's rooster flies from cell to cell and fights every bad rooster on the
// reels in a dust cloud; each fight the bad rooster loses pays 4 or 8 times the total bet.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/PolloLoco/PolloLoco.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace PolloLoco;
using namespace dashboard;

namespace {

// Which of the two bad roosters a symbol is: 0 for symbol 2, 1 for symbol 3.
int32_t BadRoosterKind(int32_t symbol) {
    // Any symbol other than 3 counts as kind 0, so a cell that is not a bad rooster still indexes
    // the kind-0 prize and sound rows without going out of range.
    return symbol == 3 ? 1 : 0;
}

// Compares the truncated values, so the test passes once the value sits within the same whole unit
// as the target. For example, 120.9 against 120 counts as reached, but 119.99 does not.
bool ReachedAsWholeNumbers(float value, float target) {
    return static_cast<int32_t>(value) == static_cast<int32_t>(target);
}

} // namespace

// Cells are numbered reel by reel: cell = reel * RowCount + row. For example, with RowCount 3,
// cell 7 is reel 2, row 1. The second index picks the outcome, and outcome 1 (the bad rooster won)
// is zeroed in StartInGameBonus, so a lost fight shows and pays 0.
int32_t PolloLocoSlotGameClass::CellPrize(int32_t cell) const {
    const int32_t symbol = reelWindow[cell / RowCount][cell % RowCount];
    return fightPrizes[BadRoosterKind(symbol)][badRoosterWins[cell] ? 1 : 0];
}

// Every fight's outcome is settled here before any fight is shown, with an even chance for each
// side. Each result animation clock also restarts from the same moment.
void PolloLocoSlotGameClass::ResetFightCells() {
    const uint32_t now = timeGetTime();
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        fightPending[cell] = 0;
        fightDone[cell] = 0;
        resultFrame[cell] = 0;
        resultFrameTime[cell] = now;
        badRoosterWins[cell] = RandomUInt32() % 100 < 50 ? 1 : 0;
    }
}

// Sets every cell's flag, clearing it for cells that hold neither bad rooster, so no flag from an
// earlier feature survives.
void PolloLocoSlotGameClass::MarkFightCells() {
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        const int32_t symbol = reelWindow[cell / RowCount][cell % RowCount];
        fightPending[cell] = symbol == BadCockOne || symbol == BadCockTwo ? 1 : 0;
    }
}

// ResetFightCells must come before MarkFightCells, which only writes fightPending. SumFightWins
// then runs with no fight done, so the shown total starts at 0 and is marked recomputed.
void PolloLocoSlotGameClass::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    spinState = TriggerPlays;
    featureTotal = 0;
    if (FrameAnimation* trigger = AnimationOf(InGameTrigger)) trigger->Restart();
    ResetFightCells();
    for (int32_t kind = 0; kind < 2; ++kind) {
        // The win prize per kind is the table multiple times the total bet. For example, 4 with a
        // total bet of 50 gives 200.
        fightPrizes[kind][0] = FightPrizeTimesBet[kind] * totalBet;
        fightPrizes[kind][1] = 0;
        fightResultSounds[kind][0] = FightResultSounds[kind][0];
        fightResultSounds[kind][1] = FightResultSounds[kind][1];
    }
    MarkFightCells();
    SumFightWins();
    // fightReel -1 means no fight has started yet. StartNextFight and DrawInReelFights both test
    // for it.
    fightReel = -1;
    fightRow = -1;
    flightX = flightFromX = flightToX = static_cast<float>(FlightFirstStart.x);
    flightY = flightFromY = flightToY = static_cast<float>(FlightFirstStart.y);
    flightScale = flightFromScale = 100;
    flightToScale = 50;
    flightStart = now;
    leverStepTime = now;
    dustStateStart = now;
    dustFrameTime = now;
}

// Scans reels from the last to the first and rows from the top down. It takes the first cell that
// is marked but not yet fought, so fights run right to left across the reels.
void PolloLocoSlotGameClass::StartNextFight() {
    const uint32_t now = timeGetTime();
    for (int32_t reel = ReelCount - 1; reel >= 0; --reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t cell = reel * RowCount + row;
            if (!fightPending[cell] || fightDone[cell]) continue;
            fightReel = reel;
            fightRow = row;
            const Point at = cellPositions[cell];
            spinState = RoosterFlies;
            // The rooster flies from a fixed offset of the cell into the cell itself, shrinking
            // from 100 to 50 percent over FlightMs.
            flightFromX = flightX = static_cast<float>(at.x + FlightStartOffset.x);
            flightFromY = flightY = static_cast<float>(at.y + FlightStartOffset.y);
            flightToX = static_cast<float>(at.x);
            flightToY = static_cast<float>(at.y);
            flightFromScale = flightScale = 100;
            flightToScale = 50;
            flightStart = now;
            flightMs = FlightMs;
            PlayOnceIfAudible(boingSample, EffectsVolumePercent());
            return;
        }
    }
    // No fight left: a beaten player's rooster stays where it fell, else it flies off the reels.
    const bool lastWonByBadRooster = fightReel >= 0 && badRoosterWins[fightReel * RowCount + fightRow] != 0;
    // With no bad rooster on the reels, fightReel is still -1, and the feature pays its total of 0
    // at once.
    if (fightReel < 0 || lastWonByBadRooster) {
        PayInReelFights();
        return;
    }
    // The rooster leaves from the cell of the last fight it won.
    const Point at = cellPositions[fightReel * RowCount + fightRow];
    spinState = RoosterLeaves;
    flightFromX = flightX = static_cast<float>(at.x);
    flightFromY = flightY = static_cast<float>(at.y);
    flightToX = static_cast<float>(FlightOffReels.x);
    flightToY = static_cast<float>(FlightOffReels.y);
    flightFromScale = flightScale = 100;
    flightToScale = 50;
    flightStart = now;
    flightMs = FlightMs;
}

// Only finished fights count, so the shown total grows one fight at a time as each result is
// reached.
void PolloLocoSlotGameClass::SumFightWins() {
    int32_t total = 0;
    for (int32_t cell = 0; cell < CellCount; ++cell)
        if (fightDone[cell]) total += CellPrize(cell);
    featureTotal = total;
    totalRecomputed = 1;
}

void PolloLocoSlotGameClass::PlayFightResultSound(int32_t reel, int32_t row) {
    if (reel < 0 || reel >= ReelCount || row < 0 || row >= RowCount) return;
    const int32_t cell = reel * RowCount + row;
    if (!fightDone[cell]) return;
    // The sound number comes from the table copied in StartInGameBonus. Only numbers 1 to 5 map to
    // a credit sample (number 1 plays creditSamples[0]), and any other value stays silent.
    const int32_t number =
        fightResultSounds[BadRoosterKind(reelWindow[reel][row])][badRoosterWins[cell] ? 1 : 0];
    if (number >= 1 && number <= 5) PlayOnceIfAudible(creditSamples[number - 1], EffectsVolumePercent());
}

void PolloLocoSlotGameClass::PayInReelFights() {
    // The total goes into the in-game bonus line slot, which DrawInGameBonusWin later shows, as
    // well as into the spin win.
    lineWins[inGameBonusLineIndex] = featureTotal;
    AddToWin(featureTotal);
    lastWin += featureTotal;
    // Clearing the trigger makes UpdateBonusGame and DrawBonusGame take their bout branch on later
    // calls.
    inGameBonusTriggered = 0;
    RecordInGameBonusRound();
    EndSpin();
}

// Each finished cell loops its own result animation. It steps one frame only when more than
// FightFrameMs has passed since that cell's own last step.
void PolloLocoSlotGameClass::StepFightResults(uint32_t now) {
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        if (!fightDone[cell] || now - resultFrameTime[cell] <= FightFrameMs) continue;
        resultFrameTime[cell] = now;
        resultFrame[cell] = (resultFrame[cell] + 1) % FightFrames;
    }
}

void PolloLocoSlotGameClass::UpdateInReelFights(uint32_t now) {
    StepFightResults(now);
    // The flow is TriggerPlays, then RoosterFlies, DustCloud and FightResult for each fight, then
    // back through StartNextFight. It ends in RoosterLeaves or a direct payout.
    switch (spinState) {
    case TriggerPlays: {
        FrameAnimation* trigger = AnimationOf(InGameTrigger);
        trigger->Update();
        // Waits until the trigger animation shows its last frame before the first flight starts.
        if (trigger->GetPosition() >= trigger->GetFrameCount() - 1) StartNextFight();
        break;
    }
    case RoosterFlies:
    case RoosterLeaves: {
        const uint32_t elapsed = now - flightStart;
        flightX = InterpolateClamped(flightFromX, flightToX, elapsed, flightMs);
        flightY = InterpolateClamped(flightFromY, flightToY, elapsed, flightMs);
        flightScale = InterpolateClamped(flightFromScale, flightToScale, elapsed, flightMs);
        // All three of x, y and scale must reach their targets before the flight counts as over.
        if (!ReachedAsWholeNumbers(flightX, flightToX) || !ReachedAsWholeNumbers(flightY, flightToY) ||
            !ReachedAsWholeNumbers(flightScale, flightToScale))
            break;
        if (spinState == RoosterLeaves) {
            PayInReelFights();
            break;
        }
        spinState = DustCloud;
        dustRoundsPlayed = 0;
        // The cloud plays its frames once or twice, chosen at random.
        dustRoundsWanted = static_cast<int32_t>(RandomUInt32() & 1) + 1;
        dustFrame = 0;
        dustFrameTime = now;
        dustFinished = 0;
        dustStateStart = now;
        if (dustLoopSample) PlayLoopedIfAudible(dustLoopSample, EffectsVolumePercent());
        break;
    }
    case DustCloud: {
        const int32_t cell = fightReel * RowCount + fightRow;
        if (!dustFinished && now - dustFrameTime > FightFrameMs) {
            dustFrameTime = now;
            // When the frame passes the last one, either another round starts from frame 0 or the
            // fight is settled.
            if (++dustFrame > FightFrames - 1) {
                if (++dustRoundsPlayed < dustRoundsWanted) {
                    dustFrame = 0;
                } else {
                    // Parking the frame at FightFrames lets the drawing clamp hold the last frame
                    // while the cloud fades out.
                    dustFrame = FightFrames;
                    fightDone[cell] = 1;
                    resultFrame[cell] = 0;
                    resultFrameTime[cell] = now;
                    if (dustLoopSample) dustLoopSample->FadeOut(250, EffectsVolumePercent(), kFadeOutStop);
                    dustFinished = 1;
                    dustFinishTime = now;
                }
            }
        }
        // The result waits DustSettleMs after the cloud finishes. During that time
        // DrawInReelFights fades the cloud.
        if (dustFinished && now - dustFinishTime > DustSettleMs) {
            spinState = FightResult;
            // Clearing the flag holds the new total back until ResultSumMs has passed in the
            // FightResult state.
            totalRecomputed = 0;
            PlayFightResultSound(fightReel, fightRow);
            leverStepTime = now;
        }
        break;
    }
    case FightResult:
        if (!totalRecomputed && now - leverStepTime > ResultSumMs) SumFightWins();
        // After ResultShowMs the next fight starts. SumFightWins is skipped here if it already ran
        // on an earlier tick.
        if (now - leverStepTime > ResultShowMs) StartNextFight();
        break;
    default:
        break;
    }
}

// prizeHiddenCell leaves that one cell's prize text out; passing -1 hides none.
void PolloLocoSlotGameClass::DrawFinishedFights(bool stepFrames, int32_t prizeHiddenCell) {
    if (stepFrames) StepFightResults(timeGetTime());
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        if (!fightDone[cell]) continue;
        const Point at = cellPositions[cell];
        const int32_t kind = BadRoosterKind(reelWindow[cell / RowCount][cell % RowCount]);
        // The frame is clamped so an out-of-range counter cannot index past the picture table.
        const int32_t frame = std::clamp(resultFrame[cell], 0, FightFrames - 1);
        if (ZandorSurface* picture = fightResultFrames[kind][badRoosterWins[cell] ? 1 : 0][frame])
            picture->Draw(at.x, at.y);
        if (cell == prizeHiddenCell) continue;
        char text[16];
        // 16 bytes hold any 32-bit integer in decimal.
        std::snprintf(text, sizeof text, "%d", CellPrize(cell));
        if (inGameFont)
            inGameFont->DrawText(at.x + PrizeTextOffset.x, at.y + PrizeTextOffset.y, text, CentreBoth);
    }
}

// Drawing order sets layering: reels first, then trigger animations and fight results, then the
// reel frame and overlays over them, and the flying rooster, dust or prize text last.
void PolloLocoSlotGameClass::DrawInReelFights(uint32_t now) {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    char text[48];
    std::snprintf(text, sizeof text, "IN GAME TOTAL: %d", featureTotal);
    Tint(infoFontB, RgbColour{255, 255, 255});
    DrawInBox(infoFontB, messageBox, text, CentreBoth);
    DrawReelPlateOverlay();
    FiveReelSlotGameClass::DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    if (spinState == TriggerPlays) {
        FrameAnimation* trigger = AnimationOf(InGameTrigger);
        // The trigger animation is drawn on every cell that holds the InGameTrigger symbol.
        for (int32_t cell = 0; cell < CellCount; ++cell)
            if (reelWindow[cell / RowCount][cell % RowCount] == InGameTrigger)
                trigger->DrawCurrentFrame(cellPositions[cell].x, cellPositions[cell].y);
    }
    // The prize of the fight under way shows on its own, fading in.
    const bool fightUnderWay = spinState == DustCloud || spinState == FightResult;
    DrawFinishedFights(false, fightUnderWay ? fightReel * RowCount + fightRow : -1);
    DrawReelFrame();
    DrawLineBetOverlays();
    FiveReelSlotGameClass::DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
    // Before the first fight, only a flight in progress has anything to draw here.
    if (fightReel < 0 && spinState != RoosterFlies && spinState != RoosterLeaves) return;
    // Before any fight has a cell, FlightFirstStart stands in as the anchor point.
    const Point cell = fightReel >= 0 ? cellPositions[fightReel * RowCount + fightRow]
                                      : Point{FlightFirstStart.x, FlightFirstStart.y};
    switch (spinState) {
    case RoosterFlies:
    case RoosterLeaves:
        if (flyingRoosterPicture)
            flyingRoosterPicture->DrawScaled(static_cast<int32_t>(flightX), static_cast<int32_t>(flightY),
                                             flightScale / 100.0f);
        break;
    case DustCloud: {
        const int32_t frame = std::clamp(dustFrame, 0, FightFrames - 1);
        if (ZandorSurface* dust = inReelDustFrames[frame]) {
            const int32_t x = cell.x + DustOffset.x;
            const int32_t y = cell.y + DustOffset.y;
            if (dustFinished)
                dust->DrawBlended(
                    x, y, 255 - static_cast<int32_t>(std::min<uint32_t>(255, (now - dustFinishTime) / 3)));
            else
                dust->Draw(x, y);
        }
        break;
    }
    case FightResult: {
        std::snprintf(text, sizeof text, "%d", CellPrize(fightReel * RowCount + fightRow));
        if (inGameFont)
            inGameFont->DrawText(cell.x + PrizeTextOffset.x, cell.y + PrizeTextOffset.y, text, CentreBoth,
                                 static_cast<int>(std::min<uint32_t>(255, (now - leverStepTime) / 3)));
        break;
    }
    default:
        break;
    }
}

void PolloLocoSlotGameClass::DrawInGameBonusWin() {
    // Before the fights start, the message box shows the running total and the value of one
    // credit. The credit line is blue when balanceMode is nonzero.
    if (spinState == SpinState::FeaturePending && inGameBonusTriggered) {
        char text[48];
        std::snprintf(text, sizeof text, "IN GAME TOTAL: %d", featureTotal);
        Tint(infoFontB, RgbColour{255, 255, 255});
        DrawInBox(infoFontB, messageBox, text, CentreBoth);
        char money[kFormatBufferSize];
        FormatMoney(money, denomination, false);
        const std::string credit = std::string("1 CREDIT = ") + money;
        Tint(infoFontB, balanceMode != 0 ? RgbColour{0, 120, 232} : RealWorldMessageColour);
        DrawInBox(infoFontB, messageBox, credit.c_str(), RightCentredVertically);
        return;
    }
    RenewBonusWinBoxes();
    // winAnimStep is bounds-checked against the frame table, and a missing frame skips the boxes.
    if (winAnimStep >= 0 && winAnimStep < static_cast<int32_t>(std::size(winBoxFrames)) &&
        winBoxFrames[winAnimStep])
        for (int32_t cell = 0; cell < CellCount; ++cell) {
            const int32_t symbol = reelWindow[cell / RowCount][cell % RowCount];
            // Boxes are drawn over every cell that holds either bad rooster.
            if (symbol == BadCockOne || symbol == BadCockTwo)
                winBoxFrames[winAnimStep]->Draw(cellPositions[cell].x + BonusBoxOffset.x,
                                                cellPositions[cell].y + BonusBoxOffset.y);
        }
    // The paid amount is shown only in the ShowWins state.
    if (spinState != SpinState::ShowWins) return;
    char amount[kFormatBufferSize];
    FormatWithCommas(amount, lineWins[inGameBonusLineIndex]);
    const std::string paid = std::string("IN GAME BONUS PAID: ") + amount;
    DrawInBox(infoFontA, messageBox, paid.c_str(), CentreVertically);
    if (lastWin > 0) DrawTotalPaid();
}

// ----- The feature's frames and drawing: the in-reel fights while their trigger is set, else the bout -----

void PolloLocoSlotGameClass::UpdateBonusGame() {
    // One time value is read per frame and shared by every step of the update.
    const uint32_t now = timeGetTime();
    if (inGameBonusTriggered)
        UpdateInReelFights(now);
    else
        UpdateBout(now);
}

void PolloLocoSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    if (inGameBonusTriggered)
        DrawInReelFights(now);
    else
        DrawBout(now);
}
