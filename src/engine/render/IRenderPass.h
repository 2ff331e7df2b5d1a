#pragma once

namespace engine {

class Painter;
class Resources;
class Scene;
class TextTextureCache;

// What every pass of a frame draws with.
struct FrameContext {
    Scene& scene;
    Painter& painter;
    TextTextureCache& textCache;
    Resources& resources;
};

// One layer of a frame's drawing, run by the render pipeline in the order of its priority:
// the world (through the main camera) at 0, UI canvases above it.
class IRenderPass {
public:
    virtual ~IRenderPass() = default;
    virtual void Render(FrameContext& frame) = 0;
};

}  // namespace engine
