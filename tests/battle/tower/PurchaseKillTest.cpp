// A purchase survives the run being killed at once after it: the money it took and the
// copy it bought are both on the file, so a player who loses the process (the phone
// kills it, the battery dies) neither pays twice nor loses the copy.

#include "app/saving/SaveSystem.h"
#include "battle/tower/BlockConfig.h"
#include "core/config/AssetReference.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "meta/currency/CurrencyAssets.h"
#include "meta/currency/CurrencyPrice.h"
#include "tests/app/saving/ChildStore.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/ChildProcess.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Tower::BlockConfig;
using RampartTests::ForkedChild;
using RampartTests::ForkThenKill;

// In the child: a run on the store in `file` that buys the next copy of the shipped
// basic gun (the catalogue's first money price, paid through the currency price). It
// never saves on its own, so whatever the parent finds on the file afterwards was
// written by the purchase itself.
void BuyTheGun(const std::filesystem::path& file) {
    RampartTests::InstallChildStore(file, 2);
    SaveSystem::Settings().ClearSaves = false;
    std::shared_ptr<BlockConfig> gun = Rampart::Core::Config::SharedAssets<BlockConfig>::Get("Blocks/Gun");
    gun->Init();
    auto* price =
        dynamic_cast<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice*>(gun->GetPriceRaw());
    if (price == nullptr || !gun->CanBuy()) {
        _exit(3);
    }
    price->Buy();
    gun->UpdateBoughtBlocks();
    if (gun->Progress().BoughtCount != 1) {
        _exit(4);
    }
}

TEST(PurchaseKillTest, AChildKilledRightAfterAPurchaseKeepsTheMoneyTakenAndTheCopyBought) {
    Engine::Testing::TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "prefs.sqlite";
    const ForkedChild child = ForkThenKill([&] { BuyTheGun(file); });
    // Status 3: the copy could not be paid; 4: the purchase did not count one copy.
    ASSERT_TRUE(child.SaidDone) << "the child ended before its purchase, status " << child.Status;
    ASSERT_TRUE(child.Killed) << "the child ended on its own";

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpen(file);
    ASSERT_NE(store, nullptr);
    Engine::ScopedPlayerPrefs prefs(*store);
    SaveSystem::ResetForTests();
    // The shipped content: the money the game starts with and the gun's first price.
    const auto money = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets::Find("Money");
    const auto gun = Rampart::Core::Config::SharedAssets<BlockConfig>::Get("Blocks/Gun");
    ASSERT_NE(money, nullptr);
    int firstPrice = 0;
    for (const auto& price : gun->Prices) {
        if (const auto* paid =
                dynamic_cast<const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice*>(
                    price.get())) {
            firstPrice = paid->Count;
            break;
        }
    }
    ASSERT_GT(firstPrice, 0);
    EXPECT_EQ(store->GetInt("Currency.Money", -1), money->StartCount - firstPrice)
        << "the money taken was lost";
    const auto progress = SaveSystem::Load("Blocks.Gun", BlockConfig::BlockProgressSavingData{});
    EXPECT_EQ(progress.BoughtCount, 1) << "the copy bought was lost";
    SaveSystem::ResetForTests();
}

} // namespace
