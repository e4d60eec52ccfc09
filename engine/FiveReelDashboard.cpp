// The dashboard: its layout, the frame's drawing order, the meters, messages, name plate, logo,
// line-bet boxes, lit lines, hover and pressed buttons, and the info-panel tabs.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <span>

#include "casino/GameManager.h"
#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelSlotGameClass.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace dashboard;

namespace {
// The right-hand message alternates at this period.
constexpr uint32_t MessageAlternationMs = 2500;
// Pressed-button pictures show this long.
constexpr uint32_t PressedShowMs = 500;
// During free spins the wins of a spin stay on show this long before the next spin.
constexpr uint32_t FreeSpinWinShowMs = 2000;
// The name plate's balance box is this wide; a wider balance is drawn smaller to fit.
constexpr double NamePlateWidth = 201.0;

using NumberText = TextOfNumber<kFormatBufferSize>;

// Nothing is formatted for a font that is not there or shows nothing.
void DrawNumberInBox(FontClass* font, const Rect& box, int64_t value, NumberText& cache) {
    if (!Shows(font)) return;
    // cache.For formats again only when value differs from the last value drawn through that
    // cache.
    DrawInBox(font, box, cache.For(value, FormatWithCommas), CentreBoth);
}

void DrawNumbersInBoxes(FontClass* font, std::span<const Rect> boxes, std::span<const int64_t> values,
                        std::span<NumberText> caches) {
    // The three spans go in step: boxes[i] shows values[i] through caches[i]. boxes.size() sets
    // the count, so values and caches must be at least as long.
    for (size_t i = 0; i < boxes.size(); ++i)
        DrawNumberInBox(font, boxes[i], values[i], caches[i]);
}

char* FormatMoneyFull(char* text, int64_t cents) {
    // Fits FormatMoney to the make signature TextOfNumber::For calls, always with false as its
    // third argument; For ignores the returned pointer.
    return FormatMoney(text, cents, false);
}
} // namespace

void FiveReelSlotGameClass::Update(int unused) {
    CasinoGameClass::Update(unused);
    // Word 16 of the session block holds whole seconds since sessionStartTime, set on every
    // update; integer division truncates, so 2999 ms stores 2.
    CurrentSessionBlock().words[16] = (timeGetTime() - sessionStartTime) / 1000;
}

bool FiveReelSlotGameClass::IsPayTableShown() {
    // A page number outside 0 to payTablePageCount - 1, such as the -1 set by the Back button,
    // means the dashboard is showing.
    return payTablePage >= 0 && payTablePage < payTablePageCount;
}

bool FiveReelSlotGameClass::ShowsInfoPanel() {
    return !bonusGameRunning && !IsPayTableShown();
}

bool FiveReelSlotGameClass::CanLeave() {
    return !bonusGameRunning;
}

// The caret blink and UpdateSpin run every frame before a view is chosen, so a spin keeps moving
// under the bonus game or pay table. The bonus game takes precedence over the pay table, which
// takes precedence over the dashboard.
void FiveReelSlotGameClass::Draw(int) {
    const uint32_t now = timeGetTime();
    moneyEntry.BlinkCaret(now);

    UpdateSpin();

    if (IsInBonusState()) {
        DrawBonusGame();
        return;
    }

    if (IsPayTableShown()) {
        DrawPayTableView();
        return;
    }

    DrawDashboardView(now);
}

void FiveReelSlotGameClass::DrawPayTableView() {
    // The index is also checked against the size of payTablePages, which payTablePageCount may
    // exceed; a page without a picture still gets its overlay and meters.
    if (payTablePage < static_cast<int32_t>(std::size(payTablePages)) && payTablePages[payTablePage])
        payTablePages[payTablePage]->Draw(0, 0);
    DrawPayTableOverlay();
    DrawPayTableMeters();
}

// Layers go back to front: reel plate and its overlay, the lower meters (false), logo and reels,
// then by spin state the frame and line-bet boxes, the upper meters (true), wins, symbol and top
// overlays, the feature trigger and lit lines, and last the controls.
void FiveReelSlotGameClass::DrawDashboardView(uint32_t now) {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawReelPlateOverlay();
    DrawMetersLayer(false);
    DrawLogo();

    DrawReelsForSpinState();

    // Nothing of a spin's wins or features is on show: the frame and the overlays are drawn plainly.
    // During free spins the wins of the last spin stay on show for a while in state 1.
    const auto winsShownLongEnough = [&] {
        // Unsigned subtraction of millisecond times: true once FreeSpinWinShowMs (2000) have
        // passed since the win cycle finished.
        return winCycleDone && now - winCycleDoneTime >= FreeSpinWinShowMs;
    };
    // Quiet means no win or feature is on show: not ShowWins or FeaturePending, and during free
    // spins Idle counts only after the last spin's wins have had their 2000 ms.
    const auto quiet = [&] {
        return spinState != SpinState::ShowWins && spinState != SpinState::FeaturePending &&
               (!freeSpinsRunning || spinState != SpinState::Idle || winsShownLongEnough());
    };
    // The lit-lines picture that CycleLines builds shows only while the reels are at rest.
    const auto litLinesDue = [&] { return spinState == SpinState::Idle && linesOverlayShown; };
    // When lit lines are due, the frame and line-bet boxes are held back and drawn later, so that
    // they land over the symbol overlays with the lines picture between them.
    if (quiet() && !litLinesDue()) {
        DrawReelFrame();
        DrawLineBetOverlays();
    }
    DrawMetersLayer(true);

    // The reverse of quiet's free-spin test: wins are drawn in ShowWins, or in the idle free-spin
    // state until they have shown long enough.
    if (spinState == SpinState::ShowWins ||
        (freeSpinsRunning && spinState == SpinState::Idle && !winsShownLongEnough()))
        DrawShownWins(now);

    if (quiet()) {
        DrawSymbolOverlays();
        DrawTopOverlay();
    }

    if (spinState == SpinState::FeaturePending) DrawFeatureTrigger();

    if (litLinesDue()) {
        DrawReelFrame();
        // The lines picture sits at x 69 on machines with long payline art and at x 74 otherwise.
        if (litLinesPicture) litLinesPicture->Draw(DrawsLongPaylineArt() ? 69 : 74, 4);
        DrawLineBetOverlays();
    }

    DrawDashboardControls(now);
}

void FiveReelSlotGameClass::DrawReelsForSpinState() {
    // Spinning states draw the reels before DrawBehindReelsAtRest; resting states draw each reel
    // after it, so those reels lie over what it draws.
    switch (spinState) {
    case SpinState::LeverPull:
    case SpinState::StartReels:
        DrawReels();
        break;
    case SpinState::ReelsSpinning:
        DrawSpinningReels();
        break;
    default:
        break;
    }
    DrawBehindReelsAtRest();
    switch (spinState) {
    case SpinState::Idle:
    case 5:
    case SpinState::ShowWins:
    case SpinState::HandPay:
    case SpinState::WinCollected:
    case SpinState::FeaturePending:
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReel(reel);
        break;
    default:
        // A machine that plays its own states on the dashboard shows the reels at rest under them.
        if (spinState > SpinState::FeaturePending)
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                DrawReel(reel);
        break;
    }
}

// The wins of a spin; during free spins also the pause before the next spin and, after the last one,
// the base game's symbols fading back in.
void FiveReelSlotGameClass::DrawShownWins(uint32_t now) {
    // UpdateFreeSpinPause chooses between the fading pause and the win display; each reel gets the
    // milliseconds since freeSpinFadeStart as its fade time.
    if (UpdateFreeSpinPause()) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReelFaded(reel, static_cast<int32_t>(now - freeSpinFadeStart));
        DrawReelFrame();
    } else {
        DrawWinningSymbols();
        DrawSymbolOverlays();
        DrawReelFrame();
        DrawShownWinBox();
    }
    DrawTopOverlay();
    DrawLineBetOverlays();
}

void FiveReelSlotGameClass::DrawShownWinBox() {
    // The free-spins check stands apart from the chain below, so a shownLine that matches
    // freeSpinLineIndex and another index draws both boxes; a payline counts only within 0 to
    // lineCount - 1.
    if (shownLine == freeSpinLineIndex) DrawFreeSpinsWin();
    if (shownLine == inGameBonusLineIndex)
        DrawInGameBonusWin();
    else if (shownLine == bonusLineIndex)
        DrawBonusGameWin();
    else if (shownLine == scatterLineIndex)
        DrawScatterWin();
    else if (shownLine >= 0 && shownLine < lineCount)
        DrawLineWin();
}

void FiveReelSlotGameClass::DrawFeatureTrigger() {
    // The trigger and the win box follow the same priority: free spins, then in-game bonus, then
    // the bonus game when neither flag is set.
    if (freeSpinsTriggered)
        DrawFreeSpinsTrigger();
    else if (inGameBonusTriggered)
        DrawInGameBonusTrigger();
    else
        DrawBonusTrigger();
    DrawSymbolOverlays();
    DrawReelFrame();
    if (freeSpinsTriggered)
        DrawFreeSpinsWin();
    else if (inGameBonusTriggered)
        DrawInGameBonusWin();
    else
        DrawBonusGameWin();
    DrawTopOverlay();
    DrawLineBetOverlays();
}

void FiveReelSlotGameClass::DrawDashboardControls(uint32_t now) {
    DrawNamePlate();
    if (moneyEntryOpen) DrawMoneyEntryBox();
    // The sound button shows pressed for as long as the sound is off.
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
    DrawButtonHover();
    if (buttonPressed) {
        DrawButtonPressed();
        // Pressed pictures clear once more than PressedShowMs (500) have passed since
        // SetPressedButton.
        if (now - buttonPressTime > PressedShowMs) ClearPressedButtons();
    }
    UpdateSounds();
    if (spinState == SpinState::HandPay) DrawHandPay();
}

void FiveReelSlotGameClass::DrawMeters() {
    if (!meterFont) return;
    Tint(meterFont, BalanceModeColour(balanceMode));
    if (!Shows(meterFont)) return;
    static NumberText texts[5];
    // Entry i of texts, boxes and values belongs together, so reordering one array means
    // reordering the others.
    const Rect boxes[5] = {dashboardLayout.creditsMeterBox, dashboardLayout.paidMeterBox,
                           dashboardLayout.linesMeterBox, dashboardLayout.betPerLineMeterBox,
                           dashboardLayout.totalBetMeterBox};
    const int64_t values[5] = {creditMeter, paidMeter, linesPlayed, betPerLine, totalBet};
    DrawNumbersInBoxes(meterFont, boxes, values, texts);
}

void dashboard::DrawSpinCounters(FontClass* font, const Rect& messageBox, const Rect& totalBox, bool showLeft,
                                 int32_t left, int32_t total) {
    if (!font) return;
    constexpr size_t TextSize = 48;
    // Static caches shared by every caller; left and total are narrowed to int32_t for %d.
    static TextOfNumber<TextSize> leftText, totalText;
    auto spinsLeft = [](char* out, int64_t value) {
        std::snprintf(out, TextSize, "SPINS REMAINING: %d", static_cast<int32_t>(value));
    };
    auto totalWon = [](char* out, int64_t value) {
        std::snprintf(out, TextSize, "TOTAL: %d", static_cast<int32_t>(value));
    };
    Tint(font, RgbColour{255, 255, 0});
    if (showLeft) DrawInBox(font, messageBox, leftText.For(left, spinsLeft), CentreBoth);
    DrawInBox(font, totalBox, totalText.For(total, totalWon), CentreVertically);
}

void FiveReelSlotGameClass::DrawFreeSpinCounters() {
    // A negative freeSpinsLeft sets showLeft false, so only the total shows; the total is the win
    // stored in lineWins at freeSpinLineIndex.
    DrawSpinCounters(infoFontB, messageBox, freeSpinTotalBox, freeSpinsLeft >= 0, freeSpinsLeft,
                     lineWins[freeSpinLineIndex]);
}

void FiveReelSlotGameClass::DrawDashboardMessage() {
    // During free spins the counters take the message's place, and while a feature is pending
    // nothing is drawn here.
    if (freeSpinsRunning && spinState != SpinState::FeaturePending) {
        DrawFreeSpinCounters();
        return;
    }
    if (spinState == SpinState::FeaturePending) return;
    DrawDashboardMessageLines(IsChallengeActive());
}

void FiveReelSlotGameClass::DrawDashboardMessageLines(bool challenge) {
    // Messages share one box: a centred one (INSERT COINS, GOOD LUCK! or GAME OVER) and a
    // right-aligned one that alternates between CLICK TO CHANGE and the credit value.
    const RgbColour modeColour = balanceMode ? DreamWorldColour : RealWorldMessageColour;
    // Without a font that shows, no text of the message is made or drawn; the font still takes each
    // colour in turn, so that it ends as it would.
    const bool shows = Shows(infoFontB);
    // INSERT COINS shows with an empty meter outside challenges.
    if (creditMeter <= 0 && !challenge) {
        Tint(infoFontB, modeColour);
        if (shows) DrawInBox(infoFontB, messageBox, "INSERT COINS", CentreBoth);
    }
    if (creditMeter > 0 && infoFontB) {
        // Every state from LeverPull to ReelsSpinning counts as spinning; this relies on their
        // order in SpinState.
        if (spinState >= SpinState::LeverPull && spinState <= SpinState::ReelsSpinning) {
            const char* text = "GOOD LUCK!";
            char marquee[128];
            // The marquee replaces GOOD LUCK! when marqueeFlag is set. The buffer is emptied first
            // and terminated afterwards, so a fetch that writes nothing or fills it still leaves a
            // string.
            if (marqueeFlag != 0 && shows) {
                marquee[0] = '\0';
                GetMarqueeText(marquee, sizeof marquee, marqueeIndex);
                marquee[sizeof marquee - 1] = '\0';
                text = marquee;
            }
            Tint(infoFontB, Green);
            if (shows) DrawInBox(infoFontB, messageBox, text, CentreBoth);
        } else if (spinState == SpinState::ShowWins && lastWin == 0) {
            Tint(infoFontB, Green);
            if (shows) DrawInBox(infoFontB, messageBox, "GAME OVER", CentreBoth);
        }
    }
    if (!challenge) {
        // CLICK TO CHANGE shows in the alternate half-period, at rest or while showing wins, with
        // the box closed; otherwise the credit value shows.
        if (messageAlternation && !moneyEntryOpen &&
            (spinState == SpinState::Idle || spinState == SpinState::ShowWins)) {
            Tint(infoFontB, Green);
            if (shows) DrawInBox(infoFontB, messageBox, "CLICK TO CHANGE", RightCentredVertically);
        } else if (infoFontB) {
            Tint(infoFontB, modeColour);
            if (shows) {
                static TextOfNumber<kFormatBufferSize + 16> creditText;
                // The text is the 11-character prefix followed by FormatMoney's text for
                // denomination cents, which is why the buffer holds 16 bytes more than a formatted
                // amount.
                const char* text = creditText.For(denomination, [](char* out, int64_t cents) {
                    static constexpr char Prefix[] = "1 CREDIT = ";
                    std::memcpy(out, Prefix, sizeof Prefix - 1);
                    FormatMoney(out + sizeof Prefix - 1, cents, false);
                });
                DrawInBox(infoFontB, messageBox, text, RightCentredVertically);
            }
        }
    }
    const uint32_t now = timeGetTime();
    // The flag flips once more than 2500 ms have passed since the last flip, and only while this
    // function is being drawn.
    if (now - messageAlternationTime > MessageAlternationMs) {
        messageAlternation = !messageAlternation;
        messageAlternationTime = now;
    }
}

void FiveReelSlotGameClass::DrawLogo() {
    // The animation advances every frame; OnLogoClicked calls Step on the same animation.
    logoAnimation.Update();
    logoAnimation.DrawCurrentFrame(dashboardLayout.logoPosition.x, dashboardLayout.logoPosition.y);
}

void FiveReelSlotGameClass::OnLogoClicked() {
    logoAnimation.Step();
}

void FiveReelSlotGameClass::DrawLineBetOverlays() {
    DrawLineBetOverlayPictures();
    DrawLineBetBoxes();
}

void FiveReelSlotGameClass::DrawLineBetOverlayPictures() {
    if (lineBetOverlayLeft) lineBetOverlayLeft->Draw(lineBetOverlayLeftPos.x, lineBetOverlayLeftPos.y);
    if (lineBetOverlayRight) lineBetOverlayRight->Draw(lineBetOverlayRightPos.x, lineBetOverlayRightPos.y);
}

void FiveReelSlotGameClass::DrawLineBetBoxes() {
    // Line-bet boxes exist only on nine-line machines, with nine boxes on each side.
    if (lineCount != 9) return;
    SetLineBetFontColour();
    if (!Shows(lineBetFont)) return;
    static TextOfNumber<16> playedText;
    // One text serves every played line; lines at or past linesPlayed show 0.
    const char* played = playedText.For(betPerLine, [](char* out, int64_t value) {
        std::snprintf(out, 16, "%d", static_cast<int32_t>(value));
    });
    for (int32_t line = 0; line < 9; ++line) {
        const char* text = line < linesPlayed ? played : "0";
        DrawInBox(lineBetFont, dashboardLayout.lineBetBoxesLeft[line], text, CentreBoth);
        DrawInBox(lineBetFont, dashboardLayout.lineBetBoxesRight[line], text, CentreBoth);
    }
}

void FiveReelSlotGameClass::DrawNamePlate() {
    if (namePlateFont) Tint(namePlateFont, RgbColour{0, 0, 0});
    if (Shows(namePlateFont)) {
        // The plate holds at most 63 characters of the name.
        char name[64];
        const char* player = GetPlayerName();
        // strnlen stops at 63, so the copy and its terminator fit in name; a null name gives an
        // empty plate.
        const size_t length = player ? strnlen(player, sizeof name - 1) : 0;
        if (length > 0) std::memcpy(name, player, length);
        name[length] = '\0';
        DrawInBox(namePlateFont, dashboardLayout.nameBox, name, CentreBoth);
    }

    if (!cashierFont) return;
    static NumberText balanceText;
    // Dream-world mode draws in its own colour, real-world mode in green.
    Tint(cashierFont, balanceMode ? DreamWorldColour : RgbColour{0, 215, 0});
    if (!Shows(cashierFont)) return;
    const char* balance = balanceText.For(CurrentBalance(), FormatMoneyFull);
    // f is the balance's width over the 201-pixel box. Below 1 it fits; otherwise it is drawn at
    // scale 1 / f, so 302 pixels gives f of about 1.5 and a scale of about 0.67, which brings it
    // back to the box width.
    const double f = cashierFont->GetTextWidth(balance) / NamePlateWidth;
    if (f < 1.0) {
        DrawInBox(cashierFont, dashboardLayout.balanceBox, balance, CentreBoth);
    } else {
        // Shrunk to the plate's width. (A linear shrink of 2 - f reaches nothing at twice the width,
        // and a large balance would vanish.)
        cashierFont->DrawTextScaled(dashboardLayout.balanceBox.left + 100,
                                    dashboardLayout.balanceBox.top + 18, balance, CentreBoth,
                                    static_cast<float>(1.0 / f));
    }
}

void FiveReelSlotGameClass::DrawButtonHover() {
    // Most frames nothing is hovered: the flags are read before the areas are gathered.
    constexpr size_t HoverButtons = 9;
    // hovered stops at the first set flag, so only one button lights. The list below must keep the
    // indices HandleMouseMove sets, with the sound button at 8.
    size_t hovered = 0;
    while (hovered < HoverButtons && !hoverFlags[hovered])
        ++hovered;
    if (hovered == HoverButtons) return;
    const HitRect* buttons[HoverButtons] = {&dashboardLayout.lobbyButtonArea,
                                            &dashboardLayout.payTableButtonArea,
                                            &dashboardLayout.linesButtonArea,
                                            &dashboardLayout.betOneButtonArea,
                                            &dashboardLayout.maxBetButtonArea,
                                            &spinButtonArea,
                                            &dashboardLayout.insertMoneyButtonArea,
                                            &dashboardLayout.cashierButtonArea,
                                            &soundButtonArea};
    DrawPartUnder(hoverPicture, *buttons[hovered]);
}

void FiveReelSlotGameClass::DrawButtonPressed() {
    // Only kinds 0 to 2 have pictures here (insert money, cashier, sound); other kinds
    // SetPressedButton accepts still set buttonPressed and are cleared with the rest.
    const HitRect* underKind[] = {&dashboardLayout.insertMoneyButtonArea, &dashboardLayout.cashierButtonArea,
                                  &soundButtonArea};
    for (size_t kind = 0; kind < std::size(underKind); ++kind)
        if (pressedButtons[kind]) DrawPartUnder(pressedPicture, *underKind[kind]);
}

void FiveReelSlotGameClass::SetPressedButton(int32_t kind) {
    // Kinds outside pressedButtons are ignored; the stored time starts the PressedShowMs countdown
    // in DrawDashboardControls.
    if (kind < 0 || kind >= static_cast<int32_t>(std::size(pressedButtons))) return;
    pressedButtons[kind] = 1;
    buttonPressed = 1;
    buttonPressTime = timeGetTime();
}

void FiveReelSlotGameClass::ClearPressedButtons() {
    std::fill(std::begin(pressedButtons), std::end(pressedButtons), 0);
    buttonPressed = 0;
}

// Composes every played payline into litLinesPicture: first black and fully transparent, then for
// each line the larger alpha is kept per pixel and the line's picture is drawn over it.
void FiveReelSlotGameClass::BuildLinesOverlay() {
    if (!litLinesPicture) return;
    ZandorSurface& lit = *litLinesPicture;
    lit.Fill(0, 0, 0);
    // Without an alpha mask that exists or can be made, the picture stays plain black.
    if (!lit.AlphaMask() && !lit.MakeAlphaMask()) return;
    lit.SetAlphaRect(0, 0, lit.Width(), lit.Height(), 0);
    // At most MaxPaylines, so paylinePictures is never read past that count.
    const int32_t lines = std::min(linesPlayed, MaxPaylines);
    for (int32_t line = 0; line < lines; ++line) {
        ZandorSurface* payline = paylinePictures[line];
        if (!payline) continue;
        if (const uint8_t* mask = payline->AlphaMask()) {
            // Only the overlap is merged, so a payline larger than the picture is cut at its
            // edges; each mask uses its own width as the row stride.
            const int width = std::min(lit.Width(), payline->Width());
            const int height = std::min(lit.Height(), payline->Height());
            uint8_t* litMask = lit.AlphaMask();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    uint8_t& alpha = litMask[y * lit.Width() + x];
                    // Where lines cross, a pixel takes the alpha of the most opaque line.
                    alpha = std::max(alpha, mask[y * payline->Width() + x]);
                }
        }
        payline->DrawOnto(&lit, 0, 0);
    }
}

void FiveReelSlotGameClass::CycleLines() {
    if (spinState != SpinState::Idle) return;
    // Counts up and wraps to 1: with 9 lines, 9 goes to 1, and any count above lineCount also goes
    // back to 1.
    linesPlayed = linesPlayed >= lineCount ? 1 : linesPlayed + 1;
    if (HasOwnLineSelectSound())
        PlayLineSelectSound();
    else
        PlayButtonSound();
    BuildLinesOverlay();
    linesOverlayShown = 1;
    totalBet = betPerLine * linesPlayed;
}

void FiveReelSlotGameClass::CycleBetPerLine() {
    if (spinState != SpinState::Idle || linesPlayed == 0) return;
    PlayButtonSound();
    // Bet per line runs from 1 to 5 and then wraps back to 1.
    betPerLine = betPerLine >= 5 ? 1 : betPerLine + 1;
    totalBet = linesPlayed * betPerLine;
}

void FiveReelSlotGameClass::DrawStandardPayTableMeters() {
    Tint(meterFont, BalanceModeColour(balanceMode));
    static NumberText texts[4];
    // paidMeter fills two of the boxes. payTableMeterBoxes sets how many are drawn, so it must not
    // hold more boxes than these four values.
    const int64_t values[4] = {paidMeter, totalBet, paidMeter, creditMeter};
    DrawNumbersInBoxes(meterFont, dashboardLayout.payTableMeterBoxes, values, texts);
}

void FiveReelSlotGameClass::DrawPayTableMetersWithLineBet() {
    Tint(meterFont, BalanceModeColour(balanceMode));
    static NumberText texts[4];
    // The same boxes as the standard layout, filled in another order.
    const int64_t values[4] = {creditMeter, betPerLine, totalBet, paidMeter};
    DrawNumbersInBoxes(meterFont, dashboardLayout.payTableMeterBoxes, values, texts);
}

bool FiveReelSlotGameClass::HandleInfoPanelClick(int x, int y, int* mode) {
    // Tabs map to modes 0, 2, 4 and 5, the same modes DrawInfoPanelTab lights; a null mode or a
    // click outside every tab leaves *mode unchanged.
    static constexpr int TabModes[4] = {0, 2, 4, 5};
    for (int tab = 0; tab < 4; ++tab) {
        if (PointInRect(x, y, dashboardLayout.infoTabAreas[tab])) {
            if (mode) *mode = TabModes[tab];
            return true;
        }
    }
    return false;
}

void FiveReelSlotGameClass::DrawInfoPanelTab(int mode) {
    switch (mode) {
    case 0:
        DrawPartUnder(hoverPicture, dashboardLayout.infoTabAreas[0]);
        break;
    case 2:
        DrawPartUnder(hoverPicture, dashboardLayout.infoTabAreas[1]);
        break;
    case 4:
        DrawPartUnder(hoverPicture, dashboardLayout.infoTabAreas[2]);
        break;
    case 5:
        DrawPartUnder(hoverPicture, dashboardLayout.infoTabAreas[3]);
        break;
    // Mode 9 has no tab area and draws its own picture at a fixed place.
    case 9:
        if (rankPressedPicture) rankPressedPicture->Draw(354, 476);
        break;
    default:
        break;
    }
}

void FiveReelSlotGameClass::StopCountUpLoop() {
    // Only the first stop after a start counts. It sets countUpLoopEnded and stores the whole
    // periods run, truncated: 2500 ms at 1000 ms a period gives 2.
    if (!countUpLoopRunning) return;
    countUpLoopRunning = 0;
    countUpLoopEnded = 1;
    // A machine that never set its loop's period has run no whole period of it.
    countUpLoopPeriods = countUpLoopPeriodMs > 0.0
                             ? static_cast<int32_t>((timeGetTime() - countUpLoopStart) / countUpLoopPeriodMs)
                             : 0;
}

void FiveReelSlotGameClass::SetMovieRenderer(void* renderer) {
    movieRenderer = renderer;
}

void FiveReelSlotGameClass::InitDashboardLayout() {
    // Starts from a default layout, then sets the areas held on the machine itself. The hit areas
    // are x, y, width and height; the message boxes are left, top, right and bottom, and every
    // spare box copies messageBox.
    dashboardLayout = DashboardLayout{};
    spinButtonArea = {677, 416, 81, 40};
    soundButtonArea = {307, 476, 41, 36};
    messageBox = {69, 340, 731, 369};
    for (Rect& box : spareMessageBoxes)
        box = messageBox;
    freeSpinTotalBox = {596, 340, 846, 369};
    lineBetOverlayLeftPos = {46, 0};
    lineBetOverlayRightPos = {721, 0};
}
