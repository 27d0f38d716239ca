/*
 * Turns a value into an image fill and then decides whether the object shows. A maximum of zero
 * returns early, which keeps it out of the division below.
 */
#include "combat/bars/FillProgressBar.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"

namespace Rampart::Combat::Bars {

void FillProgressBar::UpdateProgressBar(float value) {
    if (MaxValue() == 0.0f) {
        if (_hideWhenEmpty) {
            GetSceneObject().SetActive(false);
        }
        return;
    }
    SetCurValue(value);
    if (Engine::Image* fill = _fill.Get()) {
        fill->SetFillAmount(value / MaxValue());
    } else {
        Engine::Log::Warning("'{0}': FillProgressBar has no fill image; the bar cannot show {1} of {2}",
                             Name(), value, MaxValue());
    }
    // Decided afresh on every update: with _hideWhenFull, 100 of 100 hides the object and 99
    // brings it back.
    const bool hidden = (CurValue() == 0.0f && _hideWhenEmpty) || (CurValue() >= MaxValue() && _hideWhenFull);
    GetSceneObject().SetActive(!hidden);
}

} // namespace Rampart::Combat::Bars
