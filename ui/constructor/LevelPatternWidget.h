#pragma once
// `LevelPatternWidget`: the build stage's wave strip. One badge per wave of the level's
// waves manager, in order, each a copy of the badge template tinted with the wave's
// `PatternIcon` colour and numbered, so the player sees before the fight how many waves
// come and which ones are hard. The head-up display gives it each loaded level's waves
// manager and asks for UpdateView (ui/hud/ConstructorUIHandler.h).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>

namespace Engine {
class RectTransform;
}
namespace Corvane::Rampart::Core::Fighting {
class WavesManager;
}

namespace Rampart::UI::Constructor {

class LevelPatternWidget final : public Engine::Behaviour {
public:
    // Set in the editor: where the badges go (a layout group places them), and the
    // badge: an image on its root, tinted per wave, and a text child for its number.
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Template _imageTemplate;

    // The manager whose waves the next UpdateView shows; null shows none.
    void SetWavesManager(Corvane::Rampart::Core::Fighting::WavesManager* wavesManager);
    Corvane::Rampart::Core::Fighting::WavesManager* WavesManager() const;

    // Takes the old badges away (at once: the count of the content's children is the
    // new one on return) and makes one per wave. The strip (this object) shows only
    // while there is a wave to show. Without a content or a registered template,
    // logged, nothing is made.
    void UpdateView();

    std::string TypeName() const override { return "LevelPatternWidget"; }

private:
    Engine::Ref<Corvane::Rampart::Core::Fighting::WavesManager> _wavesManager;
};

} // namespace Rampart::UI::Constructor
