#pragma once
// `LevelElementsData`: the pieces of a runner track, set in the editor: the start and
// finish pieces and the pieces between them, taken at random or in list order. Pieces
// are template names (Engine::TemplateRegistry). Field names are the stored ones.

#include "engine/json/Field.h"

#include <string>
#include <tuple>
#include <vector>

namespace Rampart::App::Template {

struct LevelElementsData {
    bool randomOrder = true;
    std::string startElement;
    std::string finishElement;
    std::vector<std::string> gameElements;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("randomOrder", &LevelElementsData::randomOrder),
                               Engine::Field("startElement", &LevelElementsData::startElement),
                               Engine::Field("finishElement", &LevelElementsData::finishElement),
                               Engine::Field("gameElements", &LevelElementsData::gameElements));
    }
};

} // namespace Rampart::App::Template
