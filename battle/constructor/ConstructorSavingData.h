#pragma once
// `ConstructorSavingData`: the saved tower record "ConstructorData": the extra zones
// bought, the tower as it stood when the last fight started, the tower as it stands
// now, and whether the offer to restore the modules lost in the fight still holds
// (1 yes, anything else no). Fields in this order; their names are saved data and
// never change. A missing record reads as an empty one.
//
// The record is read part by part (`Read`): a damaged part costs only itself. Text that
// is not JSON reads as an empty record; a zone count that is not a whole number of 0 or
// more reads as 0; a list entry that is not an object with all three fields of the
// right kinds is left out, and the entries around it are kept. Each loss is logged.
// Whether an entry fits the catalogue and the grid is for the tower constructor, which
// knows both.

#include "battle/constructor/BlockSavingData.h"
#include "battle/constructor/GridTilesUnlockerData.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {

struct ConstructorSavingData {
    static constexpr std::string_view SaveKey = "ConstructorData";

    GridTilesUnlockerData TilesUnlockerData;
    std::vector<BlockSavingData> SavedTowerBeforeFight;
    std::vector<BlockSavingData> SavedActualTower;
    int AllowRestoreBlocks = 0;

    bool operator==(const ConstructorSavingData&) const = default;

    // Where the text of a record that could not be read whole is kept, so that the
    // player's tower can still be recovered by hand once saves have replaced it.
    static constexpr std::string_view BackupKey = "ConstructorData.Backup";

    // The record in `text` as far as it can be read (above); "" is an empty record.
    static ConstructorSavingData Read(std::string_view text);
    // The same; `damaged` tells whether anything of the text was lost.
    static ConstructorSavingData Read(std::string_view text, bool& damaged);

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("TilesUnlockerData", &ConstructorSavingData::TilesUnlockerData),
            Engine::Field("SavedTowerBeforeFight", &ConstructorSavingData::SavedTowerBeforeFight),
            Engine::Field("SavedActualTower", &ConstructorSavingData::SavedActualTower),
            Engine::Field("AllowRestoreBlocks", &ConstructorSavingData::AllowRestoreBlocks));
    }
};

} // namespace Corvane::Rampart::Core::Constructor
