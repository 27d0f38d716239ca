/*
 * Reads and writes a buff's configuration as a JSON object through its field list, and refuses a
 * value that is not an object or that has a null step.
 */
#include "battle/buffs/BuffConfig.h"

namespace Engine {

void JsonCodec<Rampart::Battle::Buffs::BuffConfig>::Read(const nlohmann::ordered_json& value, Config& out,
                                                         JsonPath& path) {
    // Comes before the fields are read, because BuffPresets holds its steps through pointers to
    // their base, IUpgradeInfo.
    Rampart::Meta::Upgrades::RegisterUpgradeInfoKinds();
    if (!value.is_object()) {
        path.FailExpected("an object", value);
    }
    ReadRecordFields(value, out, path);
    // Checked once the list is filled; the scopes add the field and the index to the path, so the
    // failure points at the exact step.
    JsonPath::Scope list = path.EnterField("BuffPresets");
    for (std::size_t i = 0; i < out.BuffPresets.size(); ++i) {
        if (!out.BuffPresets[i]) {
            JsonPath::Scope entry = path.EnterIndex(i);
            path.Fail("a step is null; every step is one change of a parameter");
        }
    }
}

nlohmann::ordered_json JsonCodec<Rampart::Battle::Buffs::BuffConfig>::Write(const Config& value,
                                                                            JsonPath& path) {
    Rampart::Meta::Upgrades::RegisterUpgradeInfoKinds();
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    WriteRecordFields(value, object, path);
    return object;
}

} // namespace Engine
