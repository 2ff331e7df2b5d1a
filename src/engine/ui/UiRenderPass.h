#pragma once

#include "engine/render/IRenderPass.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class GraphicsDevice;
class Scene;

// Draws the UI above the world: first fits every root canvas to the screen (through the main
// camera, so UI nodes have world positions the game can fly things to) and lays out what
// changed this frame, then draws every sorting canvas from the lowest order to the highest.
class UiRenderPass final : public IRenderPass {
public:
    static constexpr int Priority = 100;  // above the world pass

    explicit UiRenderPass(GraphicsDevice& device) : painter(device) {}

    void Render(FrameContext& frame) override;
    // Fits the root canvases of the scene and runs their pending layout; the UI raycaster
    // calls it too, so that the pointer finds what the next frame will show.
    static void LayOut(Scene& scene);

private:
    UiPainter painter;
};

}  // namespace engine
