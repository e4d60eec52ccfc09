#pragma once

// Developer output the game writes as it plays (the time of each spin, for one). Off unless the
// environment variable VANTARO_DEBUG_LOG is set to something other than "0" when the program starts;
// then each text goes to standard error as it stands.
bool DebugLogEnabled();
void DebugLog(const char* text);
