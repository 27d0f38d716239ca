/*
 * Supplies the default save backend and the JSON codec of the save configuration. Read and Write
 * both register the backend kinds before touching the fields, and Read then rejects a
 * configuration whose backend ended up null.
 */
#include "app/saving/SaveConfig.h"

#include "app/saving/LarderSavingType.h"
#include "engine/json/PolymorphicRecords.h"

namespace Rampart::App::Saving {

std::shared_ptr<ISavingType> SaveConfig::MakeDefaultBackend() {
    return std::make_shared<LarderSavingType>();
}

void SaveConfig::RegisterBackendKinds() {
    // Registering again under the same tag does nothing, so every read may ask.
    Engine::PolymorphicRecords<ISavingType>::Register<LarderSavingType>(LarderSavingType::Tag);
}

} // namespace Rampart::App::Saving

namespace Engine {

void JsonCodec<Rampart::App::Saving::SaveConfig>::Read(const nlohmann::ordered_json& value, Config& out,
                                                       JsonPath& path) {
    // Must precede ReadRecordFields: the "$type" in the asset is matched against the registered
    // kinds.
    Config::RegisterBackendKinds();
    if (!value.is_object()) {
        path.FailExpected("an object", value);
    }
    ReadRecordFields(value, out, path);
    // A missing field keeps the backend made by the member's initialiser, so it is an explicit
    // null that ends here.
    if (!out.SavingBackend) {
        JsonPath::Scope scope = path.EnterField("SavingBackend");
        path.Fail(R"(no saving backend is set: every saved value goes through one; write {"$type": )"
                  R"("LarderSavingType"} or leave the field out for that one)");
    }
}

nlohmann::ordered_json JsonCodec<Rampart::App::Saving::SaveConfig>::Write(const Config& value,
                                                                          JsonPath& path) {
    Config::RegisterBackendKinds();
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    WriteRecordFields(value, object, path);
    return object;
}

} // namespace Engine
