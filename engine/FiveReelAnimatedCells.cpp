// Reels at rest for machines that animate their marked cells: the cells an animation draws are left
// out of the reel, and the machine's animations start again before every spin.
#include <algorithm>

#include "engine/DrawsCanShow.h"
#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

namespace {
// How long the last free spin's wins stay on show before the symbols fade, and the fade's step.
constexpr uint32_t RoundEndWaitMs = 2000;
constexpr uint32_t FadeStepMs = 10;
} // namespace

void FiveReelSlotGameClass::DrawReelWithoutAnimatedWinCells(int32_t reel) {
    DrawReelWithoutAnimatedWinCells(reel, AnimatedCellsRule{});
}

void FiveReelSlotGameClass::DrawReelWithoutAnimatedWinCells(int32_t reel, const AnimatedCellsRule& rule) {
    if (reel < 0 || reel >= ReelCount) return;
    // Named explicitly: this body fills the machine's own slot, so the virtual call would come back here.
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    // From here on the reel is only drawn: the rule's tests change nothing.
    if (!DrawsCanShow()) return;
    const uint32_t now = timeGetTime();
    const bool fading = rule.fadesAtRoundEnd && freeSpinsRunning && freeSpinsLeft == 0 && winCycleDone &&
                        now - winCycleDoneTime > RoundEndWaitMs;
    const int32_t fadeAlpha =
        255 - static_cast<int32_t>(std::min<uint32_t>((now - freeSpinFadeStart) / FadeStepMs, 255));
    const bool showingWins = spinState != 0 && std::find(std::begin(rule.winStates), std::end(rule.winStates),
                                                         spinState) != std::end(rule.winStates);
    const bool showingTrigger = spinState == SpinState::FeaturePending &&
                                (!rule.triggerOnlyWithoutInGameBonus || !inGameBonusTriggered);
    auto alwaysDrawn = [&](int32_t row) {
        const size_t cell = static_cast<size_t>(reel * RowCount + row);
        return cell < rule.alwaysDrawnCells.size() && rule.alwaysDrawnCells[cell];
    };
    auto isTriggerSymbol = [&](int32_t symbol) {
        if (rule.triggerSymbols.empty()) return symbol == bonusSymbol;
        return std::find(rule.triggerSymbols.begin(), rule.triggerSymbols.end(), symbol) !=
               rule.triggerSymbols.end();
    };
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t symbol = reelWindow[reel][row];
        const Point cell = cellPositions[reel * RowCount + row];
        ZandorSurface* picture = SymbolPicture(symbol);
        if (fading) {
            if (picture) picture->DrawBlended(cell.x, cell.y, fadeAlpha);
            continue;
        }
        if (rule.alpha < 255) {
            if (picture && rule.alpha > 0) picture->DrawBlended(cell.x, cell.y, rule.alpha);
            continue;
        }
        if (winCells[reel][row] && !alwaysDrawn(row) &&
            (showingWins || (showingTrigger && isTriggerSymbol(symbol))) && (this->*rule.mayAnimate)(symbol))
            continue;
        if (picture) picture->Draw(cell.x, cell.y);
    }
}

void FiveReelSlotGameClass::RestartAllSymbolAnimations(std::span<FrameAnimation> animations) {
    for (FrameAnimation& animation : animations)
        animation.Restart();
}

void FiveReelSlotGameClass::DrawWinCellAnimations(std::span<FrameAnimation> animations, Point offset) {
    const int32_t count = static_cast<int32_t>(animations.size());
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || symbol < 1 || symbol > count) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            animations[symbol - 1].DrawCurrentFrame(cell.x + offset.x, cell.y + offset.y);
        }
}

void FiveReelSlotGameClass::DrawWinCellAnimations(
    const std::function<FrameAnimation*(int32_t symbol)>& animationOf) {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (FrameAnimation* animation = animationOf(reelWindow[reel][row]))
                animation->DrawCurrentFrame(cell.x, cell.y);
        }
}
