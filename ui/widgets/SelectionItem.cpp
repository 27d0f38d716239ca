/*
 * Connects an item to its selection context and passes Select on to it; the context raises the
 * item's events.
 */
#include "ui/widgets/SelectionItem.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "ui/widgets/SelectionContext.h"

namespace Rampart::UI::Widgets {

Main::UI::Main::SelectionContext* SelectionItem::FindContext() const {
    return GetSceneObject().GetComponentInParent<Main::UI::Main::SelectionContext>(true);
}

void SelectionItem::Awake() {
    UIBehaviour::Awake();
    // Looked up once: an item moved under another parent later keeps this context.
    _context = FindContext();
    if (!_context) {
        Engine::Log::Warning("у выбераемого айтема нету контекста: {0}", GetSceneObject().Name());
    }
}

void SelectionItem::Select() {
    if (auto* context = _context.Get()) {
        context->Select(*this);
    }
}

} // namespace Rampart::UI::Widgets
