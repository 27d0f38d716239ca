#pragma once
// The flying bonus bag: the item settings (`FlyBagItem`) and the bag's view
// (`FlyBagView`), a button that flies along a path and removes itself at the end or
// when tapped. Choosing, spawning and paying the bag belong to the build screen's
// fly-bag widget.
//
// This folder owns the bag's item record and view. It uses the button wrapper
// (ui/buttons) and the engine's tweens and objects. Main thread only.

#include "engine/math/Vector3.h"
#include "ui/buttons/ButtonHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace Rampart::App::Flybag {

class FlyBagView final : public UI::Buttons::ButtonHandler {
public:
    // Places the bag at the first point, flies it through all of them in `duration`
    // seconds (Catmull-Rom in 3D, resolution 10, linear) and removes it at the end; a
    // tap runs `clickToBag`. An empty path is a broken contract: the bag is removed.
    void Init(const std::vector<Engine::Vector3>& path, float duration, std::function<void()> clickToBag);
    // Stops the flight without completing it and destroys the bag's object.
    void DestroySelf();

    std::string TypeName() const override { return "FlyBagView"; }
};

} // namespace Rampart::App::Flybag
