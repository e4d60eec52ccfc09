#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "machines/DedivuDudirod/DedivuDudirod.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestDedivuDudirod : public DrivenMachine<DedivuDudirodSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using DedivuDudirodSlotGameClass::CurrentSessionBlock;
    using DedivuDudirodSlotGameClass::LineCellSymbol;

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        ClearWinResults(MaxPaylines);
        wildInWin = 0;
        EvaluateWins();
    }

    // Frames of `ms` each until `done` holds or `limit` frames have passed; true when it held.
    template <typename Test, typename Done>
    bool RunUntil(Test& test, Done done, uint32_t ms = 10, int limit = 20000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            test.Frame(ms);
            UpdateSpin();
        }
        return done();
    }
};

class DedivuDudirodTest : public MachineTest {
  public:
    using MachineTest::Frame;

    // A sound file of the machine's folder (or its Bonus folder), long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/DedivuDudirod/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // Plays one whole spin on the given stops until its wins show or a feature takes over.
    int32_t SpinOn(TestDedivuDudirod& machine, std::array<int32_t, ReelCount> stops) {
        machine.scriptedStops = {stops};
        machine.creditMeter = 10000;
        machine.ClearSpinResults();
        machine.spinState = SpinState::Idle;
        machine.Spin();
        machine.RunUntil(*this, [&] { return machine.spinState >= SpinState::ShowWins; });
        return machine.spinWin;
    }

    // Seeds the game's generator so that its next outputs pass the tests, in order (a scripted
    // generator: each test constrains only the draws it looks at).
    static void SeedSoNextDrawsAre(std::initializer_list<std::function<bool(uint32_t)>> wanted) {
        ::SeedSoNextDrawsAre(wanted);
    }
};
