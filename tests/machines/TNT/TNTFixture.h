#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "machines/TNT/TNT.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/PlainPicture.h"

// The machine as the tests steer it.
class TestTNT : public DrivenMachine<TNTSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using TNTSlotGameClass::CurrentSessionBlock;
    using TNTSlotGameClass::FillFeatureRows;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        lastWin = 0;
        freeSpinWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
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
    // The reels at rest on these stops: the window and the strip positions behind it.
    void StopAt(const int32_t (&stops)[ReelCount]) {
        ShowStops(stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
    }
    // Shows the stops of a strip set and evaluates the window as the engine does at the end of a spin.
    void EvaluateStops(uint8_t dreamWorld, const int32_t (&stops)[ReelCount]) {
        balanceMode = dreamWorld;
        InitReelStrips();
        StopAt(stops);
        ClearWins();
        EvaluateWins();
    }
    // Nothing condemned anywhere, then the given strip positions.
    void CondemnOnly(std::initializer_list<std::pair<int32_t, int32_t>> stops) {
        for (auto& reel : condemnedStopMask)
            std::fill(std::begin(reel), std::end(reel), 0);
        for (const auto& [reel, position] : stops)
            condemnedStopMask[reel][position] = 1;
    }
    // Stand-ins for the pictures the features draw and measure.
    void GiveFeaturePictures() {
        for (int32_t symbol = 0; symbol < TNT::SymbolCount; ++symbol) {
            symbolPictures[symbol] = SolidPicture(116, 104, 10, 10, static_cast<uint8_t>(symbol));
            condemnedPictures[symbol] = SolidPicture(116, 104, 200, 0, static_cast<uint8_t>(symbol));
        }
        for (int32_t b = 0; b < TNT::BuildingCount; ++b)
            bonusPictures.buildings[b] = SolidPicture(100, 400, 90, 90, 90);
    }
};

// Frames on the manual clock, each drawn as the game manager would.
class TNTTest : public MachineTest {
  protected:
    // One frame of `ms` for the machine: its update and drawing.
    void Step(TestTNT& machine, uint32_t ms, uint32_t frameMs = 16) {
        while (ms > 0) {
            const uint32_t frame = std::min(ms, frameMs);
            Frame(frame);
            machine.Draw(0);
            ms -= frame;
        }
    }
    // Frames of 16 ms until `done` (at most limitMs): the time it took, or limitMs + 1 when it never came.
    template <typename Done> uint32_t StepUntil(TestTNT& machine, Done done, uint32_t limitMs = 120000) {
        uint32_t elapsed = 0;
        while (!done()) {
            if (elapsed > limitMs) return limitMs + 1;
            Frame(16);
            machine.Draw(0);
            elapsed += 16;
        }
        return elapsed;
    }
};
