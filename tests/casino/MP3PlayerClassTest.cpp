/*
 * Tests the jukebox: how it finds its music folder through a text file in the game root, scans
 * that folder for tracks, orders them with or without shuffle, and how play, pause and suspend
 * interact. Each test writes files under the fixture's temporary root and then builds a jukebox
 * through Started, whose LoadGraphics call is what reads the folder file, scans and opens a track.
 * The fixture resets the shared Preferences with shuffle off and seeds the random generator, so
 * every run makes the same shuffle draws. Frame advances audio time, which shows whether a stream
 * is running.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MP3PlayerClass.h"
#include "media/RandomGenerator.h"
#include "tests/media/SoundTestFixture.h"

namespace {

using SoundFixtures::SteadyWav;

class MP3PlayerClassTest : public SoundTest {
  protected:
    MP3PlayerClassTest() {
        Preferences.SetDefaults();
        // With shuffle off, the track opened is the first one found, which the nested-folder test
        // checks; the shuffle tests turn it back on themselves.
        Preferences.jukeboxShuffle = 0;
        SeedRandom(1234);
    }
    // Defaults are restored here too, since tests change jukeboxShuffle and musicVolume on the
    // shared Preferences.
    ~MP3PlayerClassTest() override { Preferences.SetDefaults(); }

    // A short playable track; the decoder goes by the content, not by the name.
    void Track(const std::string& relativePath) const { root.WriteFile(relativePath, SteadyWav(1.0)); }
    // Reads back the folder file the jukebox writes, so a test can compare the folder it used with
    // what it saved.
    std::string FolderFileText() const {
        std::vector<uint8_t> bytes = root.ReadFile("Rollbk06MP3Directory.txt");
        return std::string(bytes.begin(), bytes.end());
    }
    // Tests read tracks, order and stream only after LoadGraphics, because that call is where the
    // scan and the opening happen.
    std::unique_ptr<MP3PlayerClass> Started() {
        auto jukebox = std::make_unique<MP3PlayerClass>(nullptr);
        jukebox->LoadGraphics();
        return jukebox;
    }
};

TEST_F(MP3PlayerClassTest, FirstStartScansTheDefaultFolderAndWritesTheFolderFile) {
    Track("Rollbook2006MP3s/Song.mp3");
    auto jukebox = Started();
    // With no folder file, the jukebox uses the default folder next to the game root, written with
    // backslashes and a ".." prefix, and creates the folder file holding just that text.
    EXPECT_EQ(jukebox->Folder(), "..\\Rollbook2006MP3s");
    EXPECT_EQ(FolderFileText(), "..\\Rollbook2006MP3s");
    ASSERT_EQ(jukebox->Tracks(), std::vector<std::string>{"..\\Rollbook2006MP3s\\Song.mp3"});
    EXPECT_EQ(jukebox->Stream()->Path(), "..\\Rollbook2006MP3s\\Song.mp3");
    // LastOpened is an index into Tracks, so 0 is the one track found.
    EXPECT_EQ(jukebox->LastOpened(), 0);
    // Opened, never started on its own: machines neither pause nor resume it.
    EXPECT_TRUE(jukebox->IsStopped());
    EXPECT_FALSE(jukebox->IsPlaying());
    EXPECT_FALSE(jukebox->Stream()->IsPlaying());
    // A hundred milliseconds of audio time pass and the stream still does not start.
    Frame(100);
    EXPECT_FALSE(jukebox->IsPlaying());
}

TEST_F(MP3PlayerClassTest, AMissingFolderGivesAnEmptyListAndPlayDoesNothing) {
    auto jukebox = Started();
    EXPECT_TRUE(jukebox->Tracks().empty());
    EXPECT_TRUE(jukebox->Order().empty());
    // LastOpened of -1 marks that no track was opened.
    EXPECT_EQ(jukebox->LastOpened(), -1);
    // Play with an empty list stays stopped and shows no message box. The default folder is still
    // written out.
    jukebox->Play();
    EXPECT_TRUE(jukebox->IsStopped());
    EXPECT_FALSE(jukebox->IsPlaying());
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_EQ(FolderFileText(), "..\\Rollbook2006MP3s");
}

TEST_F(MP3PlayerClassTest, FolderFileTextLosesTrailingLineEndsSpacesTabsAndBackslashes) {
    struct Case {
        std::string text, trimmed;
    } cases[] = {
        {"..\\Music\\\n", "..\\Music"},
        {"..\\Music \t\\\\\r\n\n", "..\\Music"},
        {"..\\My Music", "..\\My Music"},
        {" \\Music", " \\Music"}, // only the end is trimmed
        {"\\\n\n", "\\"},         // the first character always stays
        {"", ""},
    };
    // The table shows that trimming works only from the end and never removes the first character,
    // so "\\\n\n" keeps its lone backslash and an empty text stays empty.
    for (const Case& c : cases)
        EXPECT_EQ(TrimJukeboxFolderText(c.text), c.trimmed) << c.text;

    Track("Music/a.mp3");
    // A folder file ending in a backslash and a newline: the trimmed value is both used for the
    // scan and written back.
    root.WriteFile("Rollbk06MP3Directory.txt", "..\\Music\\\n");
    auto jukebox = Started();
    EXPECT_EQ(jukebox->Folder(), "..\\Music");
    EXPECT_EQ(FolderFileText(), "..\\Music"); // written back without them
    EXPECT_EQ(jukebox->Tracks(), std::vector<std::string>{"..\\Music\\a.mp3"});
}

// Starting with a folder file that holds just the folder leaves that very file: nothing waits for a
// write to reach the disk.
TEST_F(MP3PlayerClassTest, AFolderFileHoldingJustTheFolderIsNotMadeAgain) {
    Track("Music/a.mp3");
    root.WriteFile("Rollbk06MP3Directory.txt", "..\\Music");
    const std::string path = root.Root() + "/Rollbk06MP3Directory.txt";
    // An unchanged inode number after start shows the file was not deleted and replaced by a new
    // one. The text check confirms its content.
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    auto jukebox = Started();
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(FolderFileText(), "..\\Music");
    EXPECT_EQ(jukebox->Tracks(), std::vector<std::string>{"..\\Music\\a.mp3"});
}

// ".." and a NUL once named a folder holding itself: the scan went round in it until its time ran
// out, at every start, as the NUL was written back.
TEST_F(MP3PlayerClassTest, TheFolderFileTextEndsAtItsFirstNulByte) {
    Track("Music/a.mp3");
    const char text[] = "..\0\\Music\0junk";
    // sizeof text - 1 drops only the literal's own terminator, so the file holds both embedded
    // NULs and the junk after them.
    root.WriteFile("Rollbk06MP3Directory.txt", std::string(text, sizeof text - 1));
    auto jukebox = Started();
    // Only ".." is kept, and the scan of ".." still finds Music/a.mp3, listed with that prefix.
    EXPECT_EQ(jukebox->Folder(), "..");
    EXPECT_EQ(FolderFileText(), "..");
    EXPECT_EQ(jukebox->Tracks(), std::vector<std::string>{"..\\Music\\a.mp3"});
}

TEST_F(MP3PlayerClassTest, OnlyTheFirst1022BytesOfTheFolderFileAreRead) {
    std::string longName(1100, 'x');
    // The prefix plus 1100 characters makes 1103 bytes, and only the first 1022 become the folder
    // and are written back.
    root.WriteFile("Rollbk06MP3Directory.txt", "..\\" + longName);
    auto jukebox = Started();
    EXPECT_EQ(jukebox->Folder().size(), 1022u);
    EXPECT_EQ(FolderFileText().size(), 1022u);
}

TEST_F(MP3PlayerClassTest, NestedFoldersAreListedDepthFirstAfterEachFoldersOwnFiles) {
    Track("Music/b.mp3");
    Track("Music/A.MP3");
    root.WriteFile("Music/notes.txt", "not music");
    Track("Music/Sub1/c.mp3");
    Track("Music/Sub1/Deep/d.mp3");
    Track("Music/Album/e.mp3"); // a folder name without a dot is searched too
    Track("Music/Sub2.old/f.mp3");
    root.MakeFolder("Music/Empty");
    root.WriteFile("Rollbk06MP3Directory.txt", "..\\Music");
    auto jukebox = Started();
    // Each folder's own matching files come first, then its subfolders in turn, each fully before
    // the next: Sub1 lists c.mp3 before going into Deep. The upper-case extension matches,
    // notes.txt is skipped, and the empty folder adds nothing.
    EXPECT_EQ(jukebox->Tracks(), (std::vector<std::string>{
                                     "..\\Music\\A.MP3",
                                     "..\\Music\\b.mp3",
                                     "..\\Music\\Album\\e.mp3",
                                     "..\\Music\\Sub1\\c.mp3",
                                     "..\\Music\\Sub1\\Deep\\d.mp3",
                                     "..\\Music\\Sub2.old\\f.mp3",
                                 }));
    // Without shuffle the first track found is the one opened.
    EXPECT_EQ(jukebox->Stream()->Path(), "..\\Music\\A.MP3");
}

TEST_F(MP3PlayerClassTest, TheScanStopsAt5000Tracks) {
    root.MakeFolder("Music/Sub");
    for (int i = 0; i < 4999; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Music/t%04d.mp3", i);
        // Empty files are still listed, so the scan goes by file name and not by content.
        root.WriteFile(name, std::string());
    }
    Track("Music/Sub/a.mp3");
    Track("Music/Sub/b.mp3");
    Track("Music/Zed/c.mp3");
    root.WriteFile("Rollbk06MP3Directory.txt", "..\\Music");
    auto jukebox = Started();
    // The root folder's 4999 files come first, Sub's a.mp3 makes 5000, and b.mp3 and everything in
    // Zed are never reached. Order has the same size as Tracks.
    ASSERT_EQ(jukebox->Tracks().size(), 5000u);
    EXPECT_EQ(jukebox->Tracks().back(), "..\\Music\\Sub\\a.mp3");
    EXPECT_EQ(jukebox->Order().size(), 5000u);
}

TEST_F(MP3PlayerClassTest, OneTrackGivesTheOrderZeroWithoutADraw) {
    Preferences.jukeboxShuffle = 1;
    Track("Music/only.mp3");
    root.WriteFile("Rollbk06MP3Directory.txt", "..\\Music");
    SeedRandom(99);
    auto jukebox = Started();
    EXPECT_EQ(jukebox->Order(), std::vector<int32_t>{0});
    RandomGenerator fresh;
    fresh.Seed(99);
    // The next value from the global generator equals the first value of a fresh generator with
    // the same seed, which shows a single track consumed no random draw.
    EXPECT_EQ(RandomUInt32(), fresh.NextUInt32());
}

TEST_F(MP3PlayerClassTest, ShuffleGivesAPermutationThatNeverStartsWithTheTrackOpenedLast) {
    Preferences.jukeboxShuffle = 1;
    for (const char* name : {"a", "b", "c"})
        Track(std::string("Music/") + name + ".mp3");
    root.WriteFile("Rollbk06MP3Directory.txt", "..\\Music");
    auto jukebox = Started();
    std::vector<int> firstCounts(3, 0);
    for (int round = 0; round < 60; ++round) {
        int32_t before = jukebox->LastOpened();
        // SetFolder scans again and reshuffles on each round. The new order must be a permutation
        // of 0..2 whose first entry differs from the track opened before, and that first entry
        // becomes both LastOpened and the stream's path.
        jukebox->SetFolder("..\\Music");
        std::vector<int32_t> sorted = jukebox->Order();
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int32_t>{0, 1, 2}));
        ASSERT_NE(jukebox->Order()[0], before);
        EXPECT_EQ(jukebox->LastOpened(), jukebox->Order()[0]);
        EXPECT_EQ(jukebox->Stream()->Path(), jukebox->Tracks()[static_cast<size_t>(jukebox->Order()[0])]);
        ++firstCounts[static_cast<size_t>(jukebox->Order()[0])];
    }
    // Over 60 rounds, each of the three tracks must have started at least once.
    for (int count : firstCounts)
        EXPECT_GT(count, 0); // every track gets to start
}

TEST_F(MP3PlayerClassTest, PlayPauseSuspendAndEndSuspend) {
    Preferences.musicVolume = 128;
    Track("Rollbook2006MP3s/Song.mp3");
    auto jukebox = Started();

    jukebox->Suspend(); // not playing: only the mark
    EXPECT_TRUE(jukebox->IsSuspended());
    EXPECT_FALSE(jukebox->IsPaused());

    jukebox->Play();
    EXPECT_FALSE(jukebox->IsSuspended());
    EXPECT_TRUE(jukebox->IsPlaying());
    // The stream's volume is the 0..255 preference scaled to 0..100 with integer division: 128 *
    // 100 / 255 gives 50.
    EXPECT_EQ(jukebox->Stream()->GetVolume(), 128 * 100 / 255);
    Frame(300);

    jukebox->Suspend(); // a bonus game begins
    EXPECT_TRUE(jukebox->IsSuspended());
    EXPECT_TRUE(jukebox->IsPaused());
    EXPECT_FALSE(jukebox->IsPlaying());
    Frame(500);
    // The 500 ms spent suspended leave the position at the 300 ms played before.
    EXPECT_EQ(jukebox->Stream()->GetPositionMs(), 300);

    jukebox->EndSuspend();
    EXPECT_FALSE(jukebox->IsSuspended());
    EXPECT_FALSE(jukebox->IsPlaying()); // the machine resumes it itself
    jukebox->Play();
    EXPECT_TRUE(jukebox->IsPlaying());
    EXPECT_FALSE(jukebox->IsPaused());

    // Hiding the jukebox also hides its button.
    jukebox->SetVisible(false);
    EXPECT_FALSE(jukebox->IsButtonShown());
}

TEST_F(MP3PlayerClassTest, PauseDoesNothingWhileTheStatisticsScreenIsOpen) {
    Track("Rollbook2006MP3s/Song.mp3");
    GameManager manager(GameBuilders{});
    auto jukebox = Started();
    jukebox->Play();
    // While statisticsOpen is set on the manager, Pause and the pause step inside Suspend leave
    // the track playing, but Suspend still sets its mark.
    manager.statisticsOpen = 1;
    jukebox->Pause();
    jukebox->Suspend();
    EXPECT_TRUE(jukebox->IsSuspended());
    EXPECT_FALSE(jukebox->IsPaused());
    EXPECT_TRUE(jukebox->IsPlaying());
    manager.statisticsOpen = 0;
    jukebox->Pause();
    EXPECT_TRUE(jukebox->IsPaused());
    EXPECT_FALSE(jukebox->IsPlaying());
}

TEST_F(MP3PlayerClassTest, TheGameManagerMakesItHiddenAtStartAndFreesItAtShutdown) {
    Track("Rollbook2006MP3s/Song.mp3");
    GameManager manager(GameBuilders{});
    manager.LoadFonts();
    // CreateJukebox fills the global TheJukebox with the manager's small font, hidden, with
    // jukeboxShown left at 0, and with the track already scanned but not playing. StopAudio frees
    // it and sets the global back to null.
    manager.CreateJukebox();
    ASSERT_NE(TheJukebox, nullptr);
    EXPECT_EQ(TheJukebox->Font(), manager.smallFont);
    EXPECT_FALSE(TheJukebox->IsButtonShown());
    EXPECT_EQ(Preferences.jukeboxShown, 0);
    EXPECT_EQ(TheJukebox->Tracks().size(), 1u);
    EXPECT_FALSE(TheJukebox->IsPlaying());
    manager.StopAudio();
    EXPECT_EQ(TheJukebox, nullptr);
}

TEST_F(MP3PlayerClassTest, UnloadAndShutdownLeaveNothingToPlay) {
    Track("Rollbook2006MP3s/Song.mp3");
    auto jukebox = Started();
    // UnloadGraphics empties the track list and resets Current to 0, so a later Play has nothing
    // to start.
    jukebox->UnloadGraphics();
    EXPECT_TRUE(jukebox->Tracks().empty());
    EXPECT_EQ(jukebox->Current(), 0);
    jukebox->Play();
    EXPECT_FALSE(jukebox->IsPlaying());
    jukebox->Shutdown();
    EXPECT_EQ(jukebox->Stream(), nullptr);
    // Pause and a second Shutdown run after the stream is already gone.
    jukebox->Pause();
    jukebox->Shutdown();
}

} // namespace
