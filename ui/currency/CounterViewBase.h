#pragma once
// `CounterViewBase`: a view that turns a count into text, told of every change
// (`UpdateValue`, which may animate) or set at once (`UpdateValueInstantly`).

#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::UI::Economic {

class CounterViewBase : public Engine::Behaviour {
public:
    // Set in the editor: around the number.
    std::string Prefix;
    std::string Postfix;

    virtual void UpdateValue(int value) = 0;
    virtual void UpdateValueInstantly(int value) = 0;

    // Prefix + the value in decimal + Postfix.
    std::string PrepareValue(int value) const { return Prefix + std::to_string(value) + Postfix; }
};

} // namespace Rampart::UI::Economic
