#pragma once
// Frame time: what the game reads as delta time, game time and frame count.
//
// `FrameClock` is the state, owned by the runtime and advanced once per frame;
// `Time` is the static facade over the running engine's clock. Scaled values stop
// at a time scale of 0 (as while an advertisement is on screen); unscaled and real
// values go on. Seconds throughout. Inside a fixed step `DeltaTime` is the fixed
// step, as the game's physics code expects.

#include <cstdint>

namespace Engine {

struct FrameClock {
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    double ScaledTime = 0.0;
    double UnscaledTime = 0.0;
    double RealtimeSinceStartup = 0.0;
    double FixedTime = 0.0;
    float FixedDeltaTime = 0.02f;
    // A frame's delta is capped here before scaling, so one long stall does not
    // become a burst of fixed steps.
    float MaximumDeltaTime = 1.0f / 3.0f;
    float TimeScale = 1.0f;
    int64_t FrameCount = 0;
    bool InFixedStep = false;

    // Starts a frame that took `realDelta` seconds of real time.
    void BeginFrame(float realDelta);
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since the engine started.
    static double ScaledTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static double FixedTime();
    static float FixedDeltaTime();
    static int64_t FrameCount();
    static float TimeScale();
    // Negative or non-finite scales are refused (logged); 0 stops scaled time.
    static void SetTimeScale(float scale);
};

} // namespace Engine
