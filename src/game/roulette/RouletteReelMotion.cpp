#include "game/roulette/RouletteReelMotion.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// The slow-down is an ease-out with a swing past the end: f(s) = 1 + 2 (s-1)^3 + (s-1)^2.
// It starts at four times its average speed and passes the end by 1/27 of its length.
constexpr float SlowDownStartSlope = 4.0f;

float SlowDown(float s) {
    const float w = s - 1;
    return 1 + 2 * w * w * w + w * w;
}
float SlowDownSlope(float s) {
    const float w = s - 1;
    return 6 * w * w + 2 * w;
}
}  // namespace

RouletteReelMotion::RouletteReelMotion(int cells, float topSpeed)
    : cells(cells), topSpeed(std::max(topSpeed, 1.0f)) {
    slowDownSeconds = SlowDownCells * SlowDownStartSlope / this->topSpeed;
    const float windUpCells = this->topSpeed * WindUpSeconds / 2;
    runSeconds = std::max(0.0f, (cells - windUpCells - SlowDownCells) / this->topSpeed);
    duration = WindUpSeconds + runSeconds + slowDownSeconds;
}

float RouletteReelMotion::Distance(float time) const {
    if (time <= 0) return 0;
    if (time >= duration) return static_cast<float>(cells);
    if (time < WindUpSeconds) return topSpeed * time * time / (2 * WindUpSeconds);
    const float slowDownStart = WindUpSeconds + runSeconds;
    if (time < slowDownStart) return topSpeed * (WindUpSeconds / 2 + (time - WindUpSeconds));
    // Measured back from the stop, so the end is exact whatever the rounding before it.
    const float s = (time - slowDownStart) / slowDownSeconds;
    return static_cast<float>(cells) - SlowDownCells * (1 - SlowDown(s));
}

float RouletteReelMotion::SpeedFactor(float time) const {
    if (time <= 0 || time >= duration) return 0;
    if (time < WindUpSeconds) return time / WindUpSeconds;
    const float slowDownStart = WindUpSeconds + runSeconds;
    if (time < slowDownStart) return 1;
    const float s = (time - slowDownStart) / slowDownSeconds;
    return std::clamp(std::abs(SlowDownSlope(s)) / SlowDownStartSlope, 0.0f, 1.0f);
}

}  // namespace game
