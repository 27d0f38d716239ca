#pragma once
// `SelectionItem`: one item of a selection (see SelectionContext). At creation it
// finds its context on its own object or the nearest parent that has one; an item
// without a context warns and ignores `Select`.

#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"
#include "ui/widgets/UIBehaviour.h"

namespace Main::UI::Main {
class SelectionContext;
}

namespace Rampart::UI::Widgets {

class SelectionItem : public Main::UI::Main::UIBehaviour {
public:
    Engine::UiEvent<> Selected;
    Engine::UiEvent<> Deselected;

    void Select();
    // The context on this object or the nearest parent with one; may be null.
    Main::UI::Main::SelectionContext* FindContext() const;

    void Awake() override;

    std::string TypeName() const override { return "SelectionItem"; }

private:
    Engine::Ref<Main::UI::Main::SelectionContext> _context;
};

} // namespace Rampart::UI::Widgets
