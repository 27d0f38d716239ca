// An upgrade bought survives the run being killed at once after it: the level and the
// gems it took are both on the file, so the player neither pays twice nor loses it.

#include "app/saving/SaveSystem.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/upgrades/UpgradeManager.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"
#include "tests/app/saving/ChildStore.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Upgrades::UpgradeManager;

class UpgradePurchaseKillTest : public EngineFixture {
protected:
    // In the child: a run on the store in `file` that gives the player the 10 gems of
    // the first Damage level, starts the permanent upgrades of the shipped slots and
    // buys that level. It never saves on its own, so whatever the parent finds on the
    // file afterwards was written by the purchase.
    static void BuyTheFirstDamageLevel(const std::filesystem::path& file) {
        InstallChildStore(file, 2);
        SaveSystem::Settings().ClearSaves = false;
        auto gems = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry::Find(
            Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType::Gems);
        if (!gems) {
            _exit(3);
        }
        gems->SetCount(10);
        Engine::SceneObject& object = Engine::SceneObject::Create("Upgrades");
        auto& buffs = object.AddComponent<Rampart::Battle::Buffs::TowerBuffManager>();
        buffs.Init(nullptr);
        auto& upgrades = object.AddComponent<UpgradeManager>();
        upgrades.Init(buffs);
        if (!upgrades.BuyUpgrade(0) || upgrades.Data()[0].Level != 1) {
            _exit(4);
        }
    }
};

TEST_F(UpgradePurchaseKillTest, AChildKilledRightAfterBuyingAnUpgradeKeepsTheLevelAndTheGemsTaken) {
    Engine::Testing::TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "prefs.sqlite";
    const ForkedChild child = ForkThenKill([&] { BuyTheFirstDamageLevel(file); });
    // Status 3: no gems in the content; 4: the first Damage level was refused.
    ASSERT_TRUE(child.SaidDone) << "the child ended before its purchase, status " << child.Status;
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
