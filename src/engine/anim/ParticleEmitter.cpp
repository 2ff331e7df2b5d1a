/*
 * Simulates particles in world space and draws them as sprites. Play resets the emission clock;
 * each Update then moves the living particles, drops the expired ones, emits what the rate and the
 * bursts owe and refreshes the bounds. Emission and particle life are separate: Stop or the end of
 * the duration ends only the first, and Finished is raised by the Update that takes the emitter
 * from alive to not alive. Draw works out size and colour from each particle's age and changes no
 * state.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"

namespace engine {

// A seed of 0 or more gives a repeatable sequence, while a negative one falls back to the creation
// index. This reseeds the generator, so a SetSeed call counts only when made afterwards.
void ParticleEmitter::Awake() {
    random.seed(seed >= 0 ? static_cast<std::uint32_t>(seed)
                          : static_cast<std::uint32_t>(CreationIndex()));
    UpdateBounds();
}

// The played flag keeps an emitter that was already started by hand from being restarted here.
void ParticleEmitter::Start() {
    if (playOnStart && !played) Play();
}

// Restarts emission but leaves living particles alone; call Clear first for a fresh start, as
// ParticleEffect does.
void ParticleEmitter::Play() {
    played = true;
    emitting = true;
    emitTime = 0;
    emitCarry = 0;
    nextBurst = 0;
    // nextBurst walks the list once per pass, which works only in time order, and SetBursts does
    // not sort.
    std::sort(bursts.begin(), bursts.end());
    // Bursts at time 0 come out at once.
    while (nextBurst < bursts.size() && bursts[nextBurst].first <= 0)
        Emit(bursts[nextBurst++].second);
    UpdateBounds();
}

void ParticleEmitter::Stop() { emitting = false; }

void ParticleEmitter::Clear() {
    particles.clear();
    UpdateBounds();
}

// An empty or reversed range gives min without drawing a random number, so fixed values do not
// advance the sequence.
float ParticleEmitter::Pick(Range range) {
    if (range.max <= range.min) return range.min;
    std::uniform_real_distribution<float> pick(range.min, range.max);
    return pick(random);
}

// Particles over the limit are dropped, not postponed: with 98 alive, a limit of 100 and a count
// of 5, two are added.
void ParticleEmitter::Emit(int count) {
    const Vector2 origin = GetNode().Position().XY();
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        Particle particle;
        // The spread is centred on the direction: 90 with a spread of 60 gives angles from 60 to
        // 120 degrees.
        const float angle = (direction + Pick({-spread * 0.5f, spread * 0.5f})) * Mathf::Deg2Rad;
        const Vector2 heading{std::cos(angle), std::sin(angle)};
        // The square root spreads particles evenly over the disc. Half the radius encloses a
        // quarter of the area, and a draw of 0.25 lands exactly there; without the root they would
        // crowd the centre.
        const float distance = radius > 0 ? radius * std::sqrt(Pick({0, 1})) : 0.0f;
        particle.position = origin + heading * distance;
        particle.velocity = heading * Pick(speed);
        // The lower limit keeps Draw from dividing by a zero lifetime.
        particle.lifetime = std::max(0.01f, Pick(lifetime));
        particle.size = Pick(size);
        particle.rotation = Pick(rotation);
        particle.spin = Pick(spin);
        particles.push_back(particle);
    }
}

void ParticleEmitter::Update() {
    const float delta = GetScene().GetTime().DeltaTime();
    const bool wasAlive = IsAlive();
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity.y -= gravity * delta;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    // Removing expired particles before emitting frees their places under maxParticles for this
    // same Update. New particles are first moved in the next one.
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) {
        emitTime += delta;
        // The fraction is carried over so that low rates still emit: at rate 10 and steps of
        // 0.016, each adds 0.16, the seventh reaches 1.12, one particle comes out and 0.12
        // remains.
        emitCarry += rate * delta;
        const int due = static_cast<int>(emitCarry);
        emitCarry -= due;
        Emit(due);
        // Runs before the duration check, so a burst timed exactly at the duration still fires
        // before the pass ends.
        while (nextBurst < bursts.size() && bursts[nextBurst].first <= emitTime)
            Emit(bursts[nextBurst++].second);
        if (emitTime >= duration) {
            if (loop) {
                // Keeps the overrun so that loops do not drift: 1.02 with a duration of 1
                // continues at 0.02. The minimum avoids fmod by zero, which would give NaN.
                emitTime = std::fmod(emitTime, std::max(duration, 1e-3f));
                nextBurst = 0;
            } else {
                emitting = false;
            }
        }
    }
    UpdateBounds();
    if (wasAlive && !IsAlive()) Finished.Raise();
}

// Covers the particle positions, padded by the sprite's longer side times the largest particle
// size: a 0.5 by 0.3 sprite at size 2 adds 1 on each side. With no particles it is a small square
// at the node, and 0.1 stands in for a missing sprite.
void ParticleEmitter::UpdateBounds() {
    const float reach = sprite != nullptr ? std::max(sprite->Size().x, sprite->Size().y) : 0.1f;
    if (particles.empty()) {
        bounds = Rect::FromCenter(GetNode().Position().XY(), {reach, reach});
        return;
    }
    Vector2 min = particles.front().position;
    Vector2 max = min;
    float largest = 0;
    for (const Particle& particle : particles) {
        min = {std::min(min.x, particle.position.x), std::min(min.y, particle.position.y)};
        max = {std::max(max.x, particle.position.x), std::max(max.y, particle.position.y)};
        largest = std::max(largest, particle.size);
    }
    const float margin = reach * largest;
    bounds = Rect::FromMinMax(min - Vector2{margin, margin}, max + Vector2{margin, margin});
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (sprite == nullptr) return;
    const Color tint = TintedColor();
    for (const Particle& particle : particles) {
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        const float scale = particle.size * sizeOverLifetime.Evaluate(life);
        const Affine2 world =
            Affine2::FromTRS(particle.position, particle.rotation, {scale, scale});
        context.painter.DrawSprite(*sprite, context.worldToPixels * world,
                                   Color::Lerp(startColor, endColor, life) * tint);
    }
}

void ParticleEmitter::BindProperties(PropertyBinder& binder) {
    Renderable::BindProperties(binder);
    binder.SpriteRef("sprite", sprite, true);
    binder.Value("duration", duration);
    binder.Value("loop", loop);
    binder.Value("playOnStart", playOnStart);
    binder.Value("rate", rate);
    binder.Value("maxParticles", maxParticles);
    // A missing key keeps the default, and a one-element list such as [2] becomes the fixed range
    // 2 to 2. Other lengths are reported and leave the target unchanged.
    auto range = [&](const char* key, Range& target) {
        std::vector<float> values;
        if (!binder.Has(key)) return;
        binder.Value(key, values);
        if (values.size() == 1) values.push_back(values[0]);
        if (values.size() != 2) {
            binder.Problem(binder.Describe(key) + ": expected [min, max]");
            return;
        }
        target = {values[0], values[1]};
    };
    range("lifetime", lifetime);
    range("speed", speed);
    range("size", size);
    range("rotation", rotation);
    range("spin", spin);
    binder.Value("direction", direction);
    binder.Value("spread", spread);
    binder.Value("radius", radius);
    binder.Value("gravity", gravity);
    binder.Value("startColor", startColor);
    binder.Value("endColor", endColor);
    binder.Value("seed", seed);
    std::vector<Vector2> burstList;
    binder.Value("bursts", burstList);
    // Each burst is read as a vector, x being the time and y the count cut to a whole number, and
    // is appended to those already set.
    for (const Vector2& burst : burstList) bursts.emplace_back(burst.x, static_cast<int>(burst.y));
    if (binder.Has("sizeOverLifetime")) {
        nlohmann::json curve;
        binder.Json("sizeOverLifetime", curve);
        // A malformed curve is reported as a problem and the current curve stays, because the
        // throw comes before the assignment.
        try {
            sizeOverLifetime = AnimationCurve::FromJson(curve, binder.Describe("sizeOverLifetime"));
        } catch (const std::invalid_argument& error) {
            binder.Problem(error.what());
        }
    }
}

}  // namespace engine
