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
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Tower::BlockConfig;
using RampartTests::KilledChild;
using RampartTests::RunAndKill;

TEST(PurchaseKillTest, AChildKilledRightAfterAPurchaseKeepsTheMoneyTakenAndTheCopyBought) {
    Engine::Testing::TempDirectory directory;
    const std::string file = (directory.Path() / "prefs.sqlite").string();
    const KilledChild child = RunAndKill(RAMPART_PURCHASE_CHILD, {file}, "bought");
    ASSERT_TRUE(child.Started) << "the child program does not start";
    ASSERT_NE(child.Said.find("bought 1"), std::string::npos) << "the child said: " << child.Said;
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
