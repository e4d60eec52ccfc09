// Foo Foo: three bottles, a fruit (two with the extra-pick fruit), a decoration and an effect are
// picked for their hidden values; the drink is then poured into the goblet, whose rising meter sets the
// multiplier of the sum.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzareder.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace ZuzudizidOvezivurIzuzareder;

namespace {

// Text drawn with these flags is centred on the given point both across and down.
constexpr int CentreBoth = kFontCenter | kFontCenterVertical;

// Fills a value list with the values x the bet per line and shuffles it by 100 swaps of two drawn
// indexes (i first); four entries draw with a mask, the others with a remainder.
template <std::size_t N> void DealValues(int32_t (&values)[N], const int32_t (&base)[N], int32_t betPerLine) {
    // Each base value is scaled by the bet per line before shuffling. Example: a base of 3 at 5
    // per line becomes 15.
    for (std::size_t i = 0; i < N; ++i)
        values[i] = base[i] * betPerLine;
    // For four entries the mask gives 0 to 3, the same range as the remainder. Both indexes come
    // from the same draw, so a swap may exchange an entry with itself.
    auto draw = [] { return N == 4 ? RandomUInt32() & 3 : RandomUInt32() % N; };
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t i = draw();
        const uint32_t j = draw();
        std::swap(values[i], values[j]);
    }
}

// The steps are read in order, and the first whose limit, scaled by the bet per line, reaches the
// value gives the sound. Example: with limits 2 and 5 at 10 per line, a value of 30 passes 20 and
// picks the second step.
int32_t PickSound(int32_t value, int32_t betPerLine, std::span<const PickSoundStep> steps) {
    for (const PickSoundStep& step : steps)
        if (value <= step.upTo * betPerLine) return step.sound;
    // A value above every scaled limit takes the last step's sound; this needs a non-empty steps
    // span.
    return steps.back().sound;
}

void DrawNumber(FontClass* font, int x, int y, int32_t value, int flags = CentreBoth, int alpha = 255) {
    if (!font) return;
    char text[kFormatBufferSize];
    // The false flag is passed to FormatNumber for every number this file draws.
    FormatNumber(text, value, false);
    font->DrawText(x, y, text, flags, alpha);
}

void DrawNumberInBox(FontClass* font, const Rect& box, int32_t value) {
    if (!font) return;
    char text[kFormatBufferSize];
    FormatNumber(text, value, false);
    font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, CentreBoth);
}

void DrawPicture(ZandorSurface* picture, Point at) {
    if (picture) picture->Draw(at.x, at.y);
}

// An item's click area is its picture's rectangle. Without the picture an area of this size stands in,
// so that a game with missing pictures can still be played to its end.
constexpr int MissingPictureArea = 100;

// When the picture is null, a MissingPictureArea square at the position serves as the hit test.
bool HitsPicture(const ZandorSurface* picture, Point at, int32_t x, int32_t y) {
    return PointInPicture(x, y, picture, at, MissingPictureArea);
}

} // namespace

void ZuzudizidOvezivurIzuzarederSlotGameClass::InitFooFooLayout() {
    // Only the pour amounts need clearing here; every other field is reset when a round starts.
    pourAmounts.clear();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::StartFooFoo() {
    // One time value seeds all three clocks so that their first steps are measured from the same
    // moment.
    const uint32_t now = timeGetTime();
    bonusWin = 0;
    spinState = PickBottles;
    stage = 0;
    hoveredItem = -1;
    picksInStage = 0;
    // -1 marks an empty pick slot; TakesPicks, OpenItemAt and the drawing code test for it.
    std::fill(std::begin(pickedBottles), std::end(pickedBottles), -1);
    firstFruit = secondFruit = pickedDecoration = pickedEffect = -1;
    meterLevel = 0;
    meterFrame = 0;
    meterFrameTime = now;
    pouring = 0;
    fillLevel = 0;
    pourRemaining = 0;
    pourTickTime = now;
    pourIndex = 0;
    introFrame = 0;
    introFrameTime = now;
    firstFruitPlaced = secondFruitPlaced = decorationPlaced = effectPlaced = 0;
    pourPending = 0;
    pourAmounts.clear();
    // All four value lists are dealt at the current bet per line, so the values shown are already
    // in credits.
    DealValues(bottleValues, BottleValues, betPerLine);
    DealValues(fruitValues, FruitValues, betPerLine);
    DealValues(decorationValues, DecorationValues, betPerLine);
    DealValues(effectValues, EffectValues, betPerLine);
    // Exactly one fruit gives a second fruit pick, chosen by remainder over FruitCount.
    extraPickFruit = static_cast<int32_t>(RandomUInt32() % FruitCount);
    if (sounds) {
        if (sounds->fooFooMusic) sounds->fooFooMusic->Play(MusicVolumePercent());
        if (sounds->barAmbience) sounds->barAmbience->Play(MusicVolumePercent());
    }
}

int32_t ZuzudizidOvezivurIzuzarederSlotGameClass::FooFooAward() const {
    // Example: with meterLevel 3 and 250 picked, the award is 4 x 250 = 1000.
    return (meterLevel + 1) * bonusWin;
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::TintGobletFill() {
    if (!fooFoo) return;
    for (int32_t frame = 0; frame < FillFrameCount; ++frame) {
        // Frames 1 to 21 take the first bottle's colour, 22 to 42 the second's, 43 to 62 the third's.
        const int32_t bottle = pickedBottles[std::min(frame / 21, BottlesPicked - 1)];
        // Slots with no bottle picked and frames that did not load are left unchanged.
        if (bottle < 0 || bottle >= BottleCount || !fooFoo->fillFrames[frame]) continue;
        const BottleColour& colour = bottleColours[bottle];
        fooFoo->fillFrames[frame]->Fill(static_cast<uint8_t>(colour.red), static_cast<uint8_t>(colour.green),
                                        static_cast<uint8_t>(colour.blue));
    }
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::BuildPourAmounts() {
    // The drawn level is never stored: it only sets the total fill, and the meter climbs from the
    // fill poured during assembly.
    const int32_t level = static_cast<int32_t>(RandomUInt32() % MeterLevels) + 1;
    // There is one pour each for the bottles, each fruit, the decoration and the effect: four
    // parts, or five with a second fruit.
    const int32_t parts = secondFruit >= 0 ? 5 : 4;
    pourAmounts.clear();
    int32_t total = FullFill;
    // Level 1 pours 35 to 79. A middle level pours its whole steps plus up to 79 more, and the top
    // level pours FullFill.
    if (level == 1)
        total = static_cast<int32_t>(RandomUInt32() % 45) + 35;
    else if (level < MeterLevels)
        total = static_cast<int32_t>(RandomUInt32() % 80) + FillPerMeterStep * (level - 1);
    // The remainder goes to the last part. Example: 79 over 4 parts gives 19, 19, 19 and 22.
    for (int32_t part = 0; part < parts; ++part)
        pourAmounts.push_back(total / parts + (part == parts - 1 ? total % parts : 0));
}

// ----- Picks -----

bool ZuzudizidOvezivurIzuzarederSlotGameClass::TakesPicks() const {
    // Each pick screen takes picks until its slot is filled; the bottle screen takes BottlesPicked
    // picks.
    switch (spinState) {
    case PickBottles:
        return picksInStage < BottlesPicked;
    case PickFruit:
        return firstFruit < 0;
    case PickSecondFruit:
        return secondFruit < 0;
    case PickDecoration:
        return pickedDecoration < 0;
    case PickEffect:
        return pickedEffect < 0;
    default:
        return false;
    }
}

int32_t ZuzudizidOvezivurIzuzarederSlotGameClass::OpenItemAt(int32_t x, int32_t y) const {
    // Once a screen's picks are made, no item responds to the mouse.
    if (!TakesPicks()) return -1;
    const FooFooAssets* assets = fooFoo.get();
    switch (spinState) {
    case PickBottles:
        for (int32_t bottle = 0; bottle < BottleCount; ++bottle) {
            // Bottles already picked are skipped. Bottles are hit-tested against fixed rectangles,
            // not against their pictures.
            if (std::find(std::begin(pickedBottles), std::end(pickedBottles), bottle) !=
                std::end(pickedBottles))
                continue;
            const HitRect& area = BottleHitAreas[bottle];
            if (PointInRect(x, y, area.x, area.y, area.width, area.height)) return bottle;
        }
        return -1;
    case PickFruit:
    case PickSecondFruit:
        for (int32_t fruit = 0; fruit < FruitCount; ++fruit) {
            // On the second fruit screen the first fruit cannot be picked again.
            if (spinState == PickSecondFruit && fruit == firstFruit) continue;
            if (HitsPicture(assets ? assets->fruitPictures[fruit].get() : nullptr, FruitPositions[fruit], x,
                            y))
                return fruit;
        }
        return -1;
    case PickDecoration:
        for (int32_t item = 0; item < DecorationCount; ++item)
            if (HitsPicture(assets ? assets->decorationPictures[item].get() : nullptr,
                            DecorationPositions[item], x, y))
                return item;
        return -1;
    case PickEffect:
        for (int32_t item = 0; item < EffectCount; ++item)
            if (HitsPicture(assets ? assets->effectPictures[item].get() : nullptr, EffectPositions[item], x,
                            y))
                return item;
        return -1;
    default:
        return -1;
    }
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::PlayPickSound(int32_t sound) {
    // Sound numbers 1 to 5 play credits[0] to credits[4]; any other number stays silent.
    if (sounds && sound >= 1 && sound <= 5)
        PlayOnceIfAudible(sounds->credits[sound - 1], EffectsVolumePercent());
}

bool ZuzudizidOvezivurIzuzarederSlotGameClass::HandleFooFooClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    // On the end screen any click, anywhere, pays the award and ends the bonus.
    if (spinState == BonusEnd) {
        PayFooFoo();
        return true;
    }
    const int32_t item = OpenItemAt(x, y);
    // A click that misses every open item is reported as not handled.
    if (item < 0) return false;
    switch (spinState) {
    case PickBottles:
        // picksInStage is below BottlesPicked here, because OpenItemAt returns -1 once the bottles
        // are all picked.
        pickedBottles[picksInStage] = item;
        ++picksInStage;
        hoveredItem = -1;
        bonusWin += bottleValues[item];
        PlayPickSound(PickSound(bottleValues[item], betPerLine, BottleSounds));
        // The pause before the fruit screen begins only from the last bottle pick.
        if (picksInStage == BottlesPicked) leverStepTime = now;
        break;
    case PickFruit:
        firstFruit = item;
        // Setting picksInStage to 1 marks the screen as done for UpdateFooFoo.
        picksInStage = 1;
        leverStepTime = now;
        bonusWin += fruitValues[item];
        PlayPickSound(PickSound(fruitValues[item], betPerLine, FruitSounds));
        // The extra-pick fruit gives a second fruit pick at once.
        if (item == extraPickFruit) {
            spinState = PickSecondFruit;
            stage = 2;
            hoveredItem = -1;
            // With picksInStage back at 0, UpdateFooFoo waits for the second fruit before moving
            // on.
            picksInStage = 0;
            secondFruit = -1;
        }
        break;
    case PickSecondFruit:
        secondFruit = item;
        picksInStage = 1;
        leverStepTime = now;
        bonusWin += fruitValues[item];
        PlayPickSound(PickSound(fruitValues[item], betPerLine, FruitSounds));
        break;
    case PickDecoration:
        pickedDecoration = item;
        picksInStage = 1;
        leverStepTime = now;
        bonusWin += decorationValues[item];
        PlayPickSound(PickSound(decorationValues[item], betPerLine, DecorationSounds));
        break;
    case PickEffect:
        pickedEffect = item;
        picksInStage = 1;
        leverStepTime = now;
        bonusWin += effectValues[item];
        PlayPickSound(PickSound(effectValues[item], betPerLine, EffectSounds));
        break;
    default:
        return false;
    }
    return true;
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::UpdateFooFoo() {
    const uint32_t now = timeGetTime();
    if (sounds && sounds->fooFooMusic && sounds->fooFooMusic->IsPlaying()) sounds->fooFooMusic->Update();
    // From PourBottles on, the pick logic is skipped and the assembly takes over.
    if (spinState >= PourBottles) {
        UpdateAssembly(now);
        return;
    }
    if (TakesPicks()) {
        const Point mouse = GetMousePosition();
        const int32_t item = OpenItemAt(mouse.x, mouse.y);
        // The hover sound plays only when the pointer moves onto a different open item.
        if (item >= 0 && item != hoveredItem && sounds)
            PlayOnceIfAudible(sounds->mouseOver, EffectsVolumePercent());
        hoveredItem = item;
    }
    // Unsigned subtraction gives the correct elapsed time even across a wrap of the millisecond
    // clock.
    const bool paused = now - leverStepTime > FooFooPickPauseMs;
    switch (spinState) {
    case PickBottles:
        if (picksInStage < BottlesPicked || !paused) break;
        spinState = PickFruit;
        stage = 1;
        // The goblet is tinted as soon as the three bottles are known, before any fill frame is
        // drawn.
        TintGobletFill();
        picksInStage = 0;
        hoveredItem = -1;
        firstFruit = -1;
        break;
    case PickFruit:
    case PickSecondFruit:
        // This covers both fruit screens: PickFruit after its single pick, and PickSecondFruit
        // after the extra pick.
        if (picksInStage == 0 || !paused) break;
        spinState = PickDecoration;
        stage = 3;
        hoveredItem = -1;
        picksInStage = 0;
        pickedDecoration = -1;
        break;
    case PickDecoration:
        if (pickedDecoration < 0 || !paused) break;
        spinState = PickEffect;
        stage = 4;
        hoveredItem = -1;
        picksInStage = 0;
        pickedEffect = -1;
        break;
    case PickEffect:
        if (pickedEffect < 0 || !paused) break;
        spinState = PourBottles;
        // The pour amounts are drawn only now, when the picks are finished, and they decide how
        // high the meter will climb.
        BuildPourAmounts();
        pourPending = 0;
        pouring = 0;
        pourIndex = 0;
        introFrame = 0;
        introFrameTime = now;
        if (sounds) PlayOnceIfAudible(sounds->pourLevel[0], EffectsVolumePercent());
        leverStepTime = now;
        break;
    default:
        break;
    }
}

// ----- Assembly -----

void ZuzudizidOvezivurIzuzarederSlotGameClass::UpdateAssembly(uint32_t now) {
    // The meter's frame cycles on its own clock in every assembly state, including the end screen.
    if (now - meterFrameTime > AnimationStepMs) {
        meterFrame = (meterFrame + 1) % MeterFramesPerLevel;
        meterFrameTime = now;
    }
    // On the end screen only the meter animation runs; everything after this waits for the paying
    // click.
    if (spinState == BonusEnd) return;

    if (pourPending) {
        // A pending pour starts only after PourWaitMs from the placing or intro step that set it.
        if (now - leverStepTime <= PourWaitMs) return;
        pouring = 1;
        pourPending = 0;
        // pourIndex counts finished pours; an index past the list gives a pour of 0.
        pourRemaining = pourIndex >= 0 && pourIndex < static_cast<int32_t>(pourAmounts.size())
                            ? pourAmounts[static_cast<size_t>(pourIndex)]
                            : 0;
        pourTickTime = now;
        return;
    }
    if (pouring) {
        // Each PourStepMs adds one unit of fill.
        if (now - pourTickTime <= PourStepMs) return;
        ++fillLevel;
        --pourRemaining;
        // The meter rises at each multiple of FillPerMeterStep and stops at MeterLevels - 1.
        // Example: the first multiple reached takes meterLevel from 0 to 1, a multiplier of 2.
        if (fillLevel % FillPerMeterStep == 0 && meterLevel < MeterLevels - 1) {
            if (sounds) PlayOnceIfAudible(sounds->meter[meterLevel], EffectsVolumePercent());
            ++meterLevel;
            meterFrame = 0;
            meterFrameTime = now;
        }
        // A pour ends when its part is used up or the goblet is full, whichever comes first.
        if (pourRemaining <= 0 || fillLevel >= FullFill) EndPour(now);
        pourTickTime = now;
        return;
    }
    PlaceNextItem(now);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::EndPour(uint32_t now) {
    // The fill is capped at FullFill so that the meter bar never draws wider than full.
    fillLevel = std::min(fillLevel, FullFill);
    ++pourIndex;
    pouring = 0;
    pourRemaining = 0;
    switch (spinState) {
    case PourBottles:
        spinState = PlaceFruit;
        firstFruitPlaced = secondFruitPlaced = 0;
        break;
    case PlaceFruit:
        // With a second fruit the state waits for it and its own pour.
        if (secondFruit < 0 || secondFruitPlaced) {
            spinState = PlaceDecoration;
            decorationPlaced = 0;
        }
        break;
    case PlaceDecoration:
        spinState = PlaceEffect;
        effectPlaced = 0;
        break;
    case PlaceEffect:
        // After the effect's pour the round ends: the completion sound plays and the Foo Foo music
        // stops.
        spinState = BonusEnd;
        if (sounds) {
            PlayOnceIfAudible(sounds->completeFooFoo, EffectsVolumePercent());
            if (sounds->fooFooMusic) sounds->fooFooMusic->Stop();
        }
        break;
    default:
        break;
    }
    pourPending = 0;
    // Placing the next item waits PlaceWaitMs from this moment.
    leverStepTime = now;
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::PlaceNextItem(uint32_t now) {
    if (spinState == PourBottles) {
        // The intro shows one fill frame per AnimationStepMs.
        if (now - introFrameTime <= AnimationStepMs) return;
        // At intro frame 60 the bottles' pour, part 0, is set pending; the frame keeps advancing
        // until FillFrameCount - 1.
        if (introFrame == 60) {
            pourPending = 1;
            leverStepTime = now;
        }
        introFrame = std::min(introFrame + 1, FillFrameCount - 1);
        introFrameTime = now;
        return;
    }
    // Each item is placed PlaceWaitMs after the last pour ended, and its pour follows after
    // PourWaitMs.
    if (now - leverStepTime <= PlaceWaitMs) return;
    switch (spinState) {
    case PlaceFruit:
        if (sounds) PlayOnceIfAudible(sounds->placeFruit, EffectsVolumePercent());
        // Each fruit has a pour of its own, so every part of the fill is poured.
        if (!firstFruitPlaced)
            firstFruitPlaced = 1;
        else
            secondFruitPlaced = 1;
        pourPending = 1;
        break;
    case PlaceDecoration:
        decorationPlaced = 1;
        if (sounds) PlayOnceIfAudible(sounds->placeDecoration, EffectsVolumePercent());
        pourPending = 1;
        break;
    case PlaceEffect:
        effectPlaced = 1;
        if (sounds && pickedEffect >= 0 && pickedEffect < EffectCount)
            PlayOnceIfAudible(sounds->addEffect[pickedEffect], EffectsVolumePercent());
        pourPending = 1;
        break;
    default:
        return;
    }
    leverStepTime = now;
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::PayFooFoo() {
    const int32_t award = FooFooAward();
    // Only played lines are searched, limited to 0 to MaxPaylines, and only the first Bonus2 line
    // is given the award.
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line)
        if (lineSymbol[line] == Bonus2) {
            lineWins[line] = award;
            break;
        }
    // The award is added to the spin's win and to lastWin before the statistics are recorded.
    AddToWin(award);
    lastWin += award;
    // For Foo Foo, BonusAward returns the same FooFooAward paid here.
    RecordBonusStatistics();
    FinishBonus();
}

// ----- Drawing -----

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawFooFoo() {
    if (!fooFoo) return;
    if (spinState >= PourBottles)
        DrawAssembly();
    else
        DrawPickScreen();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawPickScreen() {
    FooFooAssets& assets = *fooFoo;
    const uint32_t now = timeGetTime();
    // The grey values fade in over the first 255 ms after a screen's picks are made, one alpha
    // step per millisecond.
    const int greyAlpha = static_cast<int>(std::min<uint32_t>(now - leverStepTime, 255));
    const bool takesPicks = TakesPicks();
    // Indexed by spinState - PickBottles; both fruit screens share background 1.
    static constexpr int BackgroundOfState[5] = {0, 1, 1, 2, 3};
    DrawPicture(assets.backgrounds[BackgroundOfState[spinState - PickBottles]].get(), {0, 0});

    if (takesPicks && hoveredItem >= 0) {
        if (spinState == PickBottles && hoveredItem < BottleCount)
            DrawPicture(assets.bottleHoverPictures[hoveredItem].get(), BottleHoverPositions[hoveredItem]);
        else if ((spinState == PickFruit || spinState == PickSecondFruit) && hoveredItem < FruitCount)
            DrawPicture(assets.fruitPictures[hoveredItem].get(), FruitPositions[hoveredItem]);
        else if (spinState == PickDecoration && hoveredItem < DecorationCount)
            DrawPicture(assets.decorationPictures[hoveredItem].get(), DecorationPositions[hoveredItem]);
        else if (spinState == PickEffect && hoveredItem < EffectCount)
            DrawPicture(assets.effectPictures[hoveredItem].get(), EffectPositions[hoveredItem]);
    }

    // The picked items with their values, then, once the screen's picks are made, the others' values
    // fading in.
    auto drawRevealed = [&](auto pictures, const Point* positions, const Point* valuePositions,
                            const int32_t* values, int32_t count, int32_t picked, int32_t leftOut) {
        // The picked item is redrawn with its value on top of the screen's background.
        if (picked >= 0 && picked < count) {
            DrawPicture(pictures[picked].get(), positions[picked]);
            DrawNumber(assets.valueFont.get(), valuePositions[picked].x, valuePositions[picked].y,
                       values[picked]);
        }
        // The values of the other items appear only after the pick, and the left-out item is not
        // drawn.
        if (picked < 0) return;
        for (int32_t item = 0; item < count; ++item)
            if (item != picked && item != leftOut)
                DrawNumber(assets.greyValueFont.get(), valuePositions[item].x, valuePositions[item].y,
                           values[item], CentreBoth, greyAlpha);
    };
    // The "+1" is centred under the extra-pick fruit's value, 40 pixels below it.
    auto drawPlusOne = [&](ZandorSurface* picture, int alpha) {
        if (!picture) return;
        const Point at = FruitValuePositions[extraPickFruit];
        picture->DrawBlended(at.x - picture->Width() / 2, at.y + 40, alpha);
    };
    switch (spinState) {
    case PickBottles:
        for (int32_t slot = 0; slot < picksInStage && slot < BottlesPicked; ++slot) {
            const int32_t bottle = pickedBottles[slot];
            if (bottle < 0 || bottle >= BottleCount) continue;
            DrawPicture(assets.pickedBottlePictures[bottle].get(), PickedBottlePositions[bottle]);
            DrawNumber(assets.valueFont.get(), BottleValuePositions[bottle].x, BottleValuePositions[bottle].y,
                       bottleValues[bottle]);
        }
        if (picksInStage == BottlesPicked)
            for (int32_t bottle = 0; bottle < BottleCount; ++bottle)
                if (std::find(std::begin(pickedBottles), std::end(pickedBottles), bottle) ==
                    std::end(pickedBottles))
                    DrawNumber(assets.greyValueFont.get(), BottleValuePositions[bottle].x,
                               BottleValuePositions[bottle].y, bottleValues[bottle], CentreBoth, greyAlpha);
        break;
    case PickFruit:
        drawRevealed(assets.fruitPictures, FruitPositions, FruitValuePositions, fruitValues, FruitCount,
                     firstFruit, -1);
        if (firstFruit >= 0) {
            // The extra-pick fruit shows a full "+1"; any other first pick fades in the grey "+1"
            // to show where the extra pick was.
            if (firstFruit == extraPickFruit)
                drawPlusOne(assets.extraPickPicture.get(), 255);
            else
                drawPlusOne(assets.extraPickGreyPicture.get(), greyAlpha);
        }
        break;
    case PickSecondFruit:
        // The first fruit, the extra-pick one, keeps its value and its "+1" throughout.
        if (firstFruit >= 0 && firstFruit < FruitCount) {
            DrawNumber(assets.valueFont.get(), FruitValuePositions[firstFruit].x,
                       FruitValuePositions[firstFruit].y, fruitValues[firstFruit]);
            drawPlusOne(assets.extraPickPicture.get(), 255);
        }
        drawRevealed(assets.fruitPictures, FruitPositions, FruitValuePositions, fruitValues, FruitCount,
                     secondFruit, firstFruit);
        break;
    case PickDecoration:
        drawRevealed(assets.decorationPictures, DecorationPositions, DecorationValuePositions,
                     decorationValues, DecorationCount, pickedDecoration, -1);
        break;
    case PickEffect:
        drawRevealed(assets.effectPictures, EffectPositions, EffectValuePositions, effectValues, EffectCount,
                     pickedEffect, -1);
        break;
    default:
        break;
    }

    // The stage prompt shows only while the screen still takes picks.
    if (takesPicks && stage >= 0 && stage < 5)
        DrawPicture(assets.prompts[stage].get(), PromptPositions[stage]);
    DrawBoxes();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawBoxes() {
    FooFooAssets& assets = *fooFoo;
    int32_t bottles = 0;
    for (int32_t bottle : pickedBottles)
        if (bottle >= 0 && bottle < BottleCount) bottles += bottleValues[bottle];
    // The bottle total is drawn at a fixed point. The later boxes appear one by one as the states
    // reach them.
    DrawNumber(assets.boxFont.get(), 62, 578, bottles);
    if (spinState >= PickFruit) {
        int32_t fruits = 0;
        for (int32_t fruit : {firstFruit, secondFruit})
            if (fruit >= 0 && fruit < FruitCount) fruits += fruitValues[fruit];
        DrawNumberInBox(assets.boxFont.get(), BottomBoxes[1], fruits);
    }
    if (spinState >= PickDecoration)
        DrawNumberInBox(assets.boxFont.get(), BottomBoxes[2],
                        pickedDecoration >= 0 && pickedDecoration < DecorationCount
                            ? decorationValues[pickedDecoration]
                            : 0);
    if (spinState >= PickEffect)
        DrawNumberInBox(assets.boxFont.get(), BottomBoxes[3],
                        pickedEffect >= 0 && pickedEffect < EffectCount ? effectValues[pickedEffect] : 0);
    // The multiplier box appears from the assembly on and shows meterLevel + 1.
    if (spinState >= PourBottles) DrawNumberInBox(assets.boxFont.get(), BottomBoxes[4], meterLevel + 1);
    // The running total is the picked sum times the current multiplier; during the picks the
    // multiplier is 1.
    DrawNumber(assets.totalFont.get(), 740, 578, FooFooAward());
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawAssembly() {
    FooFooAssets& assets = *fooFoo;
    const uint32_t now = timeGetTime();
    // The effect appears only after it has been placed, not when the PlaceEffect state begins.
    const bool effectShown = (spinState == PlaceEffect || spinState == BonusEnd) && effectPlaced;
    DrawPicture(assets.backgrounds[5].get(), {0, 0});
    // The drawing order sets the layers: back effect picture, decoration, fruits, liquid, back
    // movies, goblet front, then front effects.
    if (effectShown && pickedEffect == 0) DrawPicture(assets.gobletEffectPictures[0].get(), {334, 21});
    if (spinState >= PlaceDecoration && decorationPlaced && pickedDecoration >= 0 &&
        pickedDecoration < DecorationCount)
        DrawPicture(assets.gobletDecorationPictures[pickedDecoration].get(),
                    GobletDecorationPositions[pickedDecoration]);
    // The second fruit's back picture goes behind the first fruit. For fruits 0 and 1 it also has
    // a front picture, drawn after the first fruit.
    if (spinState >= PlaceFruit) {
        const bool second = secondFruitPlaced && secondFruit >= 0 && secondFruit < FruitCount;
        if (second)
            DrawPicture(assets.gobletFruitPictures[secondFruit][1].get(),
                        GobletFruitPositions[secondFruit][1]);
        if (firstFruitPlaced && firstFruit >= 0 && firstFruit < FruitCount)
            DrawPicture(assets.gobletFruitPictures[firstFruit][0].get(), GobletFruitPositions[firstFruit][0]);
        if (second && secondFruit <= 1)
            DrawPicture(assets.gobletFruitPictures[secondFruit][0].get(),
                        GobletFruitPositions[secondFruit][0]);
    }

    // The liquid: the goblet fills in three layers, by the intro's frame, and stays full afterwards.
    auto fill = [&](int32_t frame, Point at) {
        // Frame numbers are 1-based and slot indexes are 0-based; a number out of range draws
        // nothing.
        if (frame >= 1 && frame <= FillFrameCount) DrawPicture(assets.fillFrames[frame - 1].get(), at);
    };
    constexpr Point Bottom{340, 313}, Middle{341, 260}, Top{340, 204};
    if (spinState == PourBottles) {
        const int32_t f = introFrame;
        // Example: frame 10 draws bottom frame 11. Frame 20 draws bottom frame 21 and middle frame
        // 22. Frame 41 draws bottom 21, middle 42 and top 43.
        if (f < 20) {
            fill(f + 1, Bottom);
        } else if (f <= 40) {
            fill(21, Bottom);
            fill(f == 20 ? f + 2 : f + 1, Middle);
        } else {
            fill(21, Bottom);
            fill(42, Middle);
            fill(f == 41 ? f + 2 : f + 1, Top);
        }
    } else {
        fill(21, Bottom);
        fill(42, Middle);
        fill(62, Top);
    }

    auto playMovie = [](ZandorBinkMovie* movie, int x1, int y1, int x2, int y2) {
        if (!movie) return;
        if (!movie->IsPlaying()) movie->Play(true);
        movie->Update();
        movie->Draw(x1, y1, x2, y2);
    };
    // Effect 2 plays movie 0 and effect 3 plays movie 1, both behind the goblet front. Effect 0
    // plays movie 2 in front of it, and effect 1 draws a front picture.
    if (effectShown && pickedEffect == 2) playMovie(assets.effectMovies[0].get(), 325, 83, 475, 213);
    if (effectShown && pickedEffect == 3) playMovie(assets.effectMovies[1].get(), 330, 112, 470, 384);
    DrawPicture(assets.gobletFront.get(), {332, 199});
    if (effectShown && pickedEffect == 0) playMovie(assets.effectMovies[2].get(), 204, 0, 600, 286);
    if (effectShown && pickedEffect == 1) DrawPicture(assets.gobletEffectPictures[1].get(), {312, 202});

    const int32_t level = std::clamp(meterLevel, 0, MeterLevels - 1);
    // The frame index is level x MeterFramesPerLevel + frame; the frame is limited to 0 to 15.
    DrawPicture(assets.meterFrames[MeterFramesPerLevel * level + std::clamp(meterFrame, 0, 15)].get(),
                {MeterX[level], MeterY});
    if (assets.meterBar) {
        // The bar's visible width is fillLevel pixels and its height is 4 pixels.
        const Rect part{0, 0, fillLevel, 4};
        assets.meterBar->DrawPart(40, 525, &part);
    }
    DrawBoxes();

    if (spinState == BonusEnd) {
        // The congratulations fade in at half an alpha step per millisecond, reaching full after
        // about 510 ms.
        const int alpha = static_cast<int>(std::min<uint32_t>((now - leverStepTime) / 2, 255));
        if (assets.congratsPicture) assets.congratsPicture->DrawBlended(201, 259, alpha);
        // The total is drawn with Speed Pour's end font, so it is drawn only when those assets
        // exist.
        if (speedPour) DrawNumber(speedPour->endFont.get(), 400, 339, FooFooAward(), CentreBoth, alpha);
    }
}

// ----- Loading -----

namespace {
std::string NumberedName(const char* pattern, int a, int b = 0) {
    char name[96];
    // The second number is passed even to patterns that use only one; snprintf ignores the extra
    // argument.
    std::snprintf(name, sizeof name, pattern, a, b);
    return std::string(name);
}

void MakeFooFooFont(Owned<FontClass>& slot, int width, int height, const char* sheet, const int32_t* widths) {
    // Every font is replaced outright, and its sheet is taken from the Foo Foo folder.
    slot.reset(new FontClass);
    slot->Init(width, height, std::string(FooFooFolder) + sheet, 10, widths, 10, '0');
}
} // namespace

// Each of Foo Foo's steps first makes its assets, when not yet made.
void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadFooFooBackgroundsStep(int32_t) {
    // Each step makes the asset struct if needed, so the steps do not depend on which of them runs
    // first.
    FooFooAssets& assets = *MakeIfEmpty(fooFoo);
    MakeFooFooFont(assets.boxFont, 23, 34, "FooFooBottomFont.psd", BoxFontWidths);
    MakeFooFooFont(assets.totalFont, 19, 28, "FooFooTotalFont.psd", TotalFontWidths);
    MakeFooFooFont(assets.valueFont, 47, 70, "FooFooFont.psd", ValueFontWidths);
    MakeFooFooFont(assets.greyValueFont, 47, 70, "FooFooGrayFont.psd", ValueFontWidths);
    for (int i = 0; i < 6; ++i)
        LoadFolderPicture(assets.backgrounds[i], StageBackgrounds[i], false);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadFooFooBottlesStep(int32_t) {
    FooFooAssets& assets = *MakeIfEmpty(fooFoo);
    for (int i = 0; i < BottleCount; ++i) {
        // Files are numbered from 1 and slots from 0; hover pictures have no alpha, and
        // picked-bottle pictures do.
        LoadFolderPicture(assets.bottleHoverPictures[i], NumberedName("BottleMO%d.jpg", i + 1).c_str(),
                          false);
        LoadFolderPicture(assets.pickedBottlePictures[i], NumberedName("BottleOC%d.psd", i + 1).c_str(),
                          true);
    }
    for (int i = 0; i < FruitCount; ++i)
        LoadFolderPicture(assets.fruitPictures[i], FruitPictures[i], false);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadFooFooIngredientsStep(int32_t) {
    FooFooAssets& assets = *MakeIfEmpty(fooFoo);
    for (int i = 0; i < DecorationCount; ++i)
        LoadFolderPicture(assets.decorationPictures[i], DecorationPictures[i], false);
    for (int i = 0; i < EffectCount; ++i)
        LoadFolderPicture(assets.effectPictures[i], EffectPictures[i], false);
    for (int i = 0; i < 5; ++i)
        LoadFolderPicture(assets.prompts[i], StagePrompts[i], true);
    for (int i = 0; i < FruitCount; ++i)
        for (int k = 0; k < 2; ++k)
            LoadFolderPicture(assets.gobletFruitPictures[i][k], GobletFruitPictures[i][k], true);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadFooFooGobletStep(int32_t) {
    FooFooAssets& assets = *MakeIfEmpty(fooFoo);
    for (int i = 0; i < DecorationCount; ++i)
        LoadFolderPicture(assets.gobletDecorationPictures[i], GobletDecorationPictures[i], true);
    for (int i = 0; i < 2; ++i)
        LoadFolderPicture(assets.gobletEffectPictures[i], GobletEffectPictures[i], true);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadFooFooMeterStep(int32_t) {
    FooFooAssets& assets = *MakeIfEmpty(fooFoo);
    LoadFolderPicture(assets.meterBar, "AssemblyScreen\\FactorMeterBar.psd", false);
    // Step files are numbered from 1 and frame files from 0. Slot step x MeterFramesPerLevel +
    // frame is the same index DrawAssembly reads.
    for (int step = 0; step < MeterLevels; ++step)
        for (int frame = 0; frame < MeterFramesPerLevel; ++frame)
            LoadFolderPicture(
                assets.meterFrames[MeterFramesPerLevel * step + frame],
                NumberedName("AssemblyScreen\\FactorMeter\\FactorMeter%02d.%02d.jpg", step + 1, frame)
                    .c_str(),
                false);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadFooFooFillStep(int32_t) {
    FooFooAssets& assets = *MakeIfEmpty(fooFoo);
    // Effect movies are opened with alpha, under the Foo Foo folder.
    for (int i = 0; i < 3; ++i) {
        MakeIfEmpty(assets.effectMovies[i]);
        assets.effectMovies[i]->Open(std::string(FooFooFolder) + EffectMovies[i], true);
    }
    LoadFolderPicture(assets.gobletFront, "AssemblyScreen\\GobletFront.psd", true);
    // Fill file n goes into slot n - 1, matching the fill lambda's frame - 1.
    for (int i = 0; i < FillFrameCount; ++i)
        LoadFolderPicture(assets.fillFrames[i],
                          NumberedName("foofooFill\\foofooFill.%02d.psd", i + 1).c_str(), true);
    LoadFolderPicture(assets.congratsPicture, "foofooCongrats.psd", true);
    LoadFolderPicture(assets.extraPickPicture, "Plus1Pick.psd", true);
    LoadFolderPicture(assets.extraPickGreyPicture, "Plus1PickGrey.psd", true);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::FreeFooFooGraphics() {
    // Dropping the struct frees all of Foo Foo's fonts, pictures and movies at once.
    fooFoo.reset();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadFooFooSounds(Sounds& own) {
    auto open = [](Owned<ZandorSample>& sample, const std::string& name) {
        // Every sample here comes from the Foo Foo subfolder of the sound folder.
        MakeIfEmpty(sample)->OpenStream(std::string(SoundFolder) + "Bonus\\FooFoo\\" + name);
    };
    char name[64];
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "BORCredits%d.mp3", i + 1);
        open(own.credits[i], name);
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "BORPourLevel%d.mp3", i + 1);
        open(own.pourLevel[i], name);
    }
    // There is one meter sample per level; UpdateAssembly plays meter[meterLevel] just before the
    // level rises.
    for (int i = 0; i < MeterLevels; ++i) {
        std::snprintf(name, sizeof name, "BORMeter%d.mp3", i + 1);
        open(own.meter[i], name);
    }
    open(own.placeFruit, "BORPlaceFruit.mp3");
    open(own.placeDecoration, "BORPlaceDecoration.mp3");
    // addEffect is indexed by pickedEffect in PlaceNextItem, so this order has to match the effect
    // pick order.
    open(own.addEffect[0], "BORAddSparklers.mp3");
    open(own.addEffect[1], "BORAddGloStick.mp3");
    open(own.addEffect[2], "BORAddFire.mp3");
    open(own.addEffect[3], "BORAddBubbles.mp3");
    open(own.completeFooFoo, "BORCompleteFooFooBonus.mp3");
}
