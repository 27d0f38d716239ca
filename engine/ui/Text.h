#pragma once
// `Text`: a line or block of text drawn in an element's rect, in the graphic's
// colour, at a font size and an alignment within the rect. The text is UTF-8; the
// renderer shapes it with the game's font, which covers Latin, Cyrillic and CJK.

#include "engine/ui/Graphic.h"

#include <string>
#include <string_view>

namespace Engine {

// Where the text sits in its rect: vertical position, then horizontal.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    // Points, at least 1; a smaller size is a broken contract: refused.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);

    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);

    std::string TypeName() const override { return "Text"; }

private:
    std::string _text;
    int _fontSize = 14;
    TextAlignment _alignment = TextAlignment::UpperLeft;
};

} // namespace Engine
