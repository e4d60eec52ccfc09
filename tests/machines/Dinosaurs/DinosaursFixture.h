#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/Dinosaurs/Dinosaurs.h"
#include "media/RandomGenerator.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block and spin hooks in reach.
class TestDinosaurs : public DrivenMachine<DinosaursSlotGameClass> {
  public:
    using DinosaursSlotGameClass::CurrentSessionBlock;
    using DinosaursSlotGameClass::DrawNextReelDelay;
    using DinosaursSlotGameClass::IsWinOnShow;
    using DinosaursSlotGameClass::LineCellSymbol;
    using DrivenMachine::DrivenMachine;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        scatterPaid = 0;
        freeSpinsTriggered = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Credits on the meter, a bet, and the money box closed, on the strips of the balance mode.
    void Ready(int32_t meter = 1000, int32_t lines = 20, int32_t bet = 1, uint8_t mode = 0) {
        balanceMode = mode;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
    // The wins of the window the reels show on these stops.
    void EvaluateStops(const int32_t (&stops)[ReelCount]) {
        ShowStops(stops);
        ClearWins();
        EvaluateWins();
    }
};

class DinosaursTest : public MachineTest {
  protected:
    using M = DinosaursSlotGameClass;
    using Stops = std::array<int32_t, ReelCount>;

    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/Zuvuzadod/" + name, SoundFixtures::SteadyWav(seconds));
    }
    // Every sound the machine opens, so that its samples play on the null device.
    void WriteAllSounds() {
        for (const char* name :
             {"DReelStop1.mp3",  "DReelStop2.mp3",      "DReelStop3.mp3",   "DLeverPull.mp3",
              "DStoryboard.mp3", "DSpecialOverlay.mp3", "DWild1.mp3",       "DWild2.mp3",
              "DWild3.mp3",      "DBonusTrig1.mp3",     "DBonusTrig2.mp3",  "DBonusTrig3.mp3",
              "DBonusTrig4.mp3", "DVolcanoTrig.mp3",    "DSpinMusic.mp3",   "DCounterLoop.wav",
              "DStinger.wav",    "DReelSlowDown.mp3",   "DIntro.mp3",       "DSmallJack.mp3",
              "DLargeJack.mp3",  "DBrontosaurus.mp3",   "DDimetrodon.mp3",  "DNest.mp3",
              "DPtero.mp3",      "DRaptor.mp3",         "DStegosaurus.mp3", "DTricerotops.mp3"})
            WriteMachineSoundFile(name);
    }

    // Seeds the generator so that its next value is `remainder` modulo 3: the kind the next trigger draws.
    static void SeedNextKind(int32_t remainder) {
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator mirror;
            mirror.Seed(seed);
            if (static_cast<int32_t>(mirror.NextUInt32() % 3) == remainder) {
                SeedRandom(seed);
                return;
            }
        }
    }

    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestDinosaurs& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }
};
