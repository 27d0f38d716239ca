/*
 * Reads and writes an audio clip reference as its resource path, with JSON null standing for an
 * empty pointer in both directions. Failures are reported through the JsonPath.
 */
#include "app/sound/AudioClipJson.h"

#include "app/sound/SoundClips.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <string>

namespace Engine {

void JsonCodec<std::shared_ptr<AudioClip>>::Read(const nlohmann::ordered_json& value,
                                                 std::shared_ptr<AudioClip>& out, JsonPath& path) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (!value.is_string()) {
        path.FailExpected("a clip path (a string) or null", value);
    }
    // Has to come before the lookup, which finds only registered clips; a null slot returns
    // earlier and registers nothing.
    Rampart::App::Sound::SoundClips::RegisterAll();
    const std::string& clipPath = value.get_ref<const std::string&>();
    // Held in a local so that out changes only once a clip was found.
    std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(clipPath);
    if (!clip) {
        path.Fail(fmt::format("unknown audio clip '{}': no clip is registered under that path", clipPath));
    }
    out = std::move(clip);
}

nlohmann::ordered_json JsonCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& value,
                                                                    JsonPath& path) {
    if (!value) {
        return nullptr;
    }
    std::string clipPath = Rampart::App::Sound::SoundClips::PathOf(*value);
    // PathOf gives an empty string for a clip that is not registered.
    if (clipPath.empty()) {
        path.Fail(fmt::format("cannot write audio clip '{}': it is not a registered clip", value->Name()));
    }
    return clipPath;
}

} // namespace Engine
