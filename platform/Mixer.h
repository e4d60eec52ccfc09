#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/PcmSource.h"

// Handles are plain numbers that are never reused, so a stale one (a sound that outlived the device)
// is ignored instead of touching freed memory. 0 is no handle.
using AudioVoiceId = uint32_t;
using AudioStreamId = uint32_t;

enum class AudioStatus {
    Done,    // never started, or played to its end
    Playing, //
    Stopped  // halted where it was; resumes from there
};

// Told on the main thread that a voice played to its end (see DeliverVoiceEnds).
using VoiceEndCallback = void (*)(AudioVoiceId voice);

// Our software mixer: memory sounds on voices and streams fed from a PcmSource, each with a level per
// channel, a loop count (0 = endless), a position and its own rate, mixed into 44100 Hz 16-bit stereo.
// One lock guards everything the audio thread touches. The audio side never reads a file and never
// frees memory: streams play from a buffer the main thread keeps filled, and the end of a voice is
// only noted there, then passed on by the main thread.
class Mixer {
  public:
    static constexpr int kOutputRate = 44100;
    // A stream's buffer: about 1.5 s at 44100 Hz, enough to ride out a slow frame.
    static constexpr size_t kStreamBufferFrames = 65536;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // From now on the mixer has no output and sounds move on with timeGetTime(): every call first
    // catches up with the clock, filling streams as it goes. Everything then runs on the calling thread.
    void FollowClock();

    // Audio side: the next `frames` frames of interleaved stereo output.
    void Mix(int16_t* out, size_t frames);

    // Main thread, every frame: tops up the buffers of the playing streams from their sources.
    void RefillStreams();
    // Main thread: calls the end callback of each voice that has played to its end since the last
    // call and has not been started again since.
    void DeliverVoiceEnds();

    // Voices: memory sounds decoded whole.
    AudioVoiceId AddVoice();
    // Back to a fresh voice: done, no sound, full levels, loop count 1, no end callback.
    void InitVoice(AudioVoiceId voice);
    void SetVoiceSound(AudioVoiceId voice, std::shared_ptr<const PcmSound> sound);
    void SetVoiceEndCallback(AudioVoiceId voice, VoiceEndCallback callback);
    void SetVoiceLoopCount(AudioVoiceId voice, int count);
    // From the beginning. A voice with nothing to play ends at once.
    void StartVoice(AudioVoiceId voice);
    void StopVoice(AudioVoiceId voice);
    // A stopped voice goes on where it halted; one that is done starts from the beginning.
    void ResumeVoice(AudioVoiceId voice);
    AudioStatus VoiceStatus(AudioVoiceId voice);
    void SetVoiceLevels(AudioVoiceId voice, float left, float right);
    std::pair<float, float> VoiceLevels(AudioVoiceId voice);
    void SetVoicePositionMs(AudioVoiceId voice, int32_t ms);
    int32_t VoicePositionMs(AudioVoiceId voice);

    // Streams: decoded as they play.
    AudioStreamId AddStream(std::unique_ptr<PcmSource> source);
    void RemoveStream(AudioStreamId stream);
    void SetStreamLoopCount(AudioStreamId stream, int count);
    // From the beginning.
    void StartStream(AudioStreamId stream);
    // Pausing halts a playing stream where it is. Resuming goes on from there; a stream that is done
    // starts from the beginning.
    void PauseStream(AudioStreamId stream, bool pause);
    AudioStatus StreamStatus(AudioStreamId stream);
    void SetStreamLevels(AudioStreamId stream, float left, float right);
    std::pair<float, float> StreamLevels(AudioStreamId stream);
    // Milliseconds into the source, at its own rate.
    void SetStreamPositionMs(AudioStreamId stream, int32_t ms);
    int32_t StreamPositionMs(AudioStreamId stream);
    // Frames of the source played per second; the source's own rate at first.
    void SetStreamPlaybackRate(AudioStreamId stream, int hz);

  private:
    struct Playable;
    struct Voice;
    struct Stream;

    Voice* FindVoice(AudioVoiceId voice);
    Stream* FindStream(AudioStreamId stream);
    Playable* Find(bool isStream, uint32_t id);
    AudioStatus StatusOf(bool isStream, uint32_t id);
    void SetLevelsOf(bool isStream, uint32_t id, float left, float right);
    std::pair<float, float> LevelsOf(bool isStream, uint32_t id);
    void Sync();
    void Advance(size_t frames);
    void RefillAll();
    void FillStream(Stream& stream, size_t maxFrames);
    void RestartStream(Stream& stream, uint64_t frame, AudioStatus statusAfter, bool rewindLoops);
    template <bool kMix> void RenderVoice(Voice& voice, float* acc, size_t frames);
    template <bool kMix> void RenderStream(Stream& stream, float* acc, size_t frames);
    void MarkEndedStreams();

    std::mutex lock;
    std::vector<std::unique_ptr<Voice>> voices;
    std::unordered_map<AudioStreamId, std::unique_ptr<Stream>> streams;
    AudioStreamId nextStream = 1;
    std::vector<float> acc;       // audio side
    std::vector<int16_t> decoded; // main-thread side
    bool followClock = false;
    uint32_t lastClock = 0;
    uint64_t clockMs = 0;
    uint64_t framesAdvanced = 0;
};
