#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The merged image of a Photoshop file: 8 bits a channel, RGB, raw or PackBits, up to 4 channels.
// Channels the file lacks are 0 for red, green and blue and 255 for alpha.
struct PsdPicture {
    int width = 0;
    int height = 0;
    int channels = 0;
    // red, green, blue, alpha; width x height bytes each, rows from the top.
    std::vector<uint8_t> planes[4];
};

// Neither side may be larger than this, nor the picture hold more than kMaxPicturePixels; bigger files
// are refused as not real pictures.
constexpr int kPsdMaxSide = 8192;

// The checked header of a file ReadPsd accepts, and where its image data starts.
struct PsdHeader {
    int width = 0;
    int height = 0;
    int channels = 0;
    bool packBits = false;
    size_t planesOffset = 0;
};

// The two steps of ReadPsd, for a reader that decodes into memory of its own: the header, then the
// four planes (width x height bytes each, red, green, blue, alpha) written whole into the buffers given,
// whatever they held; a null buffer skips its plane. Channels the file lacks are filled as ReadPsd
// fills them. False, as ReadPsd, when the data departs from the subset or is too short.
bool ReadPsdHeader(const uint8_t* data, size_t size, PsdHeader& out);
bool ReadPsdPlanes(const uint8_t* data, size_t size, const PsdHeader& header, uint8_t* const planes[4]);

// Reads the file's bytes. Every field is checked and nothing is read past the data: any departure
// from the subset, or data too short for what the header declares, gives false.
bool ReadPsd(const uint8_t* data, size_t size, PsdPicture& out);
