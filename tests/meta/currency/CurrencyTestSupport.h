#pragma once
// An in-memory save store for one test, and a resource folder of the test's own for
// currency assets and the records that name them.

#include "app/saving/SaveSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "engine/services/AppInfo.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyAssets.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RampartTests {

class CurrencyFixture : public ::testing::Test {
protected:
    using Currency = Corvane::Rampart::Core::Meta::Economic::Currencies::Currency;
    using CurrencyAssets = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets;

    CurrencyFixture() {
        Rampart::App::Saving::SaveSystem::ResetForTests();
        // The wipe switch would otherwise be read from the game configuration, which the
        // test's own resource folder does not hold.
        Rampart::App::Saving::SaveSystem::Settings().ClearSaves = false;
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(_resources.Path());
        CurrencyAssets::ForgetForTests();
    }
    ~CurrencyFixture() override {
        CurrencyAssets::ForgetForTests();
        Engine::Resources::SetRoot(_previousRoot);
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    // Writes <resources>/<path>.json.
    void WriteAsset(std::string_view path, std::string_view json) {
        const std::filesystem::path file = _resources.Path() / (std::string(path) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    // A saved currency asset "Currencies/<name>" of `type` ("Currency", ...).
    std::shared_ptr<Currency> MakeAsset(std::string_view name, int startCount, std::string_view type = "Currency") {
        WriteAsset("Currencies/" + std::string(name),
                   "{\"$type\": \"" + std::string(type) + "\", \"StartCount\": " + std::to_string(startCount) + "}");
        return CurrencyAssets::Find(name);
    }

    // The keys of saved currency counts in the store.
    static std::vector<std::string> CurrencyKeys() {
        std::vector<std::string> keys;
        for (const std::string& key : Rampart::App::Saving::SaveSystem::GetAllKeys()) {
            if (key.starts_with("Currency.")) {
                keys.push_back(key);
            }
        }
        return keys;
    }

    std::unique_ptr<Engine::PrefsStore> _store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs _prefs{*_store};
    Engine::Services::ScopedVersionCode _version{1};
    Engine::Testing::TempDirectory _resources;
    std::filesystem::path _previousRoot;
};

// Every CountChanged of a currency, in order, while the recorder lives.
class ChangeRecorder {
public:
    explicit ChangeRecorder(Corvane::Rampart::Core::Meta::Economic::Currencies::Currency& currency)
        : _currency(currency),
          _id(currency.CountChanged.Subscribe([this](int different) { Changes.push_back(different); })) {}
    ~ChangeRecorder() { _currency.CountChanged.Unsubscribe(_id); }
    ChangeRecorder(const ChangeRecorder&) = delete;
    ChangeRecorder& operator=(const ChangeRecorder&) = delete;

    std::vector<int> Changes;

private:
    Corvane::Rampart::Core::Meta::Economic::Currencies::Currency& _currency;
    int _id;
};

} // namespace RampartTests
