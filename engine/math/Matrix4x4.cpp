/*
 * Builds, combines and inverts the renderer's transforms. Points are column vectors on the right,
 * so translation sits in column 3 and the right-hand factor of a product acts first. The builders
 * start from the identity that the default constructor sets and overwrite the elements they need.
 * Elements are reached through At, which hides the column-by-column storage, so formulas here read
 * as row, column.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result;
    // Each column is where a scaled axis lands after rotation, which puts scale before rotation
    // without multiplying three matrices.
    const Vector3 axes[3] = {rotation * Vector3(scale.x, 0.0f, 0.0f), rotation * Vector3(0.0f, scale.y, 0.0f),
                             rotation * Vector3(0.0f, 0.0f, scale.z)};
    for (int column = 0; column < 3; ++column) {
        result.At(0, column) = axes[column].x;
        result.At(1, column) = axes[column].y;
        result.At(2, column) = axes[column].z;
    }
    result.At(0, 3) = position.x;
    result.At(1, 3) = position.y;
    result.At(2, 3) = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    const float focal = 1.0f / std::tan(fieldOfViewDegrees * 0.5f * Mathf::Deg2Rad);
    Matrix4x4 result;
    result.At(0, 0) = focal / aspect;
    result.At(1, 1) = focal;
    // Depth is this element times z plus the next one, divided by w = z. With near 1 and far 3
    // they are 2 and -3, so z = 1 gives -1 and z = 3 gives 3 / 3 = 1.
    result.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    result.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies view z into w in place of the identity's constant 1, so the divide by w makes distant
    // things smaller.
    result.At(3, 2) = 1.0f;
    result.At(3, 3) = 0.0f;
    return result;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane) {
    Matrix4x4 result;
    result.At(0, 0) = 2.0f / (right - left);
    result.At(1, 1) = 2.0f / (top - bottom);
    result.At(2, 2) = 2.0f / (farPlane - nearPlane);
    // Moves the centre of the range to 0. For left 0 and right 10 the scale is 0.2 and this is -1,
    // so x = 10 maps to 1.
    result.At(0, 3) = -(right + left) / (right - left);
    result.At(1, 3) = -(top + bottom) / (top - bottom);
    result.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return result;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += At(row, k) * other.At(k, column);
            }
            result.At(row, column) = sum;
        }
    }
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    Vector3 affine = MultiplyPoint3x4(point);
    const float w = At(3, 0) * point.x + At(3, 1) * point.y + At(3, 2) * point.z + At(3, 3);
    return w != 0.0f ? affine / w : affine;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return {At(0, 0) * point.x + At(0, 1) * point.y + At(0, 2) * point.z + At(0, 3),
            At(1, 0) * point.x + At(1, 1) * point.y + At(1, 2) * point.z + At(1, 3),
            At(2, 0) * point.x + At(2, 1) * point.y + At(2, 2) * point.z + At(2, 3)};
}

// Column 3 is left out, so translation has no effect, while scale still changes the length.
Vector3 Matrix4x4::MultiplyVector(Vector3 direction) const {
    return {At(0, 0) * direction.x + At(0, 1) * direction.y + At(0, 2) * direction.z,
            At(1, 0) * direction.x + At(1, 1) * direction.y + At(1, 2) * direction.z,
            At(2, 0) * direction.x + At(2, 1) * direction.y + At(2, 2) * direction.z};
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result.At(row, column) = At(column, row);
        }
    }
    return result;
}

// Gauss–Jordan elimination with partial pivoting: plenty for 4 × 4 and clear to read.
Matrix4x4 Matrix4x4::Inverse() const {
    // The left half starts as this matrix and the right half as the identity. Row operations that
    // turn the left half into the identity turn the right half into the inverse.
    double work[4][8];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            work[row][column] = At(row, column);
            work[row][column + 4] = row == column ? 1.0 : 0.0;
        }
    }
    for (int pivot = 0; pivot < 4; ++pivot) {
        int best = pivot;
        for (int row = pivot + 1; row < 4; ++row) {
            if (std::fabs(work[row][pivot]) > std::fabs(work[best][pivot])) {
                best = row;
            }
        }
        // Returns before the division below when even the largest candidate is practically zero,
        // since no row can then supply a pivot.
        if (std::fabs(work[best][pivot]) < 1e-12) {
            return Identity();
        }
        if (best != pivot) {
            for (int column = 0; column < 8; ++column) {
                std::swap(work[pivot][column], work[best][column]);
            }
        }
        const double scale = 1.0 / work[pivot][pivot];
        for (int column = 0; column < 8; ++column) {
            work[pivot][column] *= scale;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == pivot) {
                continue;
            }
            // Copied first because the loop overwrites this element at column == pivot. Rows above
            // the pivot are cleared too, so no back substitution is needed.
            const double factor = work[row][pivot];
            for (int column = 0; column < 8; ++column) {
                work[row][column] -= factor * work[pivot][column];
            }
        }
    }
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result.At(row, column) = static_cast<float>(work[row][column + 4]);
        }
    }
    return result;
}

} // namespace Engine
