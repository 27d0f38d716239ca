#pragma once
// `RagdollBodyParameters`: the physical make of a ragdoll's bones by bone type, an asset
// that a `RagdollHandler` is given. Content keeps it as JSON under resources/Ragdolls/
// ("Ragdolls/SoldierBodyParameters" is the soldier's); `Load` reads one. A new asset
// holds one entry of default values for each bone but the feet.

#include "combat/ragdoll/RagdollBoneParameters.h"

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::Combat::Ragdoll {

struct RagdollBodyParameters {
    std::vector<RagdollBoneParameters> data;

    RagdollBodyParameters();

    // The first entry of that type, or null: a bone of a type the asset leaves out keeps
    // its own make.
    const RagdollBoneParameters* Find(BoneType type) const;

    // The asset at <resources>/<path>.json. Null, with an error naming the file, when
    // there is none; a broken file throws the JSON error that names its field.
    static std::shared_ptr<const RagdollBodyParameters> Load(std::string_view path);

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("data", &RagdollBodyParameters::data));
    }
};

} // namespace Rampart::Combat::Ragdoll
