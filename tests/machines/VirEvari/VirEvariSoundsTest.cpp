// The sounds of "Rar Aduri": the win sound of Wild lines only, with no extra sample, and the jingles.
#include "tests/machines/VirEvari/VirEvariFixture.h"

namespace {

using Machine = VirEvariSlotGameClass;

class VirEvariSounds : public VirEvariTest {
  protected:
    VirEvariSounds() {
        // Every test starts with these four two-second files in the machine's sound folder, so its
        // samples find something to load.
        for (const char* name : {"BCWild.mp3", "BCIntro.mp3", "BCSmalljack.mp3", "BCJackpot.mp3"})
            root.WriteFile(std::string("Sounds/SlotGames/VirEvari/") + name, SoundFixtures::SteadyWav(2.0));
    }
};

TEST_F(VirEvariSounds, OnlyWildLinesHaveAWinSound) {
    struct Case {
        const char* name;
        PaylineSymbols line;
        bool winSound;
    };
    using M = Machine;
    for (const Case& c :
         {Case{"five Wilds", {M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, true},
          Case{"two Wilds beside BlueLures", {M::Wild, M::Wild, M::BlueLure, M::Worms, M::Worms}, true},
          Case{"Fisher helped by Wilds", {M::Wild, M::Wild, M::Fisher, M::Fisher, M::Worms}, false},
          Case{"Worms", {M::Worms, M::Worms, M::Worms, M::Fisher, M::Fisher}, false}}) {
        // A fresh machine for each case keeps sample state and flags from carrying over.
        TestVirEvari machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(15, 1);
        machine.EvaluatePayline(c.line, 2);
        // Cleared so PlayWinSound makes its choice again; it is expected back at 1 afterwards,
        // whether a sound played or not.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSample->IsPlaying(), c.winSound) << c.name;
        // The path is only checked when the case expects the sample to play.
        if (c.winSound) {
            EXPECT_NE(machine.winSample->Path().find("BCWild.mp3"), std::string::npos) << c.name;
        }
        // The Wild's extra sample never plays, and the flag is cleared.
        EXPECT_FALSE(machine.extraSample->IsPlaying()) << c.name;
        EXPECT_EQ(machine.wildInWin, 0) << c.name;
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        machine.UnloadSounds();
    }
}

TEST_F(VirEvariSounds, JinglesByKind) {
    TestVirEvari machine(nullptr, 0);
    machine.LoadSounds();
    struct Case {
        int32_t kind;
        const char* file;
    };
    // Kinds 7 and 3 both fall back to the same buzz file, yet lastJingleKind still records the
    // kind asked for.
    for (const Case& c :
         {Case{1, "..\\Sounds\\SlotGames\\VirEvari\\BCIntro.mp3"},
          Case{5, "..\\Sounds\\SlotGames\\VirEvari\\BCSmalljack.mp3"},
          Case{6, "..\\Sounds\\SlotGames\\VirEvari\\BCJackpot.mp3"},
          Case{7, "..\\sounds\\Slots\\elecbuzz.wav"}, Case{3, "..\\sounds\\Slots\\elecbuzz.wav"}}) {
        // One machine serves every case, so each jingle replaces the sample of the one before.
        machine.PlayJingle(c.kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), c.file) << c.kind;
        EXPECT_EQ(machine.lastJingleKind, c.kind);
    }
    machine.UnloadSounds();
}

} // namespace
