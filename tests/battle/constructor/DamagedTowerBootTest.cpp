// The real game on a data directory whose saved tower is damaged: it starts and plays
// as on a first run, keeps the damaged text under the backup key, and saves a tower it
// can read again when it quits.

#include "battle/constructor/ConstructorSavingData.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/game/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

namespace fs = std::filesystem;
using Corvane::Rampart::Core::Constructor::ConstructorSavingData;

TEST(DamagedTowerBootTest, TheGameStartsOnADamagedTowerAndKeepsItsText) {
    Engine::Testing::TempDirectory temp;
    const fs::path data = temp.Path() / "data";
    const fs::path prefs = data / Engine::PrefsStore::FileName;
    {
        GameProcess first(data, {"--frames", "60"}, temp.Path(), "first");
        ASSERT_EQ(first.Wait(), 0) << first.Err();
    }
    const std::string damaged = R"({"SavedActualTower":[{"BlockType":6,"Level":1,"PosInGrid":{"x":3,)";
    {
        std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpen(prefs);
        ASSERT_NE(store, nullptr);
        store->SetString(std::string(ConstructorSavingData::SaveKey), damaged);
        ASSERT_TRUE(store->Save());
    }

    GameProcess second(data, {"--frames", "120"}, temp.Path(), "second");
    ASSERT_EQ(second.Wait(), 0) << second.Err();
    EXPECT_NE(second.Err().find("its text is kept under \"ConstructorData.Backup\""), std::string::npos)
        << second.Err();

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpen(prefs);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString(std::string(ConstructorSavingData::BackupKey), ""), damaged);
    bool unreadable = true;
    const ConstructorSavingData saved = ConstructorSavingData::Read(
        store->GetString(std::string(ConstructorSavingData::SaveKey), ""), unreadable);
    EXPECT_FALSE(unreadable) << "the tower saved on quitting reads whole";
    ASSERT_EQ(saved.SavedActualTower.size(), 1u) << "the core alone";
    EXPECT_EQ(saved.SavedActualTower.front().BlockType, Rampart::Battle::Tower::BlockType::Core);
}

} // namespace
} // namespace RampartTests
