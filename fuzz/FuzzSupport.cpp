#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"

namespace fs = std::filesystem;

namespace {
std::string root;
int messageBoxes = 0;

void RemoveRoot() {
    std::error_code ignored;
    if (!root.empty()) fs::remove_all(root, ignored);
}
} // namespace

void FuzzSetUpProcess() {
    static bool done = false;
    if (done) return;
    done = true;
    UseManualClock(100000);
    Display::SetHeadlessDepths(true, true);
    Display::Create(false, true);
    Display::SetMode(32);
    ResetInput();
    SetMessageBoxRecorder([](const std::string&, const std::string&) { ++messageBoxes; });
    SetShellRecorder([](const std::string&) {});
}

void FuzzSetUp() {
    if (!root.empty()) return;
    // Memory-backed when there is one and TMPDIR names nothing else: the writers sync every save, which
    // on a disk costs far more than reading the input does.
    std::error_code error;
    fs::path base = !std::getenv("TMPDIR") && fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm")
                                                                                  : fs::temp_directory_path();
    std::string pattern = (base / "vantaro-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    root = pattern;
    std::atexit(RemoveRoot);
    for (const char* folder : {"Program", "Gfx", "Sounds", "SavedData/Vantaro", "Stats", "SlotsPage"})
        fs::create_directories(fs::path(root) / folder);
    if (chdir((fs::path(root) / "Program").c_str()) != 0) {
        std::perror("chdir");
        std::abort();
    }
    FuzzSetUpProcess();
}

const std::string& FuzzRoot() {
    FuzzSetUp();
    return root;
}

std::string FuzzWriteInput(const std::string& relativePath, const uint8_t* data, size_t size) {
    FuzzSetUp();
    fs::path path = fs::path(root) / relativePath;
    fs::create_directories(path.parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || (size && std::fwrite(data, 1, size, file) != size)) {
        std::perror(path.c_str());
        std::abort();
    }
    std::fclose(file);
    std::string gamePath = "..";
    for (char c : relativePath)
        gamePath += c == '/' ? '\\' : c;
    if (gamePath.size() > 2) gamePath.insert(2, "\\");
    return gamePath;
}

int FuzzTakeMessageBoxCount() {
    int count = messageBoxes;
    messageBoxes = 0;
    return count;
}
