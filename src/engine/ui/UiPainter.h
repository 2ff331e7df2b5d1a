#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class GraphicsDevice;
class Painter;
class Resources;
class TextTextureCache;
class Texture;

// What UI graphics draw with during the UI pass: the engine's painter and text cache, and
// rounded panels (fills, outlines, lips, soft shadows) as nine slices of alpha masks made
// once per corner radius and softness in pixels. Clips are kept as screen rectangles so that a
// scroll view's content can skip what lies outside its viewport.
class UiPainter final {
public:
    explicit UiPainter(GraphicsDevice& device);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // The frame's painter, text cache and resources, until the next call.
    void BeginFrame(Painter& painter, TextTextureCache& textCache, Resources& resources);
    Painter& Base() const { return *painter; }
    TextTextureCache& Texts() const { return *textCache; }
    Resources& GetResources() const { return *resources; }

    // A rounded rectangle in the node's space; `softness` > 0 blurs the edge that many units
    // out and in (a drop shadow).
    void FillRounded(const Affine2& toScreen, const Rect& rect, float radius, float softness,
                     Color color);

    // The rounded rectangle (in the node's space) that is filled opaque next: what is filled
    // before it (its shadow, outline and lip) may leave out the pixels it surely covers, until
    // ShowAll.
    void HideUnder(const Affine2& toScreen, const Rect& rect, float radius);
    void ShowAll();

    // Clipping in screen pixels (y down); nested clips intersect.
    void PushClip(const Rect& screenRect);
    void PopClip();
    // True when the rectangle lies wholly outside the current clip.
    bool IsClippedAway(const Affine2& toScreen, const Rect& rect) const;

private:
    struct Mask {
        std::shared_ptr<Texture> texture;
        int size = 0;
        int border = 0;
    };
    const Mask* MaskFor(int radiusPixels, int softnessPixels);

    GraphicsDevice& device;
    Painter* painter = nullptr;
    TextTextureCache* textCache = nullptr;
    Resources* resources = nullptr;
    std::map<std::pair<int, int>, Mask> masks;
    std::vector<Rect> clips;
};

}  // namespace engine
