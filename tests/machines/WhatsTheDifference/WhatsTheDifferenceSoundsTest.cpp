// The sounds of "Davu'r Uze Zeruvidozu": the bonus anticipation on reels 1, 3 and 5, the win sound of
// the best line with the wild after it, the jingles by the size of a win, and the count-up loop with its
// stinger on the 500-ms period.
#include <string>
#include <vector>

#include "tests/machines/WhatsTheDifference/WhatsTheDifferenceFixture.h"

namespace {

using WhatsTheDifferenceSounds = WhatsTheDifferenceTest;
using M = WhatsTheDifferenceSlotGameClass;

// Expected sample paths are this folder plus the file name.
const std::string Folder = "..\\Sounds\\SlotGames\\WhatsTheDifference\\";

TEST_F(WhatsTheDifferenceSounds, AnticipationOnlyInTheOrderReel1Then3Then5) {
    struct Case {
        const char* name;
        std::vector<int32_t> bonusReels;
        std::vector<bool> played; // samples 1 to 3
    };
    // Each case places Bonus in the middle row of the listed reels (0, 2 and 4 stand for reels 1,
    // 3 and 5). Sample k plays only when reels 1 up to the k-th of 1, 3, 5 all hold it. Reel 5
    // without reel 3 therefore adds nothing, and no sample plays without reel 1.
    const Case cases[] = {
        {"reel 1", {0}, {true, false, false}},
        {"reels 1 and 3", {0, 2}, {true, true, false}},
        {"reels 1, 3 and 5", {0, 2, 4}, {true, true, true}},
        {"reel 3 without reel 1", {2, 4}, {false, false, false}},
        {"reels 1 and 5 without 3", {0, 4}, {true, false, false}},
    };
    // Sound files written before LoadSounds; the tests below expect samples loaded from written
    // files to play.
    for (const char* name : {"WTDBonusTrig1.mp3", "WTDBonusTrig2.mp3", "WTDBonusTrig3.mp3"})
        WriteMachineSoundFile(name);
    for (const Case& c : cases) {
        TestWhatsTheDifference machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}});
        for (int32_t reel : c.bonusReels)
            machine.reelWindow[reel][1] = M::Bonus;
        // Reels are reported one by one in stopping order, the same way the spin reports them.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), c.played[sample])
                << c.name << " sample " << sample + 1;
        machine.UnloadSounds();
    }
}

TEST_F(WhatsTheDifferenceSounds, WinSoundOfTheBestLineThenTheWild) {
    struct Case {
        const char* name;
        int32_t symbolA, winA; // line 1
        int32_t symbolB, winB; // line 2
        int32_t scatter;
        uint8_t wildInWin;
        const char* file; // the file the win sample holds; null: none
        bool wildAfter;
    };
    // With equal wins the first line's symbol is chosen. Otherwise the larger win decides. A win
    // helped by a wild plays the wild afterwards, unless the line paid as wilds, which plays the
    // wild file alone. A scatter win on a machine that has chosen no line file yet leaves the path
    // empty.
    const Case cases[] = {
        {"first of equal wins", M::Ace, 50, M::King, 50, 0, 0, "WTDAce.mp3", false},
        {"the larger line", M::Queen, 5, M::Camera, 75, 0, 0, "WTDCamera.mp3", false},
        {"a line a wild helped, then the wild", M::Mask, 60, 0, 0, 0, 1, "WTDMask.mp3", true},
        {"a win paid as wilds plays the wild alone", M::Wild, 200, M::Jack, 10, 0, 1, "WTDWild.mp3", false},
        {"a scatter win on a fresh machine has no file", M::Jack, 5, 0, 0, 40, 0, nullptr, false},
    };
    WriteMachineSoundFile("WTDWild.mp3");
    WriteMachineSoundFile("WTDMask.mp3");
    for (const Case& c : cases) {
        TestWhatsTheDifference machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(20, 1);
        machine.lineSymbol[0] = c.symbolA;
        machine.lineWins[0] = c.winA;
        machine.lineSymbol[1] = c.symbolB;
        machine.lineWins[1] = c.winB;
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        EXPECT_EQ(machine.winSample->Path(), c.file ? Folder + c.file : std::string()) << c.name;
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildAfter) << c.name;
        // wildInWin is used up by PlayWinSound, so it can't trigger the wild again on a later win.
        EXPECT_EQ(machine.wildInWin, 0) << c.name;
        machine.UnloadSounds();
    }
}

TEST_F(WhatsTheDifferenceSounds, AScatterWinReplaysTheLastLineFile) {
    TestWhatsTheDifference machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(20, 1);
    machine.lineSymbol[0] = M::Queen;
    machine.lineWins[0] = 5;
    machine.PlayWinSound();
    machine.lineSymbol[0] = M::Camera;
    machine.lineWins[0] = 75;
    // The scatter win of 400 is larger than the line win of 75. Instead of taking the camera's
    // file, the sample keeps the queen's file from the previous call.
    machine.lineWins[machine.scatterLineIndex] = 400;
    machine.PlayWinSound();
    EXPECT_EQ(machine.winSample->Path(), Folder + "WTDQueen.mp3");
    machine.UnloadSounds();
}

TEST_F(WhatsTheDifferenceSounds, JinglesAndTheCountUpLoopBySizeOfWin) {
    WriteMachineSoundFile("WTDCounterLoop.wav");
    WriteMachineSoundFile("WTDStinger.wav");
    struct Case {
        int32_t multiple;
        const char* jingle; // null: the count-up loop instead
    };
    // Multiples of the 20 bet: 100 × 20 plays the large jingle, 25 × 20 the small one, and 24 × 20
    // starts the count-up loop instead of any jingle.
    for (const Case& c : {Case{100, "WTDLargeJack.mp3"}, Case{25, "WTDSmallJack.mp3"}, Case{24, nullptr}}) {
        TestWhatsTheDifference machine(nullptr, 0);
        machine.LoadSounds();
        // The intro jingle is marked as already played, so the jingle sample holds the win jingle.
        machine.introJinglePlayed = 1;
        machine.SetBet(20, 1);
        machine.lineSymbol[0] = M::Ace;
        machine.lineWins[0] = c.multiple * 20;
        machine.spinWin = c.multiple * 20;
        // EndSpin is called from the reels-spinning state, as the spin would reach it.
        machine.spinState = SpinState::ReelsSpinning;
        machine.EndSpin();
        if (c.jingle) {
            EXPECT_EQ(machine.jingleSample->Path(), Folder + c.jingle) << c.multiple;
            EXPECT_EQ(machine.countUpLoopRunning, 0) << c.multiple;
        } else {
            EXPECT_EQ(machine.countUpLoopRunning, 1) << c.multiple;
            EXPECT_TRUE(machine.countUpLoopSample->IsPlaying()) << c.multiple;
        }
        machine.UnloadSounds();
    }
}

TEST_F(WhatsTheDifferenceSounds, StoppedAt1200MsTheLoopStingsAt1500AndFadesOut) {
    WriteMachineSoundFile("WTDCounterLoop.wav");
    WriteMachineSoundFile("WTDStinger.wav");
    TestWhatsTheDifference machine(nullptr, 0);
    machine.LoadSounds();
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1200);
    machine.StopCountUpLoopSound();
    // The loop runs in 500 ms periods. Stopping at 1200 ms means two are complete and the third is
    // still running.
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    Frame(299); // 1499 ms
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    // The stinger waits for the third period to end at 1500 ms, not for the stop at 1200. The
    // boundary is checked at 1499 and at 1500 ms.
    Frame(1); // 1500 ms: the end of the third period
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    Frame(50);
    machine.UpdateSounds();
    // 50 ms after the stinger the loop is fading, below the effects volume.
    EXPECT_LT(loop.GetVolume(), machine.EffectsVolumePercent());
    Frame(51);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
    // By 101 ms after the stinger the loop has stopped, and its volume is back at the effects
    // level for the next time it plays.
    EXPECT_EQ(loop.GetVolume(), machine.EffectsVolumePercent());
    machine.UnloadSounds();
}

TEST_F(WhatsTheDifferenceSounds, JinglesByKind) {
    TestWhatsTheDifference machine(nullptr, 0);
    machine.LoadSounds();
    // Kind 2 has no file of its own, so the jingle sample keeps the last path it was given.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "WTDIntro.mp3"},
        {5, "WTDSmallJack.mp3"},
        {6, "WTDLargeJack.mp3"},
        {2, "WTDLargeJack.mp3"}, // no file of its own: the last one stays
    };
    for (const auto& [kind, file] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), Folder + file) << kind;
    }
    machine.UnloadSounds();
}

} // namespace
