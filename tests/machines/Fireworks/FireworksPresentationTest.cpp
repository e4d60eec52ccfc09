// The presentation of "Rovurozoz" on its reels: the staged loader, the win sounds of every paying line,
// the anticipation and reel-stop sounds, the trigger sound, the jingles, and what the drawing leaves
// out (symbol 11, and the pulled plunger before any pull).
#include <string>
#include <vector>

#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "tests/machines/Fireworks/FireworksFixture.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/SoundFixtures.h"

namespace {

using Machine = FireworksSlotGameClass;
using FireworksPresentation = FireworksTest;

const std::string SoundFolder = "Sounds/SlotGames/Rovurozoz/";

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(FireworksPresentation, LoaderTakesTwentyTwoSteps) {
    auto machine = MakeMachine();
    std::vector<int> steps;
    for (int guard = 0; guard < 100 && machine->GetLoadProgress() < 100; ++guard) {
        steps.push_back(machine->GetLoadProgress());
        machine->LoadGraphics();
    }
    EXPECT_EQ(steps, (std::vector<int>{0,  5,  10, 20, 25, 30, 32, 35, 40, 42, 45,
                                       47, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95}));
    EXPECT_EQ(machine->GetLoadProgress(), 100);
    // The seven's table and the wheel's frames numbered from 1.
    EXPECT_EQ(machine->symbolAnimations[0].GetFrameCount(), 31);
    EXPECT_EQ(machine->symbolAnimations[7].GetFrameCount(), 10);
    EXPECT_EQ(machine->symbolAnimations[Fireworks::WildAnimation].GetSequenceLength(), 16);
    machine->UnloadGraphics();
}

// Every paying line sounds its symbol; three 7s on several lines open the Sparklers sound once and a
// later line of the same symbol does not restart it; 11 never sounds.
TEST_F(FireworksPresentation, EveryPayingLineSoundsOnce) {
    for (const char* name : Fireworks::WinSoundFiles)
        root.WriteFile(SoundFolder + name, SoundFixtures::SteadyWav(2.0));
    root.WriteFile(SoundFolder + "FWBlackDogs.mp3", SoundFixtures::SteadyWav(2.0));
    auto machine = MakeMachine();
    machine->LoadSounds();
    // 7s across the top and middle rows, 4s along line 6... as the window shows them.
    const int32_t columns[ReelCount][RowCount] = {{7, 7, 4}, {7, 7, 4}, {7, 7, 1}, {3, 2, 8}, {5, 6, 2}};
    machine->SetWindow(columns);
    machine->Evaluate();
    ASSERT_EQ(machine->lineSymbol[0], 7);
    ASSERT_EQ(machine->lineSymbol[1], 7);
    machine->PlayWinSound();
    EXPECT_EQ(machine->winSoundChosen, 1);
    ZandorSample* sparklers = machine->winSymbolSamples[6];
    ASSERT_TRUE(sparklers->IsPlaying());
    EXPECT_TRUE(EndsWith(sparklers->Path(), "FWSparklers.mp3"));
    for (int32_t symbol = 1; symbol <= 8; ++symbol) {
        bool pays = false;
        for (int32_t line = 0; line < 9; ++line)
            pays = pays || machine->lineSymbol[line] == symbol;
        EXPECT_EQ(machine->winSymbolSamples[symbol - 1]->IsPlaying(), pays) << symbol;
    }
    Frame(300);
    machine->PlayWinSound();
    EXPECT_GE(sparklers->GetPositionMs(), 250);

    machine->RestartAnimations();
    EXPECT_FALSE(sparklers->IsPlaying());
    // A line symbol of 11 (it never pays) sounds nothing; the wild sounds once.
    std::fill(std::begin(machine->lineSymbol), std::end(machine->lineSymbol), 0);
    machine->lineSymbol[0] = 11;
    machine->lineSymbol[1] = 12;
    machine->lineSymbol[2] = 12;
    machine->wildInWin = 1;
    machine->PlayWinSound();
    for (Owned<ZandorSample>& sample : machine->winSymbolSamples)
        EXPECT_FALSE(sample->IsPlaying());
    EXPECT_TRUE(machine->extraSample->IsPlaying());
    EXPECT_EQ(machine->wildInWin, 0);
}

// Reel 3 may play the third Plunger sound and the first Recipe sound for one stop.
TEST_F(FireworksPresentation, AnticipationSounds) {
    for (const char* name : Fireworks::AnticipationFiles)
        root.WriteFile(SoundFolder + name, SoundFixtures::SteadyWav(2.0));
    struct Case {
        int32_t columns[ReelCount][RowCount];
        int32_t reel;
        std::vector<int> playing;
    };
    const Case cases[] = {
        {{{9, 1, 2}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 0, {0}},
        {{{1, 1, 2}, {9, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 1, {}},
        {{{9, 1, 2}, {9, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 1, {1}},
        {{{9, 1, 2}, {9, 2, 3}, {9, 10, 3}, {1, 2, 3}, {1, 2, 3}}, 2, {2, 3}},
        {{{1, 1, 2}, {9, 2, 3}, {9, 10, 3}, {1, 2, 3}, {1, 2, 3}}, 2, {3}},
        {{{1, 1, 2}, {1, 2, 3}, {1, 10, 3}, {1, 2, 10}, {1, 2, 3}}, 3, {4}},
        {{{1, 1, 2}, {1, 2, 3}, {1, 10, 3}, {1, 2, 10}, {10, 2, 3}}, 4, {5}},
        {{{1, 1, 2}, {1, 2, 3}, {1, 2, 3}, {1, 2, 10}, {10, 2, 3}}, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.columns));
        auto machine = MakeMachine();
        machine->LoadSounds();
        machine->SetWindow(c.columns);
        machine->PlayAnticipationSound(c.reel, nullptr);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(machine->fireworksAnticipationSamples[i]->IsPlaying(),
                      std::find(c.playing.begin(), c.playing.end(), i) != c.playing.end())
                << "sample " << i;
    }
}

TEST_F(FireworksPresentation, ReelStopTriggerAndJingleFiles) {
    auto machine = MakeMachine();
    machine->LoadSounds();
    RandomGenerator mirror;
    mirror.Seed(1234);
    SeedRandom(1234);
    for (int stop = 0; stop < 30; ++stop) {
        const uint32_t r = mirror.NextUInt32() % 5;
        machine->SelectReelStopSound();
        const std::string expected =
            r == 0 ? "FWReelStop.mp3" : "FWReelStop" + std::to_string(r + 1) + ".mp3";
        EXPECT_TRUE(EndsWith(machine->reelStopSample->Path(), expected)) << machine->reelStopSample->Path();
    }
    machine->bonusKind = Machine::Plunger;
    machine->PlayFeatureTriggerSound();
    EXPECT_TRUE(EndsWith(machine->featureTriggerSample->Path(), "FWBigStickBonus.mp3"));
    machine->bonusKind = Machine::Recipe;
    machine->PlayFeatureTriggerSound();
    EXPECT_TRUE(EndsWith(machine->featureTriggerSample->Path(), "FWPartyPop.mp3"));

    for (const auto& [kind, file] :
         {std::pair{1, "FWIntro.mp3"}, std::pair{5, "FWSmallJack.mp3"}, std::pair{6, "FWLargeJack.mp3"},
          std::pair{7, "elecbuzz.wav"}, std::pair{3, "elecbuzz.wav"}}) {
        machine->PlayJingle(kind, 0);
        EXPECT_TRUE(EndsWith(machine->jingleSample->Path(), file)) << kind;
    }
}

// A marked cell of 11 is left out of the reel and drawn by no animation; a marked 7 is drawn by its
// animation, up from the reel.
TEST_F(FireworksPresentation, SymbolElevenNeverAnimates) {
    auto machine = MakeMachine();
    for (FrameAnimation& animation : machine->symbolAnimations) {
        animation.AllocateFrames(1);
        animation.SetFrame(0, std::shared_ptr<ZandorSurface>(SolidPicture(116, 104, 255, 0, 0).release()));
    }
    const int32_t columns[ReelCount][RowCount] = {{11, 7, 1}, {2, 3, 4}, {5, 6, 8}, {3, 2, 8}, {5, 6, 2}};
    machine->SetWindow(columns);
    machine->winCells[0][0] = 1;
    machine->winCells[0][1] = 1;
    machine->spinState = SpinState::ShowWins;
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine->DrawReel(0);
    machine->DrawWinningSymbols();
    const Point eleven = machine->cellPositions[0];
    const Point seven = machine->cellPositions[1];
    EXPECT_EQ(platform.PixelAt(eleven.x + 50, eleven.y + 50), 0u);
    EXPECT_NE(platform.PixelAt(seven.x + 50, seven.y + 50), 0u);
}

// Before the first pull no plunger is chosen: the instructions state draws no pulled plunger, and after
// a pull the pulled one is drawn at its place.
TEST_F(FireworksPresentation, NoPulledPlungerBeforeThePull) {
    auto machine = MakeMachine();
    StartBonusBySpin(*machine, Machine::Plunger);
    ASSERT_EQ(machine->spinState, Machine::PlungerInstructions);
    ASSERT_EQ(machine->chosenPlunger, -1);
    for (auto& pictures : machine->plungerPictures)
        pictures[1] = SolidPicture(102, 104, 255, 0, 0);
    const auto anyPlunger = [&] {
        for (const HitRect& rect : machine->plungerRects)
            if (platform.PixelAt(rect.x + 50, rect.y + 50) != 0u) return true;
        return false;
    };
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine->DrawBonusGame();
    EXPECT_FALSE(anyPlunger());

    machine->HandleBonusGameClick(1, 1);
    machine->HandleBonusGameClick(300, 300);
    ASSERT_EQ(machine->chosenPlunger, 1);
    ASSERT_TRUE(RunUntil(*machine, Machine::Pan, 5000));
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine->DrawBonusGame();
    EXPECT_NE(
        platform.PixelAt(machine->plungerRects[1].x + 50,
                         machine->plungerRects[1].y + 50 + static_cast<int>(machine->foregroundScroll.value)),
        0u);
}

// Winning sevens rise together: after 15 animation steps they switch to the rising row, climb at 400
// pixels per second, and at 600 pixels start over from row 0.
TEST_F(FireworksPresentation, SevensRiseTogether) {
    auto machine = MakeMachine();
    FrameAnimation& seven = machine->symbolAnimations[0];
    seven.AllocateFrames(31);
    seven.LoadFrames("..\\Gfx\\Nowhere_%03d.psd", 0, true, 67, 0, nullptr, false);
    seven.SetSequenceTable(2, Fireworks::SevenTableColumns, &Fireworks::SevenTable[0][0]);
    const int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 1, 6}, {1, 8, 2}, {3, 2, 8}, {5, 6, 2}};
    machine->SetWindow(columns);
    machine->winCells[0][0] = machine->winCells[1][1] = machine->winCells[2][0] = 1;
    machine->spinState = SpinState::ShowWins;
    machine->RestartAnimations();
    uint32_t risingAt = 0;
    for (int frame = 0; frame < 400 && !machine->sevenRising; ++frame) {
        Frame(10);
        machine->DrawWinningSymbols();
        if (machine->sevenRising) risingAt = timeGetTime();
    }
    ASSERT_TRUE(machine->sevenRising);
    EXPECT_EQ(seven.GetTableRow(), 1);
    EXPECT_EQ(seven.GetPosition(), 15);
    Frame(500);
    machine->DrawWinningSymbols();
    EXPECT_FLOAT_EQ(machine->sevenRiseOffset,
                    400.0f * static_cast<float>(timeGetTime() - risingAt) / 1000.0f);
    Frame(1000);
    machine->DrawWinningSymbols();
    EXPECT_EQ(machine->sevenRising, 0);
    EXPECT_FLOAT_EQ(machine->sevenRiseOffset, 0.0f);
    EXPECT_EQ(seven.GetTableRow(), 0);
    EXPECT_EQ(seven.GetPosition(), 0);
}

} // namespace
