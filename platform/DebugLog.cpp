/*
 * Reads the switch once, then writes each non-null text to standard error only while it is on.
 */
#include "platform/DebugLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool DebugLogEnabled() {
    // Read at the first call and cached, so later changes to the variable go unnoticed.
    static const bool enabled = [] {
        const char* value = std::getenv("VANTARO_DEBUG_LOG");
        return value && *value && std::strcmp(value, "0") != 0;
    }();
    return enabled;
}

void DebugLog(const char* text) {
    if (text && DebugLogEnabled()) std::fputs(text, stderr);
}
