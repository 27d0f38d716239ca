/*
 * Copies a graphic's colour, replaces its alpha and writes the whole colour back.
 */
#include "ui/widgets/GraphicExtensions.h"

#include "engine/ui/Graphic.h"

namespace Rampart::UI::Widgets {

void GraphicExtensions::SetAlpha(Engine::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.Color();
    color.a = alpha;
    graphic.SetColor(color);
}

} // namespace Rampart::UI::Widgets
