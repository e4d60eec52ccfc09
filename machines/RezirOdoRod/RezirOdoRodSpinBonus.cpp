// The spin bonus: reels 2 to 4 become a grid of three columns that spin on their own. Before each spin
// the player picks a cell; the symbol it shows once the columns stop pays its prize for every cell
// showing it, and the plus-three symbol adds spins instead.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "machines/RezirOdoRod/RezirOdoRod.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RezirOdoRod;

namespace {

int32_t Fade(uint32_t value) {
    return static_cast<int32_t>(std::min<uint32_t>(value, 255));
}

int32_t Truncated(float value) {
    return static_cast<int32_t>(std::trunc(value));
}

// The wait before the next column may stop: 250 to 252 ms.
int32_t NextColumnWait() {
    return static_cast<int32_t>(RandomUInt32() * 250u % 3 + 250);
}

} // namespace

// Draws one entering symbol per grid column from the first ten EnteringSymbols entries;
// UpdateScroll shifts these in at each step and then calls this again, so the symbol drawn rising
// below a column is the one that enters it next.
void RezirOdoRodSlotGameClass::ChooseNextSymbols() {
    for (int32_t& symbol : nextSymbols)
        symbol = EnteringSymbols[RandomUInt32() % 10];
}

int32_t RezirOdoRodSlotGameClass::GridPrize(int32_t symbol) const {
    // The prize row follows the trigger count clamped to 3 to 5: a count of 7 reads row 2, and a
    // count of 2 reads row 0. Symbols outside 1 to SymbolCount pay nothing.
    const int32_t run = std::clamp(featureTriggerCount, 3, 5);
    if (symbol < 1 || symbol > SymbolCount) return 0;
    return GridPrizes[run - 3][symbol - 1];
}

int32_t RezirOdoRodSlotGameClass::PaySpin() {
    // With no cell picked there is nothing to match, so the spin pays 0 and no cell is marked.
    if (chosenCell < 0 || chosenCell >= GridCells) return 0;
    const int32_t symbol = spinGridSymbols[chosenCell];
    int32_t matches = 0;
    // Every cell showing the picked symbol counts, the picked cell included, and is marked in
    // cellMatched for the pay drawing. Example: a prize of 10, betPerLine 2 and three matching
    // cells pay 10 × 2 × 3 = 60.
    for (int32_t cell = 0; cell < GridCells; ++cell)
        if (spinGridSymbols[cell] == symbol) {
            cellMatched[cell] = 1;
            ++matches;
        }
    return GridPrize(symbol) * betPerLine * matches;
}

void RezirOdoRodSlotGameClass::RecordSpinBonusStatistics() {
    // The bonus total is in credits; it is widened to 64 bits before multiplying by the
    // denomination.
    RecordFeatureRound(StatisticsWord::FeatureGroupB, int64_t{bonusWin} * denomination);
}

void RezirOdoRodSlotGameClass::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    spinState = SpinFadeIn;
    bonusWin = spinPaid = spinPayLeft = 0;
    freeSpinsLeft = StartingSpins;
    std::fill(std::begin(cellMatched), std::end(cellMatched), 0);
    // Every bonus starts from the same StartingGrid layout, so the first prize display always
    // shows those symbols.
    std::copy(std::begin(StartingGrid), std::end(StartingGrid), spinGridSymbols);
    ChooseNextSymbols();
    ResetCurtainBubbles();
    // -1 means no cell or column chosen; PaySpin, EnterPay and the drawing check for it before
    // indexing.
    hoverCell = chosenCell = chosenColumn = -1;
    std::fill(std::begin(columnSpinning), std::end(columnSpinning), 0);
    // -1 marks an empty stop slot; UpdateScroll only stops a column for entries in 0 to
    // GridColumns - 1.
    std::fill(std::begin(columnStopOrder), std::end(columnStopOrder), -1);
    shakeStarted = 0;
    for (CellShake& shake : cellShakes) {
        shake = CellShake{};
        // Ticks start at now so the first interpolation in UpdateShake begins with no time
        // elapsed.
        shake.tick = now;
    }
    scrollOffset = scrollFrom = scrollTo = 0.0f;
    scrollTick = now;
    leverStepTime = now;
    if (spinMusic) spinMusic->FadeIn(BlowfishMusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
    PlayLoopedIfAudible(bonusBubblesSound, MusicVolumePercent());
}

// afterPay clears the previous spin's pay, matched cells and curtain bubbles. The first spin
// passes false because StartInGameBonus has already cleared them.
void RezirOdoRodSlotGameClass::BeginGridSpin(bool afterPay) {
    const uint32_t now = timeGetTime();
    if (afterPay) {
        spinPaid = spinPayLeft = 0;
        std::fill(std::begin(cellMatched), std::end(cellMatched), 0);
        ResetCurtainBubbles();
    }
    spinState = Shaking;
    std::fill(std::begin(columnSpinning), std::end(columnSpinning), 1);
    EmitCurtainBurst();
    // Cleared so UpdateShake sets up fresh directions and targets once the hold time after this
    // spin's start has passed.
    shakeStarted = 0;
    for (CellShake& shake : cellShakes) {
        shake.up = static_cast<uint8_t>(RandomUInt32() & 1);
        shake.amplitude = 0;
    }
    PlayOnceIfAudible(bubblesFadeInSound, EffectsVolumePercent());
    // leverStepTime marks the start of Shaking; both ShakeHoldMs here and ShakeEndMs in
    // UpdateSpinBonus are measured from it.
    leverStepTime = now;
}

void RezirOdoRodSlotGameClass::UpdateShake(uint32_t now) {
    // For the first ShakeHoldMs the cells stay still. Their ticks follow now so that the motion
    // starts from zero elapsed time.
    if (now - leverStepTime <= ShakeHoldMs) {
        for (CellShake& shake : cellShakes)
            shake.tick = now;
        return;
    }
    // On the first frame after the hold, each cell picks a random direction: up cells move from 0
    // to 1, down cells from 1 to 0.
    if (!shakeStarted) {
        shakeStarted = 1;
        for (CellShake& shake : cellShakes) {
            shake.up = static_cast<uint8_t>(RandomUInt32() & 1);
            shake.amplitude = 0;
            shake.offset = shake.from = shake.up ? 0.0f : 1.0f;
            shake.to = shake.up ? 1.0f : 0.0f;
            shake.tick = now;
        }
        return;
    }
    // Each cell quivers, its swing growing by two pixels every cycle.
    for (CellShake& shake : cellShakes) {
        // Linear movement from `from` to `to`, taking SymbolStepMs per leg and not clamped.
        // Example: from 0 to 3 with half of SymbolStepMs gone gives 1.5.
        shake.offset = shake.from + static_cast<float>(now - shake.tick) * (shake.to - shake.from) /
                                        static_cast<float>(SymbolStepMs);
        // A leg ends when the truncated offset reaches its target. An up leg then heads back to 0.
        // A down leg adds 2 to the amplitude and aims at amplitude + 1, so a cell that starts
        // upward peaks at 1, 3, 5, 7 pixels.
        if (shake.up && Truncated(shake.offset) >= Truncated(shake.to)) {
            shake.up = 0;
            shake.offset = shake.from = shake.to;
            shake.to = 0.0f;
            shake.tick = now;
        } else if (!shake.up && Truncated(shake.offset) <= Truncated(shake.to)) {
            shake.up = 1;
            shake.amplitude += 2;
            shake.offset = shake.from = shake.to;
            shake.to = static_cast<float>(shake.amplitude + 1);
            shake.tick = now;
        }
    }
}

void RezirOdoRodSlotGameClass::UpdateScroll(uint32_t now, bool stopping) {
    // Same linear step as the shake, clamped to 0 to ScrollDistance so a late frame cannot draw
    // beyond one cell.
    scrollOffset = scrollFrom + static_cast<float>(now - scrollTick) * (scrollTo - scrollFrom) /
                                    static_cast<float>(SymbolStepMs);
    scrollOffset = std::clamp(scrollOffset, 0.0f, ScrollDistance);
    // Symbols shift only when a full step is done, so columns always stop on whole cells.
    if (Truncated(scrollOffset) < Truncated(scrollTo)) return;
    // One symbol step: every moving column's symbols rise by one cell and a new one enters below.
    scrollOffset = scrollFrom = 0.0f;
    scrollTo = ScrollDistance;
    for (int32_t column = 0; column < GridColumns; ++column) {
        // While stopping, columns that have already stopped keep their symbols.
        if (stopping && !columnSpinning[column]) continue;
        // Grid cells are stored column by column: cell = column × RowCount + row, with row 0 at
        // the top.
        int32_t* cells = &spinGridSymbols[column * RowCount];
        cells[0] = cells[1];
        cells[1] = cells[2];
        cells[2] = nextSymbols[column];
    }
    ChooseNextSymbols();
    scrollTick = now;
    if (!stopping) return;
    // A column stops only at a step boundary, and only once reelArmDelay milliseconds have passed
    // since the click or the previous stop.
    if (int64_t{now - reelMotion.reelArmDelayStart} <= reelMotion.reelArmDelay) return;
    const int32_t order = std::clamp(reelMotion.nextReelToStop, 0, GridColumns - 1);
    // The chosen column comes first in columnStopOrder, so it stops first and the picked symbol
    // settles earliest.
    const int32_t column = columnStopOrder[order];
    if (column >= 0 && column < GridColumns) columnSpinning[column] = 0;
    SelectReelStopSound();
    PlayReelStopSound();
    ++reelMotion.nextReelToStop;
    reelMotion.reelArmDelay = NextColumnWait();
    reelMotion.reelArmDelayStart = now;
    // After the last column stops, the spin pays at once, on this same step.
    if (reelMotion.nextReelToStop >= GridColumns) EnterPay(now);
}

void RezirOdoRodSlotGameClass::EnterPay(uint32_t now) {
    spinState = Paying;
    PlayOnceIfAudible(spinPaySounds[RandomUInt32() % 6], EffectsVolumePercent());
    if (bubblesLoopSound) bubblesLoopSound->Stop();
    PlayOnceIfAudible(bubblesFadeOutSound, EffectsVolumePercent());
    RestartAllSymbolAnimations(symbolAnimations);
    // A picked plus-three adds spins instead of paying; spinPaid stays at the 0 set before the
    // spin, and no cell is marked.
    if (chosenCell >= 0 && chosenCell < GridCells && spinGridSymbols[chosenCell] == PlusThree) {
        freeSpinsLeft += SpinsPerPlusThree;
    } else {
        spinPaid = spinPayLeft = PaySpin();
    }
    // All three clocks restart: the count-up, the pay display timing and the scroll base.
    countUpTickTime = leverStepTime = scrollTick = now;
}

void RezirOdoRodSlotGameClass::EndSpinBonus() {
    if (spinMusic) spinMusic->FadeOut(SpinMusicFadeMs, MusicVolumePercent(), kFadeOutStop);
    if (bonusBubblesSound) bonusBubblesSound->Stop();
    // The award stands on the trigger line's own entry.
    const int32_t played = std::clamp(std::min(linesPlayed, lineCount), 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line)
        if (lineSymbol[line] == InGameBonus) {
            lineWins[line] = bonusWin;
            break;
        }
    lastWin += bonusWin;
    spinWin += bonusWin;
    RecordSpinBonusStatistics();
    // The flag is cleared before EndSpin so the trigger is not handled again.
    inGameBonusTriggered = 0;
    EndSpin();
}

// States advance SpinFadeIn → PrizesShown → Shaking → Spinning; a click on a cell moves to
// Stopping, then Paying, then back to Shaking while spins remain, else to SpinFadeOut. Spinning
// waits for the click with no time limit.
void RezirOdoRodSlotGameClass::UpdateSpinBonus() {
    const uint32_t now = timeGetTime();
    UpdateAmbientBubbles();
    const uint32_t elapsed = now - leverStepTime;
    switch (spinState) {
    case SpinFadeIn:
        if (elapsed > FadeInMs) {
            spinState = PrizesShown;
            leverStepTime = now;
        }
        break;
    case PrizesShown:
        if (elapsed > PrizesShownMs) {
            // The first grid spin uses up one of the StartingSpins.
            --freeSpinsLeft;
            spinPaid = spinPayLeft = 0;
            BeginGridSpin(false);
        }
        break;
    case Shaking:
        UpdateCurtainBubbles();
        UpdateShake(now);
        if (elapsed > ShakeEndMs) {
            spinState = Spinning;
            PlayLoopedIfAudible(bubblesLoopSound, EffectsVolumePercent());
            scrollOffset = scrollFrom = 0.0f;
            scrollTo = ScrollDistance;
            scrollTick = now;
            leverStepTime = now;
        }
        break;
    case Spinning:
        UpdateCurtainBubbles();
        UpdateScroll(now, false);
        break;
    case Stopping:
        UpdateCurtainBubbles();
        UpdateScroll(now, true);
        break;
    case Paying:
        UpdateCurtainBubbles();
        if (spinPayLeft > 0) {
            if (now - countUpTickTime > CountUpStepMs) {
                // The count-up moves 1 credit per tick below 20 left, 2 below 50, and 5 otherwise,
                // never more than is left. Example: 53 left goes 48, then 46 by twos, and so on
                // down.
                const int32_t step = std::min(spinPayLeft < 20 ? 1 : spinPayLeft < 50 ? 2 : 5, spinPayLeft);
                bonusWin += step;
                spinPayLeft -= step;
                countUpTickTime = now;
            }
        } else if (now - countUpTickTime > PayShownMs) {
            if (freeSpinsLeft > 0) {
                --freeSpinsLeft;
                BeginGridSpin(true);
            } else {
                spinState = SpinFadeOut;
                leverStepTime = now;
            }
        }
        break;
    case SpinFadeOut:
        // Ends when elapsed / 8 reaches 255, after 2040 ms; this is the same point at which
        // DrawSpinBonus's fade-out becomes complete.
        if ((elapsed >> 3) >= 255) EndSpinBonus();
        break;
    default:
        break;
    }
}

// Returns the first cell whose rectangle contains the point, or -1 when the point is off the grid.
int32_t RezirOdoRodSlotGameClass::GridCellAt(int32_t x, int32_t y) const {
    for (int32_t cell = 0; cell < GridCells; ++cell)
        if (PointInRect(x, y, spinGridPoints[cell].x, spinGridPoints[cell].y, CellWidth, CellHeight))
            return cell;
    return -1;
}

bool RezirOdoRodSlotGameClass::HandleSpinBonusClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    // Only a click on a cell during Spinning picks a cell. Every path returns false.
    if (spinState == Spinning) {
        const int32_t cell = GridCellAt(x, y);
        if (cell < 0) return false;
        spinState = Stopping;
        chosenCell = cell;
        // Column from the column-major cell index: with RowCount 3, cell 7 is column 2.
        chosenColumn = cell / RowCount;
        columnStopOrder[0] = chosenColumn;
        // The other two columns follow in a random order.
        for (int32_t order = 1; order < GridColumns; ++order) {
            int32_t column = 0;
            // Draws again until it finds a column not already in the first `order` slots, so the
            // three slots hold distinct columns.
            do {
                column = static_cast<int32_t>(RandomUInt32() % 3);
            } while (std::find(columnStopOrder, columnStopOrder + order, column) != columnStopOrder + order);
            columnStopOrder[order] = column;
        }
        // The stop counter restarts, and the first stop waits one NextColumnWait after the click.
        reelMotion.nextReelToStop = 0;
        reelMotion.reelArmDelay = NextColumnWait();
        reelMotion.reelArmDelayStart = now;
        return false;
    }
    // A click during the count-up pays the rest of the spin at once.
    if (spinState == Paying && spinPayLeft > 0) {
        bonusWin += spinPayLeft;
        spinPayLeft = 0;
        countUpTickTime = now;
    }
    return false;
}

// ----- Drawing -----

void RezirOdoRodSlotGameClass::DrawReelCellsFaded(int32_t alpha, bool skipTriggerCells) {
    if (alpha <= 0) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            // During the fade-in, winning bonus cells are skipped because DrawInGameBonusTrigger
            // draws them.
            if (skipTriggerCells && winCells[reel][row] && symbol == InGameBonus) continue;
            if (ZandorSurface* picture = SymbolPicture(symbol)) {
                const Point cell = cellPositions[reel * RowCount + row];
                picture->DrawBlended(cell.x, cell.y, alpha);
            }
        }
}

void RezirOdoRodSlotGameClass::DrawGridSymbols(int32_t alpha, bool skipMatchedAnimated) {
    if (alpha <= 0) return;
    for (int32_t cell = 0; cell < GridCells; ++cell) {
        const int32_t symbol = spinGridSymbols[cell];
        // Matched animated symbols are left out here because DrawSpinPay draws their animation in
        // those cells.
        if (skipMatchedAnimated && cellMatched[cell] && symbol != InGameBonus && IsAnimatedSymbol(symbol))
            continue;
        ZandorSurface* picture = SymbolPicture(symbol);
        if (!picture) continue;
        if (alpha >= 255)
            picture->Draw(spinGridPoints[cell].x, spinGridPoints[cell].y);
        else
            picture->DrawBlended(spinGridPoints[cell].x, spinGridPoints[cell].y, alpha);
    }
}

void RezirOdoRodSlotGameClass::DrawMovingGrid() {
    for (int32_t cell = 0; cell < GridCells; ++cell) {
        const int32_t column = cell / RowCount;
        ZandorSurface* picture = SymbolPicture(spinGridSymbols[cell]);
        if (!picture) continue;
        const Point at = spinGridPoints[cell];
        // During Stopping, stopped columns sit at their resting cells with no offset.
        const bool still = spinState == Stopping && !columnSpinning[column];
        if (still) {
            picture->Draw(at.x, at.y);
            continue;
        }
        // Shaking uses each cell's own quiver offset; spinning columns all share scrollOffset.
        const float offset = spinState == Shaking ? cellShakes[cell].offset : scrollOffset;
        const int32_t shift = Truncated(offset);
        // The top cell is drawn from a source rectangle starting `shift` rows into the picture, so
        // it seems to leave through the window's top edge.
        if (cell % RowCount == 0) {
            // The top cell's picture rises out of the window's top edge.
            const Rect source{0, std::clamp(shift, 0, CellHeight), CellWidth, CellHeight};
            picture->DrawPart(at.x, at.y, &source);
        } else {
            picture->Draw(at.x, at.y - shift);
        }
    }
    // While shaking, no symbol enters from below.
    if (spinState == Shaking) return;
    // The next symbol of each moving column rises in from below.
    for (int32_t column = 0; column < GridColumns; ++column) {
        if (spinState == Stopping && !columnSpinning[column]) continue;
        ZandorSurface* picture = SymbolPicture(nextSymbols[column]);
        if (!picture) continue;
        const int32_t shift = Truncated(scrollOffset);
        const Point bottom = spinGridPoints[column * RowCount + 2];
        // Only the top `shift` rows of the entering symbol are drawn, just under the bottom cell,
        // so it rises into view as the column scrolls.
        const Rect source{0, 0, CellWidth, std::clamp(shift, 0, CellHeight)};
        picture->DrawPart(bottom.x, bottom.y - shift + CellHeight, &source);
    }
}

void RezirOdoRodSlotGameClass::DrawSpinPay() {
    const bool plusThree =
        chosenCell >= 0 && chosenCell < GridCells && spinGridSymbols[chosenCell] == PlusThree;
    // Every matched cell shows the picked symbol, so one animation steps once and shows on each.
    const int32_t picked = chosenCell >= 0 && chosenCell < GridCells ? spinGridSymbols[chosenCell] : 0;
    FrameAnimation* animation =
        picked != InGameBonus && IsAnimatedSymbol(picked) ? AnimationOf(picked) : nullptr;
    if (animation) {
        animation->Update();
        for (int32_t cell = 0; cell < GridCells; ++cell)
            if (cellMatched[cell])
                animation->DrawCurrentFrame(spinGridPoints[cell].x, spinGridPoints[cell].y);
    }
    // Each matched cell is labelled with the per-cell prize; spinPaid is that prize times the
    // number of matches.
    if (!plusThree && awardFont && chosenCell >= 0) {
        char prize[kFormatBufferSize];
        FormatNumber(prize, GridPrize(spinGridSymbols[chosenCell]) * betPerLine, false);
        for (int32_t cell = 0; cell < GridCells; ++cell)
            if (cellMatched[cell])
                awardFont->DrawText(spinGridPoints[cell].x + 58, spinGridPoints[cell].y + 77, prize,
                                    kFontCenter | kFontCenterVertical);
    }
    if (infoFontA) infoFontA->SetColor(255, 255, 0);
    if (dashboard::Shows(infoFontA)) {
        char text[40];
        if (plusThree)
            std::snprintf(text, sizeof text, "SPINS AWARDED: %d", SpinsPerPlusThree);
        else
            std::snprintf(text, sizeof text, "SPIN PAID: %d", spinPaid);
        infoFontA->DrawTextInBox(SpinPaidBox.left, SpinPaidBox.top, SpinPaidBox.right, SpinPaidBox.bottom,
                                 text, kFontCenterVertical);
    }
}

void RezirOdoRodSlotGameClass::DrawSpinBonus() {
    const uint32_t now = timeGetTime();
    // Fades and prize labels are timed from leverStepTime, which each state change resets.
    const uint32_t elapsed = now - leverStepTime;
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawNamePlate();
    char text[48];
    if (infoFontB) infoFontB->SetColor(255, 255, 0);
    if (dashboard::Shows(infoFontB)) {
        std::snprintf(text, sizeof text, "TOTAL: %d", bonusWin);
        infoFontB->DrawTextInBox(freeSpinTotalBox.left, freeSpinTotalBox.top, freeSpinTotalBox.right,
                                 freeSpinTotalBox.bottom, text, kFontCenterVertical);
        std::snprintf(text, sizeof text, "SPINS REMAINING: %d", freeSpinsLeft);
        infoFontB->DrawTextInBox(messageBox.left, messageBox.top, messageBox.right, messageBox.bottom, text,
                                 kFontCenter | kFontCenterVertical);
    }
    auto drawPrompts = [this](int32_t alpha) {
        for (const auto& [picture, at] : {std::pair{inGameBonusPrompt1.get(), Point{81, 17}},
                                          std::pair{inGameBonusPrompt2.get(), Point{600, 9}}}) {
            if (!picture || alpha <= 0) continue;
            if (alpha >= 255)
                picture->Draw(at.x, at.y);
            else
                picture->DrawBlended(at.x, at.y, alpha);
        }
    };
    switch (spinState) {
    case SpinFadeIn: {
        // Fade-in runs elapsed / 5: the reel cells fade out while the grid and prompts fade in,
        // and this is complete after 1275 ms.
        const int32_t fade = Fade(elapsed / 5);
        DrawReelCellsFaded(255 - fade, true);
        DrawInGameBonusTrigger();
        drawPrompts(fade);
        DrawGridSymbols(fade, false);
        break;
    }
    case SpinFadeOut: {
        // Fade-out runs elapsed / 8 and reaches 255 at 2040 ms, the point at which UpdateSpinBonus
        // ends the bonus.
        const int32_t fade = Fade(elapsed >> 3);
        drawPrompts(255 - fade);
        DrawGridSymbols(255 - fade, false);
        DrawReelCellsFaded(fade, false);
        break;
    }
    case PrizesShown:
        DrawGridSymbols(255, false);
        if (awardFont) {
            for (int32_t cell = 0; cell < GridCells; ++cell) {
                FormatNumber(text, GridPrize(spinGridSymbols[cell]) * betPerLine, false);
                awardFont->DrawText(spinGridPoints[cell].x + 58, spinGridPoints[cell].y + 77, text,
                                    kFontCenter | kFontCenterVertical, Fade(elapsed / 5));
            }
        }
        break;
    case Shaking:
    case Spinning:
    case Stopping:
        DrawMovingGrid();
        break;
    case Paying:
        DrawGridSymbols(255, true);
        DrawSpinPay();
        break;
    default:
        break;
    }
    // During the fades the prompts are drawn at the fade's alpha; in every other state they are
    // drawn at full strength.
    if (spinState != SpinFadeIn && spinState != SpinFadeOut) drawPrompts(255);
    // Curtain bubbles show in the states from Shaking to Paying, in their declared order, the same
    // states that update them.
    if (spinState >= Shaking && spinState <= Paying) DrawCurtainBubbles();
    if (spinState == Spinning) {
        const Point mouse = GetMousePosition();
        const int32_t cell = GridCellAt(mouse.x, mouse.y);
        // The hover sound plays only when the pointer enters a different cell; hoverCell remembers
        // the last one.
        if (cell >= 0 && cell != hoverCell) PlayOnceIfAudible(spinMouseOverSound, EffectsVolumePercent());
        hoverCell = cell;
        if (cell >= 0 && symbolMouseOver)
            symbolMouseOver->Draw(spinGridPoints[cell].x - 3, spinGridPoints[cell].y - 11);
    } else if ((spinState == Stopping || spinState == Paying) && chosenCell >= 0 && symbolMouseOver) {
        symbolMouseOver->Draw(spinGridPoints[chosenCell].x - 3, spinGridPoints[chosenCell].y - 11);
    }
    DrawLineBetOverlays();
    // Ambient bubbles are drawn last, over everything else.
    DrawAmbientBubbles();
}
