#pragma once
// `ConnectorsHandler`: the joints of one module, in a fixed order, and how many joint
// pairs the module needs on one side to hold (`NeedConnectionCount`). The order is the
// one the fixings of ConnectionsView follow, joint i with fixing i.
//
// The joints are collected when the module wakes, unless the template listed them;
// `Init` gives each its owner once the module knows its catalogue entry. Main thread
// only.

#include "battle/constructor/Connector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {

class ConnectorsHandler : public Engine::Behaviour {
public:
    // Set in the editor (or filled at creation): the module's joints.
    std::vector<Engine::Ref<Connector>> _joints;
    // Pairs needed on one side; 0 holds anywhere.
    int NeedConnectionCount = 1;

    // Collects the joints when the template listed none.
    void Awake() override;

    // The module's joints = every Connector among its objects, hidden ones included,
    // in hierarchy order; each takes the side it faces now.
    void Setup();
    void Init(Engine::Ref<::Rampart::Battle::Tower::TowerPart> owner, int needConnectionCount);

    const std::vector<Engine::Ref<Connector>>& GetAll() const { return _joints; }
    // The live joints that satisfy `filter`, in order, as a new list.
    std::vector<Engine::Ref<Connector>>
    GetConnectors(const std::function<bool(const Connector&)>& filter) const;
    std::vector<Engine::Ref<Connector>> GetAllWithConnection() const;
    std::vector<Engine::Ref<Connector>> GetFreeConnectors() const;

    // Breaks every pair of the module's joints on both sides and refreshes the markers.
    // A partner that has died is simply forgotten; a partner that is paired with some
    // other joint is left with its own pair.
    void DisconnectAllJoints();

    std::string TypeName() const override { return "ConnectorsHandler"; }
};

} // namespace Corvane::Rampart::Core::Constructor
