#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/PixelFormat.h"

// Decoded pictures kept after a successful load, so that loading the same unchanged file again (the
// win display loads its payline art and box frames anew at every change of the shown win) is a copy
// instead of a read and a decode. Only ZandorSurface's loader uses it; callers never see it.
//
// A picture is kept under the file's path on disk, its size and modification time, and what else the
// decode depends on (has-alpha and the pixel format it was packed in). A file written within the last
// kPictureCacheSettleSeconds is decoded but not kept: a file system may stamp two writes in quick
// succession with the same time, and a picture kept then could hide the second write.
//
// Least recently used pictures go first once the kept pixels exceed the budget.
constexpr int kPictureCacheSettleSeconds = 2;
// All the win art of one machine at 32 bits (25 lines x four run lengths of a 652 x 330 picture with
// alpha, about 108 MB, and the lines' box frames) with room left for the pictures shown around it.
constexpr size_t kPictureCacheDefaultBudget = size_t{128} << 20;

// One decoded picture as the loader makes it: pitch bytes a row, an optional alpha mask of one byte a
// pixel. The bytes belong to whoever handed the picture over.
struct PictureBytes {
    int width = 0;
    int height = 0;
    int pitch = 0;
    int bitsPerPixel = 0;
    const uint8_t* pixels = nullptr;
    const uint8_t* alpha = nullptr;
};

// A file on disk as it is now, named by the loader's resolved path.
struct PictureFile {
    std::string key; // canonical path, has-alpha and pixel format
    uint64_t size = 0;
    int64_t modified = 0; // modification time in the file system's clock ticks
    bool settled = false; // old enough to be kept
};

// Fills file for the resolved path of a picture about to be decoded with hasAlpha into format. False
// when the file cannot be looked at; nothing is then found or kept for it.
bool DescribePictureFile(const std::string& resolvedPath, bool hasAlpha, const PixelFormat& format,
                         PictureFile& file);
// The kept picture of that file when its size and time still match (its bytes stay valid until the
// next call here); a kept picture of an older version of the file is dropped.
bool FindCachedPicture(const PictureFile& file, PictureBytes& picture);
// Keeps a copy of a picture just decoded from file (when settled and within the budget).
void KeepCachedPicture(const PictureFile& file, const PictureBytes& picture);

// Pixel and mask bytes held now, and the most that may be held; a smaller budget drops the least
// recently used at once.
size_t PictureCacheBytes();
void SetPictureCacheBudget(size_t bytes);
void ClearPictureCache();
