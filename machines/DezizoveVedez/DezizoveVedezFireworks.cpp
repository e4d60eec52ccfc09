// How "Dezizove Vedez" shows its wins on the reels: the girls' animations, the Bonus and the wild
// overlay, and the fireworks a paying scatter lights: each Scatter cell launches a rocket that flies off
// to the upper right while a tinted burst opens over the cell.
#include <algorithm>

#include "machines/DezizoveVedez/DezizoveVedez.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DezizoveVedez;

namespace {
// Both steps below stop at these indexes and hold the final picture.
constexpr int32_t LastLaunchFrame = LaunchFrames - 1;
constexpr int32_t LastBurstFrame = BurstFrames - 1;

// Each stepping mode reads the file's a, b and c fields in its own way. A step value outside the
// four cases leaves the animation where it is.
void StepAnimation(FrameAnimation& animation, const AnimationFile& file) {
    switch (file.step) {
    case AnimationStep::HoldLast:
        animation.UpdateHoldLast(static_cast<uint32_t>(file.a));
        break;
    case AnimationStep::HoldEnds:
        animation.UpdateHoldEnds(static_cast<uint32_t>(file.a), static_cast<uint32_t>(file.b));
        break;
    case AnimationStep::HoldEndsFrom:
        animation.UpdateHoldEndsFrom(file.a, static_cast<uint32_t>(file.b), static_cast<uint32_t>(file.c));
        break;
    case AnimationStep::PingPong:
        animation.UpdatePingPong(static_cast<uint32_t>(file.a), static_cast<uint32_t>(file.b));
        break;
    }
}
} // namespace

void DezizoveVedezSlotGameClass::ResetFireworks() {
    fireworkLaunching = 0;
    fireworkRising = 0;
    fireworkSparkling = 0;
    fireworkBursting = 0;
    launchFrame = 0;
    burstFrame = 0;
    riseOffsetX = 0.0f;
    riseOffsetY = 0.0f;
    // Both clocks get the same timestamp, so launch and burst timing count from this reset.
    launchStepTime = burstStepTime = timeGetTime();
}

void DezizoveVedezSlotGameClass::RandomizeFireworkColours(int32_t reel, int32_t row) {
    // A cell outside the reel window is ignored without any error.
    if (reel < 0 || reel >= ReelCount || row < 0 || row >= RowCount) return;
    CellFirework& cell = cellFireworks[reel * RowCount + row];
    cell.startTime = timeGetTime();
    // Two separate draws: a cell may fade to its own colour.
    cell.colourA = FireworkTints[RandomUInt32() & 7];
    cell.colourB = FireworkTints[RandomUInt32() & 7];
}

void DezizoveVedezSlotGameClass::RandomizeAllFireworkColours() {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            RandomizeFireworkColours(reel, row);
}

void DezizoveVedezSlotGameClass::StartFireworks() {
    fireworkLaunching = 1;
}

Tint DezizoveVedezSlotGameClass::FireworkTint(int32_t cell, uint32_t now) const {
    const CellFirework& firework = cellFireworks[std::clamp(cell, 0, ReelCount * RowCount - 1)];
    // The elapsed time is scaled to 0 to 256 and capped at 256. Widening to 64 bits keeps the
    // multiplication from overflowing. At 837 ms of a 1675 ms fade, h = 837 * 256 / 1675 = 127.
    const int32_t h =
        static_cast<int32_t>(std::min<uint64_t>(uint64_t{now - firework.startTime} * 256 / TintFadeMs, 256));
    // The bytes become int, so b - a can go negative: with a = 200, b = 100 and h = 127, the
    // result is 200 - 12700 / 256 = 200 - 49 = 151.
    auto blend = [h](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * h / 256); };
    return {blend(firework.colourA.r, firework.colourB.r), blend(firework.colourA.g, firework.colourB.g),
            blend(firework.colourA.b, firework.colourB.b)};
}

FrameAnimation* DezizoveVedezSlotGameClass::CellAnimationOf(int32_t symbol) {
    // Only entries before the wild overlay are searched, so the overlay and the sparkle are never
    // returned, and the first entry with a matching symbol wins.
    for (int i = 0; i < WildOverlayAnimation; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

void DezizoveVedezSlotGameClass::RestartAnimations() {
    ResetFireworks();
    RandomizeAllFireworkColours();
    // Every animation but the sparkle, which restarts with each launch.
    for (int i = 0; i < SparkleAnimation; ++i)
        symbolAnimations[i].Restart();
}

void DezizoveVedezSlotGameClass::DrawWinningSymbols() {
    const uint32_t now = timeGetTime();
    // Every cell animation steps on each draw, even one with no winning cell, so all of them stay
    // in step with each other.
    for (int i = 0; i < SparkleAnimation; ++i)
        StepAnimation(symbolAnimations[i], AnimationFiles[i]);
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            FrameAnimation* animation = CellAnimationOf(symbol);
            if (!animation) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            const Point offset = symbol == Bonus ? BonusAnimationOffset : Point{};
            animation->DrawCurrentFrame(cell.x + offset.x, cell.y + offset.y);
        }
    }
    // Fireworks step after the symbols are drawn, and the scatter sparkles are drawn last, on top
    // of them.
    StepFireworks(now);
    DrawScatterCells();
}

void DezizoveVedezSlotGameClass::StepFireworks(uint32_t now) {
    // The launch moves one frame each time more than LaunchStepMs has passed. At its last frame,
    // rise, sparkle and burst all start together, the winning Scatter cells get fresh tints, and
    // the burst clock and sparkle restart. launchStepTime then goes on as the rise clock.
    if (fireworkLaunching && now - launchStepTime > LaunchStepMs) {
        if (launchFrame + 1 > LastLaunchFrame) {
            launchFrame = LastLaunchFrame;
            riseOffsetX = riseOffsetY = 0.0f;
            fireworkLaunching = 0;
            fireworkRising = fireworkSparkling = fireworkBursting = 1;
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t row = 0; row < RowCount; ++row)
                    if (winCells[reel][row] && reelWindow[reel][row] == Scatter)
                        RandomizeFireworkColours(reel, row);
            burstFrame = 0;
            burstStepTime = now;
            symbolAnimations[SparkleAnimation].Restart();
        } else {
            ++launchFrame;
        }
        launchStepTime = now;
    }
    if (!fireworkLaunching && fireworkRising) {
        // Offsets grow with the real time elapsed, not per call: X by 60 per 40 ms and Y by -60
        // per 125 ms. With 80 ms elapsed, X gains 120 and Y loses 38.4. The rise stops once X
        // reaches RiseEndX.
        if (static_cast<int32_t>(riseOffsetX) >= RiseEndX) {
            fireworkRising = 0;
        } else if (now - launchStepTime >= RiseStepMs) {
            const float elapsed = static_cast<float>(now - launchStepTime);
            riseOffsetX += elapsed / 40.0f * 60.0f;
            riseOffsetY -= elapsed / 125.0f * 60.0f;
            launchStepTime = now;
        }
    }
    if (fireworkSparkling) {
        const AnimationFile& sparkle = AnimationFiles[SparkleAnimation];
        symbolAnimations[SparkleAnimation].UpdateHoldEndsFrom(sparkle.a, static_cast<uint32_t>(sparkle.b),
                                                              static_cast<uint32_t>(sparkle.c));
    }
    // Like the launch, the burst steps after more than BurstStepMs and then holds its last frame.
    if (fireworkBursting && now - burstStepTime > BurstStepMs) {
        if (burstFrame + 1 > LastBurstFrame) {
            burstFrame = LastBurstFrame;
            fireworkBursting = 0;
        } else {
            ++burstFrame;
        }
        burstStepTime = now;
    }
}

void DezizoveVedezSlotGameClass::DrawScatterCells() {
    FrameAnimation& sparkle = symbolAnimations[SparkleAnimation];
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row] || reelWindow[reel][row] != Scatter) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (fireworkLaunching) {
                // While the rocket is launching, the sparkle is held on its first frame.
                sparkle.SetPosition(0);
                sparkle.DrawCurrentFrame(cell.x, cell.y);
            } else if (fireworkSparkling) {
                sparkle.DrawCurrentFrame(cell.x, cell.y);
            }
        }
    }
}

void DezizoveVedezSlotGameClass::DrawOverlay() {
    // Only over the reels while the wins are on show.
    if (spinState != SpinState::ShowWins || IsPayTableShown()) return;
    const uint32_t now = timeGetTime();
    // The frame indexes are clamped before use, and either picture may still be null, which is
    // checked below.
    ZandorSurface* burst = burstPictures[std::clamp(burstFrame, 0, LastBurstFrame)];
    ZandorSurface* launch = launchPictures[std::clamp(launchFrame, 0, LastLaunchFrame)];
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row] || reelWindow[reel][row] != Scatter) continue;
            const int32_t index = reel * RowCount + row;
            const Point cell = cellPositions[index];
            if (fireworkBursting && burst) {
                // The burst takes the cell's tint; its alpha mask keeps the shape.
                const Tint tint = FireworkTint(index, now);
                // One burst surface serves every cell, so it is refilled with each cell's own tint
                // just before that cell is drawn.
                burst->Fill(tint.r, tint.g, tint.b);
                burst->Draw(cell.x + BurstOffset.x, cell.y + BurstOffset.y);
            }
            if (!launch) continue;
            if (fireworkLaunching)
                launch->Draw(cell.x + LaunchOffset.x, cell.y + LaunchOffset.y);
            else if (fireworkRising)
                launch->Draw(cell.x + LaunchOffset.x + static_cast<int32_t>(riseOffsetX),
                             cell.y + LaunchOffset.y + static_cast<int32_t>(riseOffsetY));
        }
    }
    // The wild overlay is drawn after the fireworks, over each winning Wild cell.
    FrameAnimation& overlay = symbolAnimations[WildOverlayAnimation];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Wild) {
                const Point cell = cellPositions[reel * RowCount + row];
                overlay.DrawCurrentFrame(cell.x + WildOverlayOffset.x, cell.y + WildOverlayOffset.y);
            }
}

void DezizoveVedezSlotGameClass::DrawBonusTrigger() {
    // Entry 0 of the animation table is the Bonus animation, drawn with the Bonus offset.
    DrawBonusSymbolAnimation(symbolAnimations[0], Bonus, BonusAnimationOffset);
}
