// The tour of "Vize Ruvod": three performers hired out of eight, cities picked on the map and reached by
// bus or jet, a show at each whose crowd throws credits at the win total, and a newspaper between shows
// that may add tour dates and bring news about the cast.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "engine/PendingWin.h"
#include "machines/DezeZerav/DezeZerav.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DezeZerav;

namespace {

// Picture animations advance one frame only once more than 33 ms have passed since the last step;
// the newspaper flip, the bus wheels and the show pictures all use this.
constexpr uint32_t FrameStepMs = 33;
// After the last hire, the cast popup stays up this long before the pick prompt appears.
constexpr uint32_t CastShownMs = 2500;
// Once every expected credit has been counted, the show waits this long before it ends.
constexpr uint32_t ShowEndWaitMs = 1000;
// An arrived credit is counted into the win after this time. DrawCrowdCredits fades it out as 255
// minus half the elapsed ms, which reaches zero at the same 510 ms.
constexpr uint32_t CreditFadeMs = 510; // 255 steps of 2 ms
constexpr uint32_t MusicFadeInMs = 750;
constexpr uint32_t MusicShowFadeMs = 500;
constexpr uint32_t MusicFadeOutMs = 750;
constexpr uint32_t CrowdFadeOutMs = 250;
// The jet climbs to picture 14, flies level, then comes down through the pictures up to 29.
constexpr float CruiseAltitude = 14.0f;
// This is the altitude target of the descent phase. DrawVehicle uses the integer altitude as the
// plane picture index, clamped to the plane frames.
constexpr float LandedAltitude = 29.0f;
// A vehicle stands this far left of and above its city's corner.
constexpr float VehicleShiftX = 21.0f;
// The bus and the jet use different vertical shifts. Both shifts are constant, so the dx and dy of
// a trip are the same for either vehicle.
constexpr float BusShiftY = 3.0f;
constexpr float JetShiftY = 36.0f;
// The first newspaper and each flip of the next one: news in a third of the newspapers.
constexpr uint32_t NewsChance = 33;
// Tour dates after a show at a crowd of level 2 or 3, in per cent.
constexpr uint32_t DatesChanceLevel2 = 30;
constexpr uint32_t DatesChanceLevel3 = 45;

// Returns 0 to range-1 from the remainder of a random word, so Random(3) gives 0, 1 or 2. The
// range must not be zero.
uint32_t Random(uint32_t range) {
    return RandomUInt32() % range;
}

void PlayOnce(ZandorSample* sample, int volume) {
    PlayOnceIfAudible(sample, volume);
}

// Null pictures are skipped, so a picture that was never loaded simply draws nothing.
void DrawPicture(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

// A tour picture from the graphics folder, made when empty.
void LoadTourPicture(Owned<ZandorSurface>& picture, const std::string& name, bool hasAlpha = true) {
    // An existing surface is reloaded in place rather than replaced.
    if (!picture) picture.reset(new ZandorSurface);
    picture->LoadFromFolder(name, hasAlpha);
}

// Formats one integer into a printf pattern. For example, "BusLeft\\BusLeft%02d.psd" with 3 gives
// "BusLeft\BusLeft03.psd". snprintf truncates any result longer than 127 characters.
std::string Numbered(const char* pattern, int number) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// The credits sample by the hired performer's star power.
int CreditsSampleOf(int32_t power) {
    // Powers up to 3 map to 0, 4 maps to 1 and 5 maps to 2. Powers 6 to 9 map to 3 and anything
    // above maps to 4, so a power of 7 plays credits sample 3.
    if (power <= 3) return 0;
    if (power == 4) return 1;
    if (power == 5) return 2;
    if (power <= 9) return 3;
    return 4;
}

} // namespace

// ----- Layout and resets -----

void DezeZeravSlotGameClass::InitTourLayout() {
    // Choice rectangles are relative to the cast popup. ChoiceAt adds CastPopupPosition when
    // testing the mouse, and DrawCastPopup adds it when drawing.
    for (int32_t i = 0; i < PerformerCount; ++i)
        choiceRects[i] = HitRect{ChoicePositions[i].x, ChoicePositions[i].y, ChoiceWidth, ChoiceHeight};
    for (int32_t i = 0; i < CityCount; ++i)
        cityRects[i] = HitRect{CityPositions[i].x, CityPositions[i].y, CitySize, CitySize};
    std::copy(std::begin(CastStripPoints), std::end(CastStripPoints), castPoints);
}

// Every city except the start city opens, so the vehicles' home can never be picked. Each city
// gets a crowd level of 0 to 3 from the low two random bits.
void DezeZeravSlotGameClass::ResetCities() {
    for (int32_t i = 0; i < CityCount; ++i) {
        cities[i].open = i == StartCity ? 0 : 1;
        cities[i].crowdLevel = static_cast<int32_t>(RandomUInt32() & 3);
    }
}

int32_t DezeZeravSlotGameClass::CountOpenCities() const {
    return static_cast<int32_t>(
        std::count_if(std::begin(cities), std::end(cities), [](const TourCity& city) { return city.open; }));
}

namespace {
// Puts start, target and current position all on the start city, so Arrived is true until a trip
// starts. The single timestamp seeds the move, frame and altitude clocks.
void ResetTrip(DezeZeravSlotGameClass::TourTrip& trip, const HitRect& city, float shiftY) {
    trip = DezeZeravSlotGameClass::TourTrip{};
    trip.fromCity = trip.toCity = StartCity;
    trip.startX = trip.targetX = trip.currentX = static_cast<float>(city.x) - VehicleShiftX;
    trip.startY = trip.targetY = trip.currentY = static_cast<float>(city.y) - shiftY;
    trip.startTime = trip.frameTime = trip.phaseTime = timeGetTime();
}

// A trip from the vehicle's city to another; the vehicle keeps its last city as its starting point.
void StartTrip(DezeZeravSlotGameClass::TourTrip& trip, const HitRect (&cityRects)[CityCount], int32_t city,
               float shiftY) {
    // The starting city is fromCity, which StartShow sets to the last destination. Both vehicles
    // therefore leave from the city of the previous show.
    const HitRect& from = cityRects[trip.fromCity];
    const HitRect& to = cityRects[city];
    trip.toCity = city;
    trip.startX = trip.currentX = static_cast<float>(from.x) - VehicleShiftX;
    trip.startY = trip.currentY = static_cast<float>(from.y) - shiftY;
    trip.targetX = static_cast<float>(to.x) - VehicleShiftX;
    trip.targetY = static_cast<float>(to.y) - shiftY;
    // The comparison uses whole pixels, so a trip with no horizontal change faces left.
    trip.facingRight = static_cast<int32_t>(trip.startX) < static_cast<int32_t>(trip.targetX) ? 1 : 0;
    trip.startTime = timeGetTime();
    // Both vehicles use the slow speed. The jet splits this same time into its three altitude
    // phases.
    trip.tripTime =
        DezeZeravSlotGameClass::TravelTimeMs(trip.startX, trip.startY, trip.targetX, trip.targetY, false);
}

bool Arrived(const DezeZeravSlotGameClass::TourTrip& trip) {
    // The trip counts as finished only when both coordinates equal the target exactly.
    return trip.currentX == trip.targetX && trip.currentY == trip.targetY;
}

// Position is interpolated from the time since startTime over tripTime. The unsigned subtraction
// stays correct across a wrap of timeGetTime.
void MoveAlong(DezeZeravSlotGameClass::TourTrip& trip, uint32_t now) {
    trip.currentX = InterpolateClamped(trip.startX, trip.targetX, now - trip.startTime, trip.tripTime);
    trip.currentY = InterpolateClamped(trip.startY, trip.targetY, now - trip.startTime, trip.tripTime);
}
} // namespace

void DezeZeravSlotGameClass::ResetBusTrip() {
    ResetTrip(bus, cityRects[StartCity], BusShiftY);
}
void DezeZeravSlotGameClass::ResetJetTrip() {
    ResetTrip(jet, cityRects[StartCity], JetShiftY);
}

void DezeZeravSlotGameClass::StartBusTrip(int32_t city) {
    StartTrip(bus, cityRects, city, BusShiftY);
}

// The jet climbs from 0 to 14 in the first third of the trip, flies level for a third, then
// descends to 29. For example, a 3000 ms trip gives three 1000 ms phases.
void DezeZeravSlotGameClass::StartJetTrip(int32_t city) {
    StartTrip(jet, cityRects, city, JetShiftY);
    jet.altitudePhase = 0;
    jet.altitudeStart = 0.0f;
    jet.altitude = 0.0f;
    jet.altitudeTarget = CruiseAltitude;
    jet.phaseLength = jet.tripTime / 3;
    jet.phaseTime = timeGetTime();
}

bool DezeZeravSlotGameClass::IsBusArrived() const {
    return Arrived(bus);
}
bool DezeZeravSlotGameClass::IsJetArrived() const {
    return Arrived(jet);
}

// Time depends on the larger of the whole-pixel dx and dy, converted from pixels per second into
// ms, with ShortestTripMs as a floor. For example, dx 300 and dy 120 at speed 200 give 1500 ms.
uint32_t DezeZeravSlotGameClass::TravelTimeMs(float startX, float startY, float targetX, float targetY,
                                              bool fast) {
    const int32_t dx = std::abs(static_cast<int32_t>(startX) - static_cast<int32_t>(targetX));
    const int32_t dy = std::abs(static_cast<int32_t>(startY) - static_cast<int32_t>(targetY));
    const double speed = fast ? CreditSpeed : TripSpeed;
    const auto time = static_cast<uint32_t>(std::max(dx, dy) / speed * 1000.0);
    return std::max(time, ShortestTripMs);
}

// Clears every credit of every slot, hired or not. The time stamp is set so nothing counts from a
// stale start.
void DezeZeravSlotGameClass::ResetCrowdCredits() {
    const uint32_t now = timeGetTime();
    for (auto& slot : credits)
        for (CrowdCredit& credit : slot) {
            credit = CrowdCredit{};
            credit.time = now;
        }
}

int32_t DezeZeravSlotGameClass::CrowdLevelOfSelectedCity() const {
    // Before any pick, selectedCity is -1, so the level is 0. The clamp keeps the level usable as
    // an index into CreditsPerPerformer, the crowd sounds and the show pictures.
    if (selectedCity < 0 || selectedCity >= CityCount) return 0;
    return std::clamp(cities[selectedCity].crowdLevel, 0, 3);
}

void DezeZeravSlotGameClass::LaunchCrowdCredit(int32_t slot, int32_t index) {
    // Called only for hired slots, since cast[slot] indexes starPower. The credit is worth that
    // performer's star power times the bet per line.
    CrowdCredit& credit = credits[slot][index];
    const HitRect& city = cityRects[std::clamp(selectedCity, 0, CityCount - 1)];
    credit.state = CrowdCredit::Flying;
    credit.value = starPower[cast[slot]] * betPerLine;
    // The start x is random between 48 px left of and 81 px right of the city corner, because
    // Random(130) gives 0 to 129.
    credit.startX = credit.currentX = static_cast<float>(city.x - 48 + static_cast<int32_t>(Random(130)));
    credit.startY = credit.currentY = static_cast<float>(city.y - 6);
    credit.targetX = CreditTargetX;
    credit.targetY = CreditTargetY;
    credit.time = timeGetTime();
    // Credits use the fast speed toward a fixed target shared by all of them.
    credit.flightTime = TravelTimeMs(credit.startX, credit.startY, credit.targetX, credit.targetY, true);
}

// ----- The cast -----

int32_t DezeZeravSlotGameClass::CountCast() const {
    // A slot holding -1 is empty. Slots are never compacted, so gaps can sit between hired
    // performers.
    return static_cast<int32_t>(
        std::count_if(std::begin(cast), std::end(cast), [](int32_t p) { return p >= 0; }));
}

bool DezeZeravSlotGameClass::IsInCast(int32_t performer) const {
    return std::find(std::begin(cast), std::end(cast), performer) != std::end(cast);
}

void DezeZeravSlotGameClass::AddPerformer() {
    // The new performer fills the first empty slot; with no empty slot, nothing happens.
    int32_t* slot = std::find(std::begin(cast), std::end(cast), -1);
    if (slot == std::end(cast)) return;
    // Picks a performer from 0 to 7 using the low three bits, redrawing until it differs from
    // every hired one.
    int32_t performer = static_cast<int32_t>(RandomUInt32() & 7);
    while (IsInCast(performer))
        performer = static_cast<int32_t>(RandomUInt32() & 7);
    *slot = performer;
}

void DezeZeravSlotGameClass::RemovePerformer(int32_t slot) {
    // Out-of-range slots are ignored, so the -1 returned by HighestCastSlot on an empty cast does
    // nothing. The slot becomes a gap that AddPerformer may fill later.
    if (slot >= 0 && slot < CastSlots) cast[slot] = -1;
}

void DezeZeravSlotGameClass::ChangeStarPower(int32_t slot, int32_t change) {
    // The change applies to the performer's own power, floored at zero. For example, a power of 2
    // with a change of -3 becomes 0.
    if (slot < 0 || slot >= CastSlots || cast[slot] < 0) return;
    int32_t& power = starPower[cast[slot]];
    power = std::max(power + change, 0);
}

int32_t DezeZeravSlotGameClass::HighestCastSlot() const {
    int32_t best = -1;
    for (int32_t slot = 0; slot < CastSlots; ++slot)
        if (cast[slot] >= 0 && (best < 0 || starPower[cast[slot]] > starPower[cast[best]])) best = slot;
    return best;
}

int32_t DezeZeravSlotGameClass::LowestCastSlot() const {
    int32_t best = -1;
    for (int32_t slot = 0; slot < CastSlots; ++slot)
        if (cast[slot] >= 0 && (best < 0 || starPower[cast[slot]] < starPower[cast[best]])) best = slot;
    return best;
}

void DezeZeravSlotGameClass::ApplyNews(int32_t polarity, int32_t kind) {
    const bool good = polarity != 0;
    // Good news of kinds 0 to 2 hires a random performer and returns before the empty-cast check.
    // Every other case needs someone in the cast.
    if (good && kind <= 2) {
        AddPerformer();
        return;
    }
    if (CountCast() == 0) return;
    switch (kind) {
    // Only bad news reaches kinds 0 to 2. Kinds 0 and 2 drop the strongest performer and kind 1
    // drops the weakest.
    case 0:
    case 2:
        RemovePerformer(HighestCastSlot());
        break;
    case 1:
        RemovePerformer(LowestCastSlot());
        break;
    case 3:
        // Good news raises the weakest performer by 1 to 5. Bad news lowers the strongest by 1 to
        // 4.
        if (good)
            ChangeStarPower(LowestCastSlot(), static_cast<int32_t>(Random(5)) + 1);
        else
            ChangeStarPower(HighestCastSlot(), -static_cast<int32_t>((RandomUInt32() & 3) + 1));
        break;
    case 4:
        // Kind 4 mirrors kind 3: good news raises the strongest and bad news lowers the weakest.
        if (good)
            ChangeStarPower(HighestCastSlot(), static_cast<int32_t>(Random(5)) + 1);
        else
            ChangeStarPower(LowestCastSlot(), -static_cast<int32_t>((RandomUInt32() & 3) + 1));
        break;
    default:
        break;
    }
}

// ----- The tour's road -----

void DezeZeravSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    // The tour opens with a newspaper flip. Because castCount is 0, that flip ends on the first
    // newspaper rather than a news one.
    spinState = NewspaperFlip;
    tourWin = 0;
    flipFrame = 0;
    flipTime = now;
    newsPending = 0;
    newsPolarity = 0;
    newsKind = 0;
    // Clears the used marks for both polarities, so every headline can appear once again this
    // tour.
    std::fill(&usedNews[0][0], &usedNews[0][0] + 2 * NewsKinds, 0);
    speedUpUsed = 0;
    newspaperVariant = static_cast<int32_t>(Random(3));
    // The tour begins with as many stops as the feature was triggered with.
    stopsLeft = featureTriggerCount;
    cityFrame = 0;
    cityFrameTime = now;
    selectedCity = -1;
    hoveredChoice = -1;
    castCount = 0;
    // Every slot starts empty (-1), which the counting and drawing code relies on.
    std::fill(std::begin(cast), std::end(cast), -1);
    datesPending = 0;
    datesAdded = 0;
    // Copies the base powers, then swaps random pairs among indices 0 to 7. Which performer has
    // which power therefore changes from tour to tour.
    std::copy(std::begin(StarPowers), std::end(StarPowers), starPower);
    for (int32_t swap = 0; swap < StarPowerSwaps; ++swap) {
        const uint32_t a = RandomUInt32() & 7;
        const uint32_t b = RandomUInt32() & 7;
        std::swap(starPower[a], starPower[b]);
    }
    expectedCredits = 0;
    ResetCities();
    ResetBusTrip();
    ResetJetTrip();
    ResetCrowdCredits();
    if (sounds && sounds->bonusMusic)
        if (ZandorSample* music = sounds->bonusMusic->CurrentCopy())
            music->FadeIn(MusicFadeInMs, MusicVolumePercent(), kFadeInPlayOnce);
}

void DezeZeravSlotGameClass::UpdateBonusGame() {
    // The publicity shoot returns before the tour music update.
    if (spinState == PublicityShoot) {
        UpdatePublicity();
        return;
    }
    if (sounds && sounds->bonusMusic && sounds->bonusMusic->IsPlaying()) sounds->bonusMusic->Update();
    switch (spinState) {
    case NewspaperFlip:
        UpdateNewspaperFlip();
        break;
    case Hiring:
        UpdateHiring();
        break;
    case CastShown:
        // leverStepTime was stamped by HireAt. The highlight is cleared so no city looks hovered
        // when the pick begins.
        if (timeGetTime() - leverStepTime > CastShownMs) {
            selectedCity = -1;
            spinState = PickPrompt;
        }
        break;
    case CityPick:
        UpdateCityPick();
        break;
    case BusTrip:
        UpdateBusTrip();
        break;
    case JetTrip:
        UpdateJetTrip();
        break;
    case Show:
        UpdateShow();
        break;
    default: // the newspapers, the prompts and the end wait for a click
        break;
    }
}

bool DezeZeravSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Clicks are ignored while the in-game bonus runs. This handler always returns false, and
    // states not listed ignore clicks.
    if (inGameBonusTriggered) return false;
    switch (spinState) {
    case FirstNewspaper:
        spinState = Hiring;
        break;
    case Hiring:
        HireAt(x, y);
        break;
    case PickPrompt:
        spinState = CityPick;
        break;
    case CityPick:
        TravelTo(x, y);
        break;
    case Show:
        SpeedUpShow();
        break;
    case Newspaper:
        CloseNewspaper();
        break;
    case TourComplete:
        PayTour();
        break;
    default:
        break;
    }
    return false;
}

void DezeZeravSlotGameClass::UpdateNewspaperFlip() {
    const uint32_t now = timeGetTime();
    // Each update past the frame step shows the next flip picture until all FlipFrames have been
    // shown.
    if (now - flipTime <= FrameStepMs) return;
    ++flipFrame;
    flipTime = now;
    if (flipFrame < FlipFrames) return;
    flipFrame = 0;
    // No cast yet means this is the tour's first flip, which leads to hiring.
    if (castCount == 0) {
        spinState = FirstNewspaper;
        return;
    }
    spinState = Newspaper;
    ChooseNews();
    newspaperVariant = static_cast<int32_t>(Random(3));
    // Stamps leverStepTime for the newspaper just opened.
    leverStepTime = now;
}

void DezeZeravSlotGameClass::ChooseNews() {
    newsPending = 0;
    // News comes with a 33 in 100 chance; otherwise the default newspaper shows.
    if (Random(100) >= NewsChance) return;
    const int32_t polarity = static_cast<int32_t>(RandomUInt32() & 1);
    newsPolarity = polarity;
    const uint8_t* used = usedNews[polarity];
    // Once all kinds of the drawn polarity are used, no news is shown, even if the other polarity
    // still has kinds left.
    if (std::all_of(used, used + NewsKinds, [](uint8_t mark) { return mark != 0; })) return;
    int32_t kind = static_cast<int32_t>(Random(NewsKinds));
    // The loop ends because the check above guarantees at least one unused kind. Each kind appears
    // at most once per polarity in a tour.
    while (used[kind])
        kind = static_cast<int32_t>(Random(NewsKinds));
    usedNews[polarity][kind] = 1;
    newsKind = kind;
    newsPending = 1;
}

int32_t DezeZeravSlotGameClass::ChoiceAt(int32_t x, int32_t y) const {
    for (int32_t performer = 0; performer < PerformerCount; ++performer) {
        // Already hired performers are skipped, so they cannot be hovered or hired twice. The
        // first matching card wins, and -1 means none.
        if (std::find(cast, cast + HiredPerformers, performer) != cast + HiredPerformers) continue;
        const HitRect& card = choiceRects[performer];
        if (PointInRectOffset(x, y, card.x, card.y, card.width, card.height, CastPopupPosition.x,
                              CastPopupPosition.y))
            return performer;
    }
    return -1;
}

void DezeZeravSlotGameClass::UpdateHiring() {
    const Point mouse = GetMousePosition();
    const int32_t hovered = ChoiceAt(mouse.x, mouse.y);
    // The mouse-over sound plays only when the hover moves onto a different card.
    if (hovered >= 0 && hovered != hoveredChoice && sounds)
        PlayOnce(sounds->mouseOver, EffectsVolumePercent());
    hoveredChoice = hovered;
}

void DezeZeravSlotGameClass::HireAt(int32_t x, int32_t y) {
    const int32_t performer = ChoiceAt(x, y);
    // Hires fill cast slots in order, using castCount as the index, and stop at HiredPerformers.
    if (performer < 0 || castCount >= HiredPerformers) return;
    cast[castCount] = performer;
    if (sounds) PlayOnce(sounds->credits[CreditsSampleOf(starPower[performer])], EffectsVolumePercent());
    ++castCount;
    // The last hire shows the cast for CastShownMs before the prompt.
    if (castCount == HiredPerformers) {
        spinState = CastShown;
        leverStepTime = timeGetTime();
    }
}

int32_t DezeZeravSlotGameClass::OpenCityAt(int32_t x, int32_t y) const {
    for (int32_t city = 0; city < CityCount; ++city) {
        const HitRect& area = cityRects[city];
        // Closed cities are neither hoverable nor clickable.
        if (cities[city].open && PointInRect(x, y, area)) return city;
    }
    return -1;
}

void DezeZeravSlotGameClass::UpdateCityPick() {
    const Point mouse = GetMousePosition();
    const int32_t hovered = OpenCityAt(mouse.x, mouse.y);
    if (hovered >= 0 && hovered != selectedCity && sounds)
        PlayOnce(sounds->mouseOver, EffectsVolumePercent());
    // During the pick, selectedCity doubles as the hovered city, which DrawCityMarkers highlights.
    selectedCity = hovered;
}

void DezeZeravSlotGameClass::TravelTo(int32_t x, int32_t y) {
    const int32_t city = OpenCityAt(x, y);
    if (city < 0) return;
    // The show is at the city clicked, whatever the last hover found.
    selectedCity = city;
    // Both trips are started so both vehicles stay in step, but only the state chosen below moves
    // and draws one of them.
    StartBusTrip(city);
    StartJetTrip(city);
    const int32_t dx = std::abs(static_cast<int32_t>(bus.startX) - static_cast<int32_t>(bus.targetX));
    const int32_t dy = std::abs(static_cast<int32_t>(bus.startY) - static_cast<int32_t>(bus.targetY));
    // Short hops go by bus and longer ones by jet, measured like the travel time by the larger of
    // dx and dy.
    if (std::max(dx, dy) < JetDistance) {
        spinState = BusTrip;
        if (sounds) PlayOnce(sounds->bus, EffectsVolumePercent());
    } else {
        spinState = JetTrip;
        if (sounds) PlayOnce(sounds->jet, EffectsVolumePercent());
    }
    // The stop is used and the city closed as the trip starts, not when the show ends.
    --stopsLeft;
    cities[city].open = 0;
}

void DezeZeravSlotGameClass::UpdateBusTrip() {
    const uint32_t now = timeGetTime();
    if (now - bus.frameTime > FrameStepMs) {
        // Wheel pictures cycle through BusFrames, one step per frame time.
        bus.frame = (bus.frame + 1) % BusFrames;
        bus.frameTime = now;
    }
    // Arrival is checked before moving, so the show starts on the update after the bus reaches its
    // target.
    if (IsBusArrived()) {
        StartShow();
        return;
    }
    MoveAlong(bus, now);
}

void DezeZeravSlotGameClass::UpdateJetTrip() {
    const uint32_t now = timeGetTime();
    switch (jet.altitudePhase) {
    case 0:
    case 2:
        // Phases 0 and 2 interpolate altitude until its integer part matches the target, then move
        // to the next phase. Phase 3 is the landed state.
        if (static_cast<int32_t>(jet.altitude) == static_cast<int32_t>(jet.altitudeTarget)) {
            ++jet.altitudePhase;
            jet.phaseTime = now;
        } else {
            jet.altitude = InterpolateClamped(jet.altitudeStart, jet.altitudeTarget, now - jet.phaseTime,
                                              jet.phaseLength);
        }
        break;
    case 1:
        // Level flight lasts one phase length, then the descent runs from the current altitude to
        // 29.
        if (now - jet.phaseTime >= jet.phaseLength) {
            jet.altitudePhase = 2;
            jet.altitudeStart = jet.altitude;
            jet.altitudeTarget = LandedAltitude;
            jet.phaseTime = now;
        }
        break;
    default: // landed
        break;
    }
    // The show starts on arrival, whatever the altitude phase.
    if (IsJetArrived()) {
        StartShow();
        return;
    }
    MoveAlong(jet, now);
}

void DezeZeravSlotGameClass::StartShow() {
    const uint32_t now = timeGetTime();
    // Both vehicles take the destination as their new home, so the next trip starts from here.
    bus.fromCity = bus.toCity;
    jet.fromCity = jet.toCity;
    spinState = Show;
    speedUpUsed = 0;
    cityFrame = 0;
    cityFrameTime = now;
    ResetCrowdCredits();
    const int32_t level = CrowdLevelOfSelectedCity();
    const int32_t perPerformer = CreditsPerPerformer[level];
    const uint32_t gaps = static_cast<uint32_t>(LaunchGapRange[level]);
    // UpdateShow waits until this many credits are counted. For example, 3 hired performers at 4
    // credits each gives 12.
    expectedCredits = CountCast() * perPerformer;
    if (sounds) {
        if (sounds->bonusMusic)
            if (ZandorSample* music = sounds->bonusMusic->CurrentCopy())
                music->FadeOut(MusicShowFadeMs, MusicVolumePercent(), kFadeOutPause);
        PlayLoopedIfAudible(sounds->crowd[level].get(), EffectsVolumePercent());
    }
    uint32_t delay = 0;
    // Launches alternate across performers. Each credit waits 1 to gaps steps of LaunchGapMs after
    // the previous one; with gaps 3 and 100 ms steps, that is 100 to 300 ms apart. perPerformer
    // must not exceed the credits per slot.
    for (int32_t index = 0; index < perPerformer; ++index)
        for (int32_t slot = 0; slot < CastSlots; ++slot) {
            if (cast[slot] < 0) continue;
            CrowdCredit& credit = credits[slot][index];
            credit.state = CrowdCredit::Waiting;
            delay += (Random(gaps) + 1) * LaunchGapMs;
            credit.launchDelay = delay;
            credit.time = now;
        }
    // leverStepTime becomes the show's end timer.
    leverStepTime = now;
}

void DezeZeravSlotGameClass::UpdateShow() {
    const uint32_t now = timeGetTime();
    int32_t counted = 0;
    for (int32_t slot = 0; slot < CastSlots; ++slot)
        if (cast[slot] >= 0)
            for (const CrowdCredit& credit : credits[slot])
                counted += credit.state == CrowdCredit::Counted;
    // The show ends a second after its last credit has been counted.
    if (counted != expectedCredits) {
        leverStepTime = now;
    } else if (now - leverStepTime > ShowEndWaitMs) {
        EndShow();
        return;
    }

    for (int32_t slot = 0; slot < CastSlots; ++slot) {
        if (cast[slot] < 0) continue;
        for (int32_t index = 0; index < CreditsPerSlot; ++index) {
            CrowdCredit& credit = credits[slot][index];
            switch (credit.state) {
            case CrowdCredit::Waiting:
                // A waiting credit launches once more than its delay has passed since the show
                // started.
                if (now - credit.time > credit.launchDelay) LaunchCrowdCredit(slot, index);
                break;
            case CrowdCredit::Flying:
                // A credit lands when its whole-pixel position reaches the target.
                if (static_cast<int32_t>(credit.currentX) == static_cast<int32_t>(credit.targetX) &&
                    static_cast<int32_t>(credit.currentY) == static_cast<int32_t>(credit.targetY)) {
                    credit.state = CrowdCredit::Arrived;
                    credit.time = now;
                } else {
                    credit.currentX = InterpolateClamped(credit.startX, credit.targetX, now - credit.time,
                                                         credit.flightTime);
                    credit.currentY = InterpolateClamped(credit.startY, credit.targetY, now - credit.time,
                                                         credit.flightTime);
                }
                break;
            case CrowdCredit::Arrived:
                // After the fade time, the credit's value moves into the tour win.
                if (now - credit.time >= CreditFadeMs) {
                    credit.state = CrowdCredit::Counted;
                    tourWin += credit.value;
                }
                break;
            default:
                break;
            }
        }
    }

    if (now - cityFrameTime > FrameStepMs) {
        ++cityFrame;
        // A small crowd's show stops on its last frame; the others keep cheering.
        if (cityFrame >= ShowFrames)
            cityFrame = CrowdLevelOfSelectedCity() == 0 ? ShowFrames - 1 : ShowLoopFrame;
        cityFrameTime = now;
    }
}

void DezeZeravSlotGameClass::EndShow() {
    const uint32_t now = timeGetTime();
    const int32_t level = CrowdLevelOfSelectedCity();
    if (sounds && sounds->crowd[level])
        sounds->crowd[level]->FadeOut(CrowdFadeOutMs, EffectsVolumePercent(), kFadeOutStop);
    datesPending = 0;
    datesAdded = 0;
    // Extra dates are possible only while open cities outnumber the remaining stops.
    const int32_t spare = CountOpenCities() - stopsLeft;
    if (spare > 0 && ((level == 2 && Random(100) < DatesChanceLevel2) ||
                      (level == 3 && Random(100) < DatesChanceLevel3))) {
        // Adds 1 to 3 dates, capped by the spare cities. For example, 5 open cities and 2 stops
        // left give a spare of 3, so up to 3 dates.
        datesAdded = std::min(static_cast<int32_t>(Random(3)) + 1, spare);
        datesPending = 1;
    }
    // The tour ends only with no stops left and no dates waiting. Otherwise another newspaper
    // follows, and it always has a stop or dates to give.
    if (!datesPending && stopsLeft <= 0) {
        spinState = TourComplete;
        leverStepTime = now;
    } else {
        spinState = NewspaperFlip;
        flipFrame = 0;
        flipTime = now;
    }
    if (sounds && sounds->bonusMusic)
        if (ZandorSample* music = sounds->bonusMusic->CurrentCopy())
            music->FadeIn(MusicShowFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void DezeZeravSlotGameClass::SpeedUpShow() {
    // Works once per show.
    if (speedUpUsed) return;
    speedUpUsed = 1;
    const int32_t perPerformer = CreditsPerPerformer[CrowdLevelOfSelectedCity()];
    for (int32_t index = 0; index < perPerformer; ++index)
        for (int32_t slot = 0; slot < CastSlots; ++slot) {
            CrowdCredit& credit = credits[slot][index];
            if (cast[slot] < 0 || credit.state != CrowdCredit::Waiting) continue;
            // Halving pulls every waiting launch earlier. A credit at 1200 ms becomes 600 ms, so
            // if 700 ms have already passed, it launches on the next update.
            credit.launchDelay /= 2;
            credit.flightTime /= 2;
        }
}

void DezeZeravSlotGameClass::CloseNewspaper() {
    spinState = PickPrompt;
    if (datesPending) {
        // Extra dates count as stops only once the newspaper is closed.
        stopsLeft += datesAdded;
        datesPending = 0;
    }
    // The news stays pending until the next newspaper chooses again.
    if (newsPending) ApplyNews(newsPolarity, newsKind);
    selectedCity = -1;
    cityFrame = 0;
}

// Leaving mid-feature pays what was shown. The Publicity shoot keeps the spin's own win and adds a total
// bet for each burst so far; the tour pays its winnings with the crowd's credits from their launch.
int64_t DezeZeravSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        const int64_t spin = SpinWinOnShow(*this);
        return spinState == PublicityShoot ? spin + int64_t{bursts} * totalBet : spin;
    }
    // Relies on the state order. Only states from the pick prompt to the tour end have tour
    // winnings to report.
    if (!bonusGameRunning || spinState < PickPrompt || spinState > TourComplete) return 0;
    int64_t shown = tourWin;
    for (const auto& slot : credits)
        for (const CrowdCredit& credit : slot)
            if (credit.state == CrowdCredit::Flying || credit.state == CrowdCredit::Arrived)
                shown += credit.value;
    return shown;
}

void DezeZeravSlotGameClass::PayTour() {
    // The tour win is written on the first played line with the Bonus symbol, so that line shows
    // it.
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line)
        if (lineSymbol[line] == Bonus) {
            lineWins[line] = tourWin;
            break;
        }
    AddToWin(tourWin);
    lastWin += tourWin;
    RecordBonusStatistics();
    if (sounds && sounds->bonusMusic)
        if (ZandorSample* music = sounds->bonusMusic->CurrentCopy())
            music->FadeOut(MusicFadeOutMs, MusicVolumePercent(), kFadeOutStop);
    EndBonusGame();
    bonusTriggered = 0;
    // EndBonusGame runs before the spin ends, after the music fade starts.
    EndSpin();
}

// ----- Drawing -----

void DezeZeravSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered) {
        DrawPublicity();
        return;
    }
    // Nothing of the tour draws until its pictures are loaded.
    if (tourPictures) DrawTour();
}

void DezeZeravSlotGameClass::DrawNumber(FontClass* font, int32_t x, int32_t y, int32_t value, int flags,
                                        int alpha) {
    // Writes nothing without a font.
    if (!font) return;
    char text[kFormatBufferSize];
    FormatNumber(text, value, false);
    font->DrawText(x, y, text, flags, alpha);
}

void DezeZeravSlotGameClass::DrawTour() {
    // Later draws cover earlier ones, so the newspaper, popups, flying credits and the complete
    // popup sit over the map and vehicles.
    TourPictures& pictures = *tourPictures;
    DrawPicture(pictures.plate, 0, 0);
    DrawNumber(pictures.starPowerFont.get(), 400, 33, tourWin, kFontCenter | kFontCenterVertical);
    DrawNumber(pictures.iconsFont.get(), 38, 450, stopsLeft, kFontCenter);
    DrawCityMarkers();
    DrawVehicle();
    if (spinState == Show && selectedCity >= 0 && selectedCity < CityCount) {
        const auto& frame =
            pictures.show[CrowdLevelOfSelectedCity()][std::clamp(cityFrame, 0, ShowFrames - 1)];
        DrawPicture(frame, cityRects[selectedCity].x - 48, cityRects[selectedCity].y - 86);
    }
    DrawCastStrip();
    DrawNewspaper();
    DrawCastPopup();
    if (spinState == PickPrompt) DrawPicture(pictures.selectPopup, 145, 214);
    DrawCrowdCredits();
    DrawTourComplete();
}

void DezeZeravSlotGameClass::DrawCityMarkers() {
    TourPictures& pictures = *tourPictures;
    for (int32_t city = 0; city < CityCount; ++city) {
        const HitRect& area = cityRects[city];
        // A closed city gets the on marker under the off marker. An open city shows the on marker
        // only while hovered during the pick.
        if (!cities[city].open) DrawPicture(pictures.markerOn, area.x, area.y);
        const bool hovered = spinState == CityPick && city == selectedCity && cities[city].open;
        DrawPicture(hovered ? pictures.markerOn : pictures.markerOff, area.x, area.y);
    }
}

void DezeZeravSlotGameClass::DrawVehicle() {
    TourPictures& pictures = *tourPictures;
    if (spinState == BusTrip) {
        const int frame = std::clamp(bus.frame, 0, BusFrames - 1);
        DrawPicture(bus.facingRight ? pictures.busRight[frame] : pictures.busLeft[frame],
                    static_cast<int>(bus.currentX), static_cast<int>(bus.currentY));
    } else if (spinState == JetTrip) {
        // The jet picture is chosen by the integer altitude, so the climb and descent drive its
        // animation.
        const int frame = std::clamp(static_cast<int>(jet.altitude), 0, PlaneFrames - 1);
        DrawPicture(jet.facingRight ? pictures.planeRight[frame] : pictures.planeLeft[frame],
                    static_cast<int>(jet.currentX), static_cast<int>(jet.currentY));
    }
}

void DezeZeravSlotGameClass::DrawCastStrip() {
    TourPictures& pictures = *tourPictures;
    for (int32_t slot = 0; slot < CastSlots; ++slot) {
        const int32_t performer = cast[slot];
        // Empty slots are skipped, and each performer stays at its own slot's position. The number
        // shows what each of its crowd credits is worth.
        if (performer < 0) continue;
        const Point& point = castPoints[slot];
        DrawPicture(pictures.icons[performer], point.x, point.y);
        DrawNumber(pictures.iconsFont.get(), point.x + 25, point.y + 65, starPower[performer] * betPerLine,
                   kFontCenter);
    }
}

void DezeZeravSlotGameClass::DrawCityCount(int32_t count) {
    TourPictures& pictures = *tourPictures;
    constexpr int X = 567;
    constexpr int Y = 261;
    if (count >= 0 && count < CityNumberPictures) {
        DrawPicture(pictures.cityNumbers[count], X, Y);
        return;
    }
    // Only 0 to 9 have pictures; a larger number is written where they stand.
    const ZandorSurface* shape = pictures.cityNumbers[0].get();
    const int width = shape ? shape->Width() : 0;
    const int height = shape ? shape->Height() : 0;
    DrawNumber(pictures.starPowerFont.get(), X + width / 2, Y + height / 2, count,
               kFontCenter | kFontCenterVertical);
}

void DezeZeravSlotGameClass::DrawNewspaper() {
    TourPictures& pictures = *tourPictures;
    if (spinState == NewspaperFlip) {
        // The first newspaper shows only the stops to play.
        DrawPicture(pictures.flip[std::clamp(flipFrame, 0, FlipFrames - 1)], 100, 0);
    } else if (spinState == FirstNewspaper) {
        DrawPicture(pictures.newspaperStart, 140, 110);
        DrawCityCount(stopsLeft);
    } else if (spinState == Newspaper) {
        // Headline and photo are chosen by polarity and kind. Kinds 0 to 2 also get the hired or
        // dropped banner.
        if (newsPending) {
            DrawPicture(pictures.newspaperStart, 140, 110);
            const int32_t polarity = newsPolarity != 0 ? 1 : 0;
            const int32_t kind = std::clamp(newsKind, 0, NewsKinds - 1);
            DrawPicture(pictures.headlines[polarity][kind], 151, 179);
            DrawPicture(pictures.photos[polarity][kind], 166, 257);
            if (kind <= 2)
                DrawPicture(polarity ? pictures.performerAdded : pictures.performerRemoved, 150, 440);
        } else {
            DrawPicture(pictures.newspaperDefault[std::clamp(newspaperVariant, 0, 2)], 140, 110);
        }
        // Pending dates show how many will be added, not the stops left.
        if (datesPending) {
            DrawPicture(pictures.datesAdded, 395, 257);
            DrawCityCount(datesAdded);
        } else {
            DrawPicture(pictures.remainingCities, 395, 257);
            DrawCityCount(stopsLeft);
        }
    }
}

void DezeZeravSlotGameClass::DrawCastPopup() {
    if (spinState != Hiring && spinState != CastShown) return;
    TourPictures& pictures = *tourPictures;
    const uint32_t now = timeGetTime();
    const int ox = CastPopupPosition.x;
    const int oy = CastPopupPosition.y;
    DrawPicture(pictures.castBase, ox, oy);
    for (int32_t performer = 0; performer < PerformerCount; ++performer) {
        const HitRect& card = choiceRects[performer];
        const bool hired = std::find(cast, cast + HiredPerformers, performer) != cast + HiredPerformers;
        const int valueX = card.x + 175;
        const int valueY = card.y + 209;
        const int32_t value = starPower[performer] * betPerLine;
        // Hired cards show their value. The hovered card highlights only while hiring.
        if (hired) {
            DrawPicture(pictures.chooseHired[performer], card.x + ox, card.y + oy);
            DrawNumber(pictures.smallFont.get(), valueX, valueY, value, kFontRight | kFontCenterVertical);
        } else if (spinState == Hiring && performer == hoveredChoice) {
            DrawPicture(pictures.chooseOver[performer], card.x + ox, card.y + oy);
        } else if (spinState == CastShown) {
            // The performers not hired show what they would have been worth.
            const int alpha = static_cast<int>(std::min<uint32_t>((now - leverStepTime) / 3, 255));
            DrawNumber(pictures.greyFont.get(), valueX, valueY, value, kFontRight | kFontCenterVertical,
                       alpha);
        }
    }
}

void DezeZeravSlotGameClass::DrawCrowdCredits() {
    if (spinState != Show) return;
    FontClass* font = tourPictures->smallFont.get();
    const uint32_t now = timeGetTime();
    for (int32_t slot = 0; slot < CastSlots; ++slot) {
        if (cast[slot] < 0) continue;
        for (const CrowdCredit& credit : credits[slot]) {
            const uint32_t since = now - credit.time;
            int alpha = 0;
            // A flying credit fades in at one alpha step per ms. An arrived one fades out over 510
            // ms. Waiting and counted credits are hidden.
            if (credit.state == CrowdCredit::Flying)
                alpha = static_cast<int>(std::min<uint32_t>(since, 255));
            else if (credit.state == CrowdCredit::Arrived)
                alpha = 255 - static_cast<int>(std::min<uint32_t>(since / 2, 255));
            else
                continue;
            DrawNumber(font, static_cast<int>(credit.currentX), static_cast<int>(credit.currentY),
                       credit.value, kFontCenter, alpha);
        }
    }
}

void DezeZeravSlotGameClass::DrawTourComplete() {
    if (spinState != TourComplete) return;
    TourPictures& pictures = *tourPictures;
    // Fades in over 765 ms from the stamp EndShow set.
    const int alpha = static_cast<int>(std::min<uint32_t>((timeGetTime() - leverStepTime) / 3, 255));
    if (pictures.complete) pictures.complete->DrawBlended(95, 145, alpha);
    DrawNumber(pictures.starPowerFont.get(), 344, 307, tourWin, kFontCenter | kFontCenterVertical, alpha);
}

// ----- Loading -----

// The tour's pictures live together, made with its fonts at the first step.
void DezeZeravSlotGameClass::LoadTourFontsStep(int32_t) {
    // This step must run first, because the later steps use tourPictures without a check.
    if (!tourPictures) tourPictures.reset(new TourPictures);
    TourPictures& pictures = *tourPictures;
    // Each call replaces the font outright.
    auto font = [](Owned<FontClass>& font, int width, int height, const char* sheet, const int32_t* widths) {
        font.reset(new FontClass);
        font->Init(width, height, std::string(TourFolder) + sheet, 10, widths, 10, '0');
    };
    font(pictures.starPowerFont, 45, 53, "Font_StarPower.psd", StarPowerWidths);
    font(pictures.iconsFont, 13, 15, "Font_Icons.psd", IconsWidths);
    font(pictures.smallFont, 25, 25, "Font_StarPower25x25.psd", SmallStarPowerWidths);
    font(pictures.greyFont, 25, 25, "Font_StarPowerGrey25x25.psd", SmallStarPowerWidths);
}

void DezeZeravSlotGameClass::LoadTourMapStep(int32_t) {
    TourPictures& pictures = *tourPictures;
    LoadTourPicture(pictures.plate, "BonusPlate.psd", false);
    LoadTourPicture(pictures.markerOff, "CityMarker_Off.psd");
    LoadTourPicture(pictures.markerOn, "CityMarker_On.psd");
    LoadTourPicture(pictures.complete, "TourCompletePopup.psd");
    for (int i = 0; i < BusFrames; ++i) {
        // Bus frames are numbered from 00, while cards and icons below are numbered from 01.
        LoadTourPicture(pictures.busLeft[i], Numbered("BusLeft\\BusLeft%02d.psd", i));
        LoadTourPicture(pictures.busRight[i], Numbered("BusRight\\BusRight%02d.psd", i));
    }
}

void DezeZeravSlotGameClass::LoadTourCastStep(int32_t) {
    TourPictures& pictures = *tourPictures;
    LoadTourPicture(pictures.castBase, "CastPopup\\Base.psd");
    for (int i = 0; i < PerformerCount; ++i) {
        LoadTourPicture(pictures.chooseOver[i], Numbered("CastPopup\\choose%02dMO.psd", i + 1));
        LoadTourPicture(pictures.chooseHired[i], Numbered("CastPopup\\choose%02dMD.psd", i + 1));
    }
}

void DezeZeravSlotGameClass::LoadTourIconsStep(int32_t) {
    TourPictures& pictures = *tourPictures;
    for (int i = 0; i < PerformerCount; ++i)
        LoadTourPicture(pictures.icons[i], Numbered("MarqueeIcons\\Icon%02d.psd", i + 1));
    for (int i = 0; i < FlipFrames; ++i)
        LoadTourPicture(pictures.flip[i], Numbered("Newspaper\\FlipAnim\\FlipAnim%02d.psd", i + 1));
    LoadTourPicture(pictures.newspaperStart, "Newspaper\\NewspaperStart.psd");
}

void DezeZeravSlotGameClass::LoadTourPlanesStep(int32_t) {
    TourPictures& pictures = *tourPictures;
    for (int i = 0; i < PlaneFrames; ++i) {
        LoadTourPicture(pictures.planeLeft[i], Numbered("PlaneLeft\\PlaneLeft%02d.psd", i));
        LoadTourPicture(pictures.planeRight[i], Numbered("PlaneRight\\PlaneRight%02d.psd", i));
    }
}

// One city level a step, 80 to 95.
void DezeZeravSlotGameClass::LoadTourShowStep(int32_t progress) {
    TourPictures& pictures = *tourPictures;
    // A progress of 80 loads level 0 and 95 loads level 3.
    const int level = (progress - 80) / 5;
    char pattern[64];
    // The %% keeps a %02d for Numbered. Level index 2 gives "CityLevel3\\CityL3_%02d.psd", and
    // frame 4 of it gives "CityL3_04.psd".
    std::snprintf(pattern, sizeof pattern, "CityLevel%d\\CityL%d_%%02d.psd", level + 1, level + 1);
    for (int i = 0; i < ShowFrames; ++i)
        LoadTourPicture(pictures.show[level][i], Numbered(pattern, i));
}

void DezeZeravSlotGameClass::LoadTourNewspaperStep(int32_t) {
    TourPictures& pictures = *tourPictures;
    for (int i = 0; i < 3; ++i)
        LoadTourPicture(pictures.newspaperDefault[i], Numbered("Newspaper\\NewspaperDefault%d.psd", i + 1));
    for (int i = 0; i < CityNumberPictures; ++i)
        LoadTourPicture(pictures.cityNumbers[i], Numbered("Newspaper\\%dCities.psd", i), false);
    LoadTourPicture(pictures.remainingCities, "Newspaper\\RemainingCities.psd", false);
    LoadTourPicture(pictures.datesAdded, "Newspaper\\DatesAdded.psd", false);
    for (int kind = 0; kind < NewsKinds; ++kind) {
        // Index 1 holds good news and 0 holds bad, matching how ApplyNews and DrawNewspaper read
        // the polarity.
        LoadTourPicture(pictures.headlines[1][kind], Numbered("Newspaper\\NewsGood%d.psd", kind + 1));
        LoadTourPicture(pictures.headlines[0][kind], Numbered("Newspaper\\NewsBad%d.psd", kind + 1));
        LoadTourPicture(pictures.photos[1][kind], Numbered("Newspaper\\PhotoGood%d.psd", kind + 1));
        LoadTourPicture(pictures.photos[0][kind], Numbered("Newspaper\\PhotoBad%d.psd", kind + 1));
    }
    LoadTourPicture(pictures.performerAdded, "Newspaper\\Performer_Added.psd");
    LoadTourPicture(pictures.performerRemoved, "Newspaper\\Performer_Removed.psd");
    LoadTourPicture(pictures.selectPopup, "SelectPopup.psd");
}

void DezeZeravSlotGameClass::UnloadTourGraphics() {
    // Frees every tour picture and font at once. DrawBonusGame then draws nothing for the tour.
    tourPictures.reset();
}
