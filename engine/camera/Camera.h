#pragma once
// Cameras: `Camera`, a perspective view from its object's transform (looking along
// its forward axis, up along its up axis) onto the game's picture (Screen.h). It turns
// world points into screen points and back, and screen points into rays for pointer
// picking. The main camera is the enabled camera tagged "MainCamera" (the first found,
// in load order); overlay cameras are drawn after it, in the order of its stack.
//
// Screen points are in pixels of the picture, x right and y up from its lower-left
// corner, z the distance in metres along the camera's forward axis. Main thread only.
//
// This module owns the camera model and the scene's render settings (RenderSettings.h).
// It uses the engine's objects, math and screen size; the renderer reads it.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Ray.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Material;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The enabled main camera, or null when there is none.
    static Camera* Main();

    // Vertical field of view in degrees, within (0, 180); other values are refused.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _nearClipPlane; }
    float FarClipPlane() const { return _farClipPlane; }
    // 0 < near < far; other values are refused.
    void SetClipPlanes(float nearPlane, float farPlane);
    // Bit L set: objects on layer L are drawn by this camera. All layers by default.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    // Draw order among cameras: lower first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // The camera's own sky material (null: the scene's, RenderSettings.h). Materials are
    // shared assets, not scene objects, hence a shared pointer.
    std::shared_ptr<Material> SkyMaterial;
    // What a SolidColor clear fills the picture with (and a Skybox clear without any
    // sky material).
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    // World space to the camera's view space (x right, y up, z along its forward axis),
    // ignoring any scale on the camera's object.
    Matrix4x4 WorldToCameraMatrix() const;
    // View space to OpenGL clip space: the field of view, the picture's aspect and the
    // clip planes. With WorldToCameraMatrix it lands points where WorldToScreenPoint does.
    Matrix4x4 ProjectionMatrix() const;

    // Width over height of the picture.
    float Aspect() const;

    // World point to screen point (z: distance along the forward axis; negative behind).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Screen point (x, y in pixels, z the distance along the forward axis) to world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the camera's position through the screen point (z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    // World point to viewport point (0..1 across the picture, z as above).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // Viewport point (0..1 across the picture, z the distance along the forward axis) to world.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Picture size in pixels, from Screen.h.
    float PixelWidth() const;
    float PixelHeight() const;

    // Cameras drawn over this one, in order (the overlay stack of the main camera).
    std::vector<Ref<Camera>>& Stack() { return _stack; }

    std::string TypeName() const override { return "Camera"; }

private:
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    uint32_t _cullingMask = 0xFFFFFFFFu;
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::vector<Ref<Camera>> _stack;
};

} // namespace Engine
