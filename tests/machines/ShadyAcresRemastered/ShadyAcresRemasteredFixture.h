#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/ShadyAcresRemastered/ShadyAcresRemastered.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestShadyAcres : public DrivenMachine<ShadyAcresRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using ShadyAcresRemasteredSlotGameClass::CurrentSessionBlock;

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        spinWin = 0;
        freeSpinWin = 0;
        freeSpinsTriggered = 0;
        scatterPaid = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        EvaluateWins();
    }
    // The strip set InitReelStrips picks for a balance mode, in or out of free spins.
    void UseStrips(uint8_t dreamWorld, bool freeSpins) {
        balanceMode = dreamWorld;
        freeSpinsTriggered = freeSpins ? 1 : 0;
        InitReelStrips();
        freeSpinsTriggered = 0;
    }
};

class ShadyAcresTest : public MachineTest {
  public:
    using MachineTest::Frame;
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/ShadyAcres/" + name, SoundFixtures::SteadyWav(seconds));
    }
    // Every sound the machine opens.
    void WriteAllSounds() {
        for (const char* name :
             {"SAReelStop.mp3", "SALeverPull.mp3", "SAStoryboard.mp3", "SABonus.mp3", "SAWild.mp3",
              "SACounterLoop.wav", "SAStinger.wav", "SAFreeSpinMusic.mp3", "SABonusTrig1.mp3",
              "SABonusTrig2.mp3", "SABonusTrig3.mp3", "SAIntro.mp3", "SASmallJack.mp3", "SALargeJack.mp3",
              "SABubba.mp3", "SADog.mp3", "SAWoman.mp3", "SAScatter.mp3"})
            WriteSoundFile(name);
        root.WriteFile("Sounds/Slots/elecbuzz.wav", SoundFixtures::SteadyWav(4.0));
    }
};
