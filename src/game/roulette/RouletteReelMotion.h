#pragma once

namespace game {

// How far a reel has turned, in cells, at a time into its spin: it winds up to top speed,
// runs, then slows down, swings a little past its stop and settles back exactly on it. The
// distance is a whole number of cells, so the cell that was dressed with the drawn symbol
// ends on the middle line.
class RouletteReelMotion final {
public:
    // Top speed in cells per second; the wind-up and the slow-down are fixed, the run in
    // between takes what is left of `cells`.
    RouletteReelMotion(int cells, float topSpeed);

    int Cells() const { return cells; }
    float Duration() const { return duration; }
    // Cells turned at `time` seconds after the start: 0 before it, exactly Cells() from
    // Duration() on; a little more than Cells() shortly before the end (the swing past).
    float Distance(float time) const;
    // The speed at `time` as a share of the top speed, 0 to 1 (how blurred the symbols are).
    float SpeedFactor(float time) const;

    static constexpr float WindUpSeconds = 0.18f;
    // Cells covered while slowing down; the swing past the stop is about 4 % of them.
    static constexpr float SlowDownCells = 5.0f;

private:
    int cells;
    float topSpeed;
    float runSeconds;
    float slowDownSeconds;
    float duration;
};

}  // namespace game
