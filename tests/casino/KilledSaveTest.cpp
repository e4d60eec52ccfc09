#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "casino/BDKClient.h"
#include "casino/LocalPreferences.h"
#include "casino/MP3PlayerClass.h"
#include "casino/PlayerProfile.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/support/TestPlatform.h"

// A child process saves a file over and over and is killed at a random moment; whatever the moment,
// the file on disk must be one that a whole save left behind, and a killed save may leave at most one
// temporary file, which the next save removes.

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Contents = std::optional<std::vector<uint8_t>>; // nothing when there is no file

struct SavedFile {
    std::string name;
    std::string relativePath; // from the game root
    // The file before the first save, nothing for none.
    Contents before;
    // Two different saves; the child runs them in turn, the first one first.
    std::function<void()> saveA, saveB;
};

MachineStatisticsRecord Record(uint8_t fill) {
    MachineStatisticsRecord r;
    for (auto& block : r.blocks)
        std::fill(std::begin(block.words), std::end(block.words), fill * 0x01010101u);
    std::fill(std::begin(r.furtherBytes), std::end(r.furtherBytes), fill);
    return r;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> Filled(size_t size, uint8_t value) {
    return std::vector<uint8_t>(size, value);
}

PlayerProfile ProfileWithBalance(int64_t balance) {
    PlayerProfile p;
    SetProfileText(p.fileStem, "Ann42");
    SetProfileText(p.firstName, "Ann");
    p.playerId = 42;
    p.realWorldBalance = balance;
    p.vipPoints = balance * 3;
    return p;
}

// A killed process leaves the page cache as it was, so syncing to a disk adds nothing to what the test
// shows, only time: the game root goes on a memory file system where there is one.
class TemporaryFolderInMemory {
  public:
    TemporaryFolderInMemory() {
        if (const char* old = std::getenv("TMPDIR")) previous = old;
        std::error_code ec;
        if (fs::is_directory("/dev/shm", ec)) setenv("TMPDIR", "/dev/shm", 1);
    }
    void Restore() const {
        if (previous)
            setenv("TMPDIR", previous->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

  private:
    std::optional<std::string> previous;
};

class KilledSaveTest : public testing::Test {
  protected:
    KilledSaveTest() {
        memoryFolder.Restore();
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        Preferences.SetDefaults();
        NewProfile();
        SetProfileText(CurrentProfile->firstName, "Ann");
        CurrentProfile->playerId = 42;
    }
    ~KilledSaveTest() override {
        NewProfile();
        Preferences.SetDefaults();
        ShutdownSoundSystem();
    }

    TemporaryFolderInMemory memoryFolder;
    TempGameRoot root;
    HeadlessPlatform platform;

    Contents Read(const std::string& relativePath) const {
        if (!root.Exists(relativePath)) return std::nullopt;
        return root.ReadFile(relativePath);
    }
    void Put(const std::string& relativePath, const Contents& contents) const {
        fs::remove(fs::path(root.Root()) / relativePath);
        if (contents) root.WriteFile(relativePath, *contents);
    }
    // The temporary files beside the file: its name followed by ".tmp".
    std::set<std::string> Temporaries(const std::string& relativePath) const {
        fs::path path = fs::path(root.Root()) / relativePath;
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(path.parent_path())) {
            std::string name = entry.path().filename().string();
            if (name.rfind(path.filename().string() + ".tmp", 0) == 0) found.insert(name);
        }
        return found;
    }

    // From the old file each time, a child saves over and over and is killed after a seeded delay.
    // Returns how many kills fell after the child's first save had finished, so inside its saving.
    int KillWhileSaving(const SavedFile& file, uint32_t seed, int kills) {
        // The contents each save leaves, and how long a save takes here.
        Put(file.relativePath, file.before);
        Clock::time_point start = Clock::now();
        file.saveA();
        Contents afterA = Read(file.relativePath);
        file.saveB();
        Contents afterB = Read(file.relativePath);
        auto save = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start) / 2;
        EXPECT_NE(afterA, file.before) << file.name;
        EXPECT_NE(afterB, afterA) << file.name;
        const std::vector<Contents> whole = {file.before, afterA, afterB};
        // Anywhere over the first three saves: the first one is the only one that makes or grows a file.
        std::uniform_int_distribution<int64_t> delay(0, std::max<int64_t>(3 * save.count(), 300));

        std::mt19937 random(seed);
        int afterASave = 0;
        for (int n = 0; n < kills; ++n) {
            int64_t micros = delay(random);
            SCOPED_TRACE(file.name + ", seed " + std::to_string(seed) + ", kill " + std::to_string(n) +
                         " after " + std::to_string(micros) + " us");
            Put(file.relativePath, file.before);
            int ready[2];
            if (pipe(ready) != 0) {
                ADD_FAILURE() << "no pipe";
                return afterASave;
            }
            pid_t pid = fork();
            if (pid < 0) {
                ADD_FAILURE() << "cannot fork";
                return afterASave;
            }
            if (pid == 0) {
                close(ready[0]);
                char go = 1;
                if (write(ready[1], &go, 1) != 1) _exit(2);
                // Bounded, in case the parent is gone.
                for (int save = 0; save < 2000; ++save)
                    (save % 2 == 0 ? file.saveA : file.saveB)();
                _exit(0);
            }
            close(ready[1]);
            char go = 0;
            bool started = read(ready[0], &go, 1) == 1;
            close(ready[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(micros));
            kill(pid, SIGKILL);
            int status = 0;
            EXPECT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(started);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            Contents now = Read(file.relativePath);
            EXPECT_NE(std::find(whole.begin(), whole.end(), now), whole.end())
                << "torn: " << (now ? std::to_string(now->size()) + " bytes" : "no file");
            EXPECT_LE(Temporaries(file.relativePath).size(), 1u);
            if (now != file.before) ++afterASave;
            if (testing::Test::HasFailure()) return afterASave;
        }
        // The next save cleans up after a killed one.
        file.saveB();
        EXPECT_EQ(Read(file.relativePath), afterB) << file.name;
        EXPECT_TRUE(Temporaries(file.relativePath).empty()) << file.name;
        return afterASave;
    }
};

TEST_F(KilledSaveTest, EveryWrittenFileIsTheOldOrTheNewOneWhole) {
    constexpr size_t RecordSize = MachineStatisticsRecord::FileSize;
    const std::string stats = "Stats/Ann.0000002a.raw";
    std::vector<uint8_t> fullStats(129 * RecordSize);
    for (size_t i = 0; i < fullStats.size(); ++i)
        fullStats[i] = static_cast<uint8_t>(i * 7 + i / RecordSize);
    std::vector<uint8_t> shortStats(fullStats.begin(), fullStats.begin() + 10 * RecordSize + 100);
    auto writeStats = [](uint16_t gameId, uint8_t fill) {
        return [gameId, fill] { TheBDKClient->WriteMachineStatistics(gameId, Record(fill)); };
    };
    auto loadStats = [](uint16_t gameId) {
        return [gameId] {
            MachineStatisticsRecord r;
            LoadMachineStatistics(gameId, r);
        };
    };
    MP3PlayerClass jukebox(nullptr);
    auto preferences = [](uint8_t volume) {
        return [volume] {
            Preferences.musicVolume = volume;
            Preferences.largeInfoFont = volume * 1000;
            SavePreferences();
        };
    };

    const SavedFile files[] = {
        {"profile", "SavedData/Vantaro/Ann42.sav", Filled(PlayerProfile::FileSize, 0x5a),
         [] { ProfileWithBalance(1000).Save(); }, [] { ProfileWithBalance(-77).Save(); }},
        {"last player", "VantaroLastPlayerInfo.cfg", Bytes("Someone Else.sav"),
         [] { WriteLastPlayerFile(ProfileWithBalance(0)); },
         [] {
             PlayerProfile other = ProfileWithBalance(0);
             SetProfileText(other.fileStem, "Bob7");
             WriteLastPlayerFile(other);
         }},
        {"preferences", "VantaroLocalPref.bin", Filled(LocalPreferences::FileSize, 0), preferences(10),
         preferences(200)},
        {"jukebox folder", "Rollbk06MP3Directory.txt", Bytes("..\\Old Music"),
         [&jukebox] { jukebox.SetFolder("..\\Music"); },
         [&jukebox] { jukebox.SetFolder("..\\More\\Music"); }},
        {"statistics record", stats, fullStats, writeStats(12, 0xa1), writeStats(12, 0xb2)},
        {"statistics grown by a record", stats, shortStats, writeStats(40, 0xa1), writeStats(40, 0xb2)},
        {"statistics made by a record", stats, std::nullopt, writeStats(200, 0xa1), writeStats(200, 0xb2)},
        {"statistics made on a first visit", stats, std::nullopt, loadStats(7), writeStats(7, 0xb2)},
        {"statistics grown on a visit", stats, shortStats, loadStats(40), writeStats(40, 0xb2)},
    };
    int whileSaving = 0;
    uint32_t seed = 2301;
    for (const SavedFile& file : files) {
        whileSaving += KillWhileSaving(file, seed++, 12);
        if (HasFailure()) break;
    }
    // Kills that all fell before the saving started would show nothing.
    EXPECT_GT(whileSaving, 0);
}

} // namespace
