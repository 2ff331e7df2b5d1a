#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class RectTransform;
class Template;
class Text;
}  // namespace engine

namespace game {

struct EraNode;
class CreaturesCatalogRow;
class PooledScrollList;

// The creatures catalog: the tree of eras from the planet's first era on, each era's title
// and its creatures (met ones with picture and name, the others unknown), branches side by
// side, and how many creatures the player has met of all. The tree is cut into lines of the
// scroll list; only the lines in sight exist.
class CreaturesCatalogWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "CreaturesCatalogWindow", .onTop = true, .dialog = true};

    engine::Event<> SettingsButtonClicked;

    CreaturesCatalogWindow();
    ~CreaturesCatalogWindow() override;

    void SetCatalog(const EraNode& root);
    int OpenedCount() const { return openedCount; }
    int TotalCount() const { return totalCount; }
    const PooledScrollList* List() const { return list.get(); }

    // "viewport", "content", "rowTemplate", "creaturesOpenedText", "settingsButton", the three
    // line heights ("titleHeight", "cellHeight", "separatorHeight") and the close buttons.
    void BindProperties(engine::PropertyBinder& binder) override;
    void SetLocalizator(ILocalizator* localizator) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    enum class LineKind { Titles, Cells, Separator };
    struct Line {
        LineKind kind;
        std::size_t layer;
        std::size_t index;  // the creature index of a cells line
    };
    void FillLine(std::size_t line, CreaturesCatalogRow& row) const;
    void ShowOpenedCount();

    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    const engine::Template* rowTemplate = nullptr;
    engine::Text* creaturesOpenedText = nullptr;
    engine::Button* settingsButton = nullptr;
    float titleHeight = 64;
    float cellHeight = 120;
    float separatorHeight = 44;
    std::vector<std::vector<const EraNode*>> layers;
    std::vector<Line> lines;
    int openedCount = 0;
    int totalCount = 0;
    std::unique_ptr<PooledScrollList> list;
    engine::Subscription languageChanged;
};

}  // namespace game
