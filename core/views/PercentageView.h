#pragma once
// `PercentageView`: the fraction as a percentage with a postfix ("25%"), unrounded.

#include "core/views/FloatView.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Rampart::Core::Views {

class PercentageView : public FloatView {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _textComponent;
    std::string _postfix = "%";

    // Editor-time wiring: the first text among this object's children.
    void Reset();

protected:
    void InternalSetValue(float value) override;
};

} // namespace Rampart::Core::Views
