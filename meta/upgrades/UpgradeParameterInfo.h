#pragma once
// `UpgradeParameterInfo<T>`: one step for upgradeable parameters: the type of parameter
// it changes, how, and by what. Parameters take float steps (the float kind and the
// level-priced kind); the whole-number kind of step is there for configurations that
// keep such steps. The level-priced kind carries what the permanent upgrades read of a
// buff's first step: the per-level change, the two parameters of the price formula and
// the highest level.

#include "engine/json/Field.h"
#include "meta/upgrades/IUpgradeInfo.h"
#include "meta/upgrades/ParameterTypes.h"
#include "meta/upgrades/UpgradeMode.h"

#include <tuple>

namespace Rampart::Meta::Upgrades {

template <class T>
class UpgradeParameterInfo : public IUpgradeInfo {
public:
    // Set in the asset.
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
    UpgradeParameterInfo(ParameterTypes type, UpgradeMode mode, T value) : Type(type), Mode(mode), Value(value) {}
};

class FloatUpgradeParameterInfo : public UpgradeParameterInfo<float> {
public:
    FloatUpgradeParameterInfo() = default;
    FloatUpgradeParameterInfo(ParameterTypes type, UpgradeMode mode, float value)
        : UpgradeParameterInfo(type, mode, value) {}
};

class IntUpgradeParameterInfo : public UpgradeParameterInfo<int> {
public:
    IntUpgradeParameterInfo() = default;
    IntUpgradeParameterInfo(ParameterTypes type, UpgradeMode mode, int value)
        : UpgradeParameterInfo(type, mode, value) {}
};

class FloatUpgradeWithLevelParameterInfo : public UpgradeParameterInfo<float> {
public:
    FloatUpgradeWithLevelParameterInfo() = default;
    FloatUpgradeWithLevelParameterInfo(ParameterTypes type, UpgradeMode mode, float value)
        : UpgradeParameterInfo(type, mode, value) {}

    // Set in the asset: the change per level (for Multiplier the factor per level).
    float UpdateValue = 0.0f;
    // N and M of the price formula.
    float NparamPrice = 0.0f;
    float MparamPrice = 0.0f;
    int MaxLevel = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UpgradeParameterInfo::Fields(),
            std::make_tuple(Engine::Field("UpdateValue", &FloatUpgradeWithLevelParameterInfo::UpdateValue),
                            Engine::Field("NparamPrice", &FloatUpgradeWithLevelParameterInfo::NparamPrice),
                            Engine::Field("MparamPrice", &FloatUpgradeWithLevelParameterInfo::MparamPrice),
                            Engine::Field("MaxLevel", &FloatUpgradeWithLevelParameterInfo::MaxLevel)));
    }
};

} // namespace Rampart::Meta::Upgrades
