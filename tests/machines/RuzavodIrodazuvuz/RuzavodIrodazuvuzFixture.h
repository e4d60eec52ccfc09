#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machines/RuzavodIrodazuvuz/RuzavodIrodazuvuz.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestZooland : public DrivenMachine<RuzavodIrodazuvuzSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using RuzavodIrodazuvuzSlotGameClass::CurrentSessionBlock;

    // Ready to spin: the mode's strips, credits, the bet and the money box closed.
    void Ready(uint8_t mode = 0, int32_t meter = 1000, int32_t lines = 20, int32_t bet = 1) {
        balanceMode = mode;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
        introJinglePlayed = 1;
    }
    // The reels at rest on these stops: the window and the strip positions the marks are read from.
    void RestOn(const std::array<int32_t, ReelCount>& stops) {
        int32_t plain[ReelCount];
        std::copy(stops.begin(), stops.end(), plain);
        ShowStops(plain);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
    }
    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        scatterPaid = 0;
        inGameBonusTriggered = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // The walking wild's animation with its 27 frames, as loading gives it, without the pictures.
    void GiveWildItsFrames() {
        wildAnimation.AllocateFrames(
            RuzavodIrodazuvuz::SymbolAnimations[RuzavodIrodazuvuz::WildId - 1].frames);
        wildAnimation.LoadFrames(nullptr, 0, true, RuzavodIrodazuvuz::AnimationFrameMs, 0, nullptr, false);
    }
};

class ZoolandTest : public MachineTest {
  protected:
    ZoolandTest() {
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

    ChallengeReportTracker* tracker = nullptr;

    // Frames of `step` ms, each drawn (which updates the machine), until `done` or `limitMs`.
    template <typename Done>
    bool RunFrames(TestZooland& machine, Done done, uint32_t limitMs, uint32_t step = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += step) {
            if (done()) return true;
            Frame(step);
            machine.Draw(0);
        }
        return done();
    }
};
