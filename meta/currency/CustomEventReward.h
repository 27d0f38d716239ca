#pragma once
// `CustomEventReward`: raises the payload-less event of the bus keyed by `_eventName`;
// with no subscriber under that key nothing happens.

#include "meta/currency/IReward.h"

#include <string>
#include <tuple>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class CustomEventReward : public IReward {
public:
    CustomEventReward() = default;
    explicit CustomEventReward(std::string eventName) : _eventName(std::move(eventName)) {}

    // Set in the asset.
    std::string _eventName;

    void TakeReward() override;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("_eventName", &CustomEventReward::_eventName));
    }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
