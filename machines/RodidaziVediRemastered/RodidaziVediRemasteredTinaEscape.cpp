// Tina Escape: fifteen doors on three floors, three of them monsters. Tina runs to the picked door,
// leaving a floor by a screen edge and coming in on the next; a safe door pays and she comes out of
// another, a monster door pays and ends the game.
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

constexpr int Centred = kFontCenter | kFontCenterVertical;
constexpr uint32_t EndBoxDelayMs = 2000;
// Narrower than the closest two doors of a floor stand apart, and lower than a floor.
constexpr Point MissingDoorArea{90, 180};

// The floor of a door: 2 top, 1 middle, 0 bottom.
int32_t FloorOf(int32_t door) {
    // Doors are numbered five to a floor from the top, so door 7 gives 2 - 7/5 = 1, the middle
    // floor, and door 12 gives 2 - 2 = 0, the bottom one.
    return 2 - door / 5;
}

void DrawPicture(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

// Pictures with their own alpha channel take the channel-aware blend so their transparent parts
// stay transparent under the extra alpha.
void DrawPictureBlended(ZandorSurface* picture, int x, int y, int alpha) {
    if (!picture) return;
    if (picture->HasAlpha())
        picture->DrawBlendedAlphaChannel(x, y, alpha);
    else
        picture->DrawBlended(x, y, alpha);
}

void DrawNumber(FontClass* font, int x, int y, int32_t value, int alpha = 255) {
    if (!font) return;
    // Sixteen characters hold any int32_t in decimal, sign included, with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    font->DrawText(x, y, text, Centred, alpha);
}

} // namespace

// Deals a new board before the directions are shown. comeOutDoor of -1 keeps DrawRunner from
// drawing a come-out animation, and promptIndex 0 makes the first prompt selectADoor.
void RodidaziVediRemasteredSlotGameClass::StartTinaEscape() {
    spinState = TinaDirections;
    DealTinaDoors();
    comeOutDoor = -1;
    promptIndex = 0;
    StartBonusMusic(TinaMusic, TinaMusicRelayMs);
}

void RodidaziVediRemasteredSlotGameClass::DealTinaDoors() {
    for (int32_t door = 0; door < TinaDoorCount; ++door) {
        tinaDoors[door].x = TinaDoorPositions[door].x;
        tinaDoors[door].y = TinaDoorPositions[door].y;
        // The style only picks which of three door pictures is drawn. It stays with the door's
        // position, while the shuffle below moves only the safe flags and values.
        tinaDoors[door].style = static_cast<int32_t>(RandomUInt32() % 3);
        tinaDoors[door].opened = 0;
    }
    // Three triggers use range 0, four use range 1, and any other count uses range 2.
    const int32_t rangeIndex = featureTriggerCount == 3 ? 0 : featureTriggerCount == 4 ? 1 : 2;
    const ValueRange range = TinaValueRanges[rangeIndex];
    for (TinaDoor& door : tinaDoors) {
        door.safe = 1;
        // The lowest value is not multiplied by the bet.
        door.value =
            range.lowest +
            static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(range.highest - range.lowest + 1)) *
                betPerLine;
    }
    for (int32_t monster : TinaMonsterDoors)
        tinaDoors[monster].safe = 0;
    // A hundred random pair swaps move the monster flags and their values to random doors; a draw
    // with a == b changes nothing. Each monster keeps a value, which is paid when it catches her.
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() % TinaDoorCount;
        const uint32_t b = RandomUInt32() % TinaDoorCount;
        std::swap(tinaDoors[a].safe, tinaDoors[b].safe);
        std::swap(tinaDoors[a].value, tinaDoors[b].value);
    }
    runnerAction = RunnerIdle;
    runnerRunning = 0;
    runnerRight = 0;
    runnerSpeed = RunnerSpeed;
    runnerX = RunnerStartX;
    // FloorY is indexed by floor, so she starts on the top floor at RunnerStartX.
    runnerY = FloorY[2];
    runnerFrame = 0;
    runnerFrameTime = timeGetTime();
    runnerFloor = 2;
}

int32_t RodidaziVediRemasteredSlotGameClass::TinaDoorAt(int32_t x, int32_t y) const {
    // Every door is hit by the size of the first style's picture, whatever its own style. Without the
    // picture a door-sized area stands in, so that a game with missing pictures can still be played.
    const ZandorSurface* size = runnerPictures ? runnerPictures->doors[0][0].get() : nullptr;
    const bool shown = size && size->Width() > 0 && size->Height() > 0;
    const int width = shown ? size->Width() : MissingDoorArea.x;
    const int height = shown ? size->Height() : MissingDoorArea.y;
    for (int32_t door = 0; door < TinaDoorCount; ++door) {
        const TinaDoor& d = tinaDoors[door];
        // Opened doors can never be hit again. When boxes overlap, the lowest-numbered door wins.
        if (!d.opened && PointInRect(x, y, d.x, d.y, width, height)) return door;
    }
    return -1;
}

bool RodidaziVediRemasteredSlotGameClass::HandleTinaEscapeClick(int32_t x, int32_t y) {
    switch (spinState) {
    // Any click anywhere dismisses the directions.
    case TinaDirections:
        spinState = TinaPick;
        hoveredDoor = -1;
        return true;
    case TinaPick: {
        const int32_t door = TinaDoorAt(x, y);
        // A miss leaves the pick state untouched and reports the click as not handled.
        if (door < 0) return false;
        // Each pick advances the prompt shown for the next pick through 0, 1, 2 and back to 0.
        promptIndex = (promptIndex + 1) % 3;
        spinState = TinaRunning;
        chosenDoor = door;
        runnerAction = RunnerRunning;
        runnerRunning = 1;
        runnerFrame = 0;
        // The direction comes from x alone. If the door is on another floor she runs past its x,
        // because arrival also needs the same floor, and goes on to a screen edge where
        // ChangeFloor takes her on.
        runnerRight = runnerX < tinaDoors[door].x ? 1 : 0;
        runnerFrameTime = timeGetTime();
        return true;
    }
    case TinaCaught:
        EndDoorGame();
        return true;
    default:
        // Clicks while she runs, stops, enters or comes out are ignored.
        return false;
    }
}

bool RodidaziVediRemasteredSlotGameClass::HasReachedTargetDoor() const {
    // A door on another floor never counts as reached, however close its x.
    if (chosenDoor < 0 || chosenDoor >= TinaDoorCount || FloorOf(chosenDoor) != runnerFloor) return false;
    const int32_t doorX = tinaDoors[chosenDoor].x;
    // The test is "passed or on", not equality, because she moves runnerSpeed pixels at a time.
    // Running right at speed 8 from 296 towards a door at 300, the next step reaches 304 and
    // counts.
    return runnerRight ? runnerX >= doorX : runnerX <= doorX;
}

void RodidaziVediRemasteredSlotGameClass::ChangeFloor() {
    // Nothing changes while she is between the edges.
    if (runnerX >= LeftEdge && runnerX <= RightEdge) return;
    // She turns to run back in from the edge she left, keeping her x. She leaves the left edge
    // running right.
    runnerRight = runnerX < LeftEdge ? 1 : 0;
    // The top and bottom floors always lead to the middle one. From the middle she goes to the
    // target's floor. A middle-floor target keeps her on the middle floor running back, which can
    // only happen after she ran past it.
    if (runnerFloor != 1) {
        runnerFloor = 1;
    } else if (chosenDoor >= 0 && chosenDoor < TinaDoorCount && FloorOf(chosenDoor) != 1) {
        runnerFloor = FloorOf(chosenDoor);
    }
    runnerY = FloorY[runnerFloor];
}

void RodidaziVediRemasteredSlotGameClass::PlaceAtRandomDoor() {
    // Three monster doors stay closed until the game ends, so a closed door is always left; the check
    // only keeps the draw from spinning on a board it was never meant for.
    if (std::all_of(std::begin(tinaDoors), std::end(tinaDoors),
                    [](const TinaDoor& d) { return d.opened != 0; }))
        return;
    int32_t door = 0;
    // Rejection sampling over all fifteen doors until an unopened one comes up. The door just
    // entered was opened beforehand, so she never comes out of it, but she can come out of a
    // closed monster door.
    do {
        door = static_cast<int32_t>(RandomUInt32() % TinaDoorCount);
    } while (tinaDoors[door].opened);
    comeOutDoor = door;
    runnerFloor = FloorOf(door);
    runnerY = FloorY[runnerFloor];
    runnerX = tinaDoors[door].x;
}

void RodidaziVediRemasteredSlotGameClass::StepRunner() {
    const uint32_t now = timeGetTime();
    // Frame steps share runnerFrameTime across all actions. The unsigned difference stays right
    // when the clock wraps. Movement is timed separately on leverStepTime.
    const auto every = [&](uint32_t ms) {
        if (now - runnerFrameTime < ms) return false;
        runnerFrameTime = now;
        return true;
    };
    TinaDoor* target = chosenDoor >= 0 && chosenDoor < TinaDoorCount ? &tinaDoors[chosenDoor] : nullptr;
    switch (runnerAction) {
    case RunnerIdle:
        if (every(RunnerSlowFrameMs) && ++runnerFrame > 5) runnerFrame = 0;
        break;
    case RunnerRunning:
        // Arrival is checked before moving, so she stops on the tick after her step reached the
        // door.
        if (HasReachedTargetDoor()) {
            runnerAction = RunnerStopping;
            if (sounds) {
                if (sounds->runLoop) sounds->runLoop->Stop();
                PlaySound(sounds->skid);
            }
            runnerFrame = 0;
            break;
        }
        if (!runnerRunning) break;
        if (sounds && sounds->runLoop && !sounds->runLoop->IsPlaying())
            sounds->runLoop->PlayLooped(EffectsVolumePercent());
        // Position moves every RunnerMoveMs, independent of the animation frame rate.
        if (now - leverStepTime > RunnerMoveMs) {
            runnerX += runnerRight ? runnerSpeed : -runnerSpeed;
            ChangeFloor();
            leverStepTime = now;
        }
        // Running frames cycle 1 to 5. Frame 0 shows only at the start of a run.
        if (every(RunnerFrameMs) && ++runnerFrame > 5) runnerFrame = 1;
        break;
    case RunnerStopping:
        // Frame 4 is never drawn (stopping pictures clamp to 0..3). Reaching it switches straight
        // to the door opening.
        if (!every(RunnerSlowFrameMs) || ++runnerFrame != 4) break;
        spinState = TinaDoorOpening;
        PlayRandomDoorOpenSound();
        // A door that cannot be resolved is treated as a monster.
        runnerAction = target && target->safe ? RunnerEntering : RunnerCaught;
        runnerRunning = 0;
        runnerFrame = 0;
        break;
    case RunnerEntering: {
        if (!every(RunnerFrameMs) || ++runnerFrame != EnterFrames) break;
        // Holds the last entering frame so the picture does not jump while the state changes.
        runnerFrame = EnterFrames - 1;
        spinState = TinaCredits;
        if (target) {
            target->opened = 1;
            bonusWin += target->value;
            // The bigger the find against the bet, the bigger the sound.
            const int64_t value = target->value;
            const int64_t bet = totalBet;
            // For example, with a total bet of 50 and a find of 320: 320 is below 400 but at least
            // 300, so sound 4 plays. The products are taken in 64 bits so 8 * bet cannot overflow.
            const int sound = value >= 8 * bet   ? 5
                              : value >= 6 * bet ? 4
                              : value >= 4 * bet ? 3
                              : value >= 2 * bet ? 2
                                                 : 1;
            if (sounds) PlaySound(sounds->credits[sound - 1]);
        }
        PlayRandomDoorClosingSound();
        PlaceAtRandomDoor();
        // Clearing the target makes HasReachedTargetDoor false and stops DrawRunner drawing the
        // old door.
        chosenDoor = -1;
        runnerAction = RunnerComingOut;
        runnerFrame = 0;
        break;
    }
    case RunnerComingOut:
        if (!every(RunnerFrameMs)) break;
        if (runnerFrame == 0) PlayRandomDoorOpenSound();
        if (runnerFrame == 5) PlayRandomDoorClosingSound();
        // After ComeOutFrames frames she stands idle at the come-out door's x, and picking
        // resumes.
        if (++runnerFrame <= ComeOutFrames - 1) break;
        runnerFrame = 0;
        runnerAction = RunnerIdle;
        spinState = TinaPick;
        hoveredDoor = -1;
        break;
    case RunnerCaught:
        if (!every(RunnerFrameMs)) break;
        // The grab and scream are tied to frames 7 and 12 of the monster animation.
        if (runnerFrame == 7 && sounds) PlaySound(sounds->monsterGrab);
        if (runnerFrame == 12 && sounds) PlaySound(sounds->scream);
        if (++runnerFrame <= MonsterFrames - 1) break;
        runnerFrame = MonsterFrames - 1;
        if (target) {
            target->opened = 1;
            // The monster door's dealt value is added too, before the game ends.
            bonusWin += target->value;
        }
        spinState = TinaCaught;
        // leverStepTime now marks the catch. DrawTinaEscape times the grey reveal and the end box
        // from it.
        leverStepTime = now;
        runnerAction = RunnerDone;
        break;
    default:
        break;
    }
}

void RodidaziVediRemasteredSlotGameClass::UpdateTinaEscape() {
    if (sounds && sounds->bonusMusic) sounds->bonusMusic->Update();
    StepRunner();
    // Hover is tracked only while picking.
    if (spinState != TinaPick) return;
    const Point mouse = GetMousePosition();
    const int32_t hovered = TinaDoorAt(mouse.x, mouse.y);
    // The sound plays only on moving onto a different door, not while staying on one or leaving to
    // empty space.
    if (hovered >= 0 && hovered != hoveredDoor && sounds) PlaySound(sounds->mouseOver);
    hoveredDoor = hovered;
}

void RodidaziVediRemasteredSlotGameClass::DrawRunner() {
    if (!runnerPictures) return;
    RunnerPictures& p = *runnerPictures;
    const auto doorFrame = [&](int32_t door, auto& frames, int32_t count) {
        if (door < 0 || door >= TinaDoorCount) return;
        const TinaDoor& d = tinaDoors[door];
        DrawPicture(frames[std::clamp(d.style, 0, 2)][std::clamp(runnerFrame, 0, count - 1)].get(), d.x, d.y);
    };
    switch (runnerAction) {
    case RunnerIdle:
        // The runner strip holds idle frames 0-5, running left 6-11, running right 12-17, stopping
        // left 18-21 and stopping right 22-25.
        DrawPicture(p.runner[std::clamp(runnerFrame, 0, 5)].get(), runnerX, runnerY);
        break;
    case RunnerRunning:
        DrawPicture(p.runner[(runnerRight ? 12 : 6) + std::clamp(runnerFrame, 0, 5)].get(), runnerX, runnerY);
        break;
    case RunnerStopping:
        DrawPicture(p.runner[(runnerRight ? 22 : 18) + std::clamp(runnerFrame, 0, 3)].get(), runnerX,
                    runnerY);
        break;
    case RunnerEntering:
        // While entering, being caught or coming out, she is drawn only as the door's own
        // animation in the door's style.
        doorFrame(chosenDoor, p.enter, EnterFrames);
        break;
    case RunnerCaught:
        doorFrame(chosenDoor, p.monster, MonsterFrames);
        break;
    case RunnerComingOut:
        doorFrame(comeOutDoor, p.comeOut, ComeOutFrames);
        break;
    default:
        break;
    }
}

void RodidaziVediRemasteredSlotGameClass::DrawTinaEscape() {
    if (!runnerPictures) return;
    RunnerPictures& p = *runnerPictures;
    const uint32_t now = timeGetTime();
    DrawPicture(p.background.get(), 0, 0);
    for (int32_t door = 0; door < TinaDoorCount; ++door) {
        const TinaDoor& d = tinaDoors[door];
        const bool over = spinState == TinaPick && door == hoveredDoor;
        // Picture 1 of a style is the hovered door. It is used only for the hovered door while
        // picking.
        DrawPicture(p.doors[std::clamp(d.style, 0, 2)][over ? 1 : 0].get(), d.x, d.y);
    }
    // Only meaningful once caught, when leverStepTime is the catch time. The alpha rises one step
    // per 3 ms and is full after 765 ms.
    const int revealAlpha = static_cast<int>(std::min<uint32_t>((now - leverStepTime) / 3, 255));
    for (const TinaDoor& d : tinaDoors) {
        if (d.opened) {
            if (d.safe) {
                DrawNumber(bonusFont.get(), d.x + 55, d.y + 78, d.value);
            } else {
                // A monster door shows the game-over picture, with its value drawn lower than a
                // safe door's.
                DrawPicture(p.gameOver.get(), d.x + 3, d.y + 10);
                DrawNumber(bonusFont.get(), d.x + 55, d.y + 135, d.value);
            }
        } else if (spinState == TinaCaught) {
            if (d.safe)
                DrawNumber(bonusFontGrey.get(), d.x + 55, d.y + 78, d.value, revealAlpha);
            else
                DrawPictureBlended(p.gameOverGrey.get(), d.x + 3, d.y + 44, revealAlpha);
        }
    }
    DrawRunner();
    if (spinState == TinaDirections) DrawPicture(p.directions.get(), 76, 183);
    if (spinState == TinaPick) {
        if (promptIndex == 0) DrawPicture(p.selectADoor.get(), 220, 170);
        if (promptIndex == 1) DrawPicture(p.pickADoor.get(), 238, 172);
        if (promptIndex == 2) DrawPicture(p.chooseAnother.get(), 206, 172);
    }
    DrawNumber(bonusFont.get(), 722, 32, bonusWin);
    if (spinState == TinaCaught && now - leverStepTime >= EndBoxDelayMs) {
        const uint32_t t = now - leverStepTime;
        // The box fades in after the 2000 ms delay, one alpha step per 5 ms. At t = 2500 the alpha
        // is 500 / 5 = 100, and it is full from t = 3275.
        const int alpha =
            static_cast<int>(std::min<uint32_t>(std::min<uint32_t>(t - EndBoxDelayMs, 4000) / 5, 255));
        DrawPictureBlended(p.endBox.get(), 125, 65, alpha);
        DrawNumber(bonusFont.get(), 397, 176, bonusWin, alpha);
    }
}
