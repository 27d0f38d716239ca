#pragma once
// `ViewPopup`: a popup with no behaviour of its own: it shows what its template puts
// on it (the hint before a fight) and closes through its button or the opener's
// callback. Its hooks do nothing.

#include "ui/popups/Popup.h"

namespace Rampart::UI::Popups {

class ViewPopup : public Popup {
public:
    void Init() {}

    std::string TypeName() const override { return "ViewPopup"; }

protected:
    void OnAwake() override {}
    void OnStart() override {}
};

} // namespace Rampart::UI::Popups
