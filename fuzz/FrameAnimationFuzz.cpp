// A frame animation as the game sets one up and plays it: a file-name pattern filled with the frame
// numbers, a frame sequence or a table of them, timed updates and draws. The input is, in order:
// a flags byte (1 JPEG frames, 2 alpha), the frame count, the first number (signed), the sequence
// length and its entries, the table's rows and columns and its entries (signed bytes), the operation
// count and its operation bytes, the pattern up to a NUL byte, and the picture that every
// frame file (..\Gfx\Anim\Frame0.psd to Frame3.psd, or .jpg) holds.
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "media/FrameAnimation.h"
#include "platform/Clock.h"

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    int Byte() { return at < size ? data[at++] : 0; }
    int Signed() { return static_cast<int8_t>(Byte()); }
    std::vector<int> Entries(size_t count) {
        std::vector<int> out;
        for (size_t i = 0; i < count; ++i)
            out.push_back(Signed());
        return out;
    }
};

} // namespace

VANTARO_FUZZ_TARGET(FrameAnimation) {
    Reader in{data, size};
    const int flags = in.Byte();
    const bool isJpeg = (flags & 1) != 0;
    const int frameCount = in.Byte() % 9;
    const int firstNumber = in.Signed();
    const std::vector<int> sequence = in.Entries(static_cast<size_t>(in.Byte() % 17));
    const int rows = in.Byte() % 6;
    const int columns = in.Byte() % 9;
    const std::vector<int> table = in.Entries(static_cast<size_t>(rows * columns));
    std::vector<int> operations;
    for (int count = in.Byte() % 65; count > 0; --count)
        operations.push_back(in.Byte());
    std::string pattern;
    while (in.at < size && data[in.at] != 0)
        pattern += static_cast<char>(data[in.at++]);
    if (in.at < size) ++in.at;
    for (int i = 0; i < 4; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "Gfx/Anim/Frame%d.%s", i, isJpeg ? "jpg" : "psd");
        FuzzWriteInput(name, data + in.at, size - in.at);
    }

    FrameAnimation animation;
    animation.AllocateFrames(frameCount);
    animation.LoadFrames(pattern.c_str(), firstNumber, (flags & 2) != 0, 40,
                         static_cast<int>(sequence.size()), sequence.empty() ? nullptr : sequence.data(),
                         isJpeg);
    if (rows > 0) animation.SetSequenceTable(rows, columns, table.data());
    for (int op : operations) {
        AdvanceManualTime(static_cast<uint32_t>(op & 0x3F) * 10);
        switch ((op >> 6) & 3) {
        case 0:
            animation.Update();
            break;
        case 1:
            animation.UpdatePingPong(60, 30);
            break;
        case 2:
            animation.UpdateHoldEndsFrom(op % 5, 100, 50);
            break;
        default:
            if (op & 1)
                animation.SetTableRow(op / 8);
            else
                animation.SetPosition(op / 4);
            animation.UpdateHoldLast(80);
            break;
        }
        animation.DrawCurrentFrame(op, -op);
        animation.DrawCurrentFrameBlended(10, 10, op & 0xFF);
    }
    animation.DrawFrame(0, 0, firstNumber);
    animation.DrawFrameBlended(0, 0, frameCount - 1, 128);
    volatile int size2 = animation.GetWidth() + animation.GetHeight() + animation.GetPosition();
    (void)size2;
    FuzzTakeMessageBoxCount();
    return 0;
}
