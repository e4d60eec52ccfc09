// "Zudiz Uzozav" rules: identity, the line rule, golden spins in both strip sets worked out by hand
// from the machine's tables, both triggers and the developer stops.
#include <array>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/PiggyBankin/PiggyBankinFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/SoundFixtures.h"

namespace {

using PiggyBankinRules = PiggyBankinTest;
using M = PiggyBankinSlotGameClass;

// The scatter and the in-game bonus share symbol 9, the bonus symbol is 10 and the wild is 11. The
// scatter line index 9 comes right after the nine paylines, which use indices 0 to 8, and the
// bonus line takes index 10. Both session statistics blocks carry the game id.
TEST_F(PiggyBankinRules, IdentityAndSettings) {
    TestPiggyBankin machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Zudiz Uzozav");
    EXPECT_EQ(machine.gameId, 19);
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 54);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 3);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 721);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 3);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 19u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 19u);
    // 32 bytes hold either marquee line, each 20 characters plus the terminator; index 1 and index
    // 0 give different lines.
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "STAY OUT OF THE MUD!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "DONT BREAK THE BANK!");
}

// At nine lines of 1 credit the expected wins are the per-credit pays. For example, 11 11 3 3
// reads as four CoinEat for 125. The cases flagged true are exactly those whose paid run includes
// a wild. In the tie case the lone wild and the wild-plus-Coin pair both pay 2, and the Coin is
// kept.
TEST_F(PiggyBankinRules, LineRule) {
    TestPiggyBankin machine(nullptr, 0);
    machine.SetBet(9, 1);
    const LineCase cases[] = {
        {"wilds lead a CoinEat run of four", {11, 11, 3, 3, 7}, 125, 3, 4, true},
        {"a tie of Coin for 2 and Wild for 1 goes to the Coin", {11, 2, 9, 1, 1}, 2, 2, 2, true},
        {"three wilds before a bonus pay the wild row", {11, 11, 11, 10, 1}, 100, 11, 3, true},
        {"one wild before a scatter", {11, 9, 9, 9, 9}, 2, 11, 1, true},
        {"no wild stands in for a scatter", {9, 11, 11, 11, 11}, 0, 0, 0, false},
        {"a line of bonus symbols pays nothing", {10, 10, 10, 10, 10}, 0, 0, 0, false},
        {"a wild inside a Shake run", {6, 11, 6, 6, 2}, 200, 6, 4, true},
        {"two Smash", {5, 5, 1, 1, 1}, 2, 5, 2, false},
        {"five Banks", {1, 1, 1, 1, 1}, 150, 1, 5, false},
    };
    ExpectLineCases(machine, cases);

    // Five wilds pay 2500 a credit and count in word 58 only at 45 credits.
    machine.SetBet(9, 4);
    // The second argument picks the line whose result lands in lineWins[0]: 2500 a credit times 4
    // credits gives 10000, at a total bet of 36.
    machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
    EXPECT_EQ(machine.lineWins[0], 10000);
    EXPECT_EQ(machine.CurrentSessionBlock().words[58], 0u);
    // Five credits a line make the 45-credit total bet, so the same line pays 12500 and word 58
    // now counts it.
    machine.SetBet(9, 5);
    machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
    EXPECT_EQ(machine.lineWins[0], 12500);
    EXPECT_EQ(machine.CurrentSessionBlock().words[58], 1u);
}

// lineSymbols holds the symbol each line paid on, 0 where the line pays nothing.
struct GoldenSpin {
    const char* name;
    uint8_t mode;
    std::array<int32_t, ReelCount> stops;
    std::array<int32_t, 9> lineWins; // at a line bet of 2
    std::array<int32_t, 9> lineSymbols;
};

// Worked out from the strips: stops 14 show stops 12, 13 and 14 of each reel, top to bottom.
// RealWorld: top 11 5 11 11 11, middle five Coins, bottom five Burglars. DreamWorld changes stop 13 to a
// Shake everywhere and stop 12 of reel 2 to a wild: top five wilds, middle five Shakes.
const GoldenSpin GoldenSpins[] = {
    {"RealWorld", 0, {14, 14, 14, 14, 14}, {200, 200, 400, 4, 0, 4, 0, 0, 0}, {2, 5, 7, 2, 0, 5, 0, 0, 0}},
    {"DreamWorld",
     1,
     {14, 14, 14, 14, 14},
     {1000, 5000, 400, 6, 0, 100, 0, 100, 0},
     {6, 11, 7, 6, 0, 6, 0, 6, 0}},
};

// In RealWorld the middle row's five Coins pay 100 a credit, so 200 at a line bet of 2. The top
// row's lone wild would pay 2 against 100 for five Smash, so Smash is kept. The bottom row's five
// Burglars pay 400. In DreamWorld five Shakes give 1000 and five wilds give 5000.
TEST_F(PiggyBankinRules, GoldenSpinsInBothStripSets) {
    for (const GoldenSpin& spin : GoldenSpins) {
        SCOPED_TRACE(spin.name);
        TestPiggyBankin machine(nullptr, 0);
        // The strips are built from balanceMode, so the mode has to be set before InitReelStrips.
        // Otherwise both runs would evaluate the same strips.
        machine.balanceMode = spin.mode;
        machine.InitReelStrips();
        machine.SetBet(9, 2);
        // Evaluation adds onto what a spin leaves behind, so every field starts from zero.
        machine.ClearWins();
        int32_t stops[ReelCount];
        std::copy(spin.stops.begin(), spin.stops.end(), stops);
        machine.ShowStops(stops);
        machine.EvaluateWins();
        int32_t total = 0;
        for (int32_t line = 0; line < 9; ++line) {
            EXPECT_EQ(machine.lineWins[line], spin.lineWins[line]) << "line " << line + 1;
            EXPECT_EQ(machine.lineSymbol[line], spin.lineSymbols[line]) << "line " << line + 1;
            total += spin.lineWins[line];
        }
        // The spin total equals the nine line wins alone: the scatter and bonus lines add nothing,
        // because neither trigger fires on these stops.
        EXPECT_EQ(machine.spinWin, total);
        EXPECT_EQ(machine.bonusTriggered, 0);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
}

// One machine in each mode, each with its strips built after its mode is set, so the count below
// compares the two strip sets stop by stop.
TEST_F(PiggyBankinRules, DreamWorldDiffersAtTheListedStopsOnly) {
    TestPiggyBankin real(nullptr, 0);
    TestPiggyBankin dream(nullptr, 0);
    dream.balanceMode = 1;
    dream.InitReelStrips();
    real.balanceMode = 0;
    real.InitReelStrips();
    int32_t differences = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            differences += real.reelStrips[reel][stop] != dream.reelStrips[reel][stop];
    // Four stops on every reel, then two more on reel 2, reel 3 and reel 5 and three on reel 4.
    EXPECT_EQ(differences, 4 * 5 + 2 + 2 + 3 + 2);
    // On reel 4 at stop 48, DreamWorld has a bonus symbol where RealWorld has a Burglar. Reel 2 at
    // stop 59 holds a wild in DreamWorld.
    EXPECT_EQ(dream.reelStrips[3][48], 10);
    EXPECT_EQ(real.reelStrips[3][48], 7);
    EXPECT_EQ(dream.reelStrips[1][59], 11);
}

// Stops 3 show a bonus symbol at the bottom of reels 1 to 3 and stops 23 a scatter, in both sets.
TEST_F(PiggyBankinRules, ScriptedStopsShowTheFeatureSymbols) {
    // The same stops hold in both strip sets, so each scripted feature works in either mode.
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        TestPiggyBankin machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.SetBet(9, 1);

        machine.ClearWins();
        machine.ShowStops({3, 3, 3, 1, 1});
        machine.EvaluateWins();
        // Three adjacent bonus reels start the coin drop with 4 coins.
        EXPECT_EQ(machine.bonusTriggered, 1);
        EXPECT_EQ(machine.coinsLeft, 4);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        for (int32_t reel = 0; reel < 3; ++reel)
            EXPECT_EQ(machine.reelWindow[reel][2], M::Bonus);

        // Clearing again keeps the first evaluation's bonus trigger from carrying into the second
        // check.
        machine.ClearWins();
        machine.ShowStops({23, 23, 23, 1, 1});
        machine.EvaluateWins();
        EXPECT_EQ(machine.inGameBonusTriggered, 1);
        EXPECT_EQ(machine.bonusTriggered, 0);
        // The scatters pay nothing when evaluated; their pay comes from the pick. Their cells are
        // marked all the same.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
        for (int32_t reel = 0; reel < 3; ++reel) {
            EXPECT_EQ(machine.reelWindow[reel][2], M::Scatter);
            EXPECT_EQ(machine.winCells[reel][2], 1);
        }
    }
}

// The coins follow the longest run of adjacent reels showing a bonus symbol, in any row: a run of
// 3 gives 4 coins, 4 gives 5 and 5 gives 6. Two runs of two reels give nothing. A bonus symbol
// outside the run adds nothing.
TEST_F(PiggyBankinRules, BonusTriggerByAdjacentReels) {
    struct Case {
        const char* name;
        std::array<bool, ReelCount> withBonus;
        int32_t coins; // 0: no trigger
    };
    const Case cases[] = {
        {"all five", {true, true, true, true, true}, 6},
        {"reels 1-4", {true, true, true, true, false}, 5},
        {"reels 2-5", {false, true, true, true, true}, 5},
        {"reels 1-3", {true, true, true, false, false}, 4},
        {"reels 2-4", {false, true, true, true, false}, 4},
        {"reels 3-5", {false, false, true, true, true}, 4},
        {"reels 1-3 and 5", {true, true, true, false, true}, 4},
        {"reels 1, 2, 4 and 5", {true, true, false, true, true}, 0},
        {"reels 1 and 2", {true, true, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPiggyBankin machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.ClearWins();
        // Zeroing coinsLeft means any count seen comes from CheckBonusTrigger alone.
        machine.coinsLeft = 0;
        // Bonus symbols in changing rows; the other cells pay nothing.
        int32_t window[ReelCount][RowCount] = {{1, 3, 4}, {5, 6, 7}, {8, 1, 3}, {4, 5, 6}, {7, 8, 1}};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (c.withBonus[reel]) window[reel][reel % RowCount] = M::Bonus;
        machine.SetWindow(window);
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.bonusTriggered, c.coins > 0 ? 1 : 0);
        EXPECT_EQ(machine.coinsLeft, c.coins);
        // Only the run's bonus symbols are marked.
        const int32_t runLength = c.coins > 0 ? c.coins - 1 : 0;
        EXPECT_EQ(machine.MarkedCells(), runLength);
        // Only "reels 1-3 and 5" gets here. Its reel-5 bonus sits in row 1 and must stay unmarked.
        if (c.coins > 0 && c.withBonus[ReelCount - 1] && !c.withBonus[ReelCount - 2]) {
            EXPECT_EQ(machine.winCells[ReelCount - 1][(ReelCount - 1) % RowCount], 0);
        }
    }
}

TEST_F(PiggyBankinRules, BothTriggersOnOneSpinRunThePickFirst) {
    TestPiggyBankin machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.ClearWins();
    // Scatters fill the top row and bonus symbols the middle row of reels 1 to 3, so both triggers
    // fire.
    machine.SetWindow({{9, 10, 1}, {9, 10, 3}, {9, 10, 4}, {1, 3, 4}, {5, 6, 7}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.bonusTriggered, 1);
    // The state is set as if the reels were turning, which EndSpin expects to move on from.
    machine.spinState = SpinState::ReelsSpinning;
    machine.EndSpin();
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    // The pick starts in silence: its trigger sample is a fresh, empty one.
    ASSERT_NE(machine.featureTriggerSample, nullptr);
    EXPECT_FALSE(machine.featureTriggerSample->IsPlaying());
    // After 3.5 s the pending feature starts as the scatter pick, while the coin drop stays
    // triggered.
    Frame(3500);
    machine.UpdateSpin();
    EXPECT_EQ(machine.spinState, SpinState::InGameBonus);
    EXPECT_EQ(machine.inGameBonusRunning, 1);
}

TEST_F(PiggyBankinRules, DeveloperStopsAndTheCoinPictures) {
    TestPiggyBankin machine(nullptr, 0);
    for (int32_t outcome : {0, 1, 2}) {
        SCOPED_TRACE(outcome);
        machine.forceFeature = 1;
        machine.forcedOutcome = outcome;
        // The qualified call runs the machine's own ChooseReelStops rather than any override below
        // it.
        machine.PiggyBankinSlotGameClass::ChooseReelStops();
        if (outcome == 0) {
            EXPECT_EQ(machine.stopTargets[0], 11);
            EXPECT_EQ(machine.stopTargets[1], 11);
            EXPECT_EQ(machine.stopTargets[2], 8);
        } else if (outcome == 1) {
            EXPECT_EQ(machine.stopTargets[0], 3);
            EXPECT_EQ(machine.stopTargets[1], 3);
            EXPECT_EQ(machine.stopTargets[2], 23);
        }
        // forceFeature is cleared on each call, so every forced outcome lasts one spin.
        EXPECT_EQ(machine.forceFeature, 0);
    }
    // Symbol 2 is drawn with its reel's coin, at rest and moving; the others with their own picture.
    machine.loadProgress = 0;
    while (machine.loadProgress < 30)
        machine.LoadGraphics();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        EXPECT_EQ(machine.ReelCellPicture(reel, M::Coin), machine.reelCoinPictures[reel].get());
        EXPECT_EQ(machine.ReelSymbolPicture(reel, M::Coin), machine.reelCoinPictures[reel].get());
        // Symbol 1 uses picture 0, so symbol pictures are indexed by symbol minus one.
        EXPECT_EQ(machine.ReelCellPicture(reel, M::Bank), machine.symbolPictures[0].get());
    }
}

// Only the five trigger samples are provided, each a steady 2 s, so a playing sample can be seen
// as each reel stops.
TEST_F(PiggyBankinRules, AnticipationOnTheBonusSymbolsOfReelsThreeToFive) {
    for (int32_t n = 1; n <= ReelCount; ++n)
        root.WriteFile("Sounds/SlotGames/PiggyBankin/PBBonusTrig" + std::to_string(n) + ".mp3",
                       SoundFixtures::SteadyWav(2.0));
    TestPiggyBankin machine(nullptr, 0);
    machine.LoadSounds();
    struct Case {
        const char* name;
        std::array<bool, ReelCount> withBonus;
        std::array<bool, ReelCount> plays; // as each reel stops
    };
    // Reels 1 and 2 play whenever they show a bonus symbol. From reel 3 onward a reel plays only
    // when it and every reel from reel 3 up to it show one: with reels 3 and 5, reel 5 stays
    // silent.
    const Case cases[] = {
        {"all five", {true, true, true, true, true}, {true, true, true, true, true}},
        {"reels 1, 2, 4 and 5", {true, true, false, true, true}, {true, true, false, false, false}},
        {"reels 3 and 5", {false, false, true, false, true}, {false, false, true, false, false}},
        {"reels 3 and 4", {false, false, true, true, false}, {false, false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t window[ReelCount][RowCount] = {{1, 3, 4}, {5, 6, 7}, {8, 1, 3}, {4, 5, 6}, {7, 8, 1}};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (c.withBonus[reel]) window[reel][1] = M::Bonus;
        machine.SetWindow(window);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            EXPECT_EQ(machine.anticipationSamples[reel]->IsPlaying(), c.plays[reel]) << "reel " << reel + 1;
            // One machine serves all the cases, so each sample is stopped before the next reel or
            // case.
            machine.anticipationSamples[reel]->Stop();
        }
    }
}

} // namespace
