/*
 * Connects a star to the button on its own scene object and forwards clicks to the callback given
 * through Init. The button is optional, and so is the highlighter.
 */
#include "app/rate/Star.h"

#include "engine/ui/Button.h"

namespace Rampart::App::Rate {

void Star::Awake() {
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>()) {
        _clickListener = button->OnClick.AddListener([this] { OnClick(); });
    }
}

void Star::OnDestroy() {
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>()) {
        button->OnClick.RemoveListener(_clickListener);
    }
}

void Star::OnClick() {
    // A click that arrives before Init finds an empty callback and is ignored.
    if (_clickCallback) {
        _clickCallback(GetSceneObject().SiblingIndex());
    }
}

void Star::Highlight(bool isHighlight) {
    if (auto* highlighter = _highlighter.Get()) {
        highlighter->SetActive(isHighlight);
    }
}

bool Star::IsHighlighted() const {
    auto* highlighter = _highlighter.Get();
    return highlighter != nullptr && highlighter->ActiveSelf();
}

} // namespace Rampart::App::Rate
