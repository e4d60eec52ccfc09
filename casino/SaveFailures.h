#pragma once
#include <string>

// The files the game writes as it plays. A save that fails is said once: the first failure of a file in
// a run shows a box naming the file and the reason; later ones go to the debug log, so play is not
// interrupted again; a save of that file that works clears it, and its next failure is shown again.
enum class SavedFile { Player, Statistics, Preferences, LastPlayer };

// The outcome of one save of the file at gamePath. error is the errno the failed write left (0 when
// none); the reason shown is found from the path where it can be.
void ReportSave(SavedFile file, const std::string& gamePath, bool saved, int error);

// The start of a run: no file has failed yet.
void ForgetSaveFailures();
