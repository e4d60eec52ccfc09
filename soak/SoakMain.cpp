// The money soak: every built machine in both balance modes, each a process of its own (the game keeps
// its state in globals), as many at once as there are cores. Prints the speed, and for every session
// that lost or made money, or whose statistics record disagreed, the command that replays exactly it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/ScreenFactory.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelSlotGameClass.h"
#include "fuzz/FuzzSupport.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "platform/DrawingSkip.h"
#include "soak/MoneySession.h"
#include "soak/ProgramPages.h"

namespace {

struct Job {
    int gameId = 0;
    uint8_t mode = 0;
    uint32_t seed = 0;
};

struct Options {
    int32_t spins = 1000;
    uint32_t seed = 1;
    uint32_t frameMs = 16;
    int parallel = 0;
    bool draw = false;   // draw every frame as the game does, for comparing speed and results
    bool forced = false; // every spin forced by the developer keys (MoneySessionPlan::forced)
    bool replay = false;
    Job replayJob;
};

const char* program = "vantaro_soak";

// Each job's own seed, so that one job replays without the others.
uint32_t JobSeed(uint32_t seed, int gameId, uint8_t mode) {
    uint32_t x = seed * 2654435761u ^ static_cast<uint32_t>(gameId * 2 + mode + 1) * 40503u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return x ? x : 1;
}

std::string ReplayCommand(const Options& options, const Job& job) {
    return std::string(program) + " --replay " + std::to_string(job.gameId) + " " + std::to_string(job.mode) +
           " " + std::to_string(job.seed) + " --spins " + std::to_string(options.spins) + " --frame-ms " +
           std::to_string(options.frameMs) + (options.draw ? " --draw" : "") +
           (options.forced ? " --forced" : "");
}

// One job in this process: a headless game root, the null sound device, an empty statistics file.
MoneySessionResult RunJob(const Options& options, const Job& job) {
    FuzzSetUp();
    // Only the rules are wanted: what the frames draw is never looked at.
    SetDrawingSkipped(!options.draw);
    AudioDevice::Open(AudioDeviceKind::Null);
    ZandorSample::InitSoundSystem();
    FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    Preferences.SetDefaults();
    *CurrentProfile = PlayerProfile();
    SetProfileText(CurrentProfile->firstName, "Soak");
    CurrentProfile->playerId = 7;
    GameManager manager{GameBuilders{}};
    return PlayMoneySession(manager,
                            {job.gameId, job.mode, job.seed, options.spins, options.frameMs, options.forced});
}

// A counting build's (see VANTARO_PROFILE) own calls: the counts gathered so far dropped, and written
// out. Other builds have neither. The source is the same for both, so that the counts fit the build
// that uses them.
extern "C" void __gcov_reset() __attribute__((weak));
extern "C" void __gcov_dump() __attribute__((weak));

// A session's process ends without running the destructors and library finalisers of everything it
// loaded, which cost more than many spins; only its game root is removed. A sanitized build ends the
// ordinary way, so that its leak check still sees every session.
[[noreturn]] void EndSession(int status) {
#if defined(__SANITIZE_ADDRESS__)
    std::exit(status);
#else
    FuzzRemoveRoot();
    std::fflush(nullptr);
    // The counts are otherwise written by the exit handlers, which this end skips.
    if (__gcov_dump) __gcov_dump();
    _exit(status);
#endif
}

struct Running {
    pid_t pid = 0;
    int pipe = -1;
    Job job;
};

struct Totals {
    int64_t spins = 0;
    int64_t frames = 0;
    double cpuSeconds = 0;
    int failures = 0;
    int jobs = 0;
    // Each session's spins per second of its own CPU time, to name the slowest.
    std::vector<std::pair<double, Job>> rates;
};

void Collect(const Options& options, const Running& running, int status, const rusage& usage,
             Totals& totals) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(running.pipe, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    close(running.pipe);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    totals.cpuSeconds += cpu;
    ++totals.jobs;
    long long spins = 0, frames = 0, failedSpin = 0;
    int used = 0;
    const bool parsed =
        std::sscanf(text.c_str(), "%lld %lld %lld %n", &spins, &frames, &failedSpin, &used) == 3;
    if (parsed) {
        totals.spins += spins;
        totals.frames += frames;
        if (spins > 0 && cpu > 0) totals.rates.emplace_back(static_cast<double>(spins) / cpu, running.job);
    }
    const bool exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (parsed && exitedCleanly) return;
    ++totals.failures;
    std::string what;
    if (WIFSIGNALED(status))
        what = "the job died of signal " + std::to_string(WTERMSIG(status));
    else if (parsed)
        what = text.substr(static_cast<size_t>(used));
    else
        what = "the job ended with status " + std::to_string(WEXITSTATUS(status)) + " and no result";
    while (!what.empty() && what.back() == '\n')
        what.pop_back();
    std::printf("VIOLATION machine %d, %s mode, seed %u, spin %lld: %s\n  replay: %s\n", running.job.gameId,
                running.job.mode ? "dream world" : "real world", running.job.seed,
                parsed ? failedSpin + 1 : 0, what.c_str(), ReplayCommand(options, running.job).c_str());
    std::fflush(stdout);
}

int RunAll(const Options& options) {
    std::vector<Job> jobs;
    for (int id : BuiltMachineIds())
        for (uint8_t mode : {uint8_t{0}, uint8_t{1}})
            jobs.push_back({id, mode, JobSeed(options.seed, id, mode)});
    const int parallel =
        options.parallel > 0 ? options.parallel : static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("soak: %zu sessions (%zu machines x 2 balance modes), %d %s, seed %u, %d at a time\n",
                jobs.size(), jobs.size() / 2, options.spins,
                options.forced ? "forced spins of each outcome" : "spins each", options.seed, parallel);
    std::fflush(stdout);

    // What every session sets up alike is set up once here, and each forked session shares it: the
    // headless display with its back surface and the program's own pages. The movie libraries are not
    // loaded: a session's game root holds no movie, and a movie not there loads none.
    FuzzSetUpProcess();
    MoveProgramToHugePages();

    const auto start = std::chrono::steady_clock::now();
    std::vector<Running> running;
    Totals totals;
    size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            int ends[2];
            if (pipe(ends) != 0) {
                std::perror("pipe");
                return 2;
            }
            const pid_t pid = fork();
            if (pid < 0) {
                std::perror("fork");
                return 2;
            }
            if (pid == 0) {
                close(ends[0]);
                // What the soak set up before forking is counted once, by the soak itself.
                if (__gcov_reset) __gcov_reset();
                const MoneySessionResult result = RunJob(options, jobs[next]);
                const std::string line = std::to_string(result.spins) + " " + std::to_string(result.frames) +
                                         " " + std::to_string(result.failedSpin) + " " + result.failure +
                                         "\n";
                const bool written = write(ends[1], line.data(), line.size()) >= 0;
                close(ends[1]);
                EndSession(!written ? 3 : result.failure.empty() ? 0 : 1);
            }
            close(ends[1]);
            running.push_back({pid, ends[0], jobs[next]});
            ++next;
        }
        int status = 0;
        rusage usage{};
        const pid_t ended = wait4(-1, &status, 0, &usage);
        if (ended < 0) {
            std::perror("wait");
            return 2;
        }
        for (size_t i = 0; i < running.size(); ++i) {
            if (running[i].pid != ended) continue;
            Collect(options, running[i], status, usage, totals);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %lld spins in %.1f s on %d cores: %.0f spins/s overall, %.0f spins/s per core "
                "(target: at least 15000 per core); %.0f frames per spin\n",
                static_cast<long long>(totals.spins), wall, parallel, wall > 0 ? totals.spins / wall : 0.0,
                totals.cpuSeconds > 0 ? totals.spins / totals.cpuSeconds : 0.0,
                totals.spins ? static_cast<double>(totals.frames) / static_cast<double>(totals.spins) : 0.0);
    // The few slowest, since the overall figure is held back most by them.
    std::sort(totals.rates.begin(), totals.rates.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < totals.rates.size() && i < 5; ++i) {
        const auto& [rate, job] = totals.rates[i];
        std::printf("soak: %s session machine %d, %s mode: %.0f spins/s per core (target: at least 15000)\n",
                    i == 0 ? "slowest" : "next slowest", job.gameId, job.mode ? "dream world" : "real world",
                    rate);
    }
    if (totals.failures) {
        std::printf("soak: %d of %d sessions FAILED\n", totals.failures, totals.jobs);
        return 1;
    }
    std::printf("soak: every session kept the money and its records\n");
    return 0;
}

int RunReplay(const Options& options) {
    const Job& job = options.replayJob;
    const auto start = std::chrono::steady_clock::now();
    const MoneySessionResult result = RunJob(options, job);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("machine %d, %s mode, seed %u: %d spins, %llu frames, %d visits in %.2f s\n", job.gameId,
                job.mode ? "dream world" : "real world", job.seed, result.spins,
                static_cast<unsigned long long>(result.frames), result.visits, seconds);
    if (result.failure.empty()) return 0;
    std::printf("VIOLATION at spin %d: %s\n", result.failedSpin + 1, result.failure.c_str());
    return 1;
}

bool ParseNumber(const char* text, long long low, long long high, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && out >= low && out <= high;
}

void Usage() {
    std::fprintf(stderr,
                 "usage: %s [SPINS] [SEED] [--jobs N] [--frame-ms MS] [--draw] [--forced]\n"
                 "       %s --replay GAME MODE JOBSEED [--spins SPINS] [--frame-ms MS] [--draw] [--forced]\n"
                 "  --forced: every spin forced by the developer keys, SPINS of each outcome\n",
                 program, program);
}

} // namespace

int main(int argc, char** argv) {
    if (const char* shown = std::getenv("VANTARO_SOAK_NAME")) program = shown;
    Options options;
    std::vector<long long> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long value = 0;
        auto next = [&](long long low, long long high) {
            return i + 1 < argc && ParseNumber(argv[++i], low, high, value);
        };
        if (arg == "--replay") {
            long long id = 0, mode = 0, seed = 0;
            if (i + 3 >= argc || !ParseNumber(argv[i + 1], 0, 1000, id) ||
                !ParseNumber(argv[i + 2], 0, 1, mode) || !ParseNumber(argv[i + 3], 1, UINT32_MAX, seed)) {
                Usage();
                return 2;
            }
            options.replay = true;
            options.replayJob = {static_cast<int>(id), static_cast<uint8_t>(mode),
                                 static_cast<uint32_t>(seed)};
            i += 3;
        } else if (arg == "--spins" && next(1, INT32_MAX)) {
            options.spins = static_cast<int32_t>(value);
        } else if (arg == "--draw") {
            options.draw = true;
        } else if (arg == "--forced") {
            options.forced = true;
        } else if (arg == "--jobs" && next(1, 4096)) {
            options.parallel = static_cast<int>(value);
        } else if (arg == "--frame-ms" && next(1, 1000)) {
            options.frameMs = static_cast<uint32_t>(value);
        } else if (arg[0] != '-' && ParseNumber(argv[i], 0, INT32_MAX, value)) {
            positional.push_back(value);
        } else {
            Usage();
            return 2;
        }
    }
    if (positional.size() > 2 || (!positional.empty() && positional[0] < 1) ||
        (positional.size() > 1 && positional[1] > UINT32_MAX)) {
        Usage();
        return 2;
    }
    if (!positional.empty()) options.spins = static_cast<int32_t>(positional[0]);
    if (positional.size() > 1) options.seed = static_cast<uint32_t>(positional[1]);
    return options.replay ? RunReplay(options) : RunAll(options);
}
