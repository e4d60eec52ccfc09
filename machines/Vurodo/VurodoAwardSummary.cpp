// The award summary after a free-spin round: the round's figures one after another over the reels,
// the line pays counted up to their multiplied value, then the total. The credits are already booked;
// the summary only shows them.
#include <algorithm>
#include <cstdio>

#include "machines/Vurodo/Vurodo.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Vurodo;

namespace {
constexpr uint32_t StageMs = 1100;
constexpr uint32_t CountUpStepMs = 83;
constexpr int32_t RowX = 529;
// The y of each row and the stage it appears in: spins, credits a spin, line pays, multiplier, total.
constexpr int32_t RowY[5] = {116, 183, 256, 329, 401};
constexpr int32_t RowStage[5] = {1, 2, 3, 4, 6};
constexpr int32_t LastStage = 7;
} // namespace

// The round's total has joined the spin's win before the summary comes up, and the summary pays it as
// it stands: the spin's win counts from the round's end until the summary is closed.
int64_t VurodoSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered || freeSpinsRunning || spinState == SpinState::HandPay) return 0;
    return std::max(spinWin, 0);
}

void VurodoSlotGameClass::StartInGameBonus() {
    spinState = AwardSummary;
    awardStage = 0;
    leverStepTime = timeGetTime();
}

void VurodoSlotGameClass::UpdateAwardSummary() {
    if (spinState != AwardSummary) return;
    const uint32_t now = timeGetTime();
    if (awardStage == 5) {
        if (now - countUpStepTime <= CountUpStepMs) return;
        if (freeSpinWin > 0) {
            // The engine's count-up steps: 50, 10, 5 or 1 by what is left to move.
            const int32_t step = std::min(CountUpStep(freeSpinWin, 0), freeSpinWin);
            freeSpinWin -= step;
            linePayTotal += step;
        } else {
            EnterAwardStage(6);
        }
        countUpStepTime = now;
        return;
    }
    if (awardStage < LastStage && now - leverStepTime > StageMs) EnterAwardStage(awardStage + 1);
}

void VurodoSlotGameClass::EnterAwardStage(int32_t stage) {
    const uint32_t now = timeGetTime();
    awardStage = stage;
    leverStepTime = now;
    switch (stage) {
    case 1:
    case 2:
    case 3:
        PlayOwnSample(PayoutDrum);
        break;
    case 4:
        PlayOwnSample(freeSpinMultiplier >= 1 && freeSpinMultiplier <= 3
                          ? static_cast<Sound>(MultiplierPay1 + freeSpinMultiplier - 1)
                          : MultiplierPay4);
        break;
    case 5:
        StartSummaryCountUp();
        break;
    case 6:
        if (ZandorSample* loop = OwnSample(CountUpLoop)) loop->Stop();
        PlayOwnSample(TotalAppear);
        break;
    default:
        break;
    }
}

void VurodoSlotGameClass::StartSummaryCountUp() {
    countUpStepTime = timeGetTime();
    if (freeSpinWin > 0) PlayLoopedIfAudible(OwnSample(CountUpLoop), EffectsVolumePercent());
}

bool VurodoSlotGameClass::HandleAwardSummaryClick() {
    if (spinState != AwardSummary) return true;
    if (awardStage == LastStage) {
        inGameBonusTriggered = 0;
        // The round is over: the jukebox and the ambience the pick paused come back.
        ResumeAfterBonusGame();
        EndSpin();
    } else if (awardStage == 5) {
        if (freeSpinWin > 0) {
            linePayTotal += freeSpinWin;
            freeSpinWin = 0;
        }
    } else if (awardStage < 5) {
        // The remaining rows appear together and the count-up starts.
        awardStage = 5;
        StartSummaryCountUp();
    }
    return true;
}

void VurodoSlotGameClass::DrawAwardSummary() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    if (!freeSpinsRunning) DrawDashboardMessage();
    DrawLogo();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawLineBetOverlays();
    DrawNamePlate();
    if (spinState != AwardSummary) return;

    const int32_t fade = static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - leverStepTime) / 3, 255));
    if (pickPictures && pickPictures->awardPopup) {
        if (awardStage == 0)
            pickPictures->awardPopup->DrawBlended(113, 0, fade);
        else
            pickPictures->awardPopup->Draw(113, 0);
    }
    if (!digitFont) return;
    const int32_t values[5] = {totalFreeSpins, bonusCreditsPerSpin, linePayTotal, freeSpinMultiplier,
                               lineWins[freeSpinLineIndex]};
    for (int32_t row = 0; row < 5; ++row) {
        if (awardStage < RowStage[row]) continue;
        char text[kFormatBufferSize];
        FormatNumber(text, values[row], false);
        // A row new in this stage fades in with it.
        digitFont->DrawText(RowX, RowY[row], text, kFontCenter | kFontCenterVertical,
                            awardStage == RowStage[row] ? fade : 255);
    }
}

ShownWinRule VurodoSlotGameClass::ShownWinRuleNow() const {
    return freeSpinsRunning ? ShownWinRule::RoundCloseScoresBaseAnew : ShownWinRule::Kept;
}
