#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Rect.h"

namespace engine {

class Painter;
class Resources;
class TextTextureCache;

// What a drawable needs while it draws: the painter, the text cache, and how world units map
// to output pixels for this pass (a camera's view for the world).
struct DrawContext {
    Painter& painter;
    TextTextureCache& textCache;
    Affine2 worldToPixels;
    float pixelsPerUnit = 100;  // output pixels per world unit, to render text crisp
    Rect visibleWorld;          // what the pass shows, for culling
};

}  // namespace engine
