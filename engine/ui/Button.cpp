#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (!TakesInput()) {
        return;
    }
    OnClick.Invoke();
}

} // namespace Engine
