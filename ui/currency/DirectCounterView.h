#pragma once
// `DirectCounterView`: a counter that writes the value at once as plain decimal text,
// without prefix or postfix.

#include "engine/objects/Ref.h"
#include "ui/currency/CounterViewBase.h"

namespace Engine {
class Text;
}

namespace Rampart::UI::Economic {

class DirectCounterView : public CounterViewBase {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _target;

    void UpdateValue(int value) override;
    void UpdateValueInstantly(int value) override { UpdateValue(value); }

    std::string TypeName() const override { return "DirectCounterView"; }
};

} // namespace Rampart::UI::Economic
