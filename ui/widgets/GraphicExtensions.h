#pragma once
// `GraphicExtensions`: a graphic's alpha changed on its own, its red, green and blue
// kept (a fading icon, a dimmed label).

namespace Engine {
class Graphic;
}

namespace Rampart::UI::Widgets {

class GraphicExtensions {
public:
    GraphicExtensions() = delete;
    static void SetAlpha(Engine::Graphic& graphic, float alpha);
};

} // namespace Rampart::UI::Widgets
