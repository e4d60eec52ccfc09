// The Hyper Spin: reels 1 and 5 turn into the frame of three extra reels, twenty spins of them, each
// wild raising the multiplier of the total bet.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "casino/ChallengeTracker.h"
#include "casino/GameManager.h"
#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/RevovUredud/RevovUredud.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RevovUredud;
using namespace dashboard;

namespace {

// A converting mover steps one frame each time more than 67 ms pass, running frames 0 to 14 before
// it is done.
constexpr uint32_t ConvertFrameMs = 67;
// The wait in HyperPause before the next lever pull, or before the end.
constexpr uint32_t PauseMs = 750;
// How long each counted wild stays current before the next is picked.
constexpr uint32_t WildCountMs = 750;
// Targets are fed to the reels only once they have scrolled this long.
constexpr uint32_t FeedAfterMs = 250;
constexpr uint32_t ScrollTickMs = 20;
constexpr uint32_t WinBoxStepMs = 50;
// The hyper reels start to scroll when the lever animation reaches this frame.
constexpr int32_t LeverFramesToSpin = 4;
constexpr int32_t BounceSteps = 4;
constexpr int32_t LastConvertFrame = 14;
// The end's fade: (now - state clock) / 10 reaches 255.
constexpr uint32_t EndFadeMs = 2550;
// The size of a symbol picture, which bounds the partial draws of the scrolling reels.
constexpr int32_t SymbolWidth = 116;
constexpr int32_t SymbolHeight = 104;
// Where the multiplier of a counted wild is written, from its cell.
constexpr int32_t ValueShiftX = 58;
constexpr int32_t ValueShiftY = 88;
// Win box steps stop at this frame, which counted wilds then keep.
constexpr int32_t LastWinBoxFrame = 4;

// Unsigned subtraction keeps the test right across a wrap of the millisecond clock; exactly ms is
// not yet more.
bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

} // namespace

// The Hyper Spin scrolls its own copy of the table's strips.
void RevovUredudSlotGameClass::InitHyperSpinStrips() {
    for (int32_t reel = 0; reel < HyperReels; ++reel)
        std::copy(std::begin(HyperStrips[reel]), std::end(HyperStrips[reel]), hyperStrips[reel]);
}

int32_t RevovUredudSlotGameClass::FirstRowShowing(int32_t reel, int32_t symbol) const {
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[reel][row] == symbol) return row;
    return -1;
}

ZandorSurface* RevovUredudSlotGameClass::ConvertFrame(int32_t frame) const {
    // Any frame number, even out of range, maps to a picture slot; the picture itself can still be
    // null.
    return convertFrames[std::clamp(frame, 0, ConvertFrames - 1)].get();
}

// ----- Trigger and pending -----

void RevovUredudSlotGameClass::CheckInGameBonusTrigger() {
    // A Hyperspin must show on both the first and the last reel.
    if (!ReelShows(0, Hyperspin) || !ReelShows(ReelCount - 1, Hyperspin)) return;
    inGameBonusTriggered = 1;
    featureKind = HyperSpinKind;
    // The multiplier starts from 1 at the trigger, so the total on show begins at one total bet.
    hyperMultiplier = 1;
    for (int32_t reel : {0, ReelCount - 1})
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Hyperspin) winCells[reel][row] = 1;
}

void RevovUredudSlotGameClass::DrawInGameBonusTrigger() {
    if (featureKind != HyperSpinKind) return;
    FrameAnimation& animation = symbolAnimations[Hyperspin - 1];
    animation.UpdateHoldLast(0);
    if (animation.GetFrameCount() == 0) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Hyperspin) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation.DrawCurrentFrame(cell.x + CellAnimationShiftX, cell.y + CellAnimationShiftY);
            }
}

void RevovUredudSlotGameClass::DrawInGameBonusWin() {
    RenewBonusWinBoxes();
    const bool boxReady = winAnimStep >= 0 && winAnimStep < 5 && winBoxFrames[winAnimStep];
    if (inGameBonusTriggered && featureKind == HyperSpinKind) {
        if (spinState != SpinState::FeaturePending) return;
        DrawInBox(infoFontA.get(), messageBox, "HYPER BONUS ACTIVATED", CentreBoth);
        if (!boxReady) return;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (winCells[reel][row] && reelWindow[reel][row] == Hyperspin)
                    DrawWinBoxAt(cellPositions[reel * RowCount + row]);
        return;
    }
    // The spins that wilds added during free spins.
    if (boxReady)
        for (int32_t cell = 0; cell < CellCount; ++cell)
            if (addedSpinMarks[cell]) DrawWinBoxAt(cellPositions[cell]);
    if (spinState == SpinState::ShowWins && freeSpinsRunning) {
        char number[32];
        FormatWithCommas(number, lineWins[inGameBonusLineIndex]);
        const std::string text = std::string("ADDITIONAL SPINS: ") + number;
        DrawInBox(infoFontA.get(), messageBox, text.c_str(), CentreVertically);
    }
}

// ----- Start -----

void RevovUredudSlotGameClass::StartInGameBonus() {
    if (featureKind != HyperSpinKind) return;
    const uint32_t now = timeGetTime();
    spinState = HyperConverting;
    hyperSpinsLeft = HyperSpins;
    hyperMultiplier = 1;
    for (auto& positions : hyperPositions) {
        // a runs from 0 to 60, so a reel's four consecutive indices reach at most 63, the top of
        // the 0 to 63 range that targets are drawn from.
        const int32_t a = static_cast<int32_t>(RandomUInt32() % 61);
        positions[0] = a + 3;
        positions[1] = a + 2;
        positions[2] = a + 1;
        positions[3] = a;
    }
    for (int32_t& target : hyperTargets)
        target = static_cast<int32_t>(RandomUInt32() & 63);
    for (int32_t reel = 0; reel < HyperReels; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            hyperGrid[reel * RowCount + row] = reelWindow[reel + 1][row];
    // The main reels are saved here and restored by EndHyperSpin.
    SaveReels();
    std::fill(std::begin(hyperValues), std::end(hyperValues), 0);
    std::fill(std::begin(hyperPending), std::end(hyperPending), 0);
    std::fill(std::begin(hyperShown), std::end(hyperShown), 0);
    currentHyperReel = currentHyperRow = 0;

    // Each trigger converts in place while two movers slide from it to the reel's other cells, the
    // farther one taking twice as long.
    static constexpr int32_t OtherRows[RowCount][2] = {{1, 2}, {0, 2}, {1, 0}};
    static constexpr int32_t Durations[RowCount][2] = {{500, 1000}, {500, 500}, {500, 1000}};
    // Side 0 is the first reel and side 1 the last; movers 0-1 and 2-3 slide, while 4 and 5 stay
    // on the triggers.
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t reel = side == 0 ? 0 : ReelCount - 1;
        // If no Hyperspin shows, row 0 is used rather than indexing with -1.
        const int32_t triggerRow = std::max(FirstRowShowing(reel, Hyperspin), 0);
        const Point from = cellPositions[reel * RowCount + triggerRow];
        Mover& still = movers[4 + side];
        still = Mover{};
        still.x = still.fromX = still.toX = static_cast<float>(from.x);
        still.y = still.fromY = still.toY = static_cast<float>(from.y);
        // A mover that stays put converts at once; a sliding one starts converting only when it
        // arrives.
        still.converting = 1;
        still.frameTime = now;
        still.startTime = now;
        for (int32_t k = 0; k < 2; ++k) {
            Mover& mover = movers[side * 2 + k];
            // A trigger in row 0 sends its movers to row 1 in 500 ms and row 2 in 1000 ms; a
            // trigger in row 1 sends both in 500 ms.
            const Point to = cellPositions[reel * RowCount + OtherRows[triggerRow][k]];
            mover = Mover{};
            mover.x = mover.fromX = mover.toX = static_cast<float>(from.x);
            mover.y = mover.fromY = static_cast<float>(from.y);
            mover.toY = static_cast<float>(to.y);
            mover.duration = Durations[triggerRow][k];
            mover.startTime = mover.frameTime = now;
        }
    }
    // leverStepTime serves as the state clock; the conversion drawing fades the outer reels from
    // it.
    leverStepTime = now;
}

// ----- Update -----

void RevovUredudSlotGameClass::UpdateBonusGame() {
    if (!inGameBonusTriggered || featureKind != HyperSpinKind) return;
    if (hyperMusic) hyperMusic->Update();
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case HyperConverting:
        UpdateConversion(now);
        break;
    case HyperPause:
        UpdateHyperPause(now);
        break;
    case HyperLever:
        UpdateHyperLever(now);
        break;
    case HyperSpinning:
        UpdateHyperReels(now);
        break;
    case HyperCounting:
        UpdateHyperCount(now);
        break;
    case HyperEnding:
        // (now - clock) / 10 reaches 255 after 2550 ms, the moment the ending's fade in
        // DrawBonusGame reaches 0.
        if ((now - leverStepTime) / 10 >= 255) EndHyperSpin();
        break;
    default:
        break;
    }
}

void RevovUredudSlotGameClass::UpdateConversion(uint32_t now) {
    // Mover 4 and the two of reel 1 each sound a transition as their conversion starts.
    static constexpr int32_t TransitionOfMover[MoverCount] = {1, 2, -1, -1, 0, -1};
    // Only movers already done before this pass are counted, so the state changes on the frame
    // after the last one finishes.
    int32_t done = 0;
    for (int32_t i = 0; i < MoverCount; ++i) {
        Mover& mover = movers[i];
        if (mover.done) {
            ++done;
        } else if (mover.converting) {
            if (!MoreThan(now, mover.frameTime, ConvertFrameMs)) continue;
            // On a mover's first conversion step, movers 0 and 1 play transition samples 1 and 2
            // and mover 4 plays sample 0; the others play none.
            if (mover.frame == 0 && TransitionOfMover[i] >= 0)
                PlayOnceIfAudible(transitionSamples[TransitionOfMover[i]].get(), EffectsVolumePercent());
            ++mover.frame;
            if (mover.frame > LastConvertFrame) {
                mover.frame = LastConvertFrame;
                mover.done = 1;
                mover.converting = 0;
            }
            mover.frameTime = now;
        } else if (static_cast<int32_t>(mover.x) == static_cast<int32_t>(mover.toX) &&
                   static_cast<int32_t>(mover.y) == static_cast<int32_t>(mover.toY)) {
            mover.converting = 1;
            mover.frame = 0;
            mover.frameTime = now;
        } else {
            // A negative duration is treated as 0.
            const uint32_t duration = static_cast<uint32_t>(std::max(mover.duration, 0));
            mover.x = InterpolateClamped(mover.fromX, mover.toX, now - mover.startTime, duration);
            mover.y = InterpolateClamped(mover.fromY, mover.toY, now - mover.startTime, duration);
        }
    }
    if (done < MoverCount) return;
    // The first grid, copied from the trigger spin, is never counted.
    spinState = HyperPause;
    if (hyperMusic) hyperMusic->Play(MusicVolumePercent());
    leverStepTime = now;
}

void RevovUredudSlotGameClass::UpdateHyperPause(uint32_t now) {
    if (!MoreThan(now, leverStepTime, PauseMs)) return;
    // After the twentieth spin has been counted, the next pause leads to the ending instead of a
    // lever pull.
    if (hyperSpinsLeft <= 0) {
        spinState = HyperEnding;
        leverStepTime = now;
        return;
    }
    spinState = HyperLever;
    // The last spin's values and flags are cleared before the lever, so its numbers vanish as the
    // new spin starts.
    std::fill(std::begin(hyperValues), std::end(hyperValues), 0);
    std::fill(std::begin(hyperPending), std::end(hyperPending), 0);
    std::fill(std::begin(hyperShown), std::end(hyperShown), 0);
    for (int32_t& target : hyperTargets)
        target = static_cast<int32_t>(RandomUInt32() & 63);
    PlayLeverSound();
    // The spin is counted off at the lever pull, so the counter on show drops as the spin begins.
    --hyperSpinsLeft;
    linesOverlayShown = 0;
    leverFrame = 0;
    leverStepTime = now;
}

void RevovUredudSlotGameClass::UpdateHyperLever(uint32_t now) {
    AnimateLeverPull();
    if (leverFrame != LeverFramesToSpin) return;
    spinState = HyperSpinning;
    // The main reels do not move: the stops go unused, but a forced request is used up here.
    ChooseReelStops();
    // Every hyper reel stays armed until its target is fed. Starting one step in means the first
    // feed waits for the next symbol boundary, because feeding needs scrollOffset 0.
    std::fill(std::begin(reelMotion.stopNotArmed), std::end(reelMotion.stopNotArmed), 1);
    reelMotion.reelBouncing = 0;
    reelMotion.bouncePhase = 0;
    reelMotion.bounceOffset = 0;
    reelMotion.scrollOffset = ReelMotion::ScrollStep;
    reelStartTime = reelMotion.reelScrollTime = now;
}

void RevovUredudSlotGameClass::UpdateHyperReels(uint32_t now) {
    ReelMotion& motion = reelMotion;
    if (motion.reelBouncing) {
        // BounceStoppingReel runs until bouncePhase reaches 4; only then is the grid read.
        if (motion.bouncePhase < BounceSteps) {
            BounceStoppingReel();
            return;
        }
        motion.reelBouncing = 0;
        motion.bouncePhase = 0;
        motion.bounceOffset = 0;
        // Positions run bottom-up and the grid runs top-down, so grid row 0 reads slot 2, the top
        // one.
        for (int32_t reel = 0; reel < HyperReels; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                hyperGrid[reel * RowCount + row] =
                    hyperStrips[reel][hyperPositions[reel][RowCount - 1 - row]];
        spinState = HyperCounting;
        shownLineChanged = 0;
        // Every wild becomes pending; other cells keep the flags cleared in UpdateHyperPause.
        for (int32_t cell = 0; cell < HyperCells; ++cell) {
            hyperValues[cell] = 0;
            if (hyperGrid[cell] == Sucker) {
                hyperPending[cell] = 1;
                hyperShown[cell] = 0;
            }
        }
        NextHyperWild();
        return;
    }

    if (MoreThan(now, reelStartTime, FeedAfterMs))
        for (int32_t reel = 0; reel < HyperReels; ++reel) {
            const auto& p = hyperPositions[reel];
            if (!motion.stopNotArmed[reel] || motion.scrollOffset != 0) continue;
            // A target already among the four visible positions is not fed, and the reel stays
            // armed to try again at a later boundary.
            if (std::find(std::begin(p), std::end(p), hyperTargets[reel]) != std::end(p)) continue;
            hyperPositions[reel][3] = hyperTargets[reel];
            motion.stopNotArmed[reel] = 0;
        }
    if (now - motion.reelScrollTime < ScrollTickMs) return;
    motion.scrollOffset += ReelMotion::ScrollStep;
    motion.reelScrollTime = now;
    // Each full symbol height scrolled moves every reel's positions on by one.
    if (motion.scrollOffset < ReelMotion::SymbolHeight) return;
    // The three reels move together; the last one alone decides the stop.
    for (auto& positions : hyperPositions)
        ReelMotion::StepPositions(positions, ReelMotion::Down);
    motion.scrollOffset = 0;
    const int32_t last = HyperReels - 1;
    // The stop comes when the last reel's fed target reaches the bottom slot, whatever the other
    // two show then.
    if (hyperPositions[last][0] == hyperTargets[last] && !motion.stopNotArmed[last]) {
        motion.reelBouncing = 1;
        motion.bounceTickTime = now;
        motion.bouncePhase = 0;
        SelectReelStopSound();
        PlayReelStopSound();
        if (jingleSample) jingleSample->Stop();
    }
}

// The next pending wild in reel-by-reel order raises the multiplier by one and keeps that new
// value, so two wilds make it 2 and then 3. When none is left, the state returns to the pause.
void RevovUredudSlotGameClass::NextHyperWild() {
    const uint32_t now = timeGetTime();
    for (int32_t cell = 0; cell < HyperCells; ++cell) {
        if (!hyperPending[cell] || hyperShown[cell]) continue;
        hyperPending[cell] = 0;
        ++hyperMultiplier;
        currentHyperReel = cell / RowCount;
        currentHyperRow = cell % RowCount;
        PlayOnceIfAudible(addMultiplierSamples[RandomUInt32() % 5].get(), EffectsVolumePercent());
        hyperValues[cell] = hyperMultiplier;
        // Restarting the win box steps and the state clock restarts the box animation, the value's
        // fade-in and the 750 ms count.
        winAnimStep = 0;
        winAnimStepTime = now;
        leverStepTime = now;
        return;
    }
    spinState = HyperPause;
    leverStepTime = now;
}

void RevovUredudSlotGameClass::UpdateHyperCount(uint32_t now) {
    // The box steps once every 50 ms up to frame 4, then holds.
    if (MoreThan(now, winAnimStepTime, WinBoxStepMs)) {
        winAnimStep = std::min(winAnimStep + 1, LastWinBoxFrame);
        winAnimStepTime = now;
    }
    if (now - leverStepTime < WildCountMs) return;
    // The current wild is marked shown, keeping its value and final box, before the next one is
    // picked.
    hyperShown[currentHyperReel * RowCount + currentHyperRow] = 1;
    NextHyperWild();
}

// The Hyper Spin keeps the trigger spin's win as shown and adds its total on top: the spin's win counts
// from the trigger, the total on show (the multiplier so far times the bet) from the conversion on.
int64_t RevovUredudSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered || featureKind != HyperSpinKind || spinState == SpinState::HandPay) return 0;
    int64_t owed = SpinWinOnShow(*this);
    // The range covers conversion through ending. EndHyperSpin moves the total into spinWin and
    // clears inGameBonusTriggered, after which this returns 0.
    if (inGameBonusRunning && spinState >= HyperConverting && spinState <= HyperCounting)
        owed += int64_t{hyperMultiplier} * totalBet;
    return owed;
}

void RevovUredudSlotGameClass::EndHyperSpin() {
    inGameBonusTriggered = 0;
    // For example, four wilds over the round leave the multiplier at 5, so a total bet of 100 pays
    // 500.
    const int32_t award = hyperMultiplier * totalBet;
    lineWins[bonusLineIndex] = award;
    spinWin += award;
    lastWin += award;
    RecordBonusStatistics();
    if (TheGameManager) TheGameManager->ReportChallengeEvent(ChallengeEventKind::BonusRoundEnded, 1);
    // Brings back the main reels saved in StartInGameBonus.
    RestoreSavedReels();
    if (hyperMusic) hyperMusic->Stop();
    RestartAnimations();
    EndSpin();
}

// ----- Drawing -----

void RevovUredudSlotGameClass::DrawConvertFrames(int32_t alpha) {
    for (int32_t row = 0; row < RowCount; ++row) {
        // Each row takes the frame of mover 0, 1 or 2. After conversion every mover holds frame
        // 14, so each outer cell shows the last conversion frame.
        ZandorSurface* frame = ConvertFrame(movers[row].frame);
        if (!frame) continue;
        for (int32_t reel : {0, ReelCount - 1}) {
            const Point cell = cellPositions[reel * RowCount + row];
            // Full alpha draws plainly, and zero alpha draws nothing.
            if (alpha >= 255)
                frame->Draw(cell.x + CellAnimationShiftX, cell.y + CellAnimationShiftY);
            else if (alpha > 0)
                frame->DrawBlended(cell.x + CellAnimationShiftX, cell.y + CellAnimationShiftY, alpha);
        }
    }
}

void RevovUredudSlotGameClass::DrawHyperGridValues(uint32_t now) {
    char text[kFormatBufferSize + 1];
    for (int32_t cell = 0; cell < HyperCells; ++cell) {
        // Hyper cell c lies over main cell RowCount + c, on reels 2 to 4.
        const Point at = cellPositions[RowCount + cell];
        const bool current =
            spinState == HyperCounting && cell == currentHyperReel * RowCount + currentHyperRow;
        if (current) {
            std::strcat(FormatNumber(text, hyperValues[cell], false), ";");
            if (multiplierFont)
                multiplierFont->DrawText(
                    at.x + ValueShiftX, at.y + ValueShiftY, text, CentreBoth,
                    static_cast<int>(std::min<uint32_t>((now - leverStepTime) / 2, 255)));
            if (winAnimStep >= 0 && winAnimStep < 5 && winBoxFrames[winAnimStep]) DrawWinBoxAt(at);
        } else if (hyperShown[cell]) {
            std::strcat(FormatNumber(text, hyperValues[cell], false), ";");
            if (multiplierFont)
                multiplierFont->DrawText(at.x + ValueShiftX, at.y + ValueShiftY, text, CentreBoth);
            // Values already counted keep the final win box frame.
            if (winBoxFrames[LastWinBoxFrame])
                winBoxFrames[LastWinBoxFrame]->Draw(at.x - 3, at.y - winBoxShiftY);
        }
    }
}

void RevovUredudSlotGameClass::DrawBonusGame() {
    if (!inGameBonusTriggered || featureKind != HyperSpinKind) return;
    const uint32_t now = timeGetTime();
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawReelPlateOverlay();
    DrawLogo();
    if (metersOverlayPicture) metersOverlayPicture->Draw(MetersOverlayX, MetersOverlayY);
    DrawMeters();

    // The counters show the spins left and the total so far, the multiplier times the total bet.
    DrawSpinCounters(infoFontB.get(), messageBox, freeSpinTotalBox, true, hyperSpinsLeft,
                     hyperMultiplier * totalBet);

    if (spinState == HyperConverting) {
        // The outer reels' other symbols fade out over 255 ms, while their Hyperspin cells are
        // left to the movers' frames.
        const int32_t fade = 255 - static_cast<int32_t>(std::min<uint32_t>(now - leverStepTime, 255));
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                ZandorSurface* picture = SymbolPicture(reelWindow[reel][row]);
                const Point cell = cellPositions[reel * RowCount + row];
                if (!picture) continue;
                if (reel > 0 && reel < ReelCount - 1)
                    picture->Draw(cell.x, cell.y);
                else if (reelWindow[reel][row] != Hyperspin && fade > 0)
                    picture->DrawBlended(cell.x, cell.y, fade);
            }
        // All six movers are drawn at their current positions and frames.
        for (const Mover& mover : movers)
            if (ZandorSurface* frame = ConvertFrame(mover.frame))
                frame->Draw(static_cast<int>(mover.x) + CellAnimationShiftX,
                            static_cast<int>(mover.y) + CellAnimationShiftY);
    } else if (spinState == HyperEnding) {
        // Everything fades from 255 to 0 over 2550 ms, on the same clock that ends this state.
        const int32_t alpha = 255 - static_cast<int32_t>(std::min<uint32_t>((now - leverStepTime) / 10, 255));
        DrawConvertFrames(alpha);
        char value[24];
        for (int32_t cell = 0; cell < HyperCells; ++cell) {
            const Point at = cellPositions[RowCount + cell];
            if (ZandorSurface* picture = SymbolPicture(hyperGrid[cell]); picture && alpha > 0)
                picture->DrawBlended(at.x, at.y, alpha);
            if (!hyperShown[cell] || alpha <= 0) continue;
            std::snprintf(value, sizeof value, "%d;", hyperValues[cell]);
            if (multiplierFont)
                multiplierFont->DrawText(at.x + ValueShiftX, at.y + ValueShiftY, value, CentreBoth, alpha);
            if (winBoxFrames[LastWinBoxFrame])
                winBoxFrames[LastWinBoxFrame]->DrawBlended(at.x - 3, at.y - winBoxShiftY, alpha);
        }
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            FiveReelSlotGameClass::DrawReelFaded(reel, static_cast<int32_t>(now - leverStepTime));
    } else if (spinState >= HyperPause && spinState <= HyperCounting) {
        DrawConvertFrames(255);
        // During the lever pull and the spin the strips scroll; otherwise the settled grid is
        // drawn with its values.
        if (spinState == HyperLever || spinState == HyperSpinning) {
            DrawHyperReels();
        } else {
            for (int32_t cell = 0; cell < HyperCells; ++cell)
                if (ZandorSurface* picture = SymbolPicture(hyperGrid[cell]))
                    picture->Draw(cellPositions[RowCount + cell].x, cellPositions[RowCount + cell].y);
            DrawHyperGridValues(now);
        }
    }
    DrawReelFrame();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture.get(), soundButtonArea);
}

void RevovUredudSlotGameClass::DrawHyperReels() {
    // Positions outside the strip give no picture.
    auto pictureAt = [this](int32_t reel, int32_t slot) {
        const int32_t position = hyperPositions[reel][slot];
        return position >= 0 && position < StripLength ? SymbolPicture(hyperStrips[reel][position]) : nullptr;
    };
    auto drawPart = [](ZandorSurface* picture, int32_t x, int32_t y, int32_t top, int32_t bottom) {
        if (!picture || bottom <= top) return;
        const Rect source{0, top, SymbolWidth, bottom};
        picture->DrawPart(x, y, &source);
    };
    auto draw = [](ZandorSurface* picture, int32_t x, int32_t y) {
        if (picture) picture->Draw(x, y);
    };
    // During the lever pull the reels rise 5 × (leverFrame + 1) pixels, so frame 3 lifts them 20;
    // during the bounce the lift is -bounceOffset.
    const bool lifted = spinState == HyperLever || (spinState == HyperSpinning && reelMotion.reelBouncing);
    for (int32_t reel = 0; reel < HyperReels; ++reel) {
        const Point row0 = cellPositions[(reel + 1) * RowCount];
        const Point row1 = cellPositions[(reel + 1) * RowCount + 1];
        const Point row2 = cellPositions[(reel + 1) * RowCount + 2];
        if (lifted) {
            // The bounce only ever lifts the reels back to rest, so the lift is never below 0.
            const int32_t u =
                std::max(spinState == HyperLever ? 5 * (leverFrame + 1) : -reelMotion.bounceOffset, 0);
            // Lifted by u, the top slot loses its top u rows, and the entering slot's top u rows
            // show below row 2.
            drawPart(pictureAt(reel, 2), row0.x, row0.y, u, SymbolHeight);
            draw(pictureAt(reel, 1), row1.x, row1.y - u);
            draw(pictureAt(reel, 0), row2.x, row2.y - u);
            drawPart(pictureAt(reel, 3), row2.x, row2.y - u + SymbolHeight, 0, u);
        } else {
            // Scrolled by s (40, say), the entering slot's bottom 40 rows show at the top, the
            // others move down 40, and the bottom slot's lowest 40 rows are cut.
            const int32_t s = reelMotion.scrollOffset;
            drawPart(pictureAt(reel, 3), row0.x, row0.y, SymbolHeight - s, SymbolHeight);
            draw(pictureAt(reel, 2), row0.x, row0.y + s);
            draw(pictureAt(reel, 1), row1.x, row1.y + s);
            drawPart(pictureAt(reel, 0), row2.x, row2.y + s, 0, SymbolHeight - s);
        }
    }
}
