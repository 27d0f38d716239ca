#pragma once
// `PunchScaler`: gives a target a short punch of scale from its resting size.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Rampart::Core::Motion {

class PunchScaler : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector2 _strength{0.5f, 0.5f};
    // Seconds.
    float _animationDuration = 0.2f;

    void Start() override;

    // Back to the resting scale, then a punch of (_strength.x, _strength.y, 0). Nothing
    // without a target.
    void Scale();

    Engine::Vector3 InitialScale() const { return _initialScale; }

    std::string TypeName() const override { return "PunchScaler"; }

private:
    Engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    bool _hasInitialScale = false;
};

} // namespace Rampart::Core::Motion
