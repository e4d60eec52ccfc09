// The free-spin chase: the prisoner and the cop run off, then after every free spin the prisoner runs
// onto a cell and the cops after him, until one lands on him and the car takes him away.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/RivIduvu/RivIduvu.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

using namespace RivIduvu;

namespace {
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;

// Shows frame 0 without starting playback, so the clip is ready when a later Play or draw uses it;
// a movie that was not loaded is skipped.
void Rewind(ZandorBinkMovie* movie) {
    if (movie) movie->ShowFrame(0);
}
// Always restarts from frame 0; loop goes to Play, so run cycles loop while jump-out and turn
// clips play once.
void RewindAndPlay(ZandorBinkMovie* movie, bool loop) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(loop);
}
// A null movie counts as not playing, so a state below that waits on a clip that was never loaded
// moves on at once.
bool Playing(const ZandorBinkMovie* movie) {
    return movie && movie->IsPlaying();
}
void StepIfPlaying(ZandorBinkMovie* movie) {
    if (Playing(movie)) movie->Update();
}
// Runner positions are floats while they move; truncating them gives the top-left pixel, and the
// frame is stretched over one CellWidth by CellHeight box from there.
void DrawRunner(ZandorBinkMovie* movie, const ChaseRunner& runner) {
    if (!movie) return;
    const int32_t x = static_cast<int32_t>(runner.x);
    const int32_t y = static_cast<int32_t>(runner.y);
    movie->Draw(x, y, x + CellWidth, y + CellHeight);
}
// One step of a run; true when the runner arrives in this step.
bool Move(ChaseRunner& runner) {
    // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps.
    const uint32_t elapsed = timeGetTime() - runner.startTime;
    // A negative duration is clamped to zero before the unsigned cast, which would otherwise turn
    // it into a huge value.
    const uint32_t duration = static_cast<uint32_t>(std::max(runner.duration, 0));
    // Both axes share elapsed and duration, so the runner moves in a straight line; Arrived
    // compares floats exactly, so arrival depends on the interpolation returning toX and toY
    // themselves once time is up.
    runner.x = InterpolateClamped(runner.fromX, runner.toX, elapsed, duration);
    runner.y = InterpolateClamped(runner.fromY, runner.toY, elapsed, duration);
    return runner.Arrived();
}
// (n - 1) a multiple of 5 beyond the fifth free spin: spins 6, 11, 16, ...
bool ReinforcementSpin(int32_t freeSpin) {
    // Spin 6 gives 5 % 5 == 0, true; spin 5 fails the first test; spin 7 gives 6 % 5 == 1, false.
    return freeSpin > 5 && (freeSpin - 1) % 5 == 0;
}
} // namespace

// Sets up the trigger animation that UpdateChase then walks through ChaseJumpOut, ChaseTurn and
// ChaseRunOff: the prisoner leaves his cell on reel 1 and the cop his cell on reel 5, and both run
// off the left edge.
void RivIduvuSlotGameClass::StartChaseTrigger() {
    const uint32_t now = timeGetTime();
    // -1 marks that the prisoner stands on no cell yet.
    prisonerReel = prisonerRow = -1;
    spinState = ChaseJumpOut;
    // Each round starts the multiplier at 2; StartPrisonerRun raises it by one on each
    // reinforcement spin.
    prisonerMultiplier = 2;
    prisonerInPlace = 0;
    int32_t prisonerCellRow = 0;
    int32_t copCellRow = 0;
    // If several rows hold the symbol, the last one found is used; if none does, row 0 is.
    for (int32_t row = 0; row < RowCount; ++row) {
        if (reelWindow[0][row] == FSprisoner) prisonerCellRow = row;
        if (reelWindow[4][row] == FScop) copCellRow = row;
    }
    const Point prisonerCell = CellAt(0, prisonerCellRow);
    const Point copCell = CellAt(4, copCellRow);
    prisonerRunner = ChaseRunner{};
    prisonerRunner.targetReel = static_cast<int32_t>(RandomUInt32() % 5);
    prisonerRunner.targetRow = static_cast<int32_t>(RandomUInt32() % 3);
    prisonerRunner.x = prisonerRunner.fromX = static_cast<float>(prisonerCell.x);
    // He runs left along his own row to x = -116, one cell width past the left edge, so he leaves
    // the screen wholly.
    prisonerRunner.toX = -116.0f;
    prisonerRunner.y = prisonerRunner.fromY = prisonerRunner.toY = static_cast<float>(prisonerCell.y);
    prisonerRunner.startTime = now;
    prisonerRunner.duration = 500;
    // Playback starts below once the cop is set up as well, so both clips begin together.
    Rewind(prisonerJumpOutMovie);
    cops.clear();
    ChaseRunner cop;
    cop.targetReel = static_cast<int32_t>(RandomUInt32() % 5);
    cop.targetRow = static_cast<int32_t>(RandomUInt32() % 3);
    cop.x = cop.fromX = static_cast<float>(copCell.x);
    cop.toX = -116.0f;
    cop.y = cop.fromY = static_cast<float>(copCell.y);
    // The cop ends on the prisoner's row and so runs diagonally; his 1500 ms against the
    // prisoner's 500 lets the prisoner get away first.
    cop.toY = static_cast<float>(prisonerCell.y);
    cop.startTime = now;
    cop.duration = 1500;
    cops.push_back(cop);
    Rewind(copJumpOutMovie);
    if (prisonerJumpOutMovie) prisonerJumpOutMovie->Play(false);
    if (copJumpOutMovie) copJumpOutMovie->Play(false);
    // leverStepTime serves as the chase's step clock; CopsRunning, CarIn and the Busted fade
    // measure from it.
    leverStepTime = now;
}

// Starts each free spin's run: the prisoner enters at x = -116 on a random row and runs right to a
// random cell, taking 500 ms per reel, so reel 1 takes 500 ms and reel 5 takes 2500 ms.
void RivIduvuSlotGameClass::StartPrisonerRun() {
    const uint32_t now = timeGetTime();
    spinState = PrisonerRunning;
    const int32_t startRow = static_cast<int32_t>(RandomUInt32() % 3);
    prisonerInPlace = 0;
    ChaseRunner& runner = prisonerRunner;
    // side 1 makes DrawChase use the run-right clip.
    runner.side = 1;
    runner.targetReel = static_cast<int32_t>(RandomUInt32() % 5);
    runner.targetRow = static_cast<int32_t>(RandomUInt32() % 3);
    const Point target = CellAt(runner.targetReel, runner.targetRow);
    runner.x = runner.fromX = -116.0f;
    runner.toX = static_cast<float>(target.x);
    runner.y = runner.fromY = static_cast<float>(CellAt(0, startRow).y);
    runner.toY = static_cast<float>(target.y);
    runner.startTime = now;
    runner.duration = 500 * (runner.targetReel + 1);
    RewindAndPlay(prisonerRunRightMovie, true);
    // The cell is recorded before he arrives; prisonerInPlace stays 0 until the PrisonerRunning
    // case sees him arrive and evaluates the window.
    prisonerReel = runner.targetReel;
    prisonerRow = runner.targetRow;
    // With the round starting at 2, spin 6 lifts the multiplier to 3 and spin 11 to 4.
    if (ReinforcementSpin(freeSpinsPlayed)) ++prisonerMultiplier;
    PlayLoopedIfAudible(prisonerRunSample, EffectsVolumePercent());
}

// The cops enter at x = 800 on one shared random row and each runs left to its own cell in 2500 -
// 500 * reel ms: 2500 ms for reel 1, 500 ms for reel 5.
void RivIduvuSlotGameClass::StartCopRun() {
    const uint32_t now = timeGetTime();
    spinState = CopsRunning;
    const int32_t startRow = static_cast<int32_t>(RandomUInt32() % 3);
    // Fifteen cops cover every cell: the schedule never needs more, and the draw of a free cell below
    // must always find one.
    if (ReinforcementSpin(freeSpinsPlayed) && cops.size() < static_cast<size_t>(MaxPrisoners)) {
        // The new cop's path and target are all set in the loop below, so only startTime is given
        // here.
        ChaseRunner cop;
        cop.startTime = now;
        cops.push_back(cop);
    }
    // Cells already given to a cop this run, indexed reel * RowCount + row, the same order CellAt
    // reads.
    bool taken[ReelCount * RowCount] = {};
    for (size_t i = 0; i < cops.size(); ++i) {
        ChaseRunner& cop = cops[i];
        cop.side = 0;
        do {
            cop.targetReel = static_cast<int32_t>(RandomUInt32() % 5);
            cop.targetRow = static_cast<int32_t>(RandomUInt32() % 3);
        } while (taken[cop.targetReel * RowCount + cop.targetRow]);
        taken[cop.targetReel * RowCount + cop.targetRow] = true;
        const Point target = CellAt(cop.targetReel, cop.targetRow);
        cop.x = cop.fromX = 800.0f;
        cop.toX = static_cast<float>(target.x);
        cop.y = cop.fromY = static_cast<float>(CellAt(0, startRow).y);
        cop.toY = static_cast<float>(target.y);
        cop.startTime = now;
        cop.duration = 2500 - 500 * cop.targetReel;
        // Cop i always drives copRunLeftMovies[i]; the cap above keeps i within that array.
        RewindAndPlay(copRunLeftMovies[i], true);
    }
    PlayLoopedIfAudible(copRunSample, EffectsVolumePercent());
}

// Advances the chase by one frame; each state steps its clips and runners and, once they finish,
// sets up the next state.
void RivIduvuSlotGameClass::UpdateChase() {
    const uint32_t now = timeGetTime();
    const int32_t volume = EffectsVolumePercent();
    const auto stopSample = [](ZandorSample* sample) {
        if (sample) sample->Stop();
    };
    switch (spinState) {
    case ChaseJumpOut:
        if (!Playing(prisonerJumpOutMovie) && !Playing(copJumpOutMovie)) {
            spinState = ChaseTurn;
            RewindAndPlay(prisonerTurnLeftMovie, false);
            RewindAndPlay(copTurnLeftMovie, false);
        } else {
            StepIfPlaying(prisonerJumpOutMovie);
            StepIfPlaying(copJumpOutMovie);
        }
        break;
    case ChaseTurn:
        if (!Playing(prisonerTurnLeftMovie) && !Playing(copTurnLeftMovie)) {
            spinState = ChaseRunOff;
            RewindAndPlay(prisonerRunLeftMovie, true);
            // Every runner's clock restarts here, so the run-off is timed from the end of the turn
            // and not from StartChaseTrigger.
            for (size_t i = 0; i < cops.size() && i < std::size(copRunLeftMovies); ++i) {
                RewindAndPlay(copRunLeftMovies[i], true);
                cops[i].startTime = now;
            }
            prisonerRunner.startTime = now;
            PlayLoopedIfAudible(copRunSample, volume);
            PlayLoopedIfAudible(prisonerRunSample, volume);
        } else {
            StepIfPlaying(prisonerTurnLeftMovie);
            StepIfPlaying(copTurnLeftMovie);
        }
        break;
    case ChaseRunOff: {
        // Only the first cop takes part in the run-off; an empty list counts as a cop already
        // gone.
        ChaseRunner* cop = cops.empty() ? nullptr : &cops.front();
        if ((!cop || cop->Arrived()) && prisonerRunner.Arrived()) {
            // Both are gone: the free spins start at once.
            inGameBonusTriggered = 0;
            freeSpinsTriggered = 1;
            // One spin is left at a time: each escape in CopsRunning sets freeSpinsLeft back to 1,
            // so the round runs until the prisoner is caught.
            freeSpinsLeft = 1;
            freeSpinTriggerEnabled = 0;
            stopSample(copRunSample);
            stopSample(prisonerRunSample);
            EndSpin();
            break;
        }
        StepIfPlaying(prisonerRunLeftMovie);
        if (cop) {
            StepIfPlaying(copRunLeftMovies[0]);
            if (cop->Arrived())
                stopSample(copRunSample);
            else
                Move(*cop);
        }
        if (prisonerRunner.Arrived())
            stopSample(prisonerRunSample);
        else
            Move(prisonerRunner);
        break;
    }
    case PrisonerRunning:
        if (prisonerRunner.Arrived()) {
            stopSample(prisonerRunSample);
            prisonerInPlace = 1;
            inGameBonusTriggered = 0;
            // The window is evaluated with the prisoner standing on his cell, and lastWin takes
            // the free-spin total before EndSpin.
            EvaluateWins();
            shownLineChanged = 0;
            lastWin = freeSpinWin;
            EndSpin();
            break;
        }
        StepIfPlaying(prisonerRunRightMovie);
        // On the arriving step the sound stops and the turn-left clip, which DrawChase shows for a
        // standing prisoner, is rewound.
        if (Move(prisonerRunner)) {
            stopSample(prisonerRunSample);
            Rewind(prisonerTurnLeftMovie);
        }
        break;
    case CopsRunning: {
        bool allArrived = true;
        // caught is set when any cop's target is the prisoner's cell; since cop targets are
        // distinct, at most one cop can match.
        bool caught = false;
        for (const ChaseRunner& cop : cops) {
            allArrived = allArrived && cop.Arrived();
            caught = caught || (cop.targetReel == prisonerRunner.targetReel &&
                                cop.targetRow == prisonerRunner.targetRow);
        }
        if (allArrived) {
            stopSample(copRunSample);
            // leverStepTime holds the last frame in which a cop still moved, so this gives a pause
            // of just over 500 ms before the result.
            if (now - leverStepTime <= 500) break;
            if (!caught) {
                // Escaped: the next free spin starts at once with one spin left and the prisoner
                // off his cell.
                spinState = SpinState::Idle;
                inGameBonusTriggered = 0;
                freeSpinsLeft = 1;
                freeSpinTriggerEnabled = 1;
                prisonerInPlace = 0;
                ClearSpinResults();
                Spin();
                break;
            }
            // Caught: the car drives in from x = -200 to stop 60 px left of the prisoner's cell in
            // 450 ms, and freeSpinFadeStart starts the busted tag's fade-in.
            spinState = CarIn;
            PlayOnceIfAudible(carInSample, volume);
            const Point cell = CellAt(prisonerRunner.targetReel, prisonerRunner.targetRow);
            carX = carFromX = -200.0f;
            carToX = static_cast<float>(cell.x) - 60.0f;
            carY = static_cast<float>(cell.y);
            carStartTime = now;
            carDuration = 450;
            RewindAndPlay(carMovie, false);
            leverStepTime = now;
            freeSpinFadeStart = now;
            break;
        }
        // The wait after the last arrival counts from it.
        leverStepTime = now;
        for (size_t i = 0; i < cops.size(); ++i) {
            ChaseRunner& cop = cops[i];
            // StartCopRun sets side 0 for every cop, so the left-run clip is the one stepped here.
            ZandorBinkMovie* run = cop.side == 1 ? copRunRightMovies[i].get() : copRunLeftMovies[i].get();
            StepIfPlaying(run);
            // A cop that has arrived, or arrives on this step, rewinds the shared turn-left clip
            // that DrawChase shows for arrived cops.
            if (cop.Arrived() || Move(cop)) Rewind(copTurnLeftMovie);
        }
        break;
    }
    case CarIn:
        // Arrival is judged in whole pixels; since leverStepTime is refreshed on every moving
        // frame, the 750 ms wait before Busted counts from the car's stop.
        if (static_cast<int32_t>(carX) == static_cast<int32_t>(carToX)) {
            if (now - leverStepTime > 750) {
                spinState = Busted;
                leverStepTime = now;
            }
        } else {
            carX =
                InterpolateClamped(carFromX, carToX, now - carStartTime, static_cast<uint32_t>(carDuration));
            leverStepTime = now;
        }
        // The car clip plays only to frame 14 on the way in; SendCarAway resumes it from frame 15
        // for the drive off.
        if (carMovie && carMovie->GetCurrentFrame() < 15) carMovie->Update();
        break;
    case CarAway:
        if (static_cast<int32_t>(carX) != static_cast<int32_t>(carToX)) {
            carX =
                InterpolateClamped(carFromX, carToX, now - carStartTime, static_cast<uint32_t>(carDuration));
            leverStepTime = now;
        }
        StepIfPlaying(carMovie);
        // The round closes 3000 ms after SendCarAway, whether or not the car has reached x = 1000.
        if (now - freeSpinFadeStart >= 3000) CloseChaseRound();
        break;
    default:
        break;
    }
}

// Moves from Busted to CarAway: the car drives from where it stands to x = 1000 in 1000 ms, and
// clearing prisonerInPlace stops DrawChase from drawing the standing prisoner.
void RivIduvuSlotGameClass::SendCarAway() {
    carFromX = carX;
    carToX = 1000.0f;
    carDuration = 1000;
    carStartTime = timeGetTime();
    prisonerInPlace = 0;
    spinState = CarAway;
    if (carMovie) {
        carMovie->ShowFrame(15);
        carMovie->Play(false);
    }
    PlayOnceIfAudible(carAwaySample, EffectsVolumePercent());
    // This one clock times both the 3000 ms wait in UpdateChase and the reel fade in DrawChase.
    freeSpinFadeStart = timeGetTime();
}

void RivIduvuSlotGameClass::CloseChaseRound() {
    // The base window comes back and is paid again without starting the round anew, with the
    // round's total beside it.
    freeSpinTriggerEnabled = 0;
    CloseFreeSpinRound();
    // The trigger symbols of the restored window are marked as winning cells.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == FScop || reelWindow[reel][row] == FSprisoner)
                winCells[reel][row] = 1;
    freeSpinTriggerEnabled = 1;
}

// Draws the feature base, then the reels (faded during CarAway), then the runners for the current
// state, then the busted tag and the car on top.
void RivIduvuSlotGameClass::DrawChase() {
    const uint32_t now = timeGetTime();
    DrawFeatureBase();
    // State ids from PrisonerRunning (30) up are the free-spin phases, so the dashboard message is
    // skipped during the trigger run.
    if (spinState >= PrisonerRunning) DrawDashboardMessage();
    const bool triggerRun = spinState >= ChaseJumpOut && spinState <= ChaseRunOff;
    if (spinState == CarAway) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReelFaded(reel, static_cast<int32_t>(now - freeSpinFadeStart));
    } else {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = reelWindow[reel][row];
                const Point cell = CellAt(reel, row);
                // The trigger symbols are never drawn as pictures; during the trigger run their
                // cells get the free-spin background, so the runners leave empty cells behind
                // them.
                if (symbol == FScop || symbol == FSprisoner) {
                    if (triggerRun && freeSpinBackground) freeSpinBackground->Draw(cell.x, cell.y);
                    continue;
                }
                if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(cell.x, cell.y);
            }
    }
    const ChaseRunner* firstCop = cops.empty() ? nullptr : &cops.front();
    char text[16];
    // The multiplier text "%d/" is centred at (58, 52), the middle of the 116 by 104 cell.
    const auto drawStandingPrisoner = [&] {
        DrawRunner(prisonerTurnLeftMovie, prisonerRunner);
        std::snprintf(text, sizeof text, "%d/", prisonerMultiplier);
        if (awardFont)
            awardFont->DrawText(static_cast<int32_t>(prisonerRunner.x) + 58,
                                static_cast<int32_t>(prisonerRunner.y) + 52, text,
                                kFontCenter | kFontCenterVertical);
    };
    switch (spinState) {
    case ChaseJumpOut:
        DrawRunner(prisonerJumpOutMovie, prisonerRunner);
        if (firstCop) DrawRunner(copJumpOutMovie, *firstCop);
        break;
    case ChaseTurn:
        DrawRunner(prisonerTurnLeftMovie, prisonerRunner);
        if (firstCop) DrawRunner(copTurnLeftMovie, *firstCop);
        break;
    case ChaseRunOff:
        DrawRunner(prisonerRunLeftMovie, prisonerRunner);
        if (firstCop) DrawRunner(copRunLeftMovies[0], *firstCop);
        break;
    case PrisonerRunning:
        if (prisonerRunner.Arrived())
            drawStandingPrisoner();
        else
            DrawRunner(prisonerRunner.side == 1 ? prisonerRunRightMovie : prisonerRunLeftMovie,
                       prisonerRunner);
        break;
    default:
        break;
    }
    // The standing prisoner stays drawn from CopsRunning through CarAway while prisonerInPlace is
    // set, beneath the cops and car drawn after him.
    if (spinState >= CopsRunning && spinState <= CarAway && prisonerInPlace) drawStandingPrisoner();
    if (spinState == CopsRunning) {
        for (size_t i = 0; i < cops.size(); ++i) {
            ZandorBinkMovie* run = cops[i].side == 1 ? copRunRightMovies[i].get() : copRunLeftMovies[i].get();
            // An arrived cop shows the turn-left clip in place of his run.
            DrawRunner(cops[i].Arrived() ? copTurnLeftMovie.get() : run, cops[i]);
        }
    }
    const int32_t carLeft = static_cast<int32_t>(carX);
    const int32_t carTop = static_cast<int32_t>(carY);
    if (spinState == CarIn) {
        if (static_cast<int32_t>(carX) != static_cast<int32_t>(carToX))
            for (const ChaseRunner& cop : cops)
                DrawRunner(copTurnLeftMovie, cop);
        // Alpha rises one step per 2 ms, reaching 255 after 510 ms.
        const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>((now - freeSpinFadeStart) / 2, 255));
        if (bustedPicture)
            bustedPicture->DrawBlended(static_cast<int32_t>(prisonerRunner.x),
                                       static_cast<int32_t>(prisonerRunner.y), alpha);
        // The car fills a box 200 px wide and one cell (104 px) high.
        if (carMovie) carMovie->Draw(carLeft, carTop, carLeft + 200, carTop + 104);
    } else if (spinState == Busted) {
        if (bustedPicture)
            bustedPicture->Draw(static_cast<int32_t>(prisonerRunner.x),
                                static_cast<int32_t>(prisonerRunner.y));
        if (carMovie) carMovie->Draw(carLeft, carTop, carLeft + 200, carTop + 104);
        // Counted from entering Busted, one step per 3 ms, so full after 765 ms; the number fades
        // in with the picture.
        const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>((now - leverStepTime) / 3, 255));
        if (freeSpinPopPicture) freeSpinPopPicture->DrawBlended(290, 20, alpha);
        std::snprintf(text, sizeof text, "%d", lineWins[freeSpinLineIndex]);
        if (awardFont) awardFont->DrawText(400, 168, text, kFontCenter | kFontCenterVertical, alpha);
    } else if (spinState == CarAway) {
        if (carMovie) carMovie->Draw(carLeft, carTop, carLeft + 200, carTop + 104);
    }
}
