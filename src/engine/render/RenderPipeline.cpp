/*
 * Keeps passes sorted by priority as they are added and runs them in that order.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

namespace engine {

void RenderPipeline::AddPass(IRenderPass& pass, int priority) {
    RemovePass(pass);
    // The search lands after equal priorities: adding 5 to 0, 5, 10 inserts before 10.
    const auto at =
        std::upper_bound(passes.begin(), passes.end(), priority,
                         [](int value, const Entry& entry) { return value < entry.priority; });
    passes.insert(at, {&pass, priority});
}

void RenderPipeline::RemovePass(IRenderPass& pass) {
    std::erase_if(passes, [&](const Entry& entry) { return entry.pass == &pass; });
}

void RenderPipeline::Render(FrameContext& frame) {
    // A pass removed mid-frame still runs, so it must outlive this call.
    const std::vector<Entry> running = passes;  // a pass may add or remove passes
    for (const Entry& entry : running) entry.pass->Render(frame);
}

}  // namespace engine
