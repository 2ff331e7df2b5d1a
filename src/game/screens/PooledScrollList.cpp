#include "game/screens/PooledScrollList.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace game {

namespace {
// Rows just outside the viewport are kept ready, so a fling never shows a gap.
constexpr float PrefetchMargin = 120;
}  // namespace

PooledScrollList::PooledScrollList(engine::RectTransform& viewport, engine::RectTransform& content,
                                   const engine::Template& rowTemplate,
                                   engine::IInstantiater& instantiater, Filler filler)
    : viewport(viewport),
      content(content),
      pool(std::make_unique<engine::SceneObjectPoolBase<engine::RectTransform>>(
          rowTemplate, content.GetNode(), &instantiater)),
      filler(std::move(filler)) {
    // Content hangs from the viewport's top edge and spans its width, so its vertical position
    // equals the distance scrolled down.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1});
}

PooledScrollList::~PooledScrollList() = default;

void PooledScrollList::SetRows(std::vector<float> rowHeights, float spacing, float padding) {
    Clear();
    LayOutViewport();
    heights = std::move(rowHeights);
    offsets.resize(heights.size());
    float top = padding;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        offsets[i] = top;
        top += heights[i] + (i + 1 < heights.size() ? spacing : 0);
    }
    totalHeight = top + padding;
    content.SetSizeDelta(1, totalHeight);
    Update();
}

void PooledScrollList::LayOutViewport() {
    // The viewport's height decides which rows are made; a window just made is laid out only
    // when it is first drawn, so lay out the outermost layout group around the viewport now.
    engine::RectTransform* outermost = nullptr;
    for (engine::RectTransform* rect = viewport.ParentRect(); rect != nullptr;
         rect = rect->ParentRect()) {
        // The walk goes upwards and each match replaces the one before, so the outermost group
        // remains.
        if (rect->GetNode().GetComponent<engine::LayoutGroup>() != nullptr) outermost = rect;
    }
    if (outermost != nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*outermost);
}

// Rewrites the rows now shown, without moving them; rows out of sight are filled when they next
// appear.
void PooledScrollList::Refresh() {
    for (const Shown& shown : visible) filler(shown.row, shown.item->GetNode());
}

void PooledScrollList::Clear() {
    for (const Shown& shown : visible) pool->PushItem(*shown.item);
    visible.clear();
    // Neither a scroll position nor a height is -1 in Update, so the next call does its full work.
    shownTop = shownHeight = -1;
}

void PooledScrollList::Update() {
    // Pulling the list down past its start gives a negative position, which is treated as the top.
    const float top = std::max(0.0f, content.AnchoredPosition().y);
    const float height = viewport.Size().y;
    if (top == shownTop && height == shownHeight) return;
    shownTop = top;
    shownHeight = height;
    const float from = top - PrefetchMargin;
    const float to = top + height + PrefetchMargin;
    const auto inSight = [&](std::size_t row) {
        return offsets[row] + heights[row] >= from && offsets[row] <= to;
    };
    // Rows are returned before new ones are taken, so the same objects can serve both ends of the
    // list within one pass.
    std::erase_if(visible, [&](const Shown& shown) {
        if (inSight(shown.row)) return false;
        pool->PushItem(*shown.item);
        return true;
    });
    // The rows in sight are one run: find its start by the offsets, then walk down.
    const auto first = std::lower_bound(offsets.begin(), offsets.end(), from) - offsets.begin();
    // Steps back one row because the one before the first offset at or after from may still reach
    // into sight. With offsets 0, 110 and 170 and from = 120, the search gives row 2, but row 1
    // spans 110 to 160 and is needed. The search relies on ascending offsets, so heights and
    // spacing must not be negative.
    std::size_t row = first > 0 ? static_cast<std::size_t>(first) - 1 : 0;
    for (; row < offsets.size() && offsets[row] <= to; ++row) {
        // Rows still shown from the previous pass are kept and not filled again.
        if (!inSight(row) || VisibleRow(row) != nullptr) continue;
        engine::RectTransform& item = pool->PopItem(&content.GetNode());
        Place(row, item);
        visible.push_back({row, &item});
        filler(row, item.GetNode());
    }
}

void PooledScrollList::Place(std::size_t row, engine::RectTransform& item) {
    item.SetAnchorMin({0, 1});
    item.SetAnchorMax({1, 1});
    item.SetPivot({0.5f, 1});
    item.SetSizeDelta({0, heights[row]});
    // Upwards is positive here, so a row further down the list has a more negative position.
    item.SetAnchoredPosition({0, -offsets[row]});
}

engine::Node* PooledScrollList::VisibleRow(std::size_t row) const {
    for (const Shown& shown : visible)
        if (shown.row == row) return &shown.item->GetNode();
    // Null means the row has no object at present, either because it is out of sight or because it
    // does not exist.
    return nullptr;
}

void PooledScrollList::ScrollTo(std::size_t row) {
    if (row >= offsets.size()) return;
    // The row's top with the space above it in sight, as far as the content allows.
    const float above = row == 0 ? offsets[0] : 0;
    const float maxTop = std::max(0.0f, totalHeight - viewport.Size().y);
    content.SetAnchoredPosition(1, std::clamp(offsets[row] - above, 0.0f, maxTop));
    Update();
}

}  // namespace game
