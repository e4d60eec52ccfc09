#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Mixer.h"

// End flags of a fade-out.
constexpr uint32_t kFadeOutPause = 4;
constexpr uint32_t kFadeOutStop = 8;
// Flags of a fade-in: start the sound silent, once or looped.
constexpr uint32_t kFadeInPlayOnce = 1;
constexpr uint32_t kFadeInPlayLooped = 2;

// One sound of the game: a stream decoded from its file as it plays, or a memory sample read whole and
// played on a voice borrowed from the pool of sixteen. Volumes are in per cent (100 = full).
//
// Everything here runs on the main thread. The audio thread only notes that a voice came to its end;
// the note reaches OnSampleEnd on the main thread, so the registry and the voice fields never need
// guarding against it.
class ZandorSample {
  public:
    ZandorSample();
    virtual ~ZandorSample();
    ZandorSample(const ZandorSample&) = delete;
    ZandorSample& operator=(const ZandorSample&) = delete;

    // Sound start-up: the output at 44100 Hz, 16-bit stereo (an output opened before is kept, as the
    // tests open the null one), and the sixteen voices of the pool.
    static void InitSoundSystem();
    // The first voice of the pool, in pool order, that no sample holds and that is not playing; 0 when
    // all are busy.
    static AudioVoiceId FindFreeSampleHandle();

    // Stream mode. A file that cannot be opened shows the "Sound Error" box and leaves no stream.
    bool OpenStream(const std::string& path);
    // Memory mode. A file that cannot be read or decoded leaves a silent sample, without a message.
    bool LoadSample(const std::string& path);

    void PlayOnce(int volume);
    void PlayLooped(int volume);
    void Pause();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(int percent);
    int GetVolume() const;
    void SetPositionMs(int32_t ms);
    int32_t GetPositionMs() const;
    void SetPlaybackRate(int hz);
    void FadeIn(uint32_t ms, int targetVolume, uint32_t flags);
    void FadeOut(uint32_t ms, int startVolume, uint32_t flags);

    bool IsFadingIn() const { return fadeIn.active; }
    bool IsFadingOut() const { return fadeOut.active; }
    bool IsPaused() const { return paused; }
    bool IsMemorySample() const { return memoryMode; }
    AudioStreamId Stream() const { return stream; }
    AudioVoiceId Voice() const { return voice; }
    const std::string& Path() const { return path; }
    const std::string& Type() const { return type; }
    uint32_t ImageSize() const { return imageSize; }

  private:
    friend void OnSampleEnd(AudioVoiceId voice);
    friend void UpdateSampleFades();
    friend void ShutdownSoundSystem();

    void Play(int volume, int loopCount);
    void ReleaseVoice();
    void StepFades(uint32_t now);

    struct FadeInState {
        bool active = false;
        uint32_t start = 0;
        uint32_t duration = 0;
        int target = 0;
    };
    struct FadeOutState {
        bool active = false;
        uint32_t start = 0;
        uint32_t duration = 0;
        int startVolume = 0;
        uint32_t endFlags = 0;
    };

    int volume = 100; // the last volume applied
    AudioStreamId stream = 0;
    AudioVoiceId voice = 0;
    bool paused = false;
    bool memoryMode = false;
    std::shared_ptr<const PcmSound> image; // a memory sample's sound, decoded from its file
    uint32_t imageSize = 0;                // bytes of the file
    std::string path;
    std::string type; // "mp3", "wav" or empty, from the path
    FadeInState fadeIn;
    FadeOutState fadeOut;
};

// Runs ShutdownSoundSystem when the program exits; registered once.
void RegisterSoundShutdownAtExit();
// Closes the output; samples still alive are left without stream or voice and do nothing.
void ShutdownSoundSystem();

// The play, unless the volume is 0. Callers pass a preference volume turned into per cent.
void PlayOnceIfAudible(ZandorSample* sample, int volume);
void PlayLoopedIfAudible(ZandorSample* sample, int volume);

// A voice played to its end: its holder lets go of it, so it is free for any sample.
void OnSampleEnd(AudioVoiceId voice);
// Steps every fade, once per frame. Also keeps the streams filled and passes on the ends of voices.
void UpdateSampleFades();

// Every live sample in order of construction.
const std::vector<ZandorSample*>& SampleRegistry();
// The sixteen voices, in pool order; empty before InitSoundSystem.
const std::vector<AudioVoiceId>& SampleHandlePool();
