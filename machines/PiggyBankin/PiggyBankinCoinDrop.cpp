// The coin drop: coins dropped from a row of chutes through the pegs into prize banks or the mud.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

#include "machines/PiggyBankin/PiggyBankin.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace PiggyBankin;

namespace {

// A bank's landing range runs from its left x plus 35 to its left x plus 90, both included, so a
// bank drawn at x 200 catches coin centres 235 to 290. Bank 0 is the exception: LandingAt opens
// its range to the far left.
constexpr int32_t BankOpeningLeft = 35; // a bank's opening, from its left edge
constexpr int32_t BankOpeningRight = 90;
// The plaque's text band sits 3 to 28 px below the plaque's top and moves with it as it rises.
constexpr int32_t PlaqueWidth = 73;
constexpr int32_t PlaqueTextTop = 3;
constexpr int32_t PlaqueTextBottom = 28;
constexpr Point AwardScreenAt{200, 150};
// Eyes stay open for RandomUInt32() % 2000 + 3000, that is 3000 to 4999 ms, and a blink lasts 150
// to 299 ms.
constexpr uint32_t BlinkIntervalBaseMs = 3000;
constexpr uint32_t BlinkIntervalSpreadMs = 2000;
constexpr uint32_t BlinkLengthBaseMs = 150;
constexpr uint32_t BlinkLengthSpreadMs = 150;
// Drawn relative to each bank's position in BankPositions.
constexpr Point EyeBlinkOffset{13, 27};

// Joins SoundFolder, the BonusGame subfolder and the file name with backslash separators.
std::string BonusSoundPath(const char* name) {
    return std::string(SoundFolder) + "BonusGame\\" + name;
}

// One landing range of the floor: centres from left to right, both included.
struct FloorRange {
    // In the ranges LandingAt builds, exactly one of mudSpot and bank is 0 or more; the other is
    // -1.
    int32_t left;
    int32_t right;
    int32_t mudSpot;
    int32_t bank;
};

// Returns 0 for a centre inside the inclusive range, otherwise its distance to the nearer edge.
// With left 235 and right 290, centre 230 gives 5 and centre 300 gives 10.
int32_t DistanceTo(const FloorRange& range, int32_t centre) {
    if (centre < range.left) return range.left - centre;
    if (centre > range.right) return centre - range.right;
    return 0;
}

} // namespace

// Picks row 0 to 3 of PrizeRows and scales it by totalBet. The 100 random swaps then mix which
// bank gets which prize; a swap with a == b changes nothing.
void PiggyBankinSlotGameClass::DealPrizeRow() {
    const uint32_t row = RandomUInt32() & 3;
    for (int32_t bank = 0; bank < BankCount; ++bank)
        prizes[bank] = PrizeRows[row][bank] * totalBet;
    for (int32_t swap = 0; swap < 100; ++swap) {
        const uint32_t a = RandomUInt32() % BankCount;
        const uint32_t b = RandomUInt32() % BankCount;
        std::swap(prizes[a], prizes[b]);
    }
}

// The position stays 0,0 here because HandleCoinDropClick sets the start point through SetMotion
// after this call. Only the picture file depends on `silver`.
void PiggyBankinSlotGameClass::SetUpCoin(bool silver) {
    PiggyBankinSprite::Settings settings;
    settings.x = 0;
    settings.y = 0;
    settings.speed = CoinSpeed;
    settings.heading = CoinHeading;
    settings.acceleration = CoinAcceleration;
    settings.accelerationHeading = CoinAccelerationHeading;
    settings.maxSpeed = CoinMaxSpeed;
    settings.bounceFactor = CoinBounceFactor;
    settings.pegs = Pegs;
    settings.frameCount = 1;
    settings.pattern = std::string(BonusFolder) + (silver ? "Chip2x.psd" : "Chip.psd");
    settings.firstNumber = 0;
    settings.alpha = true;
    settings.frameDelay = 100;
    settings.bounds = CoinBounds;
    coin.Setup(settings);
}

// Resets the per-bonus state and stamps every timer with the same `now`, so splash, plaque and
// blink timings all measure from the start of the bonus.
void PiggyBankinSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    bonusTotal = 0;
    coinWin = 0;
    chute = -1;
    mudSpot = -1;
    bankHit = -1;
    splashFrame = 0;
    plaqueOffset = 0.0f;
    splashTime = now;
    plaqueTime = now;
    coin.LoadPegSound(BonusSoundPath("PBPegHit.mp3"));
    SetUpCoin(false);
    for (int32_t bank = 0; bank < BankCount; ++bank) {
        blinking[bank] = 0;
        blinkTimes[bank] = now;
        // Each bank gets its own first interval, so the eyes do not all blink together.
        blinkIntervals[bank] = RandomUInt32() % BlinkIntervalSpreadMs + BlinkIntervalBaseMs;
    }
    // The first coin is plain; each drop draws silver anew in HandleCoinDropClick.
    silverCoin = 0;
    DealPrizeRow();
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
}

// The scatter pick adds to the spin's win, which stays as shown while the pick is due or under way;
// the picked value shows only as it is paid. The coin drop: its total, with the coin's prize while
// its plaque shows it.
int64_t PiggyBankinSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) return spinWin;
    if (!bonusGameRunning) return 0;
    // coinWin counts only while its plaque shows. Leaving PrizePlaque adds it to bonusTotal, and
    // coinWin keeps its value on the award screen, so counting it there too would show the last
    // coin twice.
    return int64_t{bonusTotal} + (spinState == PrizePlaque ? coinWin : 0);
}

// ChuteX and ChuteY are positions inside the chute picture, which is drawn ChuteScreenY down the
// screen, so y is shifted back before the test. The lowest matching index wins.
int32_t PiggyBankinSlotGameClass::ChuteAt(int32_t x, int32_t y) const {
    for (int32_t i = 0; i < ChuteCount; ++i)
        if (PointInRect(x, y - ChuteScreenY, ChuteX[i], ChuteY, ChuteWidth, ChuteHeight)) return i;
    return -1;
}

// On the award screen any click pays the bonus and ends it. While choosing a chute, only a click
// on a chute starts a drop. Every other state ignores clicks and returns false.
bool PiggyBankinSlotGameClass::HandleCoinDropClick(int32_t x, int32_t y) {
    if (spinState == AwardScreen) {
        // The total is written to the bonus pseudo-line, the win and lastWin, and statistics are
        // recorded, all before EndBonusGame and EndSpin close the feature.
        lineWins[bonusLineIndex] = bonusTotal;
        AddToWin(bonusTotal);
        lastWin += bonusTotal;
        RecordBonusStatistics();
        if (bonusMusic) bonusMusic->Stop();
        FiveReelSlotGameClass::EndBonusGame();
        bonusTriggered = 0;
        EndSpin();
        return true;
    }
    if (spinState != ChooseChute) return false;
    const int32_t hit = ChuteAt(x, y);
    if (hit < 0) return false;
    // The coin is counted off as it launches; the PrizePlaque step moves to the award screen once
    // coinsLeft reaches 0.
    --coinsLeft;
    spinState = CoinFalling;
    chute = hit;
    // A one-in-five chance for silver, which uses the Chip2x picture and doubles this coin's win
    // in LandCoin.
    silverCoin = RandomUInt32() % 5 == 0 ? 1 : 0;
    SetUpCoin(silverCoin != 0);
    coin.SetMotion(StartPointX[hit], StartPointY, DropSpeed, DropHeading, CoinAcceleration,
                   DropAccelerationHeading, -1.0f, -1.0f);
    coin.Start();
    return true;
}

PiggyBankinSlotGameClass::Landing PiggyBankinSlotGameClass::LandingAt(int32_t centreX) {
    // The floor from left to right: bank 0 reaches the left edge, then mud and banks in turn.
    FloorRange ranges[BankCount + MudCount];
    int32_t n = 0;
    for (int32_t bank = 0; bank < BankCount; ++bank) {
        const int32_t x = BankPositions[bank].x;
        // INT32_MIN lets every centre left of bank 0's opening land in bank 0.
        ranges[n++] = {bank == 0 ? INT32_MIN : x + BankOpeningLeft, x + BankOpeningRight, -1, bank};
        if (bank < MudCount) ranges[n++] = {SplashPoints[bank].x, BankPositions[bank + 1].x, bank, -1};
    }
    // Mud spots first, as the drop tests them.
    for (const FloorRange& range : ranges)
        if (range.mudSpot >= 0 && DistanceTo(range, centreX) == 0) return {range.mudSpot, -1};
    // Banks are only tried when no mud range holds the centre, so where a mud range and a bank
    // opening overlap, the mud wins.
    for (const FloorRange& range : ranges)
        if (range.bank >= 0 && DistanceTo(range, centreX) == 0) return {-1, range.bank};
    // A centre in a gap between the ranges would never land: the nearest range takes it, a bank on a tie.
    const FloorRange* nearest = nullptr;
    // The first range only seeds `nearest`. After that, a range replaces it when it is strictly
    // closer, or when it ties and is a bank, so a later bank beats an earlier range at the same
    // distance.
    for (const FloorRange& range : ranges) {
        if (!nearest) {
            nearest = &range;
            continue;
        }
        const int32_t d = DistanceTo(range, centreX);
        const int32_t best = DistanceTo(*nearest, centreX);
        if (d < best || (d == best && range.bank >= 0)) nearest = &range;
    }
    // `nearest` is always set, because the ranges array is never empty.
    return {nearest->mudSpot, nearest->bank};
}

// The coin's centre is its x plus half its width. Mud pays one bet times the factor; a bank pays
// its prize times the factor. With totalBet 90 and a silver coin in a bank holding 450, coinWin is
// 900.
void PiggyBankinSlotGameClass::LandCoin() {
    const uint32_t now = timeGetTime();
    coin.Stop();
    const int32_t centre = coin.width / 2 + static_cast<int32_t>(coin.x);
    const Landing landing = LandingAt(centre);
    const int32_t factor = silverCoin ? 2 : 1;
    if (landing.mudSpot >= 0) {
        // Mud goes through the splash frames first; UpdateCoinDrop then moves it on to
        // PrizePlaque.
        spinState = MudSplash;
        PlayOnceIfAudible(splashSample, EffectsVolumePercent());
        coinWin = totalBet * factor;
        mudSpot = landing.mudSpot;
        bankHit = -1;
        splashFrame = 0;
        splashTime = now;
        return;
    }
    spinState = PrizePlaque;
    PlayOnceIfAudible(silverCoin ? silverCoinLandSample : landInBankSample, EffectsVolumePercent());
    bankHit = landing.bank;
    mudSpot = -1;
    coinWin = prizes[landing.bank] * factor;
    // Restarts the plaque's rise and its display timer from the landing.
    plaqueOffset = 0.0f;
    plaqueTime = now;
    winTime = now;
}

// Each bank alternates between open for its interval and blinking. Time is measured as unsigned
// differences from blinkTimes, which stay correct when timeGetTime wraps around.
void PiggyBankinSlotGameClass::UpdateEyeBlinks(uint32_t now) {
    for (int32_t bank = 0; bank < BankCount; ++bank) {
        if (!blinking[bank]) {
            if (now - blinkTimes[bank] > blinkIntervals[bank]) {
                blinking[bank] = 1;
                blinkTimes[bank] = now;
            }
            continue;
        }
        // The blink's length is drawn anew on every frame.
        if (now - blinkTimes[bank] > RandomUInt32() % BlinkLengthSpreadMs + BlinkLengthBaseMs) {
            blinking[bank] = 0;
            blinkTimes[bank] = now;
            blinkIntervals[bank] = RandomUInt32() % BlinkIntervalSpreadMs + BlinkIntervalBaseMs;
        }
    }
}

// Only CoinFalling, MudSplash and PrizePlaque advance here. ChooseChute and AwardScreen wait for a
// click in HandleCoinDropClick.
void PiggyBankinSlotGameClass::UpdateCoinDrop() {
    const uint32_t now = timeGetTime();
    UpdateEyeBlinks(now);
    switch (spinState) {
    case CoinFalling:
        // The heading is pinned on every update below StraightDownY, overriding whatever peg
        // bounces set, before the Move at the end of this method.
        if (coin.y > StraightDownY) coin.heading = 180.0f;
        // LandCoin changes spinState, so the coin is not moved again on the frame it lands.
        if (coin.y > LandingY) LandCoin();
        break;
    case MudSplash:
        if (now - splashTime > SplashStepMs) {
            ++splashFrame;
            splashTime = now;
        }
        // This runs once the last splash frame has been shown for a full SplashStepMs. The state
        // changes in this same update, so drawing never sees an out-of-range frame.
        if (splashFrame > SplashFrames - 1) {
            spinState = PrizePlaque;
            plaqueOffset = 0.0f;
            plaqueTime = now;
            winTime = now;
        }
        break;
    case PrizePlaque:
        // The plaque rises 26.67 px per 200 ms; a 30 ms frame moves it 4 px. It can overshoot
        // -PlaqueRise by at most one frame's step.
        if (plaqueOffset > -PlaqueRise) {
            plaqueOffset -= static_cast<float>(now - plaqueTime) / 200.0f * 26.666666f;
            plaqueTime = now;
        }
        // winTime counts from the landing, or from the end of the splash, independent of how far
        // the plaque has risen.
        if (now - winTime > PlaqueShowMs) {
            bonusTotal += coinWin;
            if (coinsLeft <= 0) {
                spinState = AwardScreen;
            } else {
                spinState = ChooseChute;
                // Each new coin drops onto a freshly dealt and shuffled prize row.
                DealPrizeRow();
                bankHit = -1;
                mudSpot = -1;
                coinWin = 0;
            }
        }
        break;
    default:
        break;
    }
    // The coin steps here rather than in the drawing, in the same order within the frame, so that a
    // frame that is not drawn plays the same game.
    if (spinState == CoinFalling) coin.Move();
}

// Draws back to front: background, chutes, counters, the coin, banks and eyes, splash, plaque,
// bank prizes, award screen, then the chute hover.
void PiggyBankinSlotGameClass::DrawCoinDrop() {
    char text[kFormatBufferSize];
    if (bonusBackground) bonusBackground->Draw(0, 0);
    if (chutesPicture) chutesPicture->Draw(0, ChuteScreenY);
    if (FontClass* font = insertMoneyFont) {
        font->SetColor(255, 0, 0);
        font->DrawTextInBox(CoinsLeftBox.left, CoinsLeftBox.top, CoinsLeftBox.right, CoinsLeftBox.bottom,
                            FormatWithCommas(text, coinsLeft), kFontCenter | kFontCenterVertical);
        font->DrawTextInBox(BonusTotalBox.left, BonusTotalBox.top, BonusTotalBox.right, BonusTotalBox.bottom,
                            FormatWithCommas(text, bonusTotal), kFontCenter | kFontCenterVertical);
    }
    // The coin is drawn before the banks, so the banks cover it as it falls into them.
    if (spinState == CoinFalling) coin.Draw();
    for (int32_t bank = 0; bank < BankCount; ++bank) {
        const Point at = BankPositions[bank];
        if (piggyBankPicture) piggyBankPicture->Draw(at.x, at.y);
        if (blinking[bank] && eyeBlinkPicture)
            eyeBlinkPicture->Draw(at.x + EyeBlinkOffset.x, at.y + EyeBlinkOffset.y);
    }
    if (spinState == MudSplash && mudSpot >= 0 && splashFrame >= 0 && splashFrame < SplashFrames &&
        splashPictures[splashFrame])
        splashPictures[splashFrame]->Draw(SplashPoints[mudSpot].x, SplashPoints[mudSpot].y);
    if (spinState == PrizePlaque && (bankHit >= 0 || mudSpot >= 0)) {
        const Point plaque = bankHit >= 0 ? BankPlaquePoints[bankHit] : MudPlaquePoints[mudSpot];
        const int32_t o = static_cast<int32_t>(plaqueOffset);
        if (prizePlaquePicture) prizePlaquePicture->Draw(plaque.x, plaque.y + o);
        if (FontClass* font = insertMoneyFont) {
            font->SetColor(255, 0, 0);
            font->DrawTextInBox(plaque.x, plaque.y + o + PlaqueTextTop, plaque.x + PlaqueWidth,
                                plaque.y + o + PlaqueTextBottom, FormatWithCommas(text, coinWin),
                                kFontCenter | kFontCenterVertical);
        }
    }
    if (FontClass* font = insertMoneyFont) {
        font->SetColor(0, 0, 0);
        for (int32_t bank = 0; bank < BankCount && font->Drawable(); ++bank) {
            // The hit bank's prize label is hidden while its plaque shows and on the award screen,
            // where bankHit keeps the last coin's bank.
            if (bank == bankHit && (spinState == PrizePlaque || spinState == AwardScreen)) continue;
            const Point at = BankPositions[bank];
            std::snprintf(text, sizeof text, "%d", prizes[bank]);
            font->DrawTextInBox(at.x, at.y, at.x + BankWidth, at.y + BankHeight, text,
                                kFontCenter | kFontCenterVertical);
        }
    }
    if (spinState == AwardScreen) {
        if (awardScreenPicture) awardScreenPicture->Draw(AwardScreenAt.x, AwardScreenAt.y);
        if (FontClass* font = insertMoneyFont) {
            font->SetColor(255, 0, 0);
            font->DrawTextInBox(AwardTotalBox.left, AwardTotalBox.top, AwardTotalBox.right,
                                AwardTotalBox.bottom, FormatWithCommas(text, bonusTotal),
                                kFontCenter | kFontCenterVertical);
        }
    }
    if (spinState == ChooseChute && chutesHoverPicture) {
        // Re-tested against the mouse on every draw. DrawPart copies just that chute's rectangle
        // from the hover picture to the same place.
        const int32_t hover = ChuteAt(GetMouseX(), GetMouseY());
        if (hover >= 0) {
            const Rect region{ChuteX[hover], ChuteY, ChuteX[hover] + ChuteWidth, ChuteY + ChuteHeight};
            chutesHoverPicture->DrawPart(ChuteX[hover], ChuteY + ChuteScreenY, &region);
        }
    }
}

// The progress argument is unused. The font is created only if absent, then initialised from
// ScatterFontFile.
void PiggyBankinSlotGameClass::LoadScatterFontStep(int32_t) {
    MakeIfEmpty(scatterFont)->Init(24, 36, ScatterFontFile, 10, ScatterFontWidths, 10, '0');
}

void PiggyBankinSlotGameClass::LoadSplashStep(int32_t) {
    char name[96];
    // Loads Splash0.psd up to Splash(SplashFrames-1).psd from the SplashAnim folder into the
    // matching slots.
    for (int32_t frame = 0; frame < SplashFrames; ++frame) {
        std::snprintf(name, sizeof name, "SplashAnim\\Splash%d.psd", frame);
        MakeIfEmpty(splashPictures[frame])->LoadFromFolder(name, true);
    }
}

// What the bonus's own steps made; the plan's rows free the rest.
void PiggyBankinSlotGameClass::UnloadBonusGraphics() {
    for (Owned<ZandorSurface>& picture : splashPictures)
        picture.reset();
    scatterFont.reset();
}
