// "Vuvodudu" rules: the line rule, the mile signs drawn before every spin, the triggers, the signs'
// pay in free spins, the signs kept across a free-spin round, and the developer force.
#include <array>
#include <cstring>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/Vuvodudu/VuvoduduFixture.h"

namespace {

using VuvoduduRules = VuvoduduTest;
using M = VuvoduduSlotGameClass;

// The miles a marker shows, by its draw % 25.
constexpr int32_t MileValues[25] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9};

TEST_F(VuvoduduRules, IdentityAndSettings) {
    TestVuvodudu machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Vuvodudu");
    EXPECT_EQ(machine.gameId, 37);
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.inGameBonusLineIndex, 21);
    EXPECT_EQ(machine.bonusLineIndex, 22);
    EXPECT_EQ(machine.freeSpinLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 10);
    EXPECT_EQ(machine.bonusSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 419.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 37);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 37);
    char text[40];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "LIVE TO RIDE!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "RIDE TO LIVE!");
    // Cut to the buffer, always ended.
    machine.GetMarqueeText(text, 5, 0);
    EXPECT_STREQ(text, "LIVE");
    machine.GetMarqueeText(text, 1, 1);
    EXPECT_STREQ(text, "");
}

TEST_F(VuvoduduRules, LineRule) {
    TestVuvodudu machine(nullptr, 0);
    machine.SetBet(20, 1);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay;
        int32_t result;
        int32_t symbol;
    };
    for (const Case& c : {
             Case{{12, 12, 12, 10, 5}, 100, 3, 12}, // the scatter ends the wilds
             Case{{12, 12, 5, 5, 9}, 30, 4, 5},     // BikersCross x 4 beats two wilds
             Case{{10, 10, 10, 2, 2}, 0, 0, 0},     // scatters never pay on a line
             Case{{1, 1, 3, 3, 3}, 2, 2, 1},        // two FrontEnds
             Case{{4, 4, 9, 9, 9}, 2, 2, 4},        // two SkullRings
             Case{{2, 2, 2, 5, 5}, 2, 3, 2},        // three RearEnds pay only 2
             Case{{2, 2, 5, 5, 5}, 0, 0, 0},        // two RearEnds nothing
             Case{{12, 12, 12, 12, 12}, 5000, 5, 12},
             Case{{12, 7, 7, 12, 7}, 200, 5, 7}, // wilds stand in for RedBike
             Case{{12, 11, 1, 1, 1}, 0, 0, 0},   // the spare scatter ends a run of wilds
             Case{{7, 12, 10, 7, 7}, 0, 0, 0},   // RedBike x 2 pays nothing
             Case{{12, 12, 1, 1, 1}, 500, 5, 1}, // FrontEnd x 5 beats two wilds
         }) {
        machine.ClearWins();
        const int32_t result = machine.EvaluatePayline(c.symbols, 0);
        EXPECT_EQ(machine.lineWins[0], c.pay) << c.symbols[0] << c.symbols[1] << c.symbols[2];
        EXPECT_EQ(result, c.result) << c.symbols[0] << c.symbols[1] << c.symbols[2];
        if (c.pay > 0) {
            EXPECT_EQ(machine.lineSymbol[0], c.symbol);
        }
    }
    // Bet per line scales the pay.
    machine.SetBet(20, 3);
    machine.ClearWins();
    machine.EvaluatePayline({12, 12, 12, 10, 5}, 0);
    EXPECT_EQ(machine.lineWins[0], 300);
}

// Replays the marker draws on a twin generator: a value draw for every stop, a mark draw only for stops
// that are neither scatter nor wild.
void ExpectMarkersFrom(const TestVuvodudu& machine, RandomGenerator& twin, uint32_t threshold) {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop) {
            EXPECT_EQ(machine.mileValue[reel][stop], MileValues[twin.NextUInt32() % 25]);
            const int32_t symbol = machine.reelStrips[reel][stop];
            if (symbol == 10 || symbol == 12) {
                EXPECT_EQ(machine.mileMarked[reel][stop], 0) << reel << " " << stop;
                continue;
            }
            EXPECT_EQ(machine.mileMarked[reel][stop], (twin.NextUInt32() & 63) < threshold ? 1 : 0);
        }
}

TEST_F(VuvoduduRules, MarkersFollowTheDrawOrderAndSkipScattersAndWilds) {
    TestVuvodudu machine(nullptr, 0);
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        machine.InitReelStrips();
        SeedRandom(91 + mode);
        RandomGenerator twin;
        twin.Seed(91 + mode);
        machine.BuildMileMarkers();
        ExpectMarkersFrom(machine, twin, mode == 0 ? 4 : 5);
    }
}

TEST_F(VuvoduduRules, MarkersAreRebuiltOncePerLeverPull) {
    TestVuvodudu machine(nullptr, 0);
    machine.RestartAnimations();
    EXPECT_EQ(machine.markersBuilt, 0);
    SeedRandom(7);
    RandomGenerator twin;
    twin.Seed(7);
    machine.AnimateLeverPull();
    EXPECT_EQ(machine.markersBuilt, 1);
    ExpectMarkersFrom(machine, twin, machine.balanceMode != 0 ? 5 : 4);
    // Later lever steps of the same spin keep the signs.
    uint8_t marks[ReelCount][StripLength];
    std::memcpy(marks, machine.mileMarked, sizeof marks);
    SeedRandom(8);
    for (int step = 0; step < 5; ++step) {
        platform.Advance(25);
        machine.AnimateLeverPull();
    }
    EXPECT_EQ(std::memcmp(marks, machine.mileMarked, sizeof marks), 0);
}

TEST_F(VuvoduduRules, ASecondObjectLeavesTheLiveMachinesSignsAlone) {
    TestVuvodudu machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.RestOn({20, 20, 20, 20, 20});
    machine.ClearSigns();
    machine.PutSign(0, 19, 4);
    uint8_t marks[ReelCount][StripLength];
    int32_t values[ReelCount][StripLength];
    std::memcpy(marks, machine.mileMarked, sizeof marks);
    std::memcpy(values, machine.mileValue, sizeof values);
    {
        // What the statistics screen makes to read the machine's record.
        TestVuvodudu reader(nullptr, 0);
    }
    EXPECT_EQ(std::memcmp(marks, machine.mileMarked, sizeof marks), 0);
    EXPECT_EQ(std::memcmp(values, machine.mileValue, sizeof values), 0);
    machine.freeSpinsRunning = 1;
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 4);
}

TEST_F(VuvoduduRules, SignsPayInFreeSpinsAndStartTheRideOutside) {
    TestVuvodudu machine(nullptr, 0);
    machine.SetBet(20, 2);
    // Stops 5 on every reel show no scatter and no win worth a look at the trigger.
    machine.RestOn({5, 5, 5, 5, 5});
    machine.ClearSigns();
    machine.PutSign(1, 4, 3);  // middle row of reel 2
    machine.PutSign(3, 3, 7);  // top row of reel 4
    machine.PutSign(2, 6, 10); // just below the window: not on view
    machine.freeSpinsRunning = 1;
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 20);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    const int32_t lines = machine.freeSpinWin - 20;
    EXPECT_GE(lines, 0);
    EXPECT_EQ(machine.lastWin, 20);

    machine.freeSpinsRunning = 0;
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusKind, M::MileageRide);
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 0);

    // Without a sign on view nothing starts.
    machine.ClearSigns();
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

TEST_F(VuvoduduRules, ThreeScattersStartThePickOncePerSpin) {
    TestVuvodudu machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.ClearSigns();
    // Stops 13: scatters on the bottom row of reels 1, 2, 3 and 5.
    machine.RestOn({13, 13, 13, 13, 13});
    machine.PutSign(3, 13, 2);
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusKind, M::ScatterPick);
    for (int32_t reel : {0, 1, 2, 4})
        EXPECT_EQ(machine.winCells[reel][2], 1);
    EXPECT_EQ(machine.winCells[3][2], 0);
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 3000);
    // Once the pick has been played the same window goes on to the ride of its sign.
    machine.scatterBonusDone = 1;
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusKind, M::MileageRide);
}

TEST_F(VuvoduduRules, DeveloperForceAlternates) {
    TestVuvodudu machine(nullptr, 0);
    machine.SetBet(20, 1);
    for (int32_t stop : {13, 2, 13}) {
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        for (int32_t target : machine.stopTargets)
            EXPECT_EQ(target, stop);
    }
    // Outcome 1 shows five SkullRings on the middle line and no feature.
    machine.ClearSigns();
    machine.RestOn({2, 2, 2, 2, 2});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[0], 500);
    EXPECT_EQ(machine.lineSymbol[0], 4);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

TEST_F(VuvoduduRules, GoldenSpinsInBothStripSets) {
    TestVuvodudu machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(1, 5);
    machine.ClearSigns();
    // Middle line of stops 21, 21, 21, 21, 21 (bottom row at 21, middle at 20): wilds on reels 1 to 5
    // in RealWorld: 12, 12, 12, 12, 12.
    machine.RestOn({21, 21, 21, 21, 21});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[0], 5000 * 5);
    EXPECT_EQ(machine.lineSymbol[0], 12);
    // Middle row at stop 25: five SkullRings in RealWorld; DreamWorld turns reels 1 to 3 into FrontEnds.
    machine.RestOn({26, 26, 26, 26, 26});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[0], 500 * 5);
    EXPECT_EQ(machine.lineSymbol[0], 4);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    machine.RestOn({26, 26, 26, 26, 26});
    machine.Evaluate();
    // FrontEnd, FrontEnd, FrontEnd, SkullRing, SkullRing: three FrontEnds.
    EXPECT_EQ(machine.lineWins[0], 20 * 5);
    EXPECT_EQ(machine.lineSymbol[0], 1);
}

TEST_F(VuvoduduRules, TheRoundKeepsTheTriggerWindowsSigns) {
    TestVuvodudu machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.RestOn({5, 5, 5, 5, 5});
    machine.ClearSigns();
    machine.PutSign(0, 4, 6);
    machine.StartFreeSpins();
    // The free spins draw their own signs.
    machine.BuildMileMarkers();
    machine.ClearSigns();
    machine.PutSign(4, 40, 2);
    // The last free spin's wins have been shown and the fade is over: the round closes.
    machine.freeSpinsLeft = 0;
    machine.freeSpinWin = 0;
    machine.winCycleDone = 1;
    machine.winCycleDoneTime = timeGetTime();
    machine.freeSpinFadeStart = timeGetTime();
    platform.Advance(5000);
    machine.CountUpFreeSpinWin();
    ASSERT_EQ(machine.freeSpinsRunning, 0);
    EXPECT_EQ(machine.MilesAt(0, 4), 6);
    EXPECT_EQ(machine.MilesAt(4, 40), 0);
}

TEST_F(VuvoduduRules, DenominationAndBalanceModeSendTheMotorcycleHome) {
    TestVuvodudu machine(nullptr, 0);
    machine.mapPosition = 30;
    machine.OnDenominationChanged();
    EXPECT_EQ(machine.mapPosition, 0);
    machine.mapPosition = 12;
    machine.OnBalanceModeChanged();
    EXPECT_EQ(machine.mapPosition, 0);
}

} // namespace
