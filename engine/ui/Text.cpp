#include "engine/ui/Text.h"

#include "engine/log/Contract.h"

namespace Engine {

void Text::SetText(std::string_view text) {
    // Counters write their text every frame; the same text is no change to redraw.
    if (text == _text) {
        return;
    }
    _text.assign(text);
    MarkChanged();
}

void Text::SetFontSize(int size) {
    if (size < 1) {
        ContractFailed("Font size {0} refused on '{1}': give 1 or more", size, Name());
        return;
    }
    if (size == _fontSize) {
        return;
    }
    _fontSize = size;
    MarkChanged();
}

void Text::SetAlignment(TextAlignment alignment) {
    if (alignment == _alignment) {
        return;
    }
    _alignment = alignment;
    MarkChanged();
}

} // namespace Engine
