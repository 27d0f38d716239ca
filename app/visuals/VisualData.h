#pragma once
// `VisualData`: one visual variant (a look of the world). In the editor it is an asset
// without fields whose identity is the variant; here that identity is its name, so two
// records with the same name are the same variant.

#include "engine/json/Field.h"

#include <string>
#include <tuple>

namespace Rampart::App::Visuals {

class VisualData {
public:
    // The variant's asset name; what identifies it.
    std::string Name;

    virtual ~VisualData() = default;

    bool SameVariant(const VisualData& other) const { return Name == other.Name; }

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Name", &VisualData::Name)); }
};

} // namespace Rampart::App::Visuals
