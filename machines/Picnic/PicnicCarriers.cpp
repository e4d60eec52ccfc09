// The carriers: ants walk in over the reels, lift a symbol each and carry its value off to the left.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Picnic/Picnic.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Picnic;

namespace {

// How far right of its cell a carrier still leaves the symbol lying in place.
constexpr int32_t CellReach = 104;

// Uses per-pixel alpha when the picture has it and a flat blend otherwise; alpha runs from 0 to
// 255.
void DrawFaded(ZandorSurface* picture, int x, int y, int alpha) {
    if (!picture) return;
    if (picture->HasAlpha())
        picture->DrawBlendedAlphaChannel(x, y, alpha);
    else
        picture->DrawBlended(x, y, alpha);
}

} // namespace

// Both clocks start now: carrierStartClock delays the next wave of ants, and leverStepTime times
// the pause after all ants have left. The snare loop fades in over 1000 ms.
void PicnicSlotGameClass::StartInGameBonus() {
    spinState = CarriersWalking;
    bonusWin = 0;
    SetUpCarriers();
    carrierStartClock = leverStepTime = timeGetTime();
    if (ZandorSample* snare = BonusSample(InGameSnareLoop))
        snare->FadeIn(1000, MusicVolumePercent(), kFadeInPlayLooped);
}

int32_t PicnicSlotGameClass::CarrierMultiplier() const {
    // Five ants multiply by 5, four by 3, and anything else by 1.
    return scatterCount == 5 ? 5 : scatterCount == 4 ? 3 : 1;
}

int32_t PicnicSlotGameClass::CarriedValue(const PicnicCarrier& carrier) const {
    // CarriedValues is indexed by symbol id from 0 to SymbolCount, and out-of-range ids carry 0.
    // Example: a value of 2, totalBet 9 and four ants give 2 * 9 * 3 = 54.
    const int32_t symbol = reelWindow[carrier.reel][carrier.row];
    const int32_t value = symbol >= 0 && symbol <= SymbolCount ? CarriedValues[symbol] : 0;
    return value * totalBet * CarrierMultiplier();
}

void PicnicSlotGameClass::SetUpCarriers() {
    const uint32_t now = timeGetTime();
    for (auto& row : startOrder)
        std::fill(std::begin(row), std::end(row), -1);
    for (PicnicCarrier& carrier : carriers) {
        carrier = PicnicCarrier{};
        carrier.stepClock = now;
    }
    // One draw from 0 to 2 sets the ant count: 3 to 5 for three scatters, 4 to 6 for four, and 7
    // to 9 for five.
    const uint32_t draw = RandomUInt32() % 3;
    carrierCount = static_cast<int32_t>(scatterCount == 5   ? draw + 7
                                        : scatterCount == 4 ? draw + 4
                                                            : draw + 3);

    // Cells are drawn at random and redrawn while they hold a scatter, a bonus symbol, or an ant
    // already placed, so each ant gets its own payable cell. Each ant starts at CarrierStartX on
    // its cell's row and walks left toward the cell.
    bool taken[ReelCount][RowCount] = {};
    int32_t reel = static_cast<int32_t>(RandomUInt32() % ReelCount);
    int32_t row = static_cast<int32_t>(RandomUInt32() % RowCount);
    for (int32_t index = 0; index < carrierCount; ++index) {
        // The windows that start the carriers always leave more free cells than carriers.
        while (reelWindow[reel][row] == Scatter || reelWindow[reel][row] == Bonus || taken[reel][row]) {
            reel = static_cast<int32_t>(RandomUInt32() % ReelCount);
            row = static_cast<int32_t>(RandomUInt32() % RowCount);
        }
        taken[reel][row] = true;
        PicnicCarrier& carrier = carriers[index];
        const Point cell = cellPositions[reel * RowCount + row];
        carrier.reel = reel;
        carrier.row = row;
        carrier.x = CarrierStartX;
        carrier.y = static_cast<float>(cell.y);
        carrier.targetX = static_cast<float>(cell.x);
        carrier.stepClock = now;
    }
    // For each row, startOrder lists the row's ants in carrier index order, with at most ReelCount
    // of them. The first ant in each row starts at once, so each row begins with one walking ant.
    for (int32_t r = 0; r < RowCount; ++r) {
        int32_t place = 0;
        for (int32_t index = 0; index < MaxCarriers && place < ReelCount; ++index)
            if (carriers[index].reel >= 0 && carriers[index].row == r) startOrder[r][place++] = index;
        if (startOrder[r][0] >= 0) {
            carriers[startOrder[r][0]].moving = 1;
            carriers[startOrder[r][0]].stepClock = now;
        }
    }
}

// Per row, the first ant that has not started is set walking; rows with no waiting ant change
// nothing. Each ant that starts resets carrierStartClock, so the next wave comes CarrierStartMs
// later.
void PicnicSlotGameClass::StartNextCarriers() {
    const uint32_t now = timeGetTime();
    for (const auto& order : startOrder)
        for (int32_t index : order) {
            if (index < 0) break;
            PicnicCarrier& carrier = carriers[index];
            if (carrier.moving || carrier.atCell || carrier.returning) continue;
            carrier.moving = 1;
            carrier.stepClock = now;
            carrierStartClock = now;
            break;
        }
}

void PicnicSlotGameClass::UpdateCarrierBonus() {
    const uint32_t now = timeGetTime();
    if (spinState == CarriersGone) {
        // When all ants have gone, the screen holds for CarrierPayDelayMs before the win is paid
        // and the spin ends.
        if (now - leverStepTime > CarrierPayDelayMs) EndCarrierBonus();
        return;
    }
    if (spinState != CarriersWalking) return;

    // Only the ant animation advances here, because every carrier is drawn with that one
    // animation.
    symbolAnimations[Scatter - 1].Update();
    if (now - carrierStartClock > CarrierStartMs) StartNextCarriers();

    bool allDone = true;
    for (PicnicCarrier& carrier : carriers) {
        if (carrier.reel < 0) continue;
        const Point cell = cellPositions[carrier.reel * RowCount + carrier.row];
        // Ants walk toward smaller x, so reaching x at or below the target means the ant has
        // arrived at its cell. It stops and plays one of the three lift sounds at random.
        if (!carrier.atCell && !carrier.returning &&
            static_cast<int32_t>(carrier.x) <= static_cast<int32_t>(carrier.targetX)) {
            carrier.moving = 0;
            carrier.atCell = 1;
            const int32_t lift = static_cast<int32_t>(RandomUInt32() % 3);
            PlayOnceIfAudible(BonusSample(static_cast<BonusSound>(AntLift1 + lift)), EffectsVolumePercent());
            carrier.stepClock = now;
        }
        // After CarrierLiftMs the cell's value is added once; clearing atCell prevents a second
        // addition. The ant restarts from its cell's x and heads for CarrierLeaveX.
        if (carrier.atCell && now - carrier.stepClock > CarrierLiftMs) {
            bonusWin += CarriedValue(carrier);
            carrier.atCell = 0;
            carrier.returning = 1;
            carrier.moving = 1;
            carrier.x = static_cast<float>(cell.x);
            carrier.targetX = CarrierLeaveX;
            carrier.stepClock = now;
        }
        bool done = false;
        // An ant counts as done only once it has walked back past the leave point. Cells without
        // an ant are skipped and never hold up the end of the feature.
        if (carrier.returning && static_cast<int32_t>(carrier.x) <= static_cast<int32_t>(carrier.targetX)) {
            done = true;
            carrier.moving = 0;
        }
        if (carrier.moving) {
            // The step is elapsed time multiplied by speed. For example, 40 ms at 250 px per
            // second moves the ant 10 px. The clock restarts each frame so the next step measures
            // only new time.
            carrier.x -= static_cast<float>(now - carrier.stepClock) / 1000.0f * CarrierWalkPerSecond;
            carrier.stepClock = now;
        }
        allDone = allDone && done;
    }
    if (allDone) {
        spinState = CarriersGone;
        leverStepTime = now;
    }
}

// The carrier total goes into the scatter slot of lineWins and into lastWin and spinWin before the
// snare fades out and the spin ends.
void PicnicSlotGameClass::EndCarrierBonus() {
    inGameBonusTriggered = 0;
    lineWins[scatterLineIndex] = bonusWin;
    lastWin += bonusWin;
    spinWin += bonusWin;
    if (ZandorSample* snare = BonusSample(InGameSnareLoop))
        snare->FadeOut(1000, MusicVolumePercent(), kFadeOutStop);
    EndSpin();
}

// Draws only the cells no ant is assigned to; the assigned cells are drawn with their ants.
void PicnicSlotGameClass::DrawUntakenSymbols() {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const bool assigned =
                std::any_of(std::begin(carriers), std::end(carriers),
                            [&](const PicnicCarrier& c) { return c.reel == reel && c.row == row; });
            if (assigned) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (ZandorSurface* picture = SymbolPicture(reelWindow[reel][row])) picture->Draw(cell.x, cell.y);
        }
}

void PicnicSlotGameClass::ForEachCarrierByCell(const std::function<void(const PicnicCarrier&)>& draw) const {
    // Row by row, reel by reel: the lower ants walk over the upper ones.
    for (int32_t row = 0; row < RowCount; ++row)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (const PicnicCarrier& carrier : carriers)
                if (carrier.reel == reel && carrier.row == row) draw(carrier);
}

// Layers from the back: reel plate, dashboard, logo and name plate, then untaken symbols and the
// running total. Symbols not yet reached come next, then the ants with any symbol they cover or
// carry.
void PicnicSlotGameClass::DrawCarrierBonus() {
    const uint32_t now = timeGetTime();
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLineBetOverlays();
    DrawLogo();
    DrawNamePlate();
    DrawUntakenSymbols();

    char text[48];
    if (infoFontA) infoFontA->SetColor(255, 255, 0);
    if (dashboard::Shows(infoFontA)) {
        std::snprintf(text, sizeof text, "SCATTER TOTAL: %d", bonusWin);
        dashboard::DrawInBox(infoFontA, ScatterTotalBox, text, dashboard::CentreBoth);
    }

    // The symbols still lying in their cells, under any ant.
    ForEachCarrierByCell([&](const PicnicCarrier& carrier) {
        const Point cell = cellPositions[carrier.reel * RowCount + carrier.row];
        // While an ant is more than CellReach px right of its cell, its symbol is drawn here,
        // under all the ants.
        if (static_cast<int32_t>(carrier.x) > cell.x + CellReach)
            if (ZandorSurface* picture = SymbolPicture(reelWindow[carrier.reel][carrier.row]))
                picture->Draw(cell.x, cell.y);
    });

    FrameAnimation& ant = symbolAnimations[Scatter - 1];
    ForEachCarrierByCell([&](const PicnicCarrier& carrier) {
        const Point cell = cellPositions[carrier.reel * RowCount + carrier.row];
        ZandorSurface* picture = SymbolPicture(reelWindow[carrier.reel][carrier.row]);
        const int32_t x = static_cast<int32_t>(carrier.x);
        const int32_t y = static_cast<int32_t>(carrier.y);
        // A leaving ant shows the value it carries over its cell and holds the symbol 50 px above
        // itself, where the lift ends.
        if (carrier.returning) {
            if (bonusFont) {
                FormatNumber(text, CarriedValue(carrier), false);
                bonusFont->DrawText(cell.x + 52, cell.y + 58, text, kFontCenter | kFontCenterVertical);
            }
            ant.DrawCurrentFrame(x, y);
            if (picture) picture->Draw(x, y - 50);
        } else if (carrier.atCell) {
            ant.DrawCurrentFrame(x, y);
            // The symbol rises 50 px over the lift.
            const float rise =
                static_cast<float>(now - carrier.stepClock) * 50.0f / static_cast<float>(CarrierLiftMs);
            if (picture) picture->Draw(x, static_cast<int32_t>(carrier.y - rise));
        } else {
            ant.DrawCurrentFrame(x, y);
            // Once the ant is within CellReach, the symbol is drawn after it, so the ant passes
            // behind the symbol until the lift.
            if (picture && x <= cell.x + CellReach) picture->Draw(cell.x, cell.y);
        }
    });

    if (spinState == CarriersGone) {
        // After the ants have gone, the taken symbols fade back into their cells at 1 alpha step
        // per 5 ms, reaching full at 1275 ms.
        const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>(255, (now - leverStepTime) / 5));
        for (const PicnicCarrier& carrier : carriers) {
            if (carrier.reel < 0) continue;
            const Point cell = cellPositions[carrier.reel * RowCount + carrier.row];
            DrawFaded(SymbolPicture(reelWindow[carrier.reel][carrier.row]), cell.x, cell.y, alpha);
        }
    }
}
