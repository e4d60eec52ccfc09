// The sleeping-bear bonus: seven animals sneak past a sleeping bear, each that gets past doubling the
// stake into the win; after each the player keeps the win or risks half or all of it on the next. One
// animal (or none) wakes the bear at its twig, and its stake is lost.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "machines/WoodsyWinnings/WoodsyWinnings.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace WoodsyWinnings;

// The stake is (r % 12 + 4) quarters of the total bet, computed in unsigned arithmetic with a
// negative bet counted as 0. That range is 1 to 3.75 times the bet: with a bet of 40 and r % 12 =
// 5, the stake is 9 * 40 / 4 = 90.
void WoodsyWinningsSlotGameClass::SetUpBearGame() {
    const uint32_t now = timeGetTime();
    bearStake =
        static_cast<int32_t>((RandomUInt32() % 12 + 4) * static_cast<uint32_t>(std::max(totalBet, 0)) / 4);
    // Only trigger counts of 4 and 5 raise the stake, to double and triple; any other count leaves
    // it as drawn.
    if (featureTriggerCount == 4) bearStake *= 2;
    if (featureTriggerCount == 5) bearStake *= 3;
    for (Bush& bush : bushes)
        bush = Bush{0, 0, 0, now};
    breathing = 0;
    wakeKind = 0;
    bearHeadFrame = 0;
    zFrame = 0;
    animalFrame = 0;
    walkSpeed = WalkSpeed;
    currentAnimal = 0;
    breathTime = bearHeadTime = zTime = animalFrameTime = animalTickTime = now;
    // With balanceMode set, only the first eight WakeList entries can be drawn. Otherwise all 14
    // can, and the repeated entries 3 to 6 make those positions likelier. A drawn value of 7,
    // equal to AnimalCount, means no animal wakes the bear; index 8, for example, gives position
    // 3.
    wakeAnimal = WakeList[balanceMode != 0 ? RandomUInt32() & 7 : RandomUInt32() % 14];
    for (int32_t i = 0; i < AnimalCount; ++i) {
        // Each animal makes noise with a chance of one half and gets one of the four twigs.
        makesNoise[i] = static_cast<uint8_t>(1 - (RandomUInt32() & 1));
        twigIndex[i] = static_cast<int32_t>(RandomUInt32() & 3);
        noiseMade[i] = 0;
    }
    // Draws a random order that uses each kind exactly once. j is picked among the AnimalCount - k
    // kinds still unused, and the last unused kind then moves into slot j. For example, at k = 0
    // with j = 2, kind 2 walks first and kinds[2] becomes 6.
    int32_t kinds[AnimalCount] = {0, 1, 2, 3, 4, 5, 6};
    for (int32_t k = 0; k < AnimalCount; ++k) {
        const int32_t j = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(AnimalCount - k));
        animalOrder[k] = kinds[j];
        kinds[j] = kinds[AnimalCount - 1 - k];
    }
    // Places the first animal at its start; the walk itself begins only on a click in
    // BearDirections.
    StartWalk(now);
}

int32_t WoodsyWinningsSlotGameClass::WalkingKind() const {
    // The clamp keeps the index valid after currentAnimal reaches AnimalCount once the last animal
    // is past, so drawing and UpdateBushes still read a real kind.
    return animalOrder[std::clamp(currentAnimal, 0, AnimalCount - 1)];
}

int32_t WoodsyWinningsSlotGameClass::AnimalHalfWidth(int32_t kind) const {
    // Returns 0 when the kind is out of range or frame 0 isn't loaded. Callers add this half width
    // to animalX, the left edge, to get the animal's centre.
    if (kind < 0 || kind >= AnimalCount || !animalPictures[kind][0]) return 0;
    return animalPictures[kind][0]->Width() / 2;
}

void WoodsyWinningsSlotGameClass::StartWalk(uint32_t now) {
    // The animal enters at x 800 and walks left, at a height that depends on its kind.
    animalX = AnimalStartX;
    animalY = static_cast<float>(AnimalStartY[WalkingKind()]);
    animalFrame = 0;
    // Both timers restart here so the first tick doesn't move or animate the animal for time spent
    // before the walk.
    animalTickTime = now;
    animalFrameTime = now;
}

// Flips the breath every BreathMs (900 ms) and steps the sleeping head every 150 ms, wrapping
// after 16 frames. The unsigned differences still give the elapsed time across a timeGetTime wrap.
void WoodsyWinningsSlotGameClass::Breathe(uint32_t now) {
    if (now - breathTime >= BreathMs) {
        breathing = 1 - breathing;
        breathTime = now;
    }
    if (now - bearHeadTime >= SleepingHeadMs) {
        bearHeadFrame = (bearHeadFrame + 1) % SleepingHeadFrames;
        bearHeadTime = now;
    }
}

void WoodsyWinningsSlotGameClass::StopBushes(uint32_t now) {
    for (Bush& bush : bushes) {
        // The bushes stop shaking, but their dx and dy offsets stay as they were until the next
        // shake.
        bush.shaking = 0;
        bush.shakeTime = now;
    }
}

void WoodsyWinningsSlotGameClass::UpdateBushes(uint32_t now) {
    // A bush shakes only while the animal's centre lies strictly inside its x span; a bush with no
    // picture has width 0 and never shakes.
    const int32_t centre = static_cast<int32_t>(animalX) + AnimalHalfWidth(WalkingKind());
    for (int b = 0; b < BushCount; ++b) {
        Bush& bush = bushes[b];
        const int32_t left = BushPositions[b].x;
        const int32_t width = bushPictures[b] ? bushPictures[b]->Width() : 0;
        bush.shaking = centre > left && centre < left + width ? 1 : 0;
        if (bush.shaking && now - bush.shakeTime >= BushShakeMs) {
            // Every BushShakeMs a shaking bush takes new offsets from -1 to 1: 1 - r % 3 gives -1
            // when r % 3 = 2.
            bush.dx = 1 - static_cast<int32_t>(RandomUInt32() % 3);
            bush.dy = 1 - static_cast<int32_t>(RandomUInt32() % 3);
            bush.shakeTime = now;
        }
    }
}

void WoodsyWinningsSlotGameClass::UpdateBearGame() {
    const uint32_t now = timeGetTime();
    // True only while the walking position is the drawn wake position; a wakeAnimal equal to
    // AnimalCount never matches.
    const bool woke = wakeAnimal != AnimalCount && currentAnimal == wakeAnimal;

    // 1. The grass underfoot and the bushes the animal passes.
    if (spinState == AnimalWalks) {
        // Restarts the grass loop whenever it has stopped, so it plays for the whole walk.
        if (grassWalkSample && !grassWalkSample->IsPlaying())
            PlayLoopedIfAudible(grassWalkSample, EffectsVolumePercent());
        UpdateBushes(now);
    } else if (spinState == BearStirs) {
        if (snoreSample) snoreSample->Pause();
        if (grassWalkSample) grassWalkSample->Stop();
        for (Bush& bush : bushes)
            bush.shaking = 0;
    } else if (spinState == BearChoice) {
        if (grassWalkSample) grassWalkSample->Stop();
    }

    // 2. The sleeper's Zs.
    const bool zAnimates =
        spinState != BearWoken && spinState != BearStirs && (spinState != BearEnd || !BearWasWoken());
    if (zAnimates && now - zTime >= ZFrameMs) {
        zFrame = (zFrame + 1) % ZFrames;
        zTime = now;
    }

    switch (spinState) {
    case BearDirections:
        Breathe(now);
        break;
    case AnimalWalks: {
        const int32_t kind = WalkingKind();
        const int32_t oldX = static_cast<int32_t>(animalX);
        if (now - animalFrameTime >= WalkFrameMs) {
            animalFrame = (animalFrame + 1) % AnimalFrames;
            animalFrameTime = now;
        }
        // Floating point: whole-number steps would never move the animal at 60 frames a second.
        animalX -= static_cast<float>(walkSpeed * (static_cast<double>(now - animalTickTime) / 100.0));
        animalTickTime = now;
        Breathe(now);
        const int32_t half = AnimalHalfWidth(kind);
        const int32_t centre = static_cast<int32_t>(animalX) + half;
        // The twig is chosen by the kind's twigIndex, and the mask keeps it within the four TwigX
        // entries.
        const int32_t twig = TwigX[twigIndex[kind] & 3];
        const int32_t position = std::clamp(currentAnimal, 0, AnimalCount - 1);
        // The waking animal stops the moment its centre reaches the twig, with no check of the
        // previous tick, because the state leaves AnimalWalks on that tick.
        if (woke && centre <= twig) {
            PlayEffect(noiseSamples[RandomUInt32() % 3]);
            spinState = BearStirs;
            animalFrame = 0;
            zFrame = 0;
            leverStepTime = now;
        } else if (centre <= twig && oldX + half >= twig && !noiseMade[position] && makesNoise[position]) {
            // A false alarm: the bear stirs and sleeps on.
            PlayEffect(noiseSamples[RandomUInt32() % 3]);
            spinState = BearStirs;
            animalFrame = 0;
            zFrame = 0;
            leverStepTime = now;
        } else {
            const int32_t frameWidth =
                animalPictures[kind][animalFrame] ? animalPictures[kind][animalFrame]->Width() : 0;
            // The animal counts as past once its left edge, before this tick's step, is 75 pixels
            // plus its frame width off screen. With a frame 150 wide, that is oldX <= -225.
            if (oldX <= -75 - frameWidth) {
                if (grassWalkSample) grassWalkSample->Stop();
                ++currentAnimal;
                // Getting past adds twice the stake to the win, the same amount the sign shows.
                bonusWin += 2 * bearStake;
                if (currentAnimal >= AnimalCount) {
                    spinState = BearEnd;
                    PlayEffect(bonusFinishSample);
                } else {
                    spinState = BearChoice;
                }
            }
        }
        break;
    }
    case BearStirs:
        if (woke) {
            // The woken bear waits WakeDelayMs (2000 ms) after the noise. The stake is then lost,
            // and a random wake kind from 1 to 3 picks both the head animation and the sound.
            if (now - leverStepTime < WakeDelayMs) break;
            bearStake = 0;
            spinState = BearWoken;
            bearHeadFrame = 0;
            wakeKind = static_cast<int32_t>(RandomUInt32() % 3 + 1);
            bearHeadTime = animalFrameTime = animalTickTime = now;
            PlayEffect(wakeSamples[wakeKind - 1]);
            break;
        }
        // After 1500 ms the snore, the breathing and the Zs resume. At 2750 ms the walk resumes,
        // with its timers reset so the animal doesn't jump by the time spent stirring.
        if (now - leverStepTime >= SnoreAgainMs) {
            if (snoreSample && !snoreSample->IsPlaying())
                PlayLoopedIfAudible(snoreSample, EffectsVolumePercent());
            Breathe(now);
            if (now - zTime >= ZFrameMs) {
                zFrame = (zFrame + 1) % ZFrames;
                zTime = now;
            }
        }
        if (now - leverStepTime >= FalseAlarmMs) {
            noiseMade[std::clamp(currentAnimal, 0, AnimalCount - 1)] = 1;
            spinState = AnimalWalks;
            animalFrameTime = animalTickTime = breathTime = bearHeadTime = now;
        }
        break;
    case BearWoken: {
        // The fleeing animal runs down at RunSpeed until it reaches y 600; 100 ms moves it 40
        // pixels.
        if (static_cast<int32_t>(animalY) < 600) {
            if (now - animalFrameTime >= WalkFrameMs) {
                animalFrame = (animalFrame + 1) % AnimalFrames;
                animalFrameTime = now;
            }
            animalY += static_cast<float>(RunSpeed * (static_cast<double>(now - animalTickTime) / 100.0));
            animalTickTime = now;
        }
        // The head steps every WakeHeadMs up to the chosen kind's last frame (16 or 12 frames),
        // then the game ends with the head held on that frame.
        if (now - bearHeadTime >= WakeHeadMs) {
            bearHeadTime = now;
            const int32_t last = WakeHeadFrames[std::clamp(wakeKind - 1, 0, 2)] - 1;
            if (bearHeadFrame >= last)
                spinState = BearEnd;
            else
                ++bearHeadFrame;
        }
        break;
    }
    case BearEnd:
        if (!BearWasWoken()) Breathe(now);
        break;
    default:
        break;
    }
}

// Returns whether the click was used. In BearDirections any click starts the walk, and in BearEnd
// any click finishes the bonus.
bool WoodsyWinningsSlotGameClass::HandleBearClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case BearDirections:
        spinState = AnimalWalks;
        StartWalk(now);
        return true;
    case BearChoice: {
        int32_t button = -1;
        // The first button whose rectangle holds the point wins. A click outside every button
        // changes nothing but the bushes, and returns false.
        for (int32_t b = 0; b < ButtonCount && button < 0; ++b)
            if (PointInRect(x, y, BearButtons[b])) button = b;
        if (button == TakeWin) {
            spinState = BearEnd;
        } else if (button == RiskHalf) {
            spinState = AnimalWalks;
            StartWalk(now);
            // With no win to split, the stake keeps its current value.
            if (bonusWin > 0) {
                // The odd credit goes to the stake: half of 15 keeps 7 and risks 8.
                const int32_t half = static_cast<int32_t>(std::ceil(bonusWin * 0.5));
                bonusWin -= half;
                bearStake = half;
            }
        } else if (button == RiskAll) {
            spinState = AnimalWalks;
            StartWalk(now);
            // Risking all moves the whole win into the stake, so a wake now leaves nothing.
            bearStake = bonusWin;
            bonusWin = 0;
        }
        StopBushes(now);
        return button >= 0;
    }
    case BearEnd:
        FinishBonusGame();
        return true;
    default:
        return false;
    }
}

void WoodsyWinningsSlotGameClass::DrawBearGame() {
    // Skipping null pictures lets the screen draw before every load has finished. The order is
    // back to front: the bushes go over the animal, and the boxes over everything.
    auto draw = [](ZandorSurface* picture, int x, int y) {
        if (picture) picture->Draw(x, y);
    };
    draw(bearBackground, 0, 0);
    // A wakeKind of 0 means the bear still sleeps; otherwise its wake head is drawn at a different
    // place.
    if (wakeKind == 0) {
        draw(sleepingHeads[std::clamp(bearHeadFrame, 0, SleepingHeadFrames - 1)], 384, 44);
    } else {
        const int32_t kind = std::clamp(wakeKind - 1, 0, 2);
        draw(wakeHeads[kind][std::clamp(bearHeadFrame, 0, WakeHeadFrames[kind] - 1)], 157, 33);
    }
    const int32_t breath = breathing != 0 ? 1 : 0;
    // The breath picks one of two bodies, placed 4 pixels apart vertically.
    draw(bearBodies[breath], BearBodyPositions[breath].x, BearBodyPositions[breath].y);
    const bool asleep = !BearWasWoken();
    if (spinState == BearDirections || spinState == AnimalWalks || spinState == BearChoice ||
        (spinState == BearEnd && asleep))
        draw(zPictures[std::clamp(zFrame, 0, ZFrames - 1)], 200, 90);

    char text[16];
    if (spinState == AnimalWalks || spinState == BearWoken || spinState == BearStirs) {
        const int32_t kind = WalkingKind();
        const int32_t frame = std::clamp(animalFrame, 0, AnimalFrames - 1);
        const int x = static_cast<int>(animalX);
        const int y = static_cast<int>(animalY);
        draw(animalPictures[kind][frame], x, y);
        if (signFont) {
            // The sign shows what getting past would add: a stake of 90 shows 180. Its y follows
            // the frame's wobble so the sign moves with the animal.
            std::snprintf(text, sizeof text, "%d", 2 * bearStake);
            signFont->DrawText(x + SignOffsets[kind].x + 89,
                               y + SignOffsets[kind].y + SignWobble[kind][frame] + 56, text, 3);
        }
    }
    for (int b = 0; b < BushCount; ++b)
        draw(bushPictures[b], BushPositions[b].x + bushes[b].dx, BushPositions[b].y + bushes[b].dy);

    // text is reused for the win, and drawTotal captures it by reference, so every box shows this
    // same string.
    std::snprintf(text, sizeof text, "%d", bonusWin);
    auto drawTotal = [&](const Rect& box) {
        if (totalsFont) totalsFont->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, 3);
    };
    if (spinState == BearDirections) draw(bearDirections, 29, 316);
    if (spinState == BearChoice) {
        draw(infoBoxPicture, 119, 201);
        const int mouseX = GetMouseX();
        const int mouseY = GetMouseY();
        // A button's picture is drawn only while the mouse is over it.
        for (int32_t b = 0; b < ButtonCount; ++b)
            if (PointInRect(mouseX, mouseY, BearButtons[b]))
                draw(buttonPictures[b], BearButtons[b].x, BearButtons[b].y);
        drawTotal(InfoBox);
    }
    draw(totalBoxPicture, 603, 0);
    drawTotal(BearTotalBox);
    if (spinState == BearEnd) {
        // Whether the bear stayed asleep picks the congratulations or the game-over box.
        if (asleep) {
            draw(congratulationsPicture, 57, 327);
            drawTotal(CongratulationsBox);
        } else {
            draw(gameOverPicture, 119, 331);
            drawTotal(GameOverBox);
        }
    }
}

ShownWinRule WoodsyWinningsSlotGameClass::ShownWinRuleNow() const {
    // AtStake applies only in the sleeping-bear bonus while an animal is on screen, walking,
    // stirring or fleeing; in every other case the rule is Kept.
    const bool walking = spinState == AnimalWalks || spinState == BearStirs || spinState == BearWoken;
    return bonusGameRunning && bonusKind == SleepingBearBonus && walking ? ShownWinRule::AtStake
                                                                         : ShownWinRule::Kept;
}
