/*
 * Lets tests drive the machine directly: TestDezovIzevo opens protected members and adds helpers
 * that clear a spin's results, set the reels at rest on chosen stops and mark strip positions
 * under window cells. DezovIzevoTest swaps in a reporting challenge tracker, runs frames until a
 * condition holds, writes every sound the machine opens, and builds draw predicates for seeding
 * the generator.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>

#include "machines/DezovIzevo/DezovIzevo.h"
#include "media/RandomGenerator.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block and line reading in reach.
class TestDezovIzevo : public DrivenMachine<DezovIzevoSlotGameClass> {
  public:
    using DezovIzevoSlotGameClass::CurrentSessionBlock;
    using DezovIzevoSlotGameClass::LineCellSymbol;
    using DezovIzevoSlotGameClass::StripPositionOverlay;
    using DrivenMachine::DrivenMachine;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        scatterPaid = 0;
        wildInWin = 0;
        freeSpinsTriggered = 0;
        inGameBonusTriggered = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        // winCells is two-dimensional, so each reel's row is filled on its own.
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // The reels at rest on these stops, positions and window alike.
    void RestOn(const int32_t (&stops)[ReelCount]) {
        // Slot k holds the stop minus k, and adding StripLength before the modulo keeps it
        // non-negative: stop 1 in slot 3 gives StripLength - 2.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
        ShowStops(stops);
    }
    // The strip position under a window cell.
    int32_t PositionOf(int32_t reel, int32_t row) const { return reelPositions[reel][RowCount - 1 - row]; }
    // The mark goes on the strip position under the cell, so it stays with the strip if the reels
    // move again; row 0 reads slot RowCount - 1, the lowest position in view.
    void Mark(int32_t reel, int32_t row) { markedStops[reel][PositionOf(reel, row)] = 1; }
    // Walks the whole two-dimensional array through one flat pointer, ReelCount * StripLength
    // entries.
    void ClearMarks() { std::fill(&markedStops[0][0], &markedStops[0][0] + ReelCount * StripLength, 0); }
};

class DezovIzevoTest : public MachineTest {
  protected:
    // The default tracker is deleted before the manager's pointer is replaced; tracker keeps the
    // same object typed so tests can read its reports.
    DezovIzevoTest() {
        delete manager->challengeTracker;
        tracker = new ChallengeReportTracker;
        manager->challengeTracker = tracker;
    }

    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestDezovIzevo& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        // done is checked before each frame, so a condition already met costs no frame.
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        // One last check covers a condition first met on the final frame.
        return done();
    }

    // Every sound the machine opens, written so that they play on the null device.
    void WriteAllSounds() {
        // Each name is written under the machine's own sound folder as a steady four-second wave.
        for (const char* name : {"GBReelStop.mp3",
                                 "GBLeverPull.mp3",
                                 "GBStoryboard.mp3",
                                 "GBBonus.mp3",
                                 "GBWild.mp3",
                                 "GBBonusTrig1.mp3",
                                 "GBBonusTrig2.mp3",
                                 "GBBonusTrig3.mp3",
                                 "GBCounterLoop.wav",
                                 "GBStinger.wav",
                                 "GBWildTrig1.mp3",
                                 "GBWildTrig2.mp3",
                                 "Bonus/GBRibbonTrig.mp3",
                                 "Bonus/GBSpinMusic.mp3",
                                 "Bonus/GBAddFreeSpin.mp3",
                                 "Bonus/GBAddMult.mp3",
                                 "Bonus/GBAddWild.mp3",
                                 "Bonus/GBSymbolExplode.mp3",
                                 "Bonus/GBFlyIn.mp3",
                                 "GBBlueGems.mp3",
                                 "GBGreenGems.mp3",
                                 "GBOrangeGems.mp3",
                                 "GBPurpleGems.mp3",
                                 "GBRedGems.mp3",
                                 "GBTealGems.mp3",
                                 "GBTurqGems.mp3",
                                 "GBWhiteGems.mp3",
                                 "GBYellowGems.mp3",
                                 "GBScatter.mp3",
                                 "GBIntro.mp3",
                                 "GBSmallJack.mp3",
                                 "GBLargeJack.mp3"})
            root.WriteFile(std::string("Sounds/SlotGames/DezovIzevo/") + name, SoundFixtures::SteadyWav(4.0));
        // This one sits in the shared slots folder rather than the machine's.
        root.WriteFile("Sounds/Slots/elecbuzz.wav", SoundFixtures::SteadyWav(4.0));
    }

    // Any and Modulo build predicates for SeedSoNextDrawsAre: Any accepts every draw, for draws
    // whose value the test ignores.
    static std::function<bool(uint32_t)> Any() {
        return [](uint32_t) { return true; };
    }
    // Accepts a draw whose remainder by span is value, so Modulo(100, 49) accepts 49, 149 and so
    // on.
    static std::function<bool(uint32_t)> Modulo(uint32_t span, uint32_t value) {
        return [span, value](uint32_t draw) { return draw % span == value; };
    }

    // The same object as manager->challengeTracker.
    ChallengeReportTracker* tracker = nullptr;
};
