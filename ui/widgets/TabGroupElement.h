#pragma once
// `TabGroupElement`: the panel of one tab, shown and hidden through its show/hide
// provider (only when hidden, respectively shown).

#include "core/providers/RootProvider.h"
#include "engine/objects/Behaviour.h"

#include <memory>

namespace Rampart::UI::Widgets {

class TabGroupElement final : public Engine::Behaviour {
public:
    // Set in the editor; a panel without one is refused (logged) when shown or hidden.
    std::unique_ptr<Core::Providers::RootProvider> _root;

    void Show();
    void Hide();
    bool IsShown() const { return _root != nullptr && _root->IsActive(); }

    std::string TypeName() const override { return "TabGroupElement"; }
};

} // namespace Rampart::UI::Widgets
