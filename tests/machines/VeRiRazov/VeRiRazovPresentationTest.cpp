// What "Ve Ri Razov" loads, draws and plays: the load steps, the lights, the Elf's blink in the win
// display, the landing, reel-stop and win sounds, the jingles, a triggered feature played through,
// and the four feature groups of its statistics.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VeRiRazov/VeRiRazovFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = VeRiRazovSlotGameClass;

class VeRiRazovPresentation : public VeRiRazovTest {
  protected:
    // Fills 600 rows of the back surface's pitch with 0, so any pixel a later draw leaves alone
    // reads back as 0u and a stale colour from an earlier draw cannot pass a check.
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    // Packs through the same 32-bit pixel format the display uses, so expected colours compare
    // equal to what platform.PixelAt returns.
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
    // Directory prefix that every machine sound path is expected to carry; the win, reel-stop and
    // jingle tests build full expected paths from it.
    static const std::string Folder;
};
const std::string VeRiRazovPresentation::Folder = "..\\Sounds\\SlotGames\\VeRiRazov\\";

TEST_F(VeRiRazovPresentation, LoadsInItsStepsAndUnloadsEverything) {
    TestVeRiRazov machine(nullptr, 0);
    std::vector<int32_t> steps;
    // Records loadProgress before each LoadGraphics call, so every step is one call; the cap of 30
    // calls makes a loader that never reaches 100 fail the comparison instead of looping forever.
    while (machine.loadProgress < 100 && steps.size() < 30) {
        steps.push_back(machine.loadProgress);
        machine.LoadGraphics();
    }
    // Twenty-one calls with uneven steps (40, 42, 43, 45): the list fixes exactly how the load is
    // split, so moving any asset between steps changes it.
    EXPECT_EQ(steps, (std::vector<int32_t>{0,  5,  10, 20, 25, 30, 35, 40, 42, 43, 45,
                                           50, 55, 60, 65, 70, 75, 80, 85, 90, 95}));
    EXPECT_NE(machine.snowReelFrames[60].get(), nullptr);
    EXPECT_NE(machine.houseFrames[3][30].get(), nullptr);
    EXPECT_NE(machine.twoXSmallPicture.get(), nullptr);
    EXPECT_NE(machine.symbolPictures[13].get(), nullptr);
    // Index 13 is loaded and index 14 is not, so the symbol picture array holds pictures only up
    // to index 13.
    EXPECT_EQ(machine.symbolPictures[14].get(), nullptr);
    EXPECT_NE(machine.paylinePictures[8].get(), nullptr);
    EXPECT_NE(machine.elfFrames[20].get(), nullptr);
    EXPECT_NE(machine.chorusFrames[40].get(), nullptr);
    EXPECT_NE(machine.snowButtonPictures[1][1].get(), nullptr);
    EXPECT_EQ(machine.symbolAnimations[0].GetFrameCount(), 31);
    EXPECT_EQ(machine.symbolAnimations[0].GetSequenceLength(), 70);
    EXPECT_EQ(machine.symbolAnimations[4].GetSequenceLength(), 36);
    EXPECT_EQ(machine.symbolAnimations[2].GetFrameDelay(), 67u);
    // AnimationOf maps a symbol id to its animation slot: House uses slot 2, and a symbol without
    // an animation, such as Stocking, gives null.
    EXPECT_EQ(machine.AnimationOf(M::House), &machine.symbolAnimations[2]);
    EXPECT_EQ(machine.AnimationOf(M::Stocking), nullptr);

    // Unloading must reset every picture array, including the nested button, gift box and check
    // frame arrays, and empty the animations, whose frame count drops to 0.
    machine.UnloadGraphics();
    EXPECT_EQ(machine.symbolPictures[0].get(), nullptr);
    EXPECT_EQ(machine.elfFrames[0].get(), nullptr);
    EXPECT_EQ(machine.lightsPictures[1].get(), nullptr);
    EXPECT_EQ(machine.snowButtonPictures[0][0].get(), nullptr);
    EXPECT_EQ(machine.snowflakePictures[0].get(), nullptr);
    EXPECT_EQ(machine.symbolAnimations[7].GetFrameCount(), 0);
    EXPECT_EQ(machine.snowReelFrames[0].get(), nullptr);
    EXPECT_EQ(machine.giftBoxPictures[4][1].get(), nullptr);
    EXPECT_EQ(machine.niceCheckFrames[30].get(), nullptr);
    EXPECT_EQ(machine.digitPictures[9].get(), nullptr);
}

TEST_F(VeRiRazovPresentation, TheLightsAlternateEvery750Ms) {
    TestVeRiRazov machine(nullptr, 0);
    // Solid red and solid green pictures let one pixel tell which lights frame was drawn.
    machine.lightsPictures[0] = SolidPicture(10, 10, 200, 0, 0);
    machine.lightsPictures[1] = SolidPicture(10, 10, 0, 200, 0);
    // (65, -4) for the first picture, (65, -3) for the second: row 5 shows whether the second moved.
    const std::pair<uint32_t, uint32_t> frames[] = {
        {0, Colour(200, 0, 0)},   {750, Colour(200, 0, 0)}, {1, Colour(0, 200, 0)},
        {750, Colour(0, 200, 0)}, {1, Colour(200, 0, 0)},
    };
    // The frame changes only once more than 750 ms have passed: after 750 ms red remains, one more
    // ms turns it green, and the same 750 + 1 pattern returns it to red.
    for (const auto& [advance, colour] : frames) {
        Frame(advance);
        ClearScreen();
        machine.DrawReelFrame();
        // The pixel (70, 0) lies inside both pictures, so its colour names the frame being drawn.
        EXPECT_EQ(platform.PixelAt(70, 0), colour) << advance;
    }
    // Setting lightsTime to now keeps the frame from switching during the call, so lightsFrame
    // alone decides what is drawn.
    ClearScreen();
    machine.lightsFrame = 1;
    machine.lightsTime = timeGetTime();
    machine.DrawLights();
    // Row 6 lies inside only the second picture (rows -3 to 6), so it is green with frame 1 and
    // black with frame 0.
    EXPECT_EQ(platform.PixelAt(70, 6), Colour(0, 200, 0));
    machine.lightsFrame = 0;
    ClearScreen();
    machine.DrawLights();
    EXPECT_EQ(platform.PixelAt(70, 6), 0u);
}

TEST_F(VeRiRazovPresentation, TheElfBlinksWhileItsWinIsShown) {
    TestVeRiRazov machine(nullptr, 0);
    machine.elfFrames[0] = SolidPicture(10, 10, 0, 0, 200);
    machine.elfFrames[20] = SolidPicture(10, 10, 0, 200, 200);
    // Frames 1 to 19 carry their index in the red channel, so each drawn frame can be told apart
    // by colour.
    for (int32_t frame = 1; frame < 20; ++frame)
        machine.elfFrames[frame] = SolidPicture(10, 10, static_cast<uint8_t>(frame), 0, 0);
    // The Elf sits at the top of reel 1 and that cell is marked as winning, so DrawWinningSymbols
    // draws the Elf animation there.
    machine.SetWindow({{M::Elf, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}});
    machine.winCells[0][0] = 1;
    machine.RestartAnimations();

    // No Elf bonus paid: the first frame stays.
    Frame(500);
    machine.DrawWinningSymbols();
    // With nothing on the in-game bonus line the blink never starts, even after 500 ms.
    EXPECT_EQ(machine.elfBlinkFrame, 0);

    // A positive win on the in-game bonus line starts the blink; resetting elfBlinkTime makes the
    // first step count from this moment.
    machine.lineWins[machine.inGameBonusLineIndex] = 45;
    machine.elfBlinkTime = timeGetTime();
    // Every step more than 67 ms after the last: up to 20, down to -10, then from 0 again.
    const std::pair<int32_t, std::pair<int32_t, int32_t>> checkpoints[] = {
        {20, {20, 1}}, {21, {20, 0}}, {51, {-10, 0}}, {52, {0, 1}}, {53, {1, 1}},
    };
    // steps is not reset between checkpoints, so each checkpoint's value is the total number of
    // steps taken since the blink started.
    int32_t steps = 0;
    for (const auto& [at, expected] : checkpoints) {
        // Each step draws at 67 ms, which must change nothing, then at 68 ms, which moves the
        // frame by one; a step at exactly 67 ms would make the counts run early.
        for (; steps < at; ++steps) {
            Frame(67);
            machine.DrawWinningSymbols(); // not yet
            Frame(1);
            machine.DrawWinningSymbols();
        }
        // Traced: 20 steps rise to frame 20; step 21 only flips elfBlinkRising to 0; steps 22 to
        // 51 fall 30 frames to -10; step 52 jumps to 0 rising; step 53 reaches 1.
        EXPECT_EQ(machine.elfBlinkFrame, expected.first) << at;
        EXPECT_EQ(machine.elfBlinkRising, expected.second) << at;
    }
    // A negative frame draws the first picture.
    machine.elfBlinkFrame = -4;
    machine.elfBlinkTime = timeGetTime();
    ClearScreen();
    machine.DrawWinningSymbols();
    // One pixel inside the cell's drawing position shows which picture went there: blue is frame
    // 0, used here for the negative frame -4.
    EXPECT_EQ(platform.PixelAt(machine.cellPositions[0].x + 1, machine.cellPositions[0].y + 1),
              Colour(0, 0, 200));
    machine.elfBlinkFrame = 20;
    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(platform.PixelAt(machine.cellPositions[0].x + 1, machine.cellPositions[0].y + 1),
              Colour(0, 200, 200));
    // An Elf cell left unmarked is not drawn over.
    machine.winCells[0][0] = 0;
    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(platform.PixelAt(machine.cellPositions[0].x + 1, machine.cellPositions[0].y + 1), 0u);
}

// ----- Sounds -----

TEST_F(VeRiRazovPresentation, LandingSoundsOnlyWhileThreeCanStillBeMade) {
    // Indexed by kind (Reindeer, Gift, House) and then by sample; the file for each one is written
    // so LoadSounds finds it and every sample exists.
    const std::string names[3][3] = {
        {"HHDReindeerLand1.mp3", "HHDReindeerLand2.mp3", "HHDReindeerLand3.mp3"},
        {"HHDGiftLand.mp3", "HHDGiftLand2.mp3", "HHDGiftLand3.mp3"},
        {"HHDHouseLand1.mp3", "HHDHouseLand2.mp3", "HHDHouseLand3.mp3"},
    };
    for (const auto& set : names)
        for (const std::string& name : set)
            WriteMachineSoundFile(name);
    struct Case {
        const char* name;
        std::vector<int32_t> reels; // reels (0 to 4) where the symbol lands
        std::vector<int32_t> heard; // land sample heard at each landing, -1 silent
    };
    // The cases fit one rule: a landing sounds only while the landings so far plus the reels still
    // to stop can reach three. For example, reels 1 and 5: the second landing counts 2 with no
    // reels left, so it is silent.
    const Case cases[] = {
        {"reel 4 alone is silent", {3}, {-1}},
        {"reel 5 alone is silent", {4}, {-1}},
        {"reels 1 and 4", {0, 3}, {0, 1}},
        {"reels 1 and 5: the fifth needs two before it", {0, 4}, {0, -1}},
        {"reels 1, 2 and 5: the third sample", {0, 1, 4}, {0, 1, 2}},
        {"reels 1, 2, 3 and 4: a fourth landing is silent", {0, 1, 2, 3}, {0, 1, 2, -1}},
        {"reels 2, 4 and 5", {1, 3, 4}, {0, 1, 2}},
    };
    for (int32_t kind = 0; kind < 3; ++kind) {
        // The same seven cases run for each of the three feature symbols.
        const int32_t symbol = kind == 0 ? M::Reindeer : kind == 1 ? M::Gift : M::House;
        for (const Case& c : cases) {
            TestVeRiRazov machine(nullptr, 0);
            machine.LoadSounds();
            // Zeroes the land counters so each case counts from a fresh spin.
            machine.ResetAnticipation();
            Owned<ZandorSample>* samples = kind == 0   ? machine.reindeerLandSamples
                                           : kind == 1 ? machine.giftLandSamples
                                                       : machine.houseLandSamples;
            for (size_t landing = 0; landing < c.reels.size(); ++landing) {
                // Only the middle row holds the feature symbol; ids 1 and 2 around it are not
                // counted.
                const int32_t column[RowCount] = {1, symbol, 2};
                // Stopping all three samples first makes IsPlaying show only what this landing
                // started.
                for (int32_t sample = 0; sample < 3; ++sample)
                    samples[sample]->Stop();
                machine.PlayAnticipationSound(c.reels[landing], column);
                for (int32_t sample = 0; sample < 3; ++sample)
                    EXPECT_EQ(samples[sample]->IsPlaying(), sample == c.heard[landing])
                        << c.name << " kind " << kind << " landing " << landing << " sample " << sample;
            }
            const int32_t counted = kind == 0   ? machine.reindeerLandCount
                                    : kind == 1 ? machine.giftLandCount
                                                : machine.houseLandCount;
            // The counter rises on every landing, silent ones included: four landings count 4
            // while only three sound.
            EXPECT_EQ(counted, static_cast<int32_t>(c.reels.size())) << c.name;
            machine.UnloadSounds();
        }
    }
    // Other symbols count nothing; a new spin starts the counters afresh.
    TestVeRiRazov machine(nullptr, 0);
    machine.LoadSounds();
    // A column that holds both Reindeer and Gift counts one of each; the Scatter counts toward
    // neither.
    const int32_t column[RowCount] = {M::Scatter, M::Reindeer, M::Gift};
    machine.PlayAnticipationSound(0, column);
    EXPECT_EQ(machine.reindeerLandCount, 1);
    EXPECT_EQ(machine.giftLandCount, 1);
    EXPECT_EQ(machine.houseLandCount, 0);
    machine.ResetAnticipation();
    EXPECT_EQ(machine.reindeerLandCount + machine.giftLandCount + machine.houseLandCount, 0);
    machine.UnloadSounds();
}

TEST_F(VeRiRazovPresentation, ReelStopSoundOneOfFive) {
    TestVeRiRazov machine(nullptr, 0);
    machine.LoadSounds();
    // The twin generator, seeded like the global one, predicts each draw SelectReelStopSound
    // makes: draw mod 5 picks the file, 0 being the unnumbered one and r giving HHDReelStop(r+1).
    SeedRandom(21);
    RandomGenerator twin;
    twin.Seed(21);
    std::vector<bool> seen(5, false);
    for (int32_t stop = 0; stop < 40; ++stop) {
        const uint32_t r = twin.NextUInt32() % 5;
        seen[r] = true;
        machine.SelectReelStopSound();
        const std::string expected =
            r == 0 ? "HHDReelStop.mp3" : "HHDReelStop" + std::to_string(r + 1) + ".mp3";
        EXPECT_EQ(machine.reelStopSample->Path(), Folder + expected) << stop;
    }
    // The 40 stops with seed 21 must reach all five files, so no file can be left out of the
    // choice.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 5);
    machine.UnloadSounds();
}

TEST_F(VeRiRazovPresentation, WinSoundOfTheBestLine) {
    struct Case {
        const char* name;
        int32_t symbolA, winA, runA; // line 1
        int32_t symbolB, winB, runB; // line 2
        int32_t scatter;
        const char* file; // null: no win sound
    };
    // Five Wilds make no sound but still let a smaller line choose; equal wins keep the first
    // line; the Scatter wins only when it pays strictly more than the best line.
    const Case cases[] = {
        {"five Wilds alone are silent", M::Wild, 4000, 5, 0, 0, 0, 0, nullptr},
        {"the Wilds do not hide a smaller line", M::Wild, 4000, 5, M::ToySoldiers, 10, 3, 0,
         "HHDSoldiers.mp3"},
        {"first of equal wins", M::Stocking, 40, 4, M::Bethlehem, 40, 3, 0, "HHDStocking.mp3"},
        {"the Scatter paid more", M::Snowman, 20, 3, M::CookiesNMilk, 2, 2, 90, "HHDScatter.mp3"},
        {"a tie with the Scatter stays with the line", M::CandyCanes, 90, 3, 0, 0, 0, 90, "HHDCandyCane.mp3"},
        {"North Pole", M::NorthPole, 25, 3, 0, 0, 0, 0, "HHDNorthPole.mp3"},
    };
    for (const Case& c : cases) {
        TestVeRiRazov machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(9, 1);
        machine.lineSymbol[0] = c.symbolA;
        machine.lineWins[0] = c.winA;
        machine.lineRunLength[0] = c.runA;
        machine.lineSymbol[1] = c.symbolB;
        machine.lineWins[1] = c.winB;
        machine.lineRunLength[1] = c.runB;
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        SeedRandom(3);
        RandomGenerator twin;
        twin.Seed(3);
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        // An empty path means no win sample was loaded for the spin.
        EXPECT_EQ(machine.winSample->Path(), c.file ? Folder + c.file : "") << c.name;
        // One draw for a spin with a win sound, none without.
        twin.NextUInt32();
        EXPECT_EQ(RandomUInt32() == twin.NextUInt32(), c.file != nullptr) << c.name;
        machine.UnloadSounds();
    }
}

TEST_F(VeRiRazovPresentation, SantaOneOfFourFromARunOfTwo) {
    for (int32_t run : {2, 3, 5}) {
        for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            TestVeRiRazov machine(nullptr, 0);
            machine.LoadSounds();
            machine.SetBet(9, 1);
            machine.lineSymbol[4] = M::Santa;
            // A run of 2 pays 5 and longer runs pay 50; every run, including 2, picks among four
            // Santa files by the low two bits of one draw.
            machine.lineWins[4] = run == 2 ? 5 : 50;
            machine.lineRunLength[4] = run;
            SeedRandom(seed);
            RandomGenerator twin;
            twin.Seed(seed);
            const uint32_t r = twin.NextUInt32() & 3;
            machine.PlayWinSound();
            EXPECT_EQ(machine.winSample->Path(), Folder + "HHDSanta" + std::to_string(r + 1) + ".mp3")
                << run << " seed " << seed;
            machine.UnloadSounds();
        }
    }
}

TEST_F(VeRiRazovPresentation, JinglesByKind) {
    TestVeRiRazov machine(nullptr, 0);
    machine.LoadSounds();
    // Kinds 1, 5 and 6 have machine files and kind 7 a shared one; kind 3 has no file, so the last
    // sample stays while lastJingleKind still moves to 3.
    const std::pair<int32_t, std::string> cases[] = {
        {1, Folder + "HHDIntro.mp3"},           {5, Folder + "HHDSmallJack.mp3"},
        {6, Folder + "HHDLargeJack.mp3"},       {7, "..\\sounds\\Slots\\elecbuzz.wav"},
        {3, "..\\sounds\\Slots\\elecbuzz.wav"}, // no file of its own: the last one stays
    };
    for (const auto& [kind, path] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), path) << kind;
        EXPECT_EQ(machine.lastJingleKind, kind);
    }
    machine.UnloadSounds();
}

// ----- A triggered feature, and the statistics -----

// A triggered pick bonus holds the spin until it is played: clicks on the cells' middles (on a
// house, its nice button) play it through to the spin's wins, paid on the bonus line.
TEST_F(VeRiRazovPresentation, ATriggeredFeaturePlaysThroughToTheWins) {
    // Scripted stops of 8 on every reel, 3 on reels 1 to 3, and 12 on reels 1, 3 and 5, each
    // giving the window that triggers the named pick bonus.
    const std::pair<int32_t, std::array<int32_t, ReelCount>> spins[] = {{M::ReindeerBonus, {8, 8, 8, 8, 8}},
                                                                        {M::GiftBonus, {3, 3, 3, 0, 0}},
                                                                        {M::HouseBonus, {12, 0, 12, 0, 12}}};
    for (const auto& [kind, stops] : spins) {
        TestVeRiRazov machine(nullptr, 0);
        machine.creditMeter = 1000;
        machine.SetBet(9, 1);
        machine.scriptedStops = {stops};
        machine.Spin();
        uint32_t waited = 0;
        int32_t click = 0;
        bool played = false;
        // Runs 16 ms frames until the wins show, giving up after 120 simulated seconds so a bonus
        // that never ends fails instead of hanging.
        while (machine.spinState != SpinState::ShowWins && waited < 120000) {
            Frame(16);
            waited += 16;
            machine.Draw(0);
            played = played || machine.IsInBonusState();
            // Every 320 ms (20 frames) of the bonus, the next of the 15 cells is clicked at its
            // offset (58, 52), looping back to the first after all 15.
            if (machine.IsInBonusState() && waited % 320 == 0) {
                const HitRect& cell = machine.cellRects[click++ % 15];
                machine.HandleBonusGameClick(cell.x + 58, cell.y + 52);
            }
        }
        EXPECT_TRUE(played) << kind;
        EXPECT_EQ(machine.spinState, SpinState::ShowWins) << kind;
        EXPECT_EQ(machine.bonusKind, kind);
        // After the feature the in-game trigger flag is clear and the bonus line pays exactly
        // bonusAward.
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        EXPECT_GT(machine.lineWins[machine.bonusLineIndex], 0) << kind;
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], machine.bonusAward);
    }
}

TEST_F(VeRiRazovPresentation, EachKindRecordsIntoItsOwnGroup) {
    // Kind -1 stands for no feature played; the loop then covers every real kind.
    for (int32_t kind = -1; kind < M::BonusKindCount; ++kind) {
        TestVeRiRazov machine(nullptr, 0);
        machine.denomination = 25;
        machine.bonusKind = kind;
        machine.bonusAward = 120;
        machine.lineWins[machine.inGameBonusLineIndex] = 45;
        const SlotStatisticsBlock before = machine.CurrentSessionBlock();
        machine.RecordBonusStatistics();
        machine.bonusAward = 80;
        machine.lineWins[machine.inGameBonusLineIndex] = 60;
        machine.RecordBonusStatistics();
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        for (int32_t group = 0; group < M::BonusKindCount; ++group) {
            // Group g starts at word 18 + 6g: the count sits in that word, the largest win as a
            // 64-bit value two words on, and the total four words on.
            const int32_t first = 18 + 6 * group;
            const bool recorded = group == kind;
            // Values are scaled by the denomination 25. The Elf records the in-game bonus line
            // (45, then 60): largest 1500, total 2625; the other kinds record bonusAward (120,
            // then 80): largest 3000, total 5000.
            const int64_t largest = kind == M::ElfBonusKind ? 60 * 25 : 120 * 25;
            const int64_t total = kind == M::ElfBonusKind ? 105 * 25 : 200 * 25;
            EXPECT_EQ(block.words[first], recorded ? 2u : 0u) << kind << " group " << group;
            EXPECT_EQ(block.Get64(first + 2), recorded ? largest : 0) << kind << " group " << group;
            EXPECT_EQ(block.Get64(first + 4), recorded ? total : 0) << kind << " group " << group;
        }
        // Before the first trigger nothing moves, the money bet least of all.
        if (kind < 0) {
            // With no feature kind, a call must leave every word of the block unchanged.
            for (int32_t word = 0; word < SlotStatisticsBlock::WordCount; ++word)
                EXPECT_EQ(block.words[word], before.words[word]) << word;
        }
    }
}

TEST_F(VeRiRazovPresentation, StatisticsPanelRows22To41) {
    TestVeRiRazov machine(nullptr, 0);
    // Builds a two-column list, lets the machine fill it, and keeps rows from 22 on: the four
    // feature groups of five rows each, each group led by a blank row.
    auto fill = [&](const MachineStatisticsRecord* record) {
        ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
        list.AddColumn(175, 0, true, false, nullptr);
        list.AddColumn(102, 0, true, false, nullptr);
        machine.FillStatisticsPanel(&list, record);
        std::vector<std::pair<std::string, std::string>> rows;
        for (int row = 22; row < list.RowCount(); ++row)
            rows.emplace_back(list.Cell(row, 0).text, list.Cell(row, 1).text);
        return rows;
    };
    const char* names[4] = {"Reindeer", "Gift", "House", "Elf"};
    auto expected = [&](const std::vector<std::vector<std::string>>& values) {
        std::vector<std::pair<std::string, std::string>> rows;
        for (int kind = 0; kind < 4; ++kind) {
            const std::string name = names[kind];
            rows.emplace_back("", "");
            rows.emplace_back("Number of " + name + " Bonus Rounds:", values[kind][0]);
            rows.emplace_back("Average " + name + " Bonus Win:", values[kind][1]);
            rows.emplace_back("Largest " + name + " Bonus Win:", values[kind][2]);
            rows.emplace_back("Total " + name + " Bonus Winnings:", values[kind][3]);
        }
        return rows;
    };
    // A new player: every group empty, the averages 0.
    const std::vector<std::string> none = {"0", "$0", "$0", "$0"};
    // A null record shows every group as zero, the average included, with no division by a zero
    // count.
    EXPECT_EQ(fill(nullptr), expected({none, none, none, none}));

    MachineStatisticsRecord record{};
    // Writes into the block of the current balance mode, the one the panel reads.
    SlotStatisticsBlock& block = record.Block(machine.balanceMode);
    // Gift group at word 24: count 2, largest 150000 and total 250000 show as $1,500 and $2,500,
    // so the stored values are cents; the average is 250000 / 2 = 125000, shown as $1,250.
    block.words[24] = 2;
    block.Set64(26, 150000);
    block.Set64(28, 250000);
    // Elf group at word 36: count 4 and total 3000 give an average of 750, shown as $7.50, while
    // whole amounts drop the cents ($10, $30).
    block.words[36] = 4;
    block.Set64(38, 1000);
    block.Set64(40, 3000);
    EXPECT_EQ(fill(&record),
              expected({none, {"2", "$1,250", "$1,500", "$2,500"}, none, {"4", "$7.50", "$10", "$30"}}));
}

} // namespace
