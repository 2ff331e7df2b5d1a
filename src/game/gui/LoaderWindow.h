#pragma once

#include <string>

#include "game/gui/Window.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The loading screen shown while the game starts: a progress bar that moves smoothly towards
// the progress it is given, its percentage, a rocking egg and the version.
class LoaderWindow final : public Window {
public:
    static constexpr WindowKind Kind{
        .resourceName = "LoaderWindow", .onTop = true, .dialog = false};

    // The bar moves there over the next frames.
    void SetProgress(float progress) { targetProgress = progress; }
    void SetVersion(const std::string& version);
    float TargetProgress() const { return targetProgress; }
    // What the bar shows now.
    float ShownProgress() const;

    // "progressBar" (a slider from 0 to 1), "versionText", "smoothness"; optional
    // "percentText" and "egg".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPercent();

    engine::Slider* progressBar = nullptr;
    engine::Text* versionText = nullptr;
    engine::Text* percentText = nullptr;
    engine::Node* egg = nullptr;
    float smoothness = 4;
    float targetProgress = 0;
};

}  // namespace game
