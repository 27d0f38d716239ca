#pragma once
// Level data records: what a level of the levels configuration carries for the tower
// game, as extensions of its level data (app/levels). Element 0 of a level's
// extensions is its `LevelExtensionData` (the fight and the boss reward); element 1
// may be a `LevelTutorOnStartFightData` (a popup shown before the fight). The level
// (battle/level) reads both when it starts. Neither does anything when its level
// becomes current or is replaced: the level reads them instead.
//
// This folder owns those records and the view popup's payload. It uses the level
// extension base (app/levels), the fight settings (battle/fight), the level stages
// (battle/level), the event bus's popup keys and the JSON records. The composition
// root registers the records' tags (game/LevelExtensionKinds.cpp).

#include "app/levels/ILevelExtensionData.h"
#include "battle/data/RewardData.h"
#include "battle/fight/FightSettings.h"
#include "engine/json/Field.h"

#include <tuple>

namespace Corvane::Rampart::Core::Data {

class LevelExtensionData final : public ::Rampart::App::Levels::ILevelExtensionData {
public:
    static constexpr const char* Tag = "LevelExtensionData";

    Fighting::FightSettings FightSettings;
    Data::RewardData RewardData;

    void Apply() override {}
    void Clear() override {}

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("FightSettings", &LevelExtensionData::FightSettings),
                               Engine::Field("RewardData", &LevelExtensionData::RewardData));
    }
};

} // namespace Corvane::Rampart::Core::Data
