#pragma once
// `CameraState`: one framing of the template camera rig (field of view, follow offset,
// smoothing and how long the switch to it takes), and the base of the framings that
// move the rig (`FollowCameraState`). The switcher that owns a list of them blends its
// smoothing values toward the current one and lets it drive the rig each step.
//
// Framings are assets: a JSON list under resources/Cameras/ (see `LoadCameraStates`),
// each entry tagged with its class ("CameraState", "FollowCameraState").

#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::App::Cameras {

class CameraStateSwitcher;

class CameraState {
public:
    virtual ~CameraState() = default;

    // Share of the remaining way the rig moves per step, 0..1.
    float smoothSpeed = 0.125f;
    // Seconds the blend into this state takes; 0 or less switches at once.
    float transitionTime = 1.0f;
    // Degrees, vertical.
    float fov = 70.0f;
    // Metres from the followed target.
    Engine::Vector3 offset{0.0f, 0.0f, 0.0f};

    // The switcher that runs this state; empty until its first frame.
    Engine::Ref<CameraStateSwitcher> Controller;

    void Init(CameraStateSwitcher& controller);

    // One step of the rig while this state is current; `delta` in seconds.
    virtual void OnUpdate(float delta) { (void)delta; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("smoothSpeed", &CameraState::smoothSpeed),
                               Engine::Field("transitionTime", &CameraState::transitionTime),
                               Engine::Field("fov", &CameraState::fov),
                               Engine::Field("offset", &CameraState::offset));
    }
};

// The list asset the switcher is given.
struct CameraStatesAsset {
    std::vector<std::shared_ptr<CameraState>> States;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("States", &CameraStatesAsset::States));
    }
};

// Registers the framing classes with the JSON records; safe to call again.
void RegisterCameraStateRecords();

// The framings of the list asset at `path` (under resources/, no extension), in order;
// empty when the asset is missing. Throws Engine::Json::JsonError when it is broken.
std::optional<std::vector<std::shared_ptr<CameraState>>> LoadCameraStates(std::string_view path);

} // namespace Rampart::App::Cameras
