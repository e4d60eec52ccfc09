// The highway bonus's screen: the garage door between the reels and the map, the road sign movies with
// their CB voices, what each state draws, and the bonus pictures and fonts.
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/DiziReraZarudivudi/DiziReraZarudivudi.h"
#include "media/Utilities.h"

using namespace DiziReraZarudivudi;

namespace {

// Both helpers skip a null picture, so anything not loaded draws nothing.
void DrawAt(ZandorSurface* picture, Point at) {
    if (picture) picture->Draw(at.x, at.y);
}

void DrawFadedAt(ZandorSurface* picture, Point at, int32_t alpha) {
    if (picture) picture->DrawBlended(at.x, at.y, alpha);
}

} // namespace

void DiziReraZarudivudiSlotGameClass::ShowRoadSign(int32_t kind, bool looped) {
    // The movie is made anew and the voice silenced even for an out-of-range kind, which leaves an
    // unopened movie and no voice.
    signMovie.reset(new ZandorBinkMovie);
    SilenceCbVoice();
    if (kind < 0 || kind >= SignKindCount) return;
    const RoadSignFile& file = RoadSignFiles[kind];
    // The file's alpha goes to Open. A sign with no voice plays silent, and the honk sign adds the
    // honk sample.
    signMovie->Open(std::string(BonusFolder) + file.movie, file.alpha);
    if (file.voice) PlayCbVoice(file.voice);
    if (kind == HonkSign) PlayOnceIfAudible(honkSample, EffectsVolumePercent());
    // Frame 0 is shown before play, so the first frame drawn is the sign's start.
    signMovie->ShowFrame(0);
    signMovie->Play(looped);
}

int32_t DiziReraZarudivudiSlotGameClass::PanelFadeAlpha() const {
    // Follows the move's progress, truncated: halfway gives 127.
    return static_cast<int32_t>(panelFade.GetProgress() * 255.0f);
}

// ----- Drawing -----

void DiziReraZarudivudiSlotGameClass::DrawDoor() {
    // The door is the transition picture, over everything else.
    if (transitionPicture) transitionPicture->Draw(static_cast<int>(door.x), static_cast<int>(door.y));
}

// Layers go back to front: plate, meters, logo, line overlays, name plate, the pressed sound
// button when sound is off, the reels, then the frame over them.
void DiziReraZarudivudiSlotGameClass::DrawReelsScreen() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawReelFrame();
}

void DiziReraZarudivudiSlotGameClass::DrawButtons(ZandorSurface* left, ZandorSurface* leftHover,
                                                  ZandorSurface* right, ZandorSurface* rightHover) {
    const int32_t x = GetMouseX();
    const int32_t y = GetMouseY();
    // One alpha for both buttons, so they fade in together; a hovered button swaps to its hover
    // picture.
    const int32_t alpha = PanelFadeAlpha();
    DrawFadedAt(PointInRect(x, y, LeftButtonArea) ? leftHover : left, LeftButtonPosition, alpha);
    DrawFadedAt(PointInRect(x, y, RightButtonArea) ? rightHover : right, RightButtonPosition, alpha);
}

void DiziReraZarudivudiSlotGameClass::DrawPlaqueArea() {
    // In these states the sign movie fills the plaque rectangle in place of a plaque.
    const bool honking = signMovie && signMovie->IsPlaying();
    if (spinState == Driving || spinState == RoadIsClear || (spinState == StationClosed && honking)) {
        if (signMovie)
            signMovie->Draw(PlaqueMovieRect.left, PlaqueMovieRect.top, PlaqueMovieRect.right,
                            PlaqueMovieRect.bottom);
        return;
    }
    // The closed-station plaque waits for the honk that follows the sign.
    int32_t plaque = plaqueIndex;
    if (spinState == Arrived && plaque == StationClosedPlaque) plaque = LogoPlaque;
    // An out-of-range plaque index draws nothing.
    if (plaque >= 0 && plaque < PlaqueCount) DrawAt(plaques[plaque], PlaquePosition);
}

void DiziReraZarudivudiSlotGameClass::DrawHighway() {
    DrawAt(bonusBackground, {0, 0});
    // The destination has no plain spot picture.
    for (int32_t spot = 0; spot < Destination; ++spot)
        DrawAt(spotPicture, SpotPositions[spot]);
    // A hovered link wins over the cycling highlight. During the empty phase of a one-link spot,
    // no link lights.
    if (spinState == ChooseSpot) {
        int32_t lit = hoveredSpot;
        if (lit < 0)
            for (int32_t phase = 0; phase < MaxLinks; ++phase)
                if (highlightPhases[phase]) lit = CurrentLinks()[phase];
        if (lit >= 0 && lit < SpotCount) DrawAt(spotLitPicture, SpotPositions[lit]);
    }
    // Visited spots stay lit for the rest of the game.
    for (int32_t spot = 0; spot < SpotCount; ++spot)
        if (spots[spot].visited) DrawAt(spotLitPicture, SpotPositions[spot]);
    // At a spot, the sign plays beside it at SignPositions while the player decides.
    if ((spinState == Arrived || spinState == StopOrGo || spinState == SwapOrKeep) && signMovie &&
        currentSpot >= 0 && currentSpot < SpotCount) {
        const Point sign = SignPositions[currentSpot];
        signMovie->Draw(sign.x, sign.y, sign.x + SignSide, sign.y + SignSide);
    }
    // truck.x and truck.y are the picture's centre.
    if (truckPicture)
        truckPicture->Draw(static_cast<int>(truck.x - static_cast<float>(truckPicture->Width() / 2)),
                           static_cast<int>(truck.y - static_cast<float>(truckPicture->Height() / 2)));

    char text[kFormatBufferSize];
    if (truckerLogFont) {
        const int flags = kFontCenter | kFontCenterVertical;
        // The two meters show the award and the cargo figure throughout, including after a halving
        // or a bust.
        FormatNumber(text, award, false);
        truckerLogFont->DrawText(AwardMeterCentre.x, AwardMeterCentre.y, text, flags);
        FormatNumber(text, cargoFigure, false);
        truckerLogFont->DrawText(FigureMeterCentre.x, FigureMeterCentre.y, text, flags);
    }

    // While choosing, the hovered row glows and the held truck grays. Otherwise every used truck
    // grays and the held truck's cargo tag shows.
    if (spinState == ChooseTruck || spinState == SwapCargo) {
        if (hoveredTruck >= 0 && hoveredTruck < TruckCount)
            DrawAt(truckGlowPicture, TruckRowPositions[hoveredTruck]);
        if (pickedTruck >= 0 && pickedTruck < TruckCount)
            DrawAt(truckGrayPicture, TruckRowPositions[pickedTruck]);
    } else if (pickedTruck >= 0 && pickedTruck < TruckCount) {
        for (int32_t row = 0; row < TruckCount; ++row)
            if (truckUsed[row]) DrawAt(truckGrayPicture, TruckRowPositions[row]);
        DrawAt(cargoTags[pickedTruck], CargoTagPosition);
    }

    if (spinState == StopOrGo) DrawButtons(stopButton, stopButtonHover, goButton, goButtonHover);
    if (spinState == SwapOrKeep) DrawButtons(swapButton, swapButtonHover, keepButton, keepButtonHover);

    DrawPlaqueArea();

    const int32_t alpha = PanelFadeAlpha();
    // The award screen also shows once the destination is current and Arrived has passed, so it
    // stays up while the door closes. The busted screen stays up the same way through
    // BustedPlaque.
    if (spinState == AwardScreen || (currentSpot == Destination && spinState != Arrived)) {
        DrawFadedAt(awardScreenPicture, AwardScreenPosition, alpha);
        if (awardFont) {
            FormatNumber(text, award, false);
            awardFont->DrawText(AwardTextCentre.x, AwardTextCentre.y, text, kFontCenter | kFontCenterVertical,
                                alpha);
        }
    } else if (spinState == BustedScreen || plaqueIndex == BustedPlaque) {
        DrawFadedAt(bustedScreenPicture, BustedScreenPosition, alpha);
    }
}

void DiziReraZarudivudiSlotGameClass::DrawBonusGame() {
    // In door states the screen being left or entered is drawn first, then the door over it.
    switch (spinState) {
    case DoorClosingOverReels:
    case DoorOpeningOntoReels:
        DrawReelsScreen();
        DrawDoor();
        return;
    case DoorOpeningOntoBonus:
    case DoorClosingOverBonus:
        DrawHighway();
        DrawDoor();
        return;
    default:
        // Only the highway states draw; any other state draws nothing here.
        if (spinState >= FirstPlaque && spinState <= BustedScreen) DrawHighway();
        return;
    }
}

// ----- Pictures -----

void DiziReraZarudivudiSlotGameClass::LoadBonusFontsStep(int32_t) {
    // MakeIfEmpty keeps a font that already exists, and Init then loads it from its file with its
    // width table.
    MakeIfEmpty(truckerLogFont)->Init(26, 39, TruckerLogFontFile, 11, TruckerLogFontWidths, 11, '0');
    MakeIfEmpty(awardFont)->Init(43, 50, AwardFontFile, 10, AwardFontWidths, 10, '0');
}

// The sign's movie is there, unopened, before a plaque opens one.
void DiziReraZarudivudiSlotGameClass::MakeSignMovieStep(int32_t) {
    MakeIfEmpty(signMovie);
}

// What the bonus's own steps made; the plan's rows free the rest.
void DiziReraZarudivudiSlotGameClass::UnloadBonusGraphics() {
    signMovie.reset();
    truckerLogFont.reset();
    awardFont.reset();
}
