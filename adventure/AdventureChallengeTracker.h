#pragma once
#include "casino/ChallengeTracker.h"

// The adventure challenge that runs over the machines. Between challenges it is empty: it draws
// nothing, counts nothing, and takes input only while one of its popups is open.
class AdventureChallengeTracker : public ChallengeTracker {
  public:
    AdventureChallengeTracker();
    ~AdventureChallengeTracker() override;

    void Draw() override;
    bool HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleRightMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleMouseEvent(int x, int y) override;
    bool HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleKeyEvent(int a, int b, int c) override;
    void ReportEvent(ChallengeEventKind kind, int64_t amount) override;
    void CheckProgress() override;

  private:
    // Its popups take the input while they are open, except while the machine plays a bonus game or
    // shows its pay table.
    bool PopupTakesInput() const;
};
