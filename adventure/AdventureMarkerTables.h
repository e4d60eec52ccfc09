#pragma once
#include <cstdint>

#include "media/Rect.h"

constexpr int kAdventureMapCount = 3;
constexpr int kMarkersPerMap = 15;
constexpr int kPathsPerMap = kMarkersPerMap - 1;
// The most photo markers any map has.
constexpr int kMaxPhotosPerMap = 8;

// Where one marker of a map and everything that belongs to it is drawn. The last marker has no path
// to a next one, and a small marker has no photograph: those entries are kNoPoint and photo 0.
struct AdventureMarker {
    Point marker;        // the marker picture, its pulse movie and its click box
    Point player;        // the player marker standing on it
    Point path;          // the path to the next marker: its final frame and its movie
    int32_t photo;       // photograph number 1 to 8 of a photo marker, 0 for a small marker
    Point photoPosition; // both photograph sizes
    HitRect photoRect;   // takes clicks and the mouse once the marker is done
};

constexpr Point kNoPoint{-1, -1};
constexpr HitRect kNoRect{-1, -1, 0, 0};

// By map (Desert, Jungle Island, Frigid North) and marker.
constexpr AdventureMarker AdventureMarkerTable[kAdventureMapCount][kMarkersPerMap] = {
    // Desert
    {
        {{123, 94}, {128, 91}, {95, 99}, 1, {149, 0}, {153, 27, 93, 93}},
        {{85, 189}, {91, 183}, {99, 190}, 2, {17, 211}, {38, 214, 93, 93}},
        {{155, 324}, {150, 309}, {157, 263}, 0, kNoPoint, kNoRect},
        {{275, 349}, {281, 344}, {277, 354}, 3, {184, 355}, {213, 366, 93, 93}},
        {{314, 460}, {309, 447}, {320, 456}, 0, kNoPoint, kNoRect},
        {{406, 471}, {401, 458}, {407, 395}, 0, kNoPoint, kNoRect},
        {{472, 402}, {467, 388}, {441, 303}, 0, kNoPoint, kNoRect},
        {{439, 308}, {434, 294}, {362, 231}, 0, kNoPoint, kNoRect},
        {{358, 236}, {353, 222}, {337, 157}, 0, kNoPoint, kNoRect},
        {{360, 154}, {365, 149}, {374, 110}, 4, {261, 60}, {297, 97, 93, 93}},
        {{433, 107}, {439, 102}, {445, 104}, 5, {459, 12}, {462, 42, 93, 93}},
        {{547, 130}, {542, 116}, {489, 123}, 0, kNoPoint, kNoRect},
        {{557, 227}, {563, 222}, {570, 231}, 6, {584, 131}, {586, 165, 93, 93}},
        {{648, 282}, {643, 267}, {531, 276}, 0, kNoPoint, kNoRect},
        {{601, 425}, {606, 421}, kNoPoint, 7, {594, 304}, {614, 357, 93, 93}},
    },
    // Jungle Island
    {
        {{643, 277}, {649, 272}, {554, 225}, 1, {674, 181}, {675, 218, 93, 93}},
        {{550, 231}, {546, 216}, {542, 225}, 0, kNoPoint, kNoRect},
        {{590, 337}, {596, 333}, {517, 284}, 2, {619, 337}, {620, 349, 93, 93}},
        {{513, 289}, {508, 274}, {458, 194}, 0, kNoPoint, kNoRect},
        {{459, 265}, {455, 253}, {452, 263}, 0, kNoPoint, kNoRect},
        {{443, 333}, {450, 329}, {360, 303}, 3, {417, 356}, {446, 358, 93, 93}},
        {{370, 303}, {366, 292}, {371, 225}, 0, kNoPoint, kNoRect},
        {{376, 220}, {381, 217}, {365, 142}, 4, {372, 101}, {390, 152, 93, 93}},
        {{362, 152}, {356, 134}, {303, 117}, 0, kNoPoint, kNoRect},
        {{297, 124}, {294, 110}, {237, 119}, 0, kNoPoint, kNoRect},
        {{227, 161}, {231, 155}, {234, 162}, 5, {157, 43}, {177, 92, 93, 93}},
        {{281, 253}, {278, 238}, {221, 245}, 0, kNoPoint, kNoRect},
        {{214, 293}, {220, 287}, {191, 295}, 6, {109, 200}, {150, 238, 93, 93}},
        {{205, 377}, {211, 373}, {218, 333}, 7, {232, 364}, {234, 382, 93, 93}},
        {{243, 337}, {237, 326}, kNoPoint, 0, kNoPoint, kNoRect},
    },
    // Frigid North
    {
        {{160, 112}, {166, 107}, {121, 111}, 1, {50, 25}, {99, 64, 93, 93}},
        {{119, 196}, {113, 182}, {113, 188}, 0, kNoPoint, kNoRect},
        {{106, 266}, {111, 257}, {116, 265}, 2, {14, 268}, {44, 280, 93, 93}},
        {{139, 383}, {136, 373}, {144, 373}, 0, kNoPoint, kNoRect},
        {{235, 372}, {240, 366}, {243, 241}, 3, {264, 359}, {266, 378, 93, 93}},
        {{277, 236}, {283, 233}, {288, 130}, 4, {210, 119}, {227, 168, 93, 93}},
        {{339, 135}, {331, 123}, {339, 126}, 0, kNoPoint, kNoRect},
        {{377, 199}, {373, 189}, {379, 197}, 0, kNoPoint, kNoRect},
        {{430, 240}, {438, 236}, {437, 169}, 5, {440, 262}, {450, 263, 93, 93}},
        {{466, 176}, {463, 161}, {470, 126}, 0, kNoPoint, kNoRect},
        {{528, 126}, {535, 119}, {537, 101}, 6, {426, 34}, {464, 71, 93, 93}},
        {{577, 225}, {573, 211}, {556, 219}, 0, kNoPoint, kNoRect},
        {{602, 329}, {607, 328}, {568, 334}, 7, {631, 241}, {632, 279, 93, 93}},
        {{560, 390}, {565, 384}, {568, 391}, 8, {496, 412}, {517, 413, 93, 93}},
        {{634, 402}, {629, 387}, kNoPoint, 0, kNoPoint, kNoRect},
    },
};

// Screen rectangles (x, y, width, height; all four edges inside).
constexpr HitRect kAcceptRect{438, 455, 125, 77};
constexpr HitRect kDeclineRect{576, 455, 125, 77};
constexpr HitRect kClickToContinueRect{429, 440, 280, 100};
constexpr HitRect kSlotsMenuRect{640, 0, 160, 70};
constexpr HitRect kNextRect{700, 500, 100, 100};
constexpr HitRect kBackRect{0, 500, 100, 100};
constexpr HitRect kFinalMapRect{277, 306, 113, 63};
constexpr HitRect kFinalSlotsMenuRect{409, 306, 113, 63};
