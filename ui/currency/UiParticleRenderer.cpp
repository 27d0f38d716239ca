/*
 * Mirrors a particle system with a pool of child images, where image i shows live particle i.
 * Refresh grows the pool and draws; LateUpdate then repeats Draw, which only updates the images
 * that exist, so nothing appears before the first Refresh. SetMaterial just stores a tint, which
 * shows from the next Draw.
 */
#include "ui/currency/UiParticleRenderer.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Rampart::UI::Economic {

void UiParticleRenderer::SetMaterial(std::string_view materialPath) {
    std::shared_ptr<Engine::Material> material =
        materialPath.empty() ? nullptr : Engine::Resources::Load<Engine::Material>(materialPath);
    _tint = material ? material->Color() : Engine::Color::White();
}

void UiParticleRenderer::Refresh() {
    Engine::ParticleSystem* system = _particles.Get();
    if (system == nullptr) {
        return;
    }
    const auto wanted = static_cast<std::size_t>(system->Settings.MaxParticles);
    // Only grows: with 20 images and a limit of 30, ten are added. After a lower limit the surplus
    // stays, and Draw hides what has no particle.
    while (_images.size() < wanted) {
        Engine::RectTransform& rect =
            Engine::RectTransform::Create("Particle " + std::to_string(_images.size()), &GetSceneObject());
        auto& image = rect.GetSceneObject().AddComponent<Engine::Image>();
        // Keeps particles from catching clicks meant for the controls behind them.
        image.SetRaycastTarget(false);
        rect.GetSceneObject().SetActive(false);
        _images.emplace_back(image);
    }
    Draw();
}

void UiParticleRenderer::Draw() {
    Engine::ParticleSystem* system = _particles.Get();
    // A missing system counts as no live particles, so the images are hidden instead of freezing
    // in place.
    const std::size_t live = system != nullptr ? system->LiveParticles().size() : 0;
    for (std::size_t i = 0; i < _images.size(); ++i) {
        Engine::Image* image = _images[i].Get();
        if (image == nullptr) {
            continue;
        }
        Engine::SceneObject& object = image->GetSceneObject();
        if (i >= live) {
            if (object.ActiveSelf()) {
                object.SetActive(false);
            }
            continue;
        }
        const Engine::Particle& particle = system->LiveParticles()[i];
        if (!object.ActiveSelf()) {
            object.SetActive(true);
        }
        object.GetTransform().SetPosition(particle.Position);
        image->GetRectTransform().SetSizeDelta({particle.Size, particle.Size});
        Engine::Color tint = particle.Color;
        // Multiplied per channel: a particle alpha of 0.5 under a tint alpha of 0.5 gives 0.25.
        tint.r *= _tint.r;
        tint.g *= _tint.g;
        tint.b *= _tint.b;
        tint.a *= _tint.a;
        image->SetColor(tint);
    }
}

} // namespace Rampart::UI::Economic
