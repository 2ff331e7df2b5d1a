/*
 * Turns a graph of eras into the flat list of lines a pooled scroll list can show. SetCatalog
 * sorts the eras into layers, cuts the layers into title, cell and separator lines, counts the
 * creatures and hands the line heights to the list. The list calls back into FillLine with a line
 * number, which is looked up in the lines and layers stored before. Both hold positions or
 * pointers into the era tree, not copies, so the tree must stay alive while the catalog can be
 * drawn.
 */
#include "game/screens/CreaturesCatalogWindow.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"
#include "game/screens/CreatureCatalogControl.h"
#include "game/screens/CreaturesCatalogRow.h"
#include "game/screens/EraNode.h"
#include "game/screens/PooledScrollList.h"

namespace game {

namespace {

// How many eras can be reached from the root.
std::size_t ReachableCount(const EraNode& root) {
    // An era is marked as seen when it is pushed, not when it is popped, so it enters the stack
    // once even if several branches or a loop lead to it.
    std::set<const EraNode*> seen{&root};
    std::vector<const EraNode*> stack{&root};
    while (!stack.empty()) {
        const EraNode* node = stack.back();
        stack.pop_back();
        for (const EraNode* next : node->NextNodes)
            if (seen.insert(next).second) stack.push_back(next);
    }
    return seen.size();
}

// Each era's layer is the longest way to it from the root, so an era two branches lead into
// comes below both of them, once. No way without a loop is longer than the number of eras, so
// next eras that lead back to an earlier one cannot deepen the layers without end.
std::vector<std::vector<const EraNode*>> Layers(const EraNode& root) {
    const std::size_t eraCount = ReachableCount(root);
    std::map<const EraNode*, std::size_t> depth;
    std::vector<const EraNode*> order;
    std::vector<std::pair<const EraNode*, std::size_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        auto [node, d] = stack.back();
        stack.pop_back();
        // With n eras a way without a loop is at most n - 1 deep, so a greater depth can come from
        // a loop alone. For A to B and back to A the count is 2: A gets 0, B gets 1, and the
        // return to A at 2 is dropped.
        if (d >= eraCount) continue;
        auto [it, inserted] = depth.try_emplace(node, d);
        if (!inserted) {
            // A visit that is no deeper changes nothing below it and is skipped; a deeper one
            // walks the next eras again to push them down too. If the root leads to C and B, and B
            // also leads to C, then C is first put at 1 and moves to 2 when reached through B.
            if (it->second >= d) continue;
            it->second = d;
        } else {
            order.push_back(node);
        }
        // Pushed in reverse, so the first next era is popped first and branches keep their
        // left-to-right order.
        for (auto next = node->NextNodes.rbegin(); next != node->NextNodes.rend(); ++next)
            stack.emplace_back(*next, d + 1);
    }
    std::vector<std::vector<const EraNode*>> layers;
    // Layers are filled after the walk, when the depths are final. Going by order rather than by
    // the map keeps columns in the order of first visit; the map would sort them by pointer.
    for (const EraNode* node : order) {
        const std::size_t d = depth[node];
        if (layers.size() <= d) layers.resize(d + 1);
        layers[d].push_back(node);
    }
    return layers;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares PooledScrollList,
// and the unique_ptr needs the complete type to delete it.
CreaturesCatalogWindow::CreaturesCatalogWindow() = default;
CreaturesCatalogWindow::~CreaturesCatalogWindow() = default;

void CreaturesCatalogWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("viewport", viewport);
    binder.Reference("content", content);
    binder.TemplateRef("rowTemplate", rowTemplate, true);
    binder.Reference("creaturesOpenedText", creaturesOpenedText);
    binder.Reference("settingsButton", settingsButton);
    binder.Value("titleHeight", titleHeight);
    binder.Value("cellHeight", cellHeight);
    binder.Value("separatorHeight", separatorHeight);
}

void CreaturesCatalogWindow::Awake() {
    DialogWindowBase::Awake();
    settingsButton->Clicked.Subscribe([this] { SettingsButtonClicked.Raise(); }).Release();
}

void CreaturesCatalogWindow::SetCatalog(const EraNode& root) {
    layers = Layers(root);
    lines.clear();
    openedCount = totalCount = 0;
    std::vector<float> heights;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        std::vector<const EraNode*>& eras = layers[layer];
        // The cut changes the stored layer itself, so FillLine never writes past its array of
        // titles. It comes before the counting, so creatures of a dropped era are in neither the
        // opened nor the total number.
        if (eras.size() > CreaturesCatalogRow::MaxColumns) {
            spdlog::error("Can't create separator for {}", eras.size());
            eras.resize(CreaturesCatalogRow::MaxColumns);
        }
        if (layer > 0) {
            lines.push_back({LineKind::Titles, layer, 0});
            heights.push_back(titleHeight);
        }
        // The layer gets as many cell lines as its longest era has creatures. With eras of 5 and 3
        // creatures there are 5 lines, and the second column is hidden in the last two.
        std::size_t longest = 0;
        for (const EraNode* era : eras) {
            longest = std::max(longest, era->UnitNodes.size());
            totalCount += static_cast<int>(era->UnitNodes.size());
            for (const UnitNode& unit : era->UnitNodes) openedCount += unit.Opened ? 1 : 0;
        }
        for (std::size_t index = 0; index < longest; ++index) {
            lines.push_back({LineKind::Cells, layer, index});
            heights.push_back(cellHeight);
        }
        // No separator follows the last layer; FillLine relies on this when it reads the size of
        // the layer after the separator's own.
        if (layer + 1 < layers.size()) {
            lines.push_back({LineKind::Separator, layer, 0});
            heights.push_back(separatorHeight);
        }
    }
    // The list is made on the first call and reused later. Its callback reads the members at call
    // time, so it finds the lines of the newest catalog.
    if (list == nullptr) {
        list = std::make_unique<PooledScrollList>(
            *viewport, *content, *rowTemplate, *this, [this](std::size_t line, engine::Node& item) {
                FillLine(line, *item.GetComponent<CreaturesCatalogRow>());
            });
    }
    // Heights and lines were pushed in pairs and share their index. Lines and layers must be
    // complete before this call, since the fill callback reads both.
    list->SetRows(std::move(heights), 0);
    ShowOpenedCount();
}

void CreaturesCatalogWindow::FillLine(std::size_t index, CreaturesCatalogRow& row) const {
    const Line& line = lines[index];
    const std::vector<const EraNode*>& eras = layers[line.layer];
    switch (line.kind) {
        case LineKind::Titles: {
            std::array<std::string, CreaturesCatalogRow::MaxColumns> titles;
            for (std::size_t i = 0; i < eras.size(); ++i) {
                if (Services().localizator != nullptr)
                    Services().localizator->LocalizeText(eras[i]->Name, titles[i]);
            }
            row.ShowTitles(titles, eras.size());
            break;
        }
        case LineKind::Cells:
            row.ShowCells(eras.size());
            for (std::size_t i = 0; i < eras.size(); ++i) {
                // This era has fewer creatures than its neighbour; its cell is hidden and the loop
                // goes on to the other columns.
                if (line.index >= eras[i]->UnitNodes.size()) {
                    row.HideCell(i);
                    continue;
                }
                const UnitNode& unit = eras[i]->UnitNodes[line.index];
                if (unit.Opened)
                    row.Cell(i).SetCreature(unit.Name, unit.Icon);
                else
                    row.Cell(i).UnknownCreature();
            }
            break;
        case LineKind::Separator:
            row.ShowSeparator(eras.size(), layers[line.layer + 1].size());
            break;
    }
}

void CreaturesCatalogWindow::ShowOpenedCount() {
    std::string text;
    if (Services().localizator != nullptr)
        Services().localizator->LocalizeTextFormat(
            "CreaturesCatalogWindow_openedCreaturesCountFormat", openedCount, totalCount, text);
    creaturesOpenedText->SetText(std::move(text));
}

void CreaturesCatalogWindow::SetLocalizator(ILocalizator* localizator) {
    DialogWindowBase::SetLocalizator(localizator);
    // The old subscription goes before the null check, so a replaced or removed localizator can no
    // longer refresh this window.
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] {
        // Before the first SetCatalog there is nothing to redraw.
        if (list == nullptr) return;
        list->Refresh();
        ShowOpenedCount();
    });
}

void CreaturesCatalogWindow::LateUpdate() {
    DialogWindowBase::LateUpdate();
    if (list != nullptr) list->Update();
}

}  // namespace game
