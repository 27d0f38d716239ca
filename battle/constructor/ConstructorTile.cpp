#include "battle/constructor/ConstructorTile.h"

#include "battle/constructor/TileHighlighter.h"
#include "battle/constructor/TileSideView.h"
#include "battle/constructor/TileStatusHandler.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

namespace Corvane::Rampart::Core::Constructor {
namespace {

// The view component V of the tile's object, kept in `slot` once found.
template <class V>
V* FindOnTile(const ConstructorTile& tile, Engine::Ref<V>& slot, const char* typeName) {
    if (V* kept = slot.Get()) {
        return kept;
    }
    V* found = tile.GetComponent<V>();
    if (found == nullptr) {
        Engine::ContractFailed("{}: the tile has no {} on its object; add one to the tile template",
                               tile.Name(), typeName);
        return nullptr;
    }
    slot = Engine::Ref<V>(found);
    return found;
}

} // namespace

void ConstructorTile::Awake() {
    StatusHandler();
    Highlighter();
    SideView();
}

TileStatusHandler* ConstructorTile::StatusHandler() const {
    return FindOnTile(*this, _tileStatusHandler, "TileStatusHandler");
}

TileHighlighter* ConstructorTile::Highlighter() const {
    return FindOnTile(*this, _tileHighlighter, "TileHighlighter");
}

TileSideView* ConstructorTile::SideView() const {
    return FindOnTile(*this, _tileSideView, "TileSideView");
}

TileStatus ConstructorTile::Status() const {
    TileStatusHandler* handler = StatusHandler();
    return handler != nullptr ? handler->Status() : TileStatus::None;
}

void ConstructorTile::SetStatus(TileStatus status) {
    if (TileStatusHandler* handler = StatusHandler()) {
        handler->SetStatus(status);
    }
}

void ConstructorTile::SetHideVisual(bool hide) {
    if (TileStatusHandler* handler = StatusHandler()) {
        handler->SetHideVisual(hide);
    }
}

PlacementMode ConstructorTile::CurrentHighlight() const {
    TileHighlighter* highlighter = Highlighter();
    return highlighter != nullptr ? highlighter->CurrentHighlight() : PlacementMode::None;
}

void ConstructorTile::SetCurrentHighlight(PlacementMode mode) {
    if (TileHighlighter* highlighter = Highlighter()) {
        highlighter->SetCurrentHighlight(mode);
    }
}

void ConstructorTile::SetGridSide(GridSide side) {
    TileSideView* view = SideView();
    if (view == nullptr) {
        return;
    }
    view->UpdateView(side);
    _side = side;
}

void ConstructorTile::SetContent(ConstructorBlock& content) {
    Tile::SetContent(content);
    if (Engine::SceneObject* view = _tileView.Get()) {
        view->SetActive(content.Type() != ::Rampart::Battle::Tower::BlockType::Core);
    }
}

} // namespace Corvane::Rampart::Core::Constructor
