/*
 * Draws rounded panels through the frame's painter and keeps the stack of clips for the UI pass.
 * BeginFrame has to come before any drawing, as it supplies the painter. FillRounded turns its
 * sizes into whole pixels, gets a mask for them from MaskFor and stretches it over the panel as
 * nine slices. Masks stay cached from frame to frame, while clips start empty in each.
 */
#include "engine/ui/UiPainter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Painter.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"
#include "engine/ui/RoundedMask.h"

namespace engine {

namespace {

// The larger of the two axis scales, as pixels per unit. The lower bound keeps callers, which
// divide by it, away from zero when a node is scaled to nothing.
float UniformScale(const Affine2& m) {
    const Vector2 scale = m.LossyScale();
    return std::max(0.0001f, std::max(std::abs(scale.x), std::abs(scale.y)));
}

// The upright box around all four transformed corners; two would not do, since the transform may
// rotate or flip the rectangle.
Rect ScreenBounds(const Affine2& toScreen, const Rect& rect) {
    const Vector2 corners[4] = {toScreen.TransformPoint(rect.Min()),
                                toScreen.TransformPoint(rect.Max()),
                                toScreen.TransformPoint({rect.x, rect.YMax()}),
                                toScreen.TransformPoint({rect.XMax(), rect.y})};
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace

UiPainter::UiPainter(GraphicsDevice& device) : device(device) {}

UiPainter::~UiPainter() = default;

void UiPainter::BeginFrame(Painter& framePainter, TextTextureCache& frameTexts,
                           Resources& frameResources) {
    painter = &framePainter;
    textCache = &frameTexts;
    resources = &frameResources;
    clips.clear();
}

// Negative sizes count as 0 and share its mask. When the texture cannot be made the result is null
// and nothing is cached, so the next call tries again.
const UiPainter::Mask* UiPainter::MaskFor(int radiusPixels, int softnessPixels) {
    const auto key = std::make_pair(std::max(0, radiusPixels), std::max(0, softnessPixels));
    if (auto found = masks.find(key); found != masks.end()) return &found->second;
    const RoundedMask shape(key.first, key.second);
    SurfacePtr surface = CreateRgbaSurface(shape.Size(), shape.Size());
    for (int row = 0; row < shape.Size(); ++row) {
        // Copied row by row because the surface's pitch may be longer than size * 4 bytes.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch,
                    shape.Pixels().data() + static_cast<std::size_t>(row) * shape.Size() * 4,
                    static_cast<std::size_t>(shape.Size()) * 4);
    }
    Mask mask{device.CreateTexture(*surface), shape.Size(), shape.Border()};
    if (!mask.texture) return nullptr;
    SDL_SetTextureScaleMode(mask.texture->Get(), SDL_ScaleModeLinear);
    // Pointers into a std::map stay valid as other masks are added.
    return &masks.emplace(key, std::move(mask)).first->second;
}

void UiPainter::FillRounded(const Affine2& toScreen, const Rect& rect, float radius, float softness,
                            Color color) {
    if (color.a <= 0.002f || rect.width <= 0 || rect.height <= 0 || !painter) return;
    const float scale = UniformScale(toScreen);
    const float maxRadius = std::min(rect.width, rect.height) * 0.5f;
    // The radius is held to half the shorter side before scaling: radius 30 on a 100 x 40 panel
    // becomes 20, or 40 pixels at scale 2.
    const int radiusPixels = static_cast<int>(std::lround(std::min(radius, maxRadius) * scale));
    const int softnessPixels = static_cast<int>(std::lround(std::max(0.0f, softness) * scale));
    const Mask* mask = MaskFor(radiusPixels, softnessPixels);
    if (!mask) return;
    // Taken from the rounded pixel count, not from softness, so the grown rectangle matches the
    // mask. Softness 4 at scale 2 is 8 pixels and a spread of 4, which makes a 100 x 40 panel 108
    // x 48.
    const float spread = softnessPixels / scale;
    const Rect outer{rect.x - spread, rect.y - spread, rect.width + 2 * spread,
                     rect.height + 2 * spread};
    // Corners keep their pixel size unless the panel is too small for them.
    const float corner = std::min({mask->border / scale, outer.width * 0.5f, outer.height * 0.5f});
    const float xs[4] = {outer.x, outer.x + corner, outer.XMax() - corner, outer.XMax()};
    // Runs from YMax down, as y points up in the node's space while the mask's rows start at the
    // top.
    const float ys[4] = {outer.YMax(), outer.YMax() - corner, outer.y + corner, outer.y};
    // The mask's corners take `border` pixels; the three alike pixels between them stretch.
    const int b = mask->border;
    // The mask is square, so these offsets serve for its rows as well as its columns.
    const int sx[4] = {0, b, mask->size - b, mask->size};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float width = xs[column + 1] - xs[column];
            const float height = ys[row] - ys[row + 1];
            // A panel no larger than its corners has no middle; those empty slices are skipped.
            if (width <= 0.0001f || height <= 0.0001f) continue;
            painter->DrawQuad(
                *mask->texture,
                {sx[column], sx[row], sx[column + 1] - sx[column], sx[row + 1] - sx[row]}, toScreen,
                {xs[column], ys[row + 1], width, height}, color);
        }
    }
}

void UiPainter::HideUnder(const Affine2& toScreen, const Rect& rect, float radius) {
    if (!painter) return;
    // The fill is opaque everywhere but in its rounded corners and its edge's anti-aliasing:
    // the larger of its two bands between the corners, a pixel in from every edge whatever the
    // rounding of its slices.
    const float corner = std::min(radius, std::min(rect.width, rect.height) * 0.5f);
    // One screen pixel in the node's units.
    const float pixel = 1.0f / UniformScale(toScreen);
    const Rect wide{rect.x + corner + pixel, rect.y + pixel, rect.width - 2 * (corner + pixel),
                    rect.height - 2 * pixel};
    const Rect tall{rect.x + pixel, rect.y + corner + pixel, rect.width - 2 * pixel,
                    rect.height - 2 * (corner + pixel)};
    // For a 100 x 40 panel with radius 10 at scale 1, wide is 78 x 38 = 2964 and tall is 98 x 18 =
    // 1764, so wide is taken.
    const Rect& inside = wide.width * wide.height >= tall.width * tall.height ? wide : tall;
    if (inside.width <= 0 || inside.height <= 0) {
        // Too small to cover anything for certain; clearing also drops an area left by an earlier
        // call.
        painter->SetHidden(std::nullopt);
        return;
    }
    painter->SetHidden(painter->PixelRect(toScreen, inside));
}

void UiPainter::ShowAll() {
    if (painter) painter->SetHidden(std::nullopt);
}

void UiPainter::PushClip(const Rect& screenRect) {
    Rect clip = screenRect;
    if (!clips.empty()) {
        const Rect& outer = clips.back();
        const float x0 = std::max(clip.x, outer.x);
        const float y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.XMax(), outer.XMax());
        const float y1 = std::min(clip.YMax(), outer.YMax());
        // Clips that do not meet get zero size instead of a negative one: 0..100 inside 150..200
        // gives x0 = 150, x1 = 100 and width 0.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips.push_back(clip);
    // The edges are rounded, not the size, so neighbouring clips share a border. From 10.4 to 30.7
    // becomes 10 to 31, 21 pixels wide, where rounding the width of 20.3 would lose one.
    const int left = static_cast<int>(std::lround(screenRect.x));
    const int top = static_cast<int>(std::lround(screenRect.y));
    const int right = static_cast<int>(std::lround(screenRect.XMax()));
    const int bottom = static_cast<int>(std::lround(screenRect.YMax()));
    if (painter)
        painter->PushClip({left, top, std::max(0, right - left), std::max(0, bottom - top)});
}

void UiPainter::PopClip() {
    // A pop without a push is ignored, which keeps this stack and the painter's in step.
    if (clips.empty()) return;
    clips.pop_back();
    if (painter) painter->PopClip();
}

// Errs towards drawing: touching edges count as visible, and a rotated rectangle is judged by its
// bounding box.
bool UiPainter::IsClippedAway(const Affine2& toScreen, const Rect& rect) const {
    if (clips.empty()) return false;
    const Rect bounds = ScreenBounds(toScreen, rect);
    const Rect& clip = clips.back();
    return bounds.XMax() < clip.x || bounds.x > clip.XMax() || bounds.YMax() < clip.y ||
           bounds.y > clip.YMax();
}

}  // namespace engine
