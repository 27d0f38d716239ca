/*
 * Sets the engine's time scale to fixed values; no earlier scale is remembered.
 */
#include "app/ads/TimeControl.h"

#include "engine/time/Time.h"

namespace Rampart::App::Ads {

void TimeControl::StopTime() {
    Engine::Time::SetTimeScale(0.0f);
}

void TimeControl::NormalTime() {
    Engine::Time::SetTimeScale(1.0f);
}

} // namespace Rampart::App::Ads
