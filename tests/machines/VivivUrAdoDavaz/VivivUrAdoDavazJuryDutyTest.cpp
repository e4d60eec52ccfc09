// Jury Duty on the manual clock with scripted votes: the trials' awards, the doubling, the end and its
// pay, the charges and the clicks the courtroom ignores.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "tests/machines/VivivUrAdoDavaz/VivivUrAdoDavazFixture.h"

namespace {

using Machine = VivivUrAdoDavazSlotGameClass;
namespace Tables = VivivUrAdoDavaz;

constexpr int32_t TotalBet = 20;
constexpr Point GuiltyClick{300, 270};
constexpr Point NotGuiltyClick{460, 260};

class VivivUrAdoDavazJuryDuty : public VivivUrAdoDavazTest {
  protected:
    VivivUrAdoDavazJuryDuty() {
        machine.SetBet(20, 1);
        machine.LoadAllGraphics();
    }

    // The engine's hand-over after the feature pause.
    void Start() {
        machine.bonusTriggered = 1;
        machine.bonusGameRunning = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    void Step(uint32_t ms = 16) {
        Frame(ms);
        machine.Draw(0);
    }
    // Frames until the state differs from `state`; false if it never did.
    bool StepWhile(int32_t state, int frames = 3000) {
        for (int frame = 0; frame < frames && machine.spinState == state; ++frame)
            Step();
        return machine.spinState != state;
    }
    bool Click(Point at) { return machine.HandleBonusGameClick(at.x, at.y); }
    bool ClickJuror(int32_t juror) {
        const Point corner = Tables::JurorButtonCorners[juror];
        return Click({corner.x + 10, corner.y + 10});
    }
    // From the intro or a new trial's charge to the juror choice, with this verdict.
    void GiveVerdict(int32_t verdict) {
        if (machine.spinState == Machine::Intro) {
            Step(1020);
            ASSERT_TRUE(Click({400, 300}));
        }
        ASSERT_EQ(machine.spinState, Machine::Charge);
        ASSERT_TRUE(StepWhile(Machine::Charge));
        ASSERT_EQ(machine.spinState, Machine::ChooseVerdict);
        ASSERT_TRUE(Click(verdict == Tables::GuiltyVerdict ? GuiltyClick : NotGuiltyClick));
        ASSERT_EQ(machine.verdict, verdict);
        ASSERT_TRUE(StepWhile(Machine::VerdictGiven));
        ASSERT_TRUE(StepWhile(Machine::JurorsIn));
        ASSERT_EQ(machine.spinState, Machine::ChooseJuror);
    }
    // One juror chosen, his vote cast and paid; answers the award it added.
    int32_t Vote(int32_t juror) {
        const int32_t before = machine.award;
        EXPECT_TRUE(ClickJuror(juror));
        EXPECT_EQ(machine.spinState, Machine::JurorVotes);
        EXPECT_TRUE(StepWhile(Machine::JurorVotes));
        return machine.award - before;
    }
    void SetVotes(std::initializer_list<uint8_t> votes) {
        int32_t juror = 0;
        for (uint8_t vote : votes)
            machine.jurors[juror++].vote = vote;
    }

    TestVivivUrAdoDavaz machine{nullptr, 0};
};

TEST_F(VivivUrAdoDavazJuryDuty, FourUnanimousTrialsDoubleEverythingAndNeedOneMoreClick) {
    Start();
    std::set<int32_t> defendants;
    int32_t award = 0;
    const int32_t multipliers[4] = {1, 2, 3, 5};
    for (int32_t trial = 0; trial < 4; ++trial) {
        SCOPED_TRACE(trial + 1);
        defendants.insert(machine.defendant);
        SetVotes({1, 1, 1, 0, 0, 0});
        GiveVerdict(Tables::NotGuiltyVerdict);
        for (int32_t juror : {0, 1, 2}) {
            // Each agreeing vote pays twice m times the total bet.
            EXPECT_EQ(Vote(juror), 2 * multipliers[trial] * TotalBet) << "juror " << juror;
            award += 2 * multipliers[trial] * TotalBet;
        }
        EXPECT_EQ(machine.agreements, 3);
        EXPECT_EQ(machine.spinState, Machine::Ruling);
        ASSERT_TRUE(StepWhile(Machine::Ruling));
        ASSERT_EQ(machine.spinState, Machine::Unanimous);
        EXPECT_EQ(machine.award, award);
        ASSERT_TRUE(Click({400, 300}));
        award *= 2;
        EXPECT_EQ(machine.award, award);
    }
    EXPECT_EQ(defendants.size(), 4u);
    // 2 x (... 2 x (120) + 240 ...): 6480 credits, paid only at the next click.
    EXPECT_EQ(award, 6480);
    EXPECT_EQ(machine.spinState, Machine::JuryDutyOver);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    ASSERT_TRUE(Click({400, 300}));
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 6480);
    EXPECT_EQ(machine.spinWin, 6480);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
}

TEST_F(VivivUrAdoDavazJuryDuty, AMinorityEndsTheBonusAndPaysIntoGroupEighteenInCents) {
    Start();
    SetVotes({0, 0, 1, 1, 1, 1});
    GiveVerdict(Tables::NotGuiltyVerdict);
    // The first trial pays once the total bet for a disagreeing vote, twice for an agreeing one.
    EXPECT_EQ(Vote(0), TotalBet);
    EXPECT_EQ(Vote(2), 2 * TotalBet);
    EXPECT_EQ(Vote(1), TotalBet);
    EXPECT_EQ(machine.guiltyTally, 2);
    EXPECT_EQ(machine.notGuiltyTally, 1);
    EXPECT_EQ(machine.spinState, Machine::SorryState);
    const SlotStatisticsBlock before = machine.CurrentSessionBlock();
    // The judge may still be pounding: the click ends the bonus at once all the same.
    ASSERT_TRUE(Click({400, 300}));
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 80);
    EXPECT_EQ(machine.spinWin, 80);
    EXPECT_EQ(machine.lastWin, 80);
    const SlotStatisticsBlock& after = machine.CurrentSessionBlock();
    const int32_t a = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(after.words[a + FeatureGroupWord::Rounds], before.words[a + FeatureGroupWord::Rounds] + 1);
    EXPECT_EQ(after.Get64(a + FeatureGroupWord::Largest), 80 * machine.denomination);
    EXPECT_EQ(after.Get64(a + FeatureGroupWord::Total),
              before.Get64(a + FeatureGroupWord::Total) + 80 * machine.denomination);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.bonusGameRunning, 0);
}

TEST_F(VivivUrAdoDavazJuryDuty, AMajorityInTheFourthTrialPaysAtTheClick) {
    Start();
    // Three defendants tried already: this trial's votes pay 5 or 10 times the total bet.
    std::fill(std::begin(machine.tried), std::end(machine.tried), 1);
    SetVotes({0, 0, 0, 0, 1, 1});
    GiveVerdict(Tables::GuiltyVerdict);
    EXPECT_EQ(Vote(3), 10 * TotalBet);
    EXPECT_EQ(Vote(4), 5 * TotalBet);
    EXPECT_EQ(Vote(5), 5 * TotalBet);
    EXPECT_EQ(machine.spinState, Machine::SorryState);

    // Again with two agreeing votes.
    TestVivivUrAdoDavaz& m = machine;
    m.spinState = SpinState::BonusGame;
    Start();
    std::fill(std::begin(m.tried), std::end(m.tried), 1);
    SetVotes({0, 0, 1, 0, 0, 0});
    GiveVerdict(Tables::GuiltyVerdict);
    Vote(0);
    Vote(1);
    Vote(2);
    EXPECT_EQ(m.award, 500);
    ASSERT_EQ(m.spinState, Machine::Ruling);
    ASSERT_TRUE(StepWhile(Machine::Ruling));
    ASSERT_EQ(m.spinState, Machine::Majority);
    ASSERT_TRUE(Click({400, 300}));
    EXPECT_EQ(m.lineWins[m.bonusLineIndex], 500);
    EXPECT_EQ(m.spinState, SpinState::ShowWins);
}

TEST_F(VivivUrAdoDavazJuryDuty, ClicksTheCourtroomIgnores) {
    Start();
    SetVotes({0, 1, 0, 1, 0, 1});
    // Before the intro has faded in.
    Step(1000);
    EXPECT_FALSE(Click({400, 300}));
    EXPECT_EQ(machine.spinState, Machine::Intro);
    Step(20);
    ASSERT_TRUE(Click({400, 300}));
    // While the charge types out.
    Step(1100);
    ASSERT_EQ(machine.spinState, Machine::Charge);
    EXPECT_FALSE(Click(GuiltyClick));
    EXPECT_EQ(machine.verdict, Tables::NoVerdict);
    GiveVerdict(Tables::GuiltyVerdict);
    // Outside every juror's button.
    EXPECT_FALSE(Click({400, 300}));
    // While a juror considers the case, no other can be chosen.
    ASSERT_TRUE(ClickJuror(1));
    EXPECT_FALSE(ClickJuror(4));
    EXPECT_EQ(machine.chosenCount, 1);
    ASSERT_TRUE(StepWhile(Machine::JurorVotes));
    // A chosen juror cannot be chosen again in the trial.
    ASSERT_EQ(machine.spinState, Machine::ChooseJuror);
    EXPECT_FALSE(ClickJuror(1));
    EXPECT_EQ(machine.chosenCount, 1);
    EXPECT_TRUE(ClickJuror(4));
}

TEST_F(VivivUrAdoDavazJuryDuty, AStenographerThatCannotPlayDoesNotHoldTheCharge) {
    // Samples made but their files missing: the stenographer never plays, and the typing must not
    // restart at every frame for it.
    machine.LoadSounds();
    Start();
    GiveVerdict(Tables::GuiltyVerdict);
    EXPECT_EQ(machine.chargeFont->GetRevealCount(), static_cast<int>(machine.chargeText.size()));
    machine.UnloadSounds();
}

TEST_F(VivivUrAdoDavazJuryDuty, VerdictButtonsFlashOnlyWhileTheMouseIsAway) {
    auto update = [&](uint32_t ms) {
        Frame(ms);
        machine.UpdateVerdictBlink(timeGetTime());
        return machine.verdictBlink != 0;
    };
    GetInputRecord().mouseX = 0;
    GetInputRecord().mouseY = 0;
    machine.verdictBlink = 0;
    machine.verdictBlinkTime = timeGetTime();
    // 500 ms on in every 1500.
    EXPECT_FALSE(update(1000));
    EXPECT_TRUE(update(1));
    EXPECT_TRUE(update(500));
    EXPECT_FALSE(update(1));
    EXPECT_FALSE(update(1000));
    EXPECT_TRUE(update(1));
    // Inside the area around the buttons they stay off.
    GetInputRecord().mouseX = 420;
    GetInputRecord().mouseY = 300;
    EXPECT_FALSE(update(1));
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(update(100));
    GetInputRecord().mouseX = 0;
}

TEST_F(VivivUrAdoDavazJuryDuty, NoChargeRepeatsUntilAllWereHeard) {
    std::set<int32_t> heard;
    for (int32_t i = 0; i < Tables::ChargeCount; ++i) {
        machine.PickCharge();
        EXPECT_TRUE(heard.insert(machine.chargeIndex).second) << "charge " << machine.chargeIndex;
        EXPECT_EQ(machine.chargeText, Tables::Charges[machine.chargeIndex]);
    }
    // All heard: the next one starts afresh.
    machine.PickCharge();
    EXPECT_EQ(std::count(std::begin(machine.chargeUsed), std::end(machine.chargeUsed), 1), 1);
    EXPECT_EQ(machine.chargeUsed[machine.chargeIndex], 1);
}

TEST_F(VivivUrAdoDavazJuryDuty, ChargesHeardStayUsedFromOneBonusToTheNext) {
    Start();
    const int32_t first = machine.chargeIndex;
    SetVotes({0, 0, 0, 0, 0, 0});
    GiveVerdict(Tables::NotGuiltyVerdict);
    Vote(0);
    Vote(1);
    Vote(2);
    ASSERT_EQ(machine.spinState, Machine::SorryState);
    Click({400, 300});
    machine.spinState = SpinState::BonusGame;
    Start();
    EXPECT_NE(machine.chargeIndex, first);
    EXPECT_EQ(machine.chargeUsed[first], 1);
    EXPECT_EQ(std::count(std::begin(machine.chargeUsed), std::end(machine.chargeUsed), 1), 2);
}

} // namespace
