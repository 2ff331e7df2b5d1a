/*
 * Runs value animations held as shared TweenState records. The factory methods fill in closures:
 * capture reads the start value, where one is needed, and apply writes a blended one. Each Step
 * uses up the delay, begins the tween, then applies its progress or completes it. Tween handles
 * share the record with the system, so chained setters still take effect after it has been added.
 * Records that end during a Step are only marked done and are removed after the loop, which lets
 * callbacks add or kill tweens meanwhile.
 */
#include "engine/anim/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"

namespace engine {

namespace detail {

// Takes the start value once only. Complete and Rewind call it as well, so a tween ended during
// its delay still has a start value to work from.
void TweenState::Begin() {
    if (started) return;
    started = true;
    if (capture) capture();
}

// Turns total running time into a pass number and the progress within that pass. A zero duration
// goes straight to the end value, avoiding a division by zero.
void TweenState::ApplyAt(float elapsedSeconds) {
    if (duration <= 0) {
        apply(Easing::Evaluate(ease, 1));
        return;
    }
    // With a duration of 0.5, 1.7 seconds is pass 3 at progress 0.4. PingPong runs odd passes
    // backwards, so 0.4 becomes 0.6; turning it round before easing makes the way back retrace the
    // same curve.
    const int pass = static_cast<int>(std::floor(elapsedSeconds / duration));
    float progress = (elapsedSeconds - pass * duration) / duration;
    const bool backwards = loopType == Tween::LoopType::PingPong && pass % 2 == 1;
    if (backwards) progress = 1 - progress;
    apply(Easing::Evaluate(ease, progress));
}

// Ends the tween at most once. Setting done first makes a Kill or Complete from inside the
// callback do nothing.
void TweenState::Finish(bool callBack) {
    if (done) return;
    done = true;
    if (callBack && onComplete) {
        // Moved to a local so that the running function stays alive even if the callback replaces
        // onComplete through a handle.
        const std::function<void()> callback = std::move(onComplete);
        callback();
    }
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state) {
        // Zero passes count as one. Every negative number, not just -1, repeats for ever, since
        // later tests ask only for loops below 0.
        state->loops = loops == 0 ? 1 : loops;
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state) state->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (state) state->unscaled = unscaled;
    return *this;
}

// There is one callback per tween; a second call replaces the first.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

// Writes the final value before finishing, so OnComplete sees the target already in place. On an
// ended tween, or one whose owner is gone, it does nothing.
void Tween::Complete() {
    if (!IsActive()) return;
    state->Begin();
    if (state->loops < 0) {
        state->apply(Easing::Evaluate(state->ease, 1));
    } else {
        // An even number of PingPong passes ends where it began: 2 passes finish at 0, 3 finish at
        // 1.
        const bool endsBackwards = state->loopType == LoopType::PingPong && state->loops % 2 == 0;
        state->apply(Easing::Evaluate(state->ease, endsBackwards ? 0.0f : 1.0f));
    }
    state->Finish(true);
}

void Tween::Rewind() {
    if (!IsActive()) return;
    // Needed for a tween still in its delay: without it the target would be set from a start value
    // that was never read.
    state->Begin();
    state->apply(Easing::Evaluate(state->ease, 0));
    state->Finish(false);
}

// Needs no owner check because it never touches the target.
void Tween::Kill() {
    if (state) state->Finish(false);
}

// The owner test protects the closures, which hold plain references or pointers to the target;
// Complete and Rewind rely on it before calling apply.
bool Tween::IsActive() const { return state && !state->done && !state->OwnerGone(); }

float Tween::Elapsed() const { return state ? state->elapsed : 0.0f; }

// Sets up what all tweens share. The owner's life token shows whether the target still exists, and
// hasOwner marks that there is an owner to watch. The target pointer is only compared, by
// KillTweensOf. A negative duration becomes 0.
std::shared_ptr<detail::TweenState> TweenSystem::NewState(Object* owner, const void* target,
                                                          float duration) {
    auto state = std::make_shared<detail::TweenState>();
    if (owner != nullptr) {
        state->owner = owner->LifeToken();
        state->hasOwner = true;
    }
    state->target = target;
    state->duration = std::max(0.0f, duration);
    return state;
}

// Writes nothing to the target yet; the first value is applied by a later Step, or by Complete or
// Rewind.
Tween TweenSystem::Add(std::shared_ptr<detail::TweenState> state) {
    tweens.push_back(state);
    return Tween(std::move(state));
}

// The pattern for the tweens below: the start value sits behind a shared_ptr because capture and
// apply are separate closures that must see the same value. The node is held by reference, which
// is valid only while its owner token lives.
Tween TweenSystem::Move(Node& node, Vector3 worldTarget, float duration) {
    auto state = NewState(&node, &node, duration);
    auto from = std::make_shared<Vector3>();
    state->capture = [&node, from] { *from = node.Position(); };
    state->apply = [&node, from, worldTarget](float t) {
        node.SetPosition(Vector3::Lerp(*from, worldTarget, t));
    };
    return Add(std::move(state));
}

Tween TweenSystem::MoveLocal(Node& node, Vector3 localTarget, float duration) {
    auto state = NewState(&node, &node, duration);
    auto from = std::make_shared<Vector3>();
    state->capture = [&node, from] { *from = node.LocalPosition(); };
    state->apply = [&node, from, localTarget](float t) {
        node.SetLocalPosition(Vector3::Lerp(*from, localTarget, t));
    };
    return Add(std::move(state));
}

// Reads the whole position again at each step and changes only x, so a MoveLocalY on the same node
// can run at the same time. MoveLocal would overwrite both.
Tween TweenSystem::MoveLocalX(Node& node, float x, float duration) {
    auto state = NewState(&node, &node, duration);
    auto from = std::make_shared<float>();
    state->capture = [&node, from] { *from = node.LocalPosition().x; };
    state->apply = [&node, from, x](float t) {
        Vector3 position = node.LocalPosition();
        position.x = *from + (x - *from) * t;
        node.SetLocalPosition(position);
    };
    return Add(std::move(state));
}

Tween TweenSystem::MoveLocalY(Node& node, float y, float duration) {
    auto state = NewState(&node, &node, duration);
    auto from = std::make_shared<float>();
    state->capture = [&node, from] { *from = node.LocalPosition().y; };
    state->apply = [&node, from, y](float t) {
        Vector3 position = node.LocalPosition();
        position.y = *from + (y - *from) * t;
        node.SetLocalPosition(position);
    };
    return Add(std::move(state));
}

Tween TweenSystem::Scale(Node& node, Vector2 target, float duration) {
    auto state = NewState(&node, &node, duration);
    auto from = std::make_shared<Vector2>();
    state->capture = [&node, from] { *from = node.LocalScale(); };
    state->apply = [&node, from, target](float t) {
        node.SetLocalScale(Vector2::Lerp(*from, target, t));
    };
    return Add(std::move(state));
}

// Blends the plain numbers and does not look for the shorter way round: from 350 to 10 it turns
// back through 180.
Tween TweenSystem::Rotate(Node& node, float localDegrees, float duration) {
    auto state = NewState(&node, &node, duration);
    auto from = std::make_shared<float>();
    state->capture = [&node, from] { *from = node.LocalRotation(); };
    state->apply = [&node, from, localDegrees](float t) {
        node.SetLocalRotation(*from + (localDegrees - *from) * t);
    };
    return Add(std::move(state));
}

Tween TweenSystem::Fade(Renderable& renderable, float alpha, float duration) {
    auto state = NewState(&renderable, &renderable, duration);
    auto from = std::make_shared<float>();
    state->capture = [&renderable, from] { *from = renderable.Alpha(); };
    state->apply = [&renderable, from, alpha](float t) {
        renderable.SetAlpha(*from + (alpha - *from) * t);
    };
    return Add(std::move(state));
}

// NewState gets no Object here, so the material itself is set as the owner by hand. The closures
// use the raw pointer and do not keep the material alive themselves.
Tween TweenSystem::Fade(const std::shared_ptr<Material>& material, float alpha, float duration) {
    auto state = NewState(nullptr, material.get(), duration);
    state->owner = material;
    state->hasOwner = true;
    auto from = std::make_shared<float>();
    Material* target = material.get();
    state->capture = [target, from] { *from = target->Alpha(); };
    state->apply = [target, from, alpha](float t) {
        target->SetAlpha(*from + (alpha - *from) * t);
    };
    return Add(std::move(state));
}

Tween TweenSystem::ColorTo(Renderable& renderable, Color targetColor, float duration) {
    auto state = NewState(&renderable, &renderable, duration);
    auto from = std::make_shared<Color>();
    state->capture = [&renderable, from] { *from = renderable.GetColor(); };
    state->apply = [&renderable, from, targetColor](float t) {
        renderable.SetColor(Color::Lerp(*from, targetColor, t));
    };
    return Add(std::move(state));
}

// Needs no capture since the start is given. The setter may receive values outside the range when
// the ease overshoots: from 0 to 10, an eased 1.1 gives 11. With a null owner the tween runs until
// it completes or is killed.
Tween TweenSystem::Value(Object* owner, float from, float to, float duration,
                         std::function<void(float)> setter) {
    auto state = NewState(owner, owner, duration);
    state->apply = [from, to, setter = std::move(setter)](float t) {
        setter(from + (to - from) * t);
    };
    return Add(std::move(state));
}

// Works on a copy because completing runs callbacks that may add tweens and so reallocate the
// list; tweens added that way are left alone. The done test also skips those an earlier callback
// has just ended.
void TweenSystem::KillTweensOf(const void* target, bool complete) {
    const std::vector<std::shared_ptr<detail::TweenState>> running = tweens;
    for (const auto& state : running) {
        if (state->target != target || state->done) continue;
        Tween tween(state);
        if (complete) {
            tween.Complete();
        } else {
            tween.Kill();
        }
    }
}

// Ends everything without callbacks. During a Step the list must keep its size because the loop is
// still indexing it, so the marked records are left for Step to remove.
void TweenSystem::KillAll() {
    for (const auto& state : tweens) state->done = true;
    if (stepping == 0) tweens.clear();
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens.begin(), tweens.end(),
                      [](const auto& state) { return !state->done && !state->OwnerGone(); }));
}

void TweenSystem::Step() {
    ++stepping;
    // The count is fixed up front, so tweens added by callbacks wait for the next Step.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference: a callback that adds a tween may reallocate the
        // list.
        const std::shared_ptr<detail::TweenState> state = tweens[i];
        if (state->done) continue;
        if (state->OwnerGone()) {
            state->done = true;
            continue;
        }
        float delta = state->unscaled ? time.UnscaledDeltaTime() : time.DeltaTime();
        // Time left over after the delay goes into the tween: a delay of 0.1 and a step of 0.25
        // start it at 0.15 seconds.
        if (state->delay > 0) {
            const float used = std::min(state->delay, delta);
            state->delay -= used;
            delta -= used;
            if (state->delay > 0) continue;
        }
        state->Begin();
        state->elapsed += delta;
        // Three passes of 0.5 seconds make 1.5; -1 marks an endless tween. A zero duration gives
        // 0, so a finite tween completes as soon as its delay is over.
        const float total = state->loops < 0 ? -1.0f : state->duration * state->loops;
        if (total >= 0 && state->elapsed >= total) {
            // ApplyAt would not do here: at exactly the total time it would count a new pass and
            // jump back to progress 0.
            Tween(state).Complete();
            continue;
        }
        state->ApplyAt(state->elapsed);
    }
    --stepping;
    std::erase_if(tweens, [](const auto& state) { return state->done || state->OwnerGone(); });
}

}  // namespace engine
