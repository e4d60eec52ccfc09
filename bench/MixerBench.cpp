// Cost of the mixer: one second of output with sixteen voices and three streams playing, given as a
// fraction of real time (fraction_of_real_time 0.01: one second of sound takes 10 ms of one core).
// Also a stream of a one-frame WAV file looped endlessly, the worst case for a looping stream, and what
// starting three MP3 streams at once (a bonus's music and ambience) costs the frames of the game.
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDecoder.h"
#include "platform/Mixer.h"

namespace {

// An endless tone held in memory, so the figure is the mixer's and not a decoder's.
class ToneSource : public PcmSource {
  public:
    ToneSource(int rate, int channels) : rate(rate), channels(channels) {}
    int SampleRate() const override { return rate; }
    int Channels() const override { return channels; }
    size_t Read(int16_t* out, size_t frames) override {
        for (size_t i = 0; i < frames; ++i, ++position)
            for (int c = 0; c < channels; ++c)
                *out++ = static_cast<int16_t>(8000 * std::sin(static_cast<double>(position) * 0.05));
        return frames;
    }
    bool Ended() const override { return false; }
    bool Seek(uint64_t frame) override {
        position = frame;
        return true;
    }

  private:
    int rate;
    int channels;
    uint64_t position = 0;
};

std::shared_ptr<const PcmSound> Tone(int rate, int channels) {
    auto sound = std::make_shared<PcmSound>();
    sound->sampleRate = rate;
    sound->channels = channels;
    for (int i = 0; i < rate * 2 * channels; ++i)
        sound->samples.push_back(static_cast<int16_t>(6000 * std::sin(i * 0.01)));
    return sound;
}

void MixOneSecond(benchmark::State& state) {
    Mixer mixer;
    // Sound effects come at both rates and both channel counts; half need rate conversion.
    for (int i = 0; i < 16; ++i) {
        AudioVoiceId v = mixer.AddVoice();
        mixer.SetVoiceSound(v, Tone(i % 2 ? 22050 : 44100, i % 4 < 2 ? 1 : 2));
        mixer.SetVoiceLoopCount(v, 0);
        mixer.SetVoiceLevels(v, 0.3f, 0.3f);
        mixer.StartVoice(v);
    }
    for (int i = 0; i < 3; ++i) {
        AudioStreamId s = mixer.AddStream(std::make_unique<ToneSource>(i == 0 ? 22050 : 44100, 2));
        mixer.SetStreamLoopCount(s, 0);
        mixer.StartStream(s);
    }
    std::vector<int16_t> out(1024 * 2);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // 44100 frames in the device's 1024-frame callbacks, with a refill every ~23 ms frame.
        for (int done = 0; done < Mixer::kOutputRate; done += 1024) {
            mixer.RefillStreams();
            mixer.Mix(out.data(), 1024);
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds of work per second of sound.
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["fraction_of_real_time"] = spent.count() / static_cast<double>(state.iterations());
}

BENCHMARK(MixOneSecond)->Unit(benchmark::kMillisecond);

// Ten seconds of a one-frame sound looped from its file. Target: well under 1% of real time.
void LoopOneFrameFileTenSeconds(benchmark::State& state) {
    // Game paths are relative: the file goes into the working folder for the run.
    char path[] = "vantaro-bench-XXXXXX";
    int fd = mkstemp(path);
    // RIFF/WAVE, PCM, mono, 44100 Hz, 16 bits, one frame.
    const uint8_t wav[] = {'R', 'I', 'F', 'F', 38,  0,   0,   0,   'W',  'A',  'V', 'E', 'f',  'm',  't', ' ',
                           16,  0,   0,   0,   1,   0,   1,   0,   0x44, 0xAC, 0,   0,   0x88, 0x58, 1,   0,
                           2,   0,   16,  0,   'd', 'a', 't', 'a', 2,    0,    0,   0,   0,    0x10};
    if (fd < 0 || write(fd, wav, sizeof wav) != static_cast<ssize_t>(sizeof wav)) {
        state.SkipWithError("cannot write the sound file");
        return;
    }
    close(fd);
    Mixer mixer;
    AudioStreamId s = mixer.AddStream(OpenSoundFile(path, nullptr));
    if (!s) {
        std::remove(path);
        state.SkipWithError("cannot open the sound file");
        return;
    }
    mixer.SetStreamLoopCount(s, 0);
    mixer.StartStream(s);
    std::vector<int16_t> out(1024 * 2);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int done = 0; done < Mixer::kOutputRate * 10; done += 1024) {
            mixer.RefillStreams();
            mixer.Mix(out.data(), 1024);
        }
        benchmark::DoNotOptimize(out.data());
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["fraction_of_real_time"] = spent.count() / static_cast<double>(state.iterations()) / 10;
    std::remove(path);
}

BENCHMARK(LoopOneFrameFileTenSeconds)->Unit(benchmark::kMillisecond);

// Three MP3 streams of three seconds started in one frame of the game, then played on with a refill
// every frame (16 ms of output). Gives the opening of the three files, the decoding in the frame that starts
// them and the costliest frame after it, medians over the runs, beside the 4 ms a whole frame may take.
void StartThreeMp3StreamsThenRefillEachFrame(benchmark::State& state) {
    char path[] = "vantaro-bench-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("cannot make the sound file");
        return;
    }
    close(fd);
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path, SFM_WRITE, &info);
    if (!file) {
        std::remove(path);
        state.SkipWithError("libsndfile cannot write MP3");
        return;
    }
    std::vector<int16_t> tone(44100 * 3 * 2);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<int16_t>(6000 * std::sin(static_cast<double>(i / 2) * 0.05));
    sf_writef_short(file, tone.data(), 44100 * 3);
    sf_close(file);

    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<double> opens, startFrames, laterFrames;
    std::vector<int16_t> out(706 * 2);
    for (auto _ : state) {
        Mixer mixer;
        std::vector<AudioStreamId> streams;
        Clock::time_point opened = Clock::now();
        for (int i = 0; i < 3; ++i)
            streams.push_back(mixer.AddStream(OpenSoundFile(path, nullptr)));
        opens.push_back(msSince(opened));
        if (std::count(streams.begin(), streams.end(), 0u) > 0) {
            state.SkipWithError("cannot open the sound file");
            break;
        }
        Clock::time_point start = Clock::now();
        for (AudioStreamId s : streams)
            mixer.StartStream(s);
        mixer.RefillStreams();
        startFrames.push_back(msSince(start));
        double costliest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            mixer.Mix(out.data(), 706);
            start = Clock::now();
            mixer.RefillStreams();
            costliest = std::max(costliest, msSince(start));
        }
        laterFrames.push_back(costliest);
    }
    std::remove(path);
    if (startFrames.empty()) return;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["open_ms"] = median(opens);
    state.counters["start_frame_ms"] = median(startFrames);
    state.counters["costliest_later_frame_ms"] = median(laterFrames);
    state.counters["target_frame_ms"] = 4.0;
}

BENCHMARK(StartThreeMp3StreamsThenRefillEachFrame)->Unit(benchmark::kMillisecond);

} // namespace
