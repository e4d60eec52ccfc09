#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Where an AVI clip's sound track plays, by default on a stream of the game's mixer: 16-bit stereo
// samples at 44100 Hz, started from the beginning each time the clip starts and stopped with it.
class MovieSoundOutput {
  public:
    virtual ~MovieSoundOutput() = default;
    virtual void SetSamples(std::vector<int16_t> samples) = 0;
    // From the beginning, also while it plays.
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// The output for one clip.
std::unique_ptr<MovieSoundOutput> MakeMovieSoundOutput();
// While set, MakeMovieSoundOutput asks this instead (tests listen in); nullptr restores the default.
using MovieSoundOutputFactory = std::function<std::unique_ptr<MovieSoundOutput>()>;
void SetMovieSoundOutputFactory(MovieSoundOutputFactory factory);
