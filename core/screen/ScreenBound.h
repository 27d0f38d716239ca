#pragma once
// `ScreenBound`: the ground area that a top-down camera sees through the lower
// `Offset` share of the screen, recomputed every frame, with a test of whether a
// point lies in it. One instance is reached through the static operations.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <optional>
#include <string>

namespace Engine {
class Camera;
}

namespace Rampart::Core::Screen {

class ScreenBound final : public Engine::Behaviour {
public:
    // How the depth of the screen points is chosen.
    enum class ZOffsetMode { MinusPos = 0, Pos = 1, Value = 2 };

    // The ground points of the screen's corners and of the `Offset` line, in this order.
    struct Bound {
        Engine::Vector3 LeftDownBound;
        Engine::Vector3 RightDownBound;
        Engine::Vector3 LeftUpBound;
        Engine::Vector3 RightUpBound;
        Engine::Vector3 LeftUpBoundUnscaled;
        Engine::Vector3 RightUpBoundUnscaled;
    };

    // Set in the editor.
    Engine::Ref<Engine::Camera> MainCamera;
    // The share of the screen height, from the bottom, that the area covers.
    float Offset = 0.85f;
    ZOffsetMode CameraZOffsetMode = ZOffsetMode::MinusPos;
    float CameraZOffsetValue = 0.0f;

    // The stored bound, computed first when there is none yet. Throws std::runtime_error
    // when no instance is alive.
    static Bound GetBound();
    // Stores a new bound from the instance's camera. Throws std::runtime_error when no
    // instance is alive; without a live camera it is a broken contract and the stored
    // bound stays.
    static void RecalculateBound();
    // Whether (pos.x, pos.z) lies in the area of the bound (edges count as inside).
    // Throws as GetBound does.
    static bool IsContainTopDown(Engine::Vector3 pos);

    // The camera's ray through the screen point met with the ground plane y = 0; the
    // ray's point at the plane test's distance, also when the ray misses the plane
    // (the camera's position when parallel, the crossing behind it when pointing away).
    Engine::Vector3 ScreenToWorld(Engine::Vector2 screenPos, const Engine::Camera& cam) const;
    // The depth given to the screen points; throws std::out_of_range for a mode outside
    // the enumeration.
    float GetCameraZOffset(const Engine::Camera& cam) const;

    const std::optional<Bound>& StoredBound() const { return _bound; }

    void Awake() override;
    void Update() override;

    std::string TypeName() const override { return "ScreenBound"; }

private:
    static ScreenBound& LiveInstance(const char* message);
    bool TryComputeBound();

    std::optional<Bound> _bound;
};

} // namespace Rampart::Core::Screen
