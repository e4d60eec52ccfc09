// The clothing bonus: the geek is dressed from four clothing reels pulled by levers; after the first
// dressing the Dizidorid calculator grants the spins left; the outfit worn at the end is paid.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/NumberedPictures.h"
#include "machines/DressTheGeekRemastered/DressTheGeekRemastered.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DressTheGeekRemastered;

namespace {

// The lever moves one picture per 68 ms; with 15 lever frames a Spin All, which starts from frame
// 0, takes 15 steps (about 1020 ms), and a single lever, which starts from frame 1, takes 14 steps
// (about 952 ms).
constexpr uint32_t LeverStepMs = 68;
// A window's flip animation moves one frame per 21 ms, so its 30 frames take about 630 ms per
// cycle.
constexpr uint32_t FlipFrameMs = 21;
constexpr uint32_t IdleFrameMs = 34;
constexpr uint32_t DiodeFrameMs = 68;
constexpr uint32_t BlinkMs = 750;
// During a reveal, a reel shows its piece only once more than 2000 ms have passed since the lever
// finished or since the previous reel was shown, so a Spin All shows its four pieces over at least
// about 8 seconds.
constexpr uint32_t RevealWaitMs = 2000;
constexpr uint32_t FirstDressingPauseMs = 2000;
// Clicks on a bubble are ignored for 1020 ms, which is when the bubble's fade, one alpha step per
// 4 ms, reaches 255.
constexpr uint32_t BubbleWaitMs = 1020;
constexpr uint32_t CalcDisplayMs = 84;
// All times below are measured from calcStart: the display scrambles every 84 ms until 1000 ms,
// the spins are granted at 1000 ms, and the award screen follows at 2500 ms.
constexpr uint32_t CalcAwardMs = 1000;
constexpr uint32_t CalcEndMs = 2500;
// A piece value's fade-in reaches full alpha after 765 ms (255 steps of 3 ms each).
constexpr uint32_t ValueFadeDivisor = 3;
constexpr uint32_t BubbleFadeDivisor = 4;

// A picture that was never loaded is skipped, so nothing is drawn in its place.
void DrawAt(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}

// Full alpha takes the plain draw, and any lower alpha takes the blended draw.
void DrawBlendedAt(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha) {
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, alpha);
}

// The fade-in alpha after `elapsed` ms at one step per `divisor` ms.
int32_t FadeAlpha(uint32_t elapsed, uint32_t divisor) {
    // For example, 300 ms at divisor 3 gives 100, and from 765 ms onwards the result stays at 255.
    return static_cast<int32_t>(std::min<uint32_t>(elapsed / divisor, 255));
}

// Pictures numbered 1 to 6 by a count, clamped.
int32_t ClampedPictureIndex(int32_t count) {
    // A count of 8 gives index 5, and a count of 0 or less gives index 0.
    return std::clamp(count, 1, 6) - 1;
}

} // namespace

// ----- Start, values and outcome -----

void DressTheGeekRemasteredSlotGameClass::SetPrizeValues() {
    // Values follow the total bet at the moment the bonus starts; at a total bet of 10, outfit 0's
    // shoes are worth 5×10 = 50 and its full-outfit bonus is 40×10 = 400.
    for (int32_t outfit = 0; outfit < Outfits; ++outfit) {
        for (int32_t reel = 0; reel < ClothingReels; ++reel)
            pieceValues[outfit][reel] = PieceMultiples[outfit][reel] * totalBet;
        outfitBonus[outfit] = OutfitBonusMultiples[outfit] * totalBet;
    }
}

// Every per-reel array and every timer is reset here, so that the click and frame handlers find a
// clean greeting state.
void DressTheGeekRemasteredSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = GreetingState;
    SetPrizeValues();
    bonusTotal = 0;
    for (int32_t reel = 0; reel < ClothingReels; ++reel) {
        // NoItem (4) lies outside the outfits 0 to 3, so these reels show no worn piece, add no
        // value and match no outfit.
        shownItem[reel] = NoItem;
        drawnItem[reel] = NoItem;
        revealed[reel] = 0;
        revealTime[reel] = now;
        flipFrame[reel] = 0;
        flipTick[reel] = now;
    }
    currentReel = 0;
    revealDelayMs = 500;
    // The first Spin All costs 4 of these 8 spins. The 4 left over are then replaced by the
    // calculator's award.
    spinsLeft = StartingSpins;
    leverStep = 0;
    leverTick = now;
    idleFrame = 0;
    idleTick = now;
    // While this flag is set, a completed Spin All leads to the calculator instead of back to
    // dressing, and the Spin All button blinks.
    firstDressing = 1;
    digitPressed = 0;
    // -1 means no digit is selected; DrawDizidorid draws a digit only for a value from 0 to 9.
    selectedDigit = -1;
    calcDisplay = 0;
    calcStart = calcTick = now;
    spinsAwarded = 0;
    hoverTarget = -1;
    blinkOn = 0;
    blinkTick = now;
    bubble = 0;
    leverStepTime = now;
    // The music starts after all the state above is set.
    if (bonusMusic) bonusMusic->Play(MusicVolumePercent());
}

// The method adds up the value of each shown piece and skips NoItem. For example, with shown items
// {0,0,1,3} at a bet of 10 it gives 50+50+50+20 = 170. It also plays the match sound when the four
// pieces form a full outfit.
int32_t DressTheGeekRemasteredSlotGameClass::ComputeOutfitValue() {
    int32_t value = 0;
    for (int32_t reel = 0; reel < ClothingReels; ++reel) {
        const int32_t item = shownItem[reel];
        if (item >= 0 && item < Outfits) value += pieceValues[item][reel];
    }
    for (int32_t outfit = 0; outfit < Outfits; ++outfit)
        if (IsFullOutfit(outfit)) PlayOnceIfAudible(matchClothesSample, EffectsVolumePercent());
    return value;
}

// The outfit is full only when all four reels show it; NoItem can never form one.
bool DressTheGeekRemasteredSlotGameClass::IsFullOutfit(int32_t outfit) const {
    return std::all_of(std::begin(shownItem), std::end(shownItem),
                       [outfit](int32_t item) { return item == outfit; });
}

// Returns how many reels share the most common outfit; reels showing NoItem are not counted.
int32_t DressTheGeekRemasteredSlotGameClass::LargestMatch() const {
    int32_t largest = 0;
    for (int32_t outfit = 0; outfit < Outfits; ++outfit)
        largest = std::max(
            largest, static_cast<int32_t>(std::count(std::begin(shownItem), std::end(shownItem), outfit)));
    return largest;
}

// The bubble code is 9 to 12 for a full outfit 0 to 3, 8 when three pieces match, and 7 otherwise;
// for example, {2,2,2,0} gives 8.
int32_t DressTheGeekRemasteredSlotGameClass::ChooseOutcomeBubble() const {
    for (int32_t outfit = 0; outfit < Outfits; ++outfit)
        if (IsFullOutfit(outfit)) return 9 + outfit;
    return LargestMatch() < 3 ? 7 : 8;
}

void DressTheGeekRemasteredSlotGameClass::RevealReel(int32_t reel, uint32_t now) {
    // The total is rebuilt from every shown piece. Four pieces of outfit 3 at a bet of 10 give
    // 10+10+20+20 = 60, plus the 150 bonus, for 210.
    PlayOnceIfAudible(clothesAppearSamples[reel], EffectsVolumePercent());
    shownItem[reel] = drawnItem[reel];
    revealed[reel] = 1;
    // The reveal time restarts the fade-in of this reel's value text in DrawDressing.
    revealTime[reel] = now;
    // Set, not added to: a respun reel can lower the value.
    bonusTotal = ComputeOutfitValue();
    for (int32_t outfit = 0; outfit < Outfits; ++outfit)
        if (IsFullOutfit(outfit)) bonusTotal += outfitBonus[outfit];
}

void DressTheGeekRemasteredSlotGameClass::EnterFinished(uint32_t now) {
    spinState = FinishedState;
    bubble = ChooseOutcomeBubble();
    // Resetting this time restarts the fade of the outcome bubble.
    leverStepTime = now;
}

// The total is credited to the bonus line, the spin win and the last win before the statistics are
// recorded and the bonus is ended; the trigger flag is cleared before EndSpin.
void DressTheGeekRemasteredSlotGameClass::FinishBonus() {
    lineWins[bonusLineIndex] = bonusTotal;
    spinWin += bonusTotal;
    lastWin += bonusTotal;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// What leaving now still owes: the outfit the geek wears, as the machine display shows it. While a
// lever respins reels, only the pieces that stay on count: a respun piece may come back worth less, and
// a full outfit's bonus is no longer sure.
int64_t DressTheGeekRemasteredSlotGameClass::UnpaidFeatureWinnings() const {
    // Outside the bonus, or in a state numbered outside the range DressingState to FinishedState,
    // nothing is owed.
    if (!bonusGameRunning || spinState < DressingState || spinState > FinishedState) return 0;
    switch (spinState) {
    // Every reel is being respun, so no piece is sure yet.
    case SpinAllLeverState:
        return 0;
    case OneLeverState:
    case SpinAllRevealState:
    case OneReelState: {
        int64_t kept = 0;
        for (int32_t reel = 0; reel < ClothingReels; ++reel) {
            const int32_t item = shownItem[reel];
            // A single lever respins only its own reel, and a reveal respins every reel not yet
            // shown. For example, in a Spin All reveal with the hat and the shirt shown, only
            // those two pieces count. A full-outfit bonus is never included here.
            const bool respun = spinState == OneLeverState ? reel == currentReel : !revealed[reel];
            if (!respun && item >= 0 && item < Outfits) kept += pieceValues[item][reel];
        }
        return kept;
    }
    default:
        // In every other state in range, the total last set by RevealReel is owed.
        return bonusTotal;
    }
}

// A lever pulled puts the pieces it respins back in play: they may come back worth less, and a full
// outfit's bonus goes with them.
ShownWinRule DressTheGeekRemasteredSlotGameClass::ShownWinRuleNow() const {
    // Only the two lever-pull states put the shown win at stake; every other state, the reveals
    // included, reports it as kept.
    const bool leverPulled = spinState == SpinAllLeverState || spinState == OneLeverState;
    return bonusGameRunning && leverPulled ? ShownWinRule::AtStake : ShownWinRule::Kept;
}

// ----- Clicks -----

bool DressTheGeekRemasteredSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // This handler returns false on every path.
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case GreetingState:
        // The greeting bubble is drawn at full alpha, so the first click goes straight to
        // dressing.
        spinState = DressingState;
        leverStepTime = now;
        break;
    case DressingState:
        ClickDressing(x, y);
        break;
    case DizidoridBubbleState:
        // A click only counts once the bubble has finished fading in.
        if (now - leverStepTime < BubbleWaitMs) break;
        spinState = DizidoridWaitState;
        digitPressed = 0;
        selectedDigit = -1;
        // The Calculate button starts the wait in its lit phase.
        blinkOn = 1;
        blinkTick = now;
        break;
    case DizidoridWaitState:
        ClickDizidorid(x, y);
        break;
    case SpinsAwardedState:
        if (now - leverStepTime < BubbleWaitMs) break;
        spinState = DressingState;
        leverStepTime = now;
        break;
    case FinishedState:
        // The click that closes the outcome bubble is the one that pays the bonus and ends it.
        FinishBonus();
        break;
    default:
        break;
    }
    return false;
}

// The checks run in this order: Collect, then Spin All, then the four levers. HoverTargetAt uses
// the same order, so the highlighted control is the one a click acts on.
void DressTheGeekRemasteredSlotGameClass::ClickDressing(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    if (ReelsShowItems() && PointInRect(x, y, CollectArea)) {
        EnterFinished(now);
        return;
    }
    // Spin All needs at least 4 spins and takes them when the lever is pulled, before any piece is
    // drawn.
    if (spinsLeft >= SpinAllCost && PointInRect(x, y, SpinAllArea)) {
        spinsLeft -= SpinAllCost;
        spinState = SpinAllLeverState;
        leverStep = 0;
        leverTick = now;
        PlayOnceIfAudible(pullLeverSample, EffectsVolumePercent());
        leverStepTime = now;
        return;
    }
    // A single lever works only while the reels show items and at least one spin is left; it costs
    // one spin.
    if (!ReelsShowItems() || spinsLeft <= 0) return;
    for (int32_t reel = 0; reel < ClothingReels; ++reel) {
        if (!PointInRect(x, y, LeverAreas[reel])) continue;
        spinsLeft -= 1;
        spinState = OneLeverState;
        currentReel = reel;
        // A single lever starts from frame 1 rather than 0, so its pull is one step shorter.
        leverStep = 1;
        leverTick = now;
        PlayOnceIfAudible(pullLeverSample, EffectsVolumePercent());
        leverStepTime = now;
        return;
    }
}

void DressTheGeekRemasteredSlotGameClass::ClickDizidorid(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    // The digits are checked before Calculate, so a point inside both counts as a digit press.
    for (int32_t digit = 0; digit < 10; ++digit) {
        if (!PointInRect(x, y, DigitCorners[digit].x, DigitCorners[digit].y, DigitWidth, DigitHeight))
            continue;
        // The digits only look the part: they decide nothing.
        digitPressed = 1;
        selectedDigit = digit;
        // The button sound is one of six, chosen at random.
        PlayOnceIfAudible(calcButtonSamples[RandomUInt32() % 6], EffectsVolumePercent());
        return;
    }
    if (!PointInRect(x, y, CalculateArea)) return;
    spinState = DizidoridComputeState;
    // The value is kept to 0 to 3, which selects one of the compute pictures.
    calcDisplay = static_cast<int32_t>(RandomUInt32() & 3);
    spinsAwarded = 0;
    PlayOnceIfAudible(calculateSample, EffectsVolumePercent());
    PlayLoopedIfAudible(calculatorLoopSample, EffectsVolumePercent());
    // The two times stay equal until the first scramble tick, and DrawDizidorid relies on that to
    // show the compute picture first.
    calcStart = calcTick = now;
}

// ----- Every frame -----

void DressTheGeekRemasteredSlotGameClass::UpdateBonusGame() {
    // This runs each frame. Each animation advances only when its own interval has passed since
    // its tick, so the speed does not depend on the frame rate.
    const uint32_t now = timeGetTime();
    if (bonusMusic) bonusMusic->Update();
    UpdateHover();
    // The blink toggles in every state; only the drawing code decides where it shows.
    if (now - blinkTick >= BlinkMs) {
        blinkOn = !blinkOn;
        blinkTick = now;
    }
    switch (spinState) {
    case GreetingState:
    case DressingState:
        // The windows play their idle pictures.
        for (int32_t reel = 0; reel < ClothingReels; ++reel)
            if (now - flipTick[reel] >= IdleFrameMs) {
                // The idle pictures reuse flipFrame and cycle through frames 0 to 3 every 34 ms.
                flipFrame[reel] = (flipFrame[reel] + 1) % IdleFrames;
                flipTick[reel] = now;
            }
        break;
    case SpinAllLeverState:
    case OneLeverState:
        if (now - leverTick < LeverStepMs) break;
        leverTick = now;
        // The lever has finished once the step reaches LeverFrames (15); the step then goes back
        // to 0 so the lever is drawn at rest.
        if (++leverStep < LeverFrames) break;
        leverStep = 0;
        leverStepTime = now;
        // This sets the 2000 ms gap between reveals before the reveal states read it.
        revealDelayMs = static_cast<int32_t>(RevealWaitMs);
        PlayLoopedIfAudible(clothesSpinSample, EffectsVolumePercent());
        if (spinState == SpinAllLeverState) {
            spinState = SpinAllRevealState;
            for (int32_t reel = 0; reel < ClothingReels; ++reel) {
                flipFrame[reel] = 0;
                revealed[reel] = 0;
            }
            // The reveal counts down from reel 3 (the hat) to reel 0 (the shoes).
            currentReel = ClothingReels - 1;
            // Hat first, then shirt, pants and shoes.
            for (int32_t reel = ClothingReels - 1; reel >= 0; --reel)
                drawnItem[reel] = static_cast<int32_t>(RandomUInt32() & 3);
        } else {
            spinState = OneReelState;
            drawnItem[currentReel] = static_cast<int32_t>(RandomUInt32() & 3);
            // Clearing the flag makes the reel flip in DrawDressing and makes
            // UnpaidFeatureWinnings leave it out until it is shown.
            revealed[currentReel] = 0;
            flipFrame[currentReel] = 0;
        }
        break;
    case SpinAllRevealState:
        UpdateSpinAllReveal(now);
        break;
    case OneReelState:
        UpdateOneReel(now);
        break;
    case FirstDressingPauseState:
        // After the first dressing, the screen holds for 2 s before the calculator bubble.
        if (now - leverStepTime < FirstDressingPauseMs) break;
        spinState = DizidoridBubbleState;
        // The bubble code is chosen at random from 1 to 5.
        bubble = static_cast<int32_t>(RandomUInt32() % 5 + 1);
        leverStepTime = now;
        break;
    case DizidoridComputeState:
        UpdateDizidoridCompute(now);
        break;
    default:
        break;
    }
}

void DressTheGeekRemasteredSlotGameClass::UpdateSpinAllReveal(uint32_t now) {
    // Reels from 0 up to currentReel are the ones still hidden, because the reveal works from reel
    // 3 downwards.
    for (int32_t reel = 0; reel <= currentReel; ++reel)
        if (now - flipTick[reel] >= FlipFrameMs) {
            flipFrame[reel] = (flipFrame[reel] + 1) % FlipFrames;
            flipTick[reel] = now;
        }
    if (now - idleTick >= DiodeFrameMs) {
        idleFrame = (idleFrame + 1) % DiodeFrames;
        idleTick = now;
    }
    // The wait is measured from the last reveal, or from the end of the lever pull for the first
    // reel.
    if (now - leverStepTime <= static_cast<uint32_t>(revealDelayMs)) return;
    RevealReel(currentReel, now);
    --currentReel;
    leverStepTime = now;
    // After reel 0 has been shown, currentReel is -1 and the code below ends the spin.
    if (currentReel >= 0) return;
    // The shoes were the last.
    if (clothesSpinSample) clothesSpinSample->Stop();
    // Setting the index back to 0 keeps it valid for code that indexes by currentReel.
    currentReel = 0;
    // The first dressing always goes to the calculator, whatever spins are left. Later spins
    // return to dressing while spins remain, or finish when none are left.
    if (firstDressing) {
        firstDressing = 0;
        spinState = FirstDressingPauseState;
    } else if (spinsLeft > 0) {
        spinState = DressingState;
        // The reveal leaves flip frames as high as 29; resetting them makes the idle cycle start
        // at its first picture.
        for (int32_t& frame : flipFrame)
            frame = 0;
    } else {
        EnterFinished(now);
    }
}

void DressTheGeekRemasteredSlotGameClass::UpdateOneReel(uint32_t now) {
    // Only the respun reel flips; the other reels keep showing their pieces.
    if (now - flipTick[currentReel] >= FlipFrameMs) {
        flipFrame[currentReel] = (flipFrame[currentReel] + 1) % FlipFrames;
        flipTick[currentReel] = now;
    }
    // The single reel always waits the fixed 2000 ms, not revealDelayMs.
    if (now - leverStepTime <= RevealWaitMs) return;
    // The spin sound stops before this reel is shown, whereas a Spin All stops it only after the
    // last reel.
    if (clothesSpinSample) clothesSpinSample->Stop();
    RevealReel(currentReel, now);
    leverStepTime = now;
    if (spinsLeft > 0) {
        spinState = DressingState;
        flipFrame[currentReel] = 0;
    } else {
        EnterFinished(now);
    }
}

// The award happens only once, guarded by spinsAwarded, even though this method runs on every
// frame between 1000 and 2500 ms.
void DressTheGeekRemasteredSlotGameClass::UpdateDizidoridCompute(uint32_t now) {
    const uint32_t elapsed = now - calcStart;
    if (elapsed < CalcAwardMs) {
        if (now - calcTick >= CalcDisplayMs) {
            // The display shows a random value from 0 to 5 every 84 ms until the award.
            calcDisplay = static_cast<int32_t>(RandomUInt32() % 6);
            calcTick = now;
        }
        return;
    }
    if (!spinsAwarded) {
        if (calculatorLoopSample) calculatorLoopSample->Stop();
        // Replaces whatever the first dressing left over.
        const uint32_t draw = RandomUInt32();
        // One random draw sets both the spins and the sound. For example, a draw of 13 gives
        // 13%5+1 = 4 spins and sound index 3.
        spinsLeft = static_cast<int32_t>(draw % 5 + 1);
        PlayOnceIfAudible(calcButtonSamples[draw % 5], EffectsVolumePercent());
        spinsAwarded = 1;
        // The display index is the spin count minus 1, so 4 spins shows award picture 3.
        calcDisplay = spinsLeft - 1;
    }
    if (elapsed < CalcEndMs) return;
    spinState = SpinsAwardedState;
    // Bubble code 6 is set, and resetting leverStepTime starts its fade.
    bubble = 6;
    leverStepTime = now;
}

// Reel numbers 0 to 3 and digits 0 to 9 share the same values, so the current state tells them
// apart; HoverCollect and HoverSpinAll mark the two buttons.
int32_t DressTheGeekRemasteredSlotGameClass::HoverTargetAt(int32_t x, int32_t y) const {
    if (spinState == DressingState) {
        if (ReelsShowItems() && PointInRect(x, y, CollectArea)) return HoverCollect;
        if (spinsLeft >= SpinAllCost && PointInRect(x, y, SpinAllArea)) return HoverSpinAll;
        if (ReelsShowItems())
            for (int32_t reel = 0; reel < ClothingReels; ++reel)
                if (PointInRect(x, y, LeverAreas[reel])) return reel;
        return -1;
    }
    // Once a digit has been pressed, the digits stop highlighting on hover.
    if (spinState == DizidoridWaitState && !digitPressed)
        for (int32_t digit = 0; digit < 10; ++digit)
            if (PointInRect(x, y, DigitCorners[digit].x, DigitCorners[digit].y, DigitWidth, DigitHeight))
                return digit;
    return -1;
}

void DressTheGeekRemasteredSlotGameClass::UpdateHover() {
    // In every other state hoverTarget keeps its last value, and both the button drawing and
    // DrawDizidorid go on reading it.
    if (spinState != DressingState && spinState != DizidoridWaitState) return;
    const Point mouse = GetMousePosition();
    const int32_t target = HoverTargetAt(mouse.x, mouse.y);
    // Moving onto another control sounds; leaving every control is silent.
    if (target != -1 && target != hoverTarget) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
    hoverTarget = target;
}

// ----- Drawing -----

void DressTheGeekRemasteredSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    // Every state change resets leverStepTime, so this elapsed time drives the fade of whatever
    // just appeared.
    const uint32_t elapsed = now - leverStepTime;
    switch (spinState) {
    case DizidoridBubbleState: {
        // The dressing screen fades out as the Dizidorid fades in.
        DrawDressing(now);
        // The calculator reaches full alpha after 1020 ms, at the same moment clicks start to
        // count.
        const int32_t alpha = FadeAlpha(elapsed, BubbleFadeDivisor);
        if (dizidoridBase) dizidoridBase->DrawBlended(36, 236, alpha);
        DrawBubble(now);
        break;
    }
    case DizidoridWaitState:
    case DizidoridComputeState:
        DrawDressing(now);
        DrawDizidorid();
        break;
    case SpinsAwardedState:
        DrawDressing(now);
        DrawDizidorid();
        DrawBubble(now);
        break;
    case GreetingState:
    case FinishedState:
        DrawDressing(now);
        DrawBubble(now);
        break;
    default:
        // The lever, reveal and pause states show only the dressing screen.
        DrawDressing(now);
        break;
    }
}

// Pictures are drawn in back-to-front order: the plate, the prize plaques, the worn clothes, the
// levers, the machine and its total, the windows, the diodes, then the buttons and the spin count.
void DressTheGeekRemasteredSlotGameClass::DrawDressing(uint32_t now) {
    char text[kFormatBufferSize];
    DrawAt(bonusPlate, 0, 0);
    for (int32_t outfit = 0; outfit < Outfits; ++outfit) {
        const int32_t y = PrizePlaqueY[outfit];
        // A plaque is lit, with its bonus amount, only while its outfit is complete.
        if (!IsFullOutfit(outfit)) {
            DrawAt(prizeOff[outfit], 651, y);
            continue;
        }
        DrawAt(prizeOn[outfit], 651, y);
        FormatNumber(text, outfitBonus[outfit], false);
        if (prizeFont) prizeFont->DrawText(651 + 132, y + 127, text, kFontRight | kFontCenterVertical);
    }
    // Reel 1 is the pants, so the bare-bottom picture covers only that slot while it is empty.
    if (shownItem[1] == NoItem) DrawAt(bottomBare, 396, 393);
    for (int32_t reel = 0; reel < ClothingReels; ++reel) {
        const int32_t item = shownItem[reel];
        if (item >= 0 && item < Outfits)
            DrawAt(wornPictures[reel][item], WornPoints[reel].x, WornPoints[reel].y);
    }

    // Levers: all four pull together for a Spin All, one alone for a single spin.
    for (int32_t reel = 0; reel < ClothingReels; ++reel) {
        int32_t frame = 0;
        // Only pulling levers animate; the others are drawn at frame 0.
        if (spinState == SpinAllLeverState || (spinState == OneLeverState && reel == currentReel))
            frame = std::clamp(leverStep, 0, LeverFrames - 1);
        // Reels 0 and 2 use the right-hand lever frames, and reels 1 and 3 the left-hand ones.
        auto& frames = LeverOnRight[reel] ? rightLeverFrames : leftLeverFrames;
        DrawAt(frames[frame], LeverAreas[reel].x, LeverAreas[reel].y);
    }
    DrawAt(machinePicture, 45, 118);
    FormatNumber(text, bonusTotal, false);
    if (machineFont) machineFont->DrawText(300, 150, text, kFontRight);

    const bool spinning = spinState == SpinAllRevealState || spinState == OneReelState;
    for (int32_t reel = 0; reel < ClothingReels; ++reel) {
        const Point at = WindowPoints[reel];
        // During a reveal, only hidden reels flip. Shown reels, and the reels not respun by a
        // single lever, show their select picture. Outside spinning, every window shows the idle
        // pictures.
        const bool flipping = spinning && !revealed[reel] &&
                              (spinState == SpinAllRevealState ? reel <= currentReel : reel == currentReel);
        const int32_t item = shownItem[reel];
        if (flipping)
            DrawAt(flipPictures[reel][std::clamp(flipFrame[reel], 0, FlipFrames - 1)], at.x, at.y);
        else if (spinning && item >= 0 && item < Outfits)
            DrawAt(selectPictures[reel][item], at.x, at.y);
        else
            DrawAt(idlePictures[std::clamp(flipFrame[reel], 0, IdleFrames - 1)], at.x, at.y);
        // The value text stays on screen after a spin, because the revealed flag is cleared only
        // when that reel is respun or a new bonus starts. It fades in again from the time of each
        // reveal.
        if (revealed[reel] && item >= 0 && item < Outfits && prizeFont) {
            FormatNumber(text, pieceValues[item][reel], false);
            const int32_t alpha = FadeAlpha(now - revealTime[reel], ValueFadeDivisor);
            prizeFont->DrawText(ValuePoints[reel].x, ValuePoints[reel].y, text, kFontCenterVertical, alpha);
        }
    }
    if (spinning)
        DrawAt(diodePictures[std::clamp(idleFrame, 0, DiodeFrames - 1)], 99, 96);
    else
        DrawAt(diodeOff, 99, 96);

    // Spin All lights on hover, or blinks in dressing before the first dressing has run.
    const bool spinAllLit =
        hoverTarget == HoverSpinAll || (blinkOn && firstDressing && spinState == DressingState);
    DrawAt(spinAllLit ? spinAllOn : spinAllOff, SpinAllArea.x, SpinAllArea.y);
    DrawAt(hoverTarget == HoverCollect ? collectOn : collectOff, CollectArea.x, CollectArea.y);
    // With the starting 8 spins, the clamped index is 5.
    if (spinsLeft > 0) {
        DrawAt(spinsRemainingPicture, 351, 396);
        DrawAt(spinsPictures[ClampedPictureIndex(spinsLeft)], 387, 439);
    }
}

void DressTheGeekRemasteredSlotGameClass::DrawDizidorid() {
    DrawAt(dizidoridBase, 36, 236);
    DrawAt(dizidoridTitle, 66, 559);
    // A pressed digit stays lit. Until a digit is pressed, the hovered digit lights up instead.
    const int32_t lit = digitPressed ? selectedDigit : hoverTarget;
    if (spinState == DizidoridWaitState && lit >= 0 && lit < 10)
        DrawAt(digitPictures[lit], DigitCorners[lit].x, DigitCorners[lit].y);
    else if (selectedDigit >= 0 && selectedDigit < 10)
        DrawAt(digitPictures[selectedDigit], DigitCorners[selectedDigit].x, DigitCorners[selectedDigit].y);
    if (spinState == DizidoridWaitState && blinkOn)
        DrawAt(calculatePicture, CalculateArea.x, CalculateArea.y);
    // The compute picture shows only until the first scramble tick makes calcTick differ from
    // calcStart; after that the award pictures show the scrambled values and then the spins
    // granted.
    if (spinState == DizidoridComputeState && calcTick == calcStart && !spinsAwarded)
        DrawAt(computePictures[std::clamp(calcDisplay, 0, 3)], 187, 254);
    else if (spinState == DizidoridComputeState || spinState == SpinsAwardedState)
        DrawAt(spinsAwardPictures[std::clamp(calcDisplay, 0, 5)], 187, 254);
}

void DressTheGeekRemasteredSlotGameClass::DrawBubble(uint32_t now) {
    // Valid bubble codes run from 0 to 12.
    if (bubble < 0 || bubble >= 13) return;
    const int32_t alpha =
        spinState == GreetingState ? 255 : FadeAlpha(now - leverStepTime, BubbleFadeDivisor);
    DrawBlendedAt(bubblePictures[bubble], 12, 97, alpha);
    if (spinState == SpinsAwardedState)
        DrawBlendedAt(spinsPictures[ClampedPictureIndex(spinsLeft)], 170, 131, alpha);
    if (spinState == FinishedState && prizeFont) {
        char text[kFormatBufferSize];
        // The final total is printed with plain %d, not FormatNumber.
        std::snprintf(text, sizeof text, "%d", bonusTotal);
        prizeFont->DrawText(188, 261, text, kFontCenter | kFontCenterVertical, alpha);
    }
}

// ----- Graphics -----

namespace {
// One numbered series per clothing reel, its pattern from `patterns`.
template <std::size_t Reels, std::size_t N>
void LoadPerReel(Owned<ZandorSurface> (&pictures)[Reels][N], const char* const (&patterns)[Reels]) {
    // Each reel's picture series is loaded from its own pattern, starting at number 1.
    for (std::size_t reel = 0; reel < Reels; ++reel)
        LoadNumberedPictures(pictures[reel], patterns[reel], 1, false);
}
} // namespace

void DressTheGeekRemasteredSlotGameClass::LoadBonusFontsStep(int32_t) {
    // Each font object is created only if it is missing, and then initialised; the step number is
    // not used.
    MakeIfEmpty(machineFont)->Init(30, 43, MachineFontFile, 11, nullptr, 11, '0');
    MakeIfEmpty(prizeFont)->Init(23, 26, PrizeFontFile, 10, PrizeFontWidths, 10, '0');
}

// Each outfit's prize off, then on.
void DressTheGeekRemasteredSlotGameClass::LoadPrizesStep(int32_t) {
    char name[96];
    for (int32_t outfit = 0; outfit < Outfits; ++outfit) {
        // The file names count outfits from 1, so outfit 0 loads Prize1_Off.psd and Prize1_On.psd.
        std::snprintf(name, sizeof name, "Prize%d_Off.psd", outfit + 1);
        MakeIfEmpty(prizeOff[outfit])->LoadFromFolder(name, false);
        std::snprintf(name, sizeof name, "Prize%d_On.psd", outfit + 1);
        MakeIfEmpty(prizeOn[outfit])->LoadFromFolder(name, false);
    }
}

void DressTheGeekRemasteredSlotGameClass::LoadSpinsStep(int32_t) {
    LoadNumberedPictures(spinsPictures, "FreeSpins%d.psd", 1, true);
}

void DressTheGeekRemasteredSlotGameClass::LoadDigitsStep(int32_t) {
    // This is the only series loaded from number 0, so the pattern's numbers run from 0, as the
    // digits do.
    LoadNumberedPictures(digitPictures, "Dizidorid\\CalcButton%d.psd", 0, true);
}

void DressTheGeekRemasteredSlotGameClass::LoadComputeStep(int32_t) {
    LoadNumberedPictures(computePictures, "Dizidorid\\Compute%d.psd", 1, true);
    LoadNumberedPictures(spinsAwardPictures, "Dizidorid\\SpinsAward%d.psd", 1, true);
}

void DressTheGeekRemasteredSlotGameClass::LoadDiodesStep(int32_t) {
    LoadNumberedPictures(diodePictures, "Diodes\\diode%02d.psd", 1, false);
}

void DressTheGeekRemasteredSlotGameClass::LoadFlipsStep(int32_t) {
    LoadPerReel(flipPictures, FlipPatterns);
}

void DressTheGeekRemasteredSlotGameClass::LoadSelectsStep(int32_t) {
    LoadPerReel(selectPictures, SelectPatterns);
}

void DressTheGeekRemasteredSlotGameClass::LoadWornStep(int32_t) {
    LoadPerReel(wornPictures, WornPatterns);
}

void DressTheGeekRemasteredSlotGameClass::LoadIdleStep(int32_t) {
    LoadNumberedPictures(idlePictures, "Screen_Idle\\Screen_Idle%02d.psd", 1, false);
}

// Each frame of the left lever, then the right's.
void DressTheGeekRemasteredSlotGameClass::LoadLeversStep(int32_t) {
    char name[96];
    for (int32_t i = 0; i < LeverFrames; ++i) {
        // The frame files count from 01, so frame 0 loads triggerL_01.psd and triggerR_01.psd.
        std::snprintf(name, sizeof name, "Trigger_Left\\triggerL_%02d.psd", i + 1);
        MakeIfEmpty(leftLeverFrames[i])->LoadFromFolder(name, false);
        std::snprintf(name, sizeof name, "Trigger_Right\\triggerR_%02d.psd", i + 1);
        MakeIfEmpty(rightLeverFrames[i])->LoadFromFolder(name, false);
    }
}

// What the bonus's own steps made; the plan's rows free the rest.
void DressTheGeekRemasteredSlotGameClass::FreeBonusGraphics() {
    machineFont.reset();
    prizeFont.reset();
    // This generic lambda resets every owned picture in any one-dimensional array passed to it.
    auto free = [](auto& pictures) {
        for (Owned<ZandorSurface>& picture : pictures)
            picture.reset();
    };
    free(prizeOff);
    free(prizeOn);
    free(spinsPictures);
    free(digitPictures);
    free(computePictures);
    free(spinsAwardPictures);
    free(diodePictures);
    free(idlePictures);
    free(leftLeverFrames);
    free(rightLeverFrames);
    // The per-reel series are two-dimensional arrays, so they are freed one reel row at a time.
    for (int32_t reel = 0; reel < ClothingReels; ++reel) {
        free(flipPictures[reel]);
        free(selectPictures[reel]);
        free(wornPictures[reel]);
    }
}
