#pragma once
// The loot-box manager on its own: a headless engine, an in-memory save store, a wall
// clock that stands still on 28 December 2026 until a test moves it, and the shipped
// catalogue and shop (Gun, LinkingBlock and Missle unlocked, three levels each). The
// settings are the shipped ones: four slots waiting 0, 60, 600 and 3600 s, loot level 2.

#include "app/saving/SaveSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/Clock.h"
#include "meta/lootbox/LootBoxManager.h"
#include "meta/lootbox/LootBoxSlot.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

namespace Loot = Corvane::Rampart::Core::LootBox;
using SlotState = Loot::LootBoxSlot::State;

inline Engine::UtcTime LootTestNow() {
    using namespace std::chrono;
    return Engine::UtcTime{sys_days{year{2026} / 12 / 28} + hours{8}};
}

class LootBoxFixture : public EngineFixture {
protected:
    LootBoxFixture() {
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Engine::Clock::SetSource(&clock);
        settings.SlotCount = 4;
        settings.TimeForOpenLootBoxInSec = {0, 60, 600, 3600};
        settings.LootLevel = 2;
    }
    ~LootBoxFixture() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        Engine::Clock::SetSource(nullptr);
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    // A manager started as the first level of a run starts it (no build stage).
    Loot::LootBoxManager& Start() {
        managerObject = &Engine::SceneObject::Create("LootBoxManager");
        manager = &managerObject->AddComponent<Loot::LootBoxManager>();
        manager->Init(settings, nullptr, nullptr, nullptr);
        return *manager;
    }

    // The next run of the game on the same store: the manager goes, nothing is saved on
    // the way out (as when the process is killed), and a new one starts.
    Loot::LootBoxManager& Restart() {
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Engine::SceneObject::Destroy(*managerObject);
        Frames(1);
        Rampart::App::Saving::SaveSystem::ResetForTests();
        return Start();
    }

    // A store with nothing saved, for the next case of a table.
    static void ForgetSaves() {
        Rampart::App::Saving::SaveSystem::DeleteAll();
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    // Stores `text` as the saved "LootBoxes" record.
    static void StoreRecord(const std::string& text) {
        Rampart::App::Saving::SaveSystem::Save(Loot::LootBoxManager::SaveKey, text.c_str());
    }
    // The record on the store now.
    static Loot::LootBoxManager::ListWrapper StoredRecord() {
        return Rampart::App::Saving::SaveSystem::Load(Loot::LootBoxManager::SaveKey,
                                                      Loot::LootBoxManager::ListWrapper{});
    }

    std::vector<SlotState> States() const {
        std::vector<SlotState> states;
        for (int i = 0; i < manager->SlotCount(); ++i) {
            states.push_back(manager->GetSlotData(i)->CurrentState());
        }
        return states;
    }

    Loot::LootBoxSlot& Slot(int index) const { return *manager->GetSlotData(index); }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::ManualClock clock{LootTestNow()};
    Loot::LootBoxSettings settings;
    Engine::SceneObject* managerObject = nullptr;
    Loot::LootBoxManager* manager = nullptr;
};

} // namespace RampartTests
