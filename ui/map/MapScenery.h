#pragma once
// The map's 3D looks, made of primitive meshes: a district's land in its three looks
// and a building's in its three. World units are metres; a district stands on the
// ground plane around its object's origin.

#include "engine/math/Vector3.h"
#include "meta/currency/CurrencyType.h"

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Map {

struct MapSceneryLooks {
    // Width (x) and depth (z) of a district's island.
    static constexpr float DistrictWidth = 12.0f;
    static constexpr float DistrictDepth = 6.0f;
    // The top of the island's grass.
    static constexpr float LandTop = 0.6f;
};

struct DistrictLand {
    // What rises when the district is bought: the island with its buildings.
    Engine::SceneObject* Island = nullptr;
    // The fog over a closed district.
    Engine::SceneObject* Hidden = nullptr;
    // The gold ring of a district that can be bought.
    Engine::SceneObject* Available = nullptr;
};

struct BuildingLooks {
    Engine::SceneObject* Hidden = nullptr;
    Engine::SceneObject* Broken = nullptr;
    Engine::SceneObject* Normal = nullptr;
};

// The land of a district under `district`.
DistrictLand BuildDistrictLand(Engine::SceneObject& district);
// A building's three looks under `building` (on the island's top): a house for money,
// a tower for gems and stars.
BuildingLooks BuildBuildingLooks(Engine::SceneObject& building,
                                 Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType currency);
// A wooden bridge from `from` to `to` (ground points) under `parent`.
void BuildBridge(Engine::SceneObject& parent, Engine::Vector3 from, Engine::Vector3 to);
// The sea the map stands in, under `parent`.
void BuildSea(Engine::SceneObject& parent);

} // namespace Rampart::UI::Map
