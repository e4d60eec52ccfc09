// The sounds of "Ravazizad": the scatter and pumpkin anticipation, the win sound of the best line with
// the wild after it, the jingles and the count-up loop on its 333 ms period.
#include <string>
#include <vector>

#include "tests/machines/Halloween/HalloweenFixture.h"

namespace {

using HalloweenSounds = HalloweenTest;
using M = HalloweenSlotGameClass;

// Scatters go on the middle row of the listed reels, and anticipationCounter counts the
// anticipations played. Reel 4 or 5 alone plays none. Reels 1 and 4 play 2 but reels 1 and 5 only
// 1, and reels 2, 3 and 5 play all 3.
TEST_F(HalloweenSounds, ScatterAnticipationCarriesOnlyARunTheFirstReelsBegan) {
    struct Case {
        const char* name;
        std::vector<int32_t> scatterReels;
        int32_t played;
    };
    const Case cases[] = {
        {"reel 4 alone", {3}, 0},     {"reel 5 alone", {4}, 0},           {"reels 1 and 4", {0, 3}, 2},
        {"reels 1 and 5", {0, 4}, 1}, {"reels 2, 3 and 5", {1, 2, 4}, 3}, {"every reel", {0, 1, 2, 3, 4}, 5},
    };
    for (const Case& c : cases) {
        TestHalloween machine(nullptr, 0);
        machine.LoadSounds();
        // Clears the counter before the reels are reported.
        machine.ResetAnticipation();
        machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}});
        for (int32_t reel : c.scatterReels)
            machine.reelWindow[reel][1] = M::Scatter;
        // Each reel is reported in stop order with its visible column.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
        EXPECT_EQ(machine.anticipationCounter, c.played) << c.name;
        machine.UnloadSounds();
    }
}

// Real files are written so the samples can actually play. In free spins the scatter on reel 1
// neither counts nor sounds, while the pumpkin on reel 2 plays its sample at volume 100.
TEST_F(HalloweenSounds, InFreeSpinsOnlyThePumpkinsAreAnticipatedAtFullVolume) {
    WriteMachineSoundFile("HGroupOfPumpkins.mp3");
    WriteMachineSoundFile("HBonusTrig1.mp3");
    TestHalloween machine(nullptr, 0);
    machine.LoadSounds();
    machine.freeSpinsRunning = 1;
    machine.SetWindow({{M::Scatter, 2, 3}, {4, M::GroupOfPumpkins, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}});
    machine.PlayAnticipationSound(0, machine.reelWindow[0]);
    EXPECT_EQ(machine.anticipationCounter, 0);
    EXPECT_FALSE(machine.anticipationSamples[0]->IsPlaying());
    machine.PlayAnticipationSound(1, machine.reelWindow[1]);
    EXPECT_TRUE(machine.pumpkinAnticipationSample->IsPlaying());
    EXPECT_EQ(machine.pumpkinAnticipationSample->GetVolume(), 100);
    machine.UnloadSounds();
}

// The line wins are set by hand, not evaluated. The best line that has a sound wins: crows and
// graveyards are silent, equal wins go to the first line, and a larger scatter pay takes the
// scatter sound. The wild follows only when it helped another symbol. wildInWin is always reset
// afterwards.
TEST_F(HalloweenSounds, WinSoundOfTheBestLineThenTheWild) {
    struct Case {
        const char* name;
        int32_t symbolA, winA; // line 1
        int32_t symbolB, winB; // line 2
        int32_t scatter;
        uint8_t wildInWin;
        const char* file; // null: no win sound
        bool wildAfter;
    };
    const Case cases[] = {
        {"crows and graveyards are silent", 3, 500, 5, 100, 0, 0, nullptr, false},
        {"a silent line does not hide a smaller one", 3, 500, 7, 20, 0, 0, "HSpookyHouse.mp3", false},
        {"ghost with a wild", M::Ghost, 250, 1, 15, 0, 1, "HGhost.mp3", true},
        {"first of equal wins", M::Hand, 50, M::Bag, 50, 0, 0, "HHand.mp3", false},
        {"scatter paid more", M::Witch, 20, M::Blackcat, 10, 40, 0, "HScatter.mp3", false},
        {"the wild's own sound", M::Wild, 100, M::Bag, 15, 0, 1, "HWild.mp3", false},
    };
    // Only these two samples are real files; the other cases check only the chosen path.
    WriteMachineSoundFile("HWild.mp3");
    WriteMachineSoundFile("HGhost.mp3");
    for (const Case& c : cases) {
        TestHalloween machine(nullptr, 0);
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
        // An empty path means no win sound was loaded.
        const std::string expected = c.file ? std::string("..\\Sounds\\SlotGames\\Ravazizad\\") + c.file : "";
        EXPECT_EQ(machine.winSample->Path(), expected) << c.name;
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildAfter) << c.name;
        EXPECT_EQ(machine.wildInWin, 0) << c.name;
        machine.UnloadSounds();
    }
}

TEST_F(HalloweenSounds, JinglesByKind) {
    TestHalloween machine(nullptr, 0);
    machine.LoadSounds();
    // The order matters: kind 2 has no file, so the path of kind 7, played just before, must
    // remain.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "..\\Sounds\\SlotGames\\Ravazizad\\HIntro.mp3"},
        {5, "..\\Sounds\\SlotGames\\Ravazizad\\HSmallJack.mp3"},
        {6, "..\\Sounds\\SlotGames\\Ravazizad\\HLargeJack.mp3"},
        {7, "..\\sounds\\Slots\\elecbuzz.wav"},
        {2, "..\\sounds\\Slots\\elecbuzz.wav"}, // no file of its own: the last one stays
    };
    for (const auto& [kind, path] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), path) << kind;
    }
    machine.UnloadSounds();
}

// The loop runs in 333 ms periods, and a stop waits for the end of the current one. Stopped at 400
// ms, the stinger starts at 666 ms (2 x 333), not at 665. By 767 ms the loop has stopped. Free
// spins do not use the loop.
TEST_F(HalloweenSounds, CountUpLoopEndsOnA333MsBoundaryOutsideFreeSpins) {
    WriteMachineSoundFile("HCounterLoop.wav");
    WriteMachineSoundFile("HStinger.wav");
    TestHalloween machine(nullptr, 0);
    machine.LoadSounds();
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    machine.StartCountUpLoopSound();
    Frame(400); // in the second period
    machine.StopCountUpLoopSound();
    Frame(265); // 665 ms
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    Frame(1); // 666 ms: two whole periods
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
    machine.UnloadSounds();
}

} // namespace
