#pragma once
// A movie decoder made of numbers for the movie tests: frame n's pixels come from a function of (n, x,
// y), pacing is the real clock pacer, and every call the movie makes is recorded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MovieDecoder.h"
#include "platform/MovieFramePacer.h"
#include "tests/support/TestPlatform.h"

struct FakeMovie {
    int width = 4;
    int height = 3;
    uint32_t frames = 30;
    double framesPerSecond = 10;
    // Blue, green, red, alpha of frame n at (x, y); by default blue is the frame number.
    std::function<void(uint32_t frame, int x, int y, uint8_t out[4])> pixel = [](uint32_t frame, int x, int y,
                                                                                 uint8_t out[4]) {
        out[0] = static_cast<uint8_t>(frame);
        out[1] = static_cast<uint8_t>(x * 10);
        out[2] = static_cast<uint8_t>(y * 10);
        out[3] = static_cast<uint8_t>(100 + x);
    };
    uint32_t failingFrame = 0; // DecodeFrame fails on this frame (0: never)
    std::vector<int16_t> sound;

    // What happened, for the test to read.
    std::vector<std::string> opened; // path, with " alpha" and " @rate" when asked
    std::vector<uint32_t> decoded;   // every DecodeFrame, by frame number
    int live = 0;                    // decoders not yet deleted
};

class FakeMovieDecoder final : public MovieDecoder {
  public:
    FakeMovieDecoder(std::shared_ptr<FakeMovie> movie, const MovieOpenOptions& options)
        : movie(std::move(movie)), withAlpha(options.withAlpha),
          pacer(options.frameRate > 0 ? options.frameRate : this->movie->framesPerSecond) {
        ++this->movie->live;
    }
    ~FakeMovieDecoder() override { --movie->live; }

    int Width() const override { return movie->width; }
    int Height() const override { return movie->height; }
    uint32_t FrameCount() const override { return movie->frames; }
    uint32_t CurrentFrame() const override { return current; }
    double FrameRate() const override { return pacer.FrameRate(); }
    void GoToFrame(uint32_t frame) override {
        current = frame < 1 ? 1 : (frame > movie->frames ? movie->frames : frame);
    }
    bool DecodeFrame() override {
        movie->decoded.push_back(current);
        if (current == movie->failingFrame) return false;
        pacer.FrameShown(current == shown);
        shown = current;
        return true;
    }
    void NextFrame() override { current = current >= movie->frames ? 1 : current + 1; }
    bool IsNextFrameDue() override { return pacer.IsNextFrameDue(); }
    bool ShouldSkipFrame() override { return current < movie->frames && pacer.IsBehind(); }
    void ResetPacing() override { pacer.Reset(); }
    void CopyFrame(uint8_t* pixels, int pitch) const override {
        for (int y = 0; y < movie->height; ++y)
            for (int x = 0; x < movie->width; ++x) {
                uint8_t* out = pixels + y * pitch + x * 4;
                movie->pixel(shown, x, y, out);
                if (!withAlpha) out[3] = 255;
            }
    }
    bool ReadSoundTrack(std::vector<int16_t>& samples) override {
        samples = movie->sound;
        return !samples.empty();
    }

  private:
    std::shared_ptr<FakeMovie> movie;
    bool withAlpha;
    MovieFramePacer pacer;
    uint32_t current = 1;
    uint32_t shown = 0;
};

// Hands out fake decoders for the paths it knows while it lives; other paths open nothing.
class FakeMovieLibrary {
  public:
    FakeMovieLibrary() {
        SetMovieDecoderFactory([this](const std::string& path, const MovieOpenOptions& options) {
            std::unique_ptr<MovieDecoder> decoder;
            for (auto& [name, movie] : movies)
                if (name == path) {
                    std::string note = path + (options.withAlpha ? " alpha" : "");
                    if (options.frameRate > 0)
                        note += " @" + std::to_string(static_cast<int>(options.frameRate));
                    movie->opened.push_back(note);
                    decoder = std::make_unique<FakeMovieDecoder>(movie, options);
                }
            return decoder;
        });
    }
    ~FakeMovieLibrary() { SetMovieDecoderFactory(nullptr); }
    FakeMovieLibrary(const FakeMovieLibrary&) = delete;
    FakeMovieLibrary& operator=(const FakeMovieLibrary&) = delete;

    std::shared_ptr<FakeMovie> Add(const std::string& path, FakeMovie movie = {}) {
        auto shared = std::make_shared<FakeMovie>(std::move(movie));
        movies.emplace_back(path, shared);
        return shared;
    }

  private:
    std::vector<std::pair<std::string, std::shared_ptr<FakeMovie>>> movies;
};

// Checks that the screen shows frame 1 of the default 4 x 3 fake at twice its size with its top-left
// corner at (left, top), on black.
inline void ExpectFakeFrameDoubledAt(const HeadlessPlatform& platform, int left, int top) {
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(platform.PixelAt(left + x, top + y) & 0xFFFFFF,
                      (y / 2 * 10u) << 16 | (x / 2 * 10u) << 8 | 1u)
                << x << "," << y;
    EXPECT_EQ(platform.PixelAt(left - 1, top), 0u);
    EXPECT_EQ(platform.PixelAt(left + 8, top), 0u);
    EXPECT_EQ(platform.PixelAt(left, top + 6), 0u);
}
