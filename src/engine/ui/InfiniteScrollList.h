#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class IInstantiater;
class Node;
class RectTransform;
class ScrollRect;
class Template;

// A horizontal strip of many fixed-width items in a scroll view that keeps only the items in
// sight as objects: as the content moves, items leaving the viewport go back to a pool and
// the ones coming in are taken from it, placed at their index and handed to the fill callback.
// The scroll view's own inertia and deceleration move the strip; the content is as wide as all
// items, its left edge at the viewport's left edge when its position is 0.
class InfiniteScrollList final : public Component {
public:
    // Dresses the item object for an index each time an object takes that index.
    using Filler = std::function<void(int index, Node& item)>;

    // For lists made in code; a template gives "scrollRect" and "itemTemplate".
    void SetScrollRect(ScrollRect* scroll) { scrollRect = scroll; }
    void SetItemTemplate(const Template* itemTemplateToUse) { itemTemplate = itemTemplateToUse; }

    // `count` items of `itemWidth` each (0: the item template's own width); the items in sight
    // are filled at once. The owner makes items through `instantiater` (its window) when given.
    void Setup(int count, float itemWidth, Filler filler, IInstantiater* instantiater = nullptr);
    // Moves the content so that the centre of item `index` is in the middle of the viewport.
    void CenterOn(int index);
    // Takes in and hands out items for the current content position.
    void Refresh();

    struct Item {
        int index;
        Node* node;
    };
    // The item objects in sight, in index order.
    std::vector<Item> VisibleItems() const;
    ScrollRect& Scroll() const { return *scrollRect; }
    int Count() const { return count; }
    float ItemWidth() const { return itemWidth; }
    // Objects ever made, shown or pooled.
    std::size_t ObjectCount() const { return shown.size() + pooled.size(); }

    // "scrollRect" (its content and viewport are the strip's) and "itemTemplate".
    void BindProperties(PropertyBinder& binder) override;

protected:
    void LateUpdate() override;

private:
    RectTransform& Take();
    void Place(int index, RectTransform& item);

    ScrollRect* scrollRect = nullptr;
    const Template* itemTemplate = nullptr;
    IInstantiater* instantiater = nullptr;
    Filler filler;
    int count = 0;
    float itemWidth = 0;
    struct Shown {
        int index;
        RectTransform* item;
    };
    std::vector<Shown> shown;  // in index order
    std::vector<RectTransform*> pooled;
};

}  // namespace engine
