/*
 * Shows the toast as a chain in which each tween's completion starts the next step: Show, FadeOut,
 * Hide. _isShowing guards the whole chain, and only Hide clears it.
 */
#include "app/ads/RewardNotAvailable.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/tweens/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Rampart::App::Ads {

void RewardNotAvailable::Start() {
    _subscription = AdsManager::AddRewardNotAvailable([this] { Show(); });
}

void RewardNotAvailable::OnDestroy() {
    // Both the handler and the tween callbacks capture this, so they are dropped before the
    // component goes.
    _subscription.Invoke();
    _tween.Kill();
}

void RewardNotAvailable::Show() {
    if (_isShowing) {
        return;
    }
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        Engine::ContractFailed("RewardNotAvailable on '{0}' has no canvas group", GetSceneObject().Name());
        return;
    }
    _isShowing = true;
    GetSceneObject().SetActive(true);
    _tween = Engine::UiTweens::Fade(*group, 1.0f, _fadeInDuration).OnComplete([this] { FadeOut(); });
}

void RewardNotAvailable::FadeOut() {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // Hides at once, or _isShowing would stay true and block later shows.
    if (group == nullptr) {
        Hide();
        return;
    }
    _tween = Engine::UiTweens::Fade(*group, 0.0f, _fadeOutDuration).SetDelay(_duration).OnComplete([this] {
        Hide();
    });
}

void RewardNotAvailable::Hide() {
    _isShowing = false;
    GetSceneObject().SetActive(false);
}

} // namespace Rampart::App::Ads
