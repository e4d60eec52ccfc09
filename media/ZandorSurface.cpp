#include "media/ZandorSurface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "media/JpegDecoder.h"
#include "media/ScreenFrame.h"
#include "media/Utilities.h"
#include "platform/Blitters.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/PictureHeap.h"
#include "platform/PsdReader.h"
#include "platform/StillPicture.h"

namespace {

std::string graphicsFolder;
Point drawOffset;

// Where draws onto the back surface may change pixels: everywhere but while a frame is composed
// again in part, when each changed area is drawn on its own.
constexpr BlitBox kAnywhere{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
BlitBox screenClip = kAnywhere;

BlitBox Intersection(const BlitBox& a, const BlitBox& b) {
    return BlitBox{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const BlitBox& box) {
    return box.left >= box.right || box.top >= box.bottom;
}

constexpr size_t kGraphicsFolderMax = 511;

// The format a picture of that depth is packed in: the screen's when it has that depth.
const PixelFormat& FormatFor(int bitsPerPixel) {
    static const PixelFormat format32 = MakePixelFormat32();
    static const PixelFormat format16 = MakePixelFormat16();
    if (Display::HasScreen() && Display::Format().bitsPerPixel == bitsPerPixel) return Display::Format();
    return bitsPerPixel == 16 ? format16 : format32;
}

int CurrentDepth() {
    if (Display::HasScreen() && Display::Format().bitsPerPixel == 16) return 16;
    return 32;
}

// A position plus the draw offset, held to the int range.
int Shift(int position, int offset) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{position} + offset, INT_MIN, INT_MAX));
}

BlitImage ScreenImage() {
    PixelBuffer back = Display::BackSurface();
    return BlitImage{back.pixels, back.width, back.height, back.pitch, Display::Format().BytesPerPixel(),
                     nullptr};
}

// Which source column (or row) each destination column (or row) of a scaled draw shows, and where the
// drawn part starts on the screen. The column walk restarts on every row, so one table per axis serves
// the whole picture. False when nothing is drawn on this axis.
// s: the factor; position: where the picture's first column lands; areaStart, areaSize: the source
// area on this axis; screenSize: the screen's size; phaseFromPicture: the integer fast paths count
// destination columns from the picture's first column rather than from the first one drawn.
bool PlanScaledAxis(float s, int position, int areaStart, int areaSize, int screenSize, bool phaseFromPicture,
                    std::vector<int>& sources, int& screenStart) {
    if (!(s > 0.0f) || areaSize <= 0) return false;
    float step = 1.0f / s;
    float scaled = s * static_cast<float>(areaSize);
    int64_t room = int64_t{screenSize} - position;
    if (room <= 0) return false;
    int64_t count = scaled >= static_cast<float>(room) ? room : static_cast<int64_t>(scaled);
    int64_t skip = position < 0 ? -int64_t{position} : 0;
    if (count - skip <= 0) return false;
    int n = static_cast<int>(count - skip);
    screenStart = std::max(position, 0);

    float start = static_cast<float>(skip) * step + static_cast<float>(areaStart);
    int source = static_cast<int>(start);
    float acc = start - static_cast<float>(source + 1);
    sources.resize(static_cast<size_t>(n));
    if (s == 0.25f || s == 0.5f) {
        int stride = s == 0.25f ? 4 : 2;
        for (int i = 0; i < n; ++i, source += stride)
            sources[i] = source;
    } else if (s == 2.0f || s == 4.0f) {
        int64_t period = s == 2.0f ? 2 : 4;
        int64_t number = phaseFromPicture ? skip : 0;
        for (int i = 0; i < n; ++i, ++number) {
            sources[i] = source;
            if (number % period == period - 1) ++source;
        }
    } else if (s > 1.0f) {
        for (int i = 0; i < n; ++i) {
            sources[i] = source;
            acc = step + acc;
            if (acc >= 0.0f) {
                ++source;
                acc = acc - 1.0f;
            }
        }
    } else {
        for (int i = 0; i < n; ++i) {
            sources[i] = source;
            float t = step + acc;
            float k = std::floor(t);
            source += static_cast<int>(k);
            acc = t - k;
        }
    }
    // Rounding of the real steps must never reach outside the area.
    for (int& index : sources)
        index = std::clamp(index, areaStart, areaStart + areaSize - 1);
    return true;
}

// Memory for the decoded planes of a picture being loaded. Up to a screenful with alpha it is kept
// from one load to the next, so that reloading pictures touches no fresh pages; larger pictures get
// memory of their own in `own`. Null when there is no memory.
uint8_t* PlaneScratch(size_t size, std::unique_ptr<uint8_t[]>& own) {
    constexpr size_t kKeptSize = size_t{kScreenWidth} * kScreenHeight * 4;
    if (size > kKeptSize) {
        own.reset(new (std::nothrow) uint8_t[size]);
        return own.get();
    }
    thread_local std::unique_ptr<uint8_t[]> kept;
    if (!kept) kept.reset(new (std::nothrow) uint8_t[kKeptSize]);
    return kept.get();
}

// One draw onto the back surface, as much as decides its pixels: the picture by identity and content
// version, the way it is drawn, the position (draw offset included), the source or target box and the
// strength of blending.
struct ScreenDraw {
    enum class Kind : uint8_t { Part, PartBlended, PartAlphaChannel, Scaled, Stretched, Fill };
    Kind kind = Kind::Part;
    bool hasBox = false;
    bool opaque = false;
    ZandorSurface* surface = nullptr;
    uint64_t version = 0;
    int x = 0, y = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int alpha = 0;
    float factor = 0.0f;
    uint32_t colour = 0;
    bool operator==(const ScreenDraw&) const = default;
};

// What tells one content of a picture from every other, across all pictures ever made, and the last
// frame that drew it onto the screen.
struct SurfaceMarks {
    uint64_t version = 0;
    uint64_t drawnInFrame = 0;
};

// While still frames are kept, the draws of a frame are held back until it ends. A frame that repeats
// every draw of the previous one leaves the back surface alone: it already shows that very picture,
// provided that frame began by covering the whole screen opaquely (otherwise what it shows depends on
// the frame before, so it is composed anyway). A frame that differs in some draws is composed again
// only where those draws were or are: every draw that meets such an area is done again, in order, kept
// inside it. Should a picture change after its draw in the open frame, the draws so far are done at
// once onto the back surface as it is, and the rest of the frame as it comes.
struct FrameRecorder {
    bool kept = false;
    bool open = false;
    // The draws so far are held back.
    bool following = false;
    // Some draw so far differs from the previous frame's.
    bool differs = false;
    uint64_t frame = 0;
    bool previousValid = false;
    unsigned generation = 0;
    std::vector<ScreenDraw> previous, current;
    // Where on the screen each draw may change pixels.
    std::vector<BlitBox> previousAreas, currentAreas;
    std::vector<BlitBox> changed;
    unsigned composed = 0;
    unsigned composedInPart = 0;
};
// Never destroyed: pictures held in static objects go after everything else.
FrameRecorder& Recorder() {
    static auto* recorder = new FrameRecorder;
    return *recorder;
}
std::unordered_map<const ZandorSurface*, SurfaceMarks>& Marks() {
    static auto* marks = new std::unordered_map<const ZandorSurface*, SurfaceMarks>;
    return *marks;
}
uint64_t versionCounter = 0;

ScreenDraw DrawOf(ScreenDraw::Kind kind, ZandorSurface* surface, int x, int y, const Rect* box) {
    ScreenDraw draw;
    draw.kind = kind;
    draw.surface = surface;
    draw.x = x;
    draw.y = y;
    if (box) {
        draw.hasBox = true;
        draw.left = box->left;
        draw.top = box->top;
        draw.right = box->right;
        draw.bottom = box->bottom;
    }
    return draw;
}

// Does a noted draw through the same public operation, with the offset it was noted with already in
// its position.
void Execute(const ScreenDraw& draw) {
    ZandorSurface* surface = draw.surface;
    const Rect box{draw.left, draw.top, draw.right, draw.bottom};
    const Rect* source = draw.hasBox ? &box : nullptr;
    switch (draw.kind) {
    case ScreenDraw::Kind::Part:
        surface->DrawPart(draw.x, draw.y, source);
        break;
    case ScreenDraw::Kind::PartBlended:
        surface->DrawPartBlended(draw.x, draw.y, source, draw.alpha);
        break;
    case ScreenDraw::Kind::PartAlphaChannel:
        surface->DrawPartBlendedAlphaChannel(draw.x, draw.y, source, draw.alpha);
        break;
    case ScreenDraw::Kind::Scaled:
        surface->DrawScaled(draw.x, draw.y, draw.factor, source);
        break;
    case ScreenDraw::Kind::Stretched:
        surface->DrawStretched(draw.left, draw.top, draw.right, draw.bottom);
        break;
    case ScreenDraw::Kind::Fill:
        FillScreenRect(draw.left, draw.top, draw.right, draw.bottom, static_cast<uint8_t>(draw.colour >> 16),
                       static_cast<uint8_t>(draw.colour >> 8), static_cast<uint8_t>(draw.colour));
        break;
    }
}

// Does noted draws now: the recorder steps aside, and their positions already hold the draw offset.
void ExecuteNow(const ScreenDraw* first, size_t count) {
    FrameRecorder& recorder = Recorder();
    const Point offset = drawOffset;
    drawOffset = Point{};
    recorder.kept = false;
    for (size_t i = 0; i < count; ++i)
        Execute(first[i]);
    recorder.kept = true;
    drawOffset = offset;
}

// The held-back draws are done, and every later one of the frame as it comes.
void GoDirect() {
    FrameRecorder& recorder = Recorder();
    recorder.following = false;
    ExecuteNow(recorder.current.data(), recorder.current.size());
}

// The screen pixels a draw may change: exactly those of the draws cut by a clipping rectangle, at most
// a pixel more on each axis for the scaled ones.
BlitBox AreaOf(const ScreenDraw& draw) {
    constexpr BlitBox screen{0, 0, kScreenWidth, kScreenHeight};
    const BlitBox box{draw.left, draw.top, draw.right, draw.bottom};
    if (draw.kind == ScreenDraw::Kind::Fill) return Intersection(box, screen);
    const ZandorSurface& surface = *draw.surface;
    const Rect& clip = surface.ClipRect();
    const BlitBox clipBox{clip.left, clip.top, clip.right, clip.bottom};
    switch (draw.kind) {
    case ScreenDraw::Kind::Stretched:
        return Intersection(Intersection(box, clipBox), screen);
    case ScreenDraw::Kind::Scaled: {
        // Scaled pictures with a mask show the source rectangle, kept inside the picture; others all of it.
        BlitBox area{0, 0, surface.Width(), surface.Height()};
        if (draw.hasBox && surface.HasAlpha()) area = Intersection(box, area);
        if (!(draw.factor > 0.0f) || IsEmpty(area)) return BlitBox{};
        const auto reach = [&draw](int position, int size) {
            const double end = std::ceil(double{draw.factor * static_cast<float>(size)}) + 1.0 + position;
            return static_cast<int>(std::clamp(end, double{INT_MIN}, double{INT_MAX}));
        };
        return Intersection(BlitBox{draw.x, draw.y, reach(draw.x, area.right - area.left),
                                    reach(draw.y, area.bottom - area.top)},
                            screen);
    }
    default: {
        const BlitImage source{nullptr, surface.Width(), surface.Height(), 0, 0, nullptr};
        const BlitImage target{nullptr, kScreenWidth, kScreenHeight, 0, 0, nullptr};
        BlitSpan span;
        if (!ClipBlit(source, draw.hasBox ? box : BlitBox{0, 0, surface.Width(), surface.Height()}, clipBox,
                      target, draw.x, draw.y, span))
            return BlitBox{};
        return BlitBox{span.dstX, span.dstY, span.dstX + span.width, span.dstY + span.height};
    }
    }
}

void Submit(ScreenDraw draw) {
    FrameRecorder& recorder = Recorder();
    if (!recorder.open) {
        // Drawn between frames: the back surface no longer is what the last frame left.
        recorder.previousValid = false;
        BackSurfaceRedrawn();
        ExecuteNow(&draw, 1);
        return;
    }
    if (draw.surface) {
        SurfaceMarks& marks = Marks()[draw.surface];
        draw.version = marks.version;
        marks.drawnInFrame = recorder.frame;
    }
    recorder.current.push_back(draw);
    recorder.currentAreas.push_back(AreaOf(draw));
    if (!recorder.following) {
        ExecuteNow(&draw, 1);
        return;
    }
    const size_t index = recorder.current.size() - 1;
    if (index >= recorder.previous.size() || !(recorder.previous[index] == draw)) recorder.differs = true;
}

int64_t AreaSize(const BlitBox& box) {
    return int64_t{box.right - box.left} * (box.bottom - box.top);
}

BlitBox Union(const BlitBox& a, const BlitBox& b) {
    return BlitBox{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)};
}

// Adds an area to be composed again; areas that meet become one, so no pixel is drawn twice. Many
// scattered areas would cost a pass over the draws each: past a few, the two whose union grows least
// join.
void AddChangedArea(std::vector<BlitBox>& areas, BlitBox area) {
    if (IsEmpty(area)) return;
    constexpr size_t kMostAreas = 8;
    for (;;) {
        for (size_t i = 0; i < areas.size();) {
            if (IsEmpty(Intersection(areas[i], area))) {
                ++i;
                continue;
            }
            area = Union(area, areas[i]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
        if (areas.size() < kMostAreas) break;
        size_t best = 0;
        int64_t bestGrowth = INT64_MAX;
        for (size_t i = 0; i < areas.size(); ++i) {
            const int64_t growth = AreaSize(Union(areas[i], area)) - AreaSize(areas[i]) - AreaSize(area);
            if (growth < bestGrowth) {
                bestGrowth = growth;
                best = i;
            }
        }
        area = Union(area, areas[best]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best));
    }
    areas.push_back(area);
}

// The areas where the picture of `current` can differ from that of `previous`: where the draws that
// differ were and are. Lists of one length are compared draw for draw; otherwise whatever lies between
// their common beginning and end differs. Outside these areas the same draws meet every pixel in the
// same order, so it keeps its colour.
void FindChangedScreenAreas(const FrameRecorder& recorder, std::vector<BlitBox>& areas) {
    areas.clear();
    const auto& previous = recorder.previous;
    const auto& current = recorder.current;
    if (previous.size() == current.size()) {
        for (size_t i = 0; i < current.size(); ++i)
            if (!(previous[i] == current[i])) {
                AddChangedArea(areas, recorder.previousAreas[i]);
                AddChangedArea(areas, recorder.currentAreas[i]);
            }
    } else {
        const size_t shorter = std::min(previous.size(), current.size());
        size_t start = 0, end = 0;
        while (start < shorter && previous[start] == current[start])
            ++start;
        while (end < shorter - start &&
               previous[previous.size() - 1 - end] == current[current.size() - 1 - end])
            ++end;
        for (size_t i = start; i < previous.size() - end; ++i)
            AddChangedArea(areas, recorder.previousAreas[i]);
        for (size_t i = start; i < current.size() - end; ++i)
            AddChangedArea(areas, recorder.currentAreas[i]);
    }
}

// Composes the held-back frame again only where it differs from the previous one, which the back
// surface shows. False when it must be composed whole: its first draw, which covers the screen, is not
// the previous frame's.
bool ComposeChangedAreas() {
    FrameRecorder& recorder = Recorder();
    if (recorder.current.empty() || recorder.previous.empty() ||
        !(recorder.current.front() == recorder.previous.front()))
        return false;
    std::vector<BlitBox>& areas = recorder.changed;
    FindChangedScreenAreas(recorder, areas);
    if (areas.empty()) return true;
    recorder.following = false;
    for (const BlitBox& area : areas) {
        screenClip = area;
        for (size_t i = 0; i < recorder.current.size(); ++i)
            if (!IsEmpty(Intersection(recorder.currentAreas[i], area))) ExecuteNow(&recorder.current[i], 1);
    }
    screenClip = kAnywhere;
    return true;
}

// Whether the draw alone decides every pixel of the screen.
bool CoversScreen(const ScreenDraw& draw) {
    if (!Display::HasScreen()) return false;
    if (draw.kind == ScreenDraw::Kind::Fill)
        return draw.left <= 0 && draw.top <= 0 && draw.right >= kScreenWidth && draw.bottom >= kScreenHeight;
    if (draw.kind != ScreenDraw::Kind::Part || !draw.opaque) return false;
    // The picture may have gone or changed since it was drawn.
    const auto found = Marks().find(draw.surface);
    if (found == Marks().end() || found->second.version != draw.version) return false;
    const ZandorSurface& surface = *draw.surface;
    if (!surface.Pixels() || surface.BitsPerPixel() != Display::Format().bitsPerPixel) return false;
    BlitImage src{const_cast<uint8_t*>(surface.Pixels()),
                  surface.Width(),
                  surface.Height(),
                  surface.Pitch(),
                  surface.BitsPerPixel() / 8,
                  nullptr};
    BlitBox box = draw.hasBox ? BlitBox{draw.left, draw.top, draw.right, draw.bottom}
                              : BlitBox{0, 0, surface.Width(), surface.Height()};
    const Rect& clip = surface.ClipRect();
    BlitSpan span;
    return ClipBlit(src, box, BlitBox{clip.left, clip.top, clip.right, clip.bottom}, ScreenImage(), draw.x,
                    draw.y, span) &&
           span.dstX == 0 && span.dstY == 0 && span.width == kScreenWidth && span.height == kScreenHeight;
}

} // namespace

void SetStillFramesKept(bool kept) {
    FrameRecorder& recorder = Recorder();
    recorder = FrameRecorder{};
    recorder.kept = kept;
    ZandorSurface::framesMayBeKept = kept;
}

void BeginScreenFrame() {
    FrameRecorder& recorder = Recorder();
    if (!recorder.kept) return;
    if (recorder.open) EndScreenFrame();
    recorder.open = true;
    ++recorder.frame;
    recorder.current.clear();
    recorder.currentAreas.clear();
    if (recorder.generation != BackSurfaceGeneration()) recorder.previousValid = false;
    recorder.following = recorder.previousValid;
    recorder.differs = false;
}

void EndScreenFrame() {
    FrameRecorder& recorder = Recorder();
    if (!recorder.kept || !recorder.open) return;
    recorder.open = false;
    const unsigned generation = BackSurfaceGeneration();
    const bool sameSurface = recorder.following && generation == recorder.generation;
    if (sameSurface && !recorder.differs && recorder.current.size() == recorder.previous.size()) {
        KeepShownPicture();
    } else if (sameSurface && ComposeChangedAreas()) {
        if (recorder.changed.empty()) {
            KeepShownPicture();
        } else {
            ++recorder.composed;
            ++recorder.composedInPart;
            std::vector<PixelRect> areas;
            for (const BlitBox& area : recorder.changed)
                areas.push_back(PixelRect{area.left, area.top, area.right, area.bottom});
            BackSurfaceRedrawnIn(areas.data(), areas.size());
        }
    } else {
        if (recorder.following) GoDirect();
        ++recorder.composed;
        BackSurfaceRedrawn();
    }
    recorder.following = false;
    recorder.previous.swap(recorder.current);
    recorder.previousAreas.swap(recorder.currentAreas);
    recorder.current.clear();
    recorder.currentAreas.clear();
    recorder.generation = generation;
    recorder.previousValid = !recorder.previous.empty() && CoversScreen(recorder.previous.front());
}

unsigned ScreenFramesComposed() {
    return Recorder().composed;
}

unsigned ScreenFramesComposedInPart() {
    return Recorder().composedInPart;
}

void NoteSurfaceChanged(const ZandorSurface* surface) {
    FrameRecorder& recorder = Recorder();
    auto found = Marks().find(surface);
    if (found == Marks().end()) return;
    // Draws of the picture held back in the open frame are done while it still shows what they drew.
    if (recorder.following && found->second.drawnInFrame == recorder.frame) GoDirect();
    found->second.version = ++versionCounter;
}

ZandorSurface::ZandorSurface() {
    Marks()[this] = SurfaceMarks{++versionCounter, 0};
}

ZandorSurface::~ZandorSurface() {
    NoteSurfaceChanged(this);
    Marks().erase(this);
}

bool ZandorSurface::Allocate(int newWidth, int newHeight, bool withAlphaMask, const Rect& newClip) {
    NoteSurfaceChanged(this);
    if (newWidth <= 0 || newHeight <= 0 || newWidth > kMaxSurfaceSide || newHeight > kMaxSurfaceSide)
        return false;
    int depth = CurrentDepth();
    int newPitch = newWidth * (depth / 8);
    size_t count = static_cast<size_t>(newWidth) * newHeight;
    // A picture of the same size and depth keeps its memory: remaking it is then a copy into pages
    // already in use, not a fresh allocation to fault in.
    const bool keepPixels = pixels && width == newWidth && height == newHeight && bitsPerPixel == depth;
    const bool keepAlpha = keepPixels && withAlphaMask && alpha;
    // Left unfilled: the loaders write every pixel, and the makers of blank pictures clear them.
    std::unique_ptr<uint8_t[]> newPixels;
    if (!keepPixels) {
        newPixels.reset(new (std::nothrow) uint8_t[static_cast<size_t>(newPitch) * newHeight]);
        if (!newPixels) return false;
        PopulatePictureMemory(newPixels.get(), static_cast<size_t>(newPitch) * newHeight);
    }
    std::unique_ptr<uint8_t[]> newAlpha;
    if (withAlphaMask && !keepAlpha) {
        newAlpha.reset(new (std::nothrow) uint8_t[count]);
        if (!newAlpha) return false;
        PopulatePictureMemory(newAlpha.get(), count);
    }
    if (!keepPixels) pixels = std::move(newPixels);
    if (!keepAlpha) alpha = std::move(newAlpha);
    pitch = newPitch;
    bitsPerPixel = depth;
    clip = newClip;
    width = newWidth;
    height = newHeight;
    return true;
}

bool ZandorSurface::FailLoad(const std::string& path) const {
    ShowMessageBox("Uh-oh!", "Load of file: '" + path + "' failed!");
    return false;
}

bool ZandorSurface::Load(const std::string& path, bool withAlpha) {
    NoteSurfaceChanged(this);
    std::vector<uint8_t> bytes;
    if (!ReadGameFile(path, bytes)) return FailLoad(path);
    return DecodePsd(bytes.data(), bytes.size(), &bytes, path, withAlpha);
}

bool ZandorSurface::LoadPsd(const uint8_t* bytes, size_t size, const std::string& path, bool withAlpha) {
    NoteSurfaceChanged(this);
    return DecodePsd(bytes, size, nullptr, path, withAlpha);
}

bool ZandorSurface::DecodePsd(const uint8_t* bytes, size_t size, std::vector<uint8_t>* release,
                              const std::string& path, bool withAlpha) {
    PsdHeader header;
    if (!bytes || !ReadPsdHeader(bytes, size, header)) return FailLoad(path);
    // The planes are decoded into scratch memory; nothing is cleared first, as every byte is written.
    // The picture changes only once all decoded.
    const size_t planeSize = static_cast<size_t>(header.width) * header.height;
    std::unique_ptr<uint8_t[]> ownScratch;
    uint8_t* const scratch = PlaneScratch(planeSize * (withAlpha ? 4 : 3), ownScratch);
    if (!scratch) return FailLoad(path);
    uint8_t* const planes[4] = {scratch, scratch + planeSize, scratch + 2 * planeSize,
                                withAlpha ? scratch + 3 * planeSize : nullptr};
    if (!ReadPsdPlanes(bytes, size, header, planes)) return FailLoad(path);
    if (release) *release = {};
    if (!Allocate(header.width, header.height, withAlpha, Rect{0, 0, kScreenWidth, kScreenHeight}))
        return FailLoad(path);
    if (withAlpha) std::memcpy(alpha.get(), planes[3], planeSize);
    // Copies, so the packing loop keeps them in registers instead of reading them again after every
    // pixel it writes.
    const PixelFormat format = FormatFor(bitsPerPixel);
    const int w = width;
    const bool wide = bitsPerPixel == 32;
    const size_t rowBytes = static_cast<size_t>(pitch);
    const uint8_t* red = planes[0];
    const uint8_t* green = planes[1];
    const uint8_t* blue = planes[2];
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels.get() + static_cast<size_t>(y) * rowBytes;
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w);
        if (wide) {
            auto* out = reinterpret_cast<uint32_t*>(row);
            for (int x = 0; x < w; ++x)
                out[x] = format.Pack(red[i + x], green[i + x], blue[i + x]);
        } else {
            auto* out = reinterpret_cast<uint16_t*>(row);
            for (int x = 0; x < w; ++x)
                out[x] = static_cast<uint16_t>(format.Pack(red[i + x], green[i + x], blue[i + x]));
        }
    }
    hasAlpha = withAlpha ? 1 : 0;
    return true;
}

bool ZandorSurface::LoadFromFolder(const std::string& name, bool withAlpha) {
    return Load(graphicsFolder + name, withAlpha);
}

bool ZandorSurface::LoadJpeg(const std::string& path) {
    NoteSurfaceChanged(this);
    int w = 0, h = 0;
    std::unique_ptr<uint8_t[]> image = LoadJpegRGB(path, -1, -1, &w, &h);
    if (!image || !CreateFromPixels(w, h, false, 3, image.get())) return FailLoad(path);
    return true;
}

void ZandorSurface::Create(int newWidth, int newHeight) {
    NoteSurfaceChanged(this);
    if (Allocate(newWidth, newHeight, false, Rect{0, 0, newWidth, newHeight})) {
        std::memset(pixels.get(), 0, static_cast<size_t>(pitch) * height);
    } else {
        pixels.reset();
        alpha.reset();
        pitch = 0;
        bitsPerPixel = 0;
        clip = Rect{};
        width = 0;
        height = 0;
    }
}

bool ZandorSurface::CreateFromPixels(int newWidth, int newHeight, bool withAlpha, int bytesPerPixel,
                                     const uint8_t* source) {
    if (!Allocate(newWidth, newHeight, withAlpha, Rect{0, 0, kScreenWidth, kScreenHeight})) return false;
    hasAlpha = withAlpha ? 1 : 0;
    // What CopyPixels does not write (all of it without a usable source, the fourth byte of 32-bit
    // pixels without alpha) stays zero, as before.
    const bool usable = source && (bytesPerPixel == 3 || bytesPerPixel == 4);
    const bool takesAlpha = usable && withAlpha && bytesPerPixel == 4;
    if (!usable || (bitsPerPixel == 32 && !takesAlpha))
        std::memset(pixels.get(), 0, static_cast<size_t>(pitch) * height);
    if (alpha && !takesAlpha) std::memset(alpha.get(), 0, static_cast<size_t>(width) * height);
    CopyPixels(source, newWidth, newHeight, withAlpha, bytesPerPixel);
    return true;
}

void ZandorSurface::CopyPixels(const uint8_t* source, int sourceWidth, int sourceHeight, bool withAlpha,
                               int bytesPerPixel) {
    NoteSurfaceChanged(this);
    if (!source || !pixels || (bytesPerPixel != 3 && bytesPerPixel != 4)) return;
    int w = std::min(sourceWidth, width), h = std::min(sourceHeight, height);
    bool takeAlpha = withAlpha && bytesPerPixel == 4;
    const PixelFormat& format = FormatFor(bitsPerPixel);
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = source + static_cast<size_t>(y) * sourceWidth * bytesPerPixel;
        uint8_t* row = pixels.get() + static_cast<size_t>(y) * pitch;
        uint8_t* mask = alpha ? alpha.get() + static_cast<size_t>(y) * width : nullptr;
        for (int x = 0; x < w; ++x, in += bytesPerPixel) {
            if (bitsPerPixel == 32) {
                uint8_t* out = row + static_cast<size_t>(x) * 4;
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                if (takeAlpha) out[3] = in[3];
            } else {
                reinterpret_cast<uint16_t*>(row)[x] = static_cast<uint16_t>(format.Pack(in[2], in[1], in[0]));
            }
            if (takeAlpha && mask) mask[x] = in[3];
        }
    }
}

void ZandorSurface::Blit(uint8_t* dstPixels, int dstWidth, int dstHeight, int dstPitch, int x, int y,
                         const Rect* sourceRect, Mode mode, int alphaValue) const {
    if (width <= 0 || height <= 0 || !pixels || !dstPixels) return;
    if (mode != Mode::Opaque && mode != Mode::ConstantAlpha && !alpha) return;
    BlitImage src{pixels.get(), width, height, pitch, bitsPerPixel / 8, alpha.get()};
    BlitImage dst{dstPixels, dstWidth, dstHeight, dstPitch, bitsPerPixel / 8, nullptr};
    BlitBox box = sourceRect
                      ? BlitBox{sourceRect->left, sourceRect->top, sourceRect->right, sourceRect->bottom}
                      : BlitBox{0, 0, width, height};
    BlitSpan span;
    // The screen clip stands aside but while a frame is composed in part, which draws onto the screen.
    const BlitBox clipBox = Intersection(BlitBox{clip.left, clip.top, clip.right, clip.bottom}, screenClip);
    if (!ClipBlit(src, box, clipBox, dst, x, y, span)) return;
    const PixelFormat& format = FormatFor(bitsPerPixel);
    switch (mode) {
    case Mode::Opaque:
        BlitOpaque(dst, src, span);
        break;
    case Mode::Mask:
        BlitAlphaMask(dst, src, span, format);
        break;
    case Mode::MaskTimesAlpha:
        BlitAlphaMaskScaled(dst, src, span, format, alphaValue);
        break;
    case Mode::ConstantAlpha:
        BlitConstantAlpha(dst, src, span, format, alphaValue);
        break;
    }
}

void ZandorSurface::BlitToScreen(int x, int y, const Rect* sourceRect, Mode mode, int alphaValue) const {
    // A picture that never loaded draws nothing: asked first, as many frames draw several such.
    if (width <= 0 || height <= 0 || !pixels) return;
    // No screen, or drawing withheld: nothing to draw onto.
    const PixelBuffer back = Display::BackSurface();
    if (!back.pixels || Display::Format().bitsPerPixel != bitsPerPixel) return;
    Blit(back.pixels, back.width, back.height, back.pitch, x, y, sourceRect, mode, alphaValue);
}

void ZandorSurface::DrawPartAt(int x, int y, const Rect* sourceRect) {
    if (Recorder().kept) {
        // A kept frame notes every draw, of a picture that never loaded too.
        ScreenDraw draw =
            DrawOf(ScreenDraw::Kind::Part, this, Shift(x, drawOffset.x), Shift(y, drawOffset.y), sourceRect);
        draw.opaque = !hasAlpha;
        Submit(draw);
        return;
    }
    BlitToScreen(Shift(x, drawOffset.x), Shift(y, drawOffset.y), sourceRect,
                 hasAlpha ? Mode::Mask : Mode::Opaque, 0);
}

void ZandorSurface::DrawPartBlendedAt(int x, int y, const Rect* sourceRect, int alphaValue) {
    if (Recorder().kept) {
        ScreenDraw draw = DrawOf(ScreenDraw::Kind::PartBlended, this, x, y, sourceRect);
        draw.alpha = alphaValue;
        Submit(draw);
        return;
    }
    BlitToScreen(x, y, sourceRect, hasAlpha ? Mode::MaskTimesAlpha : Mode::ConstantAlpha, alphaValue);
}

void ZandorSurface::DrawPartBlendedAlphaChannel(int x, int y, const Rect* sourceRect, int alphaValue) {
    if (Recorder().kept) {
        ScreenDraw draw = DrawOf(ScreenDraw::Kind::PartAlphaChannel, this, x, y, sourceRect);
        draw.alpha = alphaValue;
        Submit(draw);
        return;
    }
    BlitToScreen(x, y, sourceRect, Mode::MaskTimesAlpha, alphaValue);
}

void ZandorSurface::DrawBlendedAlphaChannel(int x, int y, int alphaValue) {
    DrawPartBlendedAlphaChannel(x, y, nullptr, alphaValue);
}

void ZandorSurface::DrawOnto(ZandorSurface* target, int x, int y) {
    if (!target) {
        Draw(x, y);
        return;
    }
    if (target == this || target->bitsPerPixel != bitsPerPixel) return;
    NoteSurfaceChanged(target);
    Blit(target->pixels.get(), target->width, target->height, target->pitch, x, y, nullptr,
         hasAlpha ? Mode::Mask : Mode::Opaque, 0);
}

void ZandorSurface::DrawBlendedOnto(ZandorSurface* target, int x, int y, int alphaValue) {
    if (!target) {
        DrawBlended(x, y, alphaValue);
        return;
    }
    if (target == this || target->bitsPerPixel != bitsPerPixel) return;
    Blit(target->pixels.get(), target->width, target->height, target->pitch, x, y, nullptr,
         hasAlpha ? Mode::MaskTimesAlpha : Mode::ConstantAlpha, alphaValue);
}

void ZandorSurface::DrawStretched(int left, int top, int right, int bottom) {
    if (Recorder().kept) {
        const Rect target{left, top, right, bottom};
        Submit(DrawOf(ScreenDraw::Kind::Stretched, this, 0, 0, &target));
        return;
    }
    if (width <= 0 || height <= 0 || !pixels || !Display::HasScreen() ||
        Display::Format().bitsPerPixel != bitsPerPixel)
        return;
    BlitImage src{pixels.get(), width, height, pitch, bitsPerPixel / 8, nullptr};
    BlitStretched(ScreenImage(), BlitBox{left, top, right, bottom}, src,
                  Intersection(BlitBox{clip.left, clip.top, clip.right, clip.bottom}, screenClip));
}

void ZandorSurface::DrawScaled(int x, int y, float factor, const Rect* sourceRect) {
    if (width <= 0 || height <= 0) return;
    if (Recorder().kept) {
        // The whole picture unshifted at factor 1 is the part draw without an offset.
        ScreenDraw draw = factor == 1.0f ? DrawOf(ScreenDraw::Kind::Part, this, x, y, nullptr)
                                         : DrawOf(ScreenDraw::Kind::Scaled, this, Shift(x, drawOffset.x),
                                                  Shift(y, drawOffset.y), sourceRect);
        draw.opaque = !hasAlpha;
        draw.factor = factor;
        Submit(draw);
        return;
    }
    if (factor == 1.0f) {
        BlitToScreen(x, y, nullptr, hasAlpha ? Mode::Mask : Mode::Opaque, 0);
        return;
    }
    if (!Display::HasScreen()) return;
    x = Shift(x, drawOffset.x);
    y = Shift(y, drawOffset.y);
    PixelBuffer back = Display::BackSurface();
    switch (Display::Format().bitsPerPixel) {
    case 16:
        if (hasAlpha)
            DrawScaledAlpha16(back, x, y, factor, sourceRect);
        else
            DrawScaled16(back, x, y, factor);
        break;
    case 32:
        if (hasAlpha)
            DrawScaledAlpha32(back, x, y, factor, sourceRect);
        else
            DrawScaled32(back, x, y, factor);
        break;
    default:
        break;
    }
}

namespace {

// The whole scaled draw of one picture: the two index tables, then one pass over the drawn rows.
struct ScaledPlan {
    std::vector<int> columns;
    std::vector<int> rows;
    int screenX = 0;
    int screenY = 0;
};

// Keeps the planned pixels of one axis that lie in start..end on the screen; false when none do.
bool TrimScaledAxis(std::vector<int>& sources, int& screenStart, int start, int end) {
    const int64_t first = std::max<int64_t>(int64_t{start} - screenStart, 0);
    const int64_t last = std::min<int64_t>(int64_t{end} - screenStart, static_cast<int64_t>(sources.size()));
    if (first >= last) return false;
    sources.erase(sources.begin() + last, sources.end());
    sources.erase(sources.begin(), sources.begin() + first);
    screenStart += static_cast<int>(first);
    return true;
}

// The scaled draw planned whole, then kept inside the screen clip: exactly the pixels it would have.
bool PlanScaled(float factor, int x, int y, const Rect& area, const PixelBuffer& dest, bool phaseFromPicture,
                ScaledPlan& plan) {
    return PlanScaledAxis(factor, x, area.left, area.right - area.left, dest.width, phaseFromPicture,
                          plan.columns, plan.screenX) &&
           PlanScaledAxis(factor, y, area.top, area.bottom - area.top, dest.height, phaseFromPicture,
                          plan.rows, plan.screenY) &&
           TrimScaledAxis(plan.columns, plan.screenX, screenClip.left, screenClip.right) &&
           TrimScaledAxis(plan.rows, plan.screenY, screenClip.top, screenClip.bottom);
}

// The source rectangle of the alpha scalers, kept inside the picture.
Rect ScaledArea(const Rect* sourceRect, int width, int height) {
    if (!sourceRect) return Rect{0, 0, width, height};
    return Rect{std::max(sourceRect->left, 0), std::max(sourceRect->top, 0),
                std::min(sourceRect->right, width), std::min(sourceRect->bottom, height)};
}

template <typename Pixel> Pixel* RowOf(uint8_t* base, int pitch, int row) {
    return reinterpret_cast<Pixel*>(base + static_cast<size_t>(row) * pitch);
}

template <typename Pixel> const Pixel* RowOf(const uint8_t* base, int pitch, int row) {
    return reinterpret_cast<const Pixel*>(base + static_cast<size_t>(row) * pitch);
}

} // namespace

template <typename Pixel>
static void ScaleOpaque(const ScaledPlan& plan, const PixelBuffer& dest, const uint8_t* pixels, int pitch) {
    for (size_t j = 0; j < plan.rows.size(); ++j) {
        const Pixel* in = RowOf<Pixel>(pixels, pitch, plan.rows[j]);
        Pixel* out = RowOf<Pixel>(dest.pixels, dest.pitch, plan.screenY + static_cast<int>(j)) + plan.screenX;
        for (size_t i = 0; i < plan.columns.size(); ++i)
            out[i] = in[plan.columns[i]];
    }
}

template <typename Pixel, typename BlendFn>
static void ScaleMasked(const ScaledPlan& plan, const PixelBuffer& dest, const uint8_t* pixels, int pitch,
                        const uint8_t* mask, int width, BlendFn blend) {
    for (size_t j = 0; j < plan.rows.size(); ++j) {
        const Pixel* in = RowOf<Pixel>(pixels, pitch, plan.rows[j]);
        const uint8_t* maskRow = mask + static_cast<size_t>(plan.rows[j]) * width;
        Pixel* out = RowOf<Pixel>(dest.pixels, dest.pitch, plan.screenY + static_cast<int>(j)) + plan.screenX;
        for (size_t i = 0; i < plan.columns.size(); ++i) {
            int column = plan.columns[i];
            uint32_t a = maskRow[column];
            if (a == 0) continue;
            out[i] = a == 255 ? in[column] : blend(in[column], out[i], a);
        }
    }
}

void ZandorSurface::DrawScaled16(const PixelBuffer& dest, int x, int y, float factor) {
    ScaledPlan plan;
    if (bitsPerPixel != 16 || !pixels || !dest.pixels ||
        !PlanScaled(factor, x, y, Rect{0, 0, width, height}, dest, true, plan))
        return;
    ScaleOpaque<uint16_t>(plan, dest, pixels.get(), pitch);
}

void ZandorSurface::DrawScaled32(const PixelBuffer& dest, int x, int y, float factor) {
    ScaledPlan plan;
    if (bitsPerPixel != 32 || !pixels || !dest.pixels ||
        !PlanScaled(factor, x, y, Rect{0, 0, width, height}, dest, true, plan))
        return;
    ScaleOpaque<uint32_t>(plan, dest, pixels.get(), pitch);
}

void ZandorSurface::DrawScaledAlpha16(const PixelBuffer& dest, int x, int y, float factor,
                                      const Rect* sourceRect) {
    ScaledPlan plan;
    if (bitsPerPixel != 16 || !pixels || !alpha || !dest.pixels ||
        !PlanScaled(factor, x, y, ScaledArea(sourceRect, width, height), dest, false, plan))
        return;
    const PixelFormat& format = FormatFor(16);
    ScaleMasked<uint16_t>(plan, dest, pixels.get(), pitch, alpha.get(), width,
                          [&format](uint16_t s, uint16_t d, uint32_t a) { return Blend16(s, d, a, format); });
}

void ZandorSurface::DrawScaledAlpha32(const PixelBuffer& dest, int x, int y, float factor,
                                      const Rect* sourceRect) {
    ScaledPlan plan;
    if (bitsPerPixel != 32 || !pixels || !alpha || !dest.pixels ||
        !PlanScaled(factor, x, y, ScaledArea(sourceRect, width, height), dest, false, plan))
        return;
    // A blended pixel's fourth byte becomes 0; a copied one keeps the source's.
    ScaleMasked<uint32_t>(plan, dest, pixels.get(), pitch, alpha.get(), width,
                          [](uint32_t s, uint32_t d, uint32_t a) { return Blend32(s, d, a, 0); });
}

void ZandorSurface::Fill(const Rect* rect, uint8_t r, uint8_t g, uint8_t b) {
    NoteSurfaceChanged(this);
    if (!pixels) return;
    BlitImage image{pixels.get(), width, height, pitch, bitsPerPixel / 8, nullptr};
    BlitBox box =
        rect ? BlitBox{rect->left, rect->top, rect->right, rect->bottom} : BlitBox{0, 0, width, height};
    FillBox(image, box, FormatFor(bitsPerPixel).Pack(r, g, b));
}

void ZandorSurface::SetAlphaRect(int left, int top, int right, int bottom, uint8_t value) {
    NoteSurfaceChanged(this);
    if (!alpha) return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width);
    bottom = std::min(bottom, height);
    if (right <= left) return;
    for (int y = top; y < bottom; ++y)
        std::memset(alpha.get() + static_cast<size_t>(y) * width + left, value,
                    static_cast<size_t>(right - left));
}

uint8_t ZandorSurface::GetAlphaAt(int index) const {
    if (!alpha || index < 0 || static_cast<int64_t>(index) >= int64_t{width} * height) return 0;
    return alpha[static_cast<size_t>(index)];
}

void ZandorSurface::SetAlphaAt(int index, uint8_t value) {
    NoteSurfaceChanged(this);
    if (!alpha || index < 0 || static_cast<int64_t>(index) >= int64_t{width} * height) return;
    alpha[static_cast<size_t>(index)] = value;
}

bool ZandorSurface::MakeAlphaMask() {
    NoteSurfaceChanged(this);
    if (!pixels) return false;
    if (!alpha) alpha.reset(new (std::nothrow) uint8_t[static_cast<size_t>(width) * height]());
    return alpha != nullptr;
}

void SetGraphicsFolder(const std::string& prefix) {
    graphicsFolder = prefix.substr(0, kGraphicsFolderMax);
}

const std::string& GetGraphicsFolder() {
    return graphicsFolder;
}

void SetDrawOffset(int x, int y) {
    drawOffset = Point{x, y};
}

Point GetDrawOffset() {
    return drawOffset;
}

void FillScreenRect(int left, int top, int right, int bottom, uint8_t r, uint8_t g, uint8_t b) {
    if (!Display::HasScreen()) return;
    if (Recorder().kept) {
        const Rect box{left, top, right, bottom};
        ScreenDraw draw = DrawOf(ScreenDraw::Kind::Fill, nullptr, 0, 0, &box);
        draw.colour = uint32_t{r} << 16 | uint32_t{g} << 8 | b;
        Submit(draw);
        return;
    }
    FillBox(ScreenImage(), Intersection(BlitBox{left, top, right, bottom}, screenClip),
            Display::Format().Pack(r, g, b));
}

void* GetWindowHandle() {
    return Display::WindowHandle();
}

bool PointInPicture(int x, int y, const ZandorSurface* picture, Point at, int missingSize) {
    const bool shown = picture && picture->Width() > 0 && picture->Height() > 0;
    const int width = shown ? picture->Width() : missingSize;
    const int height = shown ? picture->Height() : missingSize;
    return PointInRect(x, y, at.x, at.y, width, height);
}
