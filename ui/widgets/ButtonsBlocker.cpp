/*
 * Keeps a stored list of buttons and switches them together. Setup must run before SetBlock, and
 * again when buttons are added, because each Setup replaces the list and SetBlock walks nothing
 * else.
 */
#include "ui/widgets/ButtonsBlocker.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"

namespace Rampart::UI::Widgets {

void ButtonsBlocker::Setup() {
    std::vector<Engine::Button*> found;
    GetSceneObject().GetComponentsInChildren<Engine::Button>(found, false);
    _buttons.assign(found.begin(), found.end());
}

void ButtonsBlocker::SetBlock(bool block) {
    for (const auto& reference : _buttons) {
        if (Engine::Button* button = reference.Get()) {
            button->SetInteractable(!block);
        }
    }
}

} // namespace Rampart::UI::Widgets
