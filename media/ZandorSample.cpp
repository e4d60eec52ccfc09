/*
 * Plays sounds either as streams opened from a file or as samples decoded whole into memory and
 * played on one voice taken from a fixed pool of mixer voices. Each sample joins a registry when
 * made and leaves it when destroyed; the registry is how a pool voice is known to be held, how a
 * voice's end clears its owner and how shutdown forgets every handle. InitSoundSystem fills the
 * pool; without it no memory sample ever gets a voice. UpdateSampleFades, called once a frame,
 * steps only the samples on the fading list.
 */
#include "media/ZandorSample.h"

#include <algorithm>
#include <cstdlib>

#include "platform/AudioDecoder.h"
#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kPoolSize = 16;

// The samples with a fade on, in the order their fades began; a pass steps only these, so that a
// machine's many quiet samples cost nothing while one of them fades. Never destroyed: samples held in
// static objects leave it as they go, after everything else.
std::vector<ZandorSample*>& Fading() {
    static auto* fading = new std::vector<ZandorSample*>;
    return *fading;
}

// No duplicates: a sample that starts a second fade keeps its first place.
void NoteFading(ZandorSample* sample) {
    auto& fading = Fading();
    if (std::find(fading.begin(), fading.end(), sample) == fading.end()) fading.push_back(sample);
}

std::vector<ZandorSample*>& Registry() {
    static std::vector<ZandorSample*> registry;
    return registry;
}

std::vector<AudioVoiceId>& Pool() {
    static std::vector<AudioVoiceId> pool;
    return pool;
}

Mixer* Output() {
    return AudioDevice::GetMixer();
}

// 53 per cent gives a level of 0.53.
float LevelOf(int percent) {
    return static_cast<float>(percent) / 100.0f;
}

// A level back into per cent, integer part. The level is a float, so 53 / 100 reads back as
// 52.99999...; the small bias gives back the per cent that was set.
int PercentOf(float level) {
    return static_cast<int>(static_cast<double>(level) * 100.0 + 1e-3);
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

ZandorSample::ZandorSample() {
    Registry().push_back(this);
}

ZandorSample::~ZandorSample() {
    // Leaving both lists last means neither a voice's end nor a fade pass can reach the sample
    // after it is gone.
    if (Mixer* m = Output()) {
        if (stream) m->RemoveStream(stream);
    }
    ReleaseVoice();
    image.reset();
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
    auto& fading = Fading();
    fading.erase(std::remove(fading.begin(), fading.end(), this), fading.end());
}

void ZandorSample::InitSoundSystem() {
    RegisterSoundShutdownAtExit();
    // The pool is cleared and refilled on every call, each time with new voices from the mixer.
    if (!AudioDevice::IsOpen()) AudioDevice::Open(AudioDeviceKind::System);
    Mixer* m = Output();
    auto& pool = Pool();
    pool.clear();
    for (int i = 0; i < kPoolSize; ++i)
        pool.push_back(m->AddVoice());
}

AudioVoiceId ZandorSample::FindFreeSampleHandle() {
    Mixer* m = Output();
    if (!m) return 0;
    m->DeliverVoiceEnds(); // voices that ended since the last frame go back to the pool first
    const auto& registry = Registry();
    // A voice is free when no sample holds it and the mixer does not report it playing; 0 means
    // none of the pool's voices is free.
    for (AudioVoiceId candidate : Pool()) {
        bool held = std::any_of(registry.begin(), registry.end(),
                                [candidate](const ZandorSample* s) { return s->voice == candidate; });
        if (!held && m->VoiceStatus(candidate) != AudioStatus::Playing) return candidate;
    }
    return 0;
}

void ZandorSample::ReleaseVoice() {
    if (!voice) return;
    if (Mixer* m = Output()) m->StopVoice(voice);
    voice = 0;
}

bool ZandorSample::OpenStream(const std::string& gamePath) {
    memoryMode = false;
    path = gamePath;
    // A new stream is taken as starting at 100, so that a later SetVolume is not skipped by the
    // equality check.
    if (stream) {
        if (Mixer* m = Output()) m->RemoveStream(stream);
        stream = 0;
        volume = 100;
    }
    stream = AudioDevice::OpenStream(gamePath);
    // A failed open leaves stream at 0, so the stream calls below do nothing for it.
    if (!stream) ShowMessageBox("Sound Error", "Error: '" + gamePath + "' : " + AudioDevice::LastError());
    return stream != 0;
}

bool ZandorSample::LoadSample(const std::string& gamePath) {
    memoryMode = true;
    ReleaseVoice();
    image.reset();
    imageSize = 0;
    path = gamePath;
    // Type comes from the extension in all-lower or all-upper case only; any other case leaves it
    // empty for the decoder.
    if (Contains(gamePath, ".mp3") || Contains(gamePath, ".MP3"))
        type = "mp3";
    else if (Contains(gamePath, ".wav") || Contains(gamePath, ".WAV"))
        type = "wav";
    else
        type.clear();
    std::vector<uint8_t> bytes;
    if (!ReadGameFile(gamePath, bytes)) return false;
    // imageSize is the file's size, set even when decoding fails.
    imageSize = static_cast<uint32_t>(bytes.size());
    image = DecodeSoundImage(bytes, type, nullptr);
    return image != nullptr;
}

void ZandorSample::Play(int newVolume, int loopCount) {
    Mixer* m = Output();
    if (!m) return;
    if (!memoryMode) {
        if (!stream) return;
        SetVolume(newVolume);
        // A paused stream carries on where it was; the loop count is applied only on a fresh
        // start.
        if (paused) {
            m->PauseStream(stream, false);
            paused = false;
        } else {
            m->SetStreamLoopCount(stream, loopCount);
            m->StartStream(stream);
        }
        return;
    }
    // A memory sample takes a voice on its first play and keeps it until the voice ends or is
    // released; with all voices busy the play is dropped.
    if (!voice) {
        AudioVoiceId taken = FindFreeSampleHandle();
        if (!taken) return;
        voice = taken;
        m->InitVoice(voice);
        m->SetVoiceSound(voice, image);
        m->SetVoiceEndCallback(voice, OnSampleEnd);
        volume = 100; // a fresh voice plays at full level
    }
    SetVolume(newVolume);
    if (paused) {
        m->ResumeVoice(voice);
        paused = false;
    } else {
        m->SetVoiceLoopCount(voice, loopCount);
        m->StartVoice(voice);
    }
}

void ZandorSample::PlayOnce(int newVolume) {
    fadeOut.active = false;
    Play(newVolume, 1);
}

void ZandorSample::PlayLooped(int newVolume) {
    // A loop that was fading out towards a pause carries on where it is.
    if (fadeOut.active && (fadeOut.endFlags & kFadeOutPause)) paused = true;
    fadeOut.active = false;
    Play(newVolume, 0);
}

void ZandorSample::Pause() {
    Mixer* m = Output();
    if (!m) return;
    if (!memoryMode) {
        if (!stream) return;
        m->PauseStream(stream, true);
    } else {
        if (!voice) return;
        // Stopping without a rewind keeps the position, so ResumeVoice carries on from it.
        m->StopVoice(voice);
    }
    paused = true;
}

void ZandorSample::Stop() {
    Mixer* m = Output();
    if (!m) return;
    if (!memoryMode) {
        // A stream is only paused here, at its position; a memory voice is stopped and rewound to
        // 0 but stays held.
        if (stream) m->PauseStream(stream, true);
    } else if (voice) {
        m->StopVoice(voice);
        m->SetVoicePositionMs(voice, 0);
    }
}

bool ZandorSample::IsPlaying() const {
    // Most samples asked every frame never opened (a file the game's data lacks).
    if (!(memoryMode ? voice : stream)) return false;
    Mixer* m = Output();
    if (!m) return false;
    if (!memoryMode) return m->StreamStatus(stream) == AudioStatus::Playing;
    return m->VoiceStatus(voice) == AudioStatus::Playing;
}

void ZandorSample::SetVolume(int percent) {
    Mixer* m = Output();
    // The check compares with the level last set, which is why a fresh voice or stream resets
    // volume to 100.
    if (!m || percent == volume) return; // fades and music call this every frame
    // volume changes only when there is a stream or voice to set it on.
    if (!memoryMode && stream) {
        volume = percent;
        m->SetStreamLevels(stream, LevelOf(percent), LevelOf(percent));
    } else if (memoryMode && voice) {
        volume = percent;
        m->SetVoiceLevels(voice, LevelOf(percent), LevelOf(percent));
    }
}

int ZandorSample::GetVolume() const {
    Mixer* m = Output();
    if (!m) return 0;
    // Read back from the mixer, stream before voice whatever the mode.
    if (stream) return PercentOf(m->StreamLevels(stream).first);
    if (voice) return PercentOf(m->VoiceLevels(voice).first);
    return 0;
}

void ZandorSample::SetPositionMs(int32_t ms) {
    Mixer* m = Output();
    if (!m) return;
    if (stream)
        m->SetStreamPositionMs(stream, ms);
    else if (memoryMode && voice)
        m->SetVoicePositionMs(voice, ms);
}

int32_t ZandorSample::GetPositionMs() const {
    Mixer* m = Output();
    if (!m) return 0;
    if (stream) return m->StreamPositionMs(stream);
    if (voice) return m->VoicePositionMs(voice);
    return 0;
}

void ZandorSample::SetPlaybackRate(int hz) {
    Mixer* m = Output();
    if (m && stream) m->SetStreamPlaybackRate(stream, hz);
}

void ZandorSample::FadeIn(uint32_t ms, int targetVolume, uint32_t flags) {
    NoteFading(this);
    fadeIn.active = true;
    fadeIn.duration = ms;
    fadeIn.start = timeGetTime();
    fadeIn.target = targetVolume;
    // Starting at 0 and then playing at 0 means the voice, taken inside Play, starts silent.
    if (flags & kFadeInPlayOnce) {
        SetVolume(0);
        PlayOnce(0);
    } else if (flags & kFadeInPlayLooped) {
        SetVolume(0);
        PlayLooped(0);
    }
}

// Starts no playback; the volume falls from startVolume as it is stepped.
void ZandorSample::FadeOut(uint32_t ms, int startVolume, uint32_t flags) {
    NoteFading(this);
    fadeOut.active = true;
    fadeOut.duration = ms;
    fadeOut.start = timeGetTime();
    fadeOut.startVolume = startVolume;
    fadeOut.endFlags = flags;
}

// A fade of 0 ms ends at once at its end volume.
void ZandorSample::StepFades(uint32_t now) {
    if (fadeIn.active) {
        // Target 80 over 1000 ms, 250 ms in, gives progress 0.25 and volume 20; unsigned
        // subtraction stays right across a clock wrap.
        double progress =
            fadeIn.duration == 0 ? 1.0 : static_cast<double>(now - fadeIn.start) / fadeIn.duration;
        SetVolume(static_cast<int>(fadeIn.target * std::min(progress, 1.0)));
        if (progress >= 1.0) fadeIn.active = false;
    }
    if (fadeOut.active) {
        double remaining =
            fadeOut.duration == 0 ? 0.0 : 1.0 - static_cast<double>(now - fadeOut.start) / fadeOut.duration;
        SetVolume(static_cast<int>(fadeOut.startVolume * std::max(remaining, 0.0)));
        if (remaining <= 0.0) {
            fadeOut.active = false;
            // With both end flags set, stopping wins over pausing.
            if (fadeOut.endFlags & kFadeOutStop)
                Stop();
            else if (fadeOut.endFlags & kFadeOutPause)
                Pause();
        }
    }
}

void RegisterSoundShutdownAtExit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Made before the handler is registered, so they are still there when it runs at exit.
    Registry();
    Pool();
    std::atexit(ShutdownSoundSystem);
}

void ShutdownSoundSystem() {
    // Handles are zeroed after the device closes, so destructors of static samples that run later
    // find no stream or voice to release.
    AudioDevice::Close();
    Pool().clear();
    for (ZandorSample* sample : Registry()) {
        sample->stream = 0;
        sample->voice = 0;
    }
}

void PlayOnceIfAudible(ZandorSample* sample, int volume) {
    // A volume of 0 plays nothing rather than playing silently.
    if (sample && volume != 0) sample->PlayOnce(volume);
}

void PlayLoopedIfAudible(ZandorSample* sample, int volume) {
    if (sample && volume != 0) sample->PlayLooped(volume);
}

void OnSampleEnd(AudioVoiceId voice) {
    // Its holder loses the voice, so IsPlaying reports false and the next Play takes a fresh one.
    for (ZandorSample* sample : Registry())
        if (sample->voice == voice) sample->voice = 0;
}

void UpdateSampleFades() {
    // The device is updated on every call, with or without fades.
    AudioDevice::Update();
    auto& fading = Fading();
    if (fading.empty()) return;
    const uint32_t now = timeGetTime();
    // A step only sets volumes and stops or pauses its own sample: it starts no fade and frees no sample.
    for (ZandorSample* sample : fading)
        if (sample->fadeIn.active || sample->fadeOut.active) sample->StepFades(now);
    // Finished samples are dropped after the pass, not during it, so the loop above never walks a
    // changing list.
    std::erase_if(fading,
                  [](const ZandorSample* sample) { return !sample->IsFadingIn() && !sample->IsFadingOut(); });
}

const std::vector<ZandorSample*>& SampleRegistry() {
    return Registry();
}

const std::vector<AudioVoiceId>& SampleHandlePool() {
    return Pool();
}
