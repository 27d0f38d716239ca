/*
 * Forwards the text, the colour and the fade to the referenced components; each call checks its
 * own reference, so a missing text or animator drops only its own part.
 */
#include "ui/currency/FallingText.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace Rampart::UI::Economic {

void FallingText::SetText(std::string_view text) {
    if (Engine::Text* target = _text.Get()) {
        target->SetText(text);
    }
}

void FallingText::SetColor(Engine::Color color) {
    if (Engine::Text* target = _text.Get()) {
        target->SetColor(color);
    }
}

void FallingText::FadeOut() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->Play(_stateName, 0, 0.0f);
    }
}

} // namespace Rampart::UI::Economic
