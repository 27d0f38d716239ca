#pragma once
// `TimerView`: a duration as text, "m:ss" under an hour and "h:m:ss" from an hour on
// (days are not shown: 25 hours read as 1 hour). The two formats are composite
// formats with numbered places, "{0}" for a number and "{0:D2}" for one padded to two
// digits (the places are hours, minutes, seconds, or minutes, seconds).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Text;
}

namespace Rampart::UI::Widgets {

class TimerView final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _textField;
    std::string _formatWithHours = "{0}:{1}:{2:D2}";
    std::string _formatWithoutHours = "{0}:{1:D2}";

    // Whole seconds of `seconds` (a negative value counts as 0). A format the text
    // cannot be made from is logged, and the text stays as it was.
    void UpdateTime(double seconds);

    // The text UpdateTime writes, with the default formats unless given.
    static std::string Format(double seconds, const std::string& withHours, const std::string& withoutHours);

    std::string TypeName() const override { return "TimerView"; }
};

} // namespace Rampart::UI::Widgets
