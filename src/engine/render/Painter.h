#pragma once

#include <SDL2/SDL_rect.h>

#include <array>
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
// drawn. Quads entirely off the output are skipped. Drawn in software (headless, or in the
// browser), unrotated quads (most sprites, texts and panels) are blended by the painter itself,
// the rest by the renderer, in order.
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
    // A flat rectangle in output pixels (y down), alpha included; its edges are rounded to whole
    // pixels.
    void FillRect(const Rect& pixels, Color color);

    // Drawing is limited to the intersection of every pushed rectangle (output pixels, y down).
    void PushClip(const SDL_Rect& pixels);
    void PopClip();

    // Pixels that what is drawn next covers opaquely (a card over its own shadow): flat fills
    // may leave them out until the hint is cleared with nullopt.
    void SetHidden(std::optional<SDL_Rect> pixels) { hidden = pixels; }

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
    // The colour's bytes in the order of the target's pixels in memory, alpha last.
    std::array<std::uint32_t, 4> TexelBytes(Color color) const;
    // Before drawing into the target itself: the renderer's queue drawn; the part of `to`
    // inside the output and the clip, none when nothing is.
    std::optional<SDL_Rect> PrepareTarget(const SDL_Rect& to);
    // The frame's background, unless `opaque` (what the drawing about to be done covers
    // opaquely) is the whole output.
    void FillPendingBackground(const SDL_Rect& opaque);
    // One colour over the pixels [left, right) of a target row, around the hidden rectangle.
    void FillRowAround(std::uint32_t* row, int left, int right, int y, std::uint32_t colour) const;
    // How a texture region is spread over a quad of another size without filtering.
    enum class Stretch {
        None,      // drawn at its own size
        Sideways,  // every row one texel, widened
        Down,      // every row alike, repeated down the quad
        Both,      // one texel over the whole quad
    };
    // The stretch that draws `from` over `to` exactly as smooth filtering would; none when only
    // the renderer's filtering can.
    static std::optional<Stretch> StretchOf(const Texture& texture, const SDL_Rect& from,
                                            const SDL_Rect& to);
    // Blends a texture region into the target directly.
    void BlitDirect(const Texture& texture, const SDL_Rect& from, const SDL_Rect& to, Color color,
                    Stretch stretch);

    GraphicsDevice& device;
    std::vector<SDL_Rect> clips;
    std::optional<SDL_Rect> hidden;  // see SetHidden
    std::uint64_t quadsDrawn = 0;
    bool rendererPending = true;       // drawing queued in the renderer that the target lacks yet
    std::optional<Color> pendingFill;  // the frame's background, not filled in yet
};

}  // namespace engine
