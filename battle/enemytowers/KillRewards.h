#pragma once
// `KillRewards`: the one slot through which enemy towers pay the kill reward of each
// module the player destroys. The composition root installs the currency hub's
// receiver once it exists; the slot lives for the run. With none installed a reward
// is not paid, and the first such reward of the run says so on the log (once, so a
// fight does not flood it), so a missing hub is never mistaken for a paid reward.

#include <memory>

namespace Engine {
class Transform;
}
namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
struct CurrencyRewardData;
}

namespace Rampart::Combat::EnemyTowers {

class ICurrencyReceiver;

class KillRewards {
public:
    KillRewards() = delete;

    // Null removes the receiver.
    static void UseReceiver(std::shared_ptr<ICurrencyReceiver> receiver);
    static ICurrencyReceiver* Receiver();

    // Hands `reward` to the receiver with `from` as the origin of its gain effect.
    // False when there is no receiver: nothing was paid.
    static bool Pay(const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData& reward,
                    const Engine::Transform& from);
};

} // namespace Rampart::Combat::EnemyTowers
