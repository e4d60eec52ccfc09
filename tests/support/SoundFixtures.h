#pragma once
// Small sound files made by the tests themselves: PCM WAV written byte by byte, and the other codings
// (ADPCM, MP3) through libsndfile's own encoders.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace SoundFixtures {

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A PCM WAV of interleaved 16-bit samples stored at 8 (unsigned, top byte kept) or 16 bits.
inline std::vector<uint8_t> Wav(int rate, int channels, int bits, const std::vector<int16_t>& samples) {
    const uint32_t bytesPerSample = static_cast<uint32_t>(bits / 8);
    const uint32_t dataSize = static_cast<uint32_t>(samples.size()) * bytesPerSample;
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Put32(out, 36 + dataSize + (dataSize & 1));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate * channels) * bytesPerSample);
    Put16(out, static_cast<uint32_t>(channels) * bytesPerSample);
    Put16(out, static_cast<uint32_t>(bits));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataSize);
    for (int16_t s : samples) {
        if (bits == 8)
            out.push_back(static_cast<uint8_t>((s >> 8) + 128));
        else
            Put16(out, static_cast<uint16_t>(s));
    }
    if (dataSize & 1) out.push_back(0);
    return out;
}

// `frames` frames of one value in every channel.
inline std::vector<int16_t> Constant(size_t frames, int channels, int16_t value) {
    return std::vector<int16_t>(frames * static_cast<size_t>(channels), value);
}

// A sine in every channel.
inline std::vector<int16_t> Sine(size_t frames, int channels, int rate, double hz, double amplitude) {
    std::vector<int16_t> out;
    for (size_t i = 0; i < frames; ++i) {
        auto v = static_cast<int16_t>(amplitude * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / rate));
        for (int c = 0; c < channels; ++c)
            out.push_back(v);
    }
    return out;
}

// A WAV of `seconds` of one value at 16 bits.
inline std::vector<uint8_t> SteadyWav(double seconds, int rate = 22050, int channels = 1,
                                      int16_t value = 8000) {
    return Wav(rate, channels, 16, Constant(static_cast<size_t>(seconds * rate), channels, value));
}

struct Growing {
    std::vector<uint8_t> bytes;
    sf_count_t position = 0;
};

// Encodes through libsndfile (format as SF_FORMAT_* bits); empty when libsndfile cannot.
inline std::vector<uint8_t> Encode(int format, int rate, int channels, const std::vector<int16_t>& samples) {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* u) { return static_cast<sf_count_t>(static_cast<Growing*>(u)->bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* u) {
        auto* g = static_cast<Growing*>(u);
        sf_count_t base = whence == SEEK_CUR   ? g->position
                          : whence == SEEK_END ? static_cast<sf_count_t>(g->bytes.size())
                                               : 0;
        g->position = base + offset;
        return g->position;
    };
    io.read = [](void* out, sf_count_t count, void* u) {
        auto* g = static_cast<Growing*>(u);
        sf_count_t n = std::max<sf_count_t>(
            0, std::min<sf_count_t>(count, static_cast<sf_count_t>(g->bytes.size()) - g->position));
        if (n > 0) std::memcpy(out, g->bytes.data() + g->position, static_cast<size_t>(n));
        g->position += n;
        return n;
    };
    io.write = [](const void* in, sf_count_t count, void* u) {
        auto* g = static_cast<Growing*>(u);
        size_t end = static_cast<size_t>(g->position + count);
        if (end > g->bytes.size()) g->bytes.resize(end);
        std::memcpy(g->bytes.data() + g->position, in, static_cast<size_t>(count));
        g->position += count;
        return count;
    };
    io.tell = [](void* u) { return static_cast<Growing*>(u)->position; };
    Growing file;
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    if (!sf_format_check(&info)) return {};
    SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!sf) return {};
    // Written as floats: libsndfile 1.2.0's MP3 encoder copies only half of each block of stereo shorts.
    std::vector<float> asFloat(samples.begin(), samples.end());
    for (float& f : asFloat)
        f /= 32768.0f;
    sf_writef_float(sf, asFloat.data(),
                    static_cast<sf_count_t>(samples.size() / static_cast<size_t>(channels)));
    sf_close(sf);
    return file.bytes;
}

} // namespace SoundFixtures
