/*
 * Finds the backdrop's canvas group on its own object and keeps it; while none is found, each call
 * looks again.
 */
#include "ui/popups/PopupBackground.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Rampart::UI::Popups {

Engine::CanvasGroup* PopupBackground::CanvasGroup() {
    if (!_canvasGroup) {
        _canvasGroup = GetSceneObject().GetComponent<Engine::CanvasGroup>();
    }
    return _canvasGroup.Get();
}

} // namespace Rampart::UI::Popups
