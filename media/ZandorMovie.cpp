/*
 * Plays an .avi clip with its sound. Open checks that the file is there, then opens a decoder, a
 * picture of the clip's size and a sound output fed the clip's whole sound track. Play restarts
 * picture and sound, RenderFrame advances when the decoder says a frame is due and passes over
 * frames it says to skip, and CopyFrame moves each decoded frame into the picture. Update drives
 * these once a frame; Close stops the sound before dropping everything.
 */
#include "media/ZandorMovie.h"

#include <cstdio>

#include "media/MovieSoundOutput.h"
#include "media/MovieSurface.h"
#include "media/ScreenFrame.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

ZandorMovie::ZandorMovie() = default;

ZandorMovie::~ZandorMovie() {
    Close();
}

void ZandorMovie::Close() {
    if (sound) sound->Stop();
    sound.reset();
    surface.reset();
    video.reset();
    frameBuffer.clear();
    playing = false;
}

void ZandorMovie::Open(const std::string& path) {
    // The file is opened only to see that it exists; Close comes after, so a missing file leaves
    // an earlier clip as it was.
    FILE* file = OpenGameFile(path, "rb");
    if (!file) {
        ShowMessageBox("AVI Load failure!", "Failed to Load: '" + path + "' failed!");
        return;
    }
    std::fclose(file);
    Close();
    video = OpenMovieDecoder(path, MovieOpenOptions{});
    if (video) surface = CreateMovieSurface(video->Width(), video->Height(), false);
    // A decoder without a picture is dropped, so whenever video is set, surface and sound are too;
    // the methods that check only video rely on this.
    if (!surface) {
        video.reset();
        return;
    }
    sound = MakeMovieSoundOutput();
    std::vector<int16_t> samples;
    if (video->ReadSoundTrack(samples)) sound->SetSamples(std::move(samples));
}

void ZandorMovie::Play() {
    if (!video) return;
    video->GoToFrame(1);
    video->ResetPacing();
    // The first frame is decoded here so Draw has a picture before the first RenderFrame.
    playing = video->DecodeFrame();
    if (!playing) {
        sound->Stop();
        return;
    }
    CopyFrame();
    sound->Start();
}

void ZandorMovie::Stop() {
    if (!video) return;
    playing = false;
    sound->Stop();
}

void ZandorMovie::RenderFrame() {
    if (!video || !playing || !video->IsNextFrameDue()) return;
    // The last picture has had its time: the clip has ended. So has one the file cannot give.
    if (video->CurrentFrame() >= video->FrameCount()) {
        playing = false;
        return;
    }
    // Advances at least once, then keeps on while the decoder says the frame it reached should be
    // skipped.
    do {
        video->NextFrame();
        if (!video->DecodeFrame()) {
            playing = false;
            return;
        }
    } while (video->ShouldSkipFrame());
    CopyFrame();
}

void ZandorMovie::Update(uint32_t restartDelayMs) {
    uint32_t now = timeGetTime();
    if (restartDelayMs > 0) {
        if (IsPlaying()) {
            RenderFrame();
            lastTime = now;
        } else if (now - lastTime > restartDelayMs) {
            Play();
            lastTime = now;
        }
        return;
    }
    // With no delay, a restarted clip also advances in the same call.
    if (!IsPlaying()) Play();
    RenderFrame();
}

void ZandorMovie::CopyFrame() {
    if (surface->BitsPerPixel() == 32) {
        NoteSurfaceChanged(surface.get());
        video->CopyFrame(surface->Pixels(), surface->Pitch());
    } else {
        // Other depths take the display's own packing, through a frame made only for them.
        frameBuffer.resize(static_cast<size_t>(video->Width()) * video->Height() * 4);
        video->CopyFrame(frameBuffer.data(), video->Width() * 4);
        // CopyPixels is a change the picture already knows of, so only the direct 32-bit write
        // needs NoteSurfaceChanged.
        surface->CopyPixels(frameBuffer.data(), video->Width(), video->Height(), false, 4);
    }
}

void ZandorMovie::Draw(int x1, int y1, int x2, int y2) {
    if (surface) DrawMovieStretched(*surface, x1, y1, x2, y2);
}
