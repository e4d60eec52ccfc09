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

// Neither side may be larger than this; bigger files are refused as not real pictures.
constexpr int kPsdMaxSide = 8192;

// Reads the file's bytes. Every field is checked and nothing is read past the data: any departure
// from the subset, or data too short for what the header declares, gives false.
bool ReadPsd(const uint8_t* data, size_t size, PsdPicture& out);
