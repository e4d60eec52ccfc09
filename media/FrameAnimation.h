#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class ZandorSurface;

// A numbered series of pictures played by position through a frame sequence: the plain order, a
// sequence given by the caller, or one row of a table of sequences. The owner calls one update
// operation per frame and draws the current frame. Positions, sequence entries or table rows that
// name no frame draw nothing.
//
// Frames are held by shared pointers so that several animations can show the same pictures
// (SetFrame); ForgetFrames lets go of them without touching the pictures another animation holds.
class FrameAnimation {
  public:
    FrameAnimation();
    ~FrameAnimation();
    FrameAnimation(const FrameAnimation&) = delete;
    FrameAnimation& operator=(const FrameAnimation&) = delete;

    // count new empty pictures, in place of any held before.
    void AllocateFrames(int count);
    // Loads frame i from the printf-style pattern filled with firstNumber + i (one integer
    // conversion; at most 127 characters), as a .jpg when isJpeg, else as a .psd with or without its
    // alpha. The sequence is a copy of the one given, or 0 .. frame count - 1 without one. Position 0.
    void LoadFrames(const char* pattern, int firstNumber, bool hasAlpha, uint32_t delayMs, int sequenceLength,
                    const int* sequence, bool isJpeg);
    // A table of rows x columns frame indexes, row after row; row 0 is selected.
    void SetSequenceTable(int rows, int columns, const int* values);
    void SetTableRow(int row) { tableRow = row; }

    // Shares or replaces one picture; null empties the slot.
    void SetFrame(int index, std::shared_ptr<ZandorSurface> frame);
    std::shared_ptr<ZandorSurface> GetFrame(int index) const;
    // Lets go of every frame picture (the frame count stays); pictures another animation shares live on.
    void ForgetFrames();
    // Lets go of the frames, the sequence and the table.
    void Free();

    void Restart();
    // One position on, wrapping; no timing.
    void Step();
    // The timed advances: the owner calls exactly one of them per frame.
    void Update();
    void UpdateHoldLast(uint32_t holdMs);
    void UpdateHoldEnds(uint32_t holdLastMs, uint32_t holdFirstMs);
    void UpdateHoldEndsFrom(int restartPosition, uint32_t holdLastMs, uint32_t holdRestartMs);
    void UpdatePingPong(uint32_t holdEndMs, uint32_t holdStartMs);

    // Positions past the cycle length become 0.
    void SetPosition(int newPosition);
    int GetPosition() const { return position; }
    int GetFrameCount() const { return static_cast<int>(frames.size()); }
    int GetSequenceLength() const { return static_cast<int>(sequence.size()); }
    int GetTableRow() const { return tableRow; }
    uint32_t GetFrameDelay() const { return frameDelay; }

    // Current frame through Draw (the draw offset applies).
    void DrawCurrentFrame(int x, int y);
    // frames[index] (an index into the frames, not the sequence).
    void DrawFrame(int x, int y, int index);
    // At a constant alpha, through the frame's alpha mask when it has one; no draw offset.
    void DrawCurrentFrameBlended(int x, int y, int alpha);
    void DrawFrameBlended(int x, int y, int index, int alpha);

    // The size of frame 0; 0 without one.
    int GetWidth() const;
    int GetHeight() const;

  private:
    int CycleLength() const;
    bool AtEnd() const { return position + 1 == CycleLength(); }
    bool HasPassed(uint32_t waitMs) const;
    void MoveTo(int newPosition);
    ZandorSurface* FrameAt(int index) const;
    ZandorSurface* CurrentFrame() const;
    void UpdateHoldEndsAt(int restartPosition, uint32_t holdLastMs, uint32_t holdRestartMs);
    static void DrawBlended(ZandorSurface* frame, int x, int y, int alpha);

    std::vector<std::shared_ptr<ZandorSurface>> frames;
    std::vector<int> sequence;
    int tableRow = 0;
    int tableRows = 0; // 0: no table
    int tableColumns = 0;
    std::vector<int> table;
    bool forward = true;
    int position = 0;
    uint32_t frameDelay = 0;
    uint32_t lastTick = 0;
    bool hold = false;
};
