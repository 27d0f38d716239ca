#pragma once
// `StarsCollectingHandler`: flies earned stars one by one, as pooled `CollectedStar`
// images, from a point of the battlefield to the stars counter (the first live
// `UiTweenTarget` of type Stars), letting one star land at the counter per arrival. The
// hub has credited the stars before the flight starts (CurrenciesManager.h). Without a
// camera or a target the stars land at once; disabled or destroyed with stars still
// flying, it lands them at once and takes its images back.

#include "core/pools/ObjectPoolComponents.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/currency/IStarsCollector.h"
#include "ui/currency/CollectedStar.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Rampart::UI::Economic {

class UiTweenTarget;

using CollectedStarsPool = Core::Pools::ObjectPoolComponents<CollectedStar>;

class StarsCollectingHandler : public Engine::Behaviour,
                               public Corvane::Rampart::Core::Meta::Economic::Currencies::IStarsCollector {
public:
    using Currency = Corvane::Rampart::Core::Meta::Economic::Currencies::Currency;

    // Set in the editor: the star image's template and how many the pool makes at once.
    Engine::Template _starTemplate;
    int _preload = 5;
    // Flight progress per second.
    float _speed = 1.0f;
    // The largest random offset of a star's start per axis, in world units.
    Engine::Vector3 _range{1.0f, 0.0f, 1.0f};

    // Each star starts from the previous star's start plus a new random offset.
    void StartTween(Engine::Vector3 startPos, int count, Currency& stars) override;

    // Stars flying now.
    int Flying() const { return _flying; }

    void Awake() override;
    void OnDisable() override;

    std::string TypeName() const override { return "StarsCollectingHandler"; }

private:
    void Arrive(CollectedStar& star);
    Engine::Camera* FindCamera();
    UiTweenTarget* FindTarget();

    CollectedStarsPool _tweenPool;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<UiTweenTarget> _tweenTarget;
    // The stars currency of the flights running; the asset lives for the run.
    Currency* _currency = nullptr;
    int _flying = 0;
    std::vector<Engine::Ref<CollectedStar>> _out;
};

} // namespace Rampart::UI::Economic
