#pragma once
// `SaveConfig`: "Configs/SaveConfig", which backend the save system writes through.
// The asset names the backend by its kind:
//
//     {"SavingBackend": {"$type": "LarderSavingType"}}
//
// An asset that leaves the field out holds a fresh `LarderSavingType`, the one backend
// there is. A kind that is not known, a backend that is not an object, or an explicit
// null is a JsonError naming the file and the field: the game does not start on such an
// asset (the boot's configuration check reads it).
//
// Reading the asset registers this folder's backend kinds first, so nothing at start-up
// has to.

#include "app/saving/ISavingType.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/Json.h"

#include <memory>
#include <string_view>
#include <tuple>

namespace Rampart::App::Saving {

class SaveConfig : public Core::Config::ObjectConfig<SaveConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Saving::SaveConfig";

    // Never null in an asset that was read; the developer console may still set it so
    // in memory, which the save system answers with its stand-in (SaveSystem.h).
    std::shared_ptr<ISavingType> SavingBackend = MakeDefaultBackend();

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("SavingBackend", &SaveConfig::SavingBackend));
    }

    // A fresh backend of the kind a new asset holds.
    static std::shared_ptr<ISavingType> MakeDefaultBackend();
    // Registers the backend kinds of this folder with the polymorphic records. Done by
    // every read of a SaveConfig.
    static void RegisterBackendKinds();
};

} // namespace Rampart::App::Saving

namespace Engine {

// The save configuration reads as a plain record, after its backend kinds have been
// registered, and then refuses an empty backend (see SaveConfig.h).
template <>
struct JsonCodec<Rampart::App::Saving::SaveConfig> {
    using Config = Rampart::App::Saving::SaveConfig;

    static void Read(const nlohmann::ordered_json& value, Config& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Config& value, JsonPath& path);
};

} // namespace Engine
