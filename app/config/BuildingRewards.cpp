/*
 * Converts shared reward pointers to and from tagged JSON by passing the work to the polymorphic
 * records, registering the kinds before each use.
 */
#include "app/config/BuildingRewards.h"

#include "engine/json/PolymorphicRecords.h"

namespace Corvane::Rampart::Core::ProgressionMap {

void IBuildingReward::RegisterKinds() {
    // Registering again under the same tag does nothing, so every read may ask.
    using Kinds = Engine::PolymorphicRecords<IBuildingReward>;
    // These tags are the "$type" names in the assets, so changing one here stops existing assets
    // from matching.
    Kinds::Register<CurrencyReward>("CurrencyReward");
    Kinds::Register<BuffReward>("BuffReward");
}

} // namespace Corvane::Rampart::Core::ProgressionMap

namespace Engine {

using BuildingReward = Corvane::Rampart::Core::ProgressionMap::IBuildingReward;

void JsonCodec<std::shared_ptr<BuildingReward>>::Read(const nlohmann::ordered_json& value,
                                                      std::shared_ptr<BuildingReward>& out, JsonPath& path) {
    BuildingReward::RegisterKinds();
    std::unique_ptr<BuildingReward> record;
    // Reading goes into a local first, so `out` keeps its old value if this throws.
    JsonCodec<std::unique_ptr<BuildingReward>>::Read(value, record, path);
    out = std::move(record);
}

nlohmann::ordered_json
JsonCodec<std::shared_ptr<BuildingReward>>::Write(const std::shared_ptr<BuildingReward>& value,
                                                  JsonPath& path) {
    if (!value) {
        return nullptr;
    }
    // A reward built in code may be written before any has been read, so writing registers too.
    BuildingReward::RegisterKinds();
    return PolymorphicRecords<BuildingReward>::Write(*value, path);
}

} // namespace Engine
