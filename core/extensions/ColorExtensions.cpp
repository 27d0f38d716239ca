/*
 * Builds colours by channel arithmetic, one from a random direction and one by blending two
 * others.
 */
#include "core/extensions/ColorExtensions.h"

#include "core/math/RandomVectors.h"
#include "engine/math/Mathf.h"

namespace Mirel::Toolkit::Extensions {

using Engine::Mathf;

Engine::Color ColorExtensions::MakeRandomColor(float minClamp) {
    Engine::Vector3 point = Rampart::Core::Math::RandomVectors::OnUnitSphere();
    // With minClamp 0.2, the point (0.6, -0.8, 0) gives (1, 0.2, 0.2): tripling fills a channel
    // from 1/3 upward, and negative coordinates end at the floor.
    return {Mathf::Clamp(point.x * 3.0f, minClamp, 1.0f), Mathf::Clamp(point.y * 3.0f, minClamp, 1.0f),
            Mathf::Clamp(point.z * 3.0f, minClamp, 1.0f), 1.0f};
}

Engine::Color ColorExtensions::Lerp(const Engine::Color& c1, const Engine::Color& c2, float value) {
    if (value > 1.0f) {
        return c2;
    }
    if (value < 0.0f) {
        return c1;
    }
    return c1 + (c2 - c1) * value;
}

} // namespace Mirel::Toolkit::Extensions
