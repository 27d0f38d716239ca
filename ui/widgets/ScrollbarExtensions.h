#pragma once
// `ScrollbarExtensions`: a scroll bar (and the view it drives) sent to its end or its
// start: the bottom of a list that grew, the top of one opened afresh.

namespace Engine {
class Scrollbar;
}

namespace Rampart::UI::Widgets {

class ScrollbarExtensions {
public:
    ScrollbarExtensions() = delete;
    static void ScrollToEnd(Engine::Scrollbar& scrollbar);
    static void ScrollToStart(Engine::Scrollbar& scrollbar);
};

} // namespace Rampart::UI::Widgets
