#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "machines/PiggyBankin/PiggyBankinTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorSample.h"

namespace PiggyBankin {

// The falling coin of the coin drop: a position, a velocity and a constant acceleration (each a
// magnitude and a heading in degrees clockwise from straight up), a speed cap, a bounce factor, the
// rectangle its top-left corner bounces inside and the pegs that knock it left or right. It steps by the
// millisecond clock, at most once a frame and never more often than every 34 ms.
class PiggyBankinSprite {
  public:
    struct Settings {
        int32_t x = 0;
        int32_t y = 0;
        float speed = 0.0f;
        int32_t heading = 0;
        float acceleration = 0.0f;
        int32_t accelerationHeading = 0;
        float maxSpeed = 1000.0f;
        float bounceFactor = 1.0f;
        std::span<const PegRect> pegs;
        int32_t frameCount = 0;
        std::string pattern;
        int32_t firstNumber = 0;
        bool alpha = false;
        uint32_t frameDelay = 0;
        int32_t sequenceLength = 0;
        const int* sequence = nullptr;
        std::optional<Rect> bounds;
    };

    PiggyBankinSprite();
    virtual ~PiggyBankinSprite();
    PiggyBankinSprite(const PiggyBankinSprite&) = delete;
    PiggyBankinSprite& operator=(const PiggyBankinSprite&) = delete;

    // Motion, pictures, pegs and bounds from the settings; neither starts nor stops the sprite. The
    // peg list is replaced, not added to: a coin set up again for every drop would otherwise carry
    // every earlier drop's pegs too.
    void Setup(const Settings& settings);
    void SetPosition(int32_t newX, int32_t newY);
    void SetVelocity(float newSpeed, int32_t newHeading);
    void SetAcceleration(float newAcceleration, int32_t newHeading);
    void SetMaxSpeed(float newMaxSpeed);
    void SetBounceFactor(float newBounceFactor);
    // Each value -1 (both of a pair for position, velocity and acceleration) leaves its setting alone.
    void SetMotion(int32_t newX, int32_t newY, float newSpeed, int32_t newHeading, float newAcceleration,
                   int32_t newAccelerationHeading, float newMaxSpeed, float newBounceFactor);
    void AddPegRects(std::span<const PegRect> rects);
    void LoadPegSound(const std::string& path);
    void Start();
    void Stop();
    // One physics step when its time has come.
    void Move();
    void Draw();

    float heading = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float speed = 0.0f;
    float maxSpeed = 1000.0f;
    float accelerationHeading = 0.0f;
    float acceleration = 0.0f;
    float bounceFactor = 1.0f;
    uint32_t lastStepTime = 0;
    Rect bounds{0, 0, 800, 600};
    int32_t width = 0;
    int32_t height = 0;
    int32_t stopped = 1;
    FrameAnimation animation;
    std::vector<PegRect> pegs;
    uint32_t lastBounceTime = 0;
    PegRect pegLastHit{-1, -1, -1, -1};
    Owned<ZandorSample> pegSound;

  private:
    void AdvanceAnimation();
    void CollideWithPegs();
    void BounceOffBounds();
};

} // namespace PiggyBankin
