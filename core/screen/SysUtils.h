#pragma once
// `SysUtils`: sizes and pointer positions in the units of `Gui`'s canvas, measured
// against the reference screen of 1080 × 1920 pixels, and angle folding.
//
// Every conversion that reads `Gui::Instance()` needs a live holder with a live
// canvas; without one it is a broken contract and gives 0 (or the zero vector).

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Engine {
class Transform;
}

namespace Rampart::Core::Screen {

class SysUtils final : public Engine::Behaviour {
public:
    // The reference screen in pixels.
    static constexpr int TargetWidth = 1080;
    static constexpr int TargetHeight = 1920;

    // The newest live component; empty before the first is created and after it dies.
    static Engine::Ref<SysUtils> Instance();

    // curVal scaled by screen width / TargetWidth, in canvas units.
    static float GetFloatValueProportionatelyTargetScreenWidth(float curVal);
    // curVal scaled by screen height / TargetHeight, in canvas units.
    static float GetFloatValueProportionatelyTargetScreenHeight(float curVal);

    // The pointer relative to the screen centre, in canvas units; the centre is taken
    // in whole pixels (a 1081-pixel screen has its centre at 540).
    static Engine::Vector2 GetCorrectMousePosition();
    static Engine::Vector2 CorrectPosition(Engine::Vector2 pointer, int screenWidth, int screenHeight,
                                           float scaleFactor);

    // Angles in degrees above 180 lose a turn; those below -180 are kept as they are.
    static float ClampAngle180(float angle);
    static Engine::Vector3 ClampVector3Angles180(Engine::Vector3 angles);

    // toT's position seen from fromT: the vector between them in fromT's local axes
    // (rotation and scale, no translation); its x and y.
    static Engine::Vector2 GetTransformScreenPositionRelateToOther(const Engine::Transform& fromT,
                                                                   const Engine::Transform& toT);

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "SysUtils"; }

private:
    // Gui's canvas scale factor, or false (after reporting the broken contract).
    static bool TryGetGuiScale(const char* caller, float& scale);
};

} // namespace Rampart::Core::Screen
