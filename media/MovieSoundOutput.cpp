#include "media/MovieSoundOutput.h"

#include <algorithm>

#include "platform/AudioDevice.h"
#include "platform/PcmSource.h"

namespace {
MovieSoundOutputFactory factory;

constexpr int kTrackRate = 44100;
constexpr int kTrackChannels = 2;

// A sound track held whole in memory, fed to the mixer as a stream.
class TrackSource final : public PcmSource {
  public:
    explicit TrackSource(std::vector<int16_t> samples) : samples(std::move(samples)) {}

    int SampleRate() const override { return kTrackRate; }
    int Channels() const override { return kTrackChannels; }
    size_t Read(int16_t* out, size_t frames) override {
        size_t count = std::min(frames, Frames() - position);
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(position * kTrackChannels),
                    count * kTrackChannels, out);
        position += count;
        return count;
    }
    bool Ended() const override { return position >= Frames(); }
    bool Seek(uint64_t frame) override {
        if (frame > Frames()) return false;
        position = static_cast<size_t>(frame);
        return true;
    }

  private:
    size_t Frames() const { return samples.size() / kTrackChannels; }

    std::vector<int16_t> samples;
    size_t position = 0; // in frames
};

// Plays the track on a stream of the game's mixer, once from the start each time. Without a sound
// output it stays silent, and a stream of an output closed since is never touched.
class MixerMovieSound final : public MovieSoundOutput {
  public:
    ~MixerMovieSound() override { Remove(); }

    void SetSamples(std::vector<int16_t> samples) override {
        Remove();
        Mixer* current = AudioDevice::GetMixer();
        if (!current || samples.size() < kTrackChannels) return;
        stream = current->AddStream(std::make_unique<TrackSource>(std::move(samples)));
        if (!stream) return;
        mixer = current;
        mixer->SetStreamLoopCount(stream, 1);
    }
    void Start() override {
        if (Mixer* m = Output()) m->StartStream(stream);
    }
    void Stop() override {
        if (Mixer* m = Output()) m->PauseStream(stream, true);
    }

  private:
    Mixer* Output() const { return stream && mixer == AudioDevice::GetMixer() ? mixer : nullptr; }
    void Remove() {
        if (Mixer* m = Output()) m->RemoveStream(stream);
        stream = 0;
        mixer = nullptr;
    }

    Mixer* mixer = nullptr;
    AudioStreamId stream = 0;
};
} // namespace

std::unique_ptr<MovieSoundOutput> MakeMovieSoundOutput() {
    if (factory) return factory();
    return std::make_unique<MixerMovieSound>();
}

void SetMovieSoundOutputFactory(MovieSoundOutputFactory newFactory) {
    factory = std::move(newFactory);
}
