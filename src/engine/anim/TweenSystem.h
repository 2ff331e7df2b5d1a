#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Material;
class Node;
class Object;
class Renderable;
class Time;

namespace detail {
struct TweenState {
    std::weak_ptr<const void> owner;  // the tween ends when its target is freed
    bool hasOwner = false;
    std::function<void()> capture;     // takes the start value
    std::function<void(float)> apply;  // eased progress 0..1 (may overshoot)
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Tween::LoopType loopType = Tween::LoopType::Restart;
    bool unscaled = false;
    bool started = false;
    bool done = false;
    std::function<void()> onComplete;
    const void* target = nullptr;

    bool OwnerGone() const { return hasOwner && owner.expired(); }
    void Begin();
    void ApplyAt(float elapsedSeconds);
    void Finish(bool callBack);
};
}  // namespace detail

// Runs the scene's tweens once per frame after the routines. Moves and rotations act on the
// node's world position or local values as named; fades act on a renderer's or a material's
// alpha. Default easing is OutQuad.
class TweenSystem final {
public:
    explicit TweenSystem(const Time& time) : time(time) {}

    Tween Move(Node& node, Vector3 worldTarget, float duration);
    Tween MoveLocal(Node& node, Vector3 localTarget, float duration);
    Tween MoveLocalX(Node& node, float x, float duration);
    Tween MoveLocalY(Node& node, float y, float duration);
    Tween Scale(Node& node, Vector2 target, float duration);
    Tween Rotate(Node& node, float localDegrees, float duration);
    Tween Fade(Renderable& renderable, float alpha, float duration);
    Tween Fade(const std::shared_ptr<Material>& material, float alpha, float duration);
    Tween ColorTo(Renderable& renderable, Color target, float duration);
    // Any float: `setter` receives the value from `from` to `to`; ends when `owner` (if given)
    // is destroyed.
    Tween Value(Object* owner, float from, float to, float duration,
                std::function<void(float)> setter);

    // Ends every tween on this target (a node, a renderer or a material), completing them first
    // when asked.
    void KillTweensOf(const void* target, bool complete = false);
    void KillAll();
    std::size_t ActiveCount() const;

    void Step();

private:
    Tween Add(std::shared_ptr<detail::TweenState> state);
    std::shared_ptr<detail::TweenState> NewState(Object* owner, const void* target, float duration);

    const Time& time;
    std::vector<std::shared_ptr<detail::TweenState>> tweens;
    int stepping = 0;
};

}  // namespace engine
