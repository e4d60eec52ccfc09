// The sounds of "Dizaz Ida Vir" that carry rules: the anticipation of both features as each reel
// stops, the win sound of the best line, and the count-up loop that fades out with its end sound.
#include <string>
#include <vector>

#include "tests/machines/RezirOdoRod/RezirOdoRodFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {

using M = RezirOdoRodSlotGameClass;

class RezirOdoRodSounds : public RezirOdoRodTest {
  protected:
    void SetUp() override {
        RezirOdoRodTest::SetUp();
        std::vector<std::string> names = {
            "UTSLeverPull.mp3",   "UTSReelStop1.mp3",      "UTSStoryboard.mp3",      "UTSBlowfishBonus.mp3",
            "UTSWild.mp3",        "UTSLobster.mp3",        "UTSOctopus.mp3",         "UTSScatter.mp3",
            "UTSCounterLoop.wav", "UTSCounterLoopEnd.mp3", "UTSSpinBonusBubbles.mp3"};
        for (int n = 1; n <= 5; ++n)
            names.push_back("UTSReelBonusTrig" + std::to_string(n) + ".mp3");
        for (int n = 1; n <= 3; ++n)
            names.push_back("UTSBlowfishBonusTrig" + std::to_string(n) + ".mp3");
        for (const std::string& name : names)
            root.WriteFile("Sounds/SlotGames/RezirOdoRod/" + name, SoundFixtures::SteadyWav(2.0));
        machine.LoadSounds();
    }
    void TearDown() override {
        machine.UnloadSounds();
        RezirOdoRodTest::TearDown();
    }
    // The reel-bonus (1 to 5) and blowfish (1 to 3) samples playing now, 0 for none.
    std::pair<int, int> Playing() {
        std::pair<int, int> playing{0, 0};
        for (int n = 0; n < 5; ++n)
            if (machine.anticipationSamples[n]->IsPlaying()) playing.first = n + 1;
        for (int n = 0; n < 3; ++n)
            if (machine.blowfishTriggerSounds[n]->IsPlaying()) playing.second = n + 1;
        return playing;
    }
    void StopAll() {
        for (auto& sample : machine.anticipationSamples)
            sample->Stop();
        for (auto& sample : machine.blowfishTriggerSounds)
            sample->Stop();
    }
    // The reels stop one by one on the window set; answers what each stop played.
    std::vector<std::pair<int, int>> StopReels() {
        machine.ResetAnticipation();
        std::vector<std::pair<int, int>> played;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            StopAll();
            machine.reelMotion.nextReelToStop = reel;
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            played.push_back(Playing());
        }
        return played;
    }

    TestRezirOdoRod machine{nullptr, 0};
};

TEST_F(RezirOdoRodSounds, AnticipationRisesWithALineOfNinesAndTheBonusSymbols) {
    using Played = std::vector<std::pair<int, int>>;
    machine.SetBet(9, 1);
    // 9s along the middle row on reels 1 to 3: sounds 1, 2 and 3.
    machine.SetWindow({{1, 9, 2}, {3, 9, 4}, {5, 9, 6}, {7, 8, 1}, {2, 3, 4}});
    EXPECT_EQ(StopReels(), (Played{{1, 0}, {2, 0}, {3, 0}, {0, 0}, {0, 0}}));

    // With one line played, a 9 on reel 1's top row is on no played line: no sound, and none after it.
    machine.SetBet(1, 1);
    machine.SetWindow({{9, 1, 2}, {9, 9, 4}, {5, 9, 6}, {7, 8, 1}, {2, 3, 4}});
    EXPECT_EQ(StopReels(), (Played{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));

    // Bonus symbols on reels 2 and 3 play the first two blowfish sounds; the third needs reel 4.
    machine.SetBet(9, 1);
    machine.SetWindow({{1, 2, 3}, {10, 4, 5}, {6, 10, 7}, {8, 1, 2}, {3, 4, 5}});
    EXPECT_EQ(StopReels(), (Played{{0, 0}, {0, 1}, {0, 2}, {0, 0}, {0, 0}}));
    machine.SetWindow({{1, 2, 3}, {10, 4, 5}, {6, 10, 7}, {8, 1, 10}, {3, 4, 5}});
    EXPECT_EQ(StopReels(), (Played{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 0}}));
    // A bonus symbol on reel 3 alone plays nothing.
    machine.SetWindow({{1, 2, 3}, {4, 4, 5}, {6, 10, 7}, {8, 1, 10}, {3, 4, 5}});
    EXPECT_EQ(StopReels(), (Played{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(RezirOdoRodSounds, TheBestWinChoosesTheSound) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        const char* winFile; // null: no win sound
        bool wildToo;
    };
    const Case cases[] = {
        {"three octopus under a larger scatter pay",
         {{6, 11, 1}, {6, 2, 11}, {6, 3, 4}, {1, 11, 2}, {2, 3, 4}},
         "UTSScatter.mp3",
         false},
        {"a lobster line a wild helped",
         {{13, 1, 2}, {5, 3, 4}, {5, 6, 7}, {1, 2, 3}, {2, 3, 4}},
         "UTSLobster.mp3",
         true},
        {"a wild line plays the wild once",
         {{13, 1, 2}, {13, 3, 4}, {9, 9, 9}, {2, 2, 3}, {2, 3, 4}},
         "UTSWild.mp3",
         false},
        {"a single wild has no sound of its own",
         {{13, 1, 2}, {2, 2, 2}, {1, 6, 7}, {2, 2, 3}, {2, 3, 4}},
         nullptr,
         false},
    };
    machine.SetBet(9, 1);
    for (const Case& c : cases) {
        machine.winSample->Stop();
        machine.extraSample->Stop();
        machine.winSample->OpenStream("..\\Sounds\\SlotGames\\RezirOdoRod\\UTSLeverPull.mp3");
        machine.SetWindow(c.window);
        machine.Evaluate();
        machine.PlayWinSound();
        if (c.winFile) {
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
            EXPECT_NE(machine.winSample->Path().find(c.winFile), std::string::npos) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildToo) << c.name;
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
    }
}

TEST_F(RezirOdoRodSounds, TheCountUpLoopFadesOutAndEndsOnce) {
    machine.StartCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPlaying, 1);
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPlaying, 0);
    EXPECT_TRUE(machine.countUpLoopSample->IsFadingOut());
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    Frame(600);
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
    // A second stop has nothing to end.
    machine.countUpStingerSample->Stop();
    machine.StopCountUpLoopSound();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    // The start of a spin forgets a loop left running.
    machine.StartCountUpLoopSound();
    machine.ResetAnticipation();
    EXPECT_EQ(machine.countUpLoopPlaying, 0);
}

} // namespace
