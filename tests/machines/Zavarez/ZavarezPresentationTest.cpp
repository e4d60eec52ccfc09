// The machine's sounds and pictures: the win sound and the wild's extra, the anticipation at each reel
// stop, the silent Spooky Spins trigger, the reel-stop and jingle files, the load steps, and the
// visitor's and items' animations of the house bonus.
#include <string>
#include <vector>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/Zavarez/ZavarezFixture.h"

namespace {

using M = ZavarezSlotGameClass;

// The size test runs first, so text.size() - end.size() is never worked out for a shorter text,
// where the unsigned subtraction would wrap; an ending longer than the text simply gives false.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Before each test, SetUp writes each of the nine sound files named below through
// WriteMachineSound with the value 3.0, so LoadSounds in the tests below has every one of them to
// open.
class ZavarezPresentation : public ZavarezTest {
  protected:
    void SetUp() override {
        for (const char* name : {"HHDude.mp3", "HHWild.mp3", "HHBats.mp3", "HHHouseBonus.mp3",
                                 "HHHouseBonusTrig1.mp3", "HHHouseBonusTrig2.mp3", "HHHouseBonusTrig3.mp3",
                                 "HHInGameBonusTrig1.mp3", "HHInGameBonusTrig2.mp3"})
            WriteMachineSound(name, 3.0);
    }
};

TEST_F(ZavarezPresentation, TheWinSoundAndTheWildsExtra) {
    struct Case {
        const char* name;
        // Three symbol numbers per reel, listed reel by reel and then row by row, the same layout
        // SetWindow takes.
        int32_t columns[ReelCount][RowCount];
        const char* file;
        // Whether extraSample should be playing after PlayWinSound; only the dude case with wilds
        // beside it expects it.
        bool extra;
    };
    const Case cases[] = {
        // Five dudes on line 1, two wilds then a scatter on line 2: the dude, then the wild's help.
        {"dude beside wilds", {{12, 2, 5}, {12, 2, 6}, {11, 2, 7}, {3, 2, 8}, {4, 2, 1}}, "HHDude.mp3", true},
        // Three wilds beat four rocking chairs on line 2: the wild's own sound, no extra.
        {"wilds", {{12, 1, 5}, {12, 3, 6}, {12, 5, 1}, {7, 4, 8}, {3, 6, 2}}, "HHWild.mp3", false},
        // Three scatters and nothing on a line.
        {"scatter", {{11, 1, 5}, {3, 11, 6}, {4, 5, 11}, {7, 4, 8}, {3, 6, 2}}, "HHBats.mp3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh machine per case, so no sample, window or win flag carries over from the case
        // before.
        TestZavarez machine(nullptr, 0);
        machine.LoadSounds();
        // Ready takes 1000 starting credits, 9 lines, 1 credit a line and mode 0, the RealWorld
        // strip set, the same arguments the rules tests use.
        machine.Ready(1000, 9, 1, 0);
        machine.SetWindow(c.columns);
        machine.Evaluate();
        // Cleared to 0 so that the check below shows PlayWinSound itself set it to 1.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_TRUE(EndsWith(machine.winSample->Path(), c.file)) << machine.winSample->Path();
        EXPECT_TRUE(machine.winSample->IsPlaying());
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.extra);
        // Expected to read 0 after PlayWinSound in every case, including the first, whose line win
        // uses wilds.
        EXPECT_EQ(machine.wildInWin, 0);
        EXPECT_EQ(machine.winSoundChosen, 1);
        machine.UnloadSounds();
    }
    // A spin without a win plays nothing but still lets the engine's jingles come.
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready(1000, 9, 1, 0);
    machine.RestOn({63, 29, 44, 29, 28});
    machine.Evaluate();
    machine.PlayWinSound();
    EXPECT_FALSE(machine.winSample->IsPlaying());
    // winSoundChosen still turns to 1 when no sample starts, the same as after a win.
    EXPECT_EQ(machine.winSoundChosen, 1);
    machine.UnloadSounds();
}

TEST_F(ZavarezPresentation, AnticipationAtEachReelStop) {
    struct Case {
        const char* name;
        // Zero-based index of the reel that has just stopped; by the strip rules, 0, 2 and 4 carry
        // the house and 0 and 4 carry Spooky Spins.
        int32_t reel;
        int32_t stopped[RowCount];
        // Columns preset on reels 0 and 2, standing for the earlier stops; an empty brace list
        // leaves all three rows at zero.
        int32_t reel1[RowCount];
        int32_t reel3[RowCount];
        int32_t house; // sample 0 to 2, -1 none
        // Index into the two inGameBonusTrigSamples in the same way, -1 for none.
        int32_t spooky;
    };
    // The cases show the rule: a house sample plays only when every earlier house reel also shows
    // a 10, the Spooky Spins sample on reel 4 needs a 9 on reel 0 too, and reel 1 stays silent
    // even with a 10 and a 9 on view.
    const Case cases[] = {
        {"house on reel 1", 0, {1, 10, 2}, {1, 10, 2}, {}, 0, -1},
        {"Spooky Spins on reel 1", 0, {9, 1, 2}, {9, 1, 2}, {}, -1, 0},
        {"house on reel 3 after reel 1", 2, {10, 1, 2}, {1, 2, 10}, {10, 1, 2}, 1, -1},
        {"house on reel 3 alone", 2, {10, 1, 2}, {1, 2, 3}, {10, 1, 2}, -1, -1},
        {"third house", 4, {3, 10, 2}, {10, 2, 3}, {1, 10, 2}, 2, -1},
        {"house on reels 1 and 5 only", 4, {3, 10, 2}, {10, 2, 3}, {1, 4, 2}, -1, -1},
        {"Spooky Spins on reels 1 and 5", 4, {3, 9, 2}, {1, 9, 3}, {}, -1, 1},
        {"Spooky Spins on reel 5 alone", 4, {3, 9, 2}, {1, 2, 3}, {}, -1, -1},
        {"reel 2 stays quiet", 1, {10, 9, 2}, {10, 9, 3}, {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestZavarez machine(nullptr, 0);
        machine.LoadSounds();
        // Within each row, reels 0 and 2 are written before the stopped reel, so when the stopped
        // reel is 0 or 2 its own column overwrites the preset one.
        for (int32_t row = 0; row < RowCount; ++row) {
            machine.reelWindow[0][row] = c.reel1[row];
            machine.reelWindow[2][row] = c.reel3[row];
            machine.reelWindow[c.reel][row] = c.stopped[row];
        }
        // For "house on reel 3 after reel 1", reel 0 already shows a 10 in its bottom row and reel
        // 2 stops with a 10, so sample 1 is expected; with no 10 on reel 0 the same stop plays
        // nothing.
        machine.PlayAnticipationSound(c.reel, c.stopped);
        // Only the expected sample may play and the others must be silent, so a case with -1
        // requires silence from all three.
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.houseBonusTrigSamples[sample]->IsPlaying(), sample == c.house) << sample;
        for (int32_t sample = 0; sample < 2; ++sample)
            EXPECT_EQ(machine.inGameBonusTrigSamples[sample]->IsPlaying(), sample == c.spooky) << sample;
        machine.UnloadSounds();
    }
}

TEST_F(ZavarezPresentation, OnlyTheHouseIsAnnouncedAndTheStopSoundIsDrawn) {
    struct Case {
        // Values copied into bonusTriggered, freeSpinsTriggered and inGameBonusTriggered before
        // each call.
        int32_t bonus, freeSpins, inGame;
        bool announced;
    };
    // One machine serves every case, so featureTriggerSample is whatever the latest
    // PlayFeatureTriggerSound left in it.
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    // The house file is expected only when the bonus flag is set and free spins are not; the
    // in-game flag changes nothing, and free spins, alone or with the house, leave a path not
    // ending in HHHouseBonus.mp3.
    for (const Case& c : {Case{1, 0, 0, true}, Case{1, 0, 1, true}, Case{0, 1, 0, false},
                          Case{1, 1, 0, false}, Case{0, 0, 1, false}}) {
        machine.bonusTriggered = c.bonus;
        machine.freeSpinsTriggered = static_cast<uint8_t>(c.freeSpins);
        machine.inGameBonusTriggered = c.inGame;
        machine.PlayFeatureTriggerSound();
        EXPECT_EQ(EndsWith(machine.featureTriggerSample->Path(), "HHHouseBonus.mp3"), c.announced)
            << c.bonus << c.freeSpins << c.inGame;
    }
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // A second RandomGenerator seeded the same way is expected to repeat the first draw
        // SelectReelStopSound made, and NextUInt32() % 5 + 1 maps that draw onto HHReelStop1 to
        // HHReelStop5.
        SeedRandom(seed);
        machine.SelectReelStopSound();
        RandomGenerator replay;
        replay.Seed(seed);
        const std::string file = "HHReelStop" + std::to_string(replay.NextUInt32() % 5 + 1) + ".mp3";
        EXPECT_TRUE(EndsWith(machine.reelStopSample->Path(), file)) << machine.reelStopSample->Path();
    }
    // Jingle 1 maps to the intro file and jingle 7 to elecbuzz.wav; the second argument is 0 in
    // both calls.
    machine.PlayJingle(1, 0);
    EXPECT_TRUE(EndsWith(machine.jingleSample->Path(), "HHIntro.mp3"));
    machine.PlayJingle(7, 0);
    EXPECT_TRUE(EndsWith(machine.jingleSample->Path(), "elecbuzz.wav"));
    machine.UnloadSounds();
}

TEST_F(ZavarezPresentation, LoadingTakesThirtyTwoSteps) {
    TestZavarez machine(nullptr, 0);
    std::vector<int32_t> steps;
    // Progress is recorded before each LoadGraphics call, and the loop ends once it reaches 100 or
    // after 50 calls, so the list holds the value each step started from.
    for (int frame = 0; frame < 50 && machine.loadProgress < 100; ++frame) {
        steps.push_back(machine.loadProgress);
        machine.LoadGraphics();
    }
    EXPECT_EQ(machine.loadProgress, 100);
    // Worked count: 0 and 5, then 7 to 45 by twos (20 values), then 50 to 95 by fives (10 values),
    // giving the 32 steps checked below.
    std::vector<int32_t> expected = {0, 5};
    for (int32_t step = 7; step <= 45; step += 2)
        expected.push_back(step);
    for (int32_t step = 50; step <= 95; step += 5)
        expected.push_back(step);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(steps.size(), 32u);
    // Once loading is done the reel ghost must have 30 frames, the reel bats 35 and the rat 28,
    // and one of the scare visitor frames must be loaded.
    EXPECT_EQ(machine.reelGhost.GetFrameCount(), 30);
    EXPECT_EQ(machine.animations[Zavarez::ReelBatsAnimation].GetSequenceLength(), 35);
    EXPECT_EQ(machine.animations[Zavarez::RatAnimation].GetSequenceLength(), 28);
    EXPECT_NE(machine.bonusPictures.visitorFrames[Zavarez::FirstScareSet + 4][1][21], nullptr);
    machine.UnloadGraphics();
}

TEST_F(ZavarezPresentation, TheCandlestickPlaysItsFirstRowOnceThenItsSecond) {
    TestZavarez machine(nullptr, 0);
    machine.LoadAll();
    machine.Ready();
    // RestartAnimations puts the candlestick on table row 0, which the last check confirms it
    // returns to.
    machine.RestartAnimations();
    FrameAnimation& candle = machine.animations[Zavarez::CandleStickAnimation];
    // Marking reel 0, row 0 as winning with a CandleStick on it makes DrawWinningSymbols animate
    // that cell.
    machine.winCells[0][0] = 1;
    machine.reelWindow[0][0] = M::CandleStick;
    // Forty frames of 30 ms, 1200 ms in all, must be enough for the first row to run once and
    // leave the animation on row 1.
    for (int frame = 0; frame < 40; ++frame) {
        Frame(30);
        machine.DrawWinningSymbols();
    }
    EXPECT_EQ(candle.GetTableRow(), 1);
    machine.RestartAnimations();
    EXPECT_EQ(candle.GetTableRow(), 0);
    machine.UnloadGraphics();
}

// The visitor's level-0 scare counts 0 to 4 and back to -2, so it shows 0, 1, 2, 2, 2, 0, 0, 0.
TEST_F(ZavarezPresentation, TheLowestScareClampsItsCounter) {
    TestZavarez machine(nullptr, 0);
    // The visitor is placed in ChooseItem, reacting, at scare level 0 and moving forward from
    // frame 0.
    machine.spinState = M::ChooseItem;
    machine.reacting = 1;
    machine.scareLevel = 0;
    machine.visitorForward = 1;
    machine.visitorFrame = 0;
    // The tick starts at the current clock, so each Frame(201) below puts just over 200 ms between
    // UpdateVisitor calls, and the counter moves one step per call.
    machine.visitorTick = timeGetTime();
    std::vector<int32_t> counter;
    for (int step = 0; step < 10; ++step) {
        Frame(201);
        machine.UpdateVisitor();
        counter.push_back(machine.visitorFrame);
    }
    // The counter turns at 4 by jumping to 0 rather than stepping to 3, and after -2 it starts
    // over at 0.
    EXPECT_EQ(counter, (std::vector<int32_t>{1, 2, 3, 4, 0, -1, -2, 0, 1, 2}));
}

TEST_F(ZavarezPresentation, TheAtticTableRisesAHundredPixelsAndComesBack) {
    TestZavarez machine(nullptr, 0);
    machine.bonusRoom = Zavarez::Attic;
    machine.chosenItem = 4;
    // Item 4 in row 0 of bonusItems is reset to a default BonusItem and made a Table resting at y
    // 210, with its tick at the current clock so the rise starts on the first frame.
    M::BonusItem& table = machine.bonusItems[0][4];
    table = M::BonusItem{};
    table.kind = Zavarez::Table;
    table.home = {0, 210};
    table.posY = 210.0f;
    table.animating = 1;
    table.tick = timeGetTime();
    // A smaller y is higher on screen, so the minimum of posY over the run is the peak: 210 - 100
    // = 110.
    float highest = 210.0f;
    uint32_t elapsed = 0;
    // Frames of 16 ms run until the table stops animating, capped at 10000 ms; the 4800 to 4832 ms
    // bound leaves room for two 16 ms frames.
    while (table.animating && elapsed < 10000) {
        Frame(16);
        elapsed += 16;
        machine.UpdateItemScare();
        highest = std::min(highest, table.posY);
    }
    EXPECT_FLOAT_EQ(highest, 110.0f);
    EXPECT_FLOAT_EQ(table.posY, 210.0f);
    EXPECT_GE(elapsed, 4800u);
    EXPECT_LE(elapsed, 4832u);
}

TEST_F(ZavarezPresentation, CandlesLightOneFlameAtATime) {
    struct Case {
        int32_t room;
        uint32_t everyMs;
        int32_t flames;
    };
    // Attic candles light one flame every 750 ms up to 3, main-room candles one every 600 ms up to
    // 6.
    for (const Case& c : {Case{Zavarez::Attic, 750, 3}, Case{Zavarez::MainRoom, 600, 6}}) {
        SCOPED_TRACE(c.room);
        TestZavarez machine(nullptr, 0);
        machine.bonusRoom = c.room;
        // Item 6 in the attic and item 3 in the main room are set up as the candles.
        machine.chosenItem = c.room == Zavarez::Attic ? 6 : 3;
        M::BonusItem& candles = machine.bonusItems[c.room][machine.chosenItem];
        candles.kind = Zavarez::Candles;
        candles.animating = 1;
        candles.tick = timeGetTime();
        // All flames are put out first so the count starts from zero.
        machine.PutOutFlames();
        // One step more than there are flames checks that the count stays at its maximum; in the
        // attic, step 4 still expects 3.
        for (int32_t lit = 1; lit <= c.flames + 1; ++lit) {
            // Each frame is 1 ms longer than the interval, so each step passes exactly one
            // lighting time.
            Frame(c.everyMs + 1);
            machine.UpdateItemScare();
            int32_t burning = 0;
            for (const auto& flame : machine.candleFlames)
                burning += flame.lit;
            EXPECT_EQ(burning, std::min(lit, c.flames)) << lit;
        }
    }
}

// The ghost flies only after a minute and then crosses the screen; the spider waits for a room on show.
TEST_F(ZavarezPresentation, TheFlyingGhostAndTheSpiderWaitTheirMinute) {
    TestZavarez machine(nullptr, 0);
    machine.LoadAll();
    machine.Ready();
    machine.bonusTriggered = 1;
    machine.spinState = SpinState::BonusGame;
    // StartBonusGame and then a click at (0, 0) must bring the bonus to ChooseWindow, with the
    // mansion on show.
    machine.StartBonusGame();
    machine.HandleBonusGameClick(0, 0);
    ASSERT_EQ(machine.spinState, M::ChooseWindow);
    const uint32_t start = timeGetTime();
    uint32_t flewAt = 0;
    // At most 1300 frames of 50 ms, 65 s, waiting for the ghost; the bound checked below means it
    // must appear in the first frame after 60 s.
    for (int frame = 0; frame < 1300 && !flewAt; ++frame) {
        Frame(50);
        machine.Draw(0);
        if (machine.flyingGhost.active) flewAt = timeGetTime() - start;
    }
    EXPECT_GT(flewAt, 60000u);
    EXPECT_LE(flewAt, 60055u);
    // The mansion is not a room: the spider has waited its minute but stays up.
    EXPECT_FALSE(machine.spider.active);
    const float from = machine.flyingGhost.x;
    // The direction is read once, and on every frame in flight x must stay on that side of the
    // starting x.
    const bool right = machine.flyingGhost.flyingRight != 0;
    int frames = 0;
    // Capped at 400 frames, 20 s in all.
    for (; frames < 400 && machine.flyingGhost.active; ++frames) {
        Frame(50);
        machine.Draw(0);
        if (machine.flyingGhost.active) {
            EXPECT_EQ(machine.flyingGhost.x > from, right);
        }
    }
    EXPECT_FALSE(machine.flyingGhost.active);
    // 1394 px at 15 to 20 px per 100 ms.
    EXPECT_GE(frames * 50, 6900);
    EXPECT_LE(frames * 50, 9400);
    // Into the basement: once the room shows, the spider comes down.
    machine.HandleBonusGameClick(machine.windowHotSpots[6].x + 5, machine.windowHotSpots[6].y + 5);
    // Up to 200 frames, 10 s, for the room to show; the spider is expected only after one more
    // frame in RoomDirections.
    for (int frame = 0; frame < 200 && machine.spinState != M::RoomDirections; ++frame) {
        Frame(50);
        machine.Draw(0);
    }
    ASSERT_EQ(machine.spinState, M::RoomDirections);
    Frame(50);
    machine.Draw(0);
    EXPECT_TRUE(machine.spider.active);
    machine.UnloadGraphics();
}

} // namespace
