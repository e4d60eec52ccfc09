// The wrecking ball: in the base game it starts three free spins on new reels; on every free spin it
// swings at each condemned cell on view, smashing its symbol into a wild, and the spin is then paid on
// the changed window.
#include <algorithm>
#include <iterator>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/TNT/TNT.h"
#include "platform/Clock.h"

using namespace TNT;

namespace {
// Each timer advances its frame only once strictly more than its step time has passed. The ball
// strikes on ball step 6, and a cell can finish only after the ball step passes 20.
constexpr uint32_t BallStepMs = 100;
constexpr uint32_t SmashStepMs = 67;
constexpr int32_t HitFrame = 6;
constexpr int32_t LastBallStep = 20;
constexpr int32_t LastSmashStep = 20;
// Alpha rises by one every 8 ms, so the cross-fade reaches 255 and ends after 255 × 8 = 2040 ms.
constexpr int32_t EntryAlphaStepMs = 8;
} // namespace

void TNTSlotGameClass::StartInGameBonus() {
    // During free spins, a trigger runs the ball over the condemned cells. In the base game it
    // opens the feature with the entry cross-fade instead.
    if (freeSpinsRunning)
        StartBallPass();
    else
        StartBallEntry();
}

void TNTSlotGameClass::StartBallEntry() {
    spinState = BallEntry;
    entryStartTime = timeGetTime();
    // The base window comes back when the round closes.
    SaveReelsClearingWins();
    shownLineChanged = 1;
    // New reels are drawn before the fade, so DrawEntryCrossFade blends the saved base window out
    // and the new window's condemned pictures in.
    RandomizeReels();
    for (auto& reel : smashedStopMarks)
        std::fill(std::begin(reel), std::end(reel), 0);
    StartFreeSpinMusic();
}

// Called by DrawEntryCrossFade once alpha reaches 255; it starts a round of WreckingBallSpins free
// spins.
void TNTSlotGameClass::FinishBallEntry() {
    condemnedViewActive = 1;
    freeSpinsLeft = WreckingBallSpins;
    StartFreeSpins();
    spinState = SpinState::Idle;
    const uint32_t now = timeGetTime();
    // The lever and reel-scroll times restart here, so anything timed from them counts from the
    // end of the fade.
    leverStepTime = now;
    reelMotion.reelScrollTime = now;
}

void TNTSlotGameClass::StartFreeSpins() {
    // Returns at once when a round is already running, so a second call neither restarts the round
    // nor clears the marks.
    if (freeSpinsRunning) return;
    // The entry saved the base window and cleared its wins before the reels changed.
    BeginFreeSpinRound();
    for (auto& reel : smashedStopMarks)
        std::fill(std::begin(reel), std::end(reel), 0);
}

void TNTSlotGameClass::StartBallPass() {
    spinState = BallPass;
    ballPassDone = 1;
    // All three grids are cleared before the new condemned cells are marked, so no flag from the
    // last pass carries over.
    for (auto* cells : {&condemnedCells, &wildFadeCells, &smashCells})
        for (auto& reel : *cells)
            std::fill(std::begin(reel), std::end(reel), 0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            condemnedCells[reel][row] = IsCondemnedCell(reel, row) ? 1 : 0;
    ballCellReel = 0;
    ballCellRow = 0;
    // With no condemned cell in view, the pass ends at once and the spin is paid as it stands.
    if (!MoveBallToNextCell()) {
        EndBallPass();
        return;
    }
    smashFrame = 0;
    ballFrame = 0;
    ballFrameTime = timeGetTime();
}

// Scans reel by reel, each from row 0, and picks the first cell still marked. Each finished cell
// is unmarked, so cells are visited in this order; for example, reel 1 row 2 comes before reel 3
// row 0.
bool TNTSlotGameClass::MoveBallToNextCell() {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (condemnedCells[reel][row]) {
                ballCellReel = reel;
                ballCellRow = row;
                return true;
            }
    return false;
}

void TNTSlotGameClass::UpdateBallPass() {
    const uint32_t now = timeGetTime();
    const int32_t reel = ballCellReel;
    const int32_t row = ballCellRow;
    // The smash runs on its own timer; its flag clears after step 20, about 21 × 67 ms after the
    // hit.
    if (smashCells[reel][row] && now - smashFrameTime > SmashStepMs) {
        ++smashFrame;
        smashFrameTime = now;
        if (smashFrame > LastSmashStep) smashCells[reel][row] = 0;
    }
    if (now - ballFrameTime > BallStepMs) {
        ballFrameTime = now;
        // The hit lands on the seventh ball tick, a little over 700 ms after the ball starts on
        // the cell. The old symbol is kept for the smash drawing, the cell becomes Wild, and the
        // strip stop under it is marked.
        if (ballFrame == HitFrame) {
            smashedSymbol = reelWindow[reel][row];
            reelWindow[reel][row] = Wild;
            smashCells[reel][row] = 1;
            smashFrame = 0;
            smashFrameTime = now;
            wildFadeCells[reel][row] = 1;
            wildFadeStart = now;
            PlayOnceIfAudible(ballHitSample, EffectsVolumePercent());
            // reelPositions is read with the row reversed (RowCount - 1 - row), and any position
            // outside the strip is skipped.
            const int32_t position = reelPositions[reel][RowCount - 1 - row];
            if (position >= 0 && position < StripLength) smashedStopMarks[reel][position] = 1;
        }
        ++ballFrame;
        // ballFrame keeps counting while the cell waits for its wild-fade and smash flags to
        // clear. The cell is then unmarked and the ball moves on, or the pass ends when no cell is
        // left.
        if (ballFrame > LastBallStep && !wildFadeCells[reel][row] && !smashCells[reel][row]) {
            condemnedCells[reel][row] = 0;
            ballFrame = 0;
            if (!MoveBallToNextCell()) EndBallPass();
        }
    }
}

void TNTSlotGameClass::EndBallPass() {
    inGameBonusTriggered = 0;
    // The spin is paid once, on the window as the ball left it.
    freeSpinWin = 0;
    ReevaluateSpin();
}

void TNTSlotGameClass::DrawEntryCrossFade() {
    const uint32_t elapsed = timeGetTime() - entryStartTime;
    const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>(elapsed / EntryAlphaStepMs, 255));
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            // cellPositions is laid out reel-major, with RowCount entries per reel.
            const Point cell = cellPositions[reel * RowCount + row];
            // Every cell's saved symbol fades out, but only condemned cells fade in a condemned
            // picture, taken from the new window.
            if (ZandorSurface* old = SymbolPicture(savedReelWindow[reel][row]))
                old->DrawBlended(cell.x, cell.y, 255 - alpha);
            if (IsCondemnedCell(reel, row))
                if (ZandorSurface* condemned = CondemnedPicture(reelWindow[reel][row]))
                    condemned->DrawBlended(cell.x, cell.y, alpha);
        }
    if (alpha >= 255) FinishBallEntry();
}

void TNTSlotGameClass::DrawBallFeature() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    if (spinState == BallEntry) {
        DrawEntryCrossFade();
        return;
    }
    if (spinState != BallPass) return;
    const Point cell = cellPositions[ballCellReel * RowCount + ballCellRow];
    // The smash is drawn first and the ball over it. The ball is placed 88 left of and 292 above
    // the cell's point.
    if (ZandorSurface* frame = CurrentSmashFrame()) frame->Draw(cell.x - 67, cell.y - 65);
    if (ballFrame >= 0 && ballFrame < BallFrameCount)
        if (ZandorSurface* frame = ballFrames[ballFrame]) frame->Draw(cell.x - 88, cell.y - 292);
}

ZandorSurface* TNTSlotGameClass::CurrentSmashFrame() const {
    // Only symbols BoardedWindow to ScaredTnT have smash art, and that range has to map onto
    // SmashFiles entries 0 to 7 through smashedSymbol - 1.
    if (!smashCells[ballCellReel][ballCellRow] || smashedSymbol < BoardedWindow || smashedSymbol > ScaredTnT)
        return nullptr;
    // The smash runs on after its last picture until the ball moves on.
    if (smashFrame < 0 || smashFrame >= SmashFiles[smashedSymbol - 1].frames) return nullptr;
    return smashFrames[smashedSymbol - 1][smashFrame];
}
