#pragma once
// `SemicircleFillView`: a fill that sweeps half a circle.

#include "core/views/CircleFillView.h"

namespace Rampart::Core::Views {

class SemicircleFillView : public CircleFillView {
protected:
    void Prepare() override {
        ImageFillView::Prepare();
        if (Engine::Image* image = FillingImage.Get()) {
            image->SetFillMethod(Engine::FillMethod::Radial180);
        }
    }
};

} // namespace Rampart::Core::Views
