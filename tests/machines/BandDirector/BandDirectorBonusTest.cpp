// The band bonus of "Zozu Vadeduru" on the manual clock: picking, the level screen, the grades and
// awards, the takes, the reveal, the scroller, the total and its payment and statistics.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/BandDirector/BandDirectorFixture.h"

namespace {

using Machine = BandDirectorSlotGameClass;
namespace Tables = BandDirector;

// A point inside instrument i's button, level button i and the done button.
std::pair<int32_t, int32_t> InstrumentPoint(int32_t i) {
    return {Tables::InstrumentButtonCorners[i].x + 10, Tables::InstrumentButtonCorners[i].y + 10};
}
std::pair<int32_t, int32_t> LevelPoint(int32_t level) {
    return {Tables::LevelButtonCorners[level].x + 50, Tables::LevelButtonCorners[level].y + 50};
}
constexpr std::pair<int32_t, int32_t> DonePoint = {20, 580};

// The multipliers of the total bet by row 3 x (instruments - 1) + level and by grade, F to the top A;
// -1 where a level never draws the grade.
constexpr float AwardMultipliers[15][13] = {
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 24.0f, 25.0f}, // 1 beginner
    {-1.0f, -1.0f, -1.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 16.0f, 20.0f, 30.0f,
     35.0f}, // 1 intermediate
    {5.0f, 7.0f, 9.0f, 11.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 21.0f, 25.0f, 50.0f}, // 1 expert
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 5.5f, 6.0f, 7.0f, 7.5f, 8.0f, 9.0f, 12.0f, 13.0f},    // 2 beginner
    {-1.0f, -1.0f, -1.0f, 4.0f, 4.5f, 5.5f, 6.0f, 6.5f, 7.5f, 8.0f, 10.0f, 15.0f, 18.0f}, // 2 intermediate
    {3.0f, 4.0f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.5f, 9.0f, 10.0f, 14.0f, 25.0f},    // 2 expert
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 4.0f, 4.2f, 4.8f, 5.0f, 5.2f, 6.0f, 8.0f, 8.2f},  // 3 beginner
    {-1.0f, -1.0f, -1.0f, 2.8f, 3.0f, 3.8f, 4.0f, 4.2f, 5.0f, 5.0f, 7.0f, 10.0f, 12.0f},  // 3 intermediate
    {2.0f, 2.2f, 3.0f, 3.8f, 4.0f, 4.8f, 5.0f, 5.2f, 5.8f, 6.0f, 7.0f, 8.0f, 17.0f},      // 3 expert
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 2.8f, 3.0f, 3.6f, 3.8f, 4.0f, 4.2f, 6.0f, 6.5f},  // 4 beginner
    {-1.0f, -1.0f, -1.0f, 1.8f, 2.0f, 2.8f, 3.0f, 3.2f, 3.8f, 4.0f, 5.0f, 8.0f, 9.0f},    // 4 intermediate
    {1.0f, 2.0f, 2.2f, 2.6f, 3.0f, 3.4f, 3.8f, 4.0f, 4.2f, 4.8f, 5.2f, 6.0f, 13.0f},      // 4 expert
    {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 2.0f, 2.5f, 3.0f, 3.2f, 3.4f, 3.6f, 4.6f, 5.0f},  // 5 beginner
    {-1.0f, -1.0f, -1.0f, 1.6f, 1.8f, 2.0f, 2.4f, 2.7f, 3.0f, 3.4f, 4.0f, 6.0f, 7.0f},    // 5 intermediate
    {1.0f, 1.2f, 1.8f, 2.2f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f, 3.8f, 4.2f, 5.0f, 10.0f},      // 5 expert
};

// The award of a multiplier at a total bet: formed in double and truncated.
int32_t AwardOf(int32_t row, int32_t grade, int32_t totalBet) {
    return static_cast<int32_t>(static_cast<double>(AwardMultipliers[row][grade]) * totalBet);
}

class BandDirectorBonus : public BandDirectorTest {
  protected:
    // A machine in the pick screen of a fresh bonus at 9 lines of 1; the bonus makes its own takes.
    void SetUp() override {
        BandDirectorTest::SetUp();
        machine = std::make_unique<TestBandDirector>(nullptr, 0);
        machine->SetBet(9, 1);
        Enter();
    }
    void TearDown() override {
        machine->UnloadSounds();
        machine.reset();
        BandDirectorTest::TearDown();
    }

    void Enter() {
        machine->bonusTriggered = 1;
        machine->spinState = Machine::PickState;
        machine->StartBonusGame();
    }
    void Click(std::pair<int32_t, int32_t> at) { machine->HandleBonusGameClick(at.first, at.second); }
    void Pick(std::initializer_list<int32_t> instruments) {
        for (int32_t i : instruments)
            Click(InstrumentPoint(i));
    }
    // Seeds the game's generator so that its next output passes the test.
    static void SeedSoNextDrawIs(const std::function<bool(uint32_t)>& wanted) {
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator mirror;
            mirror.Seed(seed);
            if (wanted(mirror.NextUInt32())) {
                SeedRandom(seed);
                return;
            }
        }
    }
    // Every take of these instruments at this level, good and bad, lasting `seconds`.
    void WriteTakes(std::initializer_list<int32_t> instruments, int32_t level, double seconds) {
        for (int32_t i : instruments)
            for (int32_t good : {0, 1})
                WriteSoundFile(std::string("BonusGame/") +
                                   Tables::BandDirectorTakeFileTable[i * 6 + level * 2 + good],
                               seconds);
    }
    // Frames of 10 ms until the state changes or `ms` have passed; the milliseconds that passed.
    uint32_t RunPerformance(uint32_t ms, const std::function<void()>& eachFrame = nullptr) {
        uint32_t passed = 0;
        const int32_t state = machine->spinState;
        while (passed < ms && machine->spinState == state) {
            Frame(10);
            passed += 10;
            machine->UpdateBonusGame();
            if (eachFrame) eachFrame();
        }
        return passed;
    }

    std::unique_ptr<TestBandDirector> machine;
};

TEST_F(BandDirectorBonus, StartClearsTheRound) {
    machine->bonusTotal = 77;
    machine->level = 2;
    machine->scorePage = 2;
    machine->picked[3] = 1;
    machine->pickCount = 4;
    machine->awardShown[1] = 1;
    machine->StartBonusGame();
    EXPECT_EQ(machine->bonusTotal, 0);
    EXPECT_EQ(machine->level, -1);
    EXPECT_EQ(machine->scorePage, 0);
    EXPECT_EQ(machine->picked[3], 0);
    EXPECT_EQ(machine->pickCount, 0);
    EXPECT_EQ(machine->lastPick, -1);
    EXPECT_EQ(machine->awardShown[1], 0);
    EXPECT_EQ(machine->picks[0], -1);
    EXPECT_FLOAT_EQ(machine->scrollerPosition, -705.0f);
    EXPECT_EQ(machine->levelWaits[0], 16000);
    EXPECT_EQ(machine->levelWaits[1], 14000);
    EXPECT_EQ(machine->levelWaits[2], 31000);
    for (ZandorSample* take : machine->takes)
        ASSERT_NE(take, nullptr);
}

TEST_F(BandDirectorBonus, PickingOneAClickUpToFive) {
    // Done before the first pick, and a click beside every button, do nothing.
    Click(DonePoint);
    Click({300, 300});
    EXPECT_EQ(machine->spinState, Machine::PickState);
    EXPECT_EQ(machine->pickCount, 0);

    Pick({7});
    Click(InstrumentPoint(7)); // already picked
    EXPECT_EQ(machine->pickCount, 1);
    EXPECT_EQ(machine->picks[0], 7);
    EXPECT_EQ(machine->lastPick, 7);
    // The button's edges count as inside.
    Click({Tables::InstrumentButtonCorners[2].x + 102, Tables::InstrumentButtonCorners[2].y + 92});
    EXPECT_EQ(machine->pickCount, 2);
    EXPECT_EQ(machine->picks[1], 2);

    Pick({0, 9});
    EXPECT_EQ(machine->spinState, Machine::PickState);
    Frame(123);
    const uint32_t fifthAt = timeGetTime();
    Pick({4});
    EXPECT_EQ(machine->spinState, Machine::LevelState);
    EXPECT_EQ(machine->leverStepTime, fifthAt);
    EXPECT_EQ(std::vector<int32_t>(machine->picks, machine->picks + 5),
              (std::vector<int32_t>{7, 2, 0, 9, 4}));
    EXPECT_EQ(machine->lastPick, 4);
    // The level screen takes no more picks.
    Pick({5});
    EXPECT_EQ(machine->picked[5], 0);
}

TEST_F(BandDirectorBonus, DoneAfterOnePickOpensTheLevelScreen) {
    Pick({3});
    Click(DonePoint);
    EXPECT_EQ(machine->spinState, Machine::LevelState);
    EXPECT_EQ(machine->pickCount, 1);
}

TEST_F(BandDirectorBonus, ClickBesideTheLevelButtonsKeepsTheLevelScreen) {
    Pick({3});
    Click(DonePoint);
    // Between the beginner and intermediate buttons, and on the done button of the screen before.
    Click({100, 200});
    Click(DonePoint);
    EXPECT_EQ(machine->spinState, Machine::LevelState);
    EXPECT_EQ(machine->level, -1);
    EXPECT_EQ(machine->grade[3], 0);
    Click(LevelPoint(Machine::Intermediate));
    EXPECT_EQ(machine->spinState, Machine::PerformanceState);
    EXPECT_EQ(machine->level, Machine::Intermediate);
}

TEST_F(BandDirectorBonus, GradesFollowTheLevel) {
    const std::tuple<int32_t, int32_t, int32_t> ranges[] = {{0, 5, 12}, {1, 3, 12}, {2, 0, 12}};
    for (const auto& [level, low, high] : ranges) {
        int32_t seenLow = 99;
        int32_t seenHigh = -1;
        for (int round = 0; round < 60; ++round) {
            Enter();
            Pick({0, 1, 2, 3, 4});
            machine->totalBet = 45;
            machine->level = level;
            machine->PlanPerformance();
            const int32_t row = 3 * 4 + level;
            for (int32_t i = 0; i < 10; ++i) {
                const int32_t grade = machine->grade[i];
                if (i >= 5) {
                    EXPECT_EQ(grade, -1);
                    EXPECT_EQ(machine->goodTake[i], -1);
                    EXPECT_EQ(machine->award[i], 0);
                    continue;
                }
                ASSERT_GE(grade, low);
                ASSERT_LE(grade, high);
                seenLow = std::min(seenLow, grade);
                seenHigh = std::max(seenHigh, grade);
                EXPECT_EQ(machine->award[i], AwardOf(row, grade, 45));
                EXPECT_EQ(machine->goodTake[i], grade > 6 ? 1 : 0);
            }
        }
        EXPECT_EQ(seenLow, low) << level;
        EXPECT_EQ(seenHigh, high) << level;
    }
}

TEST_F(BandDirectorBonus, AwardsFormedInDoubleAndTruncated) {
    struct Case {
        const char* name;
        int32_t level;
        std::function<bool(uint32_t)> draw;
        int32_t row;
        int32_t totalBet;
        int32_t grade;
        int32_t award;
    };
    const Case cases[] = {
        {"one pick, intermediate, grade 12: 35 x", 1, [](uint32_t v) { return v % 10 == 9; }, 1, 9, 12, 315},
        {"5.5 at a total bet of 9", 0, [](uint32_t v) { return (v & 7) == 0; }, 3, 9, 5, 49},
        {"4.2 at a total bet of 10", 0, [](uint32_t v) { return (v & 7) == 1; }, 6, 10, 6, 41},
        {"five at expert, F: 1 x", 2, [](uint32_t v) { return v % 13 == 0; }, 14, 45, 0, 45},
        {"five at expert, grade 12: 10 x", 2, [](uint32_t v) { return v % 13 == 12; }, 14, 45, 12, 450},
    };
    for (const Case& c : cases) {
        machine->level = c.level;
        machine->totalBet = c.totalBet;
        SeedSoNextDrawIs(c.draw);
        machine->GradeInstrument(6, c.row);
        EXPECT_EQ(machine->grade[6], c.grade) << c.name;
        EXPECT_EQ(machine->award[6], c.award) << c.name;
        EXPECT_EQ(machine->goodTake[6], c.grade > 6 ? 1 : 0) << c.name;
    }
}

TEST_F(BandDirectorBonus, EveryRowPaysItsMultiplierAtEveryGradeItsLevelDraws) {
    // The lowest grade each level draws; the top grade 12 is drawn at every level.
    const int32_t lowestGrade[3] = {5, 3, 0};
    // A total bet of 10 shows the truncation of a float below its decimal (4.2 -> 41); one of 45
    // keeps neighbouring multipliers apart whichever way they truncate.
    for (const int32_t totalBet : {10, 45}) {
        for (int32_t row = 0; row < 15; ++row) {
            const int32_t level = row % 3;
            for (int32_t grade = 0; grade < 13; ++grade) {
                if (grade < lowestGrade[level]) {
                    // Never drawn: stored as -1.
                    EXPECT_EQ(Tables::BandDirectorAwardTable[row][grade], -1.0f) << row << " " << grade;
                    continue;
                }
                machine->level = level;
                machine->totalBet = totalBet;
                SeedSoNextDrawIs([level, grade](uint32_t v) {
                    return level == 0   ? static_cast<int32_t>(v & 7) + 5 == grade
                           : level == 1 ? static_cast<int32_t>(v % 10) + 3 == grade
                                        : static_cast<int32_t>(v % 13) == grade;
                });
                machine->GradeInstrument(6, row);
                ASSERT_EQ(machine->grade[6], grade) << row;
                EXPECT_EQ(machine->award[6], AwardOf(row, grade, totalBet))
                    << "row " << row << " (" << row / 3 + 1 << " instruments, level " << level << "), grade "
                    << grade << ", total bet " << totalBet;
            }
        }
    }
}

TEST_F(BandDirectorBonus, GradesAreDrawnBeforeTheSwapsSoEachTakeMatchesItsGrade) {
    const uint32_t seed = 4242;
    RandomGenerator mirror;
    mirror.Seed(seed);
    SeedRandom(seed);
    WriteTakes({1, 3, 5, 8}, Machine::Expert, 2.0);
    Pick({8, 1, 5, 3});
    Click(DonePoint);
    Click(LevelPoint(Machine::Expert));
    ASSERT_EQ(machine->spinState, Machine::PerformanceState);

    // The first four draws are the grades in pick order; the results then change hands among the picks.
    std::multiset<int32_t> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.insert(static_cast<int32_t>(mirror.NextUInt32() % 13));
    std::multiset<int32_t> shown;
    for (int32_t slot = 0; slot < 4; ++slot) {
        const int32_t instrument = machine->picks[slot];
        const int32_t grade = machine->grade[instrument];
        shown.insert(grade);
        EXPECT_EQ(machine->award[instrument], AwardOf(3 * 3 + 2, grade, 9));
        const int32_t good = grade > 6 ? 1 : 0;
        EXPECT_EQ(machine->goodTake[instrument], good);
        const std::string expected = std::string("..\\Sounds\\SlotGames\\BandDirector\\BonusGame\\") +
                                     Tables::BandDirectorTakeFileTable[instrument * 6 + 2 * 2 + good];
        EXPECT_EQ(machine->takes[slot]->Path(), expected) << slot;
        EXPECT_TRUE(machine->takes[slot]->IsPlaying()) << slot;
    }
    EXPECT_EQ(shown, drawn);
    // The fifth slot holds no take and stays silent.
    EXPECT_FALSE(machine->takes[4]->IsPlaying());
    // 100 swaps of two draws each followed the grades.
    for (int i = 0; i < 200; ++i)
        mirror.NextUInt32();
    EXPECT_EQ(RandomUInt32(), mirror.NextUInt32());
}

TEST_F(BandDirectorBonus, FivePicksEndRightAfterTheFifthAward) {
    WriteTakes({0, 1, 2, 3, 4}, Machine::Expert, 60.0);
    Pick({0, 1, 2, 3, 4});
    Click(LevelPoint(Machine::Expert));
    ASSERT_EQ(machine->spinState, Machine::PerformanceState);

    // Nothing shows for the level's wait.
    RunPerformance(31000);
    EXPECT_FALSE(machine->gradingStarted);
    RunPerformance(10);
    EXPECT_TRUE(machine->gradingStarted);

    // Then a step each 850 ms and more: instrument, grade, award and plus sign of each slot in turn.
    std::vector<std::string> reveals;
    int32_t shownBefore = 0;
    auto record = [&] {
        int32_t shown = 0;
        for (int32_t slot = 0; slot < 5; ++slot)
            shown += machine->instrumentShown[slot] + machine->gradeShown[slot] + machine->awardShown[slot] +
                     machine->plusShown[slot];
        if (shown == shownBefore) return;
        shownBefore = shown;
        const int32_t k = machine->revealSlot;
        const int32_t s = machine->revealStep == 0 ? 4 : machine->revealStep;
        reveals.push_back(std::to_string(s == 4 ? k - 1 : k) + "igap"[s - 1]);
    };
    const uint32_t took = RunPerformance(60000, record);
    EXPECT_EQ(machine->spinState, Machine::TotalState);
    EXPECT_EQ(took, 19u * 860u);
    const std::vector<std::string> expected = {"0i", "0g", "0a", "0p", "1i", "1g", "1a", "1p", "2i", "2g",
                                               "2a", "2p", "3i", "3g", "3a", "3p", "4i", "4g", "4a"};
    EXPECT_EQ(reveals, expected);
    EXPECT_EQ(machine->plusShown[4], 0);
    int32_t total = 0;
    for (int32_t i = 0; i < 5; ++i)
        total += machine->award[i];
    EXPECT_EQ(machine->bonusTotal, total);
    // The takes play on under the total.
    EXPECT_TRUE(machine->takes[4]->IsPlaying());
}

TEST_F(BandDirectorBonus, FewerPicksWaitForTheLastTake) {
    // The first pick's take is the shorter one: the end waits for the last pick's.
    WriteTakes({6}, Machine::Beginner, 20.0);
    WriteTakes({2}, Machine::Beginner, 30.0);
    Pick({6, 2});
    Click(DonePoint);
    Click(LevelPoint(Machine::Beginner));
    RunPerformance(16000 + 10);
    ASSERT_TRUE(machine->gradingStarted);
    // Eight steps show both slots; the plus sign follows the first slot only.
    RunPerformance(8 * 860);
    EXPECT_EQ(machine->awardShown[1], 1);
    EXPECT_EQ(machine->plusShown[0], 1);
    EXPECT_EQ(machine->plusShown[1], 0);
    EXPECT_EQ(machine->bonusTotal, machine->award[6] + machine->award[2]);
    EXPECT_EQ(machine->spinState, Machine::PerformanceState);

    // The take ends 30 s after it started; the total shows at the next step.
    const uint32_t sinceStart = 16010 + 8 * 860;
    const uint32_t rest = RunPerformance(30000);
    EXPECT_EQ(machine->spinState, Machine::TotalState);
    EXPECT_GE(sinceStart + rest, 30000u);
    EXPECT_LE(sinceStart + rest, 30000u + 870u);
}

TEST_F(BandDirectorBonus, ScrollerPagesWrapWithinThreeWhileTheFirstTakePlays) {
    // Beginner sheets take (705 - 20) / 74.09969 = 9.24 s: a 40 s take runs over four of them. The
    // second pick's take keeps the performance going after the first has ended.
    WriteTakes({5}, Machine::Beginner, 40.0);
    WriteTakes({0}, Machine::Beginner, 60.0);
    Pick({5, 0});
    Click(DonePoint);
    Click(LevelPoint(Machine::Beginner));
    std::vector<int32_t> pages = {0};
    float lastPosition = machine->scrollerPosition;
    RunPerformance(45000, [&] {
        if (machine->scorePage != pages.back()) {
            pages.push_back(machine->scorePage);
            EXPECT_FLOAT_EQ(machine->scrollerPosition, -705.0f);
        } else {
            EXPECT_GE(machine->scrollerPosition, lastPosition);
        }
        EXPECT_LE(machine->scrollerPosition, -20.0f + 1.0f);
        lastPosition = machine->scrollerPosition;
    });
    EXPECT_EQ(pages, (std::vector<int32_t>{0, 1, 2, 0, 1}));
    ASSERT_EQ(machine->spinState, Machine::PerformanceState);
    // After the first take the scroller stands still.
    const float stopped = machine->scrollerPosition;
    EXPECT_FALSE(machine->takes[0]->IsPlaying());
    Frame(500);
    machine->UpdateBonusGame();
    EXPECT_FLOAT_EQ(machine->scrollerPosition, stopped);
}

TEST_F(BandDirectorBonus, IntermediateScrollerStopsAtZeroOnPageZero) {
    WriteTakes({9}, Machine::Intermediate, 40.0);
    Pick({9});
    Click(DonePoint);
    Click(LevelPoint(Machine::Intermediate));
    // 705 px at 44.57818 px/s: 15.8 s.
    RunPerformance(15000);
    EXPECT_LT(machine->scrollerPosition, 0.0f);
    RunPerformance(25000);
    EXPECT_GE(machine->scrollerPosition, 0.0f);
    EXPECT_LT(machine->scrollerPosition, 1.0f);
    EXPECT_EQ(machine->scorePage, 0);
}

TEST_F(BandDirectorBonus, TotalClickPaysIntoTheBonusLineAndRecordsGroupA) {
    machine->denomination = 10000;
    machine->balanceMode = 1; // DreamWorld: the first session block
    const int32_t totals[] = {300000, 250000};
    for (int32_t total : totals) {
        Enter();
        machine->spinWin = 12;
        machine->lastWin = 12;
        machine->spinState = Machine::TotalState;
        machine->bonusTotal = total;
        // Nothing is paid before the total shows; any click on it collects.
        Click({400, 100});
        EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], total);
        EXPECT_EQ(machine->spinWin, 12 + total);
        EXPECT_EQ(machine->lastWin, 12 + total);
        EXPECT_EQ(machine->bonusTriggered, 0);
        EXPECT_EQ(machine->spinState, SpinState::ShowWins);
    }
    const SlotStatisticsBlock& block = machine->sessionStats[0];
    const int32_t a = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], 2u);
    EXPECT_EQ(block.Get64(a + FeatureGroupWord::Largest), int64_t{3000000000});
    EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), int64_t{5500000000});
    EXPECT_EQ(machine->sessionStats[1].words[a + FeatureGroupWord::Rounds], 0u);
}

TEST_F(BandDirectorBonus, ClicksDuringThePerformanceDoNothing) {
    WriteTakes({1}, Machine::Beginner, 5.0);
    Pick({1});
    Click(DonePoint);
    Click(LevelPoint(Machine::Beginner));
    Click({400, 400});
    Click(LevelPoint(Machine::Expert));
    EXPECT_EQ(machine->spinState, Machine::PerformanceState);
    EXPECT_EQ(machine->level, Machine::Beginner);
    EXPECT_EQ(machine->bonusTotal, 0);
}

} // namespace
