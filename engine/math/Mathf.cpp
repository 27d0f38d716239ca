/*
 * Holds a spring smoother that keeps its speed in the caller's velocity between calls, and a
 * saturating rounding that FloorToInt and CeilToInt also go through.
 */
#include "engine/math/Mathf.h"

#include "engine/time/Time.h"

#include <climits>

namespace Engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega * deltaTime);

    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the offset caps the speed. The spring then aims at a nearer target, so the real one
    // is kept for the overshoot test.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never overshoot: land on the target and stop there.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

int Mathf::RoundToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    float rounded = std::nearbyint(value);
    // INT_MAX has no exact float, so the test uses 2^31, the first value too large to cast; -2^31
    // itself still fits.
    if (rounded >= 2147483648.0f) {
        return INT_MAX;
    }
    if (rounded < -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(rounded);
}

} // namespace Engine
