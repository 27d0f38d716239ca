#pragma once
// Analytics: the keys under which the advertisement gate, the start-up, the tutorial
// and the progression map report what happened on the event bus, and their payloads
// (AdsResult.h, ProgressionEvents.h). The analytics subscribe to them.
//
// This folder owns those keys for now. It uses the event bus (core/events/).
//
// The eight advertisement keys (InterFilled to AdAttempt) carry an `AdsResult` on the
// typed channel of `AdsResult`; `Progression` carries a `ProgressionEvents`;
// `DistrictBought` has no payload; `ItemEquipped` and `Shoot` are raised by nothing.
// Only the names reach the bus; the values stay as they are, since scenes store them.
// Global namespace, like every key enumeration of the bus.

#include "core/events/EventKey.h"

#include <array>

enum class AnalyticEvent : int {
    ItemEquipped = 0,
    Progression = 1,
    Shoot = 2,
    InterFilled = 3,
    RewardFilled = 4,
    InterWatched = 5,
    RewardWatched = 6,
    InterRequest = 7,
    RewardRequest = 8,
    RewardNotValidated = 9,
    AdAttempt = 10,
    DistrictBought = 11,
};

// The members' key texts (see EventKey.h).
constexpr auto EventKeyNames(AnalyticEvent) {
    using enum AnalyticEvent;
    using Name = Tq::EventManager::KeyName<AnalyticEvent>;
    return std::array{Name{ItemEquipped, "ItemEquipped"},
                      Name{Progression, "Progression"},
                      Name{Shoot, "Shoot"},
                      Name{InterFilled, "InterFilled"},
                      Name{RewardFilled, "RewardFilled"},
                      Name{InterWatched, "InterWatched"},
                      Name{RewardWatched, "RewardWatched"},
                      Name{InterRequest, "InterRequest"},
                      Name{RewardRequest, "RewardRequest"},
                      Name{RewardNotValidated, "RewardNotValidated"},
                      Name{AdAttempt, "AdAttempt"},
                      Name{DistrictBought, "DistrictBought"}};
}
