/*
 * Works out the name a level answers to, from its own data or from its registered kind.
 */
#include "app/levels/LevelDataBase.h"

#include "engine/json/PolymorphicRecords.h"

#include <typeindex>
#include <typeinfo>

namespace Rampart::App::Levels {

std::string LevelDataBase::AssetName() const {
    if (!Name.empty()) {
        return Name;
    }
    // The class is polymorphic, so typeid(*this) gives the derived kind, not LevelDataBase.
    const auto* kind = Engine::PolymorphicRecords<LevelDataBase>::FindByType(std::type_index(typeid(*this)));
    return kind == nullptr ? "(unknown kind)" : kind->Tag;
}

} // namespace Rampart::App::Levels
