// The dashboard: its layout, the frame's drawing, every click and key, the win presentation and the
// hand-pay cheque.
//
// Placeholder bodies until the dashboard is built: each does nothing or gives the base answer; the
// layout already holds its fixed rectangles.
#include "engine/FiveReelSlotGameClass.h"

void FiveReelSlotGameClass::Update(int unused) {
    CasinoGameClass::Update(unused);
}
void FiveReelSlotGameClass::Draw(int) {}
bool FiveReelSlotGameClass::HandleMouseDown(int, int, uint8_t*, uint8_t*) {
    return false;
}
bool FiveReelSlotGameClass::HandleRightMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) {
    return CasinoGameClass::HandleRightMouseDown(x, y, outA, outB);
}
bool FiveReelSlotGameClass::HandleMouseMove(int, int) {
    return false;
}
void FiveReelSlotGameClass::HandleMouseHeld(int, int) {}
bool FiveReelSlotGameClass::HandleMouseUp(int, int) {
    return false;
}
bool FiveReelSlotGameClass::HandleChar(uint8_t, int, int, uint8_t*, uint8_t*) {
    return false;
}
bool FiveReelSlotGameClass::HandleKeyDown(int, int, int) {
    return false;
}
bool FiveReelSlotGameClass::HandleInfoPanelClick(int, int, int*) {
    return false;
}
void FiveReelSlotGameClass::DrawInfoPanelTab(int) {}
bool FiveReelSlotGameClass::ShowsInfoPanel() {
    return true;
}
bool FiveReelSlotGameClass::CanLeave() {
    return true;
}
bool FiveReelSlotGameClass::IsPayTableShown() {
    return payTablePage >= 0 && payTablePage < payTablePageCount;
}

void FiveReelSlotGameClass::DrawPayTableMeters() {}
void FiveReelSlotGameClass::DrawDashboardMessage() {}
void FiveReelSlotGameClass::DrawLogo() {}
void FiveReelSlotGameClass::DrawLineBetOverlays() {}
void FiveReelSlotGameClass::DrawLineWin() {}
void FiveReelSlotGameClass::DrawScatterWin() {}
void FiveReelSlotGameClass::DrawBonusGameWin() {}
void FiveReelSlotGameClass::DrawInGameBonusWin() {}
void FiveReelSlotGameClass::DrawFreeSpinsWin() {}
void FiveReelSlotGameClass::OnLogoClicked() {}

void FiveReelSlotGameClass::InitDashboardLayout() {
    lobbyButtonArea = {43, 417, 65, 37};
    payTableButtonArea = {127, 418, 65, 37};
    linesButtonArea = {213, 418, 58, 37};
    betOneButtonArea = {299, 418, 54, 38};
    maxBetButtonArea = {384, 418, 53, 38};
    spinButtonArea = {677, 416, 81, 40};
    insertMoneyButtonArea = {354, 476, 41, 36};
    moneyAreas[0] = moneyAreas[1] = {506, 384, 120, 73};
    cashierButtonArea = {402, 476, 41, 36};
    soundButtonArea = {307, 476, 41, 36};
    denominationArea = {595, 340, 140, 30};
    dreamWorldButtonArea = {270, 245, 98, 44};
    realWorldButtonArea = {447, 245, 85, 45};
    infoTabAreas[0] = {307, 519, 41, 36};
    infoTabAreas[1] = {307, 562, 41, 36};
    infoTabAreas[2] = {354, 519, 41, 36};
    infoTabAreas[3] = {354, 562, 41, 36};
    payTableNextArea = {73, 546, 73, 54};
    payTablePreviousArea = {0, 546, 73, 54};
    payTableBackArea = {681, 546, 111, 54};
    namePlateArea = {446, 476, 201, 35};
    logoArea = {402, 520, 400, 80};

    creditsMeterBox = {130, 377, 191, 399};
    paidMeterBox = {235, 377, 314, 399};
    linesMeterBox = {369, 377, 408, 399};
    betPerLineMeterBox = {451, 377, 501, 399};
    totalBetMeterBox = {691, 377, 732, 399};
    messageBox = {69, 340, 731, 369};
    for (Rect& box : spareMessageBoxes)
        box = messageBox;
    freeSpinTotalBox = {596, 340, 846, 369};
    payTableMeterBoxes[0] = {156, 564, 299, 590};
    payTableMeterBoxes[1] = {313, 564, 401, 590};
    payTableMeterBoxes[2] = {415, 564, 504, 590};
    payTableMeterBoxes[3] = {519, 564, 662, 590};
    nameBox = {655, 475, 796, 512};
    balanceBox = {446, 476, 647, 511};
    const int32_t leftTops[9] = {160, 56, 264, 7, 314, 31, 288, 132, 188};
    const int32_t rightTops[9] = {160, 56, 264, 7, 314, 288, 31, 132, 188};
    for (int line = 0; line < 9; ++line) {
        lineBetBoxesLeft[line] = {51, leftTops[line], 71, leftTops[line] + 21};
        lineBetBoxesRight[line] = {726, rightTops[line], 746, rightTops[line] + 21};
    }
    lineBetOverlayLeftPos = {46, 0};
    lineBetOverlayRightPos = {721, 0};
    logoPosition = {402, 520};
}

void FiveReelSlotGameClass::DrawMeters() {}
void FiveReelSlotGameClass::DrawNamePlate() {}
void FiveReelSlotGameClass::DrawButtonHover() {}
void FiveReelSlotGameClass::DrawButtonPressed() {}
void FiveReelSlotGameClass::SetPressedButton(int32_t) {}
void FiveReelSlotGameClass::ClearPressedButtons() {}
void FiveReelSlotGameClass::BuildLinesOverlay() {}
void FiveReelSlotGameClass::CycleLines() {}
void FiveReelSlotGameClass::CycleBetPerLine() {}
void FiveReelSlotGameClass::CashOutHandPay() {}
void FiveReelSlotGameClass::DrawHandPay() {}
void FiveReelSlotGameClass::DrawPayTableMetersWithLineBet() {}
void FiveReelSlotGameClass::StopCountUpLoop() {}
void FiveReelSlotGameClass::SetMovieRenderer(void*) {}
