// The Elf bonus of "Ve Ri Razov", played on the reels without a choice: the Elf blinks, copies of it
// spread along its row, and a chorus line of elves dances in, turns at a random point and takes one to
// five of them back with it; a card it may hold multiplies the award.
#include <algorithm>

#include "machines/VeRiRazov/VeRiRazov.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace VeRiRazov;

namespace {
// The blink advances one frame only once more than 67 ms have passed since the last step, so each
// step takes at least 68 ms.
constexpr uint32_t BlinkStepMs = 67;
// The sound is checked against the frame being left on every step, rising or falling, so the blink
// passes frame 8 and plays it twice.
constexpr int32_t BlinkSoundFrame = 8;
// The copies begin to spread while the blink is still falling: the spread starts when the falling
// blink leaves frame 9.
constexpr int32_t SpreadStartFrame = 9;
constexpr int32_t LastElfFrame = ElfFrameCount - 1;
constexpr uint32_t SpreadMs = 2000;
// Copy k starts fading in 350 ms after copy k-1. At t = 500 ms copy 1 gets alpha 500*255/350 =
// 364, drawn full, and copy 2 gets 150*255/350 = 109.
constexpr int32_t CopyFadeMs = 350;
constexpr uint32_t ResultMs = 3000;
// This is the index of the last chorus frame. The dance spreads frames 0..ChorusFrames over
// DanceLoopMs and then starts the loop again.
constexpr int32_t ChorusFrames = ChorusFrameCount - 1;
constexpr uint32_t DanceLoopMs = 2500;
// The reel window's band, where the line is seen, and the columns of the chorus pictures laid out.
constexpr int32_t BandLeft = 85;
constexpr int32_t BandRight = 717;
constexpr int32_t ChorusColumns = 690;
// The line turns once its x passes the chosen stop by this many pixels, and it takes back each elf
// within this margin of its front edge.
constexpr int32_t TurnMargin = 15;
// After the cheer at home, the line walks this much further left before the result. At the doubled
// speed of 8 px per 100 ms that takes 1875 ms.
constexpr int32_t LeaveDistance = 150;
constexpr int32_t OutSpeed = 4; // pixels per 100 ms; doubled coming back

// An empty picture counts as zero wide, so the position sums below still work without it.
int32_t WidthOf(const Owned<ZandorSurface>& picture) {
    return picture ? picture->Width() : 0;
}

// A picture whose left edge is at x, showing only its columns below `columns` and inside the band.
void DrawInBand(ZandorSurface* picture, int32_t x, int32_t y, int32_t columns) {
    if (!picture) return;
    // The first clamp drops columns the picture does not have. The clamp bounds are kept ordered
    // because std::clamp needs lo <= hi.
    const int32_t width = std::min(picture->Width(), columns);
    // Example: x = 50 and width 200 give first = 35, at = 85 and shown = min(165, 632) = 165, so
    // columns 35..199 are drawn from the band's left edge. A picture wholly right of the band gets
    // shown <= 0 and is skipped.
    const int32_t first = std::clamp(BandLeft - x, 0, std::max(width, 0));
    const int32_t at = x + first;
    const int32_t shown = std::min(width - first, BandRight - at);
    if (shown <= 0) return;
    Rect source;
    MakeRectXYWH(&source, first, 0, shown, picture->Height());
    picture->DrawPart(at, y, &source);
}
} // namespace

// Only reel 0 is searched. Row 0 is returned when no Elf is found there.
int32_t VeRiRazovSlotGameClass::ElfRow() const {
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[0][row] == Elf) return row;
    return 0;
}

void VeRiRazovSlotGameClass::StartElfBonus() {
    // The phases then run in order: blink, spread, chorus and result. Each one is started by the
    // one before it in UpdateElfBonus.
    spinState = ElfBonus;
    elfFrame = 0.0f;
    elfFrameTime = timeGetTime();
    elfBlinkRising = 1;
    elfBlinkPhase = 1;
    elfSpreadPhase = 0;
    chorusPhase = 0;
    elfResultPhase = 0;
    chorusCheered = 0;
}

void VeRiRazovSlotGameClass::UpdateElfBonus() {
    const uint32_t now = timeGetTime();
    if (elfBlinkPhase && now - elfFrameTime > BlinkStepMs) {
        // The frame is read before it changes, so the sound and spread checks see the frame being
        // left.
        const int32_t frame = static_cast<int32_t>(elfFrame);
        if (frame == BlinkSoundFrame) PlayOnceIfAudible(elfBlinkSample, EffectsVolumePercent());
        if (elfBlinkRising) {
            elfFrame += 1.0f;
            if (elfFrame > LastElfFrame) {
                elfFrame = LastElfFrame;
                elfBlinkRising = 0;
            }
        } else {
            if (frame == SpreadStartFrame) {
                elfSpreadPhase = 1;
                // leverStepTime is the clock for the spread here, and for the result phase later.
                leverStepTime = now;
            }
            elfFrame -= 1.0f;
            if (elfFrame < 0.0f) {
                elfFrame = 0.0f;
                elfBlinkPhase = 0;
            }
        }
        elfFrameTime = now;
    }

    if (elfSpreadPhase && now - leverStepTime >= SpreadMs) {
        chorusPhase = 1;
        elfSpreadPhase = 0;
        elfFrame = 0.0f;
        elfFrameTime = now;
        // Values 75..99 show the card, so it appears 25 times in 100.
        elfCardShown = RandomUInt32() % 100 >= 75 ? 1 : 0;
        if (elfCardShown) {
            const uint32_t m = RandomUInt32() % 100;
            // m < 25 gives 4 (25 in 100), 25..61 gives 3 (37 in 100) and 62..99 gives 2 (38 in
            // 100).
            elfMultiplier = m < 25 ? 4 : m < 62 ? 3 : 2;
        }
        chorusReturning = 0;
        chorusCheered = 0;
        // The line starts a card's width and a chorus picture's width left of the band, so it
        // walks in from outside the view.
        chorusX = static_cast<float>(BandLeft - (elfCardShown ? WidthOf(elfCardPicture) : 0) -
                                     WidthOf(chorusFrames[0]));
        // One index picks both the turn point and the award, so how far the line walks matches
        // what it pays. Example: table value 5, bet 20 and multiplier 3 give 300.
        const uint32_t r = RandomUInt32() % ReelCount;
        chorusTarget = ElfStopTable[r];
        elfAward = ElfAwardTable[r] * totalBet * (elfCardShown ? elfMultiplier : 1);
        chorusSpeed = OutSpeed;
        chorusMoveTime = now;
        PlayLoopedIfAudible(elvesTunes[RandomUInt32() % 3], MusicVolumePercent());
        // The chorus moves from the next update on.
        return;
    }

    if (chorusPhase && !elfSpreadPhase) {
        UpdateChorusLine();
        return;
    }

    // The award is added to the bonus line, lastWin and spinWin together, 3000 ms after the line
    // has left.
    if (elfResultPhase && now - leverStepTime >= ResultMs) {
        elfResultPhase = 0;
        lineWins[inGameBonusLineIndex] = elfAward;
        lastWin += elfAward;
        spinWin += elfAward;
        RecordBonusStatistics();
        inGameBonusTriggered = 0;
        EndSpin();
    }
}

void VeRiRazovSlotGameClass::UpdateChorusLine() {
    const uint32_t now = timeGetTime();
    const int32_t w = WidthOf(chorusFrames[0]);
    const int32_t c = elfCardShown ? WidthOf(elfCardPicture) : 0;
    // Once the line passes the target plus the margin it turns, and its speed doubles from 4 to 8
    // px per 100 ms.
    if (!chorusReturning && chorusX >= static_cast<float>(chorusTarget + TurnMargin)) {
        chorusReturning = 1;
        chorusSpeed *= 2;
    }
    if (chorusReturning) {
        // Home is the cheer point. Without a card it equals the starting x, BandLeft - w.
        const float home = static_cast<float>(BandLeft - w + c);
        // chorusCheered makes the tunes stop and the cheer play only once, even though x keeps
        // falling past home.
        if (!chorusCheered && chorusX <= home) {
            for (Owned<ZandorSample>& tune : elvesTunes)
                if (tune) tune->Stop();
            PlayOnceIfAudible(elfCheerSample, EffectsVolumePercent());
            chorusCheered = 1;
        }
        if (chorusX <= home - LeaveDistance) {
            chorusPhase = 0;
            elfResultPhase = 1;
            leverStepTime = now;
        }
    }
    // In floating point: whole pixels per frame would round a short frame's move to nothing.
    const float step = static_cast<float>(chorusSpeed) * static_cast<float>(now - chorusMoveTime) / 100.0f;
    chorusX += chorusReturning ? -step : step;
    chorusMoveTime = now;
}

void VeRiRazovSlotGameClass::DrawChorusLine(uint32_t ms) {
    // The elapsed ms pick the frame. With DanceLoopMs 2500, 1250 ms lands halfway through the
    // chorus frames. elfFrame is reused here as the dance frame.
    elfFrame = std::clamp(static_cast<float>(ms) * ChorusFrames / static_cast<float>(DanceLoopMs), 0.0f,
                          static_cast<float>(ChorusFrames));
    const int32_t f = static_cast<int32_t>(elfFrame);
    // The row number used directly as an index is reel 0's cell, because cells are stored reel by
    // reel.
    const int32_t y = cellPositions[ElfRow()].y;
    DrawInBand(chorusFrames[f].get(), static_cast<int32_t>(chorusX), y, ChorusColumns);
    if (!elfCardShown) return;
    // The per-frame offsets make the card and the multiplier move with the dance.
    const float dx = static_cast<float>(chorusOffsets[f][0]);
    const int32_t dy = chorusOffsets[f][1];
    if (ZandorSurface* card = elfCardPicture.get())
        DrawInBand(card, static_cast<int32_t>(chorusX + 666.0f + dx), y + 17 + dy, card->Width());
    // Multipliers 2, 3 and 4 map to pictures 0, 1 and 2.
    if (ZandorSurface* multiplier = multiplierPictures[std::clamp(elfMultiplier - 2, 0, 2)].get())
        DrawInBand(multiplier, static_cast<int32_t>(chorusX + 676.0f + dx), y + 22 + dy, multiplier->Width());
}

void VeRiRazovSlotGameClass::DrawElfBonus() {
    const uint32_t now = timeGetTime();
    const int32_t row = ElfRow();
    // Cells are stored reel by reel, RowCount to a reel.
    auto cellOf = [&](int32_t reel) { return cellPositions[reel * RowCount + row]; };
    ZandorSurface* elf = elfFrames[0].get();
    const int32_t w = WidthOf(chorusFrames[0]);
    // The five elves of the row; those the returning line has passed back over are taken.
    auto drawElves = [&] {
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const Point cell = cellOf(reel);
            // While returning, an elf is taken if its reel's stop is within the target and the
            // line's front edge, chorusX + w, has come back to within the margin of its cell.
            const bool taken = chorusReturning && chorusTarget >= ElfStopTable[reel] &&
                               static_cast<float>(cell.x) >= static_cast<float>(w) + chorusX - TurnMargin;
            if (ZandorSurface* picture = taken ? elfFrames[LastElfFrame].get() : elf)
                picture->Draw(cell.x, cell.y);
        }
    };

    if (elfBlinkPhase) {
        // An out-of-range frame is held at the first picture.
        const int32_t frame = std::clamp(static_cast<int32_t>(elfFrame), 0, LastElfFrame + 1);
        if (ZandorSurface* picture = elfFrames[frame > LastElfFrame ? 0 : frame].get())
            picture->Draw(cellOf(0).x, cellOf(0).y);
        DrawLights();
    }
    if (elfSpreadPhase) {
        if (elf) elf->Draw(cellOf(0).x, cellOf(0).y);
        // Elapsed time is made signed so the fade sums can go below zero for copies not yet
        // started.
        const int32_t t = static_cast<int32_t>(now - leverStepTime);
        if (elf && t < static_cast<int32_t>(SpreadMs)) {
            for (int32_t k = 1; k < ReelCount; ++k) {
                const int32_t alpha = (t - CopyFadeMs * (k - 1)) * 255 / CopyFadeMs;
                if (alpha <= 0) continue;
                if (alpha < 255)
                    elf->DrawBlended(cellOf(k).x, cellOf(k).y, alpha);
                else
                    elf->Draw(cellOf(k).x, cellOf(k).y);
            }
        }
        DrawLights();
    }
    if (chorusPhase && !elfSpreadPhase) {
        drawElves();
        DrawLights();
        // When the last dance frame is reached the clock resets, so the next call passes 0 ms and
        // the loop starts over.
        if (static_cast<int32_t>(elfFrame) == ChorusFrames) elfFrameTime = now;
        DrawChorusLine(now - elfFrameTime);
    }
    if (elfResultPhase) {
        drawElves();
        const uint32_t t = now - leverStepTime;
        // The row's symbols fade back over t/10: alpha 255 at 2550 ms, before the 3000 ms result.
        const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>(t / 10, 255));
        // Reel 0 is skipped because drawElves still draws the Elf there.
        for (int32_t reel = 1; reel < ReelCount; ++reel)
            if (ZandorSurface* symbol = SymbolPicture(reelWindow[reel][row])) {
                if (t < ResultMs)
                    symbol->DrawBlended(cellOf(reel).x, cellOf(reel).y, alpha);
                else
                    symbol->Draw(cellOf(reel).x, cellOf(reel).y);
            }
        DrawLights();
    }
}
