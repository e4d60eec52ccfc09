#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/RezedaVaruza/RezedaVaruza.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestRezeda : public DrivenMachine<RezedaVaruzaSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using RezedaVaruzaSlotGameClass::CurrentSessionBlock;
    using RezedaVaruzaSlotGameClass::LineWinCaption;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        scatterPaid = 0;
        wildInWin = 0;
        freeSpinsTriggered = 0;
        inGameBonusTriggered = 0;
        featureTriggerCount = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    int32_t MarkedCells() const {
        int32_t marked = 0;
        for (const auto& reel : winCells)
            marked += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), 1));
        return marked;
    }
};

class RezedaTest : public MachineTest {
  protected:
    // Every sound the machine opens, long enough to play through a test.
    void WriteAllSounds() {
        for (const char* name :
             {"ISReelStop.wav",     "ISLeverPull.mp3",    "ISStoryboard.mp3",   "ISBonusSound.mp3",
              "ISInBonusAnim.mp3",  "ISApacheChief.mp3",  "ISBonusSymbol1.mp3", "ISBonusSymbol2.mp3",
              "ISBonusSymbol3.mp3", "ISBonusSymbol4.mp3", "ISBonusSymbol5.mp3", "ISBonusRound.wav",
              "ISEndBonus.mp3",     "ISDance.mp3",        "ISHawk.mp3",         "ISTotem.mp3",
              "ISCanoe.mp3",        "ISScatterSound.mp3", "ISIntro.mp3",        "ISSmalljack.mp3",
              "ISJackpot.mp3"})
            root.WriteFile(std::string("Sounds/SlotGames/RezedaVaruza/") + name,
                           SoundFixtures::SteadyWav(4.0));
        root.WriteFile("Sounds/Slots/elecbuzz.wav", SoundFixtures::SteadyWav(4.0));
    }

    // One frame of the game on the manual clock: the drawing runs the free-spin pause between spins.
    void Step(TestRezeda& machine, uint32_t ms = 10) {
        Frame(ms);
        machine.Draw(0);
    }
    // Frames until the machine reaches `state` (at most `limit` of them); true when it did.
    bool RunUntilState(TestRezeda& machine, int32_t state, int limit = 5000, uint32_t ms = 10) {
        for (int frame = 0; frame < limit && machine.spinState != state; ++frame)
            Step(machine, ms);
        return machine.spinState == state;
    }
    // A paid spin on these stops, played up to the end of its evaluation (state 6 or 9).
    void PlayBaseSpin(TestRezeda& machine, const std::array<int32_t, ReelCount>& stops) {
        machine.scriptedStops.push_back(stops);
        machine.ClearSpinResults();
        machine.Spin();
        for (int frame = 0; frame < 5000; ++frame) {
            Step(machine);
            if (machine.spinState == SpinState::ShowWins || machine.spinState == SpinState::FeaturePending)
                return;
        }
    }
};
