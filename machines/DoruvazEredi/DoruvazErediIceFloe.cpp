// The ice-floe bonus: the board, the penguin's states, the prizes and the payout.
#include <algorithm>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "machines/DoruvazEredi/DoruvazEredi.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

using namespace DoruvazEredi;

// Each chunk's hit box takes its layout position and the size listed for its picture number. The
// picture number runs 1 to 4, so it indexes the size table after subtracting one: chunk 0, picture
// 3 at (131, 197), gets the 98 by 49 box.
void DoruvazErediSlotGameClass::InitIceBoardLayout() {
    for (int32_t k = 0; k < ChunkCount; ++k) {
        const ChunkLayout& layout = Chunks[k];
        chunks[k].hitBox = HitRect{layout.x, layout.y, ChunkHitSizes[layout.picture - 1][0],
                                   ChunkHitSizes[layout.picture - 1][1]};
    }
}

// A linear search over the column ranges, which together cover chunks 0 to 43. Chunk 20 falls in
// 16 to 22 and gives column 2, while the bank's chunk number 44 matches no range and gives -1.
int32_t DoruvazErediSlotGameClass::ColumnOf(int32_t chunk) {
    for (int32_t column = 0; column < ColumnCount; ++column)
        if (chunk >= Columns[column].first && chunk < Columns[column].first + Columns[column].count)
            return column;
    return -1;
}

void DoruvazErediSlotGameClass::StartBonusGame() {
    // One time stamp serves every timer reset below, so the penguin, blink, prompt and chunk
    // animations all start counting from the same moment.
    const uint32_t now = timeGetTime();
    // Every piece of penguin, text and flag state is reset here, so nothing from an earlier bonus
    // carries over; the penguin starts on the bank with no target.
    spinState = Directions;
    award = 0;
    penguinX = BankX;
    penguinY = BankY;
    currentChunk = BankChunk;
    penguinFrame = 0;
    penguinFrameTime = now;
    targetChunk = -1;
    blinkOn = 0;
    blinkTime = now;
    splashCount = 0;
    continueFrame = 0;
    continueTime = now;
    floatingText = FloatingText{};
    slipAndRecover = 0;
    onShore = 0;
    // Only a level of 3 to 5 starts the game; anything else deals the lowest set.
    const int32_t level = std::clamp(bonusLevel, 3, 5);
    for (int32_t k = 0; k < ChunkCount; ++k) {
        Chunk& chunk = chunks[k];
        chunk.picture = Chunks[k].picture;
        chunk.x = Chunks[k].x;
        chunk.y = Chunks[k].y;
        chunk.frame = 0;
        chunk.frameTime = now;
        // The prize is the level's multiple times the total bet, so a zero multiple marks thin
        // ice. At level 4, chunk 43 reads the first stored entry, 2, and with a total bet of 50
        // holds 100.
        chunk.prize = PrizeMultiple(level, k) * totalBet;
    }
    // The prizes change chunks inside their columns only.
    for (const Column& column : Columns)
        for (int32_t swap = 0; swap < 100; ++swap) {
            const int32_t a = column.first + static_cast<int32_t>(RandomUInt32() % uint32_t(column.count));
            const int32_t b = column.first + static_cast<int32_t>(RandomUInt32() % uint32_t(column.count));
            std::swap(chunks[a].prize, chunks[b].prize);
        }
    // The visitors' waits are measured from this same start time.
    StartVisitors(now);
    PlayLoopedIfAudible(bonusSamples[BonusMusicSound], MusicVolumePercent());
    PlayLoopedIfAudible(bonusSamples[OceanSound], MusicVolumePercent());
}

// ----- Every frame -----

void DoruvazErediSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    UpdateVisitors(now);
    // The floating text is updated before the penguin, because a penguin standing on a column-0
    // chunk waits for that text to end before it hops to the shore.
    UpdateFloatingText(now);
    // The blink flag flips once more than 500 ms have passed, so each on and off phase lasts just
    // over half a second. Unsigned subtraction keeps the test working when the clock wraps.
    if (now - blinkTime > 500) {
        blinkOn = blinkOn ? 0 : 1;
        blinkTime = now;
    }
    // Every chunk animates on its own clock through its 16 frames, wrapping back to 0.
    for (Chunk& chunk : chunks)
        if (now - chunk.frameTime > TickMs) {
            chunk.frame = (chunk.frame + 1) % ChunkFrames;
            chunk.frameTime = now;
        }
    StepPenguin(now);
}

// One update of the penguin's state machine. A tick means more than 67 ms since the last penguin
// frame, and cycle loops the frame from 0 to the given last frame on ticks only.
void DoruvazErediSlotGameClass::StepPenguin(uint32_t now) {
    const bool tick = now - penguinFrameTime > TickMs;
    auto cycle = [&](int32_t last) {
        if (!tick) return;
        penguinFrame = penguinFrame >= last ? 0 : penguinFrame + 1;
        penguinFrameTime = now;
    };
    switch (spinState) {
    case Directions:
        cycle(StandingFrames - 1);
        break;
    case OnIce:
        cycle(StandingFrames - 1);
        // On a column-0 chunk, the next hop goes to the shore without a click, but only after the
        // prize text has ended.
        if (ColumnOf(currentChunk) == 0 && !floatingText.active) {
            spinState = Hop;
            penguinFrame = 0;
            penguinFrameTime = now;
        }
        break;
    case WalkUp:
    case WalkDown: {
        const bool up = spinState == WalkUp;
        // The walk stops at the bank's top or bottom row, 148 or 384, and turns into the hop
        // toward the clicked chunk; currentChunk still holds the bank at that point.
        if (up ? penguinY <= BankTopY : penguinY >= BankBottomY) {
            if (bonusSamples[WalkSound]) bonusSamples[WalkSound]->Stop();
            penguinFrame = 0;
            penguinFrameTime = now;
            spinState = Hop;
            break;
        }
        // By elapsed time in floating point: whole pixels per update would never move at 60 frames.
        const float moved = static_cast<float>(now - walkTime) / 1000.0f * WalkPixelsPerSecond;
        penguinY += up ? -moved : moved;
        // walkTime, first set by the bank click, is moved on so that each update counts only the
        // time since the previous one. At 80 px a second, a 16 ms update moves 1.28 px.
        walkTime = now;
        cycle(up ? WaddleUpFrames - 1 : WaddleDownFrames - 1);
        break;
    }
    case Hop:
        if (!tick) break;
        // Frames 0 to 22 are the take-off, with the jump sound on frame 21. Past 22, the landing
        // is resolved and frames 23 to 26 play as Land.
        if (penguinFrame == 21) PlayOnceIfAudible(bonusSamples[JumpSound], EffectsVolumePercent());
        ++penguinFrame;
        penguinFrameTime = now;
        if (penguinFrame > 22) {
            // LandHop runs before the state changes, so the landed chunk and its slip decision are
            // already set when Land starts drawing.
            LandHop(now);
            penguinFrame = 22;
            spinState = Land;
        }
        break;
    case Land:
        if (!tick) break;
        ++penguinFrame;
        penguinFrameTime = now;
        if (penguinFrame > 26) {
            penguinFrame = 0;
            // After frame 26, SettleLanding picks the next state: finished, slipping, or back on
            // the ice.
            SettleLanding(now);
        }
        break;
    case Slip:
        if (tick) StepSlip(now);
        break;
    case Finished:
        // This runs on every update, not only on a tick, because StepFinished keeps its own
        // timers.
        StepFinished(now);
        break;
    default:
        break;
    }
}

// Called as the hop passes frame 22. A hop from column 0 always goes ashore, and currentChunk is
// left unchanged. The shore row depends on that chunk: chunks 0 to 2 land at 148, chunks 3 and 4
// at 243, and chunks 5 to 7 at 384.
void DoruvazErediSlotGameClass::LandHop(uint32_t now) {
    if (ColumnOf(currentChunk) == 0) {
        onShore = 1;
        penguinX = 0.0f;
        penguinY = currentChunk <= 2 ? 148.0f : currentChunk <= 4 ? 243.0f : 384.0f;
        return;
    }
    // A target outside 0 to 43 leaves currentChunk where it was.
    if (targetChunk < 0 || targetChunk >= ChunkCount) return;
    currentChunk = targetChunk;
    // Thin ice needs no decision here; SettleLanding sends it into the slip.
    if (chunks[currentChunk].prize == 0) return;
    // On a prize chunk, draws of 0 to 39 out of 100 (a 40 in 100 chance) mark a slip that will be
    // caught at frame 20. Otherwise the prize text starts rising now. In both cases the prize is
    // added later, not here.
    if (RandomUInt32() % 100 < 40)
        slipAndRecover = 1;
    else
        StartFloatingText(static_cast<float>(chunks[currentChunk].y), now);
}

void DoruvazErediSlotGameClass::SettleLanding(uint32_t now) {
    if (onShore) {
        // Reaching the shore doubles everything collected: an award of 350 becomes 700.
        award *= 2;
        spinState = Finished;
        // The low bit of a draw picks one of the two dances and its music.
        dance = static_cast<int32_t>(RandomUInt32() & 1);
        if (bonusSamples[BonusMusicSound]) bonusSamples[BonusMusicSound]->Stop();
        PlayLoopedIfAudible(bonusSamples[dance == 0 ? DanceOneSound : DanceTwoSound], EffectsVolumePercent());
        captionCounter = 0;
        captionTime = now;
        // The text starts at penguinY + 36, the same height FloatingTextAnchor gives on the shore,
        // so it pauses before rising away.
        StartFloatingText(penguinY + 36.0f, now);
        return;
    }
    // Thin ice and a slip to be caught both go through Slip; a caught slip adds its prize in
    // StepSlip instead of here.
    if (chunks[currentChunk].prize == 0 || slipAndRecover) {
        spinState = Slip;
        PlayLoopedIfAudible(bonusSamples[SlippingSound], EffectsVolumePercent());
        return;
    }
    // A plain landing adds the chunk's prize at once.
    award += chunks[currentChunk].prize;
    spinState = OnIce;
}

// Called on each tick of Slip. Frames 0 to 25 play the slip, and from frame 26 on, each tick is
// one step of the fall.
void DoruvazErediSlotGameClass::StepSlip(uint32_t now) {
    if (penguinFrame > 25) {
        StepFall(now);
        return;
    }
    // slipAndRecover is set only on chunks with a prize, so a caught slip always pays something.
    // On thin ice the flag is clear and the slip runs on to the fall.
    if (penguinFrame == 20 && slipAndRecover) {
        // Caught in time: the prize pays as a plain landing would.
        spinState = OnIce;
        if (bonusSamples[SlippingSound]) bonusSamples[SlippingSound]->Stop();
        slipAndRecover = 0;
        award += chunks[currentChunk].prize;
        StartFloatingText(static_cast<float>(chunks[currentChunk].y), now);
    }
    // The frame advances after the check, so a caught slip leaves the frame at 21, which the
    // standing cycle wraps to 0 on its next tick.
    ++penguinFrame;
    penguinFrameTime = now;
    // The fall begins on the same tick the frame passes 25. The frame is pinned at 26 so that
    // later ticks go straight to StepFall.
    if (spinState == Slip && penguinFrame > 25) {
        penguinFrame = 26;
        StepFall(now);
    }
}

// Reached only from thin ice, since a caught slip leaves Slip at frame 20. The first step starts
// the text (drawn as the game-over picture) and swaps the slipping loop for a single splash.
void DoruvazErediSlotGameClass::StepFall(uint32_t now) {
    if (splashCount == 0) {
        StartFloatingText(static_cast<float>(chunks[currentChunk].y), now);
        if (bonusSamples[SlippingSound]) bonusSamples[SlippingSound]->Stop();
        PlayOnceIfAudible(bonusSamples[SplashSound], EffectsVolumePercent());
    }
    penguinFrameTime = now;
    // splashCount is also the splash picture that DrawBonusGame shows. The fourth step raises it
    // to 4 and ends the bonus with whatever award the meter already holds.
    ++splashCount;
    if (splashCount > 3) {
        spinState = Finished;
        penguinFrame = 0;
    }
}

void DoruvazErediSlotGameClass::StepFinished(uint32_t now) {
    if (now - continueTime > TickMs) {
        // Frames 01 to 20 once, then 12 to 20 again and again.
        continueFrame = continueFrame + 1 >= ContinueFrames ? ContinueRepeatFrom : continueFrame + 1;
        continueTime = now;
    }
    // The continue prompt animates after both endings; the dance and caption animate only on the
    // shore.
    if (!onShore) return;
    if (now - penguinFrameTime > TickMs) {
        // The dance loops frames 0 to 35.
        penguinFrame = penguinFrame + 1 >= DanceFrames ? 0 : penguinFrame + 1;
        penguinFrameTime = now;
    }
    if (now - captionTime > TickMs) {
        // The counter runs 0 to 25 and wraps. DrawBonusGame caps the drawn frame at 12, so the
        // caption holds its last picture for counts 12 to 25 before starting again.
        captionCounter = captionCounter + 1 > CaptionCounterEnd ? 0 : captionCounter + 1;
        captionTime = now;
    }
}

// ----- The floating text -----

void DoruvazErediSlotGameClass::StartFloatingText(float height, uint32_t now) {
    // Every field is reset, so a new text replaces any text still on screen.
    floatingText.active = 1;
    floatingText.fadingIn = 1;
    floatingText.paused = 0;
    floatingText.from = floatingText.current = height;
    // Each rise covers 150 px upward from its starting height.
    floatingText.to = height - 150.0f;
    floatingText.riseTime = now;
    floatingText.fadeTime = now;
}

// The height a first rise starts from for the current landing. UpdateFloatingText compares against
// it to tell a first rise, which pauses, from a second rise, which ends the text.
int32_t DoruvazErediSlotGameClass::FloatingTextAnchor() const {
    if (onShore) return static_cast<int32_t>(penguinY) + 36;
    if (currentChunk >= 0 && currentChunk < ChunkCount) return chunks[currentChunk].y;
    return static_cast<int32_t>(BankY);
}

int32_t DoruvazErediSlotGameClass::FloatingTextAlpha(uint32_t now) const {
    // Alpha grows by a quarter per ms and reaches 255 after 1020 ms. At 400 ms it is 100 while
    // fading in, or 155 while fading out.
    const int32_t a =
        std::clamp(static_cast<int32_t>(static_cast<float>(now - floatingText.fadeTime) * 0.25f), 0, 255);
    return floatingText.fadingIn ? a : 255 - a;
}

void DoruvazErediSlotGameClass::UpdateFloatingText(uint32_t now) {
    FloatingText& text = floatingText;
    if (!text.active) return;
    if (!text.paused) {
        // current moves linearly from `from` to `to` over 800 ms with no clamp, so the overshoot
        // is caught just below.
        text.current = text.from + static_cast<float>(now - text.riseTime) * (text.to - text.from) / 800.0f;
        if (static_cast<int32_t>(text.current) <= static_cast<int32_t>(text.to)) {
            text.current = text.to;
            // A first rise starts at the anchor and pauses 400 ms at the top. A second rise starts
            // 150 px higher, fails this test and ends the text.
            if (static_cast<int32_t>(text.from) == FloatingTextAnchor()) {
                text.paused = 1;
                text.riseTime = now;
            } else {
                text.active = 0;
                return;
            }
        }
    } else if (now - text.riseTime > 400) {
        text.paused = 0;
        text.from = text.current;
        text.to = text.current - 150.0f;
        text.riseTime = now;
    }
    // Fade-in turns into fade-out only once alpha is full and the text is paused. For example, the
    // first rise ends at 800 ms, alpha is full at 1020 ms during the pause, and the second rise
    // runs from 1200 ms to 2000 ms, where it ends the text with alpha still at 10.
    const int32_t a =
        std::clamp(static_cast<int32_t>(static_cast<float>(now - text.fadeTime) * 0.25f), 0, 255);
    if (text.fadingIn) {
        if (a >= 255 && text.paused) {
            text.fadingIn = 0;
            text.fadeTime = now;
        }
    } else if (a >= 255) {
        text.active = 0;
    }
}

// ----- Clicks -----

bool DoruvazErediSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    // Any click, wherever it lands, dismisses the directions.
    case Directions:
        spinState = OnIce;
        break;
    case OnIce:
        // On the bank, currentChunk holds BankChunk, 44.
        if (currentChunk == BankChunk)
            ClickOnBank(x, y, now);
        else
            ClickOnChunk(x, y, now);
        break;
    case Finished:
        // Any click on the finished screen pays the award and ends the bonus.
        PayBonus();
        break;
    // Walks, hops, landings and slips ignore clicks.
    default:
        // Between hops the penguin takes no click.
        break;
    }
    // The click is never reported as handled.
    return false;
}

void DoruvazErediSlotGameClass::ClickOnBank(int32_t x, int32_t y, uint32_t now) {
    // Only chunks 38 to 43, the column beside the bank, are tried, the middle pair first. The
    // first hit box that holds the click is taken.
    for (int32_t k : {40, 41, 38, 39, 42, 43}) {
        if (!PointInRect(x, y, chunks[k].hitBox)) continue;
        targetChunk = k;
        // Chunks 40 and 41 are level with the bank and are hopped to at once. Chunks 38 and 39
        // need a walk up to 148, chunks 42 and 43 a walk down to 384, and the end of the walk
        // starts the hop.
        if (k == 40 || k == 41) {
            spinState = Hop;
        } else {
            PlayLoopedIfAudible(bonusSamples[WalkSound], EffectsVolumePercent());
            spinState = k < 40 ? WalkUp : WalkDown;
        }
        break;
    }
    // These resets run even when no box holds the click; the state then stays OnIce with the
    // penguin still on the bank. walkTime starts the walk's elapsed-time count.
    penguinFrame = 0;
    penguinFrameTime = now;
    penguinX = BankX;
    penguinY = BankY;
    walkTime = now;
}

void DoruvazErediSlotGameClass::ClickOnChunk(int32_t x, int32_t y, uint32_t now) {
    // This also returns on the bank, where ColumnOf gives -1.
    if (ColumnOf(currentChunk) <= 0) return; // column 0 jumps to the shore by itself
    // Each chunk lists up to two chunks in the column nearer the shore that it may hop to; -1
    // entries are skipped.
    for (int32_t neighbour : Chunks[currentChunk].neighbours) {
        if (neighbour < 0 || !PointInRect(x, y, chunks[neighbour].hitBox)) continue;
        // Of two neighbours holding the click, the second one is taken.
        targetChunk = neighbour;
        spinState = Hop;
        penguinFrame = 0;
        penguinFrameTime = now;
    }
}

// While the penguin is out, the award meter, and a prize already floating up from the chunk it has
// just landed on but not yet added to the meter. PayBonus moves the award into the spin's win.
int64_t DoruvazErediSlotGameClass::UnpaidFeatureWinnings() const {
    if (!bonusGameRunning || spinState < OnIce || spinState > Finished) return 0;
    int64_t shown = award;
    const bool onChunk = currentChunk >= 0 && currentChunk < ChunkCount;
    // During Land, a plain prize landing shows its prize early, which is the amount SettleLanding
    // is about to add. A shore landing, a slip to be caught and thin ice show only the meter.
    if (spinState == Land && !onShore && !slipAndRecover && onChunk && chunks[currentChunk].prize > 0)
        shown += chunks[currentChunk].prize;
    return shown;
}

void DoruvazErediSlotGameClass::PayBonus() {
    // The award is stored as the bonus line's win and then added to the spin's win and the last
    // win, before statistics are recorded.
    lineWins[bonusLineIndex] = award;
    AddToWin(award);
    lastWin += award;
    RecordBonusStatistics();
    // Stops the music, the ocean and both dance loops before the bonus ends.
    for (BonusSound sound : {BonusMusicSound, OceanSound, DanceOneSound, DanceTwoSound})
        if (bonusSamples[sound]) bonusSamples[sound]->Stop();
    EndBonusGame();
    // The trigger is cleared after EndBonusGame and before the spin ends.
    bonusTriggered = 0;
    EndSpin();
}
