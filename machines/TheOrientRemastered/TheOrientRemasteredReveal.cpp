// The multiplier reveal: after a spin whose paying lines used Wilds, reels 2 to 4 show their Wilds'
// multipliers one reel after the other before the wins are counted up.
#include <algorithm>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/TheOrientRemastered/TheOrientRemastered.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

using namespace TheOrientRemastered;

void TheOrientRemasteredSlotGameClass::SetFeatureStartDelay() {
    // The reveal follows the reels at once.
    if (inGameBonusTriggered) featureStartDelay = 0;
}

void TheOrientRemasteredSlotGameClass::StartInGameBonus() {
    spinState = SpinState::InGameBonus;
    for (int32_t index = 0; index < 3; ++index) {
        const int32_t reel = index + 1;
        revealMarks[index] = 0;
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Wild && winCells[reel][row]) revealMarks[index] = 1;
    }
    revealReel = 0;
    revealTick = 0;
    leverStepTime = timeGetTime();
}

void TheOrientRemasteredSlotGameClass::UpdateBonusGame() {
    if (!inGameBonusTriggered || spinState != SpinState::InGameBonus) return;
    const uint32_t now = timeGetTime();
    if (now - leverStepTime < RevealTickMs) return;
    leverStepTime = now;
    if (revealReel < 3 && revealMarks[revealReel]) {
        if (revealTick == 0) {
            const int32_t multiplier = std::clamp(wildMultipliers[revealReel + 1], 1, 3);
            PlayOnceIfAudible(multiplierSounds[revealReel][multiplier - 1], EffectsVolumePercent());
        }
        if (++revealTick >= RevealTicks) {
            revealMarks[revealReel] = 0;
            ++revealReel;
            revealTick = 0;
        }
        return;
    }
    if (revealReel < 2) {
        ++revealReel;
        return;
    }
    // Past reel 4: the spin ends as any other, its wins counted up now.
    inGameBonusTriggered = 0;
    EndSpin();
}

// What leaving now still owes while the multipliers are due or being revealed: the spin's win but for
// the lines through a Wild whose reel has not yet shown its multiplier. The reveal never changes the
// window, so every other pay stands as the spin found it.
int64_t TheOrientRemasteredSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered) return 0;
    const int32_t revealed = spinState == SpinState::InGameBonus ? revealReel : 0;
    int64_t hidden = 0;
    for (int32_t line = 0; line < MaxPaylines; ++line) {
        if (lineWins[line] <= 0) continue;
        const int32_t run = std::min(lineRunLength[line], ReelCount);
        for (int32_t reel = 1; reel < run && reel <= 3; ++reel) {
            const int32_t row = paylines[line][reel];
            if (row >= 0 && row < RowCount && reelWindow[reel][row] == Wild && reel - 1 >= revealed) {
                hidden += lineWins[line];
                break;
            }
        }
    }
    return std::max<int64_t>(int64_t{spinWin} - hidden, 0);
}

void TheOrientRemasteredSlotGameClass::DrawRevealedWilds(int32_t revealIndex, int32_t frame) {
    const int32_t reel = revealIndex + 1;
    FrameAnimation& animation = MultiplierAnimation(wildMultipliers[reel]);
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[reel][row] == Wild && winCells[reel][row]) {
            const Point cell = cellPositions[reel * RowCount + row];
            animation.DrawFrame(cell.x, cell.y, frame);
        }
}

void TheOrientRemasteredSlotGameClass::DrawBonusGame() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    // Reels already passed keep the multiplier's last frame on their winning Wilds; a reel passed
    // without a winning Wild has none to show.
    for (int32_t index = 0; index < std::min(revealReel, 3); ++index)
        DrawRevealedWilds(index, RevealTicks - 1);
    if (revealReel < 3 && revealMarks[revealReel])
        DrawRevealedWilds(revealReel, std::clamp(revealTick, 0, RevealTicks - 1));
    DrawReelFrame();
}
