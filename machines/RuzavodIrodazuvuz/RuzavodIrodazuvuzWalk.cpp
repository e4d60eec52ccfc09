// The walking wild: a Wild visits the fifteen cells of the window in turn, the lines through its cell
// pay at every step, and the walk's total becomes the spin's win at the end.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/RuzavodIrodazuvuz/RuzavodIrodazuvuz.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RuzavodIrodazuvuz;

namespace {

// The credits one count-up step of a step's win moves into the walk's total.
int32_t WalkCountUpStep(int32_t pending) {
    // Larger remainders move faster. Example: 537 moves in ten steps of 50 down to 37, then in
    // steps of 5 down to 17, then in steps of 1.
    if (pending >= 500) return 50;
    if (pending >= 50) return 10;
    if (pending >= 20) return 5;
    return 1;
}

std::string WithCommas(int64_t value) {
    char text[40];
    // The std::string is built in the return statement, while text is still in scope.
    return FormatWithCommas(text, value);
}

} // namespace

void RuzavodIrodazuvuzSlotGameClass::StartInGameBonus() {
    // leverStepTime is the fade-in clock. lastWildSound at -1 lets the first sound be any of the
    // three.
    spinState = FadeIn;
    wildWalkRunning = 1;
    pendingWalkWin = 0;
    walkStep = 0;
    leverStepTime = timeGetTime();
    lastWildSound = -1;
    if (bonusMusic) bonusMusic->Play(MusicVolumePercent());
    if (bonusAmbience) bonusAmbience->Play(AmbienceVolumePercent());
}

void RuzavodIrodazuvuzSlotGameClass::PlayWildSound(int32_t index) {
    // The index is clamped only for the lookup; the unclamped value is the one recorded for the
    // no-repeat check in DrawWildMove.
    PlayOnceIfAudible(wildSounds[std::clamp(index, 0, 2)], EffectsVolumePercent());
    lastWildSound = index;
}

// States run from FadeIn to WildAtCell to StepWins to Moving, then back to WildAtCell, until
// EndWalk. Music, ambience and sounds are updated before the state is, on every call.
void RuzavodIrodazuvuzSlotGameClass::UpdateBonusGame() {
    if (bonusMusic) bonusMusic->Update();
    if (bonusAmbience) bonusAmbience->Update();
    UpdateSounds();
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case FadeIn:
        // 255 steps of 4 ms give the 1020 ms fade-in that DrawBonusGame draws.
        if ((now - leverStepTime) / FadeInStepMs >= 255) {
            spinState = WildAtCell;
            wildAnimation.Restart();
            PlayWildSound(static_cast<int32_t>(RandomUInt32() % 3));
        }
        break;
    case WildAtCell:
        UpdateWildAtCell(now);
        break;
    case StepWins:
        UpdateStepWins(now);
        break;
    default: // the move is stepped where it is drawn
        break;
    }
}

void RuzavodIrodazuvuzSlotGameClass::UpdateWildAtCell(uint32_t) {
    wildAnimation.UpdateHoldLast(WildHoldMs);
    // Without its frames the animation has nowhere to go: the step is evaluated at once.
    const int32_t last = std::min(WildLastFrame, wildAnimation.GetSequenceLength() - 1);
    // EvaluateWalkStep moves the state to StepWins, so each cell is evaluated once.
    if (wildAnimation.GetPosition() >= last) EvaluateWalkStep();
}

void RuzavodIrodazuvuzSlotGameClass::ClearStepWins() {
    pendingWalkWin = 0;
    lastWin = 0;
    winAnimStep = 0;
    shownLine = -1;
    shownLineChanged = 0;
    winCycleDone = 0;
    winCycleDoneTime = timeGetTime();
    // winCells and the line results are cleared so the previous cell's wins do not show at the
    // next one.
    std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    for (int32_t line = 0; line < std::min(lineCount, MaxPaylines); ++line) {
        lineSymbol[line] = 0;
        lineRunLength[line] = 0;
    }
    // The walk's total keeps growing in its own entry.
    for (int32_t entry = 0; entry <= std::min(lineCount + 3, LineWinSlots - 1); ++entry)
        if (entry != inGameBonusLineIndex) lineWins[entry] = 0;
}

void RuzavodIrodazuvuzSlotGameClass::EvaluateWalkStep() {
    // Clearing comes before EvaluateWins so only the current cell's lines count; lastWin takes
    // whatever pendingWalkWin holds afterwards.
    ClearStepWins();
    EvaluateWins();
    lastWin = pendingWalkWin;
    RestartAnimations();
    spinState = StepWins;
    PlayWinSound();
    // With shownLine at -1, the first advance in UpdateStepWins starts the cycle from entry 0.
    shownLine = -1;
    winAnimStep = 0;
    shownLineChanged = 0;
}

// Four timers run here: the win-box step (up to 4, every 50 ms or more), the shown entry (every
// 1550 ms or more), the count-up sound (175 ms) and the count-up itself (100 ms). The walk moves
// on only when nothing is pending, a cycle is done and 1000 ms have passed since the last count-up
// step or the cycle's end.
void RuzavodIrodazuvuzSlotGameClass::UpdateStepWins(uint32_t now) {
    if (now - leverStepTime > HighlightStepMs) {
        if (winAnimStep <= 3) ++winAnimStep;
        leverStepTime = now;
    }
    if (now - lineCycleTime > ShownWinCycleMs) {
        lineCycleTime = now;
        const int32_t lines = std::min(lineCount, MaxPaylines);
        const bool scatterPays = lineWins[scatterLineIndex] > 0;
        int32_t paying = scatterPays ? 1 : 0;
        for (int32_t line = 0; line < lines; ++line)
            paying += lineSymbol[line] > 0 ? 1 : 0;
        const auto markCycleDone = [&] {
            if (winCycleDone) return;
            winCycleDone = 1;
            winCycleDoneTime = now;
        };
        if (paying == 0) {
            markCycleDone();
        } else if (!winCycleDone || pendingWalkWin > 0) {
            const int32_t before = shownLine;
            const auto onShow = [&](int32_t index) {
                return (index >= 0 && index < lines && lineSymbol[index] > 0) ||
                       (index == scatterLineIndex && scatterPays);
            };
            // Two passes over every entry always find the paying one counted above.
            for (int32_t tries = 0; tries < 2 * (lineCount + 4); ++tries) {
                ++shownLine;
                // Entries run from 0 to lineCount + 3. Passing the end wraps to 0 and counts as
                // one full cycle shown.
                if (shownLine >= lineCount + 4) {
                    shownLine = 0;
                    markCycleDone();
                }
                if (onShow(shownLine)) break;
            }
            if (shownLine != before) shownLineChanged = 1;
        }
        winAnimStep = 0;
    }
    if (now - countUpTickTime > CountUpTickMs) {
        countUpTickTime = now;
        if (UsesCountUpLoopSound()) {
            // With the loop sound, it is stopped once nothing is pending; otherwise one tick plays
            // per 175 ms while credits remain.
            if (pendingWalkWin <= 0) StopCountUpLoopSound();
        } else if (pendingWalkWin > 0) {
            PlayCountUpTick();
        }
    }
    if (now - lastCountUpStepTime > CountUpStepMs) {
        lastCountUpStepTime = now;
        if (pendingWalkWin > 0) {
            const int32_t step = std::min(WalkCountUpStep(pendingWalkWin), pendingWalkWin);
            lineWins[inGameBonusLineIndex] += step;
            pendingWalkWin -= step;
            // The after-wins wait is counted from the last count-up step.
            winCycleDoneTime = now;
        } else if (winCycleDone && now - winCycleDoneTime > AfterWinsShownMs) {
            // Step 14, the last index of WalkOrder, ends the walk instead of moving on.
            if (walkStep >= WalkLength - 1) {
                EndWalk();
            } else {
                spinState = Moving;
                wildAnimation.Restart();
                // leverStepTime becomes the move's clock for DrawWildMove.
                leverStepTime = now;
            }
        }
    }
}

// Skips the count-up: the rest goes into the total at once, and marking the cycle done starts the
// 1000 ms wait before the walk moves on.
void RuzavodIrodazuvuzSlotGameClass::TakePendingWalkWin() {
    if (pendingWalkWin > 0) {
        lineWins[inGameBonusLineIndex] += pendingWalkWin;
        pendingWalkWin = 0;
    }
    if (!winCycleDone) {
        winCycleDone = 1;
        winCycleDoneTime = timeGetTime();
    }
}

bool RuzavodIrodazuvuzSlotGameClass::HandleBonusGameClick(int32_t, int32_t) {
    // Returns false whether or not a skip happened.
    if (spinState == StepWins) TakePendingWalkWin();
    return false;
}

bool RuzavodIrodazuvuzSlotGameClass::HandleChar(uint8_t character, int x, int y, uint8_t* outA,
                                                uint8_t* outB) {
    // During StepWins, any key skips the count-up and is reported as handled; in other states it
    // goes to the base class.
    if (spinState != StepWins) return FiveReelSlotGameClass::HandleChar(character, x, y, outA, outB);
    TakePendingWalkWin();
    return true;
}

// The walk's total and the step's wins on show, still counting into it. The trigger spin's own win is
// not owed: the walk's total takes its place.
int64_t RuzavodIrodazuvuzSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusRunning || !wildWalkRunning) return 0;
    // The sum is taken in 64 bits, so it cannot overflow int32_t. Example: a total of 1200 with 35
    // pending gives 1235.
    return int64_t{lineWins[inGameBonusLineIndex]} + pendingWalkWin;
}

void RuzavodIrodazuvuzSlotGameClass::EndWalk() {
    walkEndFade = 1;
    walkEndFadeStart = timeGetTime();
    wildWalkRunning = 0;
    spinWin = 0;
    // ClearStepWins spares the walk's total entry, so it can still be read below.
    ClearStepWins();
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    if (bonusAmbience) bonusAmbience->Stop();
    // The window still shows the trigger: the walk ends with a stampede unless one runs.
    inGameBonusTriggered = 0;
    CheckInGameBonusTrigger();
    // The walk's total replaces whatever the trigger spin won.
    spinWin = lineWins[inGameBonusLineIndex];
    lastWin = spinWin;
    inGameBonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void RuzavodIrodazuvuzSlotGameClass::DrawWildMove(uint32_t now) {
    const float progress =
        std::clamp(static_cast<float>(now - leverStepTime) / static_cast<float>(WildMoveMs), 0.0f, 1.0f);
    const Point from = WalkCellPosition(walkStep);
    const Point to = WalkCellPosition(walkStep + 1);
    const int x = static_cast<int>(progress * static_cast<float>(to.x) +
                                   (1.0f - progress) * static_cast<float>(from.x));
    const int y = static_cast<int>(progress * static_cast<float>(to.y) +
                                   (1.0f - progress) * static_cast<float>(from.y));
    wildAnimation.DrawCurrentFrame(x, y);
    if (progress < 1.0f) return;
    // The frame at the target is drawn before the step advances; walkStep never passes 14.
    walkStep = std::min(walkStep + 1, WalkLength - 1);
    spinState = WildAtCell;
    wildAnimation.Restart();
    // A step's sound is never the one the step before played.
    int32_t sound = 0;
    // Three values with one excluded mean the loop ends.
    do {
        sound = static_cast<int32_t>(RandomUInt32() % 3);
    } while (sound == lastWildSound);
    PlayWildSound(sound);
}

void RuzavodIrodazuvuzSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawReelPlateOverlay();
    DrawMeters();
    DrawLogo();
    DrawNamePlate();
    dashboard::Tint(infoFontB, dashboard::Green);
    const std::string total = "TOTAL: " + std::to_string(lineWins[inGameBonusLineIndex]);
    dashboard::DrawInBox(infoFontB, freeSpinTotalBox, total.c_str(), dashboard::CentreVertically);
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    const Point at = WalkCellPosition(walkStep);
    if (spinState == FadeIn) {
        // This uses the same division as the FadeIn check, so the fade reaches 255 just as the
        // state changes.
        const int alpha = static_cast<int>(std::min<uint32_t>((now - leverStepTime) / FadeInStepMs, 255));
        if (ZandorSurface* wild = SymbolPicture(WildId))
            wild->DrawBlended(cellPositions[0].x, cellPositions[0].y, alpha);
    } else if (spinState == WildAtCell) {
        wildAnimation.DrawCurrentFrame(at.x, at.y);
    }
    if (spinState != StepWins) {
        DrawReelFrame();
    } else {
        if (StepWinsShowing()) {
            DrawWinningSymbols();
        } else {
            // When no step win is on show, the Wild is drawn at its first frame on its cell.
            wildAnimation.Restart();
            wildAnimation.DrawFrame(at.x, at.y, 0);
        }
        DrawReelFrame();
        if (StepWinsShowing()) {
            if (shownLine == scatterLineIndex)
                DrawScatterWin();
            else if (shownLine >= 0 && shownLine < lineCount)
                DrawLineWin();
        }
    }
    // The move both draws and advances here, so Moving progresses only while DrawBonusGame is
    // called.
    if (spinState == Moving) DrawWildMove(now);
    DrawLineBetOverlays();
}

void RuzavodIrodazuvuzSlotGameClass::DrawInGameBonusWin() {
    RenewBonusWinBoxes();
    // Boxes show only while winAnimStep is 0 to 4 and that frame exists: on reel 1 rows holding
    // the Wild and on marked rows of reel 5.
    if (winAnimStep >= 0 && winAnimStep < 5 && winBoxFrames[winAnimStep]) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[0][row] == WildId) DrawWinBoxAt(cellPositions[row]);
            if (RowOfReelFiveMarked(row)) DrawWinBoxAt(cellPositions[(ReelCount - 1) * RowCount + row]);
        }
    }
    if (spinState == SpinState::FeaturePending) {
        dashboard::DrawInBox(infoFontA, messageBox, "BONUS GAME ACTIVATED", dashboard::CentreBoth);
    } else if (spinState == SpinState::ShowWins) {
        const std::string paid = "BONUS PAID: " + WithCommas(lineWins[inGameBonusLineIndex]);
        dashboard::DrawInBox(infoFontA, messageBox, paid.c_str(), dashboard::CentreVertically);
        if (!freeSpinsRunning) DrawTotalPaid();
    }
}

// Cross-fades the two symbol backgrounds at one alpha step per 10 ms (2550 ms in all). Example:
// 1000 ms into FeaturePending, the normal background is at 155 and the bonus one at 100.
void RuzavodIrodazuvuzSlotGameClass::DrawReelPlateOverlay() {
    const uint32_t now = timeGetTime();
    const auto fade = [](uint32_t elapsed) {
        return static_cast<int>(std::min<uint32_t>(elapsed / 10, 255));
    };
    const auto draw = [](ZandorSurface* picture, Point at, int alpha) {
        if (!picture) return;
        // At full alpha, the plain Draw is used.
        if (alpha >= 255)
            picture->Draw(at.x, at.y);
        else
            picture->DrawBlended(at.x, at.y, alpha);
    };
    if (inGameBonusTriggered && spinState == SpinState::FeaturePending) {
        const int alpha = fade(now - featureStartTime);
        draw(normalSymbolBackground, NormalBackgroundPosition, 255 - alpha);
        draw(bonusSymbolBackground, BonusBackgroundPosition, alpha);
    } else if (inGameBonusTriggered) {
        draw(bonusSymbolBackground, BonusBackgroundPosition, 255);
    } else if (walkEndFade) {
        const int alpha = fade(now - walkEndFadeStart);
        // Clearing walkEndFade sends later frames to the plain normal background.
        if (alpha >= 255) walkEndFade = 0;
        draw(bonusSymbolBackground, BonusBackgroundPosition, 255 - alpha);
        draw(normalSymbolBackground, NormalBackgroundPosition, alpha);
    } else {
        draw(normalSymbolBackground, NormalBackgroundPosition, 255);
    }
}
