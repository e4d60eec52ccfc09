// The sounds of "Dezov Izevo" that follow its features: the ribbons of marked stops, the bonus and
// wild trigger sounds as the reels stop, and the silent start of the in-game bonuses.
#include <string>
#include <vector>

#include "tests/machines/DezovIzevo/DezovIzevoFixture.h"

namespace {

using DezovIzevoSounds = DezovIzevoTest;

TEST_F(DezovIzevoSounds, ReelStopSoundsFollowMarksBonusSymbolsAndSpecialWilds) {
    WriteAllSounds();
    struct Case {
        const char* name;
        bool freeSpins;
        int32_t reel;
        std::vector<std::pair<int32_t, int32_t>> symbols; // reel, symbol in its top row
        bool outerReelsWild;
        std::string playing; // which sample plays: "ribbon", "bonus N", "wild N" or ""
    };
    const std::vector<Case> cases = {
        {"free spins: a marked stop in view", true, 2, {}, false, "ribbon"},
        {"free spins: no mark on this reel", true, 3, {}, false, ""},
        {"11 on reel 2", false, 1, {{1, 11}}, false, "bonus 1"},
        {"11 on reels 2 and 3", false, 2, {{1, 11}, {2, 11}}, false, "bonus 2"},
        {"11 on reel 3 only", false, 2, {{2, 11}}, false, ""},
        {"11 on reels 2 to 4", false, 3, {{1, 11}, {2, 11}, {3, 11}}, false, "bonus 3"},
        {"12 on reel 1", false, 0, {{0, 12}}, false, "wild 1"},
        {"12 on reel 1 with the reels already wild", false, 0, {{0, 12}}, true, ""},
        {"12 on reels 1 and 5", false, 4, {{0, 12}, {4, 12}}, false, "wild 2"},
        {"12 on reel 5 only", false, 4, {{4, 12}}, false, ""},
        {"12 on reels 1 and 5 with the free spins due",
         false,
         4,
         {{0, 12}, {4, 12}, {1, 11}, {2, 11}, {3, 11}},
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDezovIzevo machine(nullptr, 0);
        machine.LoadSounds();
        machine.freeSpinsRunning = c.freeSpins ? 1 : 0;
        machine.InitReelStrips();
        machine.RestOn({50, 50, 50, 50, 50});
        machine.ClearMarks();
        machine.Mark(2, 1);
        machine.outerReelsWild = c.outerReelsWild ? 1 : 0;
        for (const auto& [reel, symbol] : c.symbols)
            machine.reelWindow[reel][0] = symbol;
        machine.PlayAnticipationSound(c.reel, machine.reelWindow[c.reel]);
        auto playing = [&](const Owned<ZandorSample>& sample) { return sample && sample->IsPlaying(); };
        EXPECT_EQ(playing(machine.ribbonSamples[c.reel]), c.playing == "ribbon");
        for (int32_t step = 0; step < 3; ++step)
            EXPECT_EQ(playing(machine.anticipationSamples[step]),
                      c.playing == "bonus " + std::to_string(step + 1));
        for (int32_t index = 0; index < 2; ++index)
            EXPECT_EQ(playing(machine.wildTriggerSamples[index]),
                      c.playing == "wild " + std::to_string(index + 1));
        machine.UnloadSounds();
    }
}

TEST_F(DezovIzevoSounds, InGameBonusesStartSilentlyWithoutKeepingOldSamples) {
    WriteAllSounds();
    TestDezovIzevo machine(nullptr, 0);
    machine.LoadSounds();
    // Each silent start replaces the sample; the sanitizer's leak check sees any that stayed behind.
    machine.inGameBonusTriggered = 1;
    for (int start = 0; start < 3; ++start) {
        machine.PlayFeatureTriggerSound();
        ASSERT_NE(machine.featureTriggerSample.get(), nullptr);
        EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
    }
    // The free spins' trigger opens its sound again.
    machine.freeSpinsTriggered = 1;
    machine.PlayFeatureTriggerSound();
    const std::string path = machine.featureTriggerSample->Path();
    EXPECT_NE(path.find("GBBonus.mp3"), std::string::npos);
    machine.UnloadSounds();
}

} // namespace
