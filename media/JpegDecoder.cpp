#include "media/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>

#include "media/ZandorSurface.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// The library calls this for the warnings it lets through (by default the first of each decode).
void ShowJpegMessage(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    ShowMessageBox("JPEG Error", text);
}

// Everything between setjmp and a possible longjmp is plain data, so the jump skips no destructor.
uint8_t* DecodeOpenFile(FILE* file, int* widthOut, int* heightOut) {
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    JpegErrorManager errors;
    uint8_t* volatile image = nullptr;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JpegErrorExit;
    errors.pub.output_message = ShowJpegMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete[] image;
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);

    int width = static_cast<int>(cinfo.output_width);
    int height = static_cast<int>(cinfo.output_height);
    // No surface could hold a bigger picture; refusing it here spares a pointless huge allocation.
    if (width > kMaxSurfaceSide || height > kMaxSurfaceSide) {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    // Zeroed, so rows of a kind that is not copied (CMYK) come out black rather than undefined.
    image = new (std::nothrow) uint8_t[static_cast<size_t>(width) * height * 3]();
    if (!image) {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    *widthOut = width;
    *heightOut = height;

    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * cinfo.output_components, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        jpeg_read_scanlines(&cinfo, row, 1);
        int rowIndex = static_cast<int>(cinfo.output_scanline) - 1;
        if (cinfo.output_components == 3)
            CopyRGBScanline(row[0], width, image, rowIndex);
        else if (cinfo.output_components == 1)
            CopyGreyScanline(row[0], width, image, rowIndex);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

} // namespace

void JpegErrorExit(jpeg_common_struct* cinfo) {
    // The message is formatted as the library expects, but the caller reports the failure itself.
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

void CopyRGBScanline(const uint8_t* row, int width, uint8_t* image, int rowIndex) {
    std::memcpy(image + static_cast<size_t>(rowIndex) * width * 3, row, static_cast<size_t>(width) * 3);
}

void CopyGreyScanline(const uint8_t* row, int width, uint8_t* image, int rowIndex) {
    uint8_t* out = image + static_cast<size_t>(rowIndex) * width * 3;
    for (int x = 0; x < width; ++x, out += 3)
        out[0] = out[1] = out[2] = row[x];
}

int SwapRedBlue(uint8_t* image, int width, int height) {
    if (!image) return 0;
    size_t count = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < count; ++i, image += 3) {
        uint8_t red = image[0];
        image[0] = image[2];
        image[2] = red;
    }
    return 1;
}

std::unique_ptr<uint8_t[]> DecodeJpegFile(const std::string& path, int* widthOut, int* heightOut) {
    int width = 0, height = 0;
    if (widthOut) *widthOut = 0;
    if (heightOut) *heightOut = 0;
    FILE* file = OpenGameFile(path, "rb");
    if (!file) return nullptr;
    std::unique_ptr<uint8_t[]> image(DecodeOpenFile(file, &width, &height));
    std::fclose(file);
    if (!image) return nullptr;
    if (widthOut) *widthOut = width;
    if (heightOut) *heightOut = height;
    return image;
}

std::unique_ptr<uint8_t[]> LoadJpegRGB(const std::string& path, int, int, int* widthOut, int* heightOut) {
    int width = 0, height = 0;
    std::unique_ptr<uint8_t[]> image = DecodeJpegFile(path, &width, &height);
    SwapRedBlue(image.get(), width, height);
    if (widthOut) *widthOut = width;
    if (heightOut) *heightOut = height;
    return image;
}
