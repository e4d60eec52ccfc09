#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/AudioDecoder.h"
#include "platform/Files.h"
#include "tests/support/TestPlatform.h"

namespace {

TEST(Files, NormalisingKeepsDotDotButNeverMakesAPathAbsolute) {
    EXPECT_EQ(NormalisePath("..\\Gfx\\Vantaro\\x.psd"), "../Gfx/Vantaro/x.psd");
    EXPECT_EQ(NormalisePath("../Sounds//a.wav"), "../Sounds/a.wav");
    EXPECT_EQ(NormalisePath("\\etc\\passwd"), "etc/passwd");
    EXPECT_EQ(NormalisePath("/etc/passwd"), "etc/passwd");
    EXPECT_EQ(NormalisePath(""), "");
}

TEST(Files, ResolvesEachComponentIgnoringCase) {
    TempGameRoot root;
    root.WriteFile("Gfx/Vantaro/x.psd", "data");
    EXPECT_EQ(ResolvePath("..\\gfx\\vantaro\\X.PSD"), "../Gfx/Vantaro/x.psd");
    EXPECT_EQ(ResolvePath("../Gfx/Vantaro/x.psd"), "../Gfx/Vantaro/x.psd");
    EXPECT_EQ(ResolvePath("..\\GFX\\Missing\\x.psd"), "");
    EXPECT_EQ(ResolvePath("..\\Gfx\\Vantaro\\y.psd"), "");
    EXPECT_EQ(OpenGameFile("..\\gfx\\nothing.psd", "rb"), nullptr);

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadGameFile("..\\GFX\\VANTARO\\x.PsD", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "data");
    EXPECT_FALSE(ReadGameFile("..\\Gfx", bytes)); // a folder is not a file
}

// A look-up that missed, or found a name in another case, may answer the next one from what it read of
// the folder; whatever changed there since is still seen, whether the folder had long been still (its
// names kept) or had just changed when it was read (its stamp cannot show a change made in the same
// clock tick).
TEST(Files, ALookUpSeesWhatChangedInTheFolderSinceTheLastOne) {
    for (const bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "folder long still" : "folder just changed");
        TempGameRoot root;
        namespace fs = std::filesystem;
        const fs::path sounds = fs::path(root.Root()) / "Sounds";
        const auto changed = [&] {
            // Long enough for any clock tick and the file system's stamps to move past the change.
            if (settled) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        };
        const std::string sound = "..\\SOUNDS\\Reels\\vmreelstop3.MP3";
        root.MakeFolder("Sounds/Reels");
        changed();
        EXPECT_EQ(ResolvePath(sound), "");
        EXPECT_EQ(ResolvePath(sound), "");

        root.WriteFile("Sounds/Reels/VMReelStop3.mp3", "a");
        changed();
        EXPECT_EQ(ResolvePath(sound), "../Sounds/Reels/VMReelStop3.mp3");

        fs::rename(sounds / "Reels/VMReelStop3.mp3", sounds / "Reels/vmREELstop3.MP3");
        EXPECT_EQ(ResolvePath(sound), "../Sounds/Reels/vmREELstop3.MP3");
        EXPECT_EQ(ResolvePathForCreate("..\\sounds\\reels\\VMREELSTOP3.mp3"),
                  "../Sounds/Reels/vmREELstop3.MP3");
        changed();

        fs::rename(sounds / "Reels", sounds / "REELS");
        EXPECT_EQ(ResolvePath(sound), "../Sounds/REELS/vmREELstop3.MP3");
        changed();

        fs::remove(sounds / "REELS/vmREELstop3.MP3");
        EXPECT_EQ(ResolvePath(sound), "");
        EXPECT_EQ(ResolvePathForCreate(sound), "../Sounds/REELS/vmreelstop3.MP3");

        // Another folder in the same place, with the same names.
        fs::remove(sounds / "REELS");
        root.WriteFile("Sounds/REELS/vmREELstop3.MP3", "b");
        EXPECT_EQ(ResolvePath(sound), "../Sounds/REELS/vmREELstop3.MP3");
    }
}

// Where several entries match a name without regard to case, the one as written is taken where it is
// there, else the first in sorted order: upper case before lower case where names differ only in case.
// A dangling link counts as not there. Asked again once the folder's names may be kept, and after
// another name comes first.
TEST(Files, OfSeveralMatchingNamesTheOneAsWrittenOrTheFirstInSortedOrderIsFound) {
    TempGameRoot root;
    for (const char* name : {"reel.psd", "REEL.psd", "Reels.psd", "REE.psd"})
        root.WriteFile(std::string("Gfx/") + name, "x");
    std::filesystem::create_symlink(root.Root() + "/Gfx/Gone.psd", root.Root() + "/Gfx/Reel.PSD");
    const struct {
        const char* asked;
        const char* found;
        const char* foundOnceReelPsdIsThere;
    } cases[] = {
        {"..\\Gfx\\rEEL.Psd", "../Gfx/REEL.psd", "../Gfx/REEL.PSD"},
        {"..\\gfx\\rEEL.Psd", "../Gfx/REEL.psd", "../Gfx/REEL.PSD"},
        {"..\\Gfx\\reel.psd", "../Gfx/reel.psd", "../Gfx/reel.psd"},
        {"..\\Gfx\\REEL.psd", "../Gfx/REEL.psd", "../Gfx/REEL.psd"},
        {"..\\Gfx\\Reel.PSD", "../Gfx/REEL.psd", "../Gfx/REEL.PSD"},
        {"..\\Gfx\\Reel", "", ""},
    };
    for (int round = 0; round < 3; ++round) {
        if (round == 2) root.WriteFile("Gfx/REEL.PSD", "x");
        for (const auto& c : cases) {
            const std::string expected = round < 2 ? c.found : c.foundOnceReelPsdIsThere;
            EXPECT_EQ(ResolvePath(c.asked), expected) << c.asked << " round " << round;
        }
        // Long enough for the folder's names to be kept.
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_EQ(ResolvePathForCreate("..\\Gfx\\rEEL.Psd"), "../Gfx/REEL.PSD");
}

TEST(Files, CreatingUsesTheExistingNameOrTheOneWritten) {
    TempGameRoot root;
    root.WriteFile("SavedData/Vantaro/Ann1.sav", "old");
    EXPECT_EQ(ResolvePathForCreate("..\\saveddata\\vantaro\\ANN1.SAV"), "../SavedData/Vantaro/Ann1.sav");
    EXPECT_EQ(ResolvePathForCreate("..\\saveddata\\vantaro\\Bob2.sav"), "../SavedData/Vantaro/Bob2.sav");
    EXPECT_EQ(ResolvePathForCreate("..\\NoSuchFolder\\Bob2.sav"), "");

    FILE* f = OpenGameFile("..\\STATS\\Bob.0000002a.raw", "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(root.Exists("Stats/Bob.0000002a.raw"));
}

TEST(Files, ListingMatchesIgnoringCaseAndIsSorted) {
    TempGameRoot root;
    for (const char* name : {"zed5.sav", "Amy3.SAV", "bob9.sav", "notes.txt", "carl.sav.bak"})
        root.WriteFile(std::string("SavedData/Vantaro/") + name, "x");
    root.MakeFolder("SavedData/Vantaro/Sub");
    std::vector<std::string> expected = {"Amy3.SAV", "bob9.sav", "zed5.sav"};
    EXPECT_EQ(ListGameFolder("..\\savedData\\Vantaro\\*.sav", ListKind::Files), expected);
    EXPECT_EQ(ListGameFolder("..\\SavedData\\Vantaro\\*", ListKind::Folders),
              std::vector<std::string>{"Sub"});
    EXPECT_TRUE(ListGameFolder("..\\Nowhere\\*.sav", ListKind::Files).empty());

    // A symlinked folder is not followed.
    std::filesystem::create_directory_symlink(root.Root() + "/Gfx", root.Root() + "/SavedData/Vantaro/Link");
    EXPECT_EQ(ListGameFolder("..\\SavedData\\Vantaro\\*", ListKind::Folders),
              std::vector<std::string>{"Sub"});
}

TEST(Files, WildcardMatching) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.mp3", "Song.MP3", true}, {"*.mp3", "song.mp3.txt", false},
        {"*", "anything", true},     {"a?c", "ABC", true},
        {"a?c", "ac", false},        {"*x*y", "aaxbby", true},
        {"*.sav", ".sav", true},     {"", "", true},
        {"*.*", "noext", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Files, AtomicWriteReplacesTheWholeFile) {
    TempGameRoot root;
    root.WriteFile("Prefs.bin", "old contents");
    const std::string data = "new";
    ASSERT_TRUE(WriteGameFileAtomic("..\\prefs.BIN", data.data(), data.size()));
    std::vector<uint8_t> got = root.ReadFile("Prefs.bin");
    EXPECT_EQ(std::string(got.begin(), got.end()), "new");
    EXPECT_FALSE(WriteGameFileAtomic("..\\Missing\\x.bin", data.data(), data.size()));
    EXPECT_FALSE(WriteGameFileAtomic("..\\Gfx", data.data(), data.size()));
}

TEST(Files, AtomicWriteThatFailsMidWayLeavesTheOldFileWhole) {
    TempGameRoot root;
    root.WriteFile("SavedData/Vantaro/Ann1.sav", "precious");
    // A file size limit makes the write itself fail part way, whoever runs the test.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::vector<uint8_t> data(4096, 7);
    bool ok = WriteGameFileAtomic("..\\SavedData\\Vantaro\\Ann1.sav", data.data(), data.size());
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    std::vector<uint8_t> got = root.ReadFile("SavedData/Vantaro/Ann1.sav");
    EXPECT_EQ(std::string(got.begin(), got.end()), "precious");
    EXPECT_EQ(ListGameFolder("..\\SavedData\\Vantaro\\*", ListKind::Files),
              std::vector<std::string>{"Ann1.sav"});
}

TEST(Files, AtomicWriteOnlyWhereNoFileIsReplacesNothing) {
    TempGameRoot root;
    const std::string first = "first", second = "second";
    EXPECT_TRUE(
        WriteGameFileAtomic("..\\Stats\\a.raw", first.data(), first.size(), AtomicWrite::OnlyWhereNoFileIs));
    EXPECT_FALSE(WriteGameFileAtomic("..\\STATS\\A.RAW", second.data(), second.size(),
                                     AtomicWrite::OnlyWhereNoFileIs));
    std::vector<uint8_t> got = root.ReadFile("Stats/a.raw");
    EXPECT_EQ(std::string(got.begin(), got.end()), "first");
    // Not even a link that leads nowhere.
    std::filesystem::create_symlink("Moved.raw", root.Root() + "/Stats/b.raw");
    EXPECT_FALSE(
        WriteGameFileAtomic("..\\Stats\\b.raw", first.data(), first.size(), AtomicWrite::OnlyWhereNoFileIs));
    EXPECT_FALSE(root.Exists("Stats/Moved.raw"));
    EXPECT_EQ(ListGameFolder("..\\Stats\\*", ListKind::Files), std::vector<std::string>{"a.raw"});
}

// A save made in the file itself: an old file's bytes copied in, grown with zeros, a record written at
// its place; a fill that fails leaves the old file and no temporary one.
TEST(Files, AtomicWriteByFillCopiesGrowsAndPatches) {
    TempGameRoot root;
    std::string old(70000, 'x'); // more than one pass of any copy buffer
    for (size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<char>('a' + i % 26);
    root.WriteFile("Stats/a.raw", old);
    const int from = OpenGameFileForReading("..\\Stats\\a.raw");
    ASSERT_GE(from, 0);
    ASSERT_TRUE(WriteGameFileAtomic("..\\Stats\\a.raw", [&](int fd) {
        return CopyFileInto(from, fd, old.size()) && ftruncate(fd, 80000) == 0 &&
               WriteFileAt(fd, "REC", 3, 75000);
    }));
    std::string expected = old + std::string(10000, '\0');
    expected.replace(75000, 3, "REC");
    std::vector<uint8_t> got = root.ReadFile("Stats/a.raw");
    EXPECT_EQ(std::string(got.begin(), got.end()), expected);

    // The source is shorter than the copy asks: the save is abandoned.
    EXPECT_FALSE(
        WriteGameFileAtomic("..\\Stats\\a.raw", [&](int fd) { return CopyFileInto(from, fd, 90000); }));
    close(from);
    got = root.ReadFile("Stats/a.raw");
    EXPECT_EQ(std::string(got.begin(), got.end()), expected);
    EXPECT_EQ(ListGameFolder("..\\Stats\\*", ListKind::Files), std::vector<std::string>{"a.raw"});
}

TEST(Files, AtomicWriteRemovesTheTemporaryFilesOfKilledSaves) {
    TempGameRoot root;
    const std::vector<std::string> leftovers = {"Ann1.sav.tmpAbC123", "ANN1.SAV.tmpzzzzzz"};
    const std::vector<std::string> others = {"Ann1.sav.tmpABC",    "Ann1.sav.tmpABCDEFG",
                                             "Ann1.sav.tmpAB-DEF", "Bob1.sav.tmpABCDEF",
                                             "Ann1.sav.bak",       "xAnn1.sav.tmpABCDEF"};
    for (const std::string& name : leftovers)
        root.WriteFile("SavedData/Vantaro/" + name, "part");
    for (const std::string& name : others)
        root.WriteFile("SavedData/Vantaro/" + name, "keep");
    const std::string data = "whole";
    ASSERT_TRUE(WriteGameFileAtomic("..\\SavedData\\Vantaro\\Ann1.sav", data.data(), data.size()));
    for (const std::string& name : leftovers)
        EXPECT_FALSE(root.Exists("SavedData/Vantaro/" + name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(root.Exists("SavedData/Vantaro/" + name)) << name;
}

// A saved file that is a symbolic link becomes a regular file at its save; the file the link led to
// keeps its bytes.
TEST(Files, AtomicWriteReplacesALinkAndLeavesWhereItLed) {
    TempGameRoot root;
    root.WriteFile("Elsewhere/Ann1.sav", "kept");
    const std::string link = root.Root() + "/SavedData/Vantaro/Ann1.sav";
    std::filesystem::create_symlink(root.Root() + "/Elsewhere/Ann1.sav", link);
    const std::string data = "saved";
    ASSERT_TRUE(WriteGameFileAtomic("..\\SavedData\\Vantaro\\Ann1.sav", data.data(), data.size()));
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    std::vector<uint8_t> got = root.ReadFile("SavedData/Vantaro/Ann1.sav");
    EXPECT_EQ(std::string(got.begin(), got.end()), data);
    got = root.ReadFile("Elsewhere/Ann1.sav");
    EXPECT_EQ(std::string(got.begin(), got.end()), "kept");
}

// The clean-up of killed saves leaves the temporary file of a save still running in another process:
// both saves end whole, and the one that ends last is the file.
TEST(Files, AtomicWriteKeepsTheTemporaryFileOfASaveInProgress) {
    TempGameRoot root;
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const bool saved = WriteGameFileAtomic("..\\SavedData\\Vantaro\\Ann1.sav", [&](int fd) {
            char byte = 'r';
            if (!WriteFileAt(fd, "theirs", 6, 0) || write(ready[1], &byte, 1) != 1) return false;
            return read(go[0], &byte, 1) == 1;
        });
        _exit(saved ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    const std::string ours = "ours";
    EXPECT_TRUE(WriteGameFileAtomic("..\\SavedData\\Vantaro\\Ann1.sav", ours.data(), ours.size()));
    EXPECT_EQ(ListGameFolder("..\\SavedData\\Vantaro\\Ann1.sav.tmp*", ListKind::Files).size(), 1u);
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::vector<uint8_t> got = root.ReadFile("SavedData/Vantaro/Ann1.sav");
    EXPECT_EQ(std::string(got.begin(), got.end()), "theirs");
    EXPECT_EQ(ListGameFolder("..\\SavedData\\Vantaro\\*", ListKind::Files),
              std::vector<std::string>{"Ann1.sav"});
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        close(fd);
}

TEST(Files, DeleteAndFolders) {
    TempGameRoot root;
    root.WriteFile("SavedData/Vantaro/Ann1.sav", "x");
    EXPECT_TRUE(DeleteGameFile("..\\savedDATA\\vantaro\\ann1.sav"));
    EXPECT_FALSE(root.Exists("SavedData/Vantaro/Ann1.sav"));
    EXPECT_FALSE(DeleteGameFile("..\\SavedData\\Vantaro\\Ann1.sav"));
    EXPECT_FALSE(DeleteGameFile("..\\SavedData")); // never a folder
    EXPECT_TRUE(CreateGameFolder("..\\stats\\Deep"));
    EXPECT_TRUE(root.Exists("Stats/Deep"));
    EXPECT_TRUE(CreateGameFolder("..\\STATS\\deep")); // already there, any case
}

// The system would end each of these at the NUL and reach ".." or "../Gfx"; the helpers name nothing.
TEST(Files, APathHoldingANulByteNamesNothing) {
    TempGameRoot root;
    root.WriteFile("Gfx/x.psd", "data");
    root.MakeFolder("Gfx/Sub");
    const std::string nul(1, '\0');
    std::vector<std::string> missed;
    SetMissingFileRecorder([&](const std::string& gamePath) { missed.push_back(gamePath); });
    EXPECT_EQ(NormalisePath(".." + nul + "\\Gfx"), "");
    EXPECT_EQ(ResolvePath("..\\Gfx" + nul + "\\x.psd"), "");
    EXPECT_EQ(missed, std::vector<std::string>{"..\\Gfx" + nul + "\\x.psd"});
    SetMissingFileRecorder(nullptr);
    EXPECT_FALSE(GameFileExists(".." + nul + "junk"));
    EXPECT_EQ(ResolvePathForCreate("..\\Gfx" + nul + "\\y.psd"), "");
    EXPECT_EQ(OpenGameFile("..\\Gfx\\y.psd" + nul, "wb"), nullptr);
    EXPECT_FALSE(WriteGameFileAtomic("..\\Gfx" + nul + "x\\y.psd", "x", 1));
    EXPECT_FALSE(CreateGameFolder("..\\Gfx\\New" + nul + "er"));
    EXPECT_FALSE(DeleteGameFile("..\\Gfx\\x.psd" + nul));
    EXPECT_TRUE(ListGameFolder(".." + nul + "\\Gfx\\*", ListKind::Folders).empty());
    EXPECT_TRUE(ListGameFolder("..\\Gfx\\*" + nul, ListKind::Files).empty());
    EXPECT_TRUE(root.Exists("Gfx/x.psd"));
    EXPECT_FALSE(root.Exists("Gfx/y.psd"));
    EXPECT_FALSE(root.Exists("Gfx/New"));
}

// A FIFO where a save file or picture is expected would make an open for reading wait for a writer for
// ever; a device reads as endless or empty data. Every reader of the file layer refuses them, and a
// folder, at once. A reader still waiting after a while is let go by opening the FIFO's other end.
TEST(Files, OnlyRegularFilesAreOpenedForReading) {
    TempGameRoot root;
    root.WriteFile("SavedData/Vantaro/Ann1.sav", "abc");
    root.MakeFolder("SavedData/Vantaro/Folder.sav");
    const std::string fifo = root.Root() + "/SavedData/Vantaro/Fifo.sav";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", root.Root() + "/SavedData/Vantaro/Device.sav");

    auto opens = [](const char* mode) {
        return [mode](const std::string& path) {
            FILE* f = OpenGameFile(path, mode);
            if (f) std::fclose(f);
            return f != nullptr;
        };
    };
    const struct {
        const char* name;
        std::function<bool(const std::string&)> read; // true when the entry was opened or read
    } readers[] = {
        {"OpenGameFile rb", opens("rb")},
        {"OpenGameFile r", opens("r")},
        {"OpenGameFile r+b", opens("r+b")},
        {"ReadGameFile",
         [](const std::string& path) {
             std::vector<uint8_t> bytes;
             return ReadGameFile(path, bytes);
         }},
        {"OpenGameFileForReading",
         [](const std::string& path) {
             int fd = OpenGameFileForReading(path);
             if (fd >= 0) close(fd);
             return fd >= 0;
         }},
        {"OpenSoundFile", [](const std::string& path) { return OpenSoundFile(path, nullptr) != nullptr; }},
    };
    for (const char* entry : {"..\\SavedData\\Vantaro\\Fifo.sav", "..\\SavedData\\Vantaro\\Device.sav",
                              "..\\SavedData\\Vantaro\\Folder.sav"})
        for (const auto& reader : readers) {
            SCOPED_TRACE(std::string(reader.name) + " of " + entry);
            auto result = std::async(std::launch::async, reader.read, std::string(entry));
            if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                ADD_FAILURE() << "still waiting";
                int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) close(writer);
            }
            EXPECT_FALSE(result.get());
        }

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadGameFile("..\\saveddata\\vantaro\\ANN1.sav", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
    FILE* update = OpenGameFile("..\\SavedData\\Vantaro\\Ann1.sav", "r+b");
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(std::fputc('x', update), 'x');
    std::fclose(update);
    EXPECT_EQ(root.ReadFile("SavedData/Vantaro/Ann1.sav"), (std::vector<uint8_t>{'x', 'b', 'c'}));
}

} // namespace
