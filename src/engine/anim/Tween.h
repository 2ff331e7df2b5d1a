#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"

namespace engine {

namespace detail {
struct TweenState;
}

// A running value animation made by TweenSystem, configured by chaining:
//   scene.Tweens().Move(node, target, 0.4f).SetEase(Ease::OutBack).OnComplete([this] { ... });
// The start value is taken when the tween begins (after its delay). A tween whose target is
// destroyed ends silently. A copy refers to the same tween; an empty one does nothing.
class Tween final {
public:
    enum class LoopType { Restart, PingPong };

    Tween() = default;

    Tween& SetEase(Ease ease);
    // Number of passes; -1 repeats for ever. PingPong passes alternate forwards and back.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Runs on unscaled time, so a time scale of 0 does not hold it.
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);

    // Jumps to the end (for endless loops, the end of a forward pass) and calls OnComplete.
    void Complete();
    // Puts the target back to its start value and ends without calling OnComplete.
    void Rewind();
    // Ends where it is, without calling OnComplete.
    void Kill();
    bool IsActive() const;
    // Seconds run so far in all passes (delay not counted).
    float Elapsed() const;

private:
    friend class TweenSystem;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state(std::move(state)) {}

    std::shared_ptr<detail::TweenState> state;
};

}  // namespace engine
