#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {
namespace {

bool IsPositive(float value) {
    return value > 0.0f && std::isfinite(value);
}

} // namespace

bool CanvasScaler::IsValid() const {
    return IsPositive(ScaleFactor) && IsPositive(ReferenceResolution.x) &&
           IsPositive(ReferenceResolution.y) && std::isfinite(MatchWidthOrHeight);
}

float CanvasScaler::Evaluate(Vector2 screenSize) const {
    if (Mode == CanvasScaleMode::ConstantPixelSize) {
        return ScaleFactor;
    }
    float widthRatio = Mathf::Max(screenSize.x, 1.0f) / ReferenceResolution.x;
    float heightRatio = Mathf::Max(screenSize.y, 1.0f) / ReferenceResolution.y;
    switch (MatchMode) {
    case ScreenMatchMode::Expand:
        return Mathf::Min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return Mathf::Max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blended on a log scale, so that halfway between a screen twice as wide and one
    // half as high is no change at all.
    float blend =
        Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), Mathf::Clamp01(MatchWidthOrHeight));
    return std::exp2(blend);
}

} // namespace Engine
