#pragma once
// `FillProgressBar`: shows value / maximum as the fill of an image (a value above the
// maximum shows full). It can switch its own object off while empty or full; a bar
// without a maximum shows nothing new, and only hides when it hides while empty.

#include "combat/bars/ProgressBarBase.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Image;
}

namespace Rampart::Combat::Bars {

class FillProgressBar : public ProgressBarBase {
public:
    // Set in the editor.
    Engine::Ref<Engine::Image> _fill;
    bool _hideWhenFull = false;
    bool _hideWhenEmpty = false;

    // Without a fill image the value and the visibility still follow (the missing
    // image is logged).
    void UpdateProgressBar(float value) override;

    std::string TypeName() const override { return "FillProgressBar"; }
};

} // namespace Rampart::Combat::Bars
