/*
 * Recovers as much of the tower record as the saved text allows. Read parses the text through
 * ReadSavedRecord, then passes the record to ReadZones and ReadTower, which check the JSON types
 * before they convert a value, so a bad part is logged and skipped while the rest is kept. A
 * single `damaged` flag travels by reference through these helpers; they raise it and do not clear
 * it, so a loss found early survives the later steps.
 */
#include "battle/constructor/ConstructorSavingData.h"

#include "app/saving/SavedRecord.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <limits>
#include <optional>
#include <string>

namespace Corvane::Rampart::Core::Constructor {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view Source = ConstructorSavingData::SaveKey;

// A whole number that fits an int.
bool IsInt(const Json& value) {
    // Unsigned values are tested first because the JSON library counts them as integers too, and
    // one above the int64 range would change its value in the signed read below. A number written
    // as 3.0 is a float and is refused.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    }
    return false;
}

void ReadCount(const Json& zones, const char* key, int& out, bool& damaged) {
    const auto found = zones.find(key);
    // A count that is absent keeps its default and is not damage; only a value that is present and
    // wrong is.
    if (found == zones.end()) {
        return;
    }
    // The type test must come first, as get<int> is meaningful only once the value is known to fit
    // an int.
    if (!IsInt(*found) || found->get<int>() < 0) {
        Engine::Log::Warning(
            "Saved value \"{}\": TilesUnlockerData.{} is {}, not a count of 0 or more; it reads "
            "as 0",
            Source, key, found->dump());
        damaged = true;
        return;
    }
    out = found->get<int>();
}

GridTilesUnlockerData ReadZones(const Json& record, bool& damaged) {
    GridTilesUnlockerData zones;
    const auto found = record.find("TilesUnlockerData");
    // Null is treated like a missing key: default zones, no warning and no damage.
    if (found == record.end() || found->is_null()) {
        return zones;
    }
    if (!found->is_object()) {
        Engine::Log::Warning(
            "Saved value \"{}\": TilesUnlockerData is {}, not an object; no extra zone is open", Source,
            found->dump());
        damaged = true;
        return zones;
    }
    ReadCount(*found, "BoughtExtraCellsOnLeftSide", zones.BoughtExtraCellsOnLeftSide, damaged);
    ReadCount(*found, "BoughtExtraCellsOnRightSide", zones.BoughtExtraCellsOnRightSide, damaged);
    ReadCount(*found, "BoughtExtraCellsOnTopSide", zones.BoughtExtraCellsOnTopSide, damaged);
    return zones;
}

// Why the entry cannot be read; empty when it can.
std::string EntryFault(const Json& entry) {
    if (!entry.is_object()) {
        return "it is not an object";
    }
    // Presence is checked before the lookups below, because operator[] on a const JSON object
    // requires the key to exist.
    for (const char* key : {"BlockType", "Level", "PosInGrid"}) {
        if (!entry.contains(key)) {
            return std::string("it has no ") + key;
        }
    }
    const Json& position = entry["PosInGrid"];
    // The order matters here too: `position` must be an object with both keys before "x" and "y"
    // are looked up in it.
    if (!IsInt(entry["BlockType"]) || !IsInt(entry["Level"]) || !position.is_object() ||
        !position.contains("x") || !position.contains("y") || !IsInt(position["x"]) ||
        !IsInt(position["y"])) {
        return "a field is not a whole number";
    }
    return {};
}

std::vector<BlockSavingData> ReadTower(const Json& record, const char* key, bool& damaged) {
    std::vector<BlockSavingData> tower;
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) {
        return tower;
    }
    if (!found->is_array()) {
        Engine::Log::Warning("Saved value \"{}\": {} is {}, not a list; it reads as empty", Source, key,
                             found->dump());
        damaged = true;
        return tower;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& entry = (*found)[i];
        // A faulty entry costs only itself: if entry 1 of 3 is bad, the result holds entries 0 and
        // 2, in that order, so an index in the result may differ from the one in the log.
        if (const std::string fault = EntryFault(entry); !fault.empty()) {
            Engine::Log::Warning("Saved value \"{}\": {}[{}] is left out: {} ({})", Source, key, i, fault,
                                 entry.dump());
            damaged = true;
            continue;
        }
        tower.push_back(Engine::Json::FromValue<BlockSavingData>(entry, Source));
    }
    return tower;
}

} // namespace

ConstructorSavingData ConstructorSavingData::Read(std::string_view text) {
    bool damaged = false;
    return Read(text, damaged);
}

ConstructorSavingData ConstructorSavingData::Read(std::string_view text, bool& damaged) {
    // Cleared here so that a value left over from an earlier call cannot make a good record look
    // damaged.
    damaged = false;
    ConstructorSavingData data;
    const std::optional<Json> saved =
        ::Rampart::App::Saving::ReadSavedRecord(text, Source, "an empty tower", damaged);
    if (!saved) {
        return data;
    }
    const Json& record = *saved;
    data.TilesUnlockerData = ReadZones(record, damaged);
    data.SavedTowerBeforeFight = ReadTower(record, "SavedTowerBeforeFight", damaged);
    data.SavedActualTower = ReadTower(record, "SavedActualTower", damaged);
    // Unlike the zones and the towers, a null here is not taken as absent: it is no whole number,
    // so it counts as damage and the default 0 stays.
    if (const auto allow = record.find("AllowRestoreBlocks"); allow != record.end()) {
        if (IsInt(*allow)) {
            data.AllowRestoreBlocks = allow->get<int>();
        } else {
            Engine::Log::Warning(
                "Saved value \"{}\": AllowRestoreBlocks is {}, not a whole number; no restore "
                "is offered",
                Source, allow->dump());
            damaged = true;
        }
    }
    return data;
}

} // namespace Corvane::Rampart::Core::Constructor
