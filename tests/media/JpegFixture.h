#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

// A .jpg of w x h with that many components, compressed by libjpeg: `configure` sets what differs
// after the defaults, `fillRow` writes each row (given its index) into a row of w x components bytes.
template <typename Configure, typename FillRow>
std::vector<uint8_t> CompressJpeg(int w, int h, int components, J_COLOR_SPACE space, Configure configure,
                                  FillRow fillRow) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    configure(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * components);
    while (cinfo.next_scanline < cinfo.image_height) {
        fillRow(row, static_cast<int>(cinfo.next_scanline));
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// A .jpg made by libjpeg: components 3 (the pixel's colour given as r, g, b) or 1 (grey g); a busy
// pattern instead when asked, so that the picture's data outweighs its headers.
inline std::vector<uint8_t> MakeJpeg(int w, int h, int components, uint8_t r, uint8_t g, uint8_t b,
                                     bool busy = false) {
    return CompressJpeg(
        w, h, components, components == 3 ? JCS_RGB : JCS_GRAYSCALE,
        [](jpeg_compress_struct& cinfo) { jpeg_set_quality(&cinfo, 100, TRUE); },
        [&](std::vector<uint8_t>& row, int y) {
            for (int x = 0; x < w; ++x) {
                uint8_t noise = static_cast<uint8_t>((x * 37) ^ (y * 91));
                if (components == 3) {
                    row[3 * x] = busy ? noise : r;
                    row[3 * x + 1] = g;
                    row[3 * x + 2] = b;
                } else {
                    row[x] = busy ? noise : g;
                }
            }
        });
}

// A progressive .jpg (libjpeg's own scan script) of a plain mid-grey picture with 1 to 10 components:
// 1 grey, 3 red, green, blue, any other count components of no colour space.
inline std::vector<uint8_t> MakeProgressiveJpeg(int w, int h, int components) {
    return CompressJpeg(
        w, h, components,
        components == 3   ? JCS_RGB
        : components == 1 ? JCS_GRAYSCALE
                          : JCS_UNKNOWN,
        [](jpeg_compress_struct& cinfo) { jpeg_simple_progression(&cinfo); },
        [](std::vector<uint8_t>& row, int) { std::fill(row.begin(), row.end(), 128); });
}

// Rewrites the size in the frame header (the first SOF marker), leaving the data as it is.
inline void SetJpegSize(std::vector<uint8_t>& jpeg, int w, int h) {
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC1 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = static_cast<uint8_t>(h >> 8);
            jpeg[i + 6] = static_cast<uint8_t>(h);
            jpeg[i + 7] = static_cast<uint8_t>(w >> 8);
            jpeg[i + 8] = static_cast<uint8_t>(w);
            return;
        }
    }
}

// Repeats the last scan (from its SOS marker up to the end-of-image marker) so the file holds extra
// more scans; the repeats only refine what is there.
inline void RepeatLastScan(std::vector<uint8_t>& jpeg, int extra) {
    size_t last = 0;
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) last = i;
    std::vector<uint8_t> scan(jpeg.begin() + static_cast<std::ptrdiff_t>(last), jpeg.end() - 2);
    for (int i = 0; i < extra; ++i)
        jpeg.insert(jpeg.end() - 2, scan.begin(), scan.end());
}
