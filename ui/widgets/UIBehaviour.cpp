/*
 * Shows or hides an object by writing alpha and raycast blocking to its canvas group. Awake caches
 * the group and Group renews an empty reference; SetActive goes through Group, so it does not
 * depend on Awake having run.
 */
#include "ui/widgets/UIBehaviour.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Main::UI::Main {

void UIBehaviour::Awake() {
    _canvasGroup = GetSceneObject().GetComponent<Engine::CanvasGroup>();
}

Engine::CanvasGroup* UIBehaviour::Group() {
    if (!_canvasGroup) {
        _canvasGroup = GetSceneObject().GetComponent<Engine::CanvasGroup>();
    }
    return _canvasGroup.Get();
}

void UIBehaviour::SetActive(bool isActive) {
    Engine::CanvasGroup* group = Group();
    if (group == nullptr) {
        Engine::ContractFailed("'{0}' has no canvas group to show or hide: add one to its object", Name());
        return;
    }
    group->SetAlpha(isActive ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(isActive);
}

} // namespace Main::UI::Main
