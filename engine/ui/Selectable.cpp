/*
 * Answers whether a control may react: its own switch is tested first, then the canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPointerEvents.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::InteractableFor(GetSceneObject());
}

void Selectable::Awake() {
    UiPointerEvents::EnsureInstalled();
}

} // namespace Engine
