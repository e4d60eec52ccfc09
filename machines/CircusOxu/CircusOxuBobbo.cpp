// The Bobbo act: the screen dims, Bobbo walks his tightrope from the right edge to the left along the
// row of reel 5's Bobbo symbol, and as he passes reels 4 to 1 the cell of his row may turn wild, more
// likely the nearer it is to reel 5. The wilds stay until the next spin; the act's win is the lines
// evaluated again with them.
#include <algorithm>
#include <string>

#include "machines/CircusOxu/CircusOxu.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace CircusOxu;

namespace {
// The dimming layer's alpha after `elapsed` ms of a fade, up to half.
int32_t DimAlpha(uint32_t elapsed) {
    return static_cast<int32_t>(std::min<uint32_t>(127, elapsed / 4));
}
} // namespace

void CircusOxuSlotGameClass::StartBobboBonus() {
    const uint32_t now = timeGetTime();
    bobboNextReel = 4;
    std::fill(std::begin(bobboWildTimes), std::end(bobboWildTimes), now);
    bobboRow = 0;
    for (int32_t row = RowCount - 1; row >= 0; --row)
        if (reelWindow[ReelCount - 1][row] == BobboBonus) bobboRow = row;
    bobboY = BobboRowY[bobboRow];
    bobboFrame = 0;
    bobboSwingFrom = bobboY;
    bobboSwingTo = bobboY + BobboSwing;
    bobboX = bobboStartX = BobboStartX;
    bobboEndX = BobboEndX;
    bobboFrameTime = bobboWalkStart = bobboSwingStart = featurePhaseStart = now;
    if (bobboLoopSample) {
        bobboLoopSample->OpenStream(std::string(SoundFolder) + "BobboBonus\\COBobboLoop.wav");
        PlayLoopedIfAudible(bobboLoopSample, MusicVolumePercent());
    }
}

void CircusOxuSlotGameClass::UpdateBobboBonus() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case BobboFadeIn:
        if (now - featurePhaseStart < FadeMs) return;
        spinState = BobboWalk;
        PlayOnceIfAudible(bobboMusic, MusicVolumePercent());
        bobboFrameTime = bobboWalkStart = bobboSwingStart = now;
        return;
    case BobboWalk:
        break;
    case BobboFadeOut:
        if (now - featurePhaseStart < FadeMs) return;
        if (bobboLoopSample) bobboLoopSample->Stop();
        FinishAct(Bobbo);
        return;
    default:
        return;
    }

    // A reel is passed once his picture's middle reaches its cells; at most one a frame.
    const int32_t halfWidth = bobboFrames[0] ? bobboFrames[0]->Width() / 2 : 0;
    if (bobboNextReel > 0 &&
        halfWidth + static_cast<int32_t>(bobboX) <= cellPositions[(bobboNextReel - 1) * RowCount].x) {
        const int32_t reel = --bobboNextReel;
        const int32_t symbol = reelWindow[reel][bobboRow];
        const bool special = symbol >= StrongmanScatter && symbol <= Wild;
        const int32_t chance = BobboWildChance[balanceMode != 0 ? 1 : 0][reel];
        if (!special && static_cast<int32_t>(RandomUInt32() % 100) < chance) {
            PlayOnceIfAudible(bobboWildSample, EffectsVolumePercent());
            bobboWildCells[reel][bobboRow] = 1;
            bobboWildTimes[reel] = now;
        }
    }

    if (now - bobboFrameTime > BobboFrameMs) {
        bobboFrame = bobboFrame >= BobboFrames - 1 ? 0 : bobboFrame + 1;
        bobboFrameTime = now;
    }

    if (static_cast<int32_t>(bobboX) > static_cast<int32_t>(bobboEndX)) {
        bobboX = bobboStartX + static_cast<float>(now - bobboWalkStart) * (bobboEndX - bobboStartX) /
                                   static_cast<float>(BobboWalkMs);
    } else {
        spinState = BobboFadeOut;
        featurePhaseStart = now;
    }

    // He bobs 3 px either side of his row, first downwards.
    const bool rising = static_cast<int32_t>(bobboSwingFrom) > static_cast<int32_t>(bobboSwingTo);
    const bool arrived = rising ? static_cast<int32_t>(bobboY) <= static_cast<int32_t>(bobboSwingTo)
                                : static_cast<int32_t>(bobboY) >= static_cast<int32_t>(bobboSwingTo);
    if (arrived) {
        bobboY = bobboSwingFrom = bobboSwingTo;
        bobboSwingTo += rising ? 2 * BobboSwing : -2 * BobboSwing;
        bobboSwingStart = now;
    } else {
        bobboY = bobboSwingFrom + static_cast<float>(now - bobboSwingStart) *
                                      (bobboSwingTo - bobboSwingFrom) / static_cast<float>(BobboSwingMs);
    }
}

void CircusOxuSlotGameClass::DrawBobboOverlay() {
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = now - featurePhaseStart;
    auto drawWilds = [&](bool fadingIn) {
        if (!bobboWildPicture) return;
        for (int32_t reel = 0; reel < ReelCount - 1; ++reel) {
            if (!bobboWildCells[reel][bobboRow]) continue;
            const Point cell = cellPositions[reel * RowCount + bobboRow];
            const int32_t alpha =
                fadingIn ? static_cast<int32_t>(std::min<uint32_t>(255, (now - bobboWildTimes[reel]) / 5))
                         : 255;
            bobboWildPicture->DrawBlended(cell.x, cell.y, alpha);
        }
    };
    switch (spinState) {
    case BobboFadeIn:
        if (blackPicture) blackPicture->DrawBlended(0, 0, DimAlpha(elapsed));
        break;
    case BobboWalk: {
        const int32_t x = static_cast<int32_t>(bobboX);
        const int32_t y = static_cast<int32_t>(bobboY);
        if (blackPicture) blackPicture->DrawBlended(0, 0, 127);
        if (bobboSpotlight) bobboSpotlight->Draw(x + BobboSpotlightShift.x, y + BobboSpotlightShift.y);
        drawWilds(true);
        if (ZandorSurface* frame = bobboFrames[std::clamp(bobboFrame, 0, BobboFrames - 1)].get())
            frame->Draw(x, y);
        if (tightropePicture) tightropePicture->Draw(0, y + TightropeDrop);
        break;
    }
    case BobboFadeOut:
        if (blackPicture) blackPicture->DrawBlended(0, 0, 127 - DimAlpha(elapsed));
        drawWilds(false);
        break;
    default:
        break;
    }
}
