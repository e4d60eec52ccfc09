// The sounds "Vazededov Uridi" picks: each symbol's win sound, the scatter's when it paid more, the
// wild sample after a win a wild helped, and the jingles by kind.
#include <string>

#include "tests/machines/VazededovUridi/VazededovUridiFixture.h"

namespace {

// Gives each test a bare machine, built without a manager, with all fourteen win, wild and jingle
// samples written as two-second files and loaded. Tests then call PlayWinSound or PlayJingle
// directly and check which sample object holds which path and whether it is playing.
class VazededovUridiSounds : public VazededovUridiTest {
  protected:
    void SetUp() override {
        VazededovUridiTest::SetUp();
        // The sound files are written before LoadSounds so that every sample it loads has a file
        // behind it.
        for (const char* name :
             {"CGBulbs.mp3", "CGEggNog.mp3", "CGGift.mp3", "CGGoodList.mp3", "CGNutcrackers.mp3",
              "CGOrnament.mp3", "CGSilverBells.mp3", "CGSnowman.mp3", "CGWreath.mp3", "CGScatter.mp3",
              "CGWild.mp3", "CGIntro.mp3", "CGSmalljack.mp3", "CGLargejack.mp3"})
            WriteMachineSoundFile(name, 2.0);
        machine.LoadSounds();
        machine.SetBet(9, 1);
    }
    void TearDown() override {
        machine.UnloadSounds();
        VazededovUridiTest::TearDown();
    }
    // Builds the expected path as the machine's sound folder joined with the bare name, so a
    // comparison with Path() checks both the folder and the file.
    static std::string File(const char* name) { return std::string(VazededovUridi::SoundFolder) + name; }

    TestVazededovUridi machine{nullptr, 0};
};

TEST_F(VazededovUridiSounds, EachSymbolHasItsWinSound) {
    const char* files[] = {"CGBulbs.mp3",       "CGEggNog.mp3",      "CGGift.mp3",
                           "CGGoodList.mp3",    "CGNutcrackers.mp3", "CGOrnament.mp3",
                           "CGSilverBells.mp3", "CGSnowman.mp3",     "CGWreath.mp3"};
    // Symbols 1 to 9 map in order onto files[symbol - 1]; for example, symbol 5 expects
    // CGNutcrackers.mp3 at index 4.
    for (int32_t symbol = 1; symbol <= 9; ++symbol) {
        SCOPED_TRACE(symbol);
        machine.ClearWins();
        machine.lineSymbol[3] = symbol;
        machine.lineWins[3] = 10;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSample->Path(), File(files[symbol - 1]));
        EXPECT_TRUE(machine.winSample->IsPlaying());
        EXPECT_EQ(machine.winSoundChosen, 1);
    }
    // The scatter's sound when its pseudo-line paid more than the best line.
    machine.ClearWins();
    machine.lineSymbol[0] = 1;
    machine.lineWins[0] = 10;
    machine.lineWins[machine.scatterLineIndex] = 27;
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSample->Path(), File("CGScatter.mp3"));
}

TEST_F(VazededovUridiSounds, TheWildSampleFollowsAWinAWildHelpedUnlessTheWildsOwnSoundPlayed) {
    machine.ClearWins();
    machine.lineSymbol[1] = 5;
    machine.lineWins[1] = 100;
    machine.wildInWin = 1;
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSample->Path(), File("CGNutcrackers.mp3"));
    EXPECT_TRUE(machine.extraSample->IsPlaying());
    EXPECT_EQ(machine.extraSample->Path(), File("CGWild.mp3"));
    // Stopping the extra sample here means the EXPECT_FALSE below sees only what the second
    // PlayWinSound call did.
    machine.extraSample->Stop();

    machine.ClearWins();
    // For symbol 12 the win sound is itself CGWild.mp3, so the extra sample is not started on top
    // of it.
    machine.lineSymbol[1] = 12;
    machine.lineWins[1] = 100;
    machine.wildInWin = 1;
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSample->Path(), File("CGWild.mp3"));
    EXPECT_FALSE(machine.extraSample->IsPlaying());
}

TEST_F(VazededovUridiSounds, JinglesByKind) {
    for (const auto& [kind, name] :
         {std::pair{1, "CGIntro.mp3"}, std::pair{5, "CGSmalljack.mp3"}, std::pair{6, "CGLargejack.mp3"}}) {
        SCOPED_TRACE(kind);
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), File(name));
        EXPECT_TRUE(machine.jingleSample->IsPlaying());
    }
}

} // namespace
