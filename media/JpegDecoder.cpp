#include "media/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>

#include "media/ZandorSurface.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/PictureLimits.h"

namespace {

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// A progressive picture of the largest side keeps every coefficient while its scans are read: 8192 x
// 8192 pixels x 3 components x 2 bytes is 384 MB; the rest is the decoder's working memory. Beyond
// this the library fails (it has no backing store) instead of growing for a damaged header.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

// Called while the decoder reads its input: ends the decode once the scans outnumber any real picture.
void LimitScans(j_common_ptr cinfo) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number > kMaxJpegScans) JpegErrorExit(cinfo);
}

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
    jpeg_progress_mgr progress;
    std::memset(&progress, 0, sizeof progress);
    progress.progress_monitor = LimitScans;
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
    cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    cinfo.progress = &progress;
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    // No surface could hold a bigger picture, and none of the game's is near the pixel budget. Refused
    // before decoding starts, as a progressive decode reads every scan into memory sized by the header.
    jpeg_calc_output_dimensions(&cinfo);
    if (cinfo.output_width > static_cast<JDIMENSION>(kMaxSurfaceSide) ||
        cinfo.output_height > static_cast<JDIMENSION>(kMaxSurfaceSide) ||
        static_cast<int64_t>(cinfo.output_width) * cinfo.output_height > kMaxPicturePixels) {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    jpeg_start_decompress(&cinfo);

    int width = static_cast<int>(cinfo.output_width);
    int height = static_cast<int>(cinfo.output_height);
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
