#pragma once
// `TilesByMode`: lists of build tiles under placement modes, walked in the order in
// which each mode was first added (the possible tiles of a search, the tiles painted
// for them). A mode's list keeps the order of its tiles and may hold a tile twice.
// There are at most four modes, so a short list of entries is all the map it needs.

#include "battle/constructor/PlacementMode.h"
#include "engine/objects/Ref.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {

class ConstructorTile;

class TilesByMode {
public:
    struct Entry {
        PlacementMode Mode = PlacementMode::None;
        std::vector<Engine::Ref<ConstructorTile>> Tiles;
    };

    // The list of `mode`, added at the end when it is not there yet.
    std::vector<Engine::Ref<ConstructorTile>>& operator[](PlacementMode mode) {
        for (Entry& entry : _entries) {
            if (entry.Mode == mode) {
                return entry.Tiles;
            }
        }
        return _entries.emplace_back(Entry{mode, {}}).Tiles;
    }
    void Add(PlacementMode mode, ConstructorTile& tile) {
        (*this)[mode].push_back(Engine::Ref<ConstructorTile>(tile));
    }

    // The list of `mode`; none when the mode was never added.
    const std::vector<Engine::Ref<ConstructorTile>>* Find(PlacementMode mode) const {
        for (const Entry& entry : _entries) {
            if (entry.Mode == mode) {
                return &entry.Tiles;
            }
        }
        return nullptr;
    }
    // The mode of the first list (in map order) that holds `tile`; none when no list does.
    std::optional<PlacementMode> FirstModeOf(const ConstructorTile& tile) const {
        for (const Entry& entry : _entries) {
            const bool holds =
                std::any_of(entry.Tiles.begin(), entry.Tiles.end(),
                            [&tile](const Engine::Ref<ConstructorTile>& held) { return held == &tile; });
            if (holds) {
                return entry.Mode;
            }
        }
        return std::nullopt;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Corvane::Rampart::Core::Constructor
