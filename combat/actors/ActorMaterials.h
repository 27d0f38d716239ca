#pragma once
// The materials of actors that code makes rather than the content: the dead body's
// grey, which AIConfig names as "Materials/Actors/Dead".

namespace Rampart::Combat::Actors {

// Registers them with the running engine's resources; a second call does nothing.
void RegisterActorMaterials();

} // namespace Rampart::Combat::Actors
