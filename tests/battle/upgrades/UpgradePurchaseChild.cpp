// A small program that the upgrade purchase test starts and kills: it opens the
// preferences store at the path it is given, gives the player the 10 gems of the first
// Damage level, starts the permanent upgrades of the shipped slots, buys that level,
// says "bought" with the level on stdout and waits to be killed. It never saves on its
// own, so whatever the parent finds in the store afterwards was written by the purchase.

#include "app/saving/SaveSystem.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/upgrades/UpgradeManager.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scenes/SceneManager.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"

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
        return Fail("usage: rampart_upgrade_purchase_child <preferences file>");
    }
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpen(argv[1]);
    if (!store) {
        return Fail("the preferences file does not open");
    }
    Engine::PlayerPrefs::Install(*store);
    Rampart::App::Saving::SaveSystem::Settings().ClearSaves = false;
    Engine::Runtime runtime;
    runtime.Scenes().RegisterScene("Level", 0, [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneNow("Level");

    auto gems = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry::Find(
        Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType::Gems);
    if (!gems) {
        return Fail("the shipped content has no gems");
    }
    gems->SetCount(10);
    Engine::SceneObject& object = Engine::SceneObject::Create("Upgrades");
    auto& buffs = object.AddComponent<Rampart::Battle::Buffs::TowerBuffManager>();
    buffs.Init(nullptr);
    auto& upgrades = object.AddComponent<Rampart::Battle::Upgrades::UpgradeManager>();
    upgrades.Init(buffs);
    if (!upgrades.BuyUpgrade(0)) {
        return Fail("the first Damage level was refused");
    }

    std::printf("bought %d\n", upgrades.Data()[0].Level);
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}
