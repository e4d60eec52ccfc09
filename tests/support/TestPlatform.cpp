/*
 * Gives tests a headless platform and a throwaway game folder. HeadlessPlatform runs a manual
 * clock and an off-screen display at the chosen depth, clears input, and records message boxes and
 * shell opens in its own lists; its destructor undoes each of these. ScriptedInput queues platform
 * events, which PumpAll then feeds through the message pump. TempGameRoot makes a temporary folder
 * tree, moves the working folder into its Program folder, and deletes the tree again when
 * destroyed.
 */
#include "tests/support/TestPlatform.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"

namespace fs = std::filesystem;

HeadlessPlatform::HeadlessPlatform(int bitsPerPixel, uint32_t startMs) {
    UseManualClock(startMs);
    Display::SetHeadlessDepths(true, true);
    Display::Create(false, true);
    Display::SetMode(bitsPerPixel);
    ResetInput();
    // The recorders capture this, so the destructor clears them before the object is gone.
    SetMessageBoxRecorder([this](const std::string& title, const std::string& text) {
        messageBoxes.emplace_back(title, text);
    });
    SetShellRecorder([this](const std::string& path) { shellOpens.push_back(path); });
}

HeadlessPlatform::~HeadlessPlatform() {
    SetMessageBoxRecorder(nullptr);
    SetShellRecorder(nullptr);
    ResetInput();
    Display::Destroy();
    Display::SetHeadlessDepths(true, true);
    UseRealClock();
}

void HeadlessPlatform::Advance(uint32_t ms) {
    AdvanceManualTime(ms);
}

// Reads the back surface. y steps by pitch bytes and x by pixel size, 2 bytes at 16 bits per pixel
// and 4 otherwise; at 16 bits with pitch 1280, (3, 2) reads bytes 2566 and 2567.
uint32_t HeadlessPlatform::PixelAt(int x, int y) const {
    PixelBuffer back = Display::BackSurface();
    const uint8_t* row = back.pixels + static_cast<size_t>(y) * back.pitch;
    if (Display::Format().bitsPerPixel == 16) return reinterpret_cast<const uint16_t*>(row)[x];
    return reinterpret_cast<const uint32_t*>(row)[x];
}

namespace ScriptedInput {
void Move(int x, int y) {
    PostPlatformEvent({PlatformEventType::MouseMove, x, y, 0});
}
void LeftDown() {
    PostPlatformEvent({PlatformEventType::LeftDown, 0, 0, 0});
}
void LeftUp() {
    PostPlatformEvent({PlatformEventType::LeftUp, 0, 0, 0});
}
void RightDown() {
    PostPlatformEvent({PlatformEventType::RightDown, 0, 0, 0});
}
void RightUp() {
    PostPlatformEvent({PlatformEventType::RightUp, 0, 0, 0});
}
void Wheel(int notches) {
    // Each notch is its own event of +1 or -1: Wheel(-3) posts three events of -1, and Wheel(0)
    // posts none.
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
        PostPlatformEvent({PlatformEventType::Wheel, 0, 0, notches < 0 ? -1 : 1});
}
void KeyDown(int virtualKey) {
    PostPlatformEvent({PlatformEventType::KeyDown, 0, 0, virtualKey});
}
void KeyUp(int virtualKey) {
    PostPlatformEvent({PlatformEventType::KeyUp, 0, 0, virtualKey});
}
void Char(uint8_t character) {
    PostPlatformEvent({PlatformEventType::Char, 0, 0, character});
}
// Down, then char, then up, in the order a real key press gives them.
void TypeKey(int virtualKey, uint8_t character) {
    KeyDown(virtualKey);
    Char(character);
    KeyUp(virtualKey);
}
void Activate(bool active) {
    PostPlatformEvent({PlatformEventType::Activate, 0, 0, active ? 1 : 0});
}
void Close() {
    PostPlatformEvent({PlatformEventType::Close, 0, 0, 0});
}
// Stops when the queue is empty or when PumpMessages returns false; the result counts only the
// passes that returned true.
int PumpAll() {
    int passes = 0;
    while (PendingPlatformEvents() > 0 && PumpMessages())
        ++passes;
    return passes;
}
} // namespace ScriptedInput

TempGameRoot::TempGameRoot() {
    std::string pattern = (fs::temp_directory_path() / "vantaro-test-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern is copied into a writable,
    // NUL-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // A failure only marks the test as failed; the constructor carries on.
    if (!mkdtemp(name.data())) ADD_FAILURE() << "cannot make a temporary folder";
    root = name.data();
    for (const char* folder : {"Gfx", "Sounds", "SavedData/Vantaro", "Stats", "SlotsPage", "Program"})
        fs::create_directories(fs::path(root) / folder);
    // The old working folder is kept so that the destructor can step back into it before it
    // removes root.
    previousWorkingFolder = fs::current_path().string();
    fs::current_path(fs::path(root) / "Program");
}

TempGameRoot::~TempGameRoot() {
    std::error_code ec;
    // The error_code forms keep the destructor from throwing.
    fs::current_path(previousWorkingFolder, ec);
    fs::remove_all(root, ec);
}

void TempGameRoot::WriteFile(const std::string& relativePath, const std::vector<uint8_t>& bytes) const {
    fs::path path = fs::path(root) / relativePath;
    // Parent folders are made first, so a path into a new folder can be written.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempGameRoot::WriteFile(const std::string& relativePath, const std::string& text) const {
    WriteFile(relativePath, std::vector<uint8_t>(text.begin(), text.end()));
}

void TempGameRoot::MakeFolder(const std::string& relativePath) const {
    fs::create_directories(fs::path(root) / relativePath);
}

bool TempGameRoot::Exists(const std::string& relativePath) const {
    return fs::exists(fs::path(root) / relativePath);
}

std::vector<uint8_t> TempGameRoot::ReadFile(const std::string& relativePath) const {
    std::ifstream in(fs::path(root) / relativePath, std::ios::binary);
    // A missing file gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
