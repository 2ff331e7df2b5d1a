#pragma once

#include <functional>
#include <memory>

#include "engine/core/Vector3.h"
#include "engine/pool/SceneObjectPoolBase.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Template;
}  // namespace engine

namespace game {

// Flies pictures across the screen: a reward to the balance it was added to, a creature made
// in another era to that era's button. A picture grows to `maxSizeFactor` on the first half
// of its flight and shrinks as it lands; pictures are pooled.
class FlyingPicturePanel final : public engine::Component {
public:
    FlyingPicturePanel();
    ~FlyingPicturePanel() override;

    // From and to world points; `arrived` (may be empty) runs when the picture lands.
    void Play(const engine::Sprite* sprite, engine::Vector3 start, engine::Vector3 target,
              std::function<void()> arrived);
    int FlyingCount() const { return flying; }

    // "parent" (where pictures fly), "pictureTemplate" (an Image on its root), "duration"
    // (seconds), "maxSizeFactor".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Node* parent = nullptr;
    const engine::Template* pictureTemplate = nullptr;
    float duration = 0.8f;
    float maxSizeFactor = 1.4f;
    int flying = 0;
    std::unique_ptr<engine::SceneObjectPoolBase<engine::Image>> pool;
};

}  // namespace game
