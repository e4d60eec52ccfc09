// The grass board: the hunter crosses a 5 x 3 board of tall grass towards the exit, collecting the
// prizes under it, while the tiger jumps after him.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Safari/Safari.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Safari;

namespace {

// Each frame step of the hunter or the tiger, idle or moving, waits more than this many
// milliseconds.
constexpr uint32_t StepMs = 100;
// Period of both the exit's blink and the move boxes' blink.
constexpr uint32_t BlinkMs = 1000;
// The hunter's frames run 0 to 16, so each hunterFrames kind needs 17 pictures. The idle loop
// wraps after 16, and a move phase ends when the frame passes it.
constexpr int32_t LastPieceFrame = 16;
// The tiger's idle loop and its arrival run to frame 9. While leaving, frames 10 to 12 hold this
// last picture.
constexpr int32_t LastTigerPicture = 9;
// The bottom-right cell is both the hunter's exit and the tiger's starting cell.
constexpr int32_t ExitColumn = ReelCount - 1;
constexpr int32_t ExitRow = RowCount - 1;
// Size of a cell's click area, measured from its cellPositions corner.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
constexpr int32_t MovesWithDrums = 10;
// Neighbour directions as (column, row) steps: up, right, down, left.
constexpr int32_t NeighbourSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Unsigned subtraction keeps the elapsed time correct across a wrap of timeGetTime. An elapsed
// time equal to ms does not yet count.
bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

// Rises by one every 5 ms and caps at 255, reached after 1275 ms. For example, 500 ms gives 100.
int32_t FadeAlpha(uint32_t now, uint32_t since) {
    return static_cast<int32_t>(std::min<uint32_t>((now - since) / 5, 255));
}

// A missing picture is skipped. Full alpha draws plainly, and a negative alpha blends at 0.
void DrawAt(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha = 255) {
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, std::max(alpha, 0));
}

} // namespace

void SafariSlotGameClass::PlayBoardSound(BoardSound sound, bool looped) {
    ZandorSample* sample = boardSounds[sound];
    if (looped)
        PlayLoopedIfAudible(sample, EffectsVolumePercent());
    else
        PlayOnceIfAudible(sample, EffectsVolumePercent());
}

// Each sound group is a run of consecutive BoardSound values, and index is added to the first.
// Callers therefore keep index inside the group by drawing it with % 3 or & 3.
void SafariSlotGameClass::PlayOneOf(BoardSound first, int32_t index) {
    PlayBoardSound(static_cast<BoardSound>(first + index));
}

// True while any of the three refusal sounds is playing. HandleBoardClick ignores clicks during
// one.
bool SafariSlotGameClass::RefuseSoundPlaying() const {
    for (int32_t sound = HunterRefuse1; sound <= HunterRefuse3; ++sound)
        if (boardSounds[sound] && boardSounds[sound]->IsPlaying()) return true;
    return false;
}

// Resets the board for a new round and moves spinState to BoardFadeIn. featureStartTime, set at
// the end, times the fade.
void SafariSlotGameClass::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    bonusAward = 0;
    collectedTotal = 0;
    spinState = BoardFadeIn;
    // Prize values follow the total bet at the start: a later bet change does not alter them.
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell) {
        collected[cell] = 0;
        prizeKind[cell] = static_cast<int32_t>(RandomUInt32() % PrizeKinds);
        // With totalBets 5 and a total bet of 90, a cell is worth 450.
        prizeValue[cell] = BoardPrizes[prizeKind[cell]].totalBets * totalBet;
    }
    hunterMoves = 0;
    // The hunter starts at column 0 row 0 and the tiger on the exit, both idle at frame 0.
    hunter = BoardPiece{0, -1, 0, -1, HunterIdle, 0, now};
    tiger = BoardPiece{ExitRow, -1, ExitColumn, -1, TigerIdle, 0, now};
    moveBoxesBlink = 0;
    moveBoxesTime = now;
    exitBlink = 0;
    exitBlinkTime = now;
    // The top-left cell gets 0 for up and left and 1 for right and down, while cells in the middle
    // get 1 in every direction.
    for (int32_t column = 0; column < ReelCount; ++column)
        for (int32_t row = 0; row < RowCount; ++row)
            for (int32_t direction = 0; direction < 4; ++direction) {
                const int32_t c = column + NeighbourSteps[direction][0];
                const int32_t r = row + NeighbourSteps[direction][1];
                neighbours[CellOf(column, row)][direction] =
                    c >= 0 && c < ReelCount && r >= 0 && r < RowCount;
            }
    drumIndex = 0;
    // The first drum loop opens the file for move 1 in DrumLoop1, which matches drumIndex 0.
    if (ZandorSample* drum = boardSounds[DrumLoop1]) {
        char name[96];
        std::snprintf(name, sizeof name, DrumLoopPattern, static_cast<int>(hunterMoves + 1));
        drum->OpenStream(name);
        PlayLoopedIfAudible(drum, EffectsVolumePercent());
    }
    PlayLoopedIfAudible(jungleSounds, MusicVolumePercent());
    drumChangePending = 0;
    featureStartTime = now;
}

// TigerChance gives a percentage for the move count, and a roll below it sends the tiger straight
// at the hunter's cell. Otherwise it draws cells at random until one is neither its own nor the
// hunter's. Of 15 cells at most 2 are refused, so the loop ends.
void SafariSlotGameClass::ChooseTigerTarget() {
    if (static_cast<int32_t>(RandomUInt32() % 100) < TigerChance(hunterMoves)) {
        tiger.targetColumn = hunter.column;
        tiger.targetRow = hunter.row;
        return;
    }
    int32_t column = 0;
    int32_t row = 0;
    do {
        column = static_cast<int32_t>(RandomUInt32() % ReelCount);
        row = static_cast<int32_t>(RandomUInt32() % RowCount);
    } while ((column == tiger.column && row == tiger.row) || (column == hunter.column && row == hunter.row));
    tiger.targetColumn = column;
    tiger.targetRow = row;
}

// Called each frame. The drums, the exit blink and the idle loops run first, then the current
// state's own step.
void SafariSlotGameClass::UpdateBoard() {
    const uint32_t now = timeGetTime();
    // The drums wait for Suspense to end. The other drum slot then opens the file numbered
    // hunterMoves + 1, which assumes the slot after DrumLoop1 is DrumLoop2.
    if (drumChangePending && !(boardSounds[Suspense] && boardSounds[Suspense]->IsPlaying())) {
        // From the tenth move on the drums stay silent.
        if (hunterMoves < MovesWithDrums) {
            drumIndex ^= 1;
            if (ZandorSample* drum = boardSounds[DrumLoop1 + drumIndex]) {
                char name[96];
                std::snprintf(name, sizeof name, DrumLoopPattern, static_cast<int>(hunterMoves + 1));
                drum->OpenStream(name);
                PlayLoopedIfAudible(drum, EffectsVolumePercent());
            }
        }
        drumChangePending = 0;
    }
    if (MoreThan(now, exitBlinkTime, BlinkMs)) {
        exitBlink ^= 1;
        exitBlinkTime = now;
    }
    if (hunter.kind == HunterIdle && MoreThan(now, hunter.frameTime, StepMs)) {
        hunter.frame = hunter.frame >= LastPieceFrame ? 0 : hunter.frame + 1;
        hunter.frameTime = now;
    }
    if (tiger.kind == TigerIdle && MoreThan(now, tiger.frameTime, StepMs)) {
        tiger.frame = tiger.frame >= LastTigerPicture ? 0 : tiger.frame + 1;
        tiger.frameTime = now;
    }

    switch (spinState) {
    case BoardFadeIn:
        // The fade-in takes 1275 ms, and then the directions wait for a click.
        if (FadeAlpha(now, featureStartTime) >= 255) spinState = BoardDirections;
        break;
    case YourTurn:
        if (MoreThan(now, moveBoxesTime, BlinkMs)) {
            moveBoxesBlink ^= 1;
            moveBoxesTime = now;
        }
        break;
    case HunterMoves:
        if (MoreThan(now, hunter.frameTime, StepMs)) StepHunter(now);
        break;
    case TigerMoves:
        if (MoreThan(now, tiger.frameTime, StepMs)) StepTiger(now);
        break;
    case PrizeReveal:
        StepReveal(now);
        break;
    case HunterCaught:
        // At frame 10 one of four attack sounds plays. Before frame 8, featureStartTime keeps
        // moving, so the Collect overlay's fade starts at frame 8. After frame 30, about 3.1 s,
        // the collected total becomes the award, undoubled.
        if (MoreThan(now, hunter.frameTime, StepMs)) {
            hunter.frameTime = now;
            if (hunter.frame == 10) PlayOneOf(TigerAttack1, static_cast<int32_t>(RandomUInt32() & 3));
            if (hunter.frame < 8) featureStartTime = now;
            if (++hunter.frame > 30) {
                bonusAward = collectedTotal;
                spinState = BoardResult;
            }
        }
        break;
    case HunterEscaped:
        // bonusAward was already doubled when the exit was reached.
        if (MoreThan(now, hunter.frameTime, StepMs)) {
            hunter.frameTime = now;
            if (++hunter.frame > 30) spinState = BoardResult;
        }
        break;
    case BoardFadeOut:
        // The fade-out is timed from the click on the result, and the board ends once it is fully
        // faded.
        if (FadeAlpha(now, featureStartTime) >= 255) EndBoard();
        break;
    default:
        break;
    }
}

// A move has two phases of 17 frames: HunterDown on the old cell, then the cell changes and
// HunterUp plays on the new one. The grass sound starts each phase. When HunterUp ends, the tiger
// takes its turn unless the new cell was the exit.
void SafariSlotGameClass::StepHunter(uint32_t now) {
    hunter.frameTime = now;
    if (hunter.frame == 0) PlayBoardSound(GrassMove);
    if (++hunter.frame <= LastPieceFrame) return;
    if (hunter.kind == HunterDown) {
        hunter.row = hunter.targetRow;
        hunter.column = hunter.targetColumn;
        hunter.kind = HunterUp;
        hunter.frame = 0;
        if (hunter.column == ExitColumn && hunter.row == ExitRow) {
            // The exit's own prize is never revealed: reaching it doubles what was collected.
            hunter.kind = HunterFinish;
            spinState = HunterEscaped;
            PlayOneOf(HunterEscapes1, static_cast<int32_t>(RandomUInt32() % 3));
            // With 250 collected, the award becomes 500.
            bonusAward = 2 * collectedTotal;
        }
        return;
    }
    hunter.kind = HunterIdle;
    hunter.frame = 0;
    hunter.frameTime = now;
    spinState = TigerMoves;
    // The tiger's target is chosen before its jump starts, from the hunter's new cell.
    ChooseTigerTarget();
    tiger.kind = TigerDown;
    tiger.frame = 0;
    tiger.frameTime = now;
}

// The tiger leaves with TigerDown for frames 0 to 12 and arrives with TigerUp for frames 0 to 9.
// At frame 4 of leaving, Suspense plays, both drum loops stop, and drumChangePending is left for
// UpdateBoard to restart them. Landing on the hunter's cell catches him; otherwise the arrival
// ends in PrizeReveal.
void SafariSlotGameClass::StepTiger(uint32_t now) {
    tiger.frameTime = now;
    if (tiger.frame == 0) PlayBoardSound(GrassMove);
    if (tiger.kind == TigerDown) {
        if (tiger.frame == 4) {
            PlayBoardSound(Suspense);
            for (int32_t drum : {DrumLoop1, DrumLoop2})
                if (boardSounds[drum]) boardSounds[drum]->Stop();
            drumChangePending = 1;
        }
        // Frames 10 to 12 hold the last picture.
        if (++tiger.frame <= 12) return;
        tiger.row = tiger.targetRow;
        tiger.column = tiger.targetColumn;
        tiger.kind = TigerUp;
        tiger.frame = 0;
        if (tiger.row == hunter.row && tiger.column == hunter.column) {
            spinState = HunterCaught;
            PlayBoardSound(TigerRoar);
            hunter.kind = HunterCaughtKind;
            hunter.frame = 0;
            hunter.frameTime = now;
            featureStartTime = now;
        }
        return;
    }
    if (++tiger.frame <= LastTigerPicture) return;
    // The reveal's fade is timed from this point.
    spinState = PrizeReveal;
    revealPhase = 0;
    featureStartTime = now;
    tiger.kind = TigerIdle;
    tiger.frame = 0;
}

void SafariSlotGameClass::StepReveal(uint32_t now) {
    const int32_t cell = CellOf(hunter.column, hunter.row);
    auto handBackTheTurn = [&] {
        spinState = YourTurn;
        PlayOneOf(DirectHunter1, static_cast<int32_t>(RandomUInt32() % 3));
        tiger.kind = TigerIdle;
        tiger.frame = 0;
        tiger.frameTime = now;
        moveBoxesBlink = 0;
        moveBoxesTime = now;
    };
    if (collected[cell]) {
        handBackTheTurn();
        return;
    }
    if (FadeAlpha(now, featureStartTime) < 255 || !MoreThan(now, featureStartTime, 2500)) return;
    if (revealPhase == 0) {
        revealPhase = 1;
        featureStartTime = now;
        return;
    }
    handBackTheTurn();
    collected[cell] = 1;
    collectedTotal += prizeValue[cell];
}

void SafariSlotGameClass::EndBoard() {
    // Clearing the trigger first sends later bonus calls to the hunt. The award then fills line
    // slot 11 and joins spinWin and lastWin before statistics are recorded from bonusAward and
    // EndSpin closes the spin.
    inGameBonusTriggered = 0;
    for (int32_t drum : {DrumLoop1, DrumLoop2})
        if (boardSounds[drum]) boardSounds[drum]->Stop();
    if (jungleSounds) jungleSounds->Stop();
    lineWins[inGameBonusLineIndex] = bonusAward;
    spinWin += bonusAward;
    lastWin += bonusAward;
    RecordInGameBonusStatistics();
    EndSpin();
}

// Every click is consumed, since all states return true. In YourTurn only a cell beside the hunter
// counts: a click on the tiger's cell plays a refusal and clears the target, and any other such
// cell starts HunterDown and counts a move. Clicks elsewhere, and clicks during a refusal sound,
// do nothing.
bool SafariSlotGameClass::HandleBoardClick(int32_t x, int32_t y) {
    switch (spinState) {
    case BoardDirections:
        spinState = YourTurn;
        PlayOneOf(DirectHunter1, static_cast<int32_t>(RandomUInt32() % 3));
        return true;
    case YourTurn: {
        if (RefuseSoundPlaying()) return true;
        const int32_t cell = CellOf(hunter.column, hunter.row);
        for (int32_t direction = 0; direction < 4; ++direction) {
            if (!neighbours[cell][direction]) continue;
            const int32_t column = hunter.column + NeighbourSteps[direction][0];
            const int32_t row = hunter.row + NeighbourSteps[direction][1];
            const Point at = cellPositions[CellOf(column, row)];
            if (!PointInRect(x, y, at.x, at.y, CellWidth, CellHeight)) continue;
            if (column == tiger.column && row == tiger.row) {
                // The hunter refuses to step onto the tiger.
                PlayOneOf(HunterRefuse1, static_cast<int32_t>(RandomUInt32() % 3));
                hunter.targetColumn = -1;
                hunter.targetRow = -1;
                return true;
            }
            hunter.targetColumn = column;
            hunter.targetRow = row;
            spinState = HunterMoves;
            hunter.kind = HunterDown;
            hunter.frame = 0;
            hunter.frameTime = timeGetTime();
            ++hunterMoves;
            return true;
        }
        return true;
    }
    case BoardResult:
        spinState = BoardFadeOut;
        featureStartTime = timeGetTime();
        return true;
    default:
        return true;
    }
}

// ----- Drawing -----

void SafariSlotGameClass::DrawBoardGrass(int32_t alpha) {
    for (int32_t column = 0; column < ReelCount; ++column)
        for (int32_t row = 0; row < RowCount; ++row) {
            // The hunter's and the tiger's cells get no grass tile, because their own pictures
            // stand there.
            if ((column == hunter.column && row == hunter.row) ||
                (column == tiger.column && row == tiger.row))
                continue;
            const Point at = cellPositions[CellOf(column, row)];
            DrawAt(boardPictures[AloneGrass], at.x, at.y, alpha);
        }
}

void SafariSlotGameClass::DrawBoardHunter(int32_t alpha) {
    // A caught hunter is not drawn while the board fades out. Kind and frame are clamped into the
    // picture arrays.
    if (spinState == BoardFadeOut && hunter.kind == HunterCaughtKind) return;
    const int32_t kind = std::clamp(hunter.kind, 0, HunterKinds - 1);
    const int32_t frame = std::clamp(hunter.frame, 0, LastPieceFrame);
    const Point at = cellPositions[CellOf(hunter.column, hunter.row)];
    DrawAt(hunterFrames[kind][frame], at.x, at.y, alpha);
}

void SafariSlotGameClass::DrawBoardTiger(int32_t alpha) {
    // On the hunter's cell only the hunter's caught frames show.
    if (tiger.column == hunter.column && tiger.row == hunter.row) return;
    const int32_t kind = std::clamp(tiger.kind, 0, TigerKinds - 1);
    const int32_t frame = std::clamp(tiger.frame, 0, LastTigerPicture);
    const Point at = cellPositions[CellOf(tiger.column, tiger.row)];
    DrawAt(tigerFrames[kind][frame], at.x, at.y, alpha);
}

void SafariSlotGameClass::DrawBoard() {
    const uint32_t now = timeGetTime();
    const int32_t alpha = FadeAlpha(now, featureStartTime);
    char text[48];

    DrawAt(reelPlatePicture, 0, 0);
    logoAnimation.DrawFrame(402, 520, 0);
    DrawMeters();
    DrawNamePlate();
    // The message box shows collectedTotal, before any doubling.
    if (infoFontB) infoFontB->SetColor(255, 255, 0);
    if (dashboard::Shows(infoFontB)) {
        std::snprintf(text, sizeof text, "TOTAL WON: %d", collectedTotal);
        infoFontB->DrawTextInBox(messageBox.left, messageBox.top, messageBox.right, messageBox.bottom, text,
                                 kFontCenter | kFontCenterVertical);
    }

    // During the fades the reels are drawn under the board, which fades in with alpha and fades
    // out with 255 - alpha.
    if (spinState == BoardFadeIn || spinState == BoardFadeOut) {
        const int32_t shown = spinState == BoardFadeIn ? alpha : 255 - alpha;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReel(reel);
        DrawAt(boardPictures[BoardBackground], 79, 9, shown);
        DrawBoardGrass(shown);
        DrawBoardHunter(shown);
        DrawBoardTiger(shown);
        if (spinState == BoardFadeIn) {
            DrawAt(boardPictures[InGameDirections], 150, 78, alpha);
            DrawAt(boardPictures[YourTurnSign], 402, 520, alpha);
        }
        DrawLineBetOverlays();
        return;
    }

    DrawAt(boardPictures[BoardBackground], 79, 9);
    DrawBoardGrass(255);
    DrawBoardHunter(255);
    DrawBoardTiger(255);
    // YourTurnSign shows from the directions through the hunter's move. TigersTurnSign shows
    // during the tiger's move and the reveal.
    if (spinState >= BoardDirections && spinState <= HunterMoves)
        DrawAt(boardPictures[YourTurnSign], 402, 520);
    if (spinState == TigerMoves || spinState == PrizeReveal) DrawAt(boardPictures[TigersTurnSign], 402, 520);
    if (spinState == BoardDirections) DrawAt(boardPictures[InGameDirections], 150, 78);

    const int32_t smallHeight = smallFont ? smallFont->GetHeight() : 0;
    // Values are centred at x + 58, half of a 116-wide cell, and sit on the cell's bottom edge at
    // y + 104 less half the font height.
    auto drawValue = [&](int32_t cell, int32_t textAlpha) {
        if (!smallFont || smallHeight <= 0) return;
        const Point at = cellPositions[cell];
        std::snprintf(text, sizeof text, "%d", prizeValue[cell]);
        smallFont->DrawText(at.x + 58, at.y - smallHeight / 2 + 104, text, kFontCenter, textAlpha);
    };
    const int32_t hunterCell = CellOf(hunter.column, hunter.row);
    // alpha restarts at each phase change in StepReveal. Phase 0 fades the prize in, and phase 1
    // fades it out while its value fades in.
    if (spinState == PrizeReveal && !collected[hunterCell]) {
        const Point at = cellPositions[hunterCell];
        ZandorSurface* prize = boardPrizePictures[std::clamp(prizeKind[hunterCell], 0, PrizeKinds - 1)];
        if (revealPhase == 0) {
            DrawAt(prize, at.x + 20, at.y + 58, alpha);
        } else {
            DrawAt(prize, at.x + 20, at.y + 58, 255 - alpha);
            drawValue(hunterCell, alpha);
        }
    }
    // The starting cell's value is never kept written on the board.
    for (int32_t cell = 1; cell < ReelCount * RowCount; ++cell)
        if (collected[cell]) drawValue(cell, 255);
    if (spinState == YourTurn)
        for (int32_t direction = 0; direction < 4; ++direction) {
            // Move boxes mark only neighbours that are on the board, drawn 4 pixels outside the
            // cell's corner.
            if (!neighbours[hunterCell][direction]) continue;
            const Point at = cellPositions[CellOf(hunter.column + NeighbourSteps[direction][0],
                                                  hunter.row + NeighbourSteps[direction][1])];
            DrawAt(boardPictures[moveBoxesBlink ? MoveBoxBlink : MoveBox], at.x - 4, at.y - 4);
        }
    if (spinState == HunterCaught) {
        const Point at = cellPositions[hunterCell];
        DrawAt(boardPictures[Collect], at.x + 4, at.y + 7, alpha);
    }
    // The two exit pictures alternate once a second, with the blinking one 5 pixels up and to the
    // left.
    if (exitBlink)
        DrawAt(boardPictures[ExitBlink], 612, 332);
    else
        DrawAt(boardPictures[Exit], 617, 337);
    if (spinState == BoardResult) {
        // Only an escape leaves the hunter on the exit cell, so that position picks the
        // congratulation box.
        const bool escaped = hunter.column == ExitColumn && hunter.row == ExitRow;
        DrawAt(boardPictures[escaped ? CongratsBox : SorryBox], 155, 78);
        if (largeFont) {
            std::snprintf(text, sizeof text, "%d", bonusAward);
            largeFont->DrawText(466, 191, text, kFontCenterVertical);
        }
    }
    DrawLineBetOverlays();
}
