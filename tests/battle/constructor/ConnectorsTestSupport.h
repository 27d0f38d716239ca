#pragma once
// Modules with joints, built in code on the tiles of an upright build area (rows up,
// columns toward −z, tiles 1.1 apart), for the tests of joints, joint sets, pairing and
// fixings.

#include "battle/constructor/Connector.h"
#include "battle/constructor/ConnectorLooks.h"
#include "battle/constructor/ConnectorUtils.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "tests/support/EngineFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace RampartTests {

using Corvane::Rampart::Core::Constructor::Connector;
using Corvane::Rampart::Core::Constructor::ConnectorsHandler;
using Corvane::Rampart::Core::Constructor::ConnectorUtils;
using Side = Connector::SideEnum;

// A joint on the edge `Facing` of the module's cell `Cell`.
struct JointSpec {
    Engine::Vector2Int Cell;
    Side Facing = Side::Left;
    bool Socket = true;
};

inline constexpr Engine::Vector2 TileStep{1.1f, 1.1f};

inline Engine::Vector3 TilePosition(Engine::Vector2Int tile) {
    return {0.0f, static_cast<float>(tile.y) * TileStep.y, -static_cast<float>(tile.x) * TileStep.x};
}

class ConnectorsFixture : public EngineFixture {
protected:
    // An awake module standing on `tile`, its joints in the order given; it joins
    // `tower` when asked.
    ConnectorsHandler& MakeModule(const std::string& name, Engine::Vector2Int tile,
                                  std::initializer_list<JointSpec> joints, int need = 1,
                                  bool joinTower = true) {
        Engine::SceneObject& module = Engine::SceneObject::Create(name);
        module.SetActive(false);
        ConnectorsHandler& handler = Corvane::Rampart::Core::Constructor::AddConnectorsHandler(module);
        for (const JointSpec& joint : joints) {
            Corvane::Rampart::Core::Constructor::AddConnector(
                module,
                Corvane::Rampart::Core::Constructor::JointLocalPosition(joint.Cell, joint.Facing, TileStep),
                joint.Facing, joint.Socket);
        }
        handler.NeedConnectionCount = need;
        module.GetTransform().SetPosition(TilePosition(tile));
        module.SetActive(true);
        if (joinTower) {
            tower.emplace_back(&handler);
        }
        return handler;
    }

    static Connector& Joint(const ConnectorsHandler& module, int index) {
        return *module.GetAll()[static_cast<size_t>(index)].Get();
    }

    static void Pair(Connector& a, Connector& b) {
        a.SetConnectedConnector(&b);
        b.SetConnectedConnector(&a);
    }

    static Engine::Vector3 Root(const ConnectorsHandler& module) { return module.GetTransform().Position(); }

    std::vector<Engine::Ref<ConnectorsHandler>> tower;
};

} // namespace RampartTests
