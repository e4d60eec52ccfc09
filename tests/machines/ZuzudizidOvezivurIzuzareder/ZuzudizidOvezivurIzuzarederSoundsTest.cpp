// The sounds of "Zivozazuv Uzedivod Eruzidovor": the anticipation of both bonuses as the reels stop,
// the win sound of the best line, the jingles, the trigger sound and the count-up loop's files; and the
// statistics rows of both bonuses.
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzarederFixture.h"

namespace {

using ZuzudizidSounds = ZuzudizidTest;
using M = ZuzudizidOvezivurIzuzarederSlotGameClass;

// Every expected win and jingle path below is this relative folder plus a file name, so the
// backslashes and the leading ".." must match the path string exactly.
const std::string SoundFolder = "..\\Sounds\\SlotGames\\ZuzudizidOvezivurIzuzareder\\";

TEST_F(ZuzudizidSounds, AnticipationOfBothBonusesAsTheReelsStop) {
    for (int i = 1; i <= 3; ++i) {
        // Both bonuses' three anticipation files are written before LoadSounds runs in each case,
        // so each sample the loop inspects has a file behind it.
        WriteMachineSoundFile("BORFooFooBonusTrig" + std::to_string(i) + ".mp3");
        WriteMachineSoundFile("BORSpeedPourBonusTrig" + std::to_string(i) + ".mp3");
    }
    // Short aliases keep the 5 x 3 windows readable: K and N fill the cells that start no
    // anticipation.
    constexpr int32_t B1 = M::Bonus1, B2 = M::Bonus2, K = M::Keg, N = M::Wine;
    struct Case {
        const char* name;
        // One row of three symbols per reel, top to bottom; "foo foo on the middle line" puts B2
        // in the second cell of reels 1 to 3.
        int32_t columns[ReelCount][RowCount];
        int32_t lines;
        std::vector<std::string> heard; // per reel stop: F1 to F3 for Foo Foo, S1 to S3 for Speed Pour
    };
    const Case cases[] = {
        {"foo foo on the middle line",
         {{K, B2, N}, {N, B2, K}, {K, B2, N}, {K, N, K}, {N, K, N}},
         20,
         {"F1", "F2", "F3", "", ""}},
        // Reel 2 shows Bonus2 off every played line: the count stops there.
        {"foo foo line broken",
         {{K, B2, N}, {B2, K, N}, {K, B2, N}, {K, N, K}, {N, K, N}},
         1,
         {"F1", "", "", "", ""}},
        {"bonus2 on no played line",
         {{B2, K, N}, {N, B2, K}, {K, B2, N}, {K, N, K}, {N, K, N}},
         1,
         {"", "", "", "", ""}},
        {"speed pour",
         {{K, N, N}, {N, K, K}, {B1, K, N}, {K, B1, K}, {N, K, B1}},
         20,
         {"", "", "S1", "S2", "S3"}},
        {"speed pour broken on reel 4",
         {{K, N, N}, {N, K, K}, {B1, K, N}, {K, N, K}, {N, K, B1}},
         20,
         {"", "", "S1", "", ""}},
        // Reel 3 with both: Foo Foo's sound takes the reel, Speed Pour's go on from reel 4.
        {"both on reel 3",
         {{K, B2, N}, {N, B2, K}, {B1, B2, N}, {K, B1, K}, {N, K, B1}},
         20,
         {"F1", "F2", "F3", "S2", "S3"}},
    };
    // A fresh machine per case keeps the anticipation counts of one window from leaking into the
    // next.
    for (const Case& c : cases) {
        TestZuzudizid machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(c.lines, 1);
        machine.SetWindow(c.columns);
        // The counts are cleared before the first stop, as at the start of a spin.
        machine.ResetAnticipation();
        std::vector<std::string> heard;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // The reels stop in order 0 to 4, and each stop sees its own reel's symbols.
            machine.reelMotion.nextReelToStop = reel;
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            std::string sound;
            // Both bonuses' samples are read at each stop and appended, so a reel that started two
            // would read like "F3S1"; the expected "F3" on reel 3 of the last case shows Foo Foo
            // alone took it.
            for (int i = 0; i < 3; ++i) {
                if (machine.sounds->fooFooAnticipation[i]->IsPlaying()) sound += "F" + std::to_string(i + 1);
                if (machine.anticipationSamples[i]->IsPlaying()) sound += "S" + std::to_string(i + 1);
                // Stopping each sample after it is read means the next reel's string shows only
                // what that reel's stop started.
                machine.sounds->fooFooAnticipation[i]->Stop();
                machine.anticipationSamples[i]->Stop();
            }
            heard.push_back(sound);
        }
        EXPECT_EQ(heard, c.heard) << c.name;
        machine.UnloadSounds();
    }
}

TEST_F(ZuzudizidSounds, WinSoundOfTheBestLineWithASoundOfItsOwn) {
    struct Case {
        const char* name;
        int32_t symbol, win, run; // line 1
        // A win on the scatter line; in "scatter paid more" 60 beats the Stout line's 50, so the
        // scatter file is chosen.
        int32_t scatter;
        uint8_t wildInWin;
        // With null the win sample must keep the path it had before PlayWinSound.
        const char* file; // null: no win sound
    };
    const Case cases[] = {
        {"dark beer", M::DarkBeer, 25, 3, 0, 0, "BORDark.mp3"},
        {"kegs are silent", M::Keg, 200, 5, 0, 0, nullptr},
        {"a single wild is silent", M::Wild, 2, 1, 0, 0, nullptr},
        {"two wilds", M::Wild, 10, 2, 0, 0, "BORWild.mp3"},
        {"scatter paid more", M::Stout, 50, 3, 60, 0, "BORScatter.mp3"},
        // A Wild helped the Pints: their own sound, never the extra sample.
        {"pints with a wild", M::Pints, 25, 3, 0, 1, "BORPints.mp3"},
    };
    WriteMachineSoundFile("BORWild.mp3");
    for (const Case& c : cases) {
        TestZuzudizid machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(20, 1);
        machine.lineSymbol[0] = c.symbol;
        machine.lineWins[0] = c.win;
        machine.lineRunLength[0] = c.run;
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        // The path before the call lets a silent case be checked as an unchanged path.
        const std::string before = machine.winSample->Path();
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSample->Path(), c.file ? SoundFolder + c.file : before) << c.name;
        EXPECT_FALSE(machine.extraSample->IsPlaying()) << c.name;
        // The choice is marked as made in every case, silent ones included.
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        machine.UnloadSounds();
    }
}

TEST_F(ZuzudizidSounds, JinglesTriggerSoundAndCountUpLoop) {
    TestZuzudizid machine(nullptr, 0);
    machine.LoadSounds();
    // Each jingle kind maps to the path expected after it plays; kind 2 comes after kind 7, so the
    // buzz path from kind 7 stays.
    const std::pair<int32_t, std::string> jingles[] = {
        {1, SoundFolder + "BORIntro.mp3"},      {5, SoundFolder + "BORSmallJack.mp3"},
        {6, SoundFolder + "BORLargeJack.mp3"},  {7, "..\\sounds\\Slots\\elecbuzz.wav"},
        {2, "..\\sounds\\Slots\\elecbuzz.wav"}, // no file of its own: the last one stays
    };
    for (const auto& [kind, path] : jingles) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), path) << kind;
    }
    // Both bonus kinds must end with the same trigger file.
    for (int32_t kind : {M::SpeedPour, M::FooFoo}) {
        machine.bonusKind = kind;
        machine.PlayFeatureTriggerSound();
        EXPECT_EQ(machine.featureTriggerSample->Path(), SoundFolder + "BORFooFooBonus.mp3") << kind;
    }
    // The count-up loop's period and fade are fixed per machine, in milliseconds.
    EXPECT_EQ(machine.countUpLoopPeriodMs, 517.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.countUpLoopSample->Path(), SoundFolder + "BORCounterLoop.wav");
    EXPECT_EQ(machine.countUpStingerSample->Path(), SoundFolder + "BORStinger.wav");
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    machine.UnloadSounds();
}

// A Speed Pour win of 300 credits at denomination 5 is recorded as 1500 in group A, and group B
// stays at zero.
TEST_F(ZuzudizidSounds, StatisticsOfBothBonusesByKind) {
    TestZuzudizid machine(nullptr, 0);
    machine.denomination = 5;
    machine.bonusKind = M::SpeedPour;
    machine.bonusWin = 300;
    machine.RecordBonusStatistics();
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total), 1500);
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], 0u);

    // A label column and a value column, the two cells each checked row reads.
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& shown = record.Block(0);
    // Block 0 holds Speed Pour at words 18 to 22: 2 rounds, largest 150000 cents ($1,500), total
    // 250000 cents ($2,500), so the average is 250000 / 2 = 125000 cents ($1,250); Foo Foo at 24
    // to 28 gives 3000 / 4 = 750 cents ($7.50).
    shown.words[18] = 2;
    shown.Set64(20, 150000);
    shown.Set64(22, 250000);
    shown.words[24] = 4;
    shown.Set64(26, 1000);
    shown.Set64(28, 3000);
    machine.balanceMode = 0;
    machine.FillStatisticsPanel(&list, &record);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Speed Pour Rounds:", "2"},
        {"Average Speed Pour Win:", "$1,250"},
        {"Largest Speed Pour Win:", "$1,500"},
        {"Total Speed Pour Winnings:", "$2,500"},
        {"", ""},
        {"Number of Foo Foo Rounds:", "4"},
        {"Average Foo Foo Bonus Win:", "$7.50"},
        {"Largest Foo Foo Bonus Win:", "$10"},
        {"Total Foo Foo Bonus Winnings:", "$30"},
    };
    // The two bonuses fill the last ten of 32 rows, 22 to 31, each group led by a blank row.
    ASSERT_EQ(list.RowCount(), 32);
    for (int row = 22; row < 32; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
}

} // namespace
