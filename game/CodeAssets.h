#pragma once
// The assets the game builds in code (synthesised sounds, templates of objects made
// from primitive meshes, materials), registered once before the boot scene loads. The
// list names every folder that builds such assets, so it lives in the composition root:
// a new kind joins with one line in CodeAssets.cpp.

namespace Rampart::Game {

// Registers every code-built asset; once per run, before the boot scene loads.
void RegisterCodeAssets();

} // namespace Rampart::Game
