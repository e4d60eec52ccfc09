#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MovieDecoder.h"

class MovieSoundOutput;
class ZandorSurface;

// An .avi clip, picture and sound. The owner calls Update once a frame and Draw to stretch the current
// picture into a rectangle. Every operation does nothing while no clip is open.
class ZandorMovie {
  public:
    ZandorMovie();
    virtual ~ZandorMovie();
    ZandorMovie(const ZandorMovie&) = delete;
    ZandorMovie& operator=(const ZandorMovie&) = delete;

    // A missing file shows "Failed to Load: '<path>' failed!" titled "AVI Load failure!"; a file that
    // exists but cannot be played leaves the movie closed without a word.
    void Open(const std::string& path);
    // From the start, picture and sound; the first picture is ready at once.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    // Shows the next picture when it is due; past the last one the clip has ended.
    void RenderFrame();
    // With a delay: plays, and once ended starts again when more than restartDelayMs have passed.
    // With 0: starts again at once whenever it is not playing.
    void Update(uint32_t restartDelayMs);
    // The draw offset is added to all four; the picture is stretched into (x1, y1)-(x2, y2).
    void Draw(int x1, int y1, int x2, int y2);

  private:
    void Close();
    void CopyFrame();

    // The video object: the decoder, the clip's picture, its sound and the playing flag.
    std::unique_ptr<MovieDecoder> video;
    std::unique_ptr<ZandorSurface> surface;
    std::unique_ptr<MovieSoundOutput> sound;
    std::vector<uint8_t> frameBuffer; // one frame as blue, green, red, alpha, for 16-bit screens
    bool playing = false;

    uint32_t lastTime = 0;
};
