#pragma once
// Joints: how the modules of a tower hold together.
//
// Every module carries joints on the edges of its cells. A joint is a socket or a
// plain joint, faces one of four sides, and is paired with at most one partner joint
// of a neighbouring module; two joints pair only where they face each other at the
// same spot and at least one is a socket (ConnectorUtils.h). The tower walks the
// pairs from its core to tell which modules are joined, and the placer asks the same
// rule where a dragged block may go.
//
// `Connector` (this file): one joint, a component on a child object of its module.
// `ConnectorsHandler`: a module's joints and how many pairs on one side it needs.
// `ConnectionsView`: the fixings drawn at a module's paired joints.
// `ConnectorUtils`: the pairing rule, the search for pairs and the pairing itself.
// `ConnectorLooks.h`: the code-built looks of joints and fixings for module templates.
//
// Sides are world directions: the build area stands upright with its rows along the
// world's up axis and its columns along the world's depth, x growing toward −z, so a
// joint facing +z sits on a module's left edge and one facing −z on its right edge.
//
// Partners are held by Ref: a joint whose partner has died reads as free. A joint that
// dies frees its partner, so pairs never outlive either module. Main thread only.

#include "core/behaviours/ExtendedKineBehavior.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Rampart::Battle::Tower {
class TowerPart;
}

namespace Corvane::Rampart::Core::Constructor {

struct ConnectorConfig;

class Connector : public ::Rampart::Core::Behaviours::ExtendedKineBehavior<Connector> {
public:
    enum class SideEnum : std::int32_t {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
    };

    // Set in the editor: the joint's kind, and the marker shown while a socket is free
    // (none for joints without one).
    std::shared_ptr<const ConnectorConfig> _config;
    Engine::Ref<Engine::SceneObject> _visual;

    bool IsConnected() const { return _connectedConnector.IsAlive(); }
    // A joint without a kind is a plain joint.
    bool IsSocket() const;

    // The partner, or none; a partner that has died reads as none.
    const Engine::Ref<Connector>& ConnectedConnector() const { return _connectedConnector; }
    // Stores the partner (one way only: the partner's own link is the caller's) and
    // refreshes the marker.
    void SetConnectedConnector(Engine::Ref<Connector> partner);

    SideEnum Side() const { return _side; }

    Engine::Ref<::Rampart::Battle::Tower::TowerPart> Owner() const { return _owner; }
    void SetOwner(Engine::Ref<::Rampart::Battle::Tower::TowerPart> owner) { _owner = owner; }

    // The joint's world position.
    Engine::Vector3 Pos() const;
    // The joint's position in its module, scaled by the x component of its world
    // scale: where it stands relative to the module's root, wherever the module goes.
    Engine::Vector3 LocalPos() const;
    // The cell of the module, counted from its root tile, at whose edge the joint
    // sits: (|local z|, |local y|), each truncated. The module's depth axis runs along
    // the grid's columns and its up axis along the rows; the sign is dropped.
    Engine::Vector2Int RelativeToOwnerPos() const;

    // SetSide, then stores the owner and refreshes the marker.
    void Init(Engine::Ref<::Rampart::Battle::Tower::TowerPart> owner);
    // The side of the joint's present world facing (ConnectorUtils::GetSide).
    void SetSide();
    // Shows the marker exactly while the joint is a free socket.
    void UpdateVisual();

    void OnDestroy() override;

    // Hides the object of every live joint, of every tower: from the fight on, joints
    // are build-stage scenery. The joints are listed before any is hidden, since hiding
    // one must not happen while the registry is walked; the list is made anew each
    // time (a fight's start, an enemy tower's), never on a fight's frames.
    static void HideAll();

    std::string TypeName() const override { return "Connector"; }

private:
    SideEnum _side = SideEnum::Left;
    Engine::Ref<Connector> _connectedConnector;
    Engine::Ref<::Rampart::Battle::Tower::TowerPart> _owner;
};

} // namespace Corvane::Rampart::Core::Constructor
