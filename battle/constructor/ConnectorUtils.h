#pragma once
// `ConnectorUtils`: the pairing rule of joints and what is built on it.
//
// In every operation `plug` is the joint set of the block being placed, `all` is the
// tower's list of joint sets (one per module, in the tower's module order; dead
// entries are skipped), and `plugRootPosition` is the world position at which the
// block's root would stand (a tile's, or the module's own).
//
// Pairing rule, for a joint p of the block and a joint s of the tower, in this order:
//  1. each is free or paired with the other;
//  2. at least one is a socket;
//  3. they face each other: Left–Right, Right–Left, Top–Bottom, Bottom–Top;
//  4. p's trial position, root + p.LocalPos(), lies within s.Pos() by a squared
//     distance below 0.002 (computed in single precision): 0.04 apart pairs, 0.05 not.
//
// The placer runs the search once per tile of the build area when a drag starts, so
// the searches allocate nothing: `CanConnectBlocks` counts without storing, and the
// others fill a caller's PossibleConnections whose storage is reused. Main thread only.

#include "battle/constructor/Connector.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "battle/constructor/PossibleConnections.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <span>

namespace Corvane::Rampart::Core::Constructor {

class ConnectorUtils {
public:
    using Handlers = std::span<const Engine::Ref<ConnectorsHandler>>;

    ConnectorUtils() = delete;

    // The side a joint facing `forward` (world direction, unit length) is on: up Top,
    // down Bottom, +z Left, −z Right, where equal means a squared distance below
    // 1e-10; any other direction counts as Top.
    static Connector::SideEnum GetSide(Engine::Vector3 forward);

    static bool CanConnectJoints(const Connector& plugConnector, const Connector& socketConnector,
                                 Engine::Vector3 plugRootPosition);

    // `out` = every pair the rule allows, under the side of the tower's joint: the
    // tower's joints outer (set by set, each set's joints in order), the block's
    // joints inner.
    static void GetPossibleConnections(Handlers all, const ConnectorsHandler& plug,
                                       Engine::Vector3 plugRootPosition, PossibleConnections& out);

    // Whether some side has at least `needConnectedPairsBySide` pairs (an empty result
    // has none; a need of 0 or less is always met).
    static bool IsEnoughConnections(const PossibleConnections& possible, int needConnectedPairsBySide);

    // IsEnoughConnections of GetPossibleConnections, with nothing stored: the test the
    // placer runs for each candidate tile.
    static bool CanConnectBlocks(Handlers all, const ConnectorsHandler& plug,
                                 Engine::Vector3 plugRootPosition, int needConnectionCount);

    // Pairs the block's joints with the tower's when the possible pairs are enough
    // for the block's NeedConnectionCount; every side with that many pairs is paired,
    // sides with fewer stay free. False, with nothing changed, when they are not
    // enough. `scratch` is the caller's buffer for the search.
    static bool TryConnect(Handlers all, const ConnectorsHandler& plug, Engine::Vector3 plugRootPosition,
                           PossibleConnections& scratch);
};

} // namespace Corvane::Rampart::Core::Constructor
