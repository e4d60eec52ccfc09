// A sound file as the game plays it: held whole as a .wav and as an .mp3 sample, and streamed, each
// played a little through the mixer on the null output.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "platform/Clock.h"

VANTARO_FUZZ_TARGET(Sound) {
    std::string wav = FuzzWriteInput("Sounds/Fuzz.wav", data, size);
    std::string mp3 = FuzzWriteInput("Sounds/Fuzz.mp3", data, size);
    static const bool ready = [] {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        return true;
    }();
    (void)ready;
    {
        ZandorSample wavSample, mp3Sample, stream;
        wavSample.LoadSample(wav);
        mp3Sample.LoadSample(mp3);
        stream.OpenStream(mp3);
        wavSample.PlayLooped(100);
        mp3Sample.PlayOnce(80);
        stream.PlayLooped(100);
        for (int step = 0; step < 6; ++step) {
            AdvanceManualTime(40);
            UpdateSampleFades();
        }
        for (ZandorSample* sample : {&wavSample, &mp3Sample, &stream}) {
            sample->SetPositionMs(sample->GetPositionMs() / 2);
            sample->FadeOut(50, 100, kFadeOutStop);
        }
        for (int step = 0; step < 3; ++step) {
            AdvanceManualTime(40);
            UpdateSampleFades();
        }
    }
    FuzzTakeMessageBoxCount();
    return 0;
}
