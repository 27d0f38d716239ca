#pragma once
// `CanvasScaler`: how a screen-space canvas turns screen pixels into its own units
// (its scale factor), kept as a record on the canvas.
// - ConstantPixelSize: the factor is `ScaleFactor` whatever the screen.
// - ScaleWithScreenSize: the interface is designed at `ReferenceResolution` and
//   grows with the screen: MatchWidthOrHeight blends, on a log scale, between
//   following the width (0) and the height (1); Expand takes the smaller of the two
//   ratios (all of the design stays on screen), Shrink the larger (the design fills
//   the screen).
// E.g. a 1080 × 1920 design on a 540 × 960 screen has factor 0.5 in every mode.

#include "engine/math/Vector2.h"

namespace Engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

struct CanvasScaler {
    CanvasScaleMode Mode = CanvasScaleMode::ConstantPixelSize;
    // Above 0.
    float ScaleFactor = 1.0f;
    // Pixels, both above 0; the game designs at 1080 × 1920.
    Vector2 ReferenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height; clamped to 0..1.
    float MatchWidthOrHeight = 0.0f;

    // Whether the numbers can give a factor (positive, finite); a canvas refuses a
    // scaler that cannot.
    bool IsValid() const;
    // The factor for a screen of `screenSize` pixels; sides below 1 count as 1.
    float Evaluate(Vector2 screenSize) const;
};

} // namespace Engine
