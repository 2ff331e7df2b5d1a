#pragma once

#include <vector>

#include "engine/render/IRenderPass.h"

namespace engine {

// The passes of a frame in priority order (lower first, equal priorities in the order added).
// The app clears the frame before they run.
class RenderPipeline final {
public:
    void AddPass(IRenderPass& pass, int priority);
    void RemovePass(IRenderPass& pass);
    void Render(FrameContext& frame);

private:
    struct Entry {
        IRenderPass* pass;
        int priority;
    };
    std::vector<Entry> passes;
};

}  // namespace engine
