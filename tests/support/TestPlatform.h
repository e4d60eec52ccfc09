#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Input.h"

// Brings up the headless platform for one test and takes it down again: a headless display at the
// given depth, the manual clock, and recorders for message boxes and shell opens.
class HeadlessPlatform {
  public:
    explicit HeadlessPlatform(int bitsPerPixel = 32, uint32_t startMs = 100000);
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    void Advance(uint32_t ms);
    // The back surface's pixel at (x, y) as stored (32 or 16 bits).
    uint32_t PixelAt(int x, int y) const;

    std::vector<std::pair<std::string, std::string>> messageBoxes; // (title, text)
    std::vector<std::string> shellOpens;
};

// Scripted input for the headless pump: each call queues the messages Windows would have queued.
namespace ScriptedInput {
void Move(int x, int y);
void LeftDown();
void LeftUp();
void RightDown();
void RightUp();
void Wheel(int notches); // one message per notch; positive is away from the user
void KeyDown(int virtualKey);
void KeyUp(int virtualKey);
void Char(uint8_t character);
// A key that types a character: key-down, then the character, then key-up.
void TypeKey(int virtualKey, uint8_t character);
void Activate(bool active);
void Close();
// Pumps until the queue is empty; returns the number of passes.
int PumpAll();
} // namespace ScriptedInput

// A temporary game root laid out like the real one (Gfx, Sounds, SavedData/Vantaro, Stats, SlotsPage)
// with the working folder one level inside it, as the game runs. The old working folder comes back and
// the tree is removed when it goes.
class TempGameRoot {
  public:
    TempGameRoot();
    ~TempGameRoot();
    TempGameRoot(const TempGameRoot&) = delete;
    TempGameRoot& operator=(const TempGameRoot&) = delete;

    const std::string& Root() const { return root; }
    // Writes a file at a path relative to the root ("Gfx/Vantaro/x.psd"), making its folders.
    void WriteFile(const std::string& relativePath, const std::vector<uint8_t>& bytes) const;
    void WriteFile(const std::string& relativePath, const std::string& text) const;
    void MakeFolder(const std::string& relativePath) const;
    bool Exists(const std::string& relativePath) const;
    std::vector<uint8_t> ReadFile(const std::string& relativePath) const;

  private:
    std::string root;
    std::string previousWorkingFolder;
};
