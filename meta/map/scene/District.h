#pragma once
// `District`: one district of the map with its buildings. Its state follows the
// progression-map manager's record and its linked districts: bought (Opened), openable
// because a linked district is bought (CanOpen), or Closed. Its look follows the state:
// closed land under fog with the lock, openable land with its price and open button,
// bought land with its buildings. A purchase plays the unlock animation; the state and
// the look of the district, its buildings and its neighbours follow when it ends.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "meta/map/MapData.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class SceneObject;
class Text;
} // namespace Engine

namespace Corvane::Rampart::Core::ProgressionMap {

class Building;
class DistrictUnlockAnimation;
class MapProgressionManager;

class District final : public Engine::Behaviour {
public:
    using State = DistrictState;

    // Set in the editor. The price is the map content's (MapLayout).
    int _cost = 0;
    std::vector<Engine::Ref<District>> _linkedDistricts;
    std::vector<Engine::Ref<Building>> _buildings;
    // The land shown while closed, and while openable; bought land is what stays.
    Engine::Ref<Engine::SceneObject> _hiddenLand;
    Engine::Ref<Engine::SceneObject> _availableLand;
    Engine::Ref<DistrictUnlockAnimation> _districtUnlockAnimation;
    Engine::Ref<Engine::SceneObject> _ui;
    Engine::Ref<Engine::SceneObject> _blockedUI;
    Engine::Ref<Engine::SceneObject> _canOpenUI;
    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<Engine::Text> _priceField;

    ::Rampart::Core::Behaviours::Multicast<District> CurrentStateChanged;
    ::Rampart::Core::Behaviours::Multicast<District> UnlockEnded;

    int Price() const { return _cost; }
    int Index() const { return _index; }
    State CurrentState() const { return _currentState; }

    // Its record is district `index` of `manager`; its buildings take theirs in order;
    // then its state and look.
    void Init(int index, MapProgressionManager& manager);
    void InitBuildings();
    // Opened when its record is bought, CanOpen when a linked district is Opened, else
    // Closed; raises CurrentStateChanged when asked; redraws when asked.
    void UpdateState(bool invokeChanged, bool updateView);
    void UpdateView();
    // The open button's click: a purchase the manager accepts hides the open button and
    // plays the unlock animation; a refused one changes nothing.
    void BuyDistrict();
    void ShowBuildingsUI(bool show);

    // The open button; following the linked districts.
    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "District"; }

private:
    void OnUnlockAnimationEnded();
    void OnLinkedDistrictStateChanged() { UpdateState(false, false); }
    void OnUnlockEnded() { UpdateView(); }

    struct LinkSubscriptions {
        Engine::Ref<District> Linked;
        int StateChanged = 0;
        int Unlocked = 0;
    };

    Engine::Ref<MapProgressionManager> _manager;
    int _index = -1;
    State _currentState = State::Closed;
    std::vector<LinkSubscriptions> _links;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
