#pragma once
// `PhysicsMaterial`: how a collider's surface grips and bounces. A material is an asset
// shared by every collider that holds it (Collider::SetSharedMaterial); a collider
// without one behaves as `PhysicsMaterial::Default()`.
//
// Where two colliders touch, each value of the pair is combined from the two: by the
// mode of higher priority of the two colliders (Average < Minimum < Multiply <
// Maximum), so a Maximum material bounces whatever it meets. The combination is made
// when a contact point begins and kept while the point lasts; a change to a material
// reaches the contacts that begin after it. Bullet has one friction per contact: a
// point that begins with the surfaces at rest against each other takes the static
// friction, one that begins sliding the dynamic friction. Main thread only.

#include <string>

namespace Engine {

enum class PhysicsMaterialCombine {
    Average = 0,
    Minimum = 1,
    Multiply = 2,
    Maximum = 3,
};

class PhysicsMaterial {
public:
    explicit PhysicsMaterial(std::string name = "New Physics Material") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // Friction coefficients, 0 or more (0: ice); a negative or non-finite value is
    // refused (logged, nothing changes).
    float DynamicFriction() const { return _dynamicFriction; }
    void SetDynamicFriction(float friction);
    float StaticFriction() const { return _staticFriction; }
    void SetStaticFriction(float friction);
    // 0 (no bounce) to 1 (bounces back at the speed it came); outside is refused.
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);
    PhysicsMaterialCombine FrictionCombine() const { return _frictionCombine; }
    void SetFrictionCombine(PhysicsMaterialCombine mode) { _frictionCombine = mode; }
    PhysicsMaterialCombine BounceCombine() const { return _bounceCombine; }
    void SetBounceCombine(PhysicsMaterialCombine mode) { _bounceCombine = mode; }

    // The surface of a collider that has no material: friction 0.6, no bounce, Average.
    static const PhysicsMaterial& Default();

    // One value of a touching pair: `a` of the first collider with mode `modeA`, `b` of
    // the second with `modeB`, by the mode of higher priority.
    static float Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB);

private:
    std::string _name;
    float _dynamicFriction = 0.6f;
    float _staticFriction = 0.6f;
    float _bounciness = 0.0f;
    PhysicsMaterialCombine _frictionCombine = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine _bounceCombine = PhysicsMaterialCombine::Average;
};

} // namespace Engine
