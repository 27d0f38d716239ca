/*
 * Maps level positions to entries and names to positions, and reads and writes the configuration.
 * Both codec directions register the level kinds before handling the fields, because the two lists
 * hold polymorphic records. A read then checks the result as a whole, which is what lets GetLevel
 * promise a non-null entry.
 */
#include "app/levels/LevelsConfig.h"

#include "app/levels/LevelExtensionKinds.h"
#include "app/levels/LevelPosition.h"
#include "app/levels/SceneLevelData.h"

#include <cstddef>
#include <string>

namespace Rampart::App::Levels {

// The result refers into one of the two lists, so it is valid only until that list is changed.
const std::shared_ptr<LevelDataBase>& LevelsConfig::GetLevel(int position) const {
    // With 3 tutorial and 4 main levels, position 9 gives (9 - 3) % 4 = 2, so Main[2]; position 2
    // is still Tutorial[2].
    const LevelPosition at = LevelPosition::Resolve(position, Tutorial.size(), Main.size());
    return at.InTutorial ? Tutorial[static_cast<std::size_t>(at.Index)]
                         : Main[static_cast<std::size_t>(at.Index)];
}

bool LevelsConfig::TryFindPosition(std::string_view name, int& position) const {
    // Runs on across both lists without a reset, so with 3 tutorial levels Main[1] is reported as
    // position 4, the number GetLevel takes for it.
    int at = 0;
    for (const auto* list : {&Tutorial, &Main}) {
        for (const auto& level : *list) {
            if (level && level->AssetName() == name) {
                position = at;
                return true;
            }
            // Counts null entries as well; skipping them would shift all later positions away from
            // those GetLevel uses.
            ++at;
        }
    }
    // The caller's position is left untouched when nothing matches.
    return false;
}

void LevelsConfig::RegisterLevelDataKinds() {
    // Registering again under the same tag does nothing, so every read may ask.
    Engine::PolymorphicRecords<LevelDataBase>::Register<SceneLevelData>(SceneLevelData::Tag);
    RegisterLevelExtensionKinds();
}

} // namespace Rampart::App::Levels

namespace Engine {
namespace {

using Rampart::App::Levels::LevelDataBase;
using LevelList = std::vector<std::shared_ptr<LevelDataBase>>;

void RefuseEmptyEntries(const LevelList& levels, std::string_view field, JsonPath& path) {
    // Held for the whole loop so that a failure inside it is reported under this list's field as
    // well as the entry's index.
    JsonPath::Scope list = path.EnterField(field);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i]) {
            JsonPath::Scope entry = path.EnterIndex(i);
            path.Fail("a level entry is null; every entry names a level's data");
        }
    }
}

} // namespace

void JsonCodec<Rampart::App::Levels::LevelsConfig>::Read(const nlohmann::ordered_json& value, Config& out,
                                                         JsonPath& path) {
    Config::RegisterLevelDataKinds();
    if (!value.is_object()) {
        path.FailExpected("an object", value);
    }
    ReadRecordFields(value, out, path);
    // Checked after the fields are read, so a missing Main that leaves the list empty is refused
    // just like an explicit empty one.
    if (out.Main.empty()) {
        JsonPath::Scope scope = path.EnterField("Main");
        path.Fail("the levels configuration needs at least one main level: after the tutorial the level "
                  "index wraps over the main levels");
    }
    RefuseEmptyEntries(out.Tutorial, "Tutorial", path);
    RefuseEmptyEntries(out.Main, "Main", path);
}

nlohmann::ordered_json JsonCodec<Rampart::App::Levels::LevelsConfig>::Write(const Config& value,
                                                                            JsonPath& path) {
    Config::RegisterLevelDataKinds();
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    WriteRecordFields(value, object, path);
    return object;
}

} // namespace Engine
