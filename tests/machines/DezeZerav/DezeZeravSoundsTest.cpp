// The sounds of "Vize Ruvod": the count-up loop's stinger on its 444 ms pass, the jingles by kind and
// the win sound of the best line.
#include <string>

#include "tests/machines/DezeZerav/DezeZeravFixture.h"

namespace {

using DezeZeravSounds = DezeZeravTest;
using M = DezeZeravSlotGameClass;

// Each pass of the count-up loop lasts 444 ms. The stop comes at 500 ms, during the second pass,
// so the stinger must wait until that pass ends at 888 = 2 × 444 ms. At 887 ms the loop is still
// playing and the stinger is silent.
TEST_F(DezeZeravSounds, CountUpLoopLetsThePassFinishBeforeTheStinger) {
    WriteMachineSoundFile("BCounterLoop.wav");
    WriteMachineSoundFile("BStinger.wav");
    TestDezeZerav machine(nullptr, 0);
    machine.LoadSounds();
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    machine.StartCountUpLoopSound();
    Frame(500); // in the second pass
    machine.StopCountUpLoopSound();
    Frame(387); // 887 ms
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1); // 888 ms: two whole passes
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    Frame(101);
    machine.UpdateSounds();
    // By 989 ms the stinger has taken over and the loop has stopped.
    EXPECT_FALSE(loop.IsPlaying());
    machine.UnloadSounds();
}

TEST_F(DezeZeravSounds, JinglesByKind) {
    TestDezeZerav machine(nullptr, 0);
    machine.LoadSounds();
    const std::pair<int32_t, const char*> cases[] = {
        {1, "..\\Sounds\\SlotGames\\Dezezerav\\BIntro.mp3"},
        {5, "..\\Sounds\\SlotGames\\Dezezerav\\BSmallJack.mp3"},
        {6, "..\\Sounds\\SlotGames\\Dezezerav\\BLargeJack.mp3"},
        {7, "..\\sounds\\Slots\\elecbuzz.wav"},
        {3, "..\\sounds\\Slots\\elecbuzz.wav"}, // no file of its own: the last one stays
    };
    // Each kind that has a file of its own replaces the jingle's path. Kind 3 has none, so the
    // path from kind 7 before it stays.
    for (const auto& [kind, path] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), path) << kind;
    }
    machine.UnloadSounds();
}

TEST_F(DezeZeravSounds, WinSoundOfTheBestLineWithASoundOfItsOwn) {
    struct Case {
        const char* name;
        int32_t symbolA, winA; // line 1
        int32_t symbolB, winB; // line 2
        int32_t scatter;
        const char* file; // null: no win sound
    };
    // The sound follows the largest win whose symbol has a sound of its own. On equal wins the
    // first line is chosen. A larger Ace or King line stays silent and does not hide a smaller
    // line that has a sound. A scatter pay larger than any line picks the scatter's sound.
    const Case cases[] = {
        {"cop beats jock", M::Cop, 20, M::Jock, 10, 0, "BCop.mp3"},
        {"first of equal wins", M::Sailor, 50, M::Skater, 50, 0, "BSailor.mp3"},
        {"aces and kings are silent", M::Ace, 500, M::King, 100, 0, nullptr},
        {"a silent line does not hide a smaller one", M::Ace, 500, M::Fireman, 15, 0, "BFireman.mp3"},
        {"scatter paid more", M::Cowboy, 20, M::Farmhand, 10, 60, "BScatter.mp3"},
        {"wild", M::Wild, 100, M::Cop, 20, 0, "BWild.mp3"},
        {"cop with a wild", M::Cop, 75, M::Ace, 5, 0, "BCop.mp3"},
    };
    // The Wild's file is written so that the extra sample can load; the test checks that it still
    // never plays.
    WriteMachineSoundFile("BWild.mp3");
    for (const Case& c : cases) {
        TestDezeZerav machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(20, 1);
        machine.lineSymbol[0] = c.symbolA;
        machine.lineWins[0] = c.winA;
        machine.lineSymbol[1] = c.symbolB;
        machine.lineWins[1] = c.winB;
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        // wildInWin is set for the Wild and Cop cases. After the Wild case plays, the flag must be
        // cleared.
        machine.wildInWin = c.symbolA == M::Wild || c.symbolA == M::Cop;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        const std::string path = machine.winSample->Path();
        // A null file means that no win sound is loaded, so the path is empty.
        const std::string expected = c.file ? std::string("..\\Sounds\\SlotGames\\DezeZerav\\") + c.file : "";
        EXPECT_EQ(path, expected) << c.name;
        // The extra sample (the Wild's) never sounds on this machine.
        EXPECT_FALSE(machine.extraSample->IsPlaying()) << c.name;
        if (c.symbolA == M::Wild) {
            EXPECT_EQ(machine.wildInWin, 0) << c.name;
        }
        machine.UnloadSounds();
    }
}

} // namespace
