#pragma once
#include <cstdint>

// A start time from the clock; owners set it and read the milliseconds since as the clock minus it.
class Timer {
  public:
    virtual ~Timer() = default;

    uint32_t startTime = 0;
};
