/*
 * Takes the rewards one by one; an entry that is itself a ChestReward finishes its own list before
 * the next.
 */
#include "meta/currency/ChestReward.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

void ChestReward::TakeReward() {
    for (const std::shared_ptr<IReward>& reward : Rewards) {
        if (reward) {
            reward->TakeReward();
        }
    }
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
