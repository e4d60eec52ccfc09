#pragma once

// One line of the program's own log (standard error), for what happens before there is a window to
// show it in.
void LogLine(const char* text);
