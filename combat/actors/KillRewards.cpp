/*
 * Keeps one receiver for the whole process and hands rewards to it. Pay looks it up through
 * Receiver each time, so the liveness check is made per reward.
 */
#include "combat/actors/KillRewards.h"

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace Rampart::Combat::Actors {
namespace {

struct Slot {
    IKillRewardReceiver* Receiver = nullptr;
    // Set when the receiver is an engine object, so that a destroyed one reads as none.
    Engine::Ref<Engine::Object> Object;
    // Tells a receiver that was never an engine object, whose reference is empty too, from a
    // destroyed one.
    bool IsObject = false;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

} // namespace

void KillRewards::SetReceiver(IKillRewardReceiver* receiver) {
    Slot& slot = TheSlot();
    // Cross-cast by run-time type; a null receiver gives null and so clears the slot. A receiver
    // that is no engine object must be replaced before it dies.
    auto* object = dynamic_cast<Engine::Object*>(receiver);
    slot.Receiver = receiver;
    slot.Object = Engine::Ref<Engine::Object>(object);
    slot.IsObject = object != nullptr;
}

IKillRewardReceiver* KillRewards::Receiver() {
    const Slot& slot = TheSlot();
    if (slot.IsObject && !slot.Object.IsAlive()) {
        return nullptr;
    }
    return slot.Receiver;
}

void KillRewards::Pay(const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData& reward,
                      Engine::Transform& from) {
    if (IKillRewardReceiver* receiver = Receiver()) {
        receiver->ReceiveCurrency(reward, from);
    }
}

} // namespace Rampart::Combat::Actors
