#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/Sultan/Sultan.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block and hooks in reach.
class TestSultan : public DrivenMachine<SultanSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using SultanSlotGameClass::AdvanceShownLine;
    using SultanSlotGameClass::CurrentSessionBlock;
    using SultanSlotGameClass::IsWinOnShow;

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        spinWin = 0;
        freeSpinWin = 0;
        freeSpinsTriggered = 0;
        scatterPaid = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        EvaluateWins();
    }
    // The strip set InitReelStrips picks for a balance mode, in or out of free games.
    void UseStrips(uint8_t dreamWorld, bool freeGames) {
        balanceMode = dreamWorld;
        freeSpinsTriggered = freeGames ? 1 : 0;
        InitReelStrips();
        freeSpinsTriggered = 0;
    }
};

class SultanTest : public MachineTest {
  protected:
    SultanTest() {
        delete manager->challengeTracker;
        tracker = new ChallengeReportTracker;
        manager->challengeTracker = tracker;
    }

    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestSultan& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }

    // Every sound the machine opens, written so that they play on the null device.
    void WriteAllSounds() {
        for (const char* name :
             {"SReelStop.mp3", "SLeverPull.mp3", "SStoryboard.mp3", "SBonus.mp3", "SWild2X.mp3",
              "SBonusTrig1.mp3", "SBonusTrig2.mp3", "SBonusTrig3.mp3", "SBonusMusic.mp3", "SIntro.mp3",
              "SSmalljack.mp3", "SLargeJack.mp3", "SLamp.mp3", "STurban.mp3", "SWoman.mp3", "SPalace.mp3",
              "SSultanLogo.mp3", "SJewels.mp3", "SCrown.mp3"})
            root.WriteFile(std::string("Sounds/SlotGames/Diruda/") + name, SoundFixtures::SteadyWav(4.0));
        root.WriteFile("Sounds/Slots/elecbuzz.wav", SoundFixtures::SteadyWav(4.0));
    }

    // Sounds loaded, a mode's strips, credits on the meter and nine lines at one credit.
    void Ready(TestSultan& machine, uint8_t mode) {
        machine.LoadSounds();
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.creditMeter = 1000;
        machine.SetBet(9, 1);
        machine.moneyEntryOpen = 0;
    }

    ChallengeReportTracker* tracker = nullptr;
};
