/*
 * Hands the map manager to the scene's districts, each with its list position as index, and then
 * has the manager refresh its lowest district price. The manager is kept for later price updates
 * and for finding the district bought last. Without it, a price update does nothing and the
 * position falls back to the list's first district.
 */
#include "meta/map/scene/DistrictManager.h"

#include "battle/context/GameContext.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "meta/map/MapProgressionManager.h"
#include "meta/map/scene/District.h"

namespace Corvane::Rampart::Core::ProgressionMap {

void DistrictManager::Init() {
    Games::GameContext* context = Games::GameContext::Instance();
    MapProgressionManager* manager = context != nullptr ? context->MapProgressionManager.Get() : nullptr;
    if (manager == nullptr) {
        Engine::Log::Error(
            "DistrictManager: the game context has no map manager; the districts show nothing");
        return;
    }
    Init(*manager);
}

void DistrictManager::Init(MapProgressionManager& manager) {
    _mapProgressionManager = Engine::Ref<MapProgressionManager>(manager);
    // A mismatch is only logged, and the loop below follows the scene's list: with 4 districts in
    // the scene and 5 in the map, indexes 0 to 3 are started and record 4 has no district to show
    // it.
    if (static_cast<int>(_districts.size()) != manager.Layout().DistrictCount()) {
        Engine::Log::Warning("DistrictManager: the scene has {0} districts and the map {1}",
                             _districts.size(), manager.Layout().DistrictCount());
    }
    for (std::size_t i = 0; i < _districts.size(); ++i) {
        // An empty entry is skipped but keeps its index, so the districts after it still match
        // their records.
        if (District* district = _districts[i].Get()) {
            district->Init(static_cast<int>(i), manager);
        }
    }
    UpdateMinPriceForDistrict();
}

void DistrictManager::UpdateMinPriceForDistrict() {
    if (MapProgressionManager* manager = _mapProgressionManager.Get()) {
        manager->UpdateMinPriceForDistrict();
    }
}

Engine::Vector3 DistrictManager::GetPositionLastOpenedDistrict() const {
    const MapProgressionManager* manager = _mapProgressionManager.Get();
    const int last = manager != nullptr ? manager->LastOpenedDistrict() : 0;
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (last >= 0 && static_cast<std::size_t>(last) < _districts.size()) {
        if (const District* district = _districts[static_cast<std::size_t>(last)].Get()) {
            return district->GetSceneObject().GetTransform().Position();
        }
    }
    // Also reached when the entry exists but is empty. With 5 districts and a last index of 7, the
    // warning names 7 and the first district's position is returned; if there is no first district
    // either, a default vector is.
    Engine::Log::Warning("DistrictManager: the last opened district {0} is not in the scene's list", last);
    const District* first = _districts.empty() ? nullptr : _districts.front().Get();
    return first != nullptr ? first->GetSceneObject().GetTransform().Position() : Engine::Vector3{};
}

void DistrictManager::ShowBuildingsUI(bool show) {
    for (const Engine::Ref<District>& district : _districts) {
        if (District* shown = district.Get()) {
            shown->ShowBuildingsUI(show);
        }
    }
}

} // namespace Corvane::Rampart::Core::ProgressionMap
