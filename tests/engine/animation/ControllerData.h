/*
 * Fills the plain descriptions that the tests turn into controllers, with arguments for the fields
 * that vary and the other fields left at their defaults.
 */
#pragma once
// Short builders of controller descriptions for the animator tests.

#include "engine/animation/AnimatorControllerData.h"

#include <string>
#include <utility>
#include <vector>

namespace RampartTests::ControllerData {

inline Engine::AnimatorStateData State(std::string name, float length = 1.0f, bool loop = false) {
    Engine::AnimatorStateData state;
    state.Name = std::move(name);
    state.Length = length;
    state.Loop = loop;
    return state;
}

// Sets no exit time, so such a transition waits for its conditions alone.
inline Engine::AnimatorTransitionData When(std::string to,
                                           std::vector<Engine::AnimatorConditionData> conditions) {
    Engine::AnimatorTransitionData transition;
    transition.To = std::move(to);
    transition.Conditions = std::move(conditions);
    return transition;
}

// Builds on When and adds the exit time, a fraction of the state's length. Conditions given here
// must hold as well, at the moment the exit time is reached.
inline Engine::AnimatorTransitionData AtExit(std::string to, float exitTime = 1.0f,
                                             std::vector<Engine::AnimatorConditionData> conditions = {}) {
    Engine::AnimatorTransitionData transition = When(std::move(to), std::move(conditions));
    transition.HasExitTime = true;
    transition.ExitTime = exitTime;
    return transition;
}

inline Engine::AnimatorLayerData Layer(std::vector<Engine::AnimatorStateData> states,
                                       std::string name = "Base Layer") {
    Engine::AnimatorLayerData layer;
    layer.Name = std::move(name);
    layer.States = std::move(states);
    return layer;
}

// The time is a fraction of the state's length: 0.5 in a state of 0.0625 s lies 0.03125 s into it.
// The label is what tells events apart in the recorder's entries.
inline Engine::AnimationEventData Event(float time, std::string label, std::string function = "Hit") {
    Engine::AnimationEventData event;
    event.Time = time;
    event.FunctionName = std::move(function);
    event.StringParameter = std::move(label);
    return event;
}

} // namespace RampartTests::ControllerData
