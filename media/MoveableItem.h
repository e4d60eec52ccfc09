#pragma once
#include <cstdint>

// A position moving in a straight line to a target, in a given time or at a given speed. Owners read x
// and y directly and call Update once per frame.
class MoveableItem {
  public:
    MoveableItem();
    virtual ~MoveableItem() = default;

    // Places the item where it is told and stops any move.
    void SetPosition(float x, float y);
    void SetPositionXY(float x, float y) { SetPosition(x, y); }
    // Starts a move from the current position; a duration of 0 lands on the target at once.
    void MoveTo(float x, float y, uint32_t durationMs);
    // The duration follows from the distance; a speed of 0 or less starts no move.
    void MoveToAtSpeed(float x, float y, float pixelsPerSecond);
    void MoveToAtSpeedXY(float x, float y, float pixelsPerSecond) { MoveToAtSpeed(x, y, pixelsPerSecond); }
    void Update();
    // 0 to 1 through the current move; 1 when not moving.
    float GetProgress() const;

    bool IsMoving() const { return moving; }
    float GetSpeed() const { return speed; }
    float GetTargetX() const { return targetX; }
    float GetTargetY() const { return targetY; }
    uint32_t GetDuration() const { return duration; }

    float x = 0.0f;
    float y = 0.0f;

  private:
    float startX = 0.0f;
    float startY = 0.0f;
    float targetX = 0.0f;
    float targetY = 0.0f;
    float speed = 0.5f;
    bool moving = false;
    uint32_t startTime = 0;
    uint32_t duration = 0;
};

// A value moving linearly from one number to another over a time, held between the two at both ends.
// A duration of 0 gives the end value.
float InterpolateClamped(float from, float to, uint32_t elapsedMs, uint32_t durationMs);
