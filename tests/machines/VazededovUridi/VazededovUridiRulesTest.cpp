// "Vazededov Uridi" rules: the line rule, golden spins in both strip sets worked out by hand from the
// machine's tables, the adjacent-reel trigger, the look-ahead anticipation and the developer force.
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/VazededovUridi/VazededovUridiFixture.h"

namespace {

using VazededovUridiRules = VazededovUridiTest;
using M = VazededovUridiSlotGameClass;

// Checks the fixed identity and layout values a fresh machine reports; the scatter and bonus
// indices are slots 9 and 10, just past the nine paylines held in 0 to 8, which is where later
// tests read the scatter pay (lineWins[9]).
TEST_F(VazededovUridiRules, IdentityAndSettings) {
    TestVazededovUridi machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Vazededov Uridi");
    EXPECT_EQ(machine.gameId, 2);
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.scatterSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    // The line-bet overlays: the left one 3 up, the right one 3 left and 3 up.
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 46);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, -3);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 718);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, -3);
    // Both session statistics blocks, not only the current one, carry the game id.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 2);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 2);
    // Both marquee strings are 23 characters, so 32 bytes holds them with their terminator.
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "MERRY CHRISTMAS TO ALL!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "THE STOCKINGS ARE HUNG!");
    // Line 5's win text has this machine's own violet; the others follow the line table.
    const RgbColour line5 = machine.PaylineWinColour(4);
    EXPECT_EQ(std::tie(line5.r, line5.g, line5.b), std::make_tuple(100, 18, 252));
    const RgbColour line9 = machine.PaylineWinColour(8);
    EXPECT_EQ(std::tie(line9.r, line9.g, line9.b), std::make_tuple(0, 255, 0));
}

// Each case gives a five-symbol line, its pay per credit, the paying symbol, the run length and
// whether a wild helped. For example, {12, 12, 12, 12, 7} compares four wilds at 500 with five
// Sevens at 50, both undoubled; 500 is larger, so the wilds win with run 4 and no doubling. For
// {12, 12, 12, 1, 1}, three wilds pay 100 and five of symbol 1 also pay 100; a tie is not strictly
// larger, so symbol 1 wins and is doubled to 200.
TEST_F(VazededovUridiRules, LineRule) {
    TestVazededovUridi machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    for (const Case& c : {
             // Four NutCrackers with two wilds: 2 x 50.
             Case{{12, 12, 5, 5, 3}, 100, 5, 4, true},
             // Two wilds before bonus symbols pay as two wilds, doubled; never as the bonus symbol.
             Case{{12, 12, 10, 10, 10}, 20, 12, 2, true},
             Case{{12, 12, 11, 11, 11}, 20, 12, 2, true},
             Case{{12, 10, 10, 10, 10}, 0, 0, 0, false},
             // A line led by a scatter or a bonus symbol pays nothing.
             Case{{11, 12, 12, 12, 12}, 0, 0, 0, false},
             Case{{10, 12, 12, 12, 12}, 0, 0, 0, false},
             // Five wilds, doubled.
             Case{{12, 12, 12, 12, 12}, 5000, 12, 5, true},
             // The comparison is made undoubled: the leading wilds' pay wins only when strictly larger,
             // and then is not doubled.
             Case{{12, 12, 12, 12, 9}, 5000, 9, 5, true},
             Case{{12, 12, 12, 12, 7}, 500, 12, 4, false},
             Case{{12, 12, 12, 1, 1}, 200, 1, 5, true},
             Case{{12, 12, 12, 1, 2}, 100, 12, 3, false},
             Case{{12, 12, 6, 8, 6}, 10, 12, 2, false},
             // A wild inside the run doubles too; the scatter ends it.
             Case{{9, 9, 12, 9, 2}, 300, 9, 4, true},
             Case{{1, 12, 11, 1, 1}, 4, 1, 2, true},
             Case{{5, 12, 11, 5, 5}, 0, 0, 0, false},
             // Rows of the pay table.
             Case{{1, 1, 3, 3, 3}, 2, 1, 2, false},
             Case{{2, 2, 4, 4, 4}, 0, 0, 0, false},
             Case{{2, 2, 2, 4, 4}, 20, 2, 3, false},
             Case{{3, 3, 3, 3, 1}, 20, 3, 4, false},
             Case{{4, 4, 4, 4, 4}, 150, 4, 5, false},
             Case{{5, 5, 5, 1, 1}, 15, 5, 3, false},
             Case{{6, 6, 6, 6, 6}, 100, 6, 5, false},
             Case{{7, 7, 7, 7, 7}, 50, 7, 5, false},
             Case{{8, 8, 8, 8, 1}, 60, 8, 4, false},
             Case{{9, 9, 9, 1, 1}, 30, 9, 3, false},
             Case{{11, 11, 11, 11, 11}, 0, 0, 0, false},
         }) {
        // The printed symbols name the failing case, since every case runs the same checks.
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        // Every case runs at 1 and 3 credits per line, so both the line pay and spinWin must scale
        // exactly with the bet.
        for (const int32_t bet : {1, 3}) {
            machine.SetBet(9, bet);
            // Clearing first leaves spinWin holding only what this one evaluation adds, so it must
            // equal the line's pay.
            machine.ClearWins();
            // EvaluatePayline returns the run length (0 when nothing pays) and writes its pay into
            // the slot given, here line index 4.
            EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
            EXPECT_EQ(machine.lineWins[4], c.pay * bet);
            EXPECT_EQ(machine.spinWin, c.pay * bet);
            // The paying symbol is checked only on winning lines; nothing is asserted about
            // lineSymbol on a losing line.
            if (c.pay) {
                EXPECT_EQ(machine.lineSymbol[4], c.symbol);
            }
            EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
            // Evaluating a single line never triggers the bonus, even when the line is full of
            // bonus symbols.
            EXPECT_EQ(machine.bonusTriggered, 0);
        }
    }
}

// Five wilds pay 5000 per credit at any bet, but the FiveWildLines statistic grows only at 9 lines
// with 5 credits per line; one fewer line or one fewer credit leaves it unchanged.
TEST_F(VazededovUridiRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestVazededovUridi machine(nullptr, 0);
    // The word is read fresh from the current session block each time, and the test compares
    // before and after, so counts from earlier rounds do not matter.
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{9, 5, 1}, std::tuple{9, 4, 0}, std::tuple{8, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        const int32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({12, 12, 12, 12, 12}, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        EXPECT_EQ(fiveWildLines() - before, counted);
    }
}

// Scatter pays are multiples of the total bet, here 9 lines x 1 = 9: three scatters pay 3 x 9 =
// 27, four pay 20 x 9 = 180, five pay 100 x 9 = 900, and two pay nothing.
TEST_F(VazededovUridiRules, ScattersPayOnTheTotalBetAnywhere) {
    TestVazededovUridi machine(nullptr, 0);
    machine.SetBet(9, 1);
    for (const auto& [count, pay] :
         {std::pair{2, 0}, std::pair{3, 27}, std::pair{4, 180}, std::pair{5, 900}}) {
        SCOPED_TRACE(count);
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
        // Scatters on rows that no three-in-a-row line would make a win of.
        for (int32_t i = 0; i < count; ++i)
            columns[i][i % RowCount] = 11;
        machine.SetWindow(columns);
        machine.ClearWins();
        machine.PayScatters();
        // The scatter pay goes into slot 9, after the nine line slots, and is added to spinWin.
        EXPECT_EQ(machine.lineWins[9], pay);
        EXPECT_EQ(machine.spinWin, pay);
        EXPECT_EQ(machine.scatterPaid, pay > 0 ? 1 : 0);
        for (int32_t i = 0; i < count; ++i)
            EXPECT_EQ(machine.winCells[i][i % RowCount], pay > 0 ? 1 : 0);
    }
}

// Each case lists which reels show a stocking, the expected run length (featureTriggerCount) and
// the first reel of the run; only a run of at least three adjacent reels triggers the bonus.
TEST_F(VazededovUridiRules, BonusSymbolsOnAdjacentReelsTrigger) {
    TestVazededovUridi machine(nullptr, 0);
    struct Case {
        const char* name;
        bool shows[ReelCount];
        int32_t count; // 0: no bonus
        int32_t first;
    };
    for (const Case& c : {
             Case{"reels 1, 2 and 4", {true, true, false, true, false}, 0, 0},
             Case{"reels 3, 4 and 5", {false, false, true, true, true}, 3, 2},
             Case{"all five", {true, true, true, true, true}, 5, 0},
             Case{"reels 1 to 4", {true, true, true, true, false}, 4, 0},
             Case{"reels 2 to 5", {false, true, true, true, true}, 4, 1},
             // Reel 5's stocking is outside the run of three and is not marked.
             Case{"reels 1, 2, 3 and 5", {true, true, true, false, true}, 3, 0},
             Case{"reels 1 and 2", {true, true, false, false, false}, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        int32_t columns[ReelCount][RowCount];
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // Rows hold 1, 2 and 3 on every reel, so no other symbol can look like a stocking.
            columns[reel][0] = 1;
            columns[reel][1] = 2;
            columns[reel][2] = 3;
            // The rows differ from reel to reel: any row counts.
            if (c.shows[reel]) columns[reel][reel % RowCount] = 10;
        }
        machine.SetWindow(columns);
        machine.ClearWins();
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.bonusTriggered, c.count ? 1 : 0);
        // featureTriggerCount is the length of the adjacent run, so it is 0 when nothing triggers.
        EXPECT_EQ(machine.featureTriggerCount, c.count);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // Only cells inside the run are marked; a stocking on a reel outside it, like reel 5
            // in the 1, 2, 3 and 5 case, stays 0.
            const bool inRun = c.count && reel >= c.first && reel < c.first + c.count;
            EXPECT_EQ(machine.winCells[reel][reel % RowCount], inRun ? 1 : 0) << "reel " << reel + 1;
        }
    }
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    // Label shown in the trace when a spin fails.
    const char* name;
    // Copied into balanceMode, where 0 is RealWorld and 1 is DreamWorld.
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    // Keyed by the one-based line number; the pair holds the pay per credit bet and the paying
    // symbol, and a missing line must pay 0.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per bet, symbol
    // Multiplied by the spin's total bet of 18 to get the expected scatter pay.
    int32_t scatterTimesTotalBet;
    int32_t triggerCount; // 0: no bonus
};

TEST_F(VazededovUridiRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // The developer key's stop sets: stops 3 and 8 show the stocking on every reel in both modes.
        {"forced set 1, real",
         0,
         {3, 8, 8, 3, 8},
         {{1, 5, 10}, {8, 2, 10}, {8, 2, 10}, {7, 5, 10}, {8, 2, 10}},
         {},
         0,
         5},
        {"forced set 1, dream",
         1,
         {3, 8, 8, 3, 8},
         {{1, 5, 10}, {8, 2, 10}, {8, 2, 10}, {7, 5, 10}, {8, 2, 10}},
         {},
         0,
         5},
        {"forced set 0, reels 4 and 5 at 0",
         0,
         {3, 8, 3, 0, 0},
         {{1, 5, 10}, {8, 2, 10}, {1, 5, 10}, {3, 2, 9}, {3, 1, 2}},
         {},
         0,
         3},
        {"forced set 2, dream",
         1,
         {0, 3, 8, 3, 3},
         {{3, 2, 9}, {1, 5, 10}, {8, 2, 10}, {7, 5, 10}, {1, 5, 10}},
         {},
         0,
         4},
        {"forced set 3",
         0,
         {8, 3, 3, 8, 0},
         {{8, 2, 10}, {1, 5, 10}, {1, 5, 10}, {8, 2, 10}, {3, 1, 2}},
         {},
         0,
         4},
        {"three scatters, dream",
         1,
         {39, 61, 40, 23, 61},
         {{6, 11, 8}, {2, 6, 4}, {12, 8, 7}, {1, 5, 11}, {2, 11, 4}},
         {{4, {2, 6}}},
         3,
         0},
        {"wilds double a Wreath run, dream",
         1,
         {0, 48, 13, 41, 18},
         {{3, 2, 9}, {6, 9, 10}, {12, 7, 1}, {8, 12, 5}, {2, 5, 7}},
         {{5, {300, 9}}},
         0,
         0},
        {"a wild line beats a symbol run, dream",
         1,
         {29, 54, 61, 31, 38},
         {{8, 12, 6}, {12, 6, 1}, {2, 6, 4}, {7, 4, 8}, {8, 6, 11}},
         {{1, {16, 6}}, {5, {2, 6}}, {8, {10, 12}}, {9, {4, 1}}},
         0,
         0},
        // Reel 5 stop 41 shows SilverBells in DreamWorld where RealWorld shows a wild.
        {"reel 5 stop 41, dream",
         1,
         {52, 35, 30, 55, 42},
         {{5, 6, 3}, {6, 2, 9}, {12, 6, 4}, {6, 3, 6}, {9, 7, 1}},
         {{8, {10, 6}}},
         0,
         0},
        {"reel 5 stop 41, real",
         0,
         {52, 35, 30, 55, 42},
         {{5, 6, 3}, {6, 2, 9}, {12, 6, 4}, {6, 3, 6}, {9, 12, 1}},
         {{8, {200, 6}}},
         0,
         0},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A fresh machine per spin, so no wins, mode or strips carry over from the previous spin.
        TestVazededovUridi machine(nullptr, 0);
        // The mode is set before InitReelStrips, which builds the strips for it; the two "stop 41"
        // spins show the same stops giving different windows in each mode.
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        // At 9 lines x 2 credits, each line pay is its per-credit value times 2 and the total bet
        // is 18.
        machine.SetBet(9, 2);
        machine.ClearWins();
        // The window is checked before any pays, so a wrong strip shows up as a window mismatch
        // rather than as puzzling pay errors.
        machine.ShowStops(spin.stops);
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.EvaluateWins();
        int32_t expected = 0;
        for (int32_t line = 1; line <= 9; ++line) {
            const auto found = spin.lines.find(line);
            const int32_t pay = found == spin.lines.end() ? 0 : found->second.first * 2;
            EXPECT_EQ(machine.lineWins[line - 1], pay) << "line " << line;
            if (pay) {
                EXPECT_EQ(machine.lineSymbol[line - 1], found->second.second) << "line " << line;
            }
            expected += pay;
        }
        EXPECT_EQ(machine.lineWins[9], spin.scatterTimesTotalBet * 18);
        expected += spin.scatterTimesTotalBet * 18;
        EXPECT_EQ(machine.spinWin, expected);
        EXPECT_EQ(machine.bonusTriggered, spin.triggerCount ? 1 : 0);
        EXPECT_EQ(machine.featureTriggerCount, spin.triggerCount);
    }
}

// The two modes differ at exactly 14 stops across the five strips, and each DreamWorld strip holds
// four wilds.
TEST_F(VazededovUridiRules, DreamWorldChangesFourteenStops) {
    TestVazededovUridi real(nullptr, 0);
    TestVazededovUridi dream(nullptr, 0);
    real.balanceMode = 0;
    real.InitReelStrips();
    dream.balanceMode = 1;
    dream.InitReelStrips();
    int changed = 0;
    for (int reel = 0; reel < ReelCount; ++reel) {
        int wilds = 0;
        for (int stop = 0; stop < StripLength; ++stop) {
            // Counts every stop where the two modes' strips disagree, summed over all reels.
            changed += real.reelStrips[reel][stop] != dream.reelStrips[reel][stop];
            wilds += dream.reelStrips[reel][stop] == 12;
        }
        EXPECT_EQ(wilds, 4) << "reel " << reel + 1;
    }
    EXPECT_EQ(changed, 14);
    // The stop that turns a RealWorld wild into a DreamWorld symbol 7 on reel 5, as in the golden
    // spins at stop 41.
    EXPECT_EQ(real.reelStrips[4][41], 12);
    EXPECT_EQ(dream.reelStrips[4][41], 7);
    EXPECT_EQ(dream.reelStrips[3][29], 7);
    EXPECT_EQ(dream.reelStrips[3][30], 4);
}

TEST_F(VazededovUridiRules, AnticipationReadsTheWholeFinalWindowFromTheStops) {
    // The five anticipation sounds are written before LoadSounds so each one loads and can be
    // checked for playing.
    for (int k = 1; k <= ReelCount; ++k)
        WriteMachineSoundFile("CGBonusTrig" + std::to_string(k) + ".mp3");
    TestVazededovUridi machine(nullptr, 0);
    machine.LoadSounds();
    // Returns the one-based number of the highest anticipation sample that is playing (0 if none),
    // then stops them all so the next reel starts from silence.
    auto playing = [&] {
        int sample = 0;
        for (int k = 0; k < ReelCount; ++k)
            if (machine.anticipationSamples[k]->IsPlaying()) sample = k + 1;
        for (ZandorSample* s : machine.anticipationSamples)
            s->Stop();
        return sample;
    };
    struct Case {
        const char* name;
        int32_t stops[ReelCount];
        int samples[ReelCount];
    };
    // Stop 3 shows the stocking on every reel; stop 0 on none of them.
    for (const Case& c : {Case{"all five", {3, 3, 3, 3, 3}, {1, 2, 3, 4, 5}},
                          Case{"reels 1 to 4", {3, 3, 3, 3, 0}, {1, 2, 3, 5, 0}},
                          Case{"reels 1 to 3", {3, 3, 3, 0, 0}, {1, 3, 5, 0, 0}},
                          Case{"reels 2 to 5", {0, 3, 3, 3, 3}, {0, 1, 2, 4, 5}},
                          Case{"reels 2 to 4", {0, 3, 3, 3, 0}, {0, 1, 3, 5, 0}},
                          Case{"reels 3 to 5", {3, 0, 3, 3, 3}, {1, 0, 1, 3, 5}},
                          Case{"reels 3 and 4 only", {0, 0, 3, 3, 0}, {0, 0, 1, 3, 0}},
                          Case{"reels 1, 2 and 4", {3, 3, 0, 3, 0}, {1, 1, 0, 0, 0}},
                          // Stop 5 shows the stocking at 3 on the top row.
                          Case{"the top row", {5, 0, 5, 0, 5}, {1, 0, 1, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        // Only stopTargets is set and reelWindow is never filled here, so the sample chosen must
        // come from the stops. "Reels 1 to 3" plays samples 1, 3 and 5, while "all five" plays 1,
        // 2 and 3 on the same first reels, so the choice depends on the whole final window, not
        // only on the reels already stopped.
        std::copy(std::begin(c.stops), std::end(c.stops), machine.stopTargets);
        for (int reel = 0; reel < ReelCount; ++reel) {
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            EXPECT_EQ(playing(), c.samples[reel]) << "reel " << reel + 1;
        }
    }
    machine.UnloadSounds();
}

// A twin generator seeded like the engine predicts the draws: the first five, masked to 0 to 63,
// are the engine's stops, and the sixth, masked to 0 to 3, picks the forced set. A -1 in a set
// keeps the engine's stop for that reel.
TEST_F(VazededovUridiRules, DeveloperKeyPicksOneOfFourStopSets) {
    TestVazededovUridi machine(nullptr, 0);
    const int32_t sets[4][ReelCount] = {
        {3, 8, 3, -1, -1}, {3, 8, 8, 3, 8}, {-1, 3, 8, 3, 3}, {8, 3, 3, 8, -1}};
    bool seen[4] = {};
    // 24 seeds are enough to reach all four sets, which the check after the loop requires.
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        RandomGenerator twin;
        twin.Seed(seed);
        int32_t engineStops[ReelCount];
        for (int32_t& stop : engineStops)
            stop = static_cast<int32_t>(twin.NextUInt32() & 63);
        const uint32_t set = twin.NextUInt32() & 3;
        seen[set] = true;
        machine.forceFeature = 1;
        // The qualified call runs the machine's own ChooseReelStops rather than any override in
        // the test class.
        machine.VazededovUridiSlotGameClass::ChooseReelStops();
        // The key works for one spin only: choosing the stops clears it.
        EXPECT_EQ(machine.forceFeature, 0);
        for (int reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], sets[set][reel] >= 0 ? sets[set][reel] : engineStops[reel])
                << "reel " << reel + 1;
        // Every forced spin starts the pick.
        machine.ShowStops(machine.stopTargets);
        machine.ClearWins();
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.bonusTriggered, 1);
    }
    for (bool s : seen)
        EXPECT_TRUE(s);
    // Without the key the stops are the engine's.
    SeedRandom(77);
    RandomGenerator twin;
    twin.Seed(77);
    machine.VazededovUridiSlotGameClass::ChooseReelStops();
    for (int reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(twin.NextUInt32() & 63));
}

} // namespace
