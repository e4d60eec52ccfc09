// The tooth bonus's rules: the bad teeth and their values, the tools' hidden multipliers, the hand's
// work on a picked tooth step by step, and the pay of every tooth.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/PendingWin.h"
#include "machines/Dentist/Dentist.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Dentist;

namespace {
// Step timings in milliseconds, all measured with timeGetTime. WorkShowsResultMs falls 450 ms
// before WorkMs, so the treated picture shows briefly before the hand starts back.
constexpr uint32_t EyesToToolsMs = 900;
constexpr uint32_t ToothValueShownMs = 3000;
constexpr uint32_t SelectBlinkMs = 500;
constexpr uint32_t WorkMs = 3000;
constexpr uint32_t WorkShowsResultMs = 2550;
constexpr uint32_t CapWorkMs = 600;
constexpr uint32_t UpperMoveMs = 1500;
constexpr uint32_t LowerMoveMs = 1000;
constexpr uint32_t ReturnMs = 500;
constexpr uint32_t CapDropMs = 250;
// The lower cap hand and the lower replacement stop this many pixels above their point, then cover
// the rest in CapDropMs.
constexpr int32_t CapDropPx = 35;
constexpr float Pi = 3.1415f;

// A dentist's remark on the finished work.
int32_t CleanedLine(int32_t picture) {
    if (picture == CleanTooth) return 5;
    return picture == HealthyTooth ? 13 : 12;
}
int32_t CappedLine(int32_t picture) {
    if (picture == GoldCap) return 4;
    return picture == SilverCap ? 15 : 11;
}
int32_t ReplacementLine(int32_t picture) {
    if (picture == WoodenReplacement) return 14;
    return picture == BandagedReplacement ? 16 : 13;
}
} // namespace

// The six listed indexes count as upper teeth and every other index as lower. This choice sets the
// hand's travel time (1500 ms against 1000 ms) and the direction of every pull.
bool DentistSlotGameClass::IsUpperTooth(int32_t tooth) {
    return tooth == 0 || tooth == 1 || tooth == 4 || tooth == 5 || tooth == 8 || tooth == 9;
}

// Puts the tooth bonus into its first state, PickTool, and resets the face, the teeth, the hidden
// multipliers, the hand, the arm and the chair talk. It then moves the music from the free spins,
// if they are playing, to the bonus loop.
void DentistSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = PickTool;
    bonusWin = 0;
    selectedTool = -1;
    selectedTooth = -1;
    ResetPatientFace();
    // Gives between 1 and 7 bad teeth. SetUpTeeth reads this count, so it has to be set first.
    teethLeft = static_cast<int32_t>(RandomUInt32() % 7 + 1);
    SetUpTeeth();
    replaceSoundPlayed = 0;
    selectBlink = 0;
    selectBlinkTime = now;
    ShuffleToolMultipliers();
    toolStep = 0;
    ResetToolAnimation();
    valueScale = 0.0f;
    valueGrowing = 1;
    valueScaleTime = now;
    // Gives one of 500, 750, 1000, 1250 or 1500 ms. The pull step draws it again before the wiggle
    // starts.
    pullWiggleMs = static_cast<int32_t>(RandomUInt32() % 5 * 250 + 500);
    StopSuctionArm();
    // A topic from 0 to 3, which picks the set of chat files the dentist works through while the
    // tools wait.
    talkTopic = static_cast<int32_t>(RandomUInt32() & 3);
    talkStep = 0;
    talkTime = now;
    if (freeSpinMusic && freeSpinMusic->IsPlaying()) {
        freeSpinMusic->Stop();
        if (chompLoop) chompLoop->Stop();
    }
    if (bonusMusic) bonusMusic->Stop();
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
}

// Gives every tooth a value of 1 to 5 times the total bet and sets the three pictures its
// treatments end in by tier. It then marks teethLeft distinct teeth as bad.
void DentistSlotGameClass::SetUpTeeth() {
    const uint32_t now = timeGetTime();
    for (int32_t index = 0; index < ToothCount; ++index) {
        Tooth& tooth = teeth[index];
        tooth = Tooth{};
        tooth.value = static_cast<int32_t>(RandomUInt32() % 5 + 1) * totalBet;
        tooth.hitRect = TeethLayout[index].hit;
        tooth.anchor = TeethLayout[index].anchor;
        tooth.pictureGroup = TeethLayout[index].pictureGroup;
        tooth.picture = HealthyTooth;
        // For example, with a total bet of 10, a value of 20 takes the first tier, 30 or 40 the
        // silver tier, and 50 the gold tier.
        if (tooth.value <= 2 * totalBet) {
            tooth.fillingKind = 0;
            tooth.cleanedPicture = WornClean;
            tooth.cappedPicture = CopperCap;
            tooth.replacementPicture = WoodenReplacement;
        } else if (tooth.value <= 4 * totalBet) {
            tooth.fillingKind = 1;
            tooth.cleanedPicture = HealthyTooth;
            tooth.cappedPicture = SilverCap;
            tooth.replacementPicture = BandagedReplacement;
        } else {
            tooth.fillingKind = 2;
            tooth.cleanedPicture = CleanTooth;
            tooth.cappedPicture = GoldCap;
            tooth.replacementPicture = HealthyTooth;
        }
        tooth.shine.time = now;
        tooth.fillingShine.time = now;
    }
    // Draws indexes until it finds a tooth that is not yet bad. The loop can only end while
    // teethLeft is no larger than ToothCount.
    uint32_t t = RandomUInt32() % ToothCount;
    for (int32_t bad = 0; bad < teethLeft; ++bad) {
        while (teeth[t].bad)
            t = RandomUInt32() % ToothCount;
        // A bad tooth shows picture 1 or picture 2, chosen at random.
        teeth[t].picture = static_cast<int32_t>((RandomUInt32() & 1) + 1);
        teeth[t].bad = 1;
    }
}

// Always deals the same four multipliers (1, 1, 2 and 3) and mixes them with 50 random swaps of
// slots a&3 and b&3. It therefore assumes exactly four tools, and the values shown depend only on
// which slot each tool reads.
void DentistSlotGameClass::ShuffleToolMultipliers() {
    toolMultipliers[0] = 1;
    toolMultipliers[1] = 1;
    toolMultipliers[2] = 2;
    toolMultipliers[3] = 3;
    for (int swap = 0; swap < 50; ++swap) {
        const uint32_t a = RandomUInt32();
        const uint32_t b = RandomUInt32();
        std::swap(toolMultipliers[a & 3], toolMultipliers[b & 3]);
    }
}

void DentistSlotGameClass::ResetToolAnimation() {
    handPicture = 0;
    handX = 0.0f;
    handY = 0.0f;
    handStartX = handStartY = handTargetX = handTargetY = 0.0f;
    handMsX = handMsY = 0;
    replacementLinePlayed = 0;
}

// Runs once per frame. The face, the shines and the suction arm are animated before the state
// switch, so they keep moving in every bonus state.
void DentistSlotGameClass::UpdateBonusGame() {
    // The cavity reveal moves on as it is drawn.
    if (inGameBonusTriggered) return;
    UpdatePatientFace();
    UpdateToothShines();
    UpdateSuctionArm();
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case PickTool:
        // The select prompt stays off while the mouse is over the tool column. Otherwise it
        // toggles every 500 ms.
        if (PointInRect(GetMouseX(), GetMouseY(), ToolColumn)) {
            selectBlink = 0;
            selectBlinkTime = now;
        } else if (now - selectBlinkTime > SelectBlinkMs) {
            selectBlink = selectBlink ? 0 : 1;
            selectBlinkTime = now;
        }
        AdvanceChairTalk();
        break;
    case EyesToTools:
        // Tooth clicks are accepted only once the eyes have had 900 ms to turn to the tools.
        if (now - leverStepTime > EyesToToolsMs) spinState = PickTooth;
        break;
    case ToolAtWork:
        UpdateToolWork();
        break;
    case ShowToothValue:
        PayToothValue();
        break;
    case SuctionVisit:
        // StopSuctionArm clears armActive once the arm has left the screen. Only after that does
        // play go back to picking a tool.
        if (!armActive) ReturnToToolPick();
        break;
    default:
        break;
    }
}

// Always reports the click as handled. While the cavity reveal is running, a click flags every
// cavity stop at once, stops the chomp loop and finishes the reveal.
bool DentistSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusTriggered) {
        // Only a reveal that runs can be hurried.
        if (spinState != CavityReveal) return true;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (ShowsCavityStop(reel, row)) FlagCavityCell(reel, row);
        if (chompLoop) chompLoop->Stop();
        PlayLaugh();
        spinMusicOn = 1;
        CompleteCavityReveal();
        return true;
    }
    switch (spinState) {
    case PickTool:
        // Clicks in states not listed here, such as during tool work, are ignored.
        PickToolAt(x, y);
        break;
    case PickTooth:
        PickBadTooth(x, y);
        break;
    case BonusOver:
        EndToothBonus();
        break;
    default:
        break;
    }
    return true;
}

// The first tool whose rectangle holds the click is chosen. The eyes turn to the tools and hold
// there 500 ms after they arrive.
void DentistSlotGameClass::PickToolAt(int32_t x, int32_t y) {
    for (int32_t tool = 0; tool < ToolCount; ++tool) {
        if (!PointInRect(x, y, ToolsLayout[tool].hit)) continue;
        spinState = EyesToTools;
        SetEyeState(eyeState, LookAtTools);
        eyeHoldMs = 500;
        selectedTool = tool;
        leverStepTime = timeGetTime();
        return;
    }
}

void DentistSlotGameClass::PickBadTooth(int32_t x, int32_t y) {
    int32_t picked = -1;
    // Where rectangles overlap, the lower index among the teeth still to work on takes the click.
    for (int32_t index = 0; index < ToothCount && picked < 0; ++index) {
        const Tooth& tooth = teeth[index];
        if (PointInRect(x, y, tooth.hitRect) && !tooth.worked &&
            (tooth.picture == BadToothOne || tooth.picture == BadToothTwo))
            picked = index;
    }
    if (picked < 0) return;
    Tooth& tooth = teeth[picked];
    const HandLayout& hand = HandPoints[picked];
    const bool upper = IsUpperTooth(picked);
    // The same duration is used for both axes, so the hand moves in a straight line.
    const uint32_t ms = upper ? UpperMoveMs : LowerMoveMs;
    spinState = ToolAtWork;
    SetEyeState(eyeState, LookDown);
    eyeHoldMs = 1000;
    toolStep = 0;
    // Each tool sets its hand picture and its first target. The lower cap stops CapDropPx short,
    // and step 0 drops it the rest of the way. Any tool not named here is treated as the pull.
    switch (selectedTool) {
    case CleanIt:
        handPicture = 0;
        MoveHandFrom(hand.entry, hand.clean, ms, ms);
        break;
    case DrillAndFill:
        handPicture = 1;
        MoveHandFrom(hand.entry, hand.drill, ms, ms);
        PlayDentistLine(6);
        break;
    case CapIt:
        if (upper) {
            handPicture = 3;
            MoveHandFrom(hand.entry, hand.capFromAbove, ms, ms);
        } else {
            handPicture = 4;
            MoveHandFrom(hand.entry, Point{hand.capFromBelow.x, hand.capFromBelow.y - CapDropPx}, ms, ms);
        }
        break;
    default:
        handPicture = 5;
        MoveHandFrom(hand.entry,
                     Point{tooth.anchor.x + hand.pullOffset.x, tooth.anchor.y + hand.pullOffset.y}, ms, ms);
        PlayDentistLine(7);
        replaceSoundPlayed = 0;
        break;
    }
    // The tooth is marked worked and the count is lowered at the moment it is picked, not when the
    // work finishes. This stops the tooth being picked again, and the remaining-teeth row shrinks
    // at once.
    tooth.worked = 1;
    --teethLeft;
    selectedTooth = picked;
    leverStepTime = timeGetTime();
}

// ----- The hand -----

void DentistSlotGameClass::MoveHandFrom(Point from, Point to, uint32_t msX, uint32_t msY) {
    handX = static_cast<float>(from.x);
    handY = static_cast<float>(from.y);
    MoveHand(static_cast<float>(to.x), static_cast<float>(to.y), msX, msY);
}

// The move starts from the hand's current position. StepHand then moves the hand from there,
// independently on each axis.
void DentistSlotGameClass::MoveHand(float toX, float toY, uint32_t msX, uint32_t msY) {
    handStartX = handX;
    handStartY = handY;
    handTargetX = toX;
    handTargetY = toY;
    handMsX = msX;
    handMsY = msY;
    handMoveStart = timeGetTime();
}

// Linear on each axis. For example, going from 100 to 200 over 1000 ms, the hand is at 125 after
// 250 ms. A duration of zero, or a move already past its time, snaps straight to the target.
void DentistSlotGameClass::StepHand() {
    const uint32_t elapsed = timeGetTime() - handMoveStart;
    auto along = [elapsed](float start, float target, uint32_t ms) {
        if (ms == 0 || elapsed >= ms) return target;
        return start + static_cast<float>(elapsed) * (target - start) / static_cast<float>(ms);
    };
    handX = along(handStartX, handTargetX, handMsX);
    handY = along(handStartY, handTargetY, handMsY);
}

// Arrival is judged by the Y duration alone. In the pull yank (75 ms on X, 100 ms on Y), the X
// axis finishes first and Y decides.
bool DentistSlotGameClass::HandArrived() const {
    return timeGetTime() - handMoveStart >= handMsY;
}

// The angle comes from the time since leverStepTime. With turnMs 360 the hand goes round once
// every 360 ms, and after 90 ms it sits about radius below the centre.
void DentistSlotGameClass::CircleHand(Point centre, float radius, uint32_t turnMs) {
    const float turn =
        static_cast<float>((timeGetTime() - leverStepTime) % turnMs) / static_cast<float>(turnMs);
    handX = static_cast<float>(centre.x) + radius * std::cos(2.0f * Pi * turn);
    handY = static_cast<float>(centre.y) + radius * std::sin(2.0f * Pi * turn);
}

// Step 1 brings the hand back to the tooth's entry point in 500 ms. When it arrives, the value is
// shown.
void DentistSlotGameClass::StartReturnStep() {
    toolStep = 1;
    const Point entry = HandPoints[selectedTooth].entry;
    MoveHand(static_cast<float>(entry.x), static_cast<float>(entry.y), ReturnMs, ReturnMs);
}

// The pliers carry the replacement back to the socket.
void DentistSlotGameClass::StartReplacement() {
    const Tooth& tooth = teeth[selectedTooth];
    const HandLayout& hand = HandPoints[selectedTooth];
    const float x = static_cast<float>(tooth.anchor.x + hand.pullOffset.x);
    const float y = static_cast<float>(tooth.anchor.y + hand.pullOffset.y);
    handPicture = 5;
    if (IsUpperTooth(selectedTooth)) {
        toolStep = 12;
        MoveHand(x, y, UpperMoveMs, UpperMoveMs);
    } else {
        toolStep = 3;
        MoveHand(x, y - CapDropPx, LowerMoveMs, LowerMoveMs);
    }
}

// Runs the tool work as a toolStep machine. Step 0 is the approach. Cleaning is step 6. Drilling
// runs 7, 4, 5, 8. Capping is step 9, after a drop in step 2 for a lower tooth. Pulling runs 10,
// then 2 or 3, then 11, then 12 for an upper tooth or 3 and 2 for a lower one. Step 1 is the
// return. inStep is measured from leverStepTime and inMove from the last MoveHand.
void DentistSlotGameClass::UpdateToolWork() {
    if (selectedTooth < 0 || selectedTooth >= ToothCount) return;
    Tooth& tooth = teeth[selectedTooth];
    const HandLayout& hand = HandPoints[selectedTooth];
    const bool upper = IsUpperTooth(selectedTooth);
    const uint32_t moveMs = upper ? UpperMoveMs : LowerMoveMs;
    const uint32_t now = timeGetTime();
    const uint32_t inStep = now - leverStepTime;
    const uint32_t inMove = now - handMoveStart;

    switch (toolStep) {
    case 0:
        StepHand();
        if (!HandArrived()) break;
        switch (selectedTool) {
        case CleanIt:
            toolStep = 6;
            PlayToolSound(22, true);
            leverStepTime = now;
            break;
        case DrillAndFill:
            // The drill waits until the dentist's drill line has finished.
            if (IsSpeaking(DentistVoice)) break;
            toolStep = 7;
            leverStepTime = now;
            SetEyeState(eyeState, WideEyes);
            eyeHoldMs = 3000;
            PlayToolSound(24);
            PlayPatientSound(17);
            break;
        case CapIt:
            // Hand picture 4 marks a lower cap. It first falls the remaining CapDropPx in 250 ms
            // in step 2.
            if (handPicture == 4) {
                toolStep = 2;
                MoveHand(handX, handY + static_cast<float>(CapDropPx), CapDropMs, CapDropMs);
            } else {
                toolStep = 9;
                leverStepTime = now;
                PlayToolSound(23);
            }
            break;
        default:
            if (IsSpeaking(DentistVoice)) break;
            toolStep = 10;
            // The wiggle length is drawn again here. Only the longest, 1500 ms, brings the extra
            // pull remark.
            pullWiggleMs = static_cast<int32_t>(RandomUInt32() % 5 * 250 + 500);
            if (pullWiggleMs == 1500) PlayDentistLine(8);
            PlayToolSound(27, true);
            leverStepTime = now;
            break;
        }
        break;
    case 6: // cleaning
        CircleHand(hand.clean, 9.0f, 360);
        // The tooth changes picture at 2550 ms, while the hand keeps circling until 3000 ms.
        if (inStep >= WorkShowsResultMs) tooth.picture = tooth.cleanedPicture;
        if (inStep > WorkMs) {
            if (speakers[ToolEffect]) speakers[ToolEffect]->Stop();
            PlayDentistLine(CleanedLine(tooth.cleanedPicture));
            StartToothShine(tooth);
            StartReturnStep();
        }
        break;
    case 7: // drilling
        CircleHand(hand.drill, 3.0f, 360);
        if (inStep >= WorkShowsResultMs) tooth.drillHole = 1;
        if (inStep > WorkMs) {
            if (speakers[ToolEffect]) speakers[ToolEffect]->Stop();
            toolStep = 4;
            // The drill leaves at full move speed before the filling hand comes in.
            MoveHand(static_cast<float>(hand.entry.x), static_cast<float>(hand.entry.y), moveMs, moveMs);
        }
        break;
    case 4: // the drill leaves
        StepHand();
        if (!HandArrived()) break;
        handPicture = 2;
        toolStep = 5;
        MoveHand(static_cast<float>(hand.fill.x), static_cast<float>(hand.fill.y), moveMs, moveMs);
        break;
    case 5: // the filling comes
        StepHand();
        if (!HandArrived()) break;
        toolStep = 8;
        leverStepTime = now;
        PlayToolSound(25, true);
        break;
    case 8: // filling
        CircleHand(hand.fill, 3.0f, 360);
        // The filled flag makes this block run only once, so the filling shine starts a single
        // time.
        if (inStep >= WorkShowsResultMs && !tooth.filled) {
            tooth.filled = 1;
            tooth.drillHole = 0;
            StartFillingShine(tooth);
        }
        if (inStep > WorkMs) {
            if (speakers[ToolEffect]) speakers[ToolEffect]->Stop();
            StartReturnStep();
        }
        break;
    case 9: // capping
        // A cap takes 600 ms, with no hand movement.
        if (inStep > CapWorkMs) {
            PlayDentistLine(CappedLine(tooth.cappedPicture));
            tooth.picture = tooth.cappedPicture;
            StartToothShine(tooth);
            StartReturnStep();
        }
        break;
    case 10: { // the pliers wiggle the tooth
        // A small shake round where the hand took hold.
        const float shake = ((inStep / 50) & 1) ? 2.0f : -2.0f;
        handX = handTargetX + shake;
        handY = handTargetY;
        // The hand shakes 2 px either way, changing side every 50 ms.
        if (inStep < static_cast<uint32_t>(pullWiggleMs)) break;
        handX = handTargetX;
        PlayToolSound(26);
        tooth.inPliers = 1;
        toolStep = upper ? 2 : 3;
        // The yank moves 20 px left and 100 px out of the jaw: down for an upper tooth, up for a
        // lower one. It takes 75 ms on X and 100 ms on Y.
        MoveHand(handX - 20.0f, handY + (upper ? 100.0f : -100.0f), 75, 100);
        break;
    }
    // Steps 2 and 3 are shared by the lower cap drop, the end of the yank, and the lower
    // replacement's approach and drop. The tool and the tooth flags tell them apart.
    case 2:
    case 3:
        StepHand();
        if (selectedTool == CapIt) {
            // The cap hand has come down onto a lower tooth.
            if (!HandArrived()) break;
            toolStep = 9;
            leverStepTime = now;
            PlayToolSound(23);
            break;
        }
        // The first arrival after the yank counts as the tooth coming out. The hand then carries
        // it 100 px below the entry point in step 11.
        if (!tooth.pulledOut) {
            if (!HandArrived()) break;
            tooth.pulledOut = 1;
            PlayPatientSound(17);
            SetEyeState(eyeState, WideEyes);
            eyeHoldMs = 1000;
            toolStep = 11;
            MoveHand(static_cast<float>(hand.entry.x), static_cast<float>(hand.entry.y + 100), moveMs,
                     moveMs);
            break;
        }
        if (toolStep == 3) {
            // The lower replacement has come up beside its socket and now goes in.
            if (!HandArrived()) break;
            toolStep = 2;
            MoveHand(handX, handY + static_cast<float>(CapDropPx), CapDropMs, CapDropMs);
            break;
        }
        // The lower replacement goes in on arrival, the remark a little later.
        if (HandArrived() && !replaceSoundPlayed) {
            PlayToolSound(30);
            replaceSoundPlayed = 1;
            tooth.replacementIn = 1;
            tooth.picture = tooth.replacementPicture;
        }
        // The drop starts at inMove 0 and arrives at 250 ms, so the remark follows about 1000 ms
        // after the replacement goes in.
        if (tooth.replacementIn && inMove >= 1250) {
            PlayDentistLine(ReplacementLine(tooth.replacementPicture));
            StartReturnStep();
        }
        break;
    case 11: // the pulled tooth leaves the screen
        StepHand();
        if (!HandArrived()) break;
        // Once the pulled tooth is off screen, the same pliers bring its replacement back.
        tooth.outOfMouth = 1;
        StartReplacement();
        break;
    case 12: // the upper replacement
        StepHand();
        // The hand arrives at 1500 ms and the sound plays then. The picture changes and the remark
        // plays at 2000 ms.
        if (HandArrived() && !replaceSoundPlayed) {
            PlayToolSound(30);
            replaceSoundPlayed = 1;
        }
        if (inMove >= 2000) {
            tooth.replacementIn = 1;
            tooth.picture = tooth.replacementPicture;
            PlayDentistLine(ReplacementLine(tooth.replacementPicture));
            StartReturnStep();
        }
        break;
    case 1: // back to the entry point
        StepHand();
        if (!HandArrived()) break;
        // The hand is parked 100 px below the entry point, and leverStepTime now times the 3000 ms
        // for which the value is shown.
        spinState = ShowToothValue;
        leverStepTime = now;
        handX = static_cast<float>(hand.entry.x);
        handY = static_cast<float>(hand.entry.y + 100);
        valueScale = 0.0f;
        valueGrowing = 1;
        valueScaleTime = now;
        break;
    default:
        break;
    }
}

// Keeps the value's pulse moving. After 3000 ms it pays the tool's multiplier times the tooth
// value; for example, 3 × 40 adds 120 to bonusWin. The bonus then ends if no bad teeth are left.
// Otherwise, one time in five, the nurse visits before the next pick.
void DentistSlotGameClass::PayToothValue() {
    const uint32_t now = timeGetTime();
    const float grow = 0.01f * static_cast<float>((now - valueScaleTime) / 1000);
    if (valueGrowing) {
        valueScale += grow;
        if (valueScale >= 10.0f) valueGrowing = 0;
    } else {
        valueScale -= grow;
        if (valueScale <= -10.0f) valueGrowing = 1;
    }
    if (now - leverStepTime <= ToothValueShownMs) return;
    if (selectedTool >= 0 && selectedTool < ToolCount && selectedTooth >= 0 && selectedTooth < ToothCount)
        bonusWin += toolMultipliers[selectedTool] * teeth[selectedTooth].value;
    if (teethLeft == 0) {
        spinState = BonusOver;
        return;
    }
    if (RandomUInt32() % 5 == 0) {
        spinState = SuctionVisit;
        PlayDentistLine(9);
        StartSuctionArm();
        return;
    }
    ReturnToToolPick();
}

// The multipliers are dealt again, so a tool's multiplier seen on one pick says nothing about the
// next.
void DentistSlotGameClass::ReturnToToolPick() {
    spinState = PickTool;
    selectedTool = -1;
    selectedTooth = -1;
    ResetToolAnimation();
    ShuffleToolMultipliers();
}

// The tooth bonus's win so far, and from the moment a tooth's value shows, that value times the tool's
// multiplier, which is paid as the value goes. The end moves the win into the spin's win.
int64_t DentistSlotGameClass::UnpaidFeatureWinnings() const {
    // The cavities keep the free spin's win and pay it again with the cavities wild.
    if (CavitiesUnderWay()) return SpinWinOnShow(*this);
    // This relies on EyesToTools through BonusOver being contiguous values in the state enum.
    const bool inToothBonus = spinState == PickTool || (spinState >= EyesToTools && spinState <= BonusOver);
    if (!bonusGameRunning || !inToothBonus) return 0;
    int64_t owed = bonusWin;
    // While the value shows, the amount PayToothValue is about to add is counted already, so the
    // total owed does not jump when it is paid.
    if (spinState == ShowToothValue && selectedTool >= 0 && selectedTool < ToolCount && selectedTooth >= 0 &&
        selectedTooth < ToothCount)
        owed += int64_t{toolMultipliers[selectedTool]} * teeth[selectedTooth].value;
    return owed;
}

// Adds the bonus win to the free-spin win or to the spin win, and always to lastWin, then records
// the statistics. It closes the bonus game and clears bonusTriggered before EndSpin runs.
void DentistSlotGameClass::EndToothBonus() {
    if (freeSpinsRunning) PlayLoopedIfAudible(freeSpinMusic, MusicVolumePercent());
    lineWins[bonusLineIndex] = bonusWin;
    if (freeSpinsRunning)
        freeSpinWin += bonusWin;
    else
        spinWin += bonusWin;
    lastWin += bonusWin;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}
