#pragma once
#include <cstdint>

// Keeps a movie's frames in step with the game clock. Frame k after the pace started is due k frame
// intervals after it, so a game that draws slower than the movie falls behind by whole frames and can
// skip them. A long pause (a stopped movie, a slow load) restarts the pace instead of racing through
// the frames missed, and showing the same frame again (a still or a rest) restarts it too.
class MovieFramePacer {
  public:
    explicit MovieFramePacer(double framesPerSecond = 15);

    void SetFrameRate(double framesPerSecond);
    double FrameRate() const { return rate; }

    // True before the first frame and once the next frame's time has come.
    bool IsNextFrameDue() const;
    // True when the frame after the one just shown is already due.
    bool IsBehind() const;
    // Called for every frame shown; sameFrame when it is the frame shown last time.
    void FrameShown(bool sameFrame);
    void Reset() { started = false; }

  private:
    uint32_t Offset(uint32_t frames) const;

    double rate = 15;
    bool started = false;
    uint32_t start = 0;
    uint32_t shown = 0; // frames shown since start
};
