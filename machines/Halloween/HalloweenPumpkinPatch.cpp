// The Pumpkin Patch bonus: twelve pumpkins in three rows, five picks, each picked pumpkin paying its
// multiplier times the total bet once its pop has run; the witch pumpkin adds five picks instead.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/Halloween/Halloween.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Halloween;

namespace {

// Idle, hover and hop animations step at most one frame per update, and only once more than 67 ms
// have passed since the last step.
constexpr uint32_t PumpkinFrameMs = 67;
// A pop is a 250 ms timer whose progress fades a pumpkin's multiplier in; a picked pumpkin's pay
// is added when its pop ends.
constexpr uint32_t PopMs = 250;
// The witch crosses from WitchStart to WitchEnd in this time, 1982 pixels in 2500 ms.
constexpr uint32_t WitchFlightMs = 2500;
// Counted from the end of the flight, because stateStartTime is refreshed on every update while
// the witch is still moving.
constexpr uint32_t WitchRestMs = 1250;
constexpr uint32_t PatchFadeMs = 500;
// Counted from the end of the reveal fade, in the same way as WitchRestMs.
constexpr uint32_t RevealWaitMs = 1000;
// A pumpkin's slot, 0 to 3, times this gives its x: 0, 200, 400 or 600.
constexpr int32_t ColumnWidth = 200;
constexpr Point AmountPosition{718, 25};
constexpr Point TotalPosition{412, 149};
constexpr int CentreBoth = kFontCenter | kFontCenterVertical;

// Puts the item back at the origin and starts a move to (1, 0) over ms; only its progress is read,
// so the item works as a timer running from 0 to 1.
void RestartMove(MoveableItem& item, uint32_t ms) {
    item.SetPosition(0.0f, 0.0f);
    item.MoveTo(1.0f, 0.0f, ms);
}

// Maps progress 0 to 1 onto alpha 0 to 255, truncating: progress 0.5 gives 127.
int32_t AlphaOf(const MoveableItem& item) {
    return static_cast<int32_t>(item.GetProgress() * 255.0f);
}

// The sound of a multiplier, by its place in the five values 1, 2, 4, 5 and 10.
int32_t MultiplierSound(int32_t multiplier) {
    switch (multiplier) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 5:
        return 3;
    // Any other value, 10 included, takes the last sound, so the result always indexes one of five
    // samples.
    default:
        return 4;
    }
}

// Returns null for a frame outside 0 to count - 1, and callers check the result before drawing.
ZandorSurface* FrameOf(Owned<ZandorSurface>* frames, int32_t count, int32_t frame) {
    if (frame < 0 || frame >= count) return nullptr;
    return frames[frame].get();
}

} // namespace

// Resets the round before the first pick: no win, five picks, nothing hovered or picked, a fresh
// patch, and the pick music and ambience started.
void HalloweenSlotGameClass::StartBonusGame() {
    spinState = PickPumpkin;
    bonusWin = 0;
    // Chooses one of the three prompt pictures that DrawPumpkinPatch shows while picking; a new
    // one is chosen before each later pick.
    promptIndex = static_cast<int32_t>(RandomUInt32() % 3);
    picksLeft = StartPicks;
    // -1 means no pumpkin; UpdatePumpkins lets a pumpkin take the hover only while hoveredPumpkin
    // is negative.
    hoveredPumpkin = pickedPumpkin = -1;
    witchHalfway = 0;
    // The witch movie is 530 wide, so at x -530 it ends at the left edge until the flight starts.
    witch.SetPosition(static_cast<float>(WitchStart.x), static_cast<float>(WitchStart.y));
    SetUpPumpkinPatch();
    if (skyMovie) {
        skyMovie->Stop();
        skyMovie->Play(true);
    }
    if (pickMusic) pickMusic->Play(MusicVolumePercent());
    PlayLoopedIfAudible(pickAmbience, AmbienceVolumePercent());
}

// Lays out the twelve pumpkins row by row: the four in each row take distinct column slots in
// random order, with random heights, multipliers and pictures, and pumpkin 0 becomes the witch
// pumpkin.
void HalloweenSlotGameClass::SetUpPumpkinPatch() {
    const uint32_t now = timeGetTime();
    // RandomUInt32() & 3 gives a slot from 0 to 3.
    uint32_t slot = RandomUInt32() & 3;
    for (int32_t row = 0; row < 3; ++row) {
        // Cleared for each row, so slots only have to differ within a row.
        bool taken[PumpkinsPerRow] = {};
        const PumpkinRow& rowData = PumpkinRows[row];
        for (int32_t k = row * PumpkinsPerRow; k < (row + 1) * PumpkinsPerRow; ++k) {
            PumpkinRecord& p = pumpkins[k];
            p.state = Idle;
            // A random start frame keeps the idle animations out of step with each other.
            p.frame = static_cast<int32_t>(RandomUInt32() % IdleFrames);
            p.frameTime = now;
            // Ten entries give 40% for 1, 30% for 2, and 10% each for 4, 5 and 10.
            p.multiplier = PumpkinMultiplierTable[RandomUInt32() % 10];
            // Only pumpkin 0 is the witch, and as k 0 it always lands in row 0, the row drawn at
            // scale 0.75.
            p.kind = k == 0 ? 1 : 0;
            // Pictures are drawn independently, so two pumpkins may share one.
            p.picture = static_cast<int32_t>(RandomUInt32() % PumpkinCount);
            // The first pumpkin of a row keeps the slot of the one before it when that is free here.
            while (taken[slot])
                slot = RandomUInt32() & 3;
            taken[slot] = true;
            // The modulus keeps y from baseY to baseY + spanY - 1, for example 220 to 290 for row
            // 1.
            p.y = rowData.baseY + static_cast<int32_t>(RandomUInt32() % rowData.spanY);
            p.x = static_cast<int32_t>(slot) * ColumnWidth;
            p.scale = rowData.scale;
            const float s = p.scale;
            // The picture's hot spot is scaled with the pumpkin: picture 0 in row 0 gets an x
            // offset of 17 * 0.75 = 12 and a width of 171 * 0.75 = 128 after truncation.
            p.hotSpot = {static_cast<int32_t>(p.x + HotSpotX[p.picture] * s),
                         static_cast<int32_t>(p.y + HotSpotY[p.picture] * s),
                         static_cast<int32_t>(HotSpotW[p.picture] * s),
                         static_cast<int32_t>(HotSpotH[p.picture] * s)};
        }
    }
    // Clearing every pop stops a previous round's pop from paying or fading in on the new patch.
    for (PumpkinRecord& p : pumpkins) {
        p.popping = 0;
        p.pop.SetPosition(0.0f, 0.0f);
    }
}

// Enters a state and starts what it needs: a fresh frame and a sound for Hovered and Hopping, a
// random frame for Idle, and a pop for Revealed; Picked changes nothing else, so the last hop
// frame stays on show.
void HalloweenSlotGameClass::SetPumpkinState(int32_t k, int32_t state) {
    if (k < 0 || k >= PumpkinCount) return;
    PumpkinRecord& p = pumpkins[k];
    p.state = state;
    const uint32_t now = timeGetTime();
    switch (state) {
    case Idle:
        // Gives 0 to 19, which lies within the 21 idle frames.
        p.frame = static_cast<int32_t>(RandomUInt32() % 20);
        p.frameTime = now;
        break;
    case Hovered:
        PlayOnceIfAudible(pumpkinHoverSamples[RandomUInt32() % 5], EffectsVolumePercent());
        p.frame = 0;
        p.frameTime = now;
        break;
    case Hopping:
        PlayOnceIfAudible(pumpkinHopSamples[RandomUInt32() % 3], EffectsVolumePercent());
        p.frame = 0;
        p.frameTime = now;
        break;
    // A revealed pumpkin's pop only fades its value in, because UpdatePumpkins pays a finished pop
    // only for a Picked pumpkin.
    case Revealed:
        p.popping = 1;
        RestartMove(p.pop, PopMs);
        break;
    default:
        break;
    }
}

// Runs each pumpkin once per update: it settles or advances the pumpkin's pop, then steps its
// animation and moves it between Idle, Hovered, Hopping and Picked.
void HalloweenSlotGameClass::UpdatePumpkins() {
    const uint32_t now = timeGetTime();
    const Point mouse = GetMousePosition();
    const bool picking = spinState == PickPumpkin;
    for (int32_t k = 0; k < PumpkinCount; ++k) {
        PumpkinRecord& p = pumpkins[k];
        if (p.popping) {
            // The pop is checked before it is advanced, so a pop that reaches 1 is settled on the
            // next update; a Picked pumpkin then adds totalBet times its multiplier in 64 bits, so
            // a bet of 50 on a 4 adds 200.
            if (p.pop.GetProgress() >= 1.0f) {
                p.popping = 0;
                // A pick pays only once its pop has run.
                if (p.state == Picked) bonusWin += int64_t{totalBet} * p.multiplier;
            } else {
                p.pop.Update();
            }
        }
        switch (p.state) {
        case Idle:
            // Only one pumpkin holds the hover at a time; when hot spots overlap under the mouse,
            // the lowest index takes it.
            if (picking && hoveredPumpkin < 0 && PointInRect(mouse.x, mouse.y, p.hotSpot)) {
                hoveredPumpkin = k;
                SetPumpkinState(k, Hovered);
            }
            if (now - p.frameTime > PumpkinFrameMs) {
                // Wraps from frame 20 back to 0.
                p.frame = p.frame + 1 > IdleFrames - 1 ? 0 : p.frame + 1;
                p.frameTime = now;
            }
            break;
        case Hovered:
            if (now - p.frameTime > PumpkinFrameMs) {
                p.frame = p.frame + 1 > HoverFrames - 1 ? 0 : p.frame + 1;
                p.frameTime = now;
            }
            // Leaving the hot spot while picking drops the hover and frees hoveredPumpkin for
            // another pumpkin.
            if (picking && !PointInRect(mouse.x, mouse.y, p.hotSpot)) {
                SetPumpkinState(k, Idle);
                hoveredPumpkin = -1;
            }
            break;
        case Hopping:
            // Nothing happens until 67 ms have passed, and frameTime is reset only after a step.
            if (now - p.frameTime <= PumpkinFrameMs) break;
            ++p.frame;
            // After frame 13 the pumpkin stays on frame 13 and becomes Picked.
            if (p.frame > HopFrames - 1) {
                p.frame = HopFrames - 1;
                SetPumpkinState(k, Picked);
                // Only an ordinary pumpkin sounds its multiplier and starts a pop; the witch gets
                // no pop, so UpdatePumpkinPatch can act on it as soon as it is Picked.
                if (p.kind == 0) {
                    PlayOnceIfAudible(multiplierSamples[MultiplierSound(p.multiplier)],
                                      EffectsVolumePercent());
                    p.popping = 1;
                    RestartMove(p.pop, PopMs);
                }
            }
            p.frameTime = now;
            break;
        default:
            break;
        }
    }
}

// Advances the movies and pumpkins, then runs the round's states: after a pick it waits for the
// pumpkin to settle, then starts the witch's flight, the reveal or the next pick; the reveal leads
// to the total, which waits for a click.
void HalloweenSlotGameClass::UpdatePumpkinPatch() {
    const uint32_t now = timeGetTime();
    if (skyMovie) skyMovie->Update();
    // The music's relay keeps it going past the end of its file.
    if (pickMusic) pickMusic->Update();
    UpdatePumpkins();
    switch (spinState) {
    case PumpkinPicked: {
        if (pickedPumpkin < 0 || pickedPumpkin >= PumpkinCount) break;
        const PumpkinRecord& picked = pumpkins[pickedPumpkin];
        // Waits until the hop has ended and any pop has paid, so bonusWin is current before the
        // state changes.
        if (picked.state != Picked || picked.popping) break;
        // The witch is tested before picksLeft, so a witch found on the last pick still brings the
        // extra picks.
        if (picked.kind == 1) {
            spinState = WitchFlight;
            PlayOnceIfAudible(witchSamples[RandomUInt32() % 3], EffectsVolumePercent());
            witch.SetPosition(static_cast<float>(WitchStart.x), static_cast<float>(WitchStart.y));
            witch.MoveTo(static_cast<float>(WitchEnd.x), static_cast<float>(WitchEnd.y), WitchFlightMs);
            witchHalfway = 0;
            // The fade is held at 0 until the witch is halfway, when it starts fading in the
            // picture drawn during the flight.
            fade.SetPosition(0.0f, 0.0f);
            for (ZandorBinkMovie* movie : {witchMovie.get(), witchDustMovie.get()})
                if (movie) {
                    movie->Stop();
                    movie->Play(true);
                }
        } else if (picksLeft <= 0) {
            spinState = RevealAll;
            // Reveals every pumpkin that was not picked, the witch included; each one's pop fades
            // its value in.
            for (int32_t k = 0; k < PumpkinCount; ++k)
                if (pumpkins[k].state != Picked) SetPumpkinState(k, Revealed);
            // Here the fade only times the reveal: 500 ms, then RevealWaitMs more, before the
            // total appears.
            RestartMove(fade, PatchFadeMs);
            stateStartTime = now;
        } else {
            spinState = PickPumpkin;
            promptIndex = static_cast<int32_t>(RandomUInt32() % 3);
            pickedPumpkin = hoveredPumpkin = -1;
        }
        break;
    }
    case WitchFlight:
        if (witch.GetProgress() < 1.0f) {
            stateStartTime = now;
            witch.Update();
            if (!witchHalfway && witch.GetProgress() >= 0.5f) {
                witchHalfway = 1;
                RestartMove(fade, PatchFadeMs);
            }
        } else if (now - stateStartTime > WitchRestMs) {
            spinState = PickPumpkin;
            promptIndex = static_cast<int32_t>(RandomUInt32() % 3);
            // The extra picks arrive only after the rest, so 0 picks left becomes 5.
            picksLeft += WitchExtraPicks;
            pickedPumpkin = hoveredPumpkin = -1;
        }
        for (ZandorBinkMovie* movie : {witchMovie.get(), witchDustMovie.get()})
            if (movie) movie->Update();
        break;
    case RevealAll:
        if (fade.GetProgress() < 1.0f) {
            stateStartTime = now;
            fade.Update();
        } else if (now - stateStartTime > RevealWaitMs) {
            // Restarted so the congratulations picture fades in over 500 ms in BonusTotal.
            RestartMove(fade, PatchFadeMs);
            spinState = BonusTotal;
        }
        break;
    case BonusTotal:
        fade.Update();
        break;
    default:
        break;
    }
}

// Returns true when the click is used: any click on the total ends the round, and while picking a
// click counts only on the pumpkin holding the hover and only inside its hot spot.
bool HalloweenSlotGameClass::HandlePumpkinPatchClick(int32_t x, int32_t y) {
    if (spinState == BonusTotal) {
        EndPumpkinPatch();
        return true;
    }
    if (spinState != PickPumpkin) return false;
    for (int32_t k = 0; k < PumpkinCount; ++k) {
        if (pumpkins[k].state != Hovered || !PointInRect(x, y, pumpkins[k].hotSpot)) continue;
        // The pick is spent at the click, before the hop, so UpdatePumpkinPatch can test picksLeft
        // once the pumpkin settles.
        --picksLeft;
        spinState = PumpkinPicked;
        pickedPumpkin = k;
        SetPumpkinState(k, Hopping);
        return true;
    }
    return false;
}

// Pays the round: bonusWin goes onto the bonus pseudo-line and into the win totals as a 32-bit
// value, then statistics are recorded, the bonus sounds stopped and the spin ended.
void HalloweenSlotGameClass::EndPumpkinPatch() {
    const auto win = static_cast<int32_t>(bonusWin);
    lineWins[bonusLineIndex] = win;
    AddToWin(win);
    lastWin += win;
    RecordBonusStatistics();
    if (pickMusic) pickMusic->Stop();
    if (pickAmbience) pickAmbience->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void HalloweenSlotGameClass::DrawPumpkins() {
    // Draws each pumpkin from the frame set of its state; Picked and Hopping share the hop frames,
    // and Revealed keeps whatever frame it had, since nothing steps it.
    for (const PumpkinRecord& p : pumpkins) {
        if (p.picture < 0 || p.picture >= PumpkinCount) continue;
        ZandorSurface* picture = nullptr;
        switch (p.state) {
        case Idle:
        case Revealed:
            picture = FrameOf(pumpkinIdleFrames[p.picture], IdleFrames, p.frame);
            break;
        case Hovered:
            picture = FrameOf(pumpkinHoverFrames[p.picture], HoverFrames, p.frame);
            break;
        default:
            picture = FrameOf(pumpkinHopFrames[p.picture], HopFrames, p.frame);
            break;
        }
        if (picture) picture->DrawScaled(p.x, p.y, p.scale);
        // Dust shows only over hop frames 0 to 7.
        if (p.state == Hopping && p.frame >= 0 && p.frame < DustFrames && pumpkinDustFrames[p.frame])
            pumpkinDustFrames[p.frame]->DrawScaled(p.x, p.y, p.scale);
        if (p.state != Picked && p.state != Revealed) continue;
        const int32_t alpha = AlphaOf(p.pop);
        // The witch shows no number: when picked it shows only its hop frame, and when revealed it
        // gets the grey witch picture, faded in by its pop.
        if (p.kind == 1) {
            if (p.state == Revealed && greyWitchPicture) greyWitchPicture->DrawBlended(p.x, p.y, alpha);
            continue;
        }
        // Picked values use the coloured font and revealed ones the grey font.
        FontClass* font = p.state == Picked ? multiplierFont.get() : greyMultiplierFont.get();
        // The text needs the frame, because it is centred on the frame's scaled middle.
        if (!font || !picture) continue;
        char text[16];
        // The font's eleven glyphs start at '0', so ':' ('0' + 10) is its last glyph.
        std::snprintf(text, sizeof text, "%d:", p.multiplier);
        // A 200-wide frame at scale 0.75 puts the centre 75 pixels right of x.
        const auto cx = static_cast<int32_t>(p.x + (picture->Width() / 2) * p.scale);
        const auto cy = static_cast<int32_t>(p.y + (picture->Height() / 2) * p.scale);
        font->DrawText(cx, cy, text, CentreBoth, alpha);
    }
}

// Draws back to front: sky, background, meters, pumpkins, the front pumpkins over them, then the
// picture for the current state.
void HalloweenSlotGameClass::DrawPumpkinPatch() {
    char text[32];
    if (skyMovie) skyMovie->Draw(0, 0, 800, 144);
    if (bonusBackground) bonusBackground->Draw(0, 0);
    if (bonusAmountPicture) bonusAmountPicture->Draw(451, 0);
    // The same text is drawn again as the total in BonusTotal.
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(bonusWin));
    if (amountFont) amountFont->DrawText(AmountPosition.x, AmountPosition.y, text, CentreBoth);
    if (pumpkinPicksPicture) pumpkinPicksPicture->Draw(109, 4);
    // Draws one marker per pick left, 17 pixels apart from x 290, so five picks reach x 358.
    if (pickMarkerPicture)
        for (int32_t i = 0; i < picksLeft; ++i)
            pickMarkerPicture->Draw(290 + 17 * i, 0);
    DrawPumpkins();
    if (frontPumpkinsPicture) frontPumpkinsPicture->Draw(0, 527);
    if (spinState == PickPumpkin) {
        struct Prompt {
            ZandorSurface* picture;
            Point at;
        };
        const Prompt prompts[3] = {{chooseAPumpkinPicture.get(), {173, 45}},
                                   {pickAPumpkinPicture.get(), {216, 50}},
                                   {selectAPumpkinPicture.get(), {172, 44}}};
        // A promptIndex outside 0 to 2 draws no prompt.
        if (promptIndex >= 0 && promptIndex < 3 && prompts[promptIndex].picture)
            prompts[promptIndex].picture->Draw(prompts[promptIndex].at.x, prompts[promptIndex].at.y);
    } else if (spinState == WitchFlight) {
        if (witchHalfway && morePicksPicture) morePicksPicture->DrawBlended(122, 100, AlphaOf(fade));
        const auto wx = static_cast<int32_t>(witch.x);
        const auto wy = static_cast<int32_t>(witch.y);
        if (witchMovie) witchMovie->Draw(wx, wy, wx + 530, wy + 330);
        // The dust is drawn to the witch's left, so it trails behind as the witch flies right.
        if (witchDustMovie) witchDustMovie->Draw(wx - 731, wy + 112, wx + 169, wy + 392);
    } else if (spinState == BonusTotal) {
        if (congratsPicture) congratsPicture->DrawBlended(242, 39, AlphaOf(fade));
        if (amountFont) amountFont->DrawText(TotalPosition.x, TotalPosition.y, text, CentreBoth);
    }
}

// ----- Pictures, movies and fonts of the pick screen and the pumpkin choice -----

void HalloweenSlotGameClass::LoadBonusFontsStep(int32_t) {
    // Both multiplier fonts share one set of eleven widths; each font's glyphs start at '0' and
    // take as many widths as it has glyphs.
    struct FontFile {
        Owned<FontClass>* font;
        const char* sheet;
        int cellWidth, cellHeight, glyphs;
        const int32_t* widths;
    };
    static constexpr int32_t MultiplierWidths[11] = {52, 38, 55, 60, 59, 54, 55, 58, 58, 53, 63};
    static constexpr int32_t AmountWidths[10] = {24, 16, 25, 28, 27, 25, 26, 27, 27, 24};
    const FontFile fonts[] = {
        {&greyMultiplierFont, "MultiplierFontGrey.psd", 63, 93, 11, MultiplierWidths},
        {&multiplierFont, "MultiplierFont.psd", 63, 93, 11, MultiplierWidths},
        {&amountFont, "AMOUNTFONT.psd", 29, 43, 10, AmountWidths},
    };
    for (const FontFile& file : fonts)
        MakeIfEmpty(*file.font)
            ->Init(file.cellWidth, file.cellHeight, std::string(BonusFolder) + file.sheet, file.glyphs,
                   file.widths, file.glyphs, '0');
}

void HalloweenSlotGameClass::LoadDustStep(int32_t) {
    char name[128];
    for (int i = 0; i < DustFrames; ++i) {
        // Dust files are numbered from 01, while the pumpkin frame files start at 00.
        std::snprintf(name, sizeof name, "PumpkinDust\\PumpkinDust.%02d.psd", i + 1);
        MakeIfEmpty(pumpkinDustFrames[i])->LoadFromFolder(name, true);
    }
}

void HalloweenSlotGameClass::LoadPumpkinIdlesStep(int32_t) {
    char name[128];
    for (int p = 0; p < PumpkinCount; ++p)
        for (int f = 0; f < IdleFrames; ++f) {
            // Pumpkin numbers in the names run from 1 to 12 and frame numbers from 00 to 20.
            std::snprintf(name, sizeof name, "PumpkinIdles\\Pumpkin%dIdle.%02d.psd", p + 1, f);
            MakeIfEmpty(pumpkinIdleFrames[p][f])->LoadFromFolder(name, true);
        }
}

void HalloweenSlotGameClass::LoadPumpkinHoversStep(int32_t) {
    char name[128];
    for (int p = 0; p < PumpkinCount; ++p)
        for (int f = 0; f < HoverFrames; ++f) {
            std::snprintf(name, sizeof name, "PumpkinMOs\\Pumpkin%dMO.%02d.psd", p + 1, f);
            MakeIfEmpty(pumpkinHoverFrames[p][f])->LoadFromFolder(name, true);
        }
}

void HalloweenSlotGameClass::LoadPumpkinHopsStep(int32_t) {
    char name[128];
    for (int p = 0; p < PumpkinCount; ++p)
        for (int f = 0; f < HopFrames; ++f) {
            // Pumpkins 1 to 9 have thirteen hop frames; their last is shown twice.
            const int file = p < 9 ? std::min(f, 12) : f;
            std::snprintf(name, sizeof name, "PumpkinSelect\\Pumpkin%dSelect.%02d.psd", p + 1, file);
            MakeIfEmpty(pumpkinHopFrames[p][f])->LoadFromFolder(name, true);
        }
}

void HalloweenSlotGameClass::LoadBonusMoviesStep(int32_t) {
    MakeIfEmpty(skyMovie)->Open(std::string(BonusFolder) + "Sky.bik", false);
    MakeIfEmpty(witchMovie)->Open(std::string(BonusFolder) + "BonusWitch.bik", true);
    MakeIfEmpty(witchDustMovie)->Open(std::string(BonusFolder) + "WitchDust.bik", true);
}

// What the bonus's own steps made; the plan's rows free the rest.
void HalloweenSlotGameClass::UnloadBonusGraphics() {
    for (Owned<FontClass>* font : {&greyMultiplierFont, &multiplierFont, &amountFont})
        font->reset();
    for (auto& picture : pumpkinDustFrames)
        picture.reset();
    for (int p = 0; p < PumpkinCount; ++p) {
        for (auto& picture : pumpkinIdleFrames[p])
            picture.reset();
        for (auto& picture : pumpkinHoverFrames[p])
            picture.reset();
        for (auto& picture : pumpkinHopFrames[p])
            picture.reset();
    }
    for (Owned<ZandorBinkMovie>* movie : {&skyMovie, &witchMovie, &witchDustMovie})
        movie->reset();
}
