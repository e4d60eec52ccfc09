#include "platform/AudioDecoder.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"

namespace {

// The first bytes of a file are enough to tell the two kinds the game plays from everything else.
constexpr size_t kContainerProbeBytes = 12;

// RIFF/WAVE, or MP3 by its ID3 tag or the sync of its first frame. libsndfile would open any format
// it knows, and some of its readers leak memory on a damaged file; only these two are ever wanted.
bool IsWavOrMp3(const uint8_t* head, size_t size) {
    if (size >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) return true;
    if (size >= 3 && std::memcmp(head, "ID3", 3) == 0) return true;
    return size >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}

constexpr const char* kUnsupported = "Unsupported sound format.";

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

// libsndfile reading a file through a buffer of its own. Reading the file itself, libsndfile makes two
// system calls per MP3 frame (its header, then its body) and opens it several times more to look for
// resource forks; on a virtual machine those calls took about a third of decoding a stream's start.
class BufferedFile {
  public:
    explicit BufferedFile(int fd) : fd(fd) {
        struct stat st {};
        size = fstat(fd, &st) == 0 ? static_cast<sf_count_t>(st.st_size) : 0;
    }
    ~BufferedFile() { close(fd); }
    BufferedFile(const BufferedFile&) = delete;
    BufferedFile& operator=(const BufferedFile&) = delete;

    static SF_VIRTUAL_IO Io() { return {Length, Seek, Read, Write, Tell}; }
    void Rewind() { position = 0; }

    sf_count_t Read(uint8_t* out, sf_count_t count) {
        sf_count_t done = 0;
        while (done < count) {
            if (position >= start && position < start + length) {
                sf_count_t n = std::min(count - done, start + length - position);
                std::memcpy(out + done, buffer + (position - start), static_cast<size_t>(n));
                done += n;
                position += n;
                continue;
            }
            // Large reads go straight to the caller; small ones refill the buffer from here.
            const bool direct = count - done >= static_cast<sf_count_t>(sizeof buffer);
            uint8_t* into = direct ? out + done : buffer;
            const size_t want = direct ? static_cast<size_t>(count - done) : sizeof buffer;
            ssize_t n = pread(fd, into, want, static_cast<off_t>(position));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            if (direct) {
                done += n;
                position += n;
            } else {
                start = position;
                length = n;
            }
        }
        return done;
    }

  private:
    static BufferedFile* Of(void* user) { return static_cast<BufferedFile*>(user); }
    static sf_count_t Length(void* user) { return Of(user)->size; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
        BufferedFile* file = Of(user);
        sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->size : 0;
        if (base + offset < 0) return -1;
        file->position = base + offset;
        return file->position;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* user) {
        return Of(user)->Read(static_cast<uint8_t*>(out), count);
    }
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* user) { return Of(user)->position; }

    int fd;
    sf_count_t size = 0;
    sf_count_t position = 0;
    sf_count_t start = 0; // the file offset of buffer[0]
    sf_count_t length = 0;
    uint8_t buffer[32768];
};

// The MPEG layer a file name's extension names, as libsndfile takes it when it cannot tell a file by
// its contents; 0 for any other name.
int MpegFormatOfName(const std::string& path) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.size() - dot != 4) return 0;
    std::string ext = path.substr(dot + 1);
    for (char& ch : ext)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ext == "mp1") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_I;
    if (ext == "mp2") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_II;
    if (ext == "mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return 0;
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
        if (error) *error = kUnsupported;
        return nullptr;
    }
    return file;
}

class SoundFileSource : public PcmSource {
  public:
    SoundFileSource(std::unique_ptr<BufferedFile> bytes, SNDFILE* file, const SF_INFO& info)
        : bytes(std::move(bytes)), reader(file, info) {}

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
    std::unique_ptr<BufferedFile> bytes; // outlives the reader, which closes the file first
    SndfileReader reader;
    bool ended = false;
};

} // namespace

std::shared_ptr<const PcmSound> DecodeSoundImage(const std::vector<uint8_t>& image,
                                                 const std::string& typeHint, std::string* error,
                                                 size_t maxSamples) {
    if (!IsWavOrMp3(image.data(), image.size())) {
        if (error) *error = kUnsupported;
        return nullptr;
    }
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
    const size_t maxFrames = maxSamples / channels;
    for (;;) {
        size_t want = std::min(chunk, maxFrames + 1 - frames);
        sound->samples.resize((frames + want) * channels);
        size_t n = reader.Read(sound->samples.data() + frames * channels, want);
        frames += n;
        if (frames > maxFrames) {
            if (error) *error = "Sound too long to hold in memory.";
            return nullptr;
        }
        if (n < want) break;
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
    int fd = OpenGameFileForReading(gamePath);
    if (fd < 0) {
        if (error) *error = kUnsupported;
        return nullptr;
    }
    auto bytes = std::make_unique<BufferedFile>(fd);
    uint8_t head[kContainerProbeBytes] = {};
    const size_t headSize = static_cast<size_t>(bytes->Read(head, sizeof head));
    if (!IsWavOrMp3(head, headSize)) {
        if (error) *error = kUnsupported;
        return nullptr;
    }
    // As libsndfile opens a file by name: by its contents, else by its extension.
    SF_VIRTUAL_IO io = BufferedFile::Io();
    SF_INFO info{};
    bytes->Rewind();
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, bytes.get());
    const int byName = MpegFormatOfName(path);
    if (!file && byName != 0 && sf_error(nullptr) == SF_ERR_UNRECOGNISED_FORMAT) {
        info = SF_INFO{};
        info.format = byName;
        bytes->Rewind();
        file = sf_open_virtual(&io, SFM_READ, &info, bytes.get());
    }
    if (!Checked(file, info, error)) return nullptr;
    return std::make_unique<SoundFileSource>(std::move(bytes), file, info);
}
