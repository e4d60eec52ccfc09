// What "Dededov Idizara" plays and shows around the spin: the win sound and the Wild's own sample, the
// feature-trigger sound, the anticipation by reel, the load steps, and the statistics page.
#include <set>
#include <string>
#include <vector>

#include "casino/ListBoxClass.h"
#include "tests/machines/Dentist/DentistFixture.h"

namespace {

using M = DentistSlotGameClass;

// Writes every sample the machine loads before each test, so that LoadSounds finds a file for each
// name.
class DentistPresentation : public DentistTest {
  protected:
    DentistPresentation() {
        for (const char* name : {"DDBill.mp3",
                                 "DDDentist1.mp3",
                                 "DDDentist2.mp3",
                                 "DDDentist3.mp3",
                                 "DDDrill.mp3",
                                 "DDFloss.mp3",
                                 "DDMouthwash.mp3",
                                 "DDNumbolin.mp3",
                                 "DDPatient.mp3",
                                 "DDTeeth.mp3",
                                 "DDScatter.mp3",
                                 "DDWild.mp3",
                                 "DDBonus.mp3",
                                 "DDBonusTrig1.mp3",
                                 "DDBonusTrig2.mp3",
                                 "DDBonusTrig3.mp3",
                                 "DDSpinBonusTrig1A.mp3",
                                 "DDSpinBonusTrig1B.mp3",
                                 "DDSpinBonusTrig2A.mp3",
                                 "DDSpinBonusTrig2B.mp3"})
            WriteMachineSound(name, 2.0);
    }
    // Keeps the text after the last backslash. With no backslash, find_last_of gives npos, and
    // npos + 1 wraps to 0, so the whole path is returned.
    static std::string FileOf(const ZandorSample* sample) {
        const std::string& path = sample->Path();
        return path.substr(path.find_last_of('\\') + 1);
    }
};

// Each case evaluates its lines straight into lineRunLength, puts the scatter pay on the scatter
// line, and lets PlayWinSound choose. By the pay table, Floss x3 pays 50 against Bill x3 at 20, so
// Floss is chosen. Scatter 45 beats Bill's 20, but a scatter of exactly 20 loses to it.
TEST_F(DentistPresentation, WinSoundOfTheBestLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<PaylineSymbols, int32_t>> lines; // symbols on line index
        int32_t scatter;
        const char* sound; // null: none
        bool wildSample;
    };
    for (const Case& c : {
             Case{"Toothpaste never chooses",
                  {{{M::Toothpaste, M::Toothpaste, M::Toothpaste, M::Toothpaste, M::Toothpaste}, 0}},
                  0,
                  nullptr,
                  false},
             Case{"the larger line",
                  {{{M::Bill, M::Bill, M::Bill, M::Drill, M::Drill}, 0},
                   {{M::Floss, M::Floss, M::Floss, M::Drill, M::Drill}, 1}},
                  0,
                  "DDFloss.mp3",
                  false},
             Case{"a Wild helped: the Wild's sample as well",
                  {{{M::Teeth, M::Wild, M::Teeth, M::Bill, M::Bill}, 0}},
                  0,
                  "DDTeeth.mp3",
                  true},
             Case{"two Wilds choose their own sound",
                  {{{M::Wild, M::Wild, M::Scatter, M::Bill, M::Bill}, 0}},
                  0,
                  "DDWild.mp3",
                  false},
             Case{"a larger scatter",
                  {{{M::Bill, M::Bill, M::Bill, M::Drill, M::Drill}, 0}},
                  45,
                  "DDScatter.mp3",
                  false},
             Case{"an equal scatter loses",
                  {{{M::Bill, M::Bill, M::Bill, M::Drill, M::Drill}, 0}},
                  20,
                  "DDBill.mp3",
                  false},
         }) {
        SCOPED_TRACE(c.name);
        TestDentist machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(15, 1);
        // EvaluatePayline takes the line index, so each pair's pay lands on its own line.
        for (const auto& [symbols, line] : c.lines)
            machine.lineRunLength[line] = machine.EvaluatePayline(symbols, line);
        // The scatter pay is written directly, because no window is evaluated here.
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        // Cleared first, so the check below shows PlayWinSound itself sets it.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSample->IsPlaying(), c.sound != nullptr);
        if (c.sound) {
            EXPECT_EQ(FileOf(machine.winSample), c.sound);
        }
        // The extra sample plays only when a Wild helped a line of another symbol. Two leading
        // Wilds give the Wild's sound on the win sample instead.
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSample);
        // wildInWin is expected back at 0 once the sounds are chosen.
        EXPECT_EQ(machine.wildInWin, 0);
        // The engine's win jingles are always allowed.
        EXPECT_EQ(machine.winSoundChosen, 1);
        machine.UnloadSounds();
    }
}

// A Dentist win plays one of three variants. Across 40 plays all three must have appeared, and no
// other file.
TEST_F(DentistPresentation, DentistSaysOneOfThreeLines) {
    TestDentist machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(15, 1);
    std::set<std::string> files;
    for (int spin = 0; spin < 40; ++spin) {
        // The run is written again before each play, so every pass chooses from the same winning
        // line.
        machine.lineRunLength[0] =
            machine.EvaluatePayline({M::Dentist, M::Dentist, M::Dentist, M::Bill, M::Bill}, 0);
        machine.PlayWinSound();
        files.insert(FileOf(machine.winSample));
    }
    EXPECT_EQ(files, (std::set<std::string>{"DDDentist1.mp3", "DDDentist2.mp3", "DDDentist3.mp3"}));
    machine.UnloadSounds();
}

// Of the five flag combinations, only a tooth bonus after the cavities are revealed, with no
// reveal pending, gets a named sound. The rest get a sample with an empty path.
TEST_F(DentistPresentation, OnlyAToothBonusAfterARevealIsAnnounced) {
    struct Case {
        const char* name;
        uint8_t freeSpins, bonus, inGame, revealed;
        bool announced;
    };
    for (const Case& c : {Case{"tooth bonus after a reveal", 0, 1, 0, 1, true},
                          Case{"tooth bonus in the base game", 0, 1, 0, 0, false},
                          Case{"free spins", 1, 0, 0, 0, false}, Case{"the reveal itself", 0, 0, 1, 0, false},
                          Case{"tooth bonus with the reveal pending", 0, 1, 1, 0, false}}) {
        TestDentist machine(nullptr, 0);
        machine.LoadSounds();
        machine.freeSpinsTriggered = c.freeSpins;
        machine.bonusTriggered = c.bonus;
        machine.inGameBonusTriggered = c.inGame;
        machine.cavitiesRevealed = c.revealed;
        // Taken before the call, to show that PlayFeatureTriggerSound replaces the sample each
        // time, even when it stays silent.
        ZandorSample* before = machine.featureTriggerSample;
        machine.PlayFeatureTriggerSound();
        EXPECT_NE(machine.featureTriggerSample.get(), before) << c.name;
        EXPECT_EQ(machine.featureTriggerSample->Path().empty(), !c.announced) << c.name;
        machine.UnloadSounds();
    }
}

// Bonus anticipation needs a Bonus on reel 1, on reels 1 and 3 for reel 3, and on all three for
// reel 5. Cavity anticipation uses reels 1 and 5. When the stopping reel shows both, the Bonus
// rule decides, and reel 2 plays nothing.
TEST_F(DentistPresentation, AnticipationByReel) {
    struct Case {
        const char* name;
        int32_t reel;
        int32_t reel1[RowCount];
        int32_t reel3[RowCount];
        int32_t stopping[RowCount];
        // Cavity entries name only the stem, since either the A or the B file may play.
        std::vector<std::string> expected; // the samples playing afterwards, either of two for A/B
    };
    for (const Case& c : {
             Case{"reel 1 Bonus", 0, {1, 2, 3}, {1, 2, 3}, {1, M::Bonus, 3}, {"DDBonusTrig1.mp3"}},
             Case{"reel 1 Cavity", 0, {1, 2, 3}, {1, 2, 3}, {M::Cavity, 2, 3}, {"DDSpinBonusTrig1"}},
             Case{"reel 3 Bonus after reel 1's",
                  2,
                  {1, M::Bonus, 3},
                  {1, 2, 3},
                  {1, M::Bonus, 3},
                  {"DDBonusTrig2.mp3"}},
             Case{"reel 3 Bonus alone", 2, {1, 2, 3}, {1, 2, 3}, {1, M::Bonus, 3}, {}},
             Case{"reel 5 Bonus after both",
                  4,
                  {1, M::Bonus, 3},
                  {M::Bonus, 2, 3},
                  {1, M::Bonus, 3},
                  {"DDBonusTrig3.mp3"}},
             Case{"reel 5 Bonus and Cavity: the Bonus rule, silent",
                  4,
                  {M::Cavity, 2, 3},
                  {1, 2, 3},
                  {M::Bonus, M::Cavity, 3},
                  {}},
             Case{"reel 5 Cavity after reel 1's",
                  4,
                  {M::Cavity, 2, 3},
                  {1, 2, 3},
                  {1, 2, M::Cavity},
                  {"DDSpinBonusTrig2"}},
             Case{"reel 2 never", 1, {1, M::Bonus, 3}, {1, 2, 3}, {1, M::Bonus, 3}, {}},
         }) {
        SCOPED_TRACE(c.name);
        TestDentist machine(nullptr, 0);
        machine.LoadSounds();
        // For reels 1 and 3 the stopping column overwrites the column just written. "reel 1 Bonus"
        // ends with reel 1 holding {1, Bonus, 3}.
        for (int32_t row = 0; row < RowCount; ++row) {
            machine.reelWindow[0][row] = c.reel1[row];
            machine.reelWindow[2][row] = c.reel3[row];
            machine.reelWindow[c.reel][row] = c.stopping[row];
        }
        machine.PlayAnticipationSound(c.reel, machine.reelWindow[c.reel]);
        std::vector<std::string> playing;
        for (ZandorSample* sample : {machine.bonusAnticipation[0].get(), machine.bonusAnticipation[1].get(),
                                     machine.bonusAnticipation[2].get(), machine.cavityAnticipation[0].get(),
                                     machine.cavityAnticipation[1].get(), machine.cavityAnticipation[2].get(),
                                     machine.cavityAnticipation[3].get()})
            if (sample->IsPlaying()) playing.push_back(FileOf(sample));
        // Asserted so that expected[0] is read only when it exists. rfind at 0 tests whether the
        // playing file starts with the expected name.
        ASSERT_EQ(playing.size(), c.expected.size());
        if (!playing.empty()) {
            EXPECT_EQ(playing[0].rfind(c.expected[0], 0), 0u) << playing[0];
        }
        machine.UnloadSounds();
    }
}

TEST_F(DentistPresentation, GraphicsLoadInTwentyOneSteps) {
    TestDentist machine(nullptr, 0);
    std::vector<int32_t> progress;
    // Each call advances loadProgress one step. The cap of 40 calls stops the loop if it never
    // reaches 100.
    for (int call = 0; call < 40 && machine.loadProgress < 100; ++call) {
        progress.push_back(machine.loadProgress);
        machine.LoadGraphics();
    }
    std::vector<int32_t> expected;
    // 0, 5 … 95 are 20 values, and 99 makes 21, so the 21st call is the one that reaches 100.
    for (int32_t step = 0; step <= 95; step += 5)
        expected.push_back(step);
    expected.push_back(99);
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(machine.loadProgress, 100);
    // Animations are indexed by symbol minus one.
    EXPECT_EQ(machine.symbolAnimations[M::Wild - 1].GetSequenceLength(), 65);
    EXPECT_EQ(machine.symbolAnimations[M::Bonus - 1].GetSequenceLength(), 49);
    EXPECT_EQ(machine.symbolAnimations[M::Drill - 1].GetSequenceLength(), 70);
    EXPECT_EQ(machine.cavityCreature.GetFrameCount(), 24);
    EXPECT_EQ(machine.wildWording.GetFrameCount(), 11);
    machine.UnloadGraphics();
}

TEST_F(DentistPresentation, StatisticsPageOfAMachineNeverPlayed) {
    TestDentist machine(nullptr, 0);
    // Two columns are added, so the panel has a column for labels and one for values.
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.FillStatisticsPanel(&list, nullptr);
    ASSERT_EQ(list.RowCount(), 32);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", ""},
        {"Number of Bonus Rounds:", "0"},
        {"Average Bonus Win:", "$0"},
        {"Largest Bonus Win:", "$0"},
        {"Total Bonus Winnings:", "$0"},
        {"", ""},
        {"Number of Free Spin Rounds:", "0"},
        {"Average Free Spins Win:", "$0"},
        {"Largest Free Spins Win:", "$0"},
        {"Total Free Spins Winnings:", "$0"},
    };
    // Rows 22 to 31 hold the two feature sections, each opened by a blank row. An unplayed machine
    // shows 0 rounds and $0 for every amount.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = 22 + static_cast<int>(i);
        EXPECT_EQ(std::string(list.Cell(row, 0).text), rows[i].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), rows[i].second) << row;
    }
}

} // namespace
