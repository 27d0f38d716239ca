#pragma once
// The JSON form of a clip reference in the sound records: the clip's resource path
// ("Audio/Click"), resolved through Engine::Resources to the registered clip, or null
// for an empty slot. The game's own clips are registered on the first read, so a
// configuration never depends on who started first. A path with no clip behind it is
// an error at load that names the file, the field and the path; writing a clip that is
// not registered is an error too, since its file could not be read back.

#include "engine/audio/AudioClip.h"
#include "engine/json/JsonCodec.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace Engine {

template <>
struct JsonCodec<std::shared_ptr<AudioClip>> {
    static void Read(const nlohmann::ordered_json& value, std::shared_ptr<AudioClip>& out, JsonPath& path);
    static nlohmann::ordered_json Write(const std::shared_ptr<AudioClip>& value, JsonPath& path);
};

} // namespace Engine
