/*
 * Rebuilds a row of numbered, tinted badges, one per wave. The waves manager is handed in first
 * and only remembered; nothing changes on screen until UpdateView, which clears the content, shows
 * or hides the strip and fills it from the waves the manager holds at that moment. A later change
 * of the waves therefore needs another UpdateView.
 */
#include "ui/constructor/LevelPatternWidget.h"

#include "battle/fight/WavesManager.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Rampart::UI::Constructor {

void LevelPatternWidget::SetWavesManager(Corvane::Rampart::Core::Fighting::WavesManager* wavesManager) {
    _wavesManager = wavesManager != nullptr ? Engine::Ref<Corvane::Rampart::Core::Fighting::WavesManager>(*wavesManager)
                                            : Engine::Ref<Corvane::Rampart::Core::Fighting::WavesManager>();
}

Corvane::Rampart::Core::Fighting::WavesManager* LevelPatternWidget::WavesManager() const {
    return _wavesManager.Get();
}

void LevelPatternWidget::UpdateView() {
    Engine::RectTransform* content = _content.Get();
    if (content == nullptr) {
        Engine::Log::Error("LevelPatternWidget '{0}': no _content to put the wave badges in", Name());
        return;
    }
    ::Rampart::Core::Extensions::TransformExtensions::DestroyChildren(content->GetSceneObject().GetTransform(),
                                                                       true);
    const Corvane::Rampart::Core::Fighting::WavesManager* waves = _wavesManager.Get();
    // Set after the old badges are gone and before the early returns, so a null manager or an
    // empty wave list leaves a cleared, hidden strip.
    GetSceneObject().SetActive(waves != nullptr && !waves->Waves().empty());
    if (waves == nullptr) {
        return;
    }
    if (!Engine::TemplateRegistry::Get().Has(_imageTemplate.Name)) {
        Engine::Log::Error("LevelPatternWidget '{0}': there is no badge template '{1}'", Name(),
                           _imageTemplate.Name);
        return;
    }
    int number = 0;
    for (const Corvane::Rampart::Core::Data::WaveConfig& wave : waves->Waves()) {
        Engine::SceneObject& badge = Engine::Instantiate(_imageTemplate, &content->GetSceneObject(), false);
        // Counted up before it is written, so the first wave reads 1. A badge without a text child
        // still uses up its number, and later waves keep theirs.
        ++number;
        if (auto* image = badge.GetComponent<Engine::Image>()) {
            image->SetColor(wave.PatternIcon);
        }
        if (auto* label = badge.GetComponentInChildren<Engine::Text>()) {
            label->SetText(std::to_string(number));
        }
    }
}

} // namespace Rampart::UI::Constructor
