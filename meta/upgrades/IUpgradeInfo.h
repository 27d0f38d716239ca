#pragma once
// `IUpgradeInfo`: a step for upgradeable parameters, held in lists by buff and upgrade
// configurations as `std::shared_ptr<IUpgradeInfo>`. In JSON a step is an object whose
// "$type" names its kind (UpgradeParameterInfo.h), or null; reading a step field
// registers the kinds first.

#include "engine/json/Json.h"
#include "meta/currency/RegisteredKindsCodec.h"

#include <memory>

namespace Rampart::Meta::Upgrades {

class IUpgradeInfo {
public:
    virtual ~IUpgradeInfo() = default;

    // Registers the step kinds with the polymorphic records. Done by every read of a
    // step field; call it before reading a step any other way.
    static void RegisterKinds();

protected:
    IUpgradeInfo() = default;
    IUpgradeInfo(const IUpgradeInfo&) = default;
    IUpgradeInfo& operator=(const IUpgradeInfo&) = default;
};

} // namespace Rampart::Meta::Upgrades

template <>
struct Engine::JsonCodec<std::shared_ptr<Rampart::Meta::Upgrades::IUpgradeInfo>>
    : Corvane::Rampart::Core::Meta::Economic::Currencies::RegisteredKindsCodec<
          Rampart::Meta::Upgrades::IUpgradeInfo> {};
