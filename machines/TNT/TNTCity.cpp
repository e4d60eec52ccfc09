// The bonus game's second stage, the city: the charges earned on the blueprint go into the windows of
// six buildings, which are then blown up one at a time; every charge pays its value times its
// building's multiplier as it lands on the win box, and a building sinks by the charges it held.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "machines/TNT/TNT.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace TNT;

namespace {
constexpr uint32_t PlungerStepMs = 100;
constexpr uint32_t BlastStepMs = 50;
constexpr uint32_t ShakeStepMs = 67;
constexpr uint32_t DustStepMs = 67;
constexpr uint32_t GlowMs = 255;
// The blast frame at which a charge leaves its window: its value starts flying and the building
// starts sinking.
constexpr int32_t ReleaseBlastFrame = 5;
// Sinking speed; for example, a 50 ms frame lowers the building by 6 px.
constexpr float SinkPixelsPerSecond = 120.0f;
constexpr uint32_t ValueHoldMs = 500;
constexpr float ValueFlightMs = 750.0f;
constexpr float CloudPixelsPerSecond = 30.0f;
// Cloud offset in pixels at which the drift restarts from zero.
constexpr float CloudWrap = 788.0f;
constexpr uint32_t CityPauseMs = 1500;
// Last dust frame of the loop that plays while the building sinks; once it has sunk, the dust runs
// on past this frame.
constexpr int32_t SinkingDustLast = 23;
constexpr int32_t SunkDustLast = 30;

// Windows are numbered row by row. With 3 columns, window 7 is column 1 of row 2, and its
// rectangle takes that column's x and that row's y from the layout.
HitRect WindowArea(int32_t building, int32_t window) {
    const BuildingLayout& layout = Buildings[building];
    const int32_t column = window % layout.columns;
    const int32_t row = window / layout.columns;
    return HitRect{layout.windowX[column], layout.windowY[row], layout.windowWidth, layout.windowHeight};
}

// The anchor for a window's charge picture, its blast and its released value, indexed the same way
// as WindowArea.
Point ChargePoint(int32_t building, int32_t window) {
    const BuildingLayout& layout = Buildings[building];
    return Point{layout.chargeX[window % layout.columns], layout.chargeY[window / layout.columns]};
}

// Plunger buttons sit side by side 52 px apart, so building 2's button starts at x 352.
HitRect PlungerArea(int32_t building) {
    return HitRect{248 + 52 * building, 520, 51, 75};
}
} // namespace

// Clears every window and building, then deals the starting multipliers and the charge values at
// random. StartBonusGame calls it before the blueprint, so the city is ready whenever the test
// passes.
void TNTSlotGameClass::SetUpCity() {
    const uint32_t now = timeGetTime();
    for (auto& building : windows)
        for (Window& window : building)
            window = Window{};
    for (int32_t b = 0; b < BuildingCount; ++b) {
        Building& building = buildings[b];
        building = Building{};
        building.windowCount = Buildings[b].windowCount;
        building.glowTime = now;
        building.dustTime = now;
        building.dropTime = now;
        // Every window clock starts now, so fuse and blast timings measure from a known point.
        std::fill(std::begin(building.windowClock), std::end(building.windowClock), now);
        building.multiplier = StartingMultipliers[b];
    }
    // A hundred random swaps shuffle the multipliers among the buildings; the set of values stays
    // that of StartingMultipliers.
    for (int32_t swap = 0; swap < 100; ++swap) {
        const uint32_t first = RandomUInt32() % BuildingCount;
        const uint32_t second = RandomUInt32() % BuildingCount;
        std::swap(buildings[first].multiplier, buildings[second].multiplier);
    }
    for (Charge& charge : charges) {
        charge = Charge{};
        // Of the six outcomes, 0 to 2 give value 1, 3 and 4 give value 2, and 5 gives value 3.
        const uint32_t r = RandomUInt32() % 6;
        charge.value = r <= 2 ? 1 : (r <= 4 ? 2 : 3);
    }
    // Shuffles the drawn values among the charge slots without changing any of them.
    for (int32_t swap = 0; swap < 100; ++swap) {
        const uint32_t first = RandomUInt32() % MaxCharges;
        const uint32_t second = RandomUInt32() % MaxCharges;
        std::swap(charges[first].value, charges[second].value);
    }
    selectedBuilding = -1;
    shaking = 0;
    shakeX = 0;
    shakeY = 0;
    plungerFrame = 0;
    cloudPosition = 0.0f;
}

// Only the building's first windowCount windows count, and an out-of-range building has none.
int32_t TNTSlotGameClass::CountPlacedCharges(int32_t building) const {
    if (building < 0 || building >= BuildingCount) return 0;
    int32_t placed = 0;
    for (int32_t w = 0; w < buildings[building].windowCount; ++w)
        if (windows[building][w].placed) ++placed;
    return placed;
}

// Three times the sum of the values of the charges placed in the building. This feeds SinkDepth,
// not the payout.
int32_t TNTSlotGameClass::SumChargeValues(int32_t building) const {
    if (building < 0 || building >= BuildingCount) return 0;
    int32_t sum = 0;
    for (int32_t w = 0; w < buildings[building].windowCount; ++w) {
        const Window& window = windows[building][w];
        if (window.placed && window.charge >= 0 && window.charge < MaxCharges)
            sum += charges[window.charge].value;
    }
    return 3 * sum;
}

// The sink depth is the share 3·values / windows of the picture's height, capped at the full
// height once that share reaches 1. Example: 8 windows holding values 1 and 1 give 6/8 = 0.75 of
// the height, while values 1 and 2 give 9/8, so the building sinks completely. A missing picture
// gives 0.
int32_t TNTSlotGameClass::SinkDepth(int32_t building) const {
    if (building < 0 || building >= BuildingCount) return 0;
    const ZandorSurface* picture = bonusPictures.buildings[building];
    const int32_t height = picture ? picture->Height() : 0;
    const int32_t count = std::max(buildings[building].windowCount, 1);
    const float f = static_cast<float>(SumChargeValues(building)) / static_cast<float>(count);
    if (f >= 1.0f) return height;
    return static_cast<int32_t>(f * static_cast<float>(height));
}

bool TNTSlotGameClass::AnyChargesPlaced() const {
    for (int32_t b = 0; b < BuildingCount; ++b)
        if (CountPlacedCharges(b) > 0) return true;
    return false;
}

// A building stays busy while any window holds an unreleased charge or is still playing a blast.
bool TNTSlotGameClass::BuildingBusy(int32_t building) const {
    for (int32_t w = 0; w < buildings[building].windowCount; ++w)
        if (windows[building][w].placed || windows[building][w].exploding) return true;
    return false;
}

// Fixes the sink target at the first release, before that window's charge is cleared, so every
// charge of the building still counts. It also starts the sinking dust loop and the shake.
void TNTSlotGameClass::StartCollapse(int32_t building) {
    Building& b = buildings[building];
    const uint32_t now = timeGetTime();
    b.collapsing = 1;
    b.target = static_cast<float>(SinkDepth(building));
    b.drop = 0.0f;
    b.dustFrame = 0;
    b.dustLastFrame = SinkingDustLast;
    b.dropTime = now;
    b.dustTime = now;
    shaking = 1;
    shakeTime = now;
}

// Gives each charged window a fuse of 100 to 500 ms in steps of 100, counted from now, so the
// building's charges go off in a scattered order.
void TNTSlotGameClass::SetFuses(int32_t building) {
    const uint32_t now = timeGetTime();
    for (int32_t w = 0; w < buildings[building].windowCount; ++w) {
        Window& window = windows[building][w];
        if (!window.placed) continue;
        window.fuseMs = static_cast<int32_t>((RandomUInt32() % 5 + 1) * 100);
        buildings[building].windowClock[w] = now;
    }
}

// Placing: a click on a free window of any building uses one charge. The slot it takes counts
// down, so with 8 charges the first placed takes slot 7 and the last takes slot 0; after the last,
// the player picks a building. Choosing: only plungers of buildings that still hold charges
// respond. Congrats: a click ends the bonus.
void TNTSlotGameClass::HandleCityClick(int32_t x, int32_t y) {
    if (spinState == BonusScreen) {
        for (int32_t b = 0; b < BuildingCount && cityCharges > 0; ++b)
            for (int32_t w = 0; w < buildings[b].windowCount; ++w) {
                Window& window = windows[b][w];
                if (window.placed || !PointInRect(x, y, WindowArea(b, w))) continue;
                PlayOnceIfAudible(placeBombSample, EffectsVolumePercent());
                window.placed = 1;
                --cityCharges;
                window.charge = cityCharges;
                if (cityCharges == 0) spinState = ChoosingBuilding;
                return;
            }
        return;
    }
    if (spinState == ChoosingBuilding) {
        for (int32_t b = 0; b < BuildingCount; ++b) {
            if (!PointInRect(x, y, PlungerArea(b)) || CountPlacedCharges(b) == 0) continue;
            selectedBuilding = b;
            spinState = PlungerPushed;
            plungerFrame = 0;
            plungerTime = timeGetTime();
            PlayOnceIfAudible(plungerSample, EffectsVolumePercent());
            return;
        }
        return;
    }
    if (spinState == CityCongrats) FinishBonusGame();
}

// Advances the sinking by the time since the previous call, jitters the screen, and lights every
// fuse whose time has run out.
void TNTSlotGameClass::StepCollapseAndFuses(int32_t building) {
    Building& b = buildings[building];
    const uint32_t now = timeGetTime();
    if (b.collapsing && b.drop < b.target) {
        b.drop += SinkPixelsPerSecond * static_cast<float>(now - b.dropTime) / 1000.0f;
        // Reaching the target switches the dust to its sunk run, which lets UpdateCity end the
        // building's turn.
        if (b.drop >= b.target) {
            b.drop = b.target;
            b.dustLastFrame = SunkDustLast;
        }
    } else if (b.collapsing) {
        b.dustLastFrame = SunkDustLast;
    }
    // Refreshed on every call, so the next step measures only one frame's time.
    b.dropTime = now;
    if (shaking && now - shakeTime > ShakeStepMs) {
        // Picks offsets from -6 to 5 px, redrawn every ShakeStepMs.
        shakeX = static_cast<int32_t>(RandomUInt32() % 12) - 6;
        shakeY = static_cast<int32_t>(RandomUInt32() % 12) - 6;
        shakeTime = now;
    }
    for (int32_t w = 0; w < b.windowCount; ++w) {
        Window& window = windows[building][w];
        if (!window.placed || window.exploding) continue;
        // The difference is taken unsigned, so a wrapped millisecond clock still yields the
        // elapsed time.
        if (static_cast<int64_t>(now - b.windowClock[w]) < window.fuseMs) continue;
        window.exploding = 1;
        b.explosionFrame[w] = 0;
        b.windowClock[w] = now;
        b.glowing = 1;
        b.glowTime = now;
    }
}

// Steps each exploding window's blast every BlastStepMs. At ReleaseBlastFrame the window's charge
// is released: the collapse and the rumble start if not yet running, and the value starts from the
// charge point, lowered by the building's current drop, toward the win box.
void TNTSlotGameClass::StepExplosions(int32_t building) {
    Building& b = buildings[building];
    const uint32_t now = timeGetTime();
    for (int32_t w = 0; w < b.windowCount; ++w) {
        Window& window = windows[building][w];
        if (!window.exploding || now - b.windowClock[w] <= BlastStepMs) continue;
        b.windowClock[w] = now;
        if (b.explosionFrame[w] == ReleaseBlastFrame && window.placed) {
            if (!b.collapsing) StartCollapse(building);
            if (rumbleLoop && !rumbleLoop->IsPlaying())
                PlayLoopedIfAudible(rumbleLoop, EffectsVolumePercent());
            if (window.charge >= 0 && window.charge < MaxCharges) {
                Charge& charge = charges[window.charge];
                const Point point = ChargePoint(building, w);
                charge.inFlight = 1;
                charge.startX = static_cast<float>(point.x);
                charge.startY = static_cast<float>(point.y) + b.drop;
                charge.x = charge.startX;
                charge.y = charge.startY;
                // Payout is value × building multiplier × totalBet; for example, value 2,
                // multiplier 3 and totalBet 20 pay 120.
                charge.paid = charge.value * b.multiplier * totalBet;
                charge.flightTime = now;
                charge.holdTime = now;
            }
            // Clearing placed makes the release happen only once and lets BuildingBusy go false
            // when the blasts end.
            window.placed = 0;
            if (!b.glowing) {
                b.glowing = 1;
                b.glowTime = now;
            }
        }
        ++b.explosionFrame[w];
        // After the last blast frame, the window is idle again.
        if (b.explosionFrame[w] > BlastFrames - 1) {
            window.exploding = 0;
            b.explosionFrame[w] = 0;
        }
    }
}

// Moves released values in a straight line to ValueTarget over ValueFlightMs. A value joins
// bonusWin only on arrival, so until then UnpaidFeatureWinnings counts it separately.
void TNTSlotGameClass::StepFlyingValues() {
    const uint32_t now = timeGetTime();
    const float targetX = static_cast<float>(ValueTarget.x);
    const float targetY = static_cast<float>(ValueTarget.y);
    for (Charge& charge : charges) {
        if (!charge.inFlight) continue;
        // Held at the window first: the flight's clock starts when the hold ends.
        if (now - charge.holdTime <= ValueHoldMs) {
            charge.flightTime = now;
            continue;
        }
        const float elapsed = static_cast<float>(now - charge.flightTime);
        float x = charge.startX + elapsed * (targetX - charge.startX) / ValueFlightMs;
        float y = charge.startY + elapsed * (targetY - charge.startY) / ValueFlightMs;
        // Snaps x to the target once it overshoots from either side.
        if ((charge.startX <= targetX && x >= targetX) || (charge.startX > targetX && x <= targetX))
            x = targetX;
        // A value released below the line goes straight up to it.
        if (y >= targetY) y = targetY;
        charge.x = x;
        charge.y = y;
        // Arrival is judged on whole pixels.
        if (static_cast<int32_t>(x) == ValueTarget.x && static_cast<int32_t>(y) == ValueTarget.y) {
            charge.inFlight = 0;
            bonusWin += charge.paid;
        }
    }
}

// Per-frame city step. Clouds drift and wrap, flying values move and glows end after GlowMs, and
// only then does the current state do its own work.
void TNTSlotGameClass::UpdateCity() {
    const uint32_t now = timeGetTime();
    cloudPosition += CloudPixelsPerSecond * static_cast<float>(now - cloudTime) / 1000.0f;
    cloudTime = now;
    if (cloudPosition > CloudWrap) cloudPosition = 0.0f;
    StepFlyingValues();
    for (Building& building : buildings)
        if (building.glowing && now - building.glowTime > GlowMs) building.glowing = 0;

    switch (spinState) {
    // The plunger animates one frame per PlungerStepMs; after its last frame the fuses are lit and
    // the chosen building explodes.
    case PlungerPushed:
        if (now - plungerTime > PlungerStepMs) {
            plungerTime = now;
            if (++plungerFrame > PlungerFrames - 1) {
                plungerFrame = PlungerFrames - 1;
                spinState = Exploding;
                SetFuses(selectedBuilding);
                PlayOnceIfAudible(detonateSample, EffectsVolumePercent());
            }
        }
        break;
    case Exploding: {
        const int32_t b = selectedBuilding;
        if (b < 0 || b >= BuildingCount) break;
        StepCollapseAndFuses(b);
        StepExplosions(b);
        Building& building = buildings[b];
        // Dust advances only every DustStepMs, and only once the building is collapsing. While
        // sinking it plays frames 0 to 23 and then loops 7 to 23; once sunk, it runs on and rests
        // at DustFrames, which DrawCity does not draw.
        if (!building.collapsing || now - building.dustTime <= DustStepMs) break;
        building.dustTime = now;
        if (building.dustLastFrame != SunkDustLast) {
            if (++building.dustFrame > SinkingDustLast) building.dustFrame = 7;
            break;
        }
        building.dustFrame = std::min(building.dustFrame + 1, DustFrames);
        // The building's turn ends only once nothing of it is still to go off; charges whose blast the
        // sink overtook explode first, so the building is never chosen again for nothing.
        if (BuildingBusy(b)) break;
        // If another building still holds charges, play returns to choosing; otherwise the city
        // pauses CityPauseMs before the congratulations.
        spinState = AnyChargesPlaced() ? ChoosingBuilding : CityPause;
        featureStartTime = now;
        if (rumbleLoop) rumbleLoop->Stop();
        shaking = 0;
        shakeX = 0;
        shakeY = 0;
        break;
    }
    case CityPause:
        if (now - featureStartTime > CityPauseMs) spinState = CityCongrats;
        break;
    default:
        break;
    }
}

// Composes the city on an off-screen canvas and draws it with the shake offset. The whole city
// shakes, while the panel, values, counters and plungers drawn afterwards stay still.
void TNTSlotGameClass::DrawCity() {
    BonusPictures& p = bonusPictures;
    ZandorSurface* canvas = p.canvas;
    auto onCanvas = [canvas](ZandorSurface* picture, int32_t x, int32_t y) {
        if (picture) picture->DrawOnto(canvas, x, y);
    };
    onCanvas(p.cityBackground, 0, 0);
    if (p.clouds) {
        const int32_t cloudX = static_cast<int32_t>(cloudPosition);
        onCanvas(p.clouds, cloudX, 15);
        onCanvas(p.clouds, cloudX - p.clouds->Width(), 15);
    }
    const Point mouse = GetMousePosition();
    const uint32_t now = timeGetTime();
    for (int32_t b = 0; b < BuildingCount; ++b) {
        const Building& building = buildings[b];
        const BuildingLayout& layout = Buildings[b];
        const int32_t drop = static_cast<int32_t>(building.drop);
        onCanvas(p.buildings[b], layout.picture.x, layout.picture.y + drop);
        // A sinking building's charges vanish once it has dropped more than 500 px.
        const bool chargesShown = !building.collapsing || drop <= 500;
        for (int32_t w = 0; w < building.windowCount; ++w) {
            const Window& window = windows[b][w];
            const HitRect area = WindowArea(b, w);
            // The mouse-over highlight shows only on free windows of a standing building while
            // charges are being placed.
            if (!building.collapsing && spinState == BonusScreen && !window.placed &&
                PointInRect(mouse.x, mouse.y, area))
                onCanvas(p.buildingsMouseOver[b], area.x, area.y + drop);
            if (window.placed && chargesShown) {
                const Point point = ChargePoint(b, w);
                onCanvas(p.chargesPicture, point.x, point.y + drop);
            }
        }
        // The glow fades in over its 255 ms.
        if (building.glowing && p.windowGlows[b])
            p.windowGlows[b]->DrawBlendedOnto(
                canvas, layout.glow.x, layout.glow.y + drop,
                static_cast<int32_t>(std::min<uint32_t>(now - building.glowTime, 255)));
        for (int32_t w = 0; w < building.windowCount; ++w) {
            if (!windows[b][w].exploding) continue;
            const int32_t frame = building.explosionFrame[w];
            if (frame < 0 || frame >= BlastFrames) continue;
            const Point point = ChargePoint(b, w);
            // Blast frames are anchored 68 px left of and 33 px above the charge point.
            onCanvas(p.blasts[frame], point.x - 68, point.y + drop - 33);
        }
    }
    if (spinState == Exploding && selectedBuilding >= 0 && selectedBuilding < BuildingCount) {
        const Building& building = buildings[selectedBuilding];
        // Dust is centred under the chosen building and bottom-aligned to its unsunk picture,
        // sized by the first dust frame, so it stays at street level while the building drops.
        if (building.collapsing && building.dustFrame < DustFrames && p.dust[building.dustFrame] &&
            p.dust[0] && p.buildings[selectedBuilding]) {
            const BuildingLayout& layout = Buildings[selectedBuilding];
            const ZandorSurface& first = *p.dust[0];
            const ZandorSurface& picture = *p.buildings[selectedBuilding];
            const int32_t x = layout.picture.x + (picture.Width() - first.Width()) / 2;
            const int32_t y = layout.picture.y + picture.Height() - first.Height();
            onCanvas(p.dust[building.dustFrame], x, y);
        }
    }
    // The street and the fence stand in front of everything the city shows.
    onCanvas(p.street, 0, 477);
    onCanvas(p.fence, 0, 445);
    const int32_t offsetX = shaking ? shakeX : 0;
    const int32_t offsetY = shaking ? shakeY : 0;
    if (canvas) canvas->Draw(offsetX, offsetY);
    if (p.controlPanel) p.controlPanel->Draw(0, 511);

    char text[16];
    if (cashierFont) {
        const bool shows = cashierFont->Drawable();
        cashierFont->SetColor(250, 161, 23);
        // Each flying value shows its payout at its current position.
        for (const Charge& charge : charges) {
            if (!charge.inFlight || !shows) continue;
            std::snprintf(text, sizeof text, "%d", charge.paid);
            cashierFont->DrawText(static_cast<int>(charge.x), static_cast<int>(charge.y), text,
                                  kFontCenter | kFontCenterVertical);
        }
        cashierFont->SetColor(0, 0, 0);
        if (shows) {
            std::snprintf(text, sizeof text, "%d", bonusWin);
            cashierFont->DrawTextInBox(CityWinBox.left, CityWinBox.top, CityWinBox.right, CityWinBox.bottom,
                                       text, kFontCenter | kFontCenterVertical);
        }
    }
    if (spinState == CityCongrats) {
        if (p.cityCongrats) p.cityCongrats->Draw(148, 56);
        if (cashierFont) {
            cashierFont->SetColor(255, 255, 255);
            cashierFont->DrawTextInBox(CityCongratsBox.left, CityCongratsBox.top, CityCongratsBox.right,
                                       CityCongratsBox.bottom, text, kFontCenter | kFontCenterVertical);
        }
    }
    // One bomb for each charge still to place.
    for (int32_t i = 0; i < std::clamp(cityCharges, 0, MaxCharges); ++i)
        if (p.bomb) p.bomb->Draw(CityChargePoints[i].x, CityChargePoints[i].y);
    // The placing instructions stay until every charge is placed.
    if (cityCharges != 0 && p.cityInstructions) p.cityInstructions->Draw(234, 527);

    // The plunger buttons of the buildings that still hold charges.
    int32_t hovered = -1;
    if (spinState == ChoosingBuilding)
        for (int32_t b = 0; b < BuildingCount && hovered < 0; ++b)
            if (CountPlacedCharges(b) > 0 && PointInRect(mouse.x, mouse.y, PlungerArea(b))) hovered = b;
    const bool outsidePanel = !PointInRect(mouse.x, mouse.y, ControlPanelArea);
    for (int32_t b = 0; b < BuildingCount; ++b) {
        const HitRect area = PlungerArea(b);
        ZandorSurface* picture = nullptr;
        // The chosen building's plunger shows its push animation and holds the last frame while
        // the building explodes. While choosing, the other charged buildings all blink when the
        // mouse is on no plunger and outside the panel; with the mouse on one plunger, only that
        // one is lit. Otherwise they show unlit from choosing through the explosion.
        if ((spinState == PlungerPushed || spinState == Exploding) && b == selectedBuilding) {
            const int32_t frame = spinState == PlungerPushed ? std::clamp(plungerFrame, 0, PlungerFrames - 1)
                                                             : PlungerFrames - 1;
            picture = p.plungers[frame];
        } else if (CountPlacedCharges(b) > 0) {
            if (spinState == ChoosingBuilding && hovered < 0 && outsidePanel)
                picture = blinkOn ? p.plungerBlink : p.plungerNoBlink;
            else if (spinState == ChoosingBuilding && b == hovered)
                picture = p.plungerBlink;
            else if (spinState >= ChoosingBuilding && spinState <= Exploding)
                picture = p.plungerNoBlink;
        }
        if (picture) picture->Draw(area.x, area.y);
    }
}
