#pragma once
// Kill rewards: what killing an enemy pays goes, with the dead enemy's transform as
// the place the reward flies from, to the one receiver registered here: the currency
// hub of the user-interface scene, which implements `IKillRewardReceiver`. Actors pay
// through `KillRewards::Pay` and never include the hub. With no live receiver (a fight
// scene on its own, a test) a reward goes nowhere.

#include "meta/currency/CurrencyRewardData.h"

namespace Engine {
class Transform;
}

namespace Rampart::Combat::Actors {

class IKillRewardReceiver {
public:
    virtual ~IKillRewardReceiver() = default;

    // `from` is valid for the call only.
    virtual void
    ReceiveCurrency(const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData& reward,
                    Engine::Transform& from) = 0;

protected:
    IKillRewardReceiver() = default;
    IKillRewardReceiver(const IKillRewardReceiver&) = default;
    IKillRewardReceiver& operator=(const IKillRewardReceiver&) = default;
};

class KillRewards {
public:
    KillRewards() = delete;

    // The receiver from now on; null for none. A receiver that is an engine object is
    // followed by reference, so once destroyed it is paid no more.
    static void SetReceiver(IKillRewardReceiver* receiver);
    // Null when none is set or it is gone.
    static IKillRewardReceiver* Receiver();
    static void Pay(const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData& reward,
                    Engine::Transform& from);
};

} // namespace Rampart::Combat::Actors
