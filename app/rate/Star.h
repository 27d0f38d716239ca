#pragma once
// `Star`: one star button of the rate prompt. A click of the button on its own scene
// object calls the stored callback with the star's sibling index; the highlighter is
// shown while the star is lit.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiEvent.h"

#include <functional>

namespace Rampart::App::Rate {

class Star final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::SceneObject> _highlighter;

    void Init(std::function<void(int)> clickCallback) { _clickCallback = std::move(clickCallback); }
    void Highlight(bool isHighlight);
    bool IsHighlighted() const;

    // The button's click.
    void OnClick();

    void Awake() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "Star"; }

private:
    std::function<void(int)> _clickCallback;
    Engine::UiListenerId _clickListener = 0;
};

} // namespace Rampart::App::Rate
