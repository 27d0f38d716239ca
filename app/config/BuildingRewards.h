#pragma once
// What a building of the progression map gives, chosen by the building's number:
// `IBuildingReward`, the base of the two kinds an asset names by "$type":
//   "CurrencyReward"  {Type, AmountPerMinute}: income of that currency per minute;
//   "BuffReward"      {Buff}: the building shows the buff; it yields nothing.
// The buff is the path of its asset (resources/Buffs/), not the asset: the buffs are a
// later layer's. The currency type is the currencies' own enumeration, a leaf header
// with nothing behind it.

#include "engine/json/Field.h"
#include "engine/json/Json.h"
#include "meta/currency/CurrencyType.h"

#include <memory>
#include <string>
#include <tuple>

namespace Corvane::Rampart::Core::ProgressionMap {

class IBuildingReward {
public:
    virtual ~IBuildingReward() = default;

    // Registers both kinds with the polymorphic records; every read of a reward field
    // asks first, so no start-up step can be forgotten.
    static void RegisterKinds();
};

class CurrencyReward final : public IBuildingReward {
public:
    Meta::Economic::Currencies::CurrencyType Type = Meta::Economic::Currencies::CurrencyType::Money;
    int AmountPerMinute = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Type", &CurrencyReward::Type),
                               Engine::Field("AmountPerMinute", &CurrencyReward::AmountPerMinute));
    }
};

class BuffReward final : public IBuildingReward {
public:
    std::string Buff;

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Buff", &BuffReward::Buff)); }
};

} // namespace Corvane::Rampart::Core::ProgressionMap

// A reward field holds a tagged object or null.
template <>
struct Engine::JsonCodec<std::shared_ptr<Corvane::Rampart::Core::ProgressionMap::IBuildingReward>> {
    using Base = Corvane::Rampart::Core::ProgressionMap::IBuildingReward;

    static void Read(const nlohmann::ordered_json& value, std::shared_ptr<Base>& out, Engine::JsonPath& path);
    static nlohmann::ordered_json Write(const std::shared_ptr<Base>& value, Engine::JsonPath& path);
};
