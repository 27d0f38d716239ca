#include "battle/constructor/ConstructorUtils.h"

#include "battle/constructor/Connector.h"
#include "battle/constructor/ConnectorUtils.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "engine/objects/Transform.h"

#include <algorithm>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {
namespace {

using ::Rampart::Battle::Constructor::PlacementMethod;
using ::Rampart::Battle::Tower::TowerPart;

// One search: the request, its result and the count of places found so far.
class Search {
public:
    explicit Search(const PossibleTilesRequest& request) : _request(request) {}

    PossibleTileResult TakeResult() { return std::move(_result); }

    // The candidate test of one tile; `needJoints` adds the joint test to the place step.
    void Try(ConstructorTile& tile, bool needJoints) {
        const ConstructorGrid& grid = *_request.Grid;
        if (_request.AllowMerge &&
            grid.CanMerge(_request.PlugBlock, _request.Type, _request.Level, tile.X(), tile.Y())) {
            if (ConstructorTile* root = tile.Content() != nullptr ? tile.Content()->RootTile() : nullptr) {
                _result.TilesDict.Add(PlacementMode::PossibleMerge, *root);
            }
            return;
        }
        if (!grid.CanPlace(_request.PlugBlock, _request.Size, tile.X(), tile.Y(),
                           _request.ConsiderSelfBlock)) {
            return;
        }
        if (needJoints && !HasEnoughJoints(tile)) {
            return;
        }
        ++_placesFound;
        if (_request.UseSpecificResult == 0 || _request.UseSpecificResult == _placesFound) {
            _result.TilesDict.Add(PlacementMode::PossiblePlace, tile);
        }
    }

    // The tiles that `include` names, in tile order.
    template <class Include>
    void TryTiles(Include include) {
        for (ConstructorTile* tile : _request.Grid->GetTiles(include)) {
            Try(*tile, false);
        }
    }

    void WalkTower() {
        ::Rampart::Battle::Tower::Tower& tower = *_request.Tower;
        for (const Engine::Ref<TowerPart>& part : tower.TowerParts()) {
            if (const TowerPart* live = part.Get(); live != nullptr && live->Constructor() != nullptr) {
                _remaining.push_back(live->Constructor());
            }
        }
        _handlers = tower.AllTowerConnectorHandlers();
        // A module picked up from the tower still stands in its list: its joints must not
        // count as the tower's, or it would pair with itself at its old place.
        if (const TowerPart* plug = _request.PlugBlock->GetComponent<TowerPart>()) {
            if (const ConnectorsHandler* own = plug->ConnectorsHandler()) {
                std::erase_if(_handlers, [own](const Engine::Ref<ConnectorsHandler>& handler) {
                    return handler.Get() == own;
                });
            }
        }
        if (const TowerPart* core = tower.MainBlock(); core != nullptr && core->Constructor() != nullptr) {
            Visit(*core->Constructor());
        }
        // Blocks cut off from the core still take merges.
        for (ConstructorBlock* block : _remaining) {
            if (block != _request.PlugBlock && block->RootTile() != nullptr) {
                Try(*block->RootTile(), false);
            }
        }
    }

private:
    void Visit(ConstructorBlock& block) {
        const auto found = std::find(_remaining.begin(), _remaining.end(), &block);
        if (found == _remaining.end()) {
            return;
        }
        _remaining.erase(found);
        const TowerPart* part = block.GetComponent<TowerPart>();
        const ConnectorsHandler* joints = part != nullptr ? part->ConnectorsHandler() : nullptr;
        if (joints == nullptr) {
            return;
        }
        // Copied: a visit further down may not change them, but the list is the module's.
        const std::vector<Engine::Ref<Connector>> own = joints->GetAll();
        for (const Engine::Ref<Connector>& joint : own) {
            ConstructorTile* tile = nullptr;
            if (const Connector* live = joint.Get();
                live != nullptr &&
                ConstructorUtils::TryGetNeighboringTileToJoint(*_request.Grid, *live, _request.Size, tile)) {
                Try(*tile, true);
            }
        }
        for (const Engine::Ref<Connector>& joint : own) {
            const Connector* live = joint.Get();
            const Connector* partner = live != nullptr ? live->ConnectedConnector().Get() : nullptr;
            const TowerPart* owner = partner != nullptr ? partner->Owner().Get() : nullptr;
            if (owner != nullptr && owner->Constructor() != nullptr) {
                Visit(*owner->Constructor());
            }
        }
    }

    bool HasEnoughJoints(const ConstructorTile& tile) const {
        const TowerPart* part = _request.PlugBlock->GetComponent<TowerPart>();
        const ConnectorsHandler* plug = part != nullptr ? part->ConnectorsHandler() : nullptr;
        return plug != nullptr &&
               ConnectorUtils::CanConnectBlocks(_handlers, *plug, tile.GetTransform().Position(),
                                                _request.NeedConnectedJoints);
    }

    const PossibleTilesRequest& _request;
    PossibleTileResult _result;
    int _placesFound = 0;
    std::vector<ConstructorBlock*> _remaining;
    std::vector<Engine::Ref<ConnectorsHandler>> _handlers;
};

} // namespace

PossibleTileResult ConstructorUtils::FindPossibleTiles(const PossibleTilesRequest& request) {
    if (request.Grid == nullptr || request.Tower == nullptr || request.PlugBlock == nullptr) {
        return {};
    }
    Search search(request);
    const ConstructorBlock* plug = request.PlugBlock;
    const auto otherOfKind = [plug, type = request.Type](const ConstructorTile& tile) {
        const ConstructorBlock* content = tile.Content();
        return content != nullptr && content != plug && content->Type() == type;
    };
    switch (request.PlacementMethod) {
    case PlacementMethod::InAir:
        search.TryTiles([&](const ConstructorTile& tile) {
            return otherOfKind(tile) ||
                   (tile.Y() > 0 && (tile.Content() == nullptr || tile.Content() == plug));
        });
        break;
    case PlacementMethod::FirstRow:
        search.TryTiles([&](const ConstructorTile& tile) { return otherOfKind(tile) || tile.Y() == 0; });
        break;
    case PlacementMethod::Default:
        search.WalkTower();
        break;
    }
    return search.TakeResult();
}

bool ConstructorUtils::TryGetNeighboringTileToJoint(const ConstructorGrid& grid, const Connector& connector,
                                                    Engine::Vector2Int blockSize, ConstructorTile*& tile) {
    tile = nullptr;
    const TowerPart* owner = connector.Owner().Get();
    const ConstructorBlock* block = owner != nullptr ? owner->Constructor() : nullptr;
    const ConstructorTile* root = block != nullptr ? block->RootTile() : nullptr;
    if (root == nullptr) {
        return false;
    }
    const Engine::Vector2Int cell = connector.RelativeToOwnerPos();
    int x = root->X() + cell.x;
    int y = root->Y() + cell.y;
    switch (connector.Side()) {
    case Connector::SideEnum::Left:
        x -= blockSize.x;
        break;
    case Connector::SideEnum::Right:
        x += 1;
        break;
    case Connector::SideEnum::Top:
        y += 1;
        break;
    case Connector::SideEnum::Bottom:
        y -= blockSize.y;
        break;
    default:
        return false;
    }
    return grid.TryGetTile(x, y, tile);
}

} // namespace Corvane::Rampart::Core::Constructor
