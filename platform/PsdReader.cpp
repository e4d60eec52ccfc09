#include "platform/PsdReader.h"

#include <cstring>
#include <memory>
#include <new>

#include "platform/PictureLimits.h"

namespace {

// Big-endian reads that refuse to pass the end of the data.
class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool U16(uint32_t& value) {
        if (size - pos < 2) return false;
        value = static_cast<uint32_t>(data[pos] << 8 | data[pos + 1]);
        pos += 2;
        return true;
    }
    bool U32(uint32_t& value) {
        if (size - pos < 4) return false;
        value = static_cast<uint32_t>(data[pos]) << 24 | static_cast<uint32_t>(data[pos + 1]) << 16 |
                static_cast<uint32_t>(data[pos + 2]) << 8 | data[pos + 3];
        pos += 4;
        return true;
    }
    bool Skip(size_t count) {
        if (size - pos < count) return false;
        pos += count;
        return true;
    }
    bool SkipSection() {
        uint32_t length;
        return U32(length) && Skip(length);
    }
    const uint8_t* Here() const { return data + pos; }
    size_t Left() const { return size - pos; }

  private:
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

// One plane of PackBits: header n 0..127 copies n + 1 bytes, 129..255 repeats the next byte 257 - n
// times, 128 does nothing. A run that would pass the plane's end or the data's end fails.
bool UnpackPlane(Reader& in, uint8_t* out, size_t planeSize) {
    size_t done = 0;
    const uint8_t* p = in.Here();
    size_t left = in.Left();
    size_t used = 0;
    while (done < planeSize) {
        if (used >= left) return false;
        uint8_t n = p[used++];
        if (n < 128) {
            size_t count = static_cast<size_t>(n) + 1;
            if (left - used < count || planeSize - done < count) return false;
            std::memcpy(out + done, p + used, count);
            used += count;
            done += count;
        } else if (n > 128) {
            size_t count = 257 - static_cast<size_t>(n);
            if (used >= left || planeSize - done < count) return false;
            std::memset(out + done, p[used++], count);
            done += count;
        }
    }
    return in.Skip(used);
}

} // namespace

bool ReadPsdHeader(const uint8_t* data, size_t size, PsdHeader& out) {
    if (!data) return false;
    Reader in(data, size);
    if (size < 4 || std::memcmp(data, "8BPS", 4) != 0) return false;
    in.Skip(4);
    uint32_t version, channels, height, width, depth, mode, compression;
    if (!in.U16(version) || version != 1 || !in.Skip(6)) return false;
    if (!in.U16(channels) || channels < 1 || channels > 4) return false;
    if (!in.U32(height) || !in.U32(width)) return false;
    if (width < 1 || height < 1 || width > kPsdMaxSide || height > kPsdMaxSide) return false;
    if (static_cast<int64_t>(width) * height > kMaxPicturePixels) return false;
    if (!in.U16(depth) || depth != 8 || !in.U16(mode) || mode != 3) return false;
    // Colour-mode data, image resources, layers and masks.
    if (!in.SkipSection() || !in.SkipSection() || !in.SkipSection()) return false;
    if (!in.U16(compression) || compression > 1) return false;

    size_t planeSize = static_cast<size_t>(width) * height;
    if (compression == 0) {
        if (in.Left() / planeSize < channels) return false;
    } else {
        // The per-row byte counts; the rows themselves are read as one run per plane.
        if (!in.Skip(static_cast<size_t>(channels) * height * 2)) return false;
        // Two bytes of PackBits give at most 128, so shorter data cannot hold the picture; checked
        // before the planes are made, so a tiny file cannot ask for a huge allocation.
        if (in.Left() * 64 < planeSize * channels) return false;
    }

    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.channels = static_cast<int>(channels);
    out.packBits = compression == 1;
    out.planesOffset = size - in.Left();
    return true;
}

bool ReadPsdPlanes(const uint8_t* data, size_t size, const PsdHeader& header, uint8_t* const planes[4]) {
    if (!data || header.planesOffset > size) return false;
    const size_t planeSize = static_cast<size_t>(header.width) * header.height;
    Reader in(data + header.planesOffset, size - header.planesOffset);
    for (int c = 0; c < 4; ++c) {
        uint8_t* plane = planes[c];
        if (c >= header.channels) {
            if (plane) std::memset(plane, c == 3 ? 255 : 0, planeSize);
            continue;
        }
        if (!header.packBits) {
            if (in.Left() < planeSize) return false;
            if (plane) std::memcpy(plane, in.Here(), planeSize);
            in.Skip(planeSize);
        } else if (plane) {
            if (!UnpackPlane(in, plane, planeSize)) return false;
        } else {
            // A plane nobody wants is still unpacked, to find where the next one starts.
            std::unique_ptr<uint8_t[]> unused(new (std::nothrow) uint8_t[planeSize]);
            if (!unused || !UnpackPlane(in, unused.get(), planeSize)) return false;
        }
    }
    return true;
}

bool ReadPsd(const uint8_t* data, size_t size, PsdPicture& out) {
    PsdHeader header;
    if (!ReadPsdHeader(data, size, header)) return false;
    const size_t planeSize = static_cast<size_t>(header.width) * header.height;
    PsdPicture picture;
    picture.width = header.width;
    picture.height = header.height;
    picture.channels = header.channels;
    try {
        for (std::vector<uint8_t>& plane : picture.planes)
            plane.resize(planeSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    uint8_t* const planes[4] = {picture.planes[0].data(), picture.planes[1].data(), picture.planes[2].data(),
                                picture.planes[3].data()};
    if (!ReadPsdPlanes(data, size, header, planes)) return false;
    out = std::move(picture);
    return true;
}
