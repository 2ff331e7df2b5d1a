#pragma once

#include <SDL2/SDL_rect.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/ScaledPictureCache.h"
#include "engine/render/Sprite.h"

namespace engine {

class GraphicsDevice;
class Texture;

// Draws textured quads on the graphics device. Every call takes a transform from the quad's
// local units to output pixels (y down), so world drawing (through a camera) and screen
// drawing (UI canvases) share it. Rotation and mirroring come from the transform; shear is not
// drawn. Quads entirely off the output are skipped; a round picture over a square quad is drawn
// upright whatever its angle. Drawn in software (headless, or in the browser), unrotated quads
// (most sprites, texts and panels) are blended by the painter itself, those drawn at another
// size than their picture from a copy scaled once and kept, the rest by the renderer, in order.
// A frame's drawing is noted as it is asked and done when the frame ends, so that a frame asking
// exactly what the last drawn one did can be left out (a still screen costs no drawing). Drawn
// into pixels that keep the last frame (headless, or a window drawn in software), only the parts
// of the output where the drawing asked differs from the last frame's are drawn again: a moving
// creature costs its own pixels, not the whole screen's.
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
    void SetHidden(std::optional<SDL_Rect> pixels);

    std::uint64_t QuadsDrawn() const { return quadsDrawn; }
    // Frames whose drawing was done (not left out as unchanged).
    std::uint64_t FramesDrawn() const { return framesDrawn; }
    // Starts a frame filled with `background`. Headless, the fill waits for the first drawing and
    // is left out when that drawing is an opaque picture over the whole output.
    void BeginFrame(Color background);
    // Ends the frame: everything asked is in the output, and true. With `onlyWhenChanged`, a
    // frame asking the same drawing of the same pictures as the last one drawn, at the same
    // output size, is left out (the output still holds it) and false.
    bool EndFrame(bool onlyWhenChanged = false);
    // The next frame is drawn whole whatever it asks (the output lost what it showed).
    void Invalidate() { lastDrawn.clear(); }
    // Output pixels drawn by the last frame drawn (the whole output, or only where it changed).
    std::int64_t PixelsRedrawn() const { return pixelsRedrawn; }

private:
    // One drawing call of the frame, as asked.
    struct Command {
        enum class Kind { Quad, Fill, PushClip, PopClip, Hide };
        explicit Command(Kind kind) : kind(kind) {}
        Kind kind;
        const Texture* texture = nullptr;  // Quad
        Sprite::PixelRect source;          // Quad
        Affine2 toPixels;                  // Quad
        Rect area;                         // Quad: local; Fill: pixels
        Color color;                       // Quad, Fill
        std::optional<SDL_Rect> pixels;    // PushClip, Hide
    };

    // Where and how a quad lands on the output; none when it shows nothing (clear, empty, off
    // the output).
    struct Placement {
        Vector2 center;
        float width = 0;
        float height = 0;
        float angle = 0;  // degrees
        bool mirrored = false;
        bool upright = false;
        SDL_Rect to{};  // the whole pixels an upright quad covers
    };
    std::optional<Placement> Place(const Texture& texture, const Sprite::PixelRect& source,
                                   const Affine2& toPixels, const Rect& local, Color color) const;
    void Record(const Command& command);
    // The frame's first command that shows: the last opaque picture over the whole output
    // hides everything before it.
    std::size_t FirstShown() const;
    // One drawing that shows: what it draws, as one number, and the output pixels it may touch.
    struct Shown {
        std::uint64_t look;
        SDL_Rect bounds;  // folded into `look` too
        bool operator==(const Shown& other) const { return look == other.look; }
    };
    // What the frame shows from `first` on, in drawing order, the background first.
    std::vector<Shown> ShownDrawing(std::size_t first) const;
    // The parts of the output where `now` draws otherwise than `before` (the drawings only one
    // of them has, matched in order); none when both draw alike.
    std::vector<SDL_Rect> Changes(const std::vector<Shown>& before,
                                  const std::vector<Shown>& now) const;
    // Overlapping rectangles joined, those outside the output left out, and at most a few
    // kept (else the one rectangle around them all).
    static std::vector<SDL_Rect> Merged(std::vector<SDL_Rect> areas, const SDL_Rect& output);
    // The output pixels a placed quad may touch.
    static SDL_Rect Reach(const Placement& placement);
    // Does the frame's commands in order from `first`, inside `area` only.
    void Replay(std::size_t first, const SDL_Rect& area);
    // Whether a quad command covers the whole output with opaque pixels.
    bool CoversOutput(const Command& quad) const;
    void DrawQuadNow(const Texture& texture, const Sprite::PixelRect& source,
                     const Affine2& toPixels, const Rect& local, Color color);
    void FillRectNow(const Rect& pixels, Color color);
    void PushClipNow(const SDL_Rect& pixels);
    void PopClipNow();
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
    ScaledPictureCache scaledCopies;  // pictures drawn at another size than they were made
    std::vector<SDL_Rect> clips;
    std::size_t baseClips = 0;       // clips of the area drawn, under those the frame pushes
    SDL_Rect baseArea{};             // the area drawn, in pixels that keep the last frame
    std::optional<SDL_Rect> hidden;  // see SetHidden
    std::uint64_t quadsDrawn = 0;
    std::uint64_t framesDrawn = 0;
    std::vector<Command> commands;  // the frame's, in order
    Color background;               // the frame's
    std::vector<Shown> lastDrawn;   // what the frame last drawn showed; empty: none kept
    std::int64_t pixelsRedrawn = 0;
    bool rendererPending = true;       // drawing queued in the renderer that the target lacks yet
    std::optional<Color> pendingFill;  // the frame's background, not filled in yet
};

}  // namespace engine
