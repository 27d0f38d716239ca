#pragma once
// Fading scenery: the level's scenery that stands between the camera and a followed
// target fades out of the way and back in once the view is clear.
// `FadeableController` follows one target and sorts the fadeables of its provider each
// frame by whether they stand nearer to the main camera than the target;
// `FadeableRenderer` tweens the alpha of its renderer's own material;
// `LevelFadeableProvider` lists a level's fadeables; `FadeableParameters` holds the
// fade's alpha and durations.
//
// The main camera is the template camera rig's (app/cameras). Uses the engine's
// objects, render model and tweens and the behaviour bases. Main thread only.

#include "core/fading/FadeableParameters.h"
#include "core/fading/LevelFadeableProvider.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Rampart::Core::Fading {

class FadeableController : public Engine::Behaviour {
public:
    // Set in the editor; `ResetParts()` fills an empty one from the children.
    Engine::Ref<LevelFadeableProvider> _fadeablesProvider;

    // A fresh record with the defaults on every read: the values in use are always those.
    FadeableParameters Parameters() const { return FadeableParameters{}; }

    // What the editor's reset does: takes the first provider among the children, then Init().
    void ResetParts();

    void Enable(Engine::Transform& target);
    // Forgets the target and fades everything back in.
    void Disable();
    void ShowAll();
    void HideAll();
    // Gives every fadeable of the provider the default parameters.
    void Init();

    // Squared distance, metres², from the template rig's main camera to `position`;
    // +infinity without a main camera.
    float GetDistanceTo(Engine::Vector3 position) const;

    bool HasTarget() const;

    void Update() override;

    std::string TypeName() const override { return "FadeableController"; }

private:
    Engine::Ref<Engine::Transform> _target;
};

} // namespace Rampart::Core::Fading
