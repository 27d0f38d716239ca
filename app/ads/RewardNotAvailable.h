#pragma once
// `RewardNotAvailable`: the toast telling the player that no advertisement can be
// shown. It listens to the gate from its first frame to its destruction: fades in,
// holds for `_duration` seconds of game time, fades out and hides. A second show while
// it shows is ignored.

#include "app/ads/AdsManager.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tweens/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Rampart::App::Ads {

class RewardNotAvailable final : public Engine::Behaviour {
public:
    // Set by the scene.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeInDuration = 0.2f;  // seconds
    float _fadeOutDuration = 0.2f; // seconds
    float _duration = 1.5f;        // seconds

    bool IsShowing() const { return _isShowing; }
    void Show();

    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "RewardNotAvailable"; }

private:
    void FadeOut();
    void Hide();

    bool _isShowing = false;
    AdsManager::Subscription _subscription;
    Engine::Tween _tween;
};

} // namespace Rampart::App::Ads
