#pragma once
// `FloatTextView`: the normalised fraction itself as text ("0.25").

#include "core/views/FloatView.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace Rampart::Core::Views {

class FloatTextView : public FloatView {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _textComponent;

protected:
    void InternalSetValue(float value) override;
};

} // namespace Rampart::Core::Views
