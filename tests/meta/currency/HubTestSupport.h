#pragma once
// A headless engine with an in-memory save store and the three currencies made in code
// (registered with the registry), a game context whose level the test sets, and the
// level from which stars are earned, for the tests of the currency hub and of the
// interface that shows its currencies.

#include "app/config/GameConfig.h"
#include "app/saving/SaveSystem.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyInFlight.h"
#include "meta/currency/CurrencyRegistry.h"
#include "tests/battle/levels/LevelsTestSupport.h"

#include <memory>
#include <string>

namespace RampartTests {

class HubFixture : public LevelsFixture {
protected:
    using Currency = Corvane::Rampart::Core::Meta::Economic::Currencies::Currency;
    using CurrencyType = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
    using CurrencyRegistry = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry;
    using CurrencyInFlight = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyInFlight;

    HubFixture() {
        Rampart::App::Saving::SaveSystem::Settings().ClearSaves = false;
        CurrencyRegistry::ForgetForTests();
        CurrencyInFlight::ForgetForTests();
        money = Make("Money", CurrencyType::Money, 100);
        gems = Make("Gems", CurrencyType::Gems, 10);
        stars = Make("Stars", CurrencyType::Stars, 0);
    }
    // The objects go first: a flight cut short lands its rest while the currencies live.
    ~HubFixture() override {
        runtime.Shutdown();
        GainStartLevel() = _startLevel;
        CurrencyInFlight::ForgetForTests();
        CurrencyRegistry::ForgetForTests();
    }

    static std::shared_ptr<Currency> Make(const std::string& name, CurrencyType type, int startCount) {
        auto currency = std::make_shared<Currency>(name);
        currency->Type = type;
        currency->StartCount = startCount;
        CurrencyRegistry::Register(currency);
        return currency;
    }

    // The level from which stars are earned; the fixture puts the shipped value back.
    static int& GainStartLevel() {
        auto& config = const_cast<Rampart::App::Config::GameConfig&>(Rampart::App::Config::GameConfig::Instance());
        return config.MapSettings.StartingLevelForGainStars;
    }

    // A game context whose current level is `level`.
    void MakeContext(int level) {
        Engine::SceneObject& game = Engine::SceneObject::Create("Game Context");
        auto& context = game.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
        levels = &game.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
        context.LevelsManager = levels;
        context.GameStatesManager = &game.AddComponent<Umbra::Common::GameStatesManager>();
        context.Init();
        levels->SetCompletedLevels(level);
    }

    std::shared_ptr<Currency> money;
    std::shared_ptr<Currency> gems;
    std::shared_ptr<Currency> stars;
    Corvane::Rampart::Core::Levels::LevelsManager* levels = nullptr;

private:
    int _startLevel = GainStartLevel();
};

} // namespace RampartTests
