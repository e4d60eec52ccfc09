// The wins of a spin shown one at a time (payline picture, animated boxes round the winning cells and
// the paid text), the feature announcements, and the hand-pay cheque.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelSlotGameClass.h"
#include "engine/KeptPicture.h"
#include "platform/Files.h"
#include "platform/PsdReader.h"

using namespace dashboard;

namespace {
// The colour of each payline's win text, line 1 first.
constexpr RgbColour PaylineColours[MaxPaylines] = {
    {255, 0, 0},     {255, 255, 0},  {255, 44, 255},  {38, 132, 26},   {50, 18, 254},
    {150, 0, 178},   {0, 255, 255},  {255, 174, 0},   {0, 255, 0},     {212, 158, 24},
    {119, 183, 255}, {255, 136, 83}, {201, 201, 201}, {232, 154, 255}, {191, 175, 0},
    {147, 0, 0},     {0, 11, 222},   {161, 166, 249}, {0, 254, 244},   {226, 193, 125},
    {0, 255, 127},   {0, 250, 127},  {229, 223, 135}, {232, 128, 75},  {254, 53, 252},
};

constexpr int WinBoxFrames = 5;
// A win box sits this far left of its cell; how far up is the machine's winBoxShiftY.
constexpr int WinBoxShiftX = 3;
// Where a machine's overlay sits on a box's last frame, from the cell's corner.
constexpr int WinBoxOverlayShiftX = 5;
constexpr int WinBoxOverlayShiftY = 15;
constexpr int WinBoxOverlayFrame = 4;

// The win pictures come anew whenever the shown win changes: the five box frames, and the payline
// picture when one is given. Each slot keeps its surface, so a picture of the same size as the last one
// is loaded into the memory that one had, and a slot with no picture yet takes the memory made ready
// for it at load. A slot whose picture fails to load, or that gets none, is left empty. The payline
// art's folder becomes the graphics folder.
class WinPictureRenewal {
  public:
    WinPictureRenewal(Owned<ZandorSurface> (&frames)[WinBoxFrames],
                      Owned<ZandorSurface> (&readyFrames)[WinBoxFrames], Owned<ZandorSurface>* payline,
                      Owned<ZandorSurface>* readyPayline, bool longArt)
        : frames(frames), readyFrames(readyFrames), payline(payline), readyPayline(readyPayline) {
        SetGraphicsFolder(ArtFolder(longArt));
    }
    WinPictureRenewal(const WinPictureRenewal&) = delete;
    WinPictureRenewal& operator=(const WinPictureRenewal&) = delete;
    // A slot given no picture this time shows nothing (one whose load failed is emptied by the load).
    ~WinPictureRenewal() {
        for (int frame = 0; frame < WinBoxFrames; ++frame)
            if (!framesGiven[frame]) Empty(frames[frame]);
        if (payline && !paylineGiven) Empty(*payline);
    }

    // The frames of a box animation: a pattern of the frame number alone.
    void LoadFrames(const char* pattern) {
        for (int frame = 0; frame < WinBoxFrames; ++frame) {
            char name[128];
            std::snprintf(name, sizeof name, pattern, frame);
            Load(frames[frame], readyFrames[frame], name);
            framesGiven[frame] = true;
        }
    }

    // The picture of payline `line` (1 to 25) for a run of `run` reels, and its five box frames.
    void LoadPayline(int line, int run) {
        char name[128];
        std::snprintf(name, sizeof name, PaylinePicturePattern, line, line, run);
        if (payline) {
            Load(*payline, *readyPayline, name);
            paylineGiven = true;
        }
        for (int frame = 0; frame < WinBoxFrames; ++frame) {
            std::snprintf(name, sizeof name, PayBoxPattern, line, frame);
            Load(frames[frame], readyFrames[frame], name);
            framesGiven[frame] = true;
        }
    }

    static const char* ArtFolder(bool longArt) {
        return longArt ? "..\\Gfx\\SlotGames\\PaylinesLong\\" : "..\\Gfx\\SlotGames\\Paylines\\";
    }
    static constexpr const char* PaylinePicturePattern = "Payline%d\\Payline%d.%d.psd";
    static constexpr const char* PayBoxPattern = "Payline%d\\PayBoxAnim\\PayBox%d.psd";

  private:
    static void Load(Owned<ZandorSurface>& slot, Owned<ZandorSurface>& ready, const char* name) {
        if (ready && (!slot || slot->Width() == 0)) slot = std::move(ready);
        LoadKeptPicture(slot, name, true);
    }
    static void Empty(Owned<ZandorSurface>& slot) { slot.reset(new ZandorSurface()); }

    Owned<ZandorSurface> (&frames)[WinBoxFrames];
    Owned<ZandorSurface> (&readyFrames)[WinBoxFrames];
    Owned<ZandorSurface>* payline;
    Owned<ZandorSurface>* readyPayline;
    bool framesGiven[WinBoxFrames] = {};
    bool paylineGiven = false;
};

// The size of the .psd file's picture; false, saying nothing, when the file cannot be read.
bool PictureSizeOf(const std::string& path, int& width, int& height) {
    std::vector<uint8_t> bytes;
    PsdHeader header;
    if (!ReadGameFile(path, bytes) || !ReadPsdHeader(bytes.data(), bytes.size(), header)) return false;
    width = header.width;
    height = header.height;
    return true;
}

// Memory for a picture of that size with its alpha mask, every page of it in use: made blank, which
// writes every byte.
Owned<ZandorSurface> ReadyMemory(int width, int height) {
    Owned<ZandorSurface> picture(new ZandorSurface());
    if (!picture->CreateFromPixels(width, height, true, 4, nullptr)) return nullptr;
    return picture;
}

std::string WithCommas(int64_t value) {
    char text[kFormatBufferSize];
    return FormatWithCommas(text, value);
}
} // namespace

void FiveReelSlotGameClass::DrawLineWin() {
    const bool onPayline = shownLine >= 0 && shownLine < lineCount && shownLine < MaxPaylines;
    if (shownLineChanged) {
        WinPictureRenewal renewal(winBoxFrames, readyWinBoxFrames, &shownPaylinePicture, &readyPaylinePicture,
                                  DrawsLongPaylineArt());
        if (onPayline) {
            renewal.LoadPayline(shownLine + 1, lineRunLength[shownLine]);
            Tint(infoFontA, PaylineWinColour(shownLine));
        }
        shownLineChanged = 0;
    }

    if (onPayline && lineRunLength[shownLine] > 0 && shownPaylinePicture) {
        if (winAnimStep == 4) shownPaylinePicture->Draw(DrawsLongPaylineArt() ? 69 : 74, paylinePictureY);
        const int32_t symbol = lineSymbol[shownLine];
        if (infoFontA) {
            std::string text;
            if (const char* caption = LineWinCaption(symbol))
                text = caption;
            else if (symbol == freeSpinSymbol)
                text = "FREE SPINS PAID: ";
            else if (symbol == bonusSymbol)
                text = "BONUS PAID: ";
            else if (symbol == inGameBonusSymbol)
                text = "IN GAME BONUS PAID: ";
            else
                text = "LINE " + std::to_string(shownLine + 1) + " PAID: ";
            text += WithCommas(lineWins[shownLine]);
            DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
        }
        DrawWinBoxesOnLine(shownLine);
    }

    if (creditMeter >= 1 && !freeSpinsRunning && lastWin >= 1) DrawTotalPaid();
}

void FiveReelSlotGameClass::LoadWinBoxPictures(const char* pattern) {
    LoadWinBoxPictures(pattern, DrawsLongPaylineArt());
}

void FiveReelSlotGameClass::LoadWinBoxPictures(const char* pattern, bool longArt) {
    WinPictureRenewal(winBoxFrames, readyWinBoxFrames, nullptr, nullptr, longArt).LoadFrames(pattern);
}

void FiveReelSlotGameClass::LoadShownWinPictures(int32_t line, int32_t run, const char* boxPattern,
                                                 bool longArt) {
    WinPictureRenewal renewal(winBoxFrames, readyWinBoxFrames, &shownPaylinePicture, &readyPaylinePicture,
                              longArt);
    if (line >= 0)
        renewal.LoadPayline(line + 1, run);
    else
        renewal.LoadFrames(boxPattern);
}

void FiveReelSlotGameClass::ReadyWinPictureMemory() {
    // Fresh memory costs a page fault a page the first time it is written, which made the first win of
    // a session the slowest frame of all; the loading frames pay for it instead. Line 1's pictures
    // stand for all: the win art of a machine is all of one size.
    const std::string folder = WinPictureRenewal::ArtFolder(DrawsLongPaylineArt());
    char name[128];
    int width = 0, height = 0;
    std::snprintf(name, sizeof name, WinPictureRenewal::PaylinePicturePattern, 1, 1, ReelCount);
    if (PictureSizeOf(folder + name, width, height)) readyPaylinePicture = ReadyMemory(width, height);
    std::snprintf(name, sizeof name, WinPictureRenewal::PayBoxPattern, 1, 0);
    if (PictureSizeOf(folder + name, width, height))
        for (Owned<ZandorSurface>& frame : readyWinBoxFrames)
            frame = ReadyMemory(width, height);
}

bool FiveReelSlotGameClass::DrawsLongPaylineArt() {
    return winArtLong || UsesLongPaylineArt();
}

const char* FiveReelSlotGameClass::LineWinCaption(int32_t) {
    return nullptr;
}

void FiveReelSlotGameClass::DrawScatterWin() {
    if (shownLineChanged) {
        LoadWinBoxPictures("ScatterBoxAnim\\ScatterBox%d.psd");
        Tint(infoFontA, RgbColour{255, 45, 148});
        shownLineChanged = 0;
    }
    DrawWinBoxesOnSymbol(scatterSymbol);
    if (infoFontA) {
        const std::string text = "SCATTER PAID: " + WithCommas(lineWins[scatterLineIndex]);
        DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    }
    if (!freeSpinsRunning) DrawTotalPaid();
}

void FiveReelSlotGameClass::DrawBonusGameWin() {
    DrawFeatureWin(bonusSymbol, bonusLineIndex, "BONUS GAME ACTIVATED", "BONUS PAID: ", !freeSpinsRunning);
}

void FiveReelSlotGameClass::DrawInGameBonusWin() {
    DrawFeatureWin(inGameBonusSymbol, inGameBonusLineIndex, "IN GAME BONUS ACTIVATED",
                   "IN GAME BONUS PAID: ", lastWin > 0);
}

void FiveReelSlotGameClass::DrawFreeSpinsWin() {
    DrawFeatureWin(freeSpinSymbol, freeSpinLineIndex, "FREE SPINS ACTIVATED",
                   freeSpinsRunning ? nullptr : "FREE SPINS PAID: ", true);
}

void FiveReelSlotGameClass::DrawFeatureWin(int32_t symbol, int32_t pseudoLine, const char* activatedText,
                                           const char* paidText, bool showTotalPaid) {
    // The feature came from a payline when a played line pays with its symbol; else it was scattered.
    const auto paysWithSymbol = [&](int32_t line) {
        return lineSymbol[line] > 0 && lineSymbol[line] == symbol;
    };
    const int32_t played = std::min(linesPlayed, MaxPaylines);
    bool fromPayline = false;
    for (int32_t line = 0; line < played && !fromPayline; ++line)
        fromPayline = paysWithSymbol(line);

    if (fromPayline) {
        if (shownLineChanged) {
            WinPictureRenewal renewal(winBoxFrames, readyWinBoxFrames, &shownPaylinePicture,
                                      &readyPaylinePicture, DrawsLongPaylineArt());
            // With several such lines the last one's pictures and colour are kept.
            int32_t last = -1;
            for (int32_t line = 0; line < std::min(lineCount, MaxPaylines); ++line)
                if (paysWithSymbol(line)) last = line;
            if (last >= 0) {
                renewal.LoadPayline(last + 1, lineRunLength[last]);
                Tint(infoFontA, PaylineWinColour(last));
            }
            shownLineChanged = 0;
        }
        for (int32_t line = 0; line < played; ++line) {
            if (lineRunLength[line] > 0 && paysWithSymbol(line)) {
                if (shownPaylinePicture)
                    shownPaylinePicture->Draw(DrawsLongPaylineArt() ? 69 : 74, paylinePictureY);
                DrawWinBoxesOnLine(line);
                break;
            }
        }
    } else {
        RenewBonusWinBoxes();
        DrawWinBoxesOnSymbol(symbol);
    }

    if (spinState == SpinState::FeaturePending) {
        DrawInBox(infoFontA, messageBox, activatedText, CentreBoth);
    } else if (spinState == SpinState::ShowWins) {
        if (paidText && infoFontA) {
            const std::string text = paidText + WithCommas(lineWins[pseudoLine]);
            DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
        }
        if (showTotalPaid) DrawTotalPaid();
    }
}

void FiveReelSlotGameClass::RenewBonusWinBoxes() {
    if (!shownLineChanged) return;
    LoadWinBoxPictures("BonusBoxAnim\\BonusBox%d.psd");
    Tint(infoFontA, RgbColour{255, 255, 255});
    shownLineChanged = 0;
}

void FiveReelSlotGameClass::DrawTotalPaid() {
    if (!infoFontB) return;
    Tint(infoFontB, Green);
    const std::string text = "TOTAL PAID: " + WithCommas(lastWin);
    DrawInBox(infoFontB, messageBox, text.c_str(), CentreBoth);
}

RgbColour FiveReelSlotGameClass::PaylineWinColour(int32_t line) {
    return line >= 0 && line < MaxPaylines ? PaylineColours[line] : RgbColour{255, 255, 255};
}

void FiveReelSlotGameClass::DrawWinBoxesOnLine(int32_t line) {
    if (winAnimStep < 0 || winAnimStep >= WinBoxFrames || !winBoxFrames[winAnimStep]) return;
    const int32_t run = std::min(lineRunLength[line], ReelCount);
    for (int32_t reel = 0; reel < run; ++reel)
        DrawWinBoxAt(cellPositions[reel * RowCount + paylines[line][reel]]);
}

void FiveReelSlotGameClass::DrawWinBoxesOnSymbol(int32_t symbol) {
    if (winAnimStep < 0 || winAnimStep >= WinBoxFrames || !winBoxFrames[winAnimStep]) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == symbol)
                DrawWinBoxAt(cellPositions[reel * RowCount + row]);
}

void FiveReelSlotGameClass::DrawWinBoxAt(const Point& cell) {
    winBoxFrames[winAnimStep]->Draw(cell.x - WinBoxShiftX, cell.y - winBoxShiftY);
    if (winBoxOverlay && winAnimStep == WinBoxOverlayFrame)
        winBoxOverlay->Draw(cell.x - WinBoxOverlayShiftX, cell.y - WinBoxOverlayShiftY);
}

void FiveReelSlotGameClass::DrawHandPay() {
    if (handPayChequePicture) handPayChequePicture->Draw(108, 120);

    const std::string date = TodaysCreationDate();
    if (handPayDateFont) handPayDateFont->DrawTextInBox(504, 157, 694, 173, date.c_str(), CentreVertically);

    char name[64];
    std::snprintf(name, sizeof name, "%s", GetPlayerName());
    if (handPayNameFont) handPayNameFont->DrawTextInBox(191, 180, 539, 235, name, CentreVertically);

    const std::string dollars = WithCommas(int64_t{creditMeter} * denomination / 100);
    if (handPayAmountFont) {
        handPayAmountFont->DrawTextInBox(544, 194, 678, 231, dollars.c_str(), CentreBoth);
        std::string line = "------ " + dollars + " ------";
        for (char& c : line)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        handPayAmountFont->DrawTextInBox(147, 230, 554, 256, line.c_str(), CentreBoth);
    }
}

void FiveReelSlotGameClass::CashOutHandPay() {
    CashOut();
    spinWin = 0;
    paidMeter = 0;
    moneyEntry.Clear();
    OpenMoneyEntry();
    ClearSpinResults();
    spinState = SpinState::Idle;
}
