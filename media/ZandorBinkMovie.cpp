#include "media/ZandorBinkMovie.h"

#include <algorithm>

#include "media/MovieSurface.h"
#include "media/ScreenFrame.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

namespace {
// Movies pack 16-bit pixels as fixed 5-6-5 with a true scale to each field's range (not the display's
// own truncation), so white stays white and mid grey lands just below the middle.
uint16_t PackBink565(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>((r * 31 / 255) << 11 | (g * 63 / 255) << 5 | (b * 31 / 255));
}
} // namespace

ZandorBinkMovie::ZandorBinkMovie() = default;

ZandorBinkMovie::~ZandorBinkMovie() = default;

void ZandorBinkMovie::Open(const std::string& path, bool withAlpha) {
    fileName = path;
    movie = OpenMovieDecoder(path, MovieOpenOptions{withAlpha, 0});
    hasAlpha = withAlpha ? 1 : 0;
    // A movie that cannot be opened has no frames, so it shows none of an earlier movie's either.
    MakeFrameSurface();
}

void ZandorBinkMovie::ReopenWithFrameRate(uint32_t rate) {
    CloseMovie();
    // The new rate applies to movies without alpha; a movie with alpha keeps its own.
    MovieOpenOptions options{hasAlpha != 0, hasAlpha ? 0.0 : static_cast<double>(rate)};
    movie = OpenMovieDecoder(fileName, options);
    MakeFrameSurface();
}

void ZandorBinkMovie::CloseMovie() {
    frameSurface.reset();
    movie.reset();
    conversionBuffer.clear();
}

void ZandorBinkMovie::MakeFrameSurface() {
    frameSurface.reset();
    conversionBuffer.clear();
    if (!movie) return;
    frameSurface = CreateMovieSurface(movie->Width(), movie->Height(), hasAlpha != 0);
    if (frameSurface) conversionBuffer.assign(static_cast<size_t>(movie->Width()) * movie->Height() * 4, 0);
}

void ZandorBinkMovie::Play(bool loopPlay) {
    loop = loopPlay ? 1 : 0;
    playing = 1;
    resting = 0;
}

void ZandorBinkMovie::Stop() {
    playing = 0;
    resting = 0;
    if (movie) movie->GoToFrame(0);
}

void ZandorBinkMovie::SetLoopStartFrame(uint32_t frame) {
    loopStart = std::min(frame, GetFrameCount());
}

uint32_t ZandorBinkMovie::GetFrameCount() const {
    return movie ? movie->FrameCount() : 0;
}

uint32_t ZandorBinkMovie::GetCurrentFrame() const {
    return movie ? movie->CurrentFrame() : 0;
}

void ZandorBinkMovie::ShowFrame(uint32_t frame) {
    if (!movie) return;
    movie->GoToFrame(frame);
    if (movie->DecodeFrame()) CopyFrame();
}

void ZandorBinkMovie::Update() {
    // Without a movie there is nothing to play: it ends at once, so an owner waiting for it goes on.
    if (!movie) {
        playing = 0;
        resting = 0;
        return;
    }
    if (!movie->IsNextFrameDue() || !playing) return;
    // A frame the file cannot give ends the movie where it is; the picture keeps the last good frame.
    if (!movie->DecodeFrame()) {
        Stop();
        return;
    }
    while (movie->ShouldSkipFrame()) {
        movie->NextFrame();
        if (!movie->DecodeFrame()) {
            Stop();
            return;
        }
    }
    CopyFrame();

    uint32_t now = timeGetTime();
    if (resting) {
        if (now - lastTime > loopDelay) {
            movie->GoToFrame(loopStart);
            resting = 0;
        }
        return;
    }
    if (movie->CurrentFrame() == movie->FrameCount()) {
        if (!loop) {
            Stop();
        } else if (loopDelay == 0) {
            movie->GoToFrame(loopStart);
        } else {
            resting = 1;
            ShowFrame(pauseFrame);
            lastTime = now;
        }
        return;
    }
    movie->NextFrame();
    lastTime = now;
}

void ZandorBinkMovie::CopyFrame() {
    if (!frameSurface || !movie) return;
    const int width = frameSurface->Width(), height = frameSurface->Height();
    NoteSurfaceChanged(frameSurface.get());
    uint8_t* pixels = frameSurface->Pixels();
    uint8_t* mask = hasAlpha ? frameSurface->AlphaMask() : nullptr;
    const int pitch = frameSurface->Pitch();
    if (frameSurface->BitsPerPixel() == 32) {
        movie->CopyFrame(pixels, pitch);
        if (!mask) return;
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
            uint8_t* out = mask + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x)
                out[x] = row[x * 4 + 3];
        }
    } else if (frameSurface->BitsPerPixel() == 16) {
        movie->CopyFrame(conversionBuffer.data(), width * 4);
        const uint8_t* in = conversionBuffer.data();
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<uint16_t*>(pixels + static_cast<size_t>(y) * pitch);
            uint8_t* out = mask ? mask + static_cast<size_t>(y) * width : nullptr;
            for (int x = 0; x < width; ++x, in += 4) {
                row[x] = PackBink565(in[2], in[1], in[0]);
                if (out) out[x] = in[3];
            }
        }
    }
}

void ZandorBinkMovie::Draw(int x1, int y1, int x2, int y2) {
    if (!frameSurface) return;
    if (hasAlpha) {
        frameSurface->Draw(x1, y1); // adds the draw offset itself
        return;
    }
    DrawMovieStretched(*frameSurface, x1, y1, x2, y2);
}
