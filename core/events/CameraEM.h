#pragma once
// The camera-shake keys of the event bus.
//
// Only the names reach the bus; the values must stay as they are, since scenes and
// editor data store them. Global namespace, like every key enumeration of the bus.
// Uses core/events/EventKey.h.

#include "core/events/EventKey.h"

#include <array>

enum class CameraEM : int {
    StopShake = 0,
    StartShake = 1,
};

// The members' key texts (see EventKey.h).
constexpr auto EventKeyNames(CameraEM) {
    using enum CameraEM;
    using Name = Tq::EventManager::KeyName<CameraEM>;
    return std::array{Name{StopShake, "StopShake"}, Name{StartShake, "StartShake"}};
}
