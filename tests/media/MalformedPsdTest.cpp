/*
 * Checks that the PSD reader refuses damaged input. Each case starts from a small valid PsdFixture
 * and overwrites a header field, cuts the file or changes a PackBits byte. ZandorSurface::Load
 * must then fail with one box while the picture it held stays. Other tests check that valid
 * fixtures decode and that ReadPsdHeader followed by ReadPsdPlanes gives what ReadPsd gives. A
 * last test checks that every prefix fails and that any randomly damaged file that is accepted
 * still has planes of width x height bytes.
 */
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/ZandorSurface.h"
#include "platform/PsdReader.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A small valid picture, 4 x 3 with alpha; PackBits when asked.
Bytes Valid(bool packBits) {
    PsdFixture f = PsdFixture::Solid(4, 3, 10, 20, 30, 40);
    // Byte 5 is row 1, column 1 of the first plane; changing it keeps that plane from being a
    // single value.
    f.planes[0][5] = 99;
    f.packBits = packBits;
    return f.Build();
}

// Offset of the image data (after the compression field) in Valid's bytes.
constexpr size_t kDataAt = 26 + 4 + 4 + 4 + 2;

Bytes Edited(bool packBits, const std::function<void(Bytes&)>& edit) {
    Bytes b = Valid(packBits);
    edit(b);
    return b;
}

// Overwrites the bytes from offset at onward with values; the file keeps its length.
Bytes Put(bool packBits, size_t at, std::vector<uint8_t> values) {
    return Edited(packBits, [&](Bytes& b) { std::copy(values.begin(), values.end(), b.begin() + at); });
}

struct Case {
    const char* name;
    Bytes bytes;
};

// Each case is one damaged file, named for what was changed. Those built with true use PackBits,
// whose data begins with the row table at kDataAt.
std::vector<Case> MalformedFiles() {
    // The PackBits row table holds 4 planes x 3 rows x 2 bytes = 24 bytes, starting at kDataAt.
    const size_t rowTable = 4 * 3 * 2; // channels x height 16-bit counts
    return {
        {"empty file", {}},
        {"wrong signature", Put(false, 0, {'8', 'B', 'P', 'B'})},
        {"version 2", Put(false, PsdFixture::kVersionAt, {0, 2})},
        {"five channels", Put(false, PsdFixture::kChannelsAt, {0, 5})},
        {"no channels", Put(false, PsdFixture::kChannelsAt, {0, 0})},
        {"depth 16", Put(false, PsdFixture::kDepthAt, {0, 16})},
        {"depth 1", Put(false, PsdFixture::kDepthAt, {0, 1})},
        {"grey mode", Put(false, PsdFixture::kModeAt, {0, 1})},
        {"width 0", Put(false, PsdFixture::kWidthAt, {0, 0, 0, 0})},
        {"height too large", Put(false, PsdFixture::kHeightAt, {0, 0, 0x20, 0x01})},
        {"width 4 billion", Put(false, PsdFixture::kWidthAt, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"cut in the header", Edited(false, [](Bytes& b) { b.resize(20); })},
        {"colour-mode section past the end", Put(false, 26, {0x7F, 0xFF, 0xFF, 0xFF})},
        {"resources section past the end", Put(false, 30, {0, 0, 1, 0})},
        {"layer section past the end", Put(false, 34, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"no compression field", Edited(false, [](Bytes& b) { b.resize(kDataAt - 1); })},
        {"compression 2 (zip)", Put(false, kDataAt - 2, {0, 2})},
        {"raw data one byte short", Edited(false, [](Bytes& b) { b.pop_back(); })},
        {"row table cut", Edited(true, [rowTable](Bytes& b) { b.resize(kDataAt + rowTable - 1); })},
        {"PackBits data ends inside a plane", Edited(true, [](Bytes& b) { b.resize(b.size() - 3); })},
        // The first row of red is a repeat (253, 10); these headers ask for 128 bytes of a 12-byte plane.
        {"PackBits literal passes the plane", Put(true, kDataAt + rowTable, {127})},
        {"PackBits repeat passes the plane", Put(true, kDataAt + rowTable, {0x81, 10})},
        {"PackBits literal passes the data", Edited(true,
                                                    [rowTable](Bytes& b) {
                                                        // Only the first control byte is left: 5 asks for a
                                                        // literal of 6 bytes that are not there.
                                                        b.resize(kDataAt + rowTable + 1);
                                                        b.back() = 5;
                                                    })},
        {"PackBits repeat without its byte", Edited(true,
                                                    [rowTable](Bytes& b) {
                                                        // 0xFE asks for the next byte 3 times, and there is
                                                        // no next byte.
                                                        b.resize(kDataAt + rowTable + 1);
                                                        b.back() = 0xFE;
                                                    })},
        {"huge picture from a few bytes", Edited(true,
                                                 [](Bytes& b) {
                                                     // Declares 8192 x 8192 while the data stays that of
                                                     // the 4 x 3 picture.
                                                     PsdFixture::Set32(b, PsdFixture::kWidthAt, 8192);
                                                     PsdFixture::Set32(b, PsdFixture::kHeightAt, 8192);
                                                 })},
    };
}

// The surface first holds a good 2 x 2 picture without alpha. After each bad load it must still
// have width 2 and no alpha or mask.
TEST(MalformedPsd, EachFailsWithOneBoxAndLeavesThePicture) {
    TempGameRoot root;
    HeadlessPlatform platform;
    root.WriteFile("Gfx/Good.psd", PsdFixture::Solid(2, 2, 1, 2, 3).Build());
    for (const Case& c : MalformedFiles()) {
        root.WriteFile("Gfx/Bad.psd", c.bytes);
        ZandorSurface s;
        ASSERT_TRUE(s.Load("..\\Gfx\\Good.psd", false));
        platform.messageBoxes.clear();
        // Alpha is asked for here, unlike in the good load, so HasAlpha and AlphaMask below show
        // whether anything of the bad file was kept.
        EXPECT_FALSE(s.Load("..\\Gfx\\Bad.psd", true)) << c.name;
        ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.name;
        EXPECT_EQ(platform.messageBoxes[0].second, "Load of file: '..\\Gfx\\Bad.psd' failed!");
        EXPECT_EQ(s.Width(), 2) << c.name;
        EXPECT_FALSE(s.HasAlpha()) << c.name;
        EXPECT_EQ(s.AlphaMask(), nullptr) << c.name;
    }
}

TEST(MalformedPsd, ValidFixturesAndTheNoOpRunAreRead) {
    for (bool packBits : {false, true}) {
        Bytes b = Valid(packBits);
        PsdPicture p;
        ASSERT_TRUE(ReadPsd(b.data(), b.size(), p)) << packBits;
        EXPECT_EQ(p.planes[0][5], 99);
        // The alpha plane reads back the 40 given to Solid.
        EXPECT_EQ(p.planes[3][0], 40);
    }
    // Header byte 128 does nothing; an image-resources section is skipped by its length.
    PsdFixture f = PsdFixture::Solid(2, 1, 7, 8, 9);
    f.packBits = true;
    f.resourceLength = 13;
    Bytes b = f.Build();
    b.insert(b.begin() + static_cast<long>(b.size() - 6), 128);
    PsdPicture p;
    ASSERT_TRUE(ReadPsd(b.data(), b.size(), p));
    EXPECT_EQ(p.planes[0], (Bytes{7, 7}));
    EXPECT_EQ(p.planes[2], (Bytes{9, 9}));
    // No alpha was given, and the fourth plane comes back as all 255.
    EXPECT_EQ(p.planes[3], (Bytes{255, 255}));
}

TEST(PsdPlanes, DecodedIntoBuffersOfAnyContentAsReadPsdReadsThem) {
    for (bool packBits : {false, true})
        for (int alpha : {-1, 40}) {
            PsdFixture f = PsdFixture::Solid(4, 3, 10, 20, 30, alpha);
            f.planes[0][5] = 99;
            f.planes[2][11] = 7;
            f.packBits = packBits;
            const Bytes b = f.Build();
            PsdPicture expected;
            ASSERT_TRUE(ReadPsd(b.data(), b.size(), expected));
            PsdHeader header;
            ASSERT_TRUE(ReadPsdHeader(b.data(), b.size(), header));
            EXPECT_EQ(header.width, 4);
            EXPECT_EQ(header.height, 3);
            Bytes decoded[4];
            for (Bytes& plane : decoded)
                plane.assign(12, 0xAB);
            uint8_t* const planes[4] = {decoded[0].data(), decoded[1].data(), decoded[2].data(),
                                        decoded[3].data()};
            // ReadPsdPlanes takes the header from ReadPsdHeader and one destination per plane,
            // each width x height = 12 bytes here.
            ASSERT_TRUE(ReadPsdPlanes(b.data(), b.size(), header, planes));
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(decoded[c], expected.planes[c]) << packBits << " " << alpha << " plane " << c;
            // A plane nobody wants is passed over.
            uint8_t* const withoutAlpha[4] = {decoded[0].data(), decoded[1].data(), decoded[2].data(),
                                              nullptr};
            EXPECT_TRUE(ReadPsdPlanes(b.data(), b.size(), header, withoutAlpha));
            // Data cut short fails as ReadPsd does.
            EXPECT_FALSE(ReadPsdPlanes(b.data(), b.size() - 1, header, planes)) << packBits << " " << alpha;
        }
}

// Under the sanitizers: no prefix of a valid file is accepted and no damaged byte reads out of bounds.
TEST(MalformedPsd, EveryPrefixFailsAndDamagedBytesNeverReadOutside) {
    // A fixed seed makes the damage the same on every run.
    std::mt19937 random(7);
    for (bool packBits : {false, true}) {
        Bytes whole = Valid(packBits);
        // Lengths 0 to size - 1: no shorter prefix of a valid file may be accepted.
        for (size_t n = 0; n < whole.size(); ++n) {
            Bytes cut(whole.begin(), whole.begin() + static_cast<long>(n));
            PsdPicture p;
            EXPECT_FALSE(ReadPsd(cut.data(), cut.size(), p)) << n;
        }
        for (int round = 0; round < 2000; ++round) {
            Bytes damaged = whole;
            // Three random bytes are overwritten in each of the 2000 rounds.
            for (int k = 0; k < 3; ++k)
                damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
            PsdPicture p;
            if (ReadPsd(damaged.data(), damaged.size(), p)) {
                // An accepted file must still give each plane exactly width x height bytes, for
                // example 12 for a 4 x 3 header.
                size_t plane = static_cast<size_t>(p.width) * p.height;
                for (const auto& channel : p.planes)
                    EXPECT_EQ(channel.size(), plane);
            }
        }
    }
}

} // namespace
