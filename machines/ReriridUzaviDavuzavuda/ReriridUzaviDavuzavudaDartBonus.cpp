// The dart bonus: a wall of 32 balloons, each hiding a prize or a Collect card; one dart per click
// until a Collect balloon pops, then every hidden prize is shown and a last click pays the total.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavuda.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace ReriridUzaviDavuzavuda;

namespace {

// Timings in milliseconds, measured against timeGetTime. The bulbs flip every 750. A half-swing of
// the bob takes 750. Balloon frames step after more than 33. The prize label grows in 200 and
// settles in 100. Each reveal phase lasts 1500.
constexpr uint32_t BulbsFlipMs = 750;
constexpr uint32_t BobMs = 750;
constexpr uint32_t BalloonFrameMs = 33;
constexpr uint32_t LabelGrowMs = 200;
constexpr uint32_t LabelSettleMs = 100;
constexpr uint32_t RevealMs = 1500;
// The dart's point is this far above the mouse.
constexpr int32_t DartLift = 66;
// Where the prize just found and the bonus total stand on the wall's sign.
constexpr Point FoundPrizePosition{214, 569};
constexpr Point TotalPosition{589, 569};
constexpr int CentredText = kFontCenter | kFontCenterVertical;

constexpr const char* NumberFontFile = "..\\Gfx\\SlotGames\\ReriridUzaviDavuzavuda\\Bonus\\NumberFont.psd";
constexpr const char* GrayNumberFontFile =
    "..\\Gfx\\SlotGames\\ReriridUzaviDavuzavuda\\Bonus\\NumberFontGray.psd";

void MakeNumberFont(Owned<FontClass>& font, const char* sheet) {
    // Every digit is 20 wide. Both sheets are read with the same arguments, so the gray sheet must
    // follow the plain sheet's layout.
    static constexpr int32_t Widths[10] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
    MakeIfEmpty(font)->Init(20, 26, sheet, 10, Widths, 10, '0');
}

// Loads one colour's frames of a balloon animation from the balloon folder.
template <size_t Frames> void LoadBalloonFrames(Owned<ZandorSurface> (&frames)[Frames], const char* pattern) {
    char name[64];
    for (size_t i = 0; i < Frames; ++i) {
        // pattern is a printf format that receives the frame index from 0, so one call reads
        // Frames files for one colour. snprintf cuts any name longer than 63 characters.
        std::snprintf(name, sizeof name, pattern, static_cast<int>(i));
        MakeIfEmpty(frames[i])->LoadFromFolder(name, true);
    }
}

// Truncates toward zero, so -3.7 gives -3 and 3.7 gives 3. The bob and label code compares these
// whole parts to decide when a move has reached its target.
int32_t IntegerPart(float value) {
    return static_cast<int32_t>(value);
}

} // namespace

void ReriridUzaviDavuzavudaSlotGameClass::InitBalloonLayout() {
    // The wall is laid out in rows of 8: index i sits in column i % 8 of row i / 8, so balloon 10
    // takes column 2 of row 1.
    for (int32_t i = 0; i < BalloonCount; ++i)
        balloonPositions[i] = Point{BalloonColumnsX[i % 8], BalloonRowsY[i / 8]};
}

// ----- Start -----

void ReriridUzaviDavuzavudaSlotGameClass::StartBonusGame() {
    // Resets the bonus and rebuilds every balloon. From here on spinState holds the bonus states,
    // Aiming to Done.
    const uint32_t now = timeGetTime();
    spinState = Aiming;
    bonusTotal = 0;
    pickedBalloon = -1;
    bulbsLit = 0;
    bulbsClock = now;
    // The same balanceMode test as InitReelStrips, so the prizes match the strips in play.
    const auto& prizes = balanceMode != 0 ? DreamWorldPrizes : RealWorldPrizes;
    // The random numbers are drawn in this order for each balloon.
    for (Balloon& balloon : balloons) {
        // About 40 balloons in 100 bob. direction picks which end the bob starts from.
        balloon.bobbing = RandomUInt32() % 100 < 40 ? 1 : 0;
        balloon.direction = static_cast<uint8_t>(RandomUInt32() & 1);
        balloon.offset = balloon.offsetFrom = balloon.offsetTo = 0.0f;
        if (balloon.bobbing) {
            // A bobbing balloon swings between -amplitude and +amplitude, with an amplitude of 2
            // to 5 pixels. With amplitude 3 and direction 0 it starts at -3 and heads for 3.
            const float amplitude = static_cast<float>((RandomUInt32() & 3) + 2);
            balloon.offset = balloon.offsetFrom = balloon.direction == 0 ? -amplitude : amplitude;
            balloon.offsetTo = -balloon.offsetFrom;
        }
        balloon.bobClock = now;
        balloon.state = 1;
        // Colour is 0 to BalloonColours-1 and kind is 0 to 2. The start frame of 0 to 28 may
        // exceed the kind's frame count; UpdateBalloons wraps it to 0 at its next step, and
        // DrawBalloon clamps it until then.
        balloon.colour = static_cast<int32_t>(RandomUInt32() % BalloonColours);
        balloon.animationKind = static_cast<int32_t>(RandomUInt32() % 3);
        balloon.frame = static_cast<int32_t>(RandomUInt32() % 29);
        balloon.frameClock = now;
        balloon.collect = 0;
        // Table entries are multipliers of totalBet, drawn from the first 20. An entry of 3 at a
        // total bet of 25 hides 75 credits.
        balloon.prize = prizes[RandomUInt32() % 20] * totalBet;
    }
    // The first CollectBalloons records are overwritten as Collect balloons worth the total bet;
    // the swaps below scatter them over the wall.
    for (int32_t i = 0; i < CollectBalloons; ++i) {
        balloons[i].collect = 1;
        balloons[i].prize = totalBet;
    }
    // The records change places on the wall; the positions stay.
    for (int32_t swap = 0; swap < BalloonSwaps; ++swap) {
        // Each swap picks two indexes from 0 to 31 independently, and an index may be swapped with
        // itself. Because the positions stay fixed, moving a record moves the spot that hides it.
        const uint32_t a = RandomUInt32() & 31;
        const uint32_t b = RandomUInt32() & 31;
        std::swap(balloons[a], balloons[b]);
    }
    if (bonusMusic) bonusMusic->Play(MusicVolumePercent());
}

// ----- Clicks -----

int32_t ReriridUzaviDavuzavudaSlotGameClass::BalloonAt(int32_t x, int32_t y) const {
    // Only whole balloons (state 1) can be hit. The hit box is fixed relative to the balloon's
    // corner and ignores the bob offset. Where boxes overlap, the lowest index wins.
    for (int32_t i = 0; i < BalloonCount; ++i) {
        if (balloons[i].state != 1) continue;
        const Point corner = balloonPositions[i];
        if (PointInRect(x, y, corner.x + HitBoxLeft, corner.y + HitBoxTop, HitBoxWidth, HitBoxHeight))
            return i;
    }
    return -1;
}

int32_t ReriridUzaviDavuzavudaSlotGameClass::PrizeSampleOf(int32_t prize) const {
    // Prizes fall into bands of twice the total bet. At a bet of 10, a prize of 20 or less plays
    // sample 1, 21 to 40 sample 2, 41 to 60 sample 3, 61 to 80 sample 4, and anything above plays
    // sample 5. The bet is widened so the product is computed in 64 bits.
    const int64_t bet = totalBet;
    for (int32_t sample = 1; sample < 5; ++sample)
        if (prize <= 2 * sample * bet) return sample;
    return 5;
}

bool ReriridUzaviDavuzavudaSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    // Clicks act only while aiming at a whole balloon or once the bonus is Done; during Reveal and
    // ShowAll they do nothing. The method returns false in every case.
    if (spinState == Aiming) {
        const int32_t hit = BalloonAt(x, y);
        if (hit < 0) return false;
        // A hit starts the reveal. leverStepTime becomes the phase clock for UpdateReveal and for
        // the fades in DrawBonusGame, and the label starts growing from 0 toward 120 per cent.
        spinState = Reveal;
        pickedBalloon = hit;
        labelScale = labelScaleFrom = 0.0f;
        labelScaleTo = 120.0f;
        prizeLabelShown = 1;
        prizeLabelGrowing = 1;
        labelClock = now;
        leverStepTime = now;
        Balloon& balloon = balloons[hit];
        // The balloon starts popping from frame 0; UpdateBalloons carries it through to popped.
        balloon.state = 2;
        balloon.frame = 0;
        balloon.frameClock = now;
        PlayOnceIfAudible(popSample, EffectsVolumePercent());
        ZandorSample* found =
            balloon.collect ? collectSample : prizeSamples[PrizeSampleOf(balloon.prize) - 1];
        PlayOnceIfAudible(found, EffectsVolumePercent());
    } else if (spinState == Done) {
        // The last click pays out. The total goes into the bonus line's slot, the win and lastWin,
        // and the statistics. The music stops, then the engine's bonus and spin end.
        lineWins[bonusLineIndex] = bonusTotal;
        AddToWin(bonusTotal);
        lastWin += bonusTotal;
        RecordBonusStatistics();
        if (bonusMusic) bonusMusic->Stop();
        EndBonusGame();
        bonusTriggered = 0;
        EndSpin();
    }
    return false;
}

// The total on the sign, and the prize of the balloon just popped from the moment its label shows: a
// Collect balloon adds nothing but pays its own prize when it is found first.
int64_t ReriridUzaviDavuzavudaSlotGameClass::UnpaidFeatureWinnings() const {
    if (!bonusGameRunning) return 0;
    int64_t shown = bonusTotal;
    if (spinState == Reveal && pickedBalloon >= 0 && pickedBalloon < BalloonCount) {
        const Balloon& picked = balloons[pickedBalloon];
        // With a total of 300 and a picked prize of 50, the display shows 350. A Collect balloon
        // picked at a total of 300 shows 300; picked at a total of 0, it shows its own prize.
        if (!picked.collect || bonusTotal == 0) shown += picked.prize;
    }
    return shown;
}

// ----- Every frame -----

void ReriridUzaviDavuzavudaSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    UpdateSounds();
    if (bonusMusic) bonusMusic->Update();
    // Unsigned subtraction keeps the interval correct across a wrap of the millisecond clock. The
    // bulbs toggle about every 750 ms, checked once per update.
    if (now - bulbsClock > BulbsFlipMs) {
        bulbsLit = bulbsLit ? 0 : 1;
        bulbsClock = now;
    }
    UpdateBalloons(now);
    UpdateReveal(now);
}

void ReriridUzaviDavuzavudaSlotGameClass::UpdateBalloons(uint32_t now) {
    for (Balloon& balloon : balloons) {
        // Popped balloons and balloons that do not bob are skipped. When the offset's whole part
        // reaches the target's, the two ends swap and the clock restarts, so the balloon swings
        // back: -3 to 3, then 3 to -3.
        if (balloon.state == 0 || !balloon.bobbing) continue;
        if (IntegerPart(balloon.offset) == IntegerPart(balloon.offsetTo)) {
            balloon.offsetTo = balloon.offsetFrom;
            balloon.offsetFrom = balloon.offset;
            balloon.direction ^= 1;
            balloon.bobClock = now;
        } else {
            // Between turns, the offset is interpolated from the starting end by the time since
            // bobClock over BobMs.
            balloon.offset =
                InterpolateClamped(balloon.offsetFrom, balloon.offsetTo, now - balloon.bobClock, BobMs);
        }
    }
    for (Balloon& balloon : balloons) {
        // A frame advances only after more than 33 ms, and by one step at most, however long the
        // gap.
        if (now - balloon.frameClock <= BalloonFrameMs) continue;
        if (balloon.state == 1 && balloon.animationKind != 0) {
            const int32_t frames = balloon.animationKind == 1 ? FirstAnimationFrames : SecondAnimationFrames;
            // Whole animated balloons loop through their kind's frames, wrapping to 0.
            balloon.frame = balloon.frame + 1 >= frames ? 0 : balloon.frame + 1;
            balloon.frameClock = now;
        } else if (balloon.state == 2) {
            // After its last pop frame the balloon becomes popped (state 0). frame is left at
            // PopFrames, which DrawBalloon does not read for a popped balloon.
            if (++balloon.frame > PopFrames - 1) {
                balloon.state = 0;
                balloon.frame = PopFrames;
            }
            balloon.frameClock = now;
        }
    }
}

void ReriridUzaviDavuzavudaSlotGameClass::UpdateReveal(uint32_t now) {
    // leverStepTime is the phase clock. The click sets it, and each phase change below resets it.
    const uint32_t elapsed = now - leverStepTime;
    // ShowAll keeps every hidden prize on screen for RevealMs, then the bonus waits in Done for
    // the paying click.
    if (spinState == ShowAll) {
        if (elapsed >= RevealMs) {
            spinState = Done;
            leverStepTime = now;
        }
        return;
    }
    // There is nothing to reveal outside Reveal, or before a balloon has been picked.
    if (spinState != Reveal || !prizeLabelShown || pickedBalloon < 0) return;
    const Balloon& picked = balloons[pickedBalloon];
    if (!picked.collect) {
        // The label grows to 120 per cent, then stands at 100.
        if (prizeLabelGrowing) {
            // Once the scale's whole part reaches 120, the label turns and settles from there
            // toward 100.
            if (IntegerPart(labelScale) == IntegerPart(labelScaleTo)) {
                prizeLabelGrowing = 0;
                labelScaleFrom = labelScale;
                labelScaleTo = 100.0f;
            } else {
                labelScale = InterpolateClamped(labelScaleFrom, labelScaleTo, now - labelClock, LabelGrowMs);
            }
        } else if (IntegerPart(labelScale) != IntegerPart(labelScaleTo)) {
            labelScale = InterpolateClamped(labelScaleFrom, labelScaleTo, now - labelClock, LabelSettleMs);
        }
    }
    // RevealMs after the click, the found balloon resolves. A prize adds to the total and aiming
    // resumes; a Collect balloon ends the throwing.
    if (elapsed < RevealMs) return;
    if (picked.collect) {
        spinState = ShowAll;
        // A Collect balloon found first pays its own prize, the total bet.
        if (bonusTotal == 0) bonusTotal = picked.prize;
    } else {
        bonusTotal += picked.prize;
        spinState = Aiming;
        pickedBalloon = -1;
    }
    leverStepTime = now;
}

// ----- Drawing -----

void ReriridUzaviDavuzavudaSlotGameClass::DrawPrize(FontClass* font, int32_t index, int alpha) {
    // Writes a balloon's prize in credits, centred on the balloon's label point, at an alpha of 0
    // to 255.
    if (!font) return;
    char text[kFormatBufferSize];
    FormatNumber(text, balloons[index].prize, false);
    const Point corner = balloonPositions[index];
    font->DrawText(corner.x + LabelOffset, corner.y + LabelOffset, text, CentredText, alpha);
}

void ReriridUzaviDavuzavudaSlotGameClass::DrawBalloon(int32_t index) {
    const Balloon& balloon = balloons[index];
    const Point corner = balloonPositions[index];
    // The clamp keeps the colour inside the picture arrays' range.
    const int32_t colour = std::clamp(balloon.colour, 0, BalloonColours - 1);
    // A popped balloon leaves its prize number behind, with two exceptions. The balloon now being
    // revealed is skipped because DrawBonusGame draws its label scaled. Collect balloons show no
    // number.
    if (balloon.state == 0) {
        const bool beingRevealed = index == pickedBalloon && spinState == Reveal;
        if (!beingRevealed && !balloon.collect) DrawPrize(numberFont, index, 255);
        return;
    }
    ZandorSurface* picture = nullptr;
    int32_t y = corner.y;
    if (balloon.state == 1) {
        // Only whole balloons bob; a popping balloon is drawn at its resting height.
        y += IntegerPart(balloon.offset);
        if (balloon.animationKind == 1)
            picture = balloonFirstFrames[colour][std::clamp(balloon.frame, 0, FirstAnimationFrames - 1)];
        else if (balloon.animationKind == 2)
            picture = balloonSecondFrames[colour][std::clamp(balloon.frame, 0, SecondAnimationFrames - 1)];
        else
            picture = balloonStills[colour];
    } else {
        picture = balloonPopFrames[colour][std::clamp(balloon.frame, 0, PopFrames - 1)];
    }
    if (picture) picture->Draw(corner.x, y);
}

void ReriridUzaviDavuzavudaSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    if (bonusBackground) bonusBackground->Draw(0, 0);
    for (int32_t i = 0; i < BalloonCount; ++i)
        DrawBalloon(i);

    // The fade alpha rises one step per 5 ms since leverStepTime and stops at 255. It is 100 after
    // 500 ms and full after 1275 ms.
    const int alpha = static_cast<int>(std::min<uint32_t>((now - leverStepTime) / 5, 255));
    const bool picked = pickedBalloon >= 0 && pickedBalloon < BalloonCount;
    if (spinState == Reveal && picked) {
        const Balloon& balloon = balloons[pickedBalloon];
        const Point corner = balloonPositions[pickedBalloon];
        char text[kFormatBufferSize];
        FormatNumber(text, balloon.prize, false);
        if (balloon.collect) {
            if (collectPicture) collectPicture->DrawBlended(corner.x, corner.y, alpha);
        } else if (numberFont) {
            numberFont->DrawTextScaled(corner.x + LabelOffset, corner.y + LabelOffset, text, CentredText,
                                       labelScale / 100.0f);
        }
        // The found prize also appears on the sign, except for a Collect balloon found after
        // earlier prizes, which adds nothing.
        if (prizeLabelShown && (!balloon.collect || bonusTotal == 0) && numberFont)
            numberFont->DrawText(FoundPrizePosition.x, FoundPrizePosition.y, text, CentredText, alpha);
    } else if (spinState == ShowAll || spinState == Done) {
        // In ShowAll, the prizes and Collect cards of the balloons still whole fade in over them
        // in gray; in Done they stand at full strength. The picked Collect balloon shows its card
        // in colour.
        const int shown = spinState == Done ? 255 : alpha;
        if (picked && collectPicture) {
            const Point corner = balloonPositions[pickedBalloon];
            collectPicture->Draw(corner.x, corner.y);
        }
        for (int32_t i = 0; i < BalloonCount; ++i) {
            if (balloons[i].state == 0) continue;
            if (!balloons[i].collect) {
                DrawPrize(grayNumberFont, i, shown);
                continue;
            }
            if (!grayCollectPicture) continue;
            const Point corner = balloonPositions[i];
            if (shown == 255)
                grayCollectPicture->Draw(corner.x, corner.y);
            else
                grayCollectPicture->DrawBlended(corner.x, corner.y, shown);
        }
    }

    // The bulbs and the running total are drawn last, over the wall and the labels.
    if (ZandorSurface* bulbs = bulbPictures[bulbsLit ? 1 : 0]) bulbs->Draw(0, 0);
    if (numberFont) {
        char text[kFormatBufferSize];
        FormatNumber(text, bonusTotal, false);
        numberFont->DrawText(TotalPosition.x, TotalPosition.y, text, CentredText);
    }
}

// ----- The dart as the cursor -----

bool ReriridUzaviDavuzavudaSlotGameClass::UsesStandardCursor() {
    // The dart replaces the standard cursor only while the bonus runs; these two answers are
    // always opposite.
    return !bonusGameRunning;
}
bool ReriridUzaviDavuzavudaSlotGameClass::HasOwnCursor() {
    return bonusGameRunning != 0;
}
void ReriridUzaviDavuzavudaSlotGameClass::DrawCursor() {
    const Point mouse = GetMousePosition();
    if (dartPicture) dartPicture->Draw(mouse.x, mouse.y - DartLift);
}

// ----- Pictures -----

void ReriridUzaviDavuzavudaSlotGameClass::LoadBonusFontsStep(int32_t) {
    MakeNumberFont(numberFont, NumberFontFile);
    MakeNumberFont(grayNumberFont, GrayNumberFontFile);
}

void ReriridUzaviDavuzavudaSlotGameClass::LoadBalloonStillsStep(int32_t) {
    for (int colour = 0; colour < BalloonColours; ++colour)
        MakeIfEmpty(balloonStills[colour])->LoadFromFolder(BalloonPictures[colour].still, true);
}

// Three colours a step: the first frames at 65 and 70, the second at 75 and 80, the pops at 85 and 90.
void ReriridUzaviDavuzavudaSlotGameClass::LoadBalloonFramesStep(int32_t progress) {
    // Odd multiples of 5 (65, 75, 85) load colours 0 to 2 and even ones (70, 80, 90) load colours
    // 3 to 5. For example, 75 / 5 = 15 is odd, so 75 loads the second animation for colours 0 to
    // 2.
    const int first = (progress / 5) % 2 == 1 ? 0 : 3;
    for (int colour = first; colour < first + 3; ++colour) {
        if (progress < 75)
            LoadBalloonFrames(balloonFirstFrames[colour], BalloonPictures[colour].first);
        else if (progress < 85)
            LoadBalloonFrames(balloonSecondFrames[colour], BalloonPictures[colour].second);
        else
            LoadBalloonFrames(balloonPopFrames[colour], BalloonPictures[colour].pop);
    }
}

// What the bonus's own steps made; the plan's rows free the rest.
void ReriridUzaviDavuzavudaSlotGameClass::UnloadBonusGraphics() {
    numberFont.reset();
    grayNumberFont.reset();
    for (int colour = 0; colour < BalloonColours; ++colour) {
        balloonStills[colour].reset();
        for (Owned<ZandorSurface>& frame : balloonFirstFrames[colour])
            frame.reset();
        for (Owned<ZandorSurface>& frame : balloonSecondFrames[colour])
            frame.reset();
        for (Owned<ZandorSurface>& frame : balloonPopFrames[colour])
            frame.reset();
    }
}
