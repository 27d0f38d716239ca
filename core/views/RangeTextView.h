#pragma once
// `RangeTextView`: a count and its limit as text, "3/10".

#include "core/views/RangeView.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Rampart::Core::Views {

class RangeTextView : public RangeView {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _textComponent;
    std::string _separator = "/";

protected:
    void SetValuesInternal(int current, int limit) override;
};

} // namespace Rampart::Core::Views
