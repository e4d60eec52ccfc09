#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "machines/WhatsTheDifference/WhatsTheDifference.h"
#include "platform/Input.h"
#include "tests/media/FakeMovieDecoder.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block and the win step in reach.
class TestWhatsTheDifference : public DrivenMachine<WhatsTheDifferenceSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using WhatsTheDifferenceSlotGameClass::CurrentSessionBlock;
    using WhatsTheDifferenceSlotGameClass::EffectsVolumePercent;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        bonusTriggered = 0;
        scatterPaid = 0;
        wildInWin = 0;
        EvaluateWins();
    }
};

class WhatsTheDifferenceTest : public MachineTest {
  public:
    // A sound file of the machine's sample folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/WhatsTheDifference/" + name, SoundFixtures::SteadyWav(seconds));
    }
    static void MoveMouse(int32_t x, int32_t y) {
        GetInputRecord().mouseX = x;
        GetInputRecord().mouseY = y;
    }

    // The bonus's two clips as fake movies of set lengths (10 frames a second); 0 frames leaves a clip
    // out, so it ends at once.
    void OpenBonusMovies(TestWhatsTheDifference& machine, uint32_t wipeFrames, uint32_t pickLostFrames) {
        auto& pictures = *MakeIfEmpty(machine.bonusPictures);
        FakeMovie wipe;
        wipe.frames = wipeFrames;
        FakeMovie pickLost;
        pickLost.frames = pickLostFrames;
        if (wipeFrames) movies.Add(WhatsTheDifference::WipeMovieFile, wipe);
        if (pickLostFrames) movies.Add(WhatsTheDifference::PickLostMovieFile, pickLost);
        MakeIfEmpty(pictures.wipe)->Open(WhatsTheDifference::WipeMovieFile, true);
        MakeIfEmpty(pictures.pickLost)->Open(WhatsTheDifference::PickLostMovieFile, true);
    }

    // The clips left out: both end at once.
    void OpenBonusMoviesFor(TestWhatsTheDifference& machine) { OpenBonusMovies(machine, 0, 0); }

    // Starts the bonus as the engine does after the trigger's delay, at the given total bet (20 lines).
    static void StartBonus(TestWhatsTheDifference& machine, int32_t betPerLine) {
        machine.SetBet(20, betPerLine);
        machine.spinState = SpinState::BonusGame;
        machine.bonusGameRunning = 1;
        machine.bonusTriggered = 1;
        machine.StartBonusGame();
    }

    // Frames of `step` ms, each updating the bonus, until `done` or `limitMs` has passed; the time taken.
    template <typename Done>
    uint32_t RunFrames(TestWhatsTheDifference& machine, Done done, uint32_t limitMs = 60000,
                       uint32_t step = 16) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(step);
            elapsed += step;
            machine.UpdateBonusGame();
        }
        return elapsed;
    }

    // From the start of the bonus to play: the opening wipe ends, then a click leaves the instructions.
    void ReachPlay(TestWhatsTheDifference& machine) {
        RunFrames(machine,
                  [&] { return machine.spinState == WhatsTheDifferenceSlotGameClass::Instructions; });
        machine.HandleBonusGameClick(400, 300);
    }

    // A screen point inside difference d of the round's photograph, on one side.
    static Point PointOn(const TestWhatsTheDifference& machine, int32_t side, int32_t difference) {
        return machine.MarkerPoint(side, difference);
    }
    // The shown differences of the round, in index order, and its special one.
    static std::vector<int32_t> ShownDifferences(const TestWhatsTheDifference& machine) {
        std::vector<int32_t> shown;
        for (int32_t d = 0; d < WhatsTheDifference::DifferencesPerPhotograph; ++d)
            if (machine.shown[d]) shown.push_back(d);
        return shown;
    }
    static int32_t SpecialDifference(const TestWhatsTheDifference& machine) {
        for (int32_t d = 0; d < WhatsTheDifference::DifferencesPerPhotograph; ++d)
            if (machine.special[d]) return d;
        return -1;
    }
    // A shown difference that is not the special one.
    static int32_t OrdinaryDifference(const TestWhatsTheDifference& machine) {
        for (int32_t d : ShownDifferences(machine))
            if (!machine.special[d]) return d;
        return -1;
    }

    FakeMovieLibrary movies;
};
