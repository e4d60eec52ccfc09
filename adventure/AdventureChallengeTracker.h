#pragma once
#include <cstdint>

#include "adventure/AdventureChallengeTables.h"
#include "casino/ChallengeTracker.h"
#include "media/Rect.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// The one accepted adventure challenge, run over the machines: counts the events they report toward
// the current step, times the timed steps, moves the player from one step's machine to the next, and
// ends in the congratulations (reward paid on Continue) or the failed popup. It draws its progress
// button, text overlay and popups over the machine and takes the input they need. Between challenges
// it is empty: it draws nothing, counts nothing, and takes input only while one of its popups is open.
class AdventureChallengeTracker : public ChallengeTracker {
  public:
    AdventureChallengeTracker();
    ~AdventureChallengeTracker() override;
    AdventureChallengeTracker(const AdventureChallengeTracker&) = delete;
    AdventureChallengeTracker& operator=(const AdventureChallengeTracker&) = delete;

    void Draw() override;
    bool HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleRightMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleMouseEvent(int x, int y) override;
    bool HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleKeyEvent(int a, int b, int c) override;
    // Ignored unless a step is active and no popup is open.
    void ReportEvent(ChallengeEventKind kind, int64_t amount) override;
    // After each spin's events: the step is reached, fails on its counted time, or (best-single types)
    // starts the next spin from nothing.
    void CheckProgress() override;

    // The next step's machine, or, after the last step, the reward picture, the congratulations popup
    // and the success sound. The challenge stays on its last step until it is cleared.
    void AdvanceStep();
    // Pays the reward of challengeIndex into the current profile, unlocks its machine, and saves.
    void PayReward();

    // Rules of the step types, by value (a value outside the types answers false everywhere).
    static bool HasTimeLimit(int32_t type);
    static bool FailsWhenTimeRunsOut(int32_t type);
    static bool ShowsProgressCount(int32_t type);
    static bool IsTimedCountType(int32_t type);
    // False only for the best-single types (5 and 9) in the first pass: they keep their largest amount.
    static bool AccumulatesEvents(int32_t type, int pass);
    // Pass 1 counts toward progress, pass 2 toward elapsedMs.
    static bool EventMatchesStep(int32_t gameId, int32_t type, ChallengeEventKind kind, int pass);

    // Loaded by the constructor from the adventure folders.
    ZandorSurface* progressButton = nullptr;
    ZandorSurface* progressButtonActive = nullptr;
    ZandorSurface* textOverlay = nullptr;
    ZandorSurface* congratsPopup = nullptr;
    ZandorSurface* continueHover = nullptr;
    ZandorSurface* failedPopup = nullptr;
    ZandorSurface* retryHover = nullptr;
    ZandorSurface* returnToMapHover = nullptr;
    ZandorSurface* cashoutPopup = nullptr;
    ZandorSurface* yesHover = nullptr;
    ZandorSurface* noHover = nullptr;
    // The picture of the challenge last won; null before the first win.
    ZandorSurface* rewardPicture = nullptr;
    FontClass* font = nullptr;
    ZandorSample* successSound = nullptr;
    ZandorSample* failureSound = nullptr;
    HitRect progressButtonRect, textOverlayRect, continueRect, retryRect, returnToMapRect, yesRect, noRect;

  protected:
    // Every picture and line the tracker draws goes through these two.
    virtual void DrawPicture(ZandorSurface* picture, int x, int y);
    // Centred on x 152 and on y, opaque, in the given colour.
    virtual void DrawLine(const char* text, int y, uint8_t red, uint8_t green, uint8_t blue);

  private:
    // Nothing here reacts while the machine plays a bonus game or shows its pay table.
    static bool ScreenBusy();
    // Whether an input event other than a left press is kept from the machine.
    bool TakesEvent() const;
    void DrawOverlayLines();
    // The time-out of timed steps; the step clock runs on while this is not checked.
    void CheckTimeOut();
    void Fail();
    void LoadRewardPicture();
};
