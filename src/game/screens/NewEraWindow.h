#pragma once

#include <string>
#include <vector>

#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Image;
class Node;
class Slider;
class Sprite;
class Template;
class Text;
}  // namespace engine

namespace game {

class NewEraButtonControl;

// The announcement of a newly opened era: its landscape with its first creatures, its name,
// and the road of the planet's eras so far with the new one lit.
class NewEraWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{.resourceName = "NewEraWindow", .onTop = true, .dialog = true};

    // Creatures 2 and 3 may be missing (null): their pictures are switched off.
    void SetEra(const std::string& nameKey, const engine::Sprite* background,
                const engine::Sprite* creature1, const engine::Sprite* creature2,
                const engine::Sprite* creature3);
    // One button per era, in order; the last is the new one.
    void SetProgress(const std::vector<const engine::Sprite*>& icons,
                     const std::vector<const engine::Sprite*>& units);

    const std::vector<NewEraButtonControl*>& EraButtons() const { return eraButtons; }
    const engine::Slider& ProgressSlider() const { return *slider; }
    const engine::Image& CharacterImage(int index) const;

    // "backgroundImage", "character1Image" ... "character3Image", "nameText", "slider",
    // "eraButtonsParent", "eraButtonTemplate" (a NewEraButtonControl on its root), and the
    // dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Image* backgroundImage = nullptr;
    engine::Image* characterImages[3] = {nullptr, nullptr, nullptr};
    engine::Text* nameText = nullptr;
    engine::Slider* slider = nullptr;
    engine::Node* eraButtonsParent = nullptr;
    const engine::Template* eraButtonTemplate = nullptr;
    std::vector<NewEraButtonControl*> eraButtons;
};

}  // namespace game
