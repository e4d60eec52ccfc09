#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes small Photoshop files for tests: 8-bit RGB, the planes given (red, green, blue[, alpha]),
// raw or PackBits. The fields can be spoilt afterwards through the offsets below.
struct PsdFixture {
    int width = 0;
    int height = 0;
    std::vector<std::vector<uint8_t>> planes; // width x height bytes each
    bool packBits = false;
    uint16_t version = 1;
    uint16_t depth = 8;
    uint16_t mode = 3;
    uint32_t resourceLength = 0; // filler bytes in the image-resources section

    // Offsets of fields in the bytes Build gives.
    static constexpr size_t kVersionAt = 4;
    static constexpr size_t kChannelsAt = 12;
    static constexpr size_t kHeightAt = 14;
    static constexpr size_t kWidthAt = 18;
    static constexpr size_t kDepthAt = 22;
    static constexpr size_t kModeAt = 24;

    // A picture of one colour (and alpha when alpha >= 0).
    static PsdFixture Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, int alpha = -1) {
        PsdFixture f;
        f.width = w;
        f.height = h;
        size_t n = static_cast<size_t>(w) * h;
        f.planes = {std::vector<uint8_t>(n, r), std::vector<uint8_t>(n, g), std::vector<uint8_t>(n, b)};
        if (alpha >= 0) f.planes.emplace_back(n, static_cast<uint8_t>(alpha));
        return f;
    }

    static void Put16(std::vector<uint8_t>& out, uint32_t v) {
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v));
    }
    static void Put32(std::vector<uint8_t>& out, uint32_t v) {
        Put16(out, v >> 16);
        Put16(out, v & 0xFFFF);
    }
    static void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
        out[at] = static_cast<uint8_t>(v >> 24);
        out[at + 1] = static_cast<uint8_t>(v >> 16);
        out[at + 2] = static_cast<uint8_t>(v >> 8);
        out[at + 3] = static_cast<uint8_t>(v);
    }

    // PackBits of one row: runs of equal bytes as repeats, the rest as literals.
    static std::vector<uint8_t> PackRow(const uint8_t* row, int n) {
        std::vector<uint8_t> out;
        int i = 0;
        while (i < n) {
            int run = 1;
            while (i + run < n && run < 128 && row[i + run] == row[i])
                ++run;
            if (run >= 2) {
                out.push_back(static_cast<uint8_t>(257 - run));
                out.push_back(row[i]);
                i += run;
                continue;
            }
            int start = i, count = 0;
            while (i < n && count < 128 && !(i + 1 < n && row[i + 1] == row[i])) {
                ++i;
                ++count;
            }
            if (count == 0) { // a lone byte before a run
                ++i;
                count = 1;
            }
            out.push_back(static_cast<uint8_t>(count - 1));
            out.insert(out.end(), row + start, row + start + count);
        }
        return out;
    }

    std::vector<uint8_t> Build() const {
        std::vector<uint8_t> out = {'8', 'B', 'P', 'S'};
        Put16(out, version);
        for (int reserved = 0; reserved < 3; ++reserved) // six zero bytes
            Put16(out, 0);
        Put16(out, static_cast<uint32_t>(planes.size()));
        Put32(out, static_cast<uint32_t>(height));
        Put32(out, static_cast<uint32_t>(width));
        Put16(out, depth);
        Put16(out, mode);
        Put32(out, 0); // colour-mode data
        Put32(out, resourceLength);
        out.insert(out.end(), resourceLength, 0x5A);
        Put32(out, 0); // layers and masks
        Put16(out, packBits ? 1 : 0);
        if (!packBits) {
            for (const auto& plane : planes)
                out.insert(out.end(), plane.begin(), plane.end());
            return out;
        }
        std::vector<std::vector<uint8_t>> rows;
        for (const auto& plane : planes)
            for (int y = 0; y < height; ++y)
                rows.push_back(PackRow(plane.data() + static_cast<size_t>(y) * width, width));
        for (const auto& row : rows)
            Put16(out, static_cast<uint32_t>(row.size()));
        for (const auto& row : rows)
            out.insert(out.end(), row.begin(), row.end());
        return out;
    }
};
