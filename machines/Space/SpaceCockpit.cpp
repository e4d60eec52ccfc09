// The cockpit bonus's flow: the waves' prizes, the timed steps, the clicks and the payout.
#include <algorithm>
#include <utility>

#include "machines/Space/Space.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace Space;

// Resets every bonus field and sets every timer to the same `now`, so the first UpdateBonusGame
// measures from here. waveNumber must be 0 before GenerateWave runs, because the wave number
// decides the prizes. This is also why ResetEnemies runs before the first wave's prizes are drawn.
void SpaceSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = InstructionsState;
    award = 0;
    multiplier = 1;
    chosenEnemy = -1;
    waveNumber = 0;
    explosionFrame = 0;
    explosionStepTime = now;
    ResetEnemies();
    GenerateWave();
    reticleZone = 1;
    reticleX = reticleGoalX = 400.0f;
    reticleY = reticleGoalY = 185.0f;
    reticleStepTime = now;
    bobOffset = 20.0f;
    bobSinking = 0;
    bobStepTime = now;
    beepInterval = 500;
    lastBeepTime = now;
    engineNoiseOn = 0;
    // In InstructionsState, leverStepTime is refreshed while the movie plays; the instructions end
    // 500 ms after it stops.
    leverStepTime = now;
    // Play shows the first picture at once.
    if (instructionsMovie) instructionsMovie->Play();
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
}

// Prizes by wave. Wave 0 holds three credit prizes; wave 1 holds two credit prizes and one XUp.
// From wave 2 on, a wave holds one credit-or-XUp prize (70% credits), one credit prize and one
// Collect, so from then on every wave can end the game.
void SpaceSlotGameClass::GenerateWave() {
    const int32_t n = waveNumber;
    if (n == 0) {
        prizeKinds[0] = prizeKinds[1] = prizeKinds[2] = Credits;
    } else if (n == 1) {
        prizeKinds[0] = prizeKinds[1] = Credits;
        prizeKinds[2] = XUp;
    } else {
        prizeKinds[0] = RandomUInt32() % 100 < 70 ? Credits : XUp;
        prizeKinds[1] = Credits;
        prizeKinds[2] = Collect;
    }
    for (int32_t i = 0; i < EnemyCount; ++i) {
        if (prizeKinds[i] == Credits) {
            const uint32_t times =
                n == 0 ? RandomUInt32() % 2 + 1
                       : RandomUInt32() % static_cast<uint32_t>(n + 3) + static_cast<uint32_t>(n + 1);
            prizeValues[i] = totalBet * static_cast<int32_t>(times);
        } else {
            // XUp stores 1 and Collect stores 0, so prizeValues only means credits when the kind
            // is Credits.
            prizeValues[i] = prizeKinds[i] == XUp ? 1 : 0;
        }
    }
    // Kinds and values are swapped as pairs, so each value stays with its kind; a draw where a
    // equals b leaves the order unchanged.
    for (int swap = 0; swap < 50; ++swap) {
        const uint32_t a = RandomUInt32() % 3;
        const uint32_t b = RandomUInt32() % 3;
        std::swap(prizeKinds[a], prizeKinds[b]);
        std::swap(prizeValues[a], prizeValues[b]);
    }
}

// Reached from a click or from the 500 ms timeout. The enemies restart their fly-in, and
// engineNoiseOn gates the engine loop's Update in UpdateBonusGame.
void SpaceSlotGameClass::EndInstructions() {
    spinState = ArrivingState;
    ResetEnemies();
    if (engineNoise) engineNoise->Play(EffectsVolumePercent());
    engineNoiseOn = 1;
    // One update starts the background loop.
    if (bonusLoopMovie) bonusLoopMovie->Update(0);
}

void SpaceSlotGameClass::StartNextWave() {
    // The wave number rises before GenerateWave, so the new prizes follow the new wave's rules.
    ++waveNumber;
    spinState = ArrivingState;
    ResetEnemies();
    GenerateWave();
    chosenEnemy = -1;
}

int32_t SpaceSlotGameClass::ZoneAt(int32_t x, int32_t y) const {
    // Where zones overlap, the lower index wins; zone indices are also enemy indices.
    for (int32_t zone = 0; zone < EnemyCount; ++zone)
        if (enemyZones[zone].Holds(x, y)) return zone;
    return -1;
}

// The timed half of the bonus state machine. Arriving→Select and Leaving→next wave happen in
// UpdateEnemies, and Targeting→Firing in UpdateReticle. Select→Targeting and Award→end happen on
// clicks.
void SpaceSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    if (engineNoiseOn && engineNoise) engineNoise->Update();
    switch (spinState) {
    case InstructionsState:
        if (instructionsMovie && instructionsMovie->IsPlaying()) {
            instructionsMovie->RenderFrame();
            leverStepTime = now;
        } else if (now - leverStepTime > 500) {
            EndInstructions();
        }
        break;
    case TargetingState:
        if (now - lastBeepTime > beepInterval) {
            PlayOnceIfAudible(beepSample, EffectsVolumePercent());
            // Each beep comes 67 ms sooner than the last: 500, 433, 366, 299, 232, 165, 98, then
            // 67 from there on.
            beepInterval = beepInterval > 134 ? beepInterval - 67 : 67;
            lastBeepTime = now;
        }
        break;
    case FiringState:
        if (UpdateRays()) {
            spinState = ExplodingState;
            PlayOnceIfAudible(explosionSamples[RandomUInt32() % 3], EffectsVolumePercent());
            // The hit flag stops the enemy moving and makes DrawEnemies show the explosion in its
            // place.
            if (chosenEnemy >= 0) enemies[chosenEnemy].hit = 1;
            explosionFrame = 0;
            explosionStepTime = now;
        }
        break;
    case ExplodingState:
        if (now - explosionStepTime > 33) {
            ++explosionFrame;
            explosionStepTime = now;
        }
        // About 33 ms per frame, so the reveal starts roughly a second after the rays land. The
        // frames keep running in RevealState up to ExplosionFrames.
        if (explosionFrame > 30) {
            spinState = RevealState;
            leverStepTime = now;
            ZandorSample* sound = nullptr;
            const int32_t value = chosenEnemy >= 0 ? prizeValues[chosenEnemy] : 0;
            // With no chosen enemy, the collect sound is used.
            switch (chosenEnemy >= 0 ? prizeKinds[chosenEnemy] : Collect) {
            case Collect:
                sound = collectSample;
                break;
            case XUp:
                sound = increaseMultiplierSample;
                break;
            default:
                // Three sound tiers. With totalBet 10, a prize of 30 plays sample 0, 50 plays
                // sample 1 and 70 plays sample 2.
                sound = creditSamples[value <= 3 * totalBet ? 0 : value <= 6 * totalBet ? 1 : 2];
                break;
            }
            PlayOnceIfAudible(sound, EffectsVolumePercent());
        }
        break;
    case RevealState:
        if (explosionFrame < ExplosionFrames && now - explosionStepTime > 33) {
            ++explosionFrame;
            explosionStepTime = now;
        }
        // The reveal fade reaches 255 after 1020 ms (elapsed / 4), and the explosion must also be
        // finished. Only then are award and multiplier changed; until then UnpaidFeatureWinnings
        // adds the prize itself.
        if ((now - leverStepTime) / 4 >= 255 && explosionFrame == ExplosionFrames && chosenEnemy >= 0) {
            if (prizeKinds[chosenEnemy] == Credits) award += prizeValues[chosenEnemy];
            if (prizeKinds[chosenEnemy] == XUp) ++multiplier;
            spinState = OtherPrizesState;
            leverStepTime = now;
        }
        break;
    case OtherPrizesState: {
        const uint32_t elapsed = now - leverStepTime;
        // The greyed prizes fade in over the same 1020 ms first. After that, a Collect ends the
        // game at 1500 ms with the award multiplied once, and any other prize sends the rest away
        // at 1200 ms.
        if (elapsed / 4 < 255 || chosenEnemy < 0) break;
        if (prizeKinds[chosenEnemy] == Collect) {
            if (elapsed >= 1500) {
                award *= multiplier;
                spinState = AwardState;
                leverStepTime = now;
            }
        } else if (elapsed >= 1200) {
            spinState = LeavingState;
            // Marking the chosen enemy as gone keeps UpdateEnemies from moving it. The others get
            // exit flights, and the first of them to arrive starts the next wave.
            enemies[chosenEnemy].gone = 1;
            for (int32_t i = 0; i < EnemyCount; ++i) {
                if (i == chosenEnemy) continue;
                CockpitEnemy& enemy = enemies[i];
                enemy.fromX = enemy.x;
                enemy.fromY = enemy.y;
                enemy.toX = ExitTable[i].x;
                enemy.toY = ExitTable[i].y;
                enemy.flightStart = now;
                enemy.flightDuration = ExitFlightMs;
            }
        }
        break;
    }
    default:
        break;
    }
}

bool SpaceSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    switch (spinState) {
    case InstructionsState:
        EndInstructions();
        break;
    case SelectState: {
        const int32_t zone = ZoneAt(x, y);
        if (zone < 0) break;
        spinState = TargetingState;
        // The zone index doubles as the enemy index for prizeKinds, prizeValues and enemies.
        chosenEnemy = zone;
        PlayOnceIfAudible(beepSample, EffectsVolumePercent());
        beepInterval = 500;
        lastBeepTime = timeGetTime();
        break;
    }
    case AwardState:
        PayBonusAndEnd();
        break;
    default:
        break;
    }
    // Clicks in every state return false.
    return false;
}

// The credits shot so far times the multiplier, which only grows; the prize of the ship just hit counts
// from its reveal. At the award the multiplied award, which the end moves into the spin's win.
int64_t SpaceSlotGameClass::UnpaidFeatureWinnings() const {
    if (!bonusGameRunning || spinState < SelectState || spinState > AwardState) return 0;
    if (spinState == AwardState) return award;
    int64_t credits = award;
    int64_t times = multiplier;
    if (spinState == RevealState && chosenEnemy >= 0 && chosenEnemy < EnemyCount) {
        if (prizeKinds[chosenEnemy] == Credits) credits += prizeValues[chosenEnemy];
        if (prizeKinds[chosenEnemy] == XUp) ++times;
    }
    // For example, with award 30 and multiplier 2 while revealing a credit prize of 20, the result
    // is (30 + 20) × 2 = 100.
    return credits * times;
}

void SpaceSlotGameClass::PayBonusAndEnd() {
    // award is already multiplied in OtherPrizesState. It is written to the bonus line and added
    // to both the win and lastWin before the statistics are recorded.
    lineWins[bonusLineIndex] = award;
    AddToWin(award);
    lastWin += award;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    if (engineNoise) engineNoise->Stop();
    engineNoiseOn = 0;
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}
