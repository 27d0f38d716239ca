#pragma once
// Code-built looks of joints and fixings, for the module templates to call while they
// build a module (inside a template builder, or on an object not yet awake):
//
//     ConnectorsHandler& joints = AddConnectorsHandler(module);
//     AddConnector(module, JointLocalPosition({0, 0}, Side::Bottom, step), Side::Bottom, true);
//
// The pieces are sized for a module body one tile deep along the world's x axis (the
// axis the build area is seen along) and show on both of its faces:
//  - a socket: a bright ring in its kind's colour straddling the joint's edge, the
//    joint's marker, shown while the socket is free;
//  - a plain joint: a small square nub in its kind's colour, always shown;
//  - a fixing: a half bracket band with a bolt on the module's own side of the edge,
//    so the two fixings of a pair close into one bracket across the seam.
// Colours of sockets and plain joints come from the kinds under resources/Connectors/.

#include "battle/constructor/Connector.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core::Constructor {

class ConnectorsHandler;

// Depth of the module body the pieces are sized for, metres along x.
inline constexpr float LookModuleDepth = 1.0f;

// Gives `module` its joint set: a ConnectorsHandler, and a ConnectionsView whose
// fixings live under a hidden "Fixings" child that carries their material switcher.
ConnectorsHandler& AddConnectorsHandler(Engine::SceneObject& module);

// Adds a joint under `module` at `localPos`, turned to face `side` (its side is set at
// once, as the placer reads a template's joints without waking them): a socket with
// its ring marker, or a plain joint with its nub. When the module has a joint set,
// the joint is appended to it and its fixing to the view, so joint i and fixing i
// stay together. Throws as ConnectorConfig::Load when a kind is missing.
Connector& AddConnector(Engine::SceneObject& module, Engine::Vector3 localPos, Connector::SideEnum side,
                        bool socket);

// Where the joint on `side` of the module's cell `cell` (columns, rows from its root
// tile) stands in the module, for a grid whose tiles lie `tileStep` apart (tile size
// plus gap, metres): the middle of that cell's edge, the root cell's centre being the
// module's origin, columns going toward −z and rows up.
Engine::Vector3 JointLocalPosition(Engine::Vector2Int cell, Connector::SideEnum side,
                                   Engine::Vector2 tileStep);

} // namespace Corvane::Rampart::Core::Constructor
