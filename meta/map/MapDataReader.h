#pragma once
// `MapDataReader`: the saved "MapData" record read part by part, so that a damaged part
// costs only itself (each loss is logged, naming the part):
// - text that is not a JSON object reads as no record (a first start);
// - a field of the wrong kind keeps its default;
// - a list that is not a list reads as empty; an entry that cannot be read is left out
//   and the entries around it are kept;
// - a currency container of no known currency is left out, a second one of the same
//   currency is added to the first, a negative amount reads as 0;
// - a district entry with a negative or repeated Index is left out; a state no district
//   has reads as Closed;
// - a building number below -1 reads as unnumbered; a number given twice, and a bought
//   building without a number, get a fresh number; LastBuildingIndex is raised past
//   every number in use, so that no number is handed out twice.
// What needs the map's district list (the last opened district) and the clock (the
// income date) is checked by the manager.

#include "meta/map/MapData.h"

#include <string_view>

namespace Corvane::Rampart::Core::ProgressionMap {

class MapDataReader {
public:
    MapDataReader() = delete;

    // The record in `text` as far as it can be read; "" reads as a default record.
    // `damaged` tells whether anything of the text was lost or repaired.
    static MapData Read(std::string_view text, bool& damaged);
};

} // namespace Corvane::Rampart::Core::ProgressionMap
