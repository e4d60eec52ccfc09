// The record pick of "Vudi Dor Iroz Irera" on the manual clock with its movies absent: the shuffle,
// states 12 to 15, the voices, the rising records, the final click and the free spins it starts.
#include <algorithm>
#include <set>
#include <string>

#include "casino/ChallengeTracker.h"
#include "casino/GameManager.h"
#include "platform/Clock.h"
#include "tests/machines/RockAndRollDiner/RockAndRollDinerFixture.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = RockAndRollDinerSlotGameClass;
using namespace RockAndRollDiner;

// The free-spin multiplier of a record kind: vinyl, bronze, silver, gold.
constexpr int32_t KindMultipliers[4] = {1, 2, 3, 5};

class RockAndRollDinerPick : public RockAndRollDinerTest {
  protected:
    RockAndRollDinerPick() {
        delete manager->challengeTracker;
        tracker = new ChallengeReportTracker;
        manager->challengeTracker = tracker;
        // The machines report their rounds only to a running challenge.
        SetChallengeActive(true);
    }
    int32_t Reports(ChallengeEventKind kind) const {
        return static_cast<int32_t>(
            std::count_if(tracker->reports.begin(), tracker->reports.end(),
                          [kind](auto r) { return r.first == static_cast<int32_t>(kind); }));
    }
    // Frames of the whole machine (drawing runs the spin road) until `done` or `limitMs`.
    template <typename Done> uint32_t DrawFrames(TestRockAndRollDiner& machine, Done done, uint32_t limitMs) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(16);
            elapsed += 16;
            machine.Draw(0);
        }
        return elapsed;
    }
    bool Playing(const TestRockAndRollDiner& machine, Sound sound) const {
        return machine.OwnSample(sound)->IsPlaying();
    }
    int32_t PlayingOf(const TestRockAndRollDiner& machine, Sound first, int32_t count) const {
        int32_t playing = 0;
        for (int32_t i = 0; i < count; ++i)
            playing += Playing(machine, static_cast<Sound>(first + i));
        return playing;
    }
    ChallengeReportTracker* tracker = nullptr;
};

// The pick as the engine starts it after the trigger.
void StartPick(TestRockAndRollDiner& machine, int32_t freeSpins) {
    machine.LoadSounds();
    machine.SetBet(9, 1);
    machine.bonusTriggered = 1;
    machine.freeSpinsLeft = freeSpins;
    machine.spinState = SpinState::BonusGame;
    machine.bonusGameRunning = 1;
    machine.StartBonusGame();
}

TEST_F(RockAndRollDinerPick, TheShuffleIsAPermutation) {
    for (uint32_t seed : {1u, 2u, 77u, 1234u}) {
        SeedRandom(seed);
        TestRockAndRollDiner machine(nullptr, 0);
        StartPick(machine, 7);
        std::set<int32_t> records(std::begin(machine.sleeveRecord), std::end(machine.sleeveRecord));
        EXPECT_EQ(records, (std::set<int32_t>{0, 1, 2, 3})) << seed;
        EXPECT_EQ(machine.freeSpinMultiplier, 1);
        EXPECT_EQ(machine.pickedSleeve, -1);
        for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve) {
            EXPECT_EQ(machine.recordY[sleeve], 433.0f);
            EXPECT_EQ(machine.recordTargetY[sleeve], 359.0f);
        }
    }
}

TEST_F(RockAndRollDinerPick, StatesTwelveToFifteen) {
    TestRockAndRollDiner machine(nullptr, 0);
    StartPick(machine, 10);
    ASSERT_EQ(machine.spinState, M::PickWaiting);
    EXPECT_EQ(PlayingOf(machine, Welcome1, 3), 1);
    EXPECT_TRUE(machine.pickMusic->IsPlaying());
    EXPECT_EQ(machine.welcomeVoiceOn, 1);

    // Once the welcome is over a choose voice follows.
    RunFrames(
        machine, [&] { return machine.chooseVoiceOn != 0; }, 3000);
    EXPECT_EQ(machine.welcomeVoiceOn, 0);
    EXPECT_EQ(PlayingOf(machine, Choose1, 3), 1);
    // A click beside the sleeves only stops the announcer.
    machine.HandleBonusGameClick(20, 500);
    EXPECT_EQ(machine.spinState, M::PickWaiting);
    EXPECT_EQ(PlayingOf(machine, Choose1, 3), 0);

    // The sleeve sets the song, its record the multiplier.
    const Point at = SleevePoint(machine, 2);
    machine.HandleBonusGameClick(at.x, at.y);
    ASSERT_EQ(machine.spinState, M::PickPlaying);
    EXPECT_EQ(machine.pickedSleeve, 2);
    const int32_t kind = machine.sleeveRecord[2];
    EXPECT_EQ(machine.freeSpinMultiplier, KindMultipliers[kind]);
    EXPECT_EQ(PlayingOf(machine, Song4A, 2), 1);
    EXPECT_EQ(PlayingOf(machine, Song2A, 4) + PlayingOf(machine, Song3A, 2), 0);
    EXPECT_TRUE(Playing(machine, SwitchRecord));
    // Without its movie the turntable hands over to the loop at once.
    Frame(16);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinLoopStarted, 1);

    // Clicks in 13 do nothing; the records rise 5500 ms after the pick, 74 px in 750 ms.
    machine.HandleBonusGameClick(at.x, at.y);
    EXPECT_EQ(machine.spinState, M::PickPlaying);
    RunFrames(
        machine, [&] { return machine.riseStarted != 0; }, 8000);
    const uint32_t riseStart = machine.riseStartTime;
    Frame(375);
    machine.UpdateBonusGame();
    EXPECT_NEAR(machine.recordY[0], 433.0f - 74.0f * static_cast<float>(timeGetTime() - riseStart) / 750.0f,
                0.01f);
    RunFrames(
        machine, [&] { return machine.spinState != M::PickPlaying; }, 2000);
    ASSERT_EQ(machine.spinState, M::PickRevealed);
    EXPECT_GE(timeGetTime() - riseStart, 1000u);
    for (int32_t sleeve = 0; sleeve < SleeveCount; ++sleeve)
        EXPECT_EQ(machine.recordY[sleeve], 359.0f);
    EXPECT_TRUE(Playing(machine, static_cast<Sound>(VinylVoice + kind)));

    // Clicks in 14 do nothing; after 2000 ms and the record's voice a click voice asks for the click.
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, M::PickRevealed);
    const uint32_t revealed = timeGetTime();
    RunFrames(
        machine, [&] { return machine.spinState != M::PickRevealed; }, 4000);
    ASSERT_EQ(machine.spinState, M::PickClickToBegin);
    EXPECT_GE(timeGetTime() - revealed, 2000u);
    EXPECT_EQ(PlayingOf(machine, Click1, 3), 1);

    // The final click: the bonus round is reported and the free spins are pending.
    EXPECT_EQ(Reports(ChallengeEventKind::BonusRoundEnded), 0);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(Reports(ChallengeEventKind::BonusRoundEnded), 1);
    EXPECT_EQ(PlayingOf(machine, Click1, 3), 0);
    EXPECT_FALSE(machine.pickMusic->IsPlaying());
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_NE(machine.featureTriggerSample->Path().find("Bonus\\Werewolf\\RRDGoodLuck"), std::string::npos);
    // The number of spins came from the trigger; the pick changed only the multiplier.
    EXPECT_EQ(machine.freeSpinsLeft, 10);
}

// Sleeve 0 plays its song in the free spins whatever record it holds; the round closes on the base
// strips and reports itself.
TEST_F(RockAndRollDinerPick, SleeveZeroSongAndTheRoundsClose) {
    for (uint32_t seed : {3u, 9u}) {
        SeedRandom(seed);
        TestRockAndRollDiner machine(nullptr, 0);
        machine.balanceMode = 1;
        machine.InitReelStrips();
        StartPick(machine, 1);
        const Point at = SleevePoint(machine, 0);
        machine.HandleBonusGameClick(at.x, at.y);
        const int32_t multiplier = KindMultipliers[machine.sleeveRecord[0]];
        RunFrames(
            machine, [&] { return machine.spinState == M::PickClickToBegin; }, 15000);
        ASSERT_EQ(machine.spinState, M::PickClickToBegin);
        machine.HandleBonusGameClick(400, 300);

        // Two Guitar pairs (a wild in each) on lines 2 and 6, no FreeSpin symbol.
        machine.scriptedStops.push_back({21, 50, 3, 38, 38});
        DrawFrames(
            machine, [&] { return machine.freeSpinsRunning != 0; }, 4000);
        ASSERT_EQ(machine.freeSpinsRunning, 1);
        EXPECT_NE(machine.freeSpinMusic->Path().find("Bonus\\RRDTheHopRock.mp3"), std::string::npos) << seed;
        EXPECT_EQ(machine.reelStrips[2][16], M::Wild);
        EXPECT_EQ(machine.freeSpinMultiplier, multiplier);

        DrawFrames(
            machine, [&] { return machine.freeSpinsRunning == 0; }, 60000);
        ASSERT_EQ(machine.freeSpinsRunning, 0) << seed;
        EXPECT_EQ(Reports(ChallengeEventKind::FreeSpinRoundEnded), 1);
        EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], (5 + 5) * multiplier);
        EXPECT_EQ(machine.reelStrips[2][16], M::Bonus);
        EXPECT_EQ(machine.reelStrips[0][17], M::Wild); // DreamWorld's strips again
        // The multiplier waits for the next pick, but pays nothing outside free spins.
        EXPECT_EQ(machine.freeSpinMultiplier, multiplier);
        tracker->reports.clear();
    }
}

} // namespace
