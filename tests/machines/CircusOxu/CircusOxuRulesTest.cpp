// "Circus OXU"'s own rules: the line rule with its wilds and act symbols, Bobbo's wild cells in the
// line reading, golden spins of both strip sets, the act cells of reels 1 and 5 drawn before each spin,
// the developer keys, the act triggers and their order, and the statistics panel.
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/CircusOxu/CircusOxuFixture.h"

namespace {

using M = CircusOxuSlotGameClass;

// Every test here starts from the balance-mode-0 strips, a bet of 1 a line on 15 lines, and no
// wins left over. InitReelStrips comes after balanceMode is set so that the strips match that
// mode.
class CircusRules : public CircusTest {
  protected:
    void SetUp() override {
        CircusTest::SetUp();
        machine.balanceMode = 0;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.ClearWins();
    }
    TestCircus machine{nullptr, 0};
};

TEST_F(CircusRules, IdentityAndLayout) {
    EXPECT_STREQ(machine.GetTitle(), "Circus OXU");
    EXPECT_EQ(machine.gameId, 29);
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.inGameBonusLineIndex, 17);
    EXPECT_EQ(machine.wildSymbol, M::Wild);
    EXPECT_EQ(machine.inGameBonusSymbol, M::ElephantBonus);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 29u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 29u);
    // The lamps stand in six columns of eight.
    EXPECT_EQ(machine.lightPoints[0].x, 66);
    EXPECT_EQ(machine.lightPoints[0].y, 22);
    // Lamps are stored column after column, eight to a column, so index 5 * 8 + 7 = 47 is column
    // 5, row 7: the bottom right lamp.
    EXPECT_EQ(machine.lightPoints[5 * 8 + 7].x, 711);
    EXPECT_EQ(machine.lightPoints[5 * 8 + 7].y, 298);
}

TEST_F(CircusRules, LineRule) {
    struct Case {
        const char* name;
        PaylineSymbols symbols;
        int32_t betPerLine;
        int32_t pay;    // credits
        int32_t symbol; // lineSymbol written
        int32_t run;    // the result
        bool wildInWin;
        uint32_t fiveWildWords;
    };
    // Each case is read into line slot 3. When wilds lead, the reading keeps whichever pays more.
    // For 16,16,9,9,9, a Clown five pays 50 against 10 for two wilds, so the Clown run is taken
    // and wildInWin is set. For 16,16,6,9,1, a Ringmaster three pays 8, so the two wilds (10)
    // stand. For 1,16,1,1,2, the wild joins a Calliope four: 200 at 2 a line is 400. Lines led by
    // an act or scatter symbol pay nothing, even with wilds after them.
    const Case cases[] = {
        {"five wilds at 5 a line", {16, 16, 16, 16, 16}, 5, 3000 * 5, 16, 5, false, 1},
        {"five wilds at 1 a line", {16, 16, 16, 16, 16}, 1, 3000, 16, 5, false, 0},
        {"wilds take the Clown run", {16, 16, 9, 9, 9}, 1, 50, 9, 5, true, 0},
        {"the Bobbo symbol ends two wilds", {16, 16, 12, 9, 9}, 1, 10, 16, 2, false, 0},
        {"two wilds beat Ringmaster three", {16, 16, 6, 9, 1}, 1, 10, 16, 2, false, 0},
        {"a wild extends a run", {1, 16, 1, 1, 2}, 2, 200 * 2, 1, 4, true, 0},
        {"Ringmaster pays two", {6, 6, 1, 2, 3}, 3, 2 * 3, 6, 2, false, 0},
        {"Clown pays two", {9, 9, 1, 2, 3}, 1, 2, 9, 2, false, 0},
        {"Calliope five", {1, 1, 1, 1, 1}, 1, 2500, 1, 5, false, 0},
        {"one wild pays nothing", {16, 2, 3, 4, 5}, 1, 0, 0, 0, false, 0},
        {"two of a line symbol pay nothing", {7, 7, 1, 2, 3}, 1, 0, 0, 0, false, 0},
        {"Bobbo-led", {12, 16, 16, 16, 16}, 1, 0, 0, 0, false, 0},
        {"cannonball-led", {13, 16, 16, 16, 16}, 1, 0, 0, 0, false, 0},
        {"elephant-led", {14, 14, 14, 14, 14}, 1, 0, 0, 0, false, 0},
        {"strongman-led", {15, 16, 16, 16, 16}, 1, 0, 0, 0, false, 0},
        {"scatter-led", {10, 10, 10, 10, 10}, 1, 0, 0, 0, false, 0},
        {"a wild after a Bobbo symbol", {12, 16, 1, 1, 1}, 1, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        machine.SetBet(15, c.betPerLine);
        // The five-wild count is read before the evaluation, so only this case's increase is
        // compared.
        const uint32_t fiveWilds = machine.sessionStats[1].words[StatisticsWord::FiveWildLines];
        // The return value is the length of the paid run, and it is 0 when nothing pays.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 3), c.run);
        EXPECT_EQ(machine.lineWins[3], c.pay);
        // ClearWins runs at the start of each case, so spinWin holds this one line's pay alone.
        EXPECT_EQ(machine.spinWin, c.pay);
        EXPECT_EQ(machine.lineSymbol[3], c.symbol);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
        EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::FiveWildLines] - fiveWilds, c.fiveWildWords);
    }
}

// Both balance modes must give the same table. The column index is count - 1, so pays[count - 2]
// covers two to five of a kind. The one-of-a-kind column is checked to be 0 for all 16 symbols.
TEST_F(CircusRules, PayTableRowsByHand) {
    // symbol, pays for 2 to 5
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> rows = {
        {1, {0, 50, 200, 2500}}, {2, {0, 10, 30, 100}}, {3, {0, 15, 50, 200}},      {4, {0, 40, 100, 500}},
        {5, {0, 12, 40, 150}},   {6, {2, 8, 20, 75}},   {7, {0, 30, 75, 400}},      {8, {0, 20, 60, 300}},
        {9, {2, 6, 15, 50}},     {13, {0, 0, 0, 0}},    {16, {10, 100, 500, 3000}},
    };
    for (int mode : {0, 1}) {
        machine.balanceMode = static_cast<uint8_t>(mode);
        machine.InitPayTable();
        for (const auto& [symbol, pays] : rows)
            for (int32_t count = 2; count <= 5; ++count)
                EXPECT_EQ(machine.payTable[symbol - 1][count - 1], pays[count - 2])
                    << symbol << " x" << count;
        for (int32_t symbol = 1; symbol <= 16; ++symbol)
            EXPECT_EQ(machine.payTable[symbol - 1][0], 0) << symbol;
    }
}

TEST_F(CircusRules, BobboWildCellsReadAsWilds) {
    // Middle row: Lion, Seal, Juggler, Poodle, Calliope.
    machine.SetWindow({{1, 4, 1}, {2, 7, 2}, {3, 3, 3}, {5, 5, 5}, {8, 1, 8}});
    machine.linesPlayed = 1;
    EXPECT_EQ(machine.Evaluate(), 0);
    machine.ClearWins();
    // Bobbo wild cells on reels 2 and 3 change what the line reads (LineCellSymbol gives Wild),
    // but not the window itself (still the Seal).
    machine.bobboWildCells[1][1] = 1;
    machine.bobboWildCells[2][1] = 1;
    EXPECT_EQ(machine.LineCellSymbol(1, 1), M::Wild);
    EXPECT_EQ(machine.reelWindow[1][1], M::Seal);
    // Lion, wild, wild, Poodle: the Lion run of three.
    EXPECT_EQ(machine.Evaluate(), 40);
    EXPECT_EQ(machine.lineSymbol[0], M::Lion);
    EXPECT_EQ(machine.wildInWin, 1);
    // The act triggers still read the window itself.
    machine.ClearWins();
    // The wild cell sits on reel 5's middle row. The BobboBonus is placed in the top row, and the
    // trigger still finds it there.
    machine.bobboWildCells[4][1] = 1;
    machine.reelWindow[4][0] = M::BobboBonus;
    machine.EvaluateWins();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.activeFeature, M::Bobbo);
}

// Each case sets a mode, position 2 of reels 1 and 5, and the five stops. It then checks the total
// and each listed line. For example, 20 + 50 + 40 = 110 in the first case, and 8 + 2 + 2 + 12 + 12
// = 36 in DreamWorld.
TEST_F(CircusRules, GoldenSpins) {
    struct Line {
        int32_t line;
        int32_t pay;
        int32_t symbol;
    };
    struct Case {
        const char* name;
        int mode;
        int32_t reel1Cell; // position 2 of reel 1 and reel 5
        int32_t reel5Cell;
        int32_t stops[ReelCount];
        int32_t win;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"RealWorld wilds on reels 2 and 3",
         0,
         6,
         9,
         {59, 45, 45, 35, 62},
         110,
         {{0, 20, 8}, {13, 50, 1}, {14, 40, 4}}},
        {"RealWorld Calliope four", 0, 6, 9, {1, 61, 15, 21, 38}, 200, {{12, 200, 1}}},
        {"RealWorld feature cells on view",
         0,
         6,
         9,
         {2, 0, 0, 40, 2},
         40,
         {{4, 2, 6}, {11, 30, 7}, {14, 8, 6}}},
        {"DreamWorld",
         1,
         6,
         9,
         {44, 49, 49, 38, 46},
         36,
         {{2, 8, 6}, {6, 2, 6}, {10, 2, 6}, {13, 12, 5}, {14, 12, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.balanceMode = static_cast<uint8_t>(c.mode);
        machine.InitReelStrips();
        // The feature cells go into the strips before RestOn, so the window shows them. Here they
        // are 6 (Ringmaster) and 9 (Clown), so no act symbol is on view.
        machine.SetFeatureCells(c.reel1Cell, c.reel5Cell);
        machine.ClearWins();
        machine.RestOn(c.stops);
        EXPECT_EQ(machine.Evaluate(), c.win);
        int32_t paidLines = 0;
        for (const Line& line : c.lines) {
            EXPECT_EQ(machine.lineWins[line.line], line.pay) << line.line;
            EXPECT_EQ(machine.lineSymbol[line.line], line.symbol) << line.line;
            paidLines += line.pay;
        }
        // The sum over all 15 paylines must equal the listed pays, so a pay on any unlisted line
        // would show up as a mismatch.
        EXPECT_EQ(std::accumulate(machine.lineWins, machine.lineWins + 15, 0), paidLines);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
    // The same window with the act symbols drawn onto reels 1 and 5: Ivan comes first.
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetFeatureCells(M::StrongmanBonus, M::BobboBonus);
    machine.ClearWins();
    machine.RestOn({2, 0, 0, 40, 2});
    machine.Evaluate();
    EXPECT_EQ(machine.reelWindow[0][2], M::StrongmanBonus);
    EXPECT_EQ(machine.reelWindow[4][2], M::BobboBonus);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.activeFeature, M::Ivan);
}

// Seeds the generator so that the draws after the five stops give `reel1` and `reel5` (per cent).
uint32_t SeedForFeatureDraws(int32_t reel1, int32_t reel5) {
    for (uint32_t seed = 1;; ++seed) {
        RandomGenerator shadow;
        shadow.Seed(seed);
        for (int stop = 0; stop < ReelCount; ++stop)
            shadow.NextUInt32();
        if (static_cast<int32_t>(shadow.NextUInt32() % 100) != reel1) continue;
        if (static_cast<int32_t>(shadow.NextUInt32() % 100) != reel5) continue;
        return seed;
    }
}

// The cases put the cut between draws 29 and 30. Below it, the act symbol is written: Strongman on
// reel 1, Bobbo on reel 5. From 30 up, the line symbol is written: Ringmaster on reel 1, Clown on
// reel 5.
TEST_F(CircusRules, FeatureCellsAreDrawnAfterTheStops) {
    struct Case {
        int32_t reel1Draw;
        int32_t reel5Draw;
        int32_t reel1;
        int32_t reel5;
    };
    for (const Case& c :
         {Case{29, 30, M::StrongmanBonus, M::Clown}, Case{30, 29, M::Ringmaster, M::BobboBonus},
          Case{0, 99, M::StrongmanBonus, M::Clown}}) {
        SCOPED_TRACE(std::to_string(c.reel1Draw) + "/" + std::to_string(c.reel5Draw));
        const uint32_t seed = SeedForFeatureDraws(c.reel1Draw, c.reel5Draw);
        SeedRandom(seed);
        RandomGenerator shadow;
        shadow.Seed(seed);
        // The qualified call runs this class's own ChooseReelStops, skipping any override in
        // TestCircus.
        machine.CircusOxuSlotGameClass::ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(shadow.NextUInt32() & 63)) << reel;
        EXPECT_EQ(machine.reelStrips[0][2], c.reel1);
        EXPECT_EQ(machine.reelStrips[4][2], c.reel5);
        // Only position 2 changes.
        EXPECT_EQ(machine.reelStrips[0][1], 7);
        EXPECT_EQ(machine.reelStrips[4][3], 2);
    }
}

// After SetFeatureCells has written line symbols, InitReelStrips for mode 1 puts both act symbols
// back at position 2. Mode 1 has a wild at reel 1's position 13.
TEST_F(CircusRules, BalanceModeChangeBringsTheActSymbolsBack) {
    machine.SetFeatureCells(M::Ringmaster, M::Clown);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][2], M::StrongmanBonus);
    EXPECT_EQ(machine.reelStrips[4][2], M::BobboBonus);
    EXPECT_EQ(machine.reelStrips[0][13], M::Wild);
}

// The counter picks which zero-based reels are forced to stop 3: 0 forces reel 4, 1 forces reels 1
// and 3, 2 forces reel 2, 3 forces reel 0. The counter then advances, wrapping from 3 to 0, and
// forceFeature is cleared.
TEST_F(CircusRules, DeveloperKeysForceTheActsByTurns) {
    struct Case {
        int32_t counter;
        std::vector<int32_t> forcedReels;
        int32_t next;
    };
    for (const Case& c : {Case{0, {4}, 1}, Case{1, {1, 3}, 2}, Case{2, {2}, 3}, Case{3, {0}, 0}}) {
        SCOPED_TRACE(c.counter);
        SeedRandom(77);
        machine.forceFeature = 1;
        machine.forcedOutcome = c.counter;
        machine.CircusOxuSlotGameClass::ChooseReelStops();
        for (int32_t reel : c.forcedReels)
            EXPECT_EQ(machine.stopTargets[reel], 3) << reel;
        EXPECT_EQ(machine.forcedOutcome, c.next);
        EXPECT_EQ(machine.forceFeature, 0);
    }
    // Without the key nothing is forced and the counter stays.
    machine.forcedOutcome = 2;
    // forceFeature is still 0 from the last case, so nothing is forced.
    machine.CircusOxuSlotGameClass::ChooseReelStops();
    EXPECT_EQ(machine.forcedOutcome, 2);
}

// The cases fix the order: Ivan and the Cannon each come before Bobbo. Elephants count only when
// they appear on both reel 2 and reel 4. winCells marks just the cells that caused the trigger.
TEST_F(CircusRules, ActTriggers) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        std::vector<int> played; // acts already run this spin
        int32_t triggered;       // -1 for none
        std::vector<std::pair<int32_t, int32_t>> cells;
    };
    const Case cases[] = {
        {"cannonball and Bobbo: the Cannon first",
         {{1, 2, 3}, {1, 2, 3}, {13, 2, 3}, {1, 2, 3}, {1, 2, 12}},
         {},
         M::CannonAct,
         {{2, 0}}},
        {"then Bobbo",
         {{1, 2, 3}, {1, 2, 3}, {13, 2, 3}, {1, 2, 3}, {1, 2, 12}},
         {M::CannonAct},
         M::Bobbo,
         {{4, 2}}},
        {"Ivan before Bobbo",
         {{1, 15, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {12, 2, 3}},
         {},
         M::Ivan,
         {{0, 1}}},
        {"elephants on reel 2 alone", {{1, 2, 3}, {14, 2, 14}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {}, -1, {}},
        {"elephants on reel 4 alone", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {14, 2, 3}, {1, 2, 3}}, {}, -1, {}},
        {"elephants on reels 2 and 4",
         {{1, 2, 3}, {14, 2, 3}, {1, 2, 3}, {1, 2, 14}, {1, 2, 3}},
         {},
         M::Elephant,
         {{1, 0}, {3, 2}}},
        {"every act played",
         {{15, 2, 3}, {14, 2, 3}, {13, 2, 3}, {14, 2, 3}, {12, 2, 3}},
         {0, 1, 2, 3},
         -1,
         {}},
        {"elephants on reel 3 count nothing",
         {{1, 2, 3}, {14, 2, 3}, {14, 2, 3}, {1, 2, 3}, {1, 2, 3}},
         {},
         -1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        // activeFeature is preset so the test can show it is replaced on a trigger. It is compared
        // only when a trigger is expected.
        machine.activeFeature = M::Bobbo;
        for (int act : c.played)
            machine.featurePlayed[act] = 1;
        machine.SetWindow(c.window);
        machine.CheckInGameBonusTrigger();
        EXPECT_EQ(machine.inGameBonusTriggered, c.triggered >= 0 ? 1 : 0);
        if (c.triggered >= 0) {
            EXPECT_EQ(machine.activeFeature, c.triggered);
        }
        // Counting every marked cell ensures nothing beyond the listed cells was marked.
        int32_t marked = 0;
        for (const auto& reel : machine.winCells)
            marked += std::accumulate(std::begin(reel), std::end(reel), 0);
        EXPECT_EQ(marked, static_cast<int32_t>(c.cells.size()));
        for (const auto& [reel, row] : c.cells)
            EXPECT_EQ(machine.winCells[reel][row], 1) << reel << "," << row;
    }
}

// These three arrays are the state one spin's acts leave behind. RestartAnimations zeroes them.
TEST_F(CircusRules, RestartAnimationsClearsTheSpinsActs) {
    machine.featurePlayed[2] = 1;
    machine.bobboWildCells[1][1] = 1;
    machine.ivanScatterCells[2][0] = 1;
    machine.RestartAnimations();
    EXPECT_EQ(machine.featurePlayed[2], 0);
    EXPECT_EQ(machine.bobboWildCells[1][1], 0);
    EXPECT_EQ(machine.ivanScatterCells[2][0], 0);
}

TEST_F(CircusRules, StatisticsRowsAndRounds) {
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.balanceMode = 0;
    machine.FillStatisticsPanel(&list, nullptr);
    const std::vector<std::pair<std::string, std::string>> fresh = {
        {"", ""},
        {"Number of Elephant Rounds:", "0"},
        {"Average Elephant Win:", "$0"},
        {"Largest Elephant Win:", "$0"},
        {"Total Elephant Winnings:", "$0"},
        {"", ""},
        {"Number of Ivan Rounds:", "0"},
        {"Average Ivan Win:", "$0"},
        {"Largest Ivan Win:", "$0"},
        {"Total Ivan Winnings:", "$0"},
    };
    // The panel has 32 rows. Rows 22 to 31 are the Elephant and Ivan groups, each made of a blank
    // row followed by four rows.
    ASSERT_EQ(list.RowCount(), 32);
    for (int row = 22; row < 32; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), fresh[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), fresh[row - 22].second) << row;
    }

    // An Elephant round of 120 credits and an Ivan round of 75 at 25 cents land in their groups in cents.
    machine.denomination = 25;
    machine.activeFeature = M::Elephant;
    machine.featureAward = 120;
    machine.RecordBonusStatistics();
    machine.activeFeature = M::Ivan;
    machine.featureAward = 75;
    machine.RecordBonusStatistics();
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[18], 1u);
    EXPECT_EQ(block.Get64(20), 3000);
    EXPECT_EQ(block.Get64(22), 3000);
    EXPECT_EQ(block.words[24], 1u);
    EXPECT_EQ(block.Get64(26), 1875);
    EXPECT_EQ(block.Get64(28), 1875);
    EXPECT_EQ(machine.sessionStats[0].words[18], 0u);
}

} // namespace
