// The sonar: charges hidden under cells of the spin fall one by one and turn their cells Wild, now and
// then a decoy falls past the reels, and the spin is evaluated again once nothing is left.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/DepthCharge/DepthCharge.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace DepthCharge;

namespace {

// Number of window cells; every per-cell array here is indexed reel * RowCount + row.
constexpr int32_t CellCount = ReelCount * RowCount;
// Fall times in milliseconds. A real charge drops RealChargeDrop pixels onto its cell in
// RealChargeMs, and a decoy crosses from DecoyStartY to DecoyEndY in DecoyMs.
constexpr int32_t RealChargeMs = 1000;
constexpr int32_t DecoyMs = 2300;
// The reveal advances a frame only once more than this gap has passed, so the 30 Wild reveal
// frames take a little over 30 × 67 ms, about two seconds.
constexpr uint32_t RevealFrameMs = 67;
constexpr float DecoyStartY = -150.0f;
constexpr float DecoyEndY = 600.0f;
constexpr int32_t RealChargeDrop = 326;
// Percent chance per drop that a decoy falls, applied only while fewer than decoyLimit decoys have
// fallen.
constexpr int32_t DecoyPercent = 50;

// Symbols that never hide a charge: Scatter, RedCharge, Bonus and Wild.
bool HidesNoCharge(int32_t symbol) {
    return symbol >= 9 && symbol <= 12;
}

} // namespace

// Scans the cell flags for a 1; the flags are only ever 0 or 1, copied from stripHiddenCharge.
bool DepthChargeSlotGameClass::AnyHiddenCharge() const {
    return std::find(std::begin(hiddenCharge), std::end(hiddenCharge), 1) != std::end(hiddenCharge);
}

// Seeds the sonar: marks charges on whole strips, copies the ones under the visible window into
// hiddenCharge, clears the Wild state of every cell, then drops the first charge.
void DepthChargeSlotGameClass::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    if (sonarMusic) sonarMusic->Play(MusicVolumePercent());
    PlayLoopedIfAudible(underwaterLoop, EffectsVolumePercent());

    // An eligible strip position hides a charge when a 6-bit random value falls below the
    // threshold: 30 of 64 (about 47%) with balanceMode set, otherwise 15 of 64 (about 23%).
    const uint32_t threshold = balanceMode != 0 ? 30 : 15;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position) {
            uint8_t& charge = stripHiddenCharge[reel][position];
            charge = 0;
            if (!HidesNoCharge(reelStrips[reel][position]))
                charge = (RandomUInt32() & 63) < threshold ? 1 : 0;
        }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t cell = reel * RowCount + row;
            // Rows run top to bottom; the reel's positions bottom first.
            const int32_t position = reelPositions[reel][RowCount - 1 - row];
            // A reel position outside 0 to StripLength - 1 hides nothing.
            hiddenCharge[cell] =
                position >= 0 && position < StripLength ? stripHiddenCharge[reel][position] : 0;
            wildCell[cell] = 0;
            wildRevealFrame[cell] = 0;
            wildRevealTime[cell] = now;
        }
    // The value -1 means no cell has been chosen; the reveal bounds check and DrawSonarCharge both
    // skip a negative cell.
    sonarReel = -1;
    sonarRow = -1;
    decoysDropped = 0;
    // Between 0 and 5 decoys may fall in this bonus.
    decoyLimit = static_cast<int32_t>(RandomUInt32() % 6);
    // If no window cell hides a charge and no decoy is drawn, this call ends the sonar at once.
    DropNextSonarCharge();
}

// Each call either starts the next fall or ends the sonar. It runs at the start, after a decoy
// lands, and after each Wild reveal finishes.
void DepthChargeSlotGameClass::DropNextSonarCharge() {
    const uint32_t now = timeGetTime();
    // The decoy is decided before the cell draw, so a decoy can still fall after the last charge
    // is gone.
    const bool decoy = decoysDropped < decoyLimit && RandomUInt32() % 100 < DecoyPercent;

    int32_t reel = 0;
    int32_t row = 0;
    // Draws again until it hits a charged cell; once none is left, AnyHiddenCharge stops the loop
    // after a single draw and found is false.
    do {
        reel = static_cast<int32_t>(RandomUInt32() % ReelCount);
        row = static_cast<int32_t>(RandomUInt32() % RowCount);
    } while (!hiddenCharge[reel * RowCount + row] && AnyHiddenCharge());
    const bool found = hiddenCharge[reel * RowCount + row] != 0;
    if (found) {
        // A decoy uses up the charge of the cell it was drawn with.
        hiddenCharge[reel * RowCount + row] = 0;
        sonarReel = reel;
        sonarRow = row;
    }

    if (!decoy && !found) {
        EndSonar();
        return;
    }
    spinState = Sonar;
    PlayOnceIfAudible(splashSamples[RandomUInt32() % 5], EffectsVolumePercent());
    // A 15-pixel sideways swing with a period value of 166 (1000 / 6 in integer arithmetic) feeds
    // the sine in UpdateSonarCharge.
    wobbleAmplitude = 15.0f;
    chargeFalling = 1;
    chargeRevealing = 0;
    chargeStartTime = now;
    chargeWobble = 0;
    wobblePeriod = 1000 / 6;
    if (decoy) {
        ++decoysDropped;
        chargeIsDecoy = 1;
        chargeDuration = DecoyMs;
        // A decoy's x is the top-row cell of a random reel, chosen independently of the cell drawn
        // above.
        chargeX = static_cast<float>(cellPositions[(RandomUInt32() % ReelCount) * RowCount].x);
        chargeStartY = DecoyStartY;
        chargeEndY = DecoyEndY;
    } else {
        chargeIsDecoy = 0;
        chargeDuration = RealChargeMs;
        const Point cell = cellPositions[sonarReel * RowCount + sonarRow];
        chargeX = static_cast<float>(cell.x);
        // A real charge starts 326 pixels above its cell and lands on the cell's own y.
        chargeStartY = static_cast<float>(cell.y - RealChargeDrop);
        chargeEndY = static_cast<float>(cell.y);
    }
    chargeY = chargeStartY;
}

void DepthChargeSlotGameClass::EndSonar() {
    chargeFalling = 0;
    chargeRevealing = 0;
    chargeIsDecoy = 0;
    // Set first: the evaluation that follows must not trigger the sonar again.
    sonarFinished = 1;
    inGameBonusTriggered = 0;
    ReevaluateSpin();
    if (sonarMusic) sonarMusic->Stop();
    if (underwaterLoop) underwaterLoop->Stop();
}

// Runs every frame of the sonar. It moves the falling charge, turns a landed real charge into a
// reveal, and steps the reveal until the cell turns Wild.
void DepthChargeSlotGameClass::UpdateSonarCharge() {
    const uint32_t now = timeGetTime();
    if (chargeFalling) {
        // Landing is judged on whole pixels. Because progress is clamped to 1, chargeY reaches
        // chargeEndY exactly once elapsed passes chargeDuration.
        if (static_cast<int32_t>(chargeY) >= static_cast<int32_t>(chargeEndY)) {
            if (chargeIsDecoy) {
                DropNextSonarCharge();
                return;
            }
            chargeFalling = 0;
            chargeRevealing = 1;
            PlayOnceIfAudible(explosionSamples[RandomUInt32() % 3], EffectsVolumePercent());
            const int32_t cell = sonarReel * RowCount + sonarRow;
            wildRevealFrame[cell] = 0;
            // Resetting the reveal clock to now makes the reveal block below return in this same
            // call, so the first frame advances on a later call.
            wildRevealTime[cell] = now;
        } else {
            // Elapsed time in whole milliseconds, so the fall stays smooth however long the clock ran.
            const uint32_t elapsed = now - chargeStartTime;
            // Example: elapsed 500 gives sin(500 / 166) ≈ sin(3.01) ≈ 0.13; times 15 that is about
            // 1.9, truncated to a 1-pixel wobble.
            const double swing =
                static_cast<double>(wobbleAmplitude) * std::sin(static_cast<double>(elapsed) / wobblePeriod);
            chargeWobble = static_cast<int32_t>(swing);
            // Example: 500 ms into a real fall, progress is 0.5, so chargeY is start + 326 × 0.5,
            // 163 pixels above the cell. The max keeps a zero duration from dividing by zero.
            const double progress = std::min(1.0, static_cast<double>(elapsed) /
                                                      static_cast<double>(std::max(chargeDuration, 1)));
            chargeY = static_cast<float>(chargeStartY + (chargeEndY - chargeStartY) * progress);
        }
    }
    if (chargeRevealing) {
        const int32_t cell = sonarReel * RowCount + sonarRow;
        if (cell < 0 || cell >= CellCount) return;
        if (now - wildRevealTime[cell] <= RevealFrameMs) return;
        ++wildRevealFrame[cell];
        wildRevealTime[cell] = now;
        // Past the last frame (29) the cell is held on that frame and marked Wild, and the next
        // charge is dropped.
        if (wildRevealFrame[cell] > WildRevealFrames - 1) {
            wildRevealFrame[cell] = WildRevealFrames - 1;
            wildCell[cell] = 1;
            DropNextSonarCharge();
        }
    }
}

// ----- Drawing -----

void DepthChargeSlotGameClass::DrawSonarScreen() {
    // Layers back to front: plate and meters, reels, finished Wild cells on their last reveal
    // frame, reel frame and overlays, then the charge in flight. A decoy is drawn later still, by
    // DrawOverlay.
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawReelPlateOverlay();
    DrawMeters();
    DrawLogo();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    for (int32_t cell = 0; cell < CellCount; ++cell)
        if (wildCell[cell]) DrawWildReveal(cell, WildRevealFrames - 1);
    DrawReelFrame();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    DrawSonarCharge();
}

void DepthChargeSlotGameClass::DrawSonarCharge() {
    // Only a real falling charge is drawn here. A decoy is left to DrawOverlay so that it passes
    // in front of the reel frame.
    if (chargeFalling && !chargeIsDecoy) {
        if (ZandorSurface* picture = SymbolPicture(RedCharge))
            picture->Draw(static_cast<int32_t>(chargeX) + chargeWobble, static_cast<int32_t>(chargeY));
    } else if (chargeRevealing && sonarReel >= 0 && sonarRow >= 0) {
        const int32_t cell = sonarReel * RowCount + sonarRow;
        DrawWildReveal(cell, wildRevealFrame[cell]);
    }
}

void DepthChargeSlotGameClass::DrawOverlay() {
    // A decoy falls in front of everything on the screen.
    if (!inGameBonusTriggered || spinState != Sonar || !chargeIsDecoy || !chargeFalling) return;
    if (ZandorSurface* picture = SymbolPicture(RedCharge))
        picture->Draw(static_cast<int32_t>(chargeX) + chargeWobble, static_cast<int32_t>(chargeY));
}
