#pragma once
#include <functional>
#include <string>

// A box with one OK button. With a window it is SDL's message box owned by the window; without one it
// is a line "title: text" on standard error and the program goes on.
void ShowMessageBox(const std::string& title, const std::string& text);

// For a box before the game has any window: SDL's own box where a display may show one, else the line
// on standard error.
void ShowMessageBoxWithoutWindow(const std::string& title, const std::string& text);

// While set, every box goes to the recorder instead (never blocks); pass nullptr to stop recording.
using MessageBoxRecorder = std::function<void(const std::string& title, const std::string& text)>;
void SetMessageBoxRecorder(MessageBoxRecorder recorder);
