#include "platform/Mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/Clock.h"

namespace {

// Voices and streams set playing (counted on the main thread) and voices that ended (counted under the
// lock by either side), over every mixer. A mixer that looked and found nothing playing, or no ended
// voice, notes the count it saw: while the count stays there it has nothing to look for, and most
// frames of the game start and end nothing.
uint64_t startsCounted = 0;
std::atomic<uint64_t> endsCounted{0};
struct Looked {
    const Mixer* mixer = nullptr;
    uint64_t count = 0;
    bool Still(const Mixer* m, uint64_t now) const { return mixer == m && count == now; }
};
Looked foundQuiet;  // main thread
Looked foundNoEnds; // main thread

constexpr size_t kMixChunk = 1024;
// What a start or a seek decodes at once; the rest follows with the next refills.
constexpr size_t kPrefillFrames = 8192;
// The null device moves in steps of this many frames, filling streams in between.
constexpr size_t kClockStep = 4096;
// What a stream decodes at most in one frame of the game, a start's prefill included, in frames of
// output (186 ms): decoding the rest of a fresh buffer in one go took several milliseconds of a frame
// for a compressed file. A frame plays about 700 frames of output, so the buffer still fills within a
// few frames and its lead grows by more than ten times what a frame plays.
constexpr size_t kRefillOutputFrames = 8192;
// A looping source no longer than this is kept in memory after its first whole pass, and later passes
// are copied from there in blocks: a very short loop would otherwise seek its file once per pass,
// which for a sound of one frame is once per frame played.
constexpr size_t kKeptPassFrames = 1024;

// Source frames per output frame in 32.32 fixed point.
uint64_t StepFor(int rate) {
    return rate > 0 ? (static_cast<uint64_t>(rate) << 32) / Mixer::kOutputRate : 0;
}

float Fraction(uint32_t frac) {
    return static_cast<float>(frac) * (1.0f / 4294967296.0f);
}

// Milliseconds at a frame and a fraction of the next.
int32_t MsOf(uint64_t frame, uint32_t frac, int rate) {
    if (rate <= 0) return 0;
    uint64_t ms = (frame * 1000 + ((static_cast<uint64_t>(frac) * 1000) >> 32)) / static_cast<uint64_t>(rate);
    return static_cast<int32_t>(std::min<uint64_t>(ms, INT32_MAX));
}

uint64_t FrameOf(int32_t ms, int rate) {
    if (ms <= 0 || rate <= 0) return 0;
    return static_cast<uint64_t>(ms) * static_cast<uint64_t>(rate) / 1000;
}

float Gain(float level) {
    return level > 0.0f ? level : 0.0f;
}

// Adds one interpolated frame at a gain to the accumulator.
inline void Accumulate(float* out, int channels, const int16_t* a, const int16_t* b, float t, float left,
                       float right) {
    float l = a[0] + (b[0] - a[0]) * t;
    float r = channels == 1 ? l : a[1] + (b[1] - a[1]) * t;
    out[0] += l * left;
    out[1] += r * right;
}

// Whether the stream plays another pass after the one that just ended; counts it when it does.
bool TakeAnotherPass(int loopCount, int& loopsLeft) {
    if (loopCount != 0 && loopsLeft <= 1) return false;
    if (loopCount != 0) --loopsLeft;
    return true;
}

} // namespace

// What voices and streams have alike.
struct Mixer::Playable {
    AudioStatus status = AudioStatus::Done;
    float left = 1.0f;
    float right = 1.0f;
};

struct Mixer::Voice : Playable {
    std::shared_ptr<const PcmSound> sound;
    int loopCount = 1;
    int loopsLeft = 0;
    uint64_t position = 0;
    uint32_t frac = 0;
    VoiceEndCallback callback = nullptr;
    bool endPending = false;
};

struct Mixer::Stream : Playable {
    std::unique_ptr<PcmSource> source; // main thread only
    int sourceRate = 0;
    int channels = 1;
    uint64_t step = 0;
    // kStreamBufferFrames frames, made on the first start. Left uninitialised: only frames between
    // readIndex and writeIndex are ever read, and those were written.
    std::unique_ptr<int16_t[]> ring;
    uint64_t readIndex = 0; // frames since the last start or seek
    uint64_t writeIndex = 0;
    uint32_t frac = 0;
    bool finished = false; // the source has delivered its last pass
    int loopCount = 1;
    // The source frame at readIndex 0, and the source's length once a pass has reached its end, so a
    // position can be told across loops.
    uint64_t seekFrame = 0;
    uint64_t length = 0;
    // Main thread only: where the source is, and the passes still to decode.
    uint64_t sourceFrame = 0;
    int loopsLeft = 0;
    // Main thread only: frames a start or a seek decoded since the last refill, which that refill
    // decodes less by.
    uint64_t prefilled = 0;
    // Main thread only: a short source's whole pass once read (see kKeptPassFrames), whether the pass
    // being read now is recorded into it, and whether passes come from it instead of the source.
    std::vector<int16_t> pass;
    bool passKept = false;
    bool recording = false;
    bool fromPass = false;
};

Mixer::Mixer() : acc(kMixChunk * 2) {}

Mixer::~Mixer() = default;

void Mixer::FollowClock() {
    std::lock_guard<std::mutex> guard(lock);
    followClock = true;
    lastClock = timeGetTime();
    clockMs = 0;
    framesAdvanced = 0;
}

Mixer::Voice* Mixer::FindVoice(AudioVoiceId voice) {
    return voice >= 1 && voice <= voices.size() ? voices[voice - 1].get() : nullptr;
}

Mixer::Stream* Mixer::FindStream(AudioStreamId stream) {
    auto it = streams.find(stream);
    return it == streams.end() ? nullptr : it->second.get();
}

Mixer::Playable* Mixer::Find(bool isStream, uint32_t id) {
    return isStream ? static_cast<Playable*>(FindStream(id)) : FindVoice(id);
}

AudioStatus Mixer::StatusOf(bool isStream, uint32_t id) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    Playable* p = Find(isStream, id);
    return p ? p->status : AudioStatus::Done;
}

void Mixer::SetLevelsOf(bool isStream, uint32_t id, float left, float right) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    if (Playable* p = Find(isStream, id)) {
        p->left = left;
        p->right = right;
    }
}

std::pair<float, float> Mixer::LevelsOf(bool isStream, uint32_t id) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    Playable* p = Find(isStream, id);
    return p ? std::make_pair(p->left, p->right) : std::make_pair(0.0f, 0.0f);
}

// ---- rendering (under the lock) ----

template <bool kMix> void Mixer::RenderVoice(Voice& v, float* out, size_t frames) {
    const PcmSound* sound = v.sound.get();
    const size_t length = sound ? sound->Frames() : 0;
    const int channels = sound ? sound->channels : 1;
    const uint64_t step = sound ? StepFor(sound->sampleRate) : 0;
    const float left = Gain(v.left), right = Gain(v.right);
    // Wraps a looping voice back to its start, or ends it; false when it has ended.
    auto wrapOrEnd = [&]() {
        if (v.position < length) return true;
        if (length > 0 && step > 0 && (v.loopCount == 0 || v.loopsLeft > 1)) {
            if (v.loopCount != 0) --v.loopsLeft;
            v.position %= length;
            return true;
        }
        v.position = length;
        v.frac = 0;
        v.status = AudioStatus::Done;
        v.endPending = true;
        endsCounted.fetch_add(1);
        return false;
    };
    if (!wrapOrEnd()) return;
    for (size_t i = 0; i < frames; ++i) {
        if constexpr (kMix) {
            const int16_t* data = sound->samples.data();
            size_t next = v.position + 1 < length ? v.position + 1 : v.position;
            const size_t c = static_cast<size_t>(channels);
            Accumulate(out + i * 2, channels, data + v.position * c, data + next * c, Fraction(v.frac), left,
                       right);
        }
        uint64_t f = static_cast<uint64_t>(v.frac) + step;
        v.position += f >> 32;
        v.frac = static_cast<uint32_t>(f);
        if (!wrapOrEnd()) return;
    }
}

template <bool kMix> void Mixer::RenderStream(Stream& s, float* out, size_t frames) {
    const uint64_t mask = kStreamBufferFrames - 1;
    const size_t c = static_cast<size_t>(s.channels);
    const float left = Gain(s.left), right = Gain(s.right);
    for (size_t i = 0; i < frames; ++i) {
        if (s.readIndex >= s.writeIndex) {
            // Out of sound: done when the source is, else a gap until the main thread fills it.
            if (s.finished) s.status = AudioStatus::Done;
            return;
        }
        if constexpr (kMix) {
            uint64_t next = s.readIndex + 1 < s.writeIndex ? s.readIndex + 1 : s.readIndex;
            Accumulate(out + i * 2, s.channels, s.ring.get() + (s.readIndex & mask) * c,
                       s.ring.get() + (next & mask) * c, Fraction(s.frac), left, right);
        }
        uint64_t f = static_cast<uint64_t>(s.frac) + s.step;
        s.readIndex = std::min(s.readIndex + (f >> 32), s.writeIndex);
        s.frac = static_cast<uint32_t>(f);
    }
    if (s.readIndex >= s.writeIndex && s.finished) s.status = AudioStatus::Done;
}

void Mixer::Mix(int16_t* out, size_t frames) {
    std::lock_guard<std::mutex> guard(lock);
    while (frames > 0) {
        size_t n = std::min(frames, kMixChunk);
        std::fill(acc.begin(), acc.begin() + static_cast<std::ptrdiff_t>(n * 2), 0.0f);
        for (auto& v : voices)
            if (v->status == AudioStatus::Playing) RenderVoice<true>(*v, acc.data(), n);
        for (auto& [id, s] : streams)
            if (s->status == AudioStatus::Playing) RenderStream<true>(*s, acc.data(), n);
        for (size_t i = 0; i < n * 2; ++i)
            out[i] = static_cast<int16_t>(std::clamp(std::lrint(acc[i]), -32768L, 32767L));
        out += n * 2;
        frames -= n;
    }
}

void Mixer::Advance(size_t frames) {
    std::lock_guard<std::mutex> guard(lock);
    for (auto& v : voices)
        if (v->status == AudioStatus::Playing) RenderVoice<false>(*v, nullptr, frames);
    for (auto& [id, s] : streams)
        if (s->status == AudioStatus::Playing) RenderStream<false>(*s, nullptr, frames);
}

void Mixer::MarkEndedStreams() {
    std::lock_guard<std::mutex> guard(lock);
    for (auto& [id, s] : streams)
        if (s->status == AudioStatus::Playing) RenderStream<false>(*s, nullptr, 0);
}

// Catches up with the clock when there is no device: in steps, so streams longer than their buffer
// are filled as they go.
void Mixer::Sync() {
    if (!followClock) return;
    uint32_t now = timeGetTime();
    clockMs += static_cast<uint32_t>(now - lastClock);
    lastClock = now;
    uint64_t due = clockMs * kOutputRate / 1000;
    if (due == framesAdvanced) return;
    // Nothing plays: there is nothing to move on, only the time to note.
    if (!foundQuiet.Still(this, startsCounted)) {
        const uint64_t starts = startsCounted;
        std::lock_guard<std::mutex> guard(lock);
        const bool anyPlaying =
            std::any_of(voices.begin(), voices.end(),
                        [](const auto& v) { return v->status == AudioStatus::Playing; }) ||
            std::any_of(streams.begin(), streams.end(),
                        [](const auto& s) { return s.second->status == AudioStatus::Playing; });
        if (!anyPlaying) foundQuiet = {this, starts};
    }
    if (foundQuiet.Still(this, startsCounted)) {
        framesAdvanced = due;
        return;
    }
    // Each step plays from what is buffered, as a device would; a playing stream short of what the step
    // reads (just seeked, or at a fast rate) is filled first, so the clock never finds it empty.
    auto topUp = [this](size_t outputFrames) {
        for (auto& [id, s] : streams) {
            size_t missing;
            {
                std::lock_guard<std::mutex> guard(lock);
                if (s->status != AudioStatus::Playing) continue;
                // The frames the step moves over, and the one after the last for interpolating.
                const uint64_t read = (static_cast<uint64_t>(outputFrames) * s->step + s->frac) >> 32;
                const uint64_t needed = std::min<uint64_t>(read + 2, kStreamBufferFrames);
                const uint64_t buffered = s->writeIndex - s->readIndex;
                missing = static_cast<size_t>(needed > buffered ? needed - buffered : 0);
            }
            if (missing > 0) FillStream(*s, missing);
        }
    };
    while (framesAdvanced < due) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(due - framesAdvanced, kClockStep));
        topUp(n);
        Advance(n);
        framesAdvanced += n;
    }
    // A stream that used up its buffer exactly learns here that its source has nothing more.
    topUp(0);
    MarkEndedStreams();
}

// ---- streams: the main thread's side ----

void Mixer::FillStream(Stream& s, size_t maxFrames) {
    const size_t c = static_cast<size_t>(s.channels);
    const uint64_t mask = kStreamBufferFrames - 1;
    // Puts the first n frames of `decoded` after the buffered sound. Under the lock.
    auto writeToRing = [&](size_t n) {
        for (size_t i = 0; i < n; ++i) {
            size_t slot = static_cast<size_t>((s.writeIndex + i) & mask);
            std::copy_n(decoded.data() + i * c, c, s.ring.get() + slot * c);
        }
        s.writeIndex += n;
    };
    size_t filled = 0;
    bool passHadFrames = s.sourceFrame > 0;
    while (filled < maxFrames) {
        size_t space;
        {
            std::lock_guard<std::mutex> guard(lock);
            if (s.finished || !s.ring) return; // ended, or never started
            space = kStreamBufferFrames - static_cast<size_t>(s.writeIndex - s.readIndex);
        }
        size_t want = std::min({space, maxFrames - filled, kStreamBufferFrames / 4});
        if (want == 0) return;
        decoded.resize(want * c);
        if (s.fromPass) {
            // As many passes of the kept one as fit, wrapping without touching the source.
            const size_t passFrames = s.pass.size() / c;
            size_t n = 0;
            bool last = false;
            while (n < want) {
                size_t k = std::min(want - n, passFrames - static_cast<size_t>(s.sourceFrame));
                std::copy_n(s.pass.data() + s.sourceFrame * c, k * c, decoded.data() + n * c);
                n += k;
                s.sourceFrame += k;
                if (s.sourceFrame < passFrames) break;
                if (!TakeAnotherPass(s.loopCount, s.loopsLeft)) {
                    last = true;
                    break;
                }
                s.sourceFrame = 0;
            }
            std::lock_guard<std::mutex> guard(lock);
            writeToRing(n);
            filled += n;
            if (last) {
                s.finished = true;
                return;
            }
            continue;
        }
        size_t n = s.source->Read(decoded.data(), want);
        if (s.recording) {
            if (s.sourceFrame + n <= kKeptPassFrames) {
                s.pass.insert(s.pass.end(), decoded.begin(),
                              decoded.begin() + static_cast<std::ptrdiff_t>(n * c));
            } else {
                s.recording = false;
                s.pass = {};
            }
        }
        if (n > 0) {
            std::lock_guard<std::mutex> guard(lock);
            writeToRing(n);
            filled += n;
            s.sourceFrame += n;
            passHadFrames = true;
        }
        if (n == want) continue;
        if (!s.source->Ended()) return; // nothing more yet
        if (s.recording && passHadFrames) s.passKept = true;
        s.recording = false;
        bool again =
            passHadFrames && TakeAnotherPass(s.loopCount, s.loopsLeft) && (s.passKept || s.source->Seek(0));
        std::lock_guard<std::mutex> guard(lock);
        if (s.length == 0) s.length = s.sourceFrame;
        if (!again) {
            s.finished = true;
            return;
        }
        s.sourceFrame = 0;
        passHadFrames = false;
        s.fromPass = s.passKept;
        s.recording = !s.passKept && s.length <= kKeptPassFrames;
    }
}

void Mixer::RefillAll() {
    for (auto& [id, s] : streams) {
        // Source frames played in kRefillOutputFrames of output, and never fewer than a start decodes.
        const uint64_t played = (static_cast<uint64_t>(kRefillOutputFrames) * s->step) >> 32;
        const uint64_t budget = std::clamp<uint64_t>(played, kPrefillFrames, kStreamBufferFrames);
        const uint64_t prefilled = std::exchange(s->prefilled, 0);
        if (budget > prefilled) FillStream(*s, static_cast<size_t>(budget - prefilled));
    }
}

void Mixer::RefillStreams() {
    // On the clock, with nothing playing and no stream to fill, nothing is due: the time passed is noted
    // by whichever call next needs it, and every start looks at the clock first.
    if (followClock && streams.empty() && foundQuiet.Still(this, startsCounted)) return;
    Sync();
    RefillAll();
}

// Empties the buffer and decodes again from `frame` of the source. A short sound that is started
// again from its beginning (a lever or a reel stop at every spin) usually still lies whole in the
// buffer: it is rewound there instead, and the source, left at its end, only goes on to a next pass.
void Mixer::RestartStream(Stream& s, uint64_t frame, AudioStatus statusAfter, bool rewindLoops) {
    bool rewind;
    {
        std::lock_guard<std::mutex> guard(lock);
        rewind = frame == 0 && s.finished && s.seekFrame == 0 && s.length > 0 &&
                 s.length <= kStreamBufferFrames && s.writeIndex == s.length && s.sourceFrame == s.length;
        s.status = AudioStatus::Done;
        s.readIndex = 0;
        if (!rewind) s.writeIndex = 0;
        s.frac = 0;
        s.finished = false;
        s.seekFrame = frame;
    }
    if (!s.ring)
        s.ring =
            std::make_unique_for_overwrite<int16_t[]>(kStreamBufferFrames * static_cast<size_t>(s.channels));
    if (rewindLoops) s.loopsLeft = s.loopCount;
    if (!rewind) {
        s.source->Seek(frame);
        s.sourceFrame = frame;
        s.fromPass = false;
        // A pass read from the start may be short enough to keep.
        s.recording = frame == 0 && !s.passKept && (s.length == 0 || s.length <= kKeptPassFrames);
        if (s.recording) s.pass.clear();
    }
    const uint64_t written = s.writeIndex; // only this thread moves it
    FillStream(s, kPrefillFrames);
    s.prefilled += s.writeIndex - written;
    std::lock_guard<std::mutex> guard(lock);
    s.status = statusAfter;
    if (statusAfter == AudioStatus::Playing) ++startsCounted;
}

AudioStreamId Mixer::AddStream(std::unique_ptr<PcmSource> source) {
    if (!source || source->SampleRate() <= 0 || source->Channels() < 1 || source->Channels() > 2) return 0;
    Sync();
    auto s = std::make_unique<Stream>();
    s->sourceRate = source->SampleRate();
    s->channels = source->Channels();
    s->step = StepFor(s->sourceRate);
    s->source = std::move(source);
    std::lock_guard<std::mutex> guard(lock);
    AudioStreamId id = nextStream++;
    streams.emplace(id, std::move(s));
    return id;
}

void Mixer::RemoveStream(AudioStreamId stream) {
    Sync();
    std::unique_ptr<Stream> gone;
    std::lock_guard<std::mutex> guard(lock);
    auto it = streams.find(stream);
    if (it == streams.end()) return;
    gone = std::move(it->second);
    streams.erase(it);
}

void Mixer::SetStreamLoopCount(AudioStreamId stream, int count) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    if (Stream* s = FindStream(stream)) s->loopCount = std::max(count, 0);
}

void Mixer::StartStream(AudioStreamId stream) {
    Sync();
    if (Stream* s = FindStream(stream)) RestartStream(*s, 0, AudioStatus::Playing, true);
}

void Mixer::PauseStream(AudioStreamId stream, bool pause) {
    Sync();
    Stream* s = FindStream(stream);
    if (!s) return;
    std::unique_lock<std::mutex> guard(lock);
    if (pause) {
        if (s->status == AudioStatus::Playing) s->status = AudioStatus::Stopped;
    } else if (s->status == AudioStatus::Stopped) {
        s->status = AudioStatus::Playing;
        ++startsCounted;
    } else if (s->status == AudioStatus::Done) {
        guard.unlock();
        RestartStream(*s, 0, AudioStatus::Playing, true);
    }
}

AudioStatus Mixer::StreamStatus(AudioStreamId stream) {
    return StatusOf(true, stream);
}

void Mixer::SetStreamLevels(AudioStreamId stream, float left, float right) {
    SetLevelsOf(true, stream, left, right);
}

std::pair<float, float> Mixer::StreamLevels(AudioStreamId stream) {
    return LevelsOf(true, stream);
}

void Mixer::SetStreamPositionMs(AudioStreamId stream, int32_t ms) {
    Sync();
    Stream* s = FindStream(stream);
    if (!s) return;
    uint64_t frame = FrameOf(ms, s->sourceRate);
    if (s->length > 0) frame = std::min(frame, s->length);
    AudioStatus status;
    {
        std::lock_guard<std::mutex> guard(lock);
        status = s->status;
    }
    RestartStream(*s, frame, status, false);
}

int32_t Mixer::StreamPositionMs(AudioStreamId stream) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    Stream* s = FindStream(stream);
    if (!s) return 0;
    uint64_t frame = s->seekFrame + s->readIndex;
    if (s->length > 0 && frame >= s->length) {
        // Past the end of a pass means a later pass, except for the very end of the sound.
        bool atEnd = s->status == AudioStatus::Done && frame % s->length == 0;
        frame = atEnd ? s->length : frame % s->length;
    }
    return MsOf(frame, s->frac, s->sourceRate);
}

void Mixer::SetStreamPlaybackRate(AudioStreamId stream, int hz) {
    Sync();
    if (hz <= 0) return;
    std::lock_guard<std::mutex> guard(lock);
    if (Stream* s = FindStream(stream)) s->step = StepFor(hz);
}

// ---- voices ----

AudioVoiceId Mixer::AddVoice() {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    voices.push_back(std::make_unique<Voice>());
    return static_cast<AudioVoiceId>(voices.size());
}

void Mixer::InitVoice(AudioVoiceId voice) {
    Sync();
    std::shared_ptr<const PcmSound> old;
    std::lock_guard<std::mutex> guard(lock);
    if (Voice* v = FindVoice(voice)) {
        old = std::move(v->sound);
        *v = Voice{};
    }
}

void Mixer::SetVoiceSound(AudioVoiceId voice, std::shared_ptr<const PcmSound> sound) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    if (Voice* v = FindVoice(voice)) {
        if (sound && (sound->channels < 1 || sound->channels > 2 || sound->sampleRate <= 0)) sound = nullptr;
        std::swap(v->sound, sound); // the old sound is freed here, on this thread
        v->status = AudioStatus::Done;
        v->position = 0;
        v->frac = 0;
        v->endPending = false;
    }
}

void Mixer::SetVoiceEndCallback(AudioVoiceId voice, VoiceEndCallback callback) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    if (Voice* v = FindVoice(voice)) v->callback = callback;
}

void Mixer::SetVoiceLoopCount(AudioVoiceId voice, int count) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    if (Voice* v = FindVoice(voice)) v->loopCount = std::max(count, 0);
}

void Mixer::StartVoice(AudioVoiceId voice) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    Voice* v = FindVoice(voice);
    if (!v) return;
    v->position = 0;
    v->frac = 0;
    v->loopsLeft = v->loopCount;
    v->endPending = false;
    v->status = AudioStatus::Playing;
    ++startsCounted;
    RenderVoice<false>(*v, nullptr, 0); // nothing to play ends here
}

void Mixer::StopVoice(AudioVoiceId voice) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    Voice* v = FindVoice(voice);
    if (v && v->status == AudioStatus::Playing) v->status = AudioStatus::Stopped;
}

void Mixer::ResumeVoice(AudioVoiceId voice) {
    Sync();
    std::unique_lock<std::mutex> guard(lock);
    Voice* v = FindVoice(voice);
    if (!v) return;
    if (v->status == AudioStatus::Stopped) {
        v->status = AudioStatus::Playing;
        ++startsCounted;
        v->endPending = false;
        RenderVoice<false>(*v, nullptr, 0);
    } else if (v->status == AudioStatus::Done) {
        guard.unlock();
        StartVoice(voice);
    }
}

AudioStatus Mixer::VoiceStatus(AudioVoiceId voice) {
    return StatusOf(false, voice);
}

void Mixer::SetVoiceLevels(AudioVoiceId voice, float left, float right) {
    SetLevelsOf(false, voice, left, right);
}

std::pair<float, float> Mixer::VoiceLevels(AudioVoiceId voice) {
    return LevelsOf(false, voice);
}

void Mixer::SetVoicePositionMs(AudioVoiceId voice, int32_t ms) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    Voice* v = FindVoice(voice);
    if (!v || !v->sound) return;
    v->position = std::min<uint64_t>(FrameOf(ms, v->sound->sampleRate), v->sound->Frames());
    v->frac = 0;
}

int32_t Mixer::VoicePositionMs(AudioVoiceId voice) {
    Sync();
    std::lock_guard<std::mutex> guard(lock);
    Voice* v = FindVoice(voice);
    return v && v->sound ? MsOf(v->position, v->frac, v->sound->sampleRate) : 0;
}

void Mixer::DeliverVoiceEnds() {
    // Nothing playing ends on the clock.
    if (!followClock || !foundQuiet.Still(this, startsCounted)) Sync();
    const uint64_t ends = endsCounted.load();
    if (foundNoEnds.Still(this, ends)) return;
    std::vector<std::pair<VoiceEndCallback, AudioVoiceId>> due;
    {
        std::lock_guard<std::mutex> guard(lock);
        foundNoEnds = {this, ends};
        for (size_t i = 0; i < voices.size(); ++i) {
            Voice& v = *voices[i];
            if (!v.endPending) continue;
            v.endPending = false;
            if (v.status == AudioStatus::Done && v.callback)
                due.emplace_back(v.callback, static_cast<AudioVoiceId>(i + 1));
        }
    }
    for (auto& [callback, id] : due)
        callback(id);
}
