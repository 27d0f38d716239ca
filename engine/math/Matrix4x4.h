#pragma once
// `Matrix4x4`: a 4 × 4 float matrix for the renderer: object-to-world, world-to-view
// and projection transforms, stored column by column as OpenGL reads them, so that
// `Data()` goes straight to a shader uniform.
//
// Conventions match the rest of the engine: view space looks along +z (forward), x
// right, y up; `Perspective` and `Orthographic` map that space to OpenGL's clip space
// (depth -1 at the near plane, +1 at the far plane).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>

namespace Engine {

class Matrix4x4 {
public:
    // The identity.
    constexpr Matrix4x4() : _m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

    static constexpr Matrix4x4 Identity() { return {}; }
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Vertical field of view in degrees; `aspect` is width over height; 0 < near < far.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane);

    // Element at `row`, `column` (0..3).
    constexpr float At(int row, int column) const { return _m[static_cast<size_t>(column * 4 + row)]; }
    constexpr float& At(int row, int column) { return _m[static_cast<size_t>(column * 4 + row)]; }
    const float* Data() const { return _m.data(); }

    Matrix4x4 operator*(const Matrix4x4& other) const;
    // A point (w = 1), divided by the resulting w when it is not 0.
    Vector3 MultiplyPoint(Vector3 point) const;
    // A point of an affine matrix (no divide).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // A direction (w = 0).
    Vector3 MultiplyVector(Vector3 direction) const;
    // The inverse; a singular matrix gives the identity.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    bool operator==(const Matrix4x4&) const = default;

private:
    std::array<float, 16> _m;
};

} // namespace Engine
