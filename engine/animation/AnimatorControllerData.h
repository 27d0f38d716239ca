#pragma once
// The editor's description of an animator controller, as plain records that C++
// builders fill or that the JSON records read ("Animators/Skydiver.json"). It is only
// data; `AnimatorController` checks it and turns it into the form an `Animator` plays.
//
//     {
//         "Name": "Weapon",
//         "Parameters": [{"Name": "Multiplier", "Type": "Float", "DefaultFloat": 1}],
//         "Layers": [{
//             "Name": "Base Layer",
//             "DefaultState": "Idle",
//             "States": [
//                 {"Name": "Idle", "Length": 1, "Loop": true},
//                 {"Name": "Fire", "Length": 0.5, "SpeedParameter": "Multiplier",
//                  "Events": [{"Time": 0.4, "FunctionName": "FireAnimEvent", "IntParameter": 0}],
//                  "Transitions": [{"To": "Idle", "HasExitTime": true, "ExitTime": 1}]}
//             ]
//         }]
//     }
//
// Times: `Length` in seconds at speed 1; event times, exit times and offsets are
// normalised (0 is a state's start, 1 its end); `Duration` is seconds with
// `FixedDuration`, else a fraction of the source state's length. Enumerations read
// and write as their names.

#include "engine/animation/EnumNameCodec.h"
#include "engine/json/Json.h"

#include <string>
#include <tuple>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// How a condition tests its parameter: `If` / `IfNot` for bools (`If` for triggers),
// `Greater` / `Less` for floats and ints, `Equals` / `NotEqual` for ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// Read and written by name, declared before any record that holds them is read.
template <>
struct JsonCodec<AnimatorParameterType> {
    static constexpr Detail::EnumName<AnimatorParameterType> Names[] = {
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"},
    };
    static void Read(const nlohmann::ordered_json& value, AnimatorParameterType& out, JsonPath& path) {
        Detail::ReadEnumName(value, out, path, Names);
    }
    static nlohmann::ordered_json Write(AnimatorParameterType value, JsonPath& path) {
        return Detail::WriteEnumName(value, path, Names);
    }
};

template <>
struct JsonCodec<AnimatorConditionMode> {
    static constexpr Detail::EnumName<AnimatorConditionMode> Names[] = {
        {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"},
    };
    static void Read(const nlohmann::ordered_json& value, AnimatorConditionMode& out, JsonPath& path) {
        Detail::ReadEnumName(value, out, path, Names);
    }
    static nlohmann::ordered_json Write(AnimatorConditionMode value, JsonPath& path) {
        return Detail::WriteEnumName(value, path, Names);
    }
};

struct AnimatorParameterData {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float DefaultFloat = 0.0f;
    int DefaultInt = 0;
    bool DefaultBool = false;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Name", &AnimatorParameterData::Name),
                               Field("Type", &AnimatorParameterData::Type),
                               Field("DefaultFloat", &AnimatorParameterData::DefaultFloat),
                               Field("DefaultInt", &AnimatorParameterData::DefaultInt),
                               Field("DefaultBool", &AnimatorParameterData::DefaultBool));
    }
};

struct AnimatorConditionData {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    // Compared with floats as it is, with ints after truncation toward zero.
    float Threshold = 0.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Parameter", &AnimatorConditionData::Parameter),
                               Field("Mode", &AnimatorConditionData::Mode),
                               Field("Threshold", &AnimatorConditionData::Threshold));
    }
};

// A transition fires when all its conditions hold and, with `HasExitTime`, its source
// state has reached `ExitTime`: on a looping state an exit time below 1 comes round on
// every loop, otherwise the transition stays open from that time on. Triggers among its
// conditions are consumed when it fires.
struct AnimatorTransitionData {
    std::string To;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    float Duration = 0.0f;
    bool FixedDuration = true;
    // Where the destination state starts, normalised.
    float Offset = 0.0f;
    // For transitions from any state only: whether one may restart the state it leads to.
    bool CanTransitionToSelf = true;
    std::vector<AnimatorConditionData> Conditions;

    static constexpr auto Fields() {
        return std::make_tuple(Field("To", &AnimatorTransitionData::To),
                               Field("HasExitTime", &AnimatorTransitionData::HasExitTime),
                               Field("ExitTime", &AnimatorTransitionData::ExitTime),
                               Field("Duration", &AnimatorTransitionData::Duration),
                               Field("FixedDuration", &AnimatorTransitionData::FixedDuration),
                               Field("Offset", &AnimatorTransitionData::Offset),
                               Field("CanTransitionToSelf", &AnimatorTransitionData::CanTransitionToSelf),
                               Field("Conditions", &AnimatorTransitionData::Conditions));
    }
};

// An event placed on a state's clip; it reaches the listeners on the animator's object
// (IAnimationEventListener.h) when the state's time passes `Time`.
struct AnimationEventData {
    float Time = 0.0f;
    std::string FunctionName;
    int IntParameter = 0;
    float FloatParameter = 0.0f;
    std::string StringParameter;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Time", &AnimationEventData::Time),
                               Field("FunctionName", &AnimationEventData::FunctionName),
                               Field("IntParameter", &AnimationEventData::IntParameter),
                               Field("FloatParameter", &AnimationEventData::FloatParameter),
                               Field("StringParameter", &AnimationEventData::StringParameter));
    }
};

struct AnimatorStateData {
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    float Speed = 1.0f;
    // A float parameter that multiplies `Speed`; empty for none.
    std::string SpeedParameter;
    std::vector<AnimationEventData> Events;
    // Tried in list order; the first that can fire does.
    std::vector<AnimatorTransitionData> Transitions;

    static constexpr auto Fields() {
        return std::make_tuple(
            Field("Name", &AnimatorStateData::Name), Field("Length", &AnimatorStateData::Length),
            Field("Loop", &AnimatorStateData::Loop), Field("Speed", &AnimatorStateData::Speed),
            Field("SpeedParameter", &AnimatorStateData::SpeedParameter),
            Field("Events", &AnimatorStateData::Events),
            Field("Transitions", &AnimatorStateData::Transitions));
    }
};

struct AnimatorLayerData {
    std::string Name = "Base Layer";
    // Empty: the first state.
    std::string DefaultState;
    std::vector<AnimatorStateData> States;
    // Tried before the current state's own transitions, from whatever state is current;
    // they need a condition and have no exit time.
    std::vector<AnimatorTransitionData> AnyStateTransitions;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Name", &AnimatorLayerData::Name),
                               Field("DefaultState", &AnimatorLayerData::DefaultState),
                               Field("States", &AnimatorLayerData::States),
                               Field("AnyStateTransitions", &AnimatorLayerData::AnyStateTransitions));
    }
};

struct AnimatorControllerData {
    std::string Name;
    std::vector<AnimatorParameterData> Parameters;
    std::vector<AnimatorLayerData> Layers;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Name", &AnimatorControllerData::Name),
                               Field("Parameters", &AnimatorControllerData::Parameters),
                               Field("Layers", &AnimatorControllerData::Layers));
    }
};

} // namespace Engine
