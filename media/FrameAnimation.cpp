/*
 * Loads a numbered series of pictures into shared surfaces, keeps a frame sequence or a sequence
 * table, and moves a position through it by wall-clock time. Every timed update compares
 * timeGetTime against lastTick, and MoveTo resets lastTick, so each move starts a fresh wait.
 * CurrentFrame maps the position through the table row or the sequence to a frame index, and
 * FrameAt bounds-checks that index; draws skip a null result. LoadFrames fills only slots that
 * already exist, so AllocateFrames must come first.
 */
#include "media/FrameAnimation.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "media/ZandorSurface.h"
#include "platform/Clock.h"

namespace {

// The longest path kept; the buffer adds one byte for the terminator, and snprintf cuts longer
// results to this length.
constexpr size_t kMaxPathLength = 127;

// Fills a frame-file pattern with its number. The pattern may hold one integer conversion
// ("%d", "%02d", ...) and "%%"; anything else fails rather than reach printf with the wrong arguments.
bool FormatFramePath(const char* pattern, int number, std::string& out) {
    // Walks each conversion: for "f%02d.psd" the flag '0' and width '2' are skipped and 'd' is
    // accepted, giving one conversion. "%s" or a trailing '%' fails, and "%%" is skipped.
    int conversions = 0;
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        p += std::strspn(p, "-+ #0");
        p += std::strspn(p, "0123456789");
        if (*p == '.') {
            ++p;
            p += std::strspn(p, "0123456789");
        }
        if (*p == '\0' || std::strchr("diuxXo", *p) == nullptr) return false;
        ++conversions;
    }
    // Zero conversions pass, so the number is ignored and every frame gets the same path.
    if (conversions > 1) return false;
    char path[kMaxPathLength + 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(path, sizeof path, pattern, number);
#pragma GCC diagnostic pop
    out = path;
    return true;
}

} // namespace

FrameAnimation::FrameAnimation() = default;

FrameAnimation::~FrameAnimation() {
    Free();
}

void FrameAnimation::AllocateFrames(int count) {
    frames.clear();
    for (int i = 0; i < count; ++i)
        frames.push_back(std::make_shared<ZandorSurface>());
}

void FrameAnimation::LoadFrames(const char* pattern, int firstNumber, bool hasAlpha, uint32_t delayMs,
                                int sequenceLength, const int* newSequence, bool isJpeg) {
    // A null pattern loads nothing, but the sequence and timer are still set. A slot that is null
    // or has a rejected path is left as it was.
    for (size_t i = 0; pattern != nullptr && i < frames.size(); ++i) {
        std::string path;
        if (!frames[i] || !FormatFramePath(pattern, firstNumber + static_cast<int>(i), path)) continue;
        if (isJpeg)
            frames[i]->LoadJpeg(path);
        else
            frames[i]->Load(path, hasAlpha);
    }
    sequence.clear();
    if (sequenceLength > 0 && newSequence != nullptr) {
        // Entries are copied unchecked; one naming no frame later draws nothing through FrameAt.
        sequence.assign(newSequence, newSequence + sequenceLength);
    } else {
        for (size_t i = 0; i < frames.size(); ++i)
            sequence.push_back(static_cast<int>(i));
    }
    lastTick = timeGetTime();
    position = 0;
    frameDelay = delayMs;
}

void FrameAnimation::SetSequenceTable(int rows, int columns, const int* values) {
    table.clear();
    tableRows = 0;
    tableColumns = 0;
    tableRow = 0;
    if (rows <= 0 || columns <= 0 || values == nullptr) return;
    // values must hold rows * columns ints.
    table.assign(values, values + static_cast<size_t>(rows) * static_cast<size_t>(columns));
    tableRows = rows;
    tableColumns = columns;
}

void FrameAnimation::SetFrame(int index, std::shared_ptr<ZandorSurface> frame) {
    if (index >= 0 && index < GetFrameCount()) frames[index] = std::move(frame);
}

std::shared_ptr<ZandorSurface> FrameAnimation::GetFrame(int index) const {
    if (index < 0 || index >= GetFrameCount()) return nullptr;
    return frames[index];
}

void FrameAnimation::ForgetFrames() {
    for (auto& frame : frames)
        frame.reset();
}

void FrameAnimation::Free() {
    frames.clear();
    sequence.clear();
    table.clear();
    tableRows = 0;
    tableColumns = 0;
}

int FrameAnimation::CycleLength() const {
    return tableRows > 0 ? tableColumns : static_cast<int>(sequence.size());
}

bool FrameAnimation::HasPassed(uint32_t waitMs) const {
    // The unsigned difference stays right across a wrap of the millisecond counter. The comparison
    // is strict, so a wait of 0 still needs one tick to pass.
    return timeGetTime() - lastTick > waitMs;
}

void FrameAnimation::MoveTo(int newPosition) {
    position = newPosition;
    lastTick = timeGetTime();
}

void FrameAnimation::Restart() {
    position = 0;
    hold = false;
    lastTick = timeGetTime();
}

void FrameAnimation::Step() {
    // With a length of 4, position 3 goes to 0. A length of 0 also gives 0.
    MoveTo(position + 1 >= CycleLength() ? 0 : position + 1);
}

void FrameAnimation::Update() {
    if (HasPassed(frameDelay)) Step();
}

void FrameAnimation::UpdateHoldLast(uint32_t holdMs) {
    // The last position waits holdMs from its arrival. MoveTo(0) then restarts the clock, so frame
    // 0 shows for a full frame delay.
    if (AtEnd()) {
        if (HasPassed(holdMs)) MoveTo(0);
        return;
    }
    Update();
}

void FrameAnimation::UpdateHoldEndsAt(int restartPosition, uint32_t holdLastMs, uint32_t holdRestartMs) {
    // At the last position it waits holdLastMs, then jumps to restartPosition and holds there for
    // holdRestartMs.
    if (AtEnd()) {
        if (HasPassed(holdLastMs)) {
            MoveTo(restartPosition);
            hold = true;
        }
    } else if (hold) {
        // The position stays; the run starts again from the next frame delay.
        if (HasPassed(holdRestartMs)) hold = false;
    } else if (HasPassed(frameDelay)) {
        // Reached only when the position lies past the last one, since AtEnd catches the last
        // itself; for example, after SetPosition to the cycle length.
        if (position + 1 >= CycleLength()) {
            MoveTo(restartPosition);
            hold = false;
        } else {
            MoveTo(position + 1);
        }
    }
}

void FrameAnimation::UpdateHoldEnds(uint32_t holdLastMs, uint32_t holdFirstMs) {
    // Restarts from position 0, so holdFirstMs is the wait on the first frame.
    UpdateHoldEndsAt(0, holdLastMs, holdFirstMs);
}

void FrameAnimation::UpdateHoldEndsFrom(int restartPosition, uint32_t holdLastMs, uint32_t holdRestartMs) {
    UpdateHoldEndsAt(restartPosition, holdLastMs, holdRestartMs);
}

void FrameAnimation::UpdatePingPong(uint32_t holdEndMs, uint32_t holdStartMs) {
    int length = CycleLength();
    if (forward && AtEnd()) {
        // The turn keeps the position and lastTick, so the first backward step comes one frame
        // delay after arriving at the end.
        if (HasPassed(holdEndMs)) forward = false;
    } else if (!forward && position <= 0) {
        if (HasPassed(holdStartMs)) {
            forward = true;
            MoveTo(0);
        }
    } else if (HasPassed(frameDelay)) {
        if (forward) {
            MoveTo(position + 1);
            // Clamps a position that started past the end back onto the last one and turns around.
            if (position >= length) {
                position = length - 1;
                forward = false;
            }
        } else {
            MoveTo(position - 1);
            if (position < 0) {
                position = 0;
                forward = true;
            }
        }
    }
}

void FrameAnimation::SetPosition(int newPosition) {
    // A position equal to the cycle length is kept, not reset. The timer is left untouched.
    position = newPosition > CycleLength() ? 0 : newPosition;
}

ZandorSurface* FrameAnimation::FrameAt(int index) const {
    if (index < 0 || index >= GetFrameCount()) return nullptr;
    return frames[index].get();
}

ZandorSurface* FrameAnimation::CurrentFrame() const {
    if (position < 0) return nullptr;
    if (tableRows > 0) {
        if (tableRow < 0 || tableRow >= tableRows) return nullptr;
        size_t rowStart = static_cast<size_t>(tableRow) * static_cast<size_t>(tableColumns);
        // Past the sequence or the row: the row's first entry.
        bool inRow = position < GetSequenceLength() && position < tableColumns;
        return FrameAt(table[rowStart + (inRow ? position : 0)]);
    }
    if (position < GetSequenceLength()) return FrameAt(sequence[position]);
    return FrameAt(0);
}

void FrameAnimation::DrawBlended(ZandorSurface* frame, int x, int y, int alpha) {
    if (frame == nullptr) return;
    // Frames with an alpha channel blend through their mask as well as the constant alpha.
    if (frame->HasAlpha())
        frame->DrawBlendedAlphaChannel(x, y, alpha);
    else
        frame->DrawBlended(x, y, alpha);
}

void FrameAnimation::DrawCurrentFrame(int x, int y) {
    if (ZandorSurface* frame = CurrentFrame()) frame->Draw(x, y);
}

void FrameAnimation::DrawFrame(int x, int y, int index) {
    if (ZandorSurface* frame = FrameAt(index)) frame->Draw(x, y);
}

void FrameAnimation::DrawCurrentFrameBlended(int x, int y, int alpha) {
    DrawBlended(CurrentFrame(), x, y, alpha);
}

void FrameAnimation::DrawFrameBlended(int x, int y, int index, int alpha) {
    DrawBlended(FrameAt(index), x, y, alpha);
}

int FrameAnimation::GetWidth() const {
    ZandorSurface* frame = FrameAt(0);
    return frame ? frame->Width() : 0;
}

int FrameAnimation::GetHeight() const {
    ZandorSurface* frame = FrameAt(0);
    return frame ? frame->Height() : 0;
}
