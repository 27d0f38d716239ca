#pragma once
// `CurrencyAssets`: the currency assets by name. The first request for a name reads
// `resources/Currencies/<name>.json`, names the asset after its file and keeps it for the
// rest of the run, so every holder of "Money" shares one object (and an in-fight
// currency keeps its count across scenes). Currency fields of other assets are read
// through here (Currency.h).

#include "meta/currency/Currency.h"

#include <memory>
#include <string_view>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class CurrencyAssets {
public:
    CurrencyAssets() = delete;

    // Resource folder of the currency assets.
    static constexpr std::string_view Folder = "Currencies/";

    // The asset named `name`, loaded on the first request. Null when there is no such
    // file or `name` is not a plain file name (empty, with a slash, or starting with a dot) (nothing is kept then, so a later request looks again). Throws
    // Engine::JsonError naming the file when it is broken or holds no currency.
    static std::shared_ptr<Currency> Find(std::string_view name);

    // Registers the currency kinds with the polymorphic records. Done by every load;
    // call it before reading a currency record any other way.
    static void RegisterKinds();

    // Forgets the loaded assets: for tests, which point the resources at folders of
    // their own.
    static void ForgetForTests();
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
