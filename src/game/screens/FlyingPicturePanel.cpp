/*
 * Moves each picture with two tween chains that run side by side, one for position and one for
 * scale, both timed by the same duration. The position chain ends the flight: it lowers the count,
 * returns the picture to the pool and calls the caller back. Flights are independent, so several
 * can overlap.
 */
#include "game/screens/FlyingPicturePanel.h"

#include "engine/anim/TweenSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/gui/Window.h"
#include "game/screens/UiPlacement.h"

namespace game {

FlyingPicturePanel::FlyingPicturePanel() = default;
FlyingPicturePanel::~FlyingPicturePanel() = default;

void FlyingPicturePanel::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("parent", parent);
    binder.TemplateRef("pictureTemplate", pictureTemplate, true);
    binder.Value("duration", duration);
    binder.Value("maxSizeFactor", maxSizeFactor);
}

void FlyingPicturePanel::Play(const engine::Sprite* sprite, engine::Vector3 start,
                              engine::Vector3 target, std::function<void()> arrived) {
    // Made on the first flight, when the template and parent are bound and the owning window can
    // be looked up.
    if (pool == nullptr) {
        pool = std::make_unique<engine::SceneObjectPoolBase<engine::Image>>(
            *pictureTemplate, *parent, GetNode().GetComponentInParent<Window>());
    }
    engine::Image& picture = pool->PopItem(parent, start);
    // With a null sprite the picture keeps the one it already has, which may come from an earlier
    // flight.
    if (sprite != nullptr) picture.SetSprite(sprite);
    engine::Node& node = picture.GetNode();
    // A reused picture still has its landing scale, so growth is restarted from zero.
    node.SetLocalScale({0, 0});
    ++flying;
    engine::TweenSystem& tweens = GetScene().Tweens();
    UiPlacement::PlaceAtWorld(node, start);
    tweens
        .Value(&picture, 0, 1, duration,
               [&node, start, target](float t) {
                   UiPlacement::PlaceAtWorld(node, {start.x + (target.x - start.x) * t,
                                                    start.y + (target.y - start.y) * t, 0});
               })
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([this, &picture, arrived = std::move(arrived)] {
            // The count and pool are updated before the callback, which may therefore start
            // another flight at once.
            --flying;
            pool->PushItem(picture);
            if (arrived) arrived();
        });
    const float half = duration * 0.5f;
    // With a duration of 0.8 the picture grows to 1.4 in 0.4 seconds, then shrinks to 0.35 in the
    // other 0.4.
    tweens.Scale(node, {maxSizeFactor, maxSizeFactor}, half)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([&tweens, &node, half] {
            tweens.Scale(node, {0.35f, 0.35f}, half).SetEase(engine::Ease::InQuad);
        });
}

}  // namespace game
