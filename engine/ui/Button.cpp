/*
 * Raises OnClick for pointer clicks and direct presses while the button takes input.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (!TakesInput()) {
        return;
    }
    OnClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    Press();
}

} // namespace Engine
