#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderable.h"

namespace engine {

class Sprite;

// Emits and draws sprite particles: a rate per second and timed bursts over `duration` (then
// again when looping), each particle with a random lifetime, speed, direction within a spread,
// size, rotation and spin, pulled by gravity, its colour going from the start to the end colour
// and its size following a curve over its life. Particles live in the world (they stay behind
// when the emitter moves). Finished is raised once all particles of a play have died after
// emission ended.
//
// Template properties: sprite, duration, loop, playOnStart, rate, bursts [[time, count], ...],
// maxParticles, lifetime [min, max], speed [min, max], size [min, max] (scale of the sprite),
// rotation [min, max], spin [min, max] (degrees per second), direction (degrees, 90 is up),
// spread (degrees), radius (of the spawn disc), gravity (units per second squared, down),
// startColor, endColor, sizeOverLifetime (a curve over 0..1), seed.
class ParticleEmitter final : public Renderable {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };

    void Play();
    // Stops emitting; living particles play out.
    void Stop();
    void Clear();
    bool IsEmitting() const { return emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting || !particles.empty(); }
    std::size_t ParticleCount() const { return particles.size(); }

    void SetSprite(const Sprite* newSprite) { sprite = newSprite; }
    void SetRate(float perSecond) { rate = perSecond; }
    void SetBursts(std::vector<std::pair<float, int>> newBursts) { bursts = std::move(newBursts); }
    void SetDuration(float seconds) { duration = seconds; }
    void SetLoop(bool repeat) { loop = repeat; }
    void SetLifetime(Range seconds) { lifetime = seconds; }
    void SetSpeed(Range unitsPerSecond) { speed = unitsPerSecond; }
    void SetSeed(std::uint32_t seed) { random.seed(seed); }

    Event<> Finished;

    void Draw(DrawContext& context) override;
    Rect WorldBounds() const override { return bounds; }
    void BindProperties(PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
    };

    void Emit(int count);
    float Pick(Range range);
    void UpdateBounds();

    const Sprite* sprite = nullptr;
    float duration = 1;
    bool loop = false;
    bool playOnStart = true;
    float rate = 10;
    std::vector<std::pair<float, int>> bursts;
    int maxParticles = 100;
    Range lifetime{0.6f, 1.0f};
    Range speed{1, 2};
    Range size{1, 1};
    Range rotation{0, 0};
    Range spin{0, 0};
    float direction = 90;
    float spread = 360;
    float radius = 0;
    float gravity = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(1);
    int seed = -1;

    std::minstd_rand random;
    std::vector<Particle> particles;
    bool emitting = false;
    bool played = false;
    float emitTime = 0;
    float emitCarry = 0;
    std::size_t nextBurst = 0;
    Rect bounds;
};

}  // namespace engine
