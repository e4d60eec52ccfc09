// The sounds of "Zuvavuz Irererozor": the win sound never chosen by the Wild, the two trigger sounds as
// the reels stop, and the walk's music and ambience.
#include <string>

#include "tests/machines/RuzavodIrodazuvuz/RuzavodIrodazuvuzFixture.h"

namespace {

using M = RuzavodIrodazuvuzSlotGameClass;

// Every sound the machine loads is written as a two-second steady WAV under its folder, so
// LoadSounds finds real samples that stay playing while the tests check them.
class ZoolandSounds : public ZoolandTest {
  protected:
    ZoolandSounds() {
        for (const char* name : {"ZLAce.mp3", "ZLRhino.mp3", "ZScatter.mp3", "ZLBonusTrig1.mp3",
                                 "ZLBonusTrig2.mp3", "ZLBonusMusic.mp3", "ZLBonusAmb.mp3"})
            root.WriteFile(std::string("Sounds/SlotGames/RuzavodIrodazuvuz/") + name,
                           SoundFixtures::SteadyWav(2.0));
    }
};

TEST_F(ZoolandSounds, TheWildNeverChoosesTheWinSound) {
    struct Case {
        const char* name;
        PaylineSymbols line;
        const char* file; // null: no win sound
    };
    for (const Case& c :
         {Case{"five Wilds", {M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, nullptr},
          Case{"Aces helped by a Wild", {M::Wild, M::Ace, M::Ace, M::Jack, M::Jack}, "ZLAce.mp3"},
          Case{"Rhinos", {M::Rhino, M::Rhino, M::King, M::Jack, M::Jack}, "ZLRhino.mp3"}}) {
        TestZooland machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(20, 1);
        machine.EvaluatePayline(c.line, 2);
        // Cleared first, so the check at the end shows that PlayWinSound itself sets it to 1, even
        // for five Wilds, where no win sample plays.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        // A sample plays only in the cases that name a file, and the path is matched by substring,
        // so the folder part does not matter.
        EXPECT_EQ(machine.winSample->IsPlaying(), c.file != nullptr) << c.name;
        if (c.file) {
            EXPECT_NE(machine.winSample->Path().find(c.file), std::string::npos) << c.name;
        }
        // The big-win jingles stay allowed in every case.
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
    }
}

TEST_F(ZoolandSounds, TriggerSoundsAsTheReelsStop) {
    struct Case {
        const char* name;
        std::array<int32_t, ReelCount> stops; // RealWorld: reel 1 at 34 shows its Wild
        bool marked;                          // reel 5's top row marked
        bool first;
        bool second;
    };
    for (const Case& c : {Case{"Wild and a mark", {34, 10, 10, 10, 12}, true, true, true},
                          Case{"Wild alone", {34, 10, 10, 10, 12}, false, true, false},
                          Case{"mark alone", {10, 10, 10, 10, 12}, true, false, false}}) {
        TestZooland machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready(0);
        machine.RestOn(c.stops);
        // Every mark is cleared first, so the single entry set next alone decides whether the case
        // counts as marked.
        std::fill(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks), 0);
        machine.reelFiveMarks[10] = c.marked ? 1 : 0;
        // Each reel is reported in turn with its window, as if stopping. The cases show the first
        // sound needs the Wild, and the second needs both the Wild and the mark.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
        EXPECT_EQ(machine.bonusTriggerSounds[0]->IsPlaying(), c.first) << c.name;
        EXPECT_EQ(machine.bonusTriggerSounds[1]->IsPlaying(), c.second) << c.name;
    }
}

TEST_F(ZoolandSounds, TheWalkPlaysItsMusicAndAmbienceUntilItEnds) {
    TestZooland machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready(0);
    machine.StartInGameBonus();
    EXPECT_TRUE(machine.bonusMusic->IsPlaying());
    EXPECT_TRUE(machine.bonusAmbience->IsPlaying());
    // Starting the bonus puts the spin in its fade-in while the music and ambience are already
    // playing.
    EXPECT_EQ(machine.spinState, M::FadeIn);
    // The walk is put at its last step before it is ended, and both bonus sounds must then be
    // stopped.
    machine.walkStep = 14;
    machine.EndWalk();
    EXPECT_FALSE(machine.bonusMusic->IsPlaying());
    EXPECT_FALSE(machine.bonusAmbience->IsPlaying());
}

} // namespace
