// An upgrade bought survives the run being killed at once after it: the level and the
// gems it took are both on the file, so the player neither pays twice nor loses it.

#include "app/saving/SaveSystem.h"
#include "battle/upgrades/UpgradeManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Upgrades::UpgradeManager;

TEST(UpgradePurchaseKillTest, AChildKilledRightAfterBuyingAnUpgradeKeepsTheLevelAndTheGemsTaken) {
    Engine::Testing::TempDirectory directory;
    const std::string file = (directory.Path() / "prefs.sqlite").string();
    const KilledChild child = RunAndKill(RAMPART_UPGRADE_PURCHASE_CHILD, {file}, "bought");
    ASSERT_TRUE(child.Started) << "the child program does not start";
    ASSERT_NE(child.Said.find("bought 1"), std::string::npos) << "the child said: " << child.Said;
    ASSERT_TRUE(child.Killed) << "the child ended on its own";

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpen(file);
    ASSERT_NE(store, nullptr);
    Engine::ScopedPlayerPrefs prefs(*store);
    SaveSystem::ResetForTests();
    const auto gems = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry::Find(
        Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType::Gems);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(store->GetInt(gems->PrefsKey(), -1), 0) << "the gems taken were lost";
    EXPECT_EQ(store->GetString(std::string(UpgradeManager::SaveKey), ""),
              R"({"ActivedList":[{"Id":0,"Level":1},{"Id":1,"Level":0}]})")
        << "the level bought was lost";
    SaveSystem::ResetForTests();
}

} // namespace
} // namespace RampartTests
