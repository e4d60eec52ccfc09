// The lemonade stand: three hidden budgets, the forecast, a batch, a price and a day of sales, then the
// news of the day; and the loading of both bonus games' pictures and fonts.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "machines/VezovizoRudov/VezovizoRudov.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VezovizoRudov;

namespace {

// Drawing goes through this null check so that a picture not yet loaded, or already released by
// UnloadBonusGraphics, is skipped instead of drawn.
void DrawPicture(ZandorSurface* picture, Point at) {
    if (picture) picture->Draw(at.x, at.y);
}

// Like DrawPicture, a missing font simply draws no text, so callers need not check the font first.
void DrawInBox(FontClass* font, const Rect& box, const char* text, int flags) {
    if (font) font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, flags);
}

// Glasses 0 to 9 form the back row at y 280 and run leftward from x 587, while 10 to 19 form the
// front row at y 302 from x 605. For example, glass 3 sits at (437, 280) and glass 12 at (505,
// 302).
constexpr Point GlassPosition(int32_t glass) {
    return glass < 10 ? Point{587 - 50 * glass, 280} : Point{605 - 50 * (glass - 10), 302};
}

} // namespace

// ----- Rules -----

int32_t VezovizoRudovSlotGameClass::DrawBudget() {
    // r falls in 0 to 99 and picks the first row whose threshold is above it. If no threshold
    // exceeds r, the last row's multiplier is used. The chosen multiplier is scaled by totalBet,
    // so budgets grow with the bet.
    const int32_t r = static_cast<int32_t>(RandomUInt32() % 100);
    for (const BudgetRow& row : BudgetTable)
        if (r < row.threshold) return row.multiplier * totalBet;
    return BudgetTable[std::size(BudgetTable) - 1].multiplier * totalBet;
}

void VezovizoRudovSlotGameClass::DrawForecast() {
    // A random forecast: never Cloudy, and no precipitation under a sunny sky.
    const auto randomForecast = [this](bool snowPossible) {
        // forecast[0] is a coin flip between 0 and 1, and forecast[1] is one of three sky values.
        forecast[0] = static_cast<int32_t>(RandomUInt32() & 1);
        forecast[1] = static_cast<int32_t>(RandomUInt32() % 3);
        if (forecast[1] == SunnySky)
            forecast[2] = NoPrecipitation;
        else
            forecast[2] = static_cast<int32_t>(snowPossible ? RandomUInt32() % 3 : RandomUInt32() & 1);
    };
    // In 60 of 100 draws the forecast matches the day's weather; otherwise it is random and may
    // mislead. Only the stormy branch lets the random forecast include snow.
    switch (weather) {
    case SunnyWeather:
        if (RandomUInt32() % 100 < 60) {
            forecast[0] = 0;
            forecast[1] = SunnySky;
            forecast[2] = NoPrecipitation;
        } else {
            randomForecast(false);
        }
        break;
    case WindyWeather:
        if (RandomUInt32() % 100 < 60) {
            forecast[0] = static_cast<int32_t>(RandomUInt32() & 1);
            forecast[1] = static_cast<int32_t>(RandomUInt32() & 1);
            forecast[2] = NoPrecipitation;
        } else {
            randomForecast(false);
        }
        break;
    default: {
        // The snow coin is drawn before the 60/100 roll, so it is consumed even when the random
        // forecast is used instead.
        const uint32_t snow = RandomUInt32() & 1;
        if (RandomUInt32() % 100 < 60) {
            forecast[0] = 1;
            forecast[1] = PartlyCloudy;
            forecast[2] = snow ? Snow : Thunderstorms;
        } else {
            randomForecast(true);
        }
        break;
    }
    }
}

void VezovizoRudovSlotGameClass::StartLemonadeStand() {
    // Everything below resets state left over from the previous lemonade day. Only the drifters
    // and gusts are deliberately kept.
    spinState = PickPitcher;
    bonusWin = 0;
    chosenPitcher = -1;
    // Each budget is drawn independently, and the 100 random swaps then scramble which pitcher
    // holds which. A swap with a equal to b leaves the order unchanged.
    for (int32_t& budget : budgets)
        budget = DrawBudget();
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t a = RandomUInt32() % 3;
        const uint32_t b = RandomUInt32() % 3;
        std::swap(budgets[a], budgets[b]);
    }
    for (int32_t i = 0; i < 3; ++i)
        batchCosts[i] = BatchCostMultipliers[i] * totalBet;
    // weather takes one of three values; DrawForecast must run after it because the forecast is
    // drawn from it.
    weather = static_cast<int32_t>(RandomUInt32() % 3);
    DrawForecast();
    batch = -1;
    // The price starts at a random 0 to 3, so the PickPitcher screen already shows a price sign
    // before the player chooses one.
    price = static_cast<int32_t>(RandomUInt32() & 3);
    cupsToSell = capacity = goodDay = newsIndex = 0;
    std::fill(std::begin(glasses), std::end(glasses), 0);
    lastFlash = flashStart = timeGetTime();
    flashOn = 0;
    if (ZandorSample* music = BonusSample(RoundMusic))
        music->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void VezovizoRudovSlotGameClass::SimulateSales() {
    const int32_t r = static_cast<int32_t>(RandomUInt32() % 100);
    // The sales table has 12 rows per weather and 4 rows per batch, plus the price. For example,
    // weather 1, batch 2 and price 3 give row 12 + 8 + 3 = 23. The clamps keep a stray value
    // inside the table.
    const int32_t row =
        12 * std::clamp(weather, 0, 2) + 4 * std::clamp(batch, 0, 2) + std::clamp(price, 0, 3);
    int32_t cups = 0;
    // cups comes from the first entry whose threshold exceeds r; if none does, cups stays 0.
    for (const SalesEntry& entry : SalesTable[row])
        if (entry.threshold > r) {
            cups = entry.cups;
            break;
        }
    capacity = BatchCapacities[std::clamp(batch, 0, 2)];
    cups = std::min(cups, capacity);
    cupsToSell = cups;
    // A day counts as good at half the capacity or more, using integer division. With capacity 10,
    // selling 5 cups is good and 4 is not.
    goodDay = cups >= capacity / 2 ? 1 : 0;
    // These news ranges combine with goodDay in DrawLemonadeStand as row 10 * goodDay + newsIndex.
    // A sold-out day is also a good day, so it lands in rows 10 to 12, other good days in 13 to
    // 19, and poor days in 0 to 9.
    if (cups == capacity)
        newsIndex = static_cast<int32_t>(RandomUInt32() % 3);
    else if (goodDay)
        newsIndex = static_cast<int32_t>(RandomUInt32() % 7) + 3;
    else
        newsIndex = static_cast<int32_t>(RandomUInt32() % 10);
    // Only the first capacity glasses are filled, so every batch capacity must be at most 20, the
    // length of glasses.
    for (int32_t glass = 0; glass < capacity; ++glass)
        glasses[glass] = 1;
}

// Returns true when the click was used in the current state. A miss returns false and changes
// nothing.
bool VezovizoRudovSlotGameClass::HandleLemonadeClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    const auto click = [this] { PlayOnceIfAudible(BonusSample(ClickSound), EffectsVolumePercent()); };
    switch (spinState) {
    case PickPitcher:
        for (int32_t pitcher = 0; pitcher < 3; ++pitcher)
            if (PointInRect(x, y, PitcherAreas[pitcher])) {
                chosenPitcher = pitcher;
                // The hidden budget of the chosen pitcher becomes the running win, and later batch
                // purchases and sales adjust it.
                bonusWin = budgets[pitcher];
                spinState = BudgetShown;
                click();
                return true;
            }
        return false;
    case BudgetShown:
        // Taking the prize ends the stand at once with the budget as the award. Unlike the other
        // buttons, it plays no click.
        if (PointInRect(x, y, TakePrizeArea)) {
            PayLemonadeStand();
            return true;
        }
        if (PointInRect(x, y, WeatherArea)) {
            spinState = ForecastShown;
            click();
            return true;
        }
        if (PointInRect(x, y, MakeLemonadeArea)) {
            spinState = ChooseBatch;
            click();
            return true;
        }
        return false;
    case ForecastShown:
        // While the forecast is shown, a click anywhere returns to the budget screen.
        spinState = BudgetShown;
        click();
        return true;
    case ChooseBatch:
        for (int32_t choice = 0; choice < 3; ++choice) {
            if (!PointInRect(x, y, BatchAreas[choice])) continue;
            // The first button holding the click decides; one the player cannot afford ignores it.
            if (batchCosts[choice] > bonusWin) return false;
            batch = choice;
            // The batch cost is taken out of bonusWin here, which is why ShownWinRuleNow marks the
            // win as at stake only in ChooseBatch.
            bonusWin -= batchCosts[choice];
            spinState = ChoosePrice;
            click();
            return true;
        }
        return false;
    case ChoosePrice:
        for (int32_t choice = 0; choice < 4; ++choice) {
            if (!PointInRect(x, y, PriceAreas[choice])) continue;
            price = choice;
            spinState = Selling;
            SimulateSales();
            saleDelay = FirstSaleDelayMs;
            // leverStepTime is reused as the time of the last sale, and UpdateLemonadeStand
            // measures saleDelay from it.
            leverStepTime = lastFlash = flashStart = now;
            flashOn = 0;
            // BonusSoundCount stands for no sound. A stormy day with snow, or without
            // precipitation, starts no looped background sound.
            BonusSound daySound = BonusSoundCount;
            if (weather == SunnyWeather)
                daySound = SunnyDaySound;
            else if (weather == WindyWeather)
                daySound = WindSound;
            else if (forecast[2] == Showers || forecast[2] == Thunderstorms)
                daySound = RainSound;
            if (daySound != BonusSoundCount) PlayLoopedIfAudible(BonusSample(daySound), MusicVolumePercent());
            click();
            return true;
        }
        return false;
    case EndOfDay:
        click();
        PayLemonadeStand();
        return true;
    default:
        return false;
    }
}

// Buying a batch spends part of the budget shown: the sales may bring back more or less than it cost.
ShownWinRule VezovizoRudovSlotGameClass::ShownWinRuleNow() const {
    // The shown win is treated as at stake only while the lemonade stand waits for a batch choice;
    // every other state keeps it.
    return bonusGameRunning && bonusKind == LemonadeStand && spinState == ChooseBatch ? ShownWinRule::AtStake
                                                                                      : ShownWinRule::Kept;
}

void VezovizoRudovSlotGameClass::UpdateLemonadeStand() {
    const uint32_t now = timeGetTime();
    // The subtraction is unsigned, so it stays correct when the millisecond clock wraps.
    if (spinState == Selling && now - leverStepTime > saleDelay) {
        // A day with N cups makes N sales and ends on step N + 1. For example, 3 cups count down
        // through 2, 1 and 0 with a sale each, and the step to -1 moves to EndOfDay.
        --cupsToSell;
        if (cupsToSell < 0) {
            PlayOnceIfAudible(BonusSample(EndBonusSound), EffectsVolumePercent());
            spinState = EndOfDay;
        } else {
            // Cups never outnumber the glasses put on the counter; the draw only runs while one is left.
            if (std::find(std::begin(glasses), std::end(glasses), 1) != std::end(glasses)) {
                // The retry loop picks a random slot until it finds a glass still on the counter;
                // the find above guarantees that such a glass exists.
                uint32_t glass = RandomUInt32() % 20;
                while (!glasses[glass])
                    glass = RandomUInt32() % 20;
                glasses[glass] = 0;
            }
            // Each cup adds the price times 200, truncated to an integer, to the running win.
            bonusWin += static_cast<int32_t>(Prices[std::clamp(price, 0, 3)] * 200.0);
            const BonusSound sound = static_cast<BonusSound>(Glass1Sound + RandomUInt32() % 5);
            PlayOnceIfAudible(BonusSample(sound), EffectsVolumePercent());
            // The next sale comes after 270 to 900 ms, in steps of 70.
            saleDelay = (RandomUInt32() % 10) * 70 + 270;
            leverStepTime = now;
        }
    }
    // Lightning and the drifters advance in every state. Their drawing is gated by the weather in
    // DrawLemonadeStand.
    UpdateLightning();
    StepSnowflakes();
    StepLeaves();
}

void VezovizoRudovSlotGameClass::UpdateLightning() {
    const uint32_t now = timeGetTime();
    if (flashOn) {
        // A flash stays on for FlashMs. The next one waits 500 to 3000 ms, timed from when the
        // previous flash started.
        if (now - flashStart > FlashMs) flashOn = 0;
        return;
    }
    if (now - lastFlash > flashInterval) {
        lastFlash = flashStart = now;
        flashInterval = (RandomUInt32() % 6 + 1) * 500;
        flashOn = 1;
    }
}

void VezovizoRudovSlotGameClass::PayLemonadeStand() {
    // bonusWin is paid as it stands, whether that is the untouched budget or the total after a
    // batch and a day of sales.
    PayBonusAward(bonusWin);
    // The three looped day sounds are stopped regardless of which one was started.
    for (BonusSound sound : {RainSound, WindSound, SunnyDaySound})
        if (ZandorSample* sample = BonusSample(sound)) sample->Stop();
    if (ZandorSample* music = BonusSample(RoundMusic))
        music->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Screens -----

void VezovizoRudovSlotGameClass::DrawPriceSign() {
    // Price 3 has its own dollar picture and position, prices 0 to 2 use consecutive price
    // pictures, and any other value draws no sign.
    if (price == 3)
        DrawPicture(lemonadePictures[PriceDollarSign].get(), DollarSignPosition);
    else if (price >= 0 && price < 3)
        DrawPicture(lemonadePictures[Price25Sign + price].get(), PriceSignPosition);
}

void VezovizoRudovSlotGameClass::DrawWinBox() {
    DrawPicture(lemonadePictures[ScorePicture].get(), ScorePosition);
    // The score backdrop is still drawn when the win font is missing; only the number is skipped.
    if (!winFont) return;
    winFont->SetColor(0, 0, 0);
    char text[kFormatBufferSize];
    FormatNumber(text, bonusWin, false);
    DrawInBox(winFont.get(), ScoreBox, text, kFontCenter | kFontCenterVertical);
}

void VezovizoRudovSlotGameClass::DrawPitchersAndBudgets(bool withButtons) {
    char amount[32];
    for (int32_t pitcher = 0; pitcher < 3; ++pitcher) {
        const Point at{PitcherAreas[pitcher].x, PitcherAreas[pitcher].y};
        DrawPicture(lemonadePictures[SinglePitcher].get(), at);
        if (textFont) {
            // The chosen pitcher's budget is written in black and the others in grey.
            const RgbColour colour = pitcher == chosenPitcher ? RgbColour{0, 0, 0} : Grey;
            textFont->SetColor(colour.r, colour.g, colour.b);
            const Rect box{at.x + BudgetBoxOffset.left, at.y + BudgetBoxOffset.top,
                           at.x + BudgetBoxOffset.right, at.y + BudgetBoxOffset.bottom};
            DrawInBox(textFont.get(), box, FormatWithCommas(amount, budgets[pitcher]),
                      kFontCenter | kFontCenterVertical);
        }
        // The same loop index also selects one of three consecutive button pictures and their
        // positions, so the button count is tied to the three pitchers.
        if (withButtons)
            DrawPicture(lemonadePictures[TakePrizeButton + pitcher].get(), ButtonPositions[pitcher]);
    }
}

void VezovizoRudovSlotGameClass::DrawForecastBoard() {
    DrawPicture(lemonadePictures[WeatherBack].get(), ForecastBoardPosition);
    if (textFont) textFont->SetColor(0, 0, 0);
    for (int32_t part = 0; part < 3; ++part) {
        const int32_t value = forecast[part];
        // Icons are stored four per forecast part. For example, sky value 2 selects icon 4 * 1 + 2
        // = 6, and values outside 0 to 3 are skipped.
        if (value < 0 || value > 3) continue;
        DrawPicture(forecastIcons[4 * part + value].get(), ForecastIconPositions[part]);
        DrawInBox(textFont.get(), ForecastTextBoxes[part], WeatherTexts[std::min(4 * part + value, 10)],
                  kFontCenterVertical);
    }
}

void VezovizoRudovSlotGameClass::DrawDayScene() {
    // The clamped weather indexes three consecutive backgrounds and keeper pictures.
    const int32_t day = std::clamp(weather, 0, 2);
    DrawPicture(lemonadePictures[SunnyBackground + day].get(), {0, 0});
    if (weather == StormyWeather && forecast[2] == Thunderstorms && flashOn) {
        DrawPicture(lemonadePictures[LightningPicture].get(), {0, 0});
        ZandorSample* thunder = BonusSample(ThunderSound);
        // Thunder starts only when it is not already playing, so a flash lasting many frames does
        // not restart the sound.
        if (thunder && !thunder->IsPlaying()) PlayOnceIfAudible(thunder, EffectsVolumePercent());
    }
    DrawPicture(lemonadePictures[SunKeeper + day].get(), KeeperPositions[day]);
    DrawPriceSign();
    for (int32_t glass = 0; glass < 20; ++glass)
        if (glasses[glass]) DrawPicture(lemonadePictures[SingleGlass].get(), GlassPosition(glass));
}

void VezovizoRudovSlotGameClass::DrawLemonadeStand() {
    const auto sunnyStand = [this] {
        DrawPicture(lemonadePictures[SunnyBackground].get(), {0, 0});
        DrawPicture(lemonadePictures[SunKeeper].get(), KeeperPositions[SunnyWeather]);
    };
    switch (spinState) {
    case PickPitcher:
        sunnyStand();
        DrawPriceSign();
        for (const HitRect& area : PitcherAreas)
            DrawPicture(lemonadePictures[SinglePitcher].get(), {area.x, area.y});
        DrawPicture(lemonadePictures[InstructionsPicture].get(), InstructionsPosition);
        break;
    case BudgetShown:
        sunnyStand();
        DrawPriceSign();
        DrawPitchersAndBudgets(true);
        DrawWinBox();
        break;
    case ForecastShown:
        sunnyStand();
        DrawPitchersAndBudgets(false);
        DrawPriceSign();
        DrawForecastBoard();
        DrawWinBox();
        break;
    case ChooseBatch: {
        sunnyStand();
        DrawPriceSign();
        DrawPicture(lemonadePictures[LemonPlaque].get(), LemonPlaquePosition);
        char amount[32];
        for (int32_t choice = 0; choice < 3; ++choice) {
            if (!textFont) break;
            // Unaffordable batches are greyed using the same comparison that makes
            // HandleLemonadeClick ignore them.
            const RgbColour colour = batchCosts[choice] > bonusWin ? Grey : RgbColour{0, 0, 0};
            textFont->SetColor(colour.r, colour.g, colour.b);
            DrawInBox(textFont.get(), BatchCostBoxes[choice], FormatWithCommas(amount, batchCosts[choice]),
                      kFontCenter | kFontCenterVertical);
        }
        DrawWinBox();
        break;
    }
    case ChoosePrice:
        sunnyStand();
        DrawPicture(lemonadePictures[PricePlaque].get(), PricePlaquePosition);
        DrawWinBox();
        break;
    case Selling:
    case EndOfDay: {
        DrawDayScene();
        if (spinState == EndOfDay && newsFont) {
            newsFont->SetColor(0, 0, 0);
            // Rows 0 to 9 hold the poor-day news and rows 10 to 19 the good-day news.
            const int32_t row = std::clamp(10 * goodDay + newsIndex, 0, 19);
            DrawInBox(newsFont.get(), NewsBox, NewsTexts[row], kFontWordWrap);
        }
        DrawWinBox();
        // The drifters are drawn last so that they fall over the scene and the win box.
        if (weather == WindyWeather) DrawLeaves();
        if (weather == StormyWeather && forecast[2] == Snow) DrawSnowflakes();
        break;
    }
    default:
        break;
    }
}

// ----- Loading -----

namespace {

// The pictures of `files` whose load step is `step`, each made new.
void LoadPicturesOfStep(VezovizoRudovSlotGameClass::SurfacePtr* pictures, const PictureFile* files,
                        int32_t count, int32_t step) {
    // Only entries whose loadStep equals step are created, so calls with successive steps fill the
    // array piece by piece and leave earlier entries untouched.
    for (int32_t i = 0; i < count; ++i) {
        if (files[i].loadStep != step) continue;
        pictures[i] = std::make_unique<ZandorSurface>();
        pictures[i]->LoadFromFolder(files[i].name, files[i].alpha);
    }
}

void MakeFont(VezovizoRudovSlotGameClass::FontPtr& font, int width, int height, const char* sheet, int glyphs,
              int first) {
    font = std::make_unique<FontClass>();
    // Each glyph advances by its cell width until sheets with their own widths exist.
    font->Init(width, height, sheet, glyphs, nullptr, glyphs, first);
}

} // namespace

void VezovizoRudovSlotGameClass::InitBonusFontsStep(int32_t) {
    // Each font's glyphs start at the given character. The sign font's 10 glyphs from '0' cover
    // the digits '0' to '9'.
    MakeFont(textFont, 27, 25, TextFontFile, 94, ' ');
    MakeFont(signFont, 25, 35, SignFontFile, 10, '0');
    MakeFont(winFont, 27, 43, WinFontFile, 11, '0');
    MakeFont(newsFont, 35, 25, NewsFontFile, 59, ' ');
}

// The lemonade stand's pictures of this progress value.
void VezovizoRudovSlotGameClass::LoadLemonadePicturesStep(int32_t progress) {
    LoadPicturesOfStep(lemonadePictures, LemonadePictureFiles, LemonadePictureCount, progress);
}

void VezovizoRudovSlotGameClass::LoadForecastIconsStep(int32_t) {
    // The step argument is ignored: all twelve icons load at once, without alpha.
    for (int32_t icon = 0; icon < 12; ++icon) {
        forecastIcons[icon] = std::make_unique<ZandorSurface>();
        forecastIcons[icon]->LoadFromFolder(ForecastIconFiles[icon], false);
    }
}

// The shell game's pictures of this progress value.
void VezovizoRudovSlotGameClass::LoadShellPicturesStep(int32_t progress) {
    LoadPicturesOfStep(shellPictures, ShellPictureFiles, ShellPictureCount, progress);
}

void VezovizoRudovSlotGameClass::UnloadBonusGraphics() {
    // signFont is released here together with the bonus fonts, even though the base game's sign
    // reveal also uses it.
    for (FontPtr* font : {&textFont, &signFont, &winFont, &newsFont})
        font->reset();
    for (SurfacePtr& picture : lemonadePictures)
        picture.reset();
    for (SurfacePtr& picture : forecastIcons)
        picture.reset();
    for (SurfacePtr& picture : shellPictures)
        picture.reset();
}
