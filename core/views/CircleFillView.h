#pragma once
// `CircleFillView`: a fill that sweeps a full circle.

#include "core/views/ImageFillView.h"

namespace Rampart::Core::Views {

class CircleFillView : public ImageFillView {
protected:
    void Prepare() override {
        ImageFillView::Prepare();
        if (Engine::Image* image = FillingImage.Get()) {
            image->SetFillMethod(Engine::FillMethod::Radial360);
        }
    }
};

} // namespace Rampart::Core::Views
