// The tooth bonus with the seeded generator and the manual clock: the teeth's values and looks, the
// tools' multipliers, which clicks count, the award, the speakers' lines, and both developer outcomes
// played through by a scripted player with random tools and teeth.
#include <algorithm>
#include <random>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/Dentist/DentistFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = DentistSlotGameClass;
// The words of the two feature groups in a session block.
constexpr int BonusGroup = StatisticsWord::FeatureGroupA;
constexpr int FreeSpinGroup = StatisticsWord::FeatureGroupB;

// Adds to the Dentist fixture a hit-rectangle centre and a scripted player that drives the bonus
// through mouse clicks.
class DentistToothBonus : public DentistTest {
  protected:
    // Integer halves round down: x 10 and width 5 give 12.
    static Point Centre(const HitRect& rect) {
        return Point{rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    // Plays the bonus from its start to its end: a random tool, then a random bad tooth still to do,
    // until the click that collects. Answers the award it saw paid tooth by tooth.
    int32_t PlayBonus(TestDentist& machine, std::minstd_rand& player, bool* suctionSeen = nullptr) {
        int32_t expected = 0;
        int32_t paidTeeth = 0;
        int32_t previous = -1;
        int32_t multiplier = 0;
        int32_t value = 0;
        const bool done = RunFrames(
            machine,
            [&] {
                const int32_t state = machine.spinState;
                // The multipliers are drawn anew as soon as a tooth is paid: read them while it shows.
                if (state == M::ShowToothValue) {
                    multiplier = machine.toolMultipliers[machine.selectedTool];
                    value = machine.teeth[machine.selectedTooth].value;
                }
                // Leaving ShowToothValue marks one paid tooth, worth multiplier x value.
                if (previous == M::ShowToothValue && state != M::ShowToothValue) {
                    expected += multiplier * value;
                    ++paidTeeth;
                }
                if (state == M::SuctionVisit && suctionSeen) *suctionSeen = true;
                previous = state;
                if (state == M::PickTool) {
                    // One of the four tools, chosen at random.
                    const Point at = Centre(Dentist::ToolsLayout[player() % 4].hit);
                    machine.HandleMouseDown(at.x, at.y, nullptr, nullptr);
                } else if (state == M::PickTooth) {
                    std::vector<int32_t> bad;
                    for (int32_t tooth = 0; tooth < Dentist::ToothCount; ++tooth)
                        if (machine.teeth[tooth].bad && !machine.teeth[tooth].worked) bad.push_back(tooth);
                    // Ending here, with no bad tooth left to do, still counts as done.
                    if (bad.empty()) return true;
                    const Point at = Centre(machine.teeth[bad[player() % bad.size()]].hitRect);
                    machine.HandleMouseDown(at.x, at.y, nullptr, nullptr);
                } else if (state == M::BonusOver) {
                    // The bonus's own award must equal the sum of the teeth seen paid. The click
                    // that follows collects it.
                    EXPECT_EQ(machine.bonusWin, expected);
                    machine.HandleMouseDown(400, 300, nullptr, nullptr);
                    return true;
                }
                return false;
            },
            900000, 40);
        EXPECT_TRUE(done);
        return expected;
    }
};

// At 15 lines of 5 credits the total bet is 75, so every tooth value is 75 to 375 in steps of 75.
// Its filling kind and pictures follow that multiple. Each seed sets teethLeft to seed % 7 + 1
// (seed 6 gives 7), and SetUpTeeth must mark exactly that many bad.
TEST_F(DentistToothBonus, ValuesAtSeventyFiveCreditsAndTheirLooks) {
    struct Look {
        int32_t fillingKind, cleaned, capped, replacement;
    };
    // By value in whole total bets: 1 and 2 copper, 3 and 4 silver, 5 gold.
    const Look looks[6] = {{},
                           {0, Dentist::WornClean, Dentist::CopperCap, Dentist::WoodenReplacement},
                           {0, Dentist::WornClean, Dentist::CopperCap, Dentist::WoodenReplacement},
                           {1, Dentist::HealthyTooth, Dentist::SilverCap, Dentist::BandagedReplacement},
                           {1, Dentist::HealthyTooth, Dentist::SilverCap, Dentist::BandagedReplacement},
                           {2, Dentist::CleanTooth, Dentist::GoldCap, Dentist::HealthyTooth}};
    TestDentist machine(nullptr, 0);
    machine.SetBet(15, 5);
    std::vector<int32_t> seen(6, 0);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        machine.teethLeft = static_cast<int32_t>(seed % 7 + 1);
        machine.SetUpTeeth();
        int32_t bad = 0;
        for (const M::Tooth& tooth : machine.teeth) {
            ASSERT_EQ(tooth.value % 75, 0);
            const int32_t times = tooth.value / 75;
            ASSERT_GE(times, 1);
            ASSERT_LE(times, 5);
            ++seen[times];
            EXPECT_EQ(tooth.fillingKind, looks[times].fillingKind) << tooth.value;
            EXPECT_EQ(tooth.cleanedPicture, looks[times].cleaned) << tooth.value;
            EXPECT_EQ(tooth.cappedPicture, looks[times].capped) << tooth.value;
            EXPECT_EQ(tooth.replacementPicture, looks[times].replacement) << tooth.value;
            if (tooth.bad) {
                ++bad;
                EXPECT_TRUE(tooth.picture == Dentist::BadToothOne || tooth.picture == Dentist::BadToothTwo);
            } else {
                EXPECT_EQ(tooth.picture, Dentist::HealthyTooth);
            }
        }
        EXPECT_EQ(bad, machine.teethLeft);
    }
    // Across the 20 seeds, every multiple from 1 to 5 must turn up at least once.
    for (int32_t times = 1; times <= 5; ++times)
        EXPECT_GT(seen[times], 0) << times;
}

// Sorted, every shuffle must give 1, 1, 2, 3. The first order must also change at least once in 50
// draws, so the shuffle cannot be a no-op.
TEST_F(DentistToothBonus, MultipliersAreAlwaysAPermutationOfOneOneTwoThree) {
    TestDentist machine(nullptr, 0);
    bool varied = false;
    std::vector<int32_t> first;
    for (int draw = 0; draw < 50; ++draw) {
        machine.ShuffleToolMultipliers();
        std::vector<int32_t> multipliers(std::begin(machine.toolMultipliers),
                                         std::end(machine.toolMultipliers));
        if (first.empty()) first = multipliers;
        varied = varied || multipliers != first;
        std::sort(multipliers.begin(), multipliers.end());
        EXPECT_EQ(multipliers, (std::vector<int32_t>{1, 1, 2, 3}));
    }
    EXPECT_TRUE(varied);
}

TEST_F(DentistToothBonus, ClicksThatCountAndClicksThatDoNot) {
    TestDentist machine(nullptr, 0);
    machine.SetBet(15, 1);
    machine.StartBonusGame();
    // Teeth 4 and 8 share the column x 278; both bad, tooth 4 takes a click there. Tooth 0 is healthy.
    for (M::Tooth& tooth : machine.teeth) {
        tooth.picture = Dentist::HealthyTooth;
        tooth.bad = 0;
    }
    for (int32_t tooth : {4, 8}) {
        machine.teeth[tooth].picture = Dentist::BadToothTwo;
        machine.teeth[tooth].bad = 1;
    }
    machine.teethLeft = 2;
    const Point healthy = Centre(machine.teeth[0].hitRect);
    const Point tool = Centre(Dentist::ToolsLayout[Dentist::CapIt].hit);

    // Picking a tooth before a tool, or a tool outside the tools, does nothing.
    machine.HandleMouseDown(280, 220, nullptr, nullptr);
    machine.HandleMouseDown(100, 100, nullptr, nullptr);
    // Neither click moved the state or chose a tool.
    EXPECT_EQ(machine.spinState, M::PickTool);
    EXPECT_EQ(machine.selectedTool, -1);
    machine.HandleMouseDown(tool.x, tool.y, nullptr, nullptr);
    EXPECT_EQ(machine.spinState, M::EyesToTools);
    EXPECT_EQ(machine.selectedTool, Dentist::CapIt);
    // Within the 900 ms of the eyes' turn a tooth click is ignored.
    Frame(500);
    machine.UpdateBonusGame();
    machine.HandleMouseDown(278, 220, nullptr, nullptr);
    EXPECT_EQ(machine.spinState, M::EyesToTools);
    Frame(450);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::PickTooth);
    // A healthy tooth is not accepted.
    machine.HandleMouseDown(healthy.x, healthy.y, nullptr, nullptr);
    EXPECT_EQ(machine.spinState, M::PickTooth);
    machine.HandleMouseDown(278, 220, nullptr, nullptr);
    // The shared column goes to tooth 4. It is marked worked and teethLeft drops from 2 to 1.
    EXPECT_EQ(machine.spinState, M::ToolAtWork);
    EXPECT_EQ(machine.selectedTooth, 4);
    EXPECT_EQ(machine.teethLeft, 1);
    EXPECT_EQ(machine.teeth[4].worked, 1);
    // While the hand works, clicks change nothing.
    machine.HandleMouseDown(278, 220, nullptr, nullptr);
    EXPECT_EQ(machine.selectedTooth, 4);
    EXPECT_EQ(machine.teeth[8].worked, 0);
}

// The bonus starts with one to seven bad teeth, as its draw after the patient's resting face says.
TEST_F(DentistToothBonus, OneToSevenBadTeethByTheirDraw) {
    for (uint32_t draw = 0; draw < 7; ++draw) {
        SCOPED_TRACE(draw);
        TestDentist machine(nullptr, 0);
        machine.Ready(1000, 15, 5);
        // The first draw may be anything. The second, taken mod 7, picks the count, so draw 0
        // gives 1 bad tooth and draw 6 gives 7.
        SeedSoNextDrawsAre({[](uint32_t) { return true; }, [draw](uint32_t v) { return v % 7 == draw; }});
        machine.bonusTriggered = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
        const int32_t expected = static_cast<int32_t>(draw) + 1;
        EXPECT_EQ(machine.teethLeft, expected);
        int32_t bad = 0;
        for (int32_t tooth = 0; tooth < Dentist::ToothCount; ++tooth)
            bad += machine.teeth[tooth].bad ? 1 : 0;
        EXPECT_EQ(bad, expected);
    }
}

// After a paid tooth with teeth still to do, one draw in five sends the nurse's suction arm.
TEST_F(DentistToothBonus, TheSuctionVisitsOnOneDrawInFive) {
    for (uint32_t draw = 0; draw < 5; ++draw) {
        SCOPED_TRACE(draw);
        TestDentist machine(nullptr, 0);
        machine.Ready(1000, 15, 5);
        machine.bonusTriggered = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
        // Two teeth left, so a tooth remains after this payment and the suction draw is taken.
        machine.teethLeft = 2;
        machine.selectedTool = 0;
        machine.selectedTooth = 0;
        machine.spinState = M::ShowToothValue;
        machine.leverStepTime = timeGetTime();
        platform.Advance(3001);
        // Only a draw of 0 mod 5 sends the suction. Any other returns to tool picking.
        SeedSoNextDrawsAre({[draw](uint32_t v) { return v % 5 == draw; }});
        machine.PayToothValue();
        EXPECT_EQ(machine.spinState, draw == 0 ? M::SuctionVisit : M::PickTool);
    }
}

TEST_F(DentistToothBonus, OneBadToothEndsWithoutTheSuctionAndPaysItsAward) {
    for (uint32_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE(seed);
        TestDentist machine(nullptr, 0);
        machine.Ready(1000, 15, 5);
        SeedRandom(seed);
        machine.bonusTriggered = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
        // One bad tooth only.
        int32_t kept = -1;
        // The first bad tooth is kept and every other tooth is made healthy, leaving one to do.
        for (int32_t tooth = 0; tooth < Dentist::ToothCount; ++tooth) {
            if (machine.teeth[tooth].bad && kept < 0) {
                kept = tooth;
                continue;
            }
            machine.teeth[tooth].bad = 0;
            machine.teeth[tooth].picture = Dentist::HealthyTooth;
        }
        machine.teethLeft = 1;
        std::minstd_rand player(seed);
        bool suction = false;
        const int32_t award = PlayBonus(machine, player, &suction);
        EXPECT_FALSE(suction);
        // The award runs from 75 (value 75 at multiplier 1) to 3 x 375 = 1125 (the top value at
        // multiplier 3).
        EXPECT_GE(award, 75);
        EXPECT_LE(award, 3 * 375);
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], award);
        EXPECT_EQ(machine.spinWin, award);
        EXPECT_EQ(machine.lastWin, award);
        EXPECT_EQ(machine.bonusTriggered, 0);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        // Block 1 is the RealWorld block, the default mode of Ready here. The bonus total is
        // stored in money: award x denomination.
        const SlotStatisticsBlock& block = machine.sessionStats[1];
        EXPECT_EQ(block.words[BonusGroup + FeatureGroupWord::Rounds], 1u);
        EXPECT_EQ(block.Get64(BonusGroup + FeatureGroupWord::Total), int64_t{award} * machine.denomination);
    }
}

// Every sample lasts 2 s. Both speakers start at 0 and the dentist is restarted at 500 ms. The
// patient ends by 2100 ms while the dentist runs on until 2500 ms, and by 2600 ms both are silent.
TEST_F(DentistToothBonus, ANewLineCutsOnlyItsSpeakersLastLine) {
    for (const char* name :
         {"DDDentistPull1.mp3", "DDDentistPull2.mp3", "DDPatientMumble1.mp3", "DDPatientMumble2.mp3",
          "DDPatientMumble3.mp3", "DDPatientMumble4.mp3", "DDPatientMumble5.mp3", "DDPatientMumble6.mp3",
          "DDPatientMumble7.mp3", "DDPatientMumble8.mp3", "DDPatientMumble9.mp3", "DDPatientMumble10.mp3"})
        WriteMachineSound(std::string("DDToothBonus/") + name, 2.0);
    TestDentist machine(nullptr, 0);
    machine.LoadSounds();
    machine.PlayDentistLine(7);
    machine.PlayPatientSound(18);
    ZandorSample* patient = machine.speakers[Dentist::PatientVoice];
    Frame(500);
    EXPECT_TRUE(machine.IsSpeaking(Dentist::DentistVoice));
    machine.PlayDentistLine(8);
    // The patient's line goes on; the dentist's new line starts from its beginning.
    EXPECT_EQ(machine.speakers[Dentist::PatientVoice].get(), patient);
    EXPECT_TRUE(machine.IsSpeaking(Dentist::PatientVoice));
    Frame(1600);
    EXPECT_FALSE(machine.IsSpeaking(Dentist::PatientVoice));
    EXPECT_TRUE(machine.IsSpeaking(Dentist::DentistVoice));
    Frame(500);
    EXPECT_FALSE(machine.IsSpeaking(Dentist::DentistVoice));
    machine.UnloadSounds();
}

TEST_F(DentistToothBonus, ChatterNeverPassesItsLastStep) {
    TestDentist machine(nullptr, 0);
    machine.SetBet(15, 1);
    machine.StartBonusGame();
    // 40 steps of 1100 ms for each topic. Topics 0 and 3 stop at step 7, and topics 1 and 2 at
    // step 5.
    for (int32_t topic = 0; topic < 4; ++topic) {
        machine.talkTopic = topic;
        machine.talkStep = 0;
        for (int frame = 0; frame < 40; ++frame) {
            Frame(1100);
            machine.AdvanceChairTalk();
        }
        EXPECT_EQ(machine.talkStep, topic == 0 || topic == 3 ? 7 : 5) << topic;
    }
}

// The developer's two outcomes in turn, played through on the kit's driver: a tooth bonus with random
// tools and teeth, then a cavity round; every credit is accounted for.
TEST_F(DentistToothBonus, BothDeveloperOutcomesPlayThrough) {
    // The forced outcome alternates from 0, so the first spin is the tooth bonus and the second
    // the cavity round. Each spin costs 15 credits.
    TestDentist machine(nullptr, 0);
    machine.Ready(1000, 15, 1, 0);
    machine.soundOn = 0;
    std::minstd_rand player(7);
    int32_t wins = 0;
    for (int32_t outcome = 0; outcome < 2; ++outcome) {
        SCOPED_TRACE(outcome);
        const int32_t meter = machine.creditMeter;
        machine.forceFeature = 1;
        machine.Spin();
        ASSERT_EQ(machine.creditMeter, meter - 15);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
        if (outcome == 0) {
            ASSERT_EQ(machine.bonusTriggered, 1);
            ASSERT_TRUE(RunFrames(
                machine, [&] { return machine.spinState == M::PickTool; }, 5000));
            PlayBonus(machine, player);
        } else {
            ASSERT_EQ(machine.freeSpinsTriggered, 1);
            ASSERT_TRUE(RunFrames(
                machine, [&] { return machine.freeSpinsRunning != 0; }, 5000));
            // A tooth bonus inside the round is played to its end before free spins are checked
            // again.
            ASSERT_TRUE(RunFrames(
                machine,
                [&] {
                    // A tooth bonus inside the round is played too.
                    if (machine.spinState == M::PickTool) PlayBonus(machine, player);
                    return machine.freeSpinsRunning == 0;
                },
                2000000, 50));
        }
        // Read before the win is collected.
        const int32_t won = machine.lastWin;
        EXPECT_GT(won, 0);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinWin == 0 || machine.spinState == SpinState::Idle; }, 200000,
            50));
        machine.CollectWin(false);
        wins += won;
        EXPECT_EQ(machine.creditMeter, meter - 15 + won);
        machine.HandleMouseDown(400, 150, nullptr, nullptr);
    }
    // 1000 credits less two 15-credit spins plus both wins. Two outcomes bring forcedOutcome back
    // to 0.
    EXPECT_EQ(machine.creditMeter, 1000 - 30 + wins);
    EXPECT_EQ(machine.forcedOutcome, 0);
}

} // namespace
