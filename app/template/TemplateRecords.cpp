/*
 * Links each configuration tag to the class it stands for, so that level data and extensions can
 * be read through their base classes.
 */
#include "app/template/TemplateRecords.h"

#include "app/levels/ILevelExtensionData.h"
#include "app/levels/LevelDataBase.h"
#include "app/template/LevelExtensions.h"
#include "app/template/TemplateLevelData.h"
#include "engine/json/PolymorphicRecords.h"

namespace Rampart::App::Template {

void RegisterTemplateRecords() {
    using Kinds = Engine::PolymorphicRecords<Levels::LevelDataBase>;
    Kinds::Register<BlueprintLevelData>(BlueprintLevelData::Tag);
    Kinds::Register<RunnerLevelData>(RunnerLevelData::Tag);
    Kinds::Register<LegacyRunnerLevelData>(LegacyRunnerLevelData::Tag);

    using Extensions = Engine::PolymorphicRecords<Levels::ILevelExtensionData>;
    // Extensions have a registry separate from the level kinds; a new class needs its line under
    // the base it derives from.
    Extensions::Register<Background>(Background::Tag);
    Extensions::Register<Fog>(Fog::Tag);
    Extensions::Register<Skybox>(Skybox::Tag);
}

} // namespace Rampart::App::Template
