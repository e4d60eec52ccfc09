// The tooth bonus's life on screen: the patient's eyes and mouth, the sparkle of treated teeth, the
// nurse's suction arm, the chatter and voice lines, and the drawing of the whole screen.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "machines/Dentist/Dentist.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Dentist;

namespace {
// Pupils take 500 ms to move. Wide eyes keep their enlarged eyes and brows for 500 ms.
constexpr uint32_t PupilMoveMs = 500;
constexpr uint32_t WideEyesMs = 500;
constexpr uint32_t ShineInMs = 510;
constexpr uint32_t ShineOutMs = 1275;
constexpr float ArmPxPerMs = 0.4f;
constexpr float SwingDegreesPerMs = 0.2f;
constexpr float ArmSwingStartX = -220.0f;
constexpr float ArmGoneX = -449.0f;
// The nurse waits this long after the dentist stops speaking.
constexpr uint32_t ArmStartWaitMs = 1500;
constexpr uint32_t TalkPauseMs = 1000;
constexpr float Pi = 3.1415f;
// The swing after the arm has come in, target by target.
constexpr float SwingTargets[] = {-30.0f, -60.0f, 60.0f, 30.0f, 60.0f, -60.0f};
constexpr int32_t SwingTargetCount = static_cast<int32_t>(std::size(SwingTargets));

// A pause of 3000 to 8000 ms, in whole seconds, before a filling shine comes back.
uint32_t NewShineDelay() {
    return RandomUInt32() % 6 * 1000 + 3000;
}

// The file of a numbered line or sound, drawn among its variants where it has several.
std::string VoiceFile(int32_t number, int32_t talkStep) {
    char name[64] = {};
    // talkTopic picks the set, and talkStep/2+1 picks the file. For example, dentist steps 0, 2
    // and 4 play files 1, 2 and 3.
    static constexpr const char* ChatFiles[4] = {"DDDentistBothering%d.mp3", "DDDentistFamily%d.mp3",
                                                 "DDDentistGame%d.mp3", "DDDentistGolf%d.mp3"};
    // Returns either name, each about half the time.
    auto either = [](const char* second, const char* first) {
        return (RandomUInt32() & 1) == 1 ? second : first;
    };
    switch (number) {
    case 0:
    case 1:
    case 2:
    case 3:
        std::snprintf(name, sizeof name, ChatFiles[number], talkStep / 2 + 1);
        return name;
    case 4:
        return either("DDDentistCap2.mp3", "DDDentistCap1.mp3");
    case 5:
        return either("DDDentistClean2.mp3", "DDDentistClean.mp3");
    case 6:
        return either("DDDentistDrill2.mp3", "DDDentistDrill1.mp3");
    case 7:
        return "DDDentistPull1.mp3";
    case 8:
        return "DDDentistPull2.mp3";
    case 9:
        return either("DDDentistSuction2.mp3", "DDDentistSuction1.mp3");
    case 11:
        return "DDCopper.mp3";
    case 12:
        return "DDGoodEnough.mp3";
    case 13:
        return "DDLooksBetter.mp3";
    case 14:
        return "DDNoInsurance.mp3";
    case 15:
        return "DDSilver.mp3";
    case 16:
        return "DDWorkForAwhile.mp3";
    case 17:
        // Pain sounds are numbered 1 to 8 and mumbles 1 to 10.
        std::snprintf(name, sizeof name, "DDPatientPain%u.mp3", (RandomUInt32() & 7) + 1);
        return name;
    case 18:
        std::snprintf(name, sizeof name, "DDPatientMumble%u.mp3", RandomUInt32() % 10 + 1);
        return name;
    case 19:
        return "DDNurseOk.mp3";
    case 20:
        return "DDNurseIsThatBetter.mp3";
    case 21:
        return "DDNurseHereYouGo.mp3";
    case 22:
        return "DDCleaning.mp3";
    case 23:
        return "DDCap.mp3";
    case 24:
        return "DDDrillTooth.mp3";
    case 25:
        return "DDFilling.mp3";
    case 26:
        return "DDToothPull.mp3";
    case 27:
        return "DDToothWiggle.mp3";
    case 29:
        return "DDSpitGurgle.mp3";
    case 30:
        return "DDToothReplace.mp3";
    // Numbers without a file give an empty name, which PlaySpeaker ignores.
    default:
        return {};
    }
}

// Linear move from one value to another, clamped at the end. A zero duration returns the target at
// once.
float Towards(float from, float to, uint32_t elapsed, uint32_t ms) {
    if (elapsed >= ms) return to;
    return from + static_cast<float>(elapsed) * (to - from) / static_cast<float>(ms);
}
} // namespace

// ----- Voices -----

void DentistSlotGameClass::PlaySpeaker(int32_t speaker, const char* file, bool looped) {
    // Bad slots and empty names are ignored. Each new sound replaces whatever object the slot held
    // before.
    if (speaker < 0 || speaker >= SpeakerCount || !file || !*file) return;
    speakers[speaker].reset(new ZandorSample);
    speakers[speaker]->OpenStream(std::string(ToothBonusSoundFolder) + file);
    if (looped)
        PlayLoopedIfAudible(speakers[speaker], EffectsVolumePercent());
    else
        PlayOnceIfAudible(speakers[speaker], EffectsVolumePercent());
}

bool DentistSlotGameClass::IsSpeaking(int32_t speaker) const {
    // False for a bad slot or an empty slot as well as for a finished sound.
    return speaker >= 0 && speaker < SpeakerCount && speakers[speaker] && speakers[speaker]->IsPlaying();
}

// Each speaker has a single slot, so a new line cuts the same speaker's previous line short.
void DentistSlotGameClass::PlayDentistLine(int32_t number, bool looped) {
    PlaySpeaker(DentistVoice, VoiceFile(number, talkStep).c_str(), looped);
}
void DentistSlotGameClass::PlayPatientSound(int32_t number, bool looped) {
    PlaySpeaker(PatientVoice, VoiceFile(number, talkStep).c_str(), looped);
}
void DentistSlotGameClass::PlayNurseLine(int32_t number, bool looped) {
    PlaySpeaker(NurseVoice, VoiceFile(number, talkStep).c_str(), looped);
}
void DentistSlotGameClass::PlayToolSound(int32_t number, bool looped) {
    PlaySpeaker(ToolEffect, VoiceFile(number, talkStep).c_str(), looped);
}

// The dentist speaks on even steps and the patient mumbles on odd steps. Topics 0 and 3 run seven
// steps and the others five. While the other voice still plays, talkTime is pushed forward, so
// each turn starts 1000 ms after the previous voice ends.
void DentistSlotGameClass::AdvanceChairTalk() {
    const int32_t lastStep = talkTopic == 0 || talkTopic == 3 ? 7 : 5;
    const uint32_t now = timeGetTime();
    if (talkStep >= lastStep || now - talkTime <= TalkPauseMs) return;
    if (talkStep % 2 == 0) {
        if (IsSpeaking(PatientVoice)) {
            talkTime = now;
            return;
        }
        PlayDentistLine(talkTopic);
    } else {
        if (IsSpeaking(DentistVoice)) {
            talkTime = now;
            return;
        }
        PlayPatientSound(18);
    }
    ++talkStep;
}

// ----- The patient's face -----

void DentistSlotGameClass::ResetPatientFace() {
    const uint32_t now = timeGetTime();
    eyeState = EyesOpen;
    eyeStateTime = now;
    eyeWaitMs = RandomUInt32() % 2000 + 3000;
    eyeHoldMs = 500;
    leftPupilX = leftPupilFromX = leftPupilToX = static_cast<float>(LeftPupilRest.x);
    leftPupilY = leftPupilFromY = leftPupilToY = static_cast<float>(LeftPupilRest.y);
    rightPupilX = rightPupilFromX = rightPupilToX = static_cast<float>(RightPupilRest.x);
    rightPupilY = rightPupilFromY = rightPupilToY = static_cast<float>(RightPupilRest.y);
    pupilMoveStart = now;
    pupilsArrived = 0;
    bigLeftEye = bigRightEye = bigLeftEyebrow = bigRightEyebrow = 0;
    insideMouthX = static_cast<float>(InsideMouthRest.x);
    insideMouthY = static_cast<float>(InsideMouthRest.y);
    shakeTime = now;
}

// Only the listed pairs of current and next state do anything beyond setting eyeState. Blinks last
// 150 to 299 ms. A look moves the pupils from where they are now, and looking down keeps their X.
void DentistSlotGameClass::SetEyeState(int32_t current, int32_t next) {
    const uint32_t now = timeGetTime();
    eyeState = next;
    auto movePupils = [&](float lx, float ly, float rx, float ry) {
        leftPupilFromX = leftPupilX;
        leftPupilFromY = leftPupilY;
        rightPupilFromX = rightPupilX;
        rightPupilFromY = rightPupilY;
        leftPupilToX = lx;
        leftPupilToY = ly;
        rightPupilToX = rx;
        rightPupilToY = ry;
        pupilMoveStart = now;
        pupilsArrived = 0;
    };
    // Callers pass the old eyeState as current. Because of that, the pairs below describe real
    // transitions.
    const bool openOrBlink = current == EyesOpen || current == Blink;
    if ((current == EyesOpen && next == Blink) || (current == Blink && next == EyesOpen) ||
        (current == LookBack && next == EyesOpen)) {
        eyeStateTime = now;
        eyeWaitMs = next == Blink ? RandomUInt32() % 150 + 150 : RandomUInt32() % 2000 + 3000;
    } else if ((openOrBlink && next == LookAtTools) || (openOrBlink && next == LookDown) ||
               (current == LookBack && next == LookDown)) {
        if (next == LookAtTools)
            movePupils(static_cast<float>(LeftPupilTools.x), static_cast<float>(LeftPupilTools.y),
                       static_cast<float>(RightPupilTools.x), static_cast<float>(RightPupilTools.y));
        else
            movePupils(leftPupilX, static_cast<float>(LeftPupilDownY), rightPupilX,
                       static_cast<float>(RightPupilDownY));
    } else if ((current == LookDown || current == LookAtTools) && next == LookBack) {
        movePupils(static_cast<float>(LeftPupilRest.x), static_cast<float>(LeftPupilRest.y),
                   static_cast<float>(RightPupilRest.x), static_cast<float>(RightPupilRest.y));
    } else if (current != WideEyes && next == WideEyes) {
        bigLeftEye = bigRightEye = bigLeftEyebrow = bigRightEyebrow = 1;
        eyeStateTime = now;
        shakeTime = now;
    } else if (current == WideEyes && next == EyesOpen) {
        bigLeftEye = bigRightEye = bigLeftEyebrow = bigRightEyebrow = 0;
        insideMouthX = static_cast<float>(InsideMouthRest.x);
        insideMouthY = static_cast<float>(InsideMouthRest.y);
    }
}

// Runs once per frame. Open and blinking eyes toggle when their wait runs out. A look holds
// eyeHoldMs after the pupils arrive and then looks back. Looking back ends in open eyes once the
// pupils are home.
void DentistSlotGameClass::UpdatePatientFace() {
    const uint32_t now = timeGetTime();
    const uint32_t sinceMove = now - pupilMoveStart;
    auto stepPupils = [&] {
        leftPupilX = Towards(leftPupilFromX, leftPupilToX, sinceMove, PupilMoveMs);
        leftPupilY = Towards(leftPupilFromY, leftPupilToY, sinceMove, PupilMoveMs);
        rightPupilX = Towards(rightPupilFromX, rightPupilToX, sinceMove, PupilMoveMs);
        rightPupilY = Towards(rightPupilFromY, rightPupilToY, sinceMove, PupilMoveMs);
        if (!pupilsArrived && sinceMove >= PupilMoveMs) {
            pupilsArrived = 1;
            pupilsArrivedTime = now;
        }
        return pupilsArrived != 0;
    };
    switch (eyeState) {
    case EyesOpen:
    case Blink:
        if (now - eyeStateTime > eyeWaitMs) SetEyeState(eyeState, eyeState == EyesOpen ? Blink : EyesOpen);
        break;
    case LookDown:
    case LookAtTools:
        if (stepPupils() && now - pupilsArrivedTime >= eyeHoldMs) SetEyeState(eyeState, LookBack);
        break;
    case LookBack:
        if (stepPupils()) SetEyeState(LookBack, EyesOpen);
        break;
    case WideEyes: {
        // The inside of the mouth circles 2 px at 3 degrees per ms. The enlarged features drop
        // after 500 ms, but the state lasts eyeHoldMs, which is 3000 ms when drilling.
        const float angle = static_cast<float>(((now - shakeTime) * 3) % 360) * Pi / 180.0f;
        insideMouthX = static_cast<float>(InsideMouthRest.x) + 2.0f * std::cos(angle);
        insideMouthY = static_cast<float>(InsideMouthRest.y) + 2.0f * std::sin(angle);
        if (now - eyeStateTime > WideEyesMs) bigLeftEye = bigRightEye = bigLeftEyebrow = bigRightEyebrow = 0;
        if (now - eyeStateTime > eyeHoldMs) SetEyeState(WideEyes, EyesOpen);
        return;
    }
    default:
        break;
    }
    // While the patient speaks, the mouth circles by 1 px at 1 degree per ms.
    if (eyeState != WideEyes && IsSpeaking(PatientVoice)) {
        const float angle = static_cast<float>((now - shakeTime) % 360) * Pi / 180.0f;
        insideMouthX = static_cast<float>(InsideMouthRest.x) + std::cos(angle);
        insideMouthY = static_cast<float>(InsideMouthRest.y) + std::sin(angle);
    }
}

// ----- Shines -----

void DentistSlotGameClass::StartToothShine(Tooth& tooth) {
    const uint32_t choice = RandomUInt32() & 1;
    tooth.shine.started = 1;
    tooth.shine.phase = 1;
    tooth.shine.time = timeGetTime();
    tooth.shine.picture = static_cast<int32_t>(choice);
    tooth.shine.point = static_cast<int32_t>(choice);
}

// A filling shine first waits a random 3 to 8 seconds.
void DentistSlotGameClass::StartFillingShine(Tooth& tooth) {
    tooth.fillingShine.started = 1;
    tooth.fillingShine.phase = 0;
    tooth.fillingShine.time = timeGetTime();
    tooth.fillingShine.delayMs = NewShineDelay();
}

// A filled tooth uses only its filling shine. Otherwise, only a cleaned or capped picture shines.
// Phase 0 waits. Phase 1 fades in at elapsed/2, reaching 255 by 510 ms. Phase 2 fades out at 255 -
// elapsed/5, reaching 0 by 1275 ms, and then draws a new wait.
void DentistSlotGameClass::UpdateToothShines() {
    const uint32_t now = timeGetTime();
    for (Tooth& tooth : teeth) {
        const bool shiny = tooth.picture == CleanTooth || tooth.picture == GoldCap ||
                           tooth.picture == CopperCap || tooth.picture == SilverCap;
        Shine* shine = tooth.filled ? &tooth.fillingShine : (shiny ? &tooth.shine : nullptr);
        if (!shine || !shine->started) continue;
        const uint32_t elapsed = now - shine->time;
        switch (shine->phase) {
        case 0:
            if (elapsed < shine->delayMs) break;
            shine->phase = 1;
            shine->time = now;
            shine->alpha = 0;
            if (shine == &tooth.shine) {
                const uint32_t choice = RandomUInt32() & 1;
                shine->picture = static_cast<int32_t>(choice);
                shine->point = static_cast<int32_t>(choice);
            }
            break;
        case 1:
            shine->alpha = std::min<int32_t>(255, static_cast<int32_t>(elapsed / 2));
            if (elapsed >= ShineInMs) {
                shine->phase = 2;
                shine->time = now;
            }
            break;
        default:
            shine->alpha = std::max<int32_t>(0, 255 - static_cast<int32_t>(elapsed / 5));
            if (elapsed >= ShineOutMs) {
                shine->phase = 0;
                shine->alpha = 0;
                shine->time = now;
                shine->delayMs = NewShineDelay();
            }
            break;
        }
    }
}

void DentistSlotGameClass::DrawToothShines() {
    for (int32_t index = 0; index < ToothCount; ++index) {
        const Tooth& tooth = teeth[index];
        if (tooth.filled) {
            const Shine& shine = tooth.fillingShine;
            // A filled tooth never shows its tooth shine, even if it is capped or cleaned.
            if (shine.started && shine.phase != 0 && bonusPictures.fillingShine)
                bonusPictures.fillingShine->DrawBlended(EffectPoints[index].fillingShine.x,
                                                        EffectPoints[index].fillingShine.y, shine.alpha);
            continue;
        }
        const Shine& shine = tooth.shine;
        if (!shine.started || shine.phase == 0) continue;
        ZandorSurface* picture = bonusPictures.shines[shine.picture & 1];
        const Point at = EffectPoints[index].shines[shine.point & 1];
        if (picture) picture->DrawBlended(at.x, at.y, shine.alpha);
    }
}

// ----- The nurse's suction arm -----

void DentistSlotGameClass::StartSuctionArm() {
    const uint32_t now = timeGetTime();
    armActive = 1;
    armMovingIn = 1;
    armSwinging = 0;
    armX = -438.0f;
    armY = 345.0f;
    swingAngle = -60.0f;
    swingTarget = -60.0f;
    swingCount = 0;
    armStarted = 0;
    nurseChoice = static_cast<int32_t>(RandomUInt32() % 3);
    armMoveTime = now;
    armWaitTime = now;
}

void DentistSlotGameClass::StopSuctionArm() {
    armActive = 0;
    armMovingIn = 1;
    armSwinging = 0;
    armX = -438.0f;
    armY = 355.0f;
    armStarted = 0;
    nurseChoice = static_cast<int32_t>(RandomUInt32() % 3);
    if (suctionLoop) suctionLoop->Stop();
}

// Runs once per frame. The arm waits for the dentist, then moves in, swings through the six
// targets, and moves out. Elapsed time is measured from the previous frame, so the speeds hold
// whatever the frame rate.
void DentistSlotGameClass::UpdateSuctionArm() {
    if (!armActive) return;
    const uint32_t now = timeGetTime();
    if (!armStarted) {
        // The nurse comes once the dentist has finished asking for her.
        if (IsSpeaking(DentistVoice)) {
            armWaitTime = now;
            return;
        }
        if (now - armWaitTime <= ArmStartWaitMs) return;
        armStarted = 1;
        // Choices 1 and 2 speak as the arm starts. Choice 0 speaks as it leaves.
        if (nurseChoice == 1) PlayNurseLine(20);
        if (nurseChoice == 2) PlayNurseLine(19);
        PlayLoopedIfAudible(suctionLoop, EffectsVolumePercent());
        armMoveTime = now;
        return;
    }
    const float elapsed = static_cast<float>(now - armMoveTime);
    armMoveTime = now;
    if (armSwinging) {
        const float step = SwingDegreesPerMs * elapsed;
        if (swingAngle < swingTarget)
            swingAngle = std::min(swingTarget, swingAngle + step);
        else
            swingAngle = std::max(swingTarget, swingAngle - step);
        if (swingAngle != swingTarget) return;
        // After the last target the arm jumps to x -219 and starts moving out.
        if (++swingCount < SwingTargetCount) {
            swingTarget = SwingTargets[swingCount];
            return;
        }
        armSwinging = 0;
        armMovingIn = 0;
        armX = -219.0f;
        armY = 345.0f;
        // Releases the looping gurgle from the tool slot.
        speakers[ToolEffect].reset();
        return;
    }
    if (armMovingIn) {
        armX += ArmPxPerMs * elapsed;
        if (armX > ArmSwingStartX) {
            PlayToolSound(29, true);
            swingAngle = -60.0f;
            swingTarget = SwingTargets[0];
            swingCount = 0;
            armSwinging = 1;
        }
        return;
    }
    armX -= ArmPxPerMs * elapsed;
    // StopSuctionArm clears armActive, and that ends the SuctionVisit state.
    if (armX < ArmGoneX) {
        if (nurseChoice == 0) PlayNurseLine(21);
        StopSuctionArm();
    }
}

void DentistSlotGameClass::DrawSuctionHand() {
    if (!armActive || !bonusPictures.suctionHand) return;
    if (armSwinging) {
        // While swinging, the hand hangs on an 83 px radius around (-144, 300). For example, an
        // angle of 0 draws it at (-144, 383).
        const float a = swingAngle * Pi / 180.0f;
        bonusPictures.suctionHand->Draw(static_cast<int>(83.0f * std::sin(a) - 144.0f),
                                        static_cast<int>(83.0f * std::cos(a) + 300.0f));
        return;
    }
    bonusPictures.suctionHand->Draw(static_cast<int>(armX), static_cast<int>(armY));
}

// ----- Drawing -----

ZandorSurface* DentistSlotGameClass::ToothPicture(const Tooth& tooth, int32_t picture) const {
    // Each tooth position has its own group of pictures. An index outside the table gives null,
    // and callers skip the drawing.
    const int32_t index = tooth.pictureGroup * ToothPicturesPerGroup + picture;
    if (index < 0 || index >= ToothPictureGroups * ToothPicturesPerGroup) return nullptr;
    return bonusPictures.teeth[index];
}

bool DentistSlotGameClass::ToothUnderWorkInFront() const {
    // A carried tooth is drawn over the face and mouth only when it is high enough, so it shows in
    // front while it is held out of the mouth.
    if (spinState != ToolAtWork || selectedTool != PullIt || selectedTooth < 0) return false;
    const Tooth& tooth = teeth[selectedTooth];
    const bool carried = (tooth.inPliers && !tooth.outOfMouth) || (tooth.outOfMouth && !tooth.replacementIn);
    if (!carried) return false;
    // The lower replacement slides into its socket behind the lips.
    if (!IsUpperTooth(selectedTooth) && tooth.outOfMouth && toolStep == 2) return false;
    const Point offset = HandPoints[selectedTooth].pullOffset;
    return static_cast<int32_t>(handY) - offset.y < 220;
}

// The pulled tooth, or its replacement, in the pliers.
void DentistSlotGameClass::DrawToothUnderWorkPicture() {
    const Tooth& tooth = teeth[selectedTooth];
    const Point offset = HandPoints[selectedTooth].pullOffset;
    const int32_t x = static_cast<int32_t>(handX) - offset.x;
    const int32_t y = static_cast<int32_t>(handY) - offset.y;
    // Until the replacement is in, the pliers coming back hold the replacement picture. Before the
    // tooth is out, they hold the tooth's own picture.
    const int32_t picture =
        tooth.outOfMouth && !tooth.replacementIn ? tooth.replacementPicture : tooth.picture;
    if (ZandorSurface* surface = ToothPicture(tooth, picture)) surface->Draw(x, y);
}

void DentistSlotGameClass::DrawToolEffect() {
    if (selectedTooth < 0 || selectedTooth >= ToothCount) return;
    const Tooth& tooth = teeth[selectedTooth];
    const uint32_t inStep = timeGetTime() - leverStepTime;
    // The fade reaches 255 at 2550 ms, the moment the work shows its result.
    const int32_t fadeAlpha = std::min<int32_t>(255, static_cast<int32_t>(inStep / 10));
    ZandorSurface* current = ToothPicture(tooth, tooth.picture);
    const Point filling = EffectPoints[selectedTooth].filling;
    switch (selectedTool) {
    case CleanIt:
        if (current) current->Draw(tooth.anchor.x, tooth.anchor.y);
        if (toolStep == 6)
            if (ZandorSurface* cleaned = ToothPicture(tooth, tooth.cleanedPicture))
                cleaned->DrawBlended(tooth.anchor.x, tooth.anchor.y, fadeAlpha);
        break;
    case DrillAndFill: {
        if (current) current->Draw(tooth.anchor.x, tooth.anchor.y);
        ZandorSurface* hole = bonusPictures.drillHole;
        if (hole && toolStep == 7)
            hole->DrawBlended(filling.x, filling.y, fadeAlpha);
        else if (hole && tooth.drillHole)
            hole->Draw(filling.x, filling.y);
        ZandorSurface* fill = bonusPictures.fillings[std::clamp(tooth.fillingKind, 0, 2)];
        if (fill && toolStep == 8)
            fill->DrawBlended(filling.x - 1, filling.y - 1, fadeAlpha);
        else if (fill && tooth.filled)
            fill->Draw(filling.x - 1, filling.y - 1);
        break;
    }
    case CapIt:
        if (current) current->Draw(tooth.anchor.x, tooth.anchor.y);
        break;
    default: {
        // The tooth counts as in the hand during the wiggle too, so it shakes with the pliers.
        const bool inHand = (tooth.inPliers && !tooth.outOfMouth) || toolStep == 10 ||
                            (tooth.outOfMouth && !tooth.replacementIn);
        if (!inHand) {
            if (current) current->Draw(tooth.anchor.x, tooth.anchor.y);
        } else if (!ToothUnderWorkInFront()) {
            DrawToothUnderWorkPicture();
        }
        break;
    }
    }
}

// Draws in layers: background, inside of the mouth, face, sockets, teeth, brows and eyes, mouth,
// shines, the carried tooth when it is in front, the hand, the suction arm, and last the amounts
// and prompts.
void DentistSlotGameClass::DrawToothBonus() {
    ToothBonusPictures& p = bonusPictures;
    auto draw = [](ZandorSurface* picture, int32_t x, int32_t y) {
        if (picture) picture->Draw(x, y);
    };
    draw(p.background, 0, 0);
    draw(p.insideMouth, static_cast<int32_t>(insideMouthX), static_cast<int32_t>(insideMouthY));
    draw(p.face, 112, 43);
    draw(p.upperHoles, 215, 197);
    draw(p.lowerHoles, 201, 409);

    for (int32_t index = 0; index < ToothCount; ++index) {
        const Tooth& tooth = teeth[index];
        // During work, the chosen tooth is drawn by DrawToolEffect alone.
        if (spinState == ToolAtWork && index == selectedTooth) {
            DrawToolEffect();
            continue;
        }
        draw(ToothPicture(tooth, tooth.picture), tooth.anchor.x, tooth.anchor.y);
        if (tooth.filled) {
            const Point filling = EffectPoints[index].filling;
            draw(p.fillings[std::clamp(tooth.fillingKind, 0, 2)], filling.x - 1, filling.y - 1);
        }
    }

    draw(bigLeftEyebrow ? p.bigLeftEyebrow : p.leftEyebrow, bigLeftEyebrow ? LeftBigEyebrow.x : LeftEyebrow.x,
         bigLeftEyebrow ? LeftBigEyebrow.y : LeftEyebrow.y);
    draw(bigRightEyebrow ? p.bigRightEyebrow : p.rightEyebrow,
         bigRightEyebrow ? RightBigEyebrow.x : RightEyebrow.x,
         bigRightEyebrow ? RightBigEyebrow.y : RightEyebrow.y);
    draw(bigLeftEye ? p.bigLeftEyeball : p.leftEyeball, bigLeftEye ? LeftBigEyeball.x : LeftEyeball.x,
         bigLeftEye ? LeftBigEyeball.y : LeftEyeball.y);
    draw(bigRightEye ? p.bigRightEyeball : p.rightEyeball, bigRightEye ? RightBigEyeball.x : RightEyeball.x,
         bigRightEye ? RightBigEyeball.y : RightEyeball.y);
    // Pupils are hidden while the big eyeballs show.
    if (!bigLeftEye) draw(p.leftPupil, static_cast<int32_t>(leftPupilX), static_cast<int32_t>(leftPupilY));
    if (!bigRightEye)
        draw(p.rightPupil, static_cast<int32_t>(rightPupilX), static_cast<int32_t>(rightPupilY));
    if (eyeState == Blink) draw(p.blink, 178, 129);
    draw(p.mouth, 133, 101);

    DrawToothShines();
    if (spinState == ToolAtWork) {
        if (ToothUnderWorkInFront()) DrawToothUnderWorkPicture();
        draw(p.hands[std::clamp(handPicture, 0, 5)], static_cast<int32_t>(handX),
             static_cast<int32_t>(handY));
    }
    DrawSuctionHand();

    draw(p.amountBox, 373, 1);
    if (p.amountFont) {
        char amount[kFormatBufferSize];
        FormatNumber(amount, bonusWin, false);
        p.amountFont->DrawTextInBox(373, 1, 566, 50, amount, kFontCenter | kFontCenterVertical);
    }

    if (spinState == PickTool) {
        for (int32_t tool = 0; tool < ToolCount; ++tool)
            if (PointInRect(GetMouseX(), GetMouseY(), ToolsLayout[tool].hit))
                draw(p.toolHighlights[tool], ToolsLayout[tool].highlight.x, ToolsLayout[tool].highlight.y);
        if (selectBlink) draw(p.selectToolBlink, 583, 13);
    }
    if (selectedTool >= 0 && selectedTool < ToolCount) {
        for (int32_t tool = 0; tool < ToolCount; ++tool) {
            ZandorSurface* highlight = p.toolHighlights[tool];
            if (tool == selectedTool)
                draw(highlight, ToolsLayout[tool].highlight.x, ToolsLayout[tool].highlight.y);
            // Labels are clamped to 1 through 4 to index the label arrays. The chosen tool shows
            // its label in colour and the others in grey.
            const int32_t multiplier = std::clamp(toolMultipliers[tool], 1, 4);
            ZandorSurface* label =
                tool == selectedTool ? p.multipliers[multiplier - 1] : p.greyMultipliers[multiplier - 1];
            if (!label) continue;
            // Centred on the tool's highlight picture.
            const int32_t w = highlight ? highlight->Width() : 0;
            const int32_t h = highlight ? highlight->Height() : 0;
            label->Draw(ToolsLayout[tool].highlight.x + (w - label->Width()) / 2,
                        ToolsLayout[tool].highlight.y + (h - label->Height()) / 2);
        }
    }
    if (spinState == PickTooth) draw(p.toothDirections, 37, 491);
    draw(p.teethToWorkOn, 10, 6);
    // One icon for each bad tooth still to be picked, side by side.
    if (p.toothsLeft)
        for (int32_t i = 0; i < teethLeft; ++i)
            p.toothsLeft->Draw(16 + i * p.toothsLeft->Width(), 30);
    if (spinState == ShowToothValue && p.mouthFont && selectedTooth >= 0 && selectedTooth < ToothCount) {
        char value[kFormatBufferSize];
        FormatNumber(value, teeth[selectedTooth].value, false);
        // The pulse scale is clamped to between 0 and 1 before it is drawn.
        p.mouthFont->DrawTextScaled(290, 310, value, kFontCenter | kFontCenterVertical,
                                    std::clamp(valueScale, 0.0f, 1.0f));
    }
    if (spinState == BonusOver) draw(p.clickToContinue, 167, 283);
}

void DentistSlotGameClass::DrawBonusGame() {
    // While the cavity reveal runs, it replaces the tooth screen entirely.
    if (inGameBonusTriggered) {
        DrawCavityReveal();
        return;
    }
    DrawToothBonus();
}
