#pragma once
// The JSON object a saved value's text holds, for the readers of saved records that keep
// what they can of a damaged one: an empty text is a first start (nothing, not damaged);
// a text that is not JSON, or JSON that is not an object, is damaged, logged with the
// value's name and what it reads as instead.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Rampart::App::Saving {

// `readsAs` ends the message: "a first start", "an empty tower".
std::optional<nlohmann::ordered_json> ReadSavedRecord(std::string_view text, std::string_view source,
                                                      std::string_view readsAs, bool& damaged);

} // namespace Rampart::App::Saving
