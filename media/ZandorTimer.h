#pragma once
#include <cstdint>

// A count-down timer in hours, minutes and seconds that can be paused and resumed. The owner calls
// Update once per frame while it runs.
class ZandorTimer {
  public:
    ZandorTimer() = default;
    virtual ~ZandorTimer() = default;

    void Set(int hours, int minutes, int seconds);
    // Starts, or resumes after a pause.
    void Start();
    void Pause();
    void Update();
    // The milliseconds left; 0 once expired. Running past the end marks the timer expired.
    uint32_t RemainingMs();
    // The time left split into hours, minutes within the hour, seconds and milliseconds.
    void GetRemaining(int& hours, int& minutes, int& seconds, int& milliseconds);

    int32_t GetDuration() const { return duration; }
    bool IsRunning() const { return running; }
    bool IsExpired() const { return expired; }

  private:
    int32_t duration = 0;
    uint32_t accumulated = 0; // counted in earlier runs
    uint32_t currentRun = 0;  // counted in the run under way
    uint32_t runStart = 0;
    bool running = false;
    bool expired = true; // a timer never set has nothing left
};
