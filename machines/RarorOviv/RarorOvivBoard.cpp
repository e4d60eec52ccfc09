// The board bonus: the die, the peg along the 25 squares, the multiplier and win flip displays, the
// double-win end and the final screen that pays.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "machines/RarorOviv/RarorOviv.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace RarorOviv;

namespace {

// One digit's frame on the flip counters.
constexpr int32_t DigitFrame(int32_t digit) {
    // Each digit takes FlipFramesPerDigit (3) frames of a flip counter's 30, so digit 7 is frame
    // 21 and digit 9 is frame 27, after which the frames wrap to digit 0.
    return digit * FlipFramesPerDigit;
}

} // namespace

// An index outside the bonus sounds is ignored, so callers can add an offset to a first sound
// without checking it.
void RarorOvivSlotGameClass::PlayBonusSound(int32_t sound) {
    if (sound >= 0 && sound < BonusSoundCount) PlayOnceIfAudible(bonusSamples[sound], EffectsVolumePercent());
}

// Unsigned subtraction keeps the interval right across a wrap of timeGetTime; blinkB flips once
// per BlinkMs (750 ms).
void RarorOvivSlotGameClass::StepBlinkB(uint32_t now) {
    if (now - blinkBTime > BlinkMs) {
        blinkB = blinkB ? 0 : 1;
        blinkBTime = now;
    }
}

// Negative wins show as 0; 12500, for example, shows as 9999.
int32_t RarorOvivSlotGameClass::ShownWin(int32_t win) {
    // Four win digits: a larger win is shown as the largest they hold, and paid in full.
    return std::clamp(win, 0, LargestShownWin);
}

// ----- Start -----

void RarorOvivSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    multiplier = 0;
    bonusWin = 0;
    atEnd = 0;
    exactEnd = 0;
    plusOnePick = 0;
    pegPosition = 0;
    pegTarget = 0;
    // This face is only drawn until the first roll; DieTumble draws the value the peg moves by.
    dieValue = static_cast<int32_t>(RandomUInt32() % DieFaces);
    dieFrame = 0;
    countToAdd = 0;
    winDisplayValue = 0;
    blinkA = 0;
    blinkB = 0;
    // −1 means nothing is picked yet; readers clamp it to item 0 before indexing.
    selectedItem = -1;
    blinkATime = blinkBTime = dieStepTime = leverStepTime = now;
    // Clearing the used pick types lets the first pick square draw any of the three types.
    std::fill(std::begin(pickTypeUsed), std::end(pickTypeUsed), 0);
    ResetFlipDigits();
    std::fill(std::begin(squareVisited), std::end(squareVisited), 0);

    // The first FirstPickSquares (4) squares start as pick squares and the rest draw from the
    // 15-entry bag. The swaps below only move values around, so every board holds four pick
    // squares.
    for (int32_t square = 0; square < SquareCount; ++square)
        squareValues[square] = square < FirstPickSquares ? PickSquare : SquareValueBag[RandomUInt32() % 15];
    for (int32_t swap = 0; swap < BoardSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % SquareCount;
        const uint32_t b = RandomUInt32() % SquareCount;
        std::swap(squareValues[a], squareValues[b]);
    }
    // The bonus music starts last, after the board and the displays are set.
    if (bonusMusic) bonusMusic->Play(MusicVolumePercent());
}

// ----- Flip displays -----

void RarorOvivSlotGameClass::ResetFlipDigits() {
    // All eight counters return to rest at frame 0 (digit 0), unsettled, with their step times set
    // to now.
    const uint32_t now = timeGetTime();
    for (FlipDigit& digit : flipDigits)
        digit = FlipDigit{0, 0, 0, 0, now};
    // The two total-bet counters are set straight to their frames without flipping; a bet of 25
    // gives frames 6 and 15.
    flipDigits[2].frame = DigitFrame(totalBet / 10 % 10);
    flipDigits[3].frame = DigitFrame(totalBet % 10);
}

void RarorOvivSlotGameClass::StepFlipDigits() {
    const uint32_t now = timeGetTime();
    FlipDigit& tens = flipDigits[0];
    FlipDigit& ones = flipDigits[1];
    // The multiplier counts up one unit at a time, and only while both of its digits are at rest,
    // so one unit finishes before the next starts.
    if (countToAdd > 0 && !tens.flipping && !ones.flipping) {
        // One unit up: the ones digit turns to the next digit, carrying into the tens from a 9.
        if (ones.frame == DigitFrame(9) && tens.frame < DigitFrame(9))
            tens = FlipDigit{1, 0, (tens.frame + FlipFramesPerDigit) % FlipFrames, tens.frame, now};
        // The ones digit flips forward three frames; from 9 (frame 27) it wraps to frame 0.
        ones = FlipDigit{1, 0, (ones.frame + FlipFramesPerDigit) % FlipFrames, ones.frame, now};
    }
    for (int32_t index = 0; index < FlipDigitCount; ++index) {
        FlipDigit& digit = flipDigits[index];
        // Each flipping counter moves one frame per FlipStepMs (33 ms), so one digit change takes
        // three steps.
        if (!digit.flipping || now - digit.stepTime <= FlipStepMs) continue;
        digit.stepTime = now;
        digit.frame = (digit.frame + 1) % FlipFrames;
        if (digit.frame != digit.target) continue;
        digit.flipping = 0;
        // The count of units left drops when the ones digit lands; CountMultiplier waits for it to
        // reach zero.
        if (index == 1 && countToAdd > 0) --countToAdd;
        // When a win counter (index 4 to 7) lands, FlipWinDigits starts the next unsettled one.
        // The win digits therefore flip one after another, thousands first.
        if (index >= 4) {
            digit.settled = 1;
            FlipWinDigits();
        }
    }
}

// Without this, counters marked settled for an earlier win would be skipped when the win display
// changes.
void RarorOvivSlotGameClass::ClearWinDigitsSettled() {
    for (int32_t index = 4; index < FlipDigitCount; ++index)
        flipDigits[index].settled = 0;
}

void RarorOvivSlotGameClass::FlipWinDigits() {
    const int32_t shown = ShownWin(winDisplayValue);
    // The digits run thousands first; a shown win of 1234 gives {1, 2, 3, 4}.
    const int32_t digits[4] = {shown / 1000, shown / 100 % 10, shown / 10 % 10, shown % 10};
    for (int32_t place = 0; place < 4; ++place) {
        FlipDigit& digit = flipDigits[4 + place];
        // A counter at rest that already shows its digit needs no flip.
        if (!digit.flipping && digit.frame == DigitFrame(digits[place])) digit.settled = 1;
    }
    // Only the first unsettled counter is started, and the method returns. Counters flip forward
    // only, so a change from 8 to 2 runs through 9, 0 and 1.
    for (int32_t place = 0; place < 4; ++place) {
        FlipDigit& digit = flipDigits[4 + place];
        if (digit.settled) continue;
        if (!digit.flipping) digit = FlipDigit{1, 0, DigitFrame(digits[place]), digit.frame, timeGetTime()};
        return;
    }
    // Once all four win digits are settled, the flip loop started by AddToMultiplier or DoubleWin
    // stops and play moves on.
    if (bonusSamples[NumberFlipLoopSound]) bonusSamples[NumberFlipLoopSound]->Stop();
    ContinueAfterCount();
}

void RarorOvivSlotGameClass::ContinueAfterCount() {
    const uint32_t now = timeGetTime();
    // A won extra pick comes before the end or a new roll. An explicit type reopens the same pick
    // type without its intro movie.
    if (plusOnePick) {
        spinState = WaitPick;
        StartPick(pickType);
    } else if (atEnd) {
        spinState = Finished;
        // The final screen fades in from this time.
        leverStepTime = now;
    } else {
        spinState = WaitRoll;
        // The roll prompt starts its blink from off.
        blinkA = 0;
        blinkATime = now;
    }
}

void RarorOvivSlotGameClass::AddToMultiplier(int32_t amount) {
    // The multiplier takes the whole amount at once, while countToAdd drives the display one unit
    // at a time.
    spinState = CountMultiplier;
    countToAdd += amount;
    multiplier += amount;
    PlayLoopedIfAudible(bonusSamples[NumberFlipLoopSound], EffectsVolumePercent());
}

// ----- The peg -----

void RarorOvivSlotGameClass::StepPeg(int32_t direction, uint32_t now) {
    // The peg moves one position per PegStepMs. Four positions make one square.
    if (now - leverStepTime <= PegStepMs) return;
    leverStepTime = now;
    const int32_t next = pegPosition + direction;
    // A step past the target snaps the peg onto the target and scores the arrival, so arrival
    // comes one step after the peg reaches the target. The check goes the other way when the peg
    // moves back.
    if (direction > 0 ? next > pegTarget : next < pegTarget) {
        pegPosition = pegTarget;
        ArriveOnSquare();
        return;
    }
    pegPosition = next;
    // A move sound, one of three at random, plays each time the peg reaches a square's position.
    if (pegPosition % 4 == 0) PlayBonusSound(MovePiece1Sound + static_cast<int32_t>(RandomUInt32() % 3));
}

void RarorOvivSlotGameClass::ArriveOnSquare() {
    // EndPosition (104) lies past the last square. A roll capped at the end adds 1 to the
    // multiplier; a roll that lands on it exactly, marked in DieShow, plays the double-win movie
    // instead.
    if (pegPosition >= EndPosition) {
        atEnd = 1;
        if (!exactEnd) {
            AddToMultiplier(1);
            return;
        }
        spinState = DoubleWin;
        PlayBonusSound(Land2xSound);
        if (doubleWinMovie) doubleWinMovie->Play();
        return;
    }
    // Position 4 is square 0 and position 100 is square 24; position 28, for example, is square 6.
    const int32_t square = std::clamp((pegPosition - 4) / 4, 0, SquareCount - 1);
    squareVisited[square] = 1;
    const int32_t value = squareValues[square];
    if (value == PickSquare) {
        spinState = PickIntro;
        // −1 asks StartPick for a random type not yet used, and for its intro movie.
        StartPick(-1);
        PlayBonusSound(LandPickSound);
        PlayBonusSound(BoardFlipSound);
        return;
    }
    // A square value v (0 to 5) plays land sound v + 1 and adds v + 1 to the multiplier.
    PlayBonusSound(Land1Sound + value);
    AddToMultiplier(value + 1);
}

// ----- Update and clicks -----

void RarorOvivSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    if (bonusMusic) bonusMusic->Update();
    // The counters and blinkA advance each update, whatever the state.
    StepFlipDigits();
    if (now - blinkATime > BlinkMs) {
        blinkA = blinkA ? 0 : 1;
        blinkATime = now;
    }
    switch (spinState) {
    case DieShake:
        if (now - dieStepTime > DieStepMs) {
            dieStepTime = now;
            // After DieShakeFrames (5) shake steps, the die tumbles from a random tumble frame.
            if (++dieFrame >= DieShakeFrames) {
                spinState = DieTumble;
                dieFrame = static_cast<int32_t>(RandomUInt32() % DieTumbleFrames);
                // leverStepTime serves as the start time of whichever timed state is current.
                leverStepTime = now;
            }
        }
        break;
    case DieTumble:
        if (now - leverStepTime < DieTumbleMs) {
            if (now - dieStepTime > DieStepMs) {
                dieStepTime = now;
                int32_t frame;
                // A new tumble frame is drawn until it differs from the current one, so the
                // picture changes on every step.
                do {
                    frame = static_cast<int32_t>(RandomUInt32() % DieTumbleFrames);
                } while (frame == dieFrame);
                dieFrame = frame;
            }
            break;
        }
        spinState = DieShow;
        dieFrame = 0;
        // The roll is decided here, and frame 0 draws its face.
        dieValue = static_cast<int32_t>(RandomUInt32() % DieFaces);
        leverStepTime = now;
        break;
    case DieShow:
        if (now - leverStepTime > DieShowMs) {
            // Each pip moves the peg four positions. From 92, a 3 reaches 104 exactly and sets
            // exactEnd; a 5 reaches 112 and is capped at 104 without it.
            pegTarget = pegPosition + 4 * (dieValue + 1);
            if (pegTarget == EndPosition) exactEnd = 1;
            pegTarget = std::min(pegTarget, EndPosition);
            spinState = MoveForward;
            leverStepTime = now;
        }
        break;
    case MoveForward:
        StepPeg(1, now);
        break;
    case CountMultiplier:
        if (plusOnePick) StepBlinkB(now);
        if (countToAdd <= 0) {
            // The board's win is the multiplier times the total bet; a multiplier of 12 at a bet
            // of 25 gives 300.
            bonusWin = multiplier * totalBet;
            winDisplayValue = bonusWin;
            ClearWinDigitsSettled();
            // The state changes first: a win the digits already show moves straight on.
            spinState = FlipWin;
            FlipWinDigits();
        }
        break;
    case FlipWin:
        if (plusOnePick) StepBlinkB(now);
        break;
    case DoubleWin:
        // The pause is timed from the end of the movie, because the timer is reset on each frame
        // the movie plays.
        if (doubleWinMovie && doubleWinMovie->IsPlaying()) {
            doubleWinMovie->RenderFrame();
            leverStepTime = now;
            break;
        }
        if (now - leverStepTime > DoubleWinPauseMs) {
            bonusWin *= 2;
            // A doubled win of 10000 or more goes straight to the final screen; its display and
            // the counters cap at 9999, and the full win is paid.
            if (bonusWin >= 10000) {
                spinState = Finished;
                leverStepTime = now;
                break;
            }
            winDisplayValue = bonusWin;
            ClearWinDigitsSettled();
            spinState = FlipWin;
            // The loop sound restarts, because FlipWinDigits stopped it when the earlier count
            // ended.
            PlayLoopedIfAudible(bonusSamples[NumberFlipLoopSound], EffectsVolumePercent());
            FlipWinDigits();
        }
        break;
    case PickIntro:
    case WaitPick:
    case OpenPick:
    case ShowPick:
    case CollectAllState:
    case MoveBack:
        UpdatePick(now);
        break;
    default:
        break;
    }
}

// It returns true when the bonus used the click.
bool RarorOvivSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    switch (spinState) {
    case WaitRoll:
        // Any click rolls: the die has no hit area.
        spinState = DieShake;
        dieStepTime = timeGetTime();
        PlayBonusSound(RollDice1Sound + static_cast<int32_t>(RandomUInt32() % 3));
        return true;
    case WaitPick:
        // In WaitPick, a click counts only if it lands on an item.
        return HandlePickClick(x, y);
    case Finished:
        // Any click on the final screen pays the bonus and ends it.
        PayBonus();
        return true;
    default:
        return false;
    }
}

// The multiplier on the board times the total bet, with a pick's value on show before it joins the
// multiplier; the win display lags that while its digits count and leads it once doubled.
int64_t RarorOvivSlotGameClass::UnpaidFeatureWinnings() const {
    if (!bonusGameRunning) return 0;
    int64_t gathered = multiplier;
    // selectedItem is −1 before the first pick, so it is clamped before indexing.
    const int32_t item = std::clamp(selectedItem, 0, ItemCount - 1);
    // A value joins the total once the player can see it. A back-up value is left out, because it
    // moves the peg instead. With a multiplier of 7, a shown safe value of 3 and a bet of 20, the
    // result is 200.
    const bool valueShown = spinState == ShowPick || (spinState == OpenPick && valueSoundPlayed);
    if (valueShown && (itemKinds[item] == PlainValue || itemKinds[item] == PlusOnePick))
        gathered += itemValues[item];
    else if (spinState == CollectAllState)
        gathered += int64_t{itemValues[0]} + itemValues[1] + itemValues[2];
    return std::max<int64_t>(bonusWin, gathered * totalBet);
}

void RarorOvivSlotGameClass::PayBonus() {
    // The full bonusWin is paid, not the capped value shown on screen.
    lineWins[bonusLineIndex] = bonusWin;
    AddToWin(bonusWin);
    lastWin += bonusWin;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void RarorOvivSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    if (bonusBackground) bonusBackground->Draw(0, 0);
    // The die is drawn from its tumble frames while tumbling; otherwise dieValue's face is drawn
    // at the current shake frame, or at frame 0.
    if (spinState == DieTumble)
        dieTumblePictures.DrawFrame(DiePosition.x, DiePosition.y, dieFrame);
    else if (dieValue >= 0 && dieValue < DieFaces)
        dieFacePictures[dieValue].DrawFrame(DiePosition.x, DiePosition.y, dieFrame);
    // After an exact end, the double-win movie stays drawn while the multiplier and the win are
    // counted.
    const bool afterDoubleEnd = exactEnd && atEnd && (spinState == CountMultiplier || spinState == FlipWin);
    if ((spinState == DoubleWin || afterDoubleEnd) && doubleWinMovie)
        doubleWinMovie->Draw(BonusTopArea.left, BonusTopArea.top, BonusTopArea.right, BonusTopArea.bottom);
    if (spinState >= CountMultiplier && spinState <= CollectAllState) DrawPickArea(now);
    DrawBoard(now);
    if (spinState == Finished) DrawFinalScreen(now);
}

void RarorOvivSlotGameClass::DrawBoard(uint32_t) {
    for (int32_t square = 0; square < SquareCount; ++square) {
        // Each square's number picture is the frame indexed by its value, so the pick squares use
        // frame 9.
        const std::shared_ptr<ZandorSurface> numbers = squareNumberPictures.GetFrame(squareValues[square]);
        if (!numbers) continue;
        const Rect& area = SquareRects[square];
        // Visited squares are drawn solid and unvisited ones at about half opacity (127).
        if (squareVisited[square])
            numbers->DrawPart(area.left, area.top, &area);
        else
            numbers->DrawPartBlended(area.left, area.top, &area, 127);
    }
    // The peg pictures hold one frame for each position from 0 to 104.
    pegPictures.DrawFrame(0, 0, std::clamp(pegPosition, 0, EndPosition));
    if (spinState == WaitRoll && blinkA && rollDiePicture)
        rollDiePicture->Draw(RollDiePosition.x, RollDiePosition.y);
    for (int32_t index = 0; index < FlipDigitCount; ++index)
        flipperPictures[index].DrawFrame(FlipDigitPositions[index].x, FlipDigitPositions[index].y,
                                         flipDigits[index].frame);
}

void RarorOvivSlotGameClass::DrawFinalScreen(uint32_t now) {
    // The final screen fades in at 4 ms per alpha step, opaque after 1020 ms; at 500 ms the alpha
    // is 125.
    const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>((now - leverStepTime) / 4, 255));
    if (bonusEndPicture) bonusEndPicture->DrawBlended(0, 0, alpha);
    // Only an exact end adds the second end picture.
    if (exactEnd && bonusEnd2Picture)
        bonusEnd2Picture->DrawBlended(BonusEnd2Position.x, BonusEnd2Position.y, alpha);
    int32_t digits[FlipDigitCount];
    FinalScreenDigits(digits);
    // The sets hold the digits 1 to 9: a 0 is left out.
    for (int32_t place = 0; place < FlipDigitCount; ++place)
        if (digits[place] > 0 && digits[place] <= 9)
            finalDigitPictures[place].DrawFrameBlended(
                FinalDigitPositions[place].x, FinalDigitPositions[place].y, digits[place] - 1, alpha);
}

void RarorOvivSlotGameClass::FinalScreenDigits(int32_t (&digits)[FlipDigitCount]) const {
    const int32_t win = ShownWin(bonusWin);
    // The digits keep the counters' order. A multiplier of 123 shows as 2 and 3, and the win is
    // capped as on the counters.
    const int32_t shown[FlipDigitCount] = {
        multiplier / 10 % 10, multiplier % 10, totalBet / 10 % 10, totalBet % 10,
        win / 1000,           win / 100 % 10,  win / 10 % 10,      win % 10,
    };
    std::copy(std::begin(shown), std::end(shown), std::begin(digits));
}

// ----- Pictures and movies -----

void RarorOvivSlotGameClass::LoadBonusFontsStep(int32_t) {
    const std::string folder = BonusGfxFolder;
    MakeIfEmpty(bonusBigFont)->Init(32, 50, folder + "BonusBigFont.psd", 10, BonusBigFontWidths, 10, '0');
    MakeIfEmpty(bonusBigFontGrey)
        ->Init(32, 50, folder + "BonusBigFontGrey.psd", 10, BonusBigFontWidths, 10, '0');
}

// Each label plain, then grey.
void RarorOvivSlotGameClass::LoadLabelsStep(int32_t) {
    for (int32_t kind = 0; kind < 3; ++kind) {
        // Labels are indexed by item kind 0 to 2; PlainValue has no label.
        MakeIfEmpty(labelPictures[kind])->LoadFromFolder(LabelFiles[kind], true);
        MakeIfEmpty(greyLabelPictures[kind])->LoadFromFolder(GreyLabelFiles[kind], true);
    }
}

void RarorOvivSlotGameClass::LoadDieFacesStep(int32_t) {
    char name[160];
    for (int32_t face = 0; face < DieFaces; ++face) {
        // The doubled %% leaves a %02d in the name for LoadFrames to fill with frame numbers. Each
        // face loads from its own numbered folder.
        std::snprintf(name, sizeof name, "%sBonusBoardDice\\BonusBoardDice%d.%%02d.psd", BonusGfxFolder,
                      face + 1);
        // One frame per shake step: dieFrame stays below DieShakeFrames while shaking and is 0
        // when the face is shown.
        dieFacePictures[face].AllocateFrames(DieShakeFrames);
        dieFacePictures[face].LoadFrames(name, 0, false, 0, 0, nullptr, false);
    }
}

void RarorOvivSlotGameClass::LoadDieTumbleStep(int32_t) {
    const std::string folder = BonusGfxFolder;
    dieTumblePictures.AllocateFrames(DieTumbleFrames);
    dieTumblePictures.LoadFrames((folder + "BonusBoardDice\\BonusBoardDice.%02d.psd").c_str(), 6, false, 0, 0,
                                 nullptr, false);
}

void RarorOvivSlotGameClass::LoadSquareNumbersStep(int32_t) {
    const std::string folder = BonusGfxFolder;
    // The number frames are indexed directly by square value, up to PickSquare (9).
    squareNumberPictures.AllocateFrames(11);
    squareNumberPictures.LoadFrames((folder + "BonusBoardNums\\BonusBoardNums.%d.psd").c_str(), 1, true, 0, 0,
                                    nullptr, false);
}

void RarorOvivSlotGameClass::LoadPegsStep(int32_t) {
    const std::string folder = BonusGfxFolder;
    // One peg picture is loaded for each position from 0 to EndPosition.
    pegPictures.AllocateFrames(PegPictureCount);
    pegPictures.LoadFrames((folder + "BonusBoardPegs\\BonusBoardPeg.%03d.psd").c_str(), 1, true, 0, 0,
                           nullptr, false);
}

void RarorOvivSlotGameClass::LoadFlippersStep(int32_t) {
    char name[160];
    for (int32_t index = 0; index < FlipDigitCount; ++index) {
        std::snprintf(name, sizeof name, "%sBonusFlippers%d\\BonusFlippers%d.%%03d.psd", BonusGfxFolder,
                      index + 1, index + 1);
        // Each counter has its own set of FlipFrames (30) frames, three per digit.
        flipperPictures[index].AllocateFrames(FlipFrames);
        flipperPictures[index].LoadFrames(name, 1, true, 0, 0, nullptr, false);
    }
}

// The pick types' intro movies opened; the open movies made, opened when played.
void RarorOvivSlotGameClass::LoadIntroMoviesStep(int32_t) {
    // The open movies are only created here; StartPick opens them by name once it knows each
    // item's value.
    for (int32_t type = 0; type < PickTypeCount; ++type)
        MakeIfEmpty(introMovies[type])->Open(std::string(BonusMovieFolder) + IntroMovieFiles[type]);
    for (Owned<ZandorMovie>& movie : openMovies)
        MakeIfEmpty(movie);
}

void RarorOvivSlotGameClass::LoadFinalDigitsStep(int32_t) {
    char name[160];
    for (int32_t place = 0; place < FlipDigitCount; ++place) {
        std::snprintf(name, sizeof name, "%sBonusEndNums\\BonusBoardEnd%d.%%02d.psd", BonusGfxFolder,
                      place + 1);
        // Nine frames per place, for digits 1 to 9; DrawFinalScreen draws frame digit − 1.
        finalDigitPictures[place].AllocateFrames(9);
        finalDigitPictures[place].LoadFrames(name, 1, true, 0, 0, nullptr, false);
    }
}

void RarorOvivSlotGameClass::LoadDoubleWinMovieStep(int32_t) {
    MakeIfEmpty(doubleWinMovie)->Open(std::string(BonusMovieFolder) + DoubleWinMovieFile);
}

// What the bonus's own steps made; the plan's rows free the rest.
void RarorOvivSlotGameClass::UnloadBonusGraphics() {
    bonusBigFont.reset();
    bonusBigFontGrey.reset();
    for (int32_t kind = 0; kind < 3; ++kind) {
        labelPictures[kind].reset();
        greyLabelPictures[kind].reset();
    }
    for (FrameAnimation& face : dieFacePictures)
        face.Free();
    dieTumblePictures.Free();
    squareNumberPictures.Free();
    pegPictures.Free();
    for (FrameAnimation& digits : flipperPictures)
        digits.Free();
    for (FrameAnimation& digits : finalDigitPictures)
        digits.Free();
    for (Owned<ZandorMovie>& movie : introMovies)
        movie.reset();
    for (Owned<ZandorMovie>& movie : openMovies)
        movie.reset();
    doubleWinMovie.reset();
}
