// The sounds of "Duvi Rezeve" that carry rules: the anticipation of both triggers as each reel stops,
// the feature-trigger sample of each feature, and which wins have a win sound.
#include <string>
#include <vector>

#include "tests/machines/DuviRezeve/DuviRezeveFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {

using M = DuviRezeveSlotGameClass;

// Writes a steady two-second WAV under each sample name before LoadSounds, so every loaded sample
// has audio to play. Unloads them before the base teardown.
class DuviRezeveSounds : public DuviRezeveTest {
  protected:
    void SetUp() override {
        DuviRezeveTest::SetUp();
        std::vector<std::string> names = {"PBReelStop.mp3",
                                          "PBLeverPull.mp3",
                                          "PBStoryboard.mp3",
                                          "PBBonus.mp3",
                                          "PBWild.mp3",
                                          "PBCabinBonus.mp3",
                                          "PBBabeHead.mp3",
                                          "PBStumps.mp3",
                                          "PBBonus/PBWhereBabe1.mp3",
                                          "PBBonus/PBForestAmb.mp3",
                                          "PBBonus/PBGeese.mp3",
                                          "PBBonus/PBGoldTreesAmbLoop.wav"};
        // Numbered samples: five bonus anticipations, four cabin anticipations and three pieces of
        // bonus music.
        for (int n = 1; n <= 5; ++n)
            names.push_back("PBBonusTrig" + std::to_string(n) + ".mp3");
        for (int n = 1; n <= 4; ++n)
            names.push_back("PBCabinTrig" + std::to_string(n) + ".mp3");
        for (int n = 1; n <= 3; ++n)
            names.push_back("PBBonusMusic" + std::to_string(n) + ".mp3");
        for (const std::string& name : names)
            root.WriteFile("Sounds/SlotGames/DuviRezeve/" + name, SoundFixtures::SteadyWav(2.0));
        machine.LoadSounds();
    }
    void TearDown() override {
        machine.UnloadSounds();
        DuviRezeveTest::TearDown();
    }
    void StopAll() {
        // Both anticipation sets are stopped before each case, so a sample from an earlier case
        // cannot show as playing.
        for (auto& sample : machine.anticipationSamples)
            sample->Stop();
        for (auto& sample : machine.cabinTrigSamples)
            sample->Stop();
    }
    // The cabin (1 to 4) and bonus (1 to 5) anticipation samples that are playing, 0 for none.
    std::pair<int, int> Playing() {
        std::pair<int, int> playing{0, 0};
        // If several samples play at once, the one with the highest number is reported.
        for (int n = 0; n < 4; ++n)
            if (machine.cabinTrigSamples[n]->IsPlaying()) playing.first = n + 1;
        for (int n = 0; n < 5; ++n)
            if (machine.anticipationSamples[n]->IsPlaying()) playing.second = n + 1;
        return playing;
    }

    TestDuviRezeve machine{nullptr, 0};
};

// Cabins sit in row 0 and bonus symbols in row 2, so both can share a reel. A cabin sounds only
// while a run through reel 3 is still possible: reel 4 needs a cabin on 3, reel 5 needs cabins on
// 3 and 4. The sample number is the reel number, topped at 4. The bonus sounds on reels 1, 3 and 5
// only, and only while every one of those reels so far shows it. On reel 1 a cabin alone plays,
// but on reel 5 both play.
TEST_F(DuviRezeveSounds, AnticipationFollowsTheReelThatStopped) {
    struct Case {
        const char* name;
        std::initializer_list<int> cabins; // reels 1 to 5 showing a log cabin
        std::initializer_list<int> bonus;  // reels showing the bonus symbol
        int32_t reel;                      // index of the reel that stopped
        int cabinSample;                   // 0: none
        int bonusSample;
    };
    const Case cases[] = {
        {"a cabin on reel 1 comes first", {1}, {1}, 0, 1, 0},
        {"a bonus symbol on reel 1", {}, {1}, 0, 0, 1},
        {"a cabin on reel 2", {2}, {}, 1, 2, 0},
        {"nothing for a bonus symbol on reel 2's stop", {}, {1}, 1, 0, 0},
        {"a cabin on reel 3", {3}, {1, 3}, 2, 3, 0},
        {"bonus symbols on reels 1 and 3", {}, {1, 3}, 2, 0, 3},
        {"cabins on reels 3 and 4", {3, 4}, {}, 3, 4, 0},
        {"a cabin on reel 4 alone", {4}, {}, 3, 0, 0},
        {"both on reel 5", {3, 4, 5}, {1, 3, 5}, 4, 4, 5},
        {"cabins on reels 4 and 5 alone", {4, 5}, {1, 5}, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopAll();
        int32_t window[ReelCount][RowCount] = {{1, 3, 5}, {1, 3, 5}, {1, 3, 5}, {1, 3, 5}, {1, 3, 5}};
        for (int reel : c.cabins)
            window[reel - 1][0] = M::LogCabin;
        for (int reel : c.bonus)
            window[reel - 1][2] = M::Bonus;
        machine.SetWindow(window);
        // The reel index is 0-based: reel 5 is 4.
        machine.PlayAnticipationSound(c.reel, nullptr);
        EXPECT_EQ(Playing(), std::make_pair(c.cabinSample, c.bonusSample));
    }
}

// Each trigger flag selects its own sample. The path is checked with a backslash before the file
// name.
TEST_F(DuviRezeveSounds, EachFeatureHasItsTriggerSample) {
    auto endsWith = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    machine.bonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_TRUE(endsWith(machine.featureTriggerSample->Path(), "\\PBBonus.mp3"));
    machine.bonusTriggered = 0;
    machine.inGameBonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_TRUE(endsWith(machine.featureTriggerSample->Path(), "\\PBCabinBonus.mp3"));
}

// Three books and three Paul heads play no win sound, but three Babe's heads do. winSoundChosen is
// 1 in every case, so the silence comes from the choice that was made, not from the choice being
// skipped.
TEST_F(DuviRezeveSounds, BooksAndPaulWinInSilence) {
    machine.SetBet(9, 1);
    for (const auto& [symbols, sound] :
         {std::pair{PaylineSymbols{1, 1, 1, 9, 9}, false}, std::pair{PaylineSymbols{9, 9, 9, 1, 1}, false},
          std::pair{PaylineSymbols{4, 4, 4, 1, 1}, true}}) {
        machine.ClearWins();
        machine.winSoundChosen = 0;
        if (machine.winSample) machine.winSample->Stop();
        machine.EvaluatePayline(symbols, 0);
        // Each line must pay, so the silence cannot come from there being no win.
        ASSERT_GT(machine.lineWins[0], 0);
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSample && machine.winSample->IsPlaying(), sound);
        EXPECT_EQ(machine.winSoundChosen, 1);
    }
}

} // namespace
