/*
 * Moves a scroll bar by setting its value: 1 is the end, 0 the start.
 */
#include "ui/widgets/ScrollbarExtensions.h"

#include "engine/ui/Scrollbar.h"

namespace Rampart::UI::Widgets {

void ScrollbarExtensions::ScrollToEnd(Engine::Scrollbar& scrollbar) {
    scrollbar.SetValue(1.0f);
}

void ScrollbarExtensions::ScrollToStart(Engine::Scrollbar& scrollbar) {
    scrollbar.SetValue(0.0f);
}

} // namespace Rampart::UI::Widgets
