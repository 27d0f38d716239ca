#pragma once
// `ParticleSystemRenderer`: draws the live particles of the `ParticleSystem` on the
// same object as camera-facing squares of their size and colour, with its material
// (which the currency effects swap per currency).

#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystemRenderer final : public Renderer {
public:
    // The box around every live particle, each as big as its size, in world space;
    // a box of no size at the object's position without particles.
    Engine::Bounds Bounds() const override;

    std::string TypeName() const override { return "ParticleSystemRenderer"; }
};

} // namespace Engine
