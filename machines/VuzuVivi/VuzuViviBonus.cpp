// The coffee pick and its bonus spins: the player picks one of five cups, each hiding a value, then
// bonus spins run on the engine's reels over the bonus strips. Every cell of the picked coffee pays the
// value times a multiplier that grows with the spins; every spin symbol adds a spin. The triggering
// spin's reels wait aside and come back before the total is paid with that spin.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "machines/VuzuVivi/VuzuVivi.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VuzuVivi;
using namespace dashboard;

namespace {

// Timings in milliseconds. Due and the state checks compare with a strict "greater than", so each
// period ends one millisecond after its value.
constexpr uint32_t BlinkMs = 400;
constexpr uint32_t RevealMs = 3000;
constexpr uint32_t SpinGapMs = 2000;
constexpr uint32_t PayDelayMs = 1000;
constexpr uint32_t BoxStepMs = 50;
constexpr uint32_t DisplayStepMs = 1550;
constexpr uint32_t TickMs = 175;
constexpr uint32_t CountStepMs = 100;
// LeverState moves to StartSpinState once leverFrame reaches 9.
constexpr int32_t LeverFrames = 9;
// Win box frames run 0 to 4, and the last one is held.
constexpr int32_t LastBoxFrame = 4;
// Pending win per credit of total bet from which the big-win jingles play.
constexpr int32_t JackpotJingleMultiple = 80;
constexpr int32_t SmallJackJingleMultiple = 25;
// The shownLine values during bonus results; StepResultsDisplay indexes its result pair with them.
constexpr int32_t CoffeeDisplay = 0;
constexpr int32_t SpinSymbolDisplay = 1;

constexpr Point BackgroundCorner{74, 0};
constexpr Point PickCorner{497, 527};
constexpr Point SpinsPlayedCentre{444, 560};
constexpr int WinBoxShiftX = 3;
constexpr int WinBoxShiftY = 11;
constexpr RgbColour White{255, 255, 255};
constexpr RgbColour SpinSymbolColour{255, 45, 148};

// Unsigned subtraction keeps this right across a clock wrap. Since is reset to now, not advanced
// by the period, so a late frame is not made up. For example, with since 1000 and everyMs 400,
// 1400 is not due and 1401 is.
bool Due(uint32_t now, uint32_t& since, uint32_t everyMs) {
    if (now - since <= everyMs) return false;
    since = now;
    return true;
}

int32_t FadeAlpha(uint32_t now, uint32_t since, uint32_t msPerStep) {
    // One alpha unit per msPerStep ms, capped at 255. At 5 ms per step the fade is full after 1275
    // ms; at 4 ms per step, after 1020 ms.
    return static_cast<int32_t>(std::min<uint32_t>((now - since) / msPerStep, 255));
}

// The picture of a multiplier; none at 1X.
int32_t MultiplierPictureIndex(int32_t multiplier) {
    // Multipliers 2 to 7 map to pictures 0 to 5, and 10 maps to picture 6; any other value gets
    // -1, meaning no picture.
    if (multiplier >= 2 && multiplier <= 7) return multiplier - 2;
    return multiplier == 10 ? 6 : -1;
}

void DrawIf(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}

} // namespace

// The last schedule step reached wins, so with steps in rising spin order this is the highest one.
// A spin before the first step keeps 1.
int32_t VuzuViviSlotGameClass::MultiplierForSpin(int32_t spin) {
    int32_t multiplier = 1;
    for (const MultiplierStep& step : MultiplierSchedule)
        if (spin >= step.spin) multiplier = step.multiplier;
    return multiplier;
}

int32_t VuzuViviSlotGameClass::CupAt(int32_t x, int32_t y) {
    // The first cup in index order whose rectangle holds the point wins any overlap.
    for (int32_t cup = 0; cup < CupCount; ++cup)
        if (PointInRect(x, y, CupRects[cup])) return cup;
    return -1;
}

void VuzuViviSlotGameClass::RecordBonusStatistics() {
    // The round's spins and its total in credits times the denomination.
    RecordFeatureRoundWithMaximum(bonusSpinsPlayed, int64_t{bonusTotal} * denomination);
}

// The bonus spins' total and the win of the spin on show, until the total joins the spin's win before
// the fade.
int64_t VuzuViviSlotGameClass::UnpaidFeatureWinnings() const {
    // PayState has already added bonusTotal into the line and spin wins before the fade begins, so
    // reporting it during the fade would count it twice.
    if (!bonusGameRunning || spinState == FadeState) return 0;
    return int64_t{bonusTotal} + pendingBonusWin;
}

// ----- Start -----

void VuzuViviSlotGameClass::StartBonusGame() {
    // The trigger is set: the bonus strips.
    InitReelStrips();
    // This counts the spins after the current one. BankBonusSpin decrements it and pays only once
    // it drops below zero, so a start of N gives N+1 spins, plus one for each spin symbol.
    bonusSpinsLeft = BonusSpinsLeftAtStart;
    bonusTotal = 0;
    pendingBonusWin = 0;
    bonusMultiplier = 1;
    bonusSpinsPlayed = 0;
    spinCoffeePay = spinSymbolCount = 0;
    // Marks from an earlier bonus would otherwise box cells in the first results.
    std::fill(&bonusMarks[0][0], &bonusMarks[0][0] + ReelCount * RowCount, 0);
    winningCoffee = 0;
    resultsSeen = 0;
    // The triggering spin's reels come back before its win is shown.
    SaveReels();
    // The bonus reels start out showing the triggering spin's window.
    std::copy(&savedReelWindow[0][0], &savedReelWindow[0][0] + ReelCount * RowCount, &bonusWindow[0][0]);

    std::copy(std::begin(CupValues), std::end(CupValues), cupValues);
    // Shuffles by CupSwaps random pair swaps; a pair may pick one cup twice, which changes
    // nothing. Value pictures are indexed by value, not by cup, so the shuffle does not disturb
    // them.
    for (int32_t swap = 0; swap < CupSwaps; ++swap) {
        const uint32_t i = RandomUInt32() % CupCount;
        const uint32_t j = RandomUInt32() % CupCount;
        std::swap(cupValues[i], cupValues[j]);
    }

    blinkOn = 1;
    // This is the clock DrawCupBoard fades the cup background in from during the pick.
    leverStepTime = timeGetTime();
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
}

// ----- States -----

bool VuzuViviSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    if (spinState == PickState) {
        const int32_t cup = CupAt(x, y);
        // A click outside every cup is not consumed.
        if (cup < 0) return false;
        PlayOnceIfAudible(secondClickSample, EffectsVolumePercent());
        pickedCup = cup;
        blinkOn = 1;
        // One click restarts three clocks: the reveal timeout, the results gap and the value
        // blink.
        leverStepTime = eventTime = blinkTime = now;
        spinState = RevealState;
        return true;
    }
    if (spinState == ResultsState) {
        // The rest of the spin's win is banked at once.
        bonusTotal += pendingBonusWin;
        pendingBonusWin = 0;
        // The next spin then waits SpinGapMs from this click before banking.
        eventTime = now;
        resultsSeen = 1;
        return true;
    }
    // Clicks in every other state are not consumed.
    return false;
}

void VuzuViviSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case RevealState:
        if (Due(now, blinkTime, BlinkMs)) blinkOn = !blinkOn;
        // After three seconds of the blinking reveal, the lever pull starts.
        if (now - leverStepTime > RevealMs) {
            wildInWin = 0;
            leverFrame = 0;
            spinState = LeverState;
        }
        break;
    case LeverState:
        AnimateLeverPull();
        // AnimateLeverPull moves leverFrame on; frame 9 ends the pull.
        if (leverFrame >= LeverFrames) spinState = StartSpinState;
        break;
    case StartSpinState:
        // Counted before the multiplier, so the first spin uses MultiplierForSpin(1).
        ++bonusSpinsPlayed;
        bonusMultiplier = MultiplierForSpin(bonusSpinsPlayed);
        // Stops first, then the first reel's delay, as the draws of a base spin come.
        ChooseReelStops();
        RestartReelMotion();
        // Per-spin results are cleared so the last spin's pay cannot show again.
        spinCoffeePay = spinSymbolCount = 0;
        PlayJingle(7, 0);
        spinState = SpinningState;
        break;
    case SpinningState:
        // Evaluation waits until the stop update reports ReelCount - 1. EndSpin then sends the
        // spin to EndBonusSpin, because the trigger flags are still set in the bonus state.
        if (UpdateReelStops(stopTargets, false, reelStrips, bonusWindow) == ReelCount - 1) {
            EvaluateBonusSpin();
            shownLineChanged = 0;
            EndSpin();
        }
        break;
    case ResultsState:
        UpdateBonusResults(now);
        break;
    case PayState:
        if (now - leverStepTime > PayDelayMs) {
            // Paid only once, on the single frame that leaves PayState, after a one-second pause
            // from the last banking.
            lineWins[bonusLineIndex] += bonusTotal;
            lastWin += bonusTotal;
            spinWin += bonusTotal;
            RecordBonusStatistics();
            // The base reels are back under the fade that follows.
            RestoreSavedReels();
            leverStepTime = now;
            spinState = FadeState;
        }
        break;
    case FadeState:
        // The base reels are fully back after 1275 ms.
        if (FadeAlpha(now, leverStepTime, 5) >= 255) {
            if (bonusMusic) bonusMusic->Stop();
            // Both flags must be clear before InitReelStrips so it selects the balance-mode strips
            // again.
            bonusTriggered = 0;
            freeSpinsTriggered = 0;
            InitReelStrips();
            EndBonusGame();
            // No trigger is left: the triggering spin ends with the bonus total in its win, and only
            // now may the player leave.
            EndSpin();
        }
        break;
    default: // the pick waits for its click
        break;
    }
}

void VuzuViviSlotGameClass::EvaluateBonusSpin() {
    // The clamp keeps a bad pickedCup inside the cup tables.
    const int32_t coffee = CupCoffees[std::clamp(pickedCup, 0, CupCount - 1)];
    const int32_t value = cupValues[std::clamp(pickedCup, 0, CupCount - 1)];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = bonusWindow[reel][row];
            if (symbol == coffee) {
                // For example, a cup worth 30 at a 2X multiplier with three coffee cells adds 180
                // to the pending win.
                const int32_t pay = value * bonusMultiplier;
                pendingBonusWin += pay;
                spinCoffeePay += pay;
                bonusMarks[reel][row] = 1;
                winningCoffee = coffee;
            } else if (symbol == FreeSpin) {
                ++bonusSpinsLeft;
                ++spinSymbolCount;
                bonusMarks[reel][row] = 1;
            }
        }
}

void VuzuViviSlotGameClass::EndBonusSpin() {
    // bonusGameRunning stays set: the total reaches the spin's win only once the bonus has ended.
    spinState = ResultsState;
    // The win sound plays only if this spin paid and the coffee id has a sound file. winningCoffee
    // can stay from an earlier spin, which is why spinCoffeePay is checked too.
    if (spinCoffeePay > 0 && winSample && winningCoffee > 0 && winningCoffee <= SymbolCount &&
        WinSoundFiles[winningCoffee]) {
        winSample->OpenStream(WinSoundFiles[winningCoffee]);
        PlayOnceIfAudible(winSample, EffectsVolumePercent());
    }
    if (spinSymbolCount > 0) PlayOnceIfAudible(spinSymbolSample, EffectsVolumePercent());
    // This allows UpdateBonusResults to choose a big-win jingle.
    winSoundChosen = 1;
    // With shownLine at -1, the first results display shows on the next update.
    shownLine = -1;
    RestartAnimations();
    const uint32_t now = timeGetTime();
    winAnimStep = 0;
    winAnimStepTime = countUpTickTime = lastCountUpStepTime = lineCycleTime = now;
}

void VuzuViviSlotGameClass::UpdateBonusResults(uint32_t now) {
    // Checked on each frame with no jingle playing. totalBet must be above zero because it
    // divides. For example, at a bet of 100, a pending 2600 gives 26, which plays jingle 5; 8000
    // gives 80, which plays jingle 6.
    if (winSoundChosen && jingleSample && !jingleSample->IsPlaying() && totalBet > 0) {
        const int32_t multiple = pendingBonusWin / totalBet;
        if (multiple >= JackpotJingleMultiple)
            PlayJingle(6, 0);
        else if (multiple >= SmallJackJingleMultiple)
            PlayJingle(5, 0);
    }
    // The box frame steps every 50 ms and holds at 4.
    if (Due(now, winAnimStepTime, BoxStepMs)) winAnimStep = std::min(winAnimStep + 1, LastBoxFrame);
    // The first result shows at once, the next ones every 1550 ms.
    if ((shownLine < 0 && !resultsSeen) || now - lineCycleTime > DisplayStepMs) {
        lineCycleTime = now;
        StepResultsDisplay();
    }
    // Ticks sound only while something is still counting.
    if (pendingBonusWin > 0 && Due(now, countUpTickTime, TickMs)) PlayCountUpTick();
    if (Due(now, lastCountUpStepTime, CountStepMs) && pendingBonusWin > 0) {
        // The step is capped at what is left, so the pending win never goes below zero. When it
        // reaches zero, the SpinGapMs wait starts.
        const int32_t step = std::min(CountUpStep(pendingBonusWin, 0), pendingBonusWin);
        bonusTotal += step;
        pendingBonusWin -= step;
        if (pendingBonusWin == 0) eventTime = now;
    }
    // Banking needs three things: the results seen, the count finished, and two seconds passed
    // since the last event.
    if (resultsSeen && pendingBonusWin == 0 && now - eventTime > SpinGapMs) BankBonusSpin(now);
}

void VuzuViviSlotGameClass::StepResultsDisplay() {
    const int32_t results[2] = {spinCoffeePay, spinSymbolCount};
    int32_t next = -1;
    // Looks for the next display after the one on show whose result is nonzero. For example, with
    // no coffee pay and one spin symbol, display -1 moves to 1.
    for (int32_t display = std::max(shownLine + 1, 0); display < 2 && next < 0; ++display)
        if (results[display] > 0) next = display;
    // With only display 1 nonzero, the next call finds nothing past it, wraps back to 1 and leaves
    // shownLineChanged unset. With both results zero, nothing is ever shown.
    if (next < 0) {
        // Past the last result (or none at all): the player has seen the spin; the display starts over.
        resultsSeen = 1;
        for (int32_t display = 0; display < 2 && next < 0; ++display)
            if (results[display] > 0) next = display;
    }
    if (next >= 0 && next != shownLine) {
        shownLine = next;
        shownLineChanged = 1;
    }
    // The box animation replays on every step, even if the display stays the same.
    winAnimStep = 0;
}

void VuzuViviSlotGameClass::BankBonusSpin(uint32_t now) {
    bonusTotal += pendingBonusWin;
    pendingBonusWin = 0;
    shownLine = -1;
    leverFrame = 0;
    std::fill(&bonusMarks[0][0], &bonusMarks[0][0] + ReelCount * RowCount, 0);
    std::fill(std::begin(reelMotion.stopNotArmed), std::end(reelMotion.stopNotArmed), 1);
    spinCoffeePay = spinSymbolCount = 0;
    // Below zero means the last spin is done, so the bonus goes to paying.
    --bonusSpinsLeft;
    resultsSeen = 0;
    wildInWin = 0;
    if (bonusSpinsLeft < 0) {
        spinState = PayState;
    } else {
        ChooseReelStops();
        leverFrame = 0;
        // The next spin restarts from the lever pull, not from the pick.
        spinState = LeverState;
    }
    // PayState's one-second delay is measured from here.
    leverStepTime = now;
}

std::string VuzuViviSlotGameClass::ResultsMessage() const {
    char text[48];
    // snprintf truncates anything past the 48-byte buffer.
    if (shownLine == CoffeeDisplay) {
        char amount[kFormatBufferSize];
        std::snprintf(text, sizeof text, "SYMBOLS PAID: %s", FormatWithCommas(amount, spinCoffeePay));
        return text;
    }
    if (shownLine == SpinSymbolDisplay) {
        std::snprintf(text, sizeof text, "FREE SPINS: %d", spinSymbolCount);
        return text;
    }
    return {};
}

// ----- Graphics -----

void VuzuViviSlotGameClass::MakeBonusPicturesStep(int32_t) {
    // Creates the empty surfaces without loading them; MakeIfEmpty keeps any that already exist.
    MakeIfEmpty(bonusBackground);
    MakeIfEmpty(mouseOverCup);
    for (int32_t cup = 0; cup < CupCount; ++cup) {
        MakeIfEmpty(greyedCups[cup]);
        MakeIfEmpty(valuePictures[cup]);
        MakeIfEmpty(greyValuePictures[cup]);
        MakeIfEmpty(pickPictures[cup]);
    }
    for (Owned<ZandorSurface>& picture : multiplierPictures)
        MakeIfEmpty(picture);
}

void VuzuViviSlotGameClass::LoadGreyedCupsStep(int32_t) {
    char name[64];
    for (int32_t cup = 0; cup < CupCount; ++cup) {
        // Greyed cup files are numbered from 1.
        std::snprintf(name, sizeof name, GreyedCupPattern, cup + 1);
        greyedCups[cup]->LoadFromFolder(name, false);
    }
}

void VuzuViviSlotGameClass::LoadValuePicturesStep(int32_t) {
    char name[64];
    // These are indexed by position in the unshuffled CupValues, not by cup.
    for (int32_t i = 0; i < CupCount; ++i) {
        std::snprintf(name, sizeof name, ValuePattern, CupValues[i]);
        valuePictures[i]->LoadFromFolder(name, true);
        std::snprintf(name, sizeof name, GreyValuePattern, CupValues[i]);
        greyValuePictures[i]->LoadFromFolder(name, true);
    }
}

void VuzuViviSlotGameClass::UnloadBonusGraphics() {
    // Only the greyed cups and the two value sets are released here.
    for (int32_t cup = 0; cup < CupCount; ++cup) {
        greyedCups[cup].reset();
        valuePictures[cup].reset();
        greyValuePictures[cup].reset();
    }
}

// ----- Drawing -----

void VuzuViviSlotGameClass::DrawReel(int32_t reel) {
    // The engine draws the reel outside the bonus, during a cross-fade, or for a reel index out of
    // range.
    if (!IsInBonusState() || crossFadeRunning || reel < 0 || reel >= ReelCount) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    // leverStepTime was set when the fade began, so alpha rises with the fade.
    const int32_t alpha = FadeAlpha(timeGetTime(), leverStepTime, 5);
    for (int32_t row = 0; row < RowCount; ++row) {
        // cellPositions runs reel-major: RowCount cells per reel.
        const Point cell = cellPositions[reel * RowCount + row];
        DrawIf(SymbolPicture(bonusWindow[reel][row]), cell.x, cell.y);
        // The base window comes back over the bonus one.
        if (spinState == FadeState)
            if (ZandorSurface* picture = SymbolPicture(reelWindow[reel][row]))
                picture->DrawBlended(cell.x, cell.y, alpha);
    }
}

void VuzuViviSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    DrawIf(reelPlatePicture, 0, 0);
    DrawMeters();
    DrawLogo();
    Tint(meterFont, White);
    if (dashboard::Shows(meterFont)) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", bonusSpinsPlayed);
        meterFont->DrawText(SpinsPlayedCentre.x, SpinsPlayedCentre.y, text, CentreBoth);
    }
    // The picked cup's picture shows in the corner from the pick onward.
    if (spinState != PickState)
        DrawIf(pickPictures[std::clamp(pickedCup, 0, CupCount - 1)], PickCorner.x, PickCorner.y);

    if (spinState == PickState || spinState == RevealState) DrawCupBoard(now);

    // During results the overlays are drawn after the boxes instead, so they lie on top.
    if (spinState != ResultsState) DrawLineBetOverlays();
    switch (spinState) {
    case LeverState:
    case StartSpinState:
        DrawReels();
        break;
    case SpinningState:
        DrawSpinningReels();
        break;
    case ResultsState:
    case FadeState:
    case PayState:
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReel(reel);
        break;
    default:
        break;
    }
    if (spinState == ResultsState) {
        DrawBonusResults();
        DrawLineBetOverlays();
    }

    const bool beforeSpins = spinState == PickState || spinState == RevealState;
    // Before any spin the counter shows the full number of spins. Afterward it shows spins left;
    // that value is -1 after the last spin, so it is held at 0.
    DrawSpinCounters(infoFontB, messageBox, freeSpinTotalBox, true,
                     beforeSpins ? BonusSpinsLeftAtStart + 1 : std::max(bonusSpinsLeft, 0), bonusTotal);
    DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
}

void VuzuViviSlotGameClass::DrawCupBoard(uint32_t now) {
    if (spinState == PickState) {
        // During the pick the background fades in over 1020 ms from StartBonusGame. Cup highlights
        // appear only once it is opaque.
        const int32_t alpha = FadeAlpha(now, leverStepTime, 4);
        if (bonusBackground) bonusBackground->DrawBlended(BackgroundCorner.x, BackgroundCorner.y, alpha);
        if (alpha < 255) return;
        if (const int32_t cup = CupAt(GetMouseX(), GetMouseY()); cup >= 0)
            DrawIf(mouseOverCup, CupRects[cup].x, CupRects[cup].y);
        return;
    }
    // During the reveal, the picked cup shows the highlight and its blinking value. Every other
    // cup shows greyed with its greyed value.
    DrawIf(bonusBackground, BackgroundCorner.x, BackgroundCorner.y);
    for (int32_t cup = 0; cup < CupCount; ++cup) {
        const int32_t x = CupRects[cup].x;
        const int32_t y = CupRects[cup].y;
        // The value pictures follow the values in order: 10 first.
        const int32_t value = std::clamp(cupValues[cup] / 10 - 1, 0, CupCount - 1);
        if (cup == pickedCup) {
            DrawIf(mouseOverCup, x, y);
            if (blinkOn) DrawIf(valuePictures[value], x, y);
        } else {
            DrawIf(greyedCups[cup], x, y);
            DrawIf(greyValuePictures[value], x, y);
        }
    }
}

void VuzuViviSlotGameClass::DrawBonusResults() {
    // Only these six symbols animate in the results; any other marked symbol stays still.
    static constexpr int32_t AnimatedSymbols[] = {Cappi, Coffee, Espresso, IcedCoffee, FreeSpin, Mocha};
    for (int32_t symbol : AnimatedSymbols)
        symbolAnimations[symbol - 1].Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = bonusWindow[reel][row];
            if (!bonusMarks[reel][row] || std::find(std::begin(AnimatedSymbols), std::end(AnimatedSymbols),
                                                    symbol) == std::end(AnimatedSymbols))
                continue;
            const Point cell = cellPositions[reel * RowCount + row];
            symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
        }

    // Boxes and the message need a display on show.
    if (shownLine != CoffeeDisplay && shownLine != SpinSymbolDisplay) return;
    const bool coffee = shownLine == CoffeeDisplay;
    // The box pictures and message colour are reloaded only when the display changes.
    if (shownLineChanged) {
        LoadWinBoxPictures(coffee ? ScatterBoxPattern : BonusBoxPattern);
        Tint(infoFontA, coffee ? White : SpinSymbolColour);
        shownLineChanged = 0;
    }
    const int32_t multiplierPicture = MultiplierPictureIndex(bonusMultiplier);
    ZandorSurface* box = winBoxFrames[std::clamp(winAnimStep, 0, LastBoxFrame)];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            // The coffee display boxes the marked cells that are not spin symbols; the spin
            // display boxes only the spin symbols.
            if (!bonusMarks[reel][row] || (bonusWindow[reel][row] == FreeSpin) == coffee) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // The multiplier picture goes on paid cells only; 1X and unlisted multipliers have
            // none.
            if (coffee && multiplierPicture >= 0)
                DrawIf(multiplierPictures[multiplierPicture], cell.x, cell.y);
            DrawIf(box, cell.x - WinBoxShiftX, cell.y - WinBoxShiftY);
        }
    DrawInBox(infoFontA, messageBox, ResultsMessage().c_str(), CentreVertically);
}
