#include "fuzz/FuzzSupport.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"

namespace fs = std::filesystem;

namespace {
std::string root;
int messageBoxes = 0;

int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
    std::remove(path);
    return 0;
}

void MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0777) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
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

// Made with the system's calls alone: a soak session is a process forked for it, which would otherwise
// bind and page in the library's path handling afresh, costing more than the folders themselves.
void FuzzSetUp() {
    if (!root.empty()) return;
    // Memory-backed when there is one and TMPDIR names nothing else: the writers sync every save, which
    // on a disk costs far more than reading the input does.
    struct stat shm {};
    std::string pattern = !std::getenv("TMPDIR") && stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode)
                              ? std::string("/dev/shm")
                              : fs::temp_directory_path().string();
    pattern += "/vantaro-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    root = pattern;
    std::atexit(FuzzRemoveRoot);
    for (const char* folder :
         {"Program", "Gfx", "Sounds", "SavedData", "SavedData/Vantaro", "Stats", "SlotsPage"})
        MakeFolder(root + "/" + folder);
    if (chdir((root + "/Program").c_str()) != 0) {
        std::perror("chdir");
        std::abort();
    }
    FuzzSetUpProcess();
}

void FuzzRemoveRoot() {
    if (!root.empty()) nftw(root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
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
    std::string gamePath = relativePath.empty() ? ".." : "..\\";
    for (char c : relativePath)
        gamePath += c == '/' ? '\\' : c;
    return gamePath;
}

int FuzzTakeMessageBoxCount() {
    int count = messageBoxes;
    messageBoxes = 0;
    return count;
}
