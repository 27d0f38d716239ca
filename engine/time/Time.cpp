/*
 * Advances a frame clock and gives static access to the running engine's one. BeginFrame sets the
 * frame's deltas and adds them to the totals; the Time functions find the clock through
 * Runtime::Current() on each call.
 */
#include "engine/time/Time.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void FrameClock::BeginFrame(float realDelta) {
    ++FrameCount;
    UnscaledDeltaTime = realDelta;
    // With the default cap, a 1 s stall at scale 2 gives about 0.67 s here, while the unscaled
    // values take the full second.
    DeltaTime = std::min(realDelta, MaximumDeltaTime) * TimeScale;
    UnscaledTime += realDelta;
    RealtimeSinceStartup += realDelta;
    ScaledTime += DeltaTime;
}

namespace {
const FrameClock& Clock() {
    return Runtime::Current().Clock();
}
} // namespace

float Time::DeltaTime() {
    const FrameClock& clock = Clock();
    return clock.InFixedStep ? clock.FixedDeltaTime : clock.DeltaTime;
}
float Time::UnscaledDeltaTime() {
    return Clock().UnscaledDeltaTime;
}
double Time::ScaledTime() {
    return Clock().ScaledTime;
}
double Time::UnscaledTime() {
    return Clock().UnscaledTime;
}
double Time::RealtimeSinceStartup() {
    return Clock().RealtimeSinceStartup;
}
double Time::FixedTime() {
    return Clock().FixedTime;
}
float Time::FixedDeltaTime() {
    return Clock().FixedDeltaTime;
}
int64_t Time::FrameCount() {
    return Clock().FrameCount;
}
float Time::TimeScale() {
    return Clock().TimeScale;
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        ContractFailed("Time scale {0} refused: it must be finite and not negative", scale);
        return;
    }
    // DeltaTime was computed in BeginFrame, so a new scale shows from the next frame.
    Runtime::Current().Clock().TimeScale = scale;
}

} // namespace Engine
