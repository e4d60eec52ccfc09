#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// What every target needs before it reads anything, done once per process: the manual clock, a
// headless 32-bit display, message boxes and shell opens recorded instead of shown, and a temporary
// game root (Gfx, Sounds, SavedData/Vantaro, Stats, SlotsPage) with the working folder one level
// inside it, as the game runs. The root is removed when the process ends.
void FuzzSetUp();

// The part of FuzzSetUp without the root: the clock, the display and the recorders. Done before forking,
// the processes forked share it (the display's back surface among them) instead of each making its own.
void FuzzSetUpProcess();

// Removes the root and all in it, as the end of the process does; for a process that ends without
// running what is registered to run at exit.
void FuzzRemoveRoot();

// The root's path on disk ("/dev/shm/vantaro-fuzz-XXXXXX", or under TMPDIR when that is set).
const std::string& FuzzRoot();

// Writes the input as a file at a path relative to the root ("Gfx/x.psd"), making its folders, and
// returns the path the game would use for it ("..\Gfx\x.psd"). Calls FuzzSetUp first.
std::string FuzzWriteInput(const std::string& relativePath, const uint8_t* data, size_t size);

// Message boxes shown since the last call (they are counted, never displayed).
int FuzzTakeMessageBoxCount();
