/*
 * Keeps the objects in `shown` matched to the indices near the viewport. Setup sizes the content
 * for all items and stores the filler, and Refresh, run again by LateUpdate, turns the content's
 * position into an index range. Objects move between `shown` and `pooled` and are never destroyed
 * here. The scroll view and the template must be set before Setup.
 */
#include "engine/ui/InfiniteScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/pool/IInstantiater.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void InfiniteScrollList::BindProperties(PropertyBinder& binder) {
    binder.Reference("scrollRect", scrollRect);
    binder.TemplateRef("itemTemplate", itemTemplate, true);
}

void InfiniteScrollList::Setup(int itemCount, float width, Filler fill, IInstantiater* maker) {
    // Emptying `shown` first makes the Refresh below call the new filler for each index in range,
    // even one that was already showing.
    for (const Shown& entry : shown) {
        entry.item->GetNode().SetActive(false);
        pooled.push_back(entry.item);
    }
    shown.clear();
    instantiater = maker;
    filler = std::move(fill);
    count = std::max(0, itemCount);
    itemWidth = width;
    // The width is read from a real item, which goes straight back to the pool for Refresh to use.
    // The floor of 1 keeps Refresh from stopping at its width check.
    if (itemWidth <= 0) {
        RectTransform& sample = Take();
        itemWidth = std::max(1.0f, sample.SizeDelta().x);
        sample.GetNode().SetActive(false);
        pooled.push_back(&sample);
    }
    RectTransform& content = *scrollRect->Content();
    content.SetAnchorMin({0, 0});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({itemWidth * static_cast<float>(count), 0});
    content.SetAnchoredPosition({0, 0});
    Refresh();
}

// With items 100 wide and a viewport of 400, index 5 has its centre at 550, so the content moves
// to 200 - 550 = -350. Nothing is clamped here: index 0 gives +150.
void InfiniteScrollList::CenterOn(int index) {
    RectTransform& content = *scrollRect->Content();
    const float viewportWidth = scrollRect->Viewport()->Size().x;
    const float centre = (static_cast<float>(index) + 0.5f) * itemWidth;
    content.SetAnchoredPosition({viewportWidth * 0.5f - centre, content.AnchoredPosition().y});
    Refresh();
}

void InfiniteScrollList::LateUpdate() { Refresh(); }

void InfiniteScrollList::Refresh() {
    if (scrollRect == nullptr || count == 0 || itemWidth <= 0) return;
    // At content position -350, a viewport of 400 and items 100 wide, left is 350 and right 750,
    // so first is 2 and last is 8.
    const float left = -scrollRect->Content()->AnchoredPosition().x;
    const float right = left + scrollRect->Viewport()->Size().x;
    // One item of margin each side, so an item is ready before its edge comes into sight.
    const int first = std::max(0, static_cast<int>(std::floor(left / itemWidth)) - 1);
    const int last = std::min(count - 1, static_cast<int>(std::ceil(right / itemWidth)));
    std::vector<Shown> kept;
    // Leaving items are pooled before any is taken, so the loop below can reuse them instead of
    // instantiating.
    for (const Shown& entry : shown) {
        if (entry.index >= first && entry.index <= last) {
            kept.push_back(entry);
        } else {
            entry.item->GetNode().SetActive(false);
            pooled.push_back(entry.item);
        }
    }
    std::vector<Shown> next;
    // Scrolled past either end, last can be below first; the floor of 0 keeps a negative count
    // from turning into a huge size.
    next.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
    // `kept` and the loop both run in rising index order, so one pass pairs them. Kept items are
    // neither placed nor filled again.
    auto keptAt = kept.begin();
    for (int index = first; index <= last; ++index) {
        if (keptAt != kept.end() && keptAt->index == index) {
            next.push_back(*keptAt++);
            continue;
        }
        RectTransform& item = Take();
        Place(index, item);
        next.push_back({index, &item});
        // The filler must not call Refresh or Setup, because `shown` still holds the old list
        // until the loop ends.
        if (filler) filler(index, item.GetNode());
    }
    shown = std::move(next);
}

// Includes the margin items just outside the viewport.
std::vector<InfiniteScrollList::Item> InfiniteScrollList::VisibleItems() const {
    std::vector<Item> items;
    items.reserve(shown.size());
    for (const Shown& entry : shown) items.push_back({entry.index, &entry.item->GetNode()});
    return items;
}

// The caller must put the returned item in `shown` or `pooled`, or it is lost to the list. The
// template's root needs a RectTransform.
RectTransform& InfiniteScrollList::Take() {
    if (!pooled.empty()) {
        RectTransform* item = pooled.back();
        pooled.pop_back();
        item->GetNode().SetActive(true);
        return *item;
    }
    Node* parent = &scrollRect->Content()->GetNode();
    Node& made = instantiater != nullptr ? instantiater->Instantiate(*itemTemplate, parent)
                                         : GetScene().Instantiate(*itemTemplate, parent);
    return *made.GetComponent<RectTransform>();
}

// With the pivot on the left edge, the position is that edge: index 3 at width 100 sits at x 300.
void InfiniteScrollList::Place(int index, RectTransform& item) {
    item.SetAnchorMin({0, 0});
    item.SetAnchorMax({0, 1});
    item.SetPivot({0, 0.5f});
    item.SetSizeDelta({itemWidth, 0});
    item.SetAnchoredPosition({static_cast<float>(index) * itemWidth, 0});
}

}  // namespace engine
