#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

class GraphicsDevice;
class Texture;

// Draws textured quads on the graphics device. Every call takes a transform from the quad's
// local units to output pixels (y down), so world drawing (through a camera) and screen
// drawing (UI canvases) share it. Rotation and mirroring come from the transform; shear is not
// drawn. Quads entirely off the output are skipped. Headless, unscaled and unrotated quads (most
// sprites and texts) are blended by the painter itself, the rest by the renderer, in order.
class Painter final {
public:
    explicit Painter(GraphicsDevice& device);

    int Width() const;
    int Height() const;

    // The texture region stretched over `local`, tinted by `color` (alpha included).
    void DrawQuad(const Texture& texture, const Sprite::PixelRect& source, const Affine2& toPixels,
                  const Rect& local, Color color);
    // The whole output pixels a quad over `local` covers when drawn unrotated and unmirrored;
    // none otherwise. A picture of that size is drawn without scaling.
    std::optional<SDL_Rect> PixelRect(const Affine2& toPixels, const Rect& local) const;
    // The sprite at its own bounds around its pivot.
    void DrawSprite(const Sprite& sprite, const Affine2& toPixels, Color color, bool flipX = false,
                    bool flipY = false);
    // The sprite stretched over `local` by its nine-slice border (corners keep their size; when
    // `local` is smaller than the corners, they shrink evenly).
    void DrawSliced(const Sprite& sprite, const Affine2& toPixels, const Rect& local, Color color);
    // A flat rectangle in output pixels (y down).
    void FillRect(const Rect& pixels, Color color);

    // Drawing is limited to the intersection of every pushed rectangle (output pixels, y down).
    void PushClip(const SDL_Rect& pixels);
    void PopClip();

    std::uint64_t QuadsDrawn() const { return quadsDrawn; }
    // Starts a frame filled with `background`. Headless, the fill waits for the first drawing and
    // is left out when that drawing is an opaque picture over the whole output.
    void BeginFrame(Color background);
    // Ends the frame: everything asked is in the output.
    void EndFrame();

private:
    void ApplyClip();
    // Before drawing through the renderer: the frame's fill and the renderer's queue in order.
    void PrepareRenderer();
    // Blends an unscaled texture region into the headless target directly.
    void BlitDirect(const Texture& texture, const SDL_Rect& from, const SDL_Rect& to, Color color);

    GraphicsDevice& device;
    std::vector<SDL_Rect> clips;
    std::uint64_t quadsDrawn = 0;
    bool rendererPending = true;       // drawing queued in the renderer that the target lacks yet
    std::optional<Color> pendingFill;  // the frame's background, not filled in yet
};

}  // namespace engine
