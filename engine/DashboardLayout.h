/*
 * Holds the dashboard's fixed screen coordinates as default member initialisers, so a
 * default-constructed DashboardLayout is the whole layout. Hot spots are HitRects given as
 * position and size; for example, lobbyButtonArea starts at x 43, y 417 and is 65 wide. Meter and
 * text boxes are Rects given as edges. The line-bet boxes come from the private LineBetBox helper,
 * which makes every box the same size from its top-left corner.
 */
#pragma once
#include "media/Rect.h"

// Where the dashboard's buttons, meters and text boxes sit, the same for every machine: hot spots as
// x, y, width, height with all four edges inside, text boxes as left, top, right, bottom.
struct DashboardLayout {
    HitRect lobbyButtonArea{43, 417, 65, 37};
    HitRect payTableButtonArea{127, 418, 65, 37};
    HitRect linesButtonArea{213, 418, 58, 37};
    HitRect betOneButtonArea{299, 418, 54, 38};
    HitRect maxBetButtonArea{384, 418, 53, 38};
    HitRect insertMoneyButtonArea{354, 476, 41, 36};
    HitRect cashierButtonArea{402, 476, 41, 36};
    // Both entries are the same rectangle.
    HitRect moneyAreas[2] = {{506, 384, 120, 73}, {506, 384, 120, 73}};
    HitRect infoTabAreas[4] = {
        {307, 519, 41, 36}, {307, 562, 41, 36}, {354, 519, 41, 36}, {354, 562, 41, 36}}; // modes 0, 2, 4, 5
    HitRect denominationArea{595, 340, 140, 30};
    HitRect dreamWorldButtonArea{270, 245, 98, 44};
    HitRect realWorldButtonArea{447, 245, 85, 45};
    HitRect payTableNextArea{73, 546, 73, 54};
    HitRect payTablePreviousArea{0, 546, 73, 54};
    HitRect payTableBackArea{681, 546, 111, 54};
    HitRect namePlateArea{446, 476, 201, 35};
    HitRect logoArea{402, 520, 400, 80};

    // These four numbers are edges, not sizes: this box is 61 wide (130 to 191) and 22 tall (377
    // to 399).
    Rect creditsMeterBox{130, 377, 191, 399};
    Rect paidMeterBox{235, 377, 314, 399};
    Rect linesMeterBox{369, 377, 408, 399};
    Rect betPerLineMeterBox{451, 377, 501, 399};
    Rect totalBetMeterBox{691, 377, 732, 399};
    Rect payTableMeterBoxes[4] = {
        {156, 564, 299, 590}, {313, 564, 401, 590}, {415, 564, 504, 590}, {519, 564, 662, 590}};
    Rect nameBox{655, 475, 796, 512};
    // balanceBox sits one pixel inside namePlateArea at the bottom: 511 against 476 + 35 = 511,
    // with the same left and top.
    Rect balanceBox{446, 476, 647, 511};
    // The line-number boxes beside the reels, by line.
    Rect lineBetBoxesLeft[9] = {LineBetBox(51, 160), LineBetBox(51, 56),  LineBetBox(51, 264),
                                LineBetBox(51, 7),   LineBetBox(51, 314), LineBetBox(51, 31),
                                LineBetBox(51, 288), LineBetBox(51, 132), LineBetBox(51, 188)};
    Rect lineBetBoxesRight[9] = {LineBetBox(726, 160), LineBetBox(726, 56),  LineBetBox(726, 264),
                                 LineBetBox(726, 7),   LineBetBox(726, 314), LineBetBox(726, 288),
                                 LineBetBox(726, 31),  LineBetBox(726, 132), LineBetBox(726, 188)};
    // The same corner as logoArea.
    Point logoPosition{402, 520};

  private:
    // Must be constexpr for the array initialisers above to call it. LineBetBox(51, 160) gives
    // left 51, top 160, right 71, bottom 181.
    static constexpr Rect LineBetBox(int32_t left, int32_t top) { return {left, top, left + 20, top + 21}; }
};
