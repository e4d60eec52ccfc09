// How "Dezizove Vedez" shows its wins: the scatter fireworks (launch, rise, burst and their tints), the
// overlay drawn only while the wins are on show, and the sounds: win sound of the best line, the wild's
// own sound, jingles, the anticipation of the Bonus and the count-up loop with its stinger.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/DezizoveVedez/DezizoveVedezFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = DezizoveVedezSlotGameClass;
using namespace DezizoveVedez;

const std::string Folder = "..\\Sounds\\SlotGames\\DezizoveVedez\\";

class DezizoveVedezPresentation : public DezizoveVedezTest {
  protected:
    // Three Scatters paid on a spin of 20 x 1, the wins on show.
    void PayThreeScatters(TestDezizoveVedez& machine) {
        machine.SetBet(20, 1);
        machine.SetWindow({{8, 1, 2}, {3, 4, 5}, {1, 8, 2}, {3, 4, 5}, {6, 1, 8}});
        machine.RestartAnimations();
        machine.Evaluate();
        machine.spinState = SpinState::ShowWins;
    }
    // Frames of `frameMs` through the win drawing, `ms` in all.
    void Show(TestDezizoveVedez& machine, uint32_t ms, uint32_t frameMs = 10) {
        for (uint32_t done = 0; done < ms; done += frameMs) {
            Frame(frameMs);
            machine.DrawWinningSymbols();
        }
    }
};

TEST_F(DezizoveVedezPresentation, FireworksLaunchThenRiseAndBurst) {
    TestDezizoveVedez machine(nullptr, 0);
    PayThreeScatters(machine);
    ASSERT_EQ(machine.fireworkLaunching, 1);
    // A launch frame every 60 ms at 10-ms frames (more than 50 ms each): 29 steps to the last frame.
    Show(machine, 29 * 60);
    EXPECT_EQ(machine.launchFrame, 29);
    EXPECT_EQ(machine.fireworkLaunching, 1);
    Show(machine, 60);
    EXPECT_EQ(machine.fireworkLaunching, 0);
    EXPECT_EQ(machine.fireworkRising, 1);
    EXPECT_EQ(machine.fireworkSparkling, 1);
    EXPECT_EQ(machine.fireworkBursting, 1);
    EXPECT_EQ(machine.burstFrame, 0);
    // The rocket: 1.5 px right and 0.48 px up each ms.
    Show(machine, 100);
    EXPECT_FLOAT_EQ(machine.riseOffsetX, 150.0f);
    EXPECT_FLOAT_EQ(machine.riseOffsetY, -48.0f);
    // The burst steps every 70 ms here (more than 67 ms) and stops on its last frame.
    Show(machine, 24 * 70 - 100 - 10);
    EXPECT_EQ(machine.burstFrame, 23);
    Show(machine, 20);
    EXPECT_EQ(machine.burstFrame, 24);
    EXPECT_EQ(machine.fireworkBursting, 1);
    Show(machine, 70);
    EXPECT_EQ(machine.burstFrame, 24);
    EXPECT_EQ(machine.fireworkBursting, 0);
    // The rise ends once the rocket is 800 px off to the right.
    EXPECT_EQ(machine.fireworkRising, 0);
    EXPECT_GE(machine.riseOffsetX, 800.0f);
    // The next spin clears it all.
    machine.RestartAnimations();
    EXPECT_EQ(machine.fireworkRising + machine.fireworkSparkling + machine.fireworkBursting, 0);
    EXPECT_EQ(machine.launchFrame, 0);
    EXPECT_EQ(machine.burstFrame, 0);
    EXPECT_FLOAT_EQ(machine.riseOffsetX, 0.0f);
}

TEST_F(DezizoveVedezPresentation, TintsFadeFromAToBOverTheirTime) {
    TestDezizoveVedez machine(nullptr, 0);
    CellFirework& cell = machine.cellFireworks[4];
    cell.startTime = timeGetTime();
    cell.colourA = {255, 127, 0};
    cell.colourB = {127, 255, 255};
    const std::tuple<uint32_t, int, int, int> cases[] = {
        {0, 255, 127, 0},
        {419, 223, 159, 63}, // a quarter of the way: h = 64 of 256
        {1675, 127, 255, 255},
        {5000, 127, 255, 255},
    };
    for (const auto& [at, r, g, b] : cases) {
        const Tint tint = machine.FireworkTint(4, cell.startTime + at);
        EXPECT_EQ(tint.r, r) << at;
        EXPECT_EQ(tint.g, g) << at;
        EXPECT_EQ(tint.b, b) << at;
    }
    // Each cell's pair comes from the table of eight.
    machine.RandomizeAllFireworkColours();
    for (const CellFirework& firework : machine.cellFireworks)
        for (const Tint& tint : {firework.colourA, firework.colourB})
            EXPECT_TRUE(std::any_of(std::begin(FireworkTints), std::end(FireworkTints), [&](const Tint& t) {
                return t.r == tint.r && t.g == tint.g && t.b == tint.b;
            }));
}

TEST_F(DezizoveVedezPresentation, TheBurstIsDrawnTintedOnlyWhileTheWinsShow) {
    TestDezizoveVedez machine(nullptr, 0);
    PayThreeScatters(machine);
    for (auto& picture : machine.burstPictures)
        picture = SolidPicture(60, 120, 10, 10, 10);
    machine.fireworkLaunching = 0;
    machine.fireworkBursting = 1;
    // Every Scatter cell bursts in its own tint; the first Scatter is reel 1's top cell.
    for (CellFirework& firework : machine.cellFireworks) {
        firework.startTime = timeGetTime();
        firework.colourA = firework.colourB = {255, 127, 0};
    }
    const Point cell = machine.cellPositions[0];
    const uint32_t tinted = MakePixelFormat32().Pack(255, 127, 0);
    auto pixel = [&] { return platform.PixelAt(cell.x - 37 + 5, cell.y - 50 + 60); };
    for (const auto& [state, payTablePage, drawn] :
         {std::tuple{SpinState::Idle, -1, false}, std::tuple{SpinState::ShowWins, 0, false},
          std::tuple{SpinState::ShowWins, -1, true}}) {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.spinState = state;
        machine.payTablePage = payTablePage;
        machine.DrawOverlay();
        EXPECT_EQ(pixel() == tinted, drawn) << state << " " << payTablePage;
    }
}

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    explicit LoadedMachine(DezizoveVedezTest& test) {
        test.WriteAllMachineSounds();
        machine.LoadSounds();
    }
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestDezizoveVedez machine{nullptr, 0};
};

struct WinSoundCase {
    const char* name;
    std::vector<std::tuple<int32_t, int32_t>> lines; // (symbol, credits) on lines 1, 2, ...
    int32_t scatter;
    uint8_t wildInWin;
    const char* file; // null: no win sound
    bool wildSamplePlays;
};

TEST_F(DezizoveVedezPresentation, WinSoundOfTheBestLine) {
    const WinSoundCase cases[] = {
        {"scatter alone", {}, 60, 0, "CGScatter.mp3", false},
        {"a line as large as the scatter keeps its sound", {{3, 60}}, 60, 0, "CGApril.mp3", false},
        {"the scatter above every line", {{3, 60}, {7, 40}}, 61, 0, "CGScatter.mp3", false},
        {"the first of the largest lines", {{5, 20}, {6, 30}, {2, 30}}, 0, 0, "CGFebruary.mp3", false},
        {"a wild-helped line plays its symbol and the wild", {{1, 20}}, 0, 1, "CGDecember.mp3", true},
        {"wilds paid alone sound once", {{10, 50}}, 0, 1, "CGWild.mp3", false},
        {"a Bonus line has no sound", {{9, 0}}, 0, 0, nullptr, false},
    };
    LoadedMachine loaded(*this);
    TestDezizoveVedez& machine = loaded.machine;
    machine.SetBet(20, 1);
    for (const WinSoundCase& c : cases) {
        machine.winSample->Stop();
        machine.winSample->OpenStream(Folder + "CGIntro.mp3");
        machine.extraSample->Stop();
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = std::get<0>(c.lines[line]);
            machine.lineWins[line] = std::get<1>(c.lines[line]);
        }
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        machine.winSoundChosen = 0;

        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays) << c.name;
        EXPECT_EQ(machine.extraSample->Path(), Folder + "CGWild.mp3") << c.name;
        EXPECT_EQ(machine.wildInWin, 0) << c.name;
    }
}

TEST_F(DezizoveVedezPresentation, JinglesByKind) {
    root.WriteFile("Sounds/Slots/elecbuzz.wav", SoundFixtures::SteadyWav(2.0));
    LoadedMachine loaded(*this);
    TestDezizoveVedez& machine = loaded.machine;
    Preferences.musicVolume = 51;    // 20 per cent
    Preferences.effectsVolume = 153; // 60 per cent
    const std::tuple<int32_t, std::string, int> cases[] = {
        {1, Folder + "CGIntro.mp3", 20},
        {5, Folder + "CGSmalljack.mp3", 60},
        {6, Folder + "CGLargejack.mp3", 60},
        {7, "..\\sounds\\Slots\\elecbuzz.wav", 60},
    };
    for (const auto& [kind, file, volume] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
        EXPECT_TRUE(machine.jingleSample->IsPlaying()) << kind;
        EXPECT_EQ(machine.jingleSample->GetVolume(), volume) << kind;
    }
}

TEST_F(DezizoveVedezPresentation, AnticipationFollowsABonusThatAPlayedLineCanComplete) {
    LoadedMachine loaded(*this);
    TestDezizoveVedez& machine = loaded.machine;
    EXPECT_EQ(machine.anticipationSamples[3]->Path(), Folder + "CGBonusTrig3.mp3");
    EXPECT_EQ(machine.anticipationSamples[4]->Path(), Folder + "CGBonusTrig3.mp3");
    auto stopAll = [&] {
        for (ZandorSample* sample : machine.anticipationSamples)
            sample->Stop();
    };
    auto stopReel = [&](int32_t reel) {
        stopAll();
        machine.reelMotion.nextReelToStop = reel;
        machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
    };
    // The Bonus on the middle row of every reel: 1, 2 and 3 sound in turn, 4 and 5 repeat the third.
    machine.SetBet(1, 1);
    machine.ResetAnticipation();
    machine.SetWindow({{1, 9, 2}, {3, 9, 4}, {5, 9, 6}, {7, 9, 1}, {2, 9, 3}});
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        stopReel(reel);
        for (int32_t sample = 0; sample < ReelCount; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), sample == reel) << reel << sample;
        EXPECT_EQ(machine.anticipationCounter, reel + 1);
    }
    // On the top row only line 2 could complete it: with one line played reel 1 sounds nothing, and
    // neither does reel 2 after it.
    machine.ResetAnticipation();
    machine.SetWindow({{9, 1, 2}, {9, 3, 4}, {9, 5, 6}, {7, 9, 1}, {2, 9, 3}});
    for (int32_t reel = 0; reel < 2; ++reel) {
        stopReel(reel);
        for (ZandorSample* sample : machine.anticipationSamples)
            EXPECT_FALSE(sample->IsPlaying()) << reel;
        EXPECT_EQ(machine.anticipationCounter, 0);
    }
    // With line 2 played it sounds.
    machine.SetBet(2, 1);
    stopReel(0);
    EXPECT_TRUE(machine.anticipationSamples[0]->IsPlaying());
    EXPECT_EQ(machine.anticipationCounter, 1);
}

TEST_F(DezizoveVedezPresentation, CountUpLoopStingerOnTheNextPeriodThenAFade) {
    LoadedMachine loaded(*this);
    TestDezizoveVedez& machine = loaded.machine;
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    EXPECT_EQ(loop.Path(), Folder + "CGCounterLoop.wav");
    EXPECT_EQ(stinger.Path(), Folder + "CGStinger.wav");
    EXPECT_TRUE(machine.UsesCountUpLoopSound());

    machine.StartCountUpLoopSound();
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1200);
    machine.StopCountUpLoopSound();
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    Frame(299); // 1499 ms
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    Frame(1); // 1500 ms
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    Frame(50);
    machine.UpdateSounds();
    EXPECT_EQ(loop.GetVolume(), 50);
    EXPECT_TRUE(loop.IsPlaying());
    Frame(51);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_EQ(loop.GetVolume(), 100);
}

} // namespace
