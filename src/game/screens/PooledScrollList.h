#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/pool/SceneObjectPoolBase.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class IInstantiater;
class Node;
class Template;
}  // namespace engine

namespace game {

// A long list in a scroll view that keeps only the rows in sight: the content is as tall as
// all rows, and each frame the rows entering the viewport are taken from a pool, placed and
// filled, the rows leaving it go back. Rows have their own heights, fixed when the list is set.
class PooledScrollList final {
public:
    // Fills the row object for the row index (called when it comes into sight or on Refresh).
    using Filler = std::function<void(std::size_t row, engine::Node& item)>;

    PooledScrollList(engine::RectTransform& viewport, engine::RectTransform& content,
                     const engine::Template& rowTemplate, engine::IInstantiater& instantiater,
                     Filler filler);
    ~PooledScrollList();
    PooledScrollList(const PooledScrollList&) = delete;
    PooledScrollList& operator=(const PooledScrollList&) = delete;

    // Replaces every row: the content gets the summed height (rows one under the other,
    // `spacing` apart, `padding` above the first and below the last, room for what a row lets
    // stick out) and the rows in sight are filled now.
    void SetRows(std::vector<float> rowHeights, float spacing, float padding = 0);
    // Fills the rows in sight again (their data changed).
    void Refresh();
    // Takes in and hands out rows for the current scroll position; cheap when nothing moved.
    void Update();
    // Every row back to the pool.
    void Clear();

    std::size_t RowCount() const { return offsets.size(); }
    std::size_t VisibleCount() const { return visible.size(); }
    // The row object of a row in sight, else null.
    engine::Node* VisibleRow(std::size_t row) const;
    // Scrolls so that the row's top is at the viewport's top (as far as the content allows).
    void ScrollTo(std::size_t row);

private:
    struct Shown {
        std::size_t row;
        engine::RectTransform* item;
    };
    void Place(std::size_t row, engine::RectTransform& item);
    void LayOutViewport();

    engine::RectTransform& viewport;
    engine::RectTransform& content;
    std::unique_ptr<engine::SceneObjectPoolBase<engine::RectTransform>> pool;
    Filler filler;
    std::vector<float> offsets;
    std::vector<float> heights;
    float totalHeight = 0;
    std::vector<Shown> visible;
    float shownTop = -1;
    float shownHeight = -1;
};

}  // namespace game
