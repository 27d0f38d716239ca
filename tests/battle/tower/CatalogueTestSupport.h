#pragma once
// Catalogue entries made in code, priced in a money asset of the test's own, and a
// headless engine with an in-memory save store for the entries to save into and the
// modules to live in.

#include "app/saving/SaveSystem.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BlockPreset.h"
#include "battle/tower/TowerPart.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyPrice.h"
#include "meta/currency/Free.h"
#include "tests/support/EngineFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

namespace Currencies = Corvane::Rampart::Core::Meta::Economic::Currencies;

// Saved under "Currency.TestMoney".
inline std::shared_ptr<Currencies::Currency> MakeTestMoney() {
    return std::make_shared<Currencies::Currency>("TestMoney");
}

// The prices of an entry: 0 is a free copy, any other number a price in `money`.
inline std::vector<std::shared_ptr<Currencies::IPrice>>
MakePrices(const std::shared_ptr<Currencies::Currency>& money, std::initializer_list<int> counts) {
    std::vector<std::shared_ptr<Currencies::IPrice>> prices;
    for (int count : counts) {
        if (count == 0) {
            prices.push_back(std::make_shared<Currencies::Free>());
        } else {
            prices.push_back(std::make_shared<Currencies::CurrencyPrice>(money, count));
        }
    }
    return prices;
}

// An entry of `levels` plain presets; level L places for 10 × L and has 100 × L health.
inline void FillEntry(Rampart::Battle::Tower::BlockConfig& entry, std::string saveKey, int levels = 3) {
    entry.Name = "Test " + saveKey;
    entry.SaveKey = std::move(saveKey);
    for (int level = 1; level <= levels; ++level) {
        auto preset = std::make_shared<Rampart::Battle::Tower::BlockPreset>();
        preset->Price = 10 * level;
        preset->Hp.ValueBase = 100 * level;
        entry.Presets.push_back(std::move(preset));
    }
}

class CatalogueFixture : public EngineFixture {
protected:
    CatalogueFixture() { Rampart::App::Saving::SaveSystem::ResetForTests(); }
    // The modules go first, while the entries and the store they report to still exist.
    ~CatalogueFixture() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    // A module object with its TowerPart, at the root of the test scene.
    Rampart::Battle::Tower::TowerPart& MakeModule(const std::string& name = "Module") {
        return Engine::SceneObject::Create(name).AddComponent<Rampart::Battle::Tower::TowerPart>();
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    std::shared_ptr<Currencies::Currency> money = MakeTestMoney();
};

} // namespace RampartTests
