/*
 * Paints the text on the same object in one of two colours. The lookup happens only in Awake, so
 * that must come before SetActive; a text added later is not picked up.
 */
#include "ui/widgets/TextColorState.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"

namespace Rampart::UI::Widgets {

void TextColorState::Awake() {
    _text = GetSceneObject().GetComponent<Engine::Text>();
}

void TextColorState::SetActive(bool active) {
    Engine::Text* text = _text.Get();
    if (text == nullptr) {
        Engine::ContractFailed("TextColorState on '{0}' has no text on its object", GetSceneObject().Name());
        return;
    }
    text->SetColor(active ? _defaultColor : _diActivateColor);
}

} // namespace Rampart::UI::Widgets
