// The checks of a spawners' layout and its loading: a layout that reads as JSON may
// still be one no level can be fought with, and the message says which field to mend.

#include "battle/spawners/SpawnersLayout.h"

#include "engine/json/JsonError.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace Corvane::Rampart::Core::Fighting {
namespace {

using SpawnType = Data::WaveConfig::SpawnType;

// Upper bound of the range checks below, inclusive. It holds only while MoneyTowerCenter is the
// greatest enumerator: a kind numbered above it would be refused here until this constant follows.
constexpr int LastSpawnType = static_cast<int>(SpawnType::MoneyTowerCenter);

// One negative axis is enough. Zero passes, so a box may be flat or a single point.
bool IsNegative(Engine::Vector3 range) {
    return range.x < 0.0f || range.y < 0.0f || range.z < 0.0f;
}

// Checks one list in order and returns at its first fault, so `i` in the message is the lowest
// faulty index. The type is compared as an int because an enum can hold a number that no
// enumerator has.
std::optional<std::string> PlacesFault(const char* field, const std::vector<SpawnPlace>& places) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const int type = static_cast<int>(places[i].Type);
        if (type < 0 || type > LastSpawnType) {
            return fmt::format("field '{}[{}].Type': {} is no spawn type (0 to {})", field, i, type, LastSpawnType);
        }
        // Range counts only for a place without Points; a place that lists points passes whatever
        // its Range holds.
        if (places[i].Points.empty() && IsNegative(places[i].Range)) {
            return fmt::format("field '{}[{}].Range': a box's half-size cannot be negative", field, i);
        }
    }
    return std::nullopt;
}

// The count must match exactly: with 2 wanted, 3 points are refused just as 1 is. `why` ends the
// message in brackets.
std::optional<std::string> CountFault(const char* field, std::size_t count, std::size_t wanted, const char* why) {
    if (count == wanted) {
        return std::nullopt;
    }
    return fmt::format("field '{}': {} points given, {} needed ({})", field, count, wanted, why);
}

} // namespace

// Only the first fault is reported, so a layout with several is mended one message at a time. An
// empty result means that every check passed.
std::optional<std::string> FindLayoutFault(const SpawnersLayout& layout) {
    // Pairs each list with the field name its message shows. The pointers avoid copying the lists
    // and stay valid as long as `layout` does.
    const std::pair<const char*, const std::vector<SpawnPlace>*> places[] = {
        {"HelicopterPlaces", &layout.HelicopterPlaces}, {"MarauderPlaces", &layout.MarauderPlaces},
        {"SkydiverPlaces", &layout.SkydiverPlaces},     {"BossPlaces", &layout.BossPlaces},
        {"MiniBossPlaces", &layout.MiniBossPlaces},     {"AssaultTowerPlaces", &layout.AssaultTowerPlaces},
        {"MoneyTowerPlaces", &layout.MoneyTowerPlaces}};
    for (const auto& [field, list] : places) {
        if (std::optional<std::string> fault = PlacesFault(field, *list)) {
            return fault;
        }
    }
    for (std::size_t i = 0; i < layout.DeliveryPaths.size(); ++i) {
        const int type = static_cast<int>(layout.DeliveryPaths[i].SpawnType);
        if (type < 0 || type > LastSpawnType) {
            return fmt::format("field 'DeliveryPaths[{}].SpawnType': {} is no spawn type (0 to {})", i, type,
                               LastSpawnType);
        }
    }
    // A single skydiver place makes both zones necessary. With both missing the message names the
    // left one, and the right one comes up once the left is given.
    if (!layout.SkydiverPlaces.empty() && (!layout.LeftLandingZone || !layout.RightLandingZone)) {
        return fmt::format("field '{}': skydivers have places, and a skydiver steered by a deflection zone "
                           "needs a landing zone on either side of the tower",
                           layout.LeftLandingZone ? "RightLandingZone" : "LeftLandingZone");
    }
    for (std::size_t i = 0; i < layout.DeflectionZones.size(); ++i) {
        if (IsNegative(layout.DeflectionZones[i].Range)) {
            return fmt::format("field 'DeflectionZones[{}].Range': a box's half-size cannot be negative", i);
        }
    }
    if (!layout.BossPlaces.empty() && layout.BossPath.empty()) {
        return std::string("field 'BossPath': bosses have places, and a boss needs at least one point to patrol");
    }
    // Without mini-boss places the points are not looked at, so a layout that has no mini-boss may
    // leave them out.
    if (!layout.MiniBossPlaces.empty()) {
        if (auto fault = CountFault("MiniBossPoints", layout.MiniBossPoints.size(), 2,
                                    "a mini-boss goes back and forth between two")) {
            return fault;
        }
    }
    // Only the number of points is checked; their order carries meaning but is not verified.
    if (!layout.AssaultTowerPlaces.empty()) {
        if (auto fault = CountFault("AssaultTowerPoints", layout.AssaultTowerPoints.size(), 2,
                                    "where towers from z >= 0 stop, then where the others stop")) {
            return fault;
        }
    }
    // The upper end is excluded: 0 and 89.5 pass, 90 is refused.
    if (layout.AssaultTowerFacingTurn < 0.0f || layout.AssaultTowerFacingTurn >= 90.0f) {
        return fmt::format("field 'AssaultTowerFacingTurn': {} degrees; give 0 to below 90, so that the towers' "
                           "modules still face the camera",
                           layout.AssaultTowerFacingTurn);
    }
    return std::nullopt;
}

SpawnersLayout LoadSpawnersLayout(std::string_view path) {
    std::optional<SpawnersLayout> layout = Engine::Resources::LoadJson<SpawnersLayout>(path);
    if (!layout) {
        throw Engine::JsonError(fmt::format("{}.json: there is no such layout under resources/; the level's "
                                            "spawners are laid out from it",
                                            path));
    }
    // A layout leaves this function only after passing the check, and the path put before the
    // fault tells which file to mend.
    if (std::optional<std::string> fault = FindLayoutFault(*layout)) {
        throw Engine::JsonError(fmt::format("{}.json: {}", path, *fault));
    }
    // Moves the layout out of the optional, which spares a copy of its lists.
    return *std::move(layout);
}

} // namespace Corvane::Rampart::Core::Fighting
