#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MovieDecoder.h"

class ZandorSurface;

// A .bik movie played into a picture of its own, which the owner draws wherever it likes. A movie with
// alpha keeps it in the picture's alpha mask so it can be drawn over the scene. It plays once or in a
// loop; a loop can start again at a chosen frame and can rest on a chosen frame for a while first.
// The owner calls Update once a frame and Draw to show it.
class ZandorBinkMovie {
  public:
    ZandorBinkMovie();
    virtual ~ZandorBinkMovie();
    ZandorBinkMovie(const ZandorBinkMovie&) = delete;
    ZandorBinkMovie& operator=(const ZandorBinkMovie&) = delete;

    // A file that cannot be opened leaves the movie without frames: silent and invisible.
    void Open(const std::string& path, bool hasAlpha);
    // Opens the same file again at rate frames a second (a movie with alpha keeps its own rate).
    void ReopenWithFrameRate(uint32_t rate);

    void Play(bool loop);
    // Stops and goes back to the first frame, from any state.
    void Stop();
    bool IsPlaying() const { return playing != 0; }
    // True while a loop rests on its pause frame between passes.
    bool IsResting() const { return resting != 0; }

    void SetLoopDelay(uint32_t ms) { loopDelay = ms; }
    void SetPauseFrame(uint32_t frame) { pauseFrame = frame; }
    // Held to the frame count.
    void SetLoopStartFrame(uint32_t frame);
    // 0 without a movie.
    uint32_t GetFrameCount() const;
    uint32_t GetCurrentFrame() const;

    // Shows that frame as a still, also while stopped.
    void ShowFrame(uint32_t frame);
    void Update();
    // The draw offset is added to all four. With alpha: unscaled through the mask at (x1, y1); without:
    // stretched into (x1, y1)-(x2, y2).
    void Draw(int x1, int y1, int x2, int y2);

  private:
    void MakeFrameSurface();
    void CloseMovie();
    // Copies the decoded frame into the frame picture.
    void CopyFrame();

    std::unique_ptr<MovieDecoder> movie;
    std::unique_ptr<ZandorSurface> frameSurface;
    uint8_t loop = 0;
    uint8_t resting = 0;
    uint8_t playing = 0;
    uint8_t hasAlpha = 0;
    uint32_t loopDelay = 0;
    uint32_t lastTime = 0;
    uint32_t pauseFrame = 0;
    uint32_t loopStart = 0;
    std::vector<uint8_t> conversionBuffer;
    std::string fileName;
};
