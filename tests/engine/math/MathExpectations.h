/*
 * The results are gtest AssertionResults, meant for EXPECT_TRUE, which prints the attached text on
 * failure. The Near overloads compare component by component with an absolute tolerance, and
 * SameRotation is built on the Vector3 one. The functions are inline so that several test files
 * can include the header without duplicate definitions.
 */
#pragma once
// Tolerant comparisons of the engine's math types for tests, reporting which
// component differs.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace RampartTests {

// The limit is inclusive and does not grow with the values: by default 1 and 1.00005 match, 1 and
// 1.001 do not. A NaN component fails, because comparing it with <= is false; so do two equal
// infinities, whose difference is NaN.
inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected,
                                       float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(Engine::Vector2 actual, Engine::Vector2 expected,
                                       float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within "
                                         << tolerance << " of (" << expected.x << ", " << expected.y << ")";
}

// Alpha counts like the other channels, so colours that differ in opacity alone are not near.
inline ::testing::AssertionResult Near(Engine::Color actual, Engine::Color expected,
                                       float tolerance = 1e-4f) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
           << ") is not within " << tolerance << " of (" << expected.r << ", " << expected.g << ", "
           << expected.b << ", " << expected.a << ")";
}

// Two quaternions that turn the three axes alike (q and -q are the same rotation).
inline ::testing::AssertionResult SameRotation(Engine::Quaternion actual, Engine::Quaternion expected,
                                               float tolerance = 1e-4f) {
    using Engine::Vector3;
    // A rotation is linear, so its effect on the three axes settles its effect on any vector.
    // Comparing the four components directly would reject q against -q.
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        // The tolerance applies to the turned axes, not to the quaternion components. The first
        // axis that differs ends the check and is named in the message.
        if (!Near(actual * axis, expected * axis, tolerance)) {
            return ::testing::AssertionFailure()
                   << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                   << ") turns (" << axis.x << ", " << axis.y << ", " << axis.z << ") otherwise than ("
                   << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace RampartTests
