// The egg-painting bonus: five eggs on offer each round, the bunny grabs, paints, shows and tosses the
// one picked; good eggs fill the basket, a Collect egg or the eleventh good egg ends the bonus, and a
// click on the end screen pays the sum of all eggs painted.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/EasterMunny/EasterMunny.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace EasterMunny;

namespace {

// Draws a picture by its top-left corner and skips a slot that holds no picture, so callers can
// pass any slot without checking it first.
void DrawAt(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}
void DrawAt(ZandorSurface* picture, Point at) {
    DrawAt(picture, at.x, at.y);
}
// The same empty-slot skip for a blended draw, where alpha runs from 0 for none to 255 for full.
void DrawFaded(ZandorSurface* picture, int32_t x, int32_t y, int alpha) {
    if (picture) picture->DrawBlended(x, y, alpha);
}

// How far a fade of one alpha step per `msPerStep` has come since `since`, 0 to 255.
int FadeAlpha(uint32_t now, uint32_t since, uint32_t msPerStep) {
    // Counts whole steps since `since`, capped at 255: at 4 ms a step a fade completes after 1020
    // ms, and at 5 ms after 1275 ms. Unsigned subtraction keeps the elapsed time right across a
    // clock wrap.
    return static_cast<int>(std::min<uint32_t>((now - since) / msPerStep, 255));
}

} // namespace

// ----- Butterflies -----

void Butterfly::Place(int32_t index, uint32_t now) {
    // Even indices give orange butterflies flying left and odd indices give pink ones flying
    // right, because kind and direction both take the index's low bit.
    kind = index & 1;
    direction = index & 1;
    bobAngle = 0.0;
    bobScale = 0.0f;
    wingFrame = 0;
    // Four draws in a fixed order: speed 3 to 10 pixels per 100 ms, x 0 to 799, y 50 to 300 and
    // period 50 to 500 ms per radian. Reordering them changes which draw lands in which field.
    speed = static_cast<int32_t>(RandomUInt32() & 7) + 3;
    x = static_cast<float>(RandomUInt32() % 800);
    y = static_cast<float>(RandomUInt32() % 251 + 50);
    period = static_cast<int32_t>(RandomUInt32() % 451) + 50;
    // Slower bobs swing wider: a period of 50 gives 3 pixels and a period of 500 gives 30.
    amplitude = static_cast<float>(period) * 0.06f;
    // All three clocks start at the moment of placement, so the first move, wing beat and bob are
    // all measured from there.
    wingClock = now;
    moveClock = now;
    bobStart = now;
}

void Butterfly::Move(uint32_t now) {
    // The wings flip between their two frames once more than 90 ms has passed.
    if (now - wingClock > 90) {
        wingFrame = wingFrame == 0 ? 1 : 0;
        wingClock = now;
    }
    // Past x 860 the butterfly jumps to -60, and below -60 it jumps to 860, so it leaves one side
    // and returns from the other whichever way it flies. At each wrap the bob restarts from angle
    // zero.
    if (x > 860.0f) {
        x = -60.0f;
        bobStart = now;
    } else if (x < -60.0f) {
        x = 860.0f;
        bobStart = now;
    }
    // Distance follows elapsed time rather than frame count: at speed 5, a 40 ms frame moves the
    // butterfly 2 pixels.
    const float step = static_cast<float>(speed) * static_cast<float>(now - moveClock) / 100.0f;
    x += direction == 1 ? step : -step;
    // The elapsed time is taken in whole milliseconds before it becomes a float, so the bob stays smooth
    // however long the clock has run.
    const uint32_t elapsed = now - bobStart;
    // The angle is in radians: with a period of 100, 314 ms after bobStart the angle is close to
    // pi, so Bob is back near zero.
    bobAngle = static_cast<double>(elapsed) / period;
    bobScale = amplitude;
    moveClock = now;
}

int32_t Butterfly::Bob() const {
    return static_cast<int32_t>(bobScale * std::sin(bobAngle));
}

void EasterMunnySlotGameClass::PlaceButterflies() {
    // One timestamp serves every butterfly, so all their clocks start together.
    const uint32_t now = timeGetTime();
    for (int32_t i = 0; i < ButterflyCount; ++i)
        butterflies[i].Place(i, now);
}

void EasterMunnySlotGameClass::MoveButterflies() {
    const uint32_t now = timeGetTime();
    for (Butterfly& butterfly : butterflies)
        butterfly.Move(now);
}

// ----- Layout and graphics -----

void EasterMunnySlotGameClass::InitBonusLayout() {
    // Copies the fixed layout tables into this object's arrays, which the drawing and hit-testing
    // code read from then on.
    for (int i = 0; i < EggCount; ++i) {
        pickRects[i] = PickRects[i];
        highlightPoints[i] = HighlightPoints[i];
        valuePoints[i] = ValuePoints[i];
    }
    for (int i = 0; i < BasketSlots; ++i)
        basketPoints[i] = BasketPoints[i];
    for (int i = 0; i < 4; ++i)
        meterBoxes[i] = MeterBoxes[i];
}

void EasterMunnySlotGameClass::LoadBonusFontsStep(int32_t) {
    MakeIfEmpty(brightFont)->LoadFnt(BrightFontFile);
    MakeIfEmpty(greyFont)->LoadFnt(GreyFontFile);
}

void EasterMunnySlotGameClass::LoadPaintArmStep(int32_t) {
    char name[96];
    for (int i = 0; i < PaintArmFrames; ++i) {
        // File names number the frames from 1, while the array counts from 0.
        std::snprintf(name, sizeof name, PaintArmPattern, i + 1);
        MakeIfEmpty(paintArmPictures[i])->LoadFromFolder(name, true);
    }
}

void EasterMunnySlotGameClass::LoadPickEggsStep(int32_t) {
    char name[96];
    for (int pattern = 0; pattern < EggCount; ++pattern)
        for (int colour = 0; colour < ColourCount; ++colour) {
            // Each pattern has its own name pattern, which is filled with the colour number 1 to
            // ColourCount.
            std::snprintf(name, sizeof name, PickEggPatterns[pattern], colour + 1);
            MakeIfEmpty(pickEggPictures[pattern][colour])->LoadFromFolder(name, true);
        }
}

// One egg size a step, 75 to 85: every pattern and colour, bad then good.
void EasterMunnySlotGameClass::LoadPaintedEggsStep(int32_t progress) {
    char name[96];
    // Progress values 75, 80 and 85 give sizes 0, 1 and 2; a value in between, such as 79, rounds
    // down to the size below.
    const int size = (progress - 75) / 5;
    for (int pattern = 0; pattern < EggCount; ++pattern)
        for (int colour = 0; colour < ColourCount; ++colour)
            for (int good = 0; good < 2; ++good) {
                // Solid eggs take whole file names from a table, while the other patterns build
                // their names from the colour number and Good or Bad.
                if (pattern == 0)
                    std::snprintf(name, sizeof name, "%s%s%s", EggSizeFolders[size], PatternFolders[0],
                                  SolidEggFiles[colour][good]);
                else
                    std::snprintf(name, sizeof name, "%s%sEgg%d%s.psd", EggSizeFolders[size],
                                  PatternFolders[pattern], colour + 1, good ? "Good" : "Bad");
                // The last index is 0 for the bad picture and 1 for the good one, which is the
                // order PaintedEgg looks them up in.
                MakeIfEmpty(paintedEggs[size][pattern][colour][good])->LoadFromFolder(name, true);
            }
}

void EasterMunnySlotGameClass::LoadButterfliesStep(int32_t) {
    for (int kind = 0; kind < 2; ++kind)
        for (int frame = 0; frame < 2; ++frame)
            MakeIfEmpty(butterflyPictures[kind][frame])->LoadFromFolder(ButterflyFiles[kind][frame], true);
}

// What the bonus's own steps made; the plan's rows free the rest.
void EasterMunnySlotGameClass::FreeBonusGraphics() {
    brightFont.reset();
    greyFont.reset();
    for (Owned<ZandorSurface>& picture : paintArmPictures)
        picture.reset();
    for (auto& colours : pickEggPictures)
        for (Owned<ZandorSurface>& picture : colours)
            picture.reset();
    for (auto& patterns : paintedEggs)
        for (auto& colours : patterns)
            for (auto& kinds : colours)
                for (Owned<ZandorSurface>& picture : kinds)
                    picture.reset();
    for (auto& frames : butterflyPictures)
        for (Owned<ZandorSurface>& picture : frames)
            picture.reset();
}

// ----- Rounds -----

void EasterMunnySlotGameClass::PlayBonusSound(int sound) {
    // An index outside the sample table plays nothing, which bounds sums such as BunnyPaint1 plus
    // an offset.
    if (sound >= 0 && sound < BonusSoundCount) PlayOnceIfAudible(bonusSamples[sound], EffectsVolumePercent());
}

// roundCount must be zero before SetUpEggRound runs, so that the opening rounds offer no Collect
// egg.
void EasterMunnySlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    bonusWin = 0;
    roundCount = 0;
    eggsInBasket = 0;
    valueShowing = 0;
    valueRising = 0;
    valueY = 0.0f;
    valueTo = -47.0f;
    valueFrom = 120.0f;
    valueClock = now;
    valueRiseClock = now;
    SetUpEggRound();
    revealHold = 0;
    bonusStep = 0;
    eggPainted = 0;
    painting = 0;
    armRaising = 1;
    headPose = HeadNormal;
    armPose = ArmNormal;
    paintArmFrame = 0;
    RestartIdleAnimation(now);
    tossX = 0.0f;
    tossY = 0.0f;
    armClock = now;
    tossClock = now;
    for (EggChoice& egg : basketEggs)
        egg = EggChoice{};
    PlaceButterflies();
    // The bonus opens with the eggs fading in from stateClock. The music and forest loops keep
    // playing until EndBonus stops them.
    spinState = EggsAppear;
    stateClock = now;
    PlayLoopedIfAudible(bonusSamples[BonusMusic], MusicVolumePercent());
    PlayLoopedIfAudible(bonusSamples[ForestAmbience], MusicVolumePercent());
}

void EasterMunnySlotGameClass::RestartIdleAnimation(uint32_t now) {
    // The idle timers restart from now: a blink after 3000 ms, a wave after 3000 ms and a look up
    // after 5000 ms.
    blinking = 0;
    blinkClock = now;
    blinkWait = 3000;
    waving = 0;
    waveCount = 0;
    waveWait = 3000;
    waveClock = now;
    lookingUp = 0;
    lookUpClock = now;
    lookUpWait = 5000;
}

void EasterMunnySlotGameClass::SetUpEggRound() {
    for (int32_t i = 0; i < EggCount; ++i) {
        EggChoice& egg = pickEggs[i];
        egg.pattern = i;
        // roundCount counts the rounds already set up, so rounds 1 to 5 offer only 0 (bad) or 1
        // (good). From the sixth round a draw can also give 2 (Collect).
        egg.kind = static_cast<int32_t>(roundCount < 5 ? RandomUInt32() & 1 : RandomUInt32() % 3);
        // The colour, 0 to 3, comes from the low two bits.
        egg.colour = static_cast<int32_t>(RandomUInt32() & 3);
    }
    // A second pass draws the values after every kind and colour is set, so the generator is used
    // for kinds and colours first, then once for each non-Collect egg.
    for (EggChoice& egg : pickEggs) {
        // The value is one of five multipliers times totalBet; for example, a multiplier of 4 at a
        // total bet of 15 gives 60. Collect eggs are worth 0.
        if (egg.kind == BadEgg)
            egg.value = BadEggMultipliers[RandomUInt32() % 5] * totalBet;
        else if (egg.kind == GoodEgg)
            egg.value = GoodEggMultipliers[RandomUInt32() % 5] * totalBet;
        else
            egg.value = 0;
    }
    ++roundCount;
    // Only the pattern and colour of chosenEgg are cleared; its kind and value stay until the next
    // pick.
    chosenEgg.pattern = -1;
    chosenEgg.colour = -1;
    const uint32_t now = timeGetTime();
    valueShowing = 0;
    valueRising = 0;
    valueClock = now;
    valueRiseClock = now;
}

bool EasterMunnySlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Clicks count only while an egg is being chosen or on the end screen, and the method returns
    // false in every case.
    if (spinState == PickEgg)
        PickEggAt(x, y);
    else if (spinState == BonusEndScreen)
        EndBonus();
    return false;
}

void EasterMunnySlotGameClass::PickEggAt(int32_t x, int32_t y) {
    for (int32_t i = 0; i < EggCount; ++i) {
        const HitRect& area = pickRects[i];
        // A rectangle's right and bottom edges are x plus width and y plus height.
        if (!PointInRectLTRB(x, y, area.x, area.y, area.x + area.width, area.y + area.height)) continue;
        // chosenEgg takes a copy, so when the next round rewrites pickEggs the egg being painted
        // does not change.
        chosenEgg = pickEggs[i];
        spinState = RevealPicks;
        armPose = ArmNormal;
        headPose = HeadNormal;
        // revealHold makes RevealPicks wait 1750 ms from stepClock before its fade begins.
        revealHold = 1;
        stepClock = timeGetTime();
        // The first hit wins. A click outside all five eggs does nothing, and the state stays
        // PickEgg.
        return;
    }
}

// The bonus win meter: every egg's value joins it as the value shows. EndBonus moves it into the
// spin's win.
int64_t EasterMunnySlotGameClass::UnpaidFeatureWinnings() const {
    // bonusWin gains each egg's value, bad eggs included, once it is shown. It is reported only
    // while the bonus runs in one of its states, 10 to 18.
    return bonusGameRunning && spinState >= PickEgg && spinState <= BonusEndScreen ? bonusWin : 0;
}

void EasterMunnySlotGameClass::EndBonus() {
    // The loops stop first. The bonus total then goes into the bonus line, the win and lastWin
    // before statistics are recorded and the spin ends.
    if (bonusSamples[BonusMusic]) bonusSamples[BonusMusic]->Stop();
    if (bonusSamples[ForestAmbience]) bonusSamples[ForestAmbience]->Stop();
    lineWins[bonusLineIndex] = bonusWin;
    AddToWin(bonusWin);
    lastWin += bonusWin;
    RecordBonusStatistics();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Every frame -----

void EasterMunnySlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    MoveButterflies();
    // After 1275 ms of fade-in, the value text switches to rising: DrawBonusTexts moves it from y
    // 120 toward -47 and fades it out over the next 1275 ms.
    if (valueShowing && (now - valueClock) / 5 >= 255) {
        valueShowing = 0;
        valueY = 120.0f;
        valueRising = 1;
        valueTo = -47.0f;
        valueFrom = 120.0f;
        valueRiseClock = now;
        valueClock = now;
    }
    // The idle wave, look up and blink run only while eggs appear or wait to be picked; the other
    // states set the head and arm themselves.
    if (spinState == PickEgg || spinState == EggsAppear) UpdateIdleAnimation(now);
    UpdateBonusState(now);
}

void EasterMunnySlotGameClass::UpdateIdleAnimation(uint32_t now) {
    if (!waving) {
        if (now - waveClock > static_cast<uint32_t>(waveWait)) {
            waving = 1;
            waveCount = 0;
            waveClock = now;
        }
    } else if (now - waveClock > 750) {
        ++waveCount;
        if (waveCount < 5) {
            // Four ticks of just over 750 ms toggle the arm four times, which makes two waves when
            // it starts at ArmNormal. The fifth tick ends the wave, and later waves wait 5000 ms
            // instead of 3000.
            armPose = armPose == ArmWave ? ArmNormal : ArmWave;
        } else {
            waving = 0;
            waveWait = 5000;
            armPose = ArmNormal;
        }
        waveClock = now;
    }

    if (!lookingUp) {
        // A look up lasts just over 750 ms. Afterwards the next look up waits 5000 ms, and the
        // blink timer restarts, so a blink comes at least 3000 ms later.
        if (now - lookUpClock > static_cast<uint32_t>(lookUpWait)) {
            lookingUp = 1;
            headPose = HeadLookUp;
            lookUpClock = now;
        }
    } else if (now - lookUpClock > 750) {
        lookingUp = 0;
        headPose = HeadNormal;
        lookUpClock = now;
        lookUpWait = 5000;
        blinkClock = now;
        blinkWait = 3000;
    }
    // The bunny does not blink while it is looking up.
    if (lookingUp) return;

    if (!blinking) {
        if (now - blinkClock > static_cast<uint32_t>(blinkWait)) {
            blinking = 1;
            // A blink sets the head only if it is HeadNormal and undoes it only if it is
            // HeadBlink, so a pose set elsewhere in the meantime is left alone.
            if (headPose == HeadNormal) headPose = HeadBlink;
            blinkClock = now;
        }
    } else {
        const uint32_t length = RandomUInt32() % 150 + 150;
        if (now - blinkClock > length) {
            blinking = 0;
            if (headPose == HeadBlink) headPose = HeadNormal;
            blinkWait = 3000;
        }
    }
}

void EasterMunnySlotGameClass::UpdateBonusState(uint32_t now) {
    // Returns true only once more than tickMs has passed since stepClock, and then restarts
    // stepClock, so each step advances at most once per tick whatever the frame rate.
    auto ticked = [this, now](uint32_t tickMs) {
        if (now - stepClock <= tickMs) return false;
        stepClock = now;
        return true;
    };
    switch (spinState) {
    case EggsAppear:
        // The eggs fade in over 1020 ms. The bunny then looks up at once, and UpdateIdleAnimation
        // returns its head to normal about 750 ms later.
        if ((now - stateClock) / 4 >= 255) {
            spinState = PickEgg;
            lookingUp = 1;
            headPose = HeadLookUp;
            lookUpClock = now;
        }
        break;
    case RevealPicks:
        // While the hold lasts, stateClock follows now, so the 1020 ms fade below starts only
        // after 1750 ms from the click; the reveal takes about 2.8 s in all.
        if (revealHold) {
            if (now - stepClock > 1750) revealHold = 0;
            stateClock = now;
        }
        if ((now - stateClock) / 4 < 255) break;
        bonusStep = 0;
        stepClock = now;
        // A Collect egg skips painting and showing and goes straight to the ending, with the bad
        // egg sound.
        if (chosenEgg.kind == CollectEgg) {
            spinState = BonusEnding;
            eggPainted = 0;
            PlayBonusSound(BadEggSound);
        } else {
            spinState = GrabEgg;
            PlayBonusSound(GrabEggSound);
        }
        break;
    case GrabEgg:
        // Each step takes just over 150 ms: three arm poses make the grab, and the fourth tick
        // starts painting with the arm raising from frame 0.
        if (!ticked(150)) break;
        switch (bonusStep++) {
        case 0:
            armPose = ArmEgg1;
            break;
        case 1:
            headPose = HeadGrabEgg;
            armPose = ArmEgg2;
            break;
        case 2:
            armPose = ArmEgg3;
            break;
        default:
            spinState = PaintEgg;
            headPose = HeadPaint1;
            paintArmFrame = 0;
            eggPainted = 0;
            painting = 0;
            armRaising = 1;
            bonusStep = 0;
            armClock = now;
            break;
        }
        break;
    case PaintEgg:
        UpdatePainting(now);
        break;
    case ShowEgg:
        if (ticked(120)) UpdateShowEgg();
        break;
    case TossEgg:
        UpdateToss(now);
        break;
    case BonusEnding:
        if (!ticked(120)) break;
        // The same grab poses run at 120 ms steps, then two show poses, a pause at step 5 and the
        // end screen on the seventh tick. Setting eggPainted at step 2 makes DrawEggInHand swap
        // the white egg for the end picture.
        switch (bonusStep++) {
        case 0:
            armPose = ArmEgg1;
            break;
        case 1:
            headPose = HeadGrabEgg;
            armPose = ArmEgg2;
            break;
        case 2:
            armPose = ArmEgg3;
            eggPainted = 1;
            break;
        case 3:
            armPose = ArmShowEgg1;
            break;
        case 4:
            armPose = ArmShowEgg2;
            break;
        case 5:
            break;
        default:
            spinState = BonusEndScreen;
            // A full basket gets the end-game head; an ending by a Collect egg gets the head for
            // showing a bad egg toss.
            headPose = eggsInBasket == BasketSlots ? HeadEndGame : HeadShowBadEggToss;
            break;
        }
        break;
    default:
        break;
    }
}

void EasterMunnySlotGameClass::UpdatePainting(uint32_t now) {
    // Three phases follow from the two flags: raising when armRaising is set and painting is not,
    // painting when painting is set, and lowering when both are clear.
    if (armRaising && !painting) {
        if (now - armClock <= 100) return;
        armClock = now;
        // From frame 0 the arm climbs to frame 3 over three ticks of just over 100 ms. The fourth
        // tick clamps it at 3 and starts 1500 ms of painting, with the brush sound and one of
        // three bunny voices.
        if (++paintArmFrame <= 3) return;
        paintArmFrame = 3;
        painting = 1;
        paintFadeClock = now;
        paintTime = 1500;
        paintClock = now;
        PlayBonusSound(PaintbrushSound);
        paintSound = static_cast<int32_t>(RandomUInt32() % 3);
        PlayBonusSound(BunnyPaint1 + paintSound);
    } else if (painting) {
        if (now - paintClock > static_cast<uint32_t>(paintTime)) {
            painting = 0;
            armRaising = 0;
            eggPainted = 1;
            paintArmFrame = 3;
            armClock = now;
            // Only a bad egg makes the bunny look disgusted, with one of three sounds.
            if (chosenEgg.kind == BadEgg) {
                headPose = HeadBadEgg;
                PlayBonusSound(Disgusted1 + static_cast<int>(RandomUInt32() % 3));
            }
            // Both painting sounds stop. paintSound still holds the voice picked at the start, so
            // the same sample is stopped.
            if (bonusSamples[PaintbrushSound]) bonusSamples[PaintbrushSound]->Stop();
            if (bonusSamples[BunnyPaint1 + paintSound]) bonusSamples[BunnyPaint1 + paintSound]->Stop();
            return;
        }
        if (now - armClock > 33) {
            // bonusStep cycles from 0 to 6 through BrushFrames, taking a new brush frame after
            // each gap of more than 33 ms. ShowEgg later resets it to 0.
            bonusStep = (bonusStep + 1) % 7;
            paintArmFrame = BrushFrames[bonusStep];
            armClock = now;
        }
        // stepClock is not otherwise used during painting, so it times the swap between the two
        // painting heads, one every 100 ms or more.
        if (now - stepClock > 100) {
            headPose = headPose == HeadPaint1 ? HeadPaint2 : HeadPaint1;
            stepClock = now;
        }
    } else if (now - armClock > 100) {
        armClock = now;
        // Lowering: frame 3 drops to 2, 1 and 0, and the fourth tick takes it below zero, resets
        // it to 0 and moves to ShowEgg.
        if (--paintArmFrame >= 0) return;
        spinState = ShowEgg;
        paintArmFrame = 0;
        bonusStep = 0;
        stepClock = now;
    }
}

// Runs once per tick of more than 120 ms. bonusStep counts the ticks from 0 to 23, about 2.9 s,
// before the toss.
void EasterMunnySlotGameClass::UpdateShowEgg() {
    const int32_t step = bonusStep;
    const bool good = chosenEgg.kind == GoodEgg;
    if (step == 2) {
        // On the third tick the value joins bonusWin whether the egg is good or bad, and its text
        // starts fading in from that tick's time.
        bonusWin += chosenEgg.value;
        valueShowing = 1;
        valueClock = stepClock;
    }
    if (step == 0 && good) {
        headPose = HeadShowGoodEgg;
        PlayBonusSound(DecideGood1 + static_cast<int>(RandomUInt32() % 3));
    } else if (step == 3 && !good) {
        headPose = HeadShowBadEggToss;
    } else if (step == 11 && good) {
        headPose = HeadNormal;
    }
    bonusStep = step + 1;
    if (bonusStep <= 23) {
        // After this tick, the pose is ArmShowEgg1 at ticks 1 and 22, ArmEgg3 at tick 23 and
        // ArmShowEgg2 otherwise, matching the egg sizes 1, 0 and 2 that DrawEggInHand uses.
        armPose = bonusStep == 1 || bonusStep == 22 ? ArmShowEgg1 : bonusStep == 23 ? ArmEgg3 : ArmShowEgg2;
        return;
    }
    spinState = TossEgg;
    tossClock = stepClock;
    if (good) {
        armPose = ArmTossGoodEgg;
        headPose = HeadTossGoodEgg;
        PlayBonusSound(GoodEggTossSound);
        // The good egg starts at offset 215, 32 from the hand position and is drawn by
        // DrawBonusGame; the bad egg starts at -50 and is drawn by DrawEggInHand.
        tossX = 215.0f;
        tossY = 32.0f;
    } else {
        armPose = ArmTossBadEgg;
        headPose = HeadTossBadEgg;
        PlayBonusSound(DecideBadSound);
        PlayBonusSound(BadEggTossSound);
        tossX = -50.0f;
        tossY = 0.0f;
    }
}

void EasterMunnySlotGameClass::UpdateToss(uint32_t now) {
    if (chosenEgg.kind != GoodEgg) {
        // Screen x of the bad egg: starting from -50 it is at 202 and slides left at 850 pixels a
        // second. The arm drops back at x 0, and the round restarts at -200, about 0.47 s after
        // the toss.
        const int32_t x = static_cast<int32_t>(tossX) + 252;
        if (x <= 0) armPose = ArmNormal;
        if (x <= -200) {
            spinState = EggsAppear;
            SetUpEggRound();
            headPose = HeadNormal;
            eggPainted = 0;
            stateClock = now;
        } else {
            tossX -= 850.0f * static_cast<float>(now - tossClock) / 1000.0f;
            tossClock = now;
        }
        return;
    }
    // A good egg waits just over 150 ms, then goes into the next basket slot; the bounds check
    // keeps the write inside basketEggs.
    if (now - tossClock <= 150) return;
    if (eggsInBasket >= 0 && eggsInBasket < BasketSlots) basketEggs[eggsInBasket] = chosenEgg;
    spinState = EggsAppear;
    armPose = ArmNormal;
    PlayBonusSound(EggInBasketSound);
    ++eggsInBasket;
    // A full basket leads to the ending instead of a new round, with bonusStep and stepClock
    // restarted for its steps.
    if (eggsInBasket >= BasketSlots) {
        spinState = BonusEnding;
        eggPainted = 0;
        bonusStep = 0;
        stepClock = now;
    } else {
        SetUpEggRound();
        headPose = HeadNormal;
        eggPainted = 0;
        stateClock = now;
    }
    // After each good egg the idle timers restart, so the bunny waits its full times again.
    RestartIdleAnimation(now);
}

// ----- Drawing -----

ZandorSurface* EasterMunnySlotGameClass::PaintedEgg(const EggChoice& egg, int size) const {
    // Returns null for sizes, patterns or colours outside the tables, which includes the -1 of an
    // empty basket slot or a cleared chosenEgg.
    if (size < 0 || size >= EggSizes || egg.pattern < 0 || egg.pattern >= EggCount || egg.colour < 0 ||
        egg.colour >= ColourCount)
        return nullptr;
    // Any kind other than GoodEgg, Collect included, takes the bad picture.
    return paintedEggs[size][egg.pattern][egg.colour][egg.kind == GoodEgg ? 1 : 0];
}

void EasterMunnySlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    // Layers are drawn back to front: the background, tally, butterflies, pick box, head, arm, egg
    // in hand, body and paint arm, then a good egg in flight under its toss arm, then the basket
    // back, its eggs, its front and the texts.
    DrawAt(background, 0, 0);
    if (goodEggTally)
        for (int32_t i = 0; i < std::min(eggsInBasket, BasketSlots); ++i)
            goodEggTally->Draw(665 + i * goodEggTally->Width(), 73);
    for (const Butterfly& butterfly : butterflies) {
        // kind is clamped and wingFrame masked, so the lookup stays inside the 2 by 2 table.
        ZandorSurface* picture = butterflyPictures[std::clamp(butterfly.kind, 0, 1)][butterfly.wingFrame & 1];
        if (picture && picture->CanShow())
            picture->Draw(static_cast<int32_t>(butterfly.x),
                          static_cast<int32_t>(butterfly.y) + butterfly.Bob());
    }
    DrawPickBox(now);
    if (headPose >= 0 && headPose < HeadCount) DrawAt(headPictures[headPose], 259, 138);
    // The good-egg toss arm is skipped here and drawn later, above the flying egg.
    if (armPose != ArmTossGoodEgg && armPose >= 0 && armPose < ArmCount)
        DrawAt(armPictures[armPose], 122, 141);
    DrawEggInHand(now);
    DrawAt(bunnyBody, 230, 385);
    DrawAt(paintArmPictures[std::clamp(paintArmFrame, 0, PaintArmFrames - 1)], 238, 221);
    if (armPose == ArmTossGoodEgg) {
        DrawAt(PaintedEgg(chosenEgg, 0), static_cast<int32_t>(tossX) + 252,
               static_cast<int32_t>(tossY) + 332);
        DrawAt(armPictures[ArmTossGoodEgg], 122, 141);
    }
    DrawAt(whiteEggBasket, 3, 328);
    DrawAt(finishedBasketBack, 591, 466);
    for (int32_t i = 0; i < BasketSlots; ++i)
        if (basketEggs[i].pattern != -1) DrawAt(PaintedEgg(basketEggs[i], 0), basketPoints[i]);
    DrawAt(finishedBasket, 566, 338);
    DrawBonusTexts(now);
}

void EasterMunnySlotGameClass::DrawPickBox(uint32_t now) {
    auto drawEggs = [this](int alpha) {
        if (pickBox) pickBox->DrawBlended(74, 10, alpha);
        for (int32_t i = 0; i < EggCount; ++i) {
            const EggChoice& egg = pickEggs[i];
            if (egg.colour < 0 || egg.colour >= ColourCount) continue;
            DrawFaded(pickEggPictures[i][egg.colour], pickRects[i].x, pickRects[i].y, alpha);
        }
    };
    auto drawValue = [this](int32_t i, int alpha) {
        if (!dashboard::Shows(greyFont)) return;
        // The number is centred where a Collect picture would stand, so values and Collect icons
        // share one centre.
        const int32_t width = collectPicture ? collectPicture->Width() : 0;
        const int32_t height = (collectPicture ? collectPicture->Height() : 0) + 6;
        char text[16];
        std::snprintf(text, sizeof text, "%d", pickEggs[i].value);
        greyFont->DrawText(valuePoints[i].x + width / 2, valuePoints[i].y - 3 + height / 2, text,
                           kFontCenter | kFontCenterVertical, alpha);
    };
    // SetUpEggRound makes each egg's pattern equal its index, so matching the pattern finds the
    // picked slot; the result is -1 if nothing matches.
    auto pickedIndex = [this]() {
        for (int32_t i = 0; i < EggCount; ++i)
            if (pickEggs[i].pattern == chosenEgg.pattern) return i;
        return -1;
    };
    switch (spinState) {
    case EggsAppear:
        drawEggs(FadeAlpha(now, stateClock, 4));
        break;
    case PickEgg: {
        drawEggs(255);
        const Point mouse = GetMousePosition();
        for (int32_t i = 0; i < EggCount; ++i) {
            const HitRect& area = pickRects[i];
            if (PointInRectLTRB(mouse.x, mouse.y, area.x, area.y, area.x + area.width, area.y + area.height))
                DrawAt(eggHighlight, highlightPoints[i]);
        }
        break;
    }
    case RevealPicks: {
        const int fade = FadeAlpha(now, stateClock, 4);
        const int32_t picked = pickedIndex();
        const bool collect = chosenEgg.kind == CollectEgg;
        // For a Collect pick the eggs stay at full alpha while its highlight fades out and the
        // Collect picture fades in. Otherwise the whole box fades out over 1020 ms, and the other
        // eggs show either a greyed Collect picture or their value.
        const int alpha = collect ? 255 : 255 - fade;
        drawEggs(alpha);
        for (int32_t i = 0; i < EggCount; ++i) {
            const Point at = valuePoints[i];
            if (i == picked) {
                DrawFaded(eggHighlight, highlightPoints[i].x, highlightPoints[i].y,
                          collect ? 255 - fade : alpha);
                if (collect) DrawFaded(collectPicture, at.x, at.y, fade);
            } else if (pickEggs[i].kind == CollectEgg) {
                DrawFaded(greyedCollectPicture, at.x, at.y, alpha);
            } else {
                drawValue(i, alpha);
            }
        }
        break;
    }
    default:
        break;
    }
}

void EasterMunnySlotGameClass::DrawEggInHand(uint32_t now) {
    // During the ending, the hand shows the click-to-continue pictures for three arm poses, and
    // the white egg before step 2 sets eggPainted.
    if (spinState == BonusEnding || spinState == BonusEndScreen) {
        if (armPose == ArmEgg3)
            DrawAt(eggPainted ? clickToContinueEggs[0].get() : whiteEgg.get(), 252, 332);
        else if (armPose == ArmShowEgg1)
            DrawAt(clickToContinueEggs[1], 252, 257);
        else if (armPose == ArmShowEgg2)
            DrawAt(clickToContinueEggs[2], 249, 162);
        return;
    }
    switch (armPose) {
    case ArmEgg3:
        if (!eggPainted) {
            DrawAt(whiteEgg, 252, 332);
            // The painted egg fades in over the white one at 5 ms per step, reaching full alpha
            // after 1275 ms, within the 1500 ms of painting.
            if (painting) DrawFaded(PaintedEgg(chosenEgg, 0), 252, 332, FadeAlpha(now, paintFadeClock, 5));
        } else {
            DrawAt(PaintedEgg(chosenEgg, 0), 252, 332);
        }
        break;
    case ArmShowEgg1:
        DrawAt(PaintedEgg(chosenEgg, 1), 252, 257);
        break;
    case ArmShowEgg2:
        DrawAt(PaintedEgg(chosenEgg, 2), 249, 162);
        break;
    case ArmTossBadEgg:
        DrawAt(PaintedEgg(chosenEgg, 0), static_cast<int32_t>(tossX) + 252, 332);
        break;
    default:
        break;
    }
}

void EasterMunnySlotGameClass::DrawBonusTexts(uint32_t now) {
    const bool brightShows = dashboard::Shows(brightFont);
    char text[32];
    // The text is formatted only when the bright font shows, and each draw that uses it checks the
    // same flag.
    if (brightShows) std::snprintf(text, sizeof text, "%d", chosenEgg.value);
    if (valueShowing && brightShows)
        brightFont->DrawText(288, 145, text, kFontCenter | kFontCenterVertical,
                             FadeAlpha(now, valueClock, 5));
    if (valueRising) {
        // valueY moves in a straight line from 120, reaching -47 at 900 ms. The text is drawn 25
        // pixels lower than valueY and fades out from the rise's start.
        valueY = valueFrom + static_cast<float>(now - valueRiseClock) * (valueTo - valueFrom) / 900.0f;
        if (brightShows)
            brightFont->DrawText(288, static_cast<int32_t>(valueY) + 25, text,
                                 kFontCenter | kFontCenterVertical, 255 - FadeAlpha(now, valueClock, 5));
    }
    if (spinState == BonusEndScreen) {
        // A full basket shows the well-done box and any other ending shows the sorry box; the
        // bonus total is centred in EndTotalBox.
        DrawAt(eggsInBasket == BasketSlots ? wellDoneBox.get() : sorryBox.get(), 148, 14);
        if (brightShows) {
            std::snprintf(text, sizeof text, "%d", bonusWin);
            brightFont->DrawTextInBox(EndTotalBox.left, EndTotalBox.top, EndTotalBox.right,
                                      EndTotalBox.bottom, text, kFontCenter | kFontCenterVertical);
        }
    }
    if (!dashboard::Shows(meterFont)) return;
    // Four meters in the order of meterBoxes: credits, bet per line, total bet and the bonus win
    // so far.
    const int64_t meters[4] = {creditMeter, betPerLine, totalBet, bonusWin};
    for (int i = 0; i < 4; ++i) {
        char number[32];
        FormatWithCommas(number, meters[i]);
        meterFont->DrawTextInBox(meterBoxes[i].left, meterBoxes[i].top, meterBoxes[i].right,
                                 meterBoxes[i].bottom, number, kFontCenter | kFontCenterVertical);
    }
}
