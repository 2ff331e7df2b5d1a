#pragma once

#include "engine/core/Event.h"

namespace game {

class IScreenProvider;

// Measures the screen's proportions (width over height, rounded to two decimals) and tells the
// layout components when they change: on the first measure, on a rotation or a resize.
class AspectAdaptationController final {
public:
    // The screen provider may be missing; measuring then fails with "ScreenProvider is null".
    explicit AspectAdaptationController(const IScreenProvider* screenProvider);

    engine::Event<double> AspectUpdated;

    // Measures now and raises AspectUpdated when the rounded ratio differs from the last one.
    void UpdateAspect();
    double Aspect() const { return lastAspect; }

    // Width over height rounded to two decimals, halves to even (1080 x 1920 gives 0.56).
    static double RoundedAspect(int width, int height);

private:
    const IScreenProvider* screenProvider;
    double lastAspect = 0;
};

}  // namespace game
