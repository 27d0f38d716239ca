/*
 * Finds which joints of a block can pair with joints of the tower, and links them. One walk,
 * ForEachPossiblePair, tests the live joints with CanConnectJoints and passes each hit to a
 * visitor: CanConnectBlocks merely counts the hits by side, while GetPossibleConnections stores
 * them. TryConnect works from the stored pairs and is the only operation here that changes joints.
 * As count and store share the walk, a tile that passes the test also connects, provided that the
 * need, the joints and their positions are the same.
 */
#include "battle/constructor/ConnectorUtils.h"

#include <array>

namespace Corvane::Rampart::Core::Constructor {
namespace {

using Side = Connector::SideEnum;

// Squared distances, as the rule states them.
constexpr float SameDirectionSqr = 1e-10f;
// A double, so the float distance is widened for the comparison instead of this limit being
// rounded. It amounts to a distance of about 0.0447.
constexpr double SameSpotSqr = 0.002;

// Compares whole vectors, so length matters as well as angle: (0, 2, 0) is not Up, as it misses by
// a squared distance of 1.
bool IsDirection(Engine::Vector3 forward, Engine::Vector3 axis) {
    return (forward - axis).SqrMagnitude() < SameDirectionSqr;
}

// Looks at one end only, so callers ask it both ways round. A partner that has died reads as null
// and leaves the joint free. Accepting `other` itself lets a block that is already connected still
// find its present pairs.
bool IsFreeFor(const Connector& joint, const Connector& other) {
    const Connector* partner = joint.ConnectedConnector().Get();
    return partner == nullptr || partner == &other;
}

bool FaceEachOther(Side plug, Side socket) {
    switch (plug) {
    case Side::Left:
        return socket == Side::Right;
    case Side::Right:
        return socket == Side::Left;
    case Side::Top:
        return socket == Side::Bottom;
    case Side::Bottom:
        return socket == Side::Top;
    }
    return false;
}

// Calls visit(socket, plug) for every pair the rule allows, the tower's joints outer
// and the block's inner: the one walk behind both the stored and the counted search.
template <class Visit>
void ForEachPossiblePair(ConnectorUtils::Handlers all, const ConnectorsHandler& plug,
                         Engine::Vector3 plugRootPosition, Visit&& visit) {
    const std::vector<Engine::Ref<Connector>>& plugJoints = plug.GetAll();
    // The nesting decides the order of the pairs, and with it which one wins in TryConnect when a
    // joint is offered twice.
    for (const Engine::Ref<ConnectorsHandler>& handler : all) {
        const ConnectorsHandler* towerSet = handler.Get();
        if (towerSet == nullptr) {
            continue;
        }
        for (const Engine::Ref<Connector>& socketRef : towerSet->GetAll()) {
            Connector* socket = socketRef.Get();
            if (socket == nullptr) {
                continue;
            }
            for (const Engine::Ref<Connector>& plugRef : plugJoints) {
                Connector* plugJoint = plugRef.Get();
                if (plugJoint != nullptr &&
                    ConnectorUtils::CanConnectJoints(*plugJoint, *socket, plugRootPosition)) {
                    visit(*socket, *plugJoint);
                }
            }
        }
    }
}

} // namespace

// There is no tolerance for tilt: +z turned by one degree misses by about 0.017, squared 0.0003,
// and so comes out as Top rather than Left.
Connector::SideEnum ConnectorUtils::GetSide(Engine::Vector3 forward) {
    if (IsDirection(forward, Engine::Vector3::Up())) {
        return Side::Top;
    }
    if (IsDirection(forward, Engine::Vector3::Down())) {
        return Side::Bottom;
    }
    if (IsDirection(forward, Engine::Vector3::Forward())) {
        return Side::Left;
    }
    if (IsDirection(forward, Engine::Vector3::Back())) {
        return Side::Right;
    }
    return Side::Top;
}

bool ConnectorUtils::CanConnectJoints(const Connector& plugConnector, const Connector& socketConnector,
                                      Engine::Vector3 plugRootPosition) {
    // The conditions only ever meet as a whole, so the cheapest go first: most joints
    // of a tower do not face a given joint of the block at all.
    if (!FaceEachOther(plugConnector.Side(), socketConnector.Side())) {
        return false;
    }
    // Two plain joints never pair; two sockets may.
    if (!plugConnector.IsSocket() && !socketConnector.IsSocket()) {
        return false;
    }
    if (!IsFreeFor(socketConnector, plugConnector) || !IsFreeFor(plugConnector, socketConnector)) {
        return false;
    }
    // The block's joint is placed by calculation from the candidate root, so a tile can be tried
    // without moving the block. The tower's joint is taken where it really stands.
    const Engine::Vector3 trial = plugRootPosition + plugConnector.LocalPos();
    const float sqrDistance = (trial - socketConnector.Pos()).SqrMagnitude();
    return static_cast<double>(sqrDistance) < SameSpotSqr;
}

void ConnectorUtils::GetPossibleConnections(Handlers all, const ConnectorsHandler& plug,
                                            Engine::Vector3 plugRootPosition, PossibleConnections& out) {
    // The buffer is reused between searches, so pairs of the previous one have to go first.
    out.Clear();
    ForEachPossiblePair(all, plug, plugRootPosition, [&out](Connector& socket, Connector& plugJoint) {
        out.Add(socket.Side(),
                ConnectionJointPair{Engine::Ref<Connector>(socket), Engine::Ref<Connector>(plugJoint)});
    });
}

// Pairs on different sides do not add up: two on Left and one on Bottom do not meet a need of 3.
bool ConnectorUtils::IsEnoughConnections(const PossibleConnections& possible, int needConnectedPairsBySide) {
    return possible.LongestCount() >= needConnectedPairsBySide;
}

bool ConnectorUtils::CanConnectBlocks(Handlers all, const ConnectorsHandler& plug,
                                      Engine::Vector3 plugRootPosition, int needConnectionCount) {
    std::array<int, 4> bySide{};
    int longest = 0;
    // Keeps the highest count as it goes: hits on Left, Left and Top make `longest` 1, 2 and 2.
    // The range test comes before the increment, so a side value outside the array is ignored
    // instead of written past its end.
    ForEachPossiblePair(all, plug, plugRootPosition, [&bySide, &longest](Connector& socket, Connector&) {
        const auto index = static_cast<std::size_t>(socket.Side());
        if (index < bySide.size() && ++bySide[index] > longest) {
            longest = bySide[index];
        }
    });
    return longest >= needConnectionCount;
}

bool ConnectorUtils::TryConnect(Handlers all, const ConnectorsHandler& plug, Engine::Vector3 plugRootPosition,
                                PossibleConnections& scratch) {
    // The search is finished before the first link is made, because linking changes what IsFreeFor
    // answers.
    GetPossibleConnections(all, plug, plugRootPosition, scratch);
    const int need = plug.NeedConnectionCount;
    if (!IsEnoughConnections(scratch, need)) {
        return false;
    }
    for (const PossibleConnections::SidePairs& side : scratch.Sides()) {
        // Each side must meet the need by itself. With a need of 2, two pairs on Left and one on
        // Bottom, only the Left pairs are linked.
        if (static_cast<int>(side.Pairs.size()) < need) {
            continue;
        }
        for (const ConnectionJointPair& pair : side.Pairs) {
            Connector* socket = pair.Socket.Get();
            Connector* plugJoint = pair.Plug.Get();
            // A joint offered twice (two joints at one spot) pairs with the first
            // only: a later pair would leave the first partner pointing at a joint
            // that no longer points back.
            if (socket == nullptr || plugJoint == nullptr || !IsFreeFor(*socket, *plugJoint) ||
                !IsFreeFor(*plugJoint, *socket)) {
                continue;
            }
            // Both ends are written together; DisconnectAllJoints clears a partner only if it
            // points back.
            plugJoint->SetConnectedConnector(Engine::Ref<Connector>(socket));
            socket->SetConnectedConnector(Engine::Ref<Connector>(plugJoint));
        }
    }
    // With a need of 0 this is reached even when there was no pair to link.
    return true;
}

} // namespace Corvane::Rampart::Core::Constructor
