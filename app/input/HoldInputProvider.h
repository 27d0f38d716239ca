#pragma once
// `HoldInputProvider`: a tap provider whose value also grows in every frame while the
// pointer stays held past the tap duration; letting go of a held pointer clears it,
// letting go of a short press taps once more.

#include "app/input/TapInputProvider.h"

#include <string>

namespace Rampart::App::Input {

class HoldInputProvider : public TapInputProvider {
public:
    void OnPonterDown() override;
    void UpdateValue() override;
    void ClearInput() override;
    void OnTap() override;
    void OnPointerUp();

    float GetHoldMultiplier() const { return _holdSensetivityMultiplier; }
    void SetHoldMultiplier(float multiplier) { _holdSensetivityMultiplier = multiplier; }
    bool IsHeld() const { return _isHeld; }

    void Update() override;

    std::string TypeName() const override { return "HoldInputProvider"; }

private:
    float _holdSensetivityMultiplier = 1.0f;
    bool _isHeld = false;
    // Seconds the current press has lasted.
    float _pressedTime = 0.0f;
};

} // namespace Rampart::App::Input
