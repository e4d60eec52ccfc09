// The quick bonus, played on the reels: the player opens quick-bonus symbols for credits, a second
// pick, or balls that fly to other cells and pay by the symbol they land on.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/ZuzaRerir/ZuzaRerir.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace ZuzaRerir;
using namespace dashboard;

namespace {

// Pink tints the info font for the pick prompt and the running total that DrawBonusGame writes.
constexpr RgbColour Pink{255, 45, 148};
// Cell size in pixels, used for click hit tests and to centre a prize number at half width and
// half height (58, 52) from a cell's corner.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
// Ball frames advance once more than 67 ms have passed, roughly fifteen frames a second.
constexpr uint32_t BallFrameMs = 67;
// A credit prize stays on show this long, timed from leverStepTime, before UpdateQuickBonus adds
// it to the total.
constexpr uint32_t PrizeShownMs = 2000;
// Time from a ball's arrival to its payment; on arrival moveStart is reset to the arrival time, so
// this counts from there.
constexpr uint32_t BallPaysAfterMs = 1500;
// After the last ball is paid the game waits PauseMs, then fades the balls for EndMs before
// EndQuickBonus runs.
constexpr uint32_t PauseMs = 1500;
constexpr uint32_t EndMs = 1000;
// The part of a ball's picture (and of the picked cell) that must have left the cell before the next
// ball goes.
constexpr int32_t BallBoxX = 14;
// UpdateQuickBonus applies the same offsets and size to the last ball's position and to the picked
// cell, so the two boxes match in shape.
constexpr int32_t BallBoxY = 13;
constexpr int32_t BallBoxWidth = 83;
constexpr int32_t BallBoxHeight = 74;

// Alpha rises by one every 4 ms and holds at 255 from 1020 ms; 400 ms gives 100. Fade-outs use 255
// minus this value.
int32_t FadeAlpha(uint32_t elapsedMs) {
    return static_cast<int32_t>(std::min<uint32_t>(elapsedMs / 4, 255));
}

} // namespace

// Both sides are cut to whole pixels before abs, and the division drops the remainder. A move of
// 600 px across and 100 px down gives 600 / 250 = 2, so 2000 ms. Neighbouring cells 116 px apart
// give 0 and are raised to 250 ms.
uint32_t ZuzaRerirSlotGameClass::FlightDuration(float startX, float startY, float targetX, float targetY) {
    const int32_t dx = std::abs(static_cast<int32_t>(startX - targetX));
    const int32_t dy = std::abs(static_cast<int32_t>(startY - targetY));
    const uint32_t ms = static_cast<uint32_t>(std::max(dx, dy) / 250) * 1000;
    return ms < 250 ? 250 : ms;
}

int32_t ZuzaRerirSlotGameClass::PickedCell() const {
    // pickIndex is clamped so it always indexes the two-slot pick arrays. The result is -1 until
    // the current pick has been clicked, and otherwise the reel-major index reel * RowCount + row.
    const int32_t pick = std::clamp(pickIndex, 0, 1);
    if (pickReel[pick] < 0 || pickRow[pick] < 0) return -1;
    return pickReel[pick] * RowCount + pickRow[pick];
}

// Prize kinds, ball count and credit values are all drawn here, before any click, from the
// scatters in the window.
void ZuzaRerirSlotGameClass::StartQuickBonus() {
    const uint32_t now = timeGetTime();
    spinState = QuickBonusWaiting;
    creditsSoundIndex = quickBonusTotal = itemsToLaunch = itemsPaid = itemsLaunched = ballCellTotal =
        ballFrame = 0;
    ballFrameTime = now;
    pickIndex = 0;
    std::fill(std::begin(pickReel), std::end(pickReel), -1);
    std::fill(std::begin(pickRow), std::end(pickRow), -1);
    std::fill(std::begin(cellOpened), std::end(cellOpened), 0);
    std::fill(std::begin(cellPrizeKind), std::end(cellPrizeKind), NoPrize);
    std::fill(std::begin(cellValue), std::end(cellValue), 0);

    // The kinds belong to the reels: one holds the extra pick, one the balls, three plain credits.
    int32_t kinds[ReelCount] = {CreditsAndPickPrize, BallsPrize, CreditsPrize, CreditsPrize, CreditsPrize};
    // One hundred random swaps shuffle the five kinds; a swap where a equals b changes nothing.
    // Kinds go by reel, so scatters on the same reel share a kind.
    for (int32_t swap = 0; swap < 100; ++swap) {
        const uint32_t a = RandomUInt32() % ReelCount;
        const uint32_t b = RandomUInt32() % ReelCount;
        std::swap(kinds[a], kinds[b]);
    }
    int32_t count = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == scatterSymbol) {
                ++count;
                // Lighting is cleared on every scatter so that only clicked cells light up; the
                // click handler sets winCells again, and DrawBonusGame draws a pick's ball only on
                // a lit cell.
                winCells[reel][row] = 0;
                cellPrizeKind[reel * RowCount + row] = kinds[reel];
            }
    itemsLaunched = 0;
    // Three scatters launch 2 to 4 balls, four launch 3 to 7, and any other count launches 7 to
    // 10, since & 3 yields 0 to 3.
    if (count == 3)
        itemsToLaunch = static_cast<int32_t>(RandomUInt32() % 3 + 2);
    else if (count == 4)
        itemsToLaunch = static_cast<int32_t>(RandomUInt32() % 5 + 3);
    else
        itemsToLaunch = static_cast<int32_t>((RandomUInt32() & 3) + 7);
    // None of the ranges above exceeds ten, so this clamp only guards the pool size.
    itemsToLaunch = std::min(itemsToLaunch, QuickBonusItemCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != scatterSymbol) continue;
            // Multiples of the total bet: 1 to 3 for three scatters, 10 to 30 for four, and 20 to
            // 60 otherwise. With totalBet 90 and a multiple of 15, the cell holds 1350.
            uint32_t multiple = 0;
            if (count == 3)
                multiple = RandomUInt32() % 3 + 1;
            else if (count == 4)
                multiple = RandomUInt32() % 21 + 10;
            else
                multiple = RandomUInt32() % 41 + 20;
            cellValue[reel * RowCount + row] = static_cast<int32_t>(multiple) * totalBet;
        }
    // The ball pool is cleared so LaunchQuickBonusItem's scan of taken cells sees no targets left
    // from an earlier round.
    ResetQuickBonusItems();
}

void ZuzaRerirSlotGameClass::ResetQuickBonusItems() {
    const uint32_t now = timeGetTime();
    for (QuickBonusItem& item : quickBonusItems) {
        // Each ball is reset to an inactive default, then its timers are stamped with the current
        // time.
        item = QuickBonusItem{};
        item.frameTime = item.moveStart = now;
    }
}

bool ZuzaRerirSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Only a quick bonus that is triggered and waiting for a pick takes clicks. The first unopened
    // scatter cell under the point becomes the current pick, and the function returns false in
    // every case.
    if (!inGameBonusTriggered || inGameBonusKind != QuickBonusKind || spinState != QuickBonusWaiting)
        return false;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t cell = reel * RowCount + row;
            const Point point = cellPositions[cell];
            // Skipping opened cells keeps the first pick from being chosen again as the second.
            if (cellOpened[cell] || reelWindow[reel][row] != scatterSymbol ||
                !PointInRect(x, y, point.x, point.y, CellWidth, CellHeight))
                continue;
            spinState = QuickBonusOpening;
            pickReel[pickIndex] = reel;
            pickRow[pickIndex] = row;
            cellOpened[cell] = 1;
            winCells[reel][row] = 1;
            PlayOnceIfAudible(quickBonusOpenSample, EffectsVolumePercent());
            if (quickBonusOpenMovie) quickBonusOpenMovie->Play();
            // leverStepTime marks the click; the later prize and end steps are timed from it.
            leverStepTime = timeGetTime();
            return false;
        }
    return false;
}

bool ZuzaRerirSlotGameClass::LaunchQuickBonusItem(int32_t index) {
    // An index outside the pool fails in the same way as having no free cell, and
    // LaunchNextQuickBonusItem then stops launching.
    if (index < 0 || index >= QuickBonusItemCount) return false;
    // A cell counts as taken when an active ball targets it, and scatter cells never count as
    // free, so each ball lands on its own non-scatter cell.
    bool taken[CellCount] = {};
    for (const QuickBonusItem& item : quickBonusItems)
        if (item.active) taken[item.targetReel * RowCount + item.targetRow] = true;
    const auto free = [&](int32_t cell) {
        return !taken[cell] && reelWindow[cell / RowCount][cell % RowCount] != scatterSymbol;
    };
    // At least one free cell is confirmed first, so the random retry loop below has a cell to
    // find.
    bool any = false;
    for (int32_t cell = 0; cell < CellCount && !any; ++cell)
        any = free(cell);
    if (!any) return false;
    int32_t reel = 0;
    int32_t row = 0;
    // Random cells are drawn until a free one comes up.
    do {
        reel = static_cast<int32_t>(RandomUInt32() % ReelCount);
        row = static_cast<int32_t>(RandomUInt32() % RowCount);
    } while (!free(reel * RowCount + row));

    const uint32_t now = timeGetTime();
    QuickBonusItem& item = quickBonusItems[index];
    const int32_t symbol = reelWindow[reel][row];
    // A ball pays the ItemValueFactors entry for the symbol it lands on, times the total bet.
    item.value = (symbol >= 0 && symbol <= SymbolCount ? ItemValueFactors[symbol] : 0) * totalBet;
    item.active = 1;
    item.moving = 1;
    item.arrived = 0;
    item.paid = 0;
    // Each ball starts on a random frame, so balls launched together do not animate in step.
    item.frame = static_cast<int32_t>(RandomUInt32() % BallFrameCount);
    item.frameTime = now;
    // A ball leaves from the current pick's cell, or from cell 0 when no pick is set.
    const Point start = cellPositions[std::max(PickedCell(), 0)];
    const Point target = cellPositions[reel * RowCount + row];
    item.startX = item.currentX = static_cast<float>(start.x);
    item.startY = item.currentY = static_cast<float>(start.y);
    item.targetX = static_cast<float>(target.x);
    item.targetY = static_cast<float>(target.y);
    item.targetReel = reel;
    item.targetRow = row;
    item.moveStart = now;
    item.duration = FlightDuration(item.startX, item.startY, item.targetX, item.targetY);
    return true;
}

void ZuzaRerirSlotGameClass::UpdateQuickBonusItems() {
    const uint32_t now = timeGetTime();
    // itemsPaid is counted afresh on each call, so after the loop it holds the number of balls
    // paid so far.
    itemsPaid = 0;
    for (QuickBonusItem& item : quickBonusItems) {
        if (!item.active) continue;
        if (now - item.frameTime > BallFrameMs) {
            item.frame = (item.frame + 1) % BallFrameCount;
            item.frameTime = now;
        }
        if (item.moving && !item.arrived) {
            // Arrival is judged in whole pixels. MoveBall caps progress at 1, so a ball reaches
            // its target once its duration has passed. Credit sounds stop once creditsSoundIndex
            // passes CreditsSoundCopies.
            if (BallOnTarget(item)) {
                item.arrived = 1;
                const uint32_t set = RandomUInt32() % CreditsSoundSets;
                if (creditsSoundIndex >= 0 && creditsSoundIndex < CreditsSoundCopies)
                    PlayOnceIfAudible(creditsSamples[set][creditsSoundIndex], EffectsVolumePercent());
                ++creditsSoundIndex;
                item.moveStart = now;
            } else {
                MoveBall(item, now);
            }
        }
        // Payment goes to three totals: the shown quickBonusTotal, the scatter line's win that
        // EndQuickBonus pays out, and ballCellTotal.
        if (item.arrived && !item.paid && now - item.moveStart >= BallPaysAfterMs) {
            item.paid = 1;
            quickBonusTotal += item.value;
            lineWins[scatterLineIndex] += item.value;
            ballCellTotal += item.value;
        }
        if (item.paid) ++itemsPaid;
    }
}

// A ball with no cell left to land on ends the launching there.
void ZuzaRerirSlotGameClass::LaunchNextQuickBonusItem() {
    if (!LaunchQuickBonusItem(itemsLaunched)) {
        // Lowering itemsToLaunch to the number already launched lets the flying state end once
        // those balls are paid.
        itemsToLaunch = itemsLaunched;
        return;
    }
    // A ball gets a move sound only while a sound copy is left for its index.
    if (itemsLaunched < ZapSoundCopies)
        PlayOnceIfAudible(ballMoveSamples[itemsLaunched], EffectsVolumePercent());
    ++itemsLaunched;
}

void ZuzaRerirSlotGameClass::UpdateQuickBonus() {
    const uint32_t now = timeGetTime();
    // ballFrame animates the ball drawn on a picked balls-prize cell, separate from each flying
    // ball's own frame.
    if (now - ballFrameTime > BallFrameMs) {
        ballFrame = (ballFrame + 1) % BallFrameCount;
        ballFrameTime = now;
    }
    UpdateQuickBonusItems();
    // The quick-bonus symbol loop runs once a pick has been made or the opening has passed.
    if (pickIndex > 0 || spinState > QuickBonusOpening)
        if (ZandorMovie* loop = SymbolMovie(QuickBonus)) loop->Update(0);
    const int32_t picked = PickedCell();
    switch (spinState) {
    case QuickBonusOpening:
        if (quickBonusOpenMovie && quickBonusOpenMovie->IsPlaying()) {
            quickBonusOpenMovie->RenderFrame();
            break;
        }
        if (quickBonusOpenMovie) quickBonusOpenMovie->Stop();
        // Once the open movie ends, a balls pick turns into a ball; any other pick shows its
        // credit prize for PrizeShownMs.
        if (picked >= 0 && cellPrizeKind[picked] == BallsPrize) {
            spinState = QuickBonusToBalls;
            PlayOnceIfAudible(wildToBallSample, EffectsVolumePercent());
            if (quickBonusToBallMovie) quickBonusToBallMovie->Play();
        } else {
            spinState = QuickBonusPrize;
            leverStepTime = now;
            PlayOnceIfAudible(creditsSamples[RandomUInt32() % CreditsSoundSets][0], EffectsVolumePercent());
        }
        break;
    case QuickBonusPrize:
        if (now - leverStepTime < PrizeShownMs) break;
        if (picked >= 0) quickBonusTotal += cellValue[picked];
        // lineWins[scatterLineIndex] is set to the whole running total here, and later ball
        // payments add onto it.
        lineWins[scatterLineIndex] = quickBonusTotal;
        // Only one reel holds the extra pick, so a second pick never earns a third.
        if (picked >= 0 && cellPrizeKind[picked] == CreditsAndPickPrize && pickIndex == 0) {
            // Returning to waiting with pickIndex at 1 sends the next click into the second pick
            // slot.
            spinState = QuickBonusWaiting;
            ++pickIndex;
        } else {
            spinState = QuickBonusEnd;
        }
        leverStepTime = now;
        break;
    case QuickBonusToBalls:
        if (quickBonusToBallMovie && quickBonusToBallMovie->IsPlaying()) {
            quickBonusToBallMovie->RenderFrame();
            break;
        }
        spinState = QuickBonusBallsFlying;
        ballFrame = 0;
        ballFrameTime = now;
        // The first ball launches as soon as the ball movie ends; later ones wait in the flying
        // state.
        LaunchNextQuickBonusItem();
        if (quickBonusToBallMovie) quickBonusToBallMovie->Stop();
        break;
    case QuickBonusBallsFlying: {
        // Flying ends when every ball to launch has been paid. A failed launch lowers
        // itemsToLaunch, so this still ends.
        if (itemsPaid >= itemsToLaunch) {
            spinState = QuickBonusPause;
            leverStepTime = now;
            break;
        }
        // The next ball launches only once the last one has moved clear of the picked cell's box,
        // which is 83 by 74 px, so balls leave one after another.
        if (itemsLaunched >= itemsToLaunch || itemsLaunched <= 0 || picked < 0) break;
        const QuickBonusItem& last = quickBonusItems[itemsLaunched - 1];
        const Point cell = cellPositions[picked];
        if (!RectsTouch(static_cast<int>(last.currentX) + BallBoxX,
                        static_cast<int>(last.currentY) + BallBoxY, BallBoxWidth, BallBoxHeight,
                        cell.x + BallBoxX, cell.y + BallBoxY, BallBoxWidth, BallBoxHeight))
            LaunchNextQuickBonusItem();
        break;
    }
    case QuickBonusPause:
        // The pause and the end step are both timed from leverStepTime, which is restamped between
        // them.
        if (now - leverStepTime < PauseMs) break;
        spinState = QuickBonusEnd;
        leverStepTime = now;
        break;
    case QuickBonusEnd:
        if (now - leverStepTime >= EndMs) EndQuickBonus();
        break;
    default:
        break;
    }
}

// The quick bonus keeps the spin's window and its win as shown and adds its prizes: that win, the prizes
// paid so far and the prize on show are owed while it is due or under way. A zap reads the window anew
// after turning cells wild; a cell that turns wild never shortens a line's run, so the new reading pays
// at least the window as it stands, which (with a quick bonus of this spin already in the spin's win) is
// owed until the zap shows its own reading as it pays it.
int64_t ZuzaRerirSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered) return 0;
    if (inGameBonusKind == ZapKind) return SpinWinOnShow(*this);
    const int64_t quickBonusPaid = lineWins[scatterLineIndex];
    int64_t shown = SpinWinOnShow(*this);
    // Before the bonus runs, only the spin's shown win is owed. While it runs, the paid prizes are
    // added, and so is the prize on show, which is not yet in lineWins. For example, 50 + 300 +
    // 200 = 550.
    if (!inGameBonusRunning) return shown;
    shown += quickBonusPaid;
    const int32_t picked = PickedCell();
    if (spinState == QuickBonusPrize && picked >= 0) shown += cellValue[picked];
    return shown;
}

ShownWinRule ZuzaRerirSlotGameClass::ShownWinRuleNow() const {
    // The zap uses LastValueShownAsPaid and the quick bonus uses Kept, matching the two branches
    // of UnpaidFeatureWinnings.
    return inGameBonusTriggered && inGameBonusKind == ZapKind ? ShownWinRule::LastValueShownAsPaid
                                                              : ShownWinRule::Kept;
}

void ZuzaRerirSlotGameClass::EndQuickBonus() {
    // The scatter line's total holds the credit prizes and ball values. It goes to freeSpinWin
    // during free spins and to spinWin otherwise, and to lastWin in both cases.
    const int32_t total = lineWins[scatterLineIndex];
    if (freeSpinsRunning)
        freeSpinWin += total;
    else
        spinWin += total;
    lastWin += total;
    // The trigger flag is cleared before statistics are recorded and before the zap check, and
    // EndSpin comes last.
    inGameBonusTriggered = 0;
    RecordBonusStatistics();
    // A free spin goes on into the zap when its logos or the round's balls call for one.
    CheckInGameBonusTrigger();
    EndSpin();
}

// ----- Drawing -----

void ZuzaRerirSlotGameClass::DrawPickedCells() {
    const uint32_t now = timeGetTime();
    const int32_t current = PickedCell();
    for (int32_t pick = 0; pick < 2; ++pick) {
        if (pickReel[pick] < 0 || pickRow[pick] < 0) continue;
        const int32_t cell = pickReel[pick] * RowCount + pickRow[pick];
        // A pick is drawn only while its cell still shows the scatter symbol.
        if (reelWindow[pickReel[pick]][pickRow[pick]] != scatterSymbol) continue;
        if (cell == current && spinState == QuickBonusOpening) {
            DrawMovieInCell(quickBonusOpenMovie, cell);
            continue;
        }
        if (cell == current && spinState == QuickBonusToBalls) {
            DrawMovieInCell(quickBonusToBallMovie, cell);
            continue;
        }
        DrawMovieInCell(SymbolMovie(QuickBonus), cell);
        const int32_t kind = cellPrizeKind[cell];
        // A balls pick draws nothing more here; DrawBonusGame puts its ball over the cell.
        if (kind != CreditsPrize && kind != CreditsAndPickPrize) continue;
        // The prize of the pick being shown fades in.
        const int32_t alpha =
            cell == current && spinState == QuickBonusPrize ? FadeAlpha(now - leverStepTime) : 255;
        const Point point = cellPositions[cell];
        if (kind == CreditsAndPickPrize) DrawPictureFaded(plusOneOverlay, point.x, point.y, alpha);
        DrawBonusNumber(cellValue[cell], point.x + CellWidth / 2, point.y + CellHeight / 2, alpha);
    }
}

void ZuzaRerirSlotGameClass::DrawQuickBonusItems() {
    const uint32_t now = timeGetTime();
    for (const QuickBonusItem& item : quickBonusItems) {
        if (!item.active) continue;
        const int32_t x = static_cast<int32_t>(item.currentX);
        const int32_t y = static_cast<int32_t>(item.currentY);
        // The frame index is clamped so the lookup stays inside zapBallFrames; quick-bonus balls
        // use the zap ball pictures.
        ZandorSurface* frame = zapBallFrames[std::clamp(item.frame, 0, BallFrameCount - 1)];
        // In the end state the balls and their values fade out over about 1020 ms, timed from
        // leverStepTime, close to EndMs.
        if (spinState == QuickBonusEnd) {
            // The balls fade out.
            const int32_t alpha = 255 - FadeAlpha(now - leverStepTime);
            DrawPictureFaded(frame, x, y, alpha);
            DrawBonusNumber(item.value, x + CellWidth / 2, y + CellHeight / 2, alpha);
            continue;
        }
        if (frame) frame->Draw(x, y);
        // An arrived ball's value fades in from its arrival time, which is held in moveStart.
        if (item.arrived)
            DrawBonusNumber(item.value, x + CellWidth / 2, y + CellHeight / 2,
                            FadeAlpha(now - item.moveStart));
    }
}

void ZuzaRerirSlotGameClass::DrawBonusGame() {
    // Layers are drawn back to front: plate, meters, logo and overlays, reels, picks, then the
    // feature layer. Sounds update last.
    if (!inGameBonusTriggered) return;
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawPickedCells();
    if (inGameBonusKind == ZapKind) {
        DrawZapPart();
    } else {
        // After the ball movie, the animated ball stands on each lit balls-prize pick.
        if (spinState > QuickBonusToBalls)
            for (int32_t pick = 0; pick < 2; ++pick) {
                if (pickReel[pick] < 0 || pickRow[pick] < 0) continue;
                const int32_t cell = pickReel[pick] * RowCount + pickRow[pick];
                if (!winCells[pickReel[pick]][pickRow[pick]] || cellPrizeKind[cell] != BallsPrize) continue;
                if (ZandorSurface* ball = zapBallFrames[std::clamp(ballFrame, 0, BallFrameCount - 1)])
                    ball->Draw(cellPositions[cell].x, cellPositions[cell].y);
            }
        DrawQuickBonusItems();
        Tint(infoFontB, Pink);
        if (spinState == QuickBonusWaiting)
            DrawInBox(infoFontB, messageBox, "CLICK A QUICK BONUS", CentreBoth);
        char text[64];
        // snprintf keeps the text within the 64-byte buffer.
        std::snprintf(text, sizeof text, "QUICK BONUS TOTAL: %d", static_cast<int>(quickBonusTotal));
        if (infoFontB) infoFontB->DrawText(516, 354, text, kFontCenterVertical);
    }
    UpdateSounds();
}
