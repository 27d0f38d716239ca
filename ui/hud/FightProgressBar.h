#pragma once
// `FightProgressBar`: the fight's enemies-left bar, "live/total" over a bar that empties
// as the enemies of the level's waves die. It follows the waves manager it was started
// with until it is destroyed (or the manager is gone); the fight interface shows it in
// the kill-everyone mode only.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Text;
}
namespace Rampart::Combat::Bars {
class ProgressBarBase;
}
namespace Corvane::Rampart::Core::Fighting {
class WavesManager;
}

namespace Rampart::UI::Hud {

class FightProgressBar final : public Engine::Behaviour {
public:
    // Set in the editor; the bar is the one on this object, taken by Init.
    Engine::Ref<Engine::Text> _progressText;

    // The text the bar shows for `live` of `total` enemies.
    static std::string Caption(int live, int total);

    // Follows `wavesManager` (instead of any earlier one) and refreshes.
    void Init(Corvane::Rampart::Core::Fighting::WavesManager& wavesManager);
    void UpdateView();

    void OnDestroy() override;

    std::string TypeName() const override { return "FightProgressBar"; }

private:
    void Unsubscribe();

    Engine::Ref<Corvane::Rampart::Core::Fighting::WavesManager> _wavesManager;
    Engine::Ref<Combat::Bars::ProgressBarBase> _progressBar;
    int _subscription = 0;
};

} // namespace Rampart::UI::Hud
