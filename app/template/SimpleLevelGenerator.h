#pragma once
// `SimpleLevelGenerator`: a level made of one template copy.

#include "app/template/LevelGenerator.h"
#include "app/template/TemplateLevelData.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

#include <string>

namespace Rampart::App::Template {

class SimpleLevelGenerator : public LevelGenerator<BlueprintLevelData> {
public:
    Engine::SceneObject* Level() const { return _level.Get(); }

    std::string TypeName() const override { return "SimpleLevelGenerator"; }

protected:
    // A copy of the level's template, kept until the clean-up. The template must exist:
    // an unknown one throws from the engine and no level is made.
    void OnGenerated(BlueprintLevelData& data) override;
    void OnCleanUp() override;

private:
    Engine::Ref<Engine::SceneObject> _level;
};

} // namespace Rampart::App::Template
