#include "battle/enemytowers/KillRewards.h"

#include "battle/enemytowers/ICurrencyReceiver.h"
#include "engine/log/Log.h"

namespace Rampart::Combat::EnemyTowers {
namespace {

struct Slot {
    std::shared_ptr<ICurrencyReceiver> Receiver;
    bool MissingReported = false;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

} // namespace

void KillRewards::UseReceiver(std::shared_ptr<ICurrencyReceiver> receiver) {
    Slot& slot = TheSlot();
    slot.Receiver = std::move(receiver);
    slot.MissingReported = false;
}

ICurrencyReceiver* KillRewards::Receiver() {
    return TheSlot().Receiver.get();
}

bool KillRewards::Pay(const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData& reward,
                      const Engine::Transform& from) {
    Slot& slot = TheSlot();
    if (!slot.Receiver) {
        if (!slot.MissingReported) {
            slot.MissingReported = true;
            Engine::Log::Warning("Enemy towers' kill rewards are not paid: no currency receiver is installed; "
                                 "install the currency hub's with KillRewards::UseReceiver");
        }
        return false;
    }
    slot.Receiver->ReceiveCurrency(reward, from);
    return true;
}

} // namespace Rampart::Combat::EnemyTowers
