// The adventure screen: how it opens on the player's state, what it draws, its walks through the maps,
// the journal and the compass (with the movies and without them), loading, and accepting a challenge.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "tests/adventure/AdventureScreenFixture.h"

namespace {

using Mode = AdventureScreenMode;
using Shows = std::vector<Shown>;

// A point that lands on no marker, photograph or button on any screen these tests open.
constexpr Point Nowhere{799, 300};

// The first point of a marker's click box, and the middle of a rectangle.
Point OnMarker(int map, int marker) {
    // Five pixels right of and below the corner the table gives for the marker.
    const Point corner = AdventureMarkerTable[map][marker].marker;
    return {corner.x + 5, corner.y + 5};
}
// Integer halves: a rectangle at x 10 with width 7 gives x 13.
Point Middle(const HitRect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

TEST_F(AdventureScreenTest, OpensOnTheMapAndPageThatTheStoredStateSelects) {
    // One stored state: progress and pending flag going in, and map, mode and journal page
    // expected out.
    struct Row {
        int32_t progress;
        uint8_t pending;
        int map;
        Mode mode;
        const char* page; // the journal page loaded with the screen, null for none
    };
    // Fifteen progress steps make up each map, so the map is progress over 15, held to 0..2. With
    // the flag set, progress below 0 reads as 0 and above 44 as 44. A progress at a map's start
    // then opens that map's introduction, Entry1, and any other progress opens its end page,
    // Entry17, so 3 with 255 opens the Desert's end page. With the flag clear, the map itself
    // opens.
    const Row rows[] = {
        {0, 1, 0, Mode::JournalPage, "Desert_Entry1"},
        {14, 1, 0, Mode::MapEndPage, "Desert_Entry17"},
        {15, 1, 1, Mode::JournalPage, "JungleIsland_Entry1"},
        {15, 0, 1, Mode::Map, nullptr},
        {29, 1, 1, Mode::MapEndPage, "JungleIsland_Entry17"},
        {30, 0, 2, Mode::Map, nullptr},
        {44, 1, 2, Mode::MapEndPage, "FrigidNorth_Entry17"},
        {45, 0, 2, Mode::Map, nullptr},
        // Values no game writes, from a damaged or hand-edited file: held to the tables.
        {-16, 1, 0, Mode::JournalPage, "Desert_Entry1"},
        {-1, 0, 0, Mode::Map, nullptr},
        {INT32_MIN, 1, 0, Mode::JournalPage, "Desert_Entry1"},
        {46, 1, 2, Mode::MapEndPage, "FrigidNorth_Entry17"},
        {60, 2, 2, Mode::MapEndPage, "FrigidNorth_Entry17"},
        {INT32_MAX, 0, 2, Mode::Map, nullptr},
        {3, 255, 0, Mode::MapEndPage, "Desert_Entry17"},
    };
    for (const Row& row : rows) {
        // Names the failing row in any message.
        SCOPED_TRACE(std::to_string(row.progress) + " pending " + std::to_string(row.pending));
        CurrentProfile->adventureProgress = row.progress;
        CurrentProfile->journalPending = row.pending;
        // Built directly rather than through Open, so the state read at construction can be
        // checked before any load.
        DrawRecordingAdventure map(nullptr, 0);
        EXPECT_EQ(map.MapIndex(), row.map);
        EXPECT_EQ(map.Mode(), row.mode);
        platform.messageBoxes.clear();
        // Thirteen steps, the full load counted in LoadsInThirteenFrames.
        for (int step = 0; step < 13; ++step)
            map.LoadGraphics();
        EXPECT_TRUE(map.IsLoaded());
        std::vector<std::string> pages;
        // Each missing picture leaves one message box, and only journal entries have _Entry in
        // their path.
        for (const auto& [title, text] : platform.messageBoxes)
            if (text.find("_Entry") != std::string::npos) pages.push_back(text);
        if (row.page) {
            ASSERT_EQ(pages.size(), 1u);
            // The closing .psd' keeps Entry1 from matching Entry17.
            EXPECT_NE(pages[0].find(std::string("Journal\\Entries\\") + row.page + ".psd'"),
                      std::string::npos)
                << pages[0];
        } else {
            EXPECT_TRUE(pages.empty());
        }
        // Every mode draws within the tables, whatever the stored values.
        map.Draw(0);
        map.UnloadGraphics();
        // Reading the state writes none of it back.
        EXPECT_EQ(CurrentProfile->adventureProgress, row.progress);
        EXPECT_EQ(CurrentProfile->journalPending, row.pending);
    }
}

TEST_F(AdventureScreenTest, WildValuesAreHeldWhileEveryMarkerIsHoveredAndClicked) {
    // A progress below the first map, one past the last map, and the largest value, each with the
    // path movie marked not shown.
    for (int32_t progress : {-15, 99, INT32_MAX}) {
        SCOPED_TRACE(progress);
        Open(progress, 0, 0);
        // The map the screen chose, so the markers are taken from the table row it uses.
        const int map = screen->MapIndex();
        for (int marker = 0; marker < 15; ++marker) {
            const Point point = OnMarker(map, marker);
            MoveMouse(point.x, point.y);
            Frame();
            // A click may start a walk, offer a challenge or do nothing; whatever it does, the
            // progress must stay as stored.
            Click(point.x, point.y);
            if (screen->Mode() == Mode::ChallengeOffer) {
                // Challenge pages are 2 to 16, since page 1 is a map's introduction and page 17
                // its end.
                EXPECT_GE(screen->JournalPageNumber(), 2);
                EXPECT_LE(screen->JournalPageNumber(), 16);
                // Declined, so the next marker is tried from the map again.
                Click(Middle(kDeclineRect).x, Middle(kDeclineRect).y);
            }
            Frame();
        }
        // No hover, click or decline wrote the progress back.
        EXPECT_EQ(CurrentProfile->adventureProgress, progress);
    }
}

TEST_F(AdventureScreenTest, LoadsInThirteenFramesEveryPictureAndMovieFromItsOwnPath) {
    // Desert with nothing pending: the map mode's load.
    CurrentProfile->adventureProgress = 0;
    CurrentProfile->journalPending = 0;
    DrawRecordingAdventure map(nullptr, 0);
    int frames = 0;
    // Counts the calls until the screen is loaded; 100 only stops a screen that never finishes.
    for (; frames < 100 && !map.IsLoaded(); ++frames)
        map.LoadGraphics();
    EXPECT_EQ(frames, 13);

    const std::string a = kAdventureFolder;
    const std::string desert = a + "DesertMapFiles\\";
    std::vector<std::string> expected = {a + "SlotsMenuButton.psd", a + "SlotsMenuButton_MO.psd",
                                         a + "SmallMarker.psd", a + "LargeMarker.psd",
                                         desert + "DesertMap.jpg"};
    // The Desert asks for seven photographs, the small one and then the large one for each.
    for (int photo = 1; photo <= 7; ++photo) {
        expected.push_back(desert + "Photos\\Photo" + std::to_string(photo) + "Small.psd");
        expected.push_back(desert + "Photos\\Photo" + std::to_string(photo) + "Large.psd");
    }
    // The final frames of the 14 Desert paths, numbered from 1 in their file names while the
    // screen's accessor numbers them from 0.
    for (int path = 1; path <= 14; ++path)
        expected.push_back(desert + "PathAnimations\\Path" + std::to_string(path) + "FinalFrame.psd");
    for (const char* name : {"PlayerMarker.psd", "Journal\\JournalBG.psd", "Journal\\Accept_MO.psd",
                             "Journal\\Decline_MO.psd", "Journal\\ClickToContinueOverlay.psd",
                             "Journal\\ClickToContinueOverlay_MO.psd", "BackButton.psd", "BackButton_MO.psd",
                             "NextButton.psd", "NextButton_MO.psd", "FinalScreenFiles\\FinalJournalView.jpg",
                             "FinalScreenFiles\\FinalScreenPopup.psd", "FinalScreenFiles\\Map_MO.psd",
                             "FinalScreenFiles\\SlotsMenu_MO.psd", "CompassIntroOutro\\CompassStill.jpg"})
        expected.push_back(a + name);
    // A whole-vector comparison, so both the load order and the absence of any other request are
    // checked.
    EXPECT_EQ(PicturesAskedFor(), expected);

    // The pulse and compass movies, each opened once with alpha; the path movies wait for their click.
    for (size_t movie = 0; movie < movies.size(); ++movie)
        EXPECT_EQ(movies[movie]->opened.size(), movie < 4 ? 1u : 0u) << movie;
    // Each open is recorded as the path followed by alpha.
    EXPECT_EQ(movies[0]->opened, std::vector<std::string>{a + "LargeMarkerPulse.bik alpha"});
    ASSERT_NE(map.MapMusic(), nullptr);
    // The Desert music's relay point; NextAndBack checks the values for the other maps.
    EXPECT_EQ(map.MapMusic()->RelayPoint(), 67200u);
    // Unloading releases the pictures, the music and the movies.
    map.UnloadGraphics();
    EXPECT_EQ(map.MapBackground(), nullptr);
    EXPECT_EQ(map.MapMusic(), nullptr);
    EXPECT_EQ(map.PulseMovie(true), nullptr);
    // No fake movie is left live.
    for (auto& movie : movies)
        EXPECT_EQ(movie->live, 0);
}

TEST_F(AdventureScreenTest, TheMapShowsPathsMarkersThePlayerAndPhotographsOfWhatIsDone) {
    // Three done on the Desert, the path to the newest walked, the mouse on nothing.
    const Shows threeDone = {{"background", 0, 0},       {"path 0", 95, 99},   {"path 1", 99, 190},
                             {"path 2", 157, 263},       {"marker", 123, 94},  {"marker", 85, 189},
                             {"small marker", 155, 324}, {"marker", 275, 349}, {"player", 281, 344},
                             {"photo 1", 149, 0},        {"photo 2", 17, 211}, {"slots", 640, 0}};
    // One done, the mouse on the first marker's photograph: the large one, and the marker pulses.
    const Shows photoUnderMouse = {{"background", 0, 0}, {"path 0", 95, 99},  {"pulse", 123, 94},
                                   {"marker", 85, 189},  {"player", 91, 183}, {"large photo 1", 149, 0},
                                   {"slots", 640, 0}};
    // One case: progress, whether the newest path is already walked, where the mouse is, and the
    // frame expected.
    struct Row {
        const char* name;
        int32_t progress;
        uint8_t pathMovieShown;
        Point mouse;
        Shows shows;
    };
    // The frames are drawn in this order: background, walked paths, markers, photographs, and the
    // Slots menu button last, with the player drawn right after the marker it stands on. The small
    // marker drawn at 155,324 takes the mouse at 194,356 but not at 195,330. The photograph drawn
    // at 149,0 takes it up to 246,120 but not at x 247.
    const Row rows[] = {
        {"three done", 3, 1, Nowhere, threeDone},
        {"the small marker's box leaves out its right edge", 3, 1, {195, 330}, threeDone},
        {"the path to the newest still to walk, the mouse on a small marker's last pixel",
         3,
         0,
         {194, 356},
         {{"background", 0, 0},
          {"path 0", 95, 99},
          {"path 1", 99, 190},
          {"marker", 123, 94},
          {"marker", 85, 189},
          {"small pulse", 155, 324},
          {"player", 150, 309},
          {"marker", 275, 349},
          {"photo 1", 149, 0},
          {"photo 2", 17, 211},
          {"slots", 640, 0}}},
        {"the first marker's photograph once its challenge is won", 1, 1, {200, 77}, photoUnderMouse},
        {"the photograph's rectangle holds its right and bottom edges", 1, 1, {246, 120}, photoUnderMouse},
        {"just outside it",
         1,
         1,
         {247, 77},
         {{"background", 0, 0},
          {"path 0", 95, 99},
          {"marker", 123, 94},
          {"marker", 85, 189},
          {"player", 91, 183},
          {"photo 1", 149, 0},
          {"slots", 640, 0}}},
        {"a new player's first marker calls without the mouse; the Slots menu under it",
         0,
         1,
         {700, 30},
         {{"background", 0, 0}, {"pulse", 123, 94}, {"player", 128, 91}, {"slots MO", 640, 0}}},
    };
    // Each row opens a fresh screen, so no hover or walk state carries over between rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open(row.progress, 0, row.pathMovieShown);
        MoveMouse(row.mouse.x, row.mouse.y);
        // The mouse moves before the frame, so the hover pictures show in it.
        EXPECT_EQ(Frame(), row.shows);
    }
}

TEST_F(AdventureScreenTest, ThePhotographTakesClicksOnlyOnceItsChallengeIsWon) {
    // At progress 0 the first challenge is not won and no photograph is drawn, so the point lies
    // on nothing.
    Open(0, 0, 1);
    EXPECT_FALSE(Click(200, 77));
    EXPECT_EQ(screen->Mode(), Mode::Map);
    Open(1, 0, 1);
    // At progress 1 the same point hits photo 1 and offers challenge 0 again.
    EXPECT_TRUE(Click(200, 77));
    EXPECT_EQ(screen->Mode(), Mode::ChallengeOffer);
    EXPECT_EQ(screen->SelectedChallenge(), 0);
}

// A map's first marker has no path to it: right after a map is reached, its first click offers the
// challenge.
TEST_F(AdventureScreenTest, TheFirstMarkerOfANewMapOffersItsChallengeAtOnce) {
    // Each map's first progress step, where the challenge number is the map times 15.
    const struct {
        int32_t progress;
        int map, challenge;
    } rows[] = {{0, 0, 0}, {15, 1, 15}, {30, 2, 30}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.progress);
        // The path movie is marked not shown, yet the first marker still starts none.
        Open(row.progress, 0, 0);
        ASSERT_EQ(screen->MapIndex(), row.map);
        const Point point = OnMarker(row.map, 0);
        EXPECT_TRUE(Click(point.x, point.y));
        EXPECT_EQ(screen->Mode(), Mode::ChallengeOffer);
        EXPECT_EQ(screen->SelectedChallenge(), row.challenge);
        EXPECT_EQ(screen->PathMovie(), nullptr);
    }
}

TEST_F(AdventureScreenTest, ADoneMarkerOffersItsChallengeAgainWithItsOwnPage) {
    // Five done in the Desert, with the newest path already walked.
    Open(5, 0, 1);
    struct Row {
        Point click;
        int challenge;
    };
    // Challenge 3 is reached from a point chosen for it, and challenges 2 and 5 from their
    // markers' click boxes.
    for (const Row& row : {Row{{223, 376}, 3}, Row{OnMarker(0, 2), 2}, Row{OnMarker(0, 5), 5}}) {
        SCOPED_TRACE(row.challenge);
        platform.messageBoxes.clear();
        EXPECT_TRUE(Click(row.click.x, row.click.y));
        EXPECT_EQ(screen->Mode(), Mode::ChallengeOffer);
        EXPECT_EQ(screen->SelectedChallenge(), row.challenge);
        // The page asked for is the challenge number plus 2, so Desert_Entry5 for challenge 3.
        EXPECT_TRUE(AskedFor("Journal\\Entries\\Desert_Entry" + std::to_string(row.challenge + 2) + ".psd"));
        MoveMouse(Middle(kAcceptRect).x, Middle(kAcceptRect).y);
        // The journal and its page cover the map, and of the two buttons only Accept, which is
        // under the mouse, is drawn.
        EXPECT_EQ(
            Frame(),
            (Shows{{"background", 0, 0}, {"journal", 0, 0}, {"page", 75, 50}, {"accept MO", 438, 455}}));
        EXPECT_TRUE(Click(Middle(kDeclineRect).x, Middle(kDeclineRect).y));
        EXPECT_EQ(screen->Mode(), Mode::Map);
    }
    // None of these offers started a walk.
    EXPECT_EQ(screen->PathMovie(), nullptr);
}

TEST_F(AdventureScreenTest, NextAndBackFollowTheProgressAndReplaceTheMapWithItsMusicFromTheStart) {
    // Whether Next and Back show and take clicks on the map that opens, and whether Next shows
    // after going back.
    struct Row {
        int32_t progress;
        bool next, back;    // on the map the screen opens on
        bool nextAfterBack; // after Back, when there is one
    };
    // At progress 14 the player is still on the Desert, so neither button shows. At 15, 30 and 45
    // the screen opens on the newest map with Back only, and after Back, Next shows.
    const Row rows[] = {
        {14, false, false, false}, {15, false, true, true}, {30, false, true, true}, {45, false, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.progress);
        Open(row.progress, 0, 1);
        MoveMouse(Nowhere.x, Nowhere.y);
        auto has = [](const Shows& shows, const char* what) {
            for (const Shown& shown : shows)
                if (shown.what == what) return true;
            return false;
        };
        Shows shows = Frame();
        EXPECT_EQ(has(shows, "next"), row.next);
        EXPECT_EQ(has(shows, "back"), row.back);
        // Next takes a click exactly when it is drawn.
        EXPECT_EQ(Click(Middle(kNextRect).x, Middle(kNextRect).y), row.next);
        if (!row.back) {
            // Back, where it is not drawn, takes no click either.
            EXPECT_FALSE(Click(Middle(kBackRect).x, Middle(kBackRect).y));
            continue;
        }
        // The map the screen opened on, to come back to with Next.
        const int map = screen->MapIndex();
        // The music plays 1.5 s first, so a position of 0 after Back shows that the new music
        // starts over rather than carrying on.
        platform.Advance(1500);
        Frame();
        ASSERT_NE(screen->MapMusic(), nullptr);
        EXPECT_GT(screen->MapMusic()->CurrentCopy()->GetPositionMs(), 1000);
        // Cleared so that AskedFor below sees only what Back loads.
        platform.messageBoxes.clear();
        EXPECT_TRUE(Click(Middle(kBackRect).x, Middle(kBackRect).y));
        EXPECT_EQ(screen->MapIndex(), map - 1);
        const std::string folder = std::string(kMapFolders[map - 1]) + "\\";
        // The map picture's name differs from its folder's: DesertMap.jpg and JungleMap.jpg.
        EXPECT_TRUE(AskedFor(folder + (map - 1 == 0 ? "DesertMap.jpg" : "JungleMap.jpg")));
        // The last photograph and the last path frame, showing that the whole map set was asked
        // for again.
        EXPECT_TRUE(AskedFor(folder + "Photos\\Photo7Large.psd"));
        EXPECT_TRUE(AskedFor(folder + "PathAnimations\\Path14FinalFrame.psd"));
        // Relay points differ per map: 67200 for the Desert and 56496 for the Jungle Island.
        EXPECT_EQ(screen->MapMusic()->RelayPoint(), map - 1 == 0 ? 67200u : 56496u);
        shows = Frame();
        EXPECT_TRUE(screen->MapMusic()->IsPlaying());
        // The reloaded music plays from position 0.
        EXPECT_EQ(screen->MapMusic()->CurrentCopy()->GetPositionMs(), 0);
        EXPECT_EQ(has(shows, "next"), row.nextAfterBack);
        // Next now leads back to the map the screen opened on.
        EXPECT_TRUE(Click(Middle(kNextRect).x, Middle(kNextRect).y));
        EXPECT_EQ(screen->MapIndex(), map);
        // The Frigid North's music has relay point 189818.
        EXPECT_EQ(screen->MapMusic()->RelayPoint(), map == 2 ? 189818u : 56496u);
    }
}

TEST_F(AdventureScreenTest, AcceptHandsTheTableStepsToTheTrackerAndOpensTheFirstMachineAfterTheFrame) {
    ChallengeTracker& tracker = *manager->challengeTracker;
    // A stale step and challenge index, to show that Accept replaces them rather than appending to
    // them.
    tracker.steps = {ChallengeStep(5, 0, 1, 0)};
    tracker.currentStep = 0;
    tracker.challengeIndex = 3;
    // Progress 17 opens the Jungle Island, where marker 1 is challenge 16 (15 + 1) and its page is
    // 3.
    Open(17, 0, 1);
    ASSERT_TRUE(Click(OnMarker(1, 1).x, OnMarker(1, 1).y));
    ASSERT_EQ(screen->SelectedChallenge(), 16);
    EXPECT_EQ(screen->JournalPageNumber(), 3);
    platform.messageBoxes.clear();
    // Cleared after the offer's page was asked for, so any box from here on comes from Accept.
    EXPECT_TRUE(Click(Middle(kAcceptRect).x, Middle(kAcceptRect).y));
    // The old steps are gone, the challenge's own follow in table order, and the switch waits.
    ASSERT_EQ(tracker.steps.size(), 1u);
    // The single step challenge 16's table gives: machine 48, type 3, target 80.
    EXPECT_EQ(tracker.steps[0].gameId, 48);
    EXPECT_EQ(tracker.steps[0].type, 3);
    EXPECT_EQ(tracker.steps[0].target, 80);
    EXPECT_EQ(tracker.challengeIndex, 16);
    // The switch is only requested: the adventure screen stays current until the next manager
    // frame.
    EXPECT_EQ(manager->CurrentScreen(), screen);
    EXPECT_EQ(manager->switchPending, 1);
    EXPECT_EQ(manager->requestedScreenId, 48);
    // Accepting keeps the new challenge through the switch, whereas the Slots menu sets this to 1.
    EXPECT_EQ(manager->clearChallengeOnSwitch, 0);
    // After the switch the current screen is the machine's, so the fixture lets go of its pointer.
    screen = nullptr;
    manager->UpdateFrame();
    ASSERT_NE(manager->CurrentScreen(), nullptr);
    // screen48 is the fake builders' screen for machine 48.
    EXPECT_STREQ(manager->CurrentScreen()->GetTitle(), "screen48");
    EXPECT_TRUE(manager->HasActiveChallenge());
    // Machine 48 is built, so no box is shown.
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(AdventureScreenTest, AChallengeOnAMachineNotBuiltStartsNothingAndSaysSo) {
    struct Row {
        int32_t progress;
        int map, marker, challenge;
        // Which machines count as built for this row.
        std::function<bool(int)> hasMachine;
    };
    const Row rows[] = {
        {0, 0, 0, 0, [](int id) { return id == 48; }}, // game id 8
        // Every step is asked about, not only the first.
        {45, 2, 14, 44, [](int id) { return id == 14 || id == 70; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.challenge);
        // Set on the manager's builders, which Accept consults.
        manager->builders.hasMachine = row.hasMachine;
        ChallengeTracker& tracker = *manager->challengeTracker;
        // The same stale step as before, to show that it survives the refusal.
        tracker.steps = {ChallengeStep(5, 0, 1, 0)};
        tracker.challengeIndex = 3;
        Open(row.progress, 0, 1);
        ASSERT_TRUE(Click(OnMarker(row.map, row.marker).x, OnMarker(row.map, row.marker).y));
        ASSERT_EQ(screen->SelectedChallenge(), row.challenge);
        platform.messageBoxes.clear();
        EXPECT_TRUE(Click(Middle(kAcceptRect).x, Middle(kAcceptRect).y));
        // Exactly one box, titled Adventure.
        EXPECT_EQ(platform.messageBoxes, (std::vector<std::pair<std::string, std::string>>{
                                             {"Adventure", "This machine is not available yet."}}));
        ASSERT_EQ(tracker.steps.size(), 1u);
        EXPECT_EQ(tracker.steps[0].gameId, 5);
        EXPECT_EQ(tracker.challengeIndex, 3);
        EXPECT_EQ(manager->switchPending, 0);
        // The offer stays open, so the player can still decline.
        EXPECT_EQ(screen->Mode(), Mode::ChallengeOffer);
        EXPECT_TRUE(Click(Middle(kDeclineRect).x, Middle(kDeclineRect).y));
        EXPECT_EQ(screen->Mode(), Mode::Map);
    }
}

// The walks, with every movie there and with every movie missing: the same modes are reached.
class AdventureWalk : public AdventureScreenTest, public ::testing::WithParamInterface<bool> {
  protected:
    // Runs each walk twice through the base's withMovies parameter: true registers every movie,
    // and false none, so that no movie can open.
    AdventureWalk() : AdventureScreenTest(GetParam()) {}
    bool WithMovies() const { return GetParam(); }
    void ClickAt(Point point) { Click(point.x, point.y); }
};

TEST_P(AdventureWalk, ANewPlayerReadsTheIntroductionAndIsOfferedTheFirstChallengeAtOnce) {
    // Progress 0 with the journal pending: the Desert's introduction, page 1.
    Open(0, 1, 1);
    MoveMouse(Nowhere.x, Nowhere.y);
    EXPECT_EQ(Frame(),
              (Shows{{"background", 0, 0}, {"journal", 0, 0}, {"page", 75, 50}, {"continue", 429, 440}}));
    EXPECT_EQ(screen->JournalPageNumber(), 1);
    MoveMouse(Middle(kClickToContinueRect).x, Middle(kClickToContinueRect).y);
    // The hovered Continue overlay is drawn last.
    EXPECT_EQ(Frame().back(), (Shown{"continue MO", 429, 440}));
    // On a journal page only Continue takes a click.
    EXPECT_FALSE(Click(Nowhere.x, Nowhere.y));
    EXPECT_TRUE(Click(Middle(kClickToContinueRect).x, Middle(kClickToContinueRect).y));
    EXPECT_EQ(screen->Mode(), Mode::Map);
    // The cleared flag is written to the file, not only set on the profile.
    EXPECT_EQ(Saved().journalPending, 0);

    MoveMouse(Nowhere.x, Nowhere.y);
    // Without its movie the pulsing marker stays a still marker.
    EXPECT_EQ(Frame(), (Shows{{"background", 0, 0},
                              {WithMovies() ? "pulse" : "marker", 123, 94},
                              {"player", 128, 91},
                              {"slots", 640, 0}}));
    ClickAt(OnMarker(0, 0));
    EXPECT_EQ(screen->Mode(), Mode::ChallengeOffer);
    EXPECT_EQ(screen->SelectedChallenge(), 0);
    EXPECT_EQ(screen->JournalPageNumber(), 2);
    // No walk was started.
    EXPECT_EQ(screen->PathMovie(), nullptr);
}

TEST_P(AdventureWalk, TheNewestMarkersFirstClickWalksThePathAndTheSecondOffersItsChallenge) {
    // One challenge done with the path to marker 1 not yet walked, so no path 0 is drawn and the
    // player still stands at marker 0.
    Open(1, 0, 0);
    MoveMouse(Nowhere.x, Nowhere.y);
    EXPECT_EQ(Frame(), (Shows{{"background", 0, 0},
                              {"marker", 123, 94},
                              {"player", 128, 91},
                              {"marker", 85, 189},
                              {"photo 1", 149, 0},
                              {"slots", 640, 0}}));
    // This first click starts the walk instead of an offer.
    ClickAt(OnMarker(0, 1));
    EXPECT_EQ(screen->Mode(), Mode::Map);
    // The flag is saved as soon as the walk starts, before the movie ends.
    EXPECT_EQ(Saved().pathMovieShown, 1);
    ASSERT_NE(screen->PathMovie(), nullptr);
    if (WithMovies()) {
        // Movie 4 is the Desert's Path1, opened for path 0.
        EXPECT_EQ(movies[4]->opened,
                  std::vector<std::string>{std::string(kAdventureFolder) +
                                           "DesertMapFiles\\PathAnimations\\Path1.bik alpha"});
        platform.Advance(50);
        // While the movie plays it takes the place of path 0, and the player is not drawn.
        EXPECT_EQ(Frame(), (Shows{{"background", 0, 0},
                                  {"marker", 123, 94},
                                  {"marker", 85, 189},
                                  {"path movie", 95, 99},
                                  {"photo 1", 149, 0},
                                  {"slots", 640, 0}}));
        // While it plays the markers take no clicks.
        EXPECT_FALSE(Click(OnMarker(0, 1).x, OnMarker(0, 1).y));
        EXPECT_FALSE(Click(OnMarker(0, 0).x, OnMarker(0, 0).y));
        EXPECT_EQ(screen->Mode(), Mode::Map);
        EXPECT_TRUE(PathMoviePlaying());
    }
    // With the movie, its five frames at ten per second end within ten 50 ms frames, well inside
    // the two hundred that FramesUntil allows.
    ASSERT_TRUE(FramesUntil([this] { return !PathMoviePlaying(); }));
    // Once the walk is done, the walked path is drawn as its final frame and the player stands at
    // marker 1.
    EXPECT_EQ(Frame(), (Shows{{"background", 0, 0},
                              {"path 0", 95, 99},
                              {"marker", 123, 94},
                              {"marker", 85, 189},
                              {"player", 91, 183},
                              {"photo 1", 149, 0},
                              {"slots", 640, 0}}));
    // The second click offers challenge 1, page 3.
    ClickAt(OnMarker(0, 1));
    EXPECT_EQ(screen->Mode(), Mode::ChallengeOffer);
    EXPECT_EQ(screen->SelectedChallenge(), 1);
    EXPECT_EQ(screen->JournalPageNumber(), 3);
}

TEST_P(AdventureWalk, NextBackAndSlotsMenuWorkWhileThePathMoviePlays) {
    // Progress 16 opens the Jungle Island with the path to marker 1 unwalked, so the click starts
    // that walk.
    Open(16, 0, 0);
    ClickAt(OnMarker(1, 1));
    // A movie that could not be opened ends at its first step.
    platform.Advance(50);
    Frame();
    EXPECT_EQ(PathMoviePlaying(), WithMovies());
    // Back works mid-walk and leaves the Jungle Island for the Desert.
    EXPECT_TRUE(Click(Middle(kBackRect).x, Middle(kBackRect).y));
    EXPECT_EQ(screen->MapIndex(), 0);
    EXPECT_TRUE(Click(Middle(kNextRect).x, Middle(kNextRect).y));
    EXPECT_EQ(screen->MapIndex(), 1);
    // The Slots menu asks for the lobby and clears the challenge on the switch.
    EXPECT_TRUE(Click(Middle(kSlotsMenuRect).x, Middle(kSlotsMenuRect).y));
    EXPECT_EQ(manager->switchPending, 1);
    EXPECT_EQ(manager->requestedScreenId, kLobbyScreenId);
    EXPECT_EQ(manager->clearChallengeOnSwitch, 1);
    // The screen stays in map mode until the manager switches.
    EXPECT_EQ(screen->Mode(), Mode::Map);
}

TEST_P(AdventureWalk, TheMapEndPageLeadsThroughBothCompassMoviesToTheNextMapsIntroduction) {
    // Progress 14 with the journal pending opens the Desert's end page, page 17.
    Open(14, 1, 1);
    EXPECT_EQ(screen->Mode(), Mode::MapEndPage);
    EXPECT_EQ(screen->JournalPageNumber(), 17);
    EXPECT_TRUE(Click(Middle(kClickToContinueRect).x, Middle(kClickToContinueRect).y));
    EXPECT_EQ(screen->Mode(), Mode::CompassIntro);
    // Continue moves the progress to the next map's first step and saves it at once, with the
    // journal still pending for that map's introduction.
    EXPECT_EQ(CurrentProfile->adventureProgress, 15);
    EXPECT_EQ(Saved().adventureProgress, 15);
    EXPECT_EQ(Saved().journalPending, 1);
    if (WithMovies()) {
        platform.Advance(50);
        // The intro plays over the old map and ignores clicks while it does.
        EXPECT_EQ(Frame(), (Shows{{"background", 0, 0}, {"compass intro", 0, 0}}));
        EXPECT_FALSE(Click(Nowhere.x, Nowhere.y));
        EXPECT_EQ(screen->Mode(), Mode::CompassIntro);
    }
    ASSERT_TRUE(FramesUntil([this] { return !screen->CompassMovie(true)->IsPlaying(); }));
    // Once the intro stops, the compass still alone fills the frame.
    EXPECT_EQ(Frame(), (Shows{{"compass", 0, 0}}));
    platform.messageBoxes.clear();
    // The click that starts the outro is left for whatever lies under it.
    EXPECT_FALSE(Click(Nowhere.x, Nowhere.y));
    EXPECT_EQ(screen->Mode(), Mode::CompassOutro);
    // Starting the outro switches to the Jungle Island and loads its map and introduction page
    // right away.
    EXPECT_EQ(screen->MapIndex(), 1);
    EXPECT_EQ(screen->JournalPageNumber(), 1);
    EXPECT_TRUE(AskedFor("JungleIslandMapFiles\\JungleMap.jpg"));
    EXPECT_TRUE(AskedFor("Journal\\Entries\\JungleIsland_Entry1.psd"));
    if (WithMovies()) {
        platform.Advance(50);
        // The outro plays over the new map and takes no clicks.
        EXPECT_EQ(Frame(), (Shows{{"background", 0, 0}, {"compass outro", 0, 0}}));
        EXPECT_FALSE(Click(Middle(kClickToContinueRect).x, Middle(kClickToContinueRect).y));
    }
    // When the outro ends, the introduction page shows.
    ASSERT_TRUE(FramesUntil([this] { return screen->Mode() == Mode::JournalPage; }));
    MoveMouse(Nowhere.x, Nowhere.y);
    EXPECT_EQ(Frame(),
              (Shows{{"background", 0, 0}, {"journal", 0, 0}, {"page", 75, 50}, {"continue", 429, 440}}));
    EXPECT_TRUE(Click(Middle(kClickToContinueRect).x, Middle(kClickToContinueRect).y));
    EXPECT_EQ(screen->Mode(), Mode::Map);
    // The progress was saved at the end page; only the flag changes now.
    EXPECT_EQ(Saved().adventureProgress, 15);
    EXPECT_EQ(Saved().journalPending, 0);
}

TEST_P(AdventureWalk, TheFinalScreensMapButtonDoneTheLastChallengeItsSlotsMenuLeavesItNewest) {
    // Map: the progress reaches 45 and the last map shows all fifteen markers done.
    Open(44, 1, 1);
    EXPECT_TRUE(Click(Middle(kClickToContinueRect).x, Middle(kClickToContinueRect).y));
    // The last end page leads to the final screen, and the progress stays 44 until a button is
    // chosen.
    EXPECT_EQ(screen->Mode(), Mode::FinalScreen);
    EXPECT_EQ(CurrentProfile->adventureProgress, 44);
    MoveMouse(Middle(kFinalMapRect).x, Middle(kFinalMapRect).y);
    // The final view, the popup at 213,87 and the hovered Map button, with nothing of the map
    // itself.
    EXPECT_EQ(Frame(), (Shows{{"final view", 0, 0}, {"final popup", 213, 87}, {"map MO", 277, 306}}));
    EXPECT_FALSE(Click(Nowhere.x, Nowhere.y));
    EXPECT_TRUE(Click(Middle(kFinalMapRect).x, Middle(kFinalMapRect).y));
    EXPECT_EQ(screen->Mode(), Mode::Map);
    // The Map button completes the last challenge: 45 is saved and nothing is left pending.
    EXPECT_EQ(Saved().adventureProgress, 45);
    EXPECT_EQ(Saved().journalPending, 0);
    MoveMouse(Nowhere.x, Nowhere.y);
    int paths = 0, markers = 0, photos = 0, players = 0;
    for (const Shown& shown : Frame()) {
        paths += shown.what.rfind("path ", 0) == 0;
        markers += shown.what == "marker" || shown.what == "small marker";
        photos += shown.what.rfind("photo ", 0) == 0;
        players += shown.what == "player";
    }
    // All 14 paths, all 15 markers of either size, 8 photographs, and no player.
    EXPECT_EQ(paths, 14);
    EXPECT_EQ(markers, 15);
    EXPECT_EQ(photos, 8);
    EXPECT_EQ(players, 0);

    // Slots menu: to the lobby with the last challenge still the newest.
    Open(44, 1, 1);
    // Continue from the end page again to reach the final screen.
    Click(Middle(kClickToContinueRect).x, Middle(kClickToContinueRect).y);
    MoveMouse(Middle(kFinalSlotsMenuRect).x, Middle(kFinalSlotsMenuRect).y);
    EXPECT_EQ(Frame().back(), (Shown{"final slots MO", 409, 306}));
    EXPECT_TRUE(Click(Middle(kFinalSlotsMenuRect).x, Middle(kFinalSlotsMenuRect).y));
    // The Slots menu leaves the progress at 44, so the last challenge stays the newest; only the
    // pending flag is cleared.
    EXPECT_EQ(Saved().adventureProgress, 44);
    EXPECT_EQ(Saved().journalPending, 0);
    EXPECT_EQ(manager->switchPending, 1);
    EXPECT_EQ(manager->requestedScreenId, kLobbyScreenId);
    EXPECT_EQ(manager->clearChallengeOnSwitch, 1);
}

// Names each instance WithMovies or WithoutMovies instead of by its index.
INSTANTIATE_TEST_SUITE_P(Movies, AdventureWalk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithMovies" : "WithoutMovies";
                         });

} // namespace
