// The fonts, pictures and sounds every machine's dashboard shares, and the small operations that play
// the standard sounds.
#include <algorithm>
#include <initializer_list>

#include "engine/FiveReelSlotGameClass.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace {
// Each call makes a separate font object. So fonts loaded from the same file, such as the two info
// fonts or the meter and line-bet fonts, are tinted and drawn independently.
Owned<FontClass> NewTintedFont(const char* path, uint8_t r, uint8_t g, uint8_t b) {
    Owned<FontClass> font(new FontClass);
    font->LoadFnt(path);
    font->SetColor(r, g, b);
    return font;
}

// A font keeps a sheet of its own for each further colour it is drawn in (up to three), made in fresh
// memory the first time it draws in that colour: the dashboard's first frame and the first wins paid for
// them. Made here instead, where the player waits for the machine anyway; the font's own colour comes
// back after. A font drawn in many colours passes through three it is never drawn in: their sheets then
// take the colours drawn later.
void ReadyTintSheets(FontClass* font, RgbColour own, std::initializer_list<RgbColour> drawnIn) {
    if (!font) return;
    for (const RgbColour& colour : drawnIn)
        font->SetColor(colour.r, colour.g, colour.b);
    // Without this last call the font would be left in the last colour of the list.
    font->SetColor(own.r, own.g, own.b);
}

// Used for fonts whose later colours are not known in advance. It fills the spare sheets with
// colours that differ from the own colour only in the low bits of red; for red 220 they are 221,
// 222 and 223.
void ReadyTintSheets(FontClass* font, RgbColour own) {
    const auto near = [own](uint8_t step) {
        return RgbColour{static_cast<uint8_t>(own.r ^ step), own.g, own.b};
    };
    ReadyTintSheets(font, own, {near(1), near(2), near(3)});
}

// hasAlpha is passed straight to Load: the buttons and overlays pass true, and the three rank
// pictures pass false.
Owned<ZandorSurface> NewPicture(const char* path, bool hasAlpha) {
    Owned<ZandorSurface> picture(new ZandorSurface);
    picture->Load(path, hasAlpha);
    return picture;
}

Owned<ZandorSample> NewStream(const char* path) {
    Owned<ZandorSample> sample(new ZandorSample);
    sample->OpenStream(path);
    return sample;
}

} // namespace

void FiveReelSlotGameClass::LoadStandardSlotGraphics() {
    // The base loads first. The resets after it release any symbol or pay-table pictures left from
    // an earlier load, so those slots stay empty until the machine fills them.
    SlotGameClass::LoadGraphics();
    // The machine loads its own symbols and pay-table pages after this.
    for (Owned<ZandorSurface>& picture : symbolPictures)
        picture.reset();
    for (Owned<ZandorSurface>& page : payTablePages)
        page.reset();

    // infoFontB and infoFontA load the same file as two objects, both starting in dashboard red
    // 220, 0, 0.
    infoFontB = NewTintedFont("..\\Gfx\\Fonts\\DashInfoFont25x25.fnt", 220, 0, 0);
    infoFontA = NewTintedFont("..\\Gfx\\Fonts\\DashInfoFont25x25.fnt", 220, 0, 0);
    meterFont = NewTintedFont("..\\Gfx\\Fonts\\DashboardCreditsFont13x21.fnt", 220, 0, 0);
    insertMoneyFont = NewTintedFont("..\\Gfx\\Fonts\\InsertMoneyFont18x25.fnt", 220, 0, 0);
    lineBetFont = NewTintedFont("..\\Gfx\\Fonts\\DashboardCreditsFont13x21.fnt", 220, 0, 0);
    cashierFont = NewTintedFont("..\\Gfx\\Fonts\\CashierFont35x35.fnt", 0, 215, 0);
    // The name plate and hand-pay fonts start black and get no sheets readied below.
    namePlateFont = NewTintedFont("..\\Gfx\\Fonts\\NamePlateFont32x32.fnt", 0, 0, 0);
    handPayDateFont = NewTintedFont("..\\Gfx\\Fonts\\HandPayDate15x15.fnt", 0, 0, 0);
    handPayNameFont = NewTintedFont("..\\Gfx\\Fonts\\HandPayName80x52.fnt", 0, 0, 0);
    handPayAmountFont = NewTintedFont("..\\Gfx\\Fonts\\HandPayAmount25x25.fnt", 0, 0, 0);

    handPayChequePicture = NewPicture("..\\Gfx\\SlotGames\\HandPayCheck.psd", true);
    hoverPicture = NewPicture("..\\Gfx\\SlotGames\\ButtonMO.psd", true);
    pressedPicture = NewPicture("..\\Gfx\\SlotGames\\ButtonOC.psd", true);
    rankPicture = NewPicture("..\\Gfx\\SlotGames\\Rank.psd", false);
    rankHoverPicture = NewPicture("..\\Gfx\\SlotGames\\RankMO.psd", false);
    rankPressedPicture = NewPicture("..\\Gfx\\SlotGames\\RankOC.psd", false);
    insertMoneyPicture = NewPicture("..\\Gfx\\SlotGames\\InsertMoney.psd", true);
    checkMarkPicture = NewPicture("..\\Gfx\\SlotGames\\CheckMark.psd", true);
    // The balance mode's colour fills the check mark here and is also readied as the one extra
    // sheet of the meter and money-box fonts.
    const RgbColour colour = BalanceModeColour(balanceMode);
    checkMarkPicture->Fill(colour.r, colour.g, colour.b);

    // The win, paid and bet texts are drawn in many colours; the meters, money box and balance in the
    // balance's.
    const RgbColour dashboardRed{220, 0, 0};
    ReadyTintSheets(infoFontA, dashboardRed);
    ReadyTintSheets(infoFontB, dashboardRed);
    ReadyTintSheets(lineBetFont, dashboardRed);
    ReadyTintSheets(meterFont, dashboardRed, {colour});
    ReadyTintSheets(insertMoneyFont, dashboardRed, {colour});
    // The cashier font keeps its own green. When balanceMode is nonzero (DreamWorld), its extra
    // sheet is readied in DreamWorldColour; otherwise the list just repeats the green.
    ReadyTintSheets(cashierFont, RgbColour{0, 215, 0},
                    {balanceMode ? DreamWorldColour : RgbColour{0, 215, 0}});
    ReadyWinPictureMemory();
}

void FiveReelSlotGameClass::UnloadStandardSlotGraphics() {
    SlotGameClass::UnloadGraphics();
    // A font loaded above but left out of this list is not released by this call.
    for (Owned<FontClass>* font :
         {&infoFontB, &infoFontA, &meterFont, &insertMoneyFont, &lineBetFont, &cashierFont, &namePlateFont,
          &handPayDateFont, &handPayNameFont, &handPayAmountFont})
        font->reset();
    // This also releases pictures made during play, such as shownPaylinePicture, which
    // LoadStandardSlotGraphics does not load.
    for (Owned<ZandorSurface>* picture :
         {&rankPicture, &rankHoverPicture, &rankPressedPicture, &handPayChequePicture, &hoverPicture,
          &pressedPicture, &insertMoneyPicture, &checkMarkPicture, &shownPaylinePicture})
        picture->reset();
    for (Owned<ZandorSurface>& frame : winBoxFrames)
        frame.reset();
    for (Owned<ZandorSurface>& frame : readyWinBoxFrames)
        frame.reset();
    readyPaylinePicture.reset();
    // The machine's own slot pictures are released last.
    UnloadMachineSlotGraphics();
}

// Visits only slots that are still empty, so a machine can load some pictures itself and have this
// make the rest. Symbol slots are visited only below both symbolCount and MaxSymbols, so a count
// of 0 or less visits none.
void FiveReelSlotGameClass::CreateMachineSlotPictures(int32_t symbolCount) {
    for (Owned<ZandorSurface>* picture :
         {&reelPlatePicture, &lineBetOverlayLeft, &lineBetOverlayRight, &cursorPicture, &litLinesPicture})
        MakeIfEmpty(*picture);
    for (Owned<ZandorSurface>& page : payTablePages)
        MakeIfEmpty(page);
    for (int32_t symbol = 0; symbol < symbolCount && symbol < MaxSymbols; ++symbol)
        MakeIfEmpty(symbolPictures[symbol]);
    for (Owned<ZandorSurface>& payline : paylinePictures)
        MakeIfEmpty(payline);
}

void FiveReelSlotGameClass::UnloadMachineSlotGraphics() {
    for (Owned<ZandorSurface>* picture :
         {&reelPlatePicture, &litLinesPicture, &lineBetOverlayLeft, &lineBetOverlayRight, &cursorPicture})
        picture->reset();
    // Every symbol slot is released, whatever count CreateMachineSlotPictures was given.
    for (Owned<ZandorSurface>& picture : symbolPictures)
        picture.reset();
    for (Owned<ZandorSurface>& page : payTablePages)
        page.reset();
    for (Owned<ZandorSurface>& payline : paylinePictures)
        payline.reset();
}

void FiveReelSlotGameClass::LoadStandardSlotSounds() {
    // Created empty: the machine opens its own files into these.
    jingleSample.reset(new ZandorSample);
    // Each reset replaces any sample left from before with a new, empty one.
    spinMusicSample.reset(new ZandorSample);
    winSample.reset(new ZandorSample);
    extraSample.reset(new ZandorSample);
    featureTriggerSample.reset(new ZandorSample);

    // Unlike the five above, these are opened here from fixed sound files.
    buttonSample = NewStream("..\\sounds\\buttonPress2.wav");
    coinInSample = NewStream("..\\sounds\\Slots\\coinin1.wav");
    countUpTickSample = NewStream("..\\sounds\\Slots\\digicnt.wav");
    clickSample = NewStream("..\\sounds\\mouseclick1.wav");
    secondClickSample = NewStream("..\\sounds\\mouseclick2.wav");
    leverSample = NewStream("..\\sounds\\Slots\\onepull.wav");
    reelStopSample = NewStream("..\\sounds\\Slots\\slothit1.wav");
}

void FiveReelSlotGameClass::UnloadStandardSlotSounds() {
    // Also releases countUpLoopSample and countUpStingerSample, which LoadStandardSlotSounds does
    // not create, and every anticipation sample that the adjacent-reel bonus plays.
    for (Owned<ZandorSample>* sample :
         {&jingleSample, &spinMusicSample, &winSample, &extraSample, &featureTriggerSample, &buttonSample,
          &coinInSample, &countUpTickSample, &clickSample, &secondClickSample, &leverSample, &reelStopSample,
          &countUpLoopSample, &countUpStingerSample})
        sample->reset();
    for (Owned<ZandorSample>& sample : anticipationSamples)
        sample.reset();
}

// Each of these plays its sample once through PlayOnceIfAudible at the effects volume.
void FiveReelSlotGameClass::PlayClickSound() {
    PlayOnceIfAudible(clickSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayButtonSound() {
    PlayOnceIfAudible(buttonSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayCountUpTick() {
    PlayOnceIfAudible(countUpTickSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayCoinInSound() {
    PlayOnceIfAudible(coinInSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayReelStopSound() {
    PlayOnceIfAudible(reelStopSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayLeverSound() {
    // Called before the play, so whatever it sets up for the lever is in place when leverSample
    // plays.
    SelectLeverSound();
    PlayOnceIfAudible(leverSample, EffectsVolumePercent());
}
