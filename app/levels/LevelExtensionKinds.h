#pragma once
// The level extensions of the game's later folders (the tower game's fight data and
// pre-fight popup), registered with the polymorphic records before any levels
// configuration is read: every read of a LevelsConfig asks for it first. The list names
// classes of later folders, so the composition root defines it
// (game/LevelExtensionKinds.cpp): a new kind joins with one line and the include of its
// header there. Registering again does nothing.

namespace Rampart::App::Levels {

void RegisterLevelExtensionKinds();

} // namespace Rampart::App::Levels
