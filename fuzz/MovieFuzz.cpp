// A movie file as the game plays it: as an .avi clip with its sound track, and as a .bik movie with
// and without alpha (by the input's length), each stepped through a few frames and a loop.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorMovie.h"
#include "platform/AudioDevice.h"
#include "platform/Clock.h"

VANTARO_FUZZ_TARGET(Movie) {
    std::string avi = FuzzWriteInput("Gfx/Movies/Fuzz.avi", data, size);
    std::string bik = FuzzWriteInput("Gfx/Movies/Fuzz.bik", data, size);
    static const bool ready = [] {
        AudioDevice::Open(AudioDeviceKind::Null);
        return true;
    }();
    (void)ready;
    {
        ZandorMovie clip;
        clip.Open(avi);
        clip.Play();
        for (int step = 0; step < 10; ++step) {
            AdvanceManualTime(70);
            clip.Update(0);
            AudioDevice::Update();
            clip.Draw(10, 10, 200, 160);
        }
        clip.Stop();
    }
    {
        ZandorBinkMovie movie;
        movie.Open(bik, size % 2 == 1);
        movie.SetLoopStartFrame(2);
        movie.SetLoopDelay(30);
        movie.SetPauseFrame(1);
        movie.Play(true);
        for (int step = 0; step < 10; ++step) {
            AdvanceManualTime(70);
            movie.Update();
            movie.Draw(10, 10, 200, 160);
        }
        movie.ShowFrame(movie.GetFrameCount());
        movie.Draw(-5, -5, 40, 30);
    }
    FuzzTakeMessageBoxCount();
    return 0;
}
