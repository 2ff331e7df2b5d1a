/*
 * Picks the renderables whose bounds overlap the main camera's view, sorts them back to front and
 * draws them in that order. A renderable's key lists its sorting groups from the outermost inwards
 * and itself last, and Before compares two keys level by level. Render builds the keys before
 * sorting, so the sort does not walk the node tree at each comparison.
 */
#include "engine/render/WorldRenderPass.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct Level {
    int layer;
    int order;
    float depth;
    std::uint64_t creation;
};

// Room for seven groups and the renderer itself.
constexpr std::size_t MaxLevels = 8;

struct SortKey {
    std::array<Level, MaxLevels> levels;
    std::size_t count = 0;
};

SortKey KeyOf(const Renderable& renderable) {
    // Groups from the outermost in, then the renderer itself.
    std::array<const SortingGroup*, MaxLevels - 1> groups{};
    std::size_t groupCount = 0;
    for (const SortingGroup* group = renderable.GetNode().NearestSortingGroup();
         group != nullptr && groupCount < groups.size();) {
        groups[groupCount++] = group;
        // Resuming at the parent moves the search outwards, past the group just found.
        const Node* above = group->GetNode().Parent();
        group = above != nullptr ? above->NearestSortingGroup() : nullptr;
    }
    SortKey key;
    for (std::size_t i = groupCount; i-- > 0;) {
        const SortingGroup& group = *groups[i];
        key.levels[key.count++] = {group.SortingLayer(), group.SortingOrder(),
                                   group.GetNode().Position().z, group.CreationIndex()};
    }
    key.levels[key.count++] = {renderable.SortingLayer(), renderable.SortingOrder(),
                               renderable.GetNode().Position().z, renderable.CreationIndex()};
    return key;
}

// A renderer of order 5 in a group of order 1 comes before a lone renderer of order 2 on the same
// layer, since the group's 1 meets the 2 first.
bool Before(const SortKey& a, const SortKey& b) {
    const std::size_t shared = std::min(a.count, b.count);
    for (std::size_t i = 0; i < shared; ++i) {
        const Level& x = a.levels[i];
        const Level& y = b.levels[i];
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (x.depth != y.depth) return x.depth > y.depth;
        if (x.creation != y.creation) return x.creation < y.creation;
    }
    // If one key is the start of the other, the shorter goes first; equal keys give false, as
    // std::sort requires.
    return a.count < b.count;
}

}  // namespace

bool WorldRenderPass::DrawsBefore(const Renderable& a, const Renderable& b) {
    return Before(KeyOf(a), KeyOf(b));
}

void WorldRenderPass::Render(FrameContext& frame) {
    // Cleared before the camera check, so a frame without a camera leaves no stale order.
    order.clear();
    const Camera* camera = frame.scene.MainCamera();
    if (camera == nullptr) return;
    const Rect view = camera->WorldViewRect();
    std::vector<std::pair<SortKey, Renderable*>> visible;
    visible.reserve(frame.scene.Renderables().size());
    for (Renderable* renderable : frame.scene.Renderables()) {
        if (!renderable->WorldBounds().Overlaps(view)) continue;
        visible.emplace_back(KeyOf(*renderable), renderable);
    }
    std::sort(visible.begin(), visible.end(),
              [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    DrawContext context{frame.painter, frame.textCache, camera->WorldToPixels(),
                        camera->PixelsPerUnit(), view};
    order.reserve(visible.size());
    for (const auto& entry : visible) {
        order.push_back(entry.second);
        entry.second->Draw(context);
    }
}

}  // namespace engine
