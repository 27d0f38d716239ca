#pragma once
// `LevelDataBase`: the base of every kind of level data in the levels configuration,
// with the level's extensions in order. The kinds are polymorphic records: each is
// registered with Engine::PolymorphicRecords<LevelDataBase> under its tag (the levels
// configuration registers its own kinds before it is read, LevelsConfig.h).

#include "app/levels/ILevelExtensionData.h"
#include "engine/json/Json.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Rampart::App::Levels {

class LevelDataBase {
public:
    // One extension slot. Null when the asset leaves the slot empty; users treat an
    // empty slot, like one of a kind they do not expect, as absent.
    struct AdditionData {
        std::shared_ptr<ILevelExtensionData> ExtensionData;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("ExtensionData", &AdditionData::ExtensionData));
        }
    };

    std::vector<AdditionData> AdditionsData;

    // Abstract: only the derived kinds are level data.
    virtual ~LevelDataBase() = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("AdditionsData", &LevelDataBase::AdditionsData));
    }

protected:
    LevelDataBase() = default;
    LevelDataBase(const LevelDataBase&) = default;
    LevelDataBase& operator=(const LevelDataBase&) = default;
};

inline LevelDataBase::~LevelDataBase() = default;

using AdditionData = LevelDataBase::AdditionData;

} // namespace Rampart::App::Levels
