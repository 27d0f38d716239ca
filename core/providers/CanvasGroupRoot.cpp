/*
 * Fades a canvas group in or out and switches its object on or off around the fade. Enable and
 * Disable start the tween and leave the finishing to its completion callback, which looks the
 * group up again through a Ref. StopShowing ends running fades early, and the shared count tells a
 * show's callback that it was cut short.
 */
#include "core/providers/CanvasGroupRoot.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

#include <utility>

namespace Rampart::Core::Providers {

bool CanvasGroupRoot::IsActive() const {
    const Engine::SceneObject* root = Root();
    // Only the object's own switch counts: under an inactive parent this still reads true.
    return root != nullptr && root->ActiveSelf();
}

Engine::SceneObject* CanvasGroupRoot::Root() const {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    return group ? &group->GetSceneObject() : nullptr;
}

void CanvasGroupRoot::Enable(CompleteAction onComplete) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        Engine::ContractFailed(
            "CanvasGroupRoot.Enable refused: no live canvas group; set _canvasGroup first");
        return;
    }
    // Zeroed before activation, so the group does not appear at its old alpha first.
    group->SetAlpha(0.0f);
    group->GetSceneObject().SetActive(true);
    // The capture `seen` freezes the count as the show starts. If it is 0 and a fast close makes
    // it 1, the comparison fails and the root is left alone; done runs either way.
    Engine::UiTweens::Fade(*group, 1.0f, _animationDuration)
        .OnComplete([ref = _canvasGroup, fastCloses = _fastCloses, seen = *_fastCloses,
                     done = std::move(onComplete)]() {
            Engine::CanvasGroup* live = ref.Get();
            if (live && *fastCloses == seen) {
                live->SetAlpha(1.0f);
                live->GetSceneObject().SetActive(true);
            }
            if (done) {
                done();
            }
        });
}

void CanvasGroupRoot::Disable(CompleteAction onComplete) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        Engine::ContractFailed(
            "CanvasGroupRoot.Disable refused: no live canvas group; set _canvasGroup first");
        return;
    }
    Engine::UiTweens::Fade(*group, 0.0f, _animationDuration)
        .OnComplete([ref = _canvasGroup, done = std::move(onComplete)]() {
            if (Engine::CanvasGroup* live = ref.Get()) {
                live->GetSceneObject().SetActive(false);
            }
            if (done) {
                done();
            }
        });
}

void CanvasGroupRoot::StopShowing() {
    // Must precede Kill, whose callbacks compare the count.
    ++*_fastCloses;
    // Completing the group's fades runs their callbacks now: a show's end finds the
    // count moved and leaves the root off, a hide's end switches it off anyway.
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        Engine::Tweens::Kill(*group, true);
    }
}

void CanvasGroupRoot::Reset(Engine::SceneObject& parent) {
    _canvasGroup = parent.GetComponentInChildren<Engine::CanvasGroup>(false);
}

} // namespace Rampart::Core::Providers
