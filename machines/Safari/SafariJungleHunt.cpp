// The jungle hunt: a pouch of 2 to 6 shots, then shots at the 16 hiding spots, each revealing a prize
// or, from the second shot on, a tiger that doubles the hunt's total.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "machines/Safari/Safari.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Safari;

namespace {

// Elapsed-time test by unsigned subtraction, so a wrapping clock still gives the right difference.
bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

// Fade alpha from elapsed ms divided by divisor, capped at 255; divisor 4 reaches full after 1020
// ms, 5 after 1275 ms, 10 after 2550 ms.
int32_t AlphaOver(uint32_t now, uint32_t since, uint32_t divisor) {
    return static_cast<int32_t>(std::min<uint32_t>((now - since) / divisor, 255));
}

bool InRect(int32_t x, int32_t y, const HitRect& rect) {
    return PointInRect(x, y, rect);
}

// Null pictures are skipped; alpha 255 or more draws opaque and negative alpha blends at 0.
void DrawAt(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha = 255) {
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, std::max(alpha, 0));
}

} // namespace

// Enters pouch picking with an empty total. Pouch shot counts start as pouch index + 2 and are
// shuffled by 100 random swaps, so each count sits in exactly one pouch. Prizes are dealt with
// shotsFired at 0, so no tigers are placed, then the scene and both looped sounds start.
void SafariSlotGameClass::StartBonusGame() {
    spinState = PouchPick;
    bonusAward = 0;
    huntTotal = 0;
    shotsFired = 0;
    tigersHit = 0;
    shotsLeft = 0;
    chosenPouch = -1;
    for (int32_t pouch = 0; pouch < PouchCount; ++pouch)
        pouchShots[pouch] = pouch + 2;
    for (int32_t swap = 0; swap < 100; ++swap) {
        const uint32_t a = RandomUInt32() % PouchCount;
        const uint32_t b = RandomUInt32() % PouchCount;
        std::swap(pouchShots[a], pouchShots[b]);
    }
    shotSpot = -1;
    DealHuntPrizes();
    StartHuntScene();
    hover = 0;
    tigerHitSoundPending = 0;
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
    PlayLoopedIfAudible(jungleSounds, MusicVolumePercent());
}

// Deals a fresh prize to every spot, and HandleHuntClick calls it again on every shot, so a spot's
// content is fixed only when it is shot. Each value is bets times totalBet, where bets is the
// prize's base plus a random 0 or 1 when drawsBit is set; e.g. base 3 with totalBet 50 pays 150 or
// 200.
void SafariSlotGameClass::DealHuntPrizes() {
    for (int32_t spot = 0; spot < SpotCount; ++spot) {
        const int32_t kind = static_cast<int32_t>(RandomUInt32() % PrizeKinds);
        const HuntPrize& prize = HuntPrizes[kind];
        const int32_t bets = prize.base + (prize.drawsBit ? static_cast<int32_t>(RandomUInt32() & 1) : 0);
        spotPrizeKind[spot] = kind;
        spotPrizeValue[spot] = bets * totalBet;
    }
    // The first shot always wins a prize; later ones meet three tigers among the 16 spots.
    if (shotsFired <= 1) return;
    for (int32_t tigerCount = 0; tigerCount < 3; ++tigerCount) {
        int32_t spot = 0;
        do {
            spot = static_cast<int32_t>(RandomUInt32() & 15);
        } while (spotPrizeKind[spot] == TigerSpot);
        spotPrizeKind[spot] = TigerSpot;
    }
}

// hover is set when the mouse is over any target that counts in the current state; DrawGun uses it
// to pick the firing sight.
void SafariSlotGameClass::UpdateHuntHover() {
    const Point mouse = GetMousePosition();
    hover = 0;
    if (spinState == PouchPick) {
        for (const HitRect& rect : pouchRects)
            if (InRect(mouse.x, mouse.y, rect)) hover = 1;
    } else if (spinState == HuntDirections) {
        hover = InRect(mouse.x, mouse.y, ContinueRect) ? 1 : 0;
    } else if (spinState == Aiming) {
        for (const HitRect& rect : spotRects)
            if (InRect(mouse.x, mouse.y, rect)) hover = 1;
    }
}

void SafariSlotGameClass::UpdateHunt() {
    const uint32_t now = timeGetTime();
    // Hover, gun and tiger animations advance before the state step on each update.
    UpdateHuntHover();
    UpdateGun();
    UpdateHuntTiger();
    switch (spinState) {
    case ShotsShown:
        // The pouch numbers show for 3000 ms unless a click skips them once fully faded in.
        if (MoreThan(now, featureStartTime, 3000)) spinState = HuntDirections;
        break;
    case ShotFired:
        // The shot waits until any hunting call has finished; each FireGun here takes one shot
        // from shotsLeft.
        if (!gunRunning) {
            if (huntingCall && huntingCall->IsPlaying()) break;
            FireGun();
            --shotsLeft;
        }
        // ResolveShot does nothing until the gun runs, then moves the state on in the same update.
        ResolveShot(now);
        break;
    case PrizeShown:
        if (flightFadingIn) {
            // The prize fades in and stays for at least 2000 ms, then fades out for 2000 ms while
            // its value fades in, and only then flies.
            if (MoreThan(now, revealTime, 2000) && AlphaOver(now, revealTime, 4) >= 255) {
                flightFadingIn = 0;
                flightFadingOut = 1;
                revealTime = now;
            }
        } else if (MoreThan(now, revealTime, 2000)) {
            spinState = PrizeFlies;
            flightStartTime = now;
        }
        break;
    case PrizeFlies:
        if (UpdateFlight(now)) {
            // The shot's value is added only once the flight arrives.
            huntTotal += flightValue;
            EndShot(now);
        }
        break;
    case TigerShot:
        // Waits until UpdateHuntTiger has finished the surrender.
        if (tigerSurrendering) break;
        spinState = DoubleShown;
        featureStartTime = tigerMoveStartTime = now;
        flightFadingIn = 1;
        flightFadingOut = 0;
        revealTime = now;
        // The 2x picture starts at the shot spot's centre and ends centred on HuntTotalTarget, its
        // top-left being the target less half its size.
        if (shotSpot >= 0 && shotSpot < SpotCount) {
            const HitRect& rect = spotRects[shotSpot];
            flightPosition = flightStart = FloatPoint{static_cast<float>(rect.x + rect.width / 2),
                                                      static_cast<float>(rect.y + rect.height / 2)};
        }
        {
            ZandorSurface* doubled = huntPictures[TwoXTotal];
            const int32_t halfWidth = doubled ? doubled->Width() / 2 : 0;
            const int32_t halfHeight = doubled ? doubled->Height() / 2 : 0;
            flightTarget = FloatPoint{static_cast<float>(HuntTotalTarget.x - halfWidth),
                                      static_cast<float>(HuntTotalTarget.y - halfHeight)};
        }
        flightDurationMs = 750;
        break;
    case DoubleShown:
        // No tiger shows up while the double is on show.
        tigerMoveStartTime = now;
        if (MoreThan(now, revealTime, 2500) && AlphaOver(now, revealTime, 4) >= 255) {
            spinState = DoubleFlies;
            flightStartTime = now;
        }
        break;
    case DoubleFlies:
        // Holding the tiger clock here also means that, once aiming resumes, the roaming tiger
        // waits its full hidden time before showing.
        tigerMoveStartTime = now;
        if (UpdateFlight(now)) {
            // Doubling applies to the total gathered so far, e.g. 300 becomes 600; later prizes
            // are added undoubled unless another tiger is hit.
            huntTotal *= 2;
            EndShot(now);
        }
        break;
    default:
        break;
    }
}

void SafariSlotGameClass::ResolveShot(uint32_t now) {
    // Nothing happens until the gun runs and a spot in range has been shot.
    if (!gunRunning || shotSpot < 0 || shotSpot >= SpotCount) return;
    // A tiger spot starts the surrender there and counts the hit; the total changes only when
    // DoubleFlies arrives.
    if (spotPrizeKind[shotSpot] == TigerSpot) {
        SurrenderAt(shotSpot);
        ++tigersHit;
        tigerHitSoundPending = 1;
        spinState = TigerShot;
        featureStartTime = now;
        return;
    }
    spinState = PrizeShown;
    flightValue = spotPrizeValue[shotSpot];
    flightFadingIn = 1;
    flightFadingOut = 0;
    revealTime = now;
    const HitRect& rect = spotRects[shotSpot];
    const int32_t centreX = rect.x + rect.width / 2;
    const int32_t centreY = rect.y + rect.height / 2;
    flightPosition = flightStart = FloatPoint{static_cast<float>(centreX), static_cast<float>(centreY)};
    flightTarget = FloatPoint{static_cast<float>(HuntTotalTarget.x), static_cast<float>(HuntTotalTarget.y)};
    // The prize picture is centred on the spot; the prize kind is clamped to index the pictures.
    const ZandorSurface* prize = huntPrizePictures[std::clamp(spotPrizeKind[shotSpot], 0, PrizeKinds - 1)];
    prizeDrawPosition =
        Point{centreX - (prize ? prize->Width() / 2 : 0), centreY - (prize ? prize->Height() / 2 : 0)};
    flightDurationMs = 500;
}

bool SafariSlotGameClass::UpdateFlight(uint32_t now) {
    const float elapsed = static_cast<float>(now - flightStartTime);
    // A duration below 1 ms is treated as 1 so the division is defined.
    const float duration = static_cast<float>(std::max(flightDurationMs, 1));
    auto along = [&](float start, float target) {
        const float position = start + elapsed * (target - start) / duration;
        return target >= start ? std::min(position, target) : std::max(position, target);
    };
    // Each coordinate moves linearly and is held at its target, so the arrival test below is true
    // at the latest once elapsed reaches the duration.
    flightPosition.x = along(flightStart.x, flightTarget.x);
    flightPosition.y = along(flightStart.y, flightTarget.y);
    // Arrival is judged in whole pixels.
    return static_cast<int32_t>(flightPosition.y) <= static_cast<int32_t>(flightTarget.y) &&
           static_cast<int32_t>(flightPosition.x) >= static_cast<int32_t>(flightTarget.x);
}

void SafariSlotGameClass::EndShot(uint32_t now) {
    // With no shots left the hunt total becomes the award and the result box starts fading in;
    // otherwise aiming resumes with no spot chosen.
    if (shotsLeft <= 0) {
        bonusAward = huntTotal;
        spinState = HuntResult;
        featureStartTime = now;
        return;
    }
    spinState = Aiming;
    shotSpot = -1;
}

bool SafariSlotGameClass::HandleHuntClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    // Every click is reported as handled, whatever it hits.
    switch (spinState) {
    case PouchPick:
        // Only the first pouch under the click is taken, and its shot count becomes shotsLeft.
        for (int32_t pouch = 0; pouch < PouchCount; ++pouch)
            if (InRect(x, y, pouchRects[pouch])) {
                spinState = ShotsShown;
                chosenPouch = pouch;
                shotsLeft = pouchShots[pouch];
                featureStartTime = now;
                break;
            }
        return true;
    case ShotsShown:
        // A click skips the shot numbers only once they are fully faded in, 1275 ms after the
        // pouch was picked.
        if (AlphaOver(now, featureStartTime, 5) >= 255) spinState = HuntDirections;
        return true;
    case HuntDirections:
        if (InRect(x, y, ContinueRect)) spinState = Aiming;
        return true;
    case Aiming:
        for (int32_t spot = 0; spot < SpotCount; ++spot) {
            if (!InRect(x, y, spotRects[spot])) continue;
            // Counting the shot before dealing is what keeps tigers off the first shot.
            ++shotsFired;
            DealHuntPrizes();
            spinState = ShotFired;
            if (huntingCall) {
                char name[96];
                std::snprintf(name, sizeof name, HuntingCallPattern,
                              static_cast<int>(RandomUInt32() % 7 + 1));
                huntingCall->OpenStream(name);
                PlayOnceIfAudible(huntingCall, EffectsVolumePercent());
            }
            shotSpot = spot;
            // shotX is set from the click here; FireGun sets it again from the mouse once the call
            // has finished.
            shotX = x - 45;
            // A tiger still coming out is sent back.
            if (tigerOut && tigerMovingOut) TurnHuntTigerBack();
            featureStartTime = now;
            break;
        }
        return true;
    case HuntResult:
        // The result can be dismissed only after its 2550 ms fade-in.
        if (AlphaOver(now, featureStartTime, 10) >= 255) EndHunt();
        return true;
    default:
        return true;
    }
}

// Fades both looped sounds over 1000 ms, then writes the award to the bonus line and adds it to
// the spin's and last wins before the bonus and spin end.
void SafariSlotGameClass::EndHunt() {
    for (ZandorSample* sample : {bonusMusic.get(), jungleSounds.get()})
        if (sample) sample->FadeOut(1000, MusicVolumePercent(), kFadeOutStop);
    lineWins[bonusLineIndex] = bonusAward;
    spinWin += bonusAward;
    lastWin += bonusAward;
    RecordBonusStatistics();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

void SafariSlotGameClass::DrawHunt() {
    const uint32_t now = timeGetTime();
    const Point mouse = GetMousePosition();
    char text[32];
    // Scenery and tiger go first and the gun last, so boxes, totals and prizes lie between them.
    DrawHuntScenery();

    if (spinState == PouchPick || spinState == ShotsShown) {
        DrawAt(huntPictures[PouchBox], 78, 111);
        for (int32_t pouch = 0; pouch < PouchCount; ++pouch) {
            const HitRect& rect = pouchRects[pouch];
            const bool lit =
                pouch == chosenPouch || (spinState == PouchPick && InRect(mouse.x, mouse.y, rect));
            if (lit) DrawAt(huntPictures[Pouch1Select + pouch], rect.x, rect.y);
        }
        if (spinState == ShotsShown) {
            const int32_t alpha = AlphaOver(now, featureStartTime, 5);
            for (int32_t pouch = 0; pouch < PouchCount; ++pouch) {
                // The number picture index is the shot count less 2; the chosen pouch uses variant
                // 0 and the others variant 1.
                const int32_t number = std::clamp(pouchShots[pouch] - 2, 0, PouchCount - 1);
                ZandorSurface* picture = pickNumbers[number][pouch == chosenPouch ? 0 : 1];
                DrawAt(picture, pickNumberPositions[pouch].x, pickNumberPositions[pouch].y, alpha);
            }
        }
    }
    if (spinState == HuntDirections) {
        DrawAt(huntPictures[DirectionsBox], 75, 118);
        if (InRect(mouse.x, mouse.y, ContinueRect)) DrawAt(huntPictures[ClickToContinueSelect], 218, 349);
    }
    if (spinState == HuntResult) {
        const int32_t alpha = AlphaOver(now, featureStartTime, 10);
        DrawAt(huntPictures[EndBox], 89, 123, alpha);
        // The message depends on tigers hit: none, one, or more.
        if (tigersHit == 0)
            DrawAt(huntPictures[Sorry], 131, 161, alpha);
        else if (tigersHit == 1)
            DrawAt(huntPictures[CongratsTiger], 151, 170, alpha);
        else
            DrawAt(huntPictures[CongratsTigers], 127, 156, alpha);
        if (largeFont) {
            FormatNumber(text, bonusAward, false);
            largeFont->DrawText(445, 328, text, kFontCenterVertical, alpha);
        }
        ZandorSurface* proceed = huntPictures[ClickToContinueSelect];
        if (proceed && PointInPicture(mouse.x, mouse.y, proceed, Point{207, 386}, 0))
            DrawAt(proceed, 207, 386, alpha);
    }

    DrawAt(huntPictures[BonusAmount], 635, 74);
    if (largeFont) {
        FormatNumber(text, huntTotal, false);
        largeFont->DrawText(HuntTotalText.x, HuntTotalText.y, text, kFontCenter | kFontCenterVertical);
    }
    DrawAt(huntPictures[ShotsLeft], 2, 2);
    // One bullet per shot left, 20 px apart.
    for (int32_t shot = 0; shot < shotsLeft; ++shot)
        DrawAt(huntPictures[Bullet], 4 + 20 * shot, 34);

    const int32_t revealAlpha = AlphaOver(now, revealTime, 4);
    const int32_t flightX = static_cast<int32_t>(flightPosition.x);
    const int32_t flightY = static_cast<int32_t>(flightPosition.y);
    auto drawFlightValue = [&](int32_t alpha) {
        if (!smallFont) return;
        FormatNumber(text, flightValue, false);
        smallFont->DrawText(flightX, flightY, text, kFontCenter | kFontCenterVertical, alpha);
    };
    // While fading in, only the prize picture shows; after that the prize fades out as its value
    // fades in at the spot centre, where its flight begins.
    if (spinState == PrizeShown && shotSpot >= 0 && shotSpot < SpotCount) {
        ZandorSurface* prize = huntPrizePictures[std::clamp(spotPrizeKind[shotSpot], 0, PrizeKinds - 1)];
        if (flightFadingIn) {
            DrawAt(prize, prizeDrawPosition.x, prizeDrawPosition.y, revealAlpha);
        } else {
            DrawAt(prize, prizeDrawPosition.x, prizeDrawPosition.y, 255 - revealAlpha);
            drawFlightValue(revealAlpha);
        }
    }
    if (spinState == PrizeFlies) drawFlightValue(255);
    if (spinState == DoubleShown) DrawAt(huntPictures[TwoXTotal], flightX, flightY, revealAlpha);
    if (spinState == DoubleFlies) DrawAt(huntPictures[TwoXTotal], flightX, flightY);
    DrawGun();
}
