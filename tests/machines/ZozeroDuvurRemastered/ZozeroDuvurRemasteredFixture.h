#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "machines/ZozeroDuvurRemastered/ZozeroDuvurRemastered.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestZozeroDuvur : public DrivenMachine<ZozeroDuvurRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using ZozeroDuvurRemasteredSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        freeSpinsTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Credits on the meter, a bet, and the money box closed: ready to spin.
    // RealWorld, whatever the preferences start a machine in.
    void Ready(int32_t meter = 1000, int32_t lines = 25, int32_t bet = 1) {
        balanceMode = 0;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
};

class ZozeroDuvurTest : public MachineTest {
  protected:
    ZozeroDuvurTest() {
        delete manager->challengeTracker;
        tracker = new ChallengeReportTracker;
        manager->challengeTracker = tracker;
    }

    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/ZozeroDuvurRemastered/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // Every sound the machine opens, so that its samples play on the null device.
    void WriteAllSounds() {
        for (const char* name :
             {"CAReelStop.mp3",   "CALeverPull.mp3",     "CAStoryboard.mp3",  "CABonus.mp3",
              "CAWild.mp3",       "CABonusTrig1.mp3",    "CABonusTrig2.mp3",  "CABonusTrig3.mp3",
              "CABonusTrig4.mp3", "CABonusTrig5.mp3",    "CACounterLoop.wav", "CAStinger.wav",
              "CASpinMusic.mp3",  "CAFreeSpinHeart.mp3", "CAIntro.mp3",       "CASmalljack.mp3",
              "CALargejack.mp3",  "CAAce.mp3",           "CAChocolates.mp3",  "CADiamond.mp3",
              "CAJack.mp3",       "CAKing.mp3",          "CALoveStruck.mp3",  "CANine.mp3",
              "CAQueen.mp3",      "CATen.mp3",           "CATorch.mp3"})
            WriteMachineSoundFile(name);
    }

    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestZozeroDuvur& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }

    ChallengeReportTracker* tracker = nullptr;
};
