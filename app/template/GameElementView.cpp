/*
 * Fills the piece reference on waking; until then Element() returns null.
 */
#include "app/template/GameElementView.h"

#include "engine/objects/SceneObject.h"

namespace Rampart::App::Template {

void GameElementView::Awake() {
    _element = GetSceneObject().GetComponent<GameElement>();
}

} // namespace Rampart::App::Template
