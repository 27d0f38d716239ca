/*
 * Shows a fraction as the fill amount of one image. Prepare switches the image to filled mode;
 * after that the inherited SetValue normalises each value, hands it to InternalSetValue and then
 * to OnValueChanged, which disables the view at a full fill.
 */
#include "core/views/ImageFillView.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Rampart::Core::Views {

// The tolerance grows with the larger magnitude, about 0.000001 near 1; the denormal term keeps it
// above zero, so that 0 and 0 still compare as equal.
bool Approximately(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

Engine::Image* ImageFillView::LiveImage(const char* operation) {
    Engine::Image* image = FillingImage.Get();
    if (!image) {
        Engine::ContractFailed("{0} of view '{1}' refused: it has no live FillingImage; set one", operation,
                               Name());
    }
    return image;
}

void ImageFillView::Clear() {
    if (Engine::Image* image = LiveImage("Clear")) {
        image->SetFillAmount(0.0f);
    }
    // When the direction is inverted, 0 normalises to 1, so this call also reaches the Disable in
    // OnValueChanged.
    SetValue(0.0f);
}

void ImageFillView::Reset() {
    FillingImage = GetSceneObject().GetComponentInChildren<Engine::Image>();
}

void ImageFillView::Prepare() {
    if (Engine::Image* image = FillingImage.Get()) {
        image->SetType(Engine::ImageType::Filled);
    }
}

void ImageFillView::InternalSetValue(float value) {
    if (Engine::Image* image = LiveImage("SetValue")) {
        image->SetFillAmount(value);
    }
}

void ImageFillView::OnValueChanged(float value) {
    if (Approximately(1.0f, value)) {
        Disable();
    }
}

} // namespace Rampart::Core::Views
