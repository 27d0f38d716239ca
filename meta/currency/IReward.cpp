#include "meta/currency/IReward.h"

#include "meta/currency/ChestReward.h"
#include "meta/currency/CurrencyReward.h"
#include "meta/currency/CustomEventReward.h"
#include "meta/currency/IntEventReward.h"
#include "meta/currency/VoidEventReward.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

void IReward::RegisterKinds() {
    // Registering again under the same tag does nothing, so every read may ask.
    using Kinds = Engine::PolymorphicRecords<IReward>;
    Kinds::Register<ChestReward>("ChestReward");
    Kinds::Register<CurrencyReward>("CurrencyReward");
    Kinds::Register<CustomEventReward>("CustomEventReward");
    Kinds::Register<IntEventReward>("IntEventReward");
    Kinds::Register<VoidEventReward>("VoidEventReward");
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
