// The free spins with cavity stops: after every free spin a cavity creature runs over the reels, and
// each cell it finds on one of the round's cavity stops becomes a Wild before the spin is paid.
#include <algorithm>
#include <iterator>

#include "machines/Dentist/Dentist.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace Dentist;

// The table is cleared first so that no stop from an earlier round remains. Every reel then gets
// the same marks: CavityStops, plus DreamWorldCavityStops when balanceMode is not zero.
void DentistSlotGameClass::FillCavityStopTable() {
    for (auto& reel : cavityStopTable)
        std::fill(std::begin(reel), std::end(reel), 0);
    for (auto& reel : cavityStopTable) {
        for (int32_t position : CavityStops)
            reel[position] = 1;
        if (balanceMode != 0)
            for (int32_t position : DreamWorldCavityStops)
                reel[position] = 1;
    }
}

bool DentistSlotGameClass::ShowsCavityStop(int32_t reel, int32_t row) const {
    if (reel < 0 || reel >= ReelCount || row < 0 || row >= RowCount) return false;
    // The reel's positions run bottom, middle, top.
    const int32_t position = reelPositions[reel][RowCount - 1 - row];
    return position >= 0 && position < StripLength && cavityStopTable[reel][position] != 0;
}

void DentistSlotGameClass::ClearCavityCells() {
    std::fill(std::begin(cavityCells), std::end(cavityCells), 0);
}

void DentistSlotGameClass::StartInGameBonus() {
    PlayLoopedIfAudible(chompLoop, EffectsVolumePercent());
    // Each reveal starts its walk at step 0 with no flagged cells, and every cell's wording timer
    // starts now.
    cavityVisitStep = 0;
    ClearCavityCells();
    const uint32_t now = timeGetTime();
    std::fill(std::begin(wordingFrame), std::end(wordingFrame), 0);
    std::fill(std::begin(wordingTime), std::end(wordingTime), now);
    cavityStepTime = now;
}

Point DentistSlotGameClass::CavityCreaturePosition() const {
    auto cellOf = [this](int32_t visit) {
        const int32_t cell = CavityVisitOrder[visit];
        // Visit entries are numbered row * ReelCount + reel, unlike cavityCells, which are
        // numbered reel * RowCount + row. With five reels, entry 7 is reel 2, row 1.
        const int32_t reel = cell % ReelCount;
        const int32_t row = cell / ReelCount;
        return cellPositions[reel * RowCount + row];
    };
    const int32_t step = std::clamp(cavityVisitStep, 0, CavityLastStep);
    // Step 0 leaves from home, and the last step walks from the last visited cell back home.
    const Point from = step == 0 ? CavityCreatureHome : cellOf(step - 1);
    const Point to = step == CavityLastStep ? CavityCreatureHome : cellOf(step);
    // The difference is read as signed, so a step start pushed into the future by a pause gives a
    // negative time. This clamps f to 0 and holds the creature on its cell. Halfway through a
    // step, f is 0.5 and the creature sits at the midpoint.
    const int64_t elapsed = static_cast<int32_t>(timeGetTime() - cavityStepTime);
    const float f = std::clamp(static_cast<float>(elapsed) / static_cast<float>(CavityStepMs), 0.0f, 1.0f);
    return Point{
        static_cast<int32_t>((1.0f - f) * static_cast<float>(from.x) + f * static_cast<float>(to.x)),
        static_cast<int32_t>((1.0f - f) * static_cast<float>(from.y) + f * static_cast<float>(to.y))};
}

void DentistSlotGameClass::FlagCavityCell(int32_t reel, int32_t row) {
    const int32_t cell = reel * RowCount + row;
    cavityCells[cell] = 1;
    wordingFrame[cell] = 0;
    wordingTime[cell] = timeGetTime();
}

void DentistSlotGameClass::PlayLaugh() {
    const uint32_t laugh = RandomUInt32() % LaughCount;
    PlayOnceIfAudible(laughs[laugh], EffectsVolumePercent());
}

void DentistSlotGameClass::UpdateCavityReveal() {
    if (spinState != CavityReveal || !inGameBonusTriggered) return;
    const uint32_t now = timeGetTime();
    // A pause after a cavity puts the step's start in the future.
    if (static_cast<int32_t>(now - cavityStepTime) < static_cast<int32_t>(CavityStepMs)) return;
    // Step CavityLastStep reaches no cell, because it is the walk home. The reveal completes when
    // the step count passes it, one step after the last cell.
    const int32_t reached = cavityVisitStep < CavityLastStep ? CavityVisitOrder[cavityVisitStep] : -1;
    ++cavityVisitStep;
    cavityStepTime = now;
    if (reached >= 0) {
        const int32_t reel = reached % ReelCount;
        const int32_t row = reached / ReelCount;
        if (ShowsCavityStop(reel, row)) {
            FlagCavityCell(reel, row);
            // The pause is added to the step's start, so the next step waits CavityStepMs plus
            // CavityPauseMs.
            cavityStepTime += CavityPauseMs;
            PlayLaugh();
        }
    }
    if (cavityVisitStep > CavityLastStep) CompleteCavityReveal();
}

void DentistSlotGameClass::CompleteCavityReveal() {
    if (chompLoop) chompLoop->Stop();
    cavitiesRevealed = 1;
    // The first evaluation of the spin is dropped; the spin is paid once, with its cavities as Wilds.
    freeSpinWin = 0;
    ReevaluateSpin();
}

void DentistSlotGameClass::DrawCavityWording() {
    const uint32_t now = timeGetTime();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t cell = reel * RowCount + row;
            if (!cavityCells[cell]) continue;
            // Each flagged cell steps its own frame once more than WildWordingFrameMs has passed,
            // wrapping at WildWordingFrames. Frames beyond the animation's count are skipped.
            if (now - wordingTime[cell] > WildWordingFrameMs) {
                wordingFrame[cell] = (wordingFrame[cell] + 1) % WildWordingFrames;
                wordingTime[cell] = now;
            }
            if (wordingFrame[cell] >= wildWording.GetFrameCount()) continue;
            const auto frame = wildWording.GetFrame(wordingFrame[cell]);
            const Point position = cellPositions[cell];
            if (frame) frame->Draw(position.x, position.y);
        }
}

void DentistSlotGameClass::DrawCavityReveal() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawNamePlate();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawReelFrame();
    DrawLineBetOverlays();
    // Outside the reveal state only the reels and the dashboard are drawn.
    if (spinState != CavityReveal) return;
    cavityCreature.Update();
    DrawCavityWording();
    DrawInGameBonusWin();
    const Point creature = CavityCreaturePosition();
    cavityCreature.DrawCurrentFrame(creature.x, creature.y);
    // The reveal moves on as it is drawn.
    UpdateCavityReveal();
}

void DentistSlotGameClass::StartFreeSpinMusic() {
    PlayLoopedIfAudible(freeSpinMusic, MusicVolumePercent());
    spinMusicOn = 1;
}

void DentistSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
    spinMusicOn = 0;
}

void DentistSlotGameClass::UpdateSounds() {
    // The creature waits beside the reels while the round's music plays.
    if (!freeSpinsRunning || inGameBonusTriggered || !spinMusicOn) return;
    cavityCreature.Update();
    // The creature is drawn at home only between reveals, while the round's music is on.
    cavityCreature.DrawCurrentFrame(CavityCreatureHome.x, CavityCreatureHome.y);
}

ShownWinRule DentistSlotGameClass::ShownWinRuleNow() const {
    return CavitiesUnderWay() ? ShownWinRule::LastValueShownAsPaid : ShownWinRule::Kept;
}
