/*
 * Flies stars as pooled images and lands currency as they arrive. StartTween either lands the
 * whole count at once or launches one image per star, entering each in `_out` and `_flying`.
 * Arrive undoes both entries for one star and lands it; OnDisable settles what is left. Awake must
 * have set up the pool before a star is launched.
 */
#include "ui/currency/StarsCollectingHandler.h"

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Random.h"
#include "meta/currency/CurrencyInFlight.h"
#include "ui/currency/UiTweenTarget.h"

#include <algorithm>

namespace Rampart::UI::Economic {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyInFlight;

namespace {

float Offset(float range) {
    return Engine::Random::Range(-range, range);
}

} // namespace

void StarsCollectingHandler::Awake() {
    if (_starTemplate.IsSet()) {
        _tweenPool.Initialize(&GetTransform(), _preload, _starTemplate, {});
    }
}

Engine::Camera* StarsCollectingHandler::FindCamera() {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    return _camera.Get();
}

UiTweenTarget* StarsCollectingHandler::FindTarget() {
    if (!_tweenTarget) {
        _tweenTarget = UiTweenTarget::FindFirst(TweenTargetType::Stars);
    }
    return _tweenTarget.Get();
}

void StarsCollectingHandler::StartTween(Engine::Vector3 startPos, int count, Currency& stars) {
    if (count <= 0) {
        return;
    }
    Engine::Camera* camera = FindCamera();
    UiTweenTarget* target = FindTarget();
    if (camera == nullptr || target == nullptr || !_starTemplate.IsSet() || !IsActiveAndEnabled()) {
        Engine::Log::Debug("'{0}': {1} stars land at once (no camera, stars counter target or star image)",
                           GetSceneObject().Name(), count);
        CurrencyInFlight::Land(stars, count);
        return;
    }
    _currency = &stars;
    Engine::Vector3 point = startPos;
    for (int i = 0; i < count; ++i) {
        // The offsets add up from star to star: with an x range of 1, the third star may start up
        // to 3 units from `startPos` along x.
        point = point + Engine::Vector3{Offset(_range.x), Offset(_range.y), Offset(_range.z)};
        Engine::Vector3 screen = camera->WorldToScreenPoint(point);
        screen.z = 0.0f;
        CollectedStar& star = _tweenPool.Get();
        star.Init(_speed);
        // Entered before the tween starts, so an arrival within that call would still find its
        // entry and count.
        _out.emplace_back(star);
        ++_flying;
        // A Ref, so the callback does nothing if the star is gone by then; that star stays in
        // `_flying`.
        Engine::Ref<CollectedStar> flying(star);
        star.StartTween(screen, target->Pos(), [this, flying] {
            if (CollectedStar* arrived = flying.Get()) {
                Arrive(*arrived);
            }
        });
    }
}

void StarsCollectingHandler::Arrive(CollectedStar& star) {
    std::erase(_out, Engine::Ref<CollectedStar>(star));
    --_flying;
    CurrencyInFlight::Land(*_currency, 1);
    _tweenPool.Return(star);
}

void StarsCollectingHandler::OnDisable() {
    // Goes by the count, not by the images: with 5 launched and 2 arrived, 3 land here even if an
    // image has been destroyed.
    if (_flying > 0 && _currency != nullptr) {
        CurrencyInFlight::Land(*_currency, _flying);
    }
    _flying = 0;
    for (const Engine::Ref<CollectedStar>& entry : _out) {
        if (CollectedStar* star = entry.Get()) {
            _tweenPool.Return(*star);
        }
    }
    _out.clear();
}

} // namespace Rampart::UI::Economic
