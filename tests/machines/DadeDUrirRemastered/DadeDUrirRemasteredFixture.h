#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/DadeDUrirRemastered/DadeDUrirRemastered.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestDadeDUrir : public DrivenMachine<DadeDUrirRemasteredSlotGameClass> {
  public:
    using DadeDUrirRemasteredSlotGameClass::CurrentSessionBlock;
    using DrivenMachine::DrivenMachine;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        bonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Credits on the meter, a bet, the RealWorld strips and the money box closed: ready to spin.
    void Ready(int32_t meter = 1000, int32_t lines = 25, int32_t bet = 1) {
        balanceMode = 0;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
};

class DadeDUrirTest : public MachineTest {
  protected:
    DadeDUrirTest() {
        delete manager->challengeTracker;
        tracker = new ChallengeReportTracker;
        manager->challengeTracker = tracker;
    }

    // The amounts of the reports of one kind, in order.
    std::vector<int64_t> Reports(ChallengeEventKind kind) const {
        std::vector<int64_t> amounts;
        for (const auto& [reported, amount] : tracker->reports)
            if (reported == static_cast<int32_t>(kind)) amounts.push_back(amount);
        return amounts;
    }

  public:
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/DadedurirRemastered/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestDadeDUrir& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }

  protected:
    ChallengeReportTracker* tracker = nullptr;
};
