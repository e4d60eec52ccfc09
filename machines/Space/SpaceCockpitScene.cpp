// The cockpit bonus's scene: the enemies' flights, the reticle, the rays, the bobbing cockpit, the
// drawing of the bonus screen and its pictures.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "machines/Space/Space.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Space;

namespace {

// Used as the rays' whole flight time in milliseconds, whatever the distance.
constexpr float RaySpeedMs = 650.0f;

// A value held between two bounds; the lower one wins when they cross.
float KeepWithin(float value, float low, float high) {
    return std::max(low, std::min(high, value));
}

} // namespace

// Copies the table rows, so zone i is the area where enemy i hovers and where the reticle waits.
void SpaceSlotGameClass::InitEnemyZones() {
    for (int32_t zone = 0; zone < EnemyCount; ++zone) {
        const ZoneRow& row = EnemyZoneTable[zone];
        enemyZones[zone] = EnemyZone{row.left, row.top, row.width, row.height, row.homeX, row.homeY};
    }
}

void SpaceSlotGameClass::ResetEnemies() {
    const uint32_t now = timeGetTime();
    for (CockpitEnemy& enemy : enemies) {
        enemy.hit = 0;
        enemy.gone = 0;
        // Each enemy starts on a random animation frame, so the enemies need not flap in step.
        enemy.frame = static_cast<int32_t>(RandomUInt32() % EnemyFrames);
        enemy.frameTime = now;
        enemy.flightStart = now;
    }
    // Every enemy restarts from its fly-in start. Because flightStart is now, they all begin the
    // flight together.
    for (int32_t i = 0; i < EnemyCount; ++i) {
        CockpitEnemy& enemy = enemies[i];
        const Flight& flight = FlyInTable[i];
        enemy.fromX = enemy.x = flight.fromX;
        enemy.fromY = enemy.y = flight.fromY;
        enemy.toX = flight.toX;
        enemy.toY = flight.toY;
        enemy.flightDuration = flight.durationMs;
    }
}

void SpaceSlotGameClass::EnemyPictureSize(int32_t picture, int32_t* w, int32_t* h) const {
    const ZandorSurface* surface =
        picture >= 0 && picture < EnemyFrames ? enemyPictures[picture].get() : nullptr;
    *w = surface ? surface->Width() : 0;
    *h = surface ? surface->Height() : 0;
}

void SpaceSlotGameClass::EnemyCentre(int32_t enemy, int32_t* x, int32_t* y) const {
    int32_t w = 0, h = 0;
    // Frame 0's size is used for every enemy, so the centre is the truncated top-left position
    // plus half that picture.
    EnemyPictureSize(0, &w, &h);
    *x = static_cast<int32_t>(enemies[enemy].x) + w / 2;
    *y = static_cast<int32_t>(enemies[enemy].y) + h / 2;
}

// toX falls in zone.left to zone.left + width - w - 1. toY falls in 20 to top + height - h/2 - 1.
// For example, top 0, height 200 and h 100 give rangeY 130 and toY from 20 to 149.
void SpaceSlotGameClass::ChooseEnemyHoverTarget(int32_t enemy) {
    const EnemyZone& zone = enemyZones[enemy];
    int32_t w = 0, h = 0;
    EnemyPictureSize(enemy, &w, &h);
    // A picture as wide (or tall) as its zone leaves no room to hover: it stays at the zone's edge
    // instead of dividing by zero or wrapping to a huge range off the screen.
    const int32_t rangeX = zone.width - w;
    const int32_t rangeY = zone.top + zone.height - h / 2 - 20;
    const uint32_t drawX = RandomUInt32();
    const uint32_t drawY = RandomUInt32();
    enemies[enemy].toX = static_cast<float>(
        zone.left + (rangeX > 0 ? static_cast<int32_t>(drawX % static_cast<uint32_t>(rangeX)) : 0));
    enemies[enemy].toY = static_cast<float>(
        20 + (rangeY > 0 ? static_cast<int32_t>(drawY % static_cast<uint32_t>(rangeY)) : 0));
}

// Uses the larger of the x and y distances, divided by 25 or 27 in whole numbers, then times 1000.
// So the time is whole seconds with a 250 ms floor. For example, 100 px at speed 27 gives 3000 ms,
// and 20 px gives 250 ms.
uint32_t SpaceSlotGameClass::GetEnemyTravelTime(float fromX, float fromY, float toX, float toY) {
    const int32_t speed = (RandomUInt32() & 1) ? 27 : 25;
    const int32_t distance =
        std::max(std::abs(static_cast<int32_t>(fromX - toX)), std::abs(static_cast<int32_t>(fromY - toY)));
    const uint32_t time = static_cast<uint32_t>(distance / speed) * 1000u;
    return std::max<uint32_t>(time, 250);
}

void SpaceSlotGameClass::UpdateEnemies() {
    const uint32_t now = timeGetTime();
    for (int32_t i = 0; i < EnemyCount; ++i) {
        CockpitEnemy& enemy = enemies[i];
        // A hit enemy neither animates nor moves while it explodes.
        if (enemy.hit) continue;
        if (now - enemy.frameTime > 33) {
            enemy.frame = (enemy.frame + 1) % EnemyFrames;
            enemy.frameTime = now;
        }
        // The chosen enemy holds still while firing, so the rays still land on the centre
        // StartRays took. Once gone, it takes no further flights.
        if (i == chosenEnemy && (spinState == FiringState || enemy.gone)) continue;
        // Arrival is judged on whole pixels of the truncated positions.
        const bool arrived = static_cast<int32_t>(enemy.x) == static_cast<int32_t>(enemy.toX) &&
                             static_cast<int32_t>(enemy.y) == static_cast<int32_t>(enemy.toY);
        if (!arrived) {
            const uint32_t elapsed = now - enemy.flightStart;
            enemy.x = InterpolateClamped(enemy.fromX, enemy.toX, elapsed, enemy.flightDuration);
            enemy.y = InterpolateClamped(enemy.fromY, enemy.toY, elapsed, enemy.flightDuration);
            continue;
        }
        // The first enemy to arrive during ArrivingState switches to SelectState. Enemies arriving
        // later in the same loop then take the hover branch. The reticle starts in the zone under
        // the mouse, or in zone 1 when the mouse is over no zone.
        if (spinState == ArrivingState) {
            spinState = SelectState;
            const Point mouse = GetMousePosition();
            const int32_t zone = ZoneAt(mouse.x, mouse.y);
            reticleZone = zone >= 0 ? zone : 1;
            reticleX = static_cast<float>(enemyZones[reticleZone].homeX);
            reticleY = static_cast<float>(enemyZones[reticleZone].homeY);
            reticleStepTime = now;
        } else if (spinState == LeavingState) {
            StartNextWave();
            // StartNextWave has reset every enemy, so the loop stops rather than handle the new
            // wave's enemies as old ones.
            return;
        } else {
            enemy.fromX = enemy.x;
            enemy.fromY = enemy.y;
            ChooseEnemyHoverTarget(i);
            enemy.flightDuration = GetEnemyTravelTime(enemy.fromX, enemy.fromY, enemy.toX, enemy.toY);
            enemy.flightStart = now;
        }
    }
}

void SpaceSlotGameClass::DrawEnemies() {
    // Drawing also moves the enemies, and through UpdateEnemies it drives the Arriving and Leaving
    // transitions.
    UpdateEnemies();
    for (const CockpitEnemy& enemy : enemies) {
        const int32_t x = static_cast<int32_t>(enemy.x);
        const int32_t y = static_cast<int32_t>(enemy.y);
        if (enemy.hit) {
            // The explosion is drawn offset from the enemy's corner. Once explosionFrame reaches
            // ExplosionFrames, a hit enemy draws nothing.
            if (explosionFrame < ExplosionFrames && explosionPictures[explosionFrame])
                explosionPictures[explosionFrame]->Draw(x - 80, y - 60);
        } else if (enemyPictures[enemy.frame]) {
            enemyPictures[enemy.frame]->Draw(x, y);
        }
    }
}

void SpaceSlotGameClass::UpdateReticle() {
    const uint32_t now = timeGetTime();
    const int32_t rw = reticlePicture ? reticlePicture->Width() : 0;
    const int32_t rh = reticlePicture ? reticlePicture->Height() : 0;
    // One step towards the goal at `speed` px a second, kept inside the zone's box.
    auto step = [&](float speed, int32_t lowerExtra) {
        int32_t goalX = 0, goalY = 0;
        EnemyCentre(reticleZone, &goalX, &goalY);
        reticleGoalX = static_cast<float>(goalX);
        reticleGoalY = static_cast<float>(goalY);
        const uint32_t elapsed = now - reticleStepTime;
        if (elapsed < 20) return;
        const float distance = static_cast<float>(elapsed) / 1000.0f * speed;
        // Each axis moves the full distance towards its goal's side. For example, 20 ms at 15 px a
        // second moves both x and y by 0.3 px.
        reticleX += static_cast<int32_t>(reticleX) < goalX ? distance : -distance;
        reticleY += static_cast<int32_t>(reticleY) < goalY ? distance : -distance;
        const EnemyZone& zone = enemyZones[reticleZone];
        reticleX = KeepWithin(reticleX, static_cast<float>(zone.left + rw / 2),
                              static_cast<float>(zone.left + zone.width - rw / 2));
        reticleY = KeepWithin(reticleY, static_cast<float>(zone.top + rh / 2),
                              static_cast<float>(zone.top + zone.height - rh / 2 + lowerExtra));
        reticleStepTime = now;
    };
    if (spinState == SelectState) {
        const Point mouse = GetMousePosition();
        const int32_t zone = ZoneAt(mouse.x, mouse.y);
        // A new zone makes the reticle jump to that zone's home point. It then drifts towards the
        // enemy.
        if (zone >= 0 && zone != reticleZone) {
            reticleZone = zone;
            reticleX = static_cast<float>(enemyZones[zone].homeX);
            reticleY = static_cast<float>(enemyZones[zone].homeY);
            reticleStepTime = now;
        }
        step(15.0f, 0);
    } else if (spinState == TargetingState) {
        // The check uses the goal stored by the last step, so a frame of movement always comes
        // before firing.
        if (static_cast<int32_t>(reticleX) == static_cast<int32_t>(reticleGoalX) &&
            static_cast<int32_t>(reticleY) == static_cast<int32_t>(reticleGoalY)) {
            spinState = FiringState;
            PlayOnceIfAudible(fireSamples[RandomUInt32() % 3], EffectsVolumePercent());
            StartRays();
            leverStepTime = now;
            // shotTime makes the cockpit show its firing picture for the first 67 ms of the shot.
            shotTime = now;
        } else {
            step(45.0f, 50);
        }
    }
    if (reticlePicture)
        reticlePicture->Draw(static_cast<int32_t>(reticleX) - rw / 2,
                             static_cast<int32_t>(reticleY) - rh / 2);
}

void SpaceSlotGameClass::StartRays() {
    const uint32_t now = timeGetTime();
    int32_t centreX = 0, centreY = 0;
    // With no chosen enemy, both rays head for (0, 0).
    if (chosenEnemy >= 0) EnemyCentre(chosenEnemy, &centreX, &centreY);
    // The rays start from two points below the screen's lower corners. Over 650 ms they meet at
    // the enemy's centre while shrinking from scale 1 to 0.1.
    const float startX[2] = {-200.0f, 800.0f};
    for (int32_t i = 0; i < 2; ++i) {
        CockpitRay& ray = rays[i];
        ray.scale = ray.scaleFrom = 1.0f;
        ray.scaleTo = 0.1f;
        ray.x = ray.fromX = startX[i];
        ray.y = ray.fromY = 600.0f;
        ray.toX = static_cast<float>(centreX);
        ray.toY = static_cast<float>(centreY);
        ray.start = now;
        ray.duration = static_cast<uint32_t>(RaySpeedMs);
    }
}

bool SpaceSlotGameClass::UpdateRays() {
    const uint32_t now = timeGetTime();
    // The result stays true only when both rays stand on the target on whole pixels.
    bool arrived = true;
    for (CockpitRay& ray : rays) {
        const uint32_t elapsed = now - ray.start;
        ray.scale = InterpolateClamped(ray.scaleFrom, ray.scaleTo, elapsed, ray.duration);
        ray.x = InterpolateClamped(ray.fromX, ray.toX, elapsed, ray.duration);
        ray.y = InterpolateClamped(ray.fromY, ray.toY, elapsed, ray.duration);
        if (static_cast<int32_t>(ray.x) != static_cast<int32_t>(ray.toX) ||
            static_cast<int32_t>(ray.y) != static_cast<int32_t>(ray.toY))
            arrived = false;
    }
    return arrived;
}

void SpaceSlotGameClass::DrawCockpitOverlay() {
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = now - bobStepTime;
    // The cockpit bobs between offsets 0 and 20 at 35 px a second, about 571 ms each way. Calls
    // under 20 ms apart let the elapsed time build up.
    if (elapsed >= 20) {
        const float step = static_cast<float>(elapsed) / 1000.0f * 35.0f;
        if (!bobSinking) {
            bobOffset = KeepWithin(bobOffset - step, 0.0f, 20.0f);
            // The cockpit rises (offset falling) until it reaches 0, then sinks until it reaches
            // 20.
            if (static_cast<int32_t>(bobOffset) == 0) bobSinking = 1;
        } else {
            bobOffset = KeepWithin(bobOffset + step, 0.0f, 20.0f);
            if (static_cast<int32_t>(bobOffset) == 20) bobSinking = 0;
        }
        bobStepTime = now;
    }
    ZandorSurface* picture =
        spinState == FiringState && now - shotTime < 67 ? cockpitOverlayFiring.get() : cockpitOverlay.get();
    if (picture) picture->Draw(0, static_cast<int32_t>(bobOffset));
}

void SpaceSlotGameClass::DrawPrize(int32_t enemy, bool greyed, int32_t alpha) {
    int32_t x = 0, y = 0;
    EnemyCentre(enemy, &x, &y);
    if (prizeKinds[enemy] == Credits) {
        FontClass* font = greyed ? prizeFontGreyed.get() : prizeFont.get();
        char text[16];
        std::snprintf(text, sizeof text, "%d", prizeValues[enemy]);
        // Greyed numbers sit 57 px lower, below the enemy's centre. text holds any int32_t written
        // with %d.
        if (font) font->DrawText(x, greyed ? y + 57 : y, text, kFontCenter | kFontCenterVertical, alpha);
        return;
    }
    ZandorSurface* picture = prizeKinds[enemy] == XUp
                                 ? (greyed ? xUpGreyedPicture.get() : xUpPicture.get())
                                 : (greyed ? collectGreyedPicture.get() : collectPicture.get());
    if (!picture) return;
    // Greyed XUp and Collect pictures sit 40 px lower; every picture is centred on the resulting
    // point.
    if (greyed) y += 40;
    picture->DrawBlendedAlphaChannel(x - picture->Width() / 2, y - picture->Height() / 2, alpha);
}

// Layers are drawn in order: background movie, rays, enemies, reticle, prizes, cockpit and
// captions, then the award and multiplier numbers. Calling DrawEnemies and UpdateReticle also
// advances their state transitions.
void SpaceSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    char text[kFormatBufferSize];
    if (spinState == InstructionsState) {
        if (instructionsMovie) instructionsMovie->Draw(0, 0, 800, 600);
        return;
    }
    if (spinState == AwardState) {
        // The award screen fades in over 765 ms (elapsed / 3), measured from the switch to
        // AwardState.
        const uint32_t fade = (now - leverStepTime) / 3;
        const int32_t alpha = fade < 255 ? static_cast<int32_t>(fade) : 255;
        if (awardScreen) {
            if (alpha < 255)
                awardScreen->DrawBlended(0, 0, alpha);
            else
                awardScreen->Draw(0, 0);
        }
        FormatNumber(text, award, false);
        if (numberFont) numberFont->DrawText(394, 156, text, kFontCenter | kFontCenterVertical, alpha);
        return;
    }
    // Instructions and award are handled above; other spinState values draw nothing here.
    if (spinState < SelectState || spinState > LeavingState) return;
    if (bonusLoopMovie) {
        bonusLoopMovie->Update(0);
        bonusLoopMovie->Draw(0, 0, 800, 600);
    }
    if (spinState == FiringState && rayPicture)
        for (const CockpitRay& ray : rays) {
            const int32_t x = static_cast<int32_t>(ray.x - rayPicture->Width() * 0.5f * ray.scale);
            const int32_t y = static_cast<int32_t>(ray.y - rayPicture->Height() * 0.5f * ray.scale);
            rayPicture->DrawScaled(x, y, ray.scale);
        }
    DrawEnemies();
    UpdateReticle();
    // leverStepTime is reset on entering RevealState and again on entering OtherPrizesState. So
    // the chosen prize fades in first, then the others fade in greyed.
    const uint32_t revealAlpha = std::min<uint32_t>(255, (now - leverStepTime) / 4);
    if (chosenEnemy >= 0) {
        if (spinState == RevealState) DrawPrize(chosenEnemy, false, static_cast<int32_t>(revealAlpha));
        if (spinState == OtherPrizesState || spinState == LeavingState) {
            DrawPrize(chosenEnemy, false, 255);
            for (int32_t i = 0; i < EnemyCount; ++i)
                if (i != chosenEnemy)
                    DrawPrize(i, true, spinState == LeavingState ? 255 : static_cast<int32_t>(revealAlpha));
        }
    }
    DrawCockpitOverlay();
    // The next-wave caption shows only from wave 1 on.
    if (spinState == ArrivingState && waveNumber > 0 && nextWavePicture) nextWavePicture->Draw(293, 236);
    if (spinState == SelectState && selectAnEnemyPicture) selectAnEnemyPicture->Draw(218, 375);
    if (numberFont) {
        // The award and multiplier numbers follow the cockpit's bob.
        const int32_t y = static_cast<int32_t>(bobOffset) + 530;
        FormatNumber(text, award, false);
        numberFont->DrawText(290, y, text, kFontCenter | kFontCenterVertical);
        FormatNumber(text, multiplier, false);
        numberFont->DrawText(506, y, text, kFontCenter | kFontCenterVertical);
    }
}

// ----- Pictures -----

void SpaceSlotGameClass::OpenBonusMoviesStep(int32_t) {
    char path[128];
    // snprintf cuts off a path longer than the 128-byte buffer instead of overrunning it.
    std::snprintf(path, sizeof path, "%sBonusLoop.avi", BonusFolder);
    MakeIfEmpty(bonusLoopMovie)->Open(path);
    std::snprintf(path, sizeof path, "%sInstructionsFinal.avi", BonusFolder);
    MakeIfEmpty(instructionsMovie)->Open(path);
}

void SpaceSlotGameClass::LoadBonusFontsStep(int32_t) {
    static constexpr int32_t PrizeWidths[10] = {49, 32, 39, 41, 44, 39, 44, 40, 44, 46};
    static constexpr int32_t NumberWidths[14] = {10, 0, 0, 0, 29, 19, 29, 29, 29, 29, 29, 29, 29, 29};
    // Both prize fonts get one width table, so normal and greyed numbers share their spacing.
    MakeIfEmpty(prizeFont)->Init(50, 57, "..\\gfx\\SlotGames\\Voraz\\BonusRound\\SpaceBonusFont50X57.psd", 10,
                                 PrizeWidths, 10, '0');
    MakeIfEmpty(prizeFontGreyed)
        ->Init(50, 57, "..\\gfx\\SlotGames\\Voraz\\BonusRound\\SpaceBonusFontGreyed50X57.psd", 10,
               PrizeWidths, 10, '0');
    MakeIfEmpty(numberFont)
        ->Init(29, 44, "..\\gfx\\SlotGames\\Voraz\\BonusRound\\FactFictNumberFont29x44.psd", 14, NumberWidths,
               14, ',');
}

void SpaceSlotGameClass::LoadEnemiesStep(int32_t) {
    char name[64];
    for (int32_t i = 0; i < EnemyFrames; ++i) {
        // Enemy file numbers start at 01, while explosion files start at 000.
        std::snprintf(name, sizeof name, "EnemyAnim\\Enemies%02d.psd", i + 1);
        MakeIfEmpty(enemyPictures[i])->LoadFromFolder(name, true);
    }
}

void SpaceSlotGameClass::LoadExplosionsStep(int32_t) {
    char name[64];
    for (int32_t i = 0; i < ExplosionFrames; ++i) {
        std::snprintf(name, sizeof name, "EnemiesExplode\\Explode_%03d.psd", i);
        MakeIfEmpty(explosionPictures[i])->LoadFromFolder(name, true);
    }
}

// The movies, fonts and animation frames; the single pictures are the plan's.
void SpaceSlotGameClass::UnloadBonusGraphics() {
    bonusLoopMovie.reset();
    instructionsMovie.reset();
    prizeFont.reset();
    prizeFontGreyed.reset();
    numberFont.reset();
    for (Owned<ZandorSurface>& picture : enemyPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : explosionPictures)
        picture.reset();
}
