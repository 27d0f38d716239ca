#pragma once
// `LensrigCameraSettings`: one fight's framing of the fight camera — how far the
// camera stands from what it follows. The fight manager hands one to the fight
// camera's `LrSettingsHandler` for each fight.
//
// The camera-rig folder holds the game's additions to the engine's virtual-camera rig
// (engine/rig): framing extensions, the per-fight distance, the shake, target and
// position helpers, a culling-mask switch and a pointer-raycast display. It uses the
// engine's rig, camera, physics, UI and routines, the event bus and the game-state
// player marker.

#include "engine/json/Field.h"
#include "engine/math/Vector3.h"

#include <tuple>

namespace Rampart::App::CameraRig {

struct LensrigCameraSettings {
    // World units from the followed point to the camera.
    float CameraDistance = 0.0f;
    // Kept with the settings; nothing reads it.
    Engine::Vector3 Offset;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("CameraDistance", &LensrigCameraSettings::CameraDistance),
                               Engine::Field("Offset", &LensrigCameraSettings::Offset));
    }
};

} // namespace Rampart::App::CameraRig
