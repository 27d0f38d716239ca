#pragma once
// What an animation event hands to the game: a component on the animator's scene object
// that implements `IAnimationEventListener` hears every event of that animator's clips
// and acts on the function names it knows ("FireAnimEvent", "EndAnimation"), ignoring
// the rest:
//
//     class AnimatorEventListener : public Engine::Behaviour, public Engine::IAnimationEventListener {
//         void OnAnimationEvent(const Engine::AnimationEvent& event) override {
//             if (event.FunctionName == "FireAnimEvent") {
//                 FireAnimEvent(static_cast<AnimEvent>(event.IntParameter));
//             }
//         }
//     };
//
// The strings are valid during the call only. Listeners hear events whether or not they
// are enabled themselves (the animator's own switch decides), in the order their
// components sit on the object. An exception thrown by a listener is logged with the
// object's name and ends that call only.

#include <cstdint>
#include <string_view>

namespace Engine {

class Animator;

struct AnimationEvent {
    std::string_view FunctionName;
    int IntParameter = 0;
    float FloatParameter = 0.0f;
    std::string_view StringParameter;
    // The event's place on its clip, normalised.
    float Time = 0.0f;
    // The state that played it and its layer.
    int32_t StateHash = 0;
    int Layer = 0;
    Animator* Source = nullptr;
};

class IAnimationEventListener {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~IAnimationEventListener() = default;
};

} // namespace Engine
