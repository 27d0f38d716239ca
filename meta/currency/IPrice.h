#pragma once
// `IPrice`: what is paid for something: a currency amount (CurrencyPrice.h), nothing
// (Free.h), a number of won levels (GameProgressionPrice.h) or several prices together
// (MultiplePrice.h). Prices are plain records held by the asset or component that sets
// them, as `std::shared_ptr<IPrice>`; in JSON a price is an object whose "$type" names
// its kind:
//
//     "_price": {"$type": "CurrencyPrice", "Currency": "Money", "Count": 50}
//
// Reading a price field registers the price kinds first, so nothing at start-up has to.
// A price field is never null in an asset (nothing to pay is {"$type": "Free"}): null is
// an error naming the field.
//
// `Buy` does not check: callers ask `IsCanBuy` first (products do), since paying a
// part of a price that cannot be paid whole would take what it can.

#include "engine/json/Json.h"
#include "meta/currency/RegisteredKindsCodec.h"

#include <memory>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class IPrice {
public:
    virtual ~IPrice() = default;

    virtual bool IsCanBuy() const = 0;
    virtual void Buy() = 0;

    // Registers the price kinds with the polymorphic records. Done by every read of a
    // price field; call it before reading a price any other way.
    static void RegisterKinds();

protected:
    IPrice() = default;
    IPrice(const IPrice&) = default;
    IPrice& operator=(const IPrice&) = default;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies

namespace Engine {

// A price field never holds null (see above); otherwise as RegisteredKindsCodec.
template <>
struct JsonCodec<std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice>>
    : Corvane::Rampart::Core::Meta::Economic::Currencies::RegisteredKindsCodec<
          Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice> {
    using Pointer = std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice>;

    static void Read(const nlohmann::ordered_json& value, Pointer& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Pointer& value, JsonPath& path);
};

} // namespace Engine
