#pragma once
// Level data made in code for the tests of the level: a level's fight data (element 0
// of its extensions) and the extension lists the loader hands a level.

#include "app/levels/LevelDataBase.h"
#include "battle/data/LevelExtensionData.h"
#include "battle/data/LevelTutorOnStartFightData.h"
#include "battle/fight/FightMode.h"

#include <memory>
#include <utility>
#include <vector>

namespace RampartTests {

inline std::shared_ptr<Corvane::Rampart::Core::Data::LevelExtensionData>
FightData(Corvane::Rampart::Core::Levels::WinConditions::FightMode mode =
              Corvane::Rampart::Core::Levels::WinConditions::FightMode::KillEveryone,
          int bossReward = 0) {
    auto data = std::make_shared<Corvane::Rampart::Core::Data::LevelExtensionData>();
    data->FightSettings.FightMode = mode;
    data->FightSettings.Time = 30.0f;
    data->RewardData.Money = bossReward;
    return data;
}

// Extensions in order; an empty entry stands for an empty slot.
inline std::vector<Rampart::App::Levels::AdditionData>
Extensions(std::vector<std::shared_ptr<Rampart::App::Levels::ILevelExtensionData>> slots) {
    std::vector<Rampart::App::Levels::AdditionData> data;
    for (auto& slot : slots) {
        data.push_back(Rampart::App::Levels::AdditionData{std::move(slot)});
    }
    return data;
}

// A playable level's extensions: the fight data alone.
inline std::vector<Rampart::App::Levels::AdditionData> FightExtensions() {
    return Extensions({FightData()});
}

} // namespace RampartTests
