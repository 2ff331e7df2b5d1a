#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CreatureCatalogControl;

// One line of the catalog's era tree, up to three eras side by side: either the eras' titles,
// one creature of each era, or the lines that join an era to the eras after it.
class CreaturesCatalogRow final : public engine::Component {
public:
    static constexpr std::size_t MaxColumns = 3;

    // `columns` titles (already localized).
    void ShowTitles(const std::array<std::string, MaxColumns>& titles, std::size_t columns);
    // `columns` cells; the caller fills the ones it shows (null: an era with fewer creatures).
    void ShowCells(std::size_t columns);
    CreatureCatalogControl& Cell(std::size_t column) const { return *cells[column]; }
    void HideCell(std::size_t column);
    // Lines from `upper` eras down to `lower` eras, joined by a bar when the counts differ.
    void ShowSeparator(std::size_t upper, std::size_t lower);

    // "titlesGroup", "titles", "cellsGroup", "cells", "separatorGroup", "upperLines",
    // "lowerLines", "bar".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    void ShowOnly(engine::Node* group);

    engine::Node* titlesGroup = nullptr;
    std::vector<engine::Text*> titles;
    engine::Node* cellsGroup = nullptr;
    std::vector<CreatureCatalogControl*> cells;
    engine::Node* separatorGroup = nullptr;
    std::vector<engine::Node*> upperLines;
    std::vector<engine::Node*> lowerLines;
    engine::RectTransform* bar = nullptr;
};

}  // namespace game
