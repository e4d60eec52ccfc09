// The free-spin special: the special symbol on reel 1 or 5 with a wild on reels 2 to 4 during free
// spins sends a flight to every wild; each reached wild flips and shows extra spins or a multiplier,
// and the spin is then evaluated again with them.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/VezudoVavav/VezudoVavav.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VezudoVavav;

namespace {
constexpr uint32_t FlipStepMs = 83;
constexpr int32_t LastFlipFrame = 23;
constexpr double RevealFadeMs = 2000.0;
constexpr uint32_t RevealHoldMs = 3000;
constexpr uint32_t SparkFadeMs = 2000;
constexpr double FlightPixelsPerSecond = 130.0;
constexpr int32_t CellCentreX = 58;
constexpr int32_t CellCentreY = 52;
constexpr int32_t BloomShiftX = 27;
constexpr int32_t BloomShiftY = 24;
// Multiplier awards drawn in StartInGameBonus use these values, and the position of a value in
// this table picks its sound in addMultiplierSamples; for example, a multiplier of 20 is at index
// 2.
constexpr int32_t MultiplierValues[5] = {5, 10, 20, 25, 100};

bool ColumnShows(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

// One coordinate's step towards its target, never past it.
float StepTowards(float value, float target, bool increasing, float step) {
    if (value == target) return value;
    if (increasing) return target <= value ? target : std::min(value + step, target);
    return target >= value ? target : std::max(value - step, target);
}
} // namespace

// Only plain free spins can start the special, never a ScatterSpin round. The special must show on
// reel 1 or reel 5 (columns 0 and 4), and a wild must show on reel 2, 3 or 4 (columns 1 to 3).
// Finding one wild is enough to raise the flag.
void VezudoVavavSlotGameClass::CheckInGameBonusTrigger() {
    if (!freeSpinsRunning || freeSpinKind != FreeSpins) return;
    if (!ColumnShows(reelWindow[0], SpecialSymbol) && !ColumnShows(reelWindow[4], SpecialSymbol)) return;
    for (int32_t reel = 1; reel <= 3; ++reel)
        if (ColumnShows(reelWindow[reel], WildSymbol)) {
            inGameBonusTriggered = 1;
            return;
        }
}

// The special's animation restarts here because the intro state waits for it to reach its last
// frame. Flights are built before the cells are reset, and awards are drawn after the reset so
// they survive it.
void VezudoVavavSlotGameClass::StartInGameBonus() {
    spinState = SpecialIntro;
    symbolAnimations[SpecialSymbol - 1].Restart();
    flightsArrived = 0;
    BuildWildFlights();
    ResetSpecialCells();
    // Every wild in the window gets an award, including wilds on reels 1 and 5. Each wild also
    // receives a flight from BuildWildFlights.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != WildSymbol) continue;
            const int32_t cell = CellSlot(reel, row);
            // r picks the kind: 0 or 1 gives extra spins, so two in three awards are extra spins.
            // d picks the value. Extra spins are 2, 3, 5 or 10, each 25 in 100. Multipliers are 5,
            // 10, 20, 25 or 100 at 35, 25, 20, 13 and 7 in 100.
            const uint32_t r = RandomUInt32() % 3;
            const uint32_t d = RandomUInt32() % 100;
            if (r < 2) {
                cellAwardKind[cell] = ExtraSpins;
                cellAwardValue[cell] = d < 25 ? 2 : d < 50 ? 3 : d < 75 ? 5 : 10;
            } else {
                cellAwardKind[cell] = Multiplier;
                cellAwardValue[cell] = d < 35 ? 5 : d < 60 ? 10 : d < 80 ? 20 : d < 93 ? 25 : 100;
            }
        }
    PlayOnceIfAudible(specialSample, EffectsVolumePercent());
}

// One flight is built for each pair of a special cell and a wild cell. With two specials and three
// wilds there are six flights, and two flights may share one target wild. ResolveSpecial counts
// each target cell's award once. Each flight starts at the centre of its special and keeps, for
// each axis, the direction it must travel.
void VezudoVavavSlotGameClass::BuildWildFlights() {
    wildFlights.clear();
    const uint32_t now = timeGetTime();
    for (int32_t fromReel = 0; fromReel < ReelCount; ++fromReel)
        for (int32_t fromRow = 0; fromRow < RowCount; ++fromRow) {
            if (reelWindow[fromReel][fromRow] != SpecialSymbol) continue;
            const Point& from = cellPositions[fromReel * RowCount + fromRow];
            for (int32_t toReel = 0; toReel < ReelCount; ++toReel)
                for (int32_t toRow = 0; toRow < RowCount; ++toRow) {
                    if (reelWindow[toReel][toRow] != WildSymbol) continue;
                    const Point& to = cellPositions[toReel * RowCount + toRow];
                    WildFlight flight;
                    flight.x = static_cast<float>(from.x + CellCentreX);
                    flight.y = static_cast<float>(from.y + CellCentreY);
                    flight.movesRight = from.x < to.x ? 1 : 0;
                    flight.movesDown = from.y < to.y ? 1 : 0;
                    flight.fromReel = fromReel;
                    flight.fromRow = fromRow;
                    flight.toReel = toReel;
                    flight.toRow = toRow;
                    flight.moveTime = flight.sparkTime = now;
                    wildFlights.push_back(std::move(flight));
                }
        }
}

// Each call first advances every cell's flip and reveal, counting the cells that need nothing
// more. It then moves the state machine on: intro, then flights, then reveal, then resolution.
void VezudoVavavSlotGameClass::UpdateBonusGame() {
    if (spinState < SpecialIntro || spinState > SpecialReveal) return;
    const uint32_t now = timeGetTime();
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Update();
    int32_t cellsDone = 0;
    // A cell counts as done when its flip never started, which covers every non-wild cell and
    // every unused slot. A revealed cell counts as done only after its text has faded in over 2000
    // ms and been held 3000 ms from the reveal.
    for (int32_t cell = 0; cell < CellSlots; ++cell) {
        if (cellRevealed[cell]) {
            cellRevealFade[cell] =
                static_cast<float>(std::clamp((now - cellTime[cell]) / RevealFadeMs, 0.0, 1.0));
            if (cellRevealFade[cell] >= 1.0f && now - cellTime[cell] >= RevealHoldMs) ++cellsDone;
        } else if (cellFlipStarted[cell]) {
            // A flip advances one bloom frame each time more than 83 ms have passed. Reaching
            // frame 23 therefore takes about 2 s. Once the frame would pass 23, the cell reveals
            // its award and restarts cellTime as the reveal clock.
            if (now - cellTime[cell] > FlipStepMs) {
                cellTime[cell] = now;
                if (++cellFlipFrame[cell] > LastFlipFrame) {
                    cellFlipFrame[cell] = LastFlipFrame;
                    cellRevealed[cell] = 1;
                    cellRevealFade[cell] = 0.0f;
                    if (cellAwardKind[cell] == ExtraSpins) {
                        PlayOnceIfAudible(addSpinsSample, EffectsVolumePercent());
                    } else {
                        const int32_t* found = std::find(std::begin(MultiplierValues),
                                                         std::end(MultiplierValues), cellAwardValue[cell]);
                        // If a multiplier value is not in the table, sound 0 plays.
                        const auto index =
                            found == std::end(MultiplierValues) ? 0 : found - std::begin(MultiplierValues);
                        PlayOnceIfAudible(addMultiplierSamples[index], EffectsVolumePercent());
                    }
                }
            }
        } else {
            ++cellsDone;
        }
    }
    switch (spinState) {
    case SpecialIntro: {
        FrameAnimation& special = symbolAnimations[SpecialSymbol - 1];
        special.Update();
        // Without frames there is nothing to wait for.
        if (special.GetFrameCount() <= 0 || special.GetPosition() >= special.GetFrameCount() - 1) {
            spinState = SpecialFlights;
            for (WildFlight& flight : wildFlights) {
                flight.sparkInterval = static_cast<int32_t>(RandomUInt32() % 15 + 10);
                flight.sparkTime = flight.moveTime = now;
            }
            PlayLoopedIfAudible(wildLoopSample, EffectsVolumePercent());
            flightsArrived = 0;
        }
        break;
    }
    case SpecialFlights:
        UpdateWildFlights();
        // flightsArrived is recounted on every update. It matches the flight count only when every
        // flight is on its wild and all of its sparks have reached their last frame. leverStepTime
        // then serves as the start of the spark fade.
        if (flightsArrived == static_cast<int32_t>(wildFlights.size())) {
            spinState = SpecialReveal;
            if (wildLoopSample) wildLoopSample->Stop();
            leverStepTime = now;
        }
        break;
    case SpecialReveal:
        UpdateWildFlights();
        // Resolution waits for two things: every started flip must be revealed and held, and the
        // sparks must have faded for 2000 ms.
        if (cellsDone == CellSlots && now - leverStepTime > SparkFadeMs) ResolveSpecial();
        break;
    default:
        break;
    }
}

void VezudoVavavSlotGameClass::UpdateWildFlights() {
    const uint32_t now = timeGetTime();
    // In the reveal state the flights no longer move. Their sparks fade together from alpha 1 to 0
    // over 2000 ms.
    if (spinState == SpecialReveal) {
        const float fade =
            static_cast<float>(std::clamp((now - leverStepTime) / double{SparkFadeMs}, 0.0, 1.0));
        for (WildFlight& flight : wildFlights)
            for (FlightSpark& spark : flight.sparks)
                spark.alpha = 1.0f - fade;
        return;
    }
    flightsArrived = 0;
    for (WildFlight& flight : wildFlights) {
        const Point& to = cellPositions[flight.toReel * RowCount + flight.toRow];
        const float targetX = static_cast<float>(to.x + CellCentreX);
        const float targetY = static_cast<float>(to.y + CellCentreY);
        if (flight.x != targetX || flight.y != targetY) {
            const uint32_t dt = now - flight.moveTime;
            if (dt > 0) {
                flight.moveTime = now;
                // The step follows elapsed time at 130 px/s. For example, 100 ms between updates
                // moves a flight 13 px on each axis, so a diagonal flight covers both axes at the
                // same speed.
                const float step = static_cast<float>(dt / 1000.0 * FlightPixelsPerSecond);
                flight.x = StepTowards(flight.x, targetX, flight.movesRight != 0, step);
                flight.y = StepTowards(flight.y, targetY, flight.movesDown != 0, step);
            }
            // New sparks are only added while the flight is still moving. Once it sits on its
            // target, its trail only plays out.
            if (static_cast<int64_t>(now - flight.sparkTime) > flight.sparkInterval) {
                const double offsetX = RandomReal() * 25.0;
                const double offsetY = RandomReal() * 25.0;
                FlightSpark spark;
                spark.x = static_cast<float>((RandomUInt32() & 1) ? flight.x - offsetX : flight.x + offsetX);
                spark.y = static_cast<float>((RandomUInt32() & 1) ? flight.y - offsetY : flight.y + offsetY);
                spark.frameTime = now;
                spark.variant = static_cast<int32_t>(RandomUInt32() % SparkVariants);
                flight.sparks.push_back(spark);
                flight.sparkInterval = static_cast<int32_t>(RandomUInt32() % 15 + 10);
                flight.sparkTime = now;
            }
        }
        const bool arrived = flight.x == targetX && flight.y == targetY;
        if (arrived) {
            const int32_t cell = CellSlot(flight.toReel, flight.toRow);
            // A wild's flip starts once, when the first flight reaches it. Other flights that
            // arrive at the same wild later do not restart the flip.
            if (!cellFlipStarted[cell]) {
                cellFlipStarted[cell] = 1;
                cellFlipFrame[cell] = 0;
                cellTime[cell] = now;
            }
        }
        bool sparksDone = true;
        for (FlightSpark& spark : flight.sparks) {
            if (spark.frame == SparkFrames - 1) continue;
            sparksDone = false;
            if (now - spark.frameTime > FlipStepMs) {
                ++spark.frame;
                spark.frameTime = now;
            }
        }
        if (arrived && sparksDone) ++flightsArrived;
    }
}

// Leaving during the special pays the spin's first reading, which stays pending, and the reading the
// resolution adds on top: the same wins again times the multipliers revealed so far, or once more as
// they are while none is (the resolution pays them at least that).
int64_t VezudoVavavSlotGameClass::UnpaidFeatureWinnings() const {
    // Worked example: freeSpinWin 50 with revealed multipliers 5 and 10 gives 50 × (1 + 15) = 800,
    // plus spinWin. With no multiplier revealed it gives 50 × 2 = 100. No multiplier is counted in
    // the intro state.
    if (!inGameBonusTriggered || !freeSpinsRunning) return 0;
    int64_t multiplier = 0;
    // Awards show only once the flights reach their wilds.
    if (spinState == SpecialFlights || spinState == SpecialReveal)
        for (int32_t cell = 0; cell < CellSlots; ++cell)
            if (cellRevealed[cell] && cellAwardKind[cell] == Multiplier) multiplier += cellAwardValue[cell];
    return int64_t{spinWin} + int64_t{freeSpinWin} * (1 + std::max<int64_t>(multiplier, 1));
}

// Awards are added up once per target wild. For example, two flights to one x10 wild plus one
// flight to a +3 wild give multiplier 10 and 3 spins. When no multiplier was reached, the
// multiplier falls back to 1.
void VezudoVavavSlotGameClass::ResolveSpecial() {
    spinMultiplier = 0;
    int32_t spins = 0;
    bool multiplierTaken = false;
    bool taken[CellSlots] = {};
    for (const WildFlight& flight : wildFlights) {
        const int32_t cell = CellSlot(flight.toReel, flight.toRow);
        if (taken[cell]) continue;
        taken[cell] = true;
        if (cellAwardKind[cell] == Multiplier) {
            spinMultiplier += cellAwardValue[cell];
            multiplierTaken = true;
        } else {
            spins += cellAwardValue[cell];
        }
    }
    if (!multiplierTaken) spinMultiplier = 1;

    // The win state is cleared as a re-evaluation does; the first evaluation's wins stay pending.
    ClearWinResults(MaxPaylines);
    // Any extra spins are added to the round. They are recorded on the bonus line, and their
    // special and extra-spin wild cells are marked as winning, which DrawBonusGameWin then boxes.
    if (spins > 0) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = reelWindow[reel][row];
                const int32_t cell = CellSlot(reel, row);
                if (symbol == SpecialSymbol || (symbol == WildSymbol && cellAwardKind[cell] == ExtraSpins))
                    winCells[reel][row] = 1;
            }
        lineWins[bonusLineIndex] = spins;
        freeSpinsLeft += spins;
    }
    // The flag is cleared before EndSpin, so UnpaidFeatureWinnings returns 0 once the special has
    // ended.
    lastWin = 0;
    EvaluateWins();
    lastWin = freeSpinWin;
    inGameBonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void VezudoVavavSlotGameClass::DrawBonusGame() {
    // The layers are drawn back to front. The special's reels, sparks and award overlays go above
    // the dashboard, and the reel frame goes last so it covers the cell edges.
    ZandorSurface* plate =
        freeSpinsRunning && freeSpinReelPlate ? freeSpinReelPlate.get() : reelPlatePicture.get();
    if (plate) plate->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    DrawDashboardMessage();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    DrawSpecialReels();
    DrawSymbolOverlays();
    DrawReelFrame();
}

void VezudoVavavSlotGameClass::DrawSpecialReels() {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const Point& position = cellPositions[reel * RowCount + row];
            const int32_t symbol = reelWindow[reel][row];
            const int32_t cell = CellSlot(reel, row);
            // A wild that is flipping shows its current bloom frame, shifted up and left because
            // the bloom is larger than a cell. A revealed wild is left to DrawSymbolOverlays.
            if (symbol == SpecialSymbol) {
                symbolAnimations[SpecialSymbol - 1].DrawCurrentFrame(position.x, position.y);
            } else if (symbol != WildSymbol) {
                if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(position.x, position.y);
            } else if (!cellRevealed[cell]) {
                if (!cellFlipStarted[cell]) {
                    if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(position.x, position.y);
                } else if (ZandorSurface* bloom = wildBloomFrames[cellFlipFrame[cell]].get()) {
                    bloom->Draw(position.x - BloomShiftX, position.y - BloomShiftY);
                }
            }
        }
    DrawWildFlightTrails();
}

void VezudoVavavSlotGameClass::DrawWildFlightTrails() {
    for (const WildFlight& flight : wildFlights)
        for (const FlightSpark& spark : flight.sparks) {
            // Each spark is centred on its position, and its alpha (1 to 0) maps to 0 to 255.
            if (spark.variant < 0 || spark.variant >= SparkVariants || spark.frame < 0 ||
                spark.frame >= SparkFrames)
                continue;
            ZandorSurface* picture = sparkFrames[spark.variant][spark.frame].get();
            if (!picture) continue;
            picture->DrawBlended(static_cast<int>(spark.x) - picture->Width() / 2,
                                 static_cast<int>(spark.y) - picture->Height() / 2,
                                 static_cast<int>(spark.alpha * 255.0f));
        }
}

void VezudoVavavSlotGameClass::DrawSymbolOverlays() {
    // The award overlays appear only in plain free spins. Each revealed wild gets the final bloom
    // frame, plus the tag when the award is extra spins. The award text fades in with
    // cellRevealFade.
    if (!freeSpinsRunning || freeSpinKind != FreeSpins) return;
    for (int32_t row = 0; row < RowCount; ++row)
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const int32_t cell = CellSlot(reel, row);
            if (reelWindow[reel][row] != WildSymbol || !cellRevealed[cell]) continue;
            const Point& position = cellPositions[reel * RowCount + row];
            if (ZandorSurface* bloom =
                    wildBloomFrames[std::clamp(cellFlipFrame[cell], 0, LastFlipFrame)].get())
                bloom->Draw(position.x - BloomShiftX, position.y - BloomShiftY);
            const int alpha = static_cast<int>(cellRevealFade[cell] * 255.0f);
            char text[16];
            if (cellAwardKind[cell] == Multiplier) {
                std::snprintf(text, sizeof text, "%d:", cellAwardValue[cell]);
            } else {
                if (freeSpinsTag) freeSpinsTag->DrawBlended(position.x, position.y, alpha);
                std::snprintf(text, sizeof text, ";%d", cellAwardValue[cell]);
            }
            if (awardFont)
                awardFont->DrawText(position.x + CellCentreX, position.y + CellCentreY, text,
                                    dashboard::CentreBoth, alpha);
        }
}

void VezudoVavavSlotGameClass::DrawBonusGameWin() {
    // The win-box pictures are reloaded and the font tinted once per shown-line change, not on
    // every frame.
    if (shownLineChanged) {
        LoadWinBoxPictures("BonusBoxAnim\\BonusBox%d.psd");
        dashboard::Tint(infoFontA, RgbColour{255, 255, 255});
        shownLineChanged = 0;
    }
    // Only cells that are both winning and special or extra-spin wilds get a box, so ordinary line
    // wins are not boxed here.
    if (winAnimStep >= 0 && winAnimStep < 5 && winBoxFrames[winAnimStep])
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = reelWindow[reel][row];
                const bool boxed = symbol == SpecialSymbol ||
                                   (symbol == WildSymbol && cellAwardKind[CellSlot(reel, row)] == ExtraSpins);
                if (!winCells[reel][row] || !boxed) continue;
                const Point& position = cellPositions[reel * RowCount + row];
                winBoxFrames[winAnimStep]->Draw(position.x - 3, position.y - 11);
            }
    // While wins are on show, the box message reports the spins ResolveSpecial stored on the bonus
    // line.
    if (spinState != SpinState::ShowWins) return;
    char number[kFormatBufferSize];
    const std::string text =
        std::string("SPINS ADDED: ") + FormatWithCommas(number, lineWins[bonusLineIndex]);
    dashboard::DrawInBox(infoFontA, messageBox, text.c_str(), dashboard::CentreVertically);
}
