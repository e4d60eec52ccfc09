// The count-up loop every machine with one shares: whatever its period, the loop plays on to the end of
// the period it was in when the count-up stopped, the stinger sounds there and the loop fades out.
#include <string>
#include <utility>
#include <vector>

#include "casino/LocalPreferences.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {

// The engine frees the loop and stinger samples the machine opened.
using LoopMachine = TestMachine;

// Each test gets a null audio device and an initialised sound system, which the destructor shuts
// down. Frame advances the platform clock before running the sample fades, so each fade works from
// the new time.
class MachineSounds : public EngineTest {
  protected:
    MachineSounds() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
    }
    ~MachineSounds() override { ShutdownSoundSystem(); }
    void Frame(uint32_t ms) {
        platform.Advance(ms);
        UpdateSampleFades();
    }
};

// Trace with a 337 ms period and a 100 ms fade: the stop at 437 ms falls in the second period, so
// the loop runs on to 674 ms. At 673 ms the stinger is still silent, at 674 ms it starts, and by
// 775 ms the loop has finished its 100 ms fade.
TEST_F(MachineSounds, StingerFallsOnTheNextWholePeriodOfTheMachinesLoop) {
    root.WriteFile("Sounds/loop.wav", SoundFixtures::SteadyWav(5.0));
    root.WriteFile("Sounds/stinger.wav", SoundFixtures::SteadyWav(1.0));
    LoopMachine machine;
    machine.countUpLoopSample.reset(new ZandorSample);
    machine.countUpLoopSample->OpenStream("..\\Sounds\\loop.wav");
    machine.countUpStingerSample.reset(new ZandorSample);
    machine.countUpStingerSample->OpenStream("..\\Sounds\\stinger.wav");
    machine.countUpLoopPeriodMs = 337.0;
    machine.countUpLoopFadeMs = 100.0;

    machine.StartCountUpLoop();
    Frame(437); // 100 ms into the second period
    machine.StopCountUpLoop();
    Frame(236);
    machine.UpdateCountUpLoop();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    Frame(1); // 674 ms: two whole periods
    machine.UpdateCountUpLoop();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    Frame(101);
    machine.UpdateCountUpLoop();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
}

// A machine with the win, extra and three anticipation samples open on files the test wrote.
class WinSoundMachine : public TestMachine {
  public:
    // The win sample is created without a file, because PlayBestLineWinSound opens it with the
    // file it chooses.
    WinSoundMachine() {
        winSample.reset(new ZandorSample);
        extraSample.reset(new ZandorSample);
        extraSample->OpenStream("..\\Sounds\\wild.wav");
        for (int32_t step = 0; step < 3; ++step) {
            anticipationSamples[step].reset(new ZandorSample);
            anticipationSamples[step]->OpenStream("..\\Sounds\\step.wav");
        }
        SetBet(5, 1);
    }
};

class SharedSounds : public MachineSounds {
  protected:
    SharedSounds() {
        for (const char* name : {"three.wav", "wild.wav", "drawn.wav", "step.wav", "other.wav"})
            root.WriteFile(std::string("Sounds/") + name, SoundFixtures::SteadyWav(2.0));
    }
};

// The table is indexed by symbol id. Only symbols 3 and 12 have a file, and every other id up to
// 12 maps to nullptr.
const char* const Files[] = {
    nullptr, nullptr, nullptr, "..\\Sounds\\three.wav", nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, "..\\Sounds\\wild.wav"};

TEST_F(SharedSounds, WinSoundOptions) {
    const MinimumRun wildFromTwo[] = {{12, 2}};
    struct Case {
        const char* name;
        int32_t wildRun; // a line of 12 paying 50, besides a line of 3 paying 20
        uint8_t wildInWin;
        bool minimum, wildIds, extraStep;
        const char* file;
        bool extraPlays, wildInWinAfter;
    };
    const Case cases[] = {
        {"the wild line wins", 1, 0, false, true, true, "wild.wav", false, false},
        {"too short for its minimum run", 1, 0, true, true, true, "three.wav", false, false},
        {"long enough", 2, 0, true, true, true, "wild.wav", false, false},
        {"without the wild ids the extra sample follows", 2, 1, false, false, true, "wild.wav", true, false},
        {"the wild ids clear the flag", 2, 1, false, true, true, "wild.wav", false, false},
        {"no extra step: the flag stays", 1, 1, true, true, false, "three.wav", false, true},
        {"the extra step plays it", 1, 1, true, true, true, "three.wav", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinSoundMachine machine;
        // With wildSymbol at -1, wildness comes only from the options' wild ids.
        machine.wildSymbol = -1;
        machine.lineSymbol[0] = 3;
        machine.lineRunLength[0] = 3;
        machine.lineWins[0] = 20;
        machine.lineSymbol[1] = 12;
        machine.lineRunLength[1] = c.wildRun;
        machine.lineWins[1] = 50;
        machine.wildInWin = c.wildInWin;
        WinSoundOptions options;
        if (c.minimum) options.minimumRuns = wildFromTwo;
        if (c.wildIds) options.wilds = SymbolsOf({12, 13});
        options.playExtraSample = c.extraStep;
        machine.PlayBestLineWinSound(Files, options);
        EXPECT_EQ(machine.winSample->Path(), std::string("..\\Sounds\\") + c.file);
        EXPECT_TRUE(machine.winSample->IsPlaying());
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.extraPlays);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWinAfter);
        EXPECT_EQ(machine.winSoundChosen, 1);
    }
}

TEST_F(SharedSounds, DrawnFilesOnlyWhenTheirSoundPlays) {
    WinSoundMachine machine;
    std::vector<int32_t> drawnFor;
    int extraDraws = 0;
    WinSoundOptions options;
    options.winFile = [&drawnFor](int32_t symbol) {
        drawnFor.push_back(symbol);
        return "..\\Sounds\\drawn.wav";
    };
    options.extraFile = [&extraDraws] {
        ++extraDraws;
        return "..\\Sounds\\other.wav";
    };
    machine.PlayBestLineWinSound(Files, options); // nothing won
    EXPECT_TRUE(drawnFor.empty());
    EXPECT_EQ(extraDraws, 0);

    machine.lineSymbol[2] = 3;
    machine.lineWins[2] = 9;
    machine.wildInWin = 1;
    machine.PlayBestLineWinSound(Files, options);
    EXPECT_EQ(drawnFor, std::vector<int32_t>{3});
    EXPECT_EQ(machine.winSample->Path(), "..\\Sounds\\drawn.wav");
    EXPECT_EQ(extraDraws, 1);
    EXPECT_EQ(machine.extraSample->Path(), "..\\Sounds\\other.wav");
    EXPECT_TRUE(machine.extraSample->IsPlaying());
}

// Anticipation step k plays only when the symbol appears on every reel listed up to and including
// index k. A gap stops all later steps, and a reel outside the list does not count, as reel 1
// shows in the third case.
TEST_F(SharedSounds, TriggerSymbolAnticipationOnTheReelsGiven) {
    struct Case {
        const char* name;
        int32_t symbol;
        std::array<int32_t, 3> reels;
        int32_t window[ReelCount][RowCount];
        bool plays[3];
    };
    const Case cases[] = {
        {"12 on reels 2, 3, 4",
         12,
         {1, 2, 3},
         {{1, 1, 1}, {12, 1, 1}, {1, 12, 1}, {1, 1, 12}, {1, 1, 1}},
         {true, true, true}},
        {"a gap ends it",
         12,
         {1, 2, 3},
         {{1, 1, 1}, {12, 1, 1}, {1, 1, 1}, {1, 1, 12}, {1, 1, 1}},
         {true, false, false}},
        {"reel 1 does not count",
         12,
         {1, 2, 3},
         {{12, 1, 1}, {1, 1, 1}, {1, 12, 1}, {1, 1, 12}, {1, 1, 1}},
         {false, false, false}},
        {"another symbol on 1, 3, 5",
         9,
         {0, 2, 4},
         {{9, 1, 1}, {1, 1, 1}, {1, 9, 1}, {1, 1, 1}, {1, 1, 9}},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinSoundMachine machine;
        machine.SetWindow(c.window);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayTriggerSymbolAnticipation(reel, machine.reelWindow[reel], c.symbol, c.reels);
        for (int32_t step = 0; step < 3; ++step)
            EXPECT_EQ(machine.anticipationSamples[step]->IsPlaying(), c.plays[step]) << step;
    }
}
// The three volumes of the preferences (0 to 255) as sounds are started with them, in whole per cent.
class VolumeProbe : public TestMachine {
  public:
    using FiveReelSlotGameClass::AmbienceVolumePercent;
    using FiveReelSlotGameClass::EffectsVolumePercent;
    using FiveReelSlotGameClass::MusicVolumePercent;
};

// Each percent is the 0 to 255 value times 100, divided by 255 with the fraction dropped: 2 gives
// 0, 3 gives 1, 128 gives 50 and 254 gives 99. Effects are set to 255 minus the value, so they are
// checked over the reverse range.
TEST_F(MachineSounds, PreferenceVolumesInWholePerCent) {
    // Preferences is shared, so a copy is taken here and restored at the end for the tests that
    // follow.
    const LocalPreferences saved = Preferences;
    for (const auto& [value, percent] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{3, 1},
                                         std::pair{128, 50}, std::pair{254, 99}, std::pair{255, 100}}) {
        Preferences.ambienceVolume = static_cast<uint8_t>(value);
        Preferences.effectsVolume = static_cast<uint8_t>(255 - value);
        Preferences.musicVolume = static_cast<uint8_t>(value);
        EXPECT_EQ(VolumeProbe::AmbienceVolumePercent(), percent) << value;
        EXPECT_EQ(VolumeProbe::MusicVolumePercent(), percent) << value;
        EXPECT_EQ(VolumeProbe::EffectsVolumePercent(), (255 - value) * 100 / 255) << value;
    }
    Preferences = saved;
}

} // namespace
