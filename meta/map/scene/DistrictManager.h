#pragma once
// `DistrictManager`: the map scene's list of districts. The list's order gives every
// district its index and so its record in the progression-map manager: it must keep
// the indexes under which districts were bought.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Corvane::Rampart::Core::ProgressionMap {

class District;
class MapProgressionManager;

class DistrictManager final : public Engine::Behaviour {
public:
    // Set in the editor.
    std::vector<Engine::Ref<District>> _districts;

    // Takes the game context's map manager; without one (logged) the map shows nothing.
    void Init();
    // Every district, in list order, takes its record from `manager`; then the lowest
    // openable price is stored.
    void Init(MapProgressionManager& manager);
    // The manager's MinPriceForDistrict: the lowest price among the openable districts,
    // or MapData::NoDistrictToOpen. The manager keeps it after each purchase itself.
    void UpdateMinPriceForDistrict();
    // Where the district bought last stands; the list's first district when the manager
    // names one the list does not have (logged).
    Engine::Vector3 GetPositionLastOpenedDistrict() const;
    void ShowBuildingsUI(bool show);

    std::string TypeName() const override { return "DistrictManager"; }

private:
    Engine::Ref<MapProgressionManager> _mapProgressionManager;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
