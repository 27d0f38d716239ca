/*
 * Converts pixel sizes and pointer positions to canvas units, folds angles and measures one
 * transform from another. The conversions that need the canvas go through TryGetGuiScale, which
 * reads the current Gui on each call, so a changed scale counts at once. None of the conversions
 * uses the SysUtils instance.
 */
#include "core/screen/SysUtils.h"

#include "core/screen/Gui.h"
#include "engine/input/Input.h"
#include "engine/log/Contract.h"
#include "engine/objects/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Rampart::Core::Screen {

namespace {
Engine::Ref<SysUtils>& InstanceSlot() {
    static Engine::Ref<SysUtils> slot;
    return slot;
}
} // namespace

Engine::Ref<SysUtils> SysUtils::Instance() {
    return InstanceSlot();
}

void SysUtils::Awake() {
    InstanceSlot() = Engine::Ref<SysUtils>(this);
}

void SysUtils::OnDestroy() {
    // An older component that dies after a newer one woke must not empty the newer one's slot.
    if (InstanceSlot() == this) {
        InstanceSlot() = nullptr;
    }
}

bool SysUtils::TryGetGuiScale(const char* caller, float& scale) {
    Gui* gui = Gui::Instance().Get();
    Engine::Canvas* canvas = gui ? gui->Canvas.Get() : nullptr;
    if (!canvas) {
        Engine::ContractFailed("SysUtils::{}: no live Gui with a canvas; place a Gui in the interface scene",
                               caller);
        return false;
    }
    scale = canvas->ScaleFactor();
    // Written as a negation so that NaN is refused too; the callers divide by this value.
    if (!(scale > 0.0f)) {
        Engine::ContractFailed("SysUtils::{}: the Gui canvas has scale factor {}; it must be positive",
                               caller, scale);
        return false;
    }
    return true;
}

float SysUtils::GetFloatValueProportionatelyTargetScreenWidth(float curVal) {
    float scale = 1.0f;
    if (!TryGetGuiScale("GetFloatValueProportionatelyTargetScreenWidth", scale)) {
        return 0.0f;
    }
    // The cast keeps the division in floats; in integers 540 / 1080 would be 0. At width 540,
    // curVal 100 and scale 0.5 the result is 0.5 * 100 / 0.5 = 100.
    return static_cast<float>(Engine::Screen::Width()) / TargetWidth * curVal / scale;
}

float SysUtils::GetFloatValueProportionatelyTargetScreenHeight(float curVal) {
    float scale = 1.0f;
    if (!TryGetGuiScale("GetFloatValueProportionatelyTargetScreenHeight", scale)) {
        return 0.0f;
    }
    return static_cast<float>(Engine::Screen::Height()) / TargetHeight * curVal / scale;
}

Engine::Vector2 SysUtils::GetCorrectMousePosition() {
    float scale = 1.0f;
    if (!TryGetGuiScale("GetCorrectMousePosition", scale)) {
        return {};
    }
    return CorrectPosition(Engine::Input::MousePosition(), Engine::Screen::Width(), Engine::Screen::Height(),
                           scale);
}

Engine::Vector2 SysUtils::CorrectPosition(Engine::Vector2 pointer, int screenWidth, int screenHeight,
                                          float scaleFactor) {
    // On a 1080 × 1920 screen with scale 2, the pointer (810, 480) becomes (135, -240).
    return {(pointer.x - static_cast<float>(screenWidth / 2)) / scaleFactor,
            (pointer.y - static_cast<float>(screenHeight / 2)) / scaleFactor};
}

float SysUtils::ClampAngle180(float angle) {
    // Takes off one turn at most: 270 becomes -90, 180 stays, and 720 becomes 360.
    return angle > 180.0f ? angle - 360.0f : angle;
}

Engine::Vector3 SysUtils::ClampVector3Angles180(Engine::Vector3 angles) {
    return {ClampAngle180(angles.x), ClampAngle180(angles.y), ClampAngle180(angles.z)};
}

Engine::Vector2 SysUtils::GetTransformScreenPositionRelateToOther(const Engine::Transform& fromT,
                                                                  const Engine::Transform& toT) {
    // The inverse of an affine map applied to a difference drops the translation.
    Engine::Vector3 local =
        fromT.InverseTransformPoint(toT.Position()) - fromT.InverseTransformPoint(fromT.Position());
    // With fromT unrotated at scale 2, a target 10 world units along x gives x = 5.
    return {local.x, local.y};
}

} // namespace Rampart::Core::Screen
