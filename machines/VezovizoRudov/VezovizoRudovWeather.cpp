// The weather over the lemonade stand: snow and tumbling leaves drifting in hundredths of a pixel,
// pushed by gusts in six bands of the screen.
#include <memory>

#include "machines/VezovizoRudov/VezovizoRudov.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace VezovizoRudov;

// Signed ranges: each draw is reduced first and the offset taken off in signed arithmetic, so a flake
// drifts left as well as right instead of leaping by nearly 2^32.
int32_t VezovizoRudovSlotGameClass::SnowflakeSpeedX(uint32_t random) {
    return static_cast<int32_t>(random % 400) - 200;
}
int32_t VezovizoRudovSlotGameClass::SnowflakeSpeedY(uint32_t random) {
    return static_cast<int32_t>(random % 200) + 100;
}
int32_t VezovizoRudovSlotGameClass::SnowGust(uint32_t random) {
    return static_cast<int32_t>(random % 800) - 400;
}
int32_t VezovizoRudovSlotGameClass::LeafSpeedX(uint32_t random) {
    return static_cast<int32_t>(random % 600) + 200;
}
int32_t VezovizoRudovSlotGameClass::LeafGust(uint32_t random) {
    return static_cast<int32_t>(random % 800) + 100;
}

int32_t VezovizoRudovSlotGameClass::SpinPicture(int32_t spinPhase) {
    return ((spinPhase / 100) % 3 + 6) % 3;
}

namespace {

using SurfacePtr = VezovizoRudovSlotGameClass::SurfacePtr;
using Drifter = VezovizoRudovSlotGameClass::Drifter;

template <size_t N> void LoadPictures(SurfacePtr (&pictures)[N], const char* const (&files)[N]) {
    SetGraphicsFolder(WeatherFolder);
    for (size_t i = 0; i < N; ++i) {
        pictures[i] = std::make_unique<ZandorSurface>();
        pictures[i]->LoadFromFolder(files[i], true);
    }
}

// One step of a drifter: its spin, the gust of its band, the wrap at the sides and the return above
// the top once it has fallen out of sight. Answers true when it came back at the top.
bool StepDrifter(Drifter& item, const int32_t (&gusts)[GustBands][2]) {
    item.spinPhase += item.spinStep;
    item.x += item.speedX;
    // Items above the top count as band 0 (the division truncates toward zero).
    const int32_t band = (item.y / 100) * GustBands / 600;
    if (band >= 0 && band < GustBands) item.x += gusts[band][0];
    if (item.x > WeatherRight)
        item.x = WeatherOutside;
    else if (item.x < WeatherOutside)
        item.x = WeatherRight;
    item.y += item.speedY;
    if (item.y <= WeatherBottom) return false;
    item.y = WeatherOutside;
    return true;
}

void DrawDrifter(const Drifter& item, ZandorSurface* picture) {
    if (picture) picture->Draw(item.x / 100, item.y / 100);
}

} // namespace

void VezovizoRudovSlotGameClass::CreateSnowflakes() {
    LoadPictures(snowflakePictures, SnowflakeFiles);
    for (Drifter& flake : snowflakes) {
        flake.x = static_cast<int32_t>(RandomUInt32() % 800) * 100;
        flake.y = static_cast<int32_t>(RandomUInt32() % 600) * 100;
        flake.speedX = SnowflakeSpeedX(RandomUInt32());
        flake.speedY = SnowflakeSpeedY(RandomUInt32());
        flake.spinPhase = static_cast<int32_t>(RandomUInt32() % 300);
        flake.spinStep = flake.speedX / 3;
    }
    for (auto& gust : gusts) {
        gust[0] = SnowGust(RandomUInt32());
        gust[1] = 0;
    }
}

void VezovizoRudovSlotGameClass::CreateLeaves() {
    LoadPictures(leafPictures, LeafFiles);
    for (Drifter& leaf : leaves) {
        leaf.x = static_cast<int32_t>(RandomUInt32() % 800) * 100;
        leaf.y = static_cast<int32_t>(RandomUInt32() % 600) * 100;
        leaf.speedX = LeafSpeedX(RandomUInt32());
        leaf.speedY = SnowflakeSpeedY(RandomUInt32());
        leaf.spinPhase = static_cast<int32_t>(RandomUInt32() % 300);
        leaf.spinStep = leaf.speedX / 70;
    }
    for (auto& gust : gusts) {
        gust[0] = LeafGust(RandomUInt32());
        gust[1] = 0;
    }
}

void VezovizoRudovSlotGameClass::FreeSnowflakes() {
    for (SurfacePtr& picture : snowflakePictures)
        picture.reset();
}

void VezovizoRudovSlotGameClass::FreeLeaves() {
    for (SurfacePtr& picture : leafPictures)
        picture.reset();
}

void VezovizoRudovSlotGameClass::StepSnowflakes() {
    const uint32_t now = timeGetTime();
    if (now - snowStepTime <= WeatherStepMs) return;
    snowStepTime = now;
    for (Drifter& flake : snowflakes)
        if (StepDrifter(flake, gusts)) {
            flake.speedX = SnowflakeSpeedX(RandomUInt32());
            flake.speedY = SnowflakeSpeedY(RandomUInt32());
        }
    if (RandomUInt32() % 60 == 0)
        for (auto& gust : gusts)
            gust[0] = SnowGust(RandomUInt32());
}

void VezovizoRudovSlotGameClass::StepLeaves() {
    const uint32_t now = timeGetTime();
    if (now - leafStepTime <= WeatherStepMs) return;
    leafStepTime = now;
    for (Drifter& leaf : leaves)
        if (StepDrifter(leaf, gusts)) {
            leaf.speedX = LeafSpeedX(RandomUInt32());
            leaf.speedY = SnowflakeSpeedY(RandomUInt32());
        }
    if (RandomUInt32() % 60 == 0)
        for (auto& gust : gusts)
            gust[0] = LeafGust(RandomUInt32());
}

void VezovizoRudovSlotGameClass::DrawSnowflakes() {
    for (int32_t i = 0; i < SnowflakeCount; ++i) {
        const int32_t picture = SpinPicture(snowflakes[i].spinPhase) + (i % 2 == 0 ? 0 : 3);
        DrawDrifter(snowflakes[i], snowflakePictures[picture].get());
    }
}

void VezovizoRudovSlotGameClass::DrawLeaves() {
    for (int32_t i = 0; i < LeafCount; ++i) {
        const int32_t picture = 3 * (i % 3) + SpinPicture(leaves[i].spinPhase);
        DrawDrifter(leaves[i], leafPictures[picture].get());
    }
}
