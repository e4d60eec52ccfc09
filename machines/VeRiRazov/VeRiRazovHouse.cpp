// The House bonus of "Ve Ri Razov": five picks among fifteen houses, each followed by a guess whether
// its family is naughty or nice; a right guess pays more than a wrong one.
#include <algorithm>

#include "machines/VeRiRazov/VeRiRazov.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VeRiRazov;

namespace {
// Five picks are given, whatever started the bonus.
constexpr int32_t HousePicks = 5;
constexpr uint32_t HouseFrameMs = 67;
// The lit option swaps every 450 ms while the player chooses.
constexpr uint32_t BlinkMs = 450;
// The check advances one step each time more than 100 ms have passed.
constexpr uint32_t CheckStepMs = 100;
// The checkoff sound plays at step 29 and the verdict at step 38. After step 40 the pick resolves,
// so a check lasts 41 steps, over 4.1 s.
constexpr int32_t CheckoffStep = 29;
constexpr int32_t VerdictStep = 38;
constexpr int32_t LastCheckStep = 40;
// The check frames start once the chosen option has been lit for ten steps.
constexpr int32_t CheckFramesFrom = 10;
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
// Naughty is the top 40 px of the cell and Nice is 46..86 px down, with a 6 px gap between them
// that takes no guess.
constexpr int32_t ButtonHeight = 40;
constexpr int32_t NiceButtonTop = 46;
// Naughty and Nice also index naughtyNiceSamples by the house's truth.
constexpr int32_t Naughty = 0;
constexpr int32_t Nice = 1;
} // namespace

void VeRiRazovSlotGameClass::SetUpHouse() {
    for (int32_t house = 0; house < BoardCells; ++house) {
        // The & 3 gives four kinds (0..3), and & 1 makes a family nice half the time.
        houseKind[house] = static_cast<int32_t>(RandomUInt32() & 3);
        houseIsNice[house] = static_cast<int32_t>(RandomUInt32() & 1);
        housePicked[house] = 0;
    }
    for (int32_t house = 0; house < BoardCells; ++house)
        houseWrongValue[house] = static_cast<int32_t>(RandomUInt32() % 3 + 1) * totalBet;
    for (int32_t house = 0; house < BoardCells; ++house)
        houseRightValue[house] = static_cast<int32_t>(RandomUInt32() % 12 + 4) * totalBet;
    std::fill(std::begin(houseGuessedRight), std::end(houseGuessedRight), 0);
    naughtyLit = 0;
    selectedHouse = -1;
    houseChoice = -1;
    picksRemaining = HousePicks;
    houseFrame = 0;
    checkFrame = 0;
    houseFrameTime = checkFrameTime = timeGetTime();
}

bool VeRiRazovSlotGameClass::HandleHouseClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case HouseIntro:
        spinState = HousePick;
        selectedHouse = -1;
        houseChoice = -1;
        houseFrame = 0;
        houseFrameTime = now;
        return true;
    case HousePick: {
        const int32_t house = CellAt(x, y);
        if (house < 0 || housePicked[house]) return false;
        // The house is not yet marked picked. It waits for a guess with Naughty lit first.
        spinState = HouseChoice;
        selectedHouse = house;
        houseChoice = -1;
        naughtyLit = 1;
        leverStepTime = now;
        return true;
    }
    case HouseChoice: {
        if (selectedHouse < 0 || selectedHouse >= BoardCells) return false;
        const HitRect& cell = cellRects[selectedHouse];
        int32_t choice = -1;
        // Only the two buttons of the selected house take a guess. Any other click returns false
        // and leaves the choice open.
        if (PointInRect(x, y, cell.x, cell.y, CellWidth, ButtonHeight))
            choice = Naughty;
        else if (PointInRect(x, y, cell.x, cell.y + NiceButtonTop, CellWidth, ButtonHeight))
            choice = Nice;
        if (choice < 0) return false;
        spinState = HouseCheck;
        PlayOnceIfAudible(thinkSamples[RandomUInt32() % 3], EffectsVolumePercent());
        // A pick is spent on the guess, not on choosing the house.
        --picksRemaining;
        houseChoice = choice;
        // naughtyLit now holds the guess, so the check shows the chosen option lit.
        naughtyLit = choice == Naughty ? 1 : 0;
        checkFrame = 0;
        checkFrameTime = now;
        return true;
    }
    default:
        return false;
    }
}

void VeRiRazovSlotGameClass::UpdateHouse() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case HousePick:
        // The house under the mouse cycles its frames every 68 ms or more, wrapping to 0.
        if (now - houseFrameTime > HouseFrameMs) {
            if (++houseFrame >= HouseFrameCount) houseFrame = 0;
            houseFrameTime = now;
        }
        break;
    case HouseChoice:
        if (now - leverStepTime > BlinkMs) {
            // The blink reuses leverStepTime, which was set when the house was chosen.
            naughtyLit = naughtyLit ? 0 : 1;
            leverStepTime = now;
        }
        break;
    case HouseCheck: {
        if (now - checkFrameTime <= CheckStepMs) break;
        if (checkFrame == CheckoffStep) PlayOnceIfAudible(checkoffSample, EffectsVolumePercent());
        if (checkFrame == VerdictStep && selectedHouse >= 0 && selectedHouse < BoardCells) {
            const int32_t truth = houseIsNice[selectedHouse] ? Nice : Naughty;
            PlayOnceIfAudible(naughtyNiceSamples[truth][RandomUInt32() % 3], EffectsVolumePercent());
        }
        checkFrameTime = now;
        if (++checkFrame > LastCheckStep) ResolvePick();
        break;
    }
    default:
        break;
    }
}

void VeRiRazovSlotGameClass::DrawHouseCell(int32_t cell) {
    const int32_t x = cellRects[cell].x;
    const int32_t y = cellRects[cell].y;
    const int32_t kind = std::clamp(houseKind[cell], 0, HouseKinds - 1);
    // The check frames shown are those of the family's truth, not of the guess.
    Owned<ZandorSurface>(&truthFrames)[CheckFrameCount] =
        houseIsNice[cell] ? niceCheckFrames : naughtyCheckFrames;
    auto draw = [](ZandorSurface* picture, int32_t atX, int32_t atY) {
        if (picture) picture->Draw(atX, atY);
    };
    auto drawLitOption = [&] {
        if (naughtyLit)
            draw(naughtyBlinkPicture, x + 26, y + 7);
        else
            draw(niceBlinkPicture, x + 32, y + 47);
    };
    if (housePicked[cell]) {
        // A picked house keeps the last truth frame, with the value of a right or a wrong guess.
        draw(truthFrames[CheckFrameCount - 1], x, y);
        DrawValueInCell(cell, houseGuessedRight[cell] ? houseRightValue[cell] : houseWrongValue[cell],
                        DigitsTop(cell));
        return;
    }
    if (cell == selectedHouse && spinState == HouseChoice) {
        draw(naughtyCheckFrames[0], x, y);
        if (ZandorSurface* choose = chooseOnePicture.get())
            choose->Draw(x + (CellWidth - choose->Width()) / 2, y + CellHeight - choose->Height());
        drawLitOption();
        return;
    }
    if (cell == selectedHouse && spinState == HouseCheck) {
        // For the first ten steps the lit guess stays up. Then the truth frames play from
        // checkFrame - 10, so step 25 shows frame 15, held at the last frame.
        if (checkFrame < CheckFramesFrom) {
            draw(naughtyCheckFrames[0], x, y);
            drawLitOption();
        } else {
            draw(truthFrames[std::min(checkFrame - CheckFramesFrom, CheckFrameCount - 1)], x, y);
        }
        return;
    }
    // Only the hovered house animates. The others keep frame 0.
    if (spinState == HousePick && cell == CellUnderMouse()) {
        draw(houseFrames[kind][std::clamp(houseFrame, 0, HouseFrameCount - 1)], x, y);
        draw(houseMouseOverPictures[kind], x + houseMouseOverOffsets[kind][0],
             y + houseMouseOverOffsets[kind][1]);
        return;
    }
    draw(houseFrames[kind][0], x, y);
}
