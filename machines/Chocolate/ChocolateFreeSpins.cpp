// The bonus free spins: a round of spins played by the machine itself on its own reels, inside the
// bonus, two seconds apart. The reels, their scroll, stops and bounce are the engine's; the base
// game's window waits aside until the round is over.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Chocolate/Chocolate.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Chocolate;
using namespace dashboard;

namespace {

// After a spin settles, the next spin or the award waits for more than this many milliseconds past
// fsReadyTime.
constexpr uint32_t SpinGapMs = 2000;
// Frame step of the win box animation, which climbs to LastBoxFrame and holds there.
constexpr uint32_t BoxStepMs = 50;
// Each winning line or scatter stays shown this long before the next one.
constexpr uint32_t LineCycleMs = 1550;
// Count-up tick sounds play this far apart while credits remain pending.
constexpr uint32_t TickMs = 175;
// Interval between count-up steps that move credits from fsPending into fsPaid and fsRoundWin.
constexpr uint32_t CountStepMs = 100;
// Toggle period of the blinking end-of-round message.
constexpr uint32_t BlinkMs = 750;
// The reels start once the lever animation reaches this frame.
constexpr int32_t LeverFrames = 9;
// Spins added by three or more bonus symbols anywhere in the window.
constexpr int32_t RetriggerSpins = 3;
constexpr int32_t LastBoxFrame = 4;
// The win box is drawn shifted left and up from the symbol's cell by these amounts.
constexpr int WinBoxShiftX = 3;
constexpr int WinBoxShiftY = 11;
constexpr Point PaylineCorner{74, 4};
constexpr Point LeftOverlayCorner{54, 6};
constexpr Point RightOverlayCorner{721, 6};
// Side of the square each line-bet label is centred in.
constexpr int LineBetBoxSize = 25;
constexpr Rect MessageBox{69, 340, 731, 369};
constexpr Rect SpinsLeftBox{536, 377, 639, 399};
constexpr Rect RoundWinBox{130, 377, 191, 399};
constexpr Rect PaidBox{235, 377, 314, 399};
constexpr Rect LinesBox{369, 377, 408, 399};
constexpr Rect BetPerLineBox{451, 377, 501, 399};
constexpr Rect TotalBetBox{691, 377, 732, 399};
constexpr RgbColour White{255, 255, 255};
constexpr RgbColour ScatterBoxColour{255, 45, 148};

// Returns true at most once per period and restarts the period then: since 1000, now 1051 and
// everyMs 50 give true and set since to 1051; unsigned arithmetic handles a clock wrap.
bool Due(uint32_t now, uint32_t& since, uint32_t everyMs) {
    if (now - since <= everyMs) return false;
    since = now;
    return true;
}

// The formatted text is turned into a std::string so it stays usable after the local buffer is
// gone.
std::string WithCommas(int64_t value) {
    char text[kFormatBufferSize];
    return FormatWithCommas(text, value);
}

} // namespace

// Sets up the round on its own reels; the first spin starts after SpinGapMs, through the
// BetweenSpinsState update.
void ChocolateSlotGameClass::StartBonusFreeSpins() {
    spinState = BetweenSpinsState;
    bonusScreen = FreeSpinsScreen;
    fsRoundWin = 0;
    fsSpinsLeft = freeSpinsWon;
    // Clearing first sets fsReadyTime to now, which the box step time then copies.
    ClearBonusFreeSpinResults();
    // The base game's window comes back when the round is over.
    std::copy(&reelWindow[0][0], &reelWindow[0][0] + ReelCount * RowCount, &savedReelWindow[0][0]);
    // Four positions per reel are kept, matching what FinishBonusFreeSpins copies back.
    std::copy(&reelPositions[0][0], &reelPositions[0][0] + ReelCount * 4, &savedBasePositions[0][0]);
    // The round starts on a new random window rather than the base game's.
    RandomizeReels();
    fsReady = 1;
    fsBoxStepTime = fsReadyTime;
}

// Resets one spin's results; every reel stop is marked as not armed again before the reels
// restart.
void ChocolateSlotGameClass::ClearBonusFreeSpinResults() {
    fsSpinWin = fsPaid = fsPending = 0;
    std::fill(std::begin(fsLineSymbol), std::end(fsLineSymbol), 0);
    std::fill(std::begin(fsLineRunLength), std::end(fsLineRunLength), 0);
    std::fill(std::begin(fsLineWins), std::end(fsLineWins), 0);
    std::fill(&fsWinCells[0][0], &fsWinCells[0][0] + ReelCount * RowCount, 0);
    std::fill(std::begin(reelMotion.stopNotArmed), std::end(reelMotion.stopNotArmed), 1);
    leverFrame = 0;
    winAnimStep = 0;
    shownLine = -1;
    marqueeFlag = static_cast<int32_t>(RandomUInt32() & 1);
    marqueeIndex = static_cast<int32_t>(RandomUInt32() & 3);
    // fsReady stays 0 until the spin settles, so the between-spins update cannot start another
    // spin or the award early.
    fsReady = 0;
    fsReadyTime = timeGetTime();
}

// Each spin recomputes the total bet from lines and bet per line, so scatter pays and the award's
// minimum use it.
void ChocolateSlotGameClass::StartBonusFreeSpin() {
    ClearBonusFreeSpinResults();
    spinState = LeverState;
    totalBet = linesPlayed * betPerLine;
    leverFrame = 0;
    // The count drops as the spin starts, so the meter shows the spins still to come.
    --fsSpinsLeft;
    leverStepTime = timeGetTime();
    PlayLeverSound();
}

void ChocolateSlotGameClass::UpdateBonusFreeSpins() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case BetweenSpinsState:
        // Between spins the win box animation keeps stepping up to its last frame and holds.
        if (Due(now, fsBoxStepTime, BoxStepMs)) winAnimStep = std::min(winAnimStep + 1, LastBoxFrame);
        // With no spins left, the round waits on the blinking award message until a click calls
        // FinishBonusFreeSpins.
        if (fsReady && now - fsReadyTime > SpinGapMs) {
            if (fsSpinsLeft < 1) {
                spinState = AwardState;
                fsBlink = 1;
                fsBlinkTime = now;
            } else {
                StartBonusFreeSpin();
            }
        }
        break;
    case LeverState:
        AnimateLeverPull();
        // The reels only start after the lever animation has played out.
        if (leverFrame >= LeverFrames) spinState = StartReelsState;
        break;
    case StartReelsState:
        spinState = ReelsSpinningState;
        // The stops are drawn before the reels' first arm delay.
        for (int32_t& stop : fsReelStops)
            stop = static_cast<int32_t>(RandomUInt32() & 63);
        // Wins are cleared when the reels start so the new spin's results begin from zero.
        std::fill(std::begin(fsLineWins), std::end(fsLineWins), 0);
        fsSpinWin = 0;
        RestartReelMotion();
        break;
    case ReelsSpinningState:
        UpdateBonusReelsSpinning();
        break;
    case ShowWinsState:
        UpdateBonusFreeSpinWins();
        break;
    case AwardState:
        // The award message blinks, toggling more than once per BlinkMs.
        if (Due(now, fsBlinkTime, BlinkMs)) fsBlink = !fsBlink;
        break;
    default:
        break;
    }
}

// The engine's reels stopping on the bonus's own stops, without anticipation; the wins are the bonus's.
void ChocolateSlotGameClass::UpdateBonusReelsSpinning() {
    // Nothing is evaluated until UpdateReelStops reports ReelCount - 1.
    if (UpdateReelStops(fsReelStops, false) != ReelCount - 1) return;
    const uint32_t now = timeGetTime();
    EvaluateBonusFreeSpinWins();
    shownLineChanged = 0;
    fsSpinWin = 0;
    // Only lines actually played, at most MaxPaylines, add to the spin win; the bonus slot holds a
    // spin count, not credits, so it is left out.
    for (int32_t line = 0; line < std::min(linesPlayed, MaxPaylines); ++line)
        fsSpinWin += fsLineWins[line];
    if (fsLineWins[scatterLineIndex] > 0) fsSpinWin += fsLineWins[scatterLineIndex];
    // A spin with no credits and no added spins goes straight back to waiting, and the next spin
    // starts SpinGapMs later.
    if (fsSpinWin < 1 && fsLineWins[bonusLineIndex] < 1) {
        spinState = BetweenSpinsState;
        fsReady = 1;
        fsReadyTime = fsBoxStepTime = now;
        return;
    }
    spinState = ShowWinsState;
    fsCycledOnce = 0;
    // All the win timers start now, so ticks and count-up steps begin one period later.
    fsBoxStepTime = fsTickTime = fsCountTime = now;
    // The first win shows at once; the next ones follow the cycle.
    fsCycleTime = now - LineCycleMs - 1;
}

void ChocolateSlotGameClass::EvaluateBonusFreeSpinWins() {
    // One lambda counts a symbol anywhere in the window, the other marks each of its cells for
    // boxing and animation.
    auto lightCellsOf = [this](int32_t symbol) {
        int32_t count = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == symbol) ++count;
        return count;
    };
    auto light = [this](int32_t symbol) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == symbol) fsWinCells[reel][row] = 1;
    };

    const int32_t scatters = lightCellsOf(Scatter);
    if (scatters > 0) {
        // Scatters pay PayFor's figure times the total bet: if it returned 2 at a total bet of 45
        // the scatter pays 90; only a nonzero pay is counted into fsPending and lit.
        fsLineWins[scatterLineIndex] = PayFor(Scatter, scatters) * totalBet;
        if (fsLineWins[scatterLineIndex] != 0) {
            scatterPaid = 1;
            fsPending += fsLineWins[scatterLineIndex];
            light(Scatter);
        }
    }
    // Three or more bonus symbols add three spins at once; the bonus slot holds the 3 for the
    // ADDITIONAL SPINS message, and nothing is added to fsPending.
    if (lightCellsOf(Bonus) >= 3) {
        fsSpinsLeft += RetriggerSpins;
        fsLineWins[bonusLineIndex] = RetriggerSpins;
        light(Bonus);
    }
    // A paying line's result is its run length, and its cells are lit from the first reel for that
    // many reels, with the payline's row clamped into the window.
    for (int32_t line = 0; line < std::min(linesPlayed, MaxPaylines); ++line) {
        const PaylinePay pay = ReadPaylineWild12Bonus10(LineSymbols(line));
        if (pay.result <= 0) continue;
        fsLineWins[line] = pay.credits;
        fsPending += pay.credits;
        fsLineSymbol[line] = pay.symbol;
        fsLineRunLength[line] = pay.result;
        for (int32_t reel = 0; reel < std::min(pay.result, ReelCount); ++reel)
            fsWinCells[reel][std::clamp(paylines[line][reel], 0, RowCount - 1)] = 1;
    }
}

// Cycles the shown win and counts credits up; the screen goes back to between spins once fsReady
// is set and nothing is pending.
void ChocolateSlotGameClass::UpdateBonusFreeSpinWins() {
    const uint32_t now = timeGetTime();
    if (fsReady && fsPending == 0) {
        spinState = BetweenSpinsState;
        fsReadyTime = fsBoxStepTime = now;
        return;
    }
    if (Due(now, fsBoxStepTime, BoxStepMs)) winAnimStep = std::min(winAnimStep + 1, LastBoxFrame);
    if (Due(now, fsCycleTime, LineCycleMs)) {
        // Played lines with a win, then the scatter and the additional spins.
        const int32_t played = std::min(linesPlayed, MaxPaylines);
        // Played lines show only when they paid; past them only the scatter and bonus slots with a
        // win count, so indices in between are skipped.
        auto shows = [&](int32_t index) {
            if (index < played) return fsLineSymbol[index] != 0;
            return (index == scatterLineIndex || index == bonusLineIndex) && fsLineWins[index] > 0;
        };
        const int32_t last = std::max(scatterLineIndex, bonusLineIndex);
        int32_t next = -1;
        for (int32_t index = shownLine + 1; index <= last && next < 0; ++index)
            if (shows(index)) next = index;
        if (next < 0) {
            for (int32_t index = 0; index <= last && next < 0; ++index)
                if (shows(index)) next = index;
            // The first full cycle sets fsReady, so the spin can end once the count-up is finished
            // too.
            if (next >= 0 && shownLine >= 0 && !fsCycledOnce) {
                fsCycledOnce = 1;
                fsReady = 1;
                fsReadyTime = now;
            }
        }
        if (next >= 0 && next != shownLine) {
            shownLine = next;
            shownLineChanged = 1;
        }
        // The box animation restarts with each cycle, even when only one win keeps being shown.
        winAnimStep = 0;
    }
    if (fsPending > 0 && Due(now, fsTickTime, TickMs)) PlayCountUpTick();
    if (fsPending > 0 && Due(now, fsCountTime, CountStepMs)) {
        // A step never takes more than is pending: 30 pending with a step of 50 moves 30, and each
        // step pushes fsReadyTime forward.
        const int32_t step = std::min(CountUpStep(fsPending, 0), fsPending);
        fsPaid += step;
        fsRoundWin += step;
        fsPending -= step;
        fsReadyTime = now;
    }
}

void ChocolateSlotGameClass::HandleBonusFreeSpinClick() {
    // A click during the count-up pays everything pending at once; with no spins left the state
    // stays, and the next update moves it on to waiting and then to the award.
    if (spinState == ShowWinsState && fsPending > 0) {
        fsRoundWin += fsPending;
        fsPaid += fsPending;
        fsPending = 0;
        fsReady = 1;
        fsReadyTime = fsBoxStepTime = timeGetTime();
        if (fsSpinsLeft > 0) spinState = BetweenSpinsState;
        return;
    }
    // Otherwise a click starts the next spin without waiting for the win cycle or the gap.
    if ((spinState == ShowWinsState || spinState == BetweenSpinsState) && fsSpinsLeft > 0)
        StartBonusFreeSpin();
}

// Restores the base game's window and positions, adds the round's win to the award and shows the
// award on the box pick screen.
void ChocolateSlotGameClass::FinishBonusFreeSpins() {
    if (freeSpinMusic) freeSpinMusic->Stop();
    PlayLoopedIfAudible(pickMusic, MusicVolumePercent());
    std::copy(&savedReelWindow[0][0], &savedReelWindow[0][0] + ReelCount * RowCount, &reelWindow[0][0]);
    std::copy(&savedBasePositions[0][0], &savedBasePositions[0][0] + ReelCount * 4, &reelPositions[0][0]);
    bonusAward += fsRoundWin;
    // A bonus that ended with no credits still pays one total bet.
    if (bonusAward == 0) bonusAward = totalBet;
    freeSpinsWon = 0;
    spinState = AwardState;
    bonusScreen = BoxPickScreen;
    pickedBox = -1;
}

// ----- Drawing -----

void ChocolateSlotGameClass::DrawBonusFreeSpins() {
    if (bonusPictures[FreeSpinBackground]) bonusPictures[FreeSpinBackground]->Draw(0, 0);
    const bool showing = spinState == BetweenSpinsState || spinState == ShowWinsState;
    // While the lever moves the reels are drawn still; while spinning the engine draws the scroll,
    // and otherwise the window is drawn cell by cell.
    if (spinState == LeverState) {
        DrawReels();
    } else if (spinState == ReelsSpinningState) {
        DrawSpinningReels();
    } else {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                // Lit cells are left out while wins show, because their symbol animations are
                // drawn there instead.
                if (showing && fsWinCells[reel][row]) continue;
                const Point cell = cellPositions[reel * RowCount + row];
                if (ZandorSurface* picture = SymbolPicture(reelWindow[reel][row]))
                    picture->Draw(cell.x, cell.y);
            }
    }
    if (showing) {
        for (FrameAnimation& animation : symbolAnimations)
            animation.Update();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (fsWinCells[reel][row])
                    DrawSymbolAnimation(reelWindow[reel][row], cellPositions[reel * RowCount + row]);
        DrawBonusFreeSpinWinBox();
    }

    if (lineBetOverlayLeft) lineBetOverlayLeft->Draw(LeftOverlayCorner.x, LeftOverlayCorner.y);
    if (lineBetOverlayRight) lineBetOverlayRight->Draw(RightOverlayCorner.x, RightOverlayCorner.y);
    // Each of the nine lines gets a bet label on both sides, and lines not played show 0.
    for (int32_t line = 0; line < 9; ++line) {
        const std::string text = WithCommas(line < linesPlayed ? betPerLine : 0);
        for (const Point& corner : {FreeSpinLineBetLeft[line], FreeSpinLineBetRight[line]})
            DrawInBox(lineBetFont,
                      Rect{corner.x, corner.y, corner.x + LineBetBoxSize, corner.y + LineBetBoxSize},
                      text.c_str(), CentreBoth);
    }

    // The completion message is drawn only in the blink's on phase.
    if (spinState == AwardState && fsBlink) {
        Tint(infoFontA, White);
        DrawInBox(infoFontA, MessageBox, "FREE SPINS COMPLETE.  CLICK TO CONTINUE!", CentreBoth);
    }

    // Spins left is printed as plain decimal, the other meters with commas.
    Tint(meterFont, White);
    char spins[16];
    std::snprintf(spins, sizeof spins, "%d", fsSpinsLeft);
    DrawInBox(meterFont, SpinsLeftBox, spins, CentreBoth);
    const std::pair<Rect, int32_t> meters[] = {
        {RoundWinBox, fsRoundWin},   {PaidBox, fsPaid},       {LinesBox, linesPlayed},
        {BetPerLineBox, betPerLine}, {TotalBetBox, totalBet},
    };
    for (const auto& [box, value] : meters)
        DrawInBox(meterFont, box, WithCommas(value).c_str(), CentreBoth);
}

// Draws the shown win's boxes and message; nothing is drawn unless shownLine is a played line, the
// scatter slot or the bonus slot.
void ChocolateSlotGameClass::DrawBonusFreeSpinWinBox() {
    const int32_t played = std::min(linesPlayed, MaxPaylines);
    const bool onLine = shownLine >= 0 && shownLine < played;
    const bool onScatter = shownLine == scatterLineIndex;
    const bool onBonus = shownLine == bonusLineIndex;
    if (!onLine && !onScatter && !onBonus) return;

    // Pictures and the message colour are set up only when the shown win changes, not every frame.
    if (shownLineChanged) {
        // The short payline art's pictures, whichever art the base game's lines use.
        LoadShownWinPictures(
            onLine ? shownLine : -1, onLine ? std::clamp(fsLineRunLength[shownLine], 1, ReelCount) : 0,
            onScatter ? "ScatterBoxAnim\\ScatterBox%d.psd" : "BonusBoxAnim\\BonusBox%d.psd", false);
        if (onLine)
            Tint(infoFontA, FreeSpinLineColours[std::min(shownLine, 8)]);
        else
            Tint(infoFontA, onScatter ? ScatterBoxColour : White);
        shownLineChanged = 0;
    }

    ZandorSurface* box = nullptr;
    // The box frame follows winAnimStep; outside 0 to LastBoxFrame no box is drawn.
    if (winAnimStep >= 0 && winAnimStep <= LastBoxFrame) box = winBoxFrames[winAnimStep];
    auto drawBoxAt = [&](int32_t reel, int32_t row) {
        if (!box) return;
        const Point cell = cellPositions[reel * RowCount + row];
        box->Draw(cell.x - WinBoxShiftX, cell.y - WinBoxShiftY);
    };
    std::string text;
    if (onLine) {
        if (fsLineRunLength[shownLine] <= 0) return;
        // The payline art appears only once the box animation reaches its last frame.
        if (winAnimStep == LastBoxFrame && shownPaylinePicture)
            shownPaylinePicture->Draw(PaylineCorner.x, PaylineCorner.y);
        for (int32_t reel = 0; reel < std::min(fsLineRunLength[shownLine], ReelCount); ++reel)
            drawBoxAt(reel, std::clamp(paylines[shownLine][reel], 0, RowCount - 1));
        text = "LINE " + std::to_string(shownLine + 1) + " PAID: " + WithCommas(fsLineWins[shownLine]);
    } else {
        const int32_t symbol = onScatter ? Scatter : Bonus;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (fsWinCells[reel][row] && reelWindow[reel][row] == symbol) drawBoxAt(reel, row);
        text = std::string(onScatter ? "SCATTER PAID: " : "ADDITIONAL SPINS: ") +
               WithCommas(fsLineWins[shownLine]);
    }
    DrawInBox(infoFontA, MessageBox, text.c_str(), CentreVertically);
    // The spin's total is drawn in green, centred, under the shown win's message.
    if (fsSpinWin >= 1) {
        Tint(infoFontB, Green);
        const std::string total = "TOTAL PAID: " + WithCommas(fsSpinWin);
        DrawInBox(infoFontB, MessageBox, total.c_str(), CentreBoth);
    }
}
