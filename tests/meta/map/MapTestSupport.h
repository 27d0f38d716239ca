#pragma once
// The progression-map manager on its own: a headless engine, an in-memory save store,
// a wall clock that stands still on 28 December 2026 until a test moves it, the
// shipped currencies (money starts at 300, gems and stars at 0) and a small map of
// three districts: district 0 with three money buildings (the player's from the start),
// district 1 (5 stars, opens from 0) with a money and a gems building, district 2
// (9 stars, opens from 1) with one money building. Buildings are numbered in that order
// as their districts are bought. Money buildings cost 100 + 50 per rank, gems buildings
// 5 + 5; building numbers take the rewards 12 money, 7 money, a buff and 6 gems per
// minute in turn. One income period is 10 s, the cap 10 minutes.

#include "app/saving/SaveSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/Clock.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/currency/CurrencyAssets.h"
#include "meta/currency/CurrencyInFlight.h"
#include "meta/map/MapProgressionManager.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <memory>
#include <string>

namespace RampartTests {

namespace Map = Corvane::Rampart::Core::ProgressionMap;
using MapCurrency = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;

inline Engine::UtcTime MapTestNow() {
    using namespace std::chrono;
    return Engine::UtcTime{sys_days{year{2026} / 12 / 28} + hours{8}};
}

inline Map::MapLayout MapTestLayout() {
    using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets;
    const auto stars = CurrencyAssets::Find("Stars");
    Map::MapLayout layout;
    layout.Districts = {
        {"Home", {stars, 0}, {}, {{MapCurrency::Money}, {MapCurrency::Money}, {MapCurrency::Money}}},
        {"Market", {stars, 5}, {0}, {{MapCurrency::Money}, {MapCurrency::Gems}}},
        {"Docks", {stars, 9}, {1}, {{MapCurrency::Money}}},
    };
    return layout;
}

inline Rampart::App::Config::MapSettings MapTestSettings() {
    Rampart::App::Config::MapSettings settings;
    settings.PricePresets = {{"Money", 100, 50}, {"Gems", 5, 5}};
    const auto currency = [](MapCurrency type, int perMinute) {
        auto reward = std::make_shared<Map::CurrencyReward>();
        reward->Type = type;
        reward->AmountPerMinute = perMinute;
        return std::shared_ptr<Map::IBuildingReward>(reward);
    };
    auto buff = std::make_shared<Map::BuffReward>();
    buff->Buff = "Buffs/LvlUp1";
    settings.BuildingRewardPresets = {currency(MapCurrency::Money, 12), currency(MapCurrency::Money, 7), buff,
                                      currency(MapCurrency::Gems, 6)};
    settings.CollectCurrencyPeriod = 10;
    settings.MaxCurrencyMultiplier = 10;
    return settings;
}

class MapFixture : public EngineFixture {
protected:
    using Hub = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;

    MapFixture() {
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Engine::Clock::SetSource(&clock);
    }
    ~MapFixture() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        Engine::Clock::SetSource(nullptr);
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    // A manager started as the game context starts it at the beginning of a run.
    Map::MapProgressionManager& Start() {
        managerObject = &Engine::SceneObject::Create("MapProgressionManager");
        manager = &managerObject->AddComponent<Map::MapProgressionManager>();
        manager->Init(settings, MapTestLayout());
        return *manager;
    }

    // The next run on the same store: the manager goes without saving on the way out
    // (as when the process is killed), and a new one starts.
    Map::MapProgressionManager& Restart() {
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Engine::SceneObject::Destroy(*managerObject);
        Frames(1);
        Rampart::App::Saving::SaveSystem::ResetForTests();
        return Start();
    }

    // A store with nothing saved, for the next case of a table.
    void ForgetSaves() {
        Rampart::App::Saving::SaveSystem::DeleteAll();
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    // Stores `text` as the saved "MapData" record.
    static void StoreRecord(const std::string& text) {
        Rampart::App::Saving::SaveSystem::Save(Map::MapProgressionManager::SaveKey, text.c_str());
    }

    static int Count(MapCurrency type) { return Hub::GetCurrencyAmount(type); }
    static void SetCount(MapCurrency type, int count) { Hub::SetAmount(type, count); }

    // Buys building `slot` of district `district` with money or gems given for it.
    void Buy(int district, int slot) {
        SetCount(MapCurrency::Money, 100000);
        SetCount(MapCurrency::Gems, 100000);
        ASSERT_TRUE(manager->TryBuyBuilding(district, slot)) << "district " << district << " slot " << slot;
    }

    void Wait(std::chrono::milliseconds time) {
        clock.Advance(time);
        manager->CalculateEarnedCurrency();
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::ManualClock clock{MapTestNow()};
    Rampart::App::Config::MapSettings settings = MapTestSettings();
    Engine::SceneObject* managerObject = nullptr;
    Map::MapProgressionManager* manager = nullptr;
};

} // namespace RampartTests
