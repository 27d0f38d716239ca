// A small program that the purchase test starts and kills: it opens the preferences
// store at the path it is given, buys the next copy of the shipped basic gun (the
// catalogue's first money price, paid through the currency price), says "bought" on
// stdout and waits to be killed. It never saves on its own, so whatever the parent
// finds in the store afterwards was written by the purchase itself.

#include "app/saving/SaveSystem.h"
#include "battle/tower/BlockConfig.h"
#include "core/config/AssetReference.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "meta/currency/CurrencyPrice.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

int Fail(const char* why) {
    std::printf("failed: %s\n", why);
    std::fflush(stdout);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return Fail("usage: rampart_purchase_child <preferences file>");
    }
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpen(argv[1]);
    if (!store) {
        return Fail("the preferences file does not open");
    }
    Engine::PlayerPrefs::Install(*store);
    Rampart::App::Saving::SaveSystem::Settings().ClearSaves = false;

    std::shared_ptr<Rampart::Battle::Tower::BlockConfig> gun =
        Rampart::Core::Config::SharedAssets<Rampart::Battle::Tower::BlockConfig>::Get("Blocks/Gun");
    gun->Init();
    auto* price =
        dynamic_cast<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice*>(gun->GetPriceRaw());
    if (price == nullptr || !gun->CanBuy()) {
        return Fail("the gun's next copy is not a currency price that can be paid");
    }
    price->Buy();
    gun->UpdateBoughtBlocks();

    std::printf("bought %d\n", gun->Progress().BoughtCount);
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}
