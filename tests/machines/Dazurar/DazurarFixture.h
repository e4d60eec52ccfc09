#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <string>

#include "machines/Dazurar/Dazurar.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestDazurar : public DrivenMachine<DazurarSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using DazurarSlotGameClass::CurrentSessionBlock;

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

class DazurarTest : public MachineTest {
  public:
    using MachineTest::Frame;

    // A sound file of the machine's folder (or a folder under it), long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/Dazurar/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // Seeds the game's generator so that its next outputs pass the tests, in order (a scripted
    // generator: each test constrains only the draws it looks at).
    static void SeedSoNextDrawsAre(std::initializer_list<std::function<bool(uint32_t)>> wanted) {
        ::SeedSoNextDrawsAre(wanted);
    }
};
