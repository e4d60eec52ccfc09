#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "machines/Vuvodudu/Vuvodudu.h"
#include "tests/support/MachineDriver.h"

// The machine as the tests steer it.
class TestVuvodudu : public DrivenMachine<VuvoduduSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    void ClearWins() {
        spinWin = 0;
        lastWin = 0;
        freeSpinWin = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    void Evaluate() {
        ClearWins();
        EvaluateWins();
    }
    // The reels at rest with each bottom row on its stop.
    void RestOn(const int32_t (&stops)[ReelCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
        ShowStops(stops);
    }
    // No signs anywhere, then a sign of `miles` on a reel's stop.
    void ClearSigns() {
        for (auto& reel : mileMarked)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    void PutSign(int32_t reel, int32_t stop, int32_t miles) {
        mileMarked[reel][stop] = 1;
        mileValue[reel][stop] = miles - 1;
    }
};

class VuvoduduTest : public MachineTest {
  protected:
    static ZandorSurface* SolidPicture(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), {b, g, r});
        auto* surface = new ZandorSurface;
        surface->CreateFromPixels(width, height, false, 3, pixels.data());
        return surface;
    }
};
