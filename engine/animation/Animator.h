#pragma once
// The animation module: animator state machines (`Animator`, played from a checked
// `AnimatorController` built from editor data), the legacy clip list with queued
// cross-fades (`Animation`), and value curves (`AnimationCurve`). There are no poses:
// the engine draws primitive meshes, so what the game sees of an animation is its
// timing — states, normalised times, transitions and events. Uses the object model,
// the frame clock, the JSON records and resources (controller and clip data) and the
// engine log.
//
// `Animator`: the component that plays a controller. Each layer is in one state (or
// cross-fading from one into the next); every frame the animator moves each layer's
// time on, fires the events its states pass and follows the transitions whose
// conditions hold. It advances in its own `Update`, so it runs in the frame's update
// pass among the other components, in the order they joined the loop: a parameter set
// earlier in the same pass counts this frame, one set later or by a routine counts on
// the next; LateUpdate always sees this frame's animation. A disabled animator (or one
// whose object is inactive) does nothing; unless `KeepStateOnDisable` is set, disabling
// it also puts every layer back to its default state and every parameter to its
// default, as the phone engine does.
//
// Within one update a layer follows exit times to the exact moment: time left over
// when a state reaches its exit time goes on into the next state, and every event
// passed is fired once, in time order — also several loops of a looping state in one
// long frame (capped at 1024 loops per frame). Events go to the listeners on the
// animator's object (IAnimationEventListener.h). A listener may play a state, set
// parameters, disable the animator or give it another controller; when it moves the
// layer (Play, Rebind, a new controller, disabling) the rest of that layer's update for
// this frame is dropped. At most 16 transitions are followed per layer per frame.
//
// Calls with names hash the name (AnimatorHash.h); keep hashes in fields for per-frame
// calls. A parameter the controller does not have (or of another type) is warned about
// once per animator and name, and the call does nothing; playing a state it does not
// have is warned about and changes nothing. A bad layer index or a non-finite value is
// a broken contract.

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

enum class AnimatorUpdateMode {
    // Scaled game time: stands still at a time scale of 0.
    Normal,
    // Real frame time, as the interface's animators need while an advertisement has the
    // game stopped. A frame counts for at most the clock's maximum delta.
    UnscaledTime,
};

class Animator : public Behaviour {
public:
    // Set in the editor.
    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;
    bool KeepStateOnDisable = false;

    // `Play`'s default start: the state goes on from where it is when it is already the
    // one playing, and starts from 0 otherwise.
    static constexpr float DefaultTime = -std::numeric_limits<float>::infinity();

    static constexpr int32_t StringToHash(std::string_view name) { return AnimatorHash(name); }

    // Starts every layer in its default state at time 0, parameters at their defaults.
    // Null leaves the animator without a controller: it then plays nothing.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    // Multiplies every layer's playback; 1 by default. Negative or non-finite values are a
    // broken contract.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    // Puts the layer into the state at once, ending any cross-fade; `normalizedTime`
    // (0 or more, or DefaultTime) is where it starts. Layer -1 means the first layer that
    // has the state. The hash may be of the state's name or of "<layer>.<state>".
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = DefaultTime);
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = DefaultTime);
    bool HasState(int layer, int32_t stateHash) const;

    // Layers back to their default states at time 0 and parameters to their defaults.
    void Rebind();

    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t hash, bool value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int32_t hash, int value);
    // Non-finite values are a broken contract.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t hash, float value);
    // A trigger stays set until a transition that tests it fires (which consumes it) or
    // it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t hash);

    // Triggers read through GetBool: true while set.
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t hash) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int32_t hash) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t hash) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // The state the layer plays — while cross-fading, the one it is leaving. Empty info
    // (hash 0) without a controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a cross-fade leads into; empty info when the layer is not cross-fading.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    void Update() override;
    void OnDisable() override;

private:
    // One state being played: where it is and whether its start has been played yet
    // (an event exactly at the time a state was entered fires on its first advance).
    struct Cursor {
        int State = -1;
        double Time = 0.0;
        bool AtEntry = true;
    };
    struct LayerPlayback {
        Cursor Current;
        Cursor Next;
        bool InTransition = false;
        double TransitionElapsed = 0.0;
        double TransitionDuration = 0.0;
        // Moves on whenever something outside the frame's own playback moves the layer.
        uint32_t Version = 0;
    };
    struct ParameterValue {
        float Float = 0.0f;
        int Int = 0;
        bool Bool = false;
    };
    struct Crossing {
        const AnimatorController::Transition* Transition = nullptr;
        double Time = 0.0;
        double Seconds = 0.0;
    };

    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    bool CheckLayer(int layer, const char* call) const;
    void PlayHash(int32_t hash, int layer, float normalizedTime, std::string_view name);
    int ResolveParameter(int32_t hash, std::string_view name, AnimatorParameterType type, const char* call,
                         bool triggerReadsAsBool = false) const;
    void WarnOnce(int32_t hash, std::string_view message) const;

    const State& StateOf(int layer, const Cursor& cursor) const;
    double EffectiveSpeed(const State& state) const;
    double AdvancedTime(const State& state, double from, double seconds) const;
    bool ConditionsHold(const Transition& transition) const;
    const Transition* FindOpenTransition(int layer) const;
    Crossing FindExitCrossing(int layer) const;
    void StartTransition(int layer, const Transition& transition);

    void AdvanceLayer(int layer, double seconds);
    bool PlaySpan(int layer, bool next, double to);
    bool FireEvents(int layer, bool next, double from, double to, bool includeFrom);
    bool Dispatch(int layer, const State& state, const AnimatorController::Event& event);
    bool StillPlaying(int layer) const;
    AnimatorStateInfo InfoOf(int layer, const Cursor& cursor) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<LayerPlayback> _layers;
    std::vector<ParameterValue> _values;
    float _speed = 1.0f;
    // Moves on with every Rebind and controller change.
    uint32_t _rebinds = 0;
    // What the frame's playback started from, to see whether a listener moved the layer.
    uint32_t _playingRebinds = 0;
    uint32_t _playingVersion = 0;
    mutable std::vector<int32_t> _warned;
    std::vector<Ref<Component>> _listeners;
};

} // namespace Engine
