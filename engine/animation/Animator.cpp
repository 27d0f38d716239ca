/*
 * Plays an AnimatorController's states on one or more layers, each with a current state and,
 * during a transition, a next one. Setters only store parameter values; Update turns frame time
 * into seconds and moves each layer through transitions, exit times and plain playback, firing
 * events on the way. State time is normalised: 1 is one pass of the clip, and a looping state
 * counts on past it. Listeners run in the middle of an update and may call back into this object,
 * so the rebind count and each layer's Version are compared after every listener, and playback
 * stops when either has changed. Layers and parameter values are indexed as in the controller,
 * which is why changing it always rebinds.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/IAnimationEventListener.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace Engine {
namespace {

// Below this a state counts as having no length: it passes in one advance.
constexpr double TinyLength = 1e-6;
// Bounds the steps of one layer in one update. Transitions of zero duration whose conditions go on
// holding could otherwise chase each other forever.
constexpr int MaxTransitionsPerUpdate = 16;
// Bounds the laps searched for events when a very short looping clip passes many times in one
// frame.
constexpr double MaxEventLoopsPerUpdate = 1024.0;

bool IsStartTime(float normalizedTime) {
    return normalizedTime == Animator::DefaultTime ||
           (std::isfinite(normalizedTime) && normalizedTime >= 0.0f);
}

// Whether a position on the clip lies in the span a state's time moved over.
bool InSpan(double position, double from, double to, bool includeFrom) {
    // The start is normally left out and the end included, so an event exactly where one span ends
    // and the next begins fires once. A state just entered includes its start, or an event at time
    // 0 would never fire.
    return (position > from || (includeFrom && position == from)) && position <= to;
}

} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // The warnings were about the old controller; a name that is missing in the new one should be
    // reported again.
    _warned.clear();
    Rebind();
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        ContractFailed("Animator::SetSpeed on '{0}' refused: {1} is not a speed (finite, 0 or more)", Name(),
                       speed);
        return;
    }
    _speed = speed;
}

void Animator::Rebind() {
    // Counted before the controller is looked at, so an update in progress also notices when the
    // controller has been taken away and the layers cleared.
    ++_rebinds;
    if (!_controller) {
        _layers.clear();
        _values.clear();
        return;
    }
    const auto& layers = _controller->Layers();
    _layers.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        // Carried across the reset below, which would otherwise put the count back to its initial
        // value and could hide the change from StillPlaying.
        const uint32_t version = _layers[i].Version + 1;
        _layers[i] = LayerPlayback{};
        _layers[i].Current.State = layers[i].DefaultState;
        _layers[i].Version = version;
    }
    const auto& parameters = _controller->Parameters();
    _values.resize(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        _values[i] = {parameters[i].DefaultFloat, parameters[i].DefaultInt, parameters[i].DefaultBool};
        // A trigger starts unset even if the controller gives it a default of true, so no
        // transition fires from it until SetTrigger is called.
        if (parameters[i].Type == AnimatorParameterType::Trigger) {
            _values[i].Bool = false;
        }
    }
}

void Animator::OnDisable() {
    // Puts every layer back in its default state and every parameter at its default, so enabling
    // again starts afresh.
    if (!KeepStateOnDisable) {
        Rebind();
    }
}

// ---- Playing states by name or hash ----

bool Animator::CheckLayer(int layer, const char* call) const {
    if (layer < 0 || layer >= LayerCount()) {
        ContractFailed("Animator::{0} on '{1}' refused: layer {2} is outside 0..{3}", call, Name(), layer,
                       LayerCount() - 1);
        return false;
    }
    return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayHash(AnimatorHash(stateName), layer, normalizedTime, stateName);
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    PlayHash(stateHash, layer, normalizedTime, {});
}

void Animator::PlayHash(int32_t hash, int layer, float normalizedTime, std::string_view name) {
    if (!IsStartTime(normalizedTime)) {
        ContractFailed(
            "Animator::Play on '{0}' refused: normalised time {1} must be 0 or more (or DefaultTime)", Name(),
            normalizedTime);
        return;
    }
    if (!_controller) {
        Log::Warning("Animator::Play on '{0}': no controller is set, so there is no state to play", Name());
        return;
    }
    if (layer != -1 && !CheckLayer(layer, "Play")) {
        return;
    }
    int state = -1;
    if (layer >= 0) {
        state = _controller->FindState(layer, hash);
    } else {
        // Layer -1 means any layer: the lowest one that has the state wins, and `layer` becomes
        // its index. When none has it, `layer` is -1 again and the warning names no layer.
        for (int i = 0; i < LayerCount() && state < 0; ++i) {
            state = _controller->FindState(i, hash);
            layer = state >= 0 ? i : -1;
        }
    }
    if (state < 0) {
        const std::string label =
            name.empty() ? fmt::format("with hash {}", hash) : fmt::format("'{}'", name);
        Log::Warning("Animator::Play on '{0}': controller '{1}' has no state {2}{3}", Name(),
                     _controller->Name(), label, layer == -1 ? "" : fmt::format(" in layer {}", layer));
        return;
    }
    LayerPlayback& playback = _layers[static_cast<size_t>(layer)];
    // Raised even when the same state simply goes on, so a listener that calls Play ends the span
    // being played on this layer.
    ++playback.Version;
    // An explicit time counts as a fresh entry, so an event placed exactly there fires.
    Cursor cursor{state, normalizedTime, true};
    // Without an explicit time a state that is already playing keeps its place. For example, Play
    // of the current state at 0.4 leaves it at 0.4, while Play with time 0 restarts it.
    if (normalizedTime == DefaultTime) {
        if (playback.Current.State == state) {
            // The whole cursor is copied, entry flag included, so an event at the start that has
            // fired does not fire again.
            cursor = playback.Current;
        } else if (playback.InTransition && playback.Next.State == state) {
            // The incoming state of a transition becomes current at the time it has reached, and
            // the rest of the blend is dropped.
            cursor = playback.Next;
        } else {
            cursor.Time = 0.0;
        }
    }
    playback.Current = cursor;
    playback.InTransition = false;
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    return _controller && _controller->FindState(layer, stateHash) >= 0;
}

// ---- Parameters ----

void Animator::WarnOnce(int32_t hash, std::string_view message) const {
    // Keyed by hash alone, so after the first warning about a parameter every later one is silent
    // until the controller is set again, even from another call. Parameter calls often run each
    // frame and would flood the log.
    if (std::find(_warned.begin(), _warned.end(), hash) != _warned.end()) {
        return;
    }
    _warned.push_back(hash);
    Log::Warning(message);
}

// Shared by all parameter setters and getters. The index returned fits both the controller's
// Parameters and `_values`, which Rebind builds in the same order; -1 means the call has been
// warned about and must do nothing.
int Animator::ResolveParameter(int32_t hash, std::string_view name, AnimatorParameterType type,
                               const char* call, bool triggerReadsAsBool) const {
    // Built only for a warning: the calls that find their parameter allocate nothing.
    auto label = [&] {
        return name.empty() ? fmt::format("with hash {}", hash) : fmt::format("'{}'", name);
    };
    if (!_controller) {
        WarnOnce(hash, fmt::format("Animator::{} on '{}': no controller is set, so there is no parameter {}",
                                   call, Name(), label()));
        return -1;
    }
    const int index = _controller->FindParameter(hash);
    if (index < 0) {
        WarnOnce(hash, fmt::format("Animator::{} on '{}': controller '{}' has no parameter {}", call, Name(),
                                   _controller->Name(), label()));
        return -1;
    }
    const AnimatorParameterType actual = _controller->Parameters()[static_cast<size_t>(index)].Type;
    // Triggers are stored in the same Bool field, so reading one as a bool needs no conversion.
    // Only GetBool asks for this.
    const bool readsTrigger = triggerReadsAsBool && actual == AnimatorParameterType::Trigger;
    if (actual != type && !readsTrigger) {
        WarnOnce(hash, fmt::format("Animator::{} on '{}': parameter {} of controller '{}' is of another type",
                                   call, Name(), label(), _controller->Name()));
        return -1;
    }
    return index;
}

// The setters start nothing themselves. Update reads the value when it next tests conditions,
// which can be later in the same frame if a listener sets it.
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ResolveParameter(AnimatorHash(name), name, AnimatorParameterType::Bool, "SetBool"); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = value;
    }
}
void Animator::SetBool(int32_t hash, bool value) {
    if (int i = ResolveParameter(hash, {}, AnimatorParameterType::Bool, "SetBool"); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = value;
    }
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ResolveParameter(AnimatorHash(name), name, AnimatorParameterType::Int, "SetInteger");
        i >= 0) {
        _values[static_cast<size_t>(i)].Int = value;
    }
}
void Animator::SetInteger(int32_t hash, int value) {
    if (int i = ResolveParameter(hash, {}, AnimatorParameterType::Int, "SetInteger"); i >= 0) {
        _values[static_cast<size_t>(i)].Int = value;
    }
}
void Animator::SetFloat(std::string_view name, float value) {
    // A NaN would fail both Greater and Less, and an infinite value in a speed parameter would
    // send the state's time to infinity.
    if (!std::isfinite(value)) {
        ContractFailed("Animator::SetFloat on '{0}' refused: '{1}' cannot be set to {2}", Name(), name,
                       value);
        return;
    }
    if (int i = ResolveParameter(AnimatorHash(name), name, AnimatorParameterType::Float, "SetFloat");
        i >= 0) {
        _values[static_cast<size_t>(i)].Float = value;
    }
}
void Animator::SetFloat(int32_t hash, float value) {
    // Tested before the lookup, so a bad value is reported even when no parameter has this hash.
    if (!std::isfinite(value)) {
        ContractFailed(
            "Animator::SetFloat on '{0}' refused: the parameter with hash {1} cannot be set to {2}", Name(),
            hash, value);
        return;
    }
    if (int i = ResolveParameter(hash, {}, AnimatorParameterType::Float, "SetFloat"); i >= 0) {
        _values[static_cast<size_t>(i)].Float = value;
    }
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = ResolveParameter(AnimatorHash(name), name, AnimatorParameterType::Trigger, "SetTrigger");
        i >= 0) {
        // Stays set until a transition with this trigger among its conditions starts, ResetTrigger
        // clears it or the animator rebinds. Setting it twice before then still counts once.
        _values[static_cast<size_t>(i)].Bool = true;
    }
}
void Animator::SetTrigger(int32_t hash) {
    if (int i = ResolveParameter(hash, {}, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = true;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ResolveParameter(AnimatorHash(name), name, AnimatorParameterType::Trigger, "ResetTrigger");
        i >= 0) {
        _values[static_cast<size_t>(i)].Bool = false;
    }
}
void Animator::ResetTrigger(int32_t hash) {
    if (int i = ResolveParameter(hash, {}, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = false;
    }
}
bool Animator::GetBool(std::string_view name) const {
    // The last argument lets a trigger be read here: true means it is set and no transition has
    // used it yet.
    const int i = ResolveParameter(AnimatorHash(name), name, AnimatorParameterType::Bool, "GetBool", true);
    return i >= 0 && _values[static_cast<size_t>(i)].Bool;
}
bool Animator::GetBool(int32_t hash) const {
    const int i = ResolveParameter(hash, {}, AnimatorParameterType::Bool, "GetBool", true);
    return i >= 0 && _values[static_cast<size_t>(i)].Bool;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ResolveParameter(AnimatorHash(name), name, AnimatorParameterType::Int, "GetInteger");
    // 0 stands both for a stored 0 and for a parameter that could not be resolved; only the
    // warning tells them apart.
    return i >= 0 ? _values[static_cast<size_t>(i)].Int : 0;
}
int Animator::GetInteger(int32_t hash) const {
    const int i = ResolveParameter(hash, {}, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? _values[static_cast<size_t>(i)].Int : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = ResolveParameter(AnimatorHash(name), name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? _values[static_cast<size_t>(i)].Float : 0.0f;
}
float Animator::GetFloat(int32_t hash) const {
    const int i = ResolveParameter(hash, {}, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? _values[static_cast<size_t>(i)].Float : 0.0f;
}

// ---- State information ----

AnimatorStateInfo Animator::InfoOf(int layer, const Cursor& cursor) const {
    const State& state = StateOf(layer, cursor);
    AnimatorStateInfo info;
    info.ShortNameHash = state.ShortNameHash;
    info.FullPathHash = state.FullPathHash;
    // The whole part counts finished passes and the fraction is the place in the clip: 2.25 on a
    // looping state is a quarter into its third pass.
    info.NormalizedTime = static_cast<float>(cursor.Time);
    info.Length = state.Length;
    // The state's own speed with its parameter applied. The animator-wide speed is not in it,
    // since Update applies that to the seconds.
    info.Speed = static_cast<float>(EffectiveSpeed(state));
    info.Loop = state.Loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // Has to come before the layer check: without a controller there are no layers, so any index
    // would be reported as a broken contract.
    if (!_controller) {
        return {};
    }
    if (!CheckLayer(layer, "GetCurrentAnimatorStateInfo")) {
        return {};
    }
    return InfoOf(layer, _layers[static_cast<size_t>(layer)].Current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!_controller) {
        return {};
    }
    if (!CheckLayer(layer, "GetNextAnimatorStateInfo")) {
        return {};
    }
    const LayerPlayback& playback = _layers[static_cast<size_t>(layer)];
    // `Next` keeps its old contents after a transition ends, so the flag decides whether it means
    // anything.
    return playback.InTransition ? InfoOf(layer, playback.Next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return _controller && CheckLayer(layer, "IsInTransition") &&
           _layers[static_cast<size_t>(layer)].InTransition;
}

// ---- Playback ----

const AnimatorController::State& Animator::StateOf(int layer, const Cursor& cursor) const {
    // Needs a controller, a layer in range and a cursor on a real state; none of these is checked
    // here.
    return _controller->Layers()[static_cast<size_t>(layer)].States[static_cast<size_t>(cursor.State)];
}

double Animator::EffectiveSpeed(const State& state) const {
    double speed = state.Speed;
    if (state.SpeedParameter >= 0) {
        // A negative multiplier holds the state: states do not play backwards.
        speed *= std::max(0.0f, _values[static_cast<size_t>(state.SpeedParameter)].Float);
    }
    return speed;
}

// Gives the normalised time reached after `seconds`, without storing it. From 0.5, 0.1 seconds at
// speed 2 on a clip of length 4 gives 0.5 + 0.1 * 2 / 4 = 0.55. The result is not capped at 1,
// even for a state that does not loop.
double Animator::AdvancedTime(const State& state, double from, double seconds) const {
    const double speed = EffectiveSpeed(state);
    if (seconds <= 0.0 || speed <= 0.0) {
        return from;
    }
    if (state.Length < TinyLength) {
        // Dividing by such a length would overflow or give huge times. Instead a looping state
        // makes one whole pass per advance and any other goes straight to its end, however many
        // seconds there are.
        return state.Loop ? from + 1.0 : std::max(from, 1.0);
    }
    return from + seconds * speed / state.Length;
}

// All conditions must hold, so a transition without conditions is always ready and depends on its
// exit time alone, if it has one.
bool Animator::ConditionsHold(const Transition& transition) const {
    for (const AnimatorController::Condition& condition : transition.Conditions) {
        const ParameterValue& value = _values[static_cast<size_t>(condition.Parameter)];
        const AnimatorParameterType type =
            _controller->Parameters()[static_cast<size_t>(condition.Parameter)].Type;
        // Int parameters are compared as whole numbers, with the fraction of the threshold cut
        // off: 2.9 compares as 2.
        const int threshold = static_cast<int>(condition.Threshold);
        bool holds = false;
        switch (condition.Mode) {
        case AnimatorConditionMode::If:
            holds = value.Bool;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !value.Bool;
            break;
        case AnimatorConditionMode::Greater:
            holds = type == AnimatorParameterType::Int ? value.Int > threshold
                                                       : value.Float > condition.Threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = type == AnimatorParameterType::Int ? value.Int < threshold
                                                       : value.Float < condition.Threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = value.Int == threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value.Int != threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// A transition that may fire where the layer is now: one from any state, one on
// conditions alone, or one whose exit time a non-looping state has reached.
const AnimatorController::Transition* Animator::FindOpenTransition(int layer) const {
    const LayerPlayback& playback = _layers[static_cast<size_t>(layer)];
    // Searched before the state's own transitions, so one from any state wins when both are ready.
    // Within each list the first that is ready is taken.
    for (const Transition& transition :
         _controller->Layers()[static_cast<size_t>(layer)].AnyStateTransitions) {
        // Without the self test, a transition on a bool that stays true would enter its
        // destination again and again.
        if ((transition.CanTransitionToSelf || transition.Destination != playback.Current.State) &&
            ConditionsHold(transition)) {
            return &transition;
        }
    }
    const State& state = StateOf(layer, playback.Current);
    for (const Transition& transition : state.Transitions) {
        // On a looping state an exit time below 1 is a moment in every pass, which
        // FindExitCrossing handles. One of 1 or more is compared with the total time, so 2.5 opens
        // halfway through the third pass and stays open.
        if (transition.HasExitTime &&
            ((state.Loop && transition.ExitTime < 1.0f) || playback.Current.Time < transition.ExitTime)) {
            continue;
        }
        if (ConditionsHold(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

// The first exit time ahead of the layer's current state whose transition's conditions
// hold; of two at the same moment the one listed first.
Animator::Crossing Animator::FindExitCrossing(int layer) const {
    const Cursor& cursor = _layers[static_cast<size_t>(layer)].Current;
    const State& state = StateOf(layer, cursor);
    const double speed = EffectiveSpeed(state);
    Crossing best;
    // A held state never reaches an exit time, and the division by speed below needs it above 0.
    if (speed <= 0.0) {
        return best;
    }
    for (const Transition& transition : state.Transitions) {
        if (!transition.HasExitTime || !ConditionsHold(transition)) {
            continue;
        }
        double at = transition.ExitTime;
        // Finds the next pass in which the moment still lies ahead. With exit time 0.75 at time
        // 3.5 that is 3.75; at time 3.8 the moment of this pass is gone, so it is 4.75.
        if (state.Loop && transition.ExitTime < 1.0f) {
            at += std::floor(cursor.Time);
            if (at <= cursor.Time) {
                at += 1.0;
            }
        } else if (at <= cursor.Time) {
            continue;
        }
        // Back from normalised time to seconds: 0.25 of a clip of length 2 at speed 1 is 0.5
        // seconds. A state without length gets there at once.
        const double seconds = state.Length < TinyLength ? 0.0 : (at - cursor.Time) * state.Length / speed;
        // The strict comparison is what leaves an earlier listed transition in place on a tie.
        if (!best.Transition || seconds < best.Seconds) {
            best = {&transition, at, seconds};
        }
    }
    return best;
}

void Animator::StartTransition(int layer, const Transition& transition) {
    // Uses up the triggers this transition asked for. The values are shared by all layers, so a
    // later layer no longer sees them set in this update.
    for (const AnimatorController::Condition& condition : transition.Conditions) {
        if (_controller->Parameters()[static_cast<size_t>(condition.Parameter)].Type ==
            AnimatorParameterType::Trigger) {
            _values[static_cast<size_t>(condition.Parameter)].Bool = false;
        }
    }
    LayerPlayback& playback = _layers[static_cast<size_t>(layer)];
    const State& source = StateOf(layer, playback.Current);
    // A duration that is not fixed is a share of the source clip's length: 0.25 of a clip of
    // length 2 is 0.5 seconds. Neither state's speed enters into it.
    const double duration =
        transition.FixedDuration ? transition.Duration : transition.Duration * source.Length;
    // The offset is a normalised time, and the entry flag makes an event lying exactly on it fire.
    const Cursor destination{transition.Destination, transition.Offset, true};
    // A cut: the destination is current at once, and the caller's next step can already look at
    // its transitions.
    if (duration <= 0.0) {
        playback.Current = destination;
        playback.InTransition = false;
        return;
    }
    playback.Next = destination;
    playback.InTransition = true;
    playback.TransitionElapsed = 0.0;
    playback.TransitionDuration = duration;
}

void Animator::Update() {
    if (!_controller) {
        return;
    }
    const FrameClock& clock = Runtime::Current().Clock();
    // Unscaled time is capped here, so a long stall cannot move the animation further than the
    // longest allowed frame.
    const float frame = UpdateMode == AnimatorUpdateMode::Normal
                            ? Time::DeltaTime()
                            : std::min(clock.UnscaledDeltaTime, clock.MaximumDeltaTime);
    const double seconds = static_cast<double>(frame) * _speed;
    // Held for the whole update: a listener that swaps the controller must not free the
    // states and events being played.
    const std::shared_ptr<const AnimatorController> playing = _controller;
    // Taken once for all layers, since a rebind replaces every layer and must end the whole
    // update.
    _playingRebinds = _rebinds;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        AdvanceLayer(layer, seconds);
        // A Play call from a listener ends only its own layer's advance, and the layers after it
        // still run. Disabling or rebinding stops them all.
        if (!IsActiveAndEnabled() || _rebinds != _playingRebinds) {
            return;
        }
    }
}

// Spends `seconds` in steps: finish a running transition, take one that is open, play up to an
// exit time, or play out the rest. Each of the first three hands what is left to the next step, so
// a frame's time is carried across state changes.
void Animator::AdvanceLayer(int layer, double seconds) {
    // Taken for each layer as it starts, so a Play that an earlier layer's listener made on this
    // one is simply the state to advance from.
    _playingVersion = _layers[static_cast<size_t>(layer)].Version;
    for (int step = 0; step < MaxTransitionsPerUpdate; ++step) {
        LayerPlayback& playback = _layers[static_cast<size_t>(layer)];
        // Tested first, so a running transition is finished before any other is considered; only
        // Play or a rebind cuts it short.
        if (playback.InTransition) {
            // With 0.3 seconds to spend and 0.1 left in the transition, both states move by 0.1
            // and the other 0.2 goes to the steps after it.
            const double span =
                std::min(seconds, std::max(0.0, playback.TransitionDuration - playback.TransitionElapsed));
            const State& from = StateOf(layer, playback.Current);
            const State& into = StateOf(layer, playback.Next);
            // The outgoing state's events fire before the incoming one's, and the incoming state
            // is not touched if a listener has moved the layer.
            if (!PlaySpan(layer, false, AdvancedTime(from, playback.Current.Time, span)) ||
                !PlaySpan(layer, true,
                          AdvancedTime(into, _layers[static_cast<size_t>(layer)].Next.Time, span))) {
                return;
            }
            LayerPlayback& after = _layers[static_cast<size_t>(layer)];
            after.TransitionElapsed += span;
            seconds -= span;
            // Still blending means the span took all the seconds there were.
            if (after.TransitionElapsed < after.TransitionDuration) {
                return;
            }
            // The incoming state goes on from the time it reached during the blend.
            after.Current = after.Next;
            after.InTransition = false;
            continue;
        }
        if (const Transition* open = FindOpenTransition(layer)) {
            StartTransition(layer, *open);
            continue;
        }
        // Comes after the search for open transitions, so an animator at speed 0 still changes
        // state when its conditions hold.
        if (seconds <= 0.0) {
            return;
        }
        const Crossing crossing = FindExitCrossing(layer);
        // Plays exactly up to the exit moment, so the events before it fire and those after it do
        // not. If it lies 0.04 seconds into a step of 0.1, the transition gets the other 0.06.
        if (crossing.Transition && crossing.Seconds <= seconds) {
            if (!PlaySpan(layer, false, crossing.Time)) {
                return;
            }
            seconds -= crossing.Seconds;
            StartTransition(layer, *crossing.Transition);
            continue;
        }
        // The result can be ignored, as nothing is left to do on this layer either way.
        PlaySpan(layer, false,
                 AdvancedTime(StateOf(layer, playback.Current), playback.Current.Time, seconds));
        return;
    }
}

// Moves the current (or next) state's time to `to`, firing the events on the way. False
// when a listener moved the layer, which must then be left alone.
bool Animator::PlaySpan(int layer, bool next, double to) {
    LayerPlayback& playback = _layers[static_cast<size_t>(layer)];
    // A copy, because FireEvents moves the stored time from event to event while the span still
    // has to be measured from its start.
    const Cursor cursor = next ? playback.Next : playback.Current;
    // The entry flag is left as it is, so an event at the very start waits for the first advance
    // that really moves.
    if (to <= cursor.Time) {
        return true;
    }
    if (!FireEvents(layer, next, cursor.Time, to, cursor.AtEntry)) {
        return false;
    }
    Cursor& moved =
        next ? _layers[static_cast<size_t>(layer)].Next : _layers[static_cast<size_t>(layer)].Current;
    moved.Time = to;
    moved.AtEntry = false;
    return true;
}

bool Animator::FireEvents(int layer, bool next, double from, double to, bool includeFrom) {
    const LayerPlayback& playback = _layers[static_cast<size_t>(layer)];
    const State& state = StateOf(layer, next ? playback.Next : playback.Current);
    if (state.Events.empty()) {
        return true;
    }
    const double firstLoop = state.Loop ? std::floor(from) : 0.0;
    // Passes beyond the limit go by without events, though the state's time still moves the full
    // way. A state that does not loop has only pass 0.
    const double lastLoop =
        state.Loop ? std::min(std::floor(to), firstLoop + MaxEventLoopsPerUpdate - 1.0) : 0.0;
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (const AnimatorController::Event& event : state.Events) {
            const double at = loop + event.Time;
            if (!InSpan(at, from, to, includeFrom)) {
                continue;
            }
            // Listeners that read the state's time during the event see the event's place.
            Cursor& cursor =
                next ? _layers[static_cast<size_t>(layer)].Next : _layers[static_cast<size_t>(layer)].Current;
            cursor.Time = at;
            if (!Dispatch(layer, state, event)) {
                return false;
            }
        }
    }
    return true;
}

bool Animator::StillPlaying(int layer) const {
    // The rebind count must be compared before the layer is indexed, because a rebind may have
    // left fewer layers or none.
    return IsActiveAndEnabled() && _rebinds == _playingRebinds &&
           _layers[static_cast<size_t>(layer)].Version == _playingVersion;
}

bool Animator::Dispatch(int layer, const State& state, const AnimatorController::Event& data) {
    const AnimationEvent event{data.FunctionName,
                               data.IntParameter,
                               data.FloatParameter,
                               data.StringParameter,
                               data.Time,
                               state.ShortNameHash,
                               layer,
                               this};
    // Gathered first: a listener may add or remove components while it is called.
    SceneObject& object = GetSceneObject();
    // Components added by a listener are not in this list and so do not get the current event.
    _listeners.clear();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (dynamic_cast<IAnimationEventListener*>(&object.ComponentAt(i))) {
            _listeners.emplace_back(&object.ComponentAt(i));
        }
    }
    for (size_t i = 0; i < _listeners.size(); ++i) {
        Component* component = _listeners[i].Get();
        // Removed by a listener that was called before it.
        if (!component) {
            continue;
        }
        // A listener that throws is logged and the others still get the event; the exception does
        // not leave the animator halfway through its update.
        try {
            dynamic_cast<IAnimationEventListener*>(component)->OnAnimationEvent(event);
        } catch (...) {
            Log::Exception(fmt::format("{} ({}) animation event '{}'", component->Name(),
                                       component->TypeName(), data.FunctionName),
                           std::current_exception());
        }
        // Asked after each listener, even one that threw. Once the layer has been moved, the
        // remaining listeners do not get this event, which belongs to a state that may no longer
        // be playing.
        if (!StillPlaying(layer)) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
