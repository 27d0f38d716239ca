/*
 * Rejects a product whose price is null, entering the `_price` scope first so the failure is
 * reported at that field.
 */
#include "meta/upgrades/UpgradableProduct.h"

namespace Rampart::Meta::Upgrades {

void CheckRecord(const UpgradableProduct& product, Engine::JsonPath& path) {
    if (!product._price) {
        Engine::JsonPath::Scope scope = path.EnterField("_price");
        path.Fail("an upgrade product names its price; {\"$type\": \"Free\"} for nothing to pay");
    }
}

} // namespace Rampart::Meta::Upgrades
