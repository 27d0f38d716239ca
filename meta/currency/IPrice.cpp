/*
 * Ties each price kind to its JSON tag and guards price fields against null, leaving the rest of
 * reading and writing to RegisteredKindsCodec.
 */
#include "meta/currency/IPrice.h"

#include "meta/currency/CurrencyPrice.h"
#include "meta/currency/Free.h"
#include "meta/currency/GameProgressionPrice.h"
#include "meta/currency/MultiplePrice.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

void IPrice::RegisterKinds() {
    // Registering again under the same tag does nothing, so every read may ask.
    using Kinds = Engine::PolymorphicRecords<IPrice>;
    // The strings are the "$type" values found in assets, so changing one stops existing records
    // from matching. A new kind needs its own line here.
    Kinds::Register<CurrencyPrice>("CurrencyPrice");
    Kinds::Register<Free>("Free");
    Kinds::Register<GameProgressionPrice>("GameProgressionPrice");
    Kinds::Register<MultiplePrice>("MultiplePrice");
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies

namespace Engine {

using Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice;

void JsonCodec<std::shared_ptr<IPrice>>::Read(const nlohmann::ordered_json& value, Pointer& out, JsonPath& path) {
    // Tested before the shared codec sees the value, so the message can point to the Free record.
    if (value.is_null()) {
        path.Fail("a price is never null; a thing that costs nothing has {\"$type\": \"Free\"}");
    }
    RegisteredKindsCodec::Read(value, out, path);
}

nlohmann::ordered_json JsonCodec<std::shared_ptr<IPrice>>::Write(const Pointer& value, JsonPath& path) {
    // Keeps a null price, which Read would reject, from being written.
    if (!value) {
        path.Fail("cannot write an empty price: a record's price is never null");
    }
    return RegisteredKindsCodec::Write(value, path);
}

} // namespace Engine
