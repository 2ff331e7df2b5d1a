#pragma once

#include <vector>

#include "engine/core/Vector3.h"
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

// The celebration of a creature seen for the first time: the creature large on a turning
// glow with sparkles, its name, the reward, and the era's creatures so far with the ones not
// yet reached as silhouettes.
class NewUnitWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "NewCreatureWindow", .onTop = true, .dialog = true};

    void SetReward(int count);
    // The localized name and the picture.
    void SetCurrentUnit(const std::string& nameKey, const engine::Sprite* icon);
    void HideProgress();
    // The era's pictures in order; those after `currentIndex` are black.
    void ShowProgress(int currentIndex, const std::vector<const engine::Sprite*>& unitSprites);
    engine::Vector3 RewardPosition() const;

    const engine::Slider& ProgressSlider() const { return *slider; }
    const std::vector<engine::Image*>& ProgressIconImages() const { return progressIconImages; }

    // "rewardText", "rewardTransform", "nameText", "iconImage", "progressGroup", "slider",
    // "progressIconsParent", "progressIconTemplate" (an Image on its root), and the dialog's
    // "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Text* rewardText = nullptr;
    engine::Node* rewardTransform = nullptr;
    engine::Text* nameText = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Node* progressGroup = nullptr;
    engine::Slider* slider = nullptr;
    engine::Node* progressIconsParent = nullptr;
    const engine::Template* progressIconTemplate = nullptr;
    std::vector<engine::Image*> progressIconImages;
};

}  // namespace game
