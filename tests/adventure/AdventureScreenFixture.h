/*
 * Provides the adventure screen tests with a screen that records its drawing instead of doing it,
 * and a fixture that sets up the globals that screen reads. The fixture writes the three map music
 * files to a temporary root, opens the null sound device, resets the profile (file stem Ada7) and
 * the preferences, and registers fake movies. It also builds a game manager whose only built
 * machine is 48. Open must come before Frame, Click or the picture checks, since they all go
 * through the screen it installs as the manager's current screen, and calling it again replaces
 * that screen. Frame turns the recorded calls into names by comparing addresses with the screen's
 * own accessors, and PicturesAskedFor reads back the message boxes that failed picture loads
 * leave.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureGameManager.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"
#include "media/LoopingMusicClass.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/casino/FakeScreens.h"
#include "tests/media/FakeMovieDecoder.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TestPlatform.h"

// The adventure screen with every picture and movie frame it shows recorded instead of drawn.
class DrawRecordingAdventure : public AdventureGameManager {
  public:
    using AdventureGameManager::AdventureGameManager;

    // One recorded draw: the address of the picture or movie, kept only to be compared with the
    // screen's accessors, and its top-left position.
    struct Call {
        const void* what;
        int x;
        int y;
    };

    // Nothing is drawn; only the call is kept.
    void DrawPicture(ZandorSurface* picture, int x, int y) override { calls.push_back({picture, x, y}); }
    // The base runs first, so whatever it does for the movie each frame still happens, and the
    // call is recorded after it.
    void DrawMovie(ZandorBinkMovie* movie, int x, int y) override {
        AdventureGameManager::DrawMovie(movie, x, y);
        calls.push_back({movie, x, y});
    }

    // Grows across frames until Frame clears it.
    std::vector<Call> calls;
};

// What was drawn: a short name of the picture or movie, and where.
struct Shown {
    std::string what;
    int x;
    int y;
    // Defaulted equality compares name, x and y, so whole frames can be checked with one
    // EXPECT_EQ.
    bool operator==(const Shown&) const = default;
};

// Lets gtest print a mismatch in a form such as marker@123,94.
inline std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.what << "@" << shown.x << "," << shown.y;
}

// The game's own backslash-separated prefix of every adventure file; movie names and message box
// texts are matched against it exactly as written.
constexpr const char* kAdventureFolder = "..\\Gfx\\Vantaro\\Adventure\\";
// Each map's folder, in map index order 0 to 2.
constexpr const char* kMapFolders[3] = {"DesertMapFiles", "JungleIslandMapFiles", "FrigidNorthMapFiles"};

// A game manager whose builders make recording screens for the lobby and machine 48 (the only machine
// that "exists"), the real profile on a temporary root, the map music files, and fake movies for every
// movie the screen opens unless the test runs without them. No picture file exists: each picture is an
// empty one, known by its slot.
class AdventureScreenTest : public ::testing::Test {
  protected:
    // With withMovies false no movie is registered, so every movie the screen tries to open is
    // missing. Each music file is a four-second steady tone stored under its .mp3 name.
    explicit AdventureScreenTest(bool withMovies = true) {
        for (const char* music : {"DesertMusic", "JungleMusic", "ArcticMusic"})
            root.WriteFile(std::string("Sounds/Vantaro/") + music + ".mp3", SoundFixtures::SteadyWav(4.0));
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        *CurrentProfile = PlayerProfile();
        SetProfileText(CurrentProfile->fileStem, "Ada7");
        Preferences.SetDefaults();
        if (withMovies) AddEveryMovie();
        // The fake builders make screens only for machine 48 and the lobby.
        fake.knownIds = {48, kLobbyScreenId};
        GameBuilders builders = fake.Make();
        // Only 48 counts as a built machine; a test can replace this on manager->builders.
        builders.hasMachine = [](int gameId) { return gameId == 48; };
        manager = std::make_unique<GameManager>(std::move(builders));
        // The tracker logs into the same log as the fake builders.
        manager->challengeTracker = new RecordingTracker(fake.log);
    }
    ~AdventureScreenTest() override {
        // The manager goes while the sound system is still up; the profile and preferences are
        // then reset, so the next test starts from the same globals.
        manager.reset();
        ShutdownSoundSystem();
        *CurrentProfile = PlayerProfile();
        Preferences.SetDefaults();
    }

    void AddEveryMovie() {
        // Five frames at ten per second: each fake movie runs half a second, ten 50 ms frames.
        FakeMovie movie;
        movie.frames = 5;
        movie.framesPerSecond = 10;
        // The registration order fixes the indices that tests use: 0 and 1 are the large and small
        // marker pulses, 2 and 3 the compass intro and outro, and after them come 14 path movies
        // per map starting at 4, so index 4 is the Desert's Path1.
        for (const char* name :
             {"LargeMarkerPulse.bik", "SmallMarkerPulse.bik", "CompassIntroOutro\\CompassMovieIntro.bik",
              "CompassIntroOutro\\CompassMovieOutro.bik"})
            movies.push_back(library.Add(std::string(kAdventureFolder) + name, movie));
        for (const char* folder : kMapFolders)
            for (int path = 1; path <= 14; ++path)
                movies.push_back(library.Add(std::string(kAdventureFolder) + folder +
                                                 "\\PathAnimations\\Path" + std::to_string(path) + ".bik",
                                             movie));
    }

    // Builds the screen for the profile's adventure state and loads it whole, as the game manager does.
    DrawRecordingAdventure& Open(int32_t progress, uint8_t journalPending, uint8_t pathMovieShown = 1) {
        // The screen reads these when it is constructed, so they are set before it is built.
        CurrentProfile->adventureProgress = progress;
        CurrentProfile->journalPending = journalPending;
        CurrentProfile->pathMovieShown = pathMovieShown;
        // Unloaded and deleted by hand so that Open can be called more than once in a test.
        if (manager->currentScreen) {
            manager->currentScreen->UnloadGraphics();
            delete manager->currentScreen;
        }
        // The screen becomes the manager's current one; the fixture keeps the typed pointer for
        // the draw records and the accessors.
        screen = new DrawRecordingAdventure(nullptr, 0);
        manager->currentScreen = screen;
        // Loading goes one step per call; a full load takes 13 steps, and 100 is only a bound.
        for (int step = 0; step < 100 && !screen->IsLoaded(); ++step)
            screen->LoadGraphics();
        // The failed-load boxes from opening are dropped, so a test sees only what its own later
        // actions ask for.
        platform.messageBoxes.clear();
        return *screen;
    }

    static void MoveMouse(int x, int y) {
        // The move is pumped at once, ahead of the next Frame.
        ScriptedInput::Move(x, y);
        ScriptedInput::PumpAll();
    }
    bool Click(int x, int y) {
        // The two flags the handler writes are ignored; the result says whether the screen took
        // the click.
        uint8_t a = 0, b = 0;
        return screen->HandleMouseDown(x, y, &a, &b);
    }

    // One frame of the screen, what it showed in order.
    std::vector<Shown> Frame() {
        // Only this frame's calls are named, in the order they were drawn.
        screen->calls.clear();
        screen->Draw(0);
        std::vector<Shown> shown;
        for (const auto& call : screen->calls)
            shown.push_back({NameOf(call.what), call.x, call.y});
        return shown;
    }
    // Frames 50 ms apart until the condition holds (at most ten seconds of them).
    bool FramesUntil(const std::function<bool()>& condition) {
        // The condition is checked before each 50 ms step and once after the last, so 200 steps
        // cover ten seconds and a condition that already holds costs no frame.
        for (int frame = 0; frame < 200; ++frame) {
            if (condition()) return true;
            platform.Advance(50);
            Frame();
        }
        return condition();
    }
    // False while no path movie exists, as well as once it has stopped.
    bool PathMoviePlaying() const { return screen->PathMovie() && screen->PathMovie()->IsPlaying(); }

    std::string NameOf(const void* what) const {
        const AdventureGameManager& s = *screen;
        // A null address is named first, so an accessor that returns null never matches it.
        if (!what) return "null";
        // Every picture is empty, so only its address tells which slot it fills; the first match
        // in this table wins.
        const std::pair<const void*, std::string> names[] = {
            {s.MapBackground(), "background"},
            {s.MarkerPicture(true), "marker"},
            {s.MarkerPicture(false), "small marker"},
            {s.PlayerMarker(), "player"},
            {s.PulseMovie(true), "pulse"},
            {s.PulseMovie(false), "small pulse"},
            {s.PathMovie(), "path movie"},
            {s.CompassMovie(true), "compass intro"},
            {s.CompassMovie(false), "compass outro"},
            {s.CompassStill(), "compass"},
            {s.JournalBackground(), "journal"},
            {s.JournalPage(), "page"},
            {s.ContinueOverlay(false), "continue"},
            {s.ContinueOverlay(true), "continue MO"},
            {s.FinalJournalView(), "final view"},
            {s.FinalPopup(), "final popup"},
            {s.ButtonPicture(kSlotsMenuRect, false), "slots"},
            {s.ButtonPicture(kSlotsMenuRect, true), "slots MO"},
            {s.ButtonPicture(kNextRect, false), "next"},
            {s.ButtonPicture(kNextRect, true), "next MO"},
            {s.ButtonPicture(kBackRect, false), "back"},
            {s.ButtonPicture(kBackRect, true), "back MO"},
            {s.ButtonPicture(kAcceptRect, true), "accept MO"},
            {s.ButtonPicture(kDeclineRect, true), "decline MO"},
            {s.ButtonPicture(kFinalMapRect, true), "map MO"},
            {s.ButtonPicture(kFinalSlotsMenuRect, true), "final slots MO"}};
        for (const auto& [known, name] : names)
            if (known == what) return name;
        // Path final frames are numbered from 0 and photographs from 1, as the screen's accessors
        // take them.
        for (int path = 0; path < 14; ++path)
            if (s.PathFinalFrame(path) == what) return "path " + std::to_string(path);
        for (int photo = 1; photo <= 8; ++photo) {
            if (s.Photo(photo, false) == what) return "photo " + std::to_string(photo);
            if (s.Photo(photo, true) == what) return "large photo " + std::to_string(photo);
        }
        return "?";
    }

    // The adventure pictures that were asked for and not found (every one, here), by their game path.
    std::vector<std::string> PicturesAskedFor() const {
        std::vector<std::string> paths;
        // Worked case: a box text made of Load of file: ', then the folder, then SmallMarker.psd
        // and a closing quote gives start 15, the length of the fixed opening, and the path taken
        // runs from the folder up to that closing quote.
        const std::string head = std::string("Load of file: '") + kAdventureFolder;
        for (const auto& [title, text] : platform.messageBoxes)
            if (text.rfind(head, 0) == 0) {
                const size_t start = head.size() - std::string(kAdventureFolder).size();
                paths.push_back(text.substr(start, text.find('\'', head.size()) - start));
            }
        return paths;
    }
    // Takes a path inside the adventure folder and matches it whole.
    bool AskedFor(const std::string& pathInAdventureFolder) const {
        for (const std::string& path : PicturesAskedFor())
            if (path == kAdventureFolder + pathInAdventureFolder) return true;
        return false;
    }
    PlayerProfile Saved() const {
        // Reads the profile file from the temporary root rather than CurrentProfile, to check what
        // was actually saved.
        PlayerProfile saved;
        saved.Load("Ada7.sav");
        return saved;
    }

    // Members are destroyed in reverse order after the destructor body, so the platform and root
    // outlive the library, builders and manager declared after them.
    HeadlessPlatform platform;
    TempGameRoot root;
    FakeMovieLibrary library;
    // Kept in registration order; AddEveryMovie sets which index is which.
    std::vector<std::shared_ptr<FakeMovie>> movies;
    FakeBuilders fake;
    std::unique_ptr<GameManager> manager;
    // Held through manager->currentScreen, not owned here; a test sets it to null once the manager
    // has switched screens.
    DrawRecordingAdventure* screen = nullptr;
};
