// The sounds "Circus OXU" chooses: an anticipation sound per reel as it stops on its act symbol (the
// second elephant only after the first), and one of three trigger sounds of the act that starts.
#include <cstdio>
#include <string>

#include "media/RandomGenerator.h"
#include "tests/machines/CircusOxu/CircusOxuFixture.h"

namespace {

using M = CircusOxuSlotGameClass;

// Fixture that writes the sound files, then loads them into one machine per test, and unloads them
// before the base teardown.
class CircusSounds : public CircusTest {
  protected:
    void SetUp() override {
        CircusTest::SetUp();
        // Writes the sounds before LoadSounds, which is called right after on this machine.
        WriteAllSounds();
        machine.LoadSounds();
    }
    void TearDown() override {
        machine.UnloadSounds();
        CircusTest::TearDown();
    }
    TestCircus machine{nullptr, 0};
};

TEST_F(CircusSounds, AnticipationPerReel) {
    struct Case {
        const char* name;
        int32_t reel;
        int32_t column[RowCount];
        bool elephantOnReel2;
        int sample; // -1 for none
    };
    // Each column is the stopping reel's three rows. For example, "second elephant" stops reel
    // index 3 on 14 and expects sample 3 only because reel 2 shows ElephantBonus; the same column
    // without it expects none.
    const Case cases[] = {
        {"strongman on reel 1", 0, {1, 15, 2}, false, 0},
        {"elephant on reel 2", 1, {14, 1, 2}, false, 1},
        {"cannonball on reel 3", 2, {1, 2, 13}, false, 2},
        {"second elephant", 3, {1, 14, 2}, true, 3},
        {"an elephant on reel 4 alone", 3, {1, 14, 2}, false, -1},
        {"Bobbo on reel 5", 4, {12, 1, 2}, false, 4},
        {"Bobbo on reel 1 is nothing", 0, {12, 1, 2}, false, -1},
        {"no act symbol", 2, {1, 2, 3}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops every trigger sample so IsPlaying reflects only this case's call.
        for (Owned<ZandorSample>& sample : machine.featureTriggerSamples)
            sample->Stop();
        // Reel 2's top cell: ElephantBonus when the case wants a first elephant, otherwise
        // Calliope.
        machine.reelWindow[1][0] = c.elephantOnReel2 ? M::ElephantBonus : M::Calliope;
        machine.PlayAnticipationSound(c.reel, c.column);
        // Exactly the expected sample plays; with -1, none of the five does.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(machine.featureTriggerSamples[i]->IsPlaying(), i == c.sample) << i;
    }
}

TEST_F(CircusSounds, TriggerSoundOfTheStartingAct) {
    const char* names[4] = {"COBobboBonus", "COStrongmanBonus", "COCannonBonus", "COElephantBonus"};
    for (int act = 0; act < 4; ++act) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            // The shadow generator, seeded alike, foretells the one draw: NextUInt32() % 3 + 1
            // picks file 1, 2 or 3 of the act's name.
            SeedRandom(seed);
            RandomGenerator shadow;
            shadow.Seed(seed);
            machine.activeFeature = act;
            machine.PlayFeatureTriggerSound();
            const std::string expected = std::string("..\\Sounds\\SlotGames\\CircusOxu\\") + names[act] +
                                         std::to_string(shadow.NextUInt32() % 3 + 1) + ".mp3";
            EXPECT_EQ(machine.featureTriggerSample->Path(), expected);
        }
    }
}

} // namespace
