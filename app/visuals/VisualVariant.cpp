#include "app/visuals/VisualVariant.h"

#include "app/visuals/VisualManager.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::App::Visuals {

bool VisualVariant::IsUsed() const {
    return VisualManager::SelectedVisual().SameVariant(_visual);
}

void VisualVariant::Awake() {
    // The argument is not used: the selection is read again, so a handler that ran
    // earlier and changed it once more is seen.
    _subscription = VisualManager::OnChangeVisual.Subscribe([this](const VisualData&) { Refresh(); });
}

void VisualVariant::Start() {
    Refresh();
}

void VisualVariant::OnDestroy() {
    VisualManager::OnChangeVisual.Unsubscribe(_subscription);
    _subscription = 0;
}

void VisualVariant::Refresh() {
    GetSceneObject().SetActive(IsUsed());
}

} // namespace Rampart::App::Visuals
