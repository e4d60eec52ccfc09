// Find The Exit: five doors, four monsters and one exit, dealt again with higher values after each
// pick. A monster pays its own door, the exit pays all five.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "machines/RodidaziVediRemastered/RodidaziVediRemastered.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RodidaziVediRemastered;

namespace {

// doorFrame runs 0 to 22 while the other doors open together, and closing counts back down from
// 22.
constexpr int32_t OthersOpenFrames = 23;

// Monsters share Dazurar's last frame (22 in the table); the exit has its own (8).
int32_t LastOpenFrame(int32_t kind) {
    return kind == Exit ? DoorKinds[Exit].lastFrame : DoorKinds[Dazurar].lastFrame;
}

void DrawPicture(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

// Sixteen bytes hold any int32 in decimal with its sign.
void DrawNumber(FontClass* font, int x, int y, int32_t value, int flags, int alpha = 255) {
    if (!font) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    font->DrawText(x, y, text, flags, alpha);
}

} // namespace

// picksLeft must be set before DealDoors, because the deal reads it to pick the value range.
void RodidaziVediRemasteredSlotGameClass::StartFindTheExit() {
    const uint32_t now = timeGetTime();
    spinState = DoorPick;
    hoveredDoor = -1;
    doorAnimating = 1;
    doorFrame = 0;
    doorFrameTime = now;
    picksLeft = featureTriggerCount;
    chosenDoor = -1;
    std::fill(std::begin(doorValues), std::end(doorValues), 0);
    std::fill(std::begin(doorKinds), std::end(doorKinds), 0);
    DealDoors();
    finalFrame = 0;
    finalFrameTime = now;
    StartBonusMusic(DoorMusic, DoorMusicRelayMs);
}

void RodidaziVediRemasteredSlotGameClass::DealDoors() {
    const int32_t picksMade = featureTriggerCount - picksLeft;
    // Range by picks made so far, capped at the fifth row. With featureTriggerCount 3 and
    // picksLeft 2, the range is {15, 100}. A value is lowest + draw × betPerLine: with {5, 60}, a
    // bet of 2 and a draw of 10, it gives 5 + 20 = 25.
    const ValueRange range = DoorValueRanges[std::clamp(picksMade, 0, 4)];
    std::copy(std::begin(DealtKinds), std::end(DealtKinds), doorKinds);
    // The lowest value is not multiplied by the bet.
    for (int32_t& value : doorValues)
        value = range.lowest + static_cast<int32_t>(RandomUInt32() %
                                                    static_cast<uint32_t>(range.highest - range.lowest + 1)) *
                                   betPerLine;
    // Kinds and values are swapped together, so each value stays with its kind. Swaps where a
    // equals b change nothing. One exit and four monsters remain after the shuffle.
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() % DoorCount;
        const uint32_t b = RandomUInt32() % DoorCount;
        std::swap(doorKinds[a], doorKinds[b]);
        std::swap(doorValues[a], doorValues[b]);
    }
    const uint32_t now = timeGetTime();
    // A fresh deal hides all values and restarts their fade-in.
    std::fill(std::begin(doorShown), std::end(doorShown), 0);
    std::fill(std::begin(doorGrey), std::end(doorGrey), 0);
    std::fill(std::begin(doorShowTime), std::end(doorShowTime), now);
}

// Returns the first door whose hit area holds the point, or -1.
int32_t RodidaziVediRemasteredSlotGameClass::DoorAt(int32_t x, int32_t y) const {
    for (int32_t door = 0; door < DoorCount; ++door) {
        const Point& at = doorPositions[door];
        if (PointInRect(x, y, at.x + DoorHitArea.x, at.y + DoorHitArea.y, DoorHitArea.width,
                        DoorHitArea.height))
            return door;
    }
    return -1;
}

// Returns false when the click is not used. During game over, any click ends the game. During a
// pick, a click on a door spends a pick and starts that door opening.
bool RodidaziVediRemasteredSlotGameClass::HandleFindTheExitClick(int32_t x, int32_t y) {
    if (spinState == DoorGameOver) {
        EndDoorGame();
        return true;
    }
    if (spinState != DoorPick) return false;
    const int32_t door = DoorAt(x, y);
    if (door < 0) return false;
    spinState = DoorOpening;
    PlayRandomDoorOpenSound();
    --picksLeft;
    chosenDoor = door;
    doorAnimating = 1;
    doorFrame = 0;
    doorFrameTime = timeGetTime();
    return true;
}

// True, and the step timer restarts, only when more than DoorStepMs (67 ms) have passed.
bool RodidaziVediRemasteredSlotGameClass::DoorStepDue(uint32_t now) {
    if (now - doorFrameTime <= DoorStepMs) return false;
    doorFrameTime = now;
    return true;
}

// Advances one frame per step. When doorFrame reaches 23, it holds at 22 and shows the other
// doors' values, greyed after a monster. The pause timer then restarts.
void RodidaziVediRemasteredSlotGameClass::UpdateOthersOpening(uint32_t now, bool grey, int32_t nextState) {
    if (!DoorStepDue(now)) return;
    if (++doorFrame < OthersOpenFrames) return;
    spinState = nextState;
    doorFrame = OthersOpenFrames - 1;
    doorAnimating = 0;
    for (int32_t door = 0; door < DoorCount; ++door) {
        if (door == chosenDoor) continue;
        doorShown[door] = 1;
        doorGrey[door] = grey ? 1 : 0;
        doorShowTime[door] = now;
    }
    leverStepTime = now;
}

// Counts doorFrame down one per step from 22. Values are hidden at 6, and three closing sounds
// play at 2. After 23 steps the frame passes below 0, the win is paid and the next deal follows.
void RodidaziVediRemasteredSlotGameClass::UpdateDoorsClosing(uint32_t now, bool exitPicked) {
    if (!DoorStepDue(now)) return;
    if (doorFrame == 6) {
        std::fill(std::begin(doorShown), std::end(doorShown), 0);
        std::fill(std::begin(doorGrey), std::end(doorGrey), 0);
    }
    if (doorFrame == 2 && sounds) {
        // Three of the four closing sounds: 2 to 4 after the exit, 1 to 3 after a monster.
        const int first = exitPicked ? 1 : 0;
        for (int i = first; i < first + 3; ++i)
            PlaySound(sounds->doorCloses[i]);
    }
    if (--doorFrame >= 0) return;
    doorFrame = 0;
    // The exit pays the sum of all five values, its own included.
    if (exitPicked) {
        for (int32_t value : doorValues)
            bonusWin += value;
    } else if (chosenDoor >= 0 && chosenDoor < DoorCount) {
        bonusWin += doorValues[chosenDoor];
    }
    NextDeal();
}

// The game ends when no picks remain. Otherwise the doors are dealt again with the range for the
// picks made so far.
void RodidaziVediRemasteredSlotGameClass::NextDeal() {
    if (picksLeft < 1) {
        spinState = DoorGameOver;
        finalFrame = 0;
        finalFrameTime = timeGetTime();
        return;
    }
    spinState = DoorPick;
    DealDoors();
    chosenDoor = -1;
    hoveredDoor = -1;
    doorAnimating = 1;
}

// Runs once a frame as a state machine over spinState, moving on only when its step or pause
// timers have run out.
void RodidaziVediRemasteredSlotGameClass::UpdateFindTheExit() {
    if (sounds && sounds->bonusMusic) sounds->bonusMusic->Update();
    const uint32_t now = timeGetTime();
    // With no valid chosen door, the kind falls back to Exit.
    const int32_t chosenKind = chosenDoor >= 0 && chosenDoor < DoorCount ? doorKinds[chosenDoor] : Exit;
    switch (spinState) {
    case DoorPick: {
        const Point mouse = GetMousePosition();
        const int32_t hovered = DoorAt(mouse.x, mouse.y);
        // The hover sound plays only on entering a different door, not on leaving one.
        if (hovered >= 0 && hovered != hoveredDoor && sounds) PlaySound(sounds->mouseOver);
        hoveredDoor = hovered;
        break;
    }
    case DoorOpening: {
        if (!DoorStepDue(now)) break;
        const int32_t last = LastOpenFrame(chosenKind);
        // The monster's door sound plays on the first step, before the frame advances.
        if (doorFrame == 0 && chosenKind != Exit && sounds) PlaySound(sounds->monsterDoors[chosenKind]);
        if (doorAnimating) ++doorFrame;
        // The opening ends once the frame passes the last: after 22 steps for a monster, 8 for the
        // exit.
        if (doorFrame <= last) break;
        doorFrame = last;
        spinState = DoorOpened;
        doorAnimating = 0;
        doorShown[chosenDoor] = 1;
        doorShowTime[chosenDoor] = now;
        leverStepTime = now;
        if (sounds) PlaySound(sounds->credits[DoorKinds[chosenKind].creditsSound - 1]);
        break;
    }
    // For the exit, doorFrame loops 3 to 8 while the pause runs.
    case DoorOpened:
        // The open exit door flickers over its last frames.
        if (chosenKind == Exit && DoorStepDue(now) && ++doorFrame > DoorKinds[Exit].lastFrame) doorFrame = 3;
        // The pause counts from the end of the opening; once it passes 1250 ms, the other doors
        // start opening from frame 0.
        if (now - leverStepTime <= DoorPauseMs) break;
        if (sounds)
            for (int i = 0; i < 3; ++i)
                PlaySound(sounds->doorOpen[i]);
        doorFrame = 0;
        if (chosenKind == Exit) {
            spinState = ExitOthersOpening;
            if (sounds) {
                for (int kind = Dazurar; kind < Exit; ++kind)
                    PlaySound(sounds->monsterDoors[kind]);
                PlaySound(sounds->credits[DoorKinds[Exit].creditsSound - 1]);
            }
            doorAnimating = 1;
        } else {
            spinState = MonsterOthersOpening;
        }
        break;
    case ExitOthersOpening:
        UpdateOthersOpening(now, false, ExitShown);
        break;
    case MonsterOthersOpening:
        UpdateOthersOpening(now, true, MonsterShown);
        break;
    case ExitShown:
    case MonsterShown:
        // After the pause, closing starts at frame 22.
        if (now - leverStepTime <= DoorPauseMs) break;
        spinState = spinState == ExitShown ? ExitClosing : MonsterClosing;
        doorFrame = OthersOpenFrames - 1;
        break;
    case ExitClosing:
        UpdateDoorsClosing(now, true);
        break;
    case MonsterClosing:
        UpdateDoorsClosing(now, false);
        break;
    case DoorGameOver:
        // The congrats picture loops through its frames, one per step.
        if (now - finalFrameTime > DoorStepMs) {
            finalFrame = (finalFrame + 1) % CongratsFrames;
            finalFrameTime = now;
        }
        break;
    default:
        break;
    }
}

// Returns null without pictures or for a bad door. The kind is clamped to 0–4 and the frame to 0
// through that kind's last, so the exit drawn at doorFrame 22 shows frame 8.
ZandorSurface* RodidaziVediRemasteredSlotGameClass::DoorOpenFrame(int32_t door, int32_t frame) const {
    if (!doorPictures || door < 0 || door >= DoorCount) return nullptr;
    const int32_t kind = std::clamp(doorKinds[door], 0, static_cast<int32_t>(Exit));
    return doorPictures->opening[kind][std::clamp(frame, 0, LastOpenFrame(kind))].get();
}

// Fills thousands to units and returns the first row to draw, skipping leading zeros but keeping
// the units. For example, 345 gives 0, 3, 4, 5 and returns 1; a value below 1 returns 4, so
// nothing is drawn.
int32_t RodidaziVediRemasteredSlotGameClass::DoorValueDigits(int32_t value, int32_t (&digits)[4]) {
    digits[0] = value / 1000 % 10;
    digits[1] = value / 100 % 10;
    digits[2] = value / 10 % 10;
    digits[3] = value % 10;
    if (value < 1) return 4;
    int32_t first = 0;
    while (first < 3 && digits[first] == 0)
        ++first;
    return first;
}

void RodidaziVediRemasteredSlotGameClass::DrawDoorValue(int32_t door, bool grey) {
    FontClass* font = grey ? doorFontGrey.get() : doorFont.get();
    if (!font) return;
    int32_t digits[4];
    const int32_t first = DoorValueDigits(doorValues[door], digits);
    // Alpha rises 1 per 3 ms after the value is shown, reaching 255 after 765 ms.
    const int alpha = static_cast<int>(std::min<uint32_t>((timeGetTime() - doorShowTime[door]) / 3, 255));
    const Point& at = doorPositions[door];
    // One digit under the other.
    for (int32_t row = first; row < 4; ++row) {
        const char text[2] = {static_cast<char>('0' + digits[row]), '\0'};
        font->DrawText(at.x + DoorDigitX, at.y + DoorDigitY[row], text, kFontCenter | kFontCenterVertical,
                       alpha);
    }
}

// Draws the background, then each door's picture for the current state. Prompts, shown values, the
// congrats picture with its total, the picks counter and the running win follow.
void RodidaziVediRemasteredSlotGameClass::DrawFindTheExit() {
    if (!doorPictures) return;
    const DoorPictures& p = *doorPictures;
    DrawPicture(p.background.get(), 0, 0);
    for (int32_t door = 0; door < DoorCount; ++door) {
        const Point& at = doorPositions[door];
        ZandorSurface* closed = p.doors[door].get();
        const bool picked = door == chosenDoor;
        const int32_t kind = doorKinds[door];
        ZandorSurface* picture = closed;
        switch (spinState) {
        case DoorPick:
            if (door == hoveredDoor) picture = p.doorOver.get();
            break;
        case DoorOpening:
        case DoorOpened:
            if (picked) picture = DoorOpenFrame(door, doorFrame);
            break;
        case ExitOthersOpening:
        case ExitShown:
        case ExitClosing:
            // While closing, the chosen exit holds frame 8 until doorFrame drops below 9, then
            // closes along with the others.
            if (picked)
                picture = DoorOpenFrame(
                    door, spinState == ExitClosing && doorFrame < 9 ? doorFrame : LastOpenFrame(kind));
            else
                picture = DoorOpenFrame(door, doorFrame);
            break;
        case MonsterOthersOpening:
        case MonsterShown:
        case MonsterClosing:
            // The chosen monster door holds its last frame while the others open, then follows
            // doorFrame.
            picture = DoorOpenFrame(door, picked && spinState == MonsterOthersOpening ? LastOpenFrame(kind)
                                                                                      : doorFrame);
            break;
        default:
            break;
        }
        DrawPicture(picture, at.x, at.y);
    }
    if (spinState == DoorPick) {
        // The directions appear only before the first pick.
        if (picksLeft == featureTriggerCount)
            DrawPicture(p.directions.get(), 86, 489);
        else
            DrawPicture(p.chooseAnother.get(), 170, 14);
    }
    for (int32_t door = 0; door < DoorCount; ++door)
        if (doorShown[door]) DrawDoorValue(door, doorGrey[door] != 0);
    if (spinState == DoorGameOver) {
        DrawPicture(p.congrats[std::clamp(finalFrame, 0, CongratsFrames - 1)].get(), 143, 450);
        DrawNumber(bonusFont.get(), 443, 525, bonusWin, kFontCenterVertical);
    }
    DrawPicture(p.pickNumbers[std::clamp(picksLeft, 0, PickNumberPictures - 1)].get(), 51, 11);
    DrawNumber(bonusFont.get(), 686, 31, bonusWin, kFontCenter | kFontCenterVertical);
}
