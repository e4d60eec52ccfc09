// The true-or-false quiz on the manual clock with a scripted generator: statements without repeats,
// the judgement and the clock, the ladder's prizes, the verdict movies (present, missing or
// unplayable), and the free spins the award starts, paid with the multiplier and recorded once.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivirFixture.h"
#include "tests/media/FakeMovieDecoder.h"

namespace {

using Machine = RariZoRezeruzAdurovivirSlotGameClass;
namespace Data = RariZoRezeruzAdurovivir;

constexpr std::pair<int32_t, int32_t> FactPoint = {100, 440};
constexpr std::pair<int32_t, int32_t> FictionPoint = {400, 440};
constexpr std::pair<int32_t, int32_t> CashOutPoint = {250, 540};
constexpr std::pair<int32_t, int32_t> StatementPoint = {270, 240};
constexpr std::pair<int32_t, int32_t> LadderPoint = {600, 250};

class RariZoQuiz : public RariZoTest {
  protected:
    void SetUp() override {
        RariZoTest::SetUp();
        machine = std::make_unique<TestRariZo>(nullptr, 0);
        machine->SetBet(20, 1);
    }
    void TearDown() override {
        machine.reset();
        RariZoTest::TearDown();
    }

    // The quiz as the engine opens it after the trigger: its intro screen.
    void StartQuiz() {
        machine->bonusTriggered = 1;
        machine->bonusGameRunning = 1;
        machine->spinState = Machine::QuestionState;
        machine->StartBonusGame();
        ASSERT_EQ(machine->spinState, Machine::IntroState);
    }
    void Click(std::pair<int32_t, int32_t> at) { machine->HandleBonusGameClick(at.first, at.second); }
    // Frames of 10 ms, drawn as the screen draws them, for `ms` or while the state stays `state`.
    void Run(uint32_t ms) {
        for (uint32_t passed = 0; passed < ms; passed += 10) {
            Frame(10);
            machine->Draw(0);
        }
    }
    void RunWhile(int32_t state, int limit = 6000) {
        for (int i = 0; i < limit && machine->spinState == state; ++i) {
            Frame(10);
            machine->Draw(0);
        }
    }
    // Answers the statement on show and waits for the verdict and its movie.
    void Answer(bool right) {
        ASSERT_EQ(machine->spinState, Machine::QuestionState);
        const bool fact = (machine->statementKind == 1) == right;
        Click(fact ? FactPoint : FictionPoint);
        ASSERT_EQ(machine->spinState, Machine::CountdownState);
        RunWhile(Machine::CountdownState);
        ASSERT_EQ(machine->spinState, right ? Machine::RightState : Machine::WrongState);
        RunWhile(machine->spinState);
    }
    void ExpectAward(int32_t spins, int32_t multiplier) {
        EXPECT_EQ(machine->spinState, Machine::AwardState);
        EXPECT_EQ(machine->freeSpinsAwarded, spins);
        EXPECT_EQ(machine->freeSpinMultiplier, multiplier);
    }

    std::unique_ptr<TestRariZo> machine;
};

TEST_F(RariZoQuiz, NoStatementRepeatsBeforeAllWereShownThenAnyMayComeAgain) {
    std::set<int32_t> shown;
    int32_t last = -1;
    for (int32_t n = 0; n < Data::StatementCount; ++n) {
        machine->DrawStatement();
        last = machine->statementKind * Data::StatementsPerKind + machine->statementIndex;
        ASSERT_TRUE(shown.insert(last).second) << "entry " << last << " again after " << n;
        EXPECT_EQ(machine->statementText, Data::QuizStatementTable[last]);
    }
    EXPECT_EQ(shown.size(), 208u);
    // All marks are cleared: the very statement just shown may be drawn next.
    SeedSoNextDrawsAre({[&](uint32_t draw) { return static_cast<int32_t>(draw & 1) == last / 104; },
                        [&](uint32_t draw) { return static_cast<int32_t>(draw % 104) == last % 104; }});
    machine->DrawStatement();
    EXPECT_EQ(machine->statementKind * Data::StatementsPerKind + machine->statementIndex, last);
    EXPECT_EQ(std::count(std::begin(machine->statementUsed), std::end(machine->statementUsed), 1), 1);
}

// Fact is right on the facts (entries 104 to 207), Fiction on the fictions (0 to 103).
TEST_F(RariZoQuiz, Judgement) {
    struct Case {
        int32_t kind;
        std::pair<int32_t, int32_t> button;
        int32_t answer;
        int32_t verdict;
    };
    for (const Case& c :
         {Case{1, FactPoint, 1, Machine::RightState}, Case{1, FictionPoint, 0, Machine::WrongState},
          Case{0, FictionPoint, 0, Machine::RightState}, Case{0, FactPoint, 1, Machine::WrongState}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " answered " + std::to_string(c.answer));
        machine = std::make_unique<TestRariZo>(nullptr, 0);
        StartQuiz();
        SeedSoNextDrawsAre({[&](uint32_t draw) { return static_cast<int32_t>(draw & 1) == c.kind; }});
        Click(FactPoint); // any click leaves the intro
        ASSERT_EQ(machine->spinState, Machine::QuestionState);
        EXPECT_EQ(machine->statementKind, c.kind);
        const int32_t entry = c.kind * 104 + machine->statementIndex;
        EXPECT_EQ(entry >= 104, c.kind == 1);
        EXPECT_EQ(machine->statementText, Data::QuizStatementTable[entry]);
        EXPECT_TRUE(machine->answerTimer.IsRunning());
        Click(c.button);
        EXPECT_EQ(machine->answer, c.answer);
        EXPECT_EQ(machine->spinState, Machine::CountdownState);
        EXPECT_FALSE(machine->answerTimer.IsRunning()); // the clock is paused at the answer
        // The lamp countdown: 31 steps of at least 34 ms.
        Frame(34);
        machine->Draw(0);
        EXPECT_EQ(machine->countdown, 29);
        for (int step = 0; step < 29; ++step) {
            Frame(34);
            machine->Draw(0);
        }
        EXPECT_EQ(machine->countdown, 0);
        EXPECT_EQ(machine->spinState, Machine::CountdownState);
        Frame(34);
        machine->Draw(0);
        EXPECT_EQ(machine->countdown, 0);
        EXPECT_EQ(machine->spinState, c.verdict);
        // Without a verdict movie the state does not wait for one.
        Frame(10);
        machine->Draw(0);
        if (c.verdict == Machine::RightState) {
            EXPECT_EQ(machine->spinState, Machine::QuestionState);
            EXPECT_EQ(machine->correctAnswers, 1);
        } else {
            ExpectAward(5, 1);
        }
    }
}

TEST_F(RariZoQuiz, ATimeoutIsWrongEvenOnAFiction) {
    StartQuiz();
    SeedSoNextDrawsAre({[](uint32_t draw) { return (draw & 1) == 0; }});
    Click(StatementPoint);
    ASSERT_EQ(machine->statementKind, 0);
    Run(19990);
    EXPECT_EQ(machine->spinState, Machine::QuestionState);
    Run(30);
    EXPECT_EQ(machine->spinState, Machine::CountdownState);
    EXPECT_EQ(machine->answer, -1);
    RunWhile(Machine::CountdownState);
    RunWhile(Machine::WrongState);
    ExpectAward(5, 1);
}

TEST_F(RariZoQuiz, ClicksOffTheButtonsAndAnEarlyCashOutDoNothing) {
    StartQuiz();
    Click(StatementPoint);
    ASSERT_EQ(machine->spinState, Machine::QuestionState);
    for (auto point : {StatementPoint, LadderPoint, CashOutPoint}) {
        Click(point);
        EXPECT_EQ(machine->spinState, Machine::QuestionState);
        EXPECT_EQ(machine->answer, -1);
        EXPECT_TRUE(machine->answerTimer.IsRunning());
    }
}

// Cashing out after n right answers takes bulb n - 1.
TEST_F(RariZoQuiz, CashOutTakesTheBulbBelowTheNextOne) {
    struct Case {
        int32_t right, spins, multiplier;
    };
    for (const Case& c : {Case{1, 5, 1}, Case{3, 7, 1}, Case{4, 7, 2}, Case{9, 11, 3}}) {
        SCOPED_TRACE(c.right);
        machine = std::make_unique<TestRariZo>(nullptr, 0);
        StartQuiz();
        Click(StatementPoint);
        for (int32_t n = 0; n < c.right; ++n)
            Answer(true);
        EXPECT_EQ(machine->correctAnswers, c.right);
        Click(CashOutPoint);
        ExpectAward(c.spins, c.multiplier);
        EXPECT_EQ(machine->cashOutFlash, 1);
        Run(510);
        EXPECT_EQ(machine->cashOutFlash, 0);
    }
}

// A wrong answer keeps the last guaranteed bulb: 5X1 up to three right, 7X2 from four, 9X3 from seven.
TEST_F(RariZoQuiz, AWrongAnswerKeepsTheSafeBulb) {
    struct Case {
        int32_t right, safe, spins, multiplier;
    };
    for (const Case& c : {Case{0, 0, 5, 1}, Case{3, 0, 5, 1}, Case{4, 3, 7, 2}, Case{6, 3, 7, 2},
                          Case{7, 6, 9, 3}, Case{9, 6, 9, 3}}) {
        SCOPED_TRACE(c.right);
        machine = std::make_unique<TestRariZo>(nullptr, 0);
        StartQuiz();
        Click(StatementPoint);
        for (int32_t n = 0; n < c.right; ++n)
            Answer(true);
        EXPECT_EQ(machine->safeBulb, c.safe);
        Answer(false);
        ExpectAward(c.spins, c.multiplier);
    }
}

TEST_F(RariZoQuiz, TenRightAnswersTakeTheTopBulbWithoutAClick) {
    StartQuiz();
    Click(StatementPoint);
    for (int32_t n = 0; n < 10; ++n)
        Answer(true);
    ExpectAward(12, 3);
    EXPECT_EQ(machine->correctAnswers, 9);
}

// The Correct movie holds state 13 until it has played; the running light climbs to the top bulb and
// falls back to the next one. A Wrong clip that cannot be played lets state 14 go at once.
TEST_F(RariZoQuiz, VerdictMoviesHoldTheirStateOnlyWhileTheyPlay) {
    root.WriteFile("Gfx/SlotGames/FactOrFictionRemaster/Bonus/Correct.avi", std::string("clip"));
    root.WriteFile("Gfx/SlotGames/FactOrFictionRemaster/Bonus/Wrong.avi", std::string("clip"));
    FakeMovieLibrary library;
    FakeMovie clip;
    clip.frames = 20;
    clip.framesPerSecond = 10;
    library.Add(Data::CorrectMovieFile, clip);
    machine->correctMovie.reset(new ZandorMovie);
    machine->correctMovie->Open(Data::CorrectMovieFile);
    machine->wrongMovie.reset(new ZandorMovie);
    machine->wrongMovie->Open(Data::WrongMovieFile); // no decoder knows it: closed without a word

    StartQuiz();
    Click(StatementPoint);
    Click(machine->statementKind == 1 ? FactPoint : FictionPoint);
    RunWhile(Machine::CountdownState);
    ASSERT_EQ(machine->spinState, Machine::RightState);
    EXPECT_EQ(machine->animatedBulb, 0);
    int32_t highest = 0;
    int frames = 0;
    while (machine->spinState == Machine::RightState && frames < 500) {
        Frame(10);
        machine->Draw(0);
        highest = std::max(highest, machine->animatedBulb);
        ++frames;
    }
    // Twenty frames at ten a second: about two seconds, time for the light to reach the top and come
    // back down to the bulb above the one just won.
    EXPECT_GT(frames * 10, 1900);
    EXPECT_LT(frames * 10, 2300);
    EXPECT_EQ(highest, 9);
    EXPECT_EQ(machine->animatedBulb, 1);
    EXPECT_EQ(machine->spinState, Machine::QuestionState);
    EXPECT_EQ(machine->correctAnswers, 1);

    Click(machine->statementKind == 1 ? FictionPoint : FactPoint);
    RunWhile(Machine::CountdownState);
    ASSERT_EQ(machine->spinState, Machine::WrongState);
    Frame(10);
    machine->Draw(0);
    EXPECT_EQ(machine->spinState, Machine::AwardState);
}

// The award's click hands the prize to the engine's free spins: no credits from the quiz itself, the
// spins on the free-spin strips with every win multiplied, and the round counted once.
TEST_F(RariZoQuiz, TheAwardStartsFreeSpinsThatPayTimesTheMultiplier) {
    machine->balanceMode = 0; // RealWorld strips
    machine->InitReelStrips();
    machine->creditMeter = 1000;
    machine->scriptedStops.push_back({7, 3, 7, 3, 7}); // the quiz
    machine->Spin();
    Run(10000);
    ASSERT_EQ(machine->spinState, Machine::IntroState);
    const int32_t meter = machine->creditMeter;
    const int32_t spinWin = machine->spinWin;
    Click(StatementPoint);
    for (int32_t n = 0; n < 4; ++n)
        Answer(true);
    Click(CashOutPoint); // bulb 3: 7 spins at x 2
    ExpectAward(7, 2);
    Click(StatementPoint);
    EXPECT_EQ(machine->freeSpinsLeft, 7);
    EXPECT_EQ(machine->freeSpinsTriggered, 1);
    EXPECT_EQ(machine->bonusTriggered, 0);
    EXPECT_EQ(machine->spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine->creditMeter, meter);
    EXPECT_EQ(machine->spinWin, spinWin);

    // Seven free spins: the first shows four Aces and four TFScales (100 x 2), the others nothing paid.
    machine->scriptedStops.push_back({54, 53, 45, 45, 18});
    for (int i = 0; i < 6; ++i)
        machine->scriptedStops.push_back({60, 60, 60, 60, 60});
    for (int i = 0; i < 20000 && !machine->freeSpinsRunning; ++i)
        Run(10);
    ASSERT_TRUE(machine->freeSpinsRunning);
    EXPECT_EQ(machine->reelStrips[0][6], Machine::Cash); // the free-spin set
    const uint64_t roundsBefore = machine->CurrentSessionBlock().words[StatisticsWord::FeatureGroupA];
    for (int i = 0; i < 60000 && machine->freeSpinsRunning; ++i)
        Run(10);
    ASSERT_FALSE(machine->freeSpinsRunning);
    EXPECT_EQ(machine->freeSpinsLeft, 0);
    EXPECT_EQ(machine->lineWins[machine->freeSpinLineIndex], 200);
    EXPECT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::FeatureGroupA] - roundsBefore, 1u);
    EXPECT_EQ(machine->reelStrips[0][6], Machine::Logo); // the base set is back
    EXPECT_EQ(machine->freeSpinMultiplier, 2);           // kept after the round
}

} // namespace
