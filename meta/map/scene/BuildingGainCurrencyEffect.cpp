/*
 * Plays a short label for an income credit: the amount and its currency icon rise and fade, then
 * the object hides itself. Play fills in the label and replaces a running animation, while Animate
 * advances one step per frame.
 */
#include "meta/map/scene/BuildingGainCurrencyEffect.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/map/scene/CurrencyIcons.h"

#include <algorithm>

namespace Corvane::Rampart::Core::ProgressionMap {

void BuildingGainCurrencyEffect::Play(Meta::Economic::Currencies::CurrencyType type, int amount) {
    // Animate ends by switching this object off, so each play has to switch it on again.
    GetSceneObject().SetActive(true);
    if (Engine::Text* text = _costField.Get()) {
        text->SetText("+" + std::to_string(amount));
    }
    CurrencyIcons{_moneyIcon, _gemsIcon, _starsIcon}.Show(type);
    StopCoroutine(_playing);
    _playing = StartCoroutine(Animate());
}

Engine::Routine BuildingGainCurrencyEffect::Animate() {
    Engine::CanvasGroup* group = _animation.Get();
    Engine::Transform* rising = group != nullptr ? &group->GetSceneObject().GetTransform() : nullptr;
    const Engine::Vector3 start = rising != nullptr ? rising->LocalPosition() : Engine::Vector3{};
    for (float shown = 0.0f; shown < ShowSeconds; shown += Engine::Time::DeltaTime()) {
        const float t = shown / ShowSeconds;
        if (group != nullptr) {
            // Opaque for the first half, then fading evenly: t = 0.25 gives 1.5, held to 1, and t
            // = 0.75 gives 0.5.
            group->SetAlpha(std::clamp(2.0f - 2.0f * t, 0.0f, 1.0f));
            rising->SetLocalPosition(start + Engine::Vector3{0.0f, RiseUnits * t, 0.0f});
        }
        co_await Engine::NextFrame();
    }
    // Position and opacity go back in the same step that hides the object, so the restored label
    // is not seen.
    if (group != nullptr) {
        rising->SetLocalPosition(start);
        group->SetAlpha(1.0f);
    }
    GetSceneObject().SetActive(false);
}

} // namespace Corvane::Rampart::Core::ProgressionMap
