#pragma once
// `PhysicsSettings`: the project-wide physics settings, read from the JSON asset
// "ProjectSettings/Physics" (resources/ProjectSettings/Physics.json): gravity, whether
// queries report triggers by default, whether queries first bring the world up to date
// with transforms moved since the last step, the names of the 32 layers and the pairs
// of layers that do not collide. Each running engine reads it once, when its physics
// world is made.

#include "engine/json/Field.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {

struct PhysicsLayer {
    int Index = 0;
    std::string Name;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Index", &PhysicsLayer::Index), Field("Name", &PhysicsLayer::Name));
    }
};

// Two layers, by name, whose objects pass through each other (a layer may be paired
// with itself).
struct PhysicsLayerPair {
    std::string A;
    std::string B;

    static constexpr auto Fields() {
        return std::make_tuple(Field("A", &PhysicsLayerPair::A), Field("B", &PhysicsLayerPair::B));
    }
};

struct PhysicsSettings {
    static constexpr std::string_view AssetPath = "ProjectSettings/Physics";

    Vector3 Gravity{0.0f, -9.81f, 0.0f};
    bool QueriesHitTriggers = true;
    bool AutoSyncTransforms = true;
    // The file's list replaces this one whole, so it names the built-in layers too.
    std::vector<PhysicsLayer> Layers = BuiltInLayers();
    std::vector<PhysicsLayerPair> IgnoredCollisions;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Gravity", &PhysicsSettings::Gravity),
                               Field("QueriesHitTriggers", &PhysicsSettings::QueriesHitTriggers),
                               Field("AutoSyncTransforms", &PhysicsSettings::AutoSyncTransforms),
                               Field("Layers", &PhysicsSettings::Layers),
                               Field("IgnoredCollisions", &PhysicsSettings::IgnoredCollisions));
    }

    // 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static std::vector<PhysicsLayer> BuiltInLayers();

    // The settings asset, or the defaults when it does not exist. Throws JsonError naming
    // the file and the field when it is broken: not JSON, a value of the wrong type, a
    // layer index outside 0..31, an empty or repeated layer name, a repeated index, an
    // ignored pair naming a layer that the list does not have.
    static PhysicsSettings Load();

    // The checks of Load on settings made in code; `source` names them in the message.
    void Validate(std::string_view source) const;
};

} // namespace Engine
