#pragma once
// `LevelDataBase`: the base of every kind of level data in the levels configuration,
// with the level's asset name and its extensions in order. The kinds are polymorphic
// records: each is registered with Engine::PolymorphicRecords<LevelDataBase> under its
// tag (the levels configuration registers its own kinds before it is read,
// LevelsConfig.h).
//
// The asset name is what developers call a level by (the console lists levels by it
// and loads one by it). Configurations written before levels had names leave it out;
// such a level answers to the tag of its kind instead (AssetName).

#include "app/levels/ILevelExtensionData.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>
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

    // The level's asset name; empty in a configuration that names none.
    std::string Name;
    std::vector<AdditionData> AdditionsData;

    // The name the level goes by: `Name`, or for a level without one the tag its kind is
    // registered under ("(unknown kind)" for a kind that is not registered).
    std::string AssetName() const;

    // Abstract: only the derived kinds are level data.
    virtual ~LevelDataBase() = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Name", &LevelDataBase::Name),
                               Engine::Field("AdditionsData", &LevelDataBase::AdditionsData));
    }

protected:
    LevelDataBase() = default;
    LevelDataBase(const LevelDataBase&) = default;
    LevelDataBase& operator=(const LevelDataBase&) = default;
};

inline LevelDataBase::~LevelDataBase() = default;

using AdditionData = LevelDataBase::AdditionData;

} // namespace Rampart::App::Levels
