// "Riv Iduvu" escape: the tower animation on the manual clock with fake movies (none of which can hold
// it), the prison wall's set-up with a scripted generator, its scrolling, the hover and the opening of
// windows, the bullhorn's lines and the award.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RivIduvu/RivIduvuFixture.h"
#include "tests/media/FakeMovieDecoder.h"

namespace {

using M = RivIduvuSlotGameClass;
using RivIduvu::EscapeWindow;

// Symbols 10, 11 and 12 stand once each on the first, third and fifth reels, the layout the
// Triggers test counts as an Escape; every other cell holds a symbol from 1 to 9.
constexpr int32_t TowerWindow[ReelCount][RowCount] = {
    {1, 10, 2}, {3, 4, 5}, {11, 6, 7}, {8, 9, 1}, {2, 3, 12}};

// Each test gets a fresh machine with a 15-line, 1-credit bet, so every award and window value
// below is measured against a total bet of 15.
class RivIduvuEscape : public RivIduvuTest {
  protected:
    // LoadSounds reads these files, so they are written before the machine is built. The twelve
    // idle lines, the find-prisoner line and the hover sound are what the bullhorn and hover
    // checks below listen for.
    RivIduvuEscape() {
        for (int i = 1; i <= 12; ++i)
            WriteMachineSoundFile("Bonus/Pickem/BullhornVoice/BHIdle" + std::to_string(i) + ".mp3", 1.0);
        WriteMachineSoundFile("Bonus/Pickem/BullhornVoice/BHFindPrisoner1.mp3", 1.0);
        WriteMachineSoundFile("Bonus/BHMouseOver.mp3", 1.0);
        machine = std::make_unique<TestRivIduvu>(nullptr, 0);
        machine->LoadSounds();
        // 15 lines at 1 credit make a total bet of 15. The set-up test multiplies window values by
        // it, and a lone collect window pays it.
        machine->SetBet(15, 1);
    }
    // The wall after its intro, the search on, with the windows the test sets.
    void StartSearch() {
        // StartSearch skips the intro. After StartBonusGame the offset is forced to 200 and both
        // scroll flags are cleared, so the wall stands still with windows 0 to 6 wholly on screen.
        // The state is then set to the search directly, and the mouse is parked at height 300,
        // where the scroll test shows the wall does not move.
        machine->bonusTriggered = 1;
        machine->prisonersTotal = 3;
        machine->StartBonusGame();
        machine->boardScrollOffset = 200.0f;
        machine->scrollingDown = machine->scrollingUp = 0;
        machine->spinState = M::WallSearch;
        MoveMouse(400, 300);
    }
    void MoveMouse(int x, int y) {
        // The move is only queued; pumping delivers it, so the next update already sees the new
        // position.
        ScriptedInput::Move(x, y);
        ScriptedInput::PumpAll();
    }
    // A screen point inside window k at the current scroll.
    Point Inside(int32_t k) const {
        // Maps a wall position to the screen by subtracting the scroll and adding 50 across and
        // 100 down. Window 3, at x 350 and wall y 400, lands on (400, 300) at offset 200 and on
        // (400, 250) at offset 250.
        const EscapeWindow& window = machine->windows[k];
        return {window.x + 50, window.y - static_cast<int32_t>(machine->boardScrollOffset) + 100};
    }
    void Update(uint32_t ms) {
        // The clock moves before the update, so the update sees ms of elapsed time.
        Frame(ms);
        machine->UpdateBonusGame();
    }
    // Opens window k and lets it play out.
    void Open(int32_t k) {
        // A failed ASSERT here returns from this helper alone, and the caller goes on with the
        // failure recorded. The loop gives the opening at most 100 steps of 50 ms, five seconds.
        const Point at = Inside(k);
        machine->HandleBonusGameClick(at.x, at.y);
        ASSERT_EQ(machine->spinState, M::WindowOpening);
        for (int i = 0; i < 100 && machine->spinState == M::WindowOpening; ++i)
            Update(50);
    }

    // Owned by the fixture and built in its constructor after the sound files, so it lives for one
    // test.
    std::unique_ptr<TestRivIduvu> machine;
};

// The twin generator, seeded alike, replays in the same order the draws the set-up must make, so
// expected holds the wall the machine has to build.
TEST_F(RivIduvuEscape, WallSetUpWithAScriptedGenerator) {
    for (int32_t prisoners : {1, 15}) {
        SCOPED_TRACE(prisoners);
        // Seeds 41 and 56, one per case.
        const uint32_t seed = 40 + prisoners;
        SeedRandom(seed);
        RandomGenerator twin;
        twin.Seed(seed);
        EscapeWindow expected[RivIduvu::WindowCount];
        for (EscapeWindow& window : expected)
            window.bars = static_cast<int32_t>(twin.NextUInt32() % 6);
        // Ten equally likely slots weight the multiples: 1 and 2 three times each, 3 twice, and 4
        // and 5 once. A draw of 27 takes slot 7, a 3, for a value of 3 × 15 = 45.
        constexpr int32_t multiples[10] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
        // Each credit window draws its figure and then its value, so these 30 windows use 60 draws
        // in that order.
        for (int k = 0; k < 30; ++k) {
            expected[k].figure = static_cast<int32_t>(twin.NextUInt32() & 3);
            expected[k].value = multiples[twin.NextUInt32() % 10] * 15;
            expected[k].content = RivIduvu::Credits;
        }
        // Windows 30 to 35 collect and 36 to 41 keep searching; none of them draws.
        for (int k = 30; k < 42; ++k) {
            expected[k].figure = RivIduvu::NoFigure;
            expected[k].content = k < 36 ? RivIduvu::Collect : RivIduvu::KeepSearching;
            expected[k].value = 0;
        }
        // Prisoners overwrite the first credit windows, which is why the credit count below is 30
        // minus the prisoners.
        for (int k = 0; k < prisoners; ++k) {
            expected[k].figure = RivIduvu::PrisonerFigure;
            expected[k].content = RivIduvu::Multiplier;
            expected[k].value = 1;
        }
        // Each swap picks two indexes, possibly the same one, and moves figure, content and value
        // together. Bars, pictures and positions stay where they are.
        for (int swap = 0; swap < 500; ++swap) {
            EscapeWindow& a = expected[twin.NextUInt32() % 42];
            EscapeWindow& b = expected[twin.NextUInt32() % 42];
            std::swap(a.figure, b.figure);
            std::swap(a.content, b.content);
            std::swap(a.value, b.value);
        }
        machine->prisonersTotal = prisoners;
        // Set before the set-up to show that the set-up clears an opened flag left over from
        // earlier.
        machine->windows[5].opened = 1;
        machine->SetUpTowerWindows();
        int32_t counts[4] = {};
        // The wall y of each run of seven windows: 0 to 6 at 400, 7 to 13 at 1000, 14 to 20 at
        // 600, 21 to 27 at 800, 28 to 34 at 200, and 35 to 41 at 0.
        constexpr int32_t runY[6] = {400, 1000, 600, 800, 200, 0};
        for (int k = 0; k < 42; ++k) {
            SCOPED_TRACE(k);
            const EscapeWindow& got = machine->windows[k];
            EXPECT_EQ(got.opened, 0);
            EXPECT_EQ(got.bars, expected[k].bars);
            EXPECT_EQ(got.figure, expected[k].figure);
            EXPECT_EQ(got.content, expected[k].content);
            EXPECT_EQ(got.value, expected[k].value);
            // Pictures and positions stay with the window.
            EXPECT_EQ(got.picture, k / 14);
            // Pictures go by fourteens: windows 0 to 13 use picture 0, 14 to 27 picture 1, and 28
            // to 41 picture 2. Columns go by sevens, so window 9 sits at x 50 + 100 × 2 = 250.
            EXPECT_EQ(got.x, 50 + 100 * (k % 7));
            EXPECT_EQ(got.y, runY[k / 7]);
            // counts is indexed by content, so the four contents must lie from 0 to 3.
            ++counts[got.content];
        }
        EXPECT_EQ(counts[RivIduvu::Collect], 6);
        EXPECT_EQ(counts[RivIduvu::KeepSearching], 6);
        EXPECT_EQ(counts[RivIduvu::Multiplier], prisoners);
        EXPECT_EQ(counts[RivIduvu::Credits], 30 - prisoners);
        // The next draws match only if the set-up used exactly as many draws as the twin: 42 for
        // the bars, 60 for the credit windows and 1000 for the swaps, 1102 in all.
        EXPECT_EQ(RandomUInt32(), twin.NextUInt32());
    }
}

// The intro loop allows 400 updates of 20 ms, eight seconds. It ends as soon as neither scroll
// flag is set.
TEST_F(RivIduvuEscape, IntroScrollsDownAndBackToTheMiddleThenAClickStartsTheSearch) {
    machine->bonusTriggered = 1;
    machine->prisonersTotal = 2;
    machine->StartBonusGame();
    EXPECT_EQ(machine->spinState, M::WallIntro);
    float deepest = 0.0f;
    for (int i = 0; i < 400 && (machine->scrollingDown || machine->scrollingUp); ++i) {
        // A click while the wall scrolls does nothing.
        machine->HandleBonusGameClick(400, 300);
        EXPECT_EQ(machine->spinState, M::WallIntro);
        Update(20);
        // deepest records the lowest point the scroll reached, so the check below sees the turn at
        // the bottom end and not only the resting place.
        deepest = std::max(deepest, machine->boardScrollOffset);
    }
    // The checks are exact: the scroll stops on 600 and comes back to 200 without overshooting.
    EXPECT_EQ(deepest, 600.0f);
    EXPECT_EQ(machine->boardScrollOffset, 200.0f);
    machine->HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine->spinState, M::WallSearch);
    // The search starts with no window selected.
    EXPECT_EQ(machine->selection, -1);
}

TEST_F(RivIduvuEscape, TheMouseScrollsTheWallWithinItsEnds) {
    StartSearch();
    // A mouse near the bottom edge scrolls the wall down. The ASSERT on every frame shows the
    // offset never passes 600, and four seconds of updates leave it resting there.
    MoveMouse(400, 595);
    for (int i = 0; i < 200; ++i) {
        Update(20);
        ASSERT_LE(machine->boardScrollOffset, 600.0f);
    }
    EXPECT_EQ(machine->boardScrollOffset, 600.0f);
    // Near the top edge the wall scrolls back. Six seconds of updates bring it to 0 without going
    // below.
    MoveMouse(400, 3);
    for (int i = 0; i < 300; ++i) {
        Update(20);
        ASSERT_GE(machine->boardScrollOffset, 0.0f);
    }
    EXPECT_EQ(machine->boardScrollOffset, 0.0f);
    // 175 pixels a second from the middle of the screen's height nothing moves.
    MoveMouse(400, 300);
    // One long 1000 ms update at the middle height would show any movement there as a change from
    // 0.
    Update(1000);
    EXPECT_EQ(machine->boardScrollOffset, 0.0f);
}

TEST_F(RivIduvuEscape, WindowsPartlyOffScreenCanNeitherBeHoveredNorOpened) {
    StartSearch();
    // At offset 250 the run at wall y 200 (windows 28 to 34) reaches above the screen.
    machine->boardScrollOffset = 250.0f;
    // Window 28 sits at wall y 200, which is screen y -50 at this offset. The point at height 10
    // therefore lies over its visible lower part, yet neither the hover nor the click may take it.
    const Point partly{machine->windows[28].x + 50, 10};
    MoveMouse(partly.x, partly.y);
    Update(20);
    // The selection stays -1, and the click below leaves the search running.
    EXPECT_EQ(machine->selection, -1);
    machine->HandleBonusGameClick(partly.x, partly.y);
    EXPECT_EQ(machine->spinState, M::WallSearch);
    // The run at wall y 400 (windows 0 to 6) is wholly on screen: hovered, and opened by a click.
    const Point whole = Inside(3);
    // At offset 250, window 3 maps to (400, 250), well inside the screen. The hover selects it and
    // starts the hover sound written in the constructor.
    MoveMouse(whole.x, whole.y);
    Update(20);
    EXPECT_EQ(machine->selection, 3);
    EXPECT_TRUE(machine->mouseOverSample->IsPlaying());
    machine->HandleBonusGameClick(whole.x, whole.y);
    EXPECT_EQ(machine->spinState, M::WindowOpening);
    // The lights are on the window.
    EXPECT_EQ(machine->leftSpotlight.x, static_cast<float>(machine->windows[3].x - 53));
    EXPECT_EQ(machine->rightSpotlight.y, static_cast<float>(machine->windows[3].y - 250 - 13));
}

// Seven windows, 0 to 6, exactly fill the run on screen at offset 200, so even the longest case
// opens only visible windows.
TEST_F(RivIduvuEscape, Awards) {
    struct Case {
        const char* name;
        std::vector<int32_t> contents; // opened in order; values below
        int32_t award;
    };
    // Windows 0 to 6 are on screen at offset 200.
    const Case cases[] = {
        {"a collect window first pays the total bet", {RivIduvu::Collect}, 15},
        {"three prisoners, 10 and 20 credits, then collect",
         {RivIduvu::Multiplier, RivIduvu::Credits, RivIduvu::Multiplier, RivIduvu::KeepSearching,
          RivIduvu::Credits, RivIduvu::Multiplier, RivIduvu::Collect},
         120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ClearWins empties the line wins and spinWin of the previous case before StartSearch
        // begins a new wall.
        machine->ClearWins();
        StartSearch();
        // Credit windows get 10, 20 and so on in order, Multiplier windows get 1, and the rest get
        // 0.
        int32_t credits = 10;
        for (size_t k = 0; k < c.contents.size(); ++k) {
            EscapeWindow& window = machine->windows[k];
            window.content = c.contents[k];
            window.value = c.contents[k] == RivIduvu::Credits      ? credits
                           : c.contents[k] == RivIduvu::Multiplier ? 1
                                                                   : 0;
            if (c.contents[k] == RivIduvu::Credits) credits += 10;
        }
        // Windows open in index order. In the second case the credits add to 10 + 20 = 30, three
        // prisoners of 1 raise the multiplier to 4 (one prisoner gives 2 in the movie test below),
        // and 30 × 4 = 120.
        for (size_t k = 0; k < c.contents.size(); ++k) {
            Open(static_cast<int32_t>(k));
            EXPECT_EQ(machine->windows[k].opened, 1);
        }
        // The ASSERT stops a case whose wall never reached the award before the closing click.
        ASSERT_EQ(machine->spinState, M::AwardShown);
        EXPECT_EQ(machine->escapeAward, c.award);
        // An opened window cannot be opened again.
        EXPECT_EQ(machine->WindowAt(Inside(0).x, Inside(0).y), -1);
        // The closing click books the award on the bonus line and in spinWin, clears the trigger
        // and hands over to ShowWins.
        machine->HandleBonusGameClick(400, 300);
        EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], c.award);
        EXPECT_EQ(machine->spinWin, c.award);
        EXPECT_EQ(machine->bonusTriggered, 0);
        EXPECT_EQ(machine->spinState, SpinState::ShowWins);
    }
    // Both cases land in one session block: two rounds, with the larger award, 120, recorded times
    // the denomination.
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 2u);
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Largest),
              120 * machine->denomination);
}

TEST_F(RivIduvuEscape, APrisonerWindowOpensOnlyAfterItsMovieAndTwoSeconds) {
    FakeMovieLibrary library;
    FakeMovie clip;
    clip.frames = 40; // four seconds
    // The 40-frame clip is registered under the path before the movie opens it, so the open finds
    // it.
    library.Add("..\\Gfx\\SlotGames\\RivIduvu\\Bonus\\pPrisoner.bik", clip);
    machine->prisonerMovie.reset(new ZandorBinkMovie);
    machine->prisonerMovie->Open("..\\Gfx\\SlotGames\\RivIduvu\\Bonus\\pPrisoner.bik", true);
    StartSearch();
    // Window 2 is made a prisoner worth 1, so opening it plays the prisoner movie.
    machine->windows[2].content = RivIduvu::Multiplier;
    machine->windows[2].value = 1;
    const Point at = Inside(2);
    machine->HandleBonusGameClick(at.x, at.y);
    uint32_t elapsed = 0;
    // The loop steps 20 ms at a time for at most ten seconds. Throughout, the window must stay
    // unopened and the selection must stay on 2, while clicks on window 4 are ignored.
    while (machine->spinState == M::WindowOpening && elapsed < 10000) {
        EXPECT_EQ(machine->windows[2].opened, 0);
        // Clicks while the window opens do nothing.
        machine->HandleBonusGameClick(Inside(4).x, Inside(4).y);
        EXPECT_EQ(machine->selection, 2);
        Update(20);
        elapsed += 20;
    }
    EXPECT_EQ(machine->windows[2].opened, 1);
    // The one prisoner worth 1 leaves the multiplier at 2.
    EXPECT_EQ(machine->escapeMultiplier, 2);
    // The reveal starts after 1020 ms and the movie runs four seconds.
    EXPECT_GE(elapsed, 5000u);
    // elapsed grows in 20 ms steps, so the opening must land on a multiple of 20 from 5000 to
    // 5380; 1020 plus the movie's 4000 gives 5020.
    EXPECT_LT(elapsed, 5400u);
}

// The test allows up to 3000 updates of 50 ms, 150 seconds, to hear 20 lines. A line counts when
// voicePlaying turns on during an update.
TEST_F(RivIduvuEscape, IdleLinesNeverRepeatAndAClickSilencesOne) {
    StartSearch();
    int32_t previous = -1;
    int lines = 0;
    for (int i = 0; i < 3000 && lines < 20; ++i) {
        const uint8_t before = machine->voicePlaying;
        Update(50);
        if (!before && machine->voicePlaying) {
            // Each new line must differ from the one before; the first is compared with -1.
            ASSERT_NE(machine->lastIdleVoice, previous);
            previous = machine->lastIdleVoice;
            ++lines;
        }
    }
    EXPECT_EQ(lines, 20);
    // Wait for the next line, then open a window while it plays.
    for (int i = 0; i < 200 && !machine->voicePlaying; ++i)
        Update(50);
    // After up to ten more seconds of waiting for the next line, the sample must be playing when
    // the click comes.
    ASSERT_TRUE(machine->voiceSample->IsPlaying());
    const Point at = Inside(1);
    // Opening window 1 stops the voice and puts off the next line by 3000 to 5000 ms.
    machine->HandleBonusGameClick(at.x, at.y);
    EXPECT_FALSE(machine->voiceSample->IsPlaying());
    EXPECT_EQ(machine->voicePlaying, 0);
    EXPECT_GE(machine->voiceDelay, 3000);
    EXPECT_LE(machine->voiceDelay, 5000);
}

// Four dive cases run on one machine: a normal 14-frame dive, no dive at all, a short dive of 5
// frames, and a normal dive that never shows frame 9. Each must still reach the wall intro with
// one climb per prisoner.
TEST_F(RivIduvuEscape, TheTowerAnimationEndsWhateverTheDiveMovie) {
    struct Case {
        const char* name;
        bool present;
        uint32_t frames;
        bool jump; // frame 8 gives way to frame 10, as a late frame is skipped
    };
    for (const Case& c : {Case{"a normal dive", true, 14, false}, Case{"no dive movie", false, 0, false},
                          Case{"five frames", true, 5, false}, Case{"a skipped frame 9", true, 14, true}}) {
        SCOPED_TRACE(c.name);
        FakeMovieLibrary library;
        // Each tower symbol's movie is an 8-frame clip at 30 frames a second, registered before it
        // opens.
        FakeMovie tower;
        tower.frames = 8;
        tower.framesPerSecond = 30;
        const std::string symbols = "..\\gfx\\SlotGames\\RivIduvu\\Symbols\\";
        for (int32_t symbol : {M::TowerA, M::TowerB, M::TowerC}) {
            const std::string path = symbols + RivIduvu::SymbolNames[symbol] + ".bik";
            library.Add(path, tower);
            machine->symbolMovies[symbol].reset(new ZandorBinkMovie);
            machine->symbolMovies[symbol]->Open(path, false);
        }
        const std::string divePath = "..\\Gfx\\SlotGames\\RivIduvu\\Symbols\\PrisonerDive.bik";
        FakeMovie dive;
        dive.frames = c.frames;
        dive.framesPerSecond = 20;
        // When the dive is absent, its path is opened with nothing registered under it.
        if (c.present) library.Add(divePath, dive);
        machine->diveMovie.reset(new ZandorBinkMovie);
        machine->diveMovie->Open(divePath, true);

        // A fixed seed makes the prisoner count repeatable; it must be from 1 to 15.
        SeedRandom(7);
        machine->ClearWins();
        machine->SetWindow(TowerWindow);
        machine->inGameBonusTriggered = 1;
        machine->featureKind = RivIduvu::Escape;
        machine->spinState = SpinState::InGameBonus;
        machine->StartInGameBonus();
        ASSERT_EQ(machine->spinState, M::TowerAnimation);
        const int32_t prisoners = machine->prisonersTotal;
        EXPECT_GE(prisoners, 1);
        EXPECT_LE(prisoners, 15);
        int climbs = 0;
        int32_t previousState = machine->spinState;
        // The loop takes 10 ms steps, at most 50 seconds, until the wall intro.
        for (int i = 0; i < 5000 && machine->spinState != M::WallIntro; ++i) {
            // Only during a climb, and once the dive shows frame 8, it is moved on to frame 10, so
            // frame 9 is never seen.
            if (c.jump && machine->spinState == M::PrisonerClimb &&
                machine->diveMovie->GetCurrentFrame() == 8)
                machine->diveMovie->ShowFrame(10);
            Frame(10);
            machine->UpdateBonusGame();
            // A climb is counted on each step that goes from PrisonerClimb straight into
            // PrisonerJump.
            if (machine->spinState == M::PrisonerJump && previousState == M::PrisonerClimb) ++climbs;
            previousState = machine->spinState;
        }
        EXPECT_EQ(machine->spinState, M::WallIntro);
        EXPECT_EQ(climbs, prisoners);
        EXPECT_EQ(machine->prisonersEscaped, prisoners);
        EXPECT_EQ(machine->inGameBonusTriggered, 0);
        EXPECT_EQ(machine->bonusTriggered, 1);
        EXPECT_EQ(machine->bonusGameRunning, 1);
        // Ending the bonus lets the next case start from a machine with no bonus running.
        machine->EndBonusGame();
    }
}

} // namespace
