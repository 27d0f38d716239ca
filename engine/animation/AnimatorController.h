#pragma once
// `AnimatorController`: a checked controller, the form an `Animator` plays. Built once
// from its description (AnimatorControllerData.h) and then shared, read-only, by every
// animator that uses it: names are resolved to indices and hashes, events are sorted by
// time, and everything the description gets wrong is found here rather than mid-fight.
//
// Building refuses, with a message naming the field ("field 'Layers[0].States[2].
// Transitions[0].To': no state 'Runn' in layer 'Base Layer'"): no layer, a layer
// without states, empty or repeated names (also names whose hashes collide), an
// unknown default or destination state, an unknown condition parameter or one tested in
// a way its type has no meaning for, a speed parameter that is not a float, negative or
// non-finite lengths, speeds, exit times and durations, event times and offsets outside
// [0, 1], an event without a function name, a transition that has neither an exit time
// nor a condition, and a transition from any state without a condition or with an exit
// time.

#include "engine/animation/AnimatorControllerData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorController {
public:
    struct Parameter {
        std::string Name;
        int32_t Hash = 0;
        AnimatorParameterType Type = AnimatorParameterType::Float;
        float DefaultFloat = 0.0f;
        int DefaultInt = 0;
        bool DefaultBool = false;
    };
    struct Condition {
        int Parameter = -1;
        AnimatorConditionMode Mode = AnimatorConditionMode::If;
        float Threshold = 0.0f;
    };
    struct Transition {
        int Destination = -1;
        bool HasExitTime = false;
        float ExitTime = 1.0f;
        float Duration = 0.0f;
        bool FixedDuration = true;
        float Offset = 0.0f;
        bool CanTransitionToSelf = true;
        std::vector<Condition> Conditions;
    };
    struct Event {
        float Time = 0.0f;
        std::string FunctionName;
        int IntParameter = 0;
        float FloatParameter = 0.0f;
        std::string StringParameter;
    };
    struct State {
        std::string Name;
        int32_t ShortNameHash = 0;
        // Of "<layer name>.<state name>".
        int32_t FullPathHash = 0;
        float Length = 1.0f;
        bool Loop = false;
        float Speed = 1.0f;
        int SpeedParameter = -1;
        // Sorted by time; events with the same time keep their order.
        std::vector<Event> Events;
        std::vector<Transition> Transitions;
    };
    struct Layer {
        std::string Name;
        int32_t Hash = 0;
        int DefaultState = 0;
        std::vector<State> States;
        std::vector<Transition> AnyStateTransitions;
    };

    // The expected failure of data made in code: false, `out` untouched and `error`
    // saying which field is wrong and why.
    static bool TryBuild(const AnimatorControllerData& data, std::shared_ptr<const AnimatorController>& out,
                         std::string& error);

    // Reads and builds a controller from JSON text. Throws JsonError naming `source` and
    // the field, for a document that does not read as well as for one that does not build.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view text, std::string_view source);

    // The controller asset at a resource path ("Animators/Skydiver" for
    // resources/Animators/Skydiver.json): null when there is no such file (or the path is
    // refused, logged), JsonError when the file is broken.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);

    const std::string& Name() const { return _name; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }
    int LayerCount() const { return static_cast<int>(_layers.size()); }

    // The index of the parameter with that name hash, or -1.
    int FindParameter(int32_t hash) const;
    // The index in `layer` of the state whose short name or full path has that hash, or -1.
    int FindState(int layer, int32_t hash) const;

private:
    friend class AnimatorControllerBuilder;
    AnimatorController() = default;

    std::string _name;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
};

} // namespace Engine
