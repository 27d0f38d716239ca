#pragma once
// `PathToTarget`: a path whose next point is always where its target stands, so a path
// movement chases the target and stops once it stands within its tolerance of it.

#include "combat/movement/PathFinder.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Rampart::Combat::Movement {

class PathToTarget : public PathFinder {
public:
    enum class SearchType {
        Player = 0,
    };

    // Set in the editor.
    bool _isSearchTarget = false;
    Engine::Ref<Engine::Transform> _target;
    SearchType _searchBy = SearchType::Player;

    // With the search on, the target is first the player's transform (none without a
    // player). False with (0, 0, 0) without a target.
    bool TryGetNextPoint(Engine::Vector3& nextPoint) override;

    std::string TypeName() const override { return "PathToTarget"; }
};

} // namespace Rampart::Combat::Movement
