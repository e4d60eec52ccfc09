#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "machines/CarnivalRemastered/CarnivalRemastered.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestCarnival : public DrivenMachine<CarnivalRemasteredSlotGameClass> {
  public:
    using CarnivalRemasteredSlotGameClass::CurrentSessionBlock;
    using DrivenMachine::DrivenMachine;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        lastWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        featureTriggerCount = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }

    // Opens the gallery as the engine does after a trigger of `runLength` adjacent reels.
    void OpenGallery(int32_t runLength) {
        bonusTriggered = 1;
        featureTriggerCount = runLength;
        spinState = SpinState::FeaturePending + 1;
        bonusGameRunning = 1;
        StartBonusGame();
    }
};

class CarnivalTest : public MachineTest {
  protected:
    CarnivalTest() {
        delete manager->challengeTracker;
        tracker = new ChallengeReportTracker;
        manager->challengeTracker = tracker;
    }

    // Advances in frames of `step` ms, drawing (and so updating) the machine each frame, until `done`
    // or `limitMs` has passed. True when `done` came.
    template <typename Done>
    bool RunFrames(TestCarnival& machine, Done done, uint32_t limitMs, uint32_t step = 16) {
        for (uint32_t elapsed = 0; !done(); elapsed += step) {
            if (elapsed >= limitMs) return false;
            Frame(step);
            machine.Draw(0);
        }
        return true;
    }

    ChallengeReportTracker* tracker = nullptr;

    // A sound file of the machine's folder (a sub-folder may lead the name), long enough to play
    // through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/CarnivalRemastered/" + name, SoundFixtures::SteadyWav(seconds));
    }
};
