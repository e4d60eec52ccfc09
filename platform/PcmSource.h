#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A sound decoded whole: 16-bit samples, interleaved, one or two channels at the file's own rate.
struct PcmSound {
    int sampleRate = 0;
    int channels = 0; // 1 or 2
    std::vector<int16_t> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// Where a mixer stream gets its sound from. The mixer pulls from it on the main thread only, to keep
// its buffer filled, so a source may read files or decode as it likes; the audio thread never calls it.
// A file decoder is one kind; anything that produces 16-bit PCM (a movie's sound track) can be another.
class PcmSource {
  public:
    virtual ~PcmSource() = default;
    virtual int SampleRate() const = 0;
    virtual int Channels() const = 0; // 1 or 2
    // Up to `frames` interleaved frames into out. Fewer when the source has nothing more yet (a source
    // fed as it goes) or has come to its end.
    virtual size_t Read(int16_t* out, size_t frames) = 0;
    // True once the last frame has been read.
    virtual bool Ended() const = 0;
    // Moves to a frame counted from the start; clears Ended. False when the source cannot move there.
    virtual bool Seek(uint64_t frame) = 0;
};
