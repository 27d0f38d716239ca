/*
 * Checks that OnUnitSphere turns a random height and a random turn into a point of the unit
 * sphere, using a scripted or seeded source that is unset before it goes out of scope.
 */
#include "core/math/RandomVectors.h"

#include "engine/time/ScriptedRandom.h"
#include "engine/time/SeededRandom.h"
#include "tests/engine/math/MathExpectations.h"

#include <gtest/gtest.h>

namespace Rampart::Core::Math {
namespace {

using Engine::Vector3;
using RampartTests::Near;

TEST(RandomVectorsTest, OnUnitSphereMapsHeightAndTurnOntoTheSphere) {
    // Three pairs of height and turn. Height -0.6 leaves a radius of sqrt(1 - 0.36) = 0.8, which a
    // half turn puts at x = -0.8.
    Engine::ScriptedRandom random({}, {1.0f, 0.0f, 0.0f, Engine::Mathf::Pi * 0.5f, -0.6f, Engine::Mathf::Pi});
    Engine::Random::SetSource(&random);
    EXPECT_TRUE(Near(RandomVectors::OnUnitSphere(), {0, 0, 1}));
    EXPECT_TRUE(Near(RandomVectors::OnUnitSphere(), {0, 1, 0}));
    EXPECT_TRUE(Near(RandomVectors::OnUnitSphere(), {-0.8f, 0, -0.6f}));
    Engine::Random::SetSource(nullptr);
}

TEST(RandomVectorsTest, OnUnitSphereHasUnitLengthAndNoFavouredSide) {
    Engine::SeededRandom seeded(7u);
    Engine::Random::SetSource(&seeded);
    Vector3 sum;
    const int count = 4000;
    for (int i = 0; i < count; ++i) {
        Vector3 point = RandomVectors::OnUnitSphere();
        ASSERT_NEAR(point.Magnitude(), 1.0f, 1e-5f);
        sum += point;
    }
    Engine::Random::SetSource(nullptr);
    // Each coordinate of the mean spreads by about sqrt(1/3) / sqrt(4000) = 0.009, so 0.05 leaves
    // room for chance but not for a bias.
    EXPECT_TRUE(Near(sum / static_cast<float>(count), Vector3::Zero(), 0.05f));
}

} // namespace
} // namespace Rampart::Core::Math
