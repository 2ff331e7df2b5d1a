#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/ads/RewardLook.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Node;
class Template;
}  // namespace engine

namespace game {

class PossibleRewardControl;

// What the flying chest may hold, in two rows of rewards (three on top, the rest below), and
// the button that opens it for an advertisement.
class ChestPreviewWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "ChestPreviewWindow", .onTop = true, .dialog = true};
    static constexpr int TopRowCapacity = 3;

    engine::Event<> OpenButtonClicked;
    // The player chose another language: texts made from data are to be made again.
    engine::Event<> LanguageChanged;

    // On the top row while it has fewer than three, else on the bottom row.
    PossibleRewardControl& AddPossibleReward(const RewardLook& look);
    const std::vector<PossibleRewardControl*>& TopRow() const { return topRow; }
    const std::vector<PossibleRewardControl*>& BottomRow() const { return bottomRow; }
    engine::Button& OpenButton() const { return *openButton; }

    void SetLocalizator(ILocalizator* localizator) override;

    // "openButton", "possibleRewardTemplate", "topParent", "bottomParent" and the dialog's
    // "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Button* openButton = nullptr;
    const engine::Template* possibleRewardTemplate = nullptr;
    engine::Node* topParent = nullptr;
    engine::Node* bottomParent = nullptr;
    std::vector<PossibleRewardControl*> topRow;     // shown, owned by the scene
    std::vector<PossibleRewardControl*> bottomRow;  // shown, owned by the scene
    engine::Subscription openClicked;
    engine::Subscription languageChanged;
};

}  // namespace game
