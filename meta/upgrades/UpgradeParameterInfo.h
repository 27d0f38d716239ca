#pragma once
// Upgrade steps of parameters: what one buff or permanent upgrade does to the
// upgradeable parameters of a module, an ammunition or an actor. A step names the
// kind of parameter it changes (`ParameterTypes`), how it changes it (`UpgradeMode`)
// and by how much. Buff configurations hold their steps as a list of `IUpgradeInfo`
// records tagged with their class ("FloatUpgradeParameterInfo"); only float steps
// change stats.

#include "engine/json/Field.h"
#include "meta/upgrades/FloatUpgradeableParameter.h"

#include <cstdint>
#include <tuple>

namespace Rampart::Meta::Upgrades {

// How a step changes a parameter: adds to its base value, multiplies it, or adds to
// the total after the multiplier.
enum class UpgradeMode : std::int32_t {
    AddBase = 0,
    Multiplier = 1,
    AddTotal = 2,
};

// The base of every kind of step held in a step list.
class IUpgradeInfo {
public:
    virtual ~IUpgradeInfo() = default;

protected:
    IUpgradeInfo() = default;
    IUpgradeInfo(const IUpgradeInfo&) = default;
    IUpgradeInfo& operator=(const IUpgradeInfo&) = default;
};

template <class T>
class UpgradeParameterInfo : public IUpgradeInfo {
public:
    ParameterTypes Type = ParameterTypes::Lvl;
    UpgradeMode Mode = UpgradeMode::AddBase;
    T Value{};

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Type", &UpgradeParameterInfo::Type),
                               Engine::Field("Mode", &UpgradeParameterInfo::Mode),
                               Engine::Field("Value", &UpgradeParameterInfo::Value));
    }

protected:
    UpgradeParameterInfo() = default;
};

// The step that buffs apply to float and int parameters alike.
class FloatUpgradeParameterInfo final : public UpgradeParameterInfo<float> {
public:
    FloatUpgradeParameterInfo() = default;
    FloatUpgradeParameterInfo(ParameterTypes type, UpgradeMode mode, float value) {
        Type = type;
        Mode = mode;
        Value = value;
    }
};

// Registers the step kinds with the polymorphic records of IUpgradeInfo; registering
// again does nothing, so every reader of a step list may ask first.
void RegisterUpgradeInfoKinds();

} // namespace Rampart::Meta::Upgrades
