// The mileage ride: the motorcycle rides the miles of the signs in the window along the map, one mile
// every 200 ms with an engine that revs up and down; passing a new town offers Ride On or Spin Now (the
// town's free spins). Also the map in the logo area, the logo box that shares it, and the map button.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Vuvodudu/Vuvodudu.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Vuvodudu;
using namespace dashboard;

namespace {
constexpr uint32_t EngineStepMs = 10;
constexpr uint32_t MileStepMs = 200;
constexpr uint32_t BlinkMs = 500;
constexpr uint32_t RideEndWaitMs = 500;
constexpr float TopRevs = 2.0f;
constexpr uint32_t LogoPauseMs = 25000;
constexpr int32_t LogoLastFrame = 9;
constexpr RgbColour Yellow{255, 255, 0};
} // namespace

// ----- Dispatch of the running in-game bonus -----

void VuvoduduSlotGameClass::StartInGameBonus() {
    if (inGameBonusKind == MileageRide)
        StartRide();
    else
        StartScatterPick();
}

void VuvoduduSlotGameClass::UpdateBonusGame() {
    if (inGameBonusKind == MileageRide)
        UpdateRide();
    else
        UpdateScatterPick();
}

void VuvoduduSlotGameClass::DrawBonusGame() {
    if (inGameBonusKind == MileageRide)
        DrawRide();
    else
        DrawScatterPick();
}

bool VuvoduduSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusKind == MileageRide)
        HandleRideClick(x, y);
    else
        HandlePickClick(x, y);
    return false;
}

// The announcement of a ride that follows the pick keeps the pick's awards in view.
void VuvoduduSlotGameClass::DrawInGameBonusTrigger() {
    if (inGameBonusKind == MileageRide) DrawScatterPicks();
}

void VuvoduduSlotGameClass::DrawBonusBackdrop(bool withoutScatters) {
    ZandorSurface* plate =
        freeSpinsRunning && freeSpinBackground ? freeSpinBackground.get() : reelPlatePicture.get();
    if (plate) plate->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (!withoutScatters) {
            DrawReel(reel);
            continue;
        }
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (symbol == ScatterSymbol) continue;
            if (ZandorSurface* picture = SymbolPicture(symbol)) {
                const Point cell = cellPositions[reel * RowCount + row];
                picture->Draw(cell.x, cell.y);
            }
        }
        DrawReelMileSigns(reel);
    }
}

// ----- The ride -----

void VuvoduduSlotGameClass::StartRide() {
    const uint32_t now = timeGetTime();
    engineRevs = 0.0f;
    spinState = Riding;
    engineRevTime = now;
    milesRemaining = MilesInWindow();
    rideStartPosition = mapPosition;
    milesToTravel = milesRemaining;
    PlayLoopedIfAudible(engineSample, EffectsVolumePercent());
    rideStepTime = now;
}

void VuvoduduSlotGameClass::UpdateEngineRevs(uint32_t now) {
    const uint32_t elapsed = now - engineRevTime;
    // A ride of one or two miles leaves the engine idling.
    if (elapsed < EngineStepMs || milesToTravel <= 2) return;
    if (milesRemaining >= 2)
        engineRevs = std::min(engineRevs + static_cast<float>(elapsed) / 1000.0f, TopRevs);
    else
        engineRevs = std::max(engineRevs - static_cast<float>(elapsed) / 750.0f, 0.0f);
    if (engineSample)
        engineSample->SetPlaybackRate(static_cast<int>(engineRevs * EngineSampleRate + EngineSampleRate));
    engineRevTime = now;
}

void VuvoduduSlotGameClass::UpdateRide() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case Riding: {
        UpdateEngineRevs(now);
        if (now - rideStepTime <= MileStepMs) return;
        rideStepTime = now;
        if (milesRemaining > 0) {
            --milesRemaining;
            PlayOnceIfAudible(plinkSample, EffectsVolumePercent());
            // The map ends at Buckstown: the miles left over are lost.
            if (++mapPosition > LastMile) {
                mapPosition = LastMile;
                milesRemaining = 0;
            }
            return;
        }
        if (engineRevs >= 1.0f) return;
        const bool newTown = std::any_of(std::begin(Towns), std::end(Towns), [&](const Town& town) {
            return rideStartPosition < town.mile && town.mile <= mapPosition;
        });
        if (!newTown) {
            spinState = RideEnding;
            return;
        }
        spinState = AtTown;
        buttonBlink = 0;
        buttonBlinkTime = now;
        engineRevs = 0.0f;
        if (engineSample) engineSample->SetPlaybackRate(EngineSampleRate);
        return;
    }
    case AtTown:
        if (now - buttonBlinkTime > BlinkMs) {
            buttonBlink = !buttonBlink;
            buttonBlinkTime = now;
        }
        return;
    case RideEnding:
        if (now - rideStepTime <= RideEndWaitMs) return;
        if (engineSample) engineSample->Stop();
        inGameBonusTriggered = 0;
        EndSpin();
        return;
    default:
        return;
    }
}

void VuvoduduSlotGameClass::HandleRideClick(int32_t x, int32_t y) {
    if (spinState != AtTown) return;
    if (PointInRect(x, y, RideOnRect) && mapPosition < LastMile) {
        if (engineSample) engineSample->Stop();
        inGameBonusTriggered = 0;
        EndSpin();
        return;
    }
    if (!PointInRect(x, y, SpinNowRect)) return;
    if (engineSample) engineSample->Stop();
    inGameBonusTriggered = 0;
    freeSpinsTriggered = 1;
    freeSpinsLeft = spinsPerTown[TownAt(mapPosition)];
    std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    mapPosition = 0;
    // The round's start clears the spin's win: a pick paid earlier in this spin waits for its close.
    KeepInGameAwardForRound(scatterBonusDone != 0);
    EndSpin();
}

void VuvoduduSlotGameClass::OnFreeSpinsEnded() {
    // The round's close paid the trigger window's lines again; the pick played before the ride joins them.
    RestoreKeptInGameAward();
}

void VuvoduduSlotGameClass::DrawRide() {
    const uint32_t now = timeGetTime();
    DrawBonusBackdrop(false);
    DrawScatterPicks();
    DrawReelFrame();
    if (spinState == AtTown) {
        const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>((now - rideStepTime) / 4, 255));
        if (ZandorSurface* town = townPictures[TownAt(mapPosition)])
            town->DrawBlended(TownPicturePosition.x, TownPicturePosition.y, alpha);
        if (alpha >= 255) {
            const Point mouse = GetMousePosition();
            const bool rideOnOffered = mapPosition < LastMile;
            ZandorSurface* highlight = nullptr;
            Point at{};
            if (rideOnOffered && PointInRect(mouse.x, mouse.y, RideOnRect)) {
                highlight = rideOnHighlight.get();
                at = RideOnPosition;
                buttonBlink = 1;
                buttonBlinkTime = now;
            } else if (PointInRect(mouse.x, mouse.y, SpinNowRect)) {
                highlight = spinNowHighlight.get();
                at = SpinNowPosition;
                buttonBlink = 1;
                buttonBlinkTime = now;
            } else if (buttonBlink) {
                // At Buckstown Spin Now blinks alone.
                if (rideOnOffered) {
                    highlight = rideOnHighlight.get();
                    at = RideOnPosition;
                }
            } else {
                highlight = spinNowHighlight.get();
                at = SpinNowPosition;
            }
            if (highlight) highlight->Draw(at.x, at.y);
        }
    }
    // Drawn every frame of the ride: the text is made again only when the miles change.
    constexpr size_t TextSize = 40;
    static TextOfNumber<TextSize> milesText;
    const char* text = milesText.For(milesRemaining, [](char* out, int64_t miles) {
        std::snprintf(out, TextSize, "MILES TO TRAVEL: %d", static_cast<int32_t>(miles));
    });
    Tint(infoFontB, Yellow);
    DrawInBox(infoFontB, messageBox, text, CentreBoth);
    UpdateSounds();
}

// ----- The map, the logo box and the map button -----

void VuvoduduSlotGameClass::DrawMap() {
    if (mapPicture) mapPicture->Draw(MapPosition.x, MapPosition.y);
    const int32_t reached = std::min(mapPosition, LastMile);
    for (int32_t mile = 1; mile <= reached; ++mile) {
        const bool town = mile % 10 == 9;
        ZandorSurface* picture = town ? townReachedPictures[mile / 10].get() : positionDotPicture.get();
        if (picture) picture->Draw(MapPosition.x + MapPoints[mile].x, MapPosition.y + MapPoints[mile].y);
    }
}

void VuvoduduSlotGameClass::DrawLogo() {
    if (mapShown || (inGameBonusTriggered && inGameBonusKind == MileageRide)) {
        DrawMap();
        return;
    }
    const uint32_t now = timeGetTime();
    if (logoPlaying) {
        FiveReelSlotGameClass::DrawLogo();
        if (logoAnimation.GetPosition() == LogoLastFrame) {
            logoPlaying = 0;
            logoTimer = now;
            logoPause = LogoPauseMs;
        }
        return;
    }
    logoAnimation.SetPosition(0);
    logoAnimation.DrawCurrentFrame(MapPosition.x, MapPosition.y);
    if (static_cast<int64_t>(now - logoTimer) > logoPause) {
        logoAnimation.Restart();
        logoPlaying = 1;
    }
}

void VuvoduduSlotGameClass::OnLogoClicked() {
    mapShown = !mapShown;
    if (!mapShown) return;
    // The logo box waits its whole pause again once the map closes.
    logoAnimation.Restart();
    logoPlaying = 0;
    logoTimer = timeGetTime();
    logoPause = LogoPauseMs;
}

bool VuvoduduSlotGameClass::HandleGameMouseDown(int32_t x, int32_t y) {
    if (!PointInRect(x, y, MapButtonRect)) return false;
    mapShown = !mapShown;
    return true;
}

bool VuvoduduSlotGameClass::HandleGameMouseMove(int32_t x, int32_t y) {
    mapHover = PointInRect(x, y, MapButtonRect) ? 1 : 0;
    return mapHover != 0;
}
