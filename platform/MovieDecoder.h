#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A movie's picture stream, decoded one frame at a time and paced by the game clock. Frames are
// numbered from 1; a movie opens on frame 1 with nothing decoded yet. The owner asks whether the next
// frame is due, decodes the current frame, copies it out and moves on, so it keeps full control of
// looping and resting. A damaged file never stops the game: a frame that cannot be decoded makes
// DecodeFrame fail, and the owner treats that as the end of the movie.
class MovieDecoder {
  public:
    virtual ~MovieDecoder() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual uint32_t FrameCount() const = 0;
    virtual uint32_t CurrentFrame() const = 0;
    // Frames per second the pacing follows.
    virtual double FrameRate() const = 0;

    // Makes frame the current one (0 counts as 1, beyond the end as the last frame). The pacing goes
    // on as before, so a loop back to an earlier frame keeps the movie's rhythm.
    virtual void GoToFrame(uint32_t frame) = 0;
    // Decodes the current frame so CopyFrame gives it. False when the file cannot give it.
    virtual bool DecodeFrame() = 0;
    // Moves on one frame; after the last frame comes the first.
    virtual void NextFrame() = 0;
    // True once the frame after the one last decoded is due by the clock.
    virtual bool IsNextFrameDue() = 0;
    // True while playback is so far behind that the current frame should be passed over. Never true on
    // the last frame, so an owner that skips always gets to see the end.
    virtual bool ShouldSkipFrame() = 0;
    // The next frame decoded is shown at once and the pacing counts from it.
    virtual void ResetPacing() = 0;

    // The decoded frame as Height() rows of Width() pixels, 4 bytes each in the order blue, green, red,
    // alpha, rows pitch bytes apart. Alpha is 255 everywhere unless the movie was opened with alpha and
    // carries it. All zero before any frame was decoded.
    virtual void CopyFrame(uint8_t* pixels, int pitch) const = 0;

    // The whole sound track as interleaved 16-bit stereo at 44100 Hz. False (and nothing) when the
    // movie has none or it cannot be decoded.
    virtual bool ReadSoundTrack(std::vector<int16_t>& samples) = 0;
};

struct MovieOpenOptions {
    bool withAlpha = false;
    // Frames per second to play at in place of the file's own; 0 keeps the file's.
    double frameRate = 0;
};

// Opens a movie file (a game path such as "..\Gfx\Movies\intro.bik") with FFmpeg. Only the movie
// formats the game ships are accepted, and the file is read as a plain file, never as a URL or a list
// of other files. Null when the file is missing, is not a movie, or has no picture, and when FFmpeg's
// libraries cannot be loaded.
std::unique_ptr<MovieDecoder> OpenMovieDecoder(const std::string& gamePath, const MovieOpenOptions& options);

// While set, OpenMovieDecoder asks this instead (tests hand out decoders of their own); nullptr restores
// FFmpeg.
using MovieDecoderFactory = std::function<std::unique_ptr<MovieDecoder>(const std::string& gamePath,
                                                                        const MovieOpenOptions& options)>;
void SetMovieDecoderFactory(MovieDecoderFactory factory);
