#pragma once
#include <functional>
#include <string>

// Opens a local file with the desktop's handler (xdg-open), as the shell's "open" does. The path is a
// game path ("..\SlotsPage\index.html"); false when it resolves to no file or nothing could be started.
bool ShellOpen(const std::string& gamePath);

// While set, every open goes to the recorder (with the resolved path) and nothing is started.
using ShellRecorder = std::function<void(const std::string& resolvedPath)>;
void SetShellRecorder(ShellRecorder recorder);
