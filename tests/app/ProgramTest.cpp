#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"
#include "engine/FiveReelSlotGameClass.h"
#include "machines/BandDirector/BandDirector.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/GameRootLock.h"
#include "tests/casino/FileFixtures.h"
#include "tests/support/TestPlatform.h"

namespace {

// The program deletes the shared client and profile at shutdown; the next test gets fresh ones.
class Program : public ::testing::Test {
  protected:
    ~Program() override {
        if (!TheBDKClient) TheBDKClient = new BDKClient();
        if (!CurrentProfile) CurrentProfile = new PlayerProfile();
        Preferences.SetDefaults();
        QuitRequested = 0;
    }

    // Runs the program on the queued input and notes the title of the screen after every pass.
    int Run(uint32_t frameLimit = 5000) {
        GameRunOptions options;
        options.headless = true;
        options.frameLimit = frameLimit;
        options.afterPass = [this](GameManager& manager) {
            ++passes;
            CasinoGameClass* screen = manager.CurrentScreen();
            titles.push_back(screen ? screen->GetTitle() : "");
            windowed = Display::IsWindowed();
            if (onPass) onPass(manager);
        };
        return RunGame(options);
    }
    static void QueueMoves(int count) {
        for (int i = 0; i < count; ++i)
            ScriptedInput::Move(i % 800, i % 600);
    }
    std::vector<std::string> LoadFailures() const {
        std::vector<std::string> files;
        for (const auto& [title, text] : platform.messageBoxes)
            if (title == "Uh-oh!") files.push_back(text);
        return files;
    }

    TempGameRoot root;
    HeadlessPlatform platform;
    int passes = 0;
    bool windowed = false;
    std::vector<std::string> titles;
    std::function<void(GameManager&)> onPass;
};

TEST_F(Program, RunsOnAnEmptyRootUntilTheWindowIsClosed) {
    QueueMoves(300);
    ScriptedInput::Close();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(passes, 301); // the close is the 301st message; the pump after it ends the loop
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.front(), "Cashier"); // nobody played here before
    EXPECT_FALSE(windowed);
    // Every missing picture was reported, and the program went on.
    EXPECT_FALSE(LoadFailures().empty());
    std::vector<uint8_t> preferences = root.ReadFile("VantaroLocalPref.bin");
    ASSERT_EQ(preferences.size(), 112u);
    EXPECT_EQ(preferences[0x67], 0); // the jukebox stays hidden
    EXPECT_EQ(preferences[0x6e], 160);
    // Nobody to save: no profile, no last player.
    EXPECT_TRUE(FilesUnder(root.Root() + "/SavedData").empty());
    EXPECT_FALSE(root.Exists("VantaroLastPlayerInfo.cfg"));
    EXPECT_EQ(TheGameManager, nullptr);
    EXPECT_EQ(CurrentProfile, nullptr);
}

TEST_F(Program, StartUpLoadsItsPicturesAndFontsInOrder) {
    ScriptedInput::Close();
    Run();
    std::vector<std::string> expected;
    // The popups load theirs first, as soon as the display is there.
    for (const char* path :
         {"..\\Gfx\\Vantaro\\Exit\\base.psd", "..\\Gfx\\Vantaro\\Exit\\delete_base.psd",
          "..\\Gfx\\Vantaro\\Exit\\yes.psd", "..\\Gfx\\Vantaro\\Exit\\yes_MO.psd",
          "..\\Gfx\\Vantaro\\Exit\\yes_MD.psd", "..\\Gfx\\Vantaro\\Exit\\no.psd",
          "..\\Gfx\\Vantaro\\Exit\\no_MO.psd", "..\\Gfx\\Vantaro\\Exit\\no_MD.psd",
          "..\\Gfx\\Vantaro\\Options\\base.psd", "..\\Gfx\\Vantaro\\Options\\close_MO.psd",
          "..\\Gfx\\Vantaro\\Options\\slider.psd", "..\\Gfx\\Vantaro\\Lobby\\HelpPopup.psd",
          "..\\Gfx\\Vantaro\\Lobby\\close_MO.psd", "..\\Gfx\\Vantaro\\LoadingScreen\\Menuva2006LoaderNEW.psd",
          "..\\Gfx\\Vantaro\\LoadingScreen\\LoadingScreenBarNEW.psd",
          "..\\Gfx\\Vantaro\\LoadingScreen\\LoadingScreenBar2NEW.psd", "..\\Gfx\\Cursor.psd",
          "..\\Gfx\\Stats2006\\StatsBackAlpha.psd", "..\\Gfx\\Stats2006\\LeftArrowMO.psd",
          "..\\Gfx\\Stats2006\\RightArrowMO.psd", "..\\Gfx\\Stats2006\\CloseMO.psd",
          "..\\Gfx\\Stats2006\\ResetStatsMO.psd", "..\\Gfx\\Stats2006\\ShowDWMO.psd",
          "..\\Gfx\\Stats2006\\ShowRWMO.psd", "..\\Gfx\\Fonts\\SmallFont12x12.psd",
          "..\\Gfx\\Fonts\\ArialFont16x16.psd",
          // then the lists' scroll bars
          "..\\Gfx\\Helpers\\scrollUp2.psd", "..\\Gfx\\Helpers\\scrollDown2.psd",
          "..\\Gfx\\Helpers\\scrollBar2.psd", "..\\Gfx\\Stats2006\\UpArrow.psd",
          "..\\Gfx\\Stats2006\\DownArrow.psd", "..\\Gfx\\Stats2006\\Dragger.psd",
          "..\\Gfx\\Stats2006\\ScrollBar.psd"})
        expected.push_back(std::string("Load of file: '") + path + "' failed!");
    std::vector<std::string> failures = LoadFailures();
    ASSERT_GE(failures.size(), expected.size());
    failures.resize(expected.size());
    EXPECT_EQ(failures, expected);
}

TEST_F(Program, ANamedPlayerStartsInTheLobbyAndIsSavedAtTheEnd) {
    PlayerProfile ada;
    ada.playerId = 1234;
    SetProfileText(ada.fileStem, "Ada1234");
    SetProfileText(ada.firstName, "Ada");
    ada.unlockBytes[1] = 1;
    auto bytes = ada.ToBytes();
    root.WriteFile("SavedData/Vantaro/Ada1234.sav", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    root.WriteFile("VantaroLastPlayerInfo.cfg", "Ada1234.sav");
    root.WriteFile("PlayThisGameInWindowedMode.txt", "");
    QueueMoves(10);
    onPass = [](GameManager&) {
        CurrentProfile->realWorldBalance = 777;
        if (GameUnlocked[20] == 0 && GameUnlocked[42] == 1) QuitRequested = 1;
    };

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(passes, 1); // the lobby's quit ends the loop
    EXPECT_EQ(titles.front(), "Lobby");
    EXPECT_TRUE(windowed);
    PlayerProfile saved;
    saved.Load("Ada1234.sav");
    EXPECT_EQ(saved.realWorldBalance, 777);
}

// The profile the last-player file names, as found on disk: a copy whose stem names another player's
// file, or bytes that are no profile at all.
TEST_F(Program, ALastProfileNeverOverwritesAnotherPlayerAndABadOneOpensTheCashier) {
    auto profileFile = [](int32_t id, const std::string& stem, const std::string& first,
                          const std::string& last, int64_t balance) {
        PlayerProfile p;
        p.playerId = id;
        SetProfileText(p.fileStem, stem);
        SetProfileText(p.firstName, first);
        SetProfileText(p.lastName, last);
        p.realWorldBalance = balance;
        p.dreamWorldBalance = balance;
        p.lobbyHelpShown = 1;
        auto bytes = p.ToBytes();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    };
    std::vector<uint8_t> binary(240);
    for (size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<uint8_t>(i * 73 + 5);
    struct Case {
        const char* name;
        std::vector<uint8_t> ann;
        const char* firstScreen;
        std::string annStemAfter; // "" when the file is left as it was
    } cases[] = {
        {"a copy naming Bob's file", profileFile(5, "Bob9", "Ann", "Copy", 1), "Lobby", "Ann5"},
        {"binary bytes", binary, "Cashier", ""},
    };
    const std::vector<uint8_t> bob = profileFile(9, "Bob9", "Bob", "Good", 999999);
    for (const Case& c : cases) {
        root.WriteFile("SavedData/Vantaro/Ann5.sav", c.ann);
        root.WriteFile("SavedData/Vantaro/Bob9.sav", bob);
        root.WriteFile("VantaroLastPlayerInfo.cfg", "Ann5.sav");
        titles.clear();
        ScriptedInput::Close();
        EXPECT_EQ(Run(), 0) << c.name;
        ASSERT_FALSE(titles.empty()) << c.name;
        EXPECT_EQ(titles.front(), c.firstScreen) << c.name;
        EXPECT_EQ(root.ReadFile("SavedData/Vantaro/Bob9.sav"), bob) << c.name;
        PlayerProfile ann;
        ann.Load("Ann5.sav");
        if (c.annStemAfter.empty()) {
            EXPECT_EQ(root.ReadFile("SavedData/Vantaro/Ann5.sav"), c.ann) << c.name;
        } else {
            EXPECT_STREQ(ann.fileStem, c.annStemAfter.c_str()) << c.name;
            EXPECT_STREQ(ann.lastName, "Copy") << c.name;
        }
        if (!TheBDKClient) TheBDKClient = new BDKClient();
        if (!CurrentProfile) CurrentProfile = new PlayerProfile();
    }
}

// A save that fails is said once, and the game goes on to its end.
TEST_F(Program, APlayerFileThatCannotBeSavedIsReportedOnce) {
    PlayerProfile ada;
    ada.playerId = 1234;
    SetProfileText(ada.fileStem, "Ada1234");
    SetProfileText(ada.firstName, "Ada");
    ada.lobbyHelpShown = 1;
    auto bytes = ada.ToBytes();
    root.WriteFile("SavedData/Vantaro/Ada1234.sav", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    root.WriteFile("VantaroLastPlayerInfo.cfg", "Ada1234.sav");
    onPass = [this](GameManager&) {
        // The save folder becomes a plain file, which no one can write into, root included.
        std::filesystem::remove_all(root.Root() + "/SavedData/Vantaro");
        root.WriteFile("SavedData/Vantaro", "not a folder");
        CurrentProfile->Save();
        CurrentProfile->Save();
        QuitRequested = 1;
    };
    EXPECT_EQ(Run(), 0);
    std::vector<std::string> saveErrors;
    for (const auto& [title, text] : platform.messageBoxes)
        if (title == "Save Error") saveErrors.push_back(text);
    EXPECT_EQ(saveErrors, std::vector<std::string>{"The player file could not be saved: not a directory"});
}

TEST_F(Program, AFrameLimitEndsTheRunLikeAClose) {
    QueueMoves(50);
    EXPECT_EQ(Run(20), 0);
    EXPECT_EQ(passes, 20);
    EXPECT_EQ(root.ReadFile("VantaroLocalPref.bin").size(), 112u);
}

TEST_F(Program, WithoutADisplayModeItStopsAndSavesNothing) {
    Display::SetHeadlessDepths(false, false);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(passes, 0);
    ASSERT_FALSE(platform.messageBoxes.empty());
    EXPECT_EQ(
        platform.messageBoxes.back(),
        std::make_pair(std::string("Fatal Error!"), std::string("Couldn't find a compatible display mode")));
    EXPECT_FALSE(root.Exists("VantaroLocalPref.bin"));
    EXPECT_EQ(TheGameManager, nullptr);
}

// Every entry under a folder with the bytes of each file, to tell whether anything was touched.
std::map<std::string, std::vector<char>> Snapshot(const std::string& folder) {
    std::map<std::string, std::vector<char>> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::vector<char>& bytes = entries[std::filesystem::relative(entry.path(), folder).string()];
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return entries;
}

// Ada, the last player, with 1,000 dollars in each balance: the program opens in the lobby.
void SaveAda(TempGameRoot& root) {
    PlayerProfile ada;
    ada.playerId = 1234;
    SetProfileText(ada.fileStem, "Ada1234");
    SetProfileText(ada.firstName, "Ada");
    ada.lobbyHelpShown = 1;
    ada.realWorldBalance = ada.dreamWorldBalance = 100000;
    auto bytes = ada.ToBytes();
    root.WriteFile("SavedData/Vantaro/Ada1234.sav", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    root.WriteFile("VantaroLastPlayerInfo.cfg", "Ada1234.sav");
}

// Gathers what the child writes to `fd` until it ends, for at most `limit`: a child that runs on (a
// second copy that did not see the lock) is killed, and false says so.
bool ReadUntilExit(pid_t pid, int fd, std::string& said, int& status, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                     std::chrono::steady_clock::now())
            .count();
    };
    bool open = true;
    while (left() > 0) {
        if (open) {
            pollfd readable = {fd, POLLIN, 0};
            if (poll(&readable, 1, static_cast<int>(left())) > 0) {
                char buffer[256];
                const ssize_t got = read(fd, buffer, sizeof buffer);
                if (got > 0)
                    said.append(buffer, static_cast<size_t>(got));
                else
                    open = false;
            }
            continue;
        }
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}

// The game started again, as a program of its own, on the root a running game holds: it says why it
// stops, and every file of the root is as it was, to the byte.
TEST_F(Program, ASecondCopyOnTheSameRootRefusesAndTouchesNoFile) {
    SaveAda(root);
    root.WriteFile("Stats/Ada.000004d2.raw", std::vector<uint8_t>(768 * 129, 7));
    root.WriteFile("VantaroLocalPref.bin", std::vector<uint8_t>(112, 1));
    int status = -1;
    bool ended = false;
    std::string said;
    std::map<std::string, std::vector<char>> before, after;
    onPass = [&](GameManager&) {
        if (passes != 2) return;
        before = Snapshot(root.Root());
        int output[2];
        ASSERT_EQ(pipe(output), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dup2(output[1], 2);
            close(output[0]);
            if (chdir((root.Root() + "/Program").c_str()) != 0) _exit(100);
            execl(VANTARO_PROGRAM, VANTARO_PROGRAM, static_cast<char*>(nullptr));
            _exit(101);
        }
        close(output[1]);
        ended = ReadUntilExit(pid, output[0], said, status, std::chrono::seconds(10));
        close(output[0]);
        after = Snapshot(root.Root());
        QuitRequested = 1;
    };
    EXPECT_EQ(Run(), 0);
    ASSERT_TRUE(ended) << "the second copy was still running after 10 s; it said: " << said;
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(said, "Vantaro: Vantaro is already running on this data folder.\n");
    EXPECT_EQ(after, before);
    EXPECT_FALSE(after.empty());
}

// The lock is the process's: one killed while it held the root leaves nothing that stops the next game.
TEST_F(Program, AKilledGameLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const char taken = LockGameRoot() == GameRootLockResult::Taken ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    EXPECT_EQ(LockGameRoot(), GameRootLockResult::HeldByAnother);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    QueueMoves(3);
    ScriptedInput::Close();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(passes, 4);
}

// However the game ends while a machine holds money, the player's file gets the balance, the meter and
// whatever the machine has shown as won but not yet counted onto the meter. Ada puts 1,000 credits of
// 5 cents on the meter of the case's machine (48 unless it says) in the mode it opens in; the game is
// left in the case's state and ended its way.
TEST_F(Program, EveryEndSavesTheBalanceTheMeterAndTheWinStillToCome) {
    auto spin = [](FiveReelSlotGameClass& m) { m.SpinMaxBet(); };
    auto countUp = [](FiveReelSlotGameClass& m) {
        m.spinState = SpinState::ShowWins;
        m.spinWin = m.lastWin = 275;
        m.lastCountUpStepTime = m.countUpTickTime = timeGetTime();
    };
    auto bonusStarting = [](FiveReelSlotGameClass& m) {
        // The triggering spin's own 40 credits wait until the bonus has been played.
        m.spinState = SpinState::FeaturePending;
        m.bonusTriggered = 1;
        m.spinWin = m.lastWin = 40;
        m.featureStartTime = timeGetTime();
    };
    auto freeSpins = [](FiveReelSlotGameClass& m) {
        // 120 credits gathered in the round so far, and 15 of the current spin's win still to join them.
        m.freeSpinsRunning = 1;
        m.freeSpinsLeft = 4;
        m.spinState = SpinState::ShowWins;
        m.freeSpinWin = 15;
        m.lineWins[m.freeSpinLineIndex] = 120;
        m.lastCountUpStepTime = m.countUpTickTime = timeGetTime();
    };
    auto bandBonus = [](FiveReelSlotGameClass& m) {
        // Band Director's bonus game under way: the triggering spin's 40 credits, and 300 credits of
        // awards shown under the instruments picked so far.
        m.spinState = SpinState::FeaturePending;
        m.bonusTriggered = 1;
        m.spinWin = m.lastWin = 40;
        m.featureStartTime = timeGetTime() - 60000;
        m.Draw(0); // the frame that starts the bonus game
        ASSERT_EQ(m.spinState, BandDirectorSlotGameClass::PickState);
        dynamic_cast<BandDirectorSlotGameClass&>(m).bonusTotal = 300;
    };
    // The pass a signal was raised at: the run must end within a few passes of it, not at the frame
    // limit, which saves the same.
    int signalledAt = -1;
    auto signal = [this, &signalledAt](int number) {
        return [this, &signalledAt, number](GameManager&) {
            signalledAt = passes;
            raise(number);
        };
    };
    // Each signal at its default disposition, whatever this process inherited (nohup, a background job
    // of a shell ignore some): without the game's handler a signal then ends the test program, rather
    // than passing unnoticed.
    const int endingSignals[] = {SIGHUP, SIGQUIT, SIGTERM, SIGINT};
    struct sigaction inherited[4];
    for (int i = 0; i < 4; ++i) {
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        sigaction(endingSignals[i], &byDefault, &inherited[i]);
    }
    struct Case {
        const char* name;
        std::function<void(FiveReelSlotGameClass&)> state;
        int32_t wonCredits; // not yet on the meter
        std::function<void(GameManager&)> end;
        int machineId = 48;
    } cases[] = {
        {"SIGHUP during a spin", spin, 0, signal(SIGHUP)},
        {"SIGHUP during a count-up", countUp, 275, signal(SIGHUP)},
        {"SIGHUP as a bonus starts", bonusStarting, 40, signal(SIGHUP)},
        {"SIGHUP in a free-spin round", freeSpins, 135, signal(SIGHUP)},
        {"SIGHUP in a bonus game", bandBonus, 340, signal(SIGHUP), 30},
        {"SIGQUIT during a count-up", countUp, 275, signal(SIGQUIT)},
        {"SIGTERM during a count-up", countUp, 275, signal(SIGTERM)},
        {"SIGINT during a count-up", countUp, 275, signal(SIGINT)},
        {"the close button during a count-up", countUp, 275, [](GameManager&) { ScriptedInput::Close(); }},
        {"the exit popup during a count-up", countUp, 275, [](GameManager&) { QuitRequested = 1; }},
        {"the lobby's exit after leaving during a count-up", countUp, 275,
         [](GameManager& manager) {
             manager.SwitchScreen(kLobbyScreenId);
             QuitRequested = 1;
         }},
    };
    for (const Case& c : cases) {
        SaveAda(root);
        signalledAt = -1;
        int step = 0;
        int64_t expected = -1;
        bool dreamWorld = false;
        onPass = [&](GameManager& manager) {
            auto* machine = dynamic_cast<FiveReelSlotGameClass*>(manager.CurrentScreen());
            if (step == 0) {
                manager.RequestScreenSwitch(c.machineId, false);
                step = 1;
            } else if (step == 1 && machine && machine->IsLoaded()) {
                step = 2;
                machine->moneyEntryOpen = 0;
                dreamWorld = machine->balanceMode != 0;
                ASSERT_TRUE(machine->InsertMoney(1000, 5, dreamWorld));
                c.state(*machine);
                const int64_t balance =
                    dreamWorld ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
                expected = balance + 5 * (int64_t{machine->creditMeter} + c.wonCredits);
                c.end(manager);
            }
        };
        EXPECT_EQ(Run(), 0) << c.name;
        EXPECT_EQ(step, 2) << c.name;
        if (signalledAt >= 0) {
            EXPECT_LE(passes - signalledAt, 3) << c.name;
        }
        PlayerProfile saved;
        saved.Load("Ada1234.sav");
        EXPECT_EQ(dreamWorld ? saved.dreamWorldBalance : saved.realWorldBalance, expected) << c.name;
        if (!TheBDKClient) TheBDKClient = new BDKClient();
        if (!CurrentProfile) CurrentProfile = new PlayerProfile();
        QuitRequested = 0;
    }
    for (int i = 0; i < 4; ++i)
        sigaction(endingSignals[i], &inherited[i], nullptr);
}

// Waits at most the given seconds for a child to end; one still running then is killed. Answers its
// wait status, or -1 when it had to be killed.
int WaitForExitWithin(pid_t pid, int seconds) {
    for (int tick = 0; tick < seconds * 100; ++tick) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// Reads exactly size bytes within the given seconds; false on a timeout or an early end.
bool ReadWithin(int fd, void* data, size_t size, int seconds) {
    auto* bytes = static_cast<char*>(data);
    size_t got = 0;
    while (got < size) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, seconds * 1000) <= 0) return false;
        const ssize_t n = read(fd, bytes + got, size - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A game killed outright (SIGKILL, the out-of-memory killer, a power cut) saves nothing as it goes: what
// it left on disk must never be more than it showed the player, or every bet since the last save comes
// back. Ada puts 1,000 credits of 5 cents on machine 48 and plays until a spin loses; the game is killed
// there. On disk: at least the balance shown, at most the balance and the meter.
TEST_F(Program, AKilledGameNeverLeavesMoreOnDiskThanItShowed) {
    SaveAda(root);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(report[0]);
        bool seated = false, spun = false;
        onPass = [&](GameManager& manager) {
            platform.Advance(50);
            auto* machine = dynamic_cast<FiveReelSlotGameClass*>(manager.CurrentScreen());
            if (!machine) {
                if (!seated) manager.RequestScreenSwitch(48, false);
                seated = true;
                return;
            }
            if (!machine->IsLoaded()) return;
            const int32_t state = machine->spinState;
            if (!spun && state == SpinState::Idle) {
                machine->moneyEntryOpen = 0;
                if (!machine->InsertMoney(1000, 5, machine->balanceMode != 0)) _exit(3);
            }
            if (state == SpinState::Idle && !machine->freeSpinsRunning) {
                machine->SpinMaxBet();
                spun = true;
            } else if (spun && state == SpinState::ShowWins && machine->lastWin == 0 &&
                       !machine->freeSpinsRunning) {
                const int64_t shown[3] = {machine->balanceMode,
                                          machine->balanceMode ? CurrentProfile->dreamWorldBalance
                                                               : CurrentProfile->realWorldBalance,
                                          int64_t{machine->creditMeter} * machine->denomination};
                if (write(report[1], shown, sizeof shown) != sizeof shown) _exit(4);
                pause();
            } else if (state == SpinState::ShowWins || state == SpinState::WinCollected) {
                machine->CollectWin(true);
            }
        };
        Run(20000);
        _exit(5);
    }
    close(report[1]);
    int64_t shown[3] = {-1, -1, -1};
    const bool reported = ReadWithin(report[0], shown, sizeof shown, 60);
    close(report[0]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(reported) << "no spin lost";
    PlayerProfile saved;
    saved.Load("Ada1234.sav");
    const int64_t onDisk = shown[0] ? saved.dreamWorldBalance : saved.realWorldBalance;
    EXPECT_GE(onDisk, shown[1]);
    EXPECT_LE(onDisk, shown[1] + shown[2]);
}

// The X server going away (a logout, a display that crashed, a remote session that dropped) ends the
// game as a close does: the machine cashes out with the win still to come, the player is saved, and the
// game ends well. The game plays in a window of an X server of the test's own, which is then killed.
TEST_F(Program, LosingTheDisplayEndsTheGameWithTheCashOutSaved) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
    int displayNumber[2];
    ASSERT_EQ(pipe(displayNumber), 0);
    const pid_t xserver = fork();
    ASSERT_GE(xserver, 0);
    if (xserver == 0) {
        close(displayNumber[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        // The server picks a free display number and tells it on the pipe.
        const std::string fd = std::to_string(displayNumber[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(displayNumber[1]);
    std::string display = ":";
    char c = 0;
    while (ReadWithin(displayNumber[0], &c, 1, 10) && c != '\n')
        display += c;
    close(displayNumber[0]);
    ASSERT_GT(display.size(), 1u) << "Xvfb did not start";

    SaveAda(root);
    root.WriteFile("PlayThisGameInWindowedMode.txt", "");
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        close(report[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        int step = 0;
        GameRunOptions options;
        options.afterPass = [&](GameManager& manager) {
            auto* machine = dynamic_cast<FiveReelSlotGameClass*>(manager.CurrentScreen());
            if (step == 0) {
                manager.RequestScreenSwitch(48, false);
                step = 1;
            } else if (step == 1 && machine && machine->IsLoaded()) {
                step = 2;
                machine->moneyEntryOpen = 0;
                const bool dreamWorld = machine->balanceMode != 0;
                if (!machine->InsertMoney(1000, 5, dreamWorld)) _exit(3);
                // A count-up with 275 credits still to come.
                machine->spinState = SpinState::ShowWins;
                machine->spinWin = machine->lastWin = 275;
                machine->lastCountUpStepTime = machine->countUpTickTime = timeGetTime();
                const int64_t expected[2] = {
                    dreamWorld ? 1 : 0,
                    (dreamWorld ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance) +
                        5 * (int64_t{machine->creditMeter} + 275)};
                if (write(report[1], expected, sizeof expected) != sizeof expected) _exit(4);
            }
        };
        // Only the display's loss may end it.
        _exit(RunGame(options) == 0 ? 5 : 6);
    }
    close(report[1]);
    int64_t expected[2] = {-1, -1};
    const bool reported = ReadWithin(report[0], expected, sizeof expected, 60);
    close(report[0]);
    kill(xserver, SIGKILL);
    waitpid(xserver, nullptr, 0);
    const int status = WaitForExitWithin(game, 30);
    ASSERT_TRUE(reported) << "the game did not seat Ada at the machine";
    ASSERT_NE(status, -1) << "the game went on without its display";
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    PlayerProfile saved;
    saved.Load("Ada1234.sav");
    EXPECT_EQ(expected[0] ? saved.dreamWorldBalance : saved.realWorldBalance, expected[1]);
}

// The mode bits of a folder stop nothing for root: run as root, the tests of a folder's mode give the
// game root to nobody and run their copies of the game as nobody.
constexpr uid_t Nobody = 65534;
bool AsRoot() {
    return geteuid() == 0;
}
void GiveToThePlayer(const TempGameRoot& root) {
    if (!AsRoot()) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Root()))
        ASSERT_EQ(lchown(entry.path().c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(chown(root.Root().c_str(), Nobody, Nobody), 0);
}
// In a child process.
void BecomeThePlayer() {
    if (AsRoot() && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(100);
}

// The game's program as nobody can start it: the build may lie in a folder only root may enter (a
// checkout under /root, a private temporary folder), so run as root it is linked (or copied) into a
// folder of its own that everyone may enter. Removed with the object.
class ProgramForThePlayer {
  public:
    ProgramForThePlayer() {
        if (!AsRoot()) return;
        char folderName[] = "/tmp/vantaro-program-XXXXXX";
        if (!mkdtemp(folderName) || chmod(folderName, 0755) != 0) return;
        folder = folderName;
        const std::string copy = folder + "/vantaro";
        std::error_code error;
        if (link(VANTARO_PROGRAM, copy.c_str()) != 0 &&
            !std::filesystem::copy_file(VANTARO_PROGRAM, copy, error))
            return;
        chmod(copy.c_str(), 0755);
        path = copy;
    }
    ~ProgramForThePlayer() {
        std::error_code error;
        if (!folder.empty()) std::filesystem::remove_all(folder, error);
    }
    ProgramForThePlayer(const ProgramForThePlayer&) = delete;
    ProgramForThePlayer& operator=(const ProgramForThePlayer&) = delete;
    const char* Path() const { return path.c_str(); }

  private:
    std::string folder;
    std::string path = VANTARO_PROGRAM;
};

// A data folder the player may write but not read (mode 0311) cannot be opened to lock; the lock is
// still had, and a second copy started on it refuses and touches no file.
TEST_F(Program, AFolderThatCanBeWrittenButNotReadIsStillLocked) {
    SaveAda(root);
    root.WriteFile("Stats/Ada.000004d2.raw", std::vector<uint8_t>(768 * 129, 7));
    GiveToThePlayer(root);
    ASSERT_EQ(chmod(root.Root().c_str(), 0311), 0);

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        BecomeThePlayer();
        const char taken = LockGameRoot() == GameRootLockResult::Taken ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char taken = 0;
    const bool answered = ReadWithin(ready[0], &taken, 1, 10);
    close(ready[0]);
    close(ready[1]);

    chmod(root.Root().c_str(), 0755);
    const auto before = Snapshot(root.Root());
    chmod(root.Root().c_str(), 0311);
    const ProgramForThePlayer program;
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        dup2(output[1], 2);
        close(output[0]);
        BecomeThePlayer();
        if (chdir((root.Root() + "/Program").c_str()) != 0) _exit(101);
        execl(program.Path(), program.Path(), static_cast<char*>(nullptr));
        _exit(102);
    }
    close(output[1]);
    int status = -1;
    std::string said;
    const bool ended = ReadUntilExit(second, output[0], said, status, std::chrono::seconds(20));
    close(output[0]);
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    chmod(root.Root().c_str(), 0755);
    const auto after = Snapshot(root.Root());

    ASSERT_TRUE(answered);
    EXPECT_EQ(taken, 'y');
    ASSERT_TRUE(ended) << "the second copy ran";
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(said, "Vantaro: Vantaro is already running on this data folder.\n");
    EXPECT_EQ(after, before);
}

// A root the player can neither read nor write (mode 0111) offers no lock at all: the game runs as it
// always did, and its debug log says so, once.
TEST_F(Program, ARootThatOffersNoLockIsSaidOnceInTheDebugLog) {
    SaveAda(root);
    GiveToThePlayer(root);
    ASSERT_EQ(chmod(root.Root().c_str(), 0111), 0);
    const ProgramForThePlayer program;
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        dup2(output[1], 2);
        close(output[0]);
        BecomeThePlayer();
        if (chdir((root.Root() + "/Program").c_str()) != 0) _exit(101);
        setenv("VANTARO_DEBUG_LOG", "1", 1);
        execl(program.Path(), program.Path(), static_cast<char*>(nullptr));
        _exit(102);
    }
    close(output[1]);
    const std::string line = "Vantaro: the data folder offers no lock; another copy is not kept out.\n";
    std::string said;
    char c = 0;
    // The game goes on running: it is stopped once the line is out, or after a while without it.
    while (said.find(line) == std::string::npos && ReadWithin(output[0], &c, 1, 20))
        said += c;
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    while (read(output[0], &c, 1) == 1)
        said += c;
    close(output[0]);
    chmod(root.Root().c_str(), 0755);
    const size_t first = said.find(line);
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find(line, first + 1), std::string::npos);
}

TEST(ScreenFactory, BuildsTheScreensItKnowsAndNothingElse) {
    HeadlessPlatform platform;
    struct Case {
        int id;
        const char* title;
    };
    for (Case c : {Case{kCashierScreenId, "Cashier"}, Case{kLobbyScreenId, "Lobby"},
                   Case{kAdventureScreenId, "Adventure"}}) {
        CasinoGameClass* screen = CreateScreen(c.id, TheBDKClient);
        ASSERT_NE(screen, nullptr) << c.id;
        EXPECT_STREQ(screen->GetTitle(), c.title);
        EXPECT_FALSE(screen->ShowsInfoPanel());
        EXPECT_EQ(screen->client, TheBDKClient);
        delete screen;
    }
    for (int id : {56, 77, 12345, -1})
        EXPECT_EQ(CreateScreen(id, TheBDKClient), nullptr) << id;
    ChallengeTracker* tracker = CreateChallengeTracker();
    ASSERT_NE(tracker, nullptr);
    EXPECT_FALSE(tracker->IsActive());
    delete tracker;
}

} // namespace
