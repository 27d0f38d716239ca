#pragma once
// Registers the template's level-data kinds (BlueprintLevelData, RunnerLevelData,
// LegacyRunnerLevelData) and level extensions (Background, Fog, Skybox) with the
// polymorphic records, under their class names. Call it once at start-up before the
// levels configuration (or any level data) is read; calling it again does nothing.

namespace Rampart::App::Template {

void RegisterTemplateRecords();

} // namespace Rampart::App::Template
