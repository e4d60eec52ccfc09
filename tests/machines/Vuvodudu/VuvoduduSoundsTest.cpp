// The sounds of "Vuvodudu": the feature sounds (the ride starts silently), the reel stops, the signs'
// sounds as the reels stop in free spins, the win sound of the best line, and the engine of the ride.
#include <string>

#include "media/RandomGenerator.h"
#include "tests/machines/Vuvodudu/VuvoduduFixture.h"

namespace {

using M = VuvoduduSlotGameClass;

// Every loaded sample reports its path with this relative prefix.
const std::string Folder = "..\\Sounds\\SlotGames\\Vuvodudu\\";

// Writes each sound file before LoadSounds so every sample has a file behind it. TearDown unloads
// the sounds before the base fixture tears down.
class VuvoduduSounds : public VuvoduduTest {
  protected:
    void SetUp() override {
        VuvoduduTest::SetUp();
        for (const char* name : {"CMileBonus.mp3", "CScatterBonus.mp3", "CEngineLoop.wav", "CMilePlink.mp3",
                                 "CMostor2.mp3", "CWild.mp3"})
            WriteMachineSoundFile(name);
        // Writes reel-stop and mile-marker files numbered 1 to 5.
        for (int i = 1; i <= 5; ++i) {
            WriteMachineSoundFile("CReelStop" + std::to_string(i) + ".mp3");
            WriteMachineSoundFile("CMileMarker" + std::to_string(i) + ".mp3");
        }
        machine.LoadSounds();
        machine.SetBet(20, 1);
    }
    void TearDown() override {
        machine.UnloadSounds();
        VuvoduduTest::TearDown();
    }
    TestVuvodudu machine{nullptr, 0};
};

// A ride gets an empty path, and playing that sample does not start it.
TEST_F(VuvoduduSounds, FeatureSoundsAndASilentRide) {
    machine.freeSpinsTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), Folder + "CMileBonus.mp3");
    machine.freeSpinsTriggered = 0;
    machine.inGameBonusTriggered = 1;
    machine.inGameBonusKind = M::ScatterPick;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), Folder + "CScatterBonus.mp3");
    machine.inGameBonusKind = M::MileageRide;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), "");
    machine.featureTriggerSample->PlayOnce(100);
    EXPECT_FALSE(machine.featureTriggerSample->IsPlaying());
}

// Each call takes one number from the shared generator, and a twin with the same seed predicts the
// file. For example, a draw of 12 gives 12 % 5 + 1 = 3, which is CReelStop3.
TEST_F(VuvoduduSounds, EachReelStopDrawsItsSound) {
    SeedRandom(21);
    RandomGenerator twin;
    twin.Seed(21);
    for (int stop = 0; stop < 8; ++stop) {
        machine.SelectReelStopSound();
        EXPECT_EQ(machine.reelStopSample->Path(),
                  Folder + "CReelStop" + std::to_string(twin.NextUInt32() % 5 + 1) + ".mp3");
    }
}

// The larger of the two signs picks the sample: 1 or 2 gives 0, 3 or 4 gives 1, up to 9 or 10
// giving 4. For example, signs 9 and 10 take 10 and give sample 4.
TEST_F(VuvoduduSounds, InFreeSpinsTheLargestSignOfAStoppingReelChoosesItsSound) {
    struct Case {
        int32_t signs[2]; // miles on reel 2's top and bottom cells, 0 for none
        int32_t sample;   // mileMarkerSamples index, -1 none
    };
    machine.RestOn({5, 5, 5, 5, 5});
    for (const Case& c : {Case{{1, 0}, 0}, Case{{2, 1}, 0}, Case{{3, 4}, 1}, Case{{6, 5}, 2}, Case{{7, 0}, 3},
                          Case{{8, 2}, 3}, Case{{9, 10}, 4}, Case{{0, 0}, -1}}) {
        // Stopping every sample first means IsPlaying reflects only this case.
        for (auto& sample : machine.mileMarkerSamples)
            sample->Stop();
        machine.ClearSigns();
        if (c.signs[0]) machine.PutSign(1, 3, c.signs[0]);
        if (c.signs[1]) machine.PutSign(1, 5, c.signs[1]);
        machine.freeSpinsRunning = 0;
        machine.PlayAnticipationSound(1, nullptr);
        for (auto& sample : machine.mileMarkerSamples)
            EXPECT_FALSE(sample->IsPlaying()) << "only in free spins";
        machine.freeSpinsRunning = 1;
        machine.PlayAnticipationSound(1, nullptr);
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(machine.mileMarkerSamples[i]->IsPlaying(), i == c.sample)
                << c.signs[0] << " " << c.signs[1];
    }
}

TEST_F(VuvoduduSounds, TheMotor2WinSoundKeepsItsFileName) {
    machine.ClearWins();
    machine.lineWins[4] = 5;
    machine.lineSymbol[4] = 3;
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSample->Path(), Folder + "CMostor2.mp3");
    EXPECT_TRUE(machine.winSample->IsPlaying());
    EXPECT_EQ(machine.winSoundChosen, 1);
}

// The ride starts from map position 20 with signs worth 3. It is then run in 10 ms frames, up to 2
// seconds, until it ends in ShowWins, by which point the engine must have stopped.
TEST_F(VuvoduduSounds, TheEngineRunsForTheRide) {
    machine.SignsWorth(3);
    machine.mapPosition = 20;
    machine.StartBonus(M::MileageRide);
    EXPECT_TRUE(machine.engineSample->IsPlaying());
    for (int frame = 0; frame < 200 && machine.spinState != SpinState::ShowWins; ++frame) {
        Frame(10);
        machine.UpdateBonusGame();
    }
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_FALSE(machine.engineSample->IsPlaying());
}

} // namespace
