#pragma once
// `RunnerLevelGenerator`: a runner level whose track is built elsewhere; only the
// level's extensions are applied here.

#include "app/template/LevelGenerator.h"
#include "app/template/TemplateLevelData.h"

#include <string>

namespace Rampart::App::Template {

class RunnerLevelGenerator : public LevelGenerator<RunnerLevelData> {
public:
    std::string TypeName() const override { return "RunnerLevelGenerator"; }

protected:
    void OnGenerated(RunnerLevelData&) override {}
    void OnCleanUp() override {}
};

} // namespace Rampart::App::Template
