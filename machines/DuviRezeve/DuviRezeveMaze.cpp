// The Zava riz Avoz Ad maze: Babe crosses a five-by-five board of hidden cells from the top-left corner
// to the bottom-right one, one step right or down at a time; a canyon ends the walk.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "machines/DuviRezeve/DuviRezeve.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace DuviRezeve;

namespace {

// The goal is the cell at (LastIndex, LastIndex). Babe moves only right or down, so she can only
// reach it last.
constexpr int32_t LastIndex = MazeSize - 1;
constexpr int32_t CellCount = MazeSize * MazeSize;
constexpr uint32_t BabeStandingStepMs = 100;
constexpr uint32_t BabeStepMs = 83;
constexpr uint32_t PaulStepMs = 100;
constexpr uint32_t FellShowMs = 4000;
constexpr uint32_t MessageShowMs = 3000;
// The goal cell is worth 15 × totalBet. For example, a bet of 20 makes it worth 300.
constexpr int32_t GoalTimesTotalBet = 15;
// Paul's idle look-out plays frames 0..25. The goal scene continues on to frame 34.
constexpr int32_t PaulLookOutLastFrame = 25;
constexpr int32_t PaulSceneLastFrame = 34;

constexpr int32_t CellIndex(int32_t column, int32_t row) {
    // The layout is column-major. With five cells per side, CellIndex(2, 3) is 13, and index /
    // MazeSize and index % MazeSize recover the column and row.
    return column * MazeSize + row;
}

int32_t AlphaSince(uint32_t now, uint32_t since, uint32_t stepMs) {
    // Alpha reaches 255 after 255 × stepMs: 1275 ms at 5 and 765 ms at 3.
    return static_cast<int32_t>(std::min<uint32_t>((now - since) / stepMs, 255));
}

bool InRightArrow(int32_t x, int32_t y, int32_t column, int32_t row) {
    // The right arrow is a 56×63 box starting at the next column's left edge, 27 px below the cell
    // top. The down arrow is 63×56, 46 px in and 112 px down.
    return PointInRect(x, y, (column + 1) * MazeCellWidth, row * MazeCellHeight + 27, 56, 63);
}
bool InDownArrow(int32_t x, int32_t y, int32_t column, int32_t row) {
    return PointInRect(x, y, column * MazeCellWidth + 46, row * MazeCellHeight + 112, 63, 56);
}

} // namespace

void DuviRezeveSlotGameClass::SetUpMaze() {
    // Column 0 takes its kinds from MazeStartColumn and every other column from MazeOtherColumn,
    // row by row.
    for (int32_t column = 0; column < MazeSize; ++column)
        for (int32_t row = 0; row < MazeSize; ++row)
            mazeBoard[CellIndex(column, row)].kind =
                column == 0 ? MazeStartColumn[row] : MazeOtherColumn[row];
    for (MazeCell& cell : mazeBoard)
        cell.value = cell.kind == Money ? static_cast<int32_t>(RandomUInt32() % 5 + 1) * totalBet : 0;
    // There are one hundred random swaps of kind and value between two cells, so a value always
    // travels with its kind.
    for (int swap = 0; swap < 100; ++swap) {
        const int32_t a = static_cast<int32_t>(RandomUInt32() % 5);
        const int32_t b = static_cast<int32_t>(RandomUInt32() % 5);
        int32_t e = 0;
        int32_t f = 0;
        // Rows of column 0 leave out the start; column 4 leaves out nothing but the row range.
        if (a == 0 || b == 0) {
            e = static_cast<int32_t>((RandomUInt32() & 3) + 1);
            f = static_cast<int32_t>((RandomUInt32() & 3) + 1);
        } else if (a == 4 || b == 4) {
            e = static_cast<int32_t>(RandomUInt32() & 3);
            f = static_cast<int32_t>(RandomUInt32() & 3);
        } else {
            e = static_cast<int32_t>(RandomUInt32() % 5);
            f = static_cast<int32_t>(RandomUInt32() % 5);
        }
        MazeCell& first = mazeBoard[CellIndex(a, e)];
        MazeCell& second = mazeBoard[CellIndex(b, f)];
        std::swap(first.kind, second.kind);
        std::swap(first.value, second.value);
    }
    // The corners are reassigned after the shuffle, so they hold Start and Goal whatever the swaps
    // moved.
    mazeBoard[CellIndex(0, 0)].kind = Start;
    mazeBoard[CellIndex(0, 0)].value = 0;
    mazeBoard[CellIndex(LastIndex, LastIndex)].kind = Goal;
    mazeBoard[CellIndex(LastIndex, LastIndex)].value = GoalTimesTotalBet * totalBet;
}

void DuviRezeveSlotGameClass::SetUpGeese() {
    geeseFlying = 0;
    geeseTime = timeGetTime();
    // The wait before the next flight is 5000..9000 ms, in whole seconds.
    geeseWait = RandomUInt32() % 5 * 1000 + 5000;
    LaunchGeese();
}

// A new flight's direction, start and wing beats.
void DuviRezeveSlotGameClass::LaunchGeese() {
    const uint32_t now = timeGetTime();
    geeseDirection = static_cast<int32_t>(RandomUInt32() & 1);
    // Direction 1 enters from x −100 flying right, and direction 0 enters from x 900 flying left.
    geeseX = geeseDirection == 1 ? -100.0f : 900.0f;
    geeseY = 90.0f;
    for (int32_t goose = 0; goose < GooseCount; ++goose) {
        // Each goose starts at a random wing phase, so their beats are not in step.
        gooseWings[goose] = static_cast<int32_t>(RandomUInt32() & 3);
        gooseWingTimes[goose] = now;
    }
    geeseSpeed = 5;
}

void DuviRezeveSlotGameClass::StartMaze() {
    const uint32_t now = timeGetTime();
    spinState = MazeDirections;
    mazeTotal = 0;
    mazeMultiplier = 1;
    // The board is built before revealed is cleared. The MazeDirections state holds everything
    // until the first click.
    SetUpMaze();
    for (MazeCell& cell : mazeBoard)
        cell.revealed = 0;
    babeAnimation = BabeStanding;
    babeColumn = babeRow = babeTargetColumn = babeTargetRow = 0;
    babeFrame = 0;
    babeFrameTime = now;
    babeForward = 1;
    paulAnimating = 0;
    paulLookFrame = 0;
    paulLookTime = now;
    // Paul's first look-out comes after 2000..4000 ms.
    paulLookWait = RandomUInt32() % 5 * 500 + 2000;
    revealing = 1;
    revealTime = now;
    SetUpGeese();
    PlayLoopedIfAudible(bonusMusic[0], MusicVolumePercent());
    PlayLoopedIfAudible(forestAmbienceSample, EffectsVolumePercent());
}

// Babe's row is 5 once she has fallen off the board: read by coordinates, never as an index.
bool DuviRezeveSlotGameClass::BabeOnGoal() const {
    return babeColumn == LastIndex && babeRow == LastIndex;
}

MazeCell* DuviRezeveSlotGameClass::BabeCell() {
    // This returns null whenever Babe is off the board, for example after a fall sets the row to
    // MazeSize. Every caller must check the result.
    if (babeColumn < 0 || babeColumn >= MazeSize || babeRow < 0 || babeRow >= MazeSize) return nullptr;
    return &mazeBoard[CellIndex(babeColumn, babeRow)];
}

void DuviRezeveSlotGameClass::EnterMazeCell(uint32_t now) {
    babeFrame = 0;
    babeAnimation = BabeStanding;
    const MazeCell* cell = BabeCell();
    if (!cell) return;
    // A canyon starts the fall while spinState stays MazeMoving. Multiplier and money cells go to
    // MazeReveal.
    if (cell->kind == Canyon) {
        babeAnimation = BabeFalling;
    } else if (cell->kind == Multiplier2 || cell->kind == Multiplier3 || cell->kind == Money) {
        spinState = MazeReveal;
        revealing = 1;
        revealTime = now;
    }
}

void DuviRezeveSlotGameClass::UpdateGeese() {
    const uint32_t now = timeGetTime();
    if (!geeseFlying) {
        // While the geese are idle, nothing happens until geeseWait elapses. Then the sound plays
        // and a new flight launches with a fresh clock.
        if (now - geeseTime <= geeseWait) return;
        PlayOnceIfAudible(geeseSample, EffectsVolumePercent());
        geeseFlying = 1;
        LaunchGeese();
        geeseTime = now;
        return;
    }
    for (int32_t goose = 0; goose < GooseCount; ++goose)
        if (now - gooseWingTimes[goose] > PaulStepMs) {
            gooseWings[goose] = (gooseWings[goose] + 1) & 3;
            gooseWingTimes[goose] = now;
        }
    const int32_t x = static_cast<int32_t>(geeseX);
    // A flight ends once the lead goose is well past either edge, then a new 5–9 s wait begins.
    if (x <= -300 || x >= 1000) {
        geeseFlying = 0;
        geeseTime = now;
        geeseWait = RandomUInt32() % 5 * 1000 + 5000;
        return;
    }
    // In floating point: whole tenths of a second would leave the geese still.
    const float step = static_cast<float>(now - geeseTime) / 100.0f * static_cast<float>(geeseSpeed);
    geeseX += geeseDirection == 1 ? step : -step;
    geeseTime = now;
}

void DuviRezeveSlotGameClass::UpdateMaze() {
    const uint32_t now = timeGetTime();
    UpdateGeese();

    // Paul's idle look-out runs only while Babe is off the goal, so it cannot disturb the goal
    // scene.
    if (!BabeOnGoal()) {
        if (!paulAnimating && now - paulLookTime > paulLookWait) {
            paulAnimating = 1;
            paulLookTime = now;
            if ((RandomUInt32() & 1) == 1) PlayOnceIfAudible(whereBabeSample, EffectsVolumePercent());
        } else if (paulAnimating && now - paulLookTime > PaulStepMs) {
            if (++paulLookFrame > PaulLookOutLastFrame) {
                paulAnimating = 0;
                paulLookFrame = 0;
                // Later look-outs wait 10000..15000 ms.
                paulLookWait = RandomUInt32() % 6 * 1000 + 10000;
            }
            paulLookTime = now;
        }
    }

    switch (babeAnimation) {
    case BabeStanding:
        if (now - babeFrameTime > BabeStandingStepMs) {
            // Standing Babe loops ten frames, one every 100 ms.
            babeFrame = (babeFrame + 1) % 10;
            babeFrameTime = now;
        }
        break;
    case BabeRight:
        if (now - babeFrameTime > BabeStepMs) {
            babeFrameTime = now;
            // The walk right plays 30 frames at 83 ms, about 2.5 s. Only then does the column
            // update and the cell get entered.
            if (++babeFrame > 29) {
                babeColumn = babeTargetColumn;
                EnterMazeCell(now);
            }
        }
        break;
    case BabeDown:
        // The step down has two phases. Frames 0..19 play forward, and at frame 19 the coordinates
        // jump to the target. The frames then play back to 0 before the cell is entered.
        if (babeForward) {
            if (now - babeFrameTime > BabeStepMs) {
                babeFrameTime = now;
                if (++babeFrame > 19) {
                    babeFrame = 19;
                    babeForward = 0;
                    babeColumn = babeTargetColumn;
                    babeRow = babeTargetRow;
                }
            }
        } else if (BabeOnGoal()) {
            spinState = MazePaulScene;
            babeAnimation = BabeStanding;
            paulLookTime = now;
        } else if (now - babeFrameTime > BabeStepMs) {
            babeFrameTime = now;
            if (--babeFrame < 0) {
                babeForward = 1;
                EnterMazeCell(now);
            }
        }
        break;
    case BabeFalling:
        if (now - babeFrameTime > BabeStepMs) {
            babeFrameTime = now;
            // The fall sound, chosen at random from three, opens on the fall's first frame only.
            if (babeFrame == 0) {
                char name[48];
                std::snprintf(name, sizeof name, "PBBonus\\PBBabeFall%u.mp3", RandomUInt32() % 3 + 1);
                if (babeFallSample) babeFallSample->OpenStream(std::string(SoundFolder) + name);
                PlayOnceIfAudible(babeFallSample, EffectsVolumePercent());
            }
            if (++babeFrame > 19) {
                spinState = MazeFell;
                leverStepTime = now;
                babeAnimation = BabeStanding;
                babeFrame = 0;
                // With row MazeSize, BabeCell returns null and no draw row matches, so Babe
                // disappears.
                babeRow = MazeSize; // off the board
            }
        }
        break;
    default:
        break;
    }

    switch (spinState) {
    case MazeReveal: {
        // The reveal has two phases, each waiting for the 5 ms alpha to reach 255. The first
        // applies the cell, and the second then routes to congratulations or the next choice.
        if (AlphaSince(now, revealTime, 5) < 255) break;
        if (revealing) {
            if (MazeCell* cell = BabeCell()) {
                // A multiplier cell sets the multiplier outright, replacing any earlier one rather
                // than stacking. Multiplier cells add 0 to the total.
                if (cell->kind == Multiplier2) mazeMultiplier = 2;
                if (cell->kind == Multiplier3) mazeMultiplier = 3;
                mazeTotal += cell->value;
            }
            revealing = 0;
            revealTime = now;
        } else if (BabeOnGoal()) {
            spinState = MazeCongratulations;
            leverStepTime = now;
        } else {
            spinState = MazeChoose;
        }
        break;
    }
    case MazeFell:
        // The fallen board shows for 4 s, then the collect message for 3 s.
        if (now - leverStepTime > FellShowMs) {
            spinState = MazeCollect;
            leverStepTime = now;
        }
        break;
    case MazeCollect:
    case MazeCongratulations:
        if (now - leverStepTime > MessageShowMs) {
            // The award is the running total times the multiplier. For example, 40 at ×3 pays 120.
            bonusAward = mazeTotal * mazeMultiplier;
            spinState = BonusDone;
        }
        break;
    case MazePaulScene:
        // The scene continues from whatever frame the look-out had reached up to frame 34, then
        // reveals the goal cell's value.
        if (now - paulLookTime > PaulStepMs) {
            paulLookTime = now;
            if (++paulLookFrame > PaulSceneLastFrame) {
                paulLookFrame = PaulSceneLastFrame;
                spinState = MazeReveal;
                revealing = 1;
                revealTime = now;
            }
        }
        break;
    default:
        break;
    }
}

bool DuviRezeveSlotGameClass::HandleMazeClick(int32_t x, int32_t y) {
    switch (spinState) {
    case MazeDirections:
        // A click dismisses the directions, and a click in BonusDone ends the round. Any other
        // state that is not a choice ignores clicks.
        spinState = MazeChoose;
        return true;
    case BonusDone:
        EndBonusGameRound();
        return true;
    case MazeChoose:
        break;
    default:
        return false;
    }
    if (BabeCell() == nullptr) return false;
    const int32_t column = babeColumn;
    const int32_t row = babeRow;
    // If both arrows contain the point, right wins. Each arrow also needs room to move in its
    // direction.
    if (InRightArrow(x, y, column, row) && column < LastIndex) {
        // From the cell left of the goal she steps onto it with the down animation.
        if (column == LastIndex - 1 && row == LastIndex) {
            babeAnimation = BabeDown;
            babeTargetColumn = babeTargetRow = LastIndex;
        } else {
            babeAnimation = BabeRight;
            babeTargetColumn = column + 1;
            babeTargetRow = row;
        }
    } else if (InDownArrow(x, y, column, row) && row < LastIndex) {
        babeAnimation = BabeDown;
        babeTargetColumn = column;
        babeTargetRow = row + 1;
    } else {
        return false;
    }
    spinState = MazeMoving;
    // Marking the target now keeps the fall overlay from re-showing any cell she walked onto.
    mazeBoard[CellIndex(babeTargetColumn, babeTargetRow)].revealed = 1;
    babeFrame = 0;
    babeFrameTime = timeGetTime();
    babeForward = 1;
    return true;
}

// ----- Drawing -----

void DuviRezeveSlotGameClass::DrawGeese() {
    // The direction indexes goosePictures: 0 flying left, 1 flying right.
    const int32_t direction = geeseDirection == 1 ? 1 : 0;
    // Behind the lead goose is to the right while they fly left.
    const int32_t behind = direction == 0 ? 1 : -1;
    for (int32_t goose = 0; goose < GooseCount; ++goose) {
        ZandorSurface* picture = goosePictures[direction][gooseWings[goose] & 3].get();
        if (!picture) continue;
        // The formation offsets are mirrored by behind, so the followers always trail the leader.
        picture->Draw(static_cast<int32_t>(geeseX) + behind * GooseOffsets[goose].x,
                      static_cast<int32_t>(geeseY) + GooseOffsets[goose].y);
    }
}

void DuviRezeveSlotGameClass::DrawMaze() {
    const uint32_t now = timeGetTime();
    const Point mouse = GetMousePosition();
    char text[kFormatBufferSize];
    if (skyPicture) skyPicture->Draw(0, 0);
    for (int32_t row = 0; row < MazeSize; ++row) {
        // Babe is drawn before her row's hill so that hill covers her. Lower rows' hills overlay
        // the upper rows.
        if (babeRow == row && !BabeOnGoal()) {
            ZandorSurface* babe = nullptr;
            switch (babeAnimation) {
            case BabeRight:
                babe = babeRightPictures[std::clamp(babeFrame, 0, 29)].get();
                break;
            case BabeDown:
                babe = babeDownPictures[std::clamp(babeFrame, 0, 19)].get();
                break;
            case BabeFalling:
                babe = babeFallPictures[std::clamp(babeFrame, 0, 19)].get();
                break;
            default:
                babe = babeStartPictures[std::clamp(babeFrame, 0, 9)].get();
                break;
            }
            if (babe) babe->Draw(babeColumn * MazeCellWidth, row * MazeCellHeight);
        }
        if (hillPictures[row]) hillPictures[row]->Draw(0, HillYs[row]);
    }
    DrawGeese();
    // The arrows show only while a choice is awaited and Babe stands on the board. The blinking
    // version is offset 8 px to frame the same spot.
    if (spinState == MazeChoose && babeAnimation == BabeStanding && BabeCell()) {
        const int32_t c = babeColumn;
        const int32_t r = babeRow;
        if (c < LastIndex) {
            if (InRightArrow(mouse.x, mouse.y, c, r)) {
                if (rightArrowBlinkPicture) rightArrowBlinkPicture->Draw(c * 160 + 152, r * 120 + 19);
            } else if (rightArrowPicture) {
                rightArrowPicture->Draw(c * 160 + 160, r * 120 + 27);
            }
        }
        if (r < LastIndex) {
            if (InDownArrow(mouse.x, mouse.y, c, r)) {
                if (downArrowBlinkPicture) downArrowBlinkPicture->Draw(c * 160 + 39, r * 120 + 104);
            } else if (downArrowPicture) {
                downArrowPicture->Draw(c * 160 + 46, r * 120 + 112);
            }
        }
    }
    // The frame is clamped to 0..34, the range of paulMazePictures.
    if (paulMazePictures[std::clamp(paulLookFrame, 0, 34)])
        paulMazePictures[std::clamp(paulLookFrame, 0, 34)]->Draw(640, 480);

    auto drawCentred = [&](ZandorSurface* picture, int32_t column, int32_t row, int32_t alpha) {
        if (!picture) return;
        // Pictures are centred in the cell using the picture's own size.
        picture->DrawBlended(column * MazeCellWidth + (MazeCellWidth - picture->Width()) / 2,
                             row * MazeCellHeight + (MazeCellHeight - picture->Height()) / 2, alpha);
    };
    auto drawValue = [&](int32_t column, int32_t row, int32_t value, int32_t alpha) {
        if (!mazeFont) return;
        std::snprintf(text, sizeof text, "%d", value);
        const int32_t left = column * MazeCellWidth;
        const int32_t top = row * MazeCellHeight;
        mazeFont->DrawTextInBoxAlpha(left, top, left + MazeCellWidth, top + MazeCellHeight, text,
                                     kFontCenter | kFontCenterVertical, 0, alpha);
    };
    // After a fall, every unvisited cell's contents fade in greyed.
    if (spinState == MazeFell) {
        const int32_t alpha = AlphaSince(now, leverStepTime, 5);
        if (mazeFont) mazeFont->SetColor(147, 147, 147);
        for (int32_t index = 0; index < CellCount; ++index) {
            const MazeCell& cell = mazeBoard[index];
            if (cell.revealed) continue;
            const int32_t column = index / MazeSize;
            const int32_t row = index % MazeSize;
            switch (cell.kind) {
            case Canyon:
                drawCentred(greyPictures[2].get(), column, row, alpha);
                break;
            case Multiplier2:
                drawCentred(greyPictures[0].get(), column, row, alpha);
                break;
            case Multiplier3:
                drawCentred(greyPictures[1].get(), column, row, alpha);
                break;
            case Money:
            case Goal:
                drawValue(column, row, cell.value, alpha);
                break;
            default:
                break;
            }
        }
    }
    if (spinState == MazeReveal) {
        if (const MazeCell* cell = BabeCell()) {
            // The value fades in while revealing and then fades out, on 3 ms steps.
            const int32_t alpha = AlphaSince(now, revealTime, 3);
            if (cell->kind == Multiplier2 || cell->kind == Multiplier3) {
                if (ZandorSurface* box = multiplierBoxPictures[cell->kind == Multiplier2 ? 0 : 1].get())
                    box->Draw(213, 206);
            } else if (cell->kind == Money || cell->kind == Goal) {
                if (mazeFont) mazeFont->SetColor(0, 255, 0);
                drawValue(babeColumn, babeRow, cell->value, revealing ? alpha : 255 - alpha);
            }
        }
    }
    if (spinState == MazeCollect && collectBoxPicture) collectBoxPicture->Draw(213, 206);
    if (spinState == MazeCongratulations && mazeCongratulationsPicture)
        mazeCongratulationsPicture->Draw(213, 206);
    if (spinState == BonusDone && cashierFont) {
        cashierFont->SetColor(255, 255, 0);
        auto drawAmount = [&](int32_t value, int32_t left, int32_t top, int32_t right, int32_t bottom) {
            std::snprintf(text, sizeof text, "%d", value);
            cashierFont->DrawTextInBox(left, top, right, bottom, text, kFontCenter | kFontCenterVertical);
        };
        // With a multiplier the end box shows the total, the multiplied total and the award.
        // Otherwise it shows only the award.
        if (mazeMultiplier == 2 || mazeMultiplier == 3) {
            if (endBoxMultiplierPicture) endBoxMultiplierPicture->Draw(168, 168);
            if (ZandorSurface* word = multiplierWordPictures[mazeMultiplier - 2].get()) word->Draw(202, 281);
            drawAmount(mazeTotal, 488, 185, 609, 221);
            drawAmount(mazeTotal * mazeMultiplier, 488, 274, 609, 310);
            drawAmount(bonusAward, 488, 337, 609, 373);
        } else {
            if (totalBonusAmountBoxPicture) totalBonusAmountBoxPicture->Draw(165, 211);
            drawAmount(bonusAward, 488, 263, 609, 299);
        }
    }
    if (spinState == MazeDirections && mazeDirectionsPicture) mazeDirectionsPicture->Draw(163, 142);
    if (bonusAmountWordingPicture) bonusAmountWordingPicture->Draw(656, 44);
    if (cashierFont) {
        cashierFont->SetColor(0, 0, 0);
        // The running total is drawn in the top-right corner on every frame, in every state.
        std::snprintf(text, sizeof text, "%d", mazeTotal);
        cashierFont->DrawTextInBox(653, 3, 796, 43, text, kFontCenter | kFontCenterVertical);
    }
}
