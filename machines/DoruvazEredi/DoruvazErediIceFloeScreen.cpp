// The ice-floe bonus screen: the visitors, the drawing and the bonus pictures.
#include <algorithm>
#include <cstdio>
#include <span>

#include "machines/DoruvazEredi/DoruvazEredi.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DoruvazEredi;

namespace {

// Picture `index` of a series, null outside it: a frame counter that runs past its series draws nothing.
ZandorSurface* FrameOf(std::span<Owned<ZandorSurface>> pictures, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(pictures.size())) return nullptr;
    return pictures[static_cast<size_t>(index)];
}

void DrawFrame(std::span<Owned<ZandorSurface>> pictures, int32_t index, int32_t x, int32_t y) {
    // An empty or out-of-range picture draws nothing.
    if (ZandorSurface* picture = FrameOf(pictures, index)) picture->Draw(x, y);
}

// Picture i from the pattern filled with first + i (and a leading number when the pattern has two).
void LoadSeries(std::span<Owned<ZandorSurface>> pictures, const char* pattern, int32_t first) {
    char name[128];
    for (size_t i = 0; i < pictures.size(); ++i) {
        // i counts from 0 but the file number counts from first: "Splash\\Splash%d.psd" with first
        // 1 names Splash1.psd for picture 0. snprintf cuts any name longer than 127 characters.
        std::snprintf(name, sizeof name, pattern, static_cast<int>(first + static_cast<int32_t>(i)));
        MakeIfEmpty(pictures[i])->LoadFromFolder(name, true);
    }
}
void LoadSeries2(std::span<Owned<ZandorSurface>> pictures, const char* pattern, int32_t number,
                 int32_t first) {
    char name[128];
    for (size_t i = 0; i < pictures.size(); ++i) {
        // With "IceChunks\\IceChunk%d.%02d.psd", number 2 and first 0, picture 3 is named
        // IceChunk2.03.psd.
        std::snprintf(name, sizeof name, pattern, static_cast<int>(number),
                      static_cast<int>(first + static_cast<int32_t>(i)));
        MakeIfEmpty(pictures[i])->LoadFromFolder(name, true);
    }
}

void ReleaseAll(std::span<Owned<ZandorSurface>> pictures) {
    for (Owned<ZandorSurface>& picture : pictures)
        picture.reset();
}

} // namespace

// ----- The visitors -----

uint32_t DoruvazErediSlotGameClass::VisitorWait(uint32_t base) {
    // The product wraps at 2^32 before the remainder, as every draw of the machine does.
    return base + (RandomUInt32() * 1000u) % 6u;
}

void DoruvazErediSlotGameClass::StartVisitors(uint32_t now) {
    // Each visitor starts hidden and waits its base time plus 0 to 5 ms from now, so the whale
    // first appears after 5000 to 5005 ms.
    whale.active = 0;
    whale.lastEnd = now;
    whale.wait = VisitorWait(5000);
    walker.active = 0;
    walker.lastEnd = now;
    walker.wait = VisitorWait(6500);
    seal.active = 0;
    seal.lastEnd = now;
    seal.wait = VisitorWait(5500);
    // Every drift begins at -2, heading for +2.
    for (Drift& drift : drifts)
        drift = Drift{-2.0f, 2.0f, -2.0f, 1, now};
}

void DoruvazErediSlotGameClass::UpdateVisitors(uint32_t now) {
    for (Drift& drift : drifts) {
        const float elapsed = static_cast<float>(now - drift.startTime) / 1000.0f;
        // value moves linearly from start to target and covers the whole gap each second, so a leg
        // from -2 to 2 takes one second. The clamp keeps value within -2 to 2.
        drift.value = std::clamp(drift.start + (drift.target - drift.start) * elapsed, -2.0f, 2.0f);
        // Because of truncation, the turn happens only when value reaches the target itself: 1.9
        // truncates to 1, not 2. rising then flips, and the next leg starts from here.
        if (static_cast<int32_t>(drift.value) == static_cast<int32_t>(drift.target)) {
            drift.rising = drift.target < 0.0f ? 1 : 0;
            drift.target = drift.rising ? 2.0f : -2.0f;
            drift.start = drift.value;
            drift.startTime = now;
        }
    }

    if (!walker.active) {
        // After its wait, the walker appears just off the left edge at x = -70.
        if (now - walker.lastEnd > walker.wait) {
            walker.active = 1;
            walker.frame = 0;
            walker.x = -70.0f;
            walker.frameTime = walker.lastMove = now;
        }
    } else if (static_cast<int32_t>(walker.x) >= 875) {
        walker.active = 0;
        walker.lastEnd = now;
        walker.wait = VisitorWait(7000);
    } else {
        if (now - walker.frameTime > TickMs) {
            walker.frame = (walker.frame + 1) % WalkerFrames;
            walker.frameTime = now;
        }
        // Floating point: 25 px a second is less than a pixel a frame.
        walker.x += static_cast<float>(now - walker.lastMove) / 1000.0f * WalkerPixelsPerSecond;
        walker.lastMove = now;
    }

    if (!whale.active) {
        if (now - whale.lastEnd > whale.wait) {
            whale.active = 1;
            whale.frame = 0;
        }
    } else if (now - whale.frameTime > TickMs) {
        // The whale sound plays at frame 7. After frame 16 the whale hides, and its next
        // appearance uses the other of its two series.
        if (whale.frame == 7) PlayOnceIfAudible(bonusSamples[WhaleSound], EffectsVolumePercent());
        ++whale.frame;
        if (whale.frame > WhaleFrames - 1) {
            whale.which = 1 - whale.which;
            whale.active = 0;
            whale.lastEnd = now;
            whale.wait = VisitorWait(5000);
        }
        whale.frameTime = now;
    }

    if (!seal.active) {
        if (now - seal.lastEnd > seal.wait) {
            seal.active = 1;
            seal.frame = 0;
            seal.frameTime = now;
            // The seal picks one of its five spots anew on each appearance.
            seal.position = static_cast<int32_t>(RandomUInt32() % 5);
        }
    } else if (now - seal.frameTime > TickMs) {
        ++seal.frame;
        // The seal plays frames 0 to 13, then hides for 5500 to 5505 ms.
        if (seal.frame > SealFrames - 1) {
            seal.active = 0;
            seal.lastEnd = now;
            seal.wait = VisitorWait(5500);
        }
        seal.frameTime = now;
    }
}

// ----- Drawing -----

Point DoruvazErediSlotGameClass::PenguinAt(int32_t chunk) const {
    // A chunk out of range, including the bank's 44, gives the bank spot.
    if (chunk < 0 || chunk >= ChunkCount)
        return Point{static_cast<int32_t>(BankX), static_cast<int32_t>(BankY)};
    const Chunk& c = chunks[chunk];
    // For example, chunk 0, picture 3 at (131, 197), plus the offset (-8, -91) gives (123, 106).
    const Point offset = PenguinOffsets[std::clamp(c.picture, 1, 4) - 1];
    return Point{c.x + offset.x, c.y + offset.y};
}

void DoruvazErediSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    // Drawing order sets the layering: each picture covers the ones drawn before it.
    if (singlePictures[BackgroundPicture]) singlePictures[BackgroundPicture]->Draw(0, 0);
    if (singlePictures[TopIcePicture]) singlePictures[TopIcePicture]->Draw(76, 175);
    // The two smaller ice pieces shift sideways by their drift's whole part, from -2 to 2 px.
    if (singlePictures[SmallerIce1Picture])
        singlePictures[SmallerIce1Picture]->Draw(230 + static_cast<int32_t>(drifts[0].value), 231);
    if (singlePictures[SmallerIce2Picture])
        singlePictures[SmallerIce2Picture]->Draw(151 + static_cast<int32_t>(drifts[1].value), 198);

    // The award meter shows only the collected award, not the early prize that
    // UnpaidFeatureWinnings adds during a landing.
    const int64_t meters[4] = {creditMeter, betPerLine, totalBet, award};
    const Rect meterBoxes[4] = {
        {106, 12, 175, 34}, {284, 12, 353, 34}, {483, 12, 552, 34}, {674, 11, 777, 36}};
    for (int32_t i = 0; i < 4; ++i) {
        char number[32];
        FormatWithCommas(number, meters[i]);
        if (meterFont)
            meterFont->DrawTextInBox(meterBoxes[i].left, meterBoxes[i].top, meterBoxes[i].right,
                                     meterBoxes[i].bottom, number, kFontCenter | kFontCenterVertical);
    }

    // which & 1 keeps the series index at 0 or 1.
    if (whale.active) DrawFrame(whalePictures[whale.which & 1], whale.frame, 292, 91);
    if (walker.active) DrawFrame(walkerPictures, walker.frame, static_cast<int32_t>(walker.x), 101);
    if (seal.active) {
        const Point at = SealPositions[seal.position % 5];
        DrawFrame(sealPictures, seal.frame, at.x, at.y);
    }

    const bool onChunk = currentChunk >= 0 && currentChunk < ChunkCount;
    // The fall is drawn under the ice, which covers it.
    if (spinState == Slip && penguinFrame >= 25 && onChunk) {
        const Chunk& c = chunks[currentChunk];
        const int32_t picture = std::clamp(c.picture, 1, 4) - 1;
        // Slip frame 25 is drawn here, under the ice, because DrawPenguin draws only slip frames
        // below 25. The splash picture follows splashCount.
        if (penguinFrame == 25) {
            const Point at = PenguinAt(currentChunk);
            DrawFrame(slipPictures, 25, at.x, at.y);
        }
        DrawFrame(splashPictures, splashCount, c.x + SplashOffsets[picture].x,
                  c.y + SplashOffsets[picture].y);
    }

    // The chunks are drawn after the fall so that they cover it.
    for (const Chunk& c : chunks)
        DrawFrame(chunkPictures[std::clamp(c.picture, 1, 4) - 1], c.frame, c.x, c.y);

    if (spinState == Finished) {
        DrawFrame(continuePictures, continueFrame, 167, 131);
        if (onShore) {
            DrawFrame(dancePictures[dance & 1], penguinFrame, static_cast<int32_t>(penguinX),
                      static_cast<int32_t>(penguinY));
            // The caption counter runs to 25, but the drawn frame stops at 12 and holds there.
            DrawFrame(captionPictures, std::min(captionCounter, CaptionFrames - 1), 140, 272);
        }
    }

    if (floatingText.active) {
        const int32_t h = static_cast<int32_t>(floatingText.current);
        const int32_t alpha = FloatingTextAlpha(now);
        // The shore text sits 32 px right of the penguin. The game-over picture sits 1 px left of
        // a thin-ice chunk. A prize is written in digits centred in a 97 by 42 px box starting 2
        // px left of the chunk.
        if (onShore) {
            if (singlePictures[ShoreTextPicture])
                singlePictures[ShoreTextPicture]->DrawBlended(32 + static_cast<int32_t>(penguinX), h, alpha);
        } else if (onChunk && chunks[currentChunk].prize == 0) {
            if (singlePictures[GameOverPicture])
                singlePictures[GameOverPicture]->DrawBlended(chunks[currentChunk].x - 1, h, alpha);
        } else if (onChunk) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", static_cast<int>(chunks[currentChunk].prize));
            const int32_t x = chunks[currentChunk].x;
            digitFont.DrawDigits(text, Rect{x - 2, h, x + 95, h + 42}, alpha,
                                 SingleGraphicsNumberFontManager::Centre,
                                 SingleGraphicsNumberFontManager::Centre);
        }
    }

    // The penguin comes after the text so that it appears on top; the directions come last, over
    // everything.
    DrawPenguin();

    if (spinState == Directions && singlePictures[DirectionsPicture])
        singlePictures[DirectionsPicture]->Draw(152, 289);
}

void DoruvazErediSlotGameClass::DrawPenguin() {
    const bool onChunk = currentChunk >= 0 && currentChunk < ChunkCount;
    // Lays the blink picture matching a chunk's picture number over that chunk; -1 and the bank's
    // 44 are skipped.
    auto drawBlinks = [&](int32_t chunk) {
        if (chunk < 0 || chunk >= ChunkCount) return;
        DrawFrame(blinkPictures, std::clamp(chunks[chunk].picture, 1, 4) - 1, chunks[chunk].x,
                  chunks[chunk].y);
    };
    const int32_t bankX = static_cast<int32_t>(BankX);
    switch (spinState) {
    case Directions:
        DrawFrame(standingPictures, penguinFrame, bankX, static_cast<int32_t>(BankY));
        break;
    case OnIce:
        // On the bank, the blinking marks chunks 38 to 43, which are the chunks ClickOnBank
        // accepts.
        if (!onChunk) {
            DrawFrame(standingPictures, penguinFrame, bankX, static_cast<int32_t>(BankY));
            if (blinkOn)
                for (int32_t k = 38; k < ChunkCount; ++k)
                    drawBlinks(k);
        } else {
            const Point at = PenguinAt(currentChunk);
            DrawFrame(standingPictures, penguinFrame, at.x, at.y);
            // On a chunk, the blinking marks its hop targets. Column 0 shows none, because its hop
            // to the shore needs no click.
            if (blinkOn && ColumnOf(currentChunk) > 0)
                for (int32_t neighbour : Chunks[currentChunk].neighbours)
                    drawBlinks(neighbour);
        }
        break;
    case WalkUp:
        DrawFrame(waddleUpPictures, penguinFrame, bankX, static_cast<int32_t>(penguinY));
        break;
    case WalkDown:
        DrawFrame(waddleDownPictures, penguinFrame, bankX, static_cast<int32_t>(penguinY));
        break;
    case Hop: {
        Point at;
        if (!onChunk) {
            // A hop from the bank is drawn at the row where the walk ended: 148 for chunks 38 and
            // 39, 384 for chunks 42 and 43, and 243 for chunks 40 and 41.
            const int32_t y = targetChunk == 38 || targetChunk == 39   ? 148
                              : targetChunk == 42 || targetChunk == 43 ? 384
                                                                       : 243;
            at = Point{bankX, y};
        } else {
            // A hop between chunks is drawn at the chunk being left, since currentChunk changes
            // only in LandHop.
            at = PenguinAt(currentChunk);
        }
        // Frames 21 and 22 are shifted up and left, by (5, 10) and then (10, 15).
        if (penguinFrame == 21)
            at = Point{at.x - 5, at.y - 10};
        else if (penguinFrame == 22)
            at = Point{at.x - 10, at.y - 15};
        DrawFrame(hopPictures, penguinFrame, at.x, at.y);
        break;
    }
    case Land: {
        // A shore landing is drawn at the shore spot set by LandHop.
        const Point at = onShore ? Point{static_cast<int32_t>(penguinX), static_cast<int32_t>(penguinY)}
                                 : PenguinAt(currentChunk);
        DrawFrame(hopPictures, penguinFrame, at.x, at.y);
        break;
    }
    case Slip:
        // Only slip frames below 25 are drawn here; frame 25 is drawn under the ice in
        // DrawBonusGame, and the penguin is not drawn during the fall.
        if (penguinFrame < 25 && onChunk) {
            const Point at = PenguinAt(currentChunk);
            DrawFrame(slipPictures, penguinFrame, at.x, at.y);
        }
        break;
    default:
        break;
    }
}

// ----- Pictures -----

void DoruvazErediSlotGameClass::LoadDigitFontStep(int32_t) {
    // Ten digit images, numbered 0 to 9.
    digitFont.AllocateDigitImages(10);
    digitFont.LoadDigitImages(DigitPattern, 0, true);
}

void DoruvazErediSlotGameClass::LoadChunksStep(int32_t) {
    // The chunk series are numbered 1 to 4 to match the picture numbers, and are stored at picture
    // number minus one.
    for (int32_t picture = 0; picture < 4; ++picture)
        LoadSeries2(chunkPictures[picture], "IceChunks\\IceChunk%d.%02d.psd", picture + 1, 0);
    LoadSeries(standingPictures, "Penguin\\BeginningStanding\\BeginningStanding.%02d.psd", 0);
}

void DoruvazErediSlotGameClass::LoadDanceStep(int32_t) {
    LoadSeries(dancePictures[0], "Penguin\\DancingPenguin\\DancingPenguinOne\\DancingPenguinOne.%02d.psd", 0);
    LoadSeries(dancePictures[1], "Penguin\\DancingPenguin\\DancingPenguinTwo\\DancingPenguinTwo.%02d.psd", 0);
    LoadSeries(hopPictures, "Penguin\\JumpingPenguin\\JumpingPenguin.%02d.psd", 0);
}

void DoruvazErediSlotGameClass::LoadWaddleStep(int32_t) {
    LoadSeries(waddleDownPictures, "Penguin\\PenguinWaddleDown\\PenguinWaddleDown.%02d.psd", 0);
    LoadSeries(waddleUpPictures, "Penguin\\PenguinWaddleUp\\PenguinWaddleUp.%02d.psd", 0);
}

void DoruvazErediSlotGameClass::LoadSlipStep(int32_t) {
    LoadSeries(slipPictures, "Penguin\\SlippingPenguin\\SlippingPenguin.%02d.psd", 0);
    // Blink files start at 1, so blink index i belongs to chunk picture i + 1, as drawBlinks
    // expects.
    LoadSeries(blinkPictures, "IceChunks\\IceChunksBlinks\\IceChunk%dBlink.psd", 1);
}

void DoruvazErediSlotGameClass::LoadSplashStep(int32_t) {
    LoadSeries(splashPictures, "Splash\\Splash%d.psd", 1);
    // Continue files start at 01, so index 0 is file 01 and ContinueRepeatFrom, 11, is file 12.
    LoadSeries(continuePictures, "ClickToContinue\\ClickToContinue.%02d.psd", 1);
}

void DoruvazErediSlotGameClass::LoadVisitorsStep(int32_t) {
    for (int32_t which = 0; which < 2; ++which)
        LoadSeries2(whalePictures[which], "Whales\\Whale%d.%02d.psd", which + 1, 0);
    LoadSeries(walkerPictures, "Brodlum\\Brodlum.%02d.psd", 0);
}

void DoruvazErediSlotGameClass::LoadSealStep(int32_t) {
    // Seal files start at 01 and caption files at 00.
    LoadSeries(sealPictures, "Seal\\Seal.%02d.psd", 1);
    LoadSeries(captionPictures, "YouMadeIt\\YouMadeIt.%02d.psd", 0);
}

// What the bonus's own steps made; the plan's rows free the rest.
void DoruvazErediSlotGameClass::UnloadBonusGraphics() {
    // Each series filled by the load steps above is released here, along with the digit images; a
    // series added to a load step needs a matching release.
    digitFont.FreeDigitImages();
    for (auto& frames : chunkPictures)
        ReleaseAll(frames);
    ReleaseAll(blinkPictures);
    ReleaseAll(standingPictures);
    for (auto& frames : dancePictures)
        ReleaseAll(frames);
    ReleaseAll(hopPictures);
    ReleaseAll(waddleDownPictures);
    ReleaseAll(waddleUpPictures);
    ReleaseAll(slipPictures);
    ReleaseAll(splashPictures);
    ReleaseAll(continuePictures);
    for (auto& frames : whalePictures)
        ReleaseAll(frames);
    ReleaseAll(walkerPictures);
    ReleaseAll(sealPictures);
    ReleaseAll(captionPictures);
}
