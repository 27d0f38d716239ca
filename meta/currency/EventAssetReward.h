#pragma once
// `EventAssetReward<Event>`: the shared form of the rewards that raise a scriptable event
// asset (IntEventReward.h, VoidEventReward.h). Event assets are made by scene builders and
// registered with the engine's resources, so the asset names the event by its resource
// path; the reward looks it up when taken, since builders may register it after the
// asset holding the reward was read. An event that is not registered (a missing piece
// of content) is logged as an error naming the path and raises nothing.

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "meta/currency/IReward.h"

#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

template <class Event>
class EventAssetReward : public IReward {
public:
    EventAssetReward() = default;
    explicit EventAssetReward(std::string event) : _event(std::move(event)) {}

    // Set in the asset: the resource path of the event asset.
    std::string _event;

    // Raises the event asset with what its own Invoke() raises.
    void TakeReward() override {
        const std::shared_ptr<Event> event = Engine::Resources::Load<Event>(_event);
        if (!event) {
            Engine::Log::Error("{} not taken: no {} is registered under '{}'",
                               Engine::Detail::ReadableTypeName(typeid(*this)),
                               Engine::Detail::ReadableTypeName(typeid(Event)), _event);
            return;
        }
        event->Invoke();
    }

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("_event", &EventAssetReward::_event)); }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
