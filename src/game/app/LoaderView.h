#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace game {

class IVersionProvider;

// The loading screen shown while the game starts: a progress bar that moves smoothly towards
// the progress it is given, its percentage, a rocking egg and the version text. Made from the
// template "GUI/LoaderWindow"; Close removes it.
class LoaderView final : public engine::Component {
public:
    void Show(const IVersionProvider& versionProvider);
    // The bar moves there over the next frames; it never moves back.
    void SetProgress(float progress);
    float TargetProgress() const { return targetProgress; }
    // What the bar shows now.
    float ShownProgress() const { return shownProgress; }
    void Close();

    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowProgress();

    engine::SpriteRenderer* fill = nullptr;
    engine::TextRenderer* percentText = nullptr;
    engine::TextRenderer* versionText = nullptr;
    engine::Node* egg = nullptr;
    float fillWidth = 4.2f;  // world units at progress 1
    float speed = 4.0f;      // share of the remaining way covered per second
    float targetProgress = 0;
    float shownProgress = 0;
};

}  // namespace game
