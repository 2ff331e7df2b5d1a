#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/IRenderPass.h"

namespace engine {

class Renderable;

// Draws every enabled renderer of the scene through the main camera, back to front: by
// sorting layer, sorting order, depth (larger z first) and creation, with sorting groups
// drawn as units of their own order.
class WorldRenderPass final : public IRenderPass {
public:
    void Render(FrameContext& frame) override;

    // The renderers in drawing order, as the last frame drew them (for tests and tools).
    const std::vector<Renderable*>& LastOrder() const { return order; }

    // Whether `a` is drawn before `b`.
    static bool DrawsBefore(const Renderable& a, const Renderable& b);

private:
    std::vector<Renderable*> order;
};

}  // namespace engine
