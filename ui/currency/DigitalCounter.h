#pragma once
// `DigitalCounter`: a counter that counts to a new value a step per frame. Each change
// starts its own counting routine and the earlier ones keep running, so after several
// quick changes the value moves one step per running routine per frame until it
// arrives. While its object is inactive a change is written at once (the engine runs
// no routine there).

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "ui/currency/CounterViewBase.h"

#include <string>

namespace Engine {
class Text;
}

namespace Rampart::UI::Economic {

class DigitalCounter : public CounterViewBase {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _target;
    // The zeros of the format are the least number of digits shown: "000000" pads 42 to
    // "000042".
    std::string _format = "000000";
    // Per frame; a step below 1 counts as 1, so that the count always arrives.
    int _step = 1;
    // Leading zeros removed.
    bool _trimZeros = false;

    void UpdateValue(int value) override;
    void UpdateValueInstantly(int value) override;
    // Shows `value`: "0" for 0 whatever the format, else formatted (and trimmed).
    void SetValue(int value);

    int CurrentValue() const { return _currentValue; }
    int TargetValue() const { return _targetValue; }

    std::string TypeName() const override { return "DigitalCounter"; }

private:
    Engine::Routine Count();

    int _currentValue = 0;
    int _targetValue = 0;
};

} // namespace Rampart::UI::Economic
