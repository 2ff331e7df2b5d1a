#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

namespace game {

class CreatureControl;
class PooledScrollList;
class TutorialSpotlight;

// The creatures shop: a scrolling list of the creatures the player may buy. Only the rows in
// sight exist; they come from a pool made through the window and are filled by the controller
// as they scroll in. A click on a price raises the row's index. While a row shows the
// tutorial's hand on its coin price, the rest of the window is dimmed and out of reach but for
// the close button.
class CreaturesWindowView final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "CreaturesWindow", .onTop = true, .dialog = true};
    using RowFiller = std::function<void(std::size_t row, CreatureControl& control)>;

    CreaturesWindowView();
    ~CreaturesWindowView() override;

    engine::Event<std::size_t> SoftCurrencyButtonClicked;
    engine::Event<std::size_t> HardCurrencyButtonClicked;
    engine::Event<std::size_t> AdsButtonClicked;

    // `count` rows, the last one first in sight (the newest creature the player can buy).
    void SetCreatures(std::size_t count, RowFiller filler);
    // Fills the rows in sight again (prices, counts and texts changed).
    void RefreshCreatures();
    const PooledScrollList* List() const { return list.get(); }
    CreatureControl* VisibleControl(std::size_t row) const;

    // "viewport", "content", "rowTemplate", "rowHeight", "rowSpacing", "spotlight" and the close
    // buttons.
    void BindProperties(engine::PropertyBinder& binder) override;
    void SetLocalizator(ILocalizator* localizator) override;

protected:
    void LateUpdate() override;

private:
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    const engine::Template* rowTemplate = nullptr;
    float rowHeight = 120;
    float rowSpacing = 10;
    float listPadding = 16;  // above the first row and below the last: the "Free" badge sticks out
    TutorialSpotlight* spotlight = nullptr;
    RowFiller filler;
    std::unique_ptr<PooledScrollList> list;
    std::unordered_set<CreatureControl*> wiredControls;
    // Scrolled to once the viewport has its size.
    std::optional<std::size_t> pendingScrollRow;
    engine::Subscription languageChanged;
};

}  // namespace game
