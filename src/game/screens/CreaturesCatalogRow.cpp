/*
 * Turns one pooled row into a titles line, a creatures line or a separator between layers of eras.
 * Each Show method first switches to its own group through ShowOnly, then sets every column up to
 * MaxColumns, so nothing remains from the line the row showed before. For creatures, ShowCells
 * comes first, then the caller fills or hides the single cells.
 */
#include "game/screens/CreaturesCatalogRow.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/CreatureCatalogControl.h"

namespace game {

void CreaturesCatalogRow::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("titlesGroup", titlesGroup);
    binder.References("titles", titles);
    binder.Reference("cellsGroup", cellsGroup);
    binder.References("cells", cells);
    binder.Reference("separatorGroup", separatorGroup);
    binder.References("upperLines", upperLines);
    binder.References("lowerLines", lowerLines);
    binder.Reference("bar", bar);
    // The Show methods index all four lists up to MaxColumns without checking, so a wrong count
    // has to be reported here.
    if (titles.size() != MaxColumns || cells.size() != MaxColumns ||
        upperLines.size() != MaxColumns || lowerLines.size() != MaxColumns)
        binder.Problem("a catalog row needs three titles, cells, upper and lower lines");
}

void CreaturesCatalogRow::ShowOnly(engine::Node* group) {
    titlesGroup->SetActive(group == titlesGroup);
    cellsGroup->SetActive(group == cellsGroup);
    separatorGroup->SetActive(group == separatorGroup);
}

void CreaturesCatalogRow::ShowTitles(const std::array<std::string, MaxColumns>& texts,
                                     std::size_t columns) {
    ShowOnly(titlesGroup);
    for (std::size_t i = 0; i < MaxColumns; ++i) {
        titles[i]->GetNode().SetActive(i < columns);
        if (i < columns) titles[i]->SetText(texts[i]);
    }
}

void CreaturesCatalogRow::ShowCells(std::size_t columns) {
    ShowOnly(cellsGroup);
    for (std::size_t i = 0; i < MaxColumns; ++i) {
        engine::Node& cell = cells[i]->GetNode();
        cell.SetActive(i < columns);
        // HideCell may have switched the frame off when the row showed another line; without this
        // the cell would stay blank. It is also why HideCell must come after ShowCells.
        if (engine::Node* content = cell.FindChild("Frame")) content->SetActive(true);
    }
}

void CreaturesCatalogRow::HideCell(std::size_t column) {
    // The slot keeps its width so the other columns stay in line.
    if (engine::Node* content = cells[column]->GetNode().FindChild("Frame"))
        content->SetActive(false);
}

void CreaturesCatalogRow::ShowSeparator(std::size_t upper, std::size_t lower) {
    ShowOnly(separatorGroup);
    for (std::size_t i = 0; i < MaxColumns; ++i) {
        upperLines[i]->SetActive(i < upper);
        lowerLines[i]->SetActive(i < lower);
    }
    const std::size_t widest = std::max(upper, lower);
    // With equal counts the upper and lower lines meet column by column and need no bar.
    bar->GetNode().SetActive(upper != lower);
    // The bar runs from the centre of the first column of the wider side to its last.
    const float half = widest > 1 ? 0.5f - 0.5f / static_cast<float>(widest) : 0.0f;
    // For one era above three, widest is 3 and half is 0.5 - 0.5 / 3 = 0.333, so the bar spans
    // 0.167 to 0.833 of the width. For two columns it spans 0.25 to 0.75. Only the x anchors
    // change.
    bar->SetAnchorMin({0.5f - half, bar->AnchorMin().y});
    bar->SetAnchorMax({0.5f + half, bar->AnchorMax().y});
}

}  // namespace game
