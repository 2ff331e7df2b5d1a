#pragma once

#include <cstdint>

namespace engine {

// The frame clock of the running game: frame time (scaled and unscaled), the time since the
// scene started, real time since the application started, the global time scale and the frame
// counter. The app advances it once per frame, from the real clock or a manual one in tests.
class Time final {
public:
    // Seconds of the current frame, multiplied by the time scale.
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    // Scaled seconds summed over all frames.
    double TimeSinceStart() const { return scaledTime; }
    double UnscaledTimeSinceStart() const { return unscaledTime; }
    // Seconds since the application started, not scaled and running also while paused.
    double RealTimeSinceStartup() const { return realTime; }
    std::int64_t FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }
    // 0 stops scaled time (tweens, scaled waits, animations); negative values count as 0.
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }

    // Called by the app at the start of each frame.
    void BeginFrame(float unscaledFrameSeconds, double realTimeNow) {
        unscaledDeltaTime = unscaledFrameSeconds;
        deltaTime = unscaledFrameSeconds * timeScale;
        unscaledTime += unscaledFrameSeconds;
        scaledTime += deltaTime;
        realTime = realTimeNow;
        ++frameCount;
    }
    void SetRealTime(double realTimeNow) { realTime = realTimeNow; }

private:
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double scaledTime = 0;
    double unscaledTime = 0;
    double realTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
};

}  // namespace engine
