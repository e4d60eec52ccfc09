/*
 * Exercises the lobby screen against fake screen builders, a test platform and file fixtures:
 * loading, hot spots, machine rows, favourites, scrolling, the exit splash, music and drawing. The
 * fixture resets the shared globals (preferences, current profile, popup manager, exit and quit
 * flags) before and after each test, and writes three lobby tracks so music can start. Most tests
 * hold the lobby themselves through Make or MakeLoaded and drive it with Press, RightPress, the
 * wheel, held-mouse and Animate calls. The last test instead plugs a real lobby into the game
 * manager's builder, so screen switches and the exit run through the manager.
 */
#include <memory>
#include <string>
#include <vector>

#include "casino/GameManager.h"
#include "casino/LobbyManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/PopupManager.h"
#include "casino/ScreenIds.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "tests/casino/FakeScreens.h"
#include "tests/media/PsdFixture.h"
#include "tests/media/SoundTestFixture.h"

namespace {

using SoundFixtures::SteadyWav;

constexpr int kEntries = 77; // 76 machines and the more-machines entry
// Largest list offset; the wheel and knob tests expect the offset clamped to 0 through kSpan.
constexpr int kSpan = kEntries - LobbyManager::kVisibleRows;

// Rows start at y 88 and step 37 pixels, so row 1 begins at 125; the hit tests show a row covers
// RowTop to RowTop + 36.
int RowTop(int row) {
    return 88 + 37 * row;
}
// Favourite slots sit one pixel lower than the rows; slot 2 begins at 163.
int FavouriteTop(int slot) {
    return 89 + 37 * slot;
}

class LobbyTest : public SoundTest {
  protected:
    // Defaults and the seed are set before anything reads them; the known ids give the fake a
    // screen for the cashier, the adventure and every machine id 0 to 76 the lobby may request.
    LobbyTest() {
        Preferences.SetDefaults();
        SeedRandom(7);
        fake.knownIds = {kCashierScreenId, kAdventureScreenId};
        for (int id = 0; id < 77; ++id)
            fake.knownIds.push_back(id);
        manager = std::make_unique<GameManager>(fake.Make());
        ThePopupManager = new PopupManager(nullptr);
        *CurrentProfile = PlayerProfile();
        SetProfileText(CurrentProfile->firstName, "Ann");
        SetProfileText(CurrentProfile->fileStem, "Ann7");
        CurrentProfile->playerId = 7;
        CurrentProfile->dreamWorldBalance = 250000;
        CurrentProfile->realWorldBalance = 123456;
        // Set so loading opens no help popup unless a test clears it.
        CurrentProfile->lobbyHelpShown = 1;
        ExitConfirmed = 0;
        QuitRequested = 0;
        // The tracks exist before any lobby is made, so LoadSounds in Make finds them.
        for (int track = 1; track <= 3; ++track)
            root.WriteFile("Sounds/Vantaro/Track" + std::to_string(track) + ".mp3", SteadyWav(track));
    }
    // The lobby goes first, then the manager, then the popup manager; the globals return to
    // defaults so nothing carries into the next test.
    ~LobbyTest() override {
        lobby.reset();
        manager.reset();
        delete ThePopupManager;
        ThePopupManager = nullptr;
        *CurrentProfile = PlayerProfile();
        Preferences.SetDefaults();
        ExitConfirmed = 0;
        QuitRequested = 0;
    }

    // The lobby as the test's own object, made as the game manager makes a screen; switching away
    // records the id and leaves it alive.
    LobbyManager& Make() {
        // Replaces any earlier lobby, so loops calling Make or MakeLoaded get a fresh one each
        // round.
        lobby = std::make_unique<LobbyManager>(nullptr, 0);
        lobby->LoadSounds();
        return *lobby;
    }
    LobbyManager& MakeLoaded() {
        Make();
        // Each LoadGraphics call runs one stage; the staged-loading test reaches 100 in seven
        // calls, so ten bounds the loop.
        for (int step = 0; step < 10 && !lobby->IsLoaded(); ++step)
            lobby->LoadGraphics();
        return *lobby;
    }
    // Both return whether the lobby handled the press; outA and outB only receive the handler's
    // outputs.
    bool Press(int x, int y) { return lobby->HandleMouseDown(x, y, &outA, &outB); }
    bool RightPress(int x, int y) { return lobby->HandleRightMouseDown(x, y, &outA, &outB); }
    static void PointAt(int x, int y) {
        GetInputRecord().mouseX = x;
        GetInputRecord().mouseY = y;
    }
    // Maps a list entry to its position through SortedGameList, then to the machine id; with
    // offset 0, pressing row 2 requests GameIdOf(2).
    static int GameIdOf(int entry) { return GameIds[static_cast<size_t>(SortedGameList[entry])]; }
    // Where an entry's drag-button image is read, so a drawing test can put a solid colour there.
    static std::string ButtonFile(int entry) {
        return std::string("Gfx/Vantaro/Lobby/dragbuttons/") +
               LobbyButtonImages[static_cast<size_t>(SortedGameList[entry])];
    }
    const std::vector<int>& Switches() const { return fake.requested; }
    // Rgb(0, 120, 232) packs to 0x0078E8.
    static uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t{r} << 16 | uint32_t{g} << 8 | b; }
    // The screen's pixel as 0xRRGGBB, whatever the back surface's format.
    uint32_t Colour(int x, int y) const {
        const PixelFormat& f = Display::Format();
        uint32_t p = platform.PixelAt(x, y);
        // Each channel is masked, shifted down and then up by its loss, restoring an 8-bit value
        // with low bits zero; a 5-bit red of 25 with loss 3 reads back as 200.
        auto channel = [p](uint32_t mask, int shift, int loss) { return (p & mask) >> shift << loss; };
        return Rgb(static_cast<uint8_t>(channel(f.redMask, f.redShift, f.redLoss)),
                   static_cast<uint8_t>(channel(f.greenMask, f.greenShift, f.greenLoss)),
                   static_cast<uint8_t>(channel(f.blueMask, f.blueShift, f.blueLoss)));
    }

    // The fake records each requested screen id in requested, which Switches returns.
    FakeBuilders fake;
    std::unique_ptr<GameManager> manager;
    std::unique_ptr<LobbyManager> lobby;
    uint8_t outA = 0, outB = 0;
};

TEST_F(LobbyTest, ConstructionEmptiesFavouritesTheListDoesNotOffer) {
    int32_t stored[10] = {48, 56, 500, -1, 77, 999999, 0, -7, 76, 48};
    // 56, 500, 999999 and -7 become -1, while 48, 77, 0 and 76 survive, including the second 48 in
    // slot 9.
    int32_t kept[10] = {48, -1, -1, -1, 77, -1, 0, -1, 76, 48};
    for (int i = 0; i < 10; ++i)
        CurrentProfile->favourites[i] = stored[i];
    LobbyManager& l = Make();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(CurrentProfile->favourites[i], kept[i]) << i;
    EXPECT_EQ(l.gameId, kLobbyScreenId);
    EXPECT_EQ(l.ListOffset(), 0);
    // The knob's top at offset 0; the wheel and knob tests measure from this 49.
    EXPECT_EQ(l.KnobTop(), 49);
    EXPECT_TRUE(l.ShowsDreamWorld());
    EXPECT_EQ(l.DraggedEntry(), -1);
    EXPECT_EQ(LobbyManager::CountMachines(), kEntries);
    EXPECT_EQ(l.GetAmbienceKind(), 1);
    EXPECT_FALSE(l.ShowsInfoPanel());
    EXPECT_STREQ(l.GetTitle(), "Lobby");
}

TEST_F(LobbyTest, LoadsInStagesAndShowsHelpOnlyOnAProfilesFirstVisit) {
    CurrentProfile->lobbyHelpShown = 0;
    LobbyManager& l = Make();
    std::vector<int> stages;
    // Progress is read after every stage, so each call's step shows in the list.
    while (!l.IsLoaded() && stages.size() < 10) {
        l.LoadGraphics();
        stages.push_back(l.GetLoadProgress());
    }
    EXPECT_EQ(stages, (std::vector<int>{25, 40, 50, 70, 80, 90, 100}));
    // With lobbyHelpShown 0 the help popup opens on load, the flag is set and the profile is saved
    // under its file stem.
    EXPECT_EQ(ThePopupManager->GetMode(), 72);
    EXPECT_EQ(CurrentProfile->lobbyHelpShown, 1);
    PlayerProfile saved;
    saved.Load("Ann7.sav");
    EXPECT_EQ(saved.lobbyHelpShown, 1);

    // Once the flag is saved, a fresh lobby loads with the popup left closed.
    ThePopupManager->SetMode(-1);
    l.UnloadGraphics();
    MakeLoaded();
    EXPECT_EQ(ThePopupManager->GetMode(), -1);
}

TEST_F(LobbyTest, HotSpotsOpenPopupsAndScreens) {
    struct Case {
        int x, y;
        int popup;    // mode afterwards
        int switched; // screen asked for, -1 none, -2 the statistics screen
    } cases[] = {
        {263, 519, 71, -1},                 // options, top-left corner
        {333, 576, 71, -1},                 // options, bottom-right corner
        {342, 498, 72, -1},                 // help
        {702, 521, 8, -1},                  // exit
        {628, 498, -1, -2},                 // statistics
        {107, 533, -1, kCashierScreenId},   // cashier
        {498, 493, -1, kAdventureScreenId}, // adventure, bottom-right corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        MakeLoaded();
        ThePopupManager->SetMode(-1);
        fake.requested.clear();
        manager->statisticsOpen = 0;
        EXPECT_TRUE(Press(c.x, c.y));
        EXPECT_EQ(ThePopupManager->GetMode(), c.popup);
        EXPECT_EQ(manager->statisticsOpen, c.switched == -2 ? 1 : 0);
        // The statistics screen builds machines of its own to read.
        if (c.switched != -2) {
            EXPECT_EQ(Switches(), c.switched < 0 ? std::vector<int>{} : std::vector<int>{c.switched});
        }
    }
}

TEST_F(LobbyTest, AnOpenPopupOrStatisticsScreenLeavesTheLobbysControlsAlone) {
    LobbyManager& l = MakeLoaded();
    // Round 0 blocks with an open help popup, round 1 with the statistics screen; every control
    // must return false and change no state.
    for (int blocker = 0; blocker < 2; ++blocker) {
        ThePopupManager->SetMode(blocker == 0 ? 72 : -1);
        manager->statisticsOpen = blocker == 1 ? 1 : 0;
        EXPECT_FALSE(Press(263, 519));
        EXPECT_FALSE(Press(100, RowTop(0) + 5));        // a machine row
        EXPECT_FALSE(Press(220, RowTop(0) + 5));        // a drag handle
        EXPECT_FALSE(Press(420, 560));                  // the balance toggle
        EXPECT_FALSE(l.HandleMouseWheel(100, 100, -1)); // the wheel
        EXPECT_FALSE(l.IsDragging());
        EXPECT_TRUE(l.ShowsDreamWorld());
        EXPECT_EQ(l.ListOffset(), 0);
    }
    EXPECT_TRUE(Switches().empty());
}

TEST_F(LobbyTest, ALockedMachineOpensThePopupAtItsRowAndTheNextPressOnlyClosesIt) {
    int entry = 3;
    // Locks the machine at entry 3 before the lobby loads.
    GameUnlocked[GameIdOf(entry)] = 0;
    LobbyManager& l = MakeLoaded();
    EXPECT_TRUE(Press(207, RowTop(entry) + 36)); // the open area's far corner
    EXPECT_TRUE(l.LockedPopupOpen());
    // The popup sits at x 203 and 44 pixels above the row; for row 3 at y 199 that is y 155.
    EXPECT_EQ(l.LockedPopupX(), 203);
    EXPECT_EQ(l.LockedPopupY(), RowTop(entry) - 44);
    EXPECT_TRUE(Switches().empty());

    // While the popup is open any press only closes it, so no options popup opens.
    EXPECT_TRUE(Press(263, 519)); // on the options hot spot: only closes the popup
    EXPECT_FALSE(l.LockedPopupOpen());
    EXPECT_EQ(ThePopupManager->GetMode(), -1);

    // A locked row's handle starts no drag and the press is not handled.
    EXPECT_FALSE(Press(220, RowTop(entry) + 5)); // its drag handle starts nothing
    EXPECT_FALSE(l.IsDragging());
    EXPECT_FALSE(l.LockedPopupOpen());
}

TEST_F(LobbyTest, MachineRowsOpenTheirMachineOrTheMorePage) {
    LobbyManager& l = MakeLoaded();
    ASSERT_TRUE(l.Music()->IsPlaying());
    EXPECT_TRUE(Press(59, RowTop(1)));
    EXPECT_EQ(Switches(), std::vector<int>{GameIdOf(1)});
    // Opening a machine stops the lobby music.
    EXPECT_FALSE(l.Music()->IsPlaying());

    // Rows are hit-tested where they are drawn, 37 pixels apart.
    fake.requested.clear();
    // RowTop(1) + 36 is 161, still row 1; 162 is row 2's top; 495 is the last pixel of row 11 and
    // 496 lies below the list.
    EXPECT_TRUE(Press(100, RowTop(1) + 36));
    EXPECT_TRUE(Press(100, RowTop(1) + 37));
    EXPECT_TRUE(Press(100, RowTop(11) + 36));
    EXPECT_FALSE(Press(100, RowTop(11) + 37));
    EXPECT_EQ(Switches(), (std::vector<int>{GameIdOf(1), GameIdOf(2), GameIdOf(11)}));

    // The last entry is the more-machines page, opened by the desktop.
    root.WriteFile("SlotsPage/index.html", "<html></html>");
    // A delta of -100 clamps the offset to kSpan, so row 11 then shows the last entry.
    EXPECT_TRUE(l.HandleMouseWheel(100, 100, -100));
    fake.requested.clear();
    EXPECT_TRUE(Press(100, RowTop(11) + 10));
    EXPECT_TRUE(Switches().empty());
    ASSERT_EQ(platform.shellOpens.size(), 1u);
    EXPECT_NE(platform.shellOpens[0].find("SlotsPage/index.html"), std::string::npos);
}

TEST_F(LobbyTest, DragFromAnUnlockedRowOntoAFavouriteReplacesIt) {
    // Only slot 2 is filled, with entry 0's machine.
    for (int i = 0; i < 10; ++i)
        CurrentProfile->favourites[i] = -1;
    CurrentProfile->favourites[2] = GameIdOf(0);
    LobbyManager& l = MakeLoaded();
    EXPECT_TRUE(Press(208, RowTop(4))); // the handle's columns 206 and 207 are the row's own
    ASSERT_TRUE(l.IsDragging());
    EXPECT_EQ(l.DraggedEntry(), 4);
    EXPECT_NE(l.DragPicture(), nullptr);
    EXPECT_TRUE(Switches().empty());

    // y 199 is the last pixel of slot 2, so the drop still lands there and replaces entry 0's
    // machine.
    EXPECT_TRUE(l.HandleMouseUp(741, FavouriteTop(2) + 36));
    EXPECT_FALSE(l.IsDragging());
    EXPECT_EQ(l.DraggedEntry(), -1);
    EXPECT_EQ(l.DragPicture(), nullptr);
    EXPECT_EQ(CurrentProfile->favourites[2], GameIdOf(4));
    EXPECT_NE(l.FavouritePicture(2), nullptr);

    // The same machine may stand in two slots; a drop outside every slot changes nothing.
    Press(220, RowTop(4) + 20);
    l.HandleMouseUp(600, FavouriteTop(9));
    Press(220, RowTop(5) + 20);
    // x 500 lies outside every slot column, while 563 to 741 fall inside.
    l.HandleMouseUp(500, FavouriteTop(0));
    EXPECT_EQ(CurrentProfile->favourites[9], GameIdOf(4));
    EXPECT_EQ(CurrentProfile->favourites[0], -1);
    EXPECT_FALSE(l.IsDragging());

    // A favourite opens its machine; a right press empties it.
    EXPECT_TRUE(Press(563, FavouriteTop(9)));
    EXPECT_EQ(Switches(), std::vector<int>{GameIdOf(4)});
    EXPECT_TRUE(RightPress(700, FavouriteTop(2) + 10));
    EXPECT_EQ(CurrentProfile->favourites[2], -1);
    EXPECT_EQ(l.FavouritePicture(2), nullptr);
    // Twenty rows further down is past the ten slots, so nothing is emptied and the press is not
    // handled.
    EXPECT_FALSE(RightPress(700, FavouriteTop(2) + 10 + 37 * 20));
}

TEST_F(LobbyTest, TheMoreMachinesEntryCannotBeDragged) {
    LobbyManager& l = MakeLoaded();
    // Scrolls to the end so row 11 shows the last entry.
    l.HandleMouseWheel(100, 100, -kSpan);
    ASSERT_EQ(GameIdOf(kEntries - 1), kMoreMachinesGameId);
    EXPECT_FALSE(Press(220, RowTop(11) + 5));
    EXPECT_FALSE(l.IsDragging());
}

TEST_F(LobbyTest, TheWheelMovesTheListByMinusDeltaWithinItsRange) {
    struct Case {
        int start, delta, offset;
    } cases[] = {{0, -1, 1}, {0, -3, 3}, {10, 4, 6}, {2, 5, 0}, {60, -10, kSpan}, {kSpan, -1, kSpan}};
    for (const Case& c : cases) {
        LobbyManager& l = MakeLoaded();
        l.HandleMouseWheel(30, 60, -c.start);
        ASSERT_EQ(l.ListOffset(), c.start);
        EXPECT_TRUE(l.HandleMouseWheel(243, 538, c.delta)); // the wheel area's far corner
        EXPECT_EQ(l.ListOffset(), c.offset);
        // The knob top is 49 plus offset / kSpan of 444 pixels, truncated; at kSpan it is 493.
        EXPECT_EQ(l.KnobTop(), 49 + static_cast<int>(static_cast<double>(c.offset) / kSpan * 444));
    }
    LobbyManager& l = MakeLoaded();
    // x 244 is one past the wheel area's corner at 243.
    EXPECT_FALSE(l.HandleMouseWheel(244, 100, -1)); // outside the list
    EXPECT_EQ(l.ListOffset(), 0);
    l.HandleMouseWheel(100, 100, -kSpan);
    EXPECT_EQ(l.KnobTop(), 49 + 444);
}

TEST_F(LobbyTest, TheKnobDragsTheListWhileHeld) {
    LobbyManager& l = MakeLoaded();
    // A press beside the knob does not grab it; the far-corner press does.
    l.HandleMouseHeld(17, 60); // beside the knob
    EXPECT_FALSE(l.SliderGrabbed());
    l.HandleMouseHeld(45, 98); // the knob's far corner
    ASSERT_TRUE(l.SliderGrabbed());
    struct Case {
        int mouseY, knobTop, offset;
    } cases[] = {{24 + 49 + 222, 49 + 222, kSpan * 222 / 444},
                 {10, 49, 0},
                 {600, 493, kSpan},
                 {24 + 49 + 100, 149, static_cast<int>(kSpan * 100.0 / 444)}};
    for (const Case& c : cases) {
        PointAt(30, c.mouseY);
        l.Animate();
        EXPECT_EQ(l.KnobTop(), c.knobTop);
        EXPECT_EQ(l.ListOffset(), c.offset);
    }
    // After release the knob stays where the last case left it, at 149.
    l.HandleMouseUp(30, 300);
    EXPECT_FALSE(l.SliderGrabbed());
    PointAt(30, 400);
    l.Animate();
    EXPECT_EQ(l.KnobTop(), 149);
}

TEST_F(LobbyTest, TwelveEntriesOrFewerNeitherScrollNorShowTheKnob) {
    // Only the first twelve positions stay present, and later sorted entries are emptied, so the
    // list fits without scrolling.
    for (int position = 0; position < kMachineTableRows; ++position)
        GamePresent[position] = position < 12 ? 1 : 0;
    for (int entry = 12; entry < kMachineTableRows; ++entry)
        SortedGameList[entry] = -1;
    LobbyManager& l = MakeLoaded();
    EXPECT_EQ(LobbyManager::CountMachines(), 12);
    EXPECT_FALSE(l.HandleMouseWheel(100, 100, -1));
    // A hold where the knob would be moves nothing either.
    l.HandleMouseHeld(30, 60);
    PointAt(30, 400);
    l.Animate();
    EXPECT_EQ(l.ListOffset(), 0);
    EXPECT_EQ(l.KnobTop(), 49);
}

TEST_F(LobbyTest, TheSplashFollowsTheExitAndEndsTheProgramAfterTenSeconds) {
    LobbyManager& l = MakeLoaded();
    ExitConfirmed = 1;
    // Animate consumes the exit flag and starts the splash.
    l.Animate();
    EXPECT_EQ(ExitConfirmed, 0);
    EXPECT_TRUE(l.SplashShowing());
    // After exactly 10000 the program has not quit; one more tick passes the limit.
    platform.Advance(10000);
    l.Animate();
    EXPECT_EQ(QuitRequested, 0);
    platform.Advance(1);
    l.Animate();
    EXPECT_EQ(QuitRequested, 1);

    QuitRequested = 0;
    LobbyManager& again = MakeLoaded();
    ExitConfirmed = 1;
    again.Animate();
    // During the splash the wheel is ignored, while any press ends the program.
    EXPECT_FALSE(again.HandleMouseWheel(100, 100, -1));
    EXPECT_TRUE(Press(400, 300)); // a press during the splash ends it at once
    EXPECT_EQ(QuitRequested, 1);
}

TEST_F(LobbyTest, TheBalanceToggleSwitchesBetweenDreamWorldAndRealWorld) {
    LobbyManager& l = MakeLoaded();
    // The press lands just inside the toggle and opens no popup; a second press at (641, 600)
    // toggles back.
    EXPECT_TRUE(Press(413, 556)); // the corner (409, 555) is the help hot spot's
    EXPECT_EQ(ThePopupManager->GetMode(), -1);
    EXPECT_FALSE(l.ShowsDreamWorld());
    EXPECT_TRUE(Press(641, 600));
    EXPECT_TRUE(l.ShowsDreamWorld());
}

TEST_F(LobbyTest, MusicRotatesThroughTheTracksNeverRepeatingOneAndFollowsTheVolume) {
    Preferences.musicVolume = 200;
    LobbyManager& l = Make();
    ASSERT_TRUE(l.Music()->IsPlaying());
    // Volume 200 of 255 becomes 200 * 100 / 255, which truncates to 78; 51 later gives 20.
    EXPECT_EQ(l.Music()->GetVolume(), 200 * 100 / 255);
    std::vector<uint32_t> heard{l.CurrentTrack()};
    for (int frame = 0; frame < 400; ++frame) {
        Frame(100);
        l.Animate();
        // Only changes are recorded, so consecutive entries show whether a track ever follows
        // itself.
        if (l.CurrentTrack() != heard.back()) heard.push_back(l.CurrentTrack());
        ASSERT_TRUE(l.Music()->IsPlaying());
    }
    EXPECT_GT(heard.size(), 10u);
    for (size_t i = 1; i < heard.size(); ++i)
        EXPECT_NE(heard[i], heard[i - 1]);
    // CurrentTrack counts from 0, so the path names track CurrentTrack + 1.
    EXPECT_EQ(l.Music()->Path(), "..\\Sounds\\Vantaro\\Track" + std::to_string(heard.back() + 1) + ".mp3");

    Preferences.musicVolume = 51; // the options slider takes effect within a frame
    Frame(10);
    l.Animate();
    EXPECT_EQ(l.Music()->GetVolume(), 20);
    // With all tracks playable, no message box names a track.
    for (const auto& box : platform.messageBoxes)
        EXPECT_EQ(box.second.find("Track"), std::string::npos) << box.second;
}

TEST_F(LobbyTest, AMissingTrackIsReportedOnceAndLeftOutOfTheRotation) {
    // An empty file stands where track 2 should be, so it cannot play.
    root.WriteFile("Sounds/Vantaro/Track2.mp3", std::string()); // not a sound
    LobbyManager& l = Make();
    for (int frame = 0; frame < 200; ++frame) {
        Frame(100);
        l.Animate();
    }
    // Index 1 is track 2, which must not be the track playing at the end.
    EXPECT_NE(l.CurrentTrack(), 1u);
    int reports = 0;
    for (const auto& box : platform.messageBoxes)
        if (box.second.find("Track2.mp3") != std::string::npos) ++reports;
    EXPECT_LE(reports, 1);

    for (int track = 1; track <= 3; ++track)
        root.WriteFile("Sounds/Vantaro/Track" + std::to_string(track) + ".mp3", std::string());
    platform.messageBoxes.clear();
    LobbyManager& silent = Make();
    for (int frame = 0; frame < 20; ++frame) {
        Frame(100);
        silent.Animate();
    }
    // With all three tracks unplayable, twenty frames give exactly three message boxes rather than
    // one per frame.
    EXPECT_EQ(platform.messageBoxes.size(), 3u);
}

TEST_F(LobbyTest, DrawsRowsLockedOverlayKnobHoverAndTheBalanceInItsColour) {
    // Each fixture is a solid colour: entries 0 and 1 red, the locked overlay blue, the knob
    // green, the options hover grey.
    root.WriteFile(ButtonFile(0), PsdFixture::Solid(148, 36, 200, 0, 0, 255).Build());
    root.WriteFile(ButtonFile(1), PsdFixture::Solid(148, 36, 200, 0, 0, 255).Build());
    root.WriteFile("Gfx/Vantaro/Lobby/LockedSlotOverlay.psd",
                   PsdFixture::Solid(148, 36, 0, 0, 200, 255).Build());
    root.WriteFile("Gfx/Vantaro/Lobby/slider.psd", PsdFixture::Solid(27, 49, 0, 200, 0, 255).Build());
    root.WriteFile("Gfx/Vantaro/Lobby/options_MO.psd", PsdFixture::Solid(70, 57, 90, 90, 90).Build());
    // A balance font whose glyphs fill their cells, so the text is a bar of its colour.
    std::string fnt = "8 8 96 16 32 ..\\Gfx\\Fonts\\Cash.psd";
    for (int i = 0; i < 96; ++i)
        fnt += " 8";
    root.WriteFile("Gfx/Fonts/CashierFont35x35.fnt", fnt + "\n");
    root.WriteFile("Gfx/Fonts/Cash.psd", PsdFixture::Solid(128, 48, 255, 255, 255, 255).Build());
    // Entry 1 is locked, so its row shows the blue overlay over the red button.
    GameUnlocked[GameIdOf(1)] = 0;

    LobbyManager& l = MakeLoaded();
    // The pointer rests inside the options hot spot, so its hover image is drawn.
    PointAt(300, 550);
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    l.Draw(0);
    EXPECT_EQ(Colour(60, RowTop(0)), Rgb(200, 0, 0));
    // The button's bottom-right pixel is still red.
    EXPECT_EQ(Colour(206, RowTop(0) + 35), Rgb(200, 0, 0));
    EXPECT_EQ(Colour(60, RowTop(1)), Rgb(0, 0, 200)); // locked
    EXPECT_EQ(Colour(18, 49), Rgb(0, 200, 0));        // the knob at its top
    EXPECT_EQ(Colour(264, 520), Rgb(90, 90, 90));     // options under the pointer
    EXPECT_EQ(Colour(525, 567), Rgb(0, 120, 232));    // DreamWorld

    Press(420, 560);
    // The press switches the balance to RealWorld; the open popup then suppresses the hover,
    // leaving that pixel black.
    ThePopupManager->SetMode(71); // no hover while a popup is open
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    l.Draw(0);
    EXPECT_EQ(Colour(525, 567), Rgb(0, 215, 0)); // RealWorld
    EXPECT_EQ(Colour(264, 520), Rgb(0, 0, 0));

    // While the splash shows nothing else is drawn.
    ExitConfirmed = 1;
    // Animate consumes the exit flag and starts the splash, after which the rows are not drawn.
    l.Animate();
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    l.Draw(0);
    EXPECT_EQ(Colour(60, RowTop(0)), Rgb(0, 0, 0));
}

TEST_F(LobbyTest, AsTheGameManagersScreenItOpensAMachineAndRunsTheExitSequence) {
    GameBuilders& builders = manager->builders;
    auto fakes = builders.createScreen;
    // Only the lobby id builds a real LobbyManager; every other id still comes from the fakes.
    builders.createScreen = [fakes](int id, BDKClient* client) -> CasinoGameClass* {
        return id == kLobbyScreenId ? new LobbyManager(client, 0) : fakes(id, client);
    };
    manager->SwitchScreen(kLobbyScreenId);
    // Seven frames cover the seven loading stages.
    for (int frame = 0; frame < 7; ++frame)
        manager->UpdateFrame();
    ASSERT_STREQ(manager->CurrentScreen()->GetTitle(), "Lobby");
    ASSERT_TRUE(manager->CurrentScreen()->IsLoaded());

    // The row press deletes the lobby from inside its own handler.
    manager->OnLeftButtonDown(100, RowTop(2) + 5);
    // The fake screens title themselves "screen" plus their id.
    EXPECT_EQ(manager->CurrentScreen()->GetTitle(), "screen" + std::to_string(GameIdOf(2)));
    manager->UpdateFrame();

    manager->SwitchScreen(kLobbyScreenId);
    for (int frame = 0; frame < 7; ++frame)
        manager->UpdateFrame();
    manager->OnLeftButtonDown(710, 530);
    ASSERT_EQ(ThePopupManager->GetMode(), PopupExit);
    // Confirming the exit sets the flag that the next frame's Animate turns into the splash.
    ASSERT_TRUE(ThePopupManager->ConfirmExit());
    manager->UpdateFrame();
    auto* lobbyScreen = dynamic_cast<LobbyManager*>(manager->CurrentScreen());
    ASSERT_NE(lobbyScreen, nullptr);
    EXPECT_TRUE(lobbyScreen->SplashShowing());
    // 10001 passes the splash's 10000 limit, so the next frame requests the quit.
    platform.Advance(10001);
    manager->UpdateFrame();
    EXPECT_EQ(QuitRequested, 1);
}

} // namespace
