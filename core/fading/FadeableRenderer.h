#pragma once
// `FadeableRenderer`: fades its renderer's own material down to the parameters' alpha
// and back to fully opaque. Calls in the state it is already in do nothing, so a caller
// may ask every frame; a call in the other state takes over from wherever the running
// fade had got to.

#include "core/behaviours/ExtendedKineBehavior.h"
#include "core/fading/FadeableParameters.h"
#include "engine/objects/Ref.h"
#include "engine/tweens/Tween.h"

#include <string>

namespace Engine {
class Renderer;
}

namespace Rampart::Core::Fading {

class FadeableRenderer : public Behaviours::ExtendedKineBehavior<> {
public:
    // Set in the editor; `ResetParts()` fills an empty one from the children.
    Engine::Ref<Engine::Renderer> _renderer;
    FadeableParameters parameters;

    bool IsHided() const { return _isHided; }

    void ResetParts();

    void FadeOut();
    void FadeIn();
    void SetParameters(FadeableParameters value) { parameters = value; }

    void OnDestroy() override;

    std::string TypeName() const override { return "FadeableRenderer"; }

private:
    // The material's alpha to exactly 1, its colour kept.
    void ResetMaterialAlpha();
    // The renderer when it has a material to fade; null otherwise.
    Engine::Renderer* FadeableTarget() const;

    bool _isHided = false;
    Engine::Tween _fadeTween;
};

} // namespace Rampart::Core::Fading
