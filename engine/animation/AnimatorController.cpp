/*
 * Turns editor data into a checked controller whose names are resolved to indices, and finds
 * parameters and states by name hash. TryBuild runs the builder, which stops at the first broken
 * rule by throwing a BuildError that carries the path of the bad field. TryBuild hands that text
 * back, while FromJson and Load wrap it in a JsonError together with where the data came from.
 * Order matters inside the builder: parameters come before layers, and a layer's states before its
 * transitions, because the later parts store indices into the earlier ones.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorHash.h"
#include "engine/json/JsonError.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Engine {
namespace {

// Thrown inside the builder only; TryBuild turns it into its error text.
struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// NaN would fail the comparison anyway; the finite test is what keeps positive infinity out.
bool IsFiniteAtLeastZero(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

// Both ends count as inside, so an event at exactly 0 or exactly 1 is accepted.
bool IsFraction(float value) {
    return std::isfinite(value) && value >= 0.0f && value <= 1.0f;
}

// Pairs each parameter type with the tests it supports: Equals on a Float is refused, for example,
// and so is IfNot on a Trigger.
bool ModeFitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
    using Mode = AnimatorConditionMode;
    switch (type) {
    case AnimatorParameterType::Bool:
        return mode == Mode::If || mode == Mode::IfNot;
    case AnimatorParameterType::Trigger:
        return mode == Mode::If;
    case AnimatorParameterType::Float:
        return mode == Mode::Greater || mode == Mode::Less;
    case AnimatorParameterType::Int:
        return mode == Mode::Greater || mode == Mode::Less || mode == Mode::Equals || mode == Mode::NotEqual;
    }
    // Reached only when the type holds none of the four values above; no mode fits it then, so
    // BuildTransition refuses the condition.
    return false;
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

} // namespace

// Walks the description once, keeping the field path for its messages.
class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(const AnimatorControllerData& data) : _data(data) {}

    // Returns a complete controller or throws. The local shared pointer owns the half-built
    // object, so a failure in any step releases it on the way out.
    std::shared_ptr<AnimatorController> Build() {
        auto controller = std::shared_ptr<AnimatorController>(new AnimatorController());
        _result = controller.get();
        _result->_name = _data.Name;
        // Must run before the layers: speed parameters and conditions are looked up in the
        // finished parameter list.
        BuildParameters();
        if (_data.Layers.empty()) {
            Fail("Layers", "a controller needs at least one layer");
        }
        for (size_t i = 0; i < _data.Layers.size(); ++i) {
            BuildLayer(i);
        }
        return controller;
    }

private:
    // Never returns, which is why StateIndex and ParameterIndex can end in a call to it without a
    // return value. A message reads like "field 'Layers': a controller needs at least one layer".
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw BuildError(fmt::format("field '{}': {}", field, problem));
    }

    void BuildParameters() {
        for (size_t i = 0; i < _data.Parameters.size(); ++i) {
            const AnimatorParameterData& data = _data.Parameters[i];
            const std::string field = fmt::format("Parameters[{}].Name", i);
            if (data.Name.empty()) {
                Fail(field, "a parameter needs a name");
            }
            const int32_t hash = AnimatorHash(data.Name);
            // Comparing hashes catches repeated names as well as two different names that collide.
            // FindParameter stops at the first match, so a second parameter with the same hash
            // could never be reached through it.
            for (const AnimatorController::Parameter& earlier : _result->_parameters) {
                if (earlier.Hash == hash) {
                    Fail(field, fmt::format("'{}' has the same name hash as the parameter '{}'; rename one",
                                            data.Name, earlier.Name));
                }
            }
            if (!std::isfinite(data.DefaultFloat)) {
                Fail(fmt::format("Parameters[{}].DefaultFloat", i), "must be finite");
            }
            // Each pass either appends one entry or throws, so a parameter keeps the index it has
            // in the data. Conditions and speed parameters store that index.
            _result->_parameters.push_back(
                {data.Name, hash, data.Type, data.DefaultFloat, data.DefaultInt, data.DefaultBool});
        }
    }

    // Fills a local layer and appends it only once complete, so the duplicate check below sees
    // earlier layers and never the layer itself.
    void BuildLayer(size_t index) {
        const AnimatorLayerData& data = _data.Layers[index];
        const std::string field = fmt::format("Layers[{}]", index);
        if (data.Name.empty()) {
            Fail(field + ".Name", "a layer needs a name");
        }
        AnimatorController::Layer layer;
        layer.Name = data.Name;
        layer.Hash = AnimatorHash(data.Name);
        for (const AnimatorController::Layer& earlier : _result->_layers) {
            if (earlier.Hash == layer.Hash) {
                Fail(field + ".Name",
                     fmt::format("'{}' is the name (or name hash) of an earlier layer too", data.Name));
            }
        }
        if (data.States.empty()) {
            Fail(field + ".States", fmt::format("layer '{}' has no state", data.Name));
        }
        // Names first, so that transitions may lead to states listed after them.
        for (size_t i = 0; i < data.States.size(); ++i) {
            // The header is built before it is appended, so StateHeader finds only the earlier
            // states in the layer it is given. Built states keep the order of the data, which lets
            // StateIndex search the data and return an index that is valid here.
            layer.States.push_back(StateHeader(data, i, fmt::format("{}.States[{}]", field, i), layer));
        }
        // The first state is the default when the data names none; the check above guarantees that
        // it exists.
        layer.DefaultState = 0;
        if (!data.DefaultState.empty()) {
            layer.DefaultState = StateIndex(data, data.DefaultState, field + ".DefaultState");
        }
        // Second pass: every state now has its place, so a transition of state 0 may lead to state
        // 3. Only the transition lists grow from here on.
        for (size_t i = 0; i < data.States.size(); ++i) {
            const AnimatorStateData& state = data.States[i];
            const std::string stateField = fmt::format("{}.States[{}]", field, i);
            for (size_t t = 0; t < state.Transitions.size(); ++t) {
                layer.States[i].Transitions.push_back(BuildTransition(
                    data, state.Transitions[t], fmt::format("{}.Transitions[{}]", stateField, t), false));
            }
        }
        for (size_t t = 0; t < data.AnyStateTransitions.size(); ++t) {
            layer.AnyStateTransitions.push_back(
                BuildTransition(data, data.AnyStateTransitions[t],
                                fmt::format("{}.AnyStateTransitions[{}]", field, t), true));
        }
        _result->_layers.push_back(std::move(layer));
    }

    // Builds everything of a state except its transitions, which BuildLayer adds once all states
    // of the layer are known.
    AnimatorController::State StateHeader(const AnimatorLayerData& layerData, size_t index,
                                          const std::string& field, const AnimatorController::Layer& layer) {
        const AnimatorStateData& data = layerData.States[index];
        if (data.Name.empty()) {
            Fail(field + ".Name", "a state needs a name");
        }
        AnimatorController::State state;
        state.Name = data.Name;
        state.ShortNameHash = AnimatorHash(data.Name);
        // A state "Idle" in layer "Base" gets the hash of "Base.Idle" here, beside the hash of
        // plain "Idle"; FindState accepts either.
        state.FullPathHash = AnimatorHash(layerData.Name + "." + data.Name);
        // Only this layer's states are compared, so two layers may each have a state of the same
        // name.
        for (const AnimatorController::State& earlier : layer.States) {
            if (earlier.ShortNameHash == state.ShortNameHash) {
                Fail(field + ".Name",
                     fmt::format("'{}' is the name (or name hash) of an earlier state of layer "
                                 "'{}' too",
                                 data.Name, layerData.Name));
            }
        }
        if (!IsFiniteAtLeastZero(data.Length)) {
            Fail(field + ".Length",
                 fmt::format("{} is not a length in seconds (finite, 0 or more)", data.Length));
        }
        if (!IsFiniteAtLeastZero(data.Speed)) {
            Fail(field + ".Speed", fmt::format("{} is not a speed (finite, 0 or more)", data.Speed));
        }
        state.Length = data.Length;
        state.Loop = data.Loop;
        state.Speed = data.Speed;
        // An empty name means the state has no speed parameter, and the field keeps its initial
        // value. Otherwise ParameterIndex returns a valid index or throws, so the element access
        // below stays in range.
        if (!data.SpeedParameter.empty()) {
            state.SpeedParameter = ParameterIndex(data.SpeedParameter, field + ".SpeedParameter");
            if (_result->_parameters[static_cast<size_t>(state.SpeedParameter)].Type !=
                AnimatorParameterType::Float) {
                Fail(field + ".SpeedParameter",
                     fmt::format("'{}' is not a float parameter", data.SpeedParameter));
            }
        }
        for (size_t i = 0; i < data.Events.size(); ++i) {
            const AnimationEventData& event = data.Events[i];
            const std::string eventField = fmt::format("{}.Events[{}]", field, i);
            if (!IsFraction(event.Time)) {
                Fail(eventField + ".Time",
                     fmt::format("{} is outside 0..1 (event times are normalised)", event.Time));
            }
            if (event.FunctionName.empty()) {
                Fail(eventField + ".FunctionName", "an event needs the name of the function it calls");
            }
            if (!std::isfinite(event.FloatParameter)) {
                Fail(eventField + ".FloatParameter", "must be finite");
            }
            state.Events.push_back({event.Time, event.FunctionName, event.IntParameter, event.FloatParameter,
                                    event.StringParameter});
        }
        // Puts events in time order whatever order the data lists them in. The sort is stable, so
        // events at the same time keep their listed order: A at 0.5, B at 0.2 and C at 0.5 become
        // B, A, C.
        std::stable_sort(state.Events.begin(), state.Events.end(),
                         [](const auto& a, const auto& b) { return a.Time < b.Time; });
        return state;
    }

    // Resolves a transition's destination and parameters to indices. The destination is looked up
    // in the given layer only, so a transition cannot lead into another layer.
    AnimatorController::Transition BuildTransition(const AnimatorLayerData& layer,
                                                   const AnimatorTransitionData& data,
                                                   const std::string& field, bool fromAnyState) {
        AnimatorController::Transition transition;
        transition.Destination = StateIndex(layer, data.To, field + ".To");
        // Checked even when HasExitTime is false. Unlike an offset or an event time, an exit time
        // may be above 1: 2.5 passes here, while an Offset of 2.5 is refused below.
        if (!IsFiniteAtLeastZero(data.ExitTime)) {
            Fail(field + ".ExitTime",
                 fmt::format("{} is not a normalised time (finite, 0 or more)", data.ExitTime));
        }
        if (!IsFiniteAtLeastZero(data.Duration)) {
            Fail(field + ".Duration", fmt::format("{} is not a duration (finite, 0 or more)", data.Duration));
        }
        if (!IsFraction(data.Offset)) {
            Fail(field + ".Offset", fmt::format("{} is outside 0..1 (offsets are normalised)", data.Offset));
        }
        // From any state, only a transition with at least one condition and no exit time gets
        // through.
        if (fromAnyState && (data.HasExitTime || data.Conditions.empty())) {
            Fail(field, "a transition from any state needs a condition and cannot have an exit time");
        }
        // Matters for a state's own transitions only; one from any state without a condition has
        // already failed above.
        if (!data.HasExitTime && data.Conditions.empty()) {
            Fail(field,
                 "a transition needs an exit time or a condition, or it would fire at once, every time");
        }
        transition.HasExitTime = data.HasExitTime;
        transition.ExitTime = data.ExitTime;
        transition.Duration = data.Duration;
        transition.FixedDuration = data.FixedDuration;
        transition.Offset = data.Offset;
        transition.CanTransitionToSelf = data.CanTransitionToSelf;
        for (size_t i = 0; i < data.Conditions.size(); ++i) {
            const AnimatorConditionData& condition = data.Conditions[i];
            const std::string conditionField = fmt::format("{}.Conditions[{}]", field, i);
            const int parameter = ParameterIndex(condition.Parameter, conditionField + ".Parameter");
            const AnimatorParameterType type = _result->_parameters[static_cast<size_t>(parameter)].Type;
            // Rejecting a mismatch at build time means every stored condition pairs a parameter
            // with a mode its type supports.
            if (!ModeFitsType(condition.Mode, type)) {
                Fail(conditionField + ".Mode",
                     fmt::format("'{}' is a {} parameter, which this mode cannot test", condition.Parameter,
                                 TypeName(type)));
            }
            if (!std::isfinite(condition.Threshold)) {
                Fail(conditionField + ".Threshold", "must be finite");
            }
            transition.Conditions.push_back({parameter, condition.Mode, condition.Threshold});
        }
        return transition;
    }

    // Searches the names in the data, not the built states, and compares whole names rather than
    // hashes. At most one state can match, because the headers built earlier refused duplicates.
    int StateIndex(const AnimatorLayerData& layer, const std::string& name, const std::string& field) const {
        for (size_t i = 0; i < layer.States.size(); ++i) {
            if (layer.States[i].Name == name) {
                return static_cast<int>(i);
            }
        }
        Fail(field, fmt::format("no state '{}' in layer '{}'", name, layer.Name));
    }

    // Searches the built parameters, so it finds nothing until BuildParameters has run.
    int ParameterIndex(const std::string& name, const std::string& field) const {
        for (size_t i = 0; i < _result->_parameters.size(); ++i) {
            if (_result->_parameters[i].Name == name) {
                return static_cast<int>(i);
            }
        }
        Fail(field, fmt::format("no parameter '{}'", name));
    }

    // Held by reference, so the data must outlive the builder; in TryBuild the builder is a
    // temporary that is gone before the call returns.
    const AnimatorControllerData& _data;
    // Not owning: it points into the controller held by Build's local pointer and is meant for use
    // only while Build runs.
    AnimatorController* _result = nullptr;
};

// On failure `out` keeps its old value, since the assignment happens only after Build has
// returned; on success `error` is left alone. Exceptions other than BuildError pass through to the
// caller.
bool AnimatorController::TryBuild(const AnimatorControllerData& data,
                                  std::shared_ptr<const AnimatorController>& out, std::string& error) {
    try {
        out = AnimatorControllerBuilder(data).Build();
        return true;
    } catch (const BuildError& failure) {
        error = failure.what();
        return false;
    }
}

// Never returns null: the text yields a controller or an exception is thrown. `source` only labels
// the messages, as in "<source>: field 'Layers': ...".
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                       std::string_view source) {
    const auto data = Json::Parse<AnimatorControllerData>(text, source);
    std::shared_ptr<const AnimatorController> controller;
    std::string error;
    if (!TryBuild(data, controller, error)) {
        throw JsonError(fmt::format("{}: {}", source, error));
    }
    return controller;
}

// Null means that the resource loader returned no data. Data that loads but breaks a rule throws
// instead, so callers must be ready for both outcomes.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    std::optional<AnimatorControllerData> data = Resources::LoadJson<AnimatorControllerData>(path);
    if (!data) {
        return nullptr;
    }
    std::shared_ptr<const AnimatorController> controller;
    std::string error;
    if (!TryBuild(*data, controller, error)) {
        throw JsonError(fmt::format("{}.json: {}", path, error));
    }
    return controller;
}

// Gives the parameter's index, or -1 when there is none. The type is not looked at, so a caller
// that needs a certain type has to compare it itself.
int AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].Hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives the state's index within that layer, or -1 both for an unknown hash and for a layer out of
// range. A caller can therefore try a hash on one layer after another without checking the index
// first.
int AnimatorController::FindState(int layer, int32_t hash) const {
    if (layer < 0 || layer >= LayerCount()) {
        return -1;
    }
    // The cast relies on the range check above: a layer of -1 would otherwise turn into a huge
    // index.
    const std::vector<State>& states = _layers[static_cast<size_t>(layer)].States;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].ShortNameHash == hash || states[i].FullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Engine
