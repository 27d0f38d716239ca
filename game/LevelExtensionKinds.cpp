// The composition root's list of the level extension kinds of later folders; app/levels
// reads it through LevelExtensionKinds.h.

#include "app/levels/LevelExtensionKinds.h"

#include "app/levels/ILevelExtensionData.h"
#include "battle/data/LevelExtensionData.h"
#include "battle/data/LevelTutorOnStartFightData.h"
#include "engine/json/PolymorphicRecords.h"

namespace Rampart::App::Levels {

void RegisterLevelExtensionKinds() {
    using Kinds = Engine::PolymorphicRecords<ILevelExtensionData>;
    using namespace Corvane::Rampart::Core::Data;
    // One line per kind, tagged with its class name.
    Kinds::Register<LevelExtensionData>(LevelExtensionData::Tag);
    Kinds::Register<LevelTutorOnStartFightData>(LevelTutorOnStartFightData::Tag);
}

} // namespace Rampart::App::Levels
