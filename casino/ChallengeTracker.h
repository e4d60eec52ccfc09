#pragma once
#include <cstdint>
#include <vector>

// The events that machines report to a running adventure challenge, each with a 64-bit amount.
enum class ChallengeEventKind : int32_t {
    SpinPlayed = 0,
    CreditsWon = 1,
    BonusRoundEnded = 2,
    WinningSpin = 3,
    LosingSpin = 4,
    SymbolsMatched = 5,
    TimeElapsed = 6,
    FreeSpinRoundEnded = 7
};

enum class ChallengePopup : int32_t { None = 0, Congratulations = 1, Failed = 2, LeaveChallenge = 3 };

// One step of a challenge: what to reach, on which machine, in how long.
struct ChallengeStep {
    ChallengeStep() = default;
    ChallengeStep(int32_t gameId, int32_t type, int64_t target, int64_t timeLimitMs)
        : target(target), timeLimitMs(timeLimitMs), gameId(gameId), type(type) {}

    int64_t progress = 0;
    int64_t elapsedMs = 0;
    int64_t target = 0;
    int64_t timeLimitMs = 0; // 0: untimed
    int32_t gameId = 0;      // also the screen id of the step's machine
    int32_t type = 0;        // ChallengeType
};

// What the game manager holds of the adventure challenge tracker. The tracker itself belongs to the
// adventure mode, above the casino, so the game manager knows it only through this base: the state its
// challenge services read and write, and the operations it forwards frames, input and events to.
class ChallengeTracker {
  public:
    virtual ~ChallengeTracker() = default;

    // Every frame once the current screen is loaded, after the statistics screen and before the popups.
    virtual void Draw() = 0;
    virtual bool HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) = 0;
    virtual bool HandleRightMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) = 0;
    // Mouse move, left held and left release.
    virtual bool HandleMouseEvent(int x, int y) = 0;
    virtual bool HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB) = 0;
    // Key down and key up (virtual key, x, y) and the wheel (x, y, delta).
    virtual bool HandleKeyEvent(int a, int b, int c) = 0;
    virtual void ReportEvent(ChallengeEventKind kind, int64_t amount) = 0;
    virtual void CheckProgress() = 0;

    // A challenge runs while its current step is one of its steps.
    bool IsActive() const { return currentStep < steps.size(); }

    std::vector<ChallengeStep> steps;
    uint32_t currentStep = 0;
    uint32_t stepStartTime = 0;
    ChallengePopup popup = ChallengePopup::None;
    uint8_t overlayOpen = 1;
    uint8_t clockStarted = 0;
    int32_t challengeIndex = 0;
    uint8_t newSpinPending = 0;
};
