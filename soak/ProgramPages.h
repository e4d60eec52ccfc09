#pragma once

#include <cstddef>

// Puts this program's code and read-only data on huge pages, when the kernel gives them to a process
// that asks, and returns how many bytes it moved (0 when it moved nothing).
//
// Each forked session maps the pages it runs afresh, one at a time, and pays for each; on a virtual
// machine that keeps the page tables for its guest that costs a session more than its first spins.
// Copied onto huge pages, the program's few megabytes are shared with every session through a handful
// of entries instead. The bytes stay where they were: only the memory behind them changes.
size_t MoveProgramToHugePages();
