// "Riv Iduvu" presentation and bookkeeping: the scatter, tower and free-spin anticipation, the count-up
// loop stepped by the machine's own spin update, the jingles and win sounds, and the statistics of
// the three features.
#include <string>
#include <vector>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/RivIduvu/RivIduvuFixture.h"

namespace {

using RivIduvuPresentation = RivIduvuTest;
using M = RivIduvuSlotGameClass;

// Each trigger kind has its own numbered samples: five for scatters, three for towers and two for
// the free-spin pair. They are written before the machine loads them.
TEST_F(RivIduvuPresentation, Anticipation) {
    for (int i = 1; i <= 5; ++i)
        WriteMachineSoundFile("BHScatterTrig" + std::to_string(i) + ".mp3");
    for (int i = 1; i <= 3; ++i)
        WriteMachineSoundFile("BHBonusTrig" + std::to_string(i) + ".mp3");
    for (int i = 1; i <= 2; ++i)
        WriteMachineSoundFile("BHFreeSpinTrig" + std::to_string(i) + ".mp3");
    TestRivIduvu machine(nullptr, 0);
    machine.LoadSounds();
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool freeSpins;
        std::vector<int> scatterSounds; // reels (0 to 4) at whose stop a scatter sound starts
        std::vector<int> towerSounds;
        std::vector<int> freeSpinSounds;
    };
    const Case cases[] = {
        {"scatters on reels 4 and 5 alone",
         {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {15, 2, 3}, {1, 15, 3}},
         false,
         {},
         {},
         {}},
        {"scatters on reels 1 and 5",
         {{15, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 15, 3}},
         false,
         {0},
         {},
         {}},
        {"scatters on reels 2, 4 and 5",
         {{1, 2, 3}, {15, 2, 3}, {1, 2, 3}, {15, 2, 3}, {1, 15, 3}},
         false,
         {1, 3, 4},
         {},
         {}},
        {"scatters on reels 1, 3 and 5",
         {{15, 2, 3}, {1, 2, 3}, {15, 2, 3}, {1, 2, 3}, {1, 15, 3}},
         false,
         {0, 2, 4},
         {},
         {}},
        {"the three towers",
         {{10, 2, 3}, {1, 2, 3}, {11, 2, 3}, {1, 2, 3}, {1, 12, 3}},
         false,
         {},
         {0, 2, 4},
         {}},
        {"towers on reels 1 and 5",
         {{10, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 12, 3}},
         false,
         {},
         {0},
         {}},
        {"the free-spin pair",
         {{14, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 13, 3}},
         false,
         {},
         {},
         {0, 4}},
        {"the free-spin pair in free spins",
         {{14, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 13, 3}},
         true,
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting before each case keeps the previous case's scatter count from carrying over.
        machine.ResetAnticipation();
        machine.freeSpinsRunning = c.freeSpins;
        int scatterIndex = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // Stopping every sample before each reel makes IsPlaying report only what this reel's
            // call started.
            for (auto& sample : machine.scatterTriggerSamples)
                sample->Stop();
            for (auto& sample : machine.bonusTriggerSamples)
                sample->Stop();
            for (auto& sample : machine.freeSpinTriggerSamples)
                sample->Stop();
            // The window fills as the reels stop.
            for (int32_t row = 0; row < RowCount; ++row)
                machine.reelWindow[reel][row] = c.window[reel][row];
            // The reel's column is copied in first, since the window fills only as each reel
            // stops.
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            const bool scatter =
                std::find(c.scatterSounds.begin(), c.scatterSounds.end(), reel) != c.scatterSounds.end();
            // Only the sample at scatterIndex, the number of scatter sounds so far, may play, and
            // only on a listed reel. In these cases a scatter sounds while the scatters so far
            // plus the reels left to stop can still make three. On reels 4 and 5 alone, the first
            // scatter has one reel left and stays silent.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(machine.scatterTriggerSamples[i]->IsPlaying(), scatter && i == scatterIndex)
                    << reel << " " << i;
            scatterIndex += scatter;
            // Tower and free-spin samples go by position: the i-th listed reel starts the i-th
            // sample, so with towers on reels 1 and 5 only the first sample plays.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(machine.bonusTriggerSamples[i]->IsPlaying(),
                          c.towerSounds.size() > static_cast<size_t>(i) && c.towerSounds[i] == reel)
                    << reel << " " << i;
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(machine.freeSpinTriggerSamples[i]->IsPlaying(),
                          c.freeSpinSounds.size() > static_cast<size_t>(i) && c.freeSpinSounds[i] == reel)
                    << reel << " " << i;
        }
        // scatterAnticipationCount ends at the number of scatter sounds heard.
        EXPECT_EQ(machine.scatterAnticipationCount, static_cast<int32_t>(c.scatterSounds.size()));
    }
    machine.UnloadSounds();
}

// The loop runs in beats of 444 ms. Stopped at 1000 ms, it has finished two whole beats and plays
// on to the end of the third, at 3 × 444 = 1332 ms.
TEST_F(RivIduvuPresentation, CountUpLoopSteppedByTheSpinUpdate) {
    WriteMachineSoundFile("BHCounterLoop.wav");
    WriteMachineSoundFile("BHStinger.wav");
    TestRivIduvu machine(nullptr, 0);
    machine.LoadSounds();
    machine.introJinglePlayed = 1;
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    machine.StartCountUpLoopSound();
    Frame(1000);
    machine.StopCountUpLoopSound();
    // 1000 / 444 is 2.25, which counts as 2 periods.
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    Frame(331); // 1331 ms
    machine.UpdateSpin();
    EXPECT_FALSE(stinger.IsPlaying());
    // At 1332 ms the stinger starts while the loop is still playing.
    Frame(1); // 1332 ms: three beats of 444
    machine.UpdateSpin();
    EXPECT_TRUE(stinger.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    // Within 101 ms more, the loop has stopped.
    Frame(101);
    machine.UpdateSpin();
    EXPECT_FALSE(loop.IsPlaying());
    // In free spins the count-up has no loop.
    machine.freeSpinsRunning = 1;
    // In free spins, UsesCountUpLoopSound reports no loop.
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
    machine.UnloadSounds();
}

TEST_F(RivIduvuPresentation, JinglesAndWinSounds) {
    TestRivIduvu machine(nullptr, 0);
    machine.LoadSounds();
    const std::pair<int32_t, const char*> jingles[] = {
        {1, "..\\Sounds\\SlotGames\\RivIduvu\\BHIntro.mp3"},
        {5, "..\\Sounds\\SlotGames\\RivIduvu\\BHSmallJack.mp3"},
        {6, "..\\Sounds\\SlotGames\\RivIduvu\\BHLargeJack.mp3"},
        {7, "..\\sounds\\Slots\\elecbuzz.wav"},
    };
    // Each jingle kind loads its own file into the one jingle sample, and the path is checked
    // exactly.
    for (const auto& [kind, path] : jingles) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), path) << kind;
    }
    // The best line chooses; Kings and CopB draw one of their files.
    machine.SetBet(15, 1);
    for (int round = 0; round < 12; ++round) {
        machine.ClearWins();
        machine.lineSymbol[0] = M::Ace;
        machine.lineWins[0] = 10;
        machine.lineSymbol[3] = round % 2 ? M::King : M::CopB;
        machine.lineWins[3] = 20;
        machine.PlayWinSound();
        const std::string path = machine.winSample->Path();
        const std::string stem = round % 2 ? "BHKing" : "BHCopB";
        EXPECT_EQ(path.find("..\\Sounds\\SlotGames\\RivIduvu\\" + stem), 0u) << path;
        EXPECT_EQ(machine.winSoundChosen, 1);
    }
    // A Wild line plays the Wild's own file and clears the flag for the extra sample.
    machine.ClearWins();
    machine.lineSymbol[2] = M::Wild;
    machine.lineWins[2] = 75;
    machine.wildInWin = 1;
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSample->Path(), "..\\Sounds\\SlotGames\\RivIduvu\\BHWild.mp3");
    EXPECT_EQ(machine.wildInWin, 0);
    machine.UnloadSounds();
}

// With balanceMode 0, all three features land in sessionStats[1], stored as award times
// denomination. The escape awards give 400 × 25 = 10000 and 100 × 25 = 2500, 12500 in all. The
// scatter gives 60 × 25 = 1500 and the free spins 1000 × 25 = 25000.
TEST_F(RivIduvuPresentation, StatisticsOfTheThreeFeatures) {
    TestRivIduvu machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.denomination = 25;
    machine.escapeAward = 400;
    machine.RecordBonusStatistics();
    machine.escapeAward = 100;
    machine.RecordBonusStatistics();
    machine.lineWins[machine.scatterLineIndex] = 60;
    machine.RecordScatterRound();
    machine.lineWins[machine.freeSpinLineIndex] = 1000;
    machine.RecordFreeSpinStatistics();
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    struct Case {
        int32_t word;
        uint32_t rounds;
        int64_t largest, total;
    };
    for (const Case& c : {Case{StatisticsWord::FeatureGroupA, 2, 10000, 12500},
                          Case{StatisticsWord::FeatureGroupB, 1, 1500, 1500},
                          Case{StatisticsWord::FeatureGroupC, 1, 25000, 25000}}) {
        // Rounds, Largest and Total sit at fixed offsets from each feature's group word.
        EXPECT_EQ(block.words[c.word + FeatureGroupWord::Rounds], c.rounds) << c.word;
        EXPECT_EQ(block.Get64(c.word + FeatureGroupWord::Largest), c.largest) << c.word;
        EXPECT_EQ(block.Get64(c.word + FeatureGroupWord::Total), c.total) << c.word;
    }
    // Nothing went into the DreamWorld block.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::FeatureGroupA], 0u);

    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.FillStatisticsPanel(&list, nullptr);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Bonus Rounds:", "2"},
        {"Average Bonus Win:", "$62.50"},
        {"Largest Bonus Win:", "$100"},
        {"Total Bonus Winnings:", "$125"},
        {"", ""},
        {"Number of Scatter Rounds:", "1"},
        {"Average Scatter Win:", "$15"},
        {"Largest Scatter Win:", "$15"},
        {"Total Scatter Winnings:", "$15"},
        {"", ""},
        {"Number of Free Spin Rounds:", "1"},
        {"Average Free Spin Win:", "$250"},
        {"Largest Free Spin Win:", "$250"},
        {"Total Free Spin Winnings:", "$250"},
    };
    // The three feature sections fill rows 22 to 36, five rows each, every section starting with a
    // blank row. Amounts print as hundredths: 10000 shows as $100, and the average 12500 / 2 =
    // 6250 shows as $62.50.
    ASSERT_EQ(list.RowCount(), 37);
    for (int row = 22; row < 37; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
    // No rounds: each average is an amount of 0.
    TestRivIduvu fresh(nullptr, 0);
    ListBoxClass empty{nullptr, nullptr, nullptr, nullptr};
    empty.AddColumn(175, 0, true, false, nullptr);
    empty.AddColumn(102, 0, true, false, nullptr);
    fresh.FillStatisticsPanel(&empty, nullptr);
    // Rows 24, 29 and 34 are the three averages, each the third row of its section; with no rounds
    // each reads $0.
    for (int row : {24, 29, 34})
        EXPECT_EQ(std::string(empty.Cell(row, 1).text), "$0") << row;
}

} // namespace
