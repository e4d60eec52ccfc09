#include "media/MovieSoundOutput.h"

namespace {
MovieSoundOutputFactory factory;

// Keeps the track and plays nothing: the stand-in until clips play through the game's audio layer.
class SilentMovieSound final : public MovieSoundOutput {
  public:
    void SetSamples(std::vector<int16_t> newSamples) override { samples = std::move(newSamples); }
    void Start() override {}
    void Stop() override {}

  private:
    std::vector<int16_t> samples;
};
} // namespace

std::unique_ptr<MovieSoundOutput> MakeMovieSoundOutput() {
    if (factory) return factory();
    return std::make_unique<SilentMovieSound>();
}

void SetMovieSoundOutputFactory(MovieSoundOutputFactory newFactory) {
    factory = std::move(newFactory);
}
