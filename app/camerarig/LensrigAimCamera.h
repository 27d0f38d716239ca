#pragma once
// `LensrigAimCamera`: places the fight camera so that a box of the battlefield fills
// the view. After the chosen pipeline stage it moves the camera back from the box's
// centre, along the main camera's view, just far enough that the box's width and its
// top both fit; optionally further, so that the box also fits near the screen's lower
// edge, and shifted up or down so that the box centre sits at a chosen screen height.

#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Bounds.h"
#include "engine/rig/RigExtension.h"

#include <string>

namespace Engine {
class BoxCollider;
class Camera;
} // namespace Engine

namespace Rampart::App::CameraRig {

class LensrigAimCamera : public Engine::RigExtension {
public:
    enum class Axis { X = 0, Z = 1 };

    // Set in the builder.
    // An editor preview switch; the game is always playing here, so it changes nothing.
    bool _executeInEditMode = false;
    Engine::Ref<Engine::BoxCollider> _boxCollider;
    // Margins, metres: x or z to the half-width (by `_widthAxis`), y to the box top.
    Engine::Vector3 _extraBounds;
    Axis _widthAxis = Axis::X;
    Engine::RigStage _applyAfter = Engine::RigStage::Body;
    bool _distanceCompensation = false;
    // Screen-width fraction of the compensation sample.
    float _compensationSaveZone = 0.2f;
    bool _aimVerticalBias = false;
    // Screen-height fraction of the bias sample.
    float _biasOffset = 0.0f;
    bool _debug = false;

    void PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::RigStage stage,
                                   Engine::RigCameraState& state, float deltaTime) override;

    // The plane the samples are cast against: built on first use, then kept.
    const Engine::Plane& RaycastPlane();
    // The main camera, found on first use (and again once it is gone); null without one.
    Engine::Camera* Camera();
    // The box's world bounds (empty bounds without a box).
    Engine::Bounds Bounds() const;
    float Width() const;
    float Height() const;
    float WidthCenter() const;

    Engine::Vector3 CalcPosition(const Engine::RigCameraState& state);
    Engine::Vector3 CalcCameraPosition(float fov, float aspect);
    Engine::Vector3 CalcVerticalBias(Engine::Vector3 cameraPos);
    float GetMinDistanceByWidth(float fov, float aspect) const;
    float GetMinDistanceByHeight(float fieldOfView) const;
    Engine::Vector3 GetCameraPosition(float distance);
    float CalcCompensationDistance(Engine::Vector3 cameraPos, float fov, float aspect);
    float GetCompensationWidth(Engine::Vector3 cameraPos);
    Engine::Vector3 FocusCamera(Engine::Vector3 pos) const;
    // The engine has no debug-line view: with `_debug` the ray goes to the debug log.
    void VisualizeRay(Engine::Vector3 origin, Engine::Vector3 direction, Engine::Color color) const;

    std::string TypeName() const override { return "LensrigAimCamera"; }

private:
    Engine::Plane _plane;
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Rampart::App::CameraRig
