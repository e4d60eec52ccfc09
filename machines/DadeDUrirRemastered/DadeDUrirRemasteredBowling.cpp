// The bowling bonus: ten frames of one ball each, then one to three multiplier balls; a star on a
// pin counts the roll twice when its pin falls.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/NumberedPictures.h"
#include "machines/DadeDUrirRemastered/DadeDUrirRemastered.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace DadeDUrirRemastered;

namespace {

// The ball's x when the aim offset is 0; the ball is drawn and launched at this value plus the
// offset.
constexpr int32_t BallStartX = 141;
constexpr float AimMax = 195.0f;
// The aim sweeps from 0 to 195 pixels at 250 pixels a second, so one way takes 0.78 s.
constexpr float AimPixelsPerSecond = 250.0f;
// Ball and pin-fall frames step only once more than this many milliseconds have passed since the
// last step.
constexpr uint32_t StepMs = 67;
constexpr uint32_t StarStepMs = 100;
constexpr uint32_t BlinkMs = 500;
// A star hit holds the game for at least 1000 ms, and its star flies during the first 750 ms of
// that pause.
constexpr uint32_t StarPauseMs = 1000;
constexpr uint32_t StarFlightMs = 750;
constexpr Point LaneCorner = {240, 164};
// The rolling ball is cut off at x 573 and to a height of 283 rows.
constexpr int32_t BallClipRight = 573;
constexpr int32_t BallClipHeight = 283;
// During multiplier balls, a hit star flies to the multiplier place and then rests 5 pixels above
// it.
constexpr Point MultiplierPlace = {680, 110};
constexpr Point MultiplierRest = {680, 105};

bool OnRollButton(int32_t x, int32_t y) {
    // Points on the edges count as on the button.
    return x >= RollButton.x && x <= RollButton.x + RollButton.width && y >= RollButton.y &&
           y <= RollButton.y + RollButton.height;
}

// Drawn every frame of the bonus: the digits are written directly, which costs far less than a printf.
void DrawNumber(FontClass* font, int x, int y, int64_t value) {
    // A missing font draws nothing.
    if (!font) return;
    char text[kFormatBufferSize];
    font->DrawText(x, y, FormatNumber(text, value, false), dashboard::CentreBoth);
}

void DrawAt(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

void MakeFont(Owned<FontClass>& font, int width, int height, const char* file, const int32_t (&widths)[10]) {
    // Ten digit glyphs starting at '0', each with its own width from the table, read from
    // BonusFolder.
    MakeIfEmpty(font)->Init(width, height, std::string(BonusFolder) + file, 10, widths, 10, '0');
}

// Pictures numbered from `first` by a printf pattern, one per picture, with alpha.
void LoadNumbered(std::span<Owned<ZandorSurface>> pictures, const char* pattern, int first) {
    LoadNumberedPictures(pictures, pattern, first, true);
}

} // namespace

void DadeDUrirRemasteredSlotGameClass::SetUpStars() {
    // Every bonus ball starts with both stars cleared and their timers set to now.
    const uint32_t now = timeGetTime();
    for (int i = 0; i < 2; ++i) {
        starHit[i] = 0;
        starActive[i] = 0;
        starPin[i] = -1;
        starFrame[i] = 0;
        starFrameTime[i] = now;
    }
    // RandomUInt32() % 100 below 30 gives a star about 30 times in 100, placed on a random pin
    // with a random starting animation frame. Slot 1 is never made active here.
    if (RandomUInt32() % 100 < 30) {
        starActive[0] = 1;
        starPin[0] = static_cast<int32_t>(RandomUInt32() % Pins);
        starFrame[0] = static_cast<int32_t>(RandomUInt32() % StarFrames);
    }
}

bool DadeDUrirRemasteredSlotGameClass::TestStars() {
    // The roll is held to 0..10 to index PinsStanding. Bit p of the mask set means pin p still
    // stands, so a star on pin 3 is hit when bit 3 is clear.
    const int32_t pins = std::clamp(roll, 0, 10);
    const uint32_t standing = PinsStanding[pins][rollVariant & 1];
    bool any = false;
    for (int i = 0; i < 2; ++i) {
        if (!starActive[i] || starPin[i] < 0 || starPin[i] >= Pins) continue;
        if ((standing >> starPin[i]) & 1u) continue;
        starHit[i] = 1;
        any = true;
    }
    return any;
}

void DadeDUrirRemasteredSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    bonusAward = 0;
    framesLeft = Frames;
    // A trigger run of 3 gives one multiplier ball, 4 gives two, and 5 or more gives three.
    multiplierRolls = std::clamp(triggerRun - 2, 1, 3);
    std::fill(std::begin(frameScores), std::end(frameScores), 0);
    aimOffset = 0.0f;
    frameIndex = 0;
    multiplier = 1;
    score = 0;
    ballX = BallStartX;
    aimRising = 1;
    // The timers start at now so the first update does not measure aim movement from an old time.
    aimTime = ballFrameTime = pinsFrameTime = rollButtonBlinkTime = now;
    ballFrame = pinsFrame = 0;
    rollButtonBlink = 0;
    SetUpStars();
    doubleRoll = 0;
    firstMultiplierRoll = 1;
    if (bonusMusic) bonusMusic->Play(MusicVolumePercent());
}

bool DadeDUrirRemasteredSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // On the result box, a click anywhere pays and ends the bowling.
    if (spinState == Result) {
        EndBowling();
        return false;
    }
    if (spinState != Aiming || !OnRollButton(x, y)) return false;
    const uint32_t now = timeGetTime();
    spinState = BallRolling;
    // While frames remain, a ball knocks down 0 to 10 pins. Multiplier balls knock down 1 to 10,
    // so the multiplier is never 0.
    roll = framesLeft > 0 ? static_cast<int32_t>(RandomUInt32() % 11)
                          : static_cast<int32_t>(RandomUInt32() % 10 + 1);
    PlayOnceIfAudible(hitSounds[roll], EffectsVolumePercent());
    // The ball leaves from wherever the aim sweep is: an offset of 100.5 gives x 241.
    ballX = static_cast<int32_t>(aimOffset) + BallStartX;
    rollVariant = 0;
    // Only 6 to 9 pins pick between two layouts, matching the pictures loaded for those counts.
    if (roll >= 6 && roll <= 9) rollVariant = static_cast<int32_t>(RandomUInt32() & 1);
    const int32_t target = BallTargets[roll][rollVariant];
    // The x distance to the target divided by 15 and truncated: from 241 to a target of 400, the
    // step is 10 pixels.
    ballStep = static_cast<int32_t>((target - ballX) / 15.0);
    ballFrame = 0;
    ballFrameTime = aimTime = now;
    return false;
}

void DadeDUrirRemasteredSlotGameClass::EndBowling() {
    // The award uses the final score and multiplier, the same product shown as the current amount.
    bonusAward = score * multiplier * betPerLine;
    lastWin = 0;
    lineWins[bonusLineIndex] = bonusAward;
    AddToWin(bonusAward);
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    EndBonusGame();
    // bonusTriggered must be cleared and bonusPaid set before EvaluateWins runs, or it would
    // return early and pay no lines. lastWin is zeroed before the evaluation and set to the spin's
    // whole win after it.
    bonusTriggered = 0;
    bonusPaid = 1;
    EvaluateWins();
    lastWin = spinWin;
    EndSpin();
}

// From the first ball to the result box the current amount on show (pins so far times the multiplier
// drawn so far) is what the game pays when it ends.
int64_t DadeDUrirRemasteredSlotGameClass::UnpaidFeatureWinnings() const {
    // Outside the bonus states, nothing is counted as unpaid.
    if (!bonusGameRunning || spinState < Aiming || spinState > Result) return 0;
    return int64_t{score} * multiplier * betPerLine;
}

// The triggering spin's lines are scored only as the bowling is paid: the result box's click pays them
// in the same frame that first shows them.
ShownWinRule DadeDUrirRemasteredSlotGameClass::ShownWinRuleNow() const {
    return bonusGameRunning && spinState == Result ? ShownWinRule::LastValueShownAsPaid : ShownWinRule::Kept;
}

// Each call advances the star animations, then the current state, each measured by the time since
// its own timer.
void DadeDUrirRemasteredSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    if (bonusMusic) bonusMusic->Update();
    for (int i = 0; i < 2; ++i) {
        // A star's animation steps once more than 100 ms have passed.
        if (!starActive[i] || now - starFrameTime[i] <= StarStepMs) continue;
        starFrame[i] = (starFrame[i] + 1) % StarFrames;
        starFrameTime[i] = now;
    }
    switch (spinState) {
    case Aiming: {
        const Point mouse = GetMousePosition();
        // Hovering keeps the blink timer fresh, so the button blinks only while the pointer is off
        // it, toggling every 500 ms.
        if (OnRollButton(mouse.x, mouse.y)) {
            rollButtonBlinkTime = now;
        } else if (now - rollButtonBlinkTime > BlinkMs) {
            rollButtonBlink = !rollButtonBlink;
            rollButtonBlinkTime = now;
        }
        const uint32_t dt = now - aimTime;
        if (dt == 0) break;
        // 40 ms since the last update moves the aim 10 pixels; at either end the aim is clamped
        // and turns back.
        const float step = static_cast<float>(dt) / 1000.0f * AimPixelsPerSecond;
        if (aimRising) {
            aimOffset += step;
            if (aimOffset >= AimMax) {
                aimOffset = AimMax;
                aimRising = 0;
            }
        } else {
            aimOffset -= step;
            if (aimOffset <= 0.0f) {
                aimOffset = 0.0f;
                aimRising = 1;
            }
        }
        aimTime = now;
        break;
    }
    case BallRolling:
        if (now - ballFrameTime <= StepMs) break;
        // After the last ball frame the pins start falling; ballX still takes this frame's step.
        if (++ballFrame >= BallFrames) {
            ballFrame = 0;
            pinsFrame = 0;
            pinsFrameTime = now;
            spinState = PinsFalling;
        }
        ballX += ballStep;
        ballFrameTime = now;
        break;
    case PinsFalling:
        if (now - pinsFrameTime <= StepMs) break;
        if (++pinsFrame >= PinSteps) {
            pinsFrame = 0;
            // On a star hit, the roll is shown once now, in the frame box or on the multiplier,
            // and CountBall then adds it again. A 7 in a frame reads 7 during the pause, then 14.
            // A first multiplier ball of 4 makes the multiplier 4, then 8.
            if (TestStars()) {
                spinState = StarHit;
                if (framesLeft > 0)
                    frameScores[std::min(frameIndex, Frames - 1)] = roll;
                else if (firstMultiplierRoll) {
                    multiplier = roll;
                    firstMultiplierRoll = 0;
                } else {
                    multiplier += roll;
                }
                PlayOnceIfAudible(scoreMultSound, EffectsVolumePercent());
                // leverStepTime is reused here as the start time of the star pause and flight.
                leverStepTime = now;
            } else {
                spinState = CountBall;
            }
        }
        pinsFrameTime = now;
        break;
    case CountBall: {
        bool nextBall = false;
        if (framesLeft > 0 && frameIndex < Frames) {
            --framesLeft;
            // A doubled roll counts twice, and the score is summed again over all finished frames:
            // frames of 7 and 14 give 21.
            frameScores[frameIndex] = roll + (doubleRoll ? roll : 0);
            doubleRoll = 0;
            ++frameIndex;
            score = 0;
            for (int32_t i = 0; i < frameIndex; ++i)
                score += frameScores[i];
            nextBall = true;
        } else if (multiplierRolls > 0) {
            starActive[0] = starActive[1] = 0;
            if (firstMultiplierRoll) {
                multiplier = roll;
                firstMultiplierRoll = 0;
            } else {
                multiplier += roll;
            }
            nextBall = --multiplierRolls > 0;
        }
        if (nextBall) {
            spinState = Aiming;
            SetUpStars();
            rollButtonBlink = 0;
            rollButtonBlinkTime = now;
        } else {
            spinState = Result;
            leverStepTime = now;
        }
        break;
    }
    case StarHit:
        // After the pause, the star is cleared and CountBall runs with doubleRoll set.
        if (now - leverStepTime < StarPauseMs) break;
        starHit[0] = starHit[1] = 0;
        spinState = CountBall;
        doubleRoll = 1;
        break;
    default:
        break;
    }
}

// Draws back to front: the table, the scoreboard, the multiplier box, the lane for the current
// state, the roll button, the stars and, last, the result box.
void DadeDUrirRemasteredSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    const int32_t pins = std::clamp(roll, 0, 10);
    const int32_t variant = rollVariant & 1;
    DrawAt(backgroundPicture, 0, 0);
    DrawAt(borderPicture, 226, 152);
    DrawAt(bottomWordingPicture, 14, 463);
    DrawAt(currentAmountPicture, 580, 173);
    // The current amount is the same product that UnpaidFeatureWinnings reports.
    DrawNumber(bottomFont, 674, 211, int64_t{score} * multiplier * betPerLine);

    DrawAt(boxPicture, 30, 167);
    for (int32_t pin = 0; pin < Pins; ++pin)
        DrawAt(pinPictures[pin], PinPositions[pin].x, PinPositions[pin].y);
    DrawAt(scoreboxPicture, 37, 66);
    for (int32_t frame = 0; frame < Frames; ++frame)
        DrawNumber(topFont, FrameNumberPositions[frame].x, FrameNumberPositions[frame].y, frame + 1);
    // Only finished frames show a score.
    for (int32_t frame = 0; frame < std::min(frameIndex, Frames); ++frame)
        DrawNumber(bottomFont, FrameScorePositions[frame].x, FrameScorePositions[frame].y,
                   frameScores[frame]);

    DrawAt(multiplierBoxPicture, 642, 43);
    if (multiplierRolls > 0 && multiplierRolls <= 3)
        DrawAt(rollsPictures[multiplierRolls - 1], RollsPicturePositions[multiplierRolls - 1].x,
               RollsPicturePositions[multiplierRolls - 1].y);
    DrawNumber(bottomFont, 702, 127, multiplier);

    switch (spinState) {
    case Aiming:
        DrawAt(alleyStartPicture, LaneCorner.x, LaneCorner.y);
        DrawAt(ballStartPicture, static_cast<int32_t>(aimOffset) + BallStartX, LaneCorner.y);
        break;
    case BallRolling: {
        const int32_t frame = std::clamp(ballFrame, 0, BallFrames - 1);
        DrawAt(alleyFrames[frame], LaneCorner.x, LaneCorner.y);
        // The ball is cut at BallClipRight: at ballX 500 only its left 73 pixels are drawn, and
        // from 573 on none of it is.
        const Rect cut = {0, 0, BallClipRight - ballX, BallClipHeight};
        if (ballFrames[frame] && cut.right > 0) ballFrames[frame]->DrawPart(ballX, LaneCorner.y, &cut);
        break;
    }
    case PinsFalling:
        // The pin-fall frame index is held to the last picture.
        DrawAt(pinHitFrames[pins][variant][std::min(pinsFrame, PinPictures - 1)], LaneCorner.x, LaneCorner.y);
        break;
    case StarHit:
        DrawAt(pinHitFrames[pins][variant][PinPictures - 1], LaneCorner.x, LaneCorner.y);
        // During the multiplier balls the frames are all bowled: there is no frame score to show.
        if (frameIndex < Frames)
            DrawNumber(bottomFont, FrameScorePositions[frameIndex].x, FrameScorePositions[frameIndex].y,
                       frameScores[frameIndex]);
        break;
    default:
        break;
    }

    const Point mouse = GetMousePosition();
    if (spinState == Aiming && (OnRollButton(mouse.x, mouse.y) || rollButtonBlink))
        DrawAt(rollButtonBlinkPicture, 350, 445);
    else
        DrawAt(rollButtonPicture, 353, 447);

    if (spinState == Aiming && framesLeft <= 0 && multiplierRolls > 0)
        DrawAt(multiplierBallPicture, 247, 174);

    for (int i = 0; i < 2; ++i) {
        if (!starActive[i] || starPin[i] < 0 || starPin[i] >= Pins) continue;
        ZandorSurface* star = starFrames[std::clamp(starFrame[i], 0, StarFrames - 1)];
        const Point from = {PinPositions[starPin[i]].x - 12, PinPositions[starPin[i]].y - 8};
        // A star that is not hit, or any star outside the StarHit state, stays above its pin,
        // offset 12 pixels left and 8 up.
        if (!starHit[i] || spinState != StarHit) {
            DrawAt(star, from.x, from.y);
            continue;
        }
        // While frames remain, the star flies to the current frame's score box, which the frame
        // index still names until CountBall runs.
        const bool onFrames = framesLeft > 0 && frameIndex < Frames;
        const Point place =
            onFrames ? Point{FrameScorePositions[frameIndex].x - 22, FrameScorePositions[frameIndex].y - 22}
                     : MultiplierPlace;
        const uint32_t elapsed = now - leverStepTime;
        if (elapsed < StarFlightMs) {
            // The star moves in a straight line over 750 ms, so at 375 ms it is halfway.
            const float t = static_cast<float>(elapsed) / StarFlightMs;
            DrawAt(star, from.x + static_cast<int32_t>((place.x - from.x) * t),
                   from.y + static_cast<int32_t>((place.y - from.y) * t));
        } else {
            const Point rest = onFrames ? place : MultiplierRest;
            DrawAt(star, rest.x, rest.y);
        }
    }

    if (spinState == Result) {
        DrawAt(pinHitFrames[pins][variant][0], LaneCorner.x, LaneCorner.y);
        DrawAt(endBoxPicture, 196, 126);
        // The result box shows the score times the bet per line, the multiplier, and their
        // product, which is the award EndBowling pays.
        DrawNumber(endFont, 418, 180, int64_t{score} * betPerLine);
        DrawNumber(endFont, 453, 292, multiplier);
        DrawNumber(endFont, 397, 404, int64_t{score} * multiplier * betPerLine);
        DrawAt(clickToContinuePicture, 185, 483);
    }
}

// ----- Pictures -----

void DadeDUrirRemasteredSlotGameClass::LoadBonusFontsStep(int32_t) {
    MakeFont(endFont, 71, 52, "EndFont.psd", EndFontWidths);
    MakeFont(topFont, 22, 22, "TopFont.psd", TopFontWidths);
    MakeFont(bottomFont, 23, 33, "BottomFont.psd", BottomFontWidths);
}

void DadeDUrirRemasteredSlotGameClass::LoadStarsStep(int32_t) {
    // Star frames are numbered from 0 in their file names; pin, alley and ball frames are numbered
    // from 1.
    LoadNumbered(starFrames, "Star\\Star.%02d.psd", 0);
}

void DadeDUrirRemasteredSlotGameClass::LoadPinsStep(int32_t) {
    LoadNumbered(pinPictures, "Pins\\%d.psd", 1);
}

void DadeDUrirRemasteredSlotGameClass::LoadAlleyStep(int32_t) {
    LoadNumbered(alleyFrames, "DadeDUrirBonus800\\alleyAnims\\alley.%02d.psd", 1);
}

void DadeDUrirRemasteredSlotGameClass::LoadBallStep(int32_t) {
    LoadNumbered(ballFrames, "DadeDUrirBonus800\\ballAnims\\bowlBall.%02d.psd", 1);
}

// The pins falling for each count left standing; six to nine pins have two layouts.
void DadeDUrirRemasteredSlotGameClass::LoadPinHitsStep(int32_t) {
    char name[128];
    for (int pins = 0; pins <= 10; ++pins) {
        const bool twoLayouts = pins >= 6 && pins <= 9;
        for (int variant = 0; variant < (twoLayouts ? 2 : 1); ++variant)
            for (int frame = 0; frame < PinPictures; ++frame) {
                // File names follow three patterns: no pins down uses pins0, 6 to 9 pins add the
                // layout digit, and other counts use a two-digit count. For example, 7 pins,
                // layout 2, frame 3 is pins072.03.psd.
                if (pins == 0)
                    std::snprintf(name, sizeof name, "DadeDUrirBonus800\\pinHitAnims\\pins0.%02d.psd",
                                  frame + 1);
                else if (twoLayouts)
                    std::snprintf(name, sizeof name, "DadeDUrirBonus800\\pinHitAnims\\pins%02d%d.%02d.psd",
                                  pins, variant + 1, frame + 1);
                else
                    std::snprintf(name, sizeof name, "DadeDUrirBonus800\\pinHitAnims\\pins%02d.%02d.psd",
                                  pins, frame + 1);
                MakeIfEmpty(pinHitFrames[pins][variant][frame])->LoadFromFolder(name, true);
            }
    }
}

// What the bonus's own steps made; the plan's rows free the rest.
void DadeDUrirRemasteredSlotGameClass::UnloadBonusGraphics() {
    endFont.reset();
    topFont.reset();
    bottomFont.reset();
    for (auto& picture : starFrames)
        picture.reset();
    for (auto& picture : pinPictures)
        picture.reset();
    for (auto& picture : alleyFrames)
        picture.reset();
    for (auto& picture : ballFrames)
        picture.reset();
    for (auto& byRoll : pinHitFrames)
        for (auto& byVariant : byRoll)
            for (auto& picture : byVariant)
                picture.reset();
}
