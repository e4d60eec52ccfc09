#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

// A .jpg made by libjpeg: components 3 (the pixel's colour given as r, g, b) or 1 (grey g); a busy
// pattern instead when asked, so that the picture's data outweighs its headers.
inline std::vector<uint8_t> MakeJpeg(int w, int h, int components, uint8_t r, uint8_t g, uint8_t b,
                                     bool busy = false) {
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
    cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        std::vector<uint8_t> row;
        for (int x = 0; x < w; ++x) {
            uint8_t noise = static_cast<uint8_t>((x * 37) ^ (cinfo.next_scanline * 91));
            if (components == 3)
                row.insert(row.end(), {busy ? noise : r, g, b});
            else
                row.push_back(busy ? noise : g);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}
