#pragma once
// `FlyBagWidget`: the build screen's flying bonus bag. When the screen is activated on
// a playable level it picks the first configured bag that fits the level, lets it fly
// from the start point through the middle points to the end point after the item's
// delay, and offers a rewarded advertisement when the bag is tapped. The advertisement
// watched, the item's money flies from the bag's place into the money counter
// (CurrenciesManager::AddCurrency).

#include "app/flybag/FlyBagItem.h"
#include "app/flybag/FlyBagView.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <optional>
#include <string>
#include <vector>

namespace Rampart::App::Flybag {

class FlyBagWidget final : public Engine::Behaviour {
public:
    // What the screen builder sets: where bags are shown and the flight's points. The
    // start and end points are needed; missing middle points are skipped.
    void SetContainer(Engine::Transform* container) { _container = container; }
    void SetPath(Engine::Transform* start, const std::vector<Engine::Transform*>& middle,
                 Engine::Transform* end);

    // The first item that fits `level` (the count of completed levels), or null.
    static const FlyBagItem* PickItem(const std::vector<FlyBagItem>& items, int level);

    // Waits for the bag of the first item fitting `level`, replacing any bag still
    // waiting; false (and nothing waits) when none fits. The screen's activation calls it.
    bool Schedule(const std::vector<FlyBagItem>& items, int level);
    bool IsWaiting() const { return _pending.has_value(); }
    // The bag in flight; null when none flies.
    FlyBagView* Bag() const { return _bag.Get(); }

    // The screen's activation: schedules a bag from the root configuration on a
    // playable level. Without a game context or levels manager nothing flies (logged).
    void OnEnable() override;
    // A bag still waiting does not come while the screen is away.
    void OnDisable() override;
    void Update() override;

    std::string TypeName() const override { return "FlyBagWidget"; }

private:
    void Spawn(const FlyBagItem& item);
    void OnBagClicked(int reward);
    // Adds the money with the flying gain effect from where the bag was tapped.
    static void PayMoneyReward(int amount, Engine::Vector3 from);

    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<Engine::Transform> _startPoint;
    std::vector<Engine::Ref<Engine::Transform>> _middlePoints;
    Engine::Ref<Engine::Transform> _endPoint;

    std::optional<FlyBagItem> _pending;
    float _delayLeft = 0.0f;
    Engine::Ref<FlyBagView> _bag;
};

} // namespace Rampart::App::Flybag
