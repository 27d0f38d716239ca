/*
 * Shows how many of a fight's enemies are alive, as a bar and as text. Init binds a waves manager
 * and subscribes to its live-enemy changes; each change calls UpdateView, which reads both counts
 * afresh from the manager. With 3 of 10 alive the bar gets maximum 10 and value 3, and the text
 * reads "3/10".
 */
#include "ui/hud/FightProgressBar.h"

#include "battle/fight/WavesManager.h"
#include "combat/bars/ProgressBarBase.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"

namespace Rampart::UI::Hud {

std::string FightProgressBar::Caption(int live, int total) {
    // Short enough to stay in the string's own buffer: a kill makes no allocation.
    return std::to_string(live) + "/" + std::to_string(total);
}

void FightProgressBar::Init(Corvane::Rampart::Core::Fighting::WavesManager& wavesManager) {
    // Done while _wavesManager still names the old manager; afterwards the old subscription could
    // not be reached.
    Unsubscribe();
    // Here rather than as it wakes: the fight's interface is hidden when a level binds it.
    _progressBar = GetSceneObject().GetComponent<Combat::Bars::ProgressBarBase>();
    _wavesManager = Engine::Ref<Corvane::Rampart::Core::Fighting::WavesManager>(wavesManager);
    const Engine::Ref<FightProgressBar> self(*this);
    _subscription = wavesManager.OnLiveEnemiesChanged.Subscribe([self] {
        if (FightProgressBar* bar = self.Get()) {
            bar->UpdateView();
        }
    });
    // Fills in the starting counts, since the event fires only on later changes.
    UpdateView();
}

void FightProgressBar::UpdateView() {
    const Corvane::Rampart::Core::Fighting::WavesManager* waves = _wavesManager.Get();
    if (waves == nullptr) {
        return;
    }
    if (Combat::Bars::ProgressBarBase* bar = _progressBar.Get()) {
        bar->SetupProgressbar(static_cast<float>(waves->TotalEnemies()), static_cast<float>(waves->LiveEnemies()));
    }
    if (Engine::Text* text = _progressText.Get()) {
        text->SetText(Caption(waves->LiveEnemies(), waves->TotalEnemies()));
    }
}

void FightProgressBar::OnDestroy() {
    Unsubscribe();
}

void FightProgressBar::Unsubscribe() {
    // A manager already gone needs no unsubscribing. The number is cleared either way, so a second
    // call does nothing.
    if (auto* waves = _wavesManager.Get(); waves != nullptr && _subscription != 0) {
        waves->OnLiveEnemiesChanged.Unsubscribe(_subscription);
    }
    _subscription = 0;
}

} // namespace Rampart::UI::Hud
