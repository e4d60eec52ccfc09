// The rules of "Voraz: Episode I" worked out by hand from its tables: the line rule with its wild, the
// multiplied scatter, the bonus trigger, the strip sets, the developer's forced stops and the win sound.
#include <string>
#include <tuple>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Space/SpaceFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SoundFixtures.h"

namespace {

using SpaceRules = SpaceTest;

// These checks cover identity, line indices, symbols, statistics game ids, one zone and the
// marquee lines.
TEST_F(SpaceRules, IdentityAndSettings) {
    TestSpace machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 9);
    EXPECT_STREQ(machine.GetTitle(), "Voraz: Episode I");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 9u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 9u);
    EXPECT_EQ(machine.enemyZones[2].left, 534);
    EXPECT_EQ(machine.enemyZones[1].homeX, 400);
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "BEAM UP SOME CREDITS!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "DARK EVIL!");
}

// In the first case, wild and Droid then a break pay only the single wild's 1, because two Droids
// pay 0. With wild, Droid, Droid, the wild stands in and three Droids pay 5.
TEST_F(SpaceRules, LineRuleWithTheWild) {
    TestSpace machine(nullptr, 0);
    machine.SetBet(9, 1);
    const LineCase cases[] = {
        {"wild, Droid, then neither pays the wild row for 1", {11, 3, 5, 1, 2}, 1, 11, 1, false},
        {"two Droids alone pay nothing", {3, 3, 5, 1, 2}, 0, 0, 0, false},
        {"five wilds", {11, 11, 11, 11, 11}, 2500, 11, 5, false},
        {"a wild completes three Droids", {11, 3, 3, 1, 2}, 5, 3, 3, true},
        {"a line led by the scatter pays nothing", {10, 10, 10, 1, 2}, 0, 0, 0, false},
        {"the wild does not stand for the bonus", {11, 9, 9, 1, 2}, 1, 11, 1, false},
        {"one Station pays", {8, 1, 2, 3, 4}, 1, 8, 1, false},
    };
    ExpectLineCases(machine, cases);
}

// Word 58 of the session block goes up by one for five wilds at bet 5 and stays the same at bet 1.
TEST_F(SpaceRules, FiveWildsCountOnlyAtTheMaximumBet) {
    for (const auto& [bet, counted] : {std::pair{5, 1u}, std::pair{1, 0u}}) {
        TestSpace machine(nullptr, 0);
        machine.SetBet(9, bet);
        const uint32_t before = machine.CurrentSessionBlock().words[58];
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[58] - before, counted) << "bet " << bet;
    }
}

TEST_F(SpaceRules, GoldenSpinScatterByMultiplier) {
    TestSpace machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(9, 1);
    const int32_t stops[ReelCount] = {39, 40, 39, 22, 10};
    const int32_t expected[4] = {27, 54, 81, 135};
    for (int32_t index = 0; index < 4; ++index) {
        machine.scatterMultiplierIndex = index;
        machine.ShowStops(stops);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[4], 5) << "two Asteroids on line 5";
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], expected[index]) << "index " << index;
        EXPECT_EQ(machine.spinWin, 5 + expected[index]);
        EXPECT_EQ(machine.MovieIndexOf(10), 9 + index);
        // The three scatter cells are reel 0 row 1, reel 1 row 0 and reel 2 row 1.
        EXPECT_EQ(machine.winCells[0][1] + machine.winCells[1][0] + machine.winCells[2][1], 3);
        EXPECT_FALSE(machine.bonusTriggered);
    }
}

// Even with the largest multiplier index, two scatters pay nothing and mark no cells.
TEST_F(SpaceRules, OneOrTwoScattersPayNothing) {
    TestSpace machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.scatterMultiplierIndex = 3;
    machine.SetWindow({{10, 1, 2}, {3, 10, 4}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
    EXPECT_EQ(machine.winCells[0][0], 0);
    EXPECT_EQ(machine.scatterPaid, 0);
}

// Three bonus symbols on reels 0, 2 and 4, in different rows, trigger the bonus and mark their
// cells; with only two, there is no trigger.
TEST_F(SpaceRules, ThreeBonusSymbolsTrigger) {
    TestSpace machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.SetWindow({{9, 1, 2}, {3, 4, 5}, {6, 9, 7}, {2, 3, 4}, {5, 6, 9}});
    machine.Evaluate();
    EXPECT_TRUE(machine.bonusTriggered);
    EXPECT_EQ(machine.winCells[0][0] + machine.winCells[2][1] + machine.winCells[4][2], 3);
    machine.SetWindow({{9, 1, 2}, {3, 4, 5}, {6, 9, 7}, {2, 3, 4}, {5, 6, 7}});
    machine.Evaluate();
    EXPECT_FALSE(machine.bonusTriggered);
}

// The strips of balanceMode 1 differ from those of mode 0 in exactly the 12 listed cells.
TEST_F(SpaceRules, DreamWorldChangesOnly) {
    TestSpace machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t real[ReelCount][StripLength];
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &real[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    // (reel, stop) -> (RealWorld, DreamWorld)
    const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> changes = {
        {0, 15, 4, 11}, {0, 18, 3, 11}, {0, 23, 3, 10}, {1, 15, 4, 11}, {1, 22, 4, 11}, {1, 34, 4, 11},
        {2, 18, 3, 11}, {2, 22, 4, 11}, {2, 34, 4, 11}, {3, 15, 7, 11}, {4, 15, 4, 10}, {4, 35, 8, 9},
    };
    int32_t differing = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            if (real[reel][stop] != machine.reelStrips[reel][stop]) ++differing;
    EXPECT_EQ(differing, static_cast<int32_t>(changes.size()));
    for (const auto& [reel, stop, was, now] : changes) {
        EXPECT_EQ(real[reel][stop], was) << reel << ":" << stop;
        EXPECT_EQ(machine.reelStrips[reel][stop], now) << reel << ":" << stop;
    }
}

// In both strip sets, the first forced spin sets the outcome to 1 and shows bonus symbols in the
// middle row of reels 0, 2 and 4. The next forced spin sets it back to 0 and shows scatters in the
// top row of reels 0, 1 and 2.
TEST_F(SpaceRules, ForcedStopsInBothSets) {
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        TestSpace machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.forcedOutcome = 0;
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, 1);
        EXPECT_EQ(machine.forceFeature, 0);
        machine.ShowStops(machine.stopTargets);
        for (int32_t reel : {0, 2, 4})
            EXPECT_EQ(machine.reelWindow[reel][1], 9) << "mode " << int{mode} << " reel " << reel;
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, 0);
        machine.ShowStops(machine.stopTargets);
        for (int32_t reel : {0, 1, 2})
            EXPECT_EQ(machine.reelWindow[reel][0], 10) << "mode " << int{mode} << " reel " << reel;
    }
}

// The five stop draws take any value, and the sixth draw has low two bits 3. That gives index 3,
// whose multiplier is 5.
TEST_F(SpaceRules, MultiplierDrawnOnEverySpin) {
    TestSpace machine(nullptr, 0);
    // The engine draws five stops first, then the multiplier index.
    SeedSoNextDrawsAre({[](uint32_t) { return true; }, [](uint32_t) { return true; },
                        [](uint32_t) { return true; }, [](uint32_t) { return true; },
                        [](uint32_t) { return true; }, [](uint32_t v) { return (v & 3) == 3; }});
    machine.ChooseReelStops();
    EXPECT_EQ(machine.scatterMultiplierIndex, 3);
    EXPECT_EQ(machine.ScatterMultiplier(), 5);
}

// The expected paths are built from this folder and compared as exact strings.
const std::string Folder = "..\\Sounds\\SlotGames\\Voraz\\";

class SpaceSounds : public SpaceTest {
  protected:
    // Each sound file is written as a 4-second steady sample under the test root, so LoadSounds
    // can open it.
    void WriteSounds() {
        for (const char* name :
             {"SAlien.mp3", "SAsteroid.mp3", "SDarkEvil1.mp3", "SDarkEvil2.mp3", "SDarkEvil3.mp3",
              "SDarkEvil4.mp3", "SDroid.mp3", "SStation.mp3", "SScatter.mp3", "SIntro.mp3"})
            root.WriteFile(std::string("Sounds/SlotGames/Voraz/") + name, SoundFixtures::SteadyWav(4.0));
    }
};

// The best line's symbol picks the sound. A single wild picks none, equal wins go to the lower
// line, and the scatter wins only when it pays more than the best line.
TEST_F(SpaceSounds, WinSoundOfTheBestLine) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int32_t, int32_t, int32_t>> lines; // (symbol, run, credits)
        int32_t scatter;
        const char* file;
    };
    const Case cases[] = {
        {"a lone wild line chooses no sound", {{11, 1, 1}}, 0, nullptr},
        {"two wilds choose the alien", {{11, 2, 5}}, 0, "SAlien.mp3"},
        {"equal best lines take the lower", {{3, 3, 5}, {1, 2, 5}}, 0, "SDroid.mp3"},
        {"the larger scatter wins", {{1, 2, 5}}, 27, "SScatter.mp3"},
        {"a line over the scatter wins", {{8, 3, 90}}, 27, "SStation.mp3"},
    };
    WriteSounds();
    TestSpace machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(9, 1);
    for (const Case& c : cases) {
        // The sample is stopped and SIntro is opened first, so each case's path and playing state
        // come from PlayWinSound alone.
        machine.winSample->Stop();
        machine.winSample->OpenStream(Folder + "SIntro.mp3");
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        std::fill(std::begin(machine.lineRunLength), std::end(machine.lineRunLength), 0);
        for (size_t line = 0; line < c.lines.size(); ++line) {
            const auto& [symbol, run, credits] = c.lines[line];
            machine.lineSymbol[line] = symbol;
            machine.lineRunLength[line] = run;
            machine.lineWins[line] = credits;
        }
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.PlayWinSound();
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        // winSoundChosen is set even when no sound plays.
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
    }
    machine.UnloadSounds();
}

// A Droid win uses no draw. The DarkEvil win then uses the scripted draw with low bits 2, which
// picks SDarkEvil3.
TEST_F(SpaceSounds, DarkEvilDrawsItsFileOnlyWhenItPlays) {
    WriteSounds();
    TestSpace machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(9, 1);
    std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
    // A Droid line wins: no draw is made, so the next draw is still the scripted one.
    SeedSoNextDrawsAre({[](uint32_t v) { return (v & 3) == 2; }});
    machine.lineSymbol[0] = 3;
    machine.lineRunLength[0] = 3;
    machine.lineWins[0] = 5;
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSample->Path(), Folder + "SDroid.mp3");
    machine.lineSymbol[0] = 2;
    machine.lineWins[0] = 30;
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSample->Path(), Folder + "SDarkEvil3.mp3");
    machine.UnloadSounds();
}

} // namespace
