#include "platform/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "platform/Files.h"

namespace {

// libsndfile reading from a file image held in memory.
struct MemoryImage {
    const std::vector<uint8_t>* bytes = nullptr;
    sf_count_t position = 0;
};

sf_count_t ImageLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryImage*>(user)->bytes->size());
}

sf_count_t ImageSeek(sf_count_t offset, int whence, void* user) {
    auto* image = static_cast<MemoryImage*>(user);
    sf_count_t size = static_cast<sf_count_t>(image->bytes->size());
    sf_count_t base = whence == SEEK_CUR ? image->position : whence == SEEK_END ? size : 0;
    sf_count_t target = base + offset;
    if (target < 0 || target > size) return -1;
    image->position = target;
    return target;
}

sf_count_t ImageRead(void* out, sf_count_t count, void* user) {
    auto* image = static_cast<MemoryImage*>(user);
    sf_count_t size = static_cast<sf_count_t>(image->bytes->size());
    sf_count_t n = std::clamp<sf_count_t>(size - image->position, 0, count);
    if (n > 0) std::memcpy(out, image->bytes->data() + image->position, static_cast<size_t>(n));
    image->position += n;
    return n;
}

sf_count_t ImageWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t ImageTell(void* user) {
    return static_cast<MemoryImage*>(user)->position;
}

// Reads frames of any channel count, keeping at most the first two channels.
class SndfileReader {
  public:
    SndfileReader(SNDFILE* file, const SF_INFO& info) : file(file), info(info) {}
    ~SndfileReader() { sf_close(file); }
    SndfileReader(const SndfileReader&) = delete;
    SndfileReader& operator=(const SndfileReader&) = delete;

    int SampleRate() const { return info.samplerate; }
    int Channels() const { return std::min(info.channels, 2); }

    size_t Read(int16_t* out, size_t frames) {
        if (info.channels <= 2) {
            sf_count_t n = sf_readf_short(file, out, static_cast<sf_count_t>(frames));
            return n > 0 ? static_cast<size_t>(n) : 0;
        }
        size_t done = 0;
        const size_t inChannels = static_cast<size_t>(info.channels);
        while (done < frames) {
            size_t want = std::min<size_t>(frames - done, 1024);
            wide.resize(want * inChannels);
            sf_count_t n = sf_readf_short(file, wide.data(), static_cast<sf_count_t>(want));
            if (n <= 0) break;
            for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
                out[(done + i) * 2] = wide[i * inChannels];
                out[(done + i) * 2 + 1] = wide[i * inChannels + 1];
            }
            done += static_cast<size_t>(n);
        }
        return done;
    }

    bool Seek(uint64_t frame) { return sf_seek(file, static_cast<sf_count_t>(frame), SEEK_SET) >= 0; }

  private:
    SNDFILE* file;
    SF_INFO info;
    std::vector<int16_t> wide;
};

// Keeps a file libsndfile opened when it holds sound we can play; else closes it and says why.
SNDFILE* Checked(SNDFILE* file, const SF_INFO& info, std::string* error) {
    if (!file) {
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.samplerate <= 0 || info.channels <= 0) {
        sf_close(file);
        if (error) *error = "Unsupported sound format.";
        return nullptr;
    }
    return file;
}

class SoundFileSource : public PcmSource {
  public:
    SoundFileSource(SNDFILE* file, const SF_INFO& info) : reader(file, info) {}

    int SampleRate() const override { return reader.SampleRate(); }
    int Channels() const override { return reader.Channels(); }
    size_t Read(int16_t* out, size_t frames) override {
        size_t n = reader.Read(out, frames);
        if (n < frames) ended = true;
        return n;
    }
    bool Ended() const override { return ended; }
    bool Seek(uint64_t frame) override {
        if (!reader.Seek(frame)) return false;
        ended = false;
        return true;
    }

  private:
    SndfileReader reader;
    bool ended = false;
};

} // namespace

std::shared_ptr<const PcmSound> DecodeSoundImage(const std::vector<uint8_t>& image,
                                                 const std::string& typeHint, std::string* error) {
    SF_VIRTUAL_IO io{ImageLength, ImageSeek, ImageRead, ImageWrite, ImageTell};
    MemoryImage memory{&image, 0};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file && typeHint == "mp3") {
        memory.position = 0;
        info = SF_INFO{};
        info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    }
    if (!Checked(file, info, error)) return nullptr;
    SndfileReader reader(file, info);
    auto sound = std::make_shared<PcmSound>();
    sound->sampleRate = reader.SampleRate();
    sound->channels = reader.Channels();
    const size_t channels = static_cast<size_t>(sound->channels);
    // The frame count in the header is a hint only (MP3 gives an estimate): read until the data ends.
    size_t frames = 0;
    const size_t chunk = 16384;
    for (;;) {
        sound->samples.resize((frames + chunk) * channels);
        size_t n = reader.Read(sound->samples.data() + frames * channels, chunk);
        frames += n;
        if (n < chunk) break;
    }
    sound->samples.resize(frames * channels);
    sound->samples.shrink_to_fit();
    return sound;
}

std::unique_ptr<PcmSource> OpenSoundFile(const std::string& gamePath, std::string* error) {
    std::string path = ResolvePath(gamePath);
    if (path.empty()) {
        if (error) *error = "File not found.";
        return nullptr;
    }
    SF_INFO info{};
    SNDFILE* file = Checked(sf_open(path.c_str(), SFM_READ, &info), info, error);
    if (!file) return nullptr;
    return std::make_unique<SoundFileSource>(file, info);
}
