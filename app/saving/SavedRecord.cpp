/*
 * Turns the text of a saved value into a JSON object; a parse error or another kind of JSON
 * becomes a log entry and an empty result.
 */
#include "app/saving/SavedRecord.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace Rampart::App::Saving {

std::optional<nlohmann::ordered_json> ReadSavedRecord(std::string_view text, std::string_view source,
                                                      std::string_view readsAs, bool& damaged) {
    if (text.empty()) {
        return std::nullopt;
    }
    nlohmann::ordered_json record;
    try {
        record = Engine::Json::ParseValue(text, source);
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error("Saved value \"{}\" is not JSON and reads as {}: {}", source, readsAs, error.what());
        // Raised but never lowered here, so the caller sets it to false first and may share it
        // between several reads.
        damaged = true;
        return std::nullopt;
    }
    if (!record.is_object()) {
        Engine::Log::Error("Saved value \"{}\" is {}, not a record; it reads as {}", source, record.dump(),
                           readsAs);
        damaged = true;
        return std::nullopt;
    }
    return record;
}

} // namespace Rampart::App::Saving
