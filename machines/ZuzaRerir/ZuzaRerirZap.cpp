// Free spins: the coils, the lightning and the zap, in which balls fly from the logos in view and from
// the screen's edges into reel cells and turn them wild before the spin is evaluated again.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/ZuzaRerir/ZuzaRerir.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace ZuzaRerir;

namespace {

// Matches the edge-launch offsets below: a ball starting at -116 or -104 sits exactly one cell's
// width or height off the screen's left or top.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
// Frames advance only when strictly more than this has passed, so a flying ball steps at most
// about 15 frames a second.
constexpr uint32_t BallFrameMs = 67;
constexpr uint32_t TurnFrameMs = 50;
constexpr uint32_t ShakeMs = 33;
constexpr uint32_t ElectrodeStepMs = 33;
constexpr uint32_t ElectrodeLoopMs = 50;

// RandomUInt32() % 9 gives 0 to 8, plus 7 gives 7 to 15, so the gap before the next flash is 7000
// to 15000 ms.
uint32_t NextFlashInterval() {
    return (RandomUInt32() % 9 + 7) * 1000;
}

} // namespace

// ----- Starting and running the zap -----

void ZuzaRerirSlotGameClass::ResetZapBalls() {
    // Each pool slot goes back to its default and both timers are stamped with now, so later
    // elapsed-time checks start from zero rather than from a stale time.
    const uint32_t now = timeGetTime();
    for (ZapBall& ball : zapBalls) {
        ball = ZapBall{};
        ball.frameTime = ball.moveStart = now;
    }
}

// The counters are zeroed before any launch because UpdateZap compares them to decide when the zap
// is done.
void ZuzaRerirSlotGameClass::StartZap() {
    ballToWildSoundIndex = 0;
    zapBallsTurned = 0;
    zapBallsLaunched = 0;
    ResetZapBalls();
    bool logoInView = false;
    for (const auto& reel : reelWindow)
        logoInView = logoInView || std::count(std::begin(reel), std::end(reel), bonusSymbol) > 0;
    // With a logo in view the start movie plays first and UpdateZap launches once it stops; with
    // none, balls launch at once from the edges only.
    if (logoInView) {
        spinState = ZapStart;
        PlayOnceIfAudible(wildToBallSample, EffectsVolumePercent());
        if (wildZapStartMovie) wildZapStartMovie->Play();
        return;
    }
    spinState = ZapFlying;
    LaunchZapBalls();
    PlayOnceIfAudible(ballMoveSamples[0], EffectsVolumePercent());
}

void ZuzaRerirSlotGameClass::UpdateZap() {
    switch (spinState) {
    case ZapStart:
        if (wildZapStartMovie && wildZapStartMovie->IsPlaying()) {
            wildZapStartMovie->RenderFrame();
            break;
        }
        spinState = ZapFlying;
        LaunchZapBalls();
        PlayOnceIfAudible(ballMoveSamples[0], EffectsVolumePercent());
        break;
    case ZapFlying:
        // Every ball launched has turned its cell; fewer cells than balls collected launch fewer balls.
        if (zapBallsTurned >= zapBallsLaunched) {
            inGameBonusTriggered = 0;
            zapReevaluated = 1;
            ReevaluateAfterZap();
            // After the re-run, logo cells are marked in winCells so they count among the
            // highlighted cells of the new result.
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t row = 0; row < RowCount; ++row)
                    if (reelWindow[reel][row] == bonusSymbol) winCells[reel][row] = 1;
        } else {
            UpdateZapBalls();
        }
        break;
    default:
        break;
    }
}

// Cells are numbered reel-major, cell = reel * RowCount + row. A cell may be aimed at only if it
// lies in range, is not already taken by another ball, and holds none of QuickBonus, Wild,
// FreeSpin or Logo.
bool ZuzaRerirSlotGameClass::MayTurnWild(int32_t cell, const bool (&taken)[CellCount]) const {
    if (cell < 0 || cell >= CellCount || taken[cell]) return false;
    const int32_t symbol = reelWindow[cell / RowCount][cell % RowCount];
    return symbol != QuickBonus && symbol != Wild && symbol != FreeSpin && symbol != Logo;
}

// Balls launch in two passes: one from each logo cell in cell order, capped only by the pool size,
// then balls from the screen edges until the wanted count is reached. Each target is marked taken
// so no two balls share a cell.
void ZuzaRerirSlotGameClass::LaunchZapBalls() {
    bool taken[CellCount] = {};
    const auto anyFree = [&] {
        for (int32_t cell = 0; cell < CellCount; ++cell)
            if (MayTurnWild(cell, taken)) return true;
        return false;
    };
    // A target cell for a ball; false when none is left, so no ball flies without one.
    const auto aim = [&](ZapBall& ball) {
        if (!anyFree()) return false;
        int32_t reel = 0;
        int32_t row = 0;
        // The random retry ends because anyFree was true just above, so at least one cell still
        // passes MayTurnWild.
        do {
            reel = static_cast<int32_t>(RandomUInt32() % ReelCount);
            row = static_cast<int32_t>(RandomUInt32() % RowCount);
        } while (!MayTurnWild(reel * RowCount + row, taken));
        const int32_t cell = reel * RowCount + row;
        taken[cell] = true;
        ball.targetReel = reel;
        ball.targetRow = row;
        ball.targetX = static_cast<float>(cellPositions[cell].x);
        ball.targetY = static_cast<float>(cellPositions[cell].y);
        return true;
    };
    const auto arm = [](ZapBall& ball) {
        ball.active = 1;
        ball.moving = 1;
        ball.arrived = 0;
        ball.turned = 0;
        ball.frame = 0;
    };
    int32_t launched = 0;
    for (int32_t cell = 0; cell < CellCount && launched < ZapBallPool; ++cell) {
        if (reelWindow[cell / RowCount][cell % RowCount] != bonusSymbol) continue;
        ZapBall& ball = zapBalls[launched];
        ball.startX = ball.currentX = static_cast<float>(cellPositions[cell].x);
        ball.startY = ball.currentY = static_cast<float>(cellPositions[cell].y);
        // A ball that finds no target stays unarmed and the pass stops, since no later ball could
        // find one either.
        if (!aim(ball)) break;
        arm(ball);
        ++launched;
    }
    // Wanted counts logo balls plus every cell still free, capped by zapBallCount and the pool.
    // With 2 logo balls, 5 free cells and zapBallCount 4, wanted is min(7, 4, pool) = 4, so 2 edge
    // balls fly; if logo balls already exceed zapBallCount, no edge ball flies and none is
    // recalled.
    int32_t wanted = launched;
    for (int32_t cell = 0; cell < CellCount; ++cell)
        wanted += MayTurnWild(cell, taken) ? 1 : 0;
    wanted = std::min({wanted, zapBallCount, ZapBallPool});
    while (launched < wanted) {
        ZapBall& ball = zapBalls[launched];
        // From one of the four edges, just off the screen.
        const uint32_t edge = RandomUInt32() % 100;
        if (edge < 50) {
            ball.startX = edge < 25 ? -116.0f : 800.0f;
            ball.startY = static_cast<float>(static_cast<int32_t>(RandomUInt32() % 705) - 104);
        } else {
            ball.startX = static_cast<float>(static_cast<int32_t>(RandomUInt32() % 917) - 116);
            ball.startY = edge < 75 ? -104.0f : 600.0f;
        }
        ball.currentX = ball.startX;
        ball.currentY = ball.startY;
        if (!aim(ball)) break;
        arm(ball);
        ++launched;
    }
    // All armed balls get their flight time and a common start stamp here, after every target is
    // set, so they set off together.
    const uint32_t now = timeGetTime();
    for (ZapBall& ball : zapBalls) {
        if (!ball.active) continue;
        ball.duration = FlightDuration(ball.startX, ball.startY, ball.targetX, ball.targetY);
        ball.frameTime = ball.moveStart = now;
    }
    zapBallsLaunched = launched;
}

void ZuzaRerirSlotGameClass::UpdateZapBalls() {
    const uint32_t now = timeGetTime();
    // The turned count is rebuilt on each call, and a ball that finishes turning is counted only
    // on the next call, so UpdateZap re-runs the spin one update after the last cell turns wild.
    zapBallsTurned = 0;
    for (ZapBall& ball : zapBalls) {
        if (!ball.active) continue;
        if (!ball.arrived) {
            if (now - ball.frameTime > BallFrameMs) {
                ball.frame = (ball.frame + 1) % BallFrameCount;
                ball.frameTime = now;
            }
        } else if (ball.turned) {
            ++zapBallsTurned;
        } else if (now - ball.frameTime > TurnFrameMs) {
            // The turn animation stops on its last frame; only then is Wild written into
            // reelWindow, so the re-evaluation sees every wild only after every animation ends.
            if (ball.frame + 1 > TurnWildFrameCount - 1) {
                ball.frame = TurnWildFrameCount - 1;
                ball.turned = 1;
                if (ball.targetReel >= 0 && ball.targetRow >= 0)
                    reelWindow[ball.targetReel][ball.targetRow] = Wild;
            } else {
                ++ball.frame;
            }
            ball.frameTime = now;
        }
        // Arrival is checked before moving, so a ball already on its target is never moved past
        // it.
        if (!ball.moving || ball.arrived) continue;
        if (BallOnTarget(ball)) {
            ball.arrived = 1;
            if (ballToWildSoundIndex >= 0 && ballToWildSoundIndex < ZapSoundCopies)
                PlayOnceIfAudible(ballToWildSamples[ballToWildSoundIndex], EffectsVolumePercent());
            ++ballToWildSoundIndex;
            ball.frame = 0;
            ball.frameTime = now;
        } else {
            MoveBall(ball, now);
        }
    }
}

// Clears the first evaluation's win display, line tables and trigger flags, then evaluates the
// altered window again and ends the spin.
void ZuzaRerirSlotGameClass::ReevaluateAfterZap() {
    const uint32_t now = timeGetTime();
    paidMeter = 0;
    spinWin = 0;
    scatterPaid = 0;
    bonusTriggered = 0;
    inGameBonusTriggered = 0;
    freeSpinsTriggered = 0;
    winAnimStep = 0;
    shownLine = -1;
    shownLineChanged = 0;
    winCycleDone = 0;
    winCycleDoneTime = now;
    // A quick bonus played earlier in this spin keeps its cells.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] != scatterSymbol) winCells[reel][row] = 0;
    const int32_t lines = std::clamp(lineCount, 0, MaxPaylines);
    std::fill(lineSymbol, lineSymbol + lines, 0);
    std::fill(lineRunLength, lineRunLength + lines, 0);
    // Clears line slots 0 to lineCount + 3, bounded by LineWinSlots. The free-spin slot is always
    // kept, and the scatter slot is kept whenever it already holds a win, so the first
    // evaluation's scatter pay survives into the new total.
    for (int32_t index = 0; index <= std::min(lineCount + 3, LineWinSlots - 1); ++index) {
        if (index == freeSpinLineIndex) continue;
        if (index == scatterLineIndex && lineWins[index] > 0) continue;
        lineWins[index] = 0;
    }
    lastWin = 0;
    // The spin's win is made anew: the first evaluation's line pays and the quick-bonus total already
    // in it would otherwise be paid twice.
    freeSpinWin = 0;
    EvaluateWins();
    // The scatter slot is added on top of what EvaluateWins put into freeSpinWin, and lastWin is
    // set from that sum.
    freeSpinWin += lineWins[scatterLineIndex];
    lastWin = freeSpinWin;
    // Whatever EvaluateWins left in this flag is discarded, so the re-run never starts another
    // in-game bonus.
    inGameBonusTriggered = 0;
    EndSpin();
}

// ----- Free-spin start and end, lightning and electrodes -----

void ZuzaRerirSlotGameClass::SetElectrodePositions() {
    electrodePositions[0] = Point{12, 0};
    electrodePositions[1] = Point{689, 0};
}

// State 0 is idle: frame 0 and no animation.
void ZuzaRerirSlotGameClass::ResetElectrodes() {
    const uint32_t now = timeGetTime();
    for (Electrode& electrode : electrodes)
        electrode = Electrode{0, 0, now};
}

// All electrodes enter state 1 (extending). An interval of 100 ms makes the first flash come
// almost at once, and during the extension UpdateElectrodes drives the fast flashes.
void ZuzaRerirSlotGameClass::StartFreeSpinMusic() {
    const uint32_t now = timeGetTime();
    for (Electrode& electrode : electrodes)
        electrode = Electrode{1, 0, now};
    PlayOnceIfAudible(coilsSample, EffectsVolumePercent());
    lightningOn = 0;
    lightningPicture = static_cast<int32_t>(RandomUInt32() % 3);
    lightningTime = lightningStart = now;
    lightningInterval = 100;
    if (freeSpinMusicSample) freeSpinMusicSample->FadeIn(1000, MusicVolumePercent(), kFadeInPlayLooped);
}

void ZuzaRerirSlotGameClass::StopFreeSpinMusic() {
    const uint32_t now = timeGetTime();
    for (Electrode& electrode : electrodes)
        electrode = Electrode{3, ElectrodeFrameCount - 1, now};
    if (electricityLoopSample) electricityLoopSample->Stop();
    PlayOnceIfAudible(coilsSample, EffectsVolumePercent());
    lightningOn = 0;
    lightningPicture = static_cast<int32_t>(RandomUInt32() % 3);
    lightningTime = lightningStart = now;
    lightningInterval = NextFlashInterval();
    // A flash cut short by the round's end would leave the screen shaken.
    SetDrawOffset(0, 0);
    if (freeSpinMusicSample) freeSpinMusicSample->FadeOut(1000, MusicVolumePercent(), kFadeOutStop);
}

void ZuzaRerirSlotGameClass::StartFlash(uint32_t now) {
    lightningOn = 1;
    PlayOnceIfAudible(thunderSamples[RandomUInt32() % ThunderCount], EffectsVolumePercent());
    lightningPicture = static_cast<int32_t>(RandomUInt32() % 3);
    lightningStart = now;
}

// Offsets of 0 to 2 pixels on each axis. While a flash is on, lightningTime holds the last shake
// time; while it is off, it holds when the flash ended.
void ZuzaRerirSlotGameClass::Shake(uint32_t now) {
    const int32_t y = static_cast<int32_t>(RandomUInt32() % 3);
    const int32_t x = static_cast<int32_t>(RandomUInt32() % 3);
    SetDrawOffset(x, y);
    lightningTime = now;
}

void ZuzaRerirSlotGameClass::EndFlash(uint32_t now, uint32_t interval) {
    lightningOn = 0;
    lightningTime = lightningStart = now;
    lightningInterval = interval;
    SetDrawOffset(0, 0);
}

// A flash runs by its age t: from 201 to 500 ms the screen shakes every 33 ms or more, and after
// 700 ms it ends and the next waits 7 to 15 seconds.
void ZuzaRerirSlotGameClass::UpdateLightning() {
    const uint32_t now = timeGetTime();
    if (!lightningOn) {
        if (now - lightningTime > lightningInterval) StartFlash(now);
        return;
    }
    const uint32_t t = now - lightningStart;
    if (t >= 201 && t <= 500 && now - lightningTime > ShakeMs) Shake(now);
    if (t > 700) EndFlash(now, NextFlashInterval());
}

// Both this and UpdateLightning drive the same lightning fields; UpdateSounds calls
// UpdateLightning first.
void ZuzaRerirSlotGameClass::UpdateElectrodes() {
    const uint32_t now = timeGetTime();
    for (Electrode& electrode : electrodes) {
        switch (electrode.state) {
        case 1:
            // While the coils extend the flashes come fast.
            if (!lightningOn) {
                if (now - lightningTime > lightningInterval) StartFlash(now);
            } else {
                if (now - lightningTime > ShakeMs) Shake(now);
                // During the extension each flash lasts about 200 ms, and the gap before the next
                // is (0..4 + 2) * 100, so 200 to 600 ms.
                if (now - lightningStart > 200) EndFlash(now, (RandomUInt32() % 5 + 2) * 100);
            }
            if (now - electrode.frameTime > ElectrodeStepMs) {
                // After frame 59 the coil switches to the loop (state 2) at a random loop frame,
                // starts the electricity loop sound and returns to slow flashes.
                if (++electrode.frame > ElectrodeFrameCount - 1) {
                    electrode.state = 2;
                    electrode.frame = static_cast<int32_t>(RandomUInt32() % ElectrodeFrameCount);
                    PlayLoopedIfAudible(electricityLoopSample, EffectsVolumePercent());
                    lightningInterval = NextFlashInterval();
                    SetDrawOffset(0, 0);
                }
                electrode.frameTime = now;
            }
            break;
        case 2:
            if (now - electrode.frameTime > ElectrodeLoopMs) {
                electrode.frame = (electrode.frame + 1) % ElectrodeFrameCount;
                electrode.frameTime = now;
            }
            break;
        case 3:
            if (now - electrode.frameTime > ElectrodeStepMs) {
                if (--electrode.frame < 0) {
                    electrode.state = 0;
                    electrode.frame = 0;
                }
                electrode.frameTime = now;
            }
            break;
        default:
            break;
        }
    }
}

void ZuzaRerirSlotGameClass::DrawElectrodes() {
    // Electrode 0's state chooses the sequence for both coils; every state but 2 draws extend
    // frames, which is how the retraction plays the extend frames backward.
    const bool looping = electrodes[0].state == 2;
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t frame = std::clamp(electrodes[i].frame, 0, ElectrodeFrameCount - 1);
        ZandorSurface* picture =
            looping ? electrodeLoopFrames[frame].get() : electrodeExtendFrames[frame].get();
        if (picture) picture->Draw(electrodePositions[i].x, electrodePositions[i].y);
    }
}

void ZuzaRerirSlotGameClass::UpdateSounds() {
    UpdateCountUpLoopWithFades();
    if (freeSpinsRunning) UpdateLightning();
    UpdateElectrodes();
    DrawElectrodes();
}

// ----- Drawing -----

void ZuzaRerirSlotGameClass::DrawZapBalls() {
    for (const ZapBall& ball : zapBalls) {
        // Turned balls are no longer drawn, because their cell now shows the Wild.
        if (!ball.active || ball.turned) continue;
        const int32_t x = static_cast<int32_t>(ball.currentX);
        const int32_t y = static_cast<int32_t>(ball.currentY);
        ZandorSurface* picture =
            ball.arrived ? zapTurnsWildFrames[std::clamp(ball.frame, 0, TurnWildFrameCount - 1)].get()
                         : zapBallFrames[std::clamp(ball.frame, 0, BallFrameCount - 1)].get();
        if (picture) picture->Draw(x, y);
    }
}

void ZuzaRerirSlotGameClass::DrawOverlay() {
    FiveReelSlotGameClass::DrawOverlay();
    if (!freeSpinsRunning) return;
    if (inGameBonusKind == ZapKind) DrawZapBalls();
    if (!lightningOn) return;
    const uint32_t t = timeGetTime() - lightningStart;
    // The white flash's fade value falls from 255 to 0 by t = 128 ms (2t reaches 255), while the
    // picture fades at t / 4, so at 700 ms, when the flash ends, it still stands at 255 - 175 =
    // 80.
    DrawPictureFaded(whiteFlash, 0, 0, 255 - static_cast<int32_t>(std::min<uint32_t>(2 * t, 255)));
    DrawPictureFaded(flashPictures[std::clamp(lightningPicture, 0, 2)], 0, 0,
                     255 - static_cast<int32_t>(std::min<uint32_t>(t / 4, 255)));
}

void ZuzaRerirSlotGameClass::DrawZapPart() {
    // The picks of a quick bonus played earlier in this spin show their prizes again.
    for (int32_t pick = 0; pick < 2; ++pick)
        if (pickReel[pick] >= 0 && pickRow[pick] >= 0)
            DrawCellPrize(pickReel[pick] * RowCount + pickRow[pick], 255);
    DrawDashboardMessage();
    // Each logo cell gets the zap background, and while the start movie runs it plays inside every
    // logo cell.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != bonusSymbol) continue;
            const int32_t cell = reel * RowCount + row;
            const Point point = cellPositions[cell];
            if (wildZapBackground) wildZapBackground->Draw(point.x, point.y);
            if (spinState == ZapStart) DrawMovieInCell(wildZapStartMovie, cell);
        }
}
