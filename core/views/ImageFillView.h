#pragma once
// `ImageFillView`: a fraction as the fill of an image; a full fill hides the view
// (its owner shows it again).

#include "core/views/DirectionalFloatView.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"

namespace Rampart::Core::Views {

class ImageFillView : public DirectionalFloatView {
public:
    // Set in the editor.
    Engine::Ref<Engine::Image> FillingImage;

    void Awake() override { OnCreated(); }

    // Fill 0 at once, then SetValue(0) (which an inverted view shows as full).
    void Clear() override;
    // Editor-time wiring: the first image among this object's children.
    void Reset();

protected:
    virtual void OnCreated() { Prepare(); }
    // Makes the image a filled one.
    virtual void Prepare();
    void InternalSetValue(float value) override;
    // Hides the view once the value is (approximately) 1; the editor event is not raised.
    void OnValueChanged(float value) override;

    // The image while it lives; a missing one is a broken contract, reported here.
    Engine::Image* LiveImage(const char* operation);
};

// The phone engine's "approximately equal" of two floats.
bool Approximately(float a, float b);

} // namespace Rampart::Core::Views
