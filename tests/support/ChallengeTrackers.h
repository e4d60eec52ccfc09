#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "casino/ChallengeTracker.h"

// A challenge tracker that only holds its steps: the machines see a challenge while it has one.
class StepsOnlyTracker : public ChallengeTracker {
  public:
    void Draw() override {}
    bool HandleMouseDown(int, int, uint8_t*, uint8_t*) override { return false; }
    bool HandleRightMouseDown(int, int, uint8_t*, uint8_t*) override { return false; }
    bool HandleMouseEvent(int, int) override { return false; }
    bool HandleChar(uint8_t, int, int, uint8_t*, uint8_t*) override { return false; }
    bool HandleKeyEvent(int, int, int) override { return false; }
    void ReportEvent(ChallengeEventKind, int64_t) override {}
    void CheckProgress() override {}
};

// A challenge tracker that records what the machines report.
class ChallengeReportTracker : public StepsOnlyTracker {
  public:
    void ReportEvent(ChallengeEventKind kind, int64_t amount) override {
        reports.emplace_back(static_cast<int32_t>(kind), amount);
    }
    void CheckProgress() override { reports.emplace_back(-1, 0); }

    std::vector<std::pair<int32_t, int64_t>> reports; // (kind, amount); (-1, 0) for a progress check
};
