#pragma once
// `UiParticleRenderer`: draws the live particles of a particle system inside the
// interface, one image per particle at its position (world units, one per screen pixel
// on a screen-space canvas), sized and tinted as the particle. The images are children
// made once, up to the system's particle limit, so drawing allocates nothing.

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {
class Image;
class ParticleSystem;
} // namespace Engine

namespace Rampart::UI::Economic {

class UiParticleRenderer : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::ParticleSystem> _particles;

    // The tint of a code-registered material (a currency's Material); white for an
    // empty path or one that is not registered.
    void SetMaterial(std::string_view materialPath);
    // Makes the images for the system's particle limit and draws what is alive now.
    void Refresh();

    void LateUpdate() override { Draw(); }

    std::string TypeName() const override { return "UiParticleRenderer"; }

private:
    void Draw();

    std::vector<Engine::Ref<Engine::Image>> _images;
    Engine::Color _tint = Engine::Color::White();
};

} // namespace Rampart::UI::Economic
