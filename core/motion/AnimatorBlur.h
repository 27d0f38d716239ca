#pragma once
// `AnimatorBlur`: tells its animator to blur while the game runs at other than normal
// speed (paused or slowed), through the animator bool "IsBlur"; sets "Start" at its
// first frame.

#include "engine/animation/AnimatorHash.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <cstdint>
#include <string>

namespace Engine {
class Animator;
}

namespace Rampart::Core::Motion {

class AnimatorBlur : public Engine::Behaviour {
public:
    static constexpr int32_t StartHash = Engine::AnimatorHash("Start");
    static constexpr int32_t IsBlurHash = Engine::AnimatorHash("IsBlur");

    void Awake() override;
    void Start() override;
    void Update() override;

    // Blur when the time scale is more than 0.1 away from 1.
    static bool ShouldBlur(float timeScale);

    std::string TypeName() const override { return "AnimatorBlur"; }

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Rampart::Core::Motion
