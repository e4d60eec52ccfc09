// Plays one machine headless on a stand-in game root for a given stretch of game time and prints how
// long each main-loop pass took in real time, beside the 4 ms a pass may take: every pass once the
// machine is loaded, the passes in which the shown win changed (its pictures come anew), and the
// passes in which a spin started. Each figure is given in real time and in the main thread's CPU time,
// which a machine busy with other work inflates less. The slowest passes are named with their spin
// state and their start on the monotonic clock, to find them in a `perf record -k CLOCK_MONOTONIC`
// profile of the run.
//
//   SessionPasses --root STANDIN_ROOT [--minutes GAME_MINUTES] [--machine GAME_ID] [--step MS]
//
// The game clock is the manual one and moves on --step ms (default 16) after every pass, so a session
// of 20 game minutes is 75000 passes of real work. scripts/session-passes builds and runs it.
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "app/ScreenFactory.h"
#include "bench/BenchPlayer.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "engine/FiveReelSlotGameClass.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/PictureHeap.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTargetMs = 4.0;
constexpr int KeyReturn = 0x0D;

// The machine's protected meters, read through member pointers of a class derived from the engine.
struct EngineFields : FiveReelSlotGameClass {
    static int32_t Credits(FiveReelSlotGameClass* machine) { return machine->*(&EngineFields::creditMeter); }
};

struct Options {
    std::string root;
    double minutes = 2.0;
    int machine = 0;
    uint32_t stepMs = 16;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--root")
            options.root = value;
        else if (name == "--minutes")
            options.minutes = std::atof(value);
        else if (name == "--machine")
            options.machine = std::atoi(value);
        else if (name == "--step")
            options.stepMs = static_cast<uint32_t>(std::max(1, std::atoi(value)));
        else
            return false;
    }
    return !options.root.empty() && options.minutes > 0 && argc % 2 == 1;
}

// A game root of its own whose data folders are the stand-in root's, with a player who has money, so
// nothing the session does is left in the stand-in root.
struct SessionRoot {
    std::string path;

    bool Make(const std::string& standIn) {
        std::string pattern = (fs::temp_directory_path() / "vantaro-session-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return false;
        path = pattern;
        std::error_code error;
        for (const char* folder : {"Gfx", "Sounds", "SlotsPage"})
            fs::create_directory_symlink(fs::absolute(fs::path(standIn) / folder), fs::path(path) / folder,
                                         error);
        for (const char* folder : {"Program", "SavedData/Vantaro", "Stats"})
            fs::create_directories(fs::path(path) / folder, error);
        if (!WriteBenchPlayer(path, "Ada77", "Ada", 77, 1000000000)) return false;
        fs::current_path(fs::path(path) / "Program", error);
        return !error;
    }
    ~SessionRoot() {
        std::error_code error;
        if (path.empty()) return;
        fs::current_path(fs::temp_directory_path(), error);
        fs::remove_all(path, error);
    }
};

void Type(const std::string& text) {
    for (char c : text) {
        const int key = c == '\r' ? KeyReturn : std::toupper(static_cast<unsigned char>(c));
        PostPlatformEvent({PlatformEventType::KeyDown, 0, 0, key});
        PostPlatformEvent({PlatformEventType::Char, 0, 0, static_cast<unsigned char>(c)});
        PostPlatformEvent({PlatformEventType::KeyUp, 0, 0, key});
    }
}

bool Resting(int32_t state) {
    return state == SpinState::Idle || state == SpinState::ShowWins || state == SpinState::WinCollected;
}

// The main thread's CPU time in milliseconds.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What decides which win pictures are on show: the shown payline, a feature waiting to start and a
// round of free spins starting. The pictures come anew in the pass in which any of them changes.
struct ShownWin {
    int32_t line = -1;
    bool featurePending = false;
    bool freeSpins = false;

    bool ChangedFrom(const ShownWin& before) const {
        return (line >= 0 && line != before.line) || (featurePending && !before.featurePending) ||
               (freeSpins && !before.freeSpins);
    }
};

ShownWin ShownWinOf(const FiveReelSlotGameClass& machine) {
    return ShownWin{machine.shownLine, machine.spinState == SpinState::FeaturePending,
                    machine.freeSpinsRunning != 0};
}

// Page faults the main thread has taken so far: fresh memory touched for the first time shows here.
long ThreadMinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

struct Pass {
    double startS = 0; // on the monotonic clock, as `perf record -k CLOCK_MONOTONIC` stamps its samples
    double ms = 0;
    double cpuMs = 0;
    long faults = 0;
    int32_t spinState = 0;
    bool winChanged = false;
    bool spinStarted = false;
};

void PrintFigures(const char* what, std::vector<double> times) {
    if (times.empty()) {
        std::printf("%-25s none\n", what);
        return;
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) {
        return times[std::min(times.size() - 1, static_cast<size_t>(q * times.size()))];
    };
    const size_t over =
        static_cast<size_t>(times.end() - std::upper_bound(times.begin(), times.end(), kTargetMs));
    std::printf("%-25s %7zu passes  median %6.3f ms  p99 %6.3f ms  max %7.3f ms  over %.0f ms: %zu  (target: "
                "none over %.0f ms)\n",
                what, times.size(), at(0.5), at(0.99), times.back(), kTargetMs, over, kTargetMs);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s --root STANDIN_ROOT [--minutes GAME_MINUTES] [--machine GAME_ID] "
                     "[--step MS]\n",
                     argv[0]);
        return 2;
    }
    // The heap the game itself starts with, so that first loads cost what they cost in play.
    PreparePictureHeap(64 * 1024 * 1024);
    const std::vector<int> machines = BuiltMachineIds();
    if (options.machine == 0 && !machines.empty()) options.machine = machines.front();
    if (!HasMachineClass(options.machine)) {
        std::fprintf(stderr, "no machine with game id %d\n", options.machine);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SessionRoot root;
    if (!root.Make(options.root)) {
        std::fprintf(stderr, "cannot make a game root beside %s\n", options.root.c_str());
        return 1;
    }
    int boxes = 0;
    SetMessageBoxRecorder([&boxes](const std::string&, const std::string&) { ++boxes; });
    UseManualClock(100000);

    enum class Phase { Lobby, Loading, Playing } phase = Phase::Lobby;
    const uint64_t sessionPasses = static_cast<uint64_t>(options.minutes * 60000.0 / options.stepMs);
    std::vector<Pass> passes;
    passes.reserve(static_cast<size_t>(sessionPasses));
    int32_t lastState = SpinState::Idle;
    ShownWin lastWin;
    const ZandorSurface* lastFrame = nullptr;
    int restingPasses = 0;
    int spinPresses = 0;
    Clock::time_point passStart = Clock::now();
    double passCpuStart = ThreadCpuMs();
    long passFaultsStart = ThreadMinorFaults();

    GameRunOptions run;
    run.headless = true;
    run.afterPass = [&](GameManager& manager) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - passStart).count();
        const double cpuMs = ThreadCpuMs() - passCpuStart;
        const long faults = ThreadMinorFaults() - passFaultsStart;
        CasinoGameClass* screen = manager.CurrentScreen();
        auto* machine = dynamic_cast<FiveReelSlotGameClass*>(screen);
        switch (phase) {
        case Phase::Lobby:
            if (screen && screen->IsLoaded() && std::string(screen->GetTitle()) == "Lobby") {
                manager.RequestScreenSwitch(options.machine, false);
                phase = Phase::Loading;
            }
            break;
        case Phase::Loading:
            if (machine && machine->IsLoaded()) {
                Type("10000\r"); // the money box is open when a machine starts
                phase = Phase::Playing;
                lastFrame = machine->winBoxFrames[0].get();
                lastWin = ShownWinOf(*machine);
            }
            break;
        case Phase::Playing: {
            if (!machine) {
                std::fprintf(stderr, "the machine left the screen after %zu passes\n", passes.size());
                QuitRequested = 1;
                break;
            }
            Pass pass;
            pass.startS = std::chrono::duration<double>(passStart.time_since_epoch()).count();
            pass.ms = ms;
            pass.cpuMs = cpuMs;
            pass.faults = faults;
            pass.spinState = machine->spinState;
            const ShownWin shown = ShownWinOf(*machine);
            // The engine keeps its win surfaces from one win to the next; a machine that makes new ones
            // shows its change by them too.
            pass.winChanged = shown.ChangedFrom(lastWin) || machine->winBoxFrames[0].get() != lastFrame;
            lastWin = shown;
            pass.spinStarted = Resting(lastState) && !Resting(machine->spinState);
            passes.push_back(pass);
            lastFrame = machine->winBoxFrames[0].get();
            lastState = machine->spinState;
            // The wins of a spin are shown for a while before the next spin at the most a spin may bet; a
            // key first collects them. Credits come again when they run short.
            restingPasses = Resting(machine->spinState) ? restingPasses + 1 : 0;
            const int showPasses = machine->spinState == SpinState::ShowWins ? 6000 / options.stepMs : 30;
            if (Resting(machine->spinState) && restingPasses >= showPasses && PendingPlatformEvents() == 0) {
                if (++spinPresses > 5 && EngineFields::Credits(machine) < 2000) {
                    machine->OpenMoneyEntry();
                    Type("10000\r");
                    spinPresses = 0;
                } else {
                    Type("m");
                }
                restingPasses = 0;
            }
            if (pass.spinStarted) spinPresses = 0;
            // A feature played on the reels may wait for a choice: now and then a click goes to each reel
            // cell in turn and then to the middle of the reels.
            if (!Resting(machine->spinState) && machine->IsInBonusState() && passes.size() % 10 == 0 &&
                PendingPlatformEvents() == 0) {
                const size_t target = passes.size() / 10 % (ReelCount * RowCount + 1);
                Point at{462, 250};
                if (target < ReelCount * RowCount)
                    at = Point{machine->cellPositions[target].x + 58, machine->cellPositions[target].y + 52};
                PostPlatformEvent({PlatformEventType::MouseMove, at.x, at.y, 0});
                PostPlatformEvent({PlatformEventType::LeftDown, 0, 0, 0});
                PostPlatformEvent({PlatformEventType::LeftUp, 0, 0, 0});
            }
            if (passes.size() >= sessionPasses) QuitRequested = 1;
            break;
        }
        }
        AdvanceManualTime(options.stepMs);
        passStart = Clock::now();
        passCpuStart = ThreadCpuMs();
        passFaultsStart = ThreadMinorFaults();
    };
    const int exitCode = RunGame(run);
    SetMessageBoxRecorder(nullptr);
    UseRealClock();

    std::vector<double> all, winChanges, spinStarts, allCpu, winChangesCpu, spinStartsCpu;
    for (const Pass& pass : passes) {
        all.push_back(pass.ms);
        allCpu.push_back(pass.cpuMs);
        if (pass.winChanged) {
            winChanges.push_back(pass.ms);
            winChangesCpu.push_back(pass.cpuMs);
        }
        if (pass.spinStarted) {
            spinStarts.push_back(pass.ms);
            spinStartsCpu.push_back(pass.cpuMs);
        }
    }
    std::printf("machine %d, %.1f game minutes in steps of %u ms, %d message boxes\n", options.machine,
                static_cast<double>(passes.size()) * options.stepMs / 60000.0, options.stepMs, boxes);
    PrintFigures("every pass, real", all);
    PrintFigures("every pass, cpu", allCpu);
    PrintFigures("shown win changed, real", winChanges);
    PrintFigures("shown win changed, cpu", winChangesCpu);
    PrintFigures("spin started, real", spinStarts);
    PrintFigures("spin started, cpu", spinStartsCpu);
    std::vector<size_t> slowest(passes.size());
    for (size_t i = 0; i < slowest.size(); ++i)
        slowest[i] = i;
    const size_t shown = std::min<size_t>(5, slowest.size());
    std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(shown), slowest.end(),
                      [&](size_t a, size_t b) { return passes[a].ms > passes[b].ms; });
    std::printf("slowest passes:");
    for (size_t i = 0; i < shown; ++i) {
        const Pass& pass = passes[slowest[i]];
        std::printf(" #%zu at %.6f s %.3f ms, cpu %.3f ms, %ld page faults (spin state %d%s%s)", slowest[i],
                    pass.startS, pass.ms, pass.cpuMs, pass.faults, pass.spinState,
                    pass.winChanged ? ", win changed" : "", pass.spinStarted ? ", spin started" : "");
    }
    std::printf("\n");
    return exitCode;
}
